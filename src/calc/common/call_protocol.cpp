/*
 * Supports calculators that run other calculators as part of their own product. Hidden controls
 * are added to the tabs first, so that code can look them up by name. Around a typed call, a
 * KeptTab notes the callee's page on construction, resets the inputs its snapshot keeps, and puts
 * the page back on destruction. The row a flange calculator wrote is then turned into figures and
 * labels by looking up its material code in a fixed table.
 */
#include "calc/common/call_protocol.h"

#include "calc/common/calculators.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/workbench.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

namespace {

// Each pair is a label's name and the tab sheet that becomes its parent.
constexpr std::pair<const char16_t*, const char16_t*> kFlags[] = {
    {u"TolUVoz", u"sTabSheet11"}, {u"TolUOtv", u"sTabSheet13"}, {u"TolUPer", u"sTabSheet14"},
    {u"TolUTr", u"sTabSheet12"},  {u"TolUKon", u"sTabSheet15"}, {u"FlanTag", u"TabSheet49"},
};

// Material codes of flange rows (compared as numbers) and what a caller takes from them.
struct FlangeCode {
    long long code;
    const char16_t* round;
    const char16_t* rect;  // empty: no label
    // The estimate column the row's angle metres are read from; 0 means the row has none to pass
    // on.
    int angleColumn;
};
// Codes must stay unique, because the lookup does not stop at a match and a later duplicate would
// overwrite the labels. Example: 252513691 gives "ф(у25)" to a round caller, "у25" to a
// rectangular one, and angle metres from column 51.
constexpr FlangeCode kFlangeCodes[] = {
    {2487, u"ф(о2)", u"", 0},
    {10993, u"ф(п30)", u"", 0},
    {10994, u"ф(п40)", u"", 0},
    {13691, u"ф(с2)", u"ф(с2)", 0},
    {5013691, u"ф(с2.5)", u"", 0},
    {30013691, u"ф(с3)", u"ф(с3)", 0},
    {40013691, u"ф(с4)", u"ф(с4)", 0},
    {50013691, u"ф(с5)", u"ф(с5)", 0},
    {60013691, u"ф(с6)", u"", 0},
    {10000739, u"ф(н1)", u"", 0},
    {12000739, u"ф(н1.2)", u"ф(н1.2)", 0},
    {20000739, u"ф(н2)", u"ф(н2)", 0},
    {30000739, u"ф(н3)", u"ф(н3)", 0},
    {252513691, u"ф(у25)", u"у25", 51},
    {323213691, u"ф(у32)", u"у32", 52},
    {353513691, u"ф(у45)", u"у45", 53},
    {404013691, u"ф(у40)", u"у40", 54},
};

}  // namespace

void createFlagLabels(Workbench& w)
{
    for (const auto& [name, page] : kFlags) {
        const QString n = QString::fromUtf16(name);
        const QString p = QString::fromUtf16(page);
        // Skips a name already on the window, so a repeated call makes no second label, and a page
        // this window does not have.
        if (w.has(n) || !w.has(p)) continue;
        auto& label = w.add<forms::Label>(n, &w.tabSheet(p));
        label.setCaption(n);
        label.setVisible(false);
    }
    // The round silencer's hidden list, whose Tag flags the casing it has the straight-seam duct price.
    if (!w.has(u"sComboBox183"_s) && w.has(u"sTabSheet35"_s)) {
        auto& list = w.add<forms::ComboBox>(u"sComboBox183"_s, &w.tabSheet(u"sTabSheet35"_s));
        list.setItems({u"600"_s, u"900"_s});
        list.setVisible(false);
    }
}

FlangeRow readFlangeRow(const Row& row)
{
    FlangeRow f;
    f.unitPrice = row.number(col::UnitPrice);
    f.totalPrice = row.number(col::TotalPrice);
    f.cost = row.number(col::Cost);
    f.weight = row.number(col::NetWeight);
    // The row holds labour for the whole quantity, while the caller wants it for one flange: 300
    // for 4 flanges gives 75.
    f.labourPerPiece = util::roundedInt(row.number(col::Labour) / row.number(col::Quantity));
    // A flange without a material code (no purchase row for its sheet) names no connection.
    bool isNumber = false;
    // Trimmed and compared as a number, so " 2487 " still finds 2487. An empty or non-numeric code
    // returns the figures above with both labels unset.
    const long long code = row.text(col::MaterialCode).trimmed().toLongLong(&isNumber);
    if (!isNumber) return f;
    for (const FlangeCode& c : kFlangeCodes) {
        if (c.code != code) continue;
        f.roundLabel = QString::fromUtf16(c.round);
        // Left unset rather than set to an empty text, so a rectangular caller can tell that this
        // code has no label for it.
        if (*c.rect) f.rectLabel = QString::fromUtf16(c.rect);
        if (c.angleColumn) {
            f.angleColumn = c.angleColumn;
            f.angleMetres = row.number(c.angleColumn);
        }
    }
    return f;
}

namespace {

// Lists a control before its children, through the whole subtree, so the page itself is noted too.
void collect(forms::Control& c, std::vector<forms::Control*>& out)
{
    out.push_back(&c);
    for (forms::Control* child : c.children()) collect(*child, out);
}

}  // namespace

// The constructor and destructor cast by this answer without checking, so a kind may be added to a
// group only if its class derives from the one cast to there. Controls under Nothing still have
// their enabled state, visibility and colour kept.
KeptTab::Noting KeptTab::noting(const forms::Control& c)
{
    switch (c.kind()) {
    case forms::Kind::Edit:
    case forms::Kind::DateEdit: return Noting::Text;
    case forms::Kind::ComboBox: return Noting::List;
    case forms::Kind::CheckBox: return Noting::Tick;
    case forms::Kind::RadioButton: return Noting::Radio;
    case forms::Kind::Image: return Noting::Picture;
    case forms::Kind::Label:
    case forms::Kind::Panel:
    case forms::Kind::Button:
    case forms::Kind::TabSheet:
    case forms::Kind::MenuItem: return Noting::Caption;
    default: return Noting::Nothing;
    }
}

namespace {

// Sets a state with the control's handler taken off for the moment: putting a tab back is no user's
// action, and nothing may follow from it.
template <class C>
void quietly(C& c, forms::Handler C::*handler, const std::function<void()>& set)
{
    forms::Handler h = std::exchange(c.*handler, {});
    set();
    c.*handler = std::move(h);
}

// Compares the characters, not the pointers, since the snapshot and the tab may hold the same name
// at different addresses. Returns null for a control the tab does not declare.
const ControlDecl* declared(const ProductTab& tab, const char16_t* name)
{
    const std::u16string_view n(name);
    for (const ControlDecl& d : tab.controls) {
        if (n == d.name) return &d;
    }
    return nullptr;
}

}  // namespace

KeptTab::KeptTab(const Calculation& caller, const CalculatorDecl& callee)
{
    const Workbench& w = caller.workbench();
    // The page is found by climbing from the callee's button to the nearest tab sheet. With none
    // above it, nothing is noted or reset, and the destructor has nothing to do.
    forms::Control* page = &w.control(nameText(callee.button));
    while (page && page->kind() != forms::Kind::TabSheet) page = page->parent();
    if (!page) return;
    std::vector<forms::Control*> controls;
    collect(*page, controls);
    m_noted.reserve(controls.size());
    for (forms::Control* c : controls) {
        Noted n{c, noting(*c), c->enabled(), c->visible(), c->color(), {}, 0, {}};
        switch (n.what) {
        case Noting::Text: n.text = static_cast<forms::Edit*>(c)->text(); break;
        case Noting::List: {
            const auto* l = static_cast<forms::ComboBox*>(c);
            n.text = l->text();
            n.state = l->itemIndex();
            // The items are kept as well as the position, because a position means nothing if the
            // list is refilled during the call.
            n.items = l->items();
            break;
        }
        case Noting::Tick: n.state = static_cast<forms::CheckBox*>(c)->checked() ? 1 : 0; break;
        case Noting::Radio: n.state = static_cast<forms::RadioButton*>(c)->checked() ? 1 : 0; break;
        case Noting::Picture: n.text = static_cast<forms::Image*>(c)->pictureFile(); break;
        case Noting::Caption: n.text = static_cast<forms::Captioned*>(c)->caption(); break;
        case Noting::Nothing: break;
        }
        // Noting must be finished before the resets below, or the declared values would be put
        // back instead of the user's.
        m_noted.push_back(std::move(n));
    }

    // The inputs the callee's row keeps start as declared; the order then fills what it gives.
    const ProductTab* tab = nullptr;
    for (const RestoreDecl* r : caller.m_calculators.restores()) {
        if (r->calculator == &callee) tab = r->tab;
    }
    // Without a declared tab or a snapshot there is nothing to reset to, but the page is already
    // noted and will still be put back.
    if (!tab || !callee.snapshot) return;
    for (const SnapshotEntry& e : callee.snapshot->entries) {
        const ControlDecl* d = declared(*tab, e.control);
        if (!d) continue;
        forms::Control& c = w.control(nameText(e.control));
        switch (e.field) {
        case Field::Text:
            if (auto* edit = dynamic_cast<forms::Edit*>(&c)) edit->setText(QString::fromUtf16(d->text));
            else if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->setItemIndex(d->itemIndex);
            break;
        case Field::Checked:
            // Ticks start cleared; the declaration is not consulted for them.
            if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(false);
            break;
        case Field::Enabled: c.setEnabled(d->enabled); break;
        case Field::ItemIndex:
            if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->setItemIndex(d->itemIndex);
            break;
        }
    }
}

KeptTab::~KeptTab()
{
    // Radio buttons first unticked, then the ticked one of each group: ticking unticks the others.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Noted& n : m_noted) {
            if (n.what != Noting::Radio) continue;
            auto* r = static_cast<forms::RadioButton*>(n.control);
            // Pass 0 handles only buttons noted as unticked, pass 1 only those noted as ticked,
            // and a button already in its noted state is skipped. If A was ticked and the call
            // ticked B, pass 0 unticks B and pass 1 ticks A.
            if ((n.state != 0) != (pass == 1) || r->checked() == (n.state != 0)) continue;
            quietly(*r, &forms::RadioButton::onClick, [&] { r->setChecked(n.state != 0); });
        }
    }
    for (const Noted& n : m_noted) {
        forms::Control* c = n.control;
        switch (n.what) {
        case Noting::Text: {
            auto* e = static_cast<forms::Edit*>(c);
            if (e->text() != n.text) quietly(*e, &forms::Edit::onChange, [&] { e->setText(n.text); });
            break;
        }
        case Noting::List: {
            auto* l = static_cast<forms::ComboBox*>(c);
            // Items go back before the position, which counts within them. Position and text are
            // compared afterwards, so a change caused by refilling the list is also corrected.
            if (l->items() != n.items) l->setItems(n.items);
            if (l->itemIndex() != n.state || l->text() != n.text) {
                // A negative position means the text matched no chosen item, so the text itself is
                // put back.
                if (n.state >= 0) l->setItemIndex(n.state);
                else l->setText(n.text);
            }
            break;
        }
        case Noting::Tick: {
            auto* b = static_cast<forms::CheckBox*>(c);
            if (b->checked() != (n.state != 0)) quietly(*b, &forms::CheckBox::onClick, [&] { b->setChecked(n.state != 0); });
            break;
        }
        case Noting::Picture: static_cast<forms::Image*>(c)->setPictureFile(n.text); break;
        case Noting::Caption: static_cast<forms::Captioned*>(c)->setCaption(n.text); break;
        // Radio buttons were already put back by the two passes above.
        case Noting::Radio:
        case Noting::Nothing: break;
        }
        // Applies to every noted control, whatever its kind.
        c->setEnabled(n.enabled);
        c->setVisible(n.visible);
        c->setColor(n.color);
    }
}

}  // namespace calc

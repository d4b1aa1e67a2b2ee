#include "calc/common/restore.h"

#include "calc/common/calculators.h"
#include "calc/common/input_rules.h"
#include "calc/common/product_tab.h"
#include "calc/common/settings_controls.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "estimate/article_code.h"
#include "estimate/estimate_grid.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

#include <QSet>
#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

namespace {

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// A control of the main window, or "Window.Control" of one of its further windows.
forms::Control* findControl(const Workbench& w, const QString& name)
{
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0) return w.has(name) ? &w.control(name) : nullptr;
    try {
        forms::Form& form = w.window(name.left(dot));
        const QString control = name.mid(dot + 1);
        return form.has(control) ? &form.control(control) : nullptr;
    } catch (const util::Error&) {
        return nullptr;
    }
}

forms::Control& control(const Workbench& w, const QString& name)
{
    forms::Control* c = findControl(w, name);
    if (!c) throw util::Error(u"Нет элемента %1"_s.arg(name));
    return *c;
}

// A flag of another window that the recalculation reads; 0 when that window has no such control.
int flagTag(const Workbench& w, const QString& name)
{
    const forms::Control* c = findControl(w, name);
    return c ? c->tag() : 0;
}

// One change to a control, worked out before any control changes.
struct Action {
    enum Kind { Text, Checked, Enabled, ItemIndex, Click, Suppress, TextOverItem, Call, WorkOut } kind;
    forms::Control* control = nullptr;
    QString text = {};  // a list position: the cell as the row holds it, for its refusal
    int number = 0;
    void (*routine)(Workbench&) = nullptr;
    Workbench* bench = nullptr;
    const Calculators* calculators = nullptr;  // a list position: who names the list
};

// A cell that names no item of its list, a tick or state that is neither on nor off: the refusal of
// the row, naming the control as messages name it.
Refusal cellRefusal(const Calculators& calculators, const forms::Control& c, Field field, const QString& text)
{
    const QString name = calculators.fieldName(c);
    if (field == Field::Checked) {
        if (text.trimmed().isEmpty()) return Refusal{u"Флажок «%1» не отмечен и не снят."_s.arg(name)};
        return Refusal{u"Флажок «%1» может быть только отмечен или снят, а записано %2."_s.arg(name, quotedText(text))};
    }
    if (text.trimmed().isEmpty()) return emptyField(name);
    if (field == Field::ItemIndex) return Refusal{u"В списке «%1» нет позиции %2."_s.arg(name, quotedText(text))};
    return Refusal{u"Поле «%1» может быть только доступным или недоступным, а записано %2."_s.arg(name, quotedText(text))};
}

// A control is told by its kind, which names its class: every row of a recalculation passes here
// many times, and a cast that searches the class tree costs that run dearly.
template <class T>
T* as(forms::Control* c, forms::Kind kind)
{
    return c->kind() == kind ? static_cast<T*>(c) : nullptr;
}

// Performs the change. A list position past the items of its list refuses the row.
void perform(const Action& a)
{
    switch (a.kind) {
    case Action::Text:
        if (auto* e = as<forms::Edit>(a.control, forms::Kind::Edit)) e->setText(a.text);
        if (auto* l = as<forms::ComboBox>(a.control, forms::Kind::ComboBox)) l->setText(a.text);
        break;
    case Action::Checked:
        if (auto* b = as<forms::CheckBox>(a.control, forms::Kind::CheckBox)) b->setChecked(a.number != 0);
        if (auto* r = as<forms::RadioButton>(a.control, forms::Kind::RadioButton)) r->setChecked(a.number != 0);
        break;
    case Action::Enabled: a.control->setEnabled(a.number != 0); break;
    case Action::ItemIndex:
        if (auto* l = as<forms::ComboBox>(a.control, forms::Kind::ComboBox)) {
            // Only now are the items known that the restores before it filled the list with.
            if (a.number >= l->items().size()) throw cellRefusal(*a.calculators, *l, Field::ItemIndex, a.text);
            l->setItemIndex(a.number);
        }
        break;
    case Action::Click:
        if (auto* b = as<forms::Button>(a.control, forms::Kind::Button)) b->click();
        break;
    case Action::Suppress: a.control->setTag(a.number); break;
    case Action::TextOverItem:
        if (auto* l = as<forms::ComboBox>(a.control, forms::Kind::ComboBox); l && l->text() != a.text) l->setText(a.text);
        break;
    case Action::Call: a.routine(*a.bench); break;
    case Action::WorkOut:
        try {
            a.routine(*a.bench);
        } catch (const util::Error&) {
            // The inputs it works from cannot be read: the size stays as the row wrote it, and the press
            // judges both.
        }
        break;
    }
}

class Planner {
public:
    Planner(Calculators& calculators, const RestoreDecl& decl, const forms::StringGrid& source, int row,
            RestorePurpose purpose)
        : m_calculators(calculators), m_w(calculators.workbench()), m_decl(decl), m_source(source), m_row(row),
          m_purpose(purpose)
    {
    }

    std::vector<Action> plan()
    {
        const Snapshot& snapshot = *m_decl.calculator->snapshot;
        forms::Control& suppress = zincDialog(m_w).label(u"sLabel3"_s);
        if (m_purpose == RestorePurpose::Recalculate) m_actions.push_back({Action::Suppress, &suppress, {}, 1});
        for (const SnapshotEntry& e : snapshot.entries) entry(e);
        for (const TabRoutine routine : m_decl.workOut) m_actions.push_back({Action::WorkOut, nullptr, {}, 0, routine, &m_w});
        if (snapshot.zinc.list != ZincList::None) {
            m_actions.push_back({Action::Suppress, &suppress, {}, 1});
            forms::Control& manual = set::manualZincThickness.in(m_w);
            m_actions.push_back({Action::Checked, &manual, {}, boolean(manual, Field::Checked, cell(snapshot.zinc.checkedColumn))});
            itemIndex(zincList(m_w, snapshot.zinc.list), cell(snapshot.zinc.listColumn));
            click(u"TOKBottomDlg1.OKBtn"_s);
        }
        for (const char16_t* b : snapshot.thenClick) click(str(b));
        for (const ButtonName& b : m_decl.beforeCalculator) click(b.str());
        if (m_purpose == RestorePurpose::Reopen) {
            for (const ButtonName& b : m_decl.then) click(b.str());
        }
        return std::move(m_actions);
    }

private:
    const QString& cell(int column) const
    {
        // A row shorter than its product's layout is no row of this program: the run stops whole.
        const QStringList& cells = m_source.rowCells(m_row);
        if (column >= cells.size()) {
            throw RestoreFailure{u"Строка %1: в строке только %2 столбцов, строку нельзя восстановить."_s
                                     .arg(estimate::visibleNumber(m_source, m_row))
                                     .arg(cells.size())};
        }
        return cells.at(column);
    }
    bool empty(int column) const { return column < m_source.colCount() && cell(column).isEmpty(); }
    bool filled(int column) const { return column < m_source.colCount() && !cell(column).isEmpty(); }

    // A list position is a whole number from -1 (no item) on; past its list it is refused once the
    // list is filled. A tick or a state is on or off as the program writes it, or as older files did.
    int whole(const forms::Control& c, const QString& text) const
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok, 10);
        if (!ok || value < -1) throw cellRefusal(m_calculators, c, Field::ItemIndex, text);
        return value;
    }
    int boolean(const forms::Control& c, Field field, const QString& text) const
    {
        const QString t = text.trimmed();
        if (t == u"-1"_s || t == u"1"_s || t.compare(u"true"_s, Qt::CaseInsensitive) == 0) return 1;
        if (t == u"0"_s || t.compare(u"false"_s, Qt::CaseInsensitive) == 0) return 0;
        throw cellRefusal(m_calculators, c, field, text);
    }
    // A list that its tab gives an item from the start and never leaves at none; one beside the tab (a band
    // of switches, the zinc dialog) that stands at an item as the row comes.
    bool alwaysChosen(forms::Control& list)
    {
        for (const ControlDecl& d : m_decl.tab->controls) {
            if (&m_calculators.declared(d.name) == &list) return d.itemIndex >= 0 && !d.items.empty();
        }
        return static_cast<const forms::ComboBox&>(list).itemIndex() >= 0;
    }
    // The control of a column of the snapshot.
    forms::Control& controlOf(int column) const
    {
        for (const SnapshotEntry& e : m_decl.calculator->snapshot->entries) {
            if (e.column == column) return control(m_w, str(e.control));
        }
        throw util::Error(u"Столбец %1 не объявлен в снимке"_s.arg(column));
    }
    // Whether another column of the row gives the list its text over its item (a length no longer offered).
    bool textGiven(const forms::Control& list) const
    {
        for (const SnapshotEntry& e : m_decl.calculator->snapshot->entries) {
            if (overrideOf(e.column, RestoreRule::TextOverItem) && filled(e.column) && &control(m_w, str(e.control)) == &list) {
                return true;
            }
        }
        return false;
    }
    // A list position. One that names no item (nor none, where the list always shows one and the row gives
    // it no text of its own) refuses the row: a tab that showed the rest would be priced from a list the
    // row does not hold.
    void itemIndex(forms::Control& list, const QString& text)
    {
        const int position = whole(list, text);
        if (position == -1 && alwaysChosen(list) && !textGiven(list)) throw cellRefusal(m_calculators, list, Field::ItemIndex, text);
        m_actions.push_back({Action::ItemIndex, &list, text, position, nullptr, nullptr, &m_calculators});
    }

    void click(const QString& button) { m_actions.push_back({Action::Click, &control(m_w, button)}); }

    const RestoreOverride* overrideOf(int column, RestoreRule rule) const
    {
        for (const RestoreOverride& o : m_decl.overrides) {
            if (o.column == column && o.rule == rule) return &o;
        }
        return nullptr;
    }

    void entry(const SnapshotEntry& e)
    {
        restoreEntry(e);
        for (const RestoreCall& c : m_decl.calls) {
            if (c.afterColumn == e.column) m_actions.push_back({Action::Call, nullptr, {}, 0, c.routine, &m_w});
        }
    }

    void restoreEntry(const SnapshotEntry& e)
    {
        if (overrideOf(e.column, RestoreRule::TextOverItem)) {
            if (filled(e.column)) m_actions.push_back({Action::TextOverItem, &control(m_w, str(e.control)), cell(e.column)});
            return;
        }
        if (const auto* first = overrideOf(e.column, RestoreRule::ClickFirst)) click(str(first->text));
        if (const auto* keep = overrideOf(e.column, RestoreRule::KeepWhenEmpty); keep && empty(keep->other)) return;
        if (const auto* tick = overrideOf(e.column, RestoreRule::ItemFromOldTick); tick && filled(tick->other)) {
            const QString& old = cell(tick->other);
            if (old == u"-1"_s || old == u"0"_s) {
                m_actions.push_back({Action::ItemIndex, &control(m_w, str(e.control)), old, old == u"-1"_s ? 1 : 0, nullptr,
                                     nullptr, &m_calculators});
            }
            return;
        }
        QString text = cell(e.column);
        bool substituted = false;
        if (e.whenEmpty != 0 && e.fallback && empty(e.whenEmpty)) {
            text = str(e.fallback);
            substituted = true;
        } else if (const auto* f = overrideOf(e.column, RestoreRule::FallbackWhenEmpty); f && text.isEmpty()) {
            text = str(f->text);
            substituted = true;
        } else if (const auto* v = overrideOf(e.column, RestoreRule::ItemForText); v && text == str(v->text)) {
            text = QString::number(v->other);
            substituted = true;
        } else if (const auto* o = overrideOf(e.column, RestoreRule::ColumnWhenEmpty); o && empty(o->other)) {
            text = cell(o->from);
        } else if (const auto* b = overrideOf(e.column, RestoreRule::ItemByColumnWhenEmpty); b && text.isEmpty()) {
            text = whole(controlOf(b->from), cell(b->from)) == b->other ? u"0"_s : u"1"_s;
            substituted = true;
        } else if (const auto* m = overrideOf(e.column, RestoreRule::MetresWhenEmpty); m && text.isEmpty()) {
            const QString& metres = cell(m->other);
            try {
                text = util::genText(util::toFloat(metres) * 1000);
            } catch (const util::ConversionError&) {
                throw notPlainNumber(m_calculators.fieldName(control(m_w, str(e.control))), metres);
            }
            substituted = true;
        }
        if (!substituted && m_purpose == RestorePurpose::Recalculate) text = recalculationText(e, text);
        if (e.field == Field::Text) text = plainIfNumber(e, text);

        forms::Control& c = control(m_w, str(e.control));
        switch (e.field) {
        case Field::Text: m_actions.push_back({Action::Text, &c, text}); break;
        case Field::Checked: m_actions.push_back({Action::Checked, &c, {}, boolean(c, e.field, text)}); break;
        case Field::Enabled: m_actions.push_back({Action::Enabled, &c, {}, boolean(c, e.field, text)}); break;
        case Field::ItemIndex: itemIndex(c, text); break;
        }
    }

    // A number field takes a number as the program writes one ("1E5" goes back as "100000", "-0" as
    // "0"), so that no other form is copied into the row. A text that is no number stays, for the
    // calculator to name its field.
    QString plainIfNumber(const SnapshotEntry& e, const QString& text) const
    {
        if (text.isEmpty() || util::isPlainNumber(text)) return text;
        if (e.mark == Mark::None && !isNumberField(e.control)) return text;
        const std::optional<double> value = util::tryFloat(text);
        return value && util::isHoldable(*value) ? util::plainText(*value) : text;
    }
    bool isNumberField(const char16_t* name) const
    {
        if (!m_decl.tab) return false;
        for (const ControlDecl& c : m_decl.tab->controls) {
            if (QStringView(c.name) == QStringView(name)) {
                return inputRuleOf(c).sign != Sign::Any;
            }
        }
        return false;
    }

    // The quantity of an order being sent, a client's discount being applied.
    QString recalculationText(const SnapshotEntry& e, const QString& text) const
    {
        if (e.mark == Mark::Quantity && flagTag(m_w, u"TSendToBaseForm.sLabel9"_s) == 1) return cell(col::Quantity);
        if ((e.mark == Mark::Discount || e.mark == Mark::DuctDiscount)
            && flagTag(m_w, u"TAboutBox.sButton1"_s) == 1) {
            const bool duct = e.mark == Mark::DuctDiscount || overrideOf(e.column, RestoreRule::DuctDiscount);
            return static_cast<const forms::Edit&>(control(m_w, duct ? u"TAboutBox.EditSkVoz"_s : u"TAboutBox.sEdit1"_s))
                .text();
        }
        return text;
    }

    Calculators& m_calculators;
    Workbench& m_w;
    const RestoreDecl& m_decl;
    const forms::StringGrid& m_source;
    int m_row;
    RestorePurpose m_purpose;
    std::vector<Action> m_actions;
};

}  // namespace

// The values the tab itself held in its inputs before a row was put back.
struct HeldInputs {
    struct Input {
        forms::Control* control;
        QString text;
        QStringList items;
        int itemIndex = -1;
        bool checked = false;
        // An input the user sees and can change keeps the row; it goes back only where the user could
        // not mend what the row left: disabled (its switch off), or a list showing no item of its own.
        bool shown = false;
    };
    const RestoreDecl* decl = nullptr;
    RestorePurpose purpose = RestorePurpose::Reopen;
    // The row's number, as the user sees it; for a reopening it is counted only when a message names it,
    // as the row the tabs show.
    int number = 0;
    // The page shown before a reopening showed the row's own.
    forms::TabSheet* page = nullptr;
    std::vector<Input> inputs;
    // The zinc switch above the tabs, which every row put back shows: shown by the page as the row came,
    // and ticked; and what the dialog it opens had chosen, which every product with the switch ticked reads.
    bool zincShown = false;
    bool zincChecked = false;
    ZincChoice zincChoice;
};

namespace {

// What no user can change: a hidden input (its tab never shows it), and a size the tab works out.
bool outOfReach(const ControlDecl& c)
{
    return !c.visible || c.workedOut;
}

bool isInput(forms::Kind kind)
{
    return kind == forms::Kind::Edit || kind == forms::Kind::ComboBox || kind == forms::Kind::CheckBox
           || kind == forms::Kind::RadioButton;
}

// Each input by its kind, as `perform` tells them.
void holdInput(HeldInputs& held, forms::Control* control, bool shown)
{
    HeldInputs::Input input{control, {}, {}, -1, false, shown};
    switch (control->kind()) {
    case forms::Kind::Edit: input.text = static_cast<forms::Edit*>(control)->text(); break;
    case forms::Kind::ComboBox: {
        const auto* l = static_cast<forms::ComboBox*>(control);
        input.text = l->text();
        input.items = l->items();
        input.itemIndex = l->itemIndex();
        break;
    }
    case forms::Kind::CheckBox: input.checked = static_cast<forms::CheckBox*>(control)->checked(); break;
    case forms::Kind::RadioButton: input.checked = static_cast<forms::RadioButton*>(control)->checked(); break;
    default: break;
    }
    held.inputs.push_back(std::move(input));
}

std::shared_ptr<HeldInputs> hold(Calculators& calculators, const RestoreDecl& decl, RestorePurpose purpose, int number)
{
    auto held = std::make_shared<HeldInputs>();
    held->decl = &decl;
    held->purpose = purpose;
    held->number = number;
    if (purpose == RestorePurpose::Reopen) held->page = calculators.workbench().pageControl(u"PageControl1"_s).activePage();
    const forms::CheckBox& zinc = set::manualZincThickness.in(calculators.workbench());
    held->zincShown = zinc.visible();
    held->zincChecked = zinc.checked();
    held->zincChoice = zincChoice(calculators.workbench());
    // A declaration that puts its row back itself keeps its inputs in step with what it shows.
    if (decl.putBack) return held;
    held->inputs.reserve(decl.tab->controls.size());
    // Every row of a recalculation passes here: the controls are found by their declared names.
    for (const ControlDecl& c : decl.tab->controls) {
        if (isInput(c.kind)) holdInput(*held, &calculators.declared(c.name), !outOfReach(c));
    }
    // The inputs of a band of switches beside the tab that the row puts back too.
    for (const SnapshotEntry& e : decl.calculator->snapshot->entries) {
        forms::Control* control = &calculators.declared(e.control);
        const bool kept = std::any_of(held->inputs.begin(), held->inputs.end(),
                                      [&](const HeldInputs::Input& i) { return i.control == control; });
        if (!kept && isInput(control->kind())) holdInput(*held, control, control->visible());
    }
    return held;
}

// Whether a shown input is left as the user could not mend it.
bool stuck(const HeldInputs::Input& input)
{
    const forms::Control& c = *input.control;
    if (!c.enabled()) return true;
    if (c.kind() != forms::Kind::ComboBox) return false;
    const auto& l = static_cast<const forms::ComboBox&>(c);
    // A list the user types into holds what is typed; one to choose from holds one of its items, where
    // the tab gives it any.
    return l.itemIndex() < 0 && !l.items().isEmpty() && (l.dropDownList() || l.text().isEmpty());
}

void putBack(const HeldInputs::Input& input)
{
    forms::Control* c = input.control;
    switch (c->kind()) {
    case forms::Kind::Edit:
        if (auto* e = static_cast<forms::Edit*>(c); e->text() != input.text) e->setText(input.text);
        break;
    case forms::Kind::ComboBox: {
        auto* l = static_cast<forms::ComboBox*>(c);
        if (l->items() != input.items) l->setItems(input.items);
        if (l->itemIndex() != input.itemIndex) l->setItemIndex(input.itemIndex);
        if (l->text() != input.text) l->setText(input.text);
        break;
    }
    case forms::Kind::CheckBox: static_cast<forms::CheckBox*>(c)->setChecked(input.checked); break;
    case forms::Kind::RadioButton:
        if (input.checked) static_cast<forms::RadioButton*>(c)->setChecked(true);
        break;
    default: break;
    }
}

// The zinc switch as it was before the row. A recalculation gives it back as the page showed it, and a
// hidden one with what the user left in it; a reopening showed the row's page, where the switch stands
// with the row's tick, and gives it back only where the row was refused part way. What the dialog had
// chosen goes back with the tick, so that no other product is priced from what the row chose.
void putBackZinc(Workbench& w, const HeldInputs& held, bool everyInput)
{
    forms::CheckBox& zinc = set::manualZincThickness.in(w);
    if (everyInput || (held.purpose == RestorePurpose::Recalculate && !held.zincShown)) {
        setZincChoice(w, held.zincChoice);
        forms::Label& suppress = zincDialog(w).label(u"sLabel3"_s);
        suppress.setTag(1);
        zinc.setChecked(held.zincChecked);
        suppress.setTag(0);
    }
    if (everyInput || held.purpose == RestorePurpose::Recalculate) zinc.setVisible(held.zincShown);
}

void settle(Calculators& calculators, bool everyInput)
{
    const std::shared_ptr<HeldInputs> held = std::exchange(calculators.heldInputs(), nullptr);
    if (!held) return;
    // Which inputs go back is decided before any goes back, and the switches go last: a switch's handler
    // reads the lists beside it (the round cap's mesh tick is cleared while the list names a condensate
    // cap), which must hold the tab's own items by then.
    std::vector<const HeldInputs::Input*> back;
    for (const bool switches : {false, true}) {
        for (const HeldInputs::Input& input : held->inputs) {
            const forms::Kind kind = input.control->kind();
            if ((kind == forms::Kind::CheckBox || kind == forms::Kind::RadioButton) != switches) continue;
            if (everyInput || !input.shown || stuck(input)) back.push_back(&input);
        }
    }
    // Each input on its own: a handler of the tab that fails leaves that one as the row left it, and the
    // user is told, as the next press would be priced from it. Nothing escapes, as this runs when a press
    // ends, however it ends.
    Workbench& w = calculators.workbench();
    QStringList failures;
    const auto attempt = [&failures](const auto& step) {
        try {
            step();
        } catch (const Refusal& refusal) {
            failures << refusal.text;
        } catch (const util::Error& e) {
            failures << e.text();
        } catch (const std::exception& e) {
            failures << QString::fromUtf8(e.what());
        } catch (...) {
            failures << u"неизвестная ошибка"_s;
        }
    };
    for (const HeldInputs::Input* input : back) attempt([&] { putBack(*input); });
    attempt([&] { putBackZinc(w, *held, everyInput); });
    for (const TabRoutine routine : held->decl->workOut) attempt([&] { routine(w); });
    // A reopening refused part way leaves the page the user looked at.
    if (everyInput && held->page) attempt([&] { w.pageControl(u"PageControl1"_s).setActivePage(held->page); });
    if (failures.isEmpty()) return;
    try {
        const int number = held->purpose == RestorePurpose::Reopen
                               ? std::max(1, estimate::visibleNumber(w.glavtab, calculators.reopenedRow().row))
                               : held->number;
        w.ui.message({forms::MessageKind::Warning,
                      u"Строка %1: не все поля вкладки вернулись к тому, что в них было до нее; проверьте их перед "
                      u"следующим расчетом.\n"_s.arg(number)
                          + failures.join(u'\n'),
                      {},
                      forms::Ok});
    } catch (...) {
    }
}

// Puts the row into the controls (see applyRestore).
void restoreRow(Calculators& calculators, const RestoreDecl& decl, const forms::StringGrid& source, int row,
                       RestorePurpose purpose)
{
    Workbench& w = calculators.workbench();
    // The rows need the zinc switch, and the page a reopening shows holds it.
    set::manualZincThickness.in(w).setVisible(true);
    if (decl.putBack) {
        if (purpose == RestorePurpose::Reopen) w.pageControl(u"PageControl1"_s).setActivePage(&w.tabSheet(str(decl.tab->page)));
        decl.putBack(w, source, row, purpose);
        return;
    }
    const std::vector<Action> actions = Planner(calculators, decl, source, row, purpose).plan();
    if (purpose == RestorePurpose::Reopen) {
        w.pageControl(u"PageControl1"_s).setActivePage(&w.tabSheet(str(decl.tab->page)));
        if (decl.radio) w.radio(str(decl.radio)).setChecked(true);
    }
    forms::Label& suppress = zincDialog(w).label(u"sLabel3"_s);
    try {
        for (const Action& a : actions) perform(a);
    } catch (...) {
        suppress.setTag(0);
        throw;
    }
    // Left set, it would keep the user's next tick of `CheckBox55` from opening the dialog.
    if (purpose == RestorePurpose::Reopen) suppress.setTag(0);
}

}  // namespace

const RestoreDecl* findRestore(std::span<const RestoreDecl* const> table, int code, const QString& panelText)
{
    const bool nonStandard = panelText == u"n"_s;
    for (const RestoreDecl* d : table) {
        if (d->calculator->productType != code && std::find(d->alsoCodes.begin(), d->alsoCodes.end(), code) == d->alsoCodes.end()) {
            continue;
        }
        if (d->panel == PanelChoice::Single || (d->panel == PanelChoice::NonStandard) == nonStandard) return d;
    }
    return nullptr;
}

QStringList ProductKey(std::span<const RestoreDecl* const> table, const forms::StringGrid& grid, int row)
{
    const QStringList& cells = grid.rowCells(row);
    bool isCode = false;
    const int code = cells.at(col::ProductType).toInt(&isCode);
    const RestoreDecl* decl = isCode ? findRestore(table, code, cells.at(col::PanelKind)) : nullptr;
    if (!decl || decl->calculator->catalogueItem) return {};
    const Snapshot& snapshot = *decl->calculator->snapshot;
    return estimate::SnapshotKey(cells, snapshot.quantityColumn(), snapshot.discountColumn());
}

void applyRestore(Calculators& calculators, const RestoreDecl& decl, const forms::StringGrid& source, int row,
                  RestorePurpose purpose, int number)
{
    settleRow(calculators);
    calculators.heldInputs() = hold(calculators, decl, purpose, number);
    try {
        restoreRow(calculators, decl, source, row, purpose);
    } catch (...) {
        // A row refused part way leaves the tab as it was.
        settle(calculators, true);
        throw;
    }
}

void settleRow(Calculators& calculators)
{
    settle(calculators, false);
}

void settleAfterPress(Calculators& calculators, const CalculatorDecl& pressed)
{
    const std::shared_ptr<HeldInputs>& held = calculators.heldInputs();
    const ReopenedRow& shown = calculators.reopenedRow();
    // Pressed again, the row the tab shows is priced as it holds it, also in what the user cannot reach.
    if (held && held->purpose == RestorePurpose::Reopen && held->decl->calculator == &pressed
        && shown.shows(calculators.workbench().glavtab, shown.row)) {
        return;
    }
    settleRow(calculators);
}

QStringList checkRestoreTable(const Calculators& calculators)
{
    const Workbench& w = calculators.workbench();
    QStringList problems;
    const auto need = [&](const QString& name, const QString& what) {
        if (!findControl(w, name)) problems << u"%1: нет элемента %2"_s.arg(what, name);
    };
    QSet<QString> declared;
    QSet<const CalculatorDecl*> covered;
    for (const RestoreDecl* d : calculators.restores()) {
        const QString what = u"код %1"_s.arg(d->calculator->productType);
        const QString key = what + u'/' + QString::number(static_cast<int>(d->panel));
        if (declared.contains(key)) problems << what + u": объявлен дважды"_s;
        declared.insert(key);
        covered.insert(d->calculator);
        need(str(d->tab->page), what);
        need(str(d->calculator->button), what);
        if (d->radio) need(str(d->radio), what);
        for (const auto* list : {&d->beforeCalculator, &d->then}) {
            for (const ButtonName& b : *list) need(b.str(), what);
        }
        const Snapshot& s = *d->calculator->snapshot;
        QSet<int> columns;
        for (const SnapshotEntry& e : s.entries) {
            need(str(e.control), what);
            columns.insert(e.column);
            if (e.column < col::SnapshotFirst || e.column > 83) problems << u"%1: столбец %2 вне снимка"_s.arg(what).arg(e.column);
        }
        for (const ComputedColumn& c : s.computed) {
            if (c.column < col::SnapshotFirst || c.column > col::SnapshotLast || columns.contains(c.column)) {
                problems << u"%1: вычисляемый столбец %2 вне снимка или занят"_s.arg(what).arg(c.column);
            }
        }
        for (const char16_t* b : s.thenClick) need(str(b), what);
        for (const RestoreOverride& o : d->overrides) {
            if (o.rule == RestoreRule::ClickFirst) need(str(o.text), what);
            if (!columns.contains(o.column)) problems << u"%1: правило для столбца %2, которого нет в снимке"_s.arg(what).arg(o.column);
        }
        for (const RestoreCall& c : d->calls) {
            if (!columns.contains(c.afterColumn)) problems << u"%1: процедура после столбца %2, которого нет в снимке"_s.arg(what).arg(c.afterColumn);
        }
        if (const ProductTab* tab = d->tab; tab && !d->putBack && d->workOut.empty()) {
            // A size the tab works out is worked out again from the row's inputs, never taken from the row.
            for (const ControlDecl& c : tab->controls) {
                const bool kept = std::any_of(s.entries.begin(), s.entries.end(),
                                              [&](const SnapshotEntry& e) { return QStringView(e.control) == QStringView(c.name); });
                if (c.workedOut && kept) problems << u"%1: нет процедуры, вычисляющей %2"_s.arg(what, str(c.name));
            }
        }
        if (const ProductTab* tab = d->tab; tab) {
            // The inputs the snapshot keeps lie on the declared tab.
            for (const SnapshotEntry& e : s.entries) {
                forms::Control* c = findControl(w, str(e.control));
                bool onTab = false;
                for (forms::Control* p = c; p && !onTab; p = p->parent()) onTab = p->name() == str(tab->page);
                if (c && !onTab) problems << u"%1: %2 не на вкладке %3"_s.arg(what, str(e.control), str(tab->page));
            }
        }
    }
    for (const CalculatorDecl* c : calculators.all()) {
        if (!covered.contains(c)) problems << u"расчет %1: нет восстановления строки"_s.arg(str(c->button));
    }
    return problems;
}

void reopenRow(Calculators& calculators, int row, const CalculatorDecl* pressed)
{
    Workbench& w = calculators.workbench();
    const forms::StringGrid& grid = w.glavtab;
    const std::shared_ptr<HeldInputs> held = calculators.heldInputs();
    // The row a press has just written in place of the row of the same product the tab showed goes into
    // the tab over that row: what the tab itself held is kept already, and goes back only when the tab
    // shows another row.
    const bool again = pressed && held && held->purpose == RestorePurpose::Reopen && held->decl->calculator == pressed;
    // What the row shown until now left in the tab goes back while it is still the row shown, which a
    // message about it names.
    if (!again) settleRow(calculators);
    ReopenedRow& reopened = calculators.reopenedRow();
    reopened = {};
    if (grid.rowCount() <= 2 || row < 1 || row >= grid.rowCount() - 1 || grid.rowHeight(row) == 0) return;
    // Until the row stands in its tab, a press does not replace it, however the reopening ends.
    reopened.row = row;
    reopened.refused = true;
    try {
        const QStringList& cells = grid.rowCells(row);
        const QString& codeText = cells.at(col::ProductType);
        // A row no tab can show: the zinc switch, which a tab would show, stays at hand.
        const auto noTab = [&](const QString& reason) {
            set::manualZincThickness.in(w).setVisible(true);
            return RestoreRefusal{reason + u", строку нельзя открыть для редактирования"_s};
        };
        const RestoreDecl* decl = nullptr;
        if (codeText.isEmpty()) throw noTab(u"нет кода изделия"_s);
        try {
            decl = findRestore(calculators.restores(), util::toInt(codeText), cells.at(col::PanelKind));
        } catch (const util::ConversionError&) {
            throw noTab(u"код изделия «%1» не является числом"_s.arg(util::TextExcerpt(codeText)));
        }
        if (!decl) throw noTab(u"для изделия с кодом %1 нет вкладки"_s.arg(util::TextExcerpt(codeText)));
        if (again && held->decl == decl) {
            try {
                restoreRow(calculators, *decl, grid, row, RestorePurpose::Reopen);
            } catch (...) {
                settle(calculators, true);
                throw;
            }
        } else {
            if (again) settleRow(calculators);
            applyRestore(calculators, *decl, grid, row, RestorePurpose::Reopen, 0);
        }
        reopened = ReopenedRow::of(grid, row);
        return;
    } catch (const RestoreFailure& failure) {
        w.ui.information(failure.text);
    } catch (const RestoreRefusal& refusal) {
        w.ui.information(u"Строка %1: %2."_s.arg(estimate::visibleNumber(grid, row)).arg(refusal.reason));
    } catch (const Refusal& refusal) {
        // Told here, not by ending the selection: the row clicked becomes the current one all the same, so
        // that the grid, its painting and the press agree on it, and a click on another row reopens that.
        w.ui.message({refusal.kind, refusal.text, {}, forms::Ok});
    } catch (const util::Error& e) {
        w.ui.error(e.text());
    }
}

}  // namespace calc

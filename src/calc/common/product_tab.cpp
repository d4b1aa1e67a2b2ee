/*
 * Builds a product tab's controls from its declaration and binds their behaviour. buildProductTab
 * makes the panel, then the controls in declared order, and attaches handlers made by keyFilter,
 * releaseHandler and keepWhenEmptyExit. A typed key passes the separator check first, where the
 * rule has one, and then the rule's own filter, which lets the key through, drops it or moves the
 * focus on Enter. The handlers hold references to the workbench and the control, so both must
 * outlive them. Focus and selection go through callbacks of the workbench that may be unset, in
 * which case those steps do nothing.
 */
#include "calc/common/product_tab.h"

#include "calc/common/workbench.h"
#include "forms/number_keys.h"
#include "util/error.h"
#include "util/text_routines.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace {

// Keys reach the filters as characters, so Backspace and Enter are known by their control codes.
constexpr QChar kBackspace{8};
constexpr QChar kEnter{13};

// Only edits and lists have a text here; another kind of control reads as empty.
QString textOf(const forms::Control& c)
{
    if (auto* e = dynamic_cast<const forms::Edit*>(&c)) return e->text();
    if (auto* l = dynamic_cast<const forms::ComboBox*>(&c)) return l->text();
    return {};
}

// The focus goes to the first enabled control of the list (none: it stays).
void moveOn(Workbench& w, const KeyRule& rule)
{
    for (const char16_t* name : rule.next) {
        // The array has a fixed length, so the first null or empty name ends the list; names after
        // a gap are not reached.
        if (!name || !*name) break;
        forms::Control& c = w.control(QString::fromUtf16(name));
        if (c.enabled()) {
            // The search ends at the first enabled control even when no focus callback is set.
            if (w.moveFocus) w.moveFocus(c);
            return;
        }
    }
}

// Used to decide whether a typed "0" would be a leading zero.
bool emptyOrZero(const QString& t)
{
    return t.isEmpty() || t == u"0"_s;
}

// The keys of a field that holds a number typed digit by digit.
bool numberKeys(Keys keys)
{
    // Decides which rules get the separator check of keyFilter. Decimal and DecimalDiscount are
    // left out because they deal with the comma themselves; listed here, their separators would be
    // caught before reaching them.
    switch (keys) {
    case Keys::Size:
    case Keys::Digits:
    case Keys::Quantity:
    case Keys::Discount:
    case Keys::DigitsOnly:
    case Keys::DigitsAnyEnter:
    case Keys::SizeAnyEnter:
    case Keys::Price: return true;
    default: return false;
    }
}

// Returns the filter for a rule: a returned character is typed, and nullopt drops the key. The
// rule is captured by value, so the declaration it came from need not live on; the workbench and
// input are captured by reference.
forms::KeyFilter keysFilter(Workbench& w, forms::Control& input, const KeyRule& rule)
{
    // An input that may not be left empty keeps the focus on Enter while it is.
    const auto enterUnlessEmpty = [&w, &input, rule] {
        if (textOf(input).isEmpty()) {
            if (w.moveFocus) w.moveFocus(input);
        } else {
            moveOn(w, rule);
        }
    };
    switch (rule.keys) {
    case Keys::None: return {};
    case Keys::Size:
        return [&input, enterUnlessEmpty](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || (c >= u'1' && c <= u'9')) return c;
            // With "5" in the field a zero passes and makes "50"; with an empty text or "0" it is
            // dropped.
            if (c == u'0') return emptyOrZero(textOf(input)) ? std::nullopt : std::optional<QChar>(c);
            if (c == kEnter) enterUnlessEmpty();
            return std::nullopt;
        };
    case Keys::Digits:
        return [enterUnlessEmpty](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || (c >= u'0' && c <= u'9')) return c;
            if (c == kEnter) enterUnlessEmpty();
            return std::nullopt;
        };
    case Keys::Quantity:
        return [&input, enterUnlessEmpty](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || (c >= u'1' && c <= u'9')) return c;
            if (c == u'0') {
                auto* edit = dynamic_cast<forms::Edit*>(&input);
                // A zero after another digit passes, as in "10"; so does one for an input that is
                // not an edit, since there is no text to replace.
                if (!edit || !emptyOrZero(edit->text())) return c;
                edit->setText(u"1"_s);
                // The key must be dropped once the text is set, or the zero would be added to the
                // new "1".
                return std::nullopt;
            }
            if (c == kEnter) enterUnlessEmpty();
            return std::nullopt;
        };
    case Keys::Discount:
        return [&w, rule](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || c == u'-' || (c >= u'0' && c <= u'9')) return c;
            if (c == kEnter) moveOn(w, rule);
            return std::nullopt;
        };
    case Keys::List:
        return [&w, rule](QChar c) -> std::optional<QChar> {
            if (c == kEnter) moveOn(w, rule);
            return std::nullopt;
        };
    case Keys::ListText:
        return [&w, &input, rule](QChar c) -> std::optional<QChar> {
            if (c == kEnter && !textOf(input).isEmpty()) moveOn(w, rule);
            return std::nullopt;
        };
    case Keys::Locked: return [](QChar) -> std::optional<QChar> { return std::nullopt; };
    case Keys::DigitsAnyEnter:
        return [&w, rule](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || (c >= u'0' && c <= u'9')) return c;
            if (c == kEnter) moveOn(w, rule);
            return std::nullopt;
        };
    case Keys::DigitsOnly:
        return [](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || (c >= u'0' && c <= u'9')) return c;
            return std::nullopt;
        };
    case Keys::SizeAnyEnter:
        return [&w, &input, rule](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || (c >= u'1' && c <= u'9')) return c;
            if (c == u'0') return emptyOrZero(textOf(input)) ? std::nullopt : std::optional<QChar>(c);
            if (c == kEnter) moveOn(w, rule);
            return std::nullopt;
        };
    case Keys::Text:
        return [&w, rule](QChar c) -> std::optional<QChar> {
            if (c != kEnter) return c;
            moveOn(w, rule);
            return std::nullopt;
        };
    case Keys::Price:
        return [enterUnlessEmpty](QChar c) -> std::optional<QChar> {
            // No comma appears here because keyFilter handles it before this filter is asked.
            if (c == kBackspace || (c >= u'0' && c <= u'9')) return c;
            if (c == kEnter) enterUnlessEmpty();
            return std::nullopt;
        };
    case Keys::Decimal:
        return [enterUnlessEmpty](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || c == u',' || c == u'.' || (c >= u'0' && c <= u'9')) return c;
            if (c == kEnter) enterUnlessEmpty();
            return std::nullopt;
        };
    case Keys::DecimalDiscount:
        return [&w, &input, rule](QChar c) -> std::optional<QChar> {
            if (c == kBackspace || c == u'-' || (c >= u'0' && c <= u'9')) return c;
            // Needs the current text, since only one comma is allowed and the key alone cannot
            // tell whether there is one already.
            if (const auto separator = forms::separatorKey(c, forms::Separator::OneComma, textOf(input))) return separator;
            if (c == kEnter) moveOn(w, rule);
            return std::nullopt;
        };
    }
    return {};
}

}  // namespace

forms::KeyFilter keyFilter(Workbench& w, forms::Control& input, const KeyRule& rule, bool money)
{
    forms::KeyFilter keys = keysFilter(w, input, rule);
    // For the other rules the money flag has no effect.
    if (!numberKeys(rule.keys)) return keys;
    // A price takes the decimal comma; a whole number refuses a separator so that the user notices.
    const auto separator = money || rule.keys == Keys::Price ? forms::Separator::Comma : forms::Separator::Refused;
    return [keys = std::move(keys), separator](QChar c) -> std::optional<QChar> {
        // Separators are settled before the rule's own keys, which would otherwise drop them: the
        // digit rules return nullopt for a comma.
        if (const auto key = forms::separatorKey(c, separator)) return key;
        return keys(c);
    };
}

forms::Handler releaseHandler(Workbench& w, forms::Edit& edit, Release release)
{
    switch (release) {
    case Release::None: return {};
    case Release::StripZeros:
        return [&edit] {
            // Zeros go before separators, so "0,5" becomes ",5" and then "5".
            const QString text = util::StripLeadingSeparators(util::StripLeadingZeros(edit.text()));
            // Set only when something was stripped, so an ordinary key release does not rewrite
            // the text.
            if (text != edit.text()) edit.setText(text);
        };
    case Release::Quantity:
        return [&w, &edit] {
            // Only zeros are stripped here: "05" becomes "5", while "00" becomes empty and brings
            // the focus back.
            const QString text = util::StripLeadingZeros(edit.text());
            if (text != edit.text()) edit.setText(text);
            if (text.isEmpty() && w.moveFocus) w.moveFocus(edit);
        };
    }
    return {};
}

forms::Handler keepWhenEmptyExit(Workbench& w, forms::Control& input)
{
    return [&w, &input] {
        // Two empty inputs must not hand the focus to each other for ever.
        static bool refocusing = false;
        // A list counts as empty while no item is chosen, whatever text it shows; other inputs are
        // judged by their text.
        auto* list = dynamic_cast<forms::ComboBox*>(&input);
        const bool empty = list ? list->itemIndex() < 0 : textOf(input).isEmpty();
        // The flag is shared by the handlers of all inputs. When focus goes back to the first
        // empty input, the exit of the second runs while the flag is still set and returns here
        // instead of claiming the focus in turn.
        if (refocusing || !empty || !w.moveFocus) return;
        refocusing = true;
        w.moveFocus(input);
        refocusing = false;
    };
}

void colourConnectionList(forms::ComboBox& list, bool (*isConnection)(int item))
{
    if (list.itemIndex() < 0) return;
    // The predicate is asked only about a real item, never about -1.
    list.setColor(isConnection(list.itemIndex()) ? 0xFF0000u : 0xFFFFFFu);
}

namespace {

// Compares the characters, because equal names from different literals may have different
// addresses.
bool declares(const ProductTab& tab, const char16_t* name)
{
    for (const ControlDecl& d : tab.controls) {
        if (QString::fromUtf16(d.name) == QString::fromUtf16(name)) return true;
    }
    return false;
}

}  // namespace

void buildProductTab(Workbench& w, const ProductTab& tab)
{
    const QString pageName = QString::fromUtf16(tab.page);
    // Checked before anything is added, so a wrong page name leaves the form as it was.
    if (!w.has(pageName)) throw util::Error(u"Нет страницы %1 для вкладки изделия"_s.arg(pageName));
    auto& panel = w.add<forms::Panel>(QString::fromUtf16(tab.panel), &w.tabSheet(pageName));
    panel.setAlign(tab.align);
    if (tab.across >= 0) {
        const bool band = tab.align == forms::Align::Top || tab.align == forms::Align::Bottom;
        // The width across goes to the height of a horizontal band and to the width of a vertical
        // one: 40 gives {0, 0, -1, 40} at the top and {0, 0, 40, -1} at the left. The other side
        // stays -1.
        panel.setGeometry(band ? forms::Geometry{0, 0, -1, tab.across} : forms::Geometry{0, 0, tab.across, -1});
    }

    for (const ControlDecl& d : tab.controls) {
        const QString name = QString::fromUtf16(d.name);
        const QString caption = QString::fromUtf16(d.caption);
        forms::Control* c = nullptr;
        switch (d.kind) {
        case forms::Kind::Edit: {
            auto& e = w.add<forms::Edit>(name, &panel);
            e.setCaption(caption);
            e.setText(QString::fromUtf16(d.text));
            // The callback is looked up at the click, not now, so it may be set after the tab is
            // built.
            if (d.selectAllOnClick) e.onClick = [&w, &e] { if (w.selectAll) w.selectAll(e); };
            e.onKeyUp = releaseHandler(w, e, d.release);
            if (d.keepWhenEmpty) e.onExit = keepWhenEmptyExit(w, e);
            c = &e;
            break;
        }
        case forms::Kind::ComboBox: {
            auto& l = w.add<forms::ComboBox>(name, &panel);
            l.setCaption(caption);
            QStringList items;
            for (const char16_t* item : d.items) items << QString::fromUtf16(item);
            l.setItems(items);
            // Set after the items, as the index refers to them; -1 leaves nothing chosen.
            l.setItemIndex(d.itemIndex);
            if (d.keepWhenEmpty) l.onExit = keepWhenEmptyExit(w, l);
            c = &l;
            break;
        }
        case forms::Kind::CheckBox: c = &w.add<forms::CheckBox>(name, &panel); break;
        case forms::Kind::Button: c = &w.add<forms::Button>(name, &panel); break;
        case forms::Kind::RadioButton: {
            auto& r = w.add<forms::RadioButton>(name, &panel);
            // A radio button has no list, so its declaration carries the checked state in
            // itemIndex, where 1 means checked.
            r.setChecked(d.itemIndex == 1);
            c = &r;
            break;
        }
        case forms::Kind::Label: c = &w.add<forms::Label>(name, &panel); break;
        case forms::Kind::Image: {
            auto& i = w.add<forms::Image>(name, &panel);
            // An empty file name leaves the image without a picture. The text is dereferenced, so
            // it must not be null.
            if (*d.text) i.setPictureFile(w.dataPath(u"Data\\Pict\\"_s + QString::fromUtf16(d.text)));
            i.setStretch(d.stretch);
            c = &i;
            break;
        }
        // Also guards the code below, which uses the control pointer without testing it.
        default: throw util::Error(u"Вид элемента %1 не предусмотрен для вкладки изделия"_s.arg(name));
        }
        // Edits and lists got their captions above; this covers the remaining kinds that have one.
        if (auto* captioned = dynamic_cast<forms::Captioned*>(c); captioned && d.kind != forms::Kind::Edit
                                                                   && d.kind != forms::Kind::ComboBox) {
            captioned->setCaption(caption);
        }
        c->setEnabled(d.enabled);
        c->setVisible(d.visible);
        c->setGeometry(d.geometry);
        // A control often names one declared after it, which the form does not hold yet, so the
        // declarations are searched too. A mistyped name thus fails when the tab is built and not
        // at the first Enter.
        for (const char16_t* next : d.keyRule.next) {
            // Where Enter moves on to must be on the tab (or made before it).
            if (next && *next && !w.has(QString::fromUtf16(next)) && !declares(tab, next)) {
                throw util::Error(u"Элемент %1 вкладки %2 не найден"_s.arg(QString::fromUtf16(next), pageName));
            }
        }
        // A key rule takes effect on edits and lists only; on another kind its names are checked
        // but no filter is bound.
        if (d.keyRule.keys != Keys::None) {
            if (auto* e = dynamic_cast<forms::Edit*>(c)) e->onKeyPress = keyFilter(w, *c, d.keyRule, d.money);
            if (auto* l = dynamic_cast<forms::ComboBox*>(c)) l->onKeyPress = keyFilter(w, *c, d.keyRule, d.money);
        }
    }
}

}  // namespace calc

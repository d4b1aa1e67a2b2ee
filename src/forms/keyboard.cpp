#include "forms/keyboard.h"

#include "forms/form.h"
#include "forms/number_keys.h"

using namespace Qt::StringLiterals;

namespace forms {

namespace {

constexpr QChar kBackspace{8};
constexpr QChar kEnter{13};
constexpr QChar kEscape{27};

bool takesFocus(const Control& c)
{
    switch (c.kind()) {
    case Kind::Edit: case Kind::DateEdit: case Kind::ComboBox: case Kind::CheckBox: case Kind::RadioButton: case Kind::Button:
    case Kind::StringGrid: case Kind::ListBox: case Kind::Memo: case Kind::DataGrid: case Kind::TreeView:
        return c.reachable();
    default: return false;
    }
}

// The page a control sits on: Tab walks the controls of one page, as only that page shows.
const Control* pageOf(const Control& c)
{
    for (const Control* p = c.parent(); p; p = p->parent()) {
        if (p->kind() == Kind::TabSheet) return p;
    }
    return nullptr;
}

void focusNext(Form& form, const Control& from)
{
    const auto& all = form.controls();
    const auto size = all.size();
    std::size_t at = 0;
    while (at < size && all[at].get() != &from) ++at;
    for (std::size_t step = 1; step <= size; ++step) {
        Control& c = *all[(at + step) % size];
        if (&c != &from && takesFocus(c) && pageOf(c) == pageOf(from)) {
            form.setFocus(c);
            return;
        }
    }
}

Button* buttonOf(const Form& form, bool (Button::*flag)() const)
{
    for (const auto& c : form.controls()) {
        auto* b = dynamic_cast<Button*>(c.get());
        if (b && (b->*flag)() && b->reachable()) return b;
    }
    return nullptr;
}

// One character through the control's key filter, into its text when the filter lets it pass. True
// when the filter refused it so that the user notices.
bool type(Control& target, QChar c)
{
    if (auto* edit = dynamic_cast<Edit*>(&target)) return edit->typeChar(c);
    if (auto* memo = dynamic_cast<Memo*>(&target)) {
        memo->typeChar(c);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&target)) {
        std::optional<QChar> key = c;
        if (combo->onKeyPress) key = combo->onKeyPress(c);
        if (key == kRefusedKey) return true;
        if (!key || combo->dropDownList()) return false;
        QString text = combo->text();
        if (*key == kBackspace) text.chop(1);
        else if (key->isPrint()) text += *key;
        else return false;
        if (text == combo->text()) return false;
        combo->setText(text);
        if (combo->onChange) combo->onChange();
    }
    return false;
}

}  // namespace

std::optional<Key> keyNamed(const QString& name, const QString& clipboard)
{
    if (name == u"Enter") return Key{Key::Enter, {}};
    if (name == u"Tab") return Key{Key::Tab, {}};
    if (name == u"Escape") return Key{Key::Escape, {}};
    if (name == u"Backspace") return Key{Key::Backspace, {}};
    if (name == u"Ctrl+V" || name == u"Shift+Insert") return Key{Key::Paste, clipboard};
    if (name == u"Space") return Key{Key::Character, u" "_s};
    if (name.size() == 1 && name[0].isPrint()) return Key{Key::Character, name};
    return std::nullopt;
}

bool pressCancel(Form& form)
{
    if (!form.enabled()) return false;
    if (Button* cancel = buttonOf(form, &Button::isCancel)) {
        cancel->click();
        return true;
    }
    if (!form.isDialog() || !(form.borderIcons() & Form::SystemMenu)) return false;
    form.closeBox();
    return true;
}

bool deliverKey(Control& target, const Key& key, Selection selection)
{
    Form* form = target.form();
    if (!target.reachable() || (form && !form->enabled())) return false;
    if (form) form->noteFocus(&target);
    if (auto* edit = dynamic_cast<Edit*>(&target); edit && selection.start >= 0) {
        edit->setSelection(selection.start, selection.length);
    }
    // The window looks at a key before its control does, and may keep it.
    const auto previewed = [form](QChar c) { return form && form->onKeyPreview && form->onKeyPreview(c); };
    auto* button = dynamic_cast<Button*>(&target);
    if ((key.kind == Key::Enter && previewed(kEnter)) || (key.kind == Key::Escape && previewed(kEscape))
        || (key.kind == Key::Backspace && previewed(kBackspace))) {
        return false;
    }
    switch (key.kind) {
    case Key::Tab:
        if (form) focusNext(*form, target);
        return false;
    case Key::Enter:
        // A memo takes Enter as a line break, before the window's default button.
        if (target.kind() == Kind::Memo) {
            type(target, kEnter);
        } else if (button) {
            button->click();
        } else if (Button* d = form ? buttonOf(*form, &Button::isDefault) : nullptr) {
            d->click();
        } else {
            type(target, kEnter);
        }
        return false;
    case Key::Escape:
        if (!form || !pressCancel(*form)) type(target, kEscape);
        return false;
    case Key::Backspace: return type(target, kBackspace);
    case Key::Character: {
        bool refused = false;
        for (QChar c : key.text) {
            if (!previewed(c)) refused = type(target, c) || refused;
        }
        return refused;
    }
    case Key::Paste: {
        if (auto* memo = dynamic_cast<Memo*>(&target)) {
            // As the window's editor pastes: every line at the end of the text, no key filter, and the
            // memo keeps what fits.
            if (memo->readOnly()) return false;
            QString text = QString(key.text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
            text.removeIf([](QChar c) { return c != u'\n' && !c.isPrint(); });
            memo->setLines((memo->lines().join(u'\n') + text).split(u'\n'));
            return false;
        }
        // A one-line control takes the first line of the pasted text; its line break, tabs and
        // other control characters are not keys the user typed.
        const QString line = key.text.section(u'\n', 0, 0).section(u'\r', 0, 0);
        for (QChar c : line) {
            // A refused separator ends the paste: "100,5" pasted into a whole number gives "100", never 1005.
            if (c.isPrint() && type(target, c)) return true;
        }
        return false;
    }
    }
    return false;
}

}  // namespace forms

#include "forms/control.h"

#include "forms/form.h"

#include <algorithm>

namespace forms {

Control::Control(Kind kind, QString name) : m_kind(kind), m_name(std::move(name)) {}

Control::~Control() = default;

void Control::setTag(int tag)
{
    if (m_tag == tag) return;
    m_tag = tag;
    changed();
}

void Control::setVisible(bool visible)
{
    if (m_visible == visible) return;
    m_visible = visible;
    changed();
}

void Control::setEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    changed();
}

bool Control::reachable() const
{
    for (const Control* c = this; c; c = c->parent()) {
        if (!c->visible() || !c->enabled()) return false;
    }
    return true;
}

void Control::setHint(const QString& hint)
{
    if (m_hint == hint) return;
    m_hint = hint;
    changed();
}

void Control::setGeometry(const Geometry& g)
{
    m_geometry = g;
    changed();
}

void Control::setAlign(Align align)
{
    if (m_align == align) return;
    m_align = align;
    changed();
}

int Control::subscribe(Handler listener)
{
    const int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void Control::unsubscribe(int id)
{
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

void Control::changed()
{
    if (m_listeners.empty()) return;
    const auto listeners = m_listeners;  // a listener may unsubscribe
    for (const auto& l : listeners) l.second();
}

void Captioned::setCaption(const QString& caption)
{
    if (m_caption == caption) return;
    m_caption = caption;
    changed();
}

void Button::click()
{
    if (onClick) onClick();
}

void Button::setBold(bool bold)
{
    if (m_bold == bold) return;
    m_bold = bold;
    changed();
}

void Edit::setText(const QString& text)
{
    if (m_text == text) return;
    m_text = text;
    changed();
    if (onChange) onChange();
}

void Edit::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    changed();
}

void Edit::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
    changed();
}

void Edit::setPasswordChar(QChar c)
{
    m_passwordChar = c;
    changed();
}

void Edit::typeChar(QChar c, int selStart, int selLength)
{
    std::optional<QChar> key = c;
    if (onKeyPress) key = onKeyPress(c);
    if (!key || m_readOnly) return;
    QString t = m_text;
    if (selStart < 0 || selStart > t.size()) selStart = static_cast<int>(t.size());
    selLength = std::clamp(selLength, 0, static_cast<int>(t.size()) - selStart);
    if (*key == QChar(8)) {  // backspace
        if (selLength > 0) t.remove(selStart, selLength);
        else if (selStart > 0) t.remove(selStart - 1, 1);
    } else {
        if (m_maxLength > 0 && t.size() - selLength >= m_maxLength) return;
        t.replace(selStart, selLength, *key);
    }
    setText(t);
}

void Memo::setLines(const QStringList& lines)
{
    m_lines = lines;
    changed();
}

void Memo::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    changed();
}

void ComboBox::setItems(const QStringList& items)
{
    m_items = items;
    if (m_itemIndex >= m_items.size()) m_itemIndex = -1;
    changed();
}

void ComboBox::setItemIndex(int index)
{
    if (index < -1 || index >= m_items.size()) index = -1;
    m_itemIndex = index;
    m_text = index >= 0 ? m_items[index] : QString();
    changed();
}

void ComboBox::setText(const QString& text)
{
    m_text = text;
    const auto found = m_items.indexOf(text);
    m_itemIndex = static_cast<int>(found);
    changed();
}

void ComboBox::setDropDownList(bool v)
{
    m_dropDownList = v;
    changed();
}

void ComboBox::userSelect(int index)
{
    setItemIndex(index);
    if (onClick) onClick();
    if (onSelect) onSelect();
    else if (onChange) onChange();
}

void CheckBox::setChecked(bool checked)
{
    if (m_checked == checked) return;
    m_checked = checked;
    changed();
    if (onClick) onClick();
}

void RadioButton::setChecked(bool checked)
{
    if (m_checked == checked) return;
    m_checked = checked;
    if (checked && parent()) {
        for (Control* sibling : parent()->children()) {
            if (sibling != this && sibling->kind() == Kind::RadioButton) {
                static_cast<RadioButton*>(sibling)->setChecked(false);
            }
        }
    }
    changed();
    if (checked && onClick) onClick();
}

void TabSheet::setTabVisible(bool v)
{
    if (m_tabVisible == v) return;
    m_tabVisible = v;
    changed();
}

std::vector<TabSheet*> PageControl::pages() const
{
    std::vector<TabSheet*> result;
    for (Control* c : children()) {
        if (c->kind() == Kind::TabSheet) result.push_back(static_cast<TabSheet*>(c));
    }
    return result;
}

void PageControl::setActivePage(TabSheet* page)
{
    if (m_active == page) return;
    m_active = page;
    changed();
    if (onChange) onChange();
}

void PageControl::setActivePage(const QString& pageName)
{
    for (TabSheet* p : pages()) {
        if (p->name() == pageName) return setActivePage(p);
    }
    setActivePage(static_cast<TabSheet*>(nullptr));
}

int PageControl::activePageIndex() const
{
    const auto all = pages();
    const auto it = std::find(all.begin(), all.end(), m_active);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

void MenuItem::setChecked(bool checked)
{
    if (m_checked == checked) return;
    m_checked = checked;
    changed();
}

void MenuItem::setDefault(bool v)
{
    if (m_default == v) return;
    m_default = v;
    changed();
}

void MenuItem::setShortcut(const QString& shortcut)
{
    m_shortcut = shortcut;
    changed();
}

void MenuItem::click()
{
    if (enabled() && onClick) onClick();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    changed();
}

void Timer::tick()
{
    if (onTimer) onTimer();
}

void Image::setPictureFile(const QString& file)
{
    if (m_file == file) return;
    m_file = file;
    changed();
}

void Image::setStretch(bool v)
{
    m_stretch = v;
    changed();
}

void ListBox::setItems(const QStringList& items)
{
    m_items = items;
    if (m_itemIndex >= m_items.size()) m_itemIndex = -1;
    changed();
}

void ListBox::addItem(const QString& item)
{
    m_items.append(item);
    changed();
}

void ListBox::setItemIndex(int index)
{
    m_itemIndex = (index >= 0 && index < m_items.size()) ? index : -1;
    changed();
}

}  // namespace forms

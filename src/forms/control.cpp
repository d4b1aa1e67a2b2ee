/*
 * Holds the state behind the controls and turns each change into calls to subscribed listeners and
 * to the control's own handlers. Many setters return early when the value is the present one,
 * which also ends the loop when a handler writes back what it was just told. Typing into an edit
 * runs the key filter first, then plain or masked insertion, and both end in setText followed by
 * setSelection. The functions at the end search a control's siblings for the caption that names it
 * on the screen.
 */
#include "forms/control.h"

#include "forms/form.h"
#include "forms/number_keys.h"

#include <algorithm>
#include <cstdlib>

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
    // There is no comparison here, so setting the same geometry again still calls the listeners.
    m_geometry = g;
    changed();
}

void Control::setAlign(Align align)
{
    if (m_align == align) return;
    m_align = align;
    changed();
}

void Control::setColor(std::optional<quint32> rgb)
{
    if (m_color == rgb) return;
    m_color = rgb;
    changed();
}

void Control::setFontColor(std::optional<quint32> rgb)
{
    if (m_fontColor == rgb) return;
    m_fontColor = rgb;
    changed();
}

void Control::setFontBold(bool bold)
{
    if (m_fontBold == bold) return;
    m_fontBold = bold;
    changed();
}

int Control::subscribe(Handler listener)
{
    // Ids only count up and are not handed out again, so a stale id cannot remove a later
    // listener.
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
    // Running over the copy means that a listener removed during this round is still called in it,
    // and one added waits for the next change.
    for (const auto& l : listeners) l.second();
}

void Captioned::setCaption(const QString& caption)
{
    if (m_caption == caption) return;
    m_caption = caption;
    changed();
}

// Looks at neither enabled nor visible, unlike MenuItem::click, which checks enabled.
void Button::click()
{
    if (onClick) onClick();
}

void Button::setDefault(bool v)
{
    if (m_default == v) return;
    m_default = v;
    changed();
}

void Button::setCancel(bool v)
{
    m_cancel = v;
}

thread_local TextReads* textReads = nullptr;

void TextReads::add(const Control* c)
{
    // A control read several times is listed once, at the place of its first read.
    if (std::find(controls.begin(), controls.end(), c) == controls.end()) controls.push_back(c);
}

void Edit::setText(const QString& text)
{
    // An equal text leaves the cursor and selection alone and fires nothing. Otherwise the
    // selection is reset before anyone is told, so listeners and onChange see the new text with
    // the cursor at its end (-1).
    if (m_text == text) return;
    m_text = text;
    m_selStart = -1;
    m_selLength = 0;
    changed();
    if (onChange) onChange();
}

QDate DateEdit::date() const
{
    return QDate::fromString(text().trimmed(), QLatin1String(kFormat));
}

void DateEdit::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(QLatin1String(kFormat)) : QString());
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

bool Edit::typeChar(QChar c, int selStart, int selLength)
{
    // The selection as it stands when the key arrives; the cursor at the end of the text is
    // taken after the filter, which may have rewritten the text (a count set to "1" before its "0").
    if (selStart < 0 && m_selStart >= 0) {
        selStart = m_selStart;
        selLength = m_selLength;
    }
    std::optional<QChar> key = c;
    // The filter runs even for a read-only edit. An empty answer swallows the key silently and
    // returns false; only kRefusedKey returns true.
    if (onKeyPress) key = onKeyPress(c);
    if (key == kRefusedKey) return true;
    // A control character that no filter turned into Backspace inserts nothing.
    if (key && !m_readOnly && (*key == QChar(8) || key->isPrint())) insertTyped(*key, selStart, selLength);
    return false;
}

void Edit::insertTyped(QChar key, int selStart, int selLength)
{
    if (selStart < 0) {
        selStart = static_cast<int>(m_text.size());
        selLength = 0;
    }
    QString t = m_text;
    // The range was taken before the filter ran, and the filter may have shortened the text: a
    // start of 5 in a text that is now "1" becomes 1.
    selStart = std::clamp(selStart, 0, static_cast<int>(t.size()));
    selLength = std::clamp(selLength, 0, static_cast<int>(t.size()) - selStart);
    if (!m_editMask.isEmpty()) {
        typeMasked(key, selStart, selLength);
        return;
    }
    int cursor = selStart;
    if (key == QChar(8)) {  // backspace
        if (selLength > 0) t.remove(selStart, selLength);
        else if (selStart > 0) t.remove(--cursor, 1);
    } else {
        // Selected characters count as already gone: with a limit of 5, a full text with 2
        // selected counts as 3 and takes the key.
        if (m_maxLength > 0 && t.size() - selLength >= m_maxLength) return;
        t.replace(selStart, selLength, key);
        ++cursor;
    }
    setText(t);
    // Must follow setText, which puts the cursor at the end when the text changes. It clamps to
    // the present text, as onChange may have rewritten it meanwhile.
    setSelection(cursor, 0);
}

void Edit::setSelection(int start, int length)
{
    m_selStart = std::clamp(start, 0, static_cast<int>(m_text.size()));
    m_selLength = std::clamp(length, 0, static_cast<int>(m_text.size()) - m_selStart);
}

void Edit::selectAll()
{
    setSelection(0, static_cast<int>(m_text.size()));
    // Goes up on every call, so a repeated request shows even when the whole text was selected
    // already.
    ++m_selectAllCount;
    changed();
}

void Edit::setEditMask(const QString& mask)
{
    m_editMask = mask;
    changed();
}

// The mask's places, one character each: '9' for a digit place, the literal otherwise. The
// leading "!" and the ";1;_" part say how blanks are kept, not where characters go.
QString Edit::maskPlaces() const
{
    // "!99,99+99,99+99,99;1;_" gives the 17 places "99,99+99,99+99,99".
    QString places = m_editMask.section(u';', 0, 0);
    if (places.startsWith(u'!')) places.remove(0, 1);
    return places;
}

bool Edit::maskAccepts(const QString& text) const
{
    if (m_editMask.isEmpty()) return true;
    const QString places = maskPlaces();
    // Blanks must be present as spaces: for "99,99" the text "1 ,25" fits, while "1,25" and an
    // empty text do not.
    if (text.size() != places.size()) return false;
    for (qsizetype i = 0; i < places.size(); ++i) {
        // isDigit also accepts the digits of other scripts, hence the limit to codes below 128.
        const bool ok = places[i] == u'9' ? (text[i].isDigit() && text[i].unicode() < 128) || text[i] == u' '
                                          : text[i] == places[i];
        if (!ok) return false;
    }
    return true;
}

// A digit fills the next digit place from the cursor on, skipping the literals; a literal typed
// where it stands only moves past it; Backspace blanks the place before the cursor (or the
// selected places). Anything else is refused and changes nothing.
void Edit::typeMasked(QChar c, int selStart, int selLength)
{
    const QString places = maskPlaces();
    // A text that does not fit, such as that of a field still empty, is replaced by the mask with
    // blank places, so t has one character for each place and can be indexed like it.
    QString t = maskAccepts(m_text) ? m_text : QString(places).replace(u'9', u' ');
    const auto isPlace = [&](int i) { return places[i] == u'9'; };
    if (c == QChar(8)) {
        int cursor = selStart;
        if (selLength > 0) {
            for (int i = selStart; i < selStart + selLength && i < t.size(); ++i) {
                if (isPlace(i)) t[i] = u' ';
            }
        } else {
            while (cursor > 0 && !isPlace(cursor - 1)) --cursor;
            // In "12,34" with the cursor at 3, the comma is stepped over and the 2 blanked, giving
            // "1 ,34" with the cursor at 1. With only literals before the cursor nothing is
            // blanked.
            if (cursor > 0) t[--cursor] = u' ';
        }
        setText(t);
        setSelection(cursor, 0);
        return;
    }
    int i = selStart;
    if (i < places.size() && !isPlace(i) && c == places[i]) {
        setSelection(i + 1, 0);
        return;
    }
    if (!c.isDigit() || c.unicode() >= 128) return;
    while (i < places.size() && !isPlace(i)) ++i;
    // Leaves before the selection is blanked, so a digit that finds no place changes nothing.
    if (i >= places.size()) return;
    // Typing over a selection blanks it first, as the mask's editor does.
    for (int k = selStart; k < selStart + selLength && k < t.size(); ++k) {
        if (isPlace(k)) t[k] = u' ';
    }
    t[i] = c;
    setText(t);
    int next = i + 1;
    while (next < places.size() && !isPlace(next)) ++next;
    // Literals after the digit are passed as well: typing 2 at position 1 of "1 ,  " gives "12,  "
    // with the cursor at 3, ready for the next digit.
    setSelection(std::min<int>(next, static_cast<int>(places.size())), 0);
}

void Memo::setLines(const QStringList& lines)
{
    m_lines = lines;
    if (m_maxLength > 0) {
        QString joined = lines.join(QLatin1Char('\n'));
        // Cuts the joined text, so breaks use up the limit too: "ab" and "cde" with a limit of 4
        // become "ab" and "c".
        if (joined.size() > m_maxLength) m_lines = joined.left(m_maxLength).split(QLatin1Char('\n'));
    }
    changed();
}

void Memo::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
    // Setting the lines again applies the new limit to the text already held and calls the
    // listeners.
    setLines(m_lines);
}

void Memo::typeChar(QChar c)
{
    std::optional<QChar> key = c;
    if (onKeyPress) key = onKeyPress(c);
    if (!key || m_readOnly) return;
    QString text = m_lines.join(QLatin1Char('\n'));
    if (*key == QChar(8)) {
        if (text.isEmpty()) return;
        // The last character may be a line break, in which case the last two lines are joined.
        text.chop(1);
    } else if (*key == QChar(13) || key->isPrint()) {
        if (m_maxLength > 0 && text.size() >= m_maxLength) return;
        text += *key == QChar(13) ? QChar(u'\n') : *key;
    } else {
        return;
    }
    setLines(text.split(QLatin1Char('\n')));
}

void Memo::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    changed();
}

void ComboBox::setItems(const QStringList& items)
{
    m_items = items;
    // A position still inside the new list is kept, and the edit text is not touched.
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
    // The first equal item gives the position. A text that matches none is kept, with position -1.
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
    // Choosing the item already chosen goes through as well and runs the handlers again.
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
    // Also runs when the program sets the state, not just on a user's click.
    if (onClick) onClick();
}

void RadioButton::setChecked(bool checked)
{
    if (m_checked == checked) return;
    m_checked = checked;
    if (checked && parent()) {
        for (Control* sibling : parent()->children()) {
            if (sibling != this && sibling->kind() == Kind::RadioButton) {
                // This button is already marked as checked here. The sibling's call tells its
                // listeners but runs no onClick and goes no further, since both need checked to be
                // true. When this button's own onClick runs, the rest of the group is off.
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
    // An unknown name leaves no page active rather than keeping the old one.
    setActivePage(static_cast<TabSheet*>(nullptr));
}

int PageControl::activePageIndex() const
{
    const auto all = pages();
    const auto it = std::find(all.begin(), all.end(), m_active);
    // The index counts tab sheets only, those with a hidden tab included; -1 when no page is
    // active.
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

const Captioned* captionBeside(const Control& input)
{
    // A caption stands a few pixels off its input's top; the next line is more than a line away.
    constexpr int kSameLine = 8, kLineAbove = 24;
    const Geometry& at = input.geometry();
    if (!input.parent() || !at.isSet()) return nullptr;
    const Captioned* left = nullptr;
    const Captioned* above = nullptr;
    for (const Control* c : input.parent()->children()) {
        const Kind k = c->kind();
        if (c == &input || !c->visible() || (k != Kind::Label && k != Kind::CheckBox && k != Kind::RadioButton)) continue;
        // The cast relies on the kind test above, which lets through only kinds whose classes
        // derive from Captioned.
        const auto* captioned = static_cast<const Captioned*>(c);
        const Geometry& g = c->geometry();
        if (!g.isSet() || captioned->caption().trimmed().isEmpty()) continue;
        // Distances run between top left corners. For an input at left 100, top 50, a label at 20,
        // 53 is on its line and one at 100, 30 is above it; among several, the nearest wins.
        if (std::abs(g.top - at.top) <= kSameLine && g.left < at.left) {
            if (!left || g.left > left->geometry().left) left = captioned;
        } else if (g.top < at.top && at.top - g.top <= kLineAbove && std::abs(g.left - at.left) <= kSameLine) {
            if (!above || g.top > above->geometry().top) above = captioned;
        }
    }
    return left ? left : above;
}

QString shownCaption(const Control& input)
{
    // Kinds without a caption, such as Memo or ListBox, fail this cast and go straight to the
    // caption beside them.
    if (const auto* own = dynamic_cast<const Captioned*>(&input); own && !own->caption().trimmed().isEmpty()) {
        return own->caption().simplified();
    }
    const Captioned* beside = captionBeside(input);
    return beside ? beside->caption().simplified() : QString();
}

}  // namespace forms

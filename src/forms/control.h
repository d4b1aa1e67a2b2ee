#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Toolkit-neutral controls: the program's state lives here, the Qt view only mirrors it.
namespace forms {

class Form;

enum class Kind {
    Edit, ComboBox, CheckBox, RadioButton, Label, Button, Panel, TabSheet, PageControl,
    Menu, MenuItem, StringGrid, Timer, Image, ListBox, Memo, DataGrid, TreeView, StatusBar, Gauge, DateEdit,
};

// Where a control sits in its parent when it follows the parent's edges rather than a position:
// Top, Bottom, Left and Right take their edge in that order (in declaration order within each),
// Client fills what is left.
enum class Align { None, Top, Bottom, Left, Right, Client };

// Position and size in pixels inside the parent, where a window declaration gives them.
struct Geometry {
    int left = -1, top = -1, width = -1, height = -1;
    bool isSet() const { return left >= 0 && top >= 0; }
};

// A key filter takes the typed character and returns the character to insert, or nothing to swallow it.
using KeyFilter = std::function<std::optional<QChar>(QChar)>;
using Handler = std::function<void()>;

class Control {
public:
    Control(Kind kind, QString name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    Form* form() const { return m_form; }

    Control* parent() const { return m_parent; }
    const std::vector<Control*>& children() const { return m_children; }

    int tag() const { return m_tag; }
    void setTag(int tag);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Shown and usable: this control and every parent visible and enabled.
    bool reachable() const;
    const QString& hint() const { return m_hint; }
    void setHint(const QString& hint);
    const Geometry& geometry() const { return m_geometry; }
    void setGeometry(const Geometry& g);
    // With an alignment the geometry gives only the size across the edge (height for Top and
    // Bottom, width for Left and Right; -1 for the natural size).
    Align align() const { return m_align; }
    void setAlign(Align align);
    // Colours as 0xRRGGBB, none for the look's own: the background and the text.
    std::optional<quint32> color() const { return m_color; }
    void setColor(std::optional<quint32> rgb);
    std::optional<quint32> fontColor() const { return m_fontColor; }
    void setFontColor(std::optional<quint32> rgb);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold);

    // The view listens to changes; listeners are called after every change of a property.
    int subscribe(Handler listener);
    void unsubscribe(int id);

protected:
    void changed();

private:
    friend class Form;
    Kind m_kind;
    QString m_name;
    Form* m_form = nullptr;
    Control* m_parent = nullptr;
    std::vector<Control*> m_children;
    int m_tag = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_hint;
    Geometry m_geometry;
    Align m_align = Align::None;
    std::optional<quint32> m_color;
    std::optional<quint32> m_fontColor;
    bool m_fontBold = false;
    std::vector<std::pair<int, Handler>> m_listeners;
    int m_nextListener = 1;
};

// A control with a caption: labels, buttons, check boxes, panels, and the bound label of an input.
class Captioned : public Control {
public:
    using Control::Control;
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

private:
    QString m_caption;
};

class Label : public Captioned {
public:
    explicit Label(QString name) : Captioned(Kind::Label, std::move(name)) {}
    Handler onClick;
    // The pointer moved over the label.
    Handler onMouseMove;
};

class Panel : public Captioned {
public:
    explicit Panel(QString name) : Captioned(Kind::Panel, std::move(name)) {}
};

class Button : public Captioned {
public:
    explicit Button(QString name) : Captioned(Kind::Button, std::move(name)) {}
    Handler onClick;
    // Runs the click handler at once, as a press of the button does.
    void click();
    // The default button takes Enter typed anywhere in its window except on another button;
    // the cancel button takes Escape.
    bool isDefault() const { return m_default; }
    void setDefault(bool v);
    bool isCancel() const { return m_cancel; }
    void setCancel(bool v);

private:
    bool m_default = false;
    bool m_cancel = false;
};

// Where set (by a test), every edit and list whose text is read is added, so that a test can find
// every text a command reads by what the command does.
struct TextReads {
    std::vector<const Control*> controls;
    void add(const Control* c);
};
extern thread_local TextReads* textReads;

class Edit : public Captioned {
public:
    explicit Edit(QString name) : Captioned(Kind::Edit, std::move(name)) {}
    Edit(Kind kind, QString name) : Captioned(kind, std::move(name)) {}
    const QString& text() const
    {
        if (textReads) textReads->add(this);
        return m_text;
    }
    // Fires onChange when the text differs.
    void setText(const QString& text);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);
    // A password field shows this character in place of each typed one; null for a plain field.
    QChar passwordChar() const { return m_passwordChar; }
    void setPasswordChar(QChar c);

    // What a user's keystroke does: runs the key filter and, when it lets a character through,
    // replaces the selection [selStart, selStart + selLength) with it (selStart -1: the edit's own
    // selection). With an edit mask the character fills the next place of the mask instead.
    // True when the filter refused the key so that the user notices (kRefusedKey): nothing is typed,
    // and whoever shows the edit tells the user.
    bool typeChar(QChar c, int selStart = -1, int selLength = 0);

    // Where typing goes: the selected text, or the cursor when the length is 0. Setting the text
    // puts the cursor at its end.
    int selStart() const { return m_selStart < 0 ? static_cast<int>(m_text.size()) : m_selStart; }
    int selLength() const { return m_selLength; }
    void setSelection(int start, int length);
    // Selects the whole text, and the view selects it too.
    void selectAll();
    int selectAllCount() const { return m_selectAllCount; }

    // An edit mask such as "!99,99+99,99+99,99;1;_": "9" a place for a digit or a blank, other
    // characters stand as they are; the text keeps one character a place, blanks as spaces.
    const QString& editMask() const { return m_editMask; }
    void setEditMask(const QString& mask);
    // Whether the text fits the mask (every text fits an edit without one).
    bool maskAccepts(const QString& text) const;

    Handler onChange;
    Handler onClick;
    Handler onKeyUp;
    Handler onExit;
    KeyFilter onKeyPress;

private:
    QString maskPlaces() const;
    void insertTyped(QChar key, int selStart, int selLength);
    void typeMasked(QChar c, int selStart, int selLength);

    QString m_text;
    bool m_readOnly = false;
    int m_maxLength = 0;
    QChar m_passwordChar;
    int m_selStart = -1;
    int m_selLength = 0;
    int m_selectAllCount = 0;
    QString m_editMask;
};

class Memo : public Control {
public:
    explicit Memo(QString name) : Control(Kind::Memo, std::move(name)) {}
    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines);
    QString text() const { return m_lines.join(QStringLiteral("\r\n")); }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // The most characters the memo holds, a line break counting as one; 0 for no limit. Typing
    // stops there, and a longer text set or pasted keeps only what fits.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);
    // What a user's keystroke does at the end of the text: runs the key filter and, when it lets
    // the key through, adds the character (Enter a new line, Backspace takes the last one back).
    void typeChar(QChar c);
    KeyFilter onKeyPress;

private:
    QStringList m_lines;
    bool m_readOnly = false;
    int m_maxLength = 0;
};

// A date field with a drop-down calendar. Its text is the date written dd.MM.yyyy. A text set that
// reads as no date is kept as it is, and date() is then invalid, so that whoever reads the field
// can refuse it rather than lose it.
class DateEdit : public Edit {
public:
    explicit DateEdit(QString name) : Edit(Kind::DateEdit, std::move(name)) {}
    static constexpr const char* kFormat = "dd.MM.yyyy";
    QDate date() const;
    // An invalid date empties the field.
    void setDate(const QDate& date);
};

class ComboBox : public Captioned {
public:
    explicit ComboBox(QString name) : Captioned(Kind::ComboBox, std::move(name)) {}
    const QStringList& items() const { return m_items; }
    void setItems(const QStringList& items);
    int itemIndex() const { return m_itemIndex; }
    // Fires nothing, as a program's own change of the position does not.
    void setItemIndex(int index);
    // The edit text: the chosen item's text, or what was typed into an editable combo box.
    const QString& text() const
    {
        if (textReads) textReads->add(this);
        return m_text;
    }
    void setText(const QString& text);
    // A list the user can only choose from; otherwise the text may be typed.
    bool dropDownList() const { return m_dropDownList; }
    void setDropDownList(bool v);
    // What a user's choice fires: the position and text change, then onClick, then onSelect
    // (or onChange when there is no onSelect).
    void userSelect(int index);

    Handler onChange;
    Handler onClick;
    Handler onSelect;
    Handler onExit;  // the focus leaves the list
    KeyFilter onKeyPress;

private:
    QStringList m_items;
    int m_itemIndex = -1;
    QString m_text;
    bool m_dropDownList = true;
};

class CheckBox : public Captioned {
public:
    explicit CheckBox(QString name) : Captioned(Kind::CheckBox, std::move(name)) {}
    bool checked() const { return m_checked; }
    // Fires onClick when the state changes.
    void setChecked(bool checked);
    Handler onClick;

private:
    bool m_checked = false;
};

// Radio buttons with the same parent form one group.
class RadioButton : public Captioned {
public:
    explicit RadioButton(QString name) : Captioned(Kind::RadioButton, std::move(name)) {}
    bool checked() const { return m_checked; }
    // Checking unchecks the others of the group; fires onClick when it becomes checked.
    void setChecked(bool checked);
    Handler onClick;

private:
    bool m_checked = false;
};

class TabSheet : public Captioned {
public:
    explicit TabSheet(QString name) : Captioned(Kind::TabSheet, std::move(name)) {}
    // Whether the page's tab shows in its page control's tab row.
    bool tabVisible() const { return m_tabVisible; }
    void setTabVisible(bool v);

private:
    bool m_tabVisible = true;
};

class PageControl : public Control {
public:
    explicit PageControl(QString name) : Control(Kind::PageControl, std::move(name)) {}
    std::vector<TabSheet*> pages() const;
    TabSheet* activePage() const { return m_active; }
    // Fires onChange when the page changes.
    void setActivePage(TabSheet* page);
    void setActivePage(const QString& pageName);
    int activePageIndex() const;
    Handler onChange;

private:
    TabSheet* m_active = nullptr;
};

// The root of a main menu or a pop-up menu; its children are menu items.
class Menu : public Control {
public:
    Menu(QString name, bool popup) : Control(Kind::Menu, std::move(name)), m_popup(popup) {}
    bool popup() const { return m_popup; }

private:
    bool m_popup;
};

class MenuItem : public Captioned {
public:
    explicit MenuItem(QString name) : Captioned(Kind::MenuItem, std::move(name)) {}
    bool checked() const { return m_checked; }
    void setChecked(bool checked);
    const QString& shortcut() const { return m_shortcut; }  // "F5", "Ctrl+S"
    void setShortcut(const QString& shortcut);
    bool isSeparator() const { return caption() == QLatin1String("-"); }
    // The default item of its menu, shown in bold.
    bool isDefault() const { return m_default; }
    void setDefault(bool v);
    // Runs onClick when the item is enabled, as choosing it does.
    void click();
    Handler onClick;

private:
    bool m_checked = false;
    bool m_default = false;
    QString m_shortcut;
};

class Timer : public Control {
public:
    explicit Timer(QString name) : Control(Kind::Timer, std::move(name)) {}
    int interval() const { return m_interval; }
    void setInterval(int ms);
    // Runs the handler once, as an elapsed interval does.
    void tick();
    Handler onTimer;

private:
    int m_interval = 1000;
};

class Image : public Control {
public:
    explicit Image(QString name) : Control(Kind::Image, std::move(name)) {}
    // The picture file shown; empty for none.
    const QString& pictureFile() const { return m_file; }
    void setPictureFile(const QString& file);
    bool stretch() const { return m_stretch; }
    void setStretch(bool v);
    Handler onClick;

private:
    QString m_file;
    bool m_stretch = false;
};

class ListBox : public Control {
public:
    explicit ListBox(QString name) : Control(Kind::ListBox, std::move(name)) {}
    const QStringList& items() const { return m_items; }
    void setItems(const QStringList& items);
    void addItem(const QString& item);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    Handler onClick;

private:
    QStringList m_items;
    int m_itemIndex = -1;
};

// What names an input on the screen when it has no caption of its own: the nearest label, check box
// or radio button of the same parent on its line to its left, else the one just above it; nullptr
// when there is none (or the input has no position).
const Captioned* captionBeside(const Control& input);
// The name the screen gives an input: its own caption, else the caption beside it; empty for none.
QString shownCaption(const Control& input);

}  // namespace forms

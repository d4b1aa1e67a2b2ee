#pragma once

#include "forms/control.h"
#include "forms/string_grid.h"

#include <QHash>
#include <memory>
#include <vector>

namespace forms {

// A window: a named registry of its controls, in the order they were declared.
class Form {
public:
    explicit Form(QString className, QString caption = {});
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& className() const { return m_className; }
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    // Shows the window as a menu command does: one already shown, minimised or behind other windows,
    // comes back in front of them, restored and with the keyboard (its listeners see to that).
    void show();
    int subscribeBroughtBack(Handler listener);
    void unsubscribeBroughtBack(int id);
    // A disabled window takes no input (while another window keeps the user).
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    // The window stays above the program's other windows (a warning that must be seen).
    bool staysOnTop() const { return m_staysOnTop; }
    void setStaysOnTop(bool v) { m_staysOnTop = v; }
    // The boxes of the title bar. Without the system menu there is no close box either: closing the
    // window another way (a window manager's own box, Alt+F4) does nothing.
    enum BorderIcon { SystemMenu = 1, Minimize = 2, Maximize = 4 };
    int borderIcons() const { return m_borderIcons; }
    void setBorderIcons(int icons) { m_borderIcons = icons; }
    // What the window's close box does; unset, the window hides.
    Handler onClose;
    // Sees every key typed into the window before its controls do: Enter (13), Escape (27), Backspace
    // (8) and each typed character. True when it took the key, which then goes no further; a key it
    // leaves may come to it again on its way to the control, so leaving one must change nothing.
    std::function<bool(QChar)> onKeyPreview;
    // The close box: runs onClose, or hides the window; nothing where the window has no close box.
    void closeBox();
    // A dialog closes on Escape: its cancel button is pressed, or, where it has none, its close box.
    // The program's main windows are not dialogs.
    bool isDialog() const { return m_dialog; }
    void setDialog(bool v) { m_dialog = v; }
    // Width and height of the window, where its declaration gives them.
    Geometry geometry() const { return m_geometry; }
    void setGeometry(const Geometry& g) { m_geometry = g; }

    // Creates a control under the given parent (nullptr: the window itself). Names are unique.
    template <class T, class... Args>
    T& add(const QString& name, Control* parent, Args&&... args)
    {
        auto control = std::make_unique<T>(name, std::forward<Args>(args)...);
        T& ref = *control;
        adopt(std::move(control), parent);
        return ref;
    }

    bool has(const QString& name) const { return m_byName.contains(name); }
    // The control of that name; nullptr where the window has none.
    Control* find(const QString& name) const { return m_byName.value(name); }
    // The control of that name; a missing name or another kind is a program fault (util::Error).
    Control& control(const QString& name) const;
    template <class T>
    T& get(const QString& name) const
    {
        auto* c = dynamic_cast<T*>(&control(name));
        if (!c) wrongKind(name);
        return *c;
    }
    Edit& edit(const QString& n) const { return get<Edit>(n); }
    ComboBox& combo(const QString& n) const { return get<ComboBox>(n); }
    CheckBox& check(const QString& n) const { return get<CheckBox>(n); }
    RadioButton& radio(const QString& n) const { return get<RadioButton>(n); }
    Label& label(const QString& n) const { return get<Label>(n); }
    Button& button(const QString& n) const { return get<Button>(n); }
    Panel& panel(const QString& n) const { return get<Panel>(n); }
    TabSheet& tabSheet(const QString& n) const { return get<TabSheet>(n); }
    PageControl& pageControl(const QString& n) const { return get<PageControl>(n); }
    Menu& menu(const QString& n) const { return get<Menu>(n); }
    MenuItem& menuItem(const QString& n) const { return get<MenuItem>(n); }
    StringGrid& grid(const QString& n) const { return get<StringGrid>(n); }
    Timer& timer(const QString& n) const { return get<Timer>(n); }
    Image& image(const QString& n) const { return get<Image>(n); }
    ListBox& listBox(const QString& n) const { return get<ListBox>(n); }
    Memo& memo(const QString& n) const { return get<Memo>(n); }

    // Every control in declaration order, and the top-level ones (no parent).
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    std::vector<Control*> topLevel() const;

    int subscribe(Handler listener);
    void unsubscribe(int id);

    // The control that takes the keys typed into the window; nullptr before anything had it.
    Control* focused() const { return m_focused; }
    // Moves the focus, as the program does: an edit gets its whole text selected, as entering it
    // by the keyboard does, and the focus listeners hear of it (the view moves its own focus).
    void setFocus(Control& control);
    // Where the user put the focus in the view: recorded only, nobody is told.
    void noteFocus(Control* control) { m_focused = control; }
    int subscribeFocus(std::function<void(Control&)> listener);
    void unsubscribeFocus(int id);

private:
    void adopt(std::unique_ptr<Control> control, Control* parent);
    [[noreturn]] void wrongKind(const QString& name) const;
    void changed();

    QString m_className;
    QString m_caption;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_staysOnTop = false;
    bool m_dialog = true;
    int m_borderIcons = SystemMenu | Minimize | Maximize;
    Geometry m_geometry;
    std::vector<std::unique_ptr<Control>> m_controls;
    QHash<QString, Control*> m_byName;
    std::vector<std::pair<int, Handler>> m_listeners;
    int m_nextListener = 1;
    Control* m_focused = nullptr;
    std::vector<std::pair<int, std::function<void(Control&)>>> m_focusListeners;
    std::vector<std::pair<int, Handler>> m_broughtBackListeners;
};

}  // namespace forms

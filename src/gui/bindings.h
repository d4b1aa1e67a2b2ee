#pragma once

// The glue between one model control and its widgets. Internal to the view.

#include "forms/control.h"
#include "forms/keyboard.h"
#include "forms/ui.h"
#include "gui/held_updates.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QWidget;

namespace gui::detail {

// True while the view copies model state into widgets. Widget signals raised by that copy
// are not the user's doing and must not be written back into the model.
bool syncing();

class SyncScope {
public:
    SyncScope();
    ~SyncScope();
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;
};

// The character a key press types, as a key filter sees it (backspace is QChar(8)); nothing
// for keys that type no character (arrows, Ctrl combinations, function keys).
std::optional<QChar> typedChar(const QKeyEvent* event);

// The key a key press gives the model (forms::deliverKey): Enter, Escape, Backspace, a typed
// character, or a paste (Ctrl+V, Shift+Insert) with the clipboard's text. Nothing for the keys the
// widget keeps for itself: Tab (the window's own tab order, which the model then learns), cursor
// keys, Delete, copy, cut, undo, select all, function keys.
std::optional<forms::Key> modelKey(const QKeyEvent* event);

// The character a key filter sees for a key press: Enter 13, Escape 27, Backspace 8 or the typed
// character; nothing for a paste and the keys that type nothing.
std::optional<QChar> filteredChar(const QKeyEvent* event);

// Sends every other way of pasting into a line edit (its context menu's "Paste", the middle
// button's selection, dropped text) to paste instead of the line edit's own unfiltered insert.
void routePaste(QLineEdit* edit, std::function<void(const QString& text)> paste);

// Runs a model key filter on the characters typed or pasted into a line edit that has no model
// control of its own (a grid's cell editor); Enter, Tab and Escape reach the filter and then the
// line edit, which commits or cancels the cell.
class LineKeyFilter : public QObject {
public:
    LineKeyFilter(QLineEdit* edit, std::function<forms::KeyFilter()> filter, forms::Ui& ui);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(const QString& text);

    QLineEdit* m_edit;
    std::function<forms::KeyFilter()> m_filter;
    forms::Ui& m_ui;
};

// Keeps widgets in step with model controls: listens to the controls and copies their state
// into the widgets; widgets' user signals go through fromUser. Destroying it stops both ways.
class Binding : public QObject {
public:
    Binding(forms::Control& control, forms::Ui& ui);
    ~Binding() override;

    forms::Control& control() const { return m_control; }
    // Copies the model's state into the widgets.
    void sync();

protected:
    virtual void update() = 0;
    // A widget that shows a long command's progress follows its control while the command runs.
    virtual bool followsAtOnce() const { return false; }
    void watch(forms::Control& control);
    // A user's action on the model, run as a command; the widgets then show what the model
    // settled on (a handler may refuse or change the value).
    void fromUser(const std::function<void()>& action);
    forms::Ui& ui() const { return m_ui; }

private:
    friend void showHeld();
    void modelChanged();

    forms::Control& m_control;
    forms::Ui& m_ui;
    std::vector<std::pair<forms::Control*, int>> m_subscriptions;
    bool m_held = false;
};

// A control shown by one widget, maybe with a caption label beside it.
class WidgetBinding : public Binding {
public:
    WidgetBinding(forms::Control& control, QWidget* widget, forms::Ui& ui, QLabel* label = nullptr);

    QWidget* widget() const { return m_widget; }
    QLabel* label() const { return m_label; }
    // Whether the widget sits at the control's own position rather than in a layout.
    void setPlaced(bool placed);

protected:
    void update() final;
    virtual void updateWidget() = 0;

private:
    void applyFontLook(const forms::Control& c);

    QWidget* m_widget;
    QLabel* m_label;
    bool m_placed = false;
    std::optional<quint32> m_shownFontColor;
};

// Puts a widget at a declared position; width or height -1 take the widget's size hint. A button is
// at least as wide as its caption, a list as its widest item. A caption label goes beside it when
// there is room on the left, above it otherwise.
void placeWidget(QWidget* widget, QLabel* label, const forms::Geometry& g);

// Creates the widget of a simple control (not a container, grid, menu or timer) under parent,
// with its binding. Returns nullptr for other kinds.
WidgetBinding* bindControl(forms::Control& control, QWidget* parent, forms::Ui& ui);

// Panels and stand-alone tab sheets: a group box when captioned, a plain widget otherwise.
WidgetBinding* bindContainer(forms::Captioned& control, QWidget* parent, forms::Ui& ui);

// A page control and its pages: tab texts, hidden tabs and the active page both ways.
class PageControlBinding : public WidgetBinding {
public:
    PageControlBinding(forms::PageControl& control, QTabWidget* tabs, forms::Ui& ui);
    // Adds a page for the tab sheet and returns the page's widget.
    QWidget* addPage(forms::TabSheet& sheet);

protected:
    void updateWidget() override;

private:
    forms::PageControl& m_pages;
    QTabWidget* m_tabs;
    std::vector<std::pair<forms::TabSheet*, QWidget*>> m_sheets;
};

// A menu item as a menu action, or as a sub-menu when it has items of its own.
class MenuItemBinding : public Binding {
public:
    MenuItemBinding(forms::MenuItem& item, QAction* action, QMenu* subMenu, forms::Ui& ui);
    QAction* action() const { return m_action; }

protected:
    void update() override;

private:
    forms::MenuItem& m_item;
    QPointer<QAction> m_action;
    QPointer<QMenu> m_subMenu;
};

// A timer runs while its control is enabled and the window is shown.
class TimerBinding : public Binding {
public:
    TimerBinding(forms::Timer& timer, QTimer* qtimer, std::function<bool()> windowShown, forms::Ui& ui);
    QTimer* timer() const { return m_timer; }

protected:
    void update() override;

private:
    forms::Timer& m_model;
    QTimer* m_timer;
    std::function<bool()> m_windowShown;
};

}  // namespace gui::detail

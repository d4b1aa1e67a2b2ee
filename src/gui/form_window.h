#pragma once

#include "forms/form.h"
#include "forms/ui.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTimer;

namespace gui {

namespace detail {
class Binding;
class PageControlBinding;
class WidgetBinding;
}  // namespace detail
class KeyboardHold;

// The windows hold what they show while a command runs and show it when it ends; a long run that
// lets the window system draw its windows meanwhile shows what they hold first.
void showHeldChanges();

// Any window model on the screen. Widgets are built from the form's controls, parent by
// parent, and stay in step with them both ways: model changes show at once (grids once per
// pass of the event loop), and a user's input goes into the model as a command whose errors
// the Ui reports. The form must outlive the window.
class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    FormWindow(forms::Form& form, forms::Ui& ui, QWidget* parent = nullptr);
    ~FormWindow() override;

    forms::Form& form() const { return m_form; }

    // The widget that shows a control: the input of an edit or combo box, the page of a tab
    // sheet, the GridView of a grid; nullptr for menus, menu items, timers and unknown names.
    QWidget* widgetFor(const QString& controlName) const;
    QAction* actionFor(const QString& menuItemName) const;
    QMenu* popupMenu(const QString& menuName) const;
    QTimer* timerFor(const QString& timerName) const;

    // A control aligned to the top or bottom edge of its parent grows with the window: to its own
    // height it adds this percentage of what the window is taller than its least height.
    void growWithWindow(const QString& controlName, int percent);

    // Opens a pop-up menu of the form (a Menu whose popup() is true) at a screen position.
    void showPopup(const QString& menuName, const QPoint& globalPos);

    // Called on a right click on a grid cell, with the cell in grid coordinates; typically
    // moves the grid's current cell and opens a pop-up menu.
    std::function<void(const QString& gridName, int col, int row, QPoint globalPos)> onGridRightClick;
    // Files dropped on the window (local paths); the window accepts drops once this is set.
    void setFilesDropped(std::function<void(const QStringList& paths)> handler);

    // From now on the window shows and hides as the model's window does, comes back to the front
    // (restored, raised, with the keyboard) when the model shows it again while it is shown, and its
    // close box asks the model (Form::closeBox) instead of closing it.
    void followModel();
    // Shows the window application-modal and returns when the model's window is hidden again. The
    // window must not be on the screen yet: one that is stays as it was shown.
    void execModal();

    // A window that opens at the size its controls ask for is as wide as they need, past the few dozen
    // characters a scroll area asks for at most, and as its title needs.
    QSize sizeHint() const override;

    // Where the window goes on the screen, run each time it is about to appear; then the window is
    // brought inside the screen (fitOnScreen).
    void setPlacement(std::function<void()> placement) { m_placement = std::move(placement); }
    void setVisible(bool visible) override;

protected:
    // The keys typed into the window, for the model's key preview (Form::onKeyPreview).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Item {
        forms::Control* control;
        QWidget* widget;
        detail::WidgetBinding* binding;  // nullptr for grids, which keep themselves in step
    };

    void build();
    QWidget* containerFor(forms::Control* parent) const;
    void addContainer(forms::Control* control, QWidget* widget);
    void addWidget(forms::Control& control, QWidget* container, QWidget* widget, detail::WidgetBinding* binding);
    void addMenuItems(QWidget* menu, forms::Control& parent);
    static void layOut(QWidget* container, const std::vector<Item>& items);
    void updateTimers();
    void formChanged();
    void bringBack();
    void refreshGrids();

    forms::Form& m_form;
    forms::Ui& m_ui;
    int m_formSubscription = 0;
    bool m_shown = false;
    bool m_followsModel = false;
    QWidget* m_root = nullptr;
    std::vector<std::unique_ptr<detail::Binding>> m_bindings;
    std::vector<detail::Binding*> m_timerBindings;
    QHash<forms::Control*, QWidget*> m_containers;  // panels and tab sheets; nullptr: the window
    QHash<forms::Control*, detail::PageControlBinding*> m_pageControls;
    std::vector<std::pair<QWidget*, std::vector<Item>>> m_items;  // per container, in declaration order
    QHash<QWidget*, std::size_t> m_itemsOf;
    QHash<QString, QWidget*> m_widgets;
    QHash<QWidget*, forms::Control*> m_controlOf;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_popups;
    QHash<QString, QTimer*> m_timers;
    std::vector<std::function<void()>> m_unsubscribe;
    std::function<void(const QStringList&)> m_filesDropped;
    std::function<void()> m_placement;
    KeyboardHold* m_keyboardHold = nullptr;  // made when the window is first brought back
};

}  // namespace gui

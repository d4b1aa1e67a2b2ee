#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace gui {

// Keeps the keyboard in a window the program has just brought to the front from a menu item: as the menu
// closes, a busy window manager can hand the keyboard back to the window under the menu, or to no window,
// after this one had it, and such a loss is undone. What the user does himself is never undone: the hold
// ends at his first click or key anywhere in the program, and when another program takes the keyboard.
class KeyboardHold : public QObject {
public:
    explicit KeyboardHold(QWidget& window);

    // From now on; OVER is the window the menu item was picked in, if another.
    void start(QWidget* over);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWindow* focused);
    bool mayTakeBack() const;
    void stop();

    QWidget& m_window;
    QPointer<QWidget> m_over;
    bool m_holding = false;
    bool m_undone = false;  // the hold took the keyboard back since it started
};

}  // namespace gui

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace gui {

// A window that the user must answer before anything else must stay where he can answer it: while it
// is open every other window of the program, or the window it was opened over, ignores clicks, and a
// window manager that draws a minimise box on it anyway (openbox draws one whatever the window asks
// for) would leave the program looking hung. Such a window is a modal one, or one that disabled the
// window it was opened over to be shown (a window of the program that keeps the other windows usable).
// Minimised, by its box or with the window under it, it comes back at once: restored together with the
// window it was opened over, raised and given the keyboard. A dialog that asks for a minimise box of its
// own (the calculator) is the user's to minimise: the windows it was opened over go down with it, so that
// none of them is left on the screen taking no clicks, and it comes back over them when it or one of them
// is restored. Install it on the application.
class ModalWindowsStayInView : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Opening {
        QPointer<QWidget> over;  // for a window without a parent: the window that was active when it appeared
        bool overDisabled = false;  // that window took no input when this one appeared
    };

    bool holdsTheUser(const QWidget* window) const;
    bool minimisedHoldingTheUser(const QWidget* window) const;
    QWidget* openedOver(const QWidget* window) const;
    // The window it was opened over, the one that was opened over, and so on.
    std::vector<QWidget*> windowsUnder(const QWidget* window) const;
    void bringBack(QWidget* window);
    // Restores the window with the windows it was opened over, and gives it the keyboard on top of them.
    void restoreOver(QWidget* window);
    void minimiseWith(QWidget* window);
    void bringBackOver(const QWidget* restored);

    QHash<const QWidget*, Opening> m_openings;
};

}  // namespace gui

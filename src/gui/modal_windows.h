#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace gui {

// A window that the user must answer before anything else must stay where he can answer it: while it
// is open every other window of the program, or the window it was opened over, ignores clicks, and a
// window manager that draws a minimise box on it anyway (openbox draws one whatever the window asks
// for) would leave the program looking hung. Such a window is a modal one, or one that disabled the
// window it was opened over to be shown (a window of the program that keeps the other windows usable).
// Minimised, by its box or with the window under it, it comes back at once: restored together with the
// window it was opened over, raised and given the keyboard. Install it on the application.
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
    void bringBack(QWidget* window);

    QHash<const QWidget*, Opening> m_openings;
};

}  // namespace gui

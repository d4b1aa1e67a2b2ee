#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace gui {

// A modal window must stay where the user can answer it: while it is open every other window of the
// program ignores clicks, and a window manager that draws a minimise box on it anyway (openbox draws
// one whatever the window asks for) would leave the program looking hung. A modal window that is
// minimised, by its box or with the window under it, comes back at once: restored together with the
// window it was opened over, raised and given the keyboard. Install it on the application.
class ModalWindowsStayInView : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* openedOver(const QWidget* window) const;
    void bringBack(QWidget* window);

    // For a modal window without a parent: the window that was active when it appeared.
    QHash<const QWidget*, QPointer<QWidget>> m_openedOver;
};

}  // namespace gui

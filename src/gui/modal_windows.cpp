#include "gui/modal_windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <vector>

namespace gui {

namespace {

bool minimisedModal(const QWidget* window)
{
    return window->isModal() && window->isVisible() && window->isMinimized();
}

}  // namespace

bool ModalWindowsStayInView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowStateChange) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    // A show or hide of the window system's own (minimised, restored) leaves the window open.
    if (type == QEvent::Show && !event->spontaneous() && window->isModal()) {
        QWidget* active = QApplication::activeWindow();
        m_openedOver.insert(window, active != window ? active : nullptr);
    } else if (type == QEvent::Hide && !event->spontaneous()) {
        m_openedOver.remove(window);
    } else if (type == QEvent::WindowStateChange && minimisedModal(window)) {
        // After the change has been delivered: the window system is still taking the window off the
        // screen, and restoring it from inside its own state change would nest one change in another.
        const QPointer<ModalWindowsStayInView> self(this);
        QMetaObject::invokeMethod(window, [self, window] {
            if (self) self->bringBack(window);
        }, Qt::QueuedConnection);
    }
    return false;
}

QWidget* ModalWindowsStayInView::openedOver(const QWidget* window) const
{
    if (QWidget* parent = window->parentWidget()) return parent->window();
    return m_openedOver.value(window);
}

void ModalWindowsStayInView::bringBack(QWidget* window)
{
    if (!minimisedModal(window)) return;
    // The window it was opened over first, so that it comes back on top.
    std::vector<QWidget*> chain;
    for (QWidget* w = window; w && chain.size() < 16; w = openedOver(w)) chain.push_back(w);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QWidget* w = *it;
        if (w->isVisible() && w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    // The keyboard goes to the modal window to be answered first: a message over this one, if any.
    QWidget* answered = QApplication::activeModalWidget();
    if (!answered || answered->isMinimized()) answered = window;
    answered->raise();
    answered->activateWindow();
}

}  // namespace gui

#include "gui/modal_windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <vector>

namespace gui {

bool ModalWindowsStayInView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowStateChange) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    // A show or hide of the window system's own (minimised, restored) leaves the window open.
    if (type == QEvent::Show && !event->spontaneous()) {
        QWidget* active = QApplication::activeWindow();
        Opening opening{active != window ? active : nullptr, false};
        if (QWidget* parent = window->parentWidget()) opening.over = parent->window();
        // The program disables the window under it before it shows a window the user must answer first.
        opening.overDisabled = opening.over && !opening.over->isEnabled();
        m_openings.insert(window, opening);
    } else if (type == QEvent::Hide && !event->spontaneous()) {
        m_openings.remove(window);
    } else if (type == QEvent::WindowStateChange && minimisedHoldingTheUser(window)) {
        // After the change has been delivered: the window system is still taking the window off the
        // screen, and restoring it from inside its own state change would nest one change in another.
        const QPointer<ModalWindowsStayInView> self(this);
        QMetaObject::invokeMethod(window, [self, window] {
            if (self) self->bringBack(window);
        }, Qt::QueuedConnection);
    }
    return false;
}

bool ModalWindowsStayInView::holdsTheUser(const QWidget* window) const
{
    if (window->isModal()) return true;
    // Disabling the window under it was the program's way of making it modal, as long as that lasts.
    const auto it = m_openings.constFind(window);
    return it != m_openings.cend() && it->overDisabled && it->over && !it->over->isEnabled();
}

bool ModalWindowsStayInView::minimisedHoldingTheUser(const QWidget* window) const
{
    return window->isVisible() && window->isMinimized() && holdsTheUser(window);
}

QWidget* ModalWindowsStayInView::openedOver(const QWidget* window) const
{
    if (QWidget* parent = window->parentWidget()) return parent->window();
    return m_openings.value(window).over;
}

void ModalWindowsStayInView::bringBack(QWidget* window)
{
    if (!minimisedHoldingTheUser(window)) return;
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

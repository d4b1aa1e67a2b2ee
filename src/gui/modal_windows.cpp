#include "gui/modal_windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <vector>

namespace gui {

namespace {

// A dialog that asks for a minimise box, which dialogs have none of unless they ask.
bool ownMinimiseBox(const QWidget* window)
{
    return window->windowType() == Qt::Dialog && window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

}  // namespace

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
            if (!self) return;
            if (ownMinimiseBox(window)) self->minimiseWith(window);
            else self->bringBack(window);
        }, Qt::QueuedConnection);
    } else if (type == QEvent::WindowStateChange && window->isVisible() && !window->isMinimized()
               && static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized)) {
        const QPointer<ModalWindowsStayInView> self(this);
        const QPointer<QWidget> restored(window);
        QMetaObject::invokeMethod(window, [self, restored] {
            if (!self || !restored) return;
            // Restored by itself, it brings back what it took down with it.
            if (ownMinimiseBox(restored) && self->holdsTheUser(restored)) self->restoreOver(restored);
            self->bringBackOver(restored);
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

std::vector<QWidget*> ModalWindowsStayInView::windowsUnder(const QWidget* window) const
{
    // Bounded: a chain of openings that came round to itself must not hang the program.
    std::vector<QWidget*> under;
    for (QWidget* w = openedOver(window); w && under.size() < 15; w = openedOver(w)) under.push_back(w);
    return under;
}

void ModalWindowsStayInView::bringBack(QWidget* window)
{
    if (minimisedHoldingTheUser(window)) restoreOver(window);
}

void ModalWindowsStayInView::restoreOver(QWidget* window)
{
    // The window it was opened over first, so that it comes back on top.
    std::vector<QWidget*> chain = windowsUnder(window);
    chain.insert(chain.begin(), window);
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

void ModalWindowsStayInView::minimiseWith(QWidget* window)
{
    if (!minimisedHoldingTheUser(window)) return;
    for (QWidget* w : windowsUnder(window)) {
        if (w->isVisible() && !w->isMinimized()) w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
}

void ModalWindowsStayInView::bringBackOver(const QWidget* restored)
{
    std::vector<QWidget*> minimised;
    for (auto it = m_openings.cbegin(); it != m_openings.cend(); ++it) {
        auto* window = const_cast<QWidget*>(it.key());
        if (minimisedHoldingTheUser(window) && std::ranges::count(windowsUnder(window), restored) > 0) {
            minimised.push_back(window);
        }
    }
    for (QWidget* window : minimised) bringBack(window);
}

}  // namespace gui

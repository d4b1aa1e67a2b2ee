#include "gui/keyboard_hold.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef STAVLO_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace gui {

namespace {

bool isPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin
           || type == QEvent::TabletPress;
}

// A press or a key of the user's: from the window system, not one the program sends itself.
bool userInput(const QEvent& event)
{
    return event.spontaneous()
           && (isPress(event.type()) || event.type() == QEvent::KeyPress || event.type() == QEvent::Wheel);
}

#ifdef STAVLO_XCB
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t window, const char* name)
{
    const ReplyOf<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return XCB_WINDOW_NONE;
    const ReplyOf<xcb_get_property_reply_t> value(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!value || value->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(value.get()) < 4) return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(value.get()));
}
#endif

// Whether the keyboard is in a window of another program, rather than in none: a window manager that
// focuses no window gives the keyboard to none, to the screen or to a window of its own.
bool anotherProgramHasTheKeyboard()
{
#ifdef STAVLO_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const ReplyOf<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(c)); roots.rem; xcb_screen_next(&roots)) {
        const xcb_window_t root = roots.data->root;
        if (focus->focus == root || focus->focus == windowProperty(c, root, "_NET_SUPPORTING_WM_CHECK")) return false;
    }
    for (const QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle() && window->winId() == focus->focus) return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

KeyboardHold::KeyboardHold(QWidget& window) : QObject(&window), m_window(window)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyboardHold::focusChanged);
}

void KeyboardHold::start(QWidget* over)
{
    m_over = over;
    m_undone = false;
    if (!m_holding) qApp->installEventFilter(this);
    m_holding = true;
}

void KeyboardHold::stop()
{
    if (!m_holding) return;
    m_holding = false;
    qApp->removeEventFilter(this);
}

bool KeyboardHold::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_holding || !userInput(*event)) return false;
    const bool undone = m_undone;
    stop();
    // A window manager gives the keyboard to the window clicked before the click reaches it, so the hold
    // may have just asked for it back: the window clicked then asks for it after that. Asked when the hold
    // had not, a late request could take the keyboard from a window the click opens.
    if (!undone) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && !window) window = widget->window()->windowHandle();
    if (window && isPress(event->type()) && window != m_window.windowHandle() && window->type() != Qt::Popup
        && window->type() != Qt::ToolTip) {
        window->requestActivate();
    }
    return false;
}

bool KeyboardHold::mayTakeBack() const
{
    // A window on the screen, with no menu open and no question or message waiting for the user.
    return m_window.isVisible() && !m_window.isMinimized() && !QApplication::activePopupWidget()
           && !QApplication::activeModalWidget();
}

void KeyboardHold::focusChanged(QWindow* focused)
{
    if (!m_holding || focused == m_window.windowHandle()) return;
    // Only a loss to the window under the menu, or to none of the program's, is undone: another window of
    // the program that comes forward (a question, a message) keeps the keyboard, and so does a menu.
    if (focused && (!m_over || focused != m_over->windowHandle())) return;
    if (!mayTakeBack()) return;
    if (!focused && anotherProgramHasTheKeyboard()) {
        stop();
        return;
    }
    // Undone once the events that came with the loss are seen: a click that gave the keyboard away (the
    // window manager hands it over before the click arrives) ends the hold first and is not undone.
    QTimer::singleShot(0, this, [this, focused = QPointer<QWindow>(focused)] {
        if (!m_holding || QGuiApplication::focusWindow() != focused.data() || !mayTakeBack()) return;
        m_undone = true;
        m_window.raise();
        m_window.activateWindow();
    });
}

}  // namespace gui

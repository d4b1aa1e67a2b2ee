#include "gui/window_flags.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QWindowStateChangeEvent>
#include <QWidget>
#include <QWindow>

namespace gui {

Qt::WindowFlags windowFlagsOf(const forms::Form& form)
{
    const QString& className = form.className();
    const Qt::WindowFlags onTop = form.staysOnTop() ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
    if (className == QLatin1String("TForm13") || className == QLatin1String("TOKBottomDlg1")) {
        // A dialog frame without title-bar buttons: the window is left by its own buttons.
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | onTop;
    }
    if (!(form.borderIcons() & forms::Form::SystemMenu)) {
        // No system menu, so no close box: the window is left by its own buttons, and minimised where
        // it has the box. A dialog frame has no minimise box, so only such a window is a plain one.
        if (!(form.borderIcons() & forms::Form::Minimize)) {
            return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | onTop;
        }
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | onTop;
    }
    if (className == QLatin1String("TForm11")) return Qt::Window | onTop;
    if (className == QLatin1String("TAboutBox1")) {
        // Closed only with its close box: the box must be there.
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | onTop;
    }
    return Qt::Dialog | onTop;
}

namespace {

constexpr char kStartedOverOnTop[] = "STAVLO_ON_TOP";
constexpr char kStaysUnder[] = "stavloStaysUnderOnTop";

bool keptOnTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A window that the window manager stacks among the others: not a menu, a tooltip or the splash.
bool stacked(const QWidget* window)
{
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool: return !window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
    default: return false;
    }
}

bool onTopWindowShownBeside(const QWidget* window)
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w != window && w->isVisible() && !w->isMinimized() && keptOnTop(w) && stacked(w)) return true;
    }
    return false;
}

// The window comes forward: it appears (told before it is mapped, so that the window manager stacks it
// in place at once), the program raises it (a tool window picked again), or it is restored from
// minimised.
bool comesForward(const QWidget* window, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show: return !event->spontaneous();
    case QEvent::ZOrderChange: return window->isVisible();
    case QEvent::WindowStateChange:
        return static_cast<const QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized)
               && !window->isMinimized() && window->isVisible();
    default: return false;
    }
}

}  // namespace

void staysUnderOnTopWindows(QWidget* window)
{
    window->setProperty(kStaysUnder, true);
}

bool onTopWindowShown()
{
    return onTopWindowShownBeside(nullptr);
}

void startProgram(const QString& program)
{
    QProcess process;
    process.setProgram(program);
    if (onTopWindowShown()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kStartedOverOnTop), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
    }
    process.startDetached();
}

bool startedOverOnTopWindow()
{
    const bool told = qEnvironmentVariableIsSet(kStartedOverOnTop);
    qunsetenv(kStartedOverOnTop);
    return told;
}

bool OpenedOverOnTopWindows::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::ZOrderChange
        && type != QEvent::WindowStateChange) {
        return false;
    }
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || !stacked(window) || window->property(kStaysUnder).toBool()) return false;
    if (!keptOnTop(window)) {
        if (comesForward(window, event)) keepOnTop(window, onTopWindowShownBeside(window));
    } else if (type == QEvent::Hide && !onTopWindowShownBeside(window)) {
        // The last window kept on top went, hidden or minimised: the others are stacked as usual again.
        const auto kept = m_kept;
        for (const QPointer<QWidget>& w : kept) {
            if (w) keepOnTop(w, false);
        }
    }
    return false;
}

void OpenedOverOnTopWindows::keepOnTop(QWidget* window, bool onTop)
{
    // The platform window's flags alone: the widget's own ones stay as the program set them, and
    // changing those would take the window off the screen and show it again.
    QWindow* handle = window->windowHandle();
    m_kept.removeAll(QPointer<QWidget>());
    m_kept.removeAll(window);
    if (!handle) return;
    const Qt::WindowFlags flags = onTop ? window->windowFlags() | Qt::WindowStaysOnTopHint : window->windowFlags();
    if (handle->flags() != flags) handle->setFlags(flags);
    if (onTop) m_kept.append(window);
}

}  // namespace gui

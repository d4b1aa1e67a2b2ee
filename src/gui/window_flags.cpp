#include "gui/window_flags.h"

#include <QApplication>
#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>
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
    // A pocket calculator, put aside by its minimise box while it is open (see ModalWindowsStayInView).
    if (className == QLatin1String("sCalculator1")) return Qt::Dialog | Qt::WindowMinimizeButtonHint | onTop;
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

// While a window kept on top is shown, the programs started then hold a connection to this server: it
// goes when the last window kept on top goes, or when this program ends, and that tells them to stack
// their windows as usual again. A connection, not a word sent, so that a program that ends in any way
// tells them too.
QPointer<QLocalServer>& onTopWord()
{
    static QPointer<QLocalServer> server;
    return server;
}

// The name of the server, listening; empty where it cannot listen.
QString openOnTopWord()
{
    QPointer<QLocalServer>& server = onTopWord();
    if (!server) {
        auto* listening = new QLocalServer(qApp);
        listening->setSocketOptions(QLocalServer::UserAccessOption);
        const QString name = QStringLiteral("stavlo-on-top-%1").arg(QCoreApplication::applicationPid());
        // Left behind by an earlier program of this number that did not end cleanly.
        QLocalServer::removeServer(name);
        if (!listening->listen(name)) {
            delete listening;
            return {};
        }
        QObject::connect(listening, &QLocalServer::newConnection, listening, [listening] {
            while (listening->hasPendingConnections()) listening->nextPendingConnection();
        });
        server = listening;
    }
    return server->fullServerName();
}

// Its connections, children of the server, close with it.
void endOnTopWord()
{
    delete onTopWord().data();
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
        // Where no server can listen, the program is not told: under the window kept on top it can still
        // be reached, kept on top for good it would cover this program's windows.
        if (const QString word = openOnTopWord(); !word.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kStartedOverOnTop), word);
            process.setProcessEnvironment(environment);
        }
    }
    process.startDetached();
}

void keepOnTopWhileToldSo(QWidget* window)
{
    const QString word = qEnvironmentVariable(kStartedOverOnTop);
    qunsetenv(kStartedOverOnTop);
    if (word.isEmpty()) return;
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* told = new QLocalSocket(window);
    // The platform window's flags along with the widget's: changing the widget's alone would take the
    // window off the screen and show it again.
    const auto leaveTheTop = [window, told] {
        told->disconnect(window);
        window->overrideWindowFlags(window->windowFlags() & ~Qt::WindowStaysOnTopHint);
        if (QWindow* handle = window->windowHandle()) handle->setFlags(window->windowFlags());
    };
    QObject::connect(told, &QLocalSocket::disconnected, window, leaveTheTop);
    QObject::connect(told, &QLocalSocket::errorOccurred, window, leaveTheTop);
    told->connectToServer(word, QIODevice::ReadOnly);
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
        endOnTopWord();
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

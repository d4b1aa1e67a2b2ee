// Stavlo: the workshop's estimating program.
#include "app/login_window.h"
#include "documents/documents.h"
#include "documents/quick_print.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "main/program.h"
#include "main/screen_report.h"
#include "app/splash_window.h"
#include "gui/form_window.h"
#include "gui/main_window_view.h"
#include "gui/modal_windows.h"
#include "gui/quick_print_view.h"
#include "gui/qt_ui.h"
#include "gui/translation.h"
#include "gui/skins.h"
#include "gui/wheel_keys.h"
#include "gui/window_flags.h"
#include "util/paths.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace {

void centreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
}

// How each further window sits on the screen when it is shown.
void placeWindow(gui::FormWindow& view, const gui::FormWindow& main)
{
    const QString& name = view.form().className();
    if (name == QLatin1String("TForm10") || name == QLatin1String("TOKBottomDlg1") || name == QLatin1String("TForm7")) {
        view.move(main.geometry().center() - QPoint(view.width() / 2, view.height() / 2));
    } else if (name == QLatin1String("sCalculator1")) {
        // Its frame's corner at the main window's: over the main window's title bar, not its menu.
        view.move(main.pos());
    } else {
        centreOnScreen(view);
    }
}

// The windows the program only ever shows modally: the login, the organisation of the documents,
// the administration and the calculator. They are modal before they first appear, so that they are
// shown once, not shown and then shown again as modal.
bool onlyModal(const forms::Form& form)
{
    const QString& name = form.className();
    return name == QLatin1String("TForm13") || name == QLatin1String("TForm14") || name == QLatin1String("TForm8")
           || name == QLatin1String("sCalculator1");
}

// Opens a saved file with the desktop's program for its type. On Linux xdg-open says only when it
// ends whether a program took the file; it is not waited for, and not stopped when Stavlo closes.
void openDocument(const QObject* context, const QString& path, const std::function<void()>& notOpened)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        notOpened();
        return;
    }
    auto* process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::finished, context, [notOpened](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) notOpened();
    });
    QObject::connect(process, &QProcess::errorOccurred, context, [process, notOpened](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        process->deleteLater();
        notOpened();
    });
    process->start(opener, {path});
#else
    Q_UNUSED(context);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) notOpened();
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    gui::loadQtTranslation(application);
    QApplication::setApplicationName(QStringLiteral("Stavlo"));
    gui::applySkin(app::kLightSkin);
    application.installEventFilter(new gui::WheelToArrowKeys(&application));
    application.installEventFilter(new gui::ModalWindowsStayInView(&application));
    application.installEventFilter(new gui::OpenedOverOnTopWindows(&application));
    gui::QtUi ui;

    // The splash: three seconds while the program starts, then the windows are made.
    auto splash = std::make_unique<app::SplashWindow>(util::executableFolder());
    auto splashView = std::make_unique<gui::FormWindow>(*splash, ui);
    splashView->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    QPalette cream = splashView->palette();
    cream.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xE1));
    cream.setColor(QPalette::Base, QColor(0xFF, 0xF8, 0xE1));
    splashView->setPalette(cream);
    splashView->resize(750, 433);
    centreOnScreen(*splashView);
    splashView->followModel();
    splash->setVisible(true);
    splashView->repaint();

    // The windows are made while the splash shows; its three seconds count from its first paint.
    app::Session session;
    session.programFolder = splash->programFolder();
    session.accessMode = splash->accessMode();
    app::MainWindow window(ui, session);

    // Everything the program has on its window, before the views are made.
    const program::Installed installed = program::installProgram(window);

    gui::FormWindow mainView(window, ui);
    gui::shapeMainWindow(mainView);
    centreOnScreen(mainView);
    std::vector<std::unique_ptr<gui::FormWindow>> views;
    auto viewOf = [&](const forms::Form& form) -> gui::FormWindow* {
        if (&form == &window) return &mainView;
        for (const auto& v : views) {
            if (&v->form() == &form) return v.get();
        }
        return nullptr;
    };
    std::vector<forms::Form*> further = window.furtherWindows();
    further.push_back(&window.window(QStringLiteral("sCalculator1")));
    for (forms::Form* form : further) {
        // Not children of the main window: disabling it (the about window) must leave them usable.
        auto view = std::make_unique<gui::FormWindow>(*form, ui);
        view->setWindowFlags(gui::windowFlagsOf(*form));
        if (onlyModal(*form)) view->setWindowModality(Qt::ApplicationModal);
        // Fixed dialog borders: the window keeps the size its controls are laid out for.
        if (form->className() == QLatin1String("TForm7") || form->className() == QLatin1String("TSendToBaseForm")) {
            view->setFixedSize(view->size());
        }
        view->followModel();
        views.push_back(std::move(view));
    }
    while (splash->waiting()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash->setVisible(false);
    splashView.reset();
    splash.reset();

    window.showModal = [&](forms::Form& form) {
        if (gui::FormWindow* view = viewOf(form)) view->execModal();
    };
    // The cross-section tool, a program of its own, opens above the price window when that is shown.
    window.startProgram = gui::startProgram;
    window.openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    window.openDocument = [&mainView](const QString& path, std::function<void()> notOpened) {
        openDocument(&mainView, path, notOpened);
    };
    window.onSkinChanged = [](const QString& skin) { gui::applySkin(skin); };
    installed.documents->quickPrint().preview = [&mainView, &session](const documents::QuickPrintReport& report) {
        gui::previewQuickPrint(report, util::resolvePath(session.programFolder, QStringLiteral("Data\\pict\\about.png")),
                               &mainView);
    };
    window.onPopupRequested = [&mainView] { mainView.showPopup(QStringLiteral("PopupMenu1"), QCursor::pos()); };
    mainView.onGridRightClick = [&window](const QString& grid, int col, int row, QPoint) {
        if (grid == QLatin1String("glavtab")) window.glavtabMouseDown(col, row);
    };
    // The program ends with its main window. Not by quit(), which first asks every window shown to
    // close and gives up when one keeps itself open (the price-list window, left only by its "Выход").
    window.onClosed = [] { QCoreApplication::exit(0); };
    mainView.setFilesDropped([&window](const QStringList& paths) {
        if (window.onFilesDropped) window.runCommand([&] { window.onFilesDropped(paths); });
    });
    // Windows that are not the main window are placed when they appear.
    for (const auto& view : views) view->setPlacement([v = view.get(), &mainView] { placeWindow(*v, mainView); });
    mainView.followModel();
    // The real-screen tests learn from this file what the main window shows where, and where the other
    // windows' buttons are.
    if (const QString report = qEnvironmentVariable("STAVLO_SCREEN_REPORT"); !report.isEmpty()) {
        program::keepScreenReport(report, mainView);
    }
    // The price lists run without the event loop: at each new title of a run the windows show it and
    // take what the window system asks them to draw (a closed dialog's place), with no input and no timers.
    window.window(QStringLiteral("TForm7")).label(QStringLiteral("Label1")).subscribe([] {
        gui::showHeldChanges();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    });

    // Showing the main window for the first time runs its first show, inside the event loop so
    // that a cancelled login can end the program.
    QTimer::singleShot(0, &mainView, [&window] { window.runCommand([&window] { window.FormShow(); }); });
    return QApplication::exec();
}

// Ductsec: the duct cross-section tool. One window; closing it ends the program.
#include "ductsec/ductsec_view.h"
#include "ductsec/ductsec_window.h"
#include "gui/modal_windows.h"
#include "gui/qt_ui.h"
#include "gui/translation.h"
#include "gui/window_flags.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    gui::loadQtTranslation(app);
    app.installEventFilter(new gui::ModalWindowsStayInView(&app));
    // The window's positions were made for the classic 8-point text; larger text would run past the
    // window ("Заморозить") and make its page scroll sideways.
    QFont small = QApplication::font();
    small.setPointSize(8);
    QApplication::setFont(small);
    QApplication::setApplicationName(QStringLiteral("Ductsec"));
    gui::QtUi ui;
    ductsec::DuctsecWindow window(ui);
    ductsec::DuctsecView view(window, ui);
    window.FormShow();
    // Started by Stavlo while a window of Stavlo's kept on top is on the screen, it would open under it;
    // kept on top for good, it would cover what Stavlo brings forward once that window went.
    gui::keepOnTopWhileToldSo(&view);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        view.move(desk.center() - QPoint(view.width() / 2, view.height() / 2));
    }
    view.show();
    return app.exec();
}

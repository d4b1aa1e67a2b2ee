// Ductsec: the duct cross-section tool. One window; closing it ends the program.
#include "ductsec/ductsec_view.h"
#include "ductsec/ductsec_window.h"
#include "gui/qt_ui.h"
#include "gui/translation.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    gui::loadQtTranslation(app);
    QApplication::setApplicationName(QStringLiteral("Ductsec"));
    gui::QtUi ui;
    ductsec::DuctsecWindow window(ui);
    ductsec::DuctsecView view(window, ui);
    window.FormShow();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        view.move(desk.center() - QPoint(view.width() / 2, view.height() / 2));
    }
    view.show();
    return app.exec();
}

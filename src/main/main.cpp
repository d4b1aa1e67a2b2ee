// Stavlo: the workshop's estimating program.
#include "app/main_window.h"
#include "gui/form_window.h"
#include "gui/qt_ui.h"
#include "util/paths.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stavlo"));

    gui::QtUi ui;
    app::Session session;
    session.programFolder = util::executableFolder();
    session.accessMode = app::kFullMode;
    session.rightsLevel = true;

    app::MainWindow window(ui, session);
    gui::FormWindow view(window, ui);
    window.onPopupRequested = [&view] { view.showPopup(QStringLiteral("PopupMenu1"), QCursor::pos()); };
    view.onGridRightClick = [&window](const QString& grid, int col, int row, QPoint) {
        if (grid == QLatin1String("glavtab")) window.glavtabMouseDown(col, row);
    };
    window.firstShow();
    view.resize(1100, 750);
    view.show();
    return QApplication::exec();
}

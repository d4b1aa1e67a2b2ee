#pragma once

#include "app/session.h"
#include "estimate/estimate_grid.h"
#include "forms/form.h"
#include "forms/ui.h"

#include <functional>

namespace app {

// The main window `TKolvane`: every control of the program and the handlers that act on them.
class MainWindow : public forms::Form {
public:
    MainWindow(forms::Ui& ui, Session session);

    forms::Ui& ui() const { return m_ui; }
    Session& session() { return m_session; }
    const Session& session() const { return m_session; }
    estimate::Viewer viewer() const { return {m_session.fullMode(), m_session.rightsLevel}; }

    forms::StringGrid& glavtab() const { return *m_glavtab; }

    // The row at which the next row is written, and the row of the cell last selected.
    int currentRow = 1;
    int selectedRow = 1;
    // Material codes found by the material reports while they search the grid.
    int foundCodeCount = 0;

    // What the first show of the window does for the estimate grid and the clock.
    void firstShow();

    // The view opens the grid's pop-up menu here (at the pointer).
    std::function<void()> onPopupRequested;

    // Handlers.
    void N1Click();   // delete the selected row group
    void N42Click();  // insert an empty row above the selected row group
    void N35Click();  // show the sums
    void glavtabSelectCell(int col, int row, bool& canSelect);
    // A right click on a cell of the estimate: selects it and asks for the pop-up menu.
    void glavtabMouseDown(int col, int row);
    void vremaTimer();

private:
    void createMenus();

    forms::Ui& m_ui;
    Session m_session;
    forms::StringGrid* m_glavtab = nullptr;
};

// "Сегодня: <weekday> <dd> <month> <yyyy>г.  Время: hh:mm:ss"
QString ClockText(const QDateTime& t);

}  // namespace app

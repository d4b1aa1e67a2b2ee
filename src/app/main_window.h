#pragma once

#include "app/session.h"
#include "estimate/estimate_grid.h"
#include "forms/form.h"
#include "forms/ui.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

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

    // What the first show of the window does for the estimate grid, the timers and the log.
    void firstShow();

    // The caption as made at creation; the file commands put a file name before it and the
    // forced-close countdown its seconds after it.
    QString baseCaption;
    // The path the estimate was last saved to or opened from; empty for a new estimate.
    QString tableFileName;
    // The name of the current autosave file (no folder, no ".inf"); made at the first autosave.
    QString autosaveName;
    // The estimate's order file (under Data\zakaz); a new or opened estimate starts a new order.
    QString orderFileName;
    // 1 once a forced close has started, and the seconds left before it closes the window.
    int forcedClose = 0;
    int countdown = 60;
    // The folder that holds the autosave folder "Marvek"; see ReadProgramFilesDir.
    QString programFilesDir;
    QString autosaveFolder() const { return programFilesDir + QStringLiteral("/Marvek"); }

    // The warning window `TForm11` of the forced close.
    forms::Form& form11() const { return *m_form11; }

    // Plug-ins of the parts of the window that live elsewhere; unset ones are skipped.
    // Ends the edit mode of the estimate (the calculators' buttons read "Расчет" again).
    std::function<void()> LeaveTableEditMode;
    // Writes a panel of the status bar `StatusBar1`.
    std::function<void(int panel, const QString& text)> setStatusPanel;
    // The settings files the watch compares with the times recorded in rows 1 to 5 of `TabIzm`:
    // the loader of each row (LoadPriceSettings, LoadMaterialCostSettings, LoadCoefficientSettings,
    // LoadStandardSettings, LoadPriceListCoefficients) and the file-time text they are recorded in.
    struct SettingsWatch {
        std::array<std::function<void()>, 5> loaders;
        std::function<QString(const QString& path)> fileTimeText;
    };
    SettingsWatch settingsWatch;

    // User commands run one at a time, and the timers wait for them. Nothing inside a command lets
    // the timers in, except a modal box or dialog that the command shows: the view's event loop then
    // runs, and a timer that fired there would see the command half done (a grid half built, a close
    // still asking). So a timer that finds a command running skips its tick; the autosave is instead
    // run as soon as the command has ended.
    void guarded(const std::function<void()>& command);
    // A command from the view: guarded, and an error that escapes it is shown in an error box.
    void runCommand(const std::function<void()>& command);
    // A menu item's click handler that runs the command guarded.
    forms::Handler command(std::function<void()> handler);
    bool commandRunning() const { return m_commandDepth > 0; }
    // Runs the action when the running command has ended (once per key), or now when none runs.
    void afterCommand(const QString& key, std::function<void()> action);

    // Asks the window to close, as the menu "Выход", the close box and the countdown do: runs the
    // closing rules and returns whether the window closed. A close asked while one is still asking
    // is ignored, so questions never stack.
    bool close();
    bool closed() const { return m_closed; }
    // The window has closed; the view ends the program.
    std::function<void()> onClosed;
    // Files dropped onto the window (the view accepts drops while this is set).
    std::function<void(const QStringList& paths)> onFilesDropped;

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
    void createTimers();
    void leaveCommand();
    void tickClock();

    forms::Ui& m_ui;
    Session m_session;
    forms::StringGrid* m_glavtab = nullptr;
    std::unique_ptr<forms::Form> m_form11;
    int m_commandDepth = 0;
    std::vector<std::pair<QString, std::function<void()>>> m_afterCommand;
    bool m_closing = false;
    bool m_closed = false;
};

// "Сегодня: <weekday> <dd> <month> <yyyy>г.  Время: hh:mm:ss"
QString ClockText(const QDateTime& t);

}  // namespace app

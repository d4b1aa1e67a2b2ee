#pragma once

#include "app/session.h"
#include "estimate/column_widths.h"
#include "estimate/estimate_grid.h"
#include "forms/form.h"
#include "forms/ui.h"
#include "settings/settings_tabs.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Databases;
}

namespace app {

class LoginWindow;

// The main window `TKolvane`: every control of the program and the handlers that act on them.
class MainWindow : public forms::Form {
public:
    MainWindow(forms::Ui& ui, Session session);
    ~MainWindow() override;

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
    // What `tidyEstimate` has measured of the estimate, so that each tidying measures only what
    // changed since the last.
    estimate::ColumnWidths tidiedColumnWidths;
    estimate::RowHeightCache tidiedRowHeights;

    // The first show of the window (`FormShow`): opens the databases, logs the user in through the
    // login window `TForm13` (full mode) or applies the limited mode, hides the page tabs, prepares
    // the grids, loads the settings files, and in the full mode writes the log line and starts the
    // settings watch. Ends the program (closes the window) for an unknown mode or a cancelled login.
    void FormShow();
    // The same first show with the login skipped: the session's mode and rights stand as given, and
    // the menu rights of those rights are applied when the users' database is open. For tests.
    void firstShow();

    // The databases, open from the first show on (nullptr before).
    db::Databases* databases() const { return m_databases.get(); }
    void setDatabases(std::unique_ptr<db::Databases> databases);
    // Program-wide copies of the coefficients of `Data\setkof.inf` that the calculators read.
    settings::CoefficientVariables coefficients;
    // Which settings files stand loaded; the calculators price only when theirs all are.
    settings::LoadedSettings loadedSettings;
    // What the settings tabs' save buttons need; lives as long as the window.
    const settings::SettingsContext& settingsContext() const { return m_settingsContext; }

    // The further windows created with the main window (`TForm7`, `TForm10`, `TAboutBox1`, ...).
    forms::Form& window(const QString& className) const;
    const std::vector<forms::Form*>& furtherWindows() const { return m_windowOrder; }
    LoginWindow& loginWindow() const;
    // Takes over a further window built by its own part, in place of the empty one of its class.
    void adoptWindow(std::unique_ptr<forms::Form> window);

    // Fills the goods page for a goods node of the product tree before the page opens: kind 1 goods
    // and services, 2 non-standard items (set by the goods page).
    std::function<void(int kind)> openGoodsPage;

    // The look of the controls, following the retail switch `N15`.
    const QString& skin() const { return m_skin; }
    void setSkin(const QString& skin);
    std::function<void(const QString& skin)> onSkinChanged;

    // What the view provides. Shows a window modally and returns when it is hidden again. A window
    // handed over hidden is made modal before it appears; only a window whose view is modal from the
    // start (the login, the organisation choice) may be shown before.
    std::function<void(forms::Form&)> showModal;
    // Starts a program with no arguments and does not wait for it (default: a detached process).
    std::function<void(const QString& program)> startProgram;
    // Opens a web address in the default browser.
    std::function<void(const QString& url)> openUrl;
    // Opens a saved file with the desktop's program for its type; `notOpened` runs (maybe later)
    // when no program opens it.
    std::function<void(const QString& path, std::function<void()> notOpened)> openDocument;
    // Moves the keyboard focus to a control (default: the focus of the control's window model,
    // which the view follows).
    std::function<void(forms::Control&)> moveFocus;
    // Selects the whole text of an edit (of any window; default: in its model, which the view follows).
    std::function<void(forms::Control&)> selectAll;

    // The option routines of the two chimney pipe tabs, run by the first show in this order once
    // the settings are loaded; each is set by the tab that owns it (unset ones are skipped).
    struct ChimneyRoutines {
        std::function<void()> RefreshInsulatedPipeThickness;
        std::function<void()> RefreshInsulatedPipeLengths;
        std::function<void()> RefreshInsulatedPipeInputs;
        std::function<void()> RefreshSingleWallPipeThickness;
        std::function<void()> RefreshSingleWallPipeLengths;
        std::function<void()> RefreshSingleWallPipeInputs;
    };
    ChimneyRoutines chimneyRoutines;

    // Attaches a menu command: it runs guarded, and only while the user may reach it (see
    // commandAllowed); a command hidden for the user's rights or mode does nothing, however reached.
    void menuCommand(const QString& itemName, std::function<void()> handler);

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
    // What tells a row of the estimate from others of its article code as a product made one way: rows of
    // one article and equal keys are one product, which the documents and the order may merge into one line
    // (the calculators know what makes a product; unset: the article decides).
    std::function<QStringList(const forms::StringGrid& grid, int row)> productKey;
    // Run once the retail switch `N15` has switched: a price the program put into an input follows
    // the new price mode.
    std::function<void()> followPriceMode;
    // Run once the catalogue editor has closed: the goods page shows its item as the catalogue now holds it.
    std::function<void()> followCatalogue;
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
    // run as soon as the command has ended. Only the clock's time goes on: it touches nothing else.
    void guarded(const std::function<void()>& command);
    // A command from the view: guarded, and an error that escapes it is shown in an error box.
    void runCommand(const std::function<void()>& command);
    // A menu item's click handler that runs the command guarded.
    forms::Handler command(std::function<void()> handler);
    bool commandRunning() const { return m_commandDepth > 0; }
    // Runs the action when the running command has ended (once per key), or now when none runs.
    void afterCommand(const QString& key, std::function<void()> action);

    // Asks the window to close, as the menu "Выход", the close box and the countdown do: runs the
    // closing rules and returns whether the window closed; every further window is hidden with it. A
    // close asked while one is still asking is ignored, so questions never stack.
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
    void createTimers();
    void createFurtherWindows();
    void leaveCommand();
    void tidyEstimate();

    forms::Ui& m_ui;
    Session m_session;
    forms::StringGrid* m_glavtab = nullptr;
    std::unique_ptr<forms::Form> m_form11;
    std::vector<std::unique_ptr<forms::Form>> m_windows;
    std::vector<forms::Form*> m_windowOrder;
    LoginWindow* m_login = nullptr;
    std::unique_ptr<db::Databases> m_databases;
    settings::SettingsContext m_settingsContext;
    QString m_skin;
    int m_commandDepth = 0;
    std::vector<std::pair<QString, std::function<void()>>> m_afterCommand;
    bool m_closing = false;
    bool m_closed = false;
};

// "Сегодня: <weekday> <dd> <month> <yyyy>г.  Время: hh:mm:ss"
QString ClockText(const QDateTime& t);

}  // namespace app

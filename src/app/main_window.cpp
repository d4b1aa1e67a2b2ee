/*
 * Assembles the main window with its menus, shell, estimate grid, timers and further windows, and
 * controls how commands run and how the program closes. Commands go through guarded, which counts
 * nesting; work handed to afterCommand waits until the outermost command has ended. The clock
 * timer uses the same count to leave the estimate alone while a command is busy. The window owns
 * the other windows, finds them by class name, and hides them all when it closes.
 */
#include "app/main_window.h"

#include "app/first_show.h"
#include "app/help_windows.h"
#include "app/login_window.h"
#include "app/main_menus.h"
#include "app/shell.h"
#include "app/table_file_commands.h"
#include "app/timers.h"
#include "db/databases.h"
#include "forms/status_bar.h"
#include "settings/settings_files.h"
#include "util/error.h"
#include "estimate/grid_routines.h"
#include "estimate/table_file.h"

#include <QLocale>
#include <algorithm>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace app {

// The order of the steps matters. The menus exist before they are wired, m_form11 before the
// window list takes its pointer, and the commands are attached before the loop that wraps them.
MainWindow::MainWindow(forms::Ui& ui, Session session)
    : forms::Form(u"TKolvane"_s, u"Stavlo"_s), m_ui(ui), m_session(std::move(session))
{
    // The lambda looks at moveFocus when it is called, not now, so the hook can be set further
    // down and replaced later.
    m_settingsContext = {m_session.programFolder, &m_ui, &coefficients, &loadedSettings, [this](forms::Control& c) {
                             if (moveFocus) moveFocus(c);
                         }};
    // The tool is started detached and goes on running when this program ends. The result of the
    // start is dropped.
    startProgram = [](const QString& program) { QProcess::startDetached(program, {}); };
    // The model keeps the focus and the selection; the view follows them.
    moveFocus = [](forms::Control& c) {
        // The focus is set on the form that holds the control, which may be another window than
        // this one.
        if (c.form()) c.form()->setFocus(c);
    };
    selectAll = [](forms::Control& c) {
        // A control that is not an Edit is passed over silently.
        if (auto* edit = dynamic_cast<forms::Edit*>(&c)) edit->selectAll();
    };
    // The close box runs the closing rules, as "Выход" does; Escape does not close the program.
    onClose = [this] { close(); };
    setDialog(false);
    // Set directly and not through setSkin, so no skin change is announced during construction.
    m_skin = kLightSkin;

    app::createMenus(*this);
    buildShell(*this);

    // The progress panel of long commands (appending files, documents, the recalculation): hidden
    // at rest, its gauge filling it.
    auto& progressPanel = add<forms::Panel>(u"sPanel27"_s, nullptr);
    progressPanel.setAlign(forms::Align::Top);
    progressPanel.setGeometry({0, 0, 400, 20});
    progressPanel.setVisible(false);
    auto& progress = add<forms::Gauge>(u"sGauge1"_s, &progressPanel);
    progress.setAlign(forms::Align::Client);
    progress.setMaxValue(0);

    m_glavtab = &add<forms::StringGrid>(u"glavtab"_s, nullptr);
    m_glavtab->setAlign(forms::Align::Client);
    estimate::setUpGrid(*m_glavtab);
    m_glavtab->onSelectCell = [this](int c, int r, bool& can) { glavtabSelectCell(c, r, can); };
    // selectedRow is read at each drawing, so the colours follow the selection.
    m_glavtab->cellColor = [this](int c, int r) { return estimate::DrawTableCell(*m_glavtab, c, r, selectedRow); };

    // The material codes found by the material reports; never shown.
    add<forms::ListBox>(u"SpisKodM"_s, nullptr).setVisible(false);

    createTimers();
    // Must come before createFurtherWindows, which puts this pointer into m_windowOrder and would
    // otherwise store null.
    m_form11 = createForm11();
    createFurtherWindows();
    FormCreate(*this);
    programFilesDir = ReadProgramFilesDir();
    // Dropped files are no menu command: they are counted as a running command but are not checked
    // by commandAllowed.
    onFilesDropped = [this](const QStringList& paths) { guarded([&] { DropTableFiles(*this, paths); }); };
    wireTableFileCommands(*this);
    wireShellCommands(*this);
    // Every menu command, whoever attached it, runs only while the user may reach it.
    for (const auto& c : controls()) {
        auto* item = dynamic_cast<forms::MenuItem*>(c.get());
        if (!item || !item->onClick) continue;
        // The old handler is moved into the new lambda before the lambda replaces it. Commands set
        // through menuCommand get the check twice, which changes nothing; handlers put directly on
        // onClick gain it only here.
        item->onClick = [this, name = item->name(), handler = std::move(item->onClick)] {
            if (commandAllowed(*this, name)) handler();
        };
    }
    // Each of the first four loaders marks its file as loaded only after the load has returned, so
    // a load that throws does not set the mark. The fifth fills the price-list window and sets no
    // mark.
    settingsWatch.loaders = {
        [this] {
            settings::LoadPriceSettings(*this, m_session.programFolder);
            loadedSettings.set(settings::SettingsFile::Prices);
        },
        [this] {
            settings::LoadMaterialCostSettings(*this, m_session.programFolder);
            loadedSettings.set(settings::SettingsFile::MaterialCosts);
        },
        [this] {
            settings::LoadCoefficientSettings(*this, m_session.programFolder, coefficients);
            loadedSettings.set(settings::SettingsFile::Coefficients);
        },
        [this] {
            settings::LoadStandardSettings(*this, m_session.programFolder);
            loadedSettings.set(settings::SettingsFile::Standards);
        },
        [this] { settings::LoadPriceListCoefficients(window(u"TForm7"_s), m_session.programFolder); },
    };
    settingsWatch.fileTimeText = settings::FileTimeText;
}

MainWindow::~MainWindow() = default;

// m_windows owns the windows, while m_windowOrder holds plain pointers in the order of
// furtherWindowNames. TForm11 is in the order but is owned by its own member.
void MainWindow::createFurtherWindows()
{
    for (const QString& name : furtherWindowNames()) {
        if (name == u"TForm11"_s) {
            m_windowOrder.push_back(m_form11.get());
            continue;
        }
        std::unique_ptr<forms::Form> form;
        if (name == u"TForm7"_s) {
            form = settings::createPriceListForm();
            addPriceListControls(*form);
            PriceListFormCreate(*form, m_session.accessMode);
        } else if (name == u"TForm10"_s) {
            form = createLegendWindow();
        } else if (name == u"TAboutBox1"_s) {
            form = createAboutWindow(*this);
        } else if (name == u"TForm13"_s) {
            auto login = std::make_unique<LoginWindow>(*this);
            // The typed pointer is taken before ownership moves into the general form pointer.
            m_login = login.get();
            form = std::move(login);
        } else {
            form = createPlainWindow(name);
        }
        // The pointer has to be noted before the move in the next statement, which leaves form
        // empty.
        m_windowOrder.push_back(form.get());
        m_windows.push_back(std::move(form));
    }
    // The calculator of the service menu, a window of its own.
    m_windows.push_back(createCalculatorWindow());
}

forms::Form& MainWindow::window(const QString& className) const
{
    if (className == u"TForm11"_s) return *m_form11;
    for (const auto& w : m_windows) {
        if (w->className() == className) return *w;
    }
    throw util::Error(u"Нет окна %1"_s.arg(className));
}

// Swaps a window for another of the same class name. TForm11 is not in m_windows, so offering a
// replacement for it ends in the error below.
void MainWindow::adoptWindow(std::unique_ptr<forms::Form> window)
{
    for (auto& owned : m_windows) {
        if (owned->className() != window->className()) continue;
        // The order list is updated while the old pointer is still known. The next statement
        // destroys the old window, and references to it end there.
        std::replace(m_windowOrder.begin(), m_windowOrder.end(), owned.get(), window.get());
        owned = std::move(window);
        return;
    }
    throw util::Error(u"Нет окна %1"_s.arg(window->className()));
}

LoginWindow& MainWindow::loginWindow() const
{
    return *m_login;
}

// LoginWindow::FormShow dereferences the databases, so they have to be set before the login window
// is shown.
void MainWindow::setDatabases(std::unique_ptr<db::Databases> databases)
{
    m_databases = std::move(databases);
}

void MainWindow::setSkin(const QString& skin)
{
    // Setting the current skin again is silent, so N15Click can set it without checking first.
    if (m_skin == skin) return;
    m_skin = skin;
    if (onSkinChanged) onSkinChanged(skin);
}

// Replaces any handler the item had. Whether the command is allowed is decided at each click,
// since rights and visibility can change after the wiring.
void MainWindow::menuCommand(const QString& itemName, std::function<void()> handler)
{
    menuItem(itemName).onClick = [this, itemName, handler = std::move(handler)] {
        if (commandAllowed(*this, itemName)) guarded(handler);
    };
}

void MainWindow::createTimers()
{
    struct TimerDecl {
        const char16_t* name;
        int interval;
        bool enabled;
        void (*handler)(MainWindow&);
    };
    // Only Timer1 runs from the start; the other three wait until they are enabled.
    const TimerDecl timers[] = {
        {u"Timer2", 500, false, [](MainWindow& w) { w.vremaTimer(); }},
        {u"FileOff", 60000, false, FileOffTimer},
        {u"FormOff", 1000, false, FormOffTimer},
        {u"Timer1", 300000, true, Timer1Timer},
    };
    for (const TimerDecl& t : timers) {
        auto& timer = add<forms::Timer>(QString::fromUtf16(t.name), nullptr);
        timer.setInterval(t.interval);
        timer.setEnabled(t.enabled);
        // The handler runs outside guarded, so it decides for itself what may happen during a
        // command. vremaTimer relies on this.
        timer.onTimer = [this, handler = t.handler] { handler(*this); };
    }
}

// Every entry is matched by one leaveCommand, also when the command throws; otherwise the window
// would count as busy for good. The normal call stands outside the try, so an exception from a
// waiting action cannot lower the depth twice.
void MainWindow::guarded(const std::function<void()>& command)
{
    ++m_commandDepth;
    try {
        command();
    } catch (...) {
        leaveCommand();
        throw;
    }
    leaveCommand();
}

void MainWindow::leaveCommand()
{
    // "Выход" enters guarded at depth 1 and close() enters it again at depth 2. Leaving the inner
    // one brings the depth to 1 and runs nothing; the waiting actions run at 0.
    if (--m_commandDepth > 0) return;
    // The list is emptied before it is run. An action that enters guarded itself thus meets an
    // empty list and not the one being walked.
    const auto pending = std::exchange(m_afterCommand, {});
    for (const auto& [key, action] : pending) action();
}

void MainWindow::runCommand(const std::function<void()>& command)
{
    // guarded sits inside, so the depth is already restored when an exception reaches
    // forms::runCommand.
    forms::runCommand(m_ui, [&] { guarded(command); });
}

forms::Handler MainWindow::command(std::function<void()> handler)
{
    return [this, handler = std::move(handler)] { guarded(handler); };
}

// Runs the action at once when no command is running, and otherwise queues it under its key.
void MainWindow::afterCommand(const QString& key, std::function<void()> action)
{
    if (!commandRunning()) return action();
    for (const auto& pending : m_afterCommand) {
        // The first action under a key wins. Three requests with one key during a command give a
        // single run, in the place of the first.
        if (pending.first == key) return;
    }
    m_afterCommand.emplace_back(key, std::move(action));
}

bool MainWindow::close()
{
    // A second call while FormClose is still deciding returns false and does not ask again; once
    // closed, the answer is true at once.
    if (m_closed || m_closing) return m_closed;
    m_closing = true;
    bool closes = false;
    try {
        guarded([&] { closes = FormClose(*this); });
    } catch (...) {
        // Without this reset, a failed attempt would block every later one.
        m_closing = false;
        throw;
    }
    m_closing = false;
    if (!closes) return false;
    // Set before the windows are hidden, so a close() called from there returns immediately.
    m_closed = true;
    for (const char16_t* name : {u"Timer1", u"Timer2", u"FileOff", u"FormOff"}) timer(QString::fromUtf16(name)).setEnabled(false);
    // Every window of the program goes with it: a tool window left open would keep the program
    // running without its main window.
    m_form11->setVisible(false);
    for (const auto& window : m_windows) window->setVisible(false);
    setVisible(false);
    if (onClosed) onClosed();
    return true;
}

void MainWindow::FormShow()
{
    RunFirstShow(*this, Login::Asked);
}

// Differs from FormShow only in passing over the login.
void MainWindow::firstShow()
{
    RunFirstShow(*this, Login::Skipped);
}

void MainWindow::N1Click()
{
    estimate::DeleteRowGroup(*m_glavtab, selectedRow);
}

void MainWindow::N42Click()
{
    estimate::InsertRowAfterVisible(*m_glavtab, selectedRow);
}

void MainWindow::N35Click()
{
    // When SumsText gives no text, no message appears.
    if (const auto text = estimate::SumsText(*m_glavtab, viewer())) m_ui.information(*text);
}

void MainWindow::glavtabSelectCell(int, int row, bool&)
{
    selectedRow = row;
}

void MainWindow::glavtabMouseDown(int col, int row)
{
    // Row 0 and column 0 are excluded along with everything outside the grid: with 10 rows, rows 1
    // to 9 count.
    if (row <= 0 || col <= 0 || row >= m_glavtab->rowCount() || col >= m_glavtab->colCount()) return;
    estimate::SelectGridCell(*m_glavtab, row, col);
    // The cell is selected first because this test and the menu's row commands work on
    // selectedRow. A row of height 0 opens no menu.
    if (m_glavtab->rowHeight(selectedRow) >= 1 && onPopupRequested) onPopupRequested();
}

void MainWindow::vremaTimer()
{
    // The clock goes on while a command waits for the user (a modal window, a question): a stopped
    // clock makes the program look hung. The estimate is tidied only between commands.
    label(u"sLabelFX2"_s).setCaption(ClockText(m_ui.now()));
    if (commandRunning()) return;
    // Tidying counts as a command too, so work passed to afterCommand meanwhile waits until it is
    // done.
    guarded([this] { tidyEstimate(); });
}

// Runs on every clock tick that finds no command running, so a step added here is repeated
// continually.
void MainWindow::tidyEstimate()
{
    estimate::RenumberTableRows(*m_glavtab);
    estimate::FitColumnWidth(*m_glavtab, 0, m_ui, &tidiedColumnWidths);
    estimate::FitTableRowHeights(*m_glavtab, m_ui, &tidiedRowHeights);
    // Columns fitted since the last tick are hidden again before they are seen.
    estimate::hideColumns(*m_glavtab, viewer());
}

QString ClockText(const QDateTime& t)
{
    // The locale is fixed, so the text is Russian whatever the system's language. The standalone
    // forms give the nominative, "март" and not "марта". Day and time are padded: day 5 shows as
    // 05, and 9:07:03 as 09:07:03.
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QDate d = t.date();
    return u"Сегодня: "_s + ru.standaloneDayName(d.dayOfWeek(), QLocale::LongFormat) + u' '
           + d.toString(u"dd"_s) + u' ' + ru.standaloneMonthName(d.month(), QLocale::LongFormat) + u' '
           + d.toString(u"yyyy"_s) + u"г.  Время: "_s + t.time().toString(u"HH:mm:ss"_s);
}

}  // namespace app

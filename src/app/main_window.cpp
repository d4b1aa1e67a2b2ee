#include "app/main_window.h"

#include "app/table_file_commands.h"
#include "app/timers.h"
#include "estimate/grid_routines.h"
#include "estimate/table_file.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace app {

MainWindow::MainWindow(forms::Ui& ui, Session session)
    : forms::Form(u"TKolvane"_s, u"Stavlo"_s), m_ui(ui), m_session(std::move(session))
{
    createMenus();

    auto& clock = add<forms::Label>(u"sLabelFX2"_s, nullptr);
    clock.setCaption(QString());

    m_glavtab = &add<forms::StringGrid>(u"glavtab"_s, nullptr);
    estimate::setUpGrid(*m_glavtab);
    m_glavtab->onSelectCell = [this](int c, int r, bool& can) { glavtabSelectCell(c, r, can); };
    m_glavtab->cellColor = [this](int c, int r) { return estimate::DrawTableCell(*m_glavtab, c, r, selectedRow); };

    // The material codes found by the material reports; never shown.
    add<forms::ListBox>(u"SpisKodM"_s, nullptr).setVisible(false);

    createTimers();
    m_form11 = createForm11();
    baseCaption = caption();
    programFilesDir = ReadProgramFilesDir();
    onFilesDropped = [this](const QStringList& paths) { guarded([&] { DropTableFiles(*this, paths); }); };
    wireTableFileCommands(*this);
}

void MainWindow::createTimers()
{
    struct Spec {
        const char16_t* name;
        int interval;
        bool enabled;
        void (*handler)(MainWindow&);
    };
    const Spec timers[] = {
        {u"Timer2", 500, false, [](MainWindow& w) { w.vremaTimer(); }},
        {u"FileOff", 60000, false, FileOffTimer},
        {u"FormOff", 1000, false, FormOffTimer},
        {u"Timer1", 300000, true, Timer1Timer},
    };
    for (const Spec& t : timers) {
        auto& timer = add<forms::Timer>(QString::fromUtf16(t.name), nullptr);
        timer.setInterval(t.interval);
        timer.setEnabled(t.enabled);
        timer.onTimer = [this, handler = t.handler] { handler(*this); };
    }
}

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
    if (--m_commandDepth > 0) return;
    const auto pending = std::exchange(m_afterCommand, {});
    for (const auto& [key, action] : pending) action();
}

void MainWindow::runCommand(const std::function<void()>& command)
{
    forms::runCommand(m_ui, [&] { guarded(command); });
}

forms::Handler MainWindow::command(std::function<void()> handler)
{
    return [this, handler = std::move(handler)] { guarded(handler); };
}

void MainWindow::afterCommand(const QString& key, std::function<void()> action)
{
    if (!commandRunning()) return action();
    for (const auto& pending : m_afterCommand) {
        if (pending.first == key) return;
    }
    m_afterCommand.emplace_back(key, std::move(action));
}

bool MainWindow::close()
{
    if (m_closed || m_closing) return m_closed;
    m_closing = true;
    bool closes = false;
    try {
        guarded([&] { closes = FormClose(*this); });
    } catch (...) {
        m_closing = false;
        throw;
    }
    m_closing = false;
    if (!closes) return false;
    m_closed = true;
    for (const char16_t* name : {u"Timer1", u"Timer2", u"FileOff", u"FormOff"}) timer(QString::fromUtf16(name)).setEnabled(false);
    m_form11->setVisible(false);
    setVisible(false);
    if (onClosed) onClosed();
    return true;
}

void MainWindow::createMenus()
{
    struct Item {
        const char16_t* name;
        const char16_t* caption;
        const char16_t* shortcut;
    };
    auto& mainMenu = add<forms::Menu>(u"MainMenu1"_s, nullptr, false);
    auto& table = add<forms::MenuItem>(u"N7"_s, &mainMenu);
    table.setCaption(u"Таблица"_s);
    auto& sums = add<forms::MenuItem>(u"N36"_s, &table);
    sums.setCaption(u"Посмотреть сумму"_s);
    sums.setShortcut(u"F5"_s);
    sums.onClick = command([this] { N35Click(); });

    auto& popup = add<forms::Menu>(u"PopupMenu1"_s, nullptr, true);
    const Item popupItems[] = {
        {u"N1", u"Удалить строку", u""},
        {u"N42", u"Добавить строку", u""},
        {u"N35", u"Посмотреть сумму", u"F5"},
        {u"N34", u"Пересчитать", u""},
        {u"N44", u"Редактировать таблицу", u""},
        {u"N49", u"Отчеты", u""},
        {u"N51", u"Применить Скидку/Наценку", u""},
        {u"N40", u"Сохранить в базу(F5)", u""},
        {u"N110", u"Экспорт для 1C", u""},
    };
    for (const Item& i : popupItems) {
        auto& item = add<forms::MenuItem>(QString::fromUtf16(i.name), &popup);
        item.setCaption(QString::fromUtf16(i.caption));
        item.setShortcut(QString::fromUtf16(i.shortcut));
    }
    add<forms::MenuItem>(u"N77"_s, &control(u"N49"_s)).setCaption(u"Сохранить таблицу в файл"_s);
    menuItem(u"N40"_s).setVisible(false);
    menuItem(u"N1"_s).onClick = command([this] { N1Click(); });
    menuItem(u"N42"_s).onClick = command([this] { N42Click(); });
    menuItem(u"N35"_s).onClick = command([this] { N35Click(); });
}

void MainWindow::firstShow()
{
    estimate::writeTitles(*m_glavtab, m_session.fullMode(), m_ui);
    estimate::hideColumns(*m_glavtab, viewer());
    selectedRow = 1;
    currentRow = m_glavtab->rowCount() - 1;
    tableFileName.clear();
    autosaveName.clear();
    forcedClose = 0;
    countdown = 60;
    label(u"sLabelFX2"_s).setCaption(ClockText(m_ui.now()));
    timer(u"Timer2"_s).setEnabled(true);
    setVisible(true);
    // The log, the settings watch and the forced close exist only in the full mode.
    if (m_session.fullMode()) {
        WriteLogLine(*this, LogEntry::Entered);
        timer(u"FileOff"_s).setEnabled(true);
    }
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
    if (const auto text = estimate::SumsText(*m_glavtab, viewer())) m_ui.information(*text);
}

void MainWindow::glavtabSelectCell(int, int row, bool&)
{
    selectedRow = row;
}

void MainWindow::glavtabMouseDown(int col, int row)
{
    if (row <= 0 || col <= 0 || row >= m_glavtab->rowCount() || col >= m_glavtab->colCount()) return;
    estimate::SelectGridCell(*m_glavtab, row, col);
    if (m_glavtab->rowHeight(selectedRow) >= 1 && onPopupRequested) onPopupRequested();
}

void MainWindow::vremaTimer()
{
    if (commandRunning()) return;
    guarded([this] { tickClock(); });
}

void MainWindow::tickClock()
{
    label(u"sLabelFX2"_s).setCaption(ClockText(m_ui.now()));
    estimate::RenumberTableRows(*m_glavtab);
    estimate::FitColumnWidth(*m_glavtab, 0, m_ui);
    estimate::FitTableRowHeights(*m_glavtab, m_ui);
    // Columns fitted since the last tick are hidden again before they are seen.
    estimate::hideColumns(*m_glavtab, viewer());
}

QString ClockText(const QDateTime& t)
{
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QDate d = t.date();
    return u"Сегодня: "_s + ru.standaloneDayName(d.dayOfWeek(), QLocale::LongFormat) + u' '
           + d.toString(u"dd"_s) + u' ' + ru.standaloneMonthName(d.month(), QLocale::LongFormat) + u' '
           + d.toString(u"yyyy"_s) + u"г.  Время: "_s + t.time().toString(u"HH:mm:ss"_s);
}

}  // namespace app

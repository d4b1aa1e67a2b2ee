#include "app/table_file_commands.h"
#include "app_fixture.h"
#include "forms/status_bar.h"
#include "test_support/test_mounts.h"

#include <QFile>
#include <QStandardPaths>

using namespace app;
using namespace Qt::StringLiterals;

using TableFileCommands = AppTest;

TEST_F(TableFileCommands, SaveNewAndOpenAgain)
{
    auto& w = open();
    QList<std::pair<int, QString>> panels;
    w.setStatusPanel = [&](int panel, const QString& text) { panels.append({panel, text}); };
    addRow(u"Фланец"_s, 0);
    addRow(u"Отвод 90"_s, 36);

    // F2 without a file name asks for one; `N77` of the pop-up menu runs the same save.
    ui.queue(path(u"смета"_s));
    w.menuItem(u"N77"_s).click();
    EXPECT_EQ(w.tableFileName, path(u"смета.inf"_s));
    EXPECT_EQ(w.caption(), u"смета.inf "_s + w.baseCaption);
    EXPECT_TRUE(QFile::exists(path(u"смета.inf"_s)));
    // A second F2 saves to the same file without a dialog.
    EXPECT_EQ(N14Click(w), SaveResult::Saved);
    EXPECT_EQ(ui.dialogs().size(), 1);
    EXPECT_EQ(messages(), "message: Таблица сохранена в файл. " + path(u"смета"_s).toStdString()
                              + "\nmessage: Таблица сохранена в файл. " + path(u"смета.inf"_s).toStdString());

    w.autosaveName = u"x"_s;
    w.orderFileName = u"zakaz.inf"_s;
    ui.queue(u"no"_s);
    N11Click(w);
    EXPECT_EQ(rows(), ":24");
    EXPECT_EQ(w.tableFileName, QString());
    EXPECT_EQ(w.autosaveName, QString());
    EXPECT_EQ(w.orderFileName, QString());
    EXPECT_EQ(w.caption(), w.baseCaption);

    w.autosaveName = u"x"_s;
    w.orderFileName = u"zakaz.inf"_s;
    ui.queue(path(u"смета.inf"_s));  // nothing to save first: the grid is empty
    N18Click(w);
    EXPECT_EQ(rows(), "Фланец:0 Отвод 90:36 :24");
    EXPECT_EQ(w.tableFileName, path(u"смета.inf"_s));
    EXPECT_EQ(w.caption(), u"смета.inf "_s + w.baseCaption);
    EXPECT_EQ(w.autosaveName, QString());
    EXPECT_EQ(w.orderFileName, QString());
    EXPECT_EQ(panels, (QList<std::pair<int, QString>>{{1, {}}, {1, {}}}));
    EXPECT_FALSE(ui.answersLeft());
}

TEST_F(TableFileCommands, SaveAsAddsTheExtensionUnlessItIsThere)
{
    auto& w = open();
    addRow(u"r1"_s);
    const struct { const char* chosen; const char* written; } cases[] = {
        {"a", "a.inf"}, {"b.inf", "b.inf"}, {"c.INF", "c.INF.inf"}};
    for (const auto& c : cases) {
        ui.clearMessages();
        ui.queue(path(QString::fromUtf8(c.chosen)));
        N46Click(w);
        EXPECT_EQ(w.tableFileName, path(QString::fromUtf8(c.written)));
        EXPECT_TRUE(QFile::exists(path(QString::fromUtf8(c.written)))) << c.written;
        EXPECT_EQ(messages(), "message: Файл сохранен!!! " + path(QString::fromUtf8(c.chosen)).toStdString());
    }
}

TEST_F(TableFileCommands, CancellingTheSaveKeepsTheEstimate)
{
    auto& w = open();
    addRow(u"r1"_s);
    // Yes to saving, then the save dialog cancelled: neither the open dialog nor a new estimate.
    for (auto command : {N18Click, N11Click}) {
        ui.queue(u"yes"_s);
        ui.queue(u"cancel"_s);
        command(w);
        ui.queue(u"cancel"_s);
        command(w);
    }
    EXPECT_EQ(rows(), "r1:24 :24");
    EXPECT_EQ(ui.dialogs().size(), 2);  // the two save dialogs
    EXPECT_FALSE(ui.answersLeft());
}

// A save through the dialog onto a file that exists asks first, naming the file the estimate would go
// to (the typed name with ".inf"): "Нет" leaves it byte for byte and ends the command as a cancelled
// dialog does, "Да" replaces it. F2 on the estimate's own file saves without a question.
TEST_F(TableFileCommands, SavingOverAnotherFileAsksFirst)
{
    auto& w = open();
    addRow(u"новая"_s);
    const QString other = tableFile(u"другая.inf"_s, {u"чужая"_s});
    const QByteArray kept = util::readFileBytes(other);
    const QString asked = u"question: Файл «другая.inf» уже существует. Заменить его? -> "_s;

    ui.queue(path(u"другая"_s));
    ui.queue(u"no"_s);
    EXPECT_EQ(N14Click(w), SaveResult::Cancelled);
    // The save offered before a new estimate: with "Нет" the estimate stays.
    ui.queue(u"yes"_s);
    ui.queue(path(u"другая.inf"_s));
    ui.queue(u"no"_s);
    N11Click(w);
    EXPECT_EQ(ui.messageLines(), QStringList({asked + u"no"_s,
                                              u"question: Хотите сохранить текущий документ, перед созданием нового? -> yes"_s,
                                              asked + u"no"_s}));
    EXPECT_EQ(util::readFileBytes(other), kept);
    EXPECT_EQ(rows(), "новая:24 :24");
    EXPECT_EQ(w.tableFileName, QString());

    ui.clearMessages();
    ui.queue(path(u"другая"_s));
    ui.queue(u"yes"_s);
    N46Click(w);
    EXPECT_EQ(w.tableFileName, other);
    EXPECT_EQ(estimate::ReadTableFile(other, grid().colCount()).cells.at(0).value(1), u"новая"_s);
    // F2 now writes the estimate's own file: no dialog, no question.
    addRow(u"еще"_s);
    EXPECT_EQ(N14Click(w), SaveResult::Saved);
    EXPECT_EQ(ui.messageLines(), QStringList({asked + u"yes"_s, u"message: Файл сохранен!!! "_s + path(u"другая"_s),
                                              u"message: Таблица сохранена в файл. "_s + other}));
    EXPECT_EQ(ui.dialogs().size(), 3);
    EXPECT_FALSE(ui.answersLeft());
}

TEST_F(TableFileCommands, AVisibleRowWithoutMaterialCodeBlocksSaving)
{
    auto& w = open();
    addRow(u"r1"_s);
    addRow(u"hidden"_s, 0, QString());  // hidden rows are not looked at, nor counted
    addRow(u"r2"_s, 24, QString());
    const struct { void (*command)(MainWindow&); const char* answer; const char* message; } cases[] = {
        {[](MainWindow& m) { EXPECT_EQ(N14Click(m), SaveResult::Refused); }, nullptr, "Удалите пустые строки перед сохранением!!!"},
        {N46Click, nullptr, "Удалите пустые строки перед сохранением!!!"},
        {N23Click, nullptr, "Удалите пустые строки перед добавлением файла!!!"},
        {N18Click, "yes", "Удалите пустые строки перед сохранением!!!"},
        {N11Click, "yes", "Удалите пустые строки перед сохранением!"},
    };
    for (const auto& c : cases) {
        ui.clearMessages();
        if (c.answer) ui.queue(QString::fromUtf8(c.answer));
        c.command(w);
        // The refusal names the row as numbered on screen.
        EXPECT_EQ(ui.messageLines().last(), u"information: "_s + QString::fromUtf8(c.message) + u"\\nПустая строка: № 2."_s);
    }
    EXPECT_EQ(rows(), "r1:24 hidden:0 r2:24 :24");
    EXPECT_TRUE(ui.dialogs().isEmpty());
}

TEST_F(TableFileCommands, ARefusedFileLeavesTheEstimateAndItsFileName)
{
    auto& w = open();
    addRow(u"r1"_s);
    ui.queue(path(u"own.inf"_s));
    N14Click(w);
    util::writeTextLines(path(u"foreign.inf"_s), {u"[Settings]"_s});
    QStringList cut = util::readTextLines(tableFile(u"cut.inf"_s, {u"x"_s}));
    util::writeTextLines(path(u"cut.inf"_s), cut.mid(0, 100));

    ui.clearMessages();
    for (const QString& file : {path(u"foreign.inf"_s), path(u"cut.inf"_s), path(u"missing.inf"_s)}) {
        ui.queue(u"no"_s);
        ui.queue(file);
        N18Click(w);
    }
    const QStringList m = ui.messageLines();
    ASSERT_EQ(m.size(), 6);
    EXPECT_EQ(m[1], u"information["_s + path(u"foreign.inf"_s)
                        + u"]: Этот файл не был создан в Вашей программе. Открыть не возможно."_s);
    EXPECT_EQ(m[3], u"information: Файл \""_s + path(u"cut.inf"_s)
                        + u"\" повреждён: файл короче, чем указано в заголовке (строк 100 из 366). Открыть не возможно."_s);
    EXPECT_TRUE(m[5].startsWith(u"error: "_s) && m[5].contains(path(u"missing.inf"_s))) << m[5].toStdString();
    EXPECT_EQ(rows(), "r1:24 :24");
    EXPECT_EQ(w.tableFileName, path(u"own.inf"_s));
    EXPECT_EQ(w.caption(), u"own.inf "_s + w.baseCaption);

    // So a later F2 writes the estimate's own file, without a dialog.
    EXPECT_EQ(N14Click(w), SaveResult::Saved);
    EXPECT_EQ(util::readTextLines(path(u"foreign.inf"_s)), QStringList{u"[Settings]"_s});
}

TEST_F(TableFileCommands, AppendAndDrop)
{
    auto& w = open();
    addRow(u"r1"_s);
    addRow(u"a"_s, 0);
    addRow(u"r2"_s);  // RowCount 5
    const QString file = tableFile(u"f.inf"_s, {u"f1"_s, u"f2"_s});  // R = 4
    w.tableFileName = u"old.inf"_s;
    w.autosaveName = u"auto"_s;

    // The progress over the grid, as the user sees it while the files are read.
    auto& gauge = w.get<forms::Gauge>(u"sGauge1"_s);
    auto& panel = w.panel(u"sPanel27"_s);
    QStringList shown;
    const auto look = [&] {
        if (panel.visible() && (shown.isEmpty() || shown.last() != gauge.text())) shown << gauge.text();
    };
    gauge.subscribe(look);
    panel.subscribe(look);
    ui.queue(file);
    N23Click(w);
    EXPECT_EQ(shown, (QStringList{u"0% открытие файлов. Ждите..."_s, u"100% открытие файлов. Ждите..."_s,
                                  u"100% Завершение открытия. Ждите..."_s}));
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(rows(), "r1:24 a:0 r2:24 f1:24 f2:24 :24");
    EXPECT_EQ(ui.dialogs(), QStringList{u"Добавить файл в таблицу"_s});
    EXPECT_EQ(w.tableFileName, QString());
    EXPECT_EQ(w.autosaveName, QString());
    EXPECT_EQ(w.caption(), w.baseCaption);

    // A bad file appends nothing.
    util::writeTextLines(path(u"bad.inf"_s), util::readTextLines(file).mid(0, 200));
    util::writeTextLines(path(u"foreign.inf"_s), {u"kestum?"_s});
    ui.clearMessages();
    for (const QString& f : {path(u"bad.inf"_s), path(u"foreign.inf"_s)}) {
        ui.queue(f);
        N23Click(w);
    }
    EXPECT_EQ(rows(), "r1:24 a:0 r2:24 f1:24 f2:24 :24");
    EXPECT_TRUE(ui.messageLines()[0].endsWith(u"Добавить не возможно."_s));
    EXPECT_TRUE(ui.messageLines()[0].contains(path(u"bad.inf"_s)));
    EXPECT_EQ(ui.messageLines()[1], u"information["_s + path(u"foreign.inf"_s)
                                        + u"]: Этот файл не был создан в Вашей программе. Добавить не возможно."_s);

    // Dropping: a folder is told once, other files and foreign ones are skipped silently, the file
    // names stay.
    w.tableFileName = u"kept.inf"_s;
    ui.clearMessages();
    util::writeTextLines(path(u"note.txt"_s), {u"kestum"_s});
    QDir().mkpath(path(u"folder"_s));
    shown.clear();
    DropTableFiles(w, {path(u"folder"_s), file, path(u"note.txt"_s), path(u"foreign.inf"_s), tableFile(u"g.INF"_s, {u"g1"_s})});
    EXPECT_EQ(shown, (QStringList{u"0% Добавление файлов. Ждите..."_s, u"25% Добавление файлов. Ждите..."_s,
                                  u"50% Добавление файлов. Ждите..."_s, u"75% Добавление файлов. Ждите..."_s,
                                  u"100% Добавление файлов. Ждите..."_s}));
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(rows(), "r1:24 a:0 r2:24 f1:24 f2:24 f1:24 f2:24 g1:24 :24");
    EXPECT_EQ(messages(), "information: Папки в таблицу добавлять нельзя, только файлы!");
    EXPECT_EQ(w.tableFileName, u"kept.inf"_s);
}

TEST_F(TableFileCommands, AFailedSaveSaysSoAndKeepsTheEstimate)
{
    auto& w = open();
    addRow(u"r1"_s);
    w.tableFileName = path(u"no such folder/e.inf"_s);
    EXPECT_EQ(N14Click(w), SaveResult::Failed);
    ASSERT_EQ(ui.messageLines().size(), 1);
    EXPECT_TRUE(ui.messageLines()[0].startsWith(u"error: "_s));
    EXPECT_TRUE(ui.messageLines()[0].contains(path(u"no such folder/e.inf"_s)));

    ui.queue(u"yes"_s);  // save first: it fails, so nothing is opened
    N18Click(w);
    ui.queue(u"yes"_s);
    N11Click(w);
    EXPECT_EQ(rows(), "r1:24 :24");
    EXPECT_EQ(w.tableFileName, path(u"no such folder/e.inf"_s));
    EXPECT_TRUE(ui.dialogs().isEmpty());
}

// On a full disk the save says it failed and the estimate saved before stays whole; the autosave
// fails the same way, keeping its last file.
TEST_F(TableFileCommands, AFullDiskFailsTheSaveAndKeepsTheOldFile)
{
    auto& w = open();
    QString why;
    const auto disk = TestMount::smallDisk(path(u"disk"_s), 64 * 1024, &why);
    if (!disk) GTEST_SKIP() << why.toStdString();
    addRow(u"r1"_s);
    w.tableFileName = path(u"disk/e.inf"_s);
    ASSERT_EQ(N14Click(w), SaveResult::Saved);
    const QByteArray saved = util::readFileBytes(w.tableFileName);
    ASSERT_FALSE(saved.isEmpty());
    ui.clearMessages();

    disk->fill();
    addRow(u"r2"_s);
    EXPECT_EQ(N14Click(w), SaveResult::Failed);
    ASSERT_EQ(ui.messageLines().size(), 1);
    EXPECT_TRUE(ui.messageLines()[0].startsWith(u"error: "_s)) << ui.messageLines()[0].toStdString();
    EXPECT_EQ(util::readFileBytes(w.tableFileName), saved);
    EXPECT_EQ(QDir(path(u"disk"_s)).entryList(QDir::Files), QStringList({u"e.inf"_s, u"filler"_s}));

    // The autosave: the timer's second save finds the disk full.
    w.programFilesDir = path(u"disk/pf"_s);
    ASSERT_TRUE(QFile::remove(path(u"disk/filler"_s)));
    ASSERT_TRUE(WriteAutosave(w));
    const QString autosave = w.autosaveFolder() + u'/' + w.autosaveName + u".inf"_s;
    const QByteArray autosaved = util::readFileBytes(autosave);
    disk->fill();
    addRow(u"r3"_s);
    EXPECT_FALSE(WriteAutosave(w));
    EXPECT_EQ(util::readFileBytes(autosave), autosaved);
}

TEST_F(TableFileCommands, AutosaveNameFolderAndModes)
{
    auto& w = open();
    // The autosave folder stands in the user's application data folder.
    EXPECT_EQ(ReadProgramFilesDir(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_TRUE(ReadProgramFilesDir().startsWith(dir.path())) << ReadProgramFilesDir().toStdString();
    EXPECT_EQ(w.autosaveFolder(), dir.path() + u"/pf/Marvek"_s);
    EXPECT_EQ(AutosaveName(QDateTime(QDate(2009, 3, 4), QTime(7, 5, 9))), u"Дата(04.03.09) Время(07ч05м09с)"_s);

    auto& timer1 = w.timer(u"Timer1"_s);
    EXPECT_TRUE(timer1.enabled());
    EXPECT_EQ(timer1.interval(), 300000);
    timer1.tick();  // an empty estimate is not autosaved
    EXPECT_FALSE(QDir(w.autosaveFolder()).exists());

    addRow(u"r1"_s);
    timer1.tick();
    const QString file = w.autosaveFolder() + u"/Дата(15.01.26) Время(10ч00м00с).inf"_s;
    EXPECT_EQ(w.autosaveName, u"Дата(15.01.26) Время(10ч00м00с)"_s);
    ASSERT_TRUE(QFile::exists(file));
    // Later autosaves of the same estimate go to the same file.
    ui.setNow(ui.now().addSecs(300));
    addRow(u"r2"_s);
    timer1.tick();
    EXPECT_EQ(QDir(w.autosaveFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(estimate::ReadTableFile(file, estimate::kColumnCount).rows, 4);
    EXPECT_TRUE(ui.messageLines().isEmpty());

    // Loading it replaces the estimate without a question; the autosave name stays.
    ui.queue(u"no"_s);
    N11Click(w);
    addRow(u"other"_s);
    w.tableFileName = u"x.inf"_s;
    w.autosaveName = u"kept"_s;
    ui.queue(file);
    N13101Click(w);
    EXPECT_EQ(rows(), "r1:24 r2:24 :24");
    EXPECT_EQ(w.tableFileName, QString());
    EXPECT_EQ(w.caption(), w.baseCaption);
    EXPECT_EQ(w.autosaveName, u"kept"_s);
}

TEST_F(TableFileCommands, NoAutosaveInTheLimitedModeNorWithoutTheFolder)
{
    auto& w = open(app::kLimitedMode, false);
    addRow(u"r1"_s);
    w.timer(u"Timer1"_s).tick();
    EXPECT_FALSE(QDir(w.autosaveFolder()).exists());
    N13101Click(w);  // no autosave folder: no dialog
    EXPECT_TRUE(ui.dialogs().isEmpty());

    // An autosave folder that cannot be made: no autosave, no message.
    auto& full = open();
    addRow(u"r1"_s);
    util::writeTextLines(path(u"pf"_s), {u"a file"_s});
    full.timer(u"Timer1"_s).tick();
    EXPECT_FALSE(WriteAutosave(full));
    EXPECT_TRUE(ui.messageLines().isEmpty());
}

// A main window of the full mode on a folder of its own, whose user lets the timers tick while a
// command shows a box.
class TimersWaitForCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TickingUi ui;
    std::unique_ptr<app::MainWindow> window;

    void SetUp() override
    {
        app::Session s;
        s.programFolder = dir.path() + u'/';
        s.accessMode = app::kFullMode;
        window = std::make_unique<app::MainWindow>(ui, s);
        window->programFilesDir = dir.path();
    }
    void addRow(const QString& name)
    {
        auto& grid = window->glavtab();
        grid.setCell(1, grid.rowCount() - 1, name);
        grid.setRowCount(grid.rowCount() + 1);
    }
};

TEST_F(TimersWaitForCommands, TheAutosaveNeverSeesAHalfBuiltGrid)
{
    app::MainWindow& w = *window;
    auto& grid = w.glavtab();
    const QString file = w.autosaveFolder() + u'/' + AutosaveName(ui.now()) + u".inf"_s;
    addRow(u"before"_s);
    bool savedWhileShown = false;
    ui.whileShown = [&] {
        w.timer(u"Timer1"_s).tick();
        w.timer(u"Timer2"_s).tick();
        savedWhileShown = QFile::exists(file);
    };
    ui.queue(u"yes"_s);
    w.runCommand([&] {
        addRow(u"half"_s);
        ui.question(u"?"_s);
        addRow(u"whole"_s);
    });
    EXPECT_FALSE(savedWhileShown);
    EXPECT_EQ(grid.cell(0, 1), QString());  // nor did the clock renumber the rows
    ASSERT_TRUE(QFile::exists(file));
    const auto saved = estimate::ReadTableFile(file, estimate::kColumnCount);
    EXPECT_EQ(saved.rows, 5);
    EXPECT_EQ(saved.cells[2][1], u"whole"_s);

    // A command that fails lets the waiting autosave run too.
    QFile::remove(file);
    w.runCommand([&] {
        ui.question(u"?"_s, forms::Ok);
        throw util::Error(u"отказ"_s);
    });
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(ui.messageLines().last(), u"error: отказ"_s);
}

TEST_F(TimersWaitForCommands, TheClockGoesOnWhileACommandWaitsForTheUser)
{
    app::MainWindow& w = *window;
    auto& grid = w.glavtab();
    addRow(u"Воздуховод"_s);
    const auto clock = [&] { return w.label(u"sLabelFX2"_s).caption(); };

    QStringList shownTimes;
    ui.whileShown = [&] {
        for (const QTime t : {QTime(10, 0, 7), QTime(10, 0, 8)}) {
            ui.setNow(QDateTime(QDate(2026, 1, 15), t));
            w.timer(u"Timer2"_s).tick();
            shownTimes << clock().right(8);
        }
    };
    w.runCommand([&] { ui.information(u"Окно команды открыто"_s); });
    EXPECT_EQ(shownTimes, (QStringList{u"10:00:07"_s, u"10:00:08"_s}));
    EXPECT_EQ(grid.cell(0, 1), QString());  // the estimate waits for the command to end

    w.timer(u"Timer2"_s).tick();
    EXPECT_EQ(grid.cell(0, 1), u"1"_s);
}

TEST_F(TableFileCommands, OpenedColumnsAreHiddenByModeAndRights)
{
    const QString file = tableFile(u"t.inf"_s, {u"Воздуховод прямоугольный 500x300"_s});
    const struct { QString mode; bool rights; std::vector<int> hidden, shown; } cases[] = {
        {app::kLimitedMode, false, {12, 13, 15, 16, 17, 19, 25, 27, 28, 30, 84, 90}, {1, 11, 14, 26, 29}},
        {app::kFullMode, false, {12, 13, 15, 18, 20, 25, 27, 28, 30, 90}, {1, 14, 16, 17, 19, 29}},
        {app::kFullMode, true, {}, {1, 12, 15, 30, 84, 90}},
    };
    for (const auto& c : cases) {
        auto& w = open(c.mode, c.rights);
        ui.queue(file);
        N18Click(w);
        for (int col : c.hidden) EXPECT_EQ(grid().colWidth(col), 0) << c.mode.toStdString() << " column " << col;
        for (int col : c.shown) EXPECT_GT(grid().colWidth(col), 0) << c.mode.toStdString() << " column " << col;
        // Painted as the estimate is: the selected row, the price columns.
        EXPECT_EQ(grid().cellColor(1, 1), 0xD8E4F8u);
        EXPECT_EQ(grid().cellColor(15, 1), 0xC0DCC0u);
        EXPECT_EQ(grid().cellColor(1, 0), std::nullopt);
    }
}

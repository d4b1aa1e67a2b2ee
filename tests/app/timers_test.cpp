#include "app/table_file_commands.h"
#include "app/timers.h"
#include "app_fixture.h"

#include <QFile>
#include <QFileInfo>

using namespace app;
using namespace Qt::StringLiterals;

using Timers = AppTest;

namespace {

const QString kExitQuestion = u"question: Хотите сохранить перед выходом?"_s;

QStringList logLines(const QString& file)
{
    return QFile::exists(file) ? util::readTextLines(file) : QStringList();
}

}  // namespace

TEST_F(Timers, LogLinesOfTheFullMode)
{
    EXPECT_EQ(LogLine(QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7)), u"PC-7"_s, u"ivan"_s, LogEntry::Entered),
              u"05.01.26 - 09:03:07 - PC-7 - ivan - [ Зашел ]"_s);
    const QString who = u" - "_s + CurrentComputerName() + u" - "_s + CurrentUserName();

    auto& w = open();
    EXPECT_EQ(logLines(logFile()), QStringList{u"15.01.26 - 10:00:00"_s + who + u" - [ Зашел ]"_s});
    addRow(u"r1"_s);
    ui.queue(u"cancel"_s);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(logLines(logFile()).size(), 1);  // the window stays, nothing logged
    ui.setNow(ui.now().addSecs(3600));
    ui.queue(u"no"_s);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(logLines(logFile()).value(1), u"15.01.26 - 11:00:00"_s + who + u" - [ Вышел ]"_s);

    // The limited mode writes no log, and an empty estimate closes without a word.
    QFile::remove(logFile());
    auto& limited = open(app::kLimitedMode, false);
    addRow(u"r1"_s);
    ui.queue(u"no"_s);
    EXPECT_TRUE(limited.close());
    auto& empty = open();
    EXPECT_TRUE(empty.close());
    EXPECT_EQ(logLines(logFile()).size(), 1);  // only the entry of the last window
    EXPECT_EQ(ui.messageLines(), (QStringList{kExitQuestion + u" -> cancel"_s, kExitQuestion + u" -> no"_s,
                                              kExitQuestion + u" -> no"_s}));
}

TEST_F(Timers, ClosingRules)
{
    auto& w = open();
    int closedCalls = 0;
    w.onClosed = [&] { ++closedCalls; };
    addRow(u"r1"_s);
    addRow(u"r2"_s, 24, QString());

    ui.queue(u"cancel"_s);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.timer(u"Timer2"_s).enabled());  // the clock goes on
    // Yes with a visible row without material code: told, and the window stays unsaved.
    ui.queue(u"yes"_s);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(ui.messageLines().last(), u"information: Удалите пустые строки перед сохранением!!!\\nПустая строка: № 2."_s);

    grid().setCell(32, 2, u"1201"_s);
    // Yes, then the save dialog cancelled: the window stays rather than losing the estimate.
    ui.queue(u"yes"_s);
    ui.queue(u"cancel"_s);
    EXPECT_FALSE(w.close());
    ui.queue(u"yes"_s);
    ui.queue(path(u"end"_s));
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFile::exists(path(u"end.inf"_s)));
    EXPECT_TRUE(w.closed());
    EXPECT_FALSE(w.visible());
    EXPECT_FALSE(w.timer(u"Timer2"_s).enabled());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_TRUE(w.close());  // already closed: nothing asked
    EXPECT_EQ(closedCalls, 1);
}

TEST_F(Timers, OffInfStartsTheForcedClose)
{
    const struct { const char* name; std::optional<QStringList> off; bool starts; } cases[] = {
        {"normal", QStringList{u"1"_s}, false},
        {"trailing blank", QStringList{u"1 "_s}, true},
        {"empty first line", QStringList{QString(), u"1"_s}, true},
        {"empty file", QStringList{}, true},
        {"zero", QStringList{u"0"_s}, true},
        {"missing", std::nullopt, false},
    };
    for (const auto& c : cases) {
        QFile::remove(dataFolder() + u"/Off.inf"_s);
        if (c.off) writeData(u"Off.inf"_s, *c.off);
        auto& w = open();
        ASSERT_TRUE(w.timer(u"FileOff"_s).enabled());
        EXPECT_EQ(w.timer(u"FileOff"_s).interval(), 60000);
        w.timer(u"FileOff"_s).tick();
        EXPECT_EQ(w.forcedClose, c.starts ? 1 : 0) << c.name;
        EXPECT_EQ(w.timer(u"FileOff"_s).enabled(), !c.starts) << c.name;
        EXPECT_EQ(w.timer(u"FormOff"_s).enabled(), c.starts) << c.name;
        EXPECT_EQ(w.form11().visible(), c.starts) << c.name;
        // The estimate is autosaved at once, even an empty one.
        EXPECT_EQ(QFile::exists(w.autosaveFolder() + u'/' + w.autosaveName + u".inf"_s), c.starts) << c.name;
    }
    EXPECT_TRUE(ui.messageLines().isEmpty());

    // The limited mode has no watch.
    EXPECT_FALSE(open(app::kLimitedMode).timer(u"FileOff"_s).enabled());
}

TEST_F(Timers, ForcedCloseCountdown)
{
    writeData(u"Off.inf"_s, {u"2"_s});
    auto& w = open();
    w.baseCaption = u"Stavlo__Ver.04.03.2009 | Файл:"_s;
    w.timer(u"FileOff"_s).tick();
    const auto& form11 = w.form11();
    EXPECT_EQ(form11.caption(), u"ACHTUNG! ACHTUNG!"_s);
    EXPECT_TRUE(form11.staysOnTop());
    form11.button(u"sButton1"_s).click();  // "Ok" hides the warning; the countdown goes on
    EXPECT_FALSE(form11.visible());

    auto& formOff = w.timer(u"FormOff"_s);
    EXPECT_EQ(formOff.interval(), 1000);
    formOff.tick();
    EXPECT_EQ(w.caption(), u"Stavlo__Ver.04.03.2009 | Файл: осталось 59 сек."_s);
    for (int i = 0; i < 58; ++i) formOff.tick();
    EXPECT_EQ(w.caption(), u"Stavlo__Ver.04.03.2009 | Файл: осталось 1 сек."_s);
    EXPECT_FALSE(w.closed());
    formOff.tick();  // an empty estimate closes without a question
    EXPECT_TRUE(w.closed());
    EXPECT_TRUE(ui.messageLines().isEmpty());
    EXPECT_FALSE(formOff.enabled());
}

TEST(ForcedClose, TheCountdownNeverEndsInLostWork)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"Data"_s));
    util::writeTextLines(dir.filePath(u"Data/Off.inf"_s), {u"0"_s});
    copySampleSettings(dir.filePath(u"Data"_s));
    TickingUi ui;
    app::Session s;
    s.programFolder = dir.path() + u'/';
    s.accessMode = app::kFullMode;
    app::MainWindow w(ui, s);
    w.programFilesDir = dir.path();
    w.firstShow();
    auto& grid = w.glavtab();
    grid.setCell(1, 1, u"r1"_s);
    grid.setRowCount(3);
    w.timer(u"FileOff"_s).tick();
    const QString autosave = w.autosaveFolder() + u'/' + w.autosaveName + u".inf"_s;
    ASSERT_TRUE(QFile::exists(autosave));

    // Work done after the warning.
    grid.setCell(1, 2, u"r2"_s);
    grid.setRowCount(4);
    auto& formOff = w.timer(u"FormOff"_s);
    // The seconds keep coming while the closing asks; they neither stack questions nor close.
    ui.whileShown = [&] { formOff.tick(); };
    w.countdown = 1;
    ui.queue(u"cancel"_s);
    formOff.tick();
    EXPECT_FALSE(w.closed());
    EXPECT_EQ(ui.messageLines(), QStringList{kExitQuestion + u" -> cancel"_s});
    // The next second asks again; "No" closes with the estimate autosaved as it stands.
    ui.queue(u"no"_s);
    formOff.tick();
    EXPECT_TRUE(w.closed());
    EXPECT_EQ(ui.messageLines().size(), 2);
    EXPECT_EQ(estimate::ReadTableFile(autosave, estimate::kColumnCount).cells[1][1], u"r2"_s);
}

TEST_F(Timers, AForcedCloseThatCannotAutosaveKeepsTheWindow)
{
    writeData(u"Off.inf"_s, {u"0"_s});
    auto& w = open();
    addRow(u"r1"_s);
    util::writeTextLines(path(u"pf"_s), {u"not a folder"_s});  // the autosave folder cannot be made
    w.timer(u"FileOff"_s).tick();
    w.countdown = 1;
    ui.queue(u"no"_s);
    w.timer(u"FormOff"_s).tick();
    EXPECT_FALSE(w.closed());
    EXPECT_TRUE(w.timer(u"Timer2"_s).enabled());
    EXPECT_EQ(logLines(logFile()).size(), 1);  // no exit line for a window that stays
    // Saving it by hand lets it close.
    ui.queue(u"yes"_s);
    ui.queue(path(u"saved"_s));
    w.timer(u"FormOff"_s).tick();
    EXPECT_TRUE(w.closed());
    EXPECT_TRUE(QFile::exists(path(u"saved.inf"_s)));
}

namespace {

// The five settings files as another workstation keeps them, with their times in `TabIzm`.
struct WatchedFiles {
    QStringList names{u"setkos.inf"_s, u"setzak.inf"_s, u"setkof.inf"_s, u"setset.inf"_s, u"setprays.inf"_s};
    std::array<int, 5> loads{};
    int recalculations = 0;

    void install(AppTest& t, app::MainWindow& w)
    {
        if (!w.has(u"TabIzm"_s)) {
            auto& g = w.add<forms::StringGrid>(u"TabIzm"_s, nullptr);
            g.setColCount(3);
            g.setRowCount(6);
        }
        auto& tabIzm = w.grid(u"TabIzm"_s);
        w.settingsWatch.fileTimeText = [](const QString& path) {
            if (!QFileInfo::exists(path)) throw util::FileError(u"нет файла "_s + path);
            return QFileInfo(path).lastModified().toString(u"dd.MM.yyyy HH:mm:ss"_s);
        };
        for (int i = 0; i < 5; ++i) {
            const QString path = t.dataFolderPath(names[i]);
            util::writeTextLines(path, {u"1"_s});
            tabIzm.setCell(2, i + 1, path);
            tabIzm.setCell(1, i + 1, w.settingsWatch.fileTimeText(path));
            w.settingsWatch.loaders[i] = [this, i] { ++loads[i]; };
        }
        w.menuItem(u"N34"_s).onClick = [this] { ++recalculations; };
    }
    // Another workstation saves the file: new content, a later time.
    void change(AppTest& t, int row, int seconds)
    {
        const QString path = t.dataFolderPath(names[row - 1]);
        util::writeTextLines(path, {u"2"_s});
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
    }
};

}  // namespace

TEST_F(Timers, TheWatchReloadsSettingsChangedElsewhereAndAsksOnce)
{
    auto& w = open();
    WatchedFiles files;
    files.install(*this, w);
    auto& fileOff = w.timer(u"FileOff"_s);
    fileOff.tick();
    EXPECT_EQ(files.loads, (std::array<int, 5>{}));
    EXPECT_TRUE(ui.messageLines().isEmpty());

    files.change(*this, 1, 60);
    files.change(*this, 3, 60);
    ui.queue(u"ok"_s);
    fileOff.tick();
    EXPECT_EQ(files.loads, (std::array<int, 5>{1, 0, 1, 0, 0}));
    EXPECT_EQ(files.recalculations, 1);
    EXPECT_EQ(messages(), "question: Внимание, обновились настройки влияющие на стоимость изделия.\\n"
                          "Рекомендуется пересчитать стоимость. -> ok");
    fileOff.tick();  // seen once only
    EXPECT_EQ(files.loads, (std::array<int, 5>{1, 0, 1, 0, 0}));

    // Cancel leaves the estimate to its old prices.
    files.change(*this, 5, 120);
    ui.queue(u"cancel"_s);
    fileOff.tick();
    EXPECT_EQ(files.loads[4], 1);
    EXPECT_EQ(files.recalculations, 1);

    // A missing settings file ends the tick: the files after it are not looked at.
    QFile::remove(dataFolderPath(u"setzak.inf"_s));
    files.change(*this, 4, 180);
    fileOff.tick();
    EXPECT_EQ(files.loads, (std::array<int, 5>{1, 0, 1, 0, 1}));
    // And so does a missing Off.inf.
    writeData(u"setzak.inf"_s, {u"1"_s});
    QFile::remove(dataFolder() + u"/Off.inf"_s);
    fileOff.tick();
    EXPECT_EQ(files.loads, (std::array<int, 5>{1, 0, 1, 0, 1}));
    EXPECT_EQ(ui.messageLines().size(), 2);
}

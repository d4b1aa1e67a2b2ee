/*
 * Runs the program's start, from the files in the data folder to the first show of the main
 * window, and checks which menu items, pages, timers and status texts are left. A test writes its
 * data files or changes the users database, sets `login` if the login window needs an answer, and
 * only then calls create() or show(), because the window takes in that state while it starts. The
 * full mode passes through the login and takes over the user's rights and mode. The limited mode
 * asks nothing and works from `man.inf` and a fixed list.
 */
#include "app/first_show.h"
#include "app/main_menus.h"
#include "app/shell.h"
#include "app/shell_pages.h"
#include "app/splash_window.h"
#include "shell_fixture.h"

using namespace app;
using namespace Qt::StringLiterals;

using StartUp = ShellTest;

namespace {

// Lower case matters here: the login test first types the same word with a capital and expects a
// refusal.
const QString kAdmin = u"stavlo"_s;

// The 29 menu items the limited mode hides after `man.inf` has been applied.
constexpr const char16_t* kHiddenInLimitedMode[] = {
    u"N4",  u"N20",                                                                            // main menu
    u"N5",  u"N24",                                                                            // "Сервис"
    u"N52", u"N63", u"N1C1", u"N66",                                                           // "Таблица"
    u"N74", u"N60", u"N58",  u"N70", u"N71", u"N17", u"N50", u"N31", u"N29",                   // "Отчеты"
    u"N51", u"N40", u"N110",                                                                   // pop-up menu
    u"N75", u"N59", u"N57",  u"N73", u"N72", u"N16", u"G1",  u"N30", u"N25",                   // its "Отчеты"
};

// What every first show leaves, whatever the mode: no page tab, the start page, the status bar.
void expectShellAfterFirstShow(const MainWindow& w, const QStringList& status)
{
    auto& pages = w.pageControl(u"PageControl1"_s);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run.
    ASSERT_EQ(pages.pages().size(), 103u);
    for (const forms::TabSheet* page : pages.pages()) EXPECT_FALSE(page->tabVisible()) << page->name().toStdString();
    EXPECT_EQ(pages.activePageIndex(), kStartPageIndex);
    EXPECT_EQ(pages.activePage()->caption(), u"Приветсвие"_s);
    EXPECT_TRUE(w.tabSheet(u"sTabSheet10"_s).tabVisible());  // the price settings keep their sub-tab
    // The first two panels are skipped, and the rest must match as a whole list, so a sixth panel
    // would fail here as well as a changed text. The limits text is therefore panel 2 counted from
    // 0, which the limited mode test reads directly.
    EXPECT_EQ(status.mid(2), (QStringList{u"Ограничения: Вкл."_s, u"Расчет: \"Опт\""_s, u"Ред.: Выкл."_s}));
    EXPECT_TRUE(w.timer(u"Timer2"_s).enabled());
    EXPECT_EQ(w.selectedRow, 1);
    // Rows count from 0 and row 0 holds the titles, so the last row is rowCount() - 1.
    EXPECT_EQ(w.currentRow, w.glavtab().rowCount() - 1);
}

}  // namespace

// The first line of the file is a day number. 39876 gives 04.03.2009, and 40152, which is 276 days
// more, gives 05.12.2009. A fraction after a decimal comma is the time of day and does not change
// the date. A word, an empty file or a missing file all fall back to 30.07.2008. The mode chooses
// only the name in front.
TEST_F(StartUp, CaptionCarriesTheDataVersionDate)
{
    const struct { QString mode; QStringList file; QString caption; } cases[] = {
        {kFullMode, {u"39876"_s}, u"Stavlo__Ver.04.03.2009 | Файл:"_s},
        {kLimitedMode, {u"39876,75"_s}, u"Zelvik__Ver.04.03.2009 | Файл:"_s},
        {kFullMode, {u"40152"_s}, u"Stavlo__Ver.05.12.2009 | Файл:"_s},
        {kFullMode, {u"сорок"_s}, u"Stavlo__Ver.30.07.2008 | Файл:"_s},
        {kFullMode, {}, u"Stavlo__Ver.30.07.2008 | Файл:"_s},
    };
    for (const auto& c : cases) {
        // Written before create(), since the caption is already expected to be complete when the
        // window is returned.
        writeData(u"IdentUbd.inf"_s, c.file);
        auto& w = create(c.mode);
        EXPECT_EQ(w.caption(), c.caption);
        // The table commands put the file name in front of baseCaption and go back to it when no
        // file is open, so it has to carry the date too.
        EXPECT_EQ(w.baseCaption, c.caption);
    }
    // A missing file is a case apart from the empty one in the table.
    QFile::remove(dataFolderPath(u"IdentUbd.inf"_s));
    EXPECT_EQ(create().caption(), u"Stavlo__Ver.30.07.2008 | Файл:"_s);
}

// The line is compared as it stands, with no trimming and no folding of case. A trailing space or
// a small first letter makes a mode that is neither of the two, and then neither the picture nor
// the text appears.
TEST_F(StartUp, SplashReadsTheModeExactly)
{
    const struct { QString line; bool picture, text; } cases[] = {
        {u"Marvek"_s, true, false}, {u"Zelvik"_s, false, true}, {u"Marvek "_s, false, false}, {u"marvek"_s, false, false}};
    for (const auto& c : cases) {
        QDir().mkpath(dataFolderPath(u"pict"_s));
        writeData(u"pict/verid.inf"_s, {c.line});
        SplashWindow splash(programFolder());
        EXPECT_EQ(splash.accessMode(), c.line);
        EXPECT_EQ(splash.image(u"Image1"_s).visible(), c.picture) << c.line.toStdString();
        EXPECT_EQ(splash.label(u"sLabelFX1"_s).visible(), c.text) << c.line.toStdString();
        EXPECT_TRUE(splash.waiting());
        // A single tick ends the wait, whatever the mode was.
        splash.timer(u"Timer1"_s).tick();
        EXPECT_FALSE(splash.waiting());
    }
    QFile::remove(dataFolderPath(u"pict/verid.inf"_s));
    EXPECT_EQ(ReadAccessMode(programFolder()), QString());
}

// The space after the name makes the mode unknown. The window closes before any login and without
// a message, and the clock timer is never left running.
TEST_F(StartUp, AnUnknownModeEndsTheProgramAtTheFirstShow)
{
    auto& w = show(u"Marvek "_s);
    EXPECT_TRUE(w.closed());
    EXPECT_EQ(loginShown, 0);
    EXPECT_TRUE(ui.messageLines().isEmpty());
    EXPECT_FALSE(w.timer(u"Timer2"_s).enabled());
}

// A record takes three lines: the name of an edit, the name of its label and a Boolean. Records
// are applied in order until one is bad; those before it stay applied and those after it are not
// read.
TEST_F(StartUp, InputSwitchesStopAtTheFirstBadRecord)
{
    auto& w = create();
    // The controls are added after create() and before the switches are applied, because the
    // records find them by name.
    auto& page = w.tabSheet(u"TabSheet5"_s);
    for (int i = 1; i <= 3; ++i) {
        w.add<forms::Edit>(u"sEditT%1"_s.arg(i), &page);
        w.add<forms::Label>(u"sLabelT%1"_s.arg(i), &page);
    }
    QDir().mkpath(dataFolderPath(u"pict"_s));
    writeData(u"pict/sko.inf"_s, {u"sEditT1"_s, u"sLabelT1"_s, u"0"_s, u"sEditT2"_s, u"нет"_s, u"False"_s,
                                  u"sEditT3"_s, u"sLabelT3"_s, u"0"_s});
    ApplyInputSwitches(w);
    EXPECT_FALSE(w.edit(u"sEditT1"_s).enabled());
    EXPECT_FALSE(w.label(u"sLabelT1"_s).enabled());
    // The edit of the second record exists but its label does not. Both names must be good before
    // either control is touched, so sEditT2 stays enabled.
    EXPECT_TRUE(w.edit(u"sEditT2"_s).enabled());
    // This record is good in itself and would disable the edit, but it comes after the bad one.
    EXPECT_TRUE(w.edit(u"sEditT3"_s).enabled());
    // A label named where an edit belongs, or a word that is no Boolean, ends it as well.
    writeData(u"pict/sko.inf"_s, {u"sEditT3"_s, u"sLabelT3"_s, u"да"_s});
    ApplyInputSwitches(w);
    EXPECT_TRUE(w.edit(u"sEditT3"_s).enabled());
    writeData(u"pict/sko.inf"_s, {u"sEditT3"_s, u"sLabelT3"_s, u"TRUE"_s, u"sLabelT1"_s, u"sLabelT1"_s, u"0"_s});
    ApplyInputSwitches(w);
    EXPECT_TRUE(w.label(u"sLabelT1"_s).visible());
    EXPECT_FALSE(w.label(u"sLabelT1"_s).enabled());  // unchanged: the record was refused
}

TEST_F(StartUp, LoginAsksUntilThePasswordIsRightAndTakesTheUsersRights)
{
    // The callback runs while show() has the login window open, so it must be set beforehand, and
    // its checks see the window as the user would.
    login = [](LoginWindow& l) {
        EXPECT_EQ(l.combo(u"sDBLookupComboBox1"_s).text(), u"Администратор"_s);
        EXPECT_TRUE(l.edit(u"sDBEdit1"_s).text().isEmpty());  // no control holds the stored password
        typeAndEnter(l, u"Stavlo"_s);  // letter case counts
        EXPECT_TRUE(l.label(u"sLabel4"_s).visible());
        EXPECT_EQ(l.label(u"sLabel4"_s).caption(), u"Не верный пароль"_s);
        EXPECT_TRUE(l.visible());
        l.edit(u"sEdit1"_s).typeChar(u'x', 0, 6);  // the first key hides the label
        EXPECT_FALSE(l.label(u"sLabel4"_s).visible());
        // Clears what the key press left, so that it cannot become part of the next password.
        l.edit(u"sEdit1"_s).setText(QString());
        typeAndEnter(l, kAdmin);
    };
    auto& w = show();
    // Both attempts happen in one window: a wrong password does not close it and open another.
    EXPECT_EQ(loginShown, 1);
    EXPECT_FALSE(w.closed());
    EXPECT_TRUE(w.session().rightsLevel);
    EXPECT_EQ(w.session().accessMode, kFullMode);
    EXPECT_FALSE(w.loginWindow().visible());
    EXPECT_TRUE(w.loginWindow().edit(u"sEdit1"_s).text().isEmpty());  // the typed password is not kept
    // The rights of full access show every command the design hides, in both menus; the items
    // without a command stay hidden.
    for (const char16_t* item : {u"N71", u"N72", u"N50", u"G1", u"N29", u"N25", u"N31", u"N30", u"N43", u"N45",
                                 u"N66", u"N8", u"N4", u"N5"}) {
        EXPECT_TRUE(shown(item)) << QString::fromUtf16(item).toStdString();
    }
    for (const char16_t* item : {u"N40", u"N63", u"N24"}) EXPECT_FALSE(shown(item)) << QString::fromUtf16(item).toStdString();
    expectShellAfterFirstShow(w, statusTexts());
    EXPECT_EQ(w.glavtab().cell(12, 0), u"Sчист, 1шт,м2"_s);  // the full mode's titles
    // The log and the FileOff timer belong to the full mode; the limited mode has neither.
    EXPECT_TRUE(QFile::exists(logFile()));
    EXPECT_TRUE(w.timer(u"FileOff"_s).enabled());
    EXPECT_EQ(w.label(u"sLabel1310"_s).tag(), 1);
    EXPECT_TRUE(ui.messageLines().isEmpty());
}

// The program starts in the full mode, and the mode stored with the chosen user takes its place
// once the password is accepted. Titles, captions and the log must follow the user's mode, not the
// one read at the start.
TEST_F(StartUp, AnotherUsersModeReplacesTheStartUpMode)
{
    addLimitedUser();
    login = [](LoginWindow& l) {
        // The index counts from 0, so 1 picks the second user, the one just added.
        l.combo(u"sDBLookupComboBox1"_s).userSelect(1);
        EXPECT_EQ(l.label(u"sDBText1"_s).caption(), kLimitedMode);
        typeAndEnter(l, u"секрет"_s);
    };
    auto& w = show();
    EXPECT_FALSE(w.session().rightsLevel);
    EXPECT_EQ(w.session().accessMode, kLimitedMode);
    // The menu rights of limited access hide what the limited mode hides; the limited mode's titles
    // and captions, no log ...
    for (const char16_t* item : kHiddenInLimitedMode) EXPECT_FALSE(shown(item)) << QString::fromUtf16(item).toStdString();
    for (const char16_t* item : {u"N43", u"N45", u"N8"}) EXPECT_FALSE(shown(item)) << QString::fromUtf16(item).toStdString();
    EXPECT_TRUE(shown(u"N38"));
    EXPECT_TRUE(shown(u"N14"));
    EXPECT_TRUE(w.glavtab().cell(12, 0).isEmpty());
    EXPECT_EQ(w.menuItem(u"N14"_s).caption(), u"СОХРАНИТЬ ТАБЛИЦУ ДЛЯ ОТПРАВКИ ЗАКАЗА"_s);
    EXPECT_TRUE(w.menuItem(u"N77"_s).isDefault());
    EXPECT_FALSE(QFile::exists(logFile()));
    EXPECT_FALSE(w.timer(u"FileOff"_s).enabled());
    // ... but not the limited start-up's hiding of the settings.
    EXPECT_TRUE(w.control(u"PageControl2"_s).visible());
    EXPECT_TRUE(w.menuItem(u"N12"_s).visible());
}

// A login window that returns without an answer counts as cancelled, just like a press on the
// cancel button. The second pass leaves the callback doing nothing to show this.
TEST_F(StartUp, CancelOrNoAnswerEndsTheProgram)
{
    for (bool pressCancel : {true, false}) {
        login = [pressCancel](LoginWindow& l) {
            if (pressCancel) l.button(u"sButton2"_s).click();
        };
        auto& w = show();
        EXPECT_TRUE(w.closed());
        EXPECT_FALSE(w.session().rightsLevel);
        EXPECT_TRUE(w.loginWindow().cancelled());
        EXPECT_FALSE(w.timer(u"Timer2"_s).enabled());
        // The mode is still the full one here, so the missing file shows that the log is not begun
        // until a login succeeds.
        EXPECT_FALSE(QFile::exists(logFile()));
        EXPECT_TRUE(ui.messageLines().isEmpty());
    }
}

TEST_F(StartUp, WithoutTheUsersDatabaseTheFullModeSaysSoAndEnds)
{
    QFile::remove(dataFolderPath(u"sql/TovarBase.sql"_s));
    // The login needs the users from this database, so the failure is told before the login window
    // could appear.
    auto& w = show();
    EXPECT_TRUE(w.closed());
    EXPECT_EQ(loginShown, 0);
    ASSERT_EQ(ui.messageLines().size(), 1);
    EXPECT_TRUE(ui.messageLines()[0].startsWith(u"error: Ошибка базы данных TovarBase"_s)) << messages();
}

// Menu rights are rows that each set one item. With no rows the menus keep their design: N71 stays
// hidden and N4 visible.
TEST_F(StartUp, RightsWithoutRowsChangeNoMenuAndAHiddenEditModeIsDisabled)
{
    sql(u"DELETE FROM MenuDostup"_s);
    login = [](LoginWindow& l) { typeAndEnter(l, kAdmin); };
    auto& w = show();
    EXPECT_FALSE(w.closed());
    EXPECT_FALSE(shown(u"N71"));  // as designed
    EXPECT_TRUE(shown(u"N4"));
    expectShellAfterFirstShow(w, statusTexts());

    // The second row names no menu item, and the show must still apply the first one.
    sql(u"INSERT INTO MenuDostup (id, idDostup, NamMenu, MenVis) VALUES (1, TRUE, 'N41', FALSE), (2, TRUE, 'Nothing', TRUE)"_s);
    auto& again = show();
    EXPECT_FALSE(again.menuItem(u"N41"_s).visible());
    EXPECT_FALSE(again.menuItem(u"N41"_s).enabled());
    bool ran = false;
    // The handler is replaced so that a click that got through would set the flag; hiding alone
    // would not stop a shortcut, which is why the item must be disabled as well.
    again.menuItem(u"N41"_s).onClick = [&] { ran = true; };
    again.menuItem(u"N41"_s).click();  // what F9 does
    EXPECT_FALSE(ran);
}

TEST_F(StartUp, LimitedModeHidesTheFixedListAfterManInf)
{
    QDir().mkpath(dataFolderPath(u"pict"_s));
    // Pairs of an item and a Boolean, where False hides and -1 or 1 shows. N52 is shown here yet
    // expected hidden below, which proves that the fixed list is applied after the file and
    // overrides it.
    writeData(u"pict/man.inf"_s, {u"N32"_s, u"False"_s, u"N43"_s, u"-1"_s, u"N52"_s, u"1"_s});
    auto& w = show(kLimitedMode);
    EXPECT_EQ(loginShown, 0);
    EXPECT_FALSE(shown(u"N32"));
    EXPECT_TRUE(shown(u"N43"));
    for (const char16_t* item : kHiddenInLimitedMode) EXPECT_FALSE(shown(item)) << QString::fromUtf16(item).toStdString();
    EXPECT_TRUE(w.menuItem(u"N41"_s).enabled());
    for (const char16_t* item : {u"N14", u"N77", u"N78", u"N36", u"N33", u"N41", u"N38", u"N47", u"N76", u"N9"}) {
        EXPECT_TRUE(commandAllowed(w, QString::fromUtf16(item))) << QString::fromUtf16(item).toStdString();
    }
    for (const char16_t* name : {u"PageControl2", u"sPageControl1", u"sPageControl2", u"sPageControl3", u"sTabSheet86"}) {
        EXPECT_FALSE(w.control(QString::fromUtf16(name)).visible());
    }
    EXPECT_FALSE(shown(u"N12"));
    EXPECT_FALSE(shown(u"N15"));
    expectShellAfterFirstShow(w, statusTexts());
    EXPECT_TRUE(w.glavtab().cell(12, 0).isEmpty());
    EXPECT_FALSE(w.timer(u"FileOff"_s).enabled());
    EXPECT_TRUE(ui.messageLines().isEmpty());

    // A command hidden by the mode does nothing, however it is reached.
    w.menuItem(u"N5"_s).click();
    EXPECT_FALSE(w.window(u"TForm7"_s).visible());
    // Nor could its window make a price list.
    for (const QString& button : {u"Button46"_s, u"Button1"_s}) EXPECT_FALSE(w.window(u"TForm7"_s).button(button).visible());
    // The click must change neither the check mark nor the status text, so the limits cannot be
    // switched off in this mode.
    w.menuItem(u"N12"_s).click();
    EXPECT_FALSE(w.menuItem(u"N12"_s).checked());
    EXPECT_EQ(status().panelText(2), u"Ограничения: Вкл."_s);
}

// The fixed list is applied only when `man.inf` was read to its end without a fault. N12, N15 and
// the settings pages do not depend on the file and are hidden in every case.
TEST_F(StartUp, LimitedModeWithoutAGoodManInfLeavesTheFixedListVisible)
{
    QDir().mkpath(dataFolderPath(u"pict"_s));
    // The empty list stands for no file at all. The other two begin with a good pair and then
    // fail, one on an unknown item and one on a word that is no Boolean.
    for (const QStringList& file : {QStringList{}, QStringList{u"N32"_s, u"0"_s, u"N999"_s, u"0"_s},
                                    QStringList{u"N32"_s, u"0"_s, u"N43"_s, u"может"_s}}) {
        if (file.isEmpty()) QFile::remove(dataFolderPath(u"pict/man.inf"_s));
        else writeData(u"pict/man.inf"_s, file);
        auto& w = show(kLimitedMode);
        // Without a file nothing hides N32; in the other two cases the first pair has hidden it
        // before the fault is met.
        EXPECT_EQ(shown(u"N32"), file.isEmpty());  // the pairs before the fault stay applied
        EXPECT_TRUE(shown(u"N52"));
        EXPECT_TRUE(shown(u"N4"));
        EXPECT_FALSE(shown(u"N12"));
        EXPECT_FALSE(shown(u"N15"));
        EXPECT_FALSE(w.control(u"PageControl2"_s).visible());
        EXPECT_FALSE(w.tabSheet(u"sTabSheet86"_s).visible());
    }
}

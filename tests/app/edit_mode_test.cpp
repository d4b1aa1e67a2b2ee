/*
 * Checks the switch between normal work and the table's edit mode, which sits on two menu items,
 * N41 and N44. Each test opens a main window, adds one calculator button and clicks menu items
 * with the answers queued beforehand. The helper state sums up the marks, the status panel and the
 * button in one string, so one comparison covers everything the mode changes. The last test checks
 * another pair of items, N33 and N34.
 */
#include "app/edit_mode.h"
#include "app_fixture.h"
#include "forms/status_bar.h"

using namespace Qt::StringLiterals;

using EditMode = AppTest;

namespace {

// The doubled backslashes are meant: the recorded message holds a backslash and an n where the box
// breaks the line.
const QString kQuestion = u"question: Внимание, Вы включаете режим редактирования таблицы.\\n"
                          u"В этом режиме возможно только редактирование существующих строк.\\n"
                          u"OK - включить. Cancel - не включать."_s;

// The marks of N41 and N44, the status panel and the caption and boldness of a calculator button.
std::string state(app::MainWindow& w)
{
    const auto& b = w.button(u"Button1"_s);
    // With the mode on this gives "++ Ред.: ВКЛ. Редактировать*": N41 and N44 marked, panel 4, the
    // caption, and a star for bold.
    return std::string(w.menuItem(u"N41"_s).checked() ? "+" : "-") + (w.menuItem(u"N44"_s).checked() ? "+" : "-")
           + ' ' + w.get<forms::StatusBar>(u"StatusBar1"_s).panelText(4).toStdString() + ' ' + b.caption().toStdString()
           + (b.fontBold() ? "*" : "");
}

}  // namespace

TEST_F(EditMode, TheSwitchAsksOnlyWhenSwitchingOnAndKeepsBothMarksEqual)
{
    auto& w = open();
    // A calculator button of a tab not built here stands in for all of them.
    w.add<forms::Button>(u"Button1"_s, nullptr).setCaption(u"Расчет"_s);
    EXPECT_EQ(state(w), "-- Ред.: Выкл. Расчет");

    struct Case {
        const char* item;
        const char* answer;  // nullptr: no question expected
        const char* after;
    };
    // The order matters: all cases run on one window, and each starts from the state that the one
    // before it left. The third, for example, switches off what the second switched on.
    const Case cases[] = {
        {"N41", "cancel", "-- Ред.: Выкл. Расчет"},
        {"N41", "ok", "++ Ред.: ВКЛ. Редактировать*"},
        {"N41", nullptr, "-- Ред.: Выкл. Расчет"},
        {"N44", "ok", "++ Ред.: ВКЛ. Редактировать*"},
        {"N44", nullptr, "-- Ред.: Выкл. Расчет"},
        {"N44", "cancel", "-- Ред.: Выкл. Расчет"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        if (c.answer) ui.queue(QString::fromLatin1(c.answer));
        w.menuItem(QString::fromLatin1(c.item)).click();
        EXPECT_EQ(state(w), c.after) << c.item << ' ' << (c.answer ? c.answer : "-");
        // The whole list is compared, so a question that should not have been asked fails the case
        // as well.
        EXPECT_EQ(ui.messageLines(), c.answer ? QStringList{kQuestion + u" -> "_s + QString::fromLatin1(c.answer)}
                                              : QStringList{});
    }
}

TEST_F(EditMode, CommandsOnTheWholeEstimateLeaveEditModeFirst)
{
    auto& w = open();
    w.add<forms::Button>(u"Button1"_s, nullptr).setCaption(u"Расчет"_s);
    // Each asks its own question first: the new table whether to save, the retail switch whether
    // to price at retail.
    for (const auto& [item, answer] : {std::pair{"N11", "no"}, std::pair{"N15", "ok"}}) {
        addRow(u"r1"_s);
        ui.queue(u"ok"_s);
        w.menuItem(u"N41"_s).click();
        // Without this stop the check after the command could pass only because the mode had never
        // been on.
        ASSERT_EQ(state(w), "++ Ред.: ВКЛ. Редактировать*");
        ui.queue(QString::fromLatin1(answer));
        w.menuItem(QString::fromLatin1(item)).click();
        EXPECT_EQ(state(w), "-- Ред.: Выкл. Расчет") << item;
    }
}

TEST_F(EditMode, AHiddenSwitchCannotBeReachedThroughItsTwin)
{
    auto& w = open();
    w.add<forms::Button>(u"Button1"_s, nullptr).setCaption(u"Расчет"_s);
    // N41 is disabled but N44 is not. The click on N44 must still do nothing, not even ask.
    w.menuItem(u"N41"_s).setEnabled(false);
    w.menuItem(u"N44"_s).click();
    EXPECT_EQ(state(w), "-- Ред.: Выкл. Расчет");
    EXPECT_EQ(messages(), "");
}

TEST_F(EditMode, TheMainMenusRecalculationRunsThePopUpMenus)
{
    auto& w = open();
    int runs = 0;
    // Replaces the real recalculation by a counter, so the test sees only that N33 passes its
    // click on.
    w.menuItem(u"N34"_s).onClick = [&] { ++runs; };
    w.menuItem(u"N33"_s).click();
    EXPECT_EQ(runs, 1);
}

#include "app/edit_mode.h"

#include "app/main_window.h"
#include "app/shell.h"
#include "forms/status_bar.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

constexpr const char16_t* kCalculatorButtons[] = {
    u"Button33",  u"Button2",   u"sButton17", u"BitBtn1",   u"Button10",  u"Button11",  u"Button32",  u"Button40",
    u"Button12",  u"Button13",  u"Button5",   u"Button6",   u"Button7",   u"Button34",  u"Button29",  u"sButton24",
    u"Button30",  u"sButton19", u"Button14",  u"Button15",  u"Button16",  u"Button27",  u"Button23",  u"Button39",
    u"Button21",  u"Button26",  u"Button22",  u"sButton20", u"Button35",  u"Button8",   u"Button25",  u"Button36",
    u"Button17",  u"Button18",  u"Button19",  u"Button9",   u"sButton16", u"Button1",   u"Button3",   u"sButton21",
    u"Button4",   u"Button20",  u"Button37",  u"Button24",  u"Button31",  u"sButton4",  u"sButton14", u"sButton23",
    u"Button38",  u"Button43",  u"Button42",  u"sButton3",  u"sButton22", u"Button44",  u"sButton2",  u"sButton9",
    u"sButton1",  u"sButton5",  u"sButton8",  u"sButton10", u"sButton6",  u"sButton7",  u"sButton11", u"sButton12",
    u"sButton15", u"sButton26", u"sButton27", u"sButton29", u"sButton28", u"sButton30", u"sButton31", u"sButton32",
    u"sButton33", u"sButton34", u"sButton35", u"sButton37", u"sButton36", u"sButton38", u"sButton39", u"sButton40",
    u"sButton41", u"sButton42", u"sButton43", u"sButton44", u"sButton45", u"sButton48", u"sButton49", u"sButton50",
    u"sButton55", u"sButton59", u"sButton61", u"sButton63", u"sButton64", u"sButton65", u"sButton66", u"sButton67",
    u"sButton69", u"sButton70", u"sButton71", u"sButton72", u"sButton73", u"sButton74", u"sButton75", u"sButton76",
    u"sButton77", u"sButton78", u"sButton79", u"sButton80", u"sButton83", u"sButton84", u"sButton87", u"sButton85",
    u"sButton86", u"sButton88", u"sButton93", u"sButton94",
};
static_assert(std::size(kCalculatorButtons) == 116);

void showMode(MainWindow& w, const QString& caption, bool bold, const QString& status)
{
    for (const char16_t* name : kCalculatorButtons) {
        const QString button = QString::fromUtf16(name);
        if (!w.has(button)) continue;
        auto& b = w.button(button);
        b.setCaption(caption);
        b.setFontBold(bold);
    }
    shellStatusBar(w).setPanelText(4, status);
}

void setMarks(MainWindow& w, bool on)
{
    w.menuItem(u"N41"_s).setChecked(on);
    w.menuItem(u"N44"_s).setChecked(on);
}

}  // namespace

std::span<const char16_t* const> calculatorButtons()
{
    return kCalculatorButtons;
}

void EnterTableEditMode(MainWindow& w)
{
    showMode(w, u"Редактировать"_s, true, u"Ред.: ВКЛ."_s);
}

void LeaveTableEditMode(MainWindow& w)
{
    showMode(w, u"Расчет"_s, false, u"Ред.: Выкл."_s);
}

void leaveEditMode(MainWindow& w)
{
    setMarks(w, false);
    LeaveTableEditMode(w);
}

void N41Click(MainWindow& w)
{
    auto& n41 = w.menuItem(u"N41"_s);
    n41.setChecked(!n41.checked());
    if (!n41.checked()) {
        leaveEditMode(w);
        return;
    }
    const auto answer = w.ui().question(u"Внимание, Вы включаете режим редактирования таблицы.\r\n"
                                        u"В этом режиме возможно только редактирование существующих строк.\r\n"
                                        u"OK - включить. Cancel - не включать."_s,
                                        forms::Ok | forms::Cancel);
    if (answer == forms::Ok) {
        EnterTableEditMode(w);
        setMarks(w, true);
        // Edit mode starts on the row the user has selected: it is reopened as a click on it reopens it,
        // so that the tab shows the row a press replaces.
        w.glavtab().clickCurrentCell();
    } else {
        leaveEditMode(w);
    }
}

void N44Click(MainWindow& w)
{
    // With `N41` disabled (hidden by the menu rights) the click reaches nothing, and the twin
    // keeps showing the mode rather than a mark of its own.
    w.menuItem(u"N41"_s).click();
    w.menuItem(u"N44"_s).setChecked(w.menuItem(u"N41"_s).checked());
}

void N33Click(MainWindow& w)
{
    w.menuItem(u"N34"_s).click();
}

void wireEditMode(MainWindow& w)
{
    w.LeaveTableEditMode = [&w] { LeaveTableEditMode(w); };
    w.menuCommand(u"N41"_s, [&w] { N41Click(w); });
    w.menuCommand(u"N44"_s, [&w] { N44Click(w); });
    w.menuCommand(u"N33"_s, [&w] { N33Click(w); });
}

}  // namespace app

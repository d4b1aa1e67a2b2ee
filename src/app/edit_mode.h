#pragma once

#include <span>

// Editing the estimate in place: the switch `N41` "Редактировать таблицу" (F9) with its twin `N44`
// in the grid's pop-up menu, the cues that show the mode, and the rule that a command which rebuilds
// or reads the whole estimate leaves the mode first. Only `N41`'s check mark is the mode: the row
// reopening and the calculators read nothing else.
namespace app {

class MainWindow;

// The buttons captioned "Расчет" on the main window: every product calculator's, in the order the
// cues visit them. Those whose tabs are not built yet are passed over.
std::span<const char16_t* const> calculatorButtons();

// The cues: the calculator buttons read "Редактировать" in bold and the status panel "Ред.: ВКЛ.";
// or "Расчет", plain, and "Ред.: Выкл.". Neither touches the check marks.
void EnterTableEditMode(MainWindow& w);
void LeaveTableEditMode(MainWindow& w);

// Leaves edit mode as every whole-estimate command does first: both marks cleared, then the cues.
void leaveEditMode(MainWindow& w);

// The switch: switching on asks first and reopens the current row, switching off never asks; both
// marks end equal to the mode.
void N41Click(MainWindow& w);
// The pop-up twin does what `N41` does.
void N44Click(MainWindow& w);
// The main menu's "Пересчитать" runs the pop-up menu's.
void N33Click(MainWindow& w);

// Attaches the three commands and the window's LeaveTableEditMode.
void wireEditMode(MainWindow& w);

}  // namespace app

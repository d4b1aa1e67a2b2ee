#pragma once

#include "forms/form.h"

#include <memory>

// The two small windows of the help menu, and the calculator of the service menu.
namespace app {

class MainWindow;

// The legend `TForm10` "Расшифровка условных обозначений": the abbreviations of the product names;
// its "ОК" hides it.
std::unique_ptr<forms::Form> createLegendWindow();

// The about window `TAboutBox1` "О программе"; closing it gives the main window back its input.
std::unique_ptr<forms::Form> createAboutWindow(MainWindow& w);
// `TAboutBox1.FormClose`.
void AboutBoxFormClose(MainWindow& w);

// The calculator `sCalculator1` "Calculator": a display and the keys of a pocket calculator, which
// the keyboard presses too.
std::unique_ptr<forms::Form> createCalculatorWindow();

}  // namespace app

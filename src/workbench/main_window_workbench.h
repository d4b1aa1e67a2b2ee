#pragma once

#include "calc/common/calculators.h"
#include "calc/common/workbench.h"

#include <memory>

namespace app {

class MainWindow;

// The main window as the calculators see it: its controls are the tabs and the settings, its grid
// `glavtab` the estimate, its databases the price book, its session the program folder and the
// viewer, and its hooks are followed at the time of use (the view sets them after the calculators).
calc::Workbench calculatorWorkbench(MainWindow& w);

// Every calculator on the main window, with the editing commands of the estimate (`N34`, the
// reopening of a row in edit mode). Keep the result as long as the window.
std::unique_ptr<calc::Calculators> installCalculators(MainWindow& w);

}  // namespace app

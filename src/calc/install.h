#pragma once

#include "calc/common/calculators.h"

#include <memory>

namespace app {
class MainWindow;
}

namespace calc {

// Everything at once, as the program starts: the flag labels of the call protocol, the zinc-thickness
// dialog with `CheckBox55`, and every product tab with its calculators, on the pages of
// `PageControl1`. Keep the result as long as the main window.
std::unique_ptr<Calculators> installCalculators(app::MainWindow& w);

}  // namespace calc

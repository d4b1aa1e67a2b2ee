#pragma once

#include "calc/common/calculators.h"
#include "calc/common/workbench.h"

#include <memory>

namespace calc {

// Everything at once, on the workbench's form: the flag labels of the call protocol, the
// zinc-thickness dialog with `CheckBox55`, and every product tab with its calculators, on the pages
// of `PageControl1`. The calculators keep the workbench; keep them as long as its form. The main
// window adds its editing commands (`installEditing`) on top.
std::unique_ptr<Calculators> installCalculators(Workbench workbench);

}  // namespace calc

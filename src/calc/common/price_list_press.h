#pragma once

#include "calc/common/controls.h"
#include "calc/common/workbench.h"

#include <QStringList>
#include <optional>

namespace calc {

// The price list's press of a calculator whose inputs the caller has filled: the limits off for the
// press (`N12` as it was afterwards, also after an error). Returns the main row it appended to the
// estimate, or nothing when the run refused.
std::optional<QStringList> pressForPriceList(Workbench& w, ButtonName button);

}  // namespace calc

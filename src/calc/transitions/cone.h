#pragma once

#include "calc/common/calculation.h"
#include "calc/common/workbench.h"

// The cone `sTabSheet50` "Конус": a sheet frustum between the round ends D1 and d2, height H.
namespace calc {

class Calculators;

namespace transitions {

void sButton59Click(Calculation& run);
// Shows the sketch of the two connection kinds.
void sButton60Click(Workbench& w);
// Builds the tab, binds its sketch and adds the calculator with its restore entry.
void installCone(Calculators& calculators);

}  // namespace transitions
}  // namespace calc

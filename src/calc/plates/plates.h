#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

// Plates: plain round and rectangular plates, plates with a hole (`sTabSheet63` to `sTabSheet66`)
// and plates with a rectangular or round spigot (`sTabSheet67` to `sTabSheet70`).
namespace calc {

class Calculators;

namespace plates {

// Product type codes (column 31) of the plate tabs.
namespace code {
constexpr int RoundPlate = 10070, RoundPlateHole = 10071, RectPlate = 10072, RectPlateHole = 10073,
              RectPlateRectSpigot = 10074, RectPlateRoundSpigot = 10075, RoundPlateRoundSpigot = 10076,
              RoundPlateRectSpigot = 10077;
}

extern const ProductTab kRoundPlateTab, kRoundPlateHoleTab, kRectPlateTab, kRectPlateHoleTab;
extern const CalculatorDecl kRoundPlate, kRoundPlateHole, kRectPlate, kRectPlateHole;
extern const RestoreDecl kRoundPlateRestore, kRoundPlateHoleRestore, kRectPlateRestore, kRectPlateHoleRestore;
void sButton70Click(Calculation& run);
void sButton71Click(Calculation& run);
void sButton72Click(Calculation& run);
void sButton73Click(Calculation& run);

extern const ProductTab kRectPlateRoundSpigotTab, kRoundPlateRoundSpigotTab;
extern const CalculatorDecl kRectPlateRoundSpigot, kRoundPlateRoundSpigot;
extern const RestoreDecl kRectPlateRoundSpigotRestore, kRoundPlateRoundSpigotRestore;
void sButton75Click(Calculation& run);
void sButton76Click(Calculation& run);

extern const ProductTab kRectPlateRectSpigotTab, kRoundPlateRectSpigotTab;
extern const CalculatorDecl kRectPlateRectSpigot, kRoundPlateRectSpigot;
extern const RestoreDecl kRectPlateRectSpigotRestore, kRoundPlateRectSpigotRestore;
void sButton74Click(Calculation& run);
void sButton77Click(Calculation& run);

// The spigot's angle k (45 to 90 degrees) and height H (at least 50 mm), checked while the limits are on.
void refuseAngleAndHeight(const Calculation& run, double k, double h);
// An angle of 0 (possible with the limits off) leaves the spigot without length: refused with the
// angle's own message, as the limits would.
void refuseUndefined(const Calculation& run, double k);

// Builds the tabs on their pages, binds their lists and adds their calculators.
void installPlates(Calculators& calculators);

}  // namespace plates
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

namespace forms {
class Form;
}

// Round crosses: the round cross `TabSheet52` "Крестовина круглая Кр/Кр" with its standard panel
// `sPanel33` (diameters from the catalogue list) and its non-standard panel `sPanel58` (free
// diameters, angles and lengths), the round cross with a rectangular branch `sTabSheet45`
// "Крестовина круглая Кр/Пр", the round cross with two rectangular branches `sTabSheet46`
// "Крестовина круглая Пр/Пр", the cross pictures, and the universal cross tab `sTabSheet44`.
namespace calc {

class Calculators;

namespace roundcrosses {

// The band left of the two panels with "Стандартный" and "Нестандартный".
extern const ProductTab kRoundCrossSwitch;

extern const ProductTab kRoundCrossTab;
extern const Snapshot kRoundCrossSnapshot;
extern const CalculatorDecl kRoundCross;
extern const RestoreDecl kRoundCrossRestore;
void sButton9Click(Calculation& run);

extern const ProductTab kRoundCrossNsTab;
extern const Snapshot kRoundCrossNsSnapshot;
extern const CalculatorDecl kRoundCrossNs;
extern const RestoreDecl kRoundCrossNsRestore;
void sButton39Click(Calculation& run);

extern const ProductTab kRoundCrossRectTab;
extern const Snapshot kRoundCrossRectSnapshot;
extern const CalculatorDecl kRoundCrossRect;
extern const RestoreDecl kRoundCrossRectRestore;
void sButton45Click(Calculation& run);

extern const ProductTab kRoundCrossBranchesTab;
extern const Snapshot kRoundCrossBranchesSnapshot;
extern const CalculatorDecl kRoundCrossBranches;
extern const RestoreDecl kRoundCrossBranchesRestore;
void sButton48Click(Calculation& run);

// The panel switch of the round cross tab: the chosen "Нестандартный" stands on red.
void sRadioButton24Click(forms::Form& w);
void sRadioButton23Click(forms::Form& w);

// The cross picture refresh: each cross image that the window holds shows the drawing of its angles
// ("90" exactly is a right angle), or the stand-in picture when the drawing is missing.
void sButton47Click(Workbench& w);

// The universal cross tab: the kind lists of base, branch 3 and branch 2.
extern const ProductTab kUniversalCrossTab;
void sComboBox223Change(Workbench& w);
void sComboBox224Change(Workbench& w);
void sComboBox225Change(Workbench& w);
void installUniversalCross(Workbench& w);

// Builds the tabs on their pages and adds their calculators.
void installRoundCrosses(Calculators& calculators);

}  // namespace roundcrosses
}  // namespace calc

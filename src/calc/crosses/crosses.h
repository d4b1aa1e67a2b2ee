#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

// Rectangular crosses: the tab `TabSheet51` "Крестовина прямоугольная Пр/Пр" with its standard panel
// (`Button44`) and non-standard panel (`sButton22`), the cross with two round branches `sTabSheet47`
// (`sButton49`) and the cross with a rectangular and a round branch `sTabSheet48` (`sButton50`).
namespace calc {

class Calculators;

namespace crosses {

extern const ProductTab kRectCrossTab;
extern const Snapshot kRectCrossSnapshot;
extern const CalculatorDecl kRectCross;
extern const RestoreDecl kRectCrossRestore;
void Button44Click(Calculation& run);

extern const ProductTab kRectCrossNTab;
extern const Snapshot kRectCrossNSnapshot;
extern const CalculatorDecl kRectCrossN;
extern const RestoreDecl kRectCrossNRestore;
void sButton22Click(Calculation& run);

extern const ProductTab kRoundBranchesCrossTab;
extern const Snapshot kRoundBranchesCrossSnapshot;
extern const CalculatorDecl kRoundBranchesCross;
extern const RestoreDecl kRoundBranchesCrossRestore;
void sButton49Click(Calculation& run);

extern const ProductTab kMixedBranchesCrossTab;
extern const Snapshot kMixedBranchesCrossSnapshot;
extern const CalculatorDecl kMixedBranchesCross;
extern const RestoreDecl kMixedBranchesCrossRestore;
void sButton50Click(Calculation& run);

// Builds the tabs on their pages and adds their calculators.
void installCrosses(Calculators& calculators);

}  // namespace crosses
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

namespace app {
class MainWindow;
}

// Tees: the rectangular tee `TabSheet17`, the rectangular tee with a rectangular branch `TabSheet18` (standard and non-standard panels), the rectangular tee with a round branch
// `TabSheet3` (both panels).
namespace calc {

class Calculators;

namespace tees {

extern const ProductTab kRectTeeTab;
extern const Snapshot kRectTeeSnapshot;
extern const CalculatorDecl kRectTee;
extern const RestoreDecl kRectTeeRestore;
void Button14Click(Calculation& run);

extern const ProductTab kRectTeeRectBranchTab;
extern const Snapshot kRectTeeRectBranchSnapshot;
extern const CalculatorDecl kRectTeeRectBranch;
extern const RestoreDecl kRectTeeRectBranchRestore;
void Button15Click(Calculation& run);

extern const ProductTab kRectTeeRectBranchNTab;
extern const Snapshot kRectTeeRectBranchNSnapshot;
extern const CalculatorDecl kRectTeeRectBranchN;
extern const RestoreDecl kRectTeeRectBranchNRestore;
void Button16Click(Calculation& run);

extern const ProductTab kRectTeeRoundBranchTab;
extern const Snapshot kRectTeeRoundBranchSnapshot;
extern const CalculatorDecl kRectTeeRoundBranch;
extern const RestoreDecl kRectTeeRoundBranchRestore;
void Button17Click(Calculation& run);

extern const ProductTab kRectTeeRoundBranchNTab;
extern const Snapshot kRectTeeRoundBranchNSnapshot;
extern const CalculatorDecl kRectTeeRoundBranchN;
extern const RestoreDecl kRectTeeRoundBranchNRestore;
void Button18Click(Calculation& run);

// Shows the 90° or 45° sketch of the non-standard tees by their angle texts.
void sButton53Click(app::MainWindow& w);

// Builds the tabs on their pages and adds their calculators.
void installTees(Calculators& calculators);

}  // namespace tees
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <array>

// Tees: the round tees `TabSheet15` and `TabSheet16` (standard and non-standard panels), the rectangular tee `TabSheet17`, the rectangular tee with a rectangular branch `TabSheet18` (standard and non-standard panels), the rectangular tee with a round branch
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

// The round tee `TabSheet15`: standard panel `sPanel4`, non-standard panel `sPanel44`.
extern const ProductTab kRoundTeeTab;
extern const Snapshot kRoundTeeSnapshot;
extern const CalculatorDecl kRoundTee;
extern const RestoreDecl kRoundTeeRestore;
void Button29Click(Calculation& run);

extern const ProductTab kRoundTeeNTab;
extern const Snapshot kRoundTeeNSnapshot;
extern const CalculatorDecl kRoundTeeN;
extern const RestoreDecl kRoundTeeNRestore;
void sButton24Click(Calculation& run);
// A shell of an insulated tee (`TolUTr` 1 outer, 2 inner; the call's caption, where given, is the
// shell's thickness): the non-standard round tee with both lengths typed. Returns its hidden main row.
struct RoundTeeShellOrder {
    QString angle = QStringLiteral("90");
    QString d1, d2, d3;
    QString length;  // L, mm
    QString height;  // H, mm
    QString quantity = QStringLiteral("1");
    int material = 0;
    QString discount;
    std::array<int, 3> ends = {10, 10, 10};
};
Row& runRoundTeeShell(Calculation& caller, const RoundTeeShellOrder& order, const Call& call);

// The round tee with a rectangular branch `TabSheet16`: standard panel `sPanel39`, non-standard `sPanel5`.
extern const ProductTab kRoundTeeRectBranchTab;
extern const Snapshot kRoundTeeRectBranchSnapshot;
extern const CalculatorDecl kRoundTeeRectBranch;
extern const RestoreDecl kRoundTeeRectBranchRestore;
void sButton19Click(Calculation& run);

extern const ProductTab kRoundTeeRectBranchNTab;
extern const Snapshot kRoundTeeRectBranchNSnapshot;
extern const CalculatorDecl kRoundTeeRectBranchN;
extern const RestoreDecl kRoundTeeRectBranchNRestore;
void Button30Click(Calculation& run);

// Shows the 90° or 45° sketch of the non-standard tees by their angle texts.
void sButton53Click(Workbench& w);

// Builds the tabs on their pages and adds their calculators.
void installTees(Calculators& calculators);

}  // namespace tees
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

// The insulated products: the duct `sTabSheet11`, the elbow `sTabSheet13`, the transition
// `sTabSheet14` and the tee `sTabSheet12`. Each runs the round calculators for its inner and outer
// shell and the round flange for its flanged ends, writes its insulation and fastener rows and sums
// them into one main row.
namespace calc {

class Calculators;

namespace insulated {

extern const ProductTab kInsulatedDuctTab;
extern const Snapshot kInsulatedDuctSnapshot;
extern const CalculatorDecl kInsulatedDuct;
extern const RestoreDecl kInsulatedDuctRestore;
void sButton8Click(Calculation& run);
void installInsulatedDuctHandlers(Workbench& w);

extern const ProductTab kInsulatedElbowTab;
extern const Snapshot kInsulatedElbowSnapshot;
extern const CalculatorDecl kInsulatedElbow;
extern const RestoreDecl kInsulatedElbowRestore;
void sButton6Click(Calculation& run);
void installInsulatedElbowHandlers(Workbench& w);

extern const ProductTab kInsulatedTransitionTab;
extern const Snapshot kInsulatedTransitionSnapshot;
extern const CalculatorDecl kInsulatedTransition;
extern const RestoreDecl kInsulatedTransitionRestore;
void sButton7Click(Calculation& run);
void installInsulatedTransitionHandlers(Workbench& w);
// The length of a transition from D to d (texts as typed): the standard length of the pair where the
// table has it, else 1,5 (D - d), at least 100 mm.
int insulatedTransitionLength(const QString& big, const QString& small);

extern const ProductTab kInsulatedTeeTab;
extern const Snapshot kInsulatedTeeSnapshot;
extern const CalculatorDecl kInsulatedTee;
extern const RestoreDecl kInsulatedTeeRestore;
void sButton10Click(Calculation& run);
void installInsulatedTeeHandlers(Workbench& w);

// Builds the four tabs on their pages, binds their handlers and adds their calculators.
void installInsulated(Calculators& calculators);

}  // namespace insulated
}  // namespace calc

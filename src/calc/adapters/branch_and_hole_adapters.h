#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

// The adapters with a rectangular branch (`sTabSheet49`, `sTabSheet71`) and with a hole
// (`sTabSheet72`, `sTabSheet73`): tabs, calculators and restore entries.
namespace calc::adapters {

// Product type codes (column 31).
namespace code {
constexpr int RectAdapterRectBranch = 10061, RoundAdapterRectBranch = 10078, RectAdapterHole = 10079,
              RoundAdapterHole = 10080;
}

extern const ProductTab kRectAdapterRectBranchTab, kRoundAdapterRectBranchTab;
extern const CalculatorDecl kRectAdapterRectBranch, kRoundAdapterRectBranch;
extern const RestoreDecl kRectAdapterRectBranchRestore, kRoundAdapterRectBranchRestore;
void sButton55Click(Calculation& run);
void sButton78Click(Calculation& run);

extern const ProductTab kRectHoleAdapterTab, kRoundHoleAdapterTab;
extern const CalculatorDecl kRectHoleAdapter, kRoundHoleAdapter;
extern const RestoreDecl kRectHoleAdapterRestore, kRoundHoleAdapterRestore;
void sButton79Click(Calculation& run);
void sButton80Click(Calculation& run);

// Builds the four tabs, binds their picture refreshes and adds their calculators and restore entries.
void installBranchAndHoleAdapters(Calculators& calculators);

}  // namespace calc::adapters

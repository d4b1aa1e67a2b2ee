#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/workbench.h"

// Adapters with a round branch: the rectangular one (`sTabSheet38`) and the round one
// (`sTabSheet39`), each with a standard and a non-standard panel; with the hidden kind "Пластина"
// the non-standard panels price a plate.
namespace calc {

class Calculators;

namespace adapters {

// Product type codes (column 31): both panels of a tab write their tab's code.
namespace code {
constexpr int RectAdapterRoundBranch = 10051, RoundAdapterRoundBranch = 10052;
}

extern const ProductTab kRectAdapterTab, kRectAdapterNTab, kRoundAdapterTab, kRoundAdapterNTab;
extern const CalculatorDecl kRectAdapter, kRectAdapterN, kRoundAdapter, kRoundAdapterN;
extern const RestoreDecl kRectAdapterRestore, kRectAdapterNRestore, kRoundAdapterRestore, kRoundAdapterNRestore;

void sButton35Click(Calculation& run);  // rectangular, standard
void sButton37Click(Calculation& run);  // rectangular, non-standard
void sButton36Click(Calculation& run);  // round, standard
void sButton41Click(Calculation& run);  // round, non-standard

// The standard rectangular panel's sketch by its kind list (plate or adapter): a picture that cannot
// be loaded is an error for the user's choice and passed over quietly after a row is put back.
void showRectAdapterKind(Workbench& w, bool quiet);
// The standard round panel's sketch and the colour of its end connection list by that connection,
// after a row is put back; a picture that cannot be loaded is passed over.
void showRoundAdapterEnd(Workbench& w);

// Builds both tabs with their panel switches, binds the hidden kind and L switches and adds the four
// calculators with their restore entries.
void installRoundBranchAdapters(Calculators& calculators);

}  // namespace adapters
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

namespace app {
class MainWindow;
}

// The flanges: the round flange `TabSheet50`, the rectangular flange `sTabSheet74` and the bus-bar
// flange `sTabSheet18`. The round and rectangular ones also serve other calculators, which run them
// for a flanged connection and read back the hidden row they write.
namespace calc {

class Calculators;

namespace flanges {

extern const ProductTab kRoundFlangeTab;
extern const Snapshot kRoundFlangeSnapshot;
extern const CalculatorDecl kRoundFlange;
extern const RestoreDecl kRoundFlangeRestore;
void sButton2Click(Calculation& run);
void sCheckBox9Click(app::MainWindow& w);
void sCheckBox55Click(app::MainWindow& w);

extern const ProductTab kRectFlangeTab;
extern const Snapshot kRectFlangeSnapshot;
extern const CalculatorDecl kRectFlange;
extern const RestoreDecl kRectFlangeRestore;
void sButton84Click(Calculation& run);
void sCheckBox56Click(app::MainWindow& w);

extern const ProductTab kBusBarFlangeTab;
extern const Snapshot kBusBarFlangeSnapshot;
extern const CalculatorDecl kBusBarFlange;
extern const RestoreDecl kBusBarFlangeRestore;
void sButton12Click(Calculation& run);
void sCheckBox135Click(app::MainWindow& w);

// Builds the three tabs on their pages, binds their input handlers and adds their calculators.
void installFlanges(Calculators& calculators);

}  // namespace flanges
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

namespace app {
class MainWindow;
}

// Straight ducts, nipples and caps: the rectangular duct `TabSheet14`, the nipple `TabSheet12`, the rectangular cap `TabSheet11`.
namespace calc {

class Calculators;

namespace ducts {

extern const ProductTab kRectDuctTab;
extern const Snapshot kRectDuctSnapshot;
extern const CalculatorDecl kRectDuct;
extern const RestoreDecl kRectDuctRestore;
void Button1Click(Calculation& run);

extern const ProductTab kNippleTab;
extern const Snapshot kNippleSnapshot;
extern const CalculatorDecl kNipple;
extern const RestoreDecl kNippleRestore;
void Button6Click(Calculation& run);

extern const ProductTab kRectCapTab;
extern const Snapshot kRectCapSnapshot;
extern const CalculatorDecl kRectCap;
extern const RestoreDecl kRectCapRestore;
void Button5Click(Calculation& run);
// Shows the picture of the edge and option chosen.
void sButton56Click(app::MainWindow& w);

// Builds the tabs on their pages and adds their calculators.
void installDucts(Calculators& calculators);

}  // namespace ducts
}  // namespace calc

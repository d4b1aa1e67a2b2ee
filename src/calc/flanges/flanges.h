#pragma once

#include "calc/common/call_protocol.h"
#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

namespace forms {
class Form;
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
void sCheckBox9Click(forms::Form& w);
void sCheckBox55Click(forms::Form& w);

// The round flange as a part of another product: the flange tab is filled with the order (the
// material list's item, or -1 for the default material by the diameter; no width of the user's) and
// run through the call protocol. Returns its row as the caller reads it, or ends the caller with the
// flange's refusal. The tab is left as the user had it.
struct RoundFlangeOrder {
    QString diameter;  // text of the connection diameter
    QString quantity;  // text of the product's quantity
    int material = -1;
    QString discount = {};  // the product's discount text, carried by the flange row
};
FlangeRow runRoundFlange(Calculation& caller, const RoundFlangeOrder& order, const Call& call);
// The same, returning the flange's hidden row itself for a caller that sums more of its columns.
const Row& runRoundFlangeRow(Calculation& caller, const RoundFlangeOrder& order, const Call& call);

extern const ProductTab kRectFlangeTab;
extern const Snapshot kRectFlangeSnapshot;
extern const CalculatorDecl kRectFlange;
extern const RestoreDecl kRectFlangeRestore;
void sButton84Click(Calculation& run);
void sCheckBox56Click(forms::Form& w);

// The rectangular flange as a part of another product, the same way: sides in mm, the material
// list's item, the product's quantity and discount texts.
struct RectFlangeOrder {
    double sideA = 0;
    double sideB = 0;
    int material = 0;
    QString quantity;
    QString discount;
};
FlangeRow runRectFlange(Calculation& caller, const RectFlangeOrder& order, const Call& call);

extern const ProductTab kBusBarFlangeTab;
extern const Snapshot kBusBarFlangeSnapshot;
extern const CalculatorDecl kBusBarFlange;
extern const RestoreDecl kBusBarFlangeRestore;
void sButton12Click(Calculation& run);
void sCheckBox135Click(forms::Form& w);

// Builds the three tabs on their pages, binds their input handlers and adds their calculators.
void installFlanges(Calculators& calculators);

}  // namespace flanges
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <QString>

// The branch-ins: round and rectangular spigots let into a duct wall, straight or into a round
// duct, each tab with a standard and a non-standard panel. The round straight one (`TabSheet13`,
// `Panel15`) also prices the spigots of composite products.
namespace calc {

class Calculators;

namespace branchins {

extern const ProductTab kRoundStraightTab;
extern const Snapshot kRoundStraightSnapshot;
extern const CalculatorDecl kRoundStraight;
extern const RestoreDecl kRoundStraightRestore;
void Button7Click(Calculation& run);

extern const ProductTab kRoundStraightFreeTab;
extern const Snapshot kRoundStraightFreeSnapshot;
extern const CalculatorDecl kRoundStraightFree;
extern const RestoreDecl kRoundStraightFreeRestore;
void Button34Click(Calculation& run);

extern const ProductTab kRectStraightTab;
extern const Snapshot kRectStraightSnapshot;
extern const CalculatorDecl kRectStraight;
extern const RestoreDecl kRectStraightRestore;
void Button8Click(Calculation& run);

extern const ProductTab kRectStraightFreeTab;
extern const Snapshot kRectStraightFreeSnapshot;
extern const CalculatorDecl kRectStraightFree;
extern const RestoreDecl kRectStraightFreeRestore;
void Button35Click(Calculation& run);

extern const ProductTab kRectIntoDuctTab;
extern const Snapshot kRectIntoDuctSnapshot;
extern const CalculatorDecl kRectIntoDuct;
extern const RestoreDecl kRectIntoDuctRestore;
void Button25Click(Calculation& run);

extern const ProductTab kRectIntoDuctFreeTab;
extern const Snapshot kRectIntoDuctFreeSnapshot;
extern const CalculatorDecl kRectIntoDuctFree;
extern const RestoreDecl kRectIntoDuctFreeRestore;
void Button36Click(Calculation& run);

// Loads the sketch of the rectangular straight tab's panel shown by its connection (`sButton92`).
void sButton92Click(Workbench& w);

extern const ProductTab kRoundIntoDuctTab;
extern const Snapshot kRoundIntoDuctSnapshot;
extern const CalculatorDecl kRoundIntoDuct;
extern const RestoreDecl kRoundIntoDuctRestore;
void Button20Click(Calculation& run);

extern const ProductTab kRoundIntoDuctFreeTab;
extern const Snapshot kRoundIntoDuctFreeSnapshot;
extern const CalculatorDecl kRoundIntoDuctFree;
extern const RestoreDecl kRoundIntoDuctFreeRestore;
void Button37Click(Calculation& run);
// Loads the sketches of the round branch-in into a duct by their patch boxes (`sButton81`).
void sButton81Click(Workbench& w);

// The saddle of a round spigot of diameter d let into a duct (metres, the spigot's height with its
// seam): the sheet of one piece (saddle, spigot and, with the patch, the curved plate) and its
// bounding volume.
struct SaddleGeometry {
    double area = 0;
    double volume = 0;
};
SaddleGeometry saddle(double d, double duct, double spigot, bool patch);

// The standard round straight branch-in as the spigot of a composite product (a spiral duct's
// flanged end, a silencer, an insulated product): every input of the branch-in is given here and
// put into its tab, which keeps them afterwards. The spigot is priced with the standard galvanised
// thickness whatever the manual zinc thickness says, and its row is hidden in the caller's group.
struct BranchInOrder {
    QString diameter;
    QString quantity;
    int material = 0;  // the material list's item ("Оцинковка")
    QString discount = {};
    int connection1 = 0;  // "Стандартный(Звезд.)"
    int connection2 = 0;  // "Отбортовка"
    bool limitsOff = false;  // the limits are off for the run (`N12` checked)
};
// What a caller takes from the spigot's row.
struct BranchInRow {
    double quantity = 0;
    double areaOne = 0, areaTotal = 0, areaActual = 0;
    double unitPrice = 0, totalPrice = 0, discountedUnit = 0, discountedTotal = 0;
    double cost = 0;
    int labourPerPiece = 0;
    double volume = 0;
    double netWeight = 0, actualWeight = 0, totalWeight = 0;
};
BranchInRow runRoundBranchIn(Calculation& caller, const BranchInOrder& order);

// Loads the sketches of the round straight tab by its first connections (`sButton58`).
void sButton58Click(Workbench& w);

// Builds the tabs on their pages, binds their handlers and adds their calculators.
void installBranchIns(Calculators& calculators);

}  // namespace branchins
}  // namespace calc

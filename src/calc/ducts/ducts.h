#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <array>

namespace forms {
class Form;
}

// Straight ducts, nipples and caps: the rectangular duct `TabSheet14`, the round ducts `TabSheet5`,
// the nipple `TabSheet12`, the rectangular cap `TabSheet11`, the round cap `TabSheet19`.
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
void sButton56Click(Workbench& w);

// The round duct tab `TabSheet5`: radio buttons choose the spiral panel `sPanel38` or the
// straight-seam panel `sPanel1`.
void buildRoundDuctTab(Workbench& w);
void sRadioButton3Click(forms::Form& w);
void sRadioButton4Click(forms::Form& w);

// The straight-seam duct, also the shells of an insulated duct (`TolUVoz` 1 and 2, with the shell's
// thickness text in the call's caption where the insulated duct gives one) and the casing of the
// round silencer (`sComboBox183` 1).
extern const ProductTab kSeamDuctTab;
extern const Snapshot kSeamDuctSnapshot;
extern const CalculatorDecl kSeamDuct;
extern const RestoreDecl kSeamDuctRestore;
void BitBtn1Click(Calculation& run);
struct RoundDuctOrder {
    QString diameter;
    QString length;  // mm
    QString quantity;
    int material = 0;  // item of the material list
    QString discount;
    std::array<int, 2> ends = {0, 0};  // items of the connection list
};
// Fills the panel with the order and runs it; returns its hidden main row for the caller to read.
Row& runSeamDuct(Calculation& caller, const RoundDuctOrder& order, const Call& call);

// The spiral duct `sPanel38`.
extern const ProductTab kSpiralDuctTab;
extern const Snapshot kSpiralDuctSnapshot;
extern const CalculatorDecl kSpiralDuct;
extern const RestoreDecl kSpiralDuctRestore;
void sButton17Click(Calculation& run);

// The round cap, also the end caps of the round silencer (`TolUVoz` 4).
extern const ProductTab kRoundCapTab;
extern const Snapshot kRoundCapSnapshot;
extern const CalculatorDecl kRoundCap;
extern const RestoreDecl kRoundCapRestore;
void Button3Click(Calculation& run);
// The mesh box follows the connection chosen, and the picture both.
void sComboBox169Change(Workbench& w);
void sCheckBox13Click(Workbench& w);
// After a row is put back: the connection list's colour and the picture.
void RoundCapPictureClick(Workbench& w);
struct RoundCapOrder {
    QString diameter;
    QString quantity;
    int material = 0;
    QString discount;
    int connection = 0;  // "Стандартный(Звезд.)"
};
// Fills the tab with the order and runs it; returns its hidden main row for the caller to read.
Row& runRoundCap(Calculation& caller, const RoundCapOrder& order, const Call& call);
// A flat cap with a condensate drain priced as the user prices it, its rows after the estimate's
// last (what the recalculation adds for an older round tee's drained end): the material by its
// text, the tab's own where its list lacks it.
void pressCondensateCap(forms::Form& w, const QString& diameter, const QString& quantity, const QString& discount,
                        const QString& material);

// Builds the tabs on their pages and adds their calculators.
void installDucts(Calculators& calculators);

}  // namespace ducts
}  // namespace calc

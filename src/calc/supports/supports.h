#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <QString>
#include <QStringList>
#include <optional>

// Supports and clamps: the wall bracket `TabSheet21` (standard panel `sPanel15`, non-standard
// `sPanel41`), the support bracket `sTabSheet29` (`sPanel46`, `sPanel45`), the support plate
// `sTabSheet30` (`sPanel48`, `sPanel47`), the intermediate bracket `sTabSheet34` and the tension,
// split, guy-wire and hanging clamps `sTabSheet31`, `sTabSheet40`, `sTabSheet32`, `sTabSheet33`.
namespace calc {

class Calculators;

namespace supports {

// Product type codes of their main rows (column 31).
inline constexpr int kWallBracketType = 10025, kSupportBracketType = 10031, kSupportPlateType = 10045,
                     kTensionClampType = 10046, kGuyWireClampType = 10047, kHangingClampType = 10048,
                     kIntermediateBracketType = 10049, kSplitClampType = 10053;

extern const ProductTab kWallBracketTab, kWallBracketNsTab;
extern const CalculatorDecl kWallBracket, kWallBracketNs;
extern const RestoreDecl kWallBracketRestore, kWallBracketNsRestore;
void Button4Click(Calculation& run);    // wall bracket, standard panel
void sButton21Click(Calculation& run);  // wall bracket, non-standard panel
// The price list's press of the standard wall bracket for a diameter written as the list's text: one
// stainless piece without discount, the limits off for the press.
std::optional<QStringList> priceListBracket(Workbench& w, const QString& diameter);

extern const ProductTab kSupportBracketTab, kSupportBracketNsTab;
extern const CalculatorDecl kSupportBracket, kSupportBracketNs;
extern const RestoreDecl kSupportBracketRestore, kSupportBracketNsRestore;
void sButton27Click(Calculation& run);  // support bracket, standard panel
void sButton26Click(Calculation& run);  // support bracket, non-standard panel

extern const ProductTab kSupportPlateTab, kSupportPlateNsTab;
extern const CalculatorDecl kSupportPlate, kSupportPlateNs;
extern const RestoreDecl kSupportPlateRestore, kSupportPlateNsRestore;
void sButton28Click(Calculation& run);  // support plate, standard panel
void sButton29Click(Calculation& run);  // support plate, non-standard panel
// The side switches of the non-standard plate enable their edits.
void sCheckBox5Click(forms::Form& w);
void sCheckBox6Click(forms::Form& w);

extern const ProductTab kIntermediateBracketTab;
extern const CalculatorDecl kIntermediateBracket;
extern const RestoreDecl kIntermediateBracketRestore;
void sButton33Click(Calculation& run);  // intermediate bracket
// The stands switch enables the stand length and shows the sketch with or without stands.
void sCheckBox11Click(Workbench& w);

extern const ProductTab kTensionClampTab, kSplitClampTab, kGuyWireClampTab, kHangingClampTab;
extern const CalculatorDecl kTensionClamp, kSplitClamp, kGuyWireClamp, kHangingClamp;
extern const RestoreDecl kTensionClampRestore, kSplitClampRestore, kGuyWireClampRestore, kHangingClampRestore;

void sButton30Click(Calculation& run);  // tension clamp
void sButton38Click(Calculation& run);  // split clamp
void sButton31Click(Calculation& run);  // guy-wire clamp
void sButton32Click(Calculation& run);  // hanging clamp

// The price list's press of the hanging clamp for one of its diameters: one piece without discount,
// the limits off for the press. Returns the appended main row, or nothing when the run refused.
std::optional<QStringList> priceListHangingClamp(Workbench& w, const QString& diameter);

// The panel switches of the two-panel tabs: the standard panel, or the non-standard one with its radio red.
void sRadioButton9Click(forms::Form& w);
void sRadioButton10Click(forms::Form& w);
void sRadioButton17Click(forms::Form& w);
void sRadioButton18Click(forms::Form& w);
void sRadioButton19Click(forms::Form& w);
void sRadioButton20Click(forms::Form& w);

// Builds the tabs on their pages, binds their switches and adds the calculators.
void installSupports(Calculators& calculators);

}  // namespace supports
}  // namespace calc

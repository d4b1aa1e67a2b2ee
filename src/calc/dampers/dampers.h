#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <QString>
#include <QStringList>
#include <optional>

// Throttle dampers and slide gates: the round damper `TabSheet24` (standard panel `Panel24`,
// non-standard `Panel25`), the rectangular damper `TabSheet26` (`sPanel10`, `sPanel40`), the round slide
// gate `TabSheet22` and the rectangular slide gate `TabSheet27`.
namespace calc {

class Calculators;

namespace dampers {

// Product type codes of their main rows (column 31).
inline constexpr int kRoundGateType = 10014, kRoundDamperType = 10015, kRectDamperType = 10017,
                     kRectGateType = 10027;

extern const ProductTab kRectDamperTab, kRectDamperNsTab, kRectGateTab, kRoundDamperTab, kRoundDamperNsTab,
    kRoundGateTab;
extern const CalculatorDecl kRectDamper, kRectDamperNs, kRectGate, kRoundDamper, kRoundDamperNs, kRoundGate;
extern const RestoreDecl kRectDamperRestore, kRectDamperNsRestore, kRectGateRestore, kRoundDamperRestore,
    kRoundDamperNsRestore, kRoundGateRestore;

void Button22Click(Calculation& run);   // rectangular damper, standard panel
void sButton20Click(Calculation& run);  // rectangular damper, non-standard panel
void Button24Click(Calculation& run);   // rectangular slide gate
void Button21Click(Calculation& run);   // round damper, standard panel
void Button39Click(Calculation& run);   // round damper, non-standard panel
void Button23Click(Calculation& run);   // round slide gate

// The panel switches of the damper tabs: the standard panel, or the non-standard one with its radio red.
void RadioButton21Click(forms::Form& w);
void RadioButton22Click(forms::Form& w);
void sRadioButton7Click(forms::Form& w);
void sRadioButton8Click(forms::Form& w);

// The price list's press of the standard round damper and of the round slide gate for one of its
// diameters: one galvanised piece without connections or discount, the limits off for the press
// (`N12` as it was afterwards). Returns the appended main row, or nothing when the run refused.
std::optional<QStringList> priceListRoundDamper(Workbench& w, const QString& diameter);
std::optional<QStringList> priceListRoundGate(Workbench& w, const QString& diameter);

// Builds the tabs on their pages, binds the panel switches and adds the calculators.
void installDampers(Calculators& calculators);

}  // namespace dampers
}  // namespace calc

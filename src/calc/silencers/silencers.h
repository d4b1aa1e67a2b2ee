#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

namespace forms {
class Form;
}

// The silencers: the round silencer `sTabSheet35`, built of a straight-seam casing, two caps and two
// spigots, and the plate silencers ГП `sTabSheet81`, RSA `sTabSheet82`, ГТП `sTabSheet83` and ГТПи
// `sTabSheet91`, rectangular casings with mesh, glass fabric and insulation inside.
namespace calc {

class Calculators;

namespace silencers {

extern const ProductTab kRoundSilencerTab;
extern const Snapshot kRoundSilencerSnapshot;
extern const CalculatorDecl kRoundSilencer;
extern const RestoreDecl kRoundSilencerRestore;
void sButton34Click(Calculation& run);
// The optional D1 is typed only while its box is ticked.
void sCheckBox52Click(forms::Form& w);
// The round silencer priced as the price list prices it: D, L and D1 (D1 typed, `sCheckBox52`
// ticked), the tab's other inputs as they stand; the rows are appended as for a press of the user.
void pressRoundSilencer(forms::Form& w, const QString& diameter, const QString& casing, const QString& length);

extern const ProductTab kGpTab, kRsaTab, kGtpTab, kGtpiTab;
extern const CalculatorDecl kGp, kRsa, kGtp, kGtpi;
extern const RestoreDecl kGpRestore, kRsaRestore, kGtpRestore, kGtpiRestore;
void sButton85Click(Calculation& run);
void sButton86Click(Calculation& run);
void sButton88Click(Calculation& run);
void sButton94Click(Calculation& run);

// Builds the tabs on their pages, binds their handlers and adds their calculators.
void installSilencers(Calculators& calculators);

}  // namespace silencers
}  // namespace calc

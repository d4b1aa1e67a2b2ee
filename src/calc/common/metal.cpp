/*
 * Derives from a product's metal its material class code and the sheet it is priced with.
 * chooseSheet may return a thickness of 0 when a stainless size has no standard; requireThickness
 * is the check that turns such a sheet into a refusal, so it belongs after chooseSheet and before
 * the thickness is used.
 */
#include "calc/common/metal.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/zinc_thickness.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

int materialClass(Family family, Metal metal)
{
    using namespace estimate::material;
    struct Codes {
        int galvanised, stainless, steel;
    };
    // The family picks a triple in the order of the Codes fields, then the metal picks one of the
    // three: RectDuct with Steel gives RectDuctBlack. A new family needs its triple here, or its
    // code is 0.
    const Codes codes = [family]() -> Codes {
        switch (family) {
        case Family::RoundFitting: return {RoundFittingZinc, RoundFittingStainless, RoundFittingBlack};
        case Family::RectFitting: return {RectFittingZinc, RectFittingStainless, RectFittingBlack};
        case Family::RectDuct: return {RectDuctZinc, RectDuctStainless, RectDuctBlack};
        case Family::SpiralDuct: return {SpiralDuctZinc, SpiralDuctStainless, SpiralDuctBlack};
        case Family::SeamDuct: return {SeamDuctZinc, SeamDuctStainless, SeamDuctBlack};
        }
        return {};
    }();
    switch (metal) {
    case Metal::Galvanised: return codes.galvanised;
    case Metal::Stainless: return codes.stainless;
    case Metal::Steel: return codes.steel;
    }
    return 0;
}

Sheet chooseSheet(Calculation& run, Metal metal, double itemThickness, const QString& kind, const QString& variant,
                  double size)
{
    // This changes the form itself, and the tick is not put back here when the run ends.
    if (metal != Metal::Galvanised) run[set::manualZincThickness].setChecked(false);
    switch (metal) {
    case Metal::Galvanised: return {run.galvanisedThickness(size), 1};
    case Metal::Stainless: {
        // An item of 1.2 mm is used as it stands; one with 0 is looked up by size, the only case
        // that uses the kind and variant.
        const double t = itemThickness != 0 ? itemThickness : StainlessThicknessForSize(run.form(), kind, variant, size);
        return {t, run.number(set::stainlessPayrollCoefficient)};
    }
    case Metal::Steel: return {itemThickness, run.number(set::steelPayrollCoefficient)};
    }
    return {itemThickness, 1};
}

void requireThickness(const Calculation& run, const Sheet& sheet, double size)
{
    if (sheet.thickness != 0) return;
    run.refuse(u"Нет толщины нержавеющей стали для размера "_s + util::genText(size) + u" мм в таблице стандартов."_s);
}

}  // namespace calc

/*
 * Builds the unit price and total cost of a rectangular fitting from its sheet, work, welding and
 * ends. The ends must be priced before the call, as their sums are only read here. The price is
 * worked out for one piece, the cost for the whole quantity.
 */
#include "calc/common/rect_fitting.h"

#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/settings_texts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

double seamWeldRate(const Calculation& run, Metal metal, const QString& thicknessText, double rate)
{
    const forms::StringGrid& grid = run[set::weldingPerMetre];
    // Row 0 is skipped and the scan does not stop at a match, so the last of several matching rows
    // wins.
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == thicknessText) rate = settingCell(grid, metal == Metal::Stainless ? 2 : 1, r);
    }
    return rate;
}

RectFittingPrice priceRectFitting(const Calculation& run, const RectEnds& ends, const RectFittingPriceOrder& o)
{
    RectFittingPrice result;
    const QString tt = util::genText(o.thickness);
    const double n = o.quantity;
    double perM2 = 0, work = 0;
    if (o.metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(tt);
        if (!g) return result;
        work = run.number(rectFittingWork(*g));
        perM2 = run.number(g->spigotPrice);
    } else {
        perM2 = gridPrice(fittingsPriceGrid(run, o.metal), tt, 1);
        work = o.metal == Metal::Stainless && o.stainlessWorkFromGalvanised
                   ? run.number(set::rectFittingWork0_9To1)
                   : gridPrice(fittingsPriceGrid(run, o.metal), tt, 2);
    }
    result.purchase = sheetPurchase(run, o.metal, tt);

    double welding = ends.weld;
    if (o.branchSeam >= 0 && o.metal != Metal::Galvanised) {
        // Stainless of exactly 1 mm is looked up, black steel of exactly 1.2 mm is not. Otherwise
        // the last flange's rate applies, so without a flange the seam adds 0.
        const bool lookUp = o.metal == Metal::Stainless ? o.thickness >= 1.0 : o.thickness > 1.2;
        welding += o.branchSeam * (lookUp ? seamWeldRate(run, o.metal, tt, ends.weldRate) : ends.weldRate);
    }
    // Must come before the branch-in work, the doubling and the work coefficient, which would
    // raise it: work 100, share 0.201 and 2 caps give 40.2.
    double capExtra = work * (o.metal == Metal::Steel ? o.steelCapShare : o.capShare) * ends.caps;
    if (o.metal == Metal::Stainless && o.stainlessCapByWorkCoefficient) capExtra *= run.coefficients().StainlessWorkCoef;
    capExtra = (capExtra + work * o.roundCaps) * o.capExtraFactor;
    if (o.branchInWork) {
        const GalvanisedPrices* g = o.metal == Metal::Galvanised ? galvanisedPrices(tt) : galvanisedPrices(u"1"_s);
        work += run.number(g->spigotWork);
    }
    const bool doubles = (o.metal == Metal::Steel && o.steelWorkDoubles)
                         || (o.metal == Metal::Stainless && o.stainlessWorkDoubles);
    if (doubles && o.size >= 2000) work *= 2;
    work *= o.workCoefficient;

    // The rail price covers all pieces, hence the division; flanging and seal are already for one.
    const double rails = ends.railPrice / n + capExtra + ends.flangingPrice + o.sealPrice;
    double first = o.area * perM2 * o.nonStandard * o.coefficients.of(o.metal) + rails;
    if (o.metal == Metal::Galvanised) first += work;
    if (o.metal == Metal::Stainless) {
        first += work * run.coefficients().StainlessWorkCoef + (o.weldingInStainlessPrice ? welding : 0);
    }
    if (o.metal == Metal::Steel) first += work + welding;
    const double p1 = static_cast<double>(util::roundHalfEven(first));
    // Flanges and labour join after the retail factor, which leaves them unmultiplied. A first sum
    // of 100.4 at factor 1.5 gives 150, not 151, because it is rounded beforehand.
    result.price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + o.labour.inPrice));

    const double actualArea = o.area * n * run.coefficients().WasteRectFitting;
    // Waste enlarges the sheet only; the tax goes by net area.
    result.cost = result.purchase.pricePerKg * actualArea * sheetDensity(o.metal) * o.thickness + ends.railCost
                  + ends.flangeCost + o.sealCost + o.labour.inCost + run.coefficients().TaxPerM2 * o.area * n;
    return result;
}

}  // namespace calc

/*
 * Computes the sheet prices of rectangular fittings and the sheet area of a square-to-round
 * transition, and writes that transition's main row. writeSquareRound takes the priced ends and
 * the finished area, gets the sheet price from rectSheetPrice and combines them into price, cost,
 * labour and weight. refuseWithoutPurchase looks the purchase up by the same thickness text, so it
 * belongs before a row is taken.
 */
#include "calc/transitions/rect_sheet.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/elbows/elbow_parts.h"
#include "settings/tabs.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::transitions {

RectSheetPrice rectSheetPrice(const Calculation& run, Metal metal, const QString& thicknessText, int size,
                              bool nonStandard)
{
    const elbows::FittingSheet sheet = elbows::rectFittingSheet(run, metal, thicknessText);
    RectSheetPrice p{sheet.perM2, sheet.work, sheet.purchase};
    if (metal == Metal::Stainless) {
        // The replacement must come before the multiplication, or the stainless coefficient would
        // be lost. With a work of 500 and a coefficient of 1.5 the result is 750, and 1500 from
        // size 2000 on.
        if (!nonStandard) p.work = run.number(set::rectFittingWork0_9To1);
        p.work *= run.coefficients().StainlessWorkCoef;
    }
    if (size >= 2000) p.work *= 2;
    return p;
}

// `k` is a quarter of the circumference, the side of a square with the round end's perimeter. Each
// pair of faces is a mean width times a slant height, where the lean is half the difference of the
// other side and `k`. For 400 x 400 to 400 over 300 mm, with a straight part of 30 mm and a collar
// of 0.05 m, k is 0.314 and the area about 0.544 m2.
double squareRoundArea(double a, double b, double d, double body, double straight, double collar)
{
    const double am = a / 1000, bm = b / 1000, dm = d / 1000, h = body / 1000;
    const double k = 3.14 * dm / 4;
    return (std::abs(am - k) / 2 + k) * 2 * std::sqrt(h * h + (bm - k) / 2 * (bm - k) / 2)
           + (std::abs(bm - k) / 2 + k) * 2 * std::sqrt(h * h + (am - k) / 2 * (am - k) / 2)
           + 2 * (am + bm) * straight / 1000 + 3.14 * dm * collar;
}

// Adds the round end's angles into `rect` itself, so a second call with the same `rect` would
// count them twice.
void writeSquareRound(Calculation& run, RectEnds& rect, const RoundEnds& round, const SquareRoundFigures& f)
{
    namespace col = estimate::col;
    const int n = run.quantity();
    Row& row = run.mainRow();
    // Both ends' flange angles count in columns 11 and 51 to 54.
    for (std::size_t i = 0; i < rect.angles.metres.size(); ++i) rect.angles.metres[i] += round.angles.metres[i];
    writeRectEndsByEnd(row, rect, n, false);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, f.metal)));
    const QString tt = util::genText(f.thickness);
    const RectSheetPrice p = rectSheetPrice(run, f.metal, tt, f.size, f.nonStandard);
    row.set(col::MaterialCode, p.purchase.materialCode);
    const double coefficient = run.priceCoefficients(f.size).of(f.metal);
    // The rail metres cover the whole quantity, while labour is per piece, hence the division by
    // `n`.
    const int labour = round.labour + rect.flangeLabour + run.labourCost(u"16"_s, f.size, rect.railMetres / n, 1)
                       + run.labourCost(u"5"_s, f.size, f.area, f.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const double p1 = static_cast<double>(util::roundHalfEven(
        f.area * p.perM2 * f.sheetFactor * coefficient + rect.railPrice / n + p.work + rect.flangingPrice
        + round.flangingCharge + round.sealPrice + f.welding));
    // The retail factor applies to p1 alone; flanges and the labour share are added after it.
    const double price = static_cast<double>(
        util::roundHalfEven(p1 * run.retail() + round.flangePrice + rect.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(f.metal);
    // Unlike the price, the cost is for all `n` pieces; the rail, flange and seal costs are added
    // without multiplying by `n`.
    const double cost = p.purchase.pricePerKg * f.area * n * waste * density * f.thickness + rect.railCost
                        + rect.flangeCost + round.flangeCost + round.sealCost + share.inCost
                        + run.coefficients().TaxPerM2 * f.area * n;
    run.writeMainRow({.area = f.area,
                      .waste = waste,
                      .thickness = f.thickness,
                      .density = density,
                      .extraWeight = round.flangeWeight + rect.flangeWeight + 0.6 * rect.railMetres + 0.07 * rect.corners,
                      .volume = f.volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = u"kvkrbtip"_s + QString::number(f.type + 1) + u".gif"_s});
}

void refuseWithoutPurchase(const Calculation& run, Metal metal, double thickness)
{
    const QString t = util::genText(thickness);
    if (!sheetPurchase(run, metal, t).found) {
        run.refuse(u"Нет закупочной цены и кода материала для листа "_s + QString::fromUtf16(metalText(metal)) + u". толщиной "_s + t
                   + u" мм на странице "_s + settings::shownPage(settings::materialCostTab()) + u"."_s);
    }
}

}  // namespace calc::transitions

/*
 * Picks the sheet for a round branch-in, checks its diameter and turns the finished body and ends
 * into the main row with price, cost and measures. The material's table row steers the checks and
 * the choice of sheet, and the chosen thickness then serves as the key to the price tables. The
 * ends must be priced before the row is written, because their prices, labour and weight are added
 * into its totals. Price and labour are for one piece, cost and volume for the whole quantity.
 */
#include "calc/branchins/round_body.h"

#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/zinc_thickness.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace col = estimate::col;

QString freeMaterialWord(const FreeRoundMaterial& m)
{
    // Galvanised sheet counts as automatic whatever its thickness. `Нерж. 1 мм` gives `Нерж.`, and
    // `Сталь 2 мм` gives `Сталь`.
    const bool automatic = m.metal == Metal::Galvanised || m.thickness == 0;
    return QString::fromUtf16(automatic ? metalText(m.metal) : m.metal == Metal::Stainless ? u"Нерж." : u"Сталь");
}

void checkFreeRoundDiameter(const Calculation& run, const FreeRoundMaterial& m, double d)
{
    // The bounds below are inclusive: 60 and 1600 pass for an ordinary material. A diameter of 100
    // is fine in steel 1 mm but refused in steel 1,5 mm, which is a wide one.
    if (!run.limitsOn()) return;
    if (m.wide && d < 130) run.refuse(u"Минимальный диаметр D=130 мм."_s);
    if (m.wide && d > 3000) run.refuse(u"Максимальный диаметр D=3000 мм."_s);
    if (!m.wide && d < 60) run.refuse(u"Минимальный диаметр D=60 мм."_s);
    if (!m.wide && d > 1600) run.refuse(u"Максимальный диаметр из данного материала 1600 мм."_s);
}

void refuseWithoutZincThickness(const Calculation& run, Metal metal, double d, const QString& typed)
{
    // The range is tested on the rounded diameter with halves going to even: 0.5 becomes 0 and is
    // refused, 0.6 becomes 1 and passes, and so does 9000.5, which becomes 9000.
    const auto rounded = util::roundHalfEven(d);
    if (metal == Metal::Galvanised && !run.checked(set::manualZincThickness) && (rounded < 1 || rounded > 9000)) {
        run.refuse(u"Нет стандартной толщины оцинковки для диаметра "_s + typed + u" мм."_s);
    }
}

FreeRoundSheet chooseFreeRoundSheet(Calculation& run, const FreeRoundMaterial& m, double d)
{
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    // The automatic stainless sheet is welded from 1 mm and takes seal and flanged edge up to 1 mm.
    const bool automatic = m.metal == Metal::Stainless && m.thickness == 0;
    // For the automatic stainless the table's own flags are ignored. At exactly 1 mm both tests
    // hold, so that sheet is thin and welded at once.
    const bool thin = automatic ? sheet.thickness <= 1.0 : m.thin;
    const bool welded = automatic ? sheet.thickness >= 1.0 : m.welding != Welding::None;
    // The table's welding value just says whether there is a rate; which rate it is follows from
    // the metal.
    const double rate = !welded ? 0
                                : run.number(m.metal == Metal::Steel ? set::flangeWeldSteelPerMetre
                                                                     : set::flangeWeldStainlessPerMetre);
    return {sheet, thin, rate};
}

void writeRoundBodyRow(Calculation& run, Metal metal, const Sheet& sheet, double d, const Calculation::PriceCoefficients& k,
                       const RoundEnds& ends, const RoundBody& body)
{
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    // The body's area and volume are for one piece and are multiplied by this quantity below where
    // a total is needed.
    const int n = run.quantity();
    Row& row = run.mainRow();
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, metal)));
    ends.angles.write(row, false);

    const double waste = run.coefficients().WasteRoundFitting;
    const int labour = ends.labour + run.labourCost(u"6"_s, d, body.area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    double perM2 = 0, work = 0;
    if (metal == Metal::Galvanised) {
        // Without an entry for the thickness the sheet price and the work stay 0.
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->roundPerM2);
            work = run.number(g->spigotWork);
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
        perM2 = gridPrice(grid, tt, 1);
        if (metal == Metal::Stainless) {
            // The stainless coefficient applies to the work from either source; steel work below
            // is taken without one.
            work = (body.stainlessWorkFromGrid ? gridPrice(grid, tt, 2) : run.number(set::branchInWork1))
                   * run.coefficients().StainlessWorkCoef;
        } else {
            work = body.steelWorkFromGrid ? gridPrice(grid, tt, 2) : run.number(set::roundFittingWork0_9To1);
        }
    }
    const Purchase purchase = sheetPurchase(run, metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    const double density = sheetDensity(metal);
    // Only flanges on welded sheets carry a welding charge.
    const double p1 = static_cast<double>(util::roundHalfEven(body.area * perM2 * body.nonStandard * k.of(metal)
                                                              + work * run.smallDiameterWork(d) + ends.sealPrice
                                                              + ends.flangingCharge + ends.weldingCharge));
    // p1 is already rounded, so the retail factor acts on a whole number; flanges and the labour
    // share come in after it and are not multiplied.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + share.inPrice));
    // The total for n pieces: the ends' costs are added as they are, with no factor n, so they
    // must already cover the whole quantity.
    const double cost = purchase.pricePerKg * body.area * n * waste * density * t + ends.flangeCost + ends.sealCost
                        + share.inCost + run.coefficients().TaxPerM2 * body.area * n;
    run.writeMainRow({.area = body.area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = ends.flangeWeight,
                      .volume = body.volume * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = body.picture});
}

}  // namespace calc::branchins

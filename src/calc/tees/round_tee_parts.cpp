#include "calc/tees/round_tee_parts.h"

#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace {
constexpr Metal G = Metal::Galvanised, N = Metal::Stainless, S = Metal::Steel;
}  // namespace

const RoundTeeMaterial kStandardRoundTeeMaterials[17] = {
    {u"Оцинковка", G, 0},           {u"Нерж.(Авто.)", N, 0},       {u"----------------", G, -1, false},
    {u"Сталь 2,5 мм", S, 2.5},      {u"Сталь 0,7 мм", S, 0.7},     {u"Сталь 0,8 мм", S, 0.8},
    {u"Сталь 1 мм", S, 1},          {u"Сталь 1,2 мм", S, 1.2, false}, {u"Сталь 1,5 мм", S, 1.5, false},
    {u"Сталь 2 мм", S, 2, false},   {u"Сталь 3 мм", S, 3, false},  {u"Нерж. 0,5 мм", N, 0.5},
    {u"Нерж. 0,8 мм", N, 0.8},      {u"Нерж. 1 мм", N, 1},         {u"Нерж. 1,2 мм", N, 1.2, false},
    {u"Нерж. 1,5 мм", N, 1.5, false}, {u"Нерж. 2 мм", N, 2, false},
};
const std::array<const char16_t*, 17> kStandardRoundTeeMaterialItems = itemTexts(kStandardRoundTeeMaterials);

const RoundTeeMaterial kNonStandardRoundTeeMaterials[17] = {
    {u"Оцинковка", G, 0},
    {u"Нерж.(Авто.)", N, 0},
    {u"Сталь 2 мм", S, 2, false, 130, true},
    {u"Сталь 2,5 мм", S, 2.5},
    {u"Сталь 0,7 мм", S, 0.7},
    {u"Сталь 0,8 мм", S, 0.8},
    {u"Сталь 1 мм", S, 1, true, 80, true},
    {u"Сталь 1,5 мм", S, 1.5, false, 130, true},
    {u"Сталь 3 мм", S, 3, false, 130, true},
    {u"Нерж. 0,5 мм", N, 0.5},
    {u"Нерж. 1 мм", N, 1, true, 80, true},
    {u"Нерж. 1,2 мм", N, 1.2, false, 80, true},
    {u"Нерж. 1,5 мм", N, 1.5, false, 130, true},
    {u"Нерж. 2 мм", N, 2, false, 130, true},
    {u"Нерж. 3 мм", N, 3, false, 130, true},
    {u"Нерж. 0,8 мм", N, 0.8},
    {u"Сталь 1,2 мм", S, 1.2, false, 80, true},
};
const std::array<const char16_t*, 17> kNonStandardRoundTeeMaterialItems = itemTexts(kNonStandardRoundTeeMaterials);

const std::array<const char16_t*, 24> kRoundTeeDiameters = {
    u"100", u"110", u"125", u"140", u"150", u"160", u"180", u"200", u"225", u"250", u"280",  u"315",
    u"355", u"400", u"450", u"500", u"560", u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};

RoundTeeGauge nonStandardGauge(const Calculation& run, const RoundTeeMaterial& m, double thickness)
{
    const double stainlessRate = run.number(set::flangeWeldStainlessPerMetre);
    if (m.metal == Metal::Stainless && m.thickness == 0) {
        return {thickness <= 1, thickness >= 1 ? stainlessRate : 0};
    }
    if (!m.welded) return {m.thin, 0};
    return {m.thin, m.metal == Metal::Stainless ? stainlessRate : run.number(set::flangeWeldSteelPerMetre)};
}

RoundTeePrice priceRoundTee(const Calculation& run, const RoundTeePriceOrder& o)
{
    const QString tt = util::genText(o.thickness);
    const double k = o.coefficients.of(o.metal);
    double perM2 = 0, work = 0, capWork = 0, p1 = 0;
    switch (o.metal) {
    case Metal::Galvanised: {
        const GalvanisedPrices* g = galvanisedPrices(tt);
        perM2 = g ? run.number(g->roundPerM2) : 0;
        work = g ? run.number(g->roundWork) : 0;
        capWork = o.caps * work;
        p1 = work * o.k98 + 0.46 * capWork;
        break;
    }
    case Metal::Stainless: {
        const auto& grid = fittingsPriceGrid(run, o.metal);
        const double w = run.coefficients().StainlessWorkCoef;
        perM2 = gridPrice(grid, tt, 1);
        work = o.stainlessWorkFromGrid ? gridPrice(grid, tt, 2) : run.number(set::roundFittingWork0_9To1);
        capWork = o.caps * work * (o.stainlessCapWithWorkCoefficient ? w : 1);
        p1 = work * w * o.k98 + 0.46 * capWork + (o.weldingOnStainless ? o.welding : 0);
        break;
    }
    case Metal::Steel: {
        const auto& grid = fittingsPriceGrid(run, o.metal);
        perM2 = gridPrice(grid, tt, 1);
        if (o.steelWorkFromGrid) {
            work = gridPrice(grid, tt, 2);
            capWork = o.caps * work;
            if (o.steelWorkDoubles) work *= 2;
        } else {
            work = run.number(set::roundFittingWork0_9To1);
            capWork = o.caps * gridPrice(grid, tt, 2);
        }
        p1 = work * o.k98 + 0.46 * capWork + o.welding;
        break;
    }
    }
    p1 += o.area * perM2 * o.sheetFactor * k + o.beforeRetail;
    const auto base = static_cast<double>(util::roundHalfEven(p1));
    const auto price = static_cast<double>(util::roundHalfEven(base * run.retail() + o.afterRetail + o.labour.inPrice));
    const Purchase purchase = sheetPurchase(run, o.metal, tt);
    const double total = o.area * o.quantity;
    const double cost = purchase.pricePerKg * total * run.coefficients().WasteRoundFitting * sheetDensity(o.metal)
                            * o.thickness
                        + o.extraCost + o.labour.inCost + run.coefficients().TaxPerM2 * total;
    return {price, cost, purchase};
}

}  // namespace calc::tees

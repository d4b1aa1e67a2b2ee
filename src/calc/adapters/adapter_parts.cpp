/*
 * Turns a chosen material into the sheet, prices, limits and label text of an adapter.
 * adapterSheet comes first: it settles the thickness and its text, and adapterPrices then looks
 * prices up by that exact text. The functions keep no state of their own between calls.
 */
#include "calc/adapters/adapter_parts.h"

#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::adapters {


AdapterSheet adapterSheet(Calculation& run, const AdapterMaterial& m, const QString& kind, const QString& variant,
                          double size, bool autoStainlessThin)
{
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, kind, variant, size);
    AdapterSheet s{m.metal, sheet.thickness, util::genText(sheet.thickness), sheet.labourCoefficient, m.thinBranch,
                   m.thinFlag, 0};
    bool welded = m.welded;
    // A material with thickness 0 cannot fix its flags beforehand, so they follow the chosen
    // sheet. At exactly 1 mm thinBranch is true, thinFlag is false and welding applies, the same
    // as the fixed 1 mm stainless entry. autoStainlessThin changes only thinBranch.
    if (m.metal == Metal::Stainless && m.thickness == 0) {
        s.thinFlag = s.t < 1.0;
        s.thinBranch = autoStainlessThin || s.t <= 1.0;
        welded = s.t >= 1.0;
    }
    if (welded) {
        s.weldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                            : set::flangeWeldSteelPerMetre);
    }
    return s;
}

AdapterPrices adapterPrices(const Calculation& run, const AdapterSheet& s, bool rectangular,
                            bool stainlessWorkCoefficient)
{
    AdapterPrices p;
    if (s.metal == Metal::Galvanised) {
        // A thickness text without a galvanised price entry leaves these prices at 0, while the
        // purchase is still looked up below.
        if (const GalvanisedPrices* g = galvanisedPrices(s.tt)) {
            p.branchWork = run.number(g->spigotWork);
            if (rectangular) {
                p.perM2 = run.number(g->spigotPrice);
                // The 0,55 mm adapter work has its own price; the rest are the rectangular fittings' bands.
                p.adapterWork = run.number(s.tt == u"0,55"_s ? set::rectFittingWork0_55 : g->rectWork);
                // A plate takes the round fittings' price, but there is none for 0,8 and 1,2 mm.
                const bool rectOnly = s.tt == u"0,8"_s || s.tt == u"1,2"_s;
                p.plateM2 = run.number(rectOnly ? g->spigotPrice : g->roundPerM2);
            } else {
                p.perM2 = p.plateM2 = run.number(g->roundPerM2);
                p.adapterWork = run.number(g->roundWork);
            }
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, s.metal);
        p.perM2 = p.plateM2 = gridPrice(grid, s.tt, 1);
        p.adapterWork = gridPrice(grid, s.tt, 2);
        // Steel reuses the work price just read from column 2, so adapterWork must be set first;
        // stainless starts from one setting whatever the thickness.
        p.branchWork = s.metal == Metal::Steel
                           ? p.adapterWork
                           : run.number(set::branchInWork1)
                                 * (stainlessWorkCoefficient ? run.coefficients().StainlessWorkCoef : 1);
    }
    p.purchase = sheetPurchase(run, s.metal, s.tt);
    return p;
}

void checkAdapterConnection(const Calculation& run, const RoundConnection& c, int flange, const QString& sealPlace,
                            double diameter)
{
    if (c.end != RoundEnd::Seal) return checkRoundConnection(run, c, flange, diameter);
    // A diameter equal to the minimum is accepted.
    if (run.limitsOn() && diameter < run.number(set::rubberSealMinDiameter)) {
        run.refuse(u"Минимальный диаметр Резинового уплотнения "_s + sealPlace + run.text(set::rubberSealMinDiameter)
                   + u" мм."_s);
    }
}

double standardSpigotHeight(double diameter)
{
    // Rounding first closes the gap between the ranges: 450.5 goes to the even 450 and gives 100,
    // 450.6 goes to 451 and gives 137.
    const auto d = util::roundHalfEven(diameter);
    if (d >= 1 && d <= 450) return 100;
    if (d >= 451 && d <= 3000) return 137;
    return 0;
}

void refuseFlatSpigot(const Calculation& run, double angle)
{
    if (std::tan(angle * 3.14 / 180) == 0) run.refuse(u"Угол врезки не может быть равен 0."_s);
}

double plainPlateBase(double pricePerKg, double blankArea, double t, double k, double cutMetres, double cutRate,
                      Metal metal, bool hole)
{
    const double handling = metal == Metal::Stainless ? 10 : 6;
    // The sum is rounded once, at the end. Steel at 100 per kg, area 0.5, t 2, k 1, 3 m of cut at
    // 20 and a hole: 1422 + 60 + 12 + 12 = 1506.
    return static_cast<double>(util::roundHalfEven(pricePerKg * blankArea * 7.9 * t * 1.8 * k + cutMetres * cutRate
                                                   + handling * t + (hole ? handling * t : 0)));
}

QString adapterMetalText(Metal m)
{
    return m == Metal::Galvanised ? u"Оцин."_s : m == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s;
}

}  // namespace calc::adapters

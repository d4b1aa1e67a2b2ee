#pragma once

// The material list of the louvre and the adjustable grille, each item with what it means.
#include "calc/common/calculation.h"
#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

namespace calc::grilles {

using GrilleMaterial = SheetMaterial;
inline constexpr GrilleMaterial kGrilleMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},    {u"Нерж.(Авто)", Metal::Stainless, 0},
    {u"Сталь 2 мм", Metal::Steel, 2},        {u"Сталь 2,5 мм", Metal::Steel, 2.5},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7},    {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},        {u"Сталь 1,2 мм", Metal::Steel, 1.2},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5},    {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5}, {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Нерж. 1 мм", Metal::Stainless, 1},    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5}, {u"Нерж. 2 мм", Metal::Stainless, 2},
};
inline constexpr auto kGrilleMaterialItems = itemTexts(kGrilleMaterials);

// The rim of a round grille or end frame by its diameter: 60 mm from `first` to 499, 80 mm to 800,
// 100 mm to `last`; none outside.
inline double rimHeight(double diameter, int first, int last)
{
    const std::int64_t d = util::roundHalfEven(diameter);
    if (d >= first && d <= 499) return 0.06;
    if (d >= 500 && d <= 800) return 0.08;
    if (d >= 801 && d <= last) return 0.1;
    return 0;
}

// A rectangular grille's galvanised prices by thickness text: the spigot's work and price per m2, the
// grille's work and face price per m2, and the purchase. Not found: priced at 0.
struct GalvanisedGrille {
    bool found = false;
    double spigotWork = 0;
    double spigotPrice = 0;
    double grilleWork = 0;
    double grillePrice = 0;
    Purchase purchase;
};
inline GalvanisedGrille galvanisedGrille(const Calculation& run, const QString& thicknessText)
{
    const GalvanisedPrices* g = galvanisedPrices(thicknessText);
    if (!g) return {};
    return {true, run.number(g->spigotWork), run.number(g->spigotPrice), run.number(g->grilleWork),
            run.number(g->grillePrice), galvanisedPurchase(run, thicknessText)};
}

}  // namespace calc::grilles

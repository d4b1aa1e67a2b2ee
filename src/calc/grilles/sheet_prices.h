#pragma once

#include "calc/common/pricing_rules.h"
#include "forms/string_grid.h"

#include <QString>

namespace calc {

class Calculation;

namespace grilles {

// A price grid looked up by the thickness text in column 0 (rows below the titles, the last match
// wins): the number in the given column, 0 when no row matches.
double gridPrice(const forms::StringGrid& grid, const QString& thicknessText, int column);

// The purchase price per kg and material code of galvanised sheet: the hidden copies `l055`, `l07`,
// `ll1` with their fixed codes for 0,5, 0,7 and 1 mm, the purchase grid `TabMatOz` for the others.
Purchase galvanisedPurchase(const Calculation& run, const QString& thicknessText);

}  // namespace grilles
}  // namespace calc

namespace calc::grilles {

// The galvanised prices of a rectangular grille by thickness text: the spigot's work and price per
// m2, the grille's work and its face price per m2 (the hidden grille prices for 0,5, 0,7 and 1 mm),
// and the purchase. Not found: a thickness outside the nine texts, priced at 0.
struct GalvanisedGrillePrices {
    bool found = false;
    double spigotWork = 0;
    double spigotPrice = 0;
    double grilleWork = 0;
    double grillePrice = 0;
    Purchase purchase;
};
GalvanisedGrillePrices galvanisedGrillePrices(const Calculation& run, const QString& thicknessText);

}  // namespace calc::grilles

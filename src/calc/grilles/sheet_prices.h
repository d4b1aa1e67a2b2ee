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

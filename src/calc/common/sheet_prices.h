#pragma once

#include "calc/common/controls.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "forms/string_grid.h"

#include <QString>

// The sheet price tables the fittings share: the galvanised prices of the settings by thickness, and
// the price grids of stainless and black steel.
namespace calc {

class Calculation;

// A price grid looked up by the thickness text in column 0 (rows below the titles, the last match
// wins): the number in the given column, 0 when no row matches.
double gridPrice(const forms::StringGrid& grid, const QString& thicknessText, int column);

// The purchase price per kg and material code of galvanised sheet: the hidden copies `l055`, `l07`,
// `ll1` with their fixed codes for 0,5, 0,7 and 1 mm, the purchase grid `TabMatOz` for the others.
Purchase galvanisedPurchase(const Calculation& run, const QString& thicknessText);

// The galvanised price edits of one thickness text (nine thicknesses from 0,45 to 1,2 mm): of round
// fittings the price per m2 and the work; of grilles the work; of a rectangular grille's spigot the
// work and the price per m2, and its face price per m2; of rectangular ducts the price per m2 and of
// rectangular fittings the work; the nipple's work coefficient. None for a thickness outside the table (the product is priced at 0).
struct GalvanisedPrices {
    const char16_t* thickness;
    EditName roundPerM2, roundWork, grilleWork, spigotWork, spigotPrice, grillePrice, rectDuctPerM2, rectWork, nippleWork;
};
const GalvanisedPrices* galvanisedPrices(const QString& thicknessText);
// The work of a galvanised rectangular fitting of that row: 0,55 mm has an edit of its own.
EditName rectFittingWork(const GalvanisedPrices& g);

// The fittings price grid of stainless or black steel by thickness (`TabStNerFas`, `TabStStFas`):
// price per m2 in column 1, work in column 2.
const forms::StringGrid& fittingsPriceGrid(const Calculation& run, Metal metal);

// The purchase of sheet of the metal by thickness text: galvanised as above, stainless and black
// steel from their purchase grids (`TabMatNer`, `TabMatSt`).
Purchase sheetPurchase(const Calculation& run, Metal metal, const QString& thicknessText);

// Converts the galvanised purchase copies first, so that a bad one stops a run before anything else.
void checkGalvanisedPurchases(const Calculation& run);

}  // namespace calc

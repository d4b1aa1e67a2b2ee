#pragma once

// The families of the price lists, each filling its pages of the template sheet through the run.
namespace pricelists {

class PriceListRun;

// Galvanised list, in the order the run fills its pages.
void priceRectangularProducts(PriceListRun& run);    // eight pages of rectangular ducts and fittings
void priceRoundDucts(PriceListRun& run);             // rigid, semi-rigid and oval ducts
void priceRoundFittings(PriceListRun& run);          // branch-in, hood, deflector, gate, damper, elbows, nipple, caps
void priceRoundTeesBranchesTransitions(PriceListRun& run);
void priceInsertsSupportsFlanges(PriceListRun& run); // inserts, brackets, flanges, clamps, rails, seal, consumables, silencer

// Stainless list: all its families.
void priceStainless(PriceListRun& run);

// Chimney list: prices both pipes for every size their tabs offer, then writes the sheet.
void priceChimneys(PriceListRun& run);

}  // namespace pricelists

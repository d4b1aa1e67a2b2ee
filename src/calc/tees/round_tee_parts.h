#pragma once

#include "calc/common/calculation.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/product_tab.h"

#include <array>

// What the four round tees share: their material lists, the end allowance of a round body and the
// price of a round tee's sheet, work and ends.
namespace calc::tees {

// A material item of a round tee: its metal and sheet (0: by the size, -1: the separator); whether
// the star, seal and flanged edge are made on it (thin); the smallest main diameter the non-standard
// tees allow (the branch may go down to 60 mm where the main is 80 mm); whether flanges, caps and
// seams are welded on it.
struct RoundTeeMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool thin = true;
    int minimum = 80;
    bool welded = false;
};

// The standard panels' list, with a separator as its third item.
extern const RoundTeeMaterial kStandardRoundTeeMaterials[17];
extern const std::array<const char16_t*, 17> kStandardRoundTeeMaterialItems;
inline constexpr int kRoundTeeMaterialSeparator = 2;
// The non-standard panels' list.
extern const RoundTeeMaterial kNonStandardRoundTeeMaterials[17];
extern const std::array<const char16_t*, 17> kNonStandardRoundTeeMaterialItems;

// The catalogue diameters of the standard panels.
extern const std::array<const char16_t*, 24> kRoundTeeDiameters;

// A non-standard tee's sheet of the automatic stainless item decides by its thickness: thin up to
// 1 mm, welded (at the stainless rate) from 1 mm.
struct RoundTeeGauge {
    bool thin = true;
    double weldRate = 0;  // per metre of seam; 0 where nothing is welded
};
RoundTeeGauge nonStandardGauge(const Calculation& run, const RoundTeeMaterial& m, double thickness);

// The unit price and cost of a round tee. The sheet term is S x F x sheet factor x K; the work W is
// priced with k98 (stainless also with its work coefficient); each cap adds 0,46 of its work.
struct RoundTeePriceOrder {
    Metal metal = Metal::Galvanised;
    double thickness = 0;
    Calculation::PriceCoefficients coefficients;
    double area = 0;  // S, one piece
    int quantity = 1;
    double sheetFactor = 1;  // the non-standard products' coefficient (and a shell's area factor)
    double k98 = 1;
    int caps = 0;
    LabourShare labour;
    double beforeRetail = 0;  // seals, flanging and rails of one piece
    double afterRetail = 0;   // flanges of one piece
    double extraCost = 0;     // flanges, seals and rails of all pieces
    double welding = 0;       // one piece, priced on stainless (see below) and black steel
    bool weldingOnStainless = true;
    bool stainlessWorkFromGrid = false;  // W of stainless from its price grid, not the 0,9-1 mm work
    bool stainlessCapWithWorkCoefficient = true;
    // Black steel: W from its price grid, doubled from 2000 mm (the caps keep the single work); else
    // W is the 0,9-1 mm work and a cap's work the grid's.
    bool steelWorkFromGrid = false;
    bool steelWorkDoubles = false;
};
struct RoundTeePrice {
    double price = 0;
    double cost = 0;
    Purchase purchase;
};
RoundTeePrice priceRoundTee(const Calculation& run, const RoundTeePriceOrder& order);

}  // namespace calc::tees

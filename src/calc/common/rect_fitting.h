#pragma once

#include "calc/common/calculation.h"
#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/rect_ends.h"

#include <array>
#include <cstddef>

// Rectangular fittings with ends of their own sizes (tees, crosses): their connection list and the
// price of the sheet, the work and the connections, with the material code of the sheet.
namespace calc {

// The welding grid's (`RoboSvar`) rate per metre of seam for the metal and thickness text; `rate`
// where no row matches.
double seamWeldRate(const Calculation& run, Metal metal, const QString& thicknessText, double rate);

// The ends of rectangular fittings: the ducts' list without the "СФ" kinds.
inline constexpr std::size_t kRectFittingConnectionCount = 20;
inline constexpr auto kRectFittingConnectionItems = [] {
    std::array<const char16_t*, kRectFittingConnectionCount> items{};
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = kRectDuctConnectionItems[i];
    return items;
}();
inline const RectConnection& rectFittingConnection(int item)
{
    return kRectDuctConnections[item];
}

// What the price of a rectangular fitting is made of, beside its ends (`ends`).
struct RectFittingPriceOrder {
    Metal metal = Metal::Galvanised;
    double thickness = 0;
    int size = 0;  // the governing size: the black steel work doubles from 2000 mm
    Calculation::PriceCoefficients coefficients = {};
    int quantity = 1;
    double area = 0;  // S, one piece, m2
    LabourShare labour = {};
    double nonStandard = 1;  // the coefficient of non-standard products (1 for the standard ones)
    double sealPrice = 0;    // of the round branch's seal row: one piece ...
    double sealCost = 0;     // ... and all pieces
    // The welding of the branch into the body of a non-standard tee (m): priced for stainless from
    // 1 mm and for black steel over 1,2 mm at the welding grid's rate; -1 for fittings without it.
    double branchSeam = -1;
    bool stainlessWorkFromGalvanised = false;  // stainless work is the galvanised 0,9-1 mm work
    bool weldingInStainlessPrice = true;
    bool stainlessWorkDoubles = false;  // the stainless work doubles from 2000 mm too
    bool branchInWork = false;          // the branch-in work is added to the work (the cross)
    // The work a cap adds, as a share of the work of one piece: galvanised and stainless, black steel;
    // and whether the stainless work coefficient applies to it.
    double capShare = 1.5 * 0.134;
    double steelCapShare = 1.5 * 0.134;
    bool stainlessCapByWorkCoefficient = false;
    // The non-standard crosses: welded round caps each add the whole work (before the branch-in work);
    // the caps' work enters the price at `capExtraFactor`; the work is multiplied by
    // `workCoefficient` (small round branches); black steel work doubles from 2000 mm only where
    // `steelWorkDoubles`.
    int roundCaps = 0;
    double capExtraFactor = 1;
    double workCoefficient = 1;
    bool steelWorkDoubles = true;
};

struct RectFittingPrice {
    double price = 0;  // unit price P
    double cost = 0;   // of all pieces
    Purchase purchase;  // the sheet's purchase price and material code (column 32 where found)
};

// The unit price and cost of a rectangular fitting by its sheet thickness and metal. A thickness
// without galvanised prices gives 0; a thickness missing from the grids counts their prices as 0.
RectFittingPrice priceRectFitting(const Calculation& run, const RectEnds& ends, const RectFittingPriceOrder& order);

}  // namespace calc

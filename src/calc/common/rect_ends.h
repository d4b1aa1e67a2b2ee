#pragma once

#include "calc/common/connections.h"
#include "calc/common/rails.h"
#include "calc/common/row.h"

#include <QString>
#include <array>

// The two ends of a rectangular duct or fitting, priced together: rail frames with their corner
// pieces, a flanged edge, a cap, or an angle or plate flange priced by the rectangular flange.
namespace calc {

class Calculation;

struct RectEndsOrder {
    double sideA = 0;  // mm
    double sideB = 0;  // mm
    int size = 0;      // the larger side rounded: the rail choice
    int quantity = 0;
    QString quantityText;
    QString discountText;
    double thickness = 0;  // the sheet: flanging over 1 mm costs more, flanges go round it
    bool stainless = false;  // the default rail is the stainless one
    double capWeldRate = 0;     // per metre of a cap's perimeter
    double flangeWeldRate = 0;  // per metre of a flange's perimeter
    bool flangingByThickness = true;  // a flanged edge on sheet over 1 mm costs the price times t
    // A fitting whose second end has a section of its own (mm; 0: the first end's): each end's rail
    // is then chosen by that end's larger side, its flange goes round that end.
    double sideC = 0;
    double sideD = 0;
    double capMargin = 0.04;  // m added to each side of a cap (0: the cap is the section itself)
};

// One end of a fitting whose ends differ in size: its section and what its connection adds.
struct RectEndSides {
    double sideA = 0;  // mm
    double sideB = 0;  // mm
    bool allowance = true;  // a rail, flanged edge or flange here adds to the packing size
    double capWeldRate = 0;
    double capMargin = 0.04;  // m a cap's sheet stands over the section on each side (in all)
};

// Up to four ends (a cross); the sums cover every end priced.
inline constexpr int kMaxRectEnds = 4;
struct RectEnds {
    std::array<QString, kMaxRectEnds> labels = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                               QStringLiteral("-")};
    std::array<const RailKind*, kMaxRectEnds> rails = {};
    std::array<double, kMaxRectEnds> perimeters = {};  // m, one piece
    int railEnds = 0;
    bool protrudes = false;  // a rail, flanged edge or flange stands out of the section
    int caps = 0;
    double railMetres = 0;
    int corners = 0;
    double rail20Metres = 0;
    double railPrice = 0;  // of all pieces
    double railCost = 0;
    double flangingPrice = 0;  // of one piece
    double capArea = 0;        // m2, one piece
    double weld = 0;           // welding of caps and flanges, one piece
    double weldRate = 0;       // the last flange's rate (0 without one)
    double flangePrice = 0;    // of one piece
    double flangeCost = 0;     // of all pieces
    double flangeWeight = 0;
    int flangeLabour = 0;  // of one piece
    AngleMetres angles;
};

// Prices both ends (end 1 first); a flanged end runs the rectangular flange, whose row stands before
// the caller's main row. The manual zinc switch stays as the caller had it.
// Prices one end `end` (0 to 3) of a fitting into the sums: its own section, rail chosen by its larger
// side; the rest of the order (its sides, size and cap welding) is not read.
void priceRectEnd(Calculation& run, RectEnds& sums, int end, const RectConnection& connection,
                  const RectEndSides& sides, const RectEndsOrder& order);

RectEnds priceRectEnds(Calculation& run, const std::array<const RectConnection*, 2>& ends, const RectEndsOrder& order);

// The rail codes and amounts (columns 33 to 36 and 41 to 48), the rail metres (9), corners (10) and
// the angle columns (11, 51 to 54) of the main row.
void writeRectEnds(Row& row, const RectEnds& ends, int quantity);
// The same with the first end's codes in columns 35 and 36 and the second's in 33 and 34 where
// `firstEndToCD` says so.
void writeRectEndsByEnd(Row& row, const RectEnds& ends, int quantity, bool firstEndToCD);

// The rail codes of each end with a rail (end i into columns 33 + 2i and 34 + 2i) and, for each rail
// group, its metres of all pieces and, for each kind, its corners (columns 41 to 48).
void writeRailConsumption(Row& row, const RectEnds& ends, int quantity);

}  // namespace calc

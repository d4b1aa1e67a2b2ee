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
    // A fitting whose second end has a section of its own (mm; 0: the first end's): each end's rail
    // is then chosen by that end's larger side, its flange goes round that end.
    double sideC = 0;
    double sideD = 0;
    bool flangingByThickness = true;  // a flanged edge of sheet over 1 mm costs the price per mm
    double capMargin = 0.04;          // m added to each side of a cap (0: the cap is the section itself)
};

struct RectEnds {
    std::array<QString, 2> labels = {QStringLiteral("-"), QStringLiteral("-")};
    std::array<const RailKind*, 2> rails = {nullptr, nullptr};
    int railEnds = 0;
    std::array<double, 2> endRailMetres = {0, 0};  // each rail end's metres over all pieces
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
RectEnds priceRectEnds(Calculation& run, const std::array<const RectConnection*, 2>& ends, const RectEndsOrder& order);

// The rail codes and amounts (columns 33 to 36 and 41 to 48), the rail metres (9), corners (10) and
// the angle columns (11, 51 to 54) of the main row.
void writeRectEnds(Row& row, const RectEnds& ends, double perimeter, int quantity);
// The same for ends of their own section, with the first end's codes in columns 35 and 36 and the
// second's in 33 and 34 where `firstEndToCD` says so.
void writeRectEndsByEnd(Row& row, const RectEnds& ends, int quantity, bool firstEndToCD);

}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"
#include "calc/common/round_fitting_ends.h"

#include <QString>
#include <array>
#include <optional>
#include <span>

// What the round crosses share: the 24 connections of a round end, the collar and rim of an end by
// its diameter, the pricing of the four ends, and the sheet price and main row of a cross.
namespace calc::roundcrosses {

// The round ends of a cross are those of round fittings (round_fitting_ends.h).
constexpr int kSeparator = kRoundFittingEndSeparator, kNoConnection = kRoundFittingEndNone;
// The lists differ only in the length of the separator line.
extern const std::array<const char16_t*, 24> kCrossConnectionItems;
extern const std::array<const char16_t*, 24> kCrossConnectionItems20;
extern const std::array<const char16_t*, 24> kCrossConnectionItems21;
// The lists of the crosses with rectangular branches, whose seal reads "Рез. уплотнитель".
extern const std::array<const char16_t*, 24> kCrossSealConnectionItems;

// An optional length (mm): the typed number while its edit is enabled, else `otherwise`.
double optionalLength(const Calculation& run, EditName edit, double otherwise);

// How a cross material is welded: not, at the steel or stainless rate, or (the automatic stainless
// sheet) at the stainless rate from 1 mm on.
enum class Weld { None, Steel, Stainless, ByThickness };
struct CrossMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;  // 0: by the diameter; -1: the separator line
    int minDiameter;   // 80 (branches 60), or 130 for every end
    Weld weld;
    bool thin;         // the star, the seal and the flanged edge are made on it
    const char16_t* word;  // column 4
};
double weldRate(const Calculation& run, const CrossMaterial& m, double thickness);

// An end: its connection item and its diameter as typed or chosen.
struct CrossEnd {
    int kind;
    QString diameterText;
    double diameter;
};

// Refuses a flange or seal end whose diameter is outside its limits (only while they are on).
void checkCrossEnd(const Calculation& run, int endNumber, const CrossEnd& end);

using CrossEndsOrder = RoundFittingEndsOrder;
using CrossEnds = RoundFittingEnds;
// Prices the round ends in the order given (label i is end i's): their seal and flange rows stand
// before the main row in that order.
CrossEnds priceCrossEnds(Calculation& run, std::span<const CrossEnd> ends, CrossEndsOrder order);

// The main row of a cross from its sheet: area S of one piece (m2), thickness, the labour coefficient
// of the sheet, the diameter that prices the labour, the coefficient of non-standard sheet, the work
// coefficient of small diameters, the packing volume, and what the ends and seams add beyond the
// round ends' sums.
struct CrossSheet {
    Metal metal;
    double thickness;
    double area;
    double labourCoefficient;
    double mainDiameter;
    double sheetCoefficient;
    double smallWork;
    double volume;
    std::optional<QString> picture = {};  // column 89 where it follows the angles
    double weld = 0;        // welding of one piece, into the price before the retail coefficient
    double capWorks = -1;   // base work prices charged at 0,46 for caps (-1: one per round cap)
    bool capWorkByStainlessCoefficient = true;  // the crosses with a rectangular branch charge it plain
    double railPrice = 0;   // rails and corners of one piece
    double railCost = 0;    // of all pieces
    int extraLabour = 0;    // of one piece
    double extraWeight = 0; // of all pieces
    bool writeAngles = true;  // columns 11 and 51 to 54 from the round ends
};
void writeCrossRow(Calculation& run, const CrossEnds& e, const CrossSheet& s);

// The sheets of the crosses with rectangular branches, in the order of their lists.
extern const CrossMaterial kBranchCrossMaterials[16];

// A rectangular branch: its connection item (of the rectangular fittings' list) and its section (mm).
struct CrossBranch {
    int kind;
    double a;
    double b;
};
// No item chosen, or the separator.
bool noCrossBranch(int kind);
// Prices the branches after the round ends (end i of the branches into rail columns 33 + 2i): rails,
// flanged edges, caps and flanges through the rectangular flange, welded as the cross's sheet asks.
// Their flange rows, flanged edges and flange labour go into the round ends' sums `e`.
RectEnds priceCrossBranches(Calculation& run, CrossEnds& e, std::span<const CrossBranch> branches,
                            const CrossMaterial& m, double thickness, const QString& quantity, const QString& discount);
// Base work prices that the branches' caps add to the cap work (1,5 x 0,134 a cap).
double branchCaps(std::span<const CrossBranch> branches);
// Welding in the price of one piece: the ends' welding and, on stainless from 1 mm and black steel
// over 1,2 mm, the seams (m) at the welding grid's rate (`fallbackRate` without a row for the sheet);
// none on galvanised sheet.
double crossWeld(const Calculation& run, const CrossMaterial& m, double thickness, double endsWeld, double seams,
                 double fallbackRate);
// What the rails and corners of the branches add to the main row (price, cost, labour by the larger
// branch side, weight) and their rail and angle columns, the round ends' angles included.
void addCrossBranches(Calculation& run, Row& row, const CrossEnds& e, RectEnds branches, int railSize,
                      CrossSheet& s);

// "Крестовина" + the labels of the four ends.
QString endLabels(const CrossEnds& e);

}  // namespace calc::roundcrosses

#pragma once

#include "calc/common/controls.h"
#include "calc/common/row.h"

#include <QString>

namespace calc {

class Calculation;

// A rail frame with four corner pieces on a rectangular end, as the rectangular grilles and the
// rectangular flexible insert price it: the rail and corner prices and purchase prices of the
// settings, the material codes and the grid columns that carry the metres and the corners.
struct RailKind {
    const char16_t* label;
    EditName railPrice;
    EditName cornerPrice;
    EditName railCost;
    EditName cornerCost;
    const char16_t* railCode;
    const char16_t* cornerCode;
    int railColumn;
    int cornerColumn;
    bool galvanisedRail20;  // its metres are summed as galvanised rail 20
};

extern const RailKind kRail20Corner65;
extern const RailKind kRail20Corner95;
extern const RailKind kRail30Corner105;
extern const RailKind kStainlessRail20Corner65;

// The default rail by the larger side in mm: rail 20 up to 999 (corner 65 below 400), rail 30 to 9000;
// none outside.
const RailKind* defaultRail(int size);
// "Шина 20 оц." by the larger side: corner 65 below 400, corner 95 to 9000; none outside.
const RailKind* galvanisedRail20(int size);

enum class RectEnd;
// The rail of a rectangular end's connection item by the larger side in mm: the default rail (on a
// stainless product the stainless rail 20 up to 9000 mm), or the rail the item names; none for an
// item that is no rail frame or a size outside the rail's range.
const RailKind* chooseRail(RectEnd end, int size, bool stainlessProduct);

// A rail frame priced for all pieces over the given rail length (metres) and corner count.
struct RailPrice {
    double price = 0;
    double cost = 0;
};
RailPrice priceRail(const Calculation& run, const RailKind& kind, double metres, int corners);
// Converts the galvanised rails' purchase prices, so that a bad one stops a run before anything else.
void checkRailPurchases(const Calculation& run);
// Its purchase price alone.
double railCost(const Calculation& run, const RailKind& kind, double metres, double corners);

// Writes a rail frame's codes (columns 33 and 34, or 35 and 36 for a product's second end) and its
// metres and corners into the kind's columns; a galvanised rail 20 writes the metres summed over the
// product's ends.
void writeRailColumns(Row& row, const RailKind& kind, int codeColumn, double metres, double rail20Metres,
                      double corners);

}  // namespace calc

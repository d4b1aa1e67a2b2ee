#pragma once

#include <QString>

namespace calc {

class Calculation;

namespace grilles {

// A rail frame with four corner pieces on a rectangular end, as the louvre grille and the
// rectangular flexible insert price it: the rail and corner prices and purchase prices of the
// settings, the material codes and the grid columns that carry the metres and the corners.
struct RailKind {
    const char16_t* label;
    const char16_t* railPrice;
    const char16_t* cornerPrice;
    const char16_t* railCost;
    const char16_t* cornerCost;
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

// A rail frame priced for all pieces over the given rail length (metres) and corner count.
struct RailPrice {
    double price = 0;
    double cost = 0;
};
RailPrice priceRail(const Calculation& run, const RailKind& kind, double metres, int corners);

}  // namespace grilles
}  // namespace calc

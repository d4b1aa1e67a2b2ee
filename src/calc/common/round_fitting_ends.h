#pragma once

#include "calc/common/round_ends.h"

#include <QString>
#include <array>

// The round ends of round fittings with up to four ends (tees, crosses): the 24-item connection list
// with a fixed cap and a separator, the cap's sheet and collar, the welding that flanges and caps add
// on heavy or welded sheet, and the short labels by sheet gauge. Stars, seals, flanged edges and
// flanges are priced by the round end kit (round_ends.h).
namespace calc {

// "Стандартный(Звезд.)", the flanges, "Заглушка(несъемная)" (8), the separator (9), "Без соединения"
// (10, the default), "Рез. уплотнитель", "Отбортовка" and the rest of the flanges.
extern const RoundConnection kRoundFittingEndConnections[24];
extern const std::array<const char16_t*, 24> kRoundFittingEndItems;
inline constexpr int kRoundFittingEndNone = 10;
inline constexpr int kRoundFittingEndSeparator = 9;

// The straight collar a round end adds to a fitting's body, by the diameter (mm; 0 outside 1..3000).
int roundFittingEndAllowance(double diameter);

// No connection chosen, or the separator.
bool noRoundFittingEnd(int item);

// The collar of a fixed cap (m) by the end's diameter rounded to a millimetre: 0,06 up to 499 mm,
// 0,08 up to 800, 0,1 up to 3000, none outside.
double capCollar(double diameter);

// What the fitting's sheet makes of its ends.
struct RoundFittingEndsOrder {
    QString quantity;  // texts of the fitting's tab, passed on to the seal and flange rows
    QString discount;
    bool thin = true;        // the star, seal and flanged edge are made and named on this sheet
    bool nonStandard = false;  // a cap is named "загл." on any sheet, flanges and caps are welded
    double weldRate = 0;     // per metre of an end's circumference (non-standard only)
    double edgeRate = 0;     // a flanged edge's charge per metre (`sEdit188`)
};

// The sums of all ends of one piece (costs and weights of all pieces, as the round end kit keeps them).
struct RoundFittingEnds {
    std::array<QString, 4> labels = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                     QStringLiteral("-")};
    RoundEnds sums;     // seal, flanging, flange prices, costs, weights, labour and angle metres
    double capArea = 0;  // m2
    int caps = 0;
    double welding = 0;  // of flanges and caps
};

// The limits of end `end` (1..4) of diameter D (mm), while the limits are on.
void checkRoundFittingEnd(const Calculation& run, int item, int end, double diameter);

// Prices the end into the sums: `label` is its place in the product name (0..3), `diameter` the
// end's text, `collarDiameter` the diameter (mm) whose cap collar a cap takes.
void priceRoundFittingEnd(Calculation& run, int item, int label, const QString& diameter, double collarDiameter,
                          const RoundFittingEndsOrder& order, RoundFittingEnds& ends);

}  // namespace calc

#pragma once

#include "calc/common/connections.h"
#include "calc/common/controls.h"

#include <QString>
#include <array>

// The round ends of round dampers and slide gates: the star, nothing, a rubber seal, a flanged edge,
// or a flange priced by the round flange (22 items).
namespace calc {

class Calculation;

namespace dampers {

enum class RoundDamperEnd { Star, Flange, None, Seal, FlangedEdge };
struct RoundDamperConnection {
    const char16_t* text;
    RoundDamperEnd end;
    int flangeMaterial = -1;  // the round flange's material item; -1 its default by the diameter
    FlangeLimit limit = FlangeLimit::None;
    EditName maximum = {};
    const char16_t* label = nullptr;  // names the connection where the flange row does not
};
extern const RoundDamperConnection kRoundDamperEnds[22];
extern const std::array<const char16_t*, 22> kRoundDamperEndItems;

// The connection limits of both ends for the diameter (only while the limits are on), end 1 first.
void checkRoundDamperEnds(const Calculation& run, ListName end1, ListName end2, double diameter);

struct RoundEndsOrder {
    QString diameter;  // the texts typed in the tab
    QString quantity;
    QString discount;
    bool thin = true;       // a seal, a flanged edge and the star are made and named only on thin sheet
    double weldRate = 0;    // per metre of a welded flange's circumference
};
struct RoundEnds {
    std::array<QString, 2> labels = {QStringLiteral("-"), QStringLiteral("-")};
    double flangePrice = 0;  // of one piece
    double flangeCost = 0;   // of all pieces
    double flangeWeight = 0;
    double sealPrice = 0;  // of one piece
    double sealCost = 0;   // of all pieces
    double flangingPrice = 0;
    double weld = 0;  // of one piece
    int labour = 0;   // of one piece
    AngleMetres angles;
};
// Prices both ends, end 1 first; a flange's row and a seal's row stand before the main row.
RoundEnds priceRoundDamperEnds(Calculation& run, ListName end1, ListName end2, const RoundEndsOrder& order);

}  // namespace dampers
}  // namespace calc

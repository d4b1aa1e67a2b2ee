#pragma once

#include "calc/common/connections.h"
#include "calc/common/rect_ends.h"

#include <QString>
#include <array>

// The round branch of a rectangular fitting: star, flange (priced by the round flange), rubber seal
// row or flanged edge, with the diameter limits of its kind.
namespace calc {

class Calculation;

// `Cap`: a welded cap (the crosses' list only).
enum class RoundBranchEnd { Star, Flange, Separator, None, Seal, FlangedEdge, Cap };
struct RoundBranchConnection {
    const char16_t* text;
    RoundBranchEnd end;
    int flangeMaterial = -1;  // the round flange's material item; -1 its default by the diameter
    FlangeLimit limit = FlangeLimit::None;
    EditName maximum = {};
    const char16_t* label = nullptr;  // replaces the label the flange row gives
};
extern const RoundBranchConnection kRoundBranchConnections[23];
extern const std::array<const char16_t*, 23> kRoundBranchConnectionItems;

// The branch's diameter (mm) against the limits of its kind, while they are on; the messages name
// the branch by its connection number.
void checkRoundBranch(const Calculation& run, const RoundBranchConnection& c, double diameter, int connection = 2);

struct RoundBranchOrder {
    QString diameter;  // mm, as typed
    QString quantity;
    QString discount;
    // Sheet up to the light gauges takes a seal, a flanged edge and the short labels; heavier sheet
    // is welded on.
    bool lightGauge = true;
    double weldRate = 0;  // per metre of a flange's circumference (0: not welded)
    double rimAllowance = 0;  // m, the rim of a cap's sheet round the branch
};

// What the branch adds to the fitting's sums (flanges, flanging, welding); its label and its seal.
struct RoundBranch {
    QString label = QStringLiteral("-");
    double sealPrice = 0;  // one piece
    double sealCost = 0;   // all pieces
    bool cap = false;      // a welded cap: its work share enters the price
};
RoundBranch priceRoundBranch(Calculation& run, RectEnds& sums, const RoundBranchConnection& c, const RoundBranchOrder& order);

}  // namespace calc

#pragma once

#include "calc/common/connections.h"
#include "calc/common/controls.h"
#include "calc/common/round_ends.h"

#include <QString>
#include <array>

// The round ends of round dampers and slide gates (22 items): the round end kit's star, rubber seal,
// flanged edge and round flanges in the order of their lists.
namespace calc {

class Calculation;

namespace dampers {

extern const RoundConnection kRoundDamperEnds[22];
extern const std::array<const char16_t*, 22> kRoundDamperEndItems;

// The connection limits of both ends for the diameter (only while the limits are on), end 1 first.
void checkRoundDamperEnds(const Calculation& run, ListName end1, ListName end2, double diameter);

struct DamperEndsOrder {
    QString diameter;  // the texts typed in the tab
    QString quantity;
    QString discount;
    bool thin = true;     // a seal, a flanged edge and the star are made and named only on thin sheet
    double weldRate = 0;  // per metre of a welded flange's circumference
};
// Prices both ends, end 1 first; a flange's row and a seal's row stand before the main row. The
// zinc 1 mm flange is not welded.
RoundEnds priceRoundDamperEnds(Calculation& run, ListName end1, ListName end2, const DamperEndsOrder& order);

}  // namespace dampers
}  // namespace calc

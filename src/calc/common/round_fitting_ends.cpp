/*
 * Prices the ends of a round fitting one at a time: fixed caps are worked out here, the other ends
 * go through `priceRoundEnd`. The caller passes one `RoundFittingEnds` for all ends of the piece,
 * and the sums grow in it. Items index the list unchecked when an end is checked or priced, so
 * `noRoundFittingEnd` has to screen them first.
 */
#include "calc/common/round_fitting_ends.h"

#include "calc/common/calculation.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc {

// The order is tied to `kRoundFittingEndSeparator` (9) and `kRoundFittingEndNone` (10). From item
// 12 on, an item is the shared index plus 3.
const RoundConnection kRoundFittingEndConnections[24] = {
    {u"Стандартный(Звезд.)", RoundEnd::Star},
    kRoundConnections[1],  kRoundConnections[2],  kRoundConnections[3],  kRoundConnections[4],
    kRoundConnections[5],  kRoundConnections[6],  kRoundConnections[7],
    {u"Заглушка(несъемная)", RoundEnd::Cap},
    {u"---------------", RoundEnd::Separator},
    kRoundConnections[0],
    {u"Рез. уплотнитель", RoundEnd::Seal},
    kRoundConnections[9],
    kRoundConnections[10], kRoundConnections[11], kRoundConnections[12], kRoundConnections[13],
    kRoundConnections[14], kRoundConnections[15], kRoundConnections[16], kRoundConnections[17],
    kRoundConnections[18], kRoundConnections[19], kRoundConnections[20],
};
const std::array<const char16_t*, 24> kRoundFittingEndItems = itemTexts(kRoundFittingEndConnections);

int roundFittingEndAllowance(double diameter)
{
    const auto d = util::roundHalfEven(diameter);
    if (d < 1 || d > 3000) return 0;
    if (d <= 159) return 30;
    if (d <= 314) return 40;
    if (d <= 399) return 50;
    if (d <= 559) return 80;
    if (d <= 800) return 90;
    return 100;
}

bool noRoundFittingEnd(int item)
{
    // The range tests come first, so the array is never read outside its 24 items.
    return item < 0 || item >= 24 || kRoundFittingEndConnections[item].end == RoundEnd::Separator;
}

double capCollar(double diameter)
{
    // Rounding closes the gaps between the ranges: 499.5 becomes 500 and takes 0.08, where
    // unrounded it would match no range and get 0.
    const auto d = util::roundHalfEven(diameter);
    if (d >= 1 && d <= 499) return 0.06;
    if (d >= 500 && d <= 800) return 0.08;
    if (d >= 801 && d <= 3000) return 0.1;
    return 0;
}

void checkRoundFittingEnd(const Calculation& run, int item, int end, double diameter)
{
    checkRoundConnection(run, kRoundFittingEndConnections[item], end, diameter);
}

void priceRoundFittingEnd(Calculation& run, int item, int label, const QString& diameter, double collarDiameter,
                          const RoundFittingEndsOrder& order, RoundFittingEnds& ends)
{
    const RoundConnection& c = kRoundFittingEndConnections[item];
    const double d = util::toFloat(diameter) / 1000;
    QString& name = ends.labels[static_cast<std::size_t>(label)];
    if (c.end == RoundEnd::Cap) {
        // A disc 5 mm wider than the end plus the collar strip. For 200 mm with a 0.06 collar:
        // 0.0330 + 0.0377 = 0.0707 m2.
        ends.capArea += 3.14 * std::pow((d + 0.005) / 2, 2) + 3.14 * d * capCollar(collarDiameter);
        ++ends.caps;
        if (order.nonStandard) ends.welding += order.weldRate * 3.14 * d;
        if (order.thin || order.nonStandard) name = u"загл."_s;
        return;
    }
    // The 1 mm galvanised flange (named by its own label) is never welded.
    if (c.end == RoundEnd::Flange && order.nonStandard && !c.label) ends.welding += order.weldRate * 3.14 * d;
    // `priceRoundEnd` leaves the label alone for ends that add nothing, so without this reset such
    // an end would show the previous end's label.
    ends.sums.labels[0] = u"-"_s;
    // The star, seal and flange rates left out here stay 0, so a star gives only its label; flange
    // welding is counted above in `ends.welding`.
    priceRoundEnd(run, c, 0,
                  {.diameter = diameter,
                   .quantity = order.quantity,
                   .discount = order.discount,
                   .thinEnds = order.thin,
                   .edgeRate = order.edgeRate},
                  ends.sums);
    name = ends.sums.labels[0];
}

}  // namespace calc

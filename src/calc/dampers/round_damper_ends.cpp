/*
 * Builds the list of round ends shared by the throttle damper and the slide gate, then checks and
 * prices a pair of them. The table's order is the order of the lists on screen, so a list's item
 * index picks its connection directly. Checking and pricing both index the table unguarded, so
 * callers must first refuse an empty choice.
 */
#include "calc/dampers/round_damper_ends.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"

using namespace Qt::StringLiterals;

namespace calc::dampers {

namespace {
// The flexible insert's list holds the same flanges, "Без соединения" and the flanged edge.
const RoundConnection& insertEnd(int item)
{
    return kRoundConnections[item];
}
}  // namespace

// Items 1 to 7 keep their index in kRoundConnections, item 8 maps to 0, and items from 10 on map
// to one less, so item 21 is entry 20. Entry 8 is not used.
const RoundConnection kRoundDamperEnds[22] = {
    {u"Стандартный(Звезд.)", RoundEnd::Star},
    insertEnd(1),  insertEnd(2),  insertEnd(3),  insertEnd(4),  insertEnd(5),  insertEnd(6),  insertEnd(7),
    insertEnd(0),
    {u"Рез. уплотнитель", RoundEnd::Seal},
    insertEnd(9),
    insertEnd(10), insertEnd(11), insertEnd(12), insertEnd(13), insertEnd(14), insertEnd(15), insertEnd(16),
    insertEnd(17), insertEnd(18), insertEnd(19), insertEnd(20),
};
const std::array<const char16_t*, 22> kRoundDamperEndItems = itemTexts(kRoundDamperEnds);

void checkRoundDamperEnds(const Calculation& run, ListName end1, ListName end2, double diameter)
{
    checkRoundConnection(run, kRoundDamperEnds[run.itemIndex(end1)], 1, diameter);
    checkRoundConnection(run, kRoundDamperEnds[run.itemIndex(end2)], 2, diameter);
}

RoundEnds priceRoundDamperEnds(Calculation& run, ListName end1, ListName end2, const DamperEndsOrder& o)
{
    const RoundConnection* ends[2] = {&kRoundDamperEnds[run.itemIndex(end1)], &kRoundDamperEnds[run.itemIndex(end2)]};
    const bool edged = ends[0]->end == RoundEnd::FlangedEdge || ends[1]->end == RoundEnd::FlangedEdge;
    RoundEndsOrder order{.diameter = o.diameter,
                         .quantity = o.quantity,
                         .discount = o.discount,
                         .thinEnds = o.thin,
                         .edgeRate = o.thin && edged ? run.number(set::roundFlangingPerMetre) : 0};
    RoundEnds sums;
    for (int end = 0; end < 2; ++end) {
        // Set anew for each end, so that one end's rate cannot carry over to the other.
        order.flangeWeldRate = ends[end]->label ? 0 : o.weldRate;
        priceRoundEnd(run, *ends[end], end, order, sums);
    }
    return sums;
}

}  // namespace calc::dampers

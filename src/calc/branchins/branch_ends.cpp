/*
 * Keeps the choices for the two ends of a round branch-in as item lists and turns a chosen index
 * into limit checks, a sketch name or a priced end. Both lists reuse rows of the shared
 * kRoundConnections table at different positions, so an index has meaning only with its own list.
 * Pricing fills one RoundEnds, slot 0 for the first end and slot 1 for the second, and the label
 * changes made here depend on running just before or just after priceRoundEnd.
 */
#include "calc/branchins/branch_ends.h"

#include "calc/common/accessory_rows.h"
#include "calc/common/round_ends.h"
#include "calc/common/calculation.h"
#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace {

using R = RoundEnd;
const RoundConnection (&F)[21] = kRoundConnections;

// A flange whose row carries a material code of no known flange leaves its end unnamed, not "-".
void unnameFlangeEnd(const RoundConnection& c, int end, RoundEnds& e)
{
    if (c.end == R::Flange) e.labels[static_cast<std::size_t>(end)].clear();
}

}  // namespace

// The position is the item index, so the order must agree with kStarItem 0, kNoConnectionItem 8,
// kSealItem 9 and kFlangedEdgeItem 10. The shared rows after these are shifted by one: item 11 is
// F[10] and item 21 is F[20].
const RoundConnection kFirstEnds[22] = {
    {u"Стандартный(Звезд.)", R::Star},
    F[1], F[2], F[3], F[4], F[5], F[6], F[7],
    {u"Без соединения", R::None},
    {u"Рез. уплотнитель", R::Seal},
    {u"Отбортовка", R::FlangedEdge},
    F[10], F[11], F[12], F[13], F[14], F[15], F[16], F[17], F[18], F[19], F[20],
};
const std::array<const char16_t*, 22> kFirstEndItems = itemTexts(kFirstEnds);

// The same shared row has another index here: F[10] is item 8, but item 11 in kFirstEnds.
const RoundConnection kSecondEnds[19] = {
    {u"Отбортовка", R::FlangedEdge},
    F[1], F[2], F[3], F[4], F[5], F[6], F[7],
    F[10], F[11], F[12], F[13], F[14], F[15], F[16], F[17], F[18], F[19], F[20],
};
const std::array<const char16_t*, 19> kSecondEndItems = itemTexts(kSecondEnds);

const char16_t* firstEndPicture(int item)
{
    switch (item) {
    case kStarItem: return u"vrkrzvfl.gif";
    case kNoConnectionItem: return u"vrkrnofl.gif";
    case kSealItem: return u"vrkruplfl.gif";
    default: return u"vrkrflfl.gif";
    }
}

// The items index the arrays directly, so `first` must be 0 to 21 and `second` 0 to 18.
void checkRoundEnds(const Calculation& run, int first, int second, double diameter)
{
    if (!run.limitsOn()) return;
    // The seal's message names no end: only the first end takes one.
    if (kFirstEnds[first].end == R::Seal) checkRubberSealConnection(run, 0, diameter);
    else checkRoundConnection(run, kFirstEnds[first], 1, diameter);
    checkRoundConnection(run, kSecondEnds[second], 2, diameter);
}

RoundEnds priceRoundEnds(Calculation& run, int first, int second, const QString& diameter, const QString& quantity,
                         const QString& discount, const EndRules& rules, const Call& flangeCall)
{
    RoundEnds e;
    // One order serves both ends in turn; the fields that differ are set again before the second
    // priceRoundEnd call.
    RoundEndsOrder order{.diameter = diameter, .quantity = quantity, .discount = discount, .thinEnds = rules.capable,
                         .edgeRate = run.number(set::roundFlangingPerMetre), .flangeCall = flangeCall};
    const RoundConnection& c1 = kFirstEnds[first];
    // The galvanised 1 mm flange is never welded on.
    order.flangeWeldRate = c1.label ? 0 : rules.weldingPerMetre;
    // Cleared before pricing, because clearing afterwards would wipe a label that priceRoundEnd
    // had set.
    unnameFlangeEnd(c1, 0, e);
    priceRoundEnd(run, c1, 0, order, e);
    // Runs after pricing so that otherLabel has the last word on the first end.
    if (!rules.capable && c1.end != R::Flange) e.labels[0] = QString::fromUtf16(rules.otherLabel);
    // Where the spigot meets the duct its edge is flanged for nothing.
    const RoundConnection& c2 = kSecondEnds[second];
    order.edgeRate = 0;
    // rules.capable governs the first end only, so the second is priced as thin whatever the
    // material.
    order.thinEnds = true;
    order.flangeWeldRate = c2.label ? 0 : rules.weldingPerMetre;
    unnameFlangeEnd(c2, 1, e);
    priceRoundEnd(run, c2, 1, order, e);
    return e;
}

RoundEnds priceOneRoundEnd(Calculation& run, int end, const QString& diameter, const QString& quantity,
                           const QString& discount, const EndRules& rules, const Call& flangeCall)
{
    // Only slot 0 is priced below; slot 1 is not passed to priceRoundEnd.
    RoundEnds e;
    const RoundConnection& c = kFirstEnds[end];
    const RoundEndsOrder order{.diameter = diameter, .quantity = quantity, .discount = discount, .thinEnds = rules.capable,
                               .edgeRate = run.number(set::roundFlangingPerMetre),
                               .flangeWeldRate = c.label ? 0 : rules.weldingPerMetre,
                               .flangeCall = flangeCall};
    unnameFlangeEnd(c, 0, e);
    priceRoundEnd(run, c, 0, order, e);
    if (!rules.capable && c.end != R::Flange) e.labels[0] = QString::fromUtf16(rules.otherLabel);
    return e;
}

}  // namespace calc::branchins

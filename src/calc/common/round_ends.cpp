/*
 * Builds the connection lists of the two round ducts from the shared `kRoundConnections` and turns
 * one chosen end into charges, rows and a short label. `priceRoundEnd` adds to the `RoundEnds` it
 * is given, so the same struct goes through both ends of a product. Mesh adds nothing there;
 * `refuseRoundMesh` is the check that stops it, so it belongs before pricing.
 */
#include "calc/common/round_ends.h"

#include "calc/common/accessory_rows.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace {

const RoundConnection kSeal{u"Рез. уплотнитель", RoundEnd::Seal};
const RoundConnection kMesh{u"Сетка", RoundEnd::Mesh};

// The insert's list by its texts: the flanges, the star and the flanged edge are the same ends.
const RoundConnection& insertEnd(int item)
{
    // No range check: `item` must be an index of the shared list; the lists below use 0 to 20.
    return kRoundConnections[item];
}

}  // namespace

// The 21 shared items with item 8 moved up to second place, plus the seal and the mesh, make 23.
// The texts below are taken from this array, so an index means the same end in both.
const RoundConnection kRoundDuctConnections[23] = {
    insertEnd(0),  insertEnd(8),  insertEnd(1),  insertEnd(2),  insertEnd(3),  insertEnd(4),
    insertEnd(5),  insertEnd(6),  insertEnd(7),  kSeal,         insertEnd(9),  kMesh,
    insertEnd(10), insertEnd(11), insertEnd(12), insertEnd(13), insertEnd(14), insertEnd(15),
    insertEnd(16), insertEnd(17), insertEnd(18), insertEnd(19), insertEnd(20),
};
const std::array<const char16_t*, 23> kRoundDuctConnectionItems = itemTexts(kRoundDuctConnections);

// Without shared item 9 everything after the seal moves up by one: the mesh is item 10 here but 11
// in the straight-seam list. An index from one list must not be used on the other.
const RoundConnection kSpiralDuctConnections[22] = {
    insertEnd(0),  insertEnd(8),  insertEnd(1),  insertEnd(2),  insertEnd(3),  insertEnd(4),
    insertEnd(5),  insertEnd(6),  insertEnd(7),  kSeal,         kMesh,         insertEnd(10),
    insertEnd(11), insertEnd(12), insertEnd(13), insertEnd(14), insertEnd(15), insertEnd(16),
    insertEnd(17), insertEnd(18), insertEnd(19), insertEnd(20),
};
const std::array<const char16_t*, 22> kSpiralDuctConnectionItems = itemTexts(kSpiralDuctConnections);

void refuseRoundMesh(const Calculation& run, std::span<const RoundConnection* const> ends)
{
    // The pointers are followed unchecked, so none may be null.
    for (const RoundConnection* c : ends) {
        if (c->end == RoundEnd::Mesh) {
            run.refuse(u"На данный момент Сетка не доступна. Вы можете использовать заглушку с сеткой."_s);
        }
    }
}

void priceRoundEnd(Calculation& run, const RoundConnection& c, int end, const RoundEndsOrder& order, RoundEnds& sums)
{
    // Millimetres to metres: "200" gives 0.628. The text is converted for every kind of end, so
    // even one that adds nothing needs a numeric diameter.
    const double circumference = 3.14 * util::toFloat(order.diameter) / 1000;
    QString& label = sums.labels[static_cast<std::size_t>(end)];
    switch (c.end) {
    case RoundEnd::Star:
        if (!order.thinEnds) break;
        label = u"зв."_s;
        sums.starCharge += order.starRate * circumference;
        break;
    case RoundEnd::FlangedEdge:
        if (!order.thinEnds) break;
        label = u"отб."_s;
        sums.flangingCharge += order.edgeRate * circumference;
        break;
    case RoundEnd::Seal: {
        if (!order.thinEnds) break;
        // A flat amount, not multiplied by the circumference as the star's rate is.
        sums.starCharge += order.sealStar;
        label = u"упл."_s;
        const SealPrice seal = AddRubberSealLine(run, order.diameter, order.quantity, order.discount);
        sums.sealPrice += seal.unitPrice;
        sums.sealCost += seal.cost;
        sums.labour += seal.labourPerPiece;
        break;
    }
    case RoundEnd::Flange: {
        // Flanges ignore `thinEnds`: they are priced on any sheet.
        sums.flangingCharge += order.flangeEdgeRate * circumference;
        sums.weldingCharge += order.flangeWeldRate * circumference;
        if (order.spigot) {
            // The spigot shares the flange sums, and its own label is not used.
            const FlangeRow s = order.spigot(run);
            sums.flangeWeight += s.weight;
            sums.flangePrice += s.unitPrice;
            sums.flangeCost += s.cost;
            sums.labour += s.labourPerPiece;
        }
        const FlangeRow f =
            flanges::runRoundFlange(run, {order.diameter, order.quantity, c.flangeMaterial}, order.flangeCall);
        if (c.label) {
            label = QString::fromUtf16(c.label);
        } else {
            // Without a label from the calculator the end keeps the text it had, "-" by default.
            // Angle metres are gathered only for flanges that have no label of their own.
            if (f.roundLabel) label = *f.roundLabel;
            sums.angles.add(f);
        }
        sums.flangeWeight += f.weight;
        sums.flangePrice += f.unitPrice;
        sums.flangeCost += f.cost;
        sums.labour += f.labourPerPiece;
        break;
    }
    case RoundEnd::None:
    case RoundEnd::Mesh:
    case RoundEnd::Cap:
    case RoundEnd::Separator: break;
    }
}

}  // namespace calc

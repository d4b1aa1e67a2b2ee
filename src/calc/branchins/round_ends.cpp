/*
 * Builds the connection lists for the two ends of a round branch-in, checks the chosen pair
 * against the diameter limits and prices it. Both lists reuse the common round connections but
 * place them differently, so an item index is valid for its own list alone. Pricing runs the
 * flange calculator or adds the seal line where needed and gathers both ends into one result.
 */
#include "calc/branchins/round_ends.h"

#include "calc/common/accessory_rows.h"
#include "calc/common/calculation.h"
#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace {

using R = RoundEnd;
// The reference carries the array's size, so a common list of another length fails to compile here
// instead of shifting items unnoticed.
const RoundConnection (&F)[21] = kRoundConnections;

}  // namespace

// The seal is R::None like the plain end, so code must recognise it by its index, not by its type.
const RoundConnection kFirstEnds[22] = {
    {u"Стандартный(Звезд.)", R::Star},
    F[1], F[2], F[3], F[4], F[5], F[6], F[7],
    {u"Без соединения", R::None},
    {u"Рез. уплотнитель", R::None},
    {u"Отбортовка", R::FlangedEdge},
    F[10], F[11], F[12], F[13], F[14], F[15], F[16], F[17], F[18], F[19], F[20],
};
const std::array<const char16_t*, 22> kFirstEndItems = itemTexts(kFirstEnds);

// Item 8 here is F[10], which is item 11 in the first list.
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

void checkRoundEnds(const Calculation& run, int first, int second, double diameter)
{
    if (!run.limitsOn()) return;
    checkRoundConnection(run, kFirstEnds[first], 1, diameter);
    if (first == kSealItem && diameter < run.number(set::sEdit72)) {
        run.refuse(u"Минимальный диаметр Резинового уплотнения "_s + run.text(set::sEdit72) + u" мм."_s);
    }
    checkRoundConnection(run, kSecondEnds[second], 2, diameter);
}

RoundEnds priceRoundEnds(Calculation& run, int first, int second, const QString& diameter, const QString& quantity,
                         const QString& discount, const EndRules& rules, const Call& flangeCall)
{
    RoundEnds e;
    const double d = util::toFloat(diameter);
    const auto flange = [&](const RoundConnection& c, QString& label) {
        // Circumference in metres times the rate: 315 mm gives 0.9891 m. Flanges with a fixed
        // label carry no welding.
        if (!c.label) e.welding += rules.weldingPerMetre * d / 1000 * 3.14;
        const FlangeRow f = flanges::runRoundFlange(run, {diameter, quantity, c.flangeMaterial}, flangeCall);
        if (c.label) {
            label = QString::fromUtf16(c.label);
        } else {
            if (f.roundLabel) label = *f.roundLabel;
            e.angles.add(f);
        }
        // Both ends may be flanges, hence the sums are added up and not assigned.
        e.flangePrice += f.unitPrice;
        e.flangeCost += f.cost;
        e.flangeWeight += f.weight;
        e.labour += f.labourPerPiece;
    };

    const RoundConnection& c1 = kFirstEnds[first];
    if (c1.end == R::Flange) {
        flange(c1, e.labels[0]);
    } else if (!rules.capable) {
        e.labels[0] = QString::fromUtf16(rules.otherLabel);
    } else {
        // Must come before the tests of the type, or the seal would end up as a plain `-`.
        if (first == kSealItem) {
            const SealPrice seal = AddRubberSealLine(run, diameter, quantity, discount);
            e.sealPrice = seal.unitPrice;
            e.sealCost = seal.cost;
            e.labour += seal.labourPerPiece;
            e.labels[0] = u"упл."_s;
        } else if (c1.end == R::FlangedEdge) {
            e.flangedEdge = run.number(set::sEdit188) * 3.14 * d / 1000;
            e.labels[0] = u"отб."_s;
        } else if (c1.end == R::Star) {
            e.labels[0] = u"зв."_s;
        } else {
            e.labels[0] = u"-"_s;
        }
    }

    // The one item here that is not a flange is the flanged edge, which gets a label but no
    // charge.
    const RoundConnection& c2 = kSecondEnds[second];
    if (c2.end == R::Flange) flange(c2, e.labels[1]);
    else e.labels[1] = u"отб."_s;
    return e;
}

}  // namespace calc::branchins

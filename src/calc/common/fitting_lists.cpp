/*
 * Builds the spigot's connection list from the round connection table and answers the questions
 * that depend on sheet thickness: which ends a short material allows, and what its seam welding
 * costs per metre. The thickness passed in is the one actually chosen, which matters for the
 * automatic stainless item, whose own thickness is 0.
 */
#include "calc/common/fitting_lists.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace {
const RoundConnection kStar{u"Стандартный(Звезд.)", RoundEnd::Star};
const RoundConnection kSeal{u"Рез. уплотнитель", RoundEnd::Seal};
}  // namespace

// The star comes first and item 0 of the source table moves to index 8, which kNoSpigotConnection
// must match. Source item 8, the star under its other text, is left out.
const RoundConnection kSpigotConnections[22] = {
    kStar,
    kRoundConnections[1],  kRoundConnections[2],  kRoundConnections[3],  kRoundConnections[4],
    kRoundConnections[5],  kRoundConnections[6],  kRoundConnections[7],  kRoundConnections[0],
    kSeal,                 kRoundConnections[9],  kRoundConnections[10], kRoundConnections[11],
    kRoundConnections[12], kRoundConnections[13], kRoundConnections[14], kRoundConnections[15],
    kRoundConnections[16], kRoundConnections[17], kRoundConnections[18], kRoundConnections[19],
    kRoundConnections[20],
};
// Must stay below kSpigotConnections: objects in one source file are initialised in the order of
// their definition.
const std::array<const char16_t*, 22> kSpigotConnectionItems = itemTexts(kSpigotConnections);

ShortSheet shortSheet(const ShortMaterial& m, double thickness)
{
    // Galvanised also has thickness 0, so the metal is tested too. Automatic stainless of exactly
    // 1 mm gives no flanged joint but still thin ends, like the fixed 1 mm item; 1.2 mm gives
    // neither.
    const bool autoStainless = m.metal == Metal::Stainless && m.thickness == 0;
    return {autoStainless ? thickness < 1.0 : m.flangedJoint, autoStainless ? thickness <= 1.0 : m.thinSheet};
}

void refuseSpigotConnection(const Calculation& run, const RoundConnection& c, double diameter)
{
    if (c.end == RoundEnd::Seal) {
        if (diameter < run.number(set::rubberSealMinDiameter)) {
            run.refuse(u"Минимальный диаметр Резинового уплотнения 1 "_s + run.text(set::rubberSealMinDiameter)
                       + u" мм."_s);
        }
        // Leaves before checkRoundConnection, which would test the seal again with a differently
        // worded message.
        return;
    }
    checkRoundConnection(run, c, 1, diameter);
}

double thickSheetWeldRate(const Calculation& run, Metal metal, double thickness)
{
    const QString tt = util::genText(thickness);
    // The bounds differ: stainless of exactly 1 mm is looked up, while steel of exactly 1.2 mm
    // falls through to 0.
    if (metal == Metal::Stainless && thickness >= 1.0) return gridPrice(run[set::weldingPerMetre], tt, 2);
    if (metal == Metal::Steel && thickness > 1.2) return gridPrice(run[set::weldingPerMetre], tt, 1);
    return 0;
}

}  // namespace calc

/*
 * Tables the round connections a user can pick, checks a diameter against the picked entry, and
 * totals the angle that flanges use. checkRoundConnection goes by the entry's fields, never its
 * text, and passes the diameter on to the matching limit check. AngleMetres works apart from that:
 * add() has to see the flange rows before write() puts the totals into a row.
 */
#include "calc/common/connections.h"

#include "calc/common/calculation.h"
#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "estimate/estimate_grid.h"

namespace calc {

using R = RoundEnd;
using L = FlangeLimit;
// The position in this list is not flangeMaterial: item 10 carries material 6, because the star
// and the flanged edge take items 8 and 9. kSpigotConnections picks entries by index, so an
// insertion or a swap here changes that list too.
const RoundConnection kRoundConnections[21] = {
    {u"Без соединения", R::None},
    {u"Флан.(по умолчанию)", R::Flange},
    {u"Флан.(Полоса 30х4)", R::Flange, 0},
    {u"Флан.(Полоса 40х4)", R::Flange, 1},
    {u"Флан.(Сталь 2 мм)", R::Flange, 2, L::Sheet, set::flangeMaxDiameterSteel2},
    {u"Флан.(Сталь 3 мм)", R::Flange, 3, L::Sheet, set::flangeMaxDiameterSteel3},
    {u"Флан.(Нерж. 2 мм)", R::Flange, 4, L::Sheet, set::flangeMaxDiameterStainless2},
    {u"Флан.(Оцин. 2 мм)", R::Flange, 5, L::Sheet, set::flangeMaxDiameterGalvanised2},
    {u"Звездочка", R::Star},
    {u"Отбортовка", R::FlangedEdge},
    {u"Флан.(Оцин. 1 мм)", R::Flange, 6, L::Sheet, set::flangeMaxDiameterGalvanised1, u"ф(о1)"},
    {u"Флан.(Сталь 4 мм)", R::Flange, 7, L::Sheet, set::flangeMaxDiameterSteel4},
    {u"Флан.(Сталь 5 мм)", R::Flange, 8, L::Sheet, set::flangeMaxDiameterSteel5},
    {u"Флан.(Сталь 2,5 мм)", R::Flange, 9, L::Sheet, set::flangeMaxDiameterSteel2_5},
    {u"Флан.(Нерж. 1 мм)", R::Flange, 10, L::Sheet, set::flangeMaxDiameterStainless1},
    {u"Флан.(Нерж. 3 мм)", R::Flange, 11, L::Sheet, set::flangeMaxDiameterStainless3},
    {u"Флан.(Нерж. 1,2 мм)", R::Flange, 12, L::Sheet, set::flangeMaxDiameterStainless1_2},
    {u"Флан.(Уголок 32x32)", R::Flange, 13, L::Angle},
    {u"Флан.(Уголок 40x40)", R::Flange, 14, L::Angle},
    {u"Флан.(Уголок 45x45)", R::Flange, 15, L::Angle},
    {u"Флан.(Уголок 25x25)", R::Flange, 16, L::Angle},
};
const std::array<const char16_t*, 21> kRoundConnectionItems = itemTexts(kRoundConnections);

void checkRoundConnection(const Calculation& run, const RoundConnection& c, int end, double diameter)
{
    // Only a Sheet entry has its maximum read, so each one must name a setting. The default flange
    // and the two strip flanges have no limit and pass unchecked.
    if (c.limit == FlangeLimit::Sheet) checkSheetFlangeConnection(run, end, diameter, c.maximum);
    if (c.limit == FlangeLimit::Angle) checkAngleFlangeConnection(run, end, diameter);
    if (c.end == RoundEnd::Seal) checkRubberSealConnection(run, end, diameter);
}

void AngleMetres::add(const FlangeRow& flange)
{
    // Column 0 means the flange uses no angle. Any other value must lie in 51 to 54, as it becomes
    // the index: 53 adds to metres[2].
    if (flange.angleColumn) metres[static_cast<std::size_t>(flange.angleColumn - 51)] += flange.angleMetres;
}

void AngleMetres::write(Row& row, bool sumAlways) const
{
    if (sumAlways || sum() != 0) row.setFixed(estimate::col::FlangeAngleMetres, sum(), 4, 2);
    for (std::size_t i = 0; i < metres.size(); ++i) {
        if (metres[i] != 0) row.setFixed(51 + static_cast<int>(i), metres[i], 4, 2);
    }
}

}  // namespace calc

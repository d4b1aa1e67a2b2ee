#include "calc/dampers/round_damper_ends.h"

#include "calc/common/accessory_rows.h"
#include "calc/common/calculation.h"
#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::dampers {

namespace {
using E = RoundDamperEnd;
using L = FlangeLimit;
}  // namespace

const RoundDamperConnection kRoundDamperEnds[22] = {
    {u"Стандартный(Звезд.)", E::Star},
    {u"Флан.(по умолчанию)", E::Flange},
    {u"Флан.(Полоса 30х4)", E::Flange, 0},
    {u"Флан.(Полоса 40х4)", E::Flange, 1},
    {u"Флан.(Сталь 2 мм)", E::Flange, 2, L::Sheet, set::st2f},
    {u"Флан.(Сталь 3 мм)", E::Flange, 3, L::Sheet, set::st3f},
    {u"Флан.(Нерж. 2 мм)", E::Flange, 4, L::Sheet, set::nerg2f},
    {u"Флан.(Оцин. 2 мм)", E::Flange, 5, L::Sheet, set::oz2f},
    {u"Без соединения", E::None},
    {u"Рез. уплотнитель", E::Seal},
    {u"Отбортовка", E::FlangedEdge},
    {u"Флан.(Оцин. 1 мм)", E::Flange, 6, L::Sheet, set::oz1f, u"ф(о1)"},
    {u"Флан.(Сталь 4 мм)", E::Flange, 7, L::Sheet, set::st4f},
    {u"Флан.(Сталь 5 мм)", E::Flange, 8, L::Sheet, set::st5f},
    {u"Флан.(Сталь 2,5 мм)", E::Flange, 9, L::Sheet, set::st6f},
    {u"Флан.(Нерж. 1 мм)", E::Flange, 10, L::Sheet, set::nerg1f},
    {u"Флан.(Нерж. 3 мм)", E::Flange, 11, L::Sheet, set::nerg3f},
    {u"Флан.(Нерж. 1,2 мм)", E::Flange, 12, L::Sheet, set::nerg12f},
    {u"Флан.(Уголок 32x32)", E::Flange, 13, L::Angle},
    {u"Флан.(Уголок 40x40)", E::Flange, 14, L::Angle},
    {u"Флан.(Уголок 45x45)", E::Flange, 15, L::Angle},
    {u"Флан.(Уголок 25x25)", E::Flange, 16, L::Angle},
};
const std::array<const char16_t*, 22> kRoundDamperEndItems = itemTexts(kRoundDamperEnds);

void checkRoundDamperEnds(const Calculation& run, ListName end1, ListName end2, double diameter)
{
    int n = 1;
    for (ListName end : {end1, end2}) {
        const RoundDamperConnection& c = kRoundDamperEnds[run.itemIndex(end)];
        if (c.limit == FlangeLimit::Sheet) checkSheetFlangeConnection(run, n, diameter, c.maximum);
        if (c.limit == FlangeLimit::Angle) checkAngleFlangeConnection(run, n, diameter);
        if (c.end == RoundDamperEnd::Seal) checkRubberSealConnection(run, n, diameter);
        ++n;
    }
}

RoundEnds priceRoundDamperEnds(Calculation& run, ListName end1, ListName end2, const RoundEndsOrder& order)
{
    RoundEnds r;
    const double d = util::toFloat(order.diameter);
    const double circumference = 3.14 * d / 1000;
    int i = 0;
    for (ListName end : {end1, end2}) {
        const RoundDamperConnection& c = kRoundDamperEnds[run.itemIndex(end)];
        QString& label = r.labels[static_cast<std::size_t>(i++)];
        switch (c.end) {
        case RoundDamperEnd::Flange: {
            // The zinc 1 mm flange is not welded.
            if (!c.label) r.weld += order.weldRate * circumference;
            const FlangeRow f = flanges::runRoundFlange(run, {order.diameter, order.quantity, c.flangeMaterial},
                                                        {u"TolUVoz"_s, 3});
            if (c.label) {
                label = QString::fromUtf16(c.label);
            } else {
                if (f.roundLabel) label = *f.roundLabel;
                r.angles.add(f);
            }
            r.flangeWeight += f.weight;
            r.flangePrice += f.unitPrice;
            r.flangeCost += f.cost;
            r.labour += f.labourPerPiece;
            break;
        }
        case RoundDamperEnd::Seal:
            if (!order.thin) break;
            {
                const SealPrice seal = AddRubberSealLine(run, order.diameter, order.quantity, order.discount);
                r.sealPrice += seal.unitPrice;
                r.sealCost += seal.cost;
                r.labour += seal.labourPerPiece;
            }
            label = u"упл."_s;
            break;
        case RoundDamperEnd::FlangedEdge:
            if (!order.thin) break;
            r.flangingPrice += run.number(set::sEdit188) * circumference;
            label = u"отб."_s;
            break;
        case RoundDamperEnd::Star:
            if (order.thin) label = u"зв."_s;
            break;
        case RoundDamperEnd::None: break;
        }
    }
    return r;
}

}  // namespace calc::dampers

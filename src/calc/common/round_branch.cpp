/*
 * Holds the list of connections for a round branch and turns the chosen one into limit checks and
 * money. Each table row carries its kind of end, flange material, limit and label, and both
 * functions work from the row they are given rather than from a list position. Pricing adds
 * flange, flanging, weld and cap amounts to the caller's running sums, while the label and the
 * seal's price and cost come back in the result. It applies no diameter limit itself; that is left
 * to the separate check.
 */
#include "calc/common/round_branch.h"

#include "calc/common/accessory_rows.h"
#include "calc/common/calculation.h"
#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

using E = RoundBranchEnd;
using L = FlangeLimit;
// The material number is passed on to the round flange and is not the row's position: "Флан.(Оцин.
// 1 мм)" stands at index 12 but carries material 6. A row without a label here takes the one the
// flange gives.
const RoundBranchConnection kRoundBranchConnections[23] = {
    {u"Стандартный(Звезд.)", E::Star, -1, L::None, {}, u"зв."},
    {u"Флан.(по умолчанию)", E::Flange},
    {u"Флан.(Полоса 30х4)", E::Flange, 0},
    {u"Флан.(Полоса 40х4)", E::Flange, 1},
    {u"Флан.(Сталь 2 мм)", E::Flange, 2, L::Sheet, set::flangeMaxDiameterSteel2},
    {u"Флан.(Сталь 3 мм)", E::Flange, 3, L::Sheet, set::flangeMaxDiameterSteel3},
    {u"Флан.(Нерж. 2 мм)", E::Flange, 4, L::Sheet, set::flangeMaxDiameterStainless2},
    {u"Флан.(Оцин. 2 мм)", E::Flange, 5, L::Sheet, set::flangeMaxDiameterGalvanised2},
    {u"--------------------", E::Separator},
    {u"Без соединения", E::None},
    {u"Рез. уплотнитель", E::Seal, -1, L::None, {}, u"упл."},
    {u"Отбортовка", E::FlangedEdge, -1, L::None, {}, u"отб."},
    {u"Флан.(Оцин. 1 мм)", E::Flange, 6, L::Sheet, set::flangeMaxDiameterGalvanised1, u"ф(о1)"},
    {u"Флан.(Сталь 4 мм)", E::Flange, 7, L::Sheet, set::flangeMaxDiameterSteel4},
    {u"Флан.(Сталь 5 мм)", E::Flange, 8, L::Sheet, set::flangeMaxDiameterSteel5},
    {u"Флан.(Сталь 2,5 мм)", E::Flange, 9, L::Sheet, set::flangeMaxDiameterSteel2_5},
    {u"Флан.(Нерж. 1 мм)", E::Flange, 10, L::Sheet, set::flangeMaxDiameterStainless1},
    {u"Флан.(Нерж. 3 мм)", E::Flange, 11, L::Sheet, set::flangeMaxDiameterStainless3},
    {u"Флан.(Нерж. 1,2 мм)", E::Flange, 12, L::Sheet, set::flangeMaxDiameterStainless1_2},
    {u"Флан.(Уголок 32x32)", E::Flange, 13, L::Angle},
    {u"Флан.(Уголок 40x40)", E::Flange, 14, L::Angle},
    {u"Флан.(Уголок 45x45)", E::Flange, 15, L::Angle},
    {u"Флан.(Уголок 25x25)", E::Flange, 16, L::Angle},
};
// Built from the table, so a text and its row share one index.
const std::array<const char16_t*, 23> kRoundBranchConnectionItems = itemTexts(kRoundBranchConnections);

void checkRoundBranch(const Calculation& run, const RoundBranchConnection& c, double diameter, int connection)
{
    if (c.limit == FlangeLimit::Sheet) checkSheetFlangeConnection(run, connection, diameter, c.maximum);
    if (c.limit == FlangeLimit::Angle) checkAngleFlangeConnection(run, connection, diameter);
    // The seal is recognised by its end, as its row carries no limit kind.
    if (c.end == E::Seal) checkRubberSealConnection(run, connection, diameter);
}

RoundBranch priceRoundBranch(Calculation& run, RectEnds& sums, const RoundBranchConnection& c, const RoundBranchOrder& o)
{
    RoundBranch r;
    // Millimetres to metres, so that 3.14 * d is the circumference in metres: "200" gives 0.2 and
    // 0.628.
    const double d = util::toFloat(o.diameter) / 1000;
    switch (c.end) {
    case E::Flange: {
        // Galvanised 1 mm flanges are riveted, not welded.
        if (c.flangeMaterial != 6) sums.weld += o.weldRate * 3.14 * d;
        const FlangeRow f = flanges::runRoundFlange(run, {o.diameter, o.quantity, c.flangeMaterial}, {u"TolUVoz"_s, 3});
        // The table's label wins over the flange's; with neither, the label stays "-".
        if (c.label) {
            r.label = QString::fromUtf16(c.label);
        } else if (f.roundLabel) {
            r.label = *f.roundLabel;
        }
        sums.angles.add(f);
        sums.flangeWeight += f.weight;
        sums.flangePrice += f.unitPrice;
        sums.flangeCost += f.cost;
        sums.flangeLabour += f.labourPerPiece;
        return r;
    }
    case E::Seal:
        if (o.lightGauge) {
            const SealPrice seal = AddRubberSealLine(run, o.diameter, o.quantity, o.discount);
            r.sealPrice = seal.unitPrice;
            r.sealCost = seal.cost;
            sums.flangeLabour += seal.labourPerPiece;
        }
        break;
    case E::FlangedEdge:
        if (o.lightGauge) sums.flangingPrice += run.number(set::roundFlangingPerMetre) * 3.14 * d;
        break;
    case E::Cap: {
        // A disc 5 mm wider than the branch and a rim round it, welded on where the sheet is.
        const double radius = (d + 0.005) / 2;
        // With d = 0.315 and a rim of 0.03 the radius is 0.16: 0.080384 for the disc plus 0.029673
        // for the rim, in square metres.
        sums.capArea += 3.14 * radius * radius + 3.14 * d * o.rimAllowance;
        sums.weld += o.weldRate * 3.14 * d;
        r.cap = true;
        r.label = u"загл."_s;
        return r;
    }
    case E::Star:
    case E::None:
    case E::Separator: break;
    }
    // Flanges and caps have returned by now, so their labels do not depend on the gauge; a star,
    // seal or flanged edge on heavier sheet keeps "-".
    if (o.lightGauge && c.label) r.label = QString::fromUtf16(c.label);
    return r;
}

}  // namespace calc

/*
 * Holds the tables and helper steps that the damper and gate calculators have in common. A list
 * position selects a material row, whose rivet kind and thin flag then steer addRivets and
 * addControlUnit; these write accessory rows and hand back what the main row has to add. In what
 * they return, the unit price is for one damper and the cost for the ordered quantity, so the
 * caller must not multiply the cost again. damperPrices finds settings by thickness text, and a
 * null result leaves the damper unpriced.
 */
#include "calc/dampers/damper_parts.h"

#include "calc/common/accessory_rows.h"
#include "calc/common/calculation.h"
#include "calc/common/price_list_press.h"
#include "calc/common/settings_controls.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::dampers {

namespace col = estimate::col;

namespace {
using M = Metal;
using R = Rivets;
}  // namespace

// The row order is the order of the material list, and the calculators index this table with the
// chosen item. Saved inputs hold that index too, so inserting or moving a row changes which
// material an existing estimate row stands for.
const DamperMaterial kDamperMaterials[16] = {
    {u"Оцинковка", M::Galvanised, 0, R::Steel, true, 80, 3000, false},
    {u"Нерж.(Авто.)", M::Stainless, 0, R::StainlessBelow1, true, 80, 3000, false},
    {u"Сталь 2,5 мм", M::Steel, 2.5, R::Steel, true, 80, 315, false},
    {u"Сталь 0,7 мм", M::Steel, 0.7, R::Steel, true, 80, 500, false},
    {u"Сталь 0,8 мм", M::Steel, 0.8, R::Steel, true, 80, 500, false},
    {u"Сталь 1 мм", M::Steel, 1, R::Steel, true, 80, 3000, true},
    {u"Сталь 1,2 мм", M::Steel, 1.2, R::None, false, 100, 1250, true},
    {u"Сталь 1,5 мм", M::Steel, 1.5, R::None, false, 100, 1250, true},
    {u"Сталь 2 мм", M::Steel, 2, R::None, false, 130, 3000, true},
    {u"Сталь 3 мм", M::Steel, 3, R::None, false, 130, 3000, true},
    {u"Нерж. 0,5 мм", M::Stainless, 0.5, R::Stainless, true, 80, 315, false},
    {u"Нерж. 0,8 мм", M::Stainless, 0.8, R::Stainless, true, 80, 500, false},
    {u"Нерж. 1 мм", M::Stainless, 1, R::None, true, 80, 3000, true},
    {u"Нерж. 1,2 мм", M::Stainless, 1.2, R::None, false, 100, 1250, true},
    {u"Нерж. 1,5 мм", M::Stainless, 1.5, R::None, false, 130, 3000, true},
    {u"Нерж. 2 мм", M::Stainless, 2, R::None, false, 130, 3000, true},
};
const std::array<const char16_t*, 16> kDamperMaterialItems = itemTexts(kDamperMaterials);

Accessory addRivets(Calculation& run, Rivets kind, double thickness, int quantity)
{
    // StainlessBelow1 gives stainless rivets at 0.8 mm; at 1 mm it gives no row and a zero
    // Accessory.
    const bool stainless = kind == Rivets::Stainless || (kind == Rivets::StainlessBelow1 && thickness < 1);
    if (kind == Rivets::None || (kind == Rivets::StainlessBelow1 && !stainless)) return {};
    const Row& row = AddRivetLine(run, stainless ? u"Nerg"_s : u"Stal"_s, 6, quantity);
    return {row.number(col::UnitPrice) * 6, row.number(col::Cost)};
}

namespace {

struct UnitSize {
    int upTo;
    const char16_t* suffix;
    EditName price, cost;
    const char16_t* code;
    const char16_t* sizeText;
};
// The first limit that fits wins, so the rows must stay in ascending order: 315 takes R20, 316
// takes R30 and 501 takes R60.
constexpr UnitSize kUnits[] = {
    {315, u" R20", set::damperControlR20Each, set::damperControlR20PurchaseEach, u"20112012", u"Ф20"},
    {500, u" R30", set::damperControlR30Each, set::damperControlR30PurchaseEach, u"30112012", u"Ф30"},
    {3000, u" R60", set::damperControlR60Each, set::damperControlR60PurchaseEach, u"60112012", u"Ф60"},
};

}  // namespace

Accessory addControlUnit(Calculation& run, double size, const QString& sizeText, int quantity, bool ownRow,
                         bool sizeTextR20Only)
{
    // Without a row of its own the size is not looked at, so a thick-sheet damper above 3000 mm is
    // not refused here.
    if (!ownRow) return {run.number(set::damperControlR60Each), 0};
    const int whole = util::roundedInt(size);
    const UnitSize* unit = nullptr;
    for (const UnitSize& u : kUnits) {
        if (whole >= 1 && whole <= u.upTo) {
            unit = &u;
            break;
        }
    }
    // There is no unit beyond 3000 mm; a row without a unit would price the damper without one.
    if (!unit) {
        // refuse must not return, because the lines below dereference unit.
        run.refuse(u"Для размера "_s + sizeText
                   + u" мм нет сектора управления дросселя: он подбирается для размеров от 1 до 3000 мм."_s);
    }
    const double price = run.number(unit->price);
    const double cost = run.number(unit->cost);
    // The rectangular damper passes sizeTextR20Only as true, so its R30 and R60 rows keep an empty
    // size.
    run.writeAccessoryRow({.name = u"Сектор управ. дросселя"_s + QString::fromUtf16(unit->suffix),
                           .size = !sizeTextR20Only || unit == &kUnits[0] ? QString::fromUtf16(unit->sizeText) : QString(),
                           .material = u"Оцин."_s,
                           .quantity = QString::number(quantity),
                           .unitPrice = price,
                           .totalPrice = quantity * price,
                           .cost = quantity * cost,
                           .materialClass = QString::number(estimate::material::Fastener2),
                           .materialCode = QString::fromUtf16(unit->code)});
    return {price, cost * quantity};
}

namespace {

using namespace set;
// The key must equal the formatted thickness character for character, decimal comma included.
// Sheet prices for 0,5, 0,7 and 1 come from damper settings and the other six from the rectangular
// fittings' settings, so a change to those moves damper prices as well.
constexpr DamperPrices kPrices[] = {
    {u"0,45", damperWork0_5, rectFittingGalvanised0_45PerM2, rectFittingWork0_45To0_5},
    {u"0,5", damperWork0_5, damperGalvanised0_5PerM2, rectFittingWork0_45To0_5},
    {u"0,55", damperWork0_5, rectFittingGalvanised0_55PerM2, rectFittingWork0_55},
    {u"0,6", damperWork0_7, rectFittingGalvanised0_6PerM2, rectFittingWork0_6To0_7},
    {u"0,7", damperWork0_7, damperGalvanised0_7PerM2, rectFittingWork0_6To0_7},
    {u"0,8", damperWork1, rectFittingGalvanised0_8PerM2, rectFittingWork0_9To1},
    {u"0,9", damperWork1, rectFittingGalvanised0_9PerM2, rectFittingWork0_9To1},
    {u"1", damperWork1, damperGalvanised1PerM2, rectFittingWork0_9To1},
    {u"1,2", damperWork1, rectFittingGalvanised1_2PerM2, rectFittingWork0_9To1},
};

}  // namespace

const DamperPrices* damperPrices(const QString& thicknessText)
{
    for (const DamperPrices& p : kPrices) {
        if (thicknessText == QString::fromUtf16(p.thickness)) return &p;
    }
    return nullptr;
}

bool endsChosen(const Calculation& run, ListName end1, ListName end2)
{
    for (ListName end : {end1, end2}) {
        const int item = run.itemIndex(end);
        // The negative index is ruled out first, because kDamperEnds[-1] would be read out of
        // bounds.
        if (item < 0 || kDamperEnds[item].end == RectEnd::Separator || run[end].text() == u"---"_s) return false;
    }
    return true;
}

// The press works from what the controls hold, so they are filled before it; whatever was entered
// in them is overwritten.
std::optional<QStringList> priceListPress(Workbench& w, const PriceListPress& p)
{
    p.quantity.in(w).setText(u"1"_s);
    p.material.in(w).setItemIndex(0);
    p.end1.in(w).setItemIndex(8);
    p.end2.in(w).setItemIndex(8);
    p.discount.in(w).setText(QString());
    p.diameter.in(w).setText(p.diameterText);
    return pressForPriceList(w, p.button);
}

QString rectDamperMetalText(Metal metal)
{
    return QString::fromUtf16(metalText(metal)) + (metal == Metal::Steel ? u""_s : u"."_s);
}

}  // namespace calc::dampers

#pragma once

#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"

#include <QString>

// What the rectangular and square-to-round transitions share: their material items, their list of
// rectangular end connections, and the sheet prices of rectangular fittings.
namespace calc {
class Calculation;
}

namespace calc::transitions {

// A material item: its metal and sheet thickness (0: by the size; below 0: a separator, no choice).
struct TransitionMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
};

// The rectangular ends of transitions: 19 items, the cap before the named rails.
inline constexpr RectConnection kTransitionConnections[] = {
    {u"Шинка(по умолч.)", RectEnd::DefaultRail},
    {u"Без соедин.", RectEnd::None},
    {u"Отбортовка", RectEnd::FlangedEdge},
    {u"Заглушка", RectEnd::Cap},
    {u"Шина 20 оц.", RectEnd::Rail20},
    {u"Шина 30 оц.", RectEnd::Rail30},
    {u"Шина 20 нер.", RectEnd::Rail20Stainless},
    {u"Уголок 25х25", RectEnd::Flange, 0},
    {u"Уголок 32х32", RectEnd::Flange, 1},
    {u"Уголок 45х45", RectEnd::Flange, 2},
    {u"Уголок 40х40", RectEnd::Flange, 3},
    {u"Флан.(по умолч.)", RectEnd::Flange, 4},
    {u"Флан.(Сталь 2 мм)", RectEnd::Flange, 5},
    {u"Флан.(Сталь 3 мм)", RectEnd::Flange, 6},
    {u"Флан.(Сталь 4 мм)", RectEnd::Flange, 7},
    {u"Флан.(Сталь 5 мм)", RectEnd::Flange, 8},
    {u"Флан.(Нерж. 1,2 мм)", RectEnd::Flange, 9},
    {u"Флан.(Нерж. 2 мм)", RectEnd::Flange, 10},
    {u"Флан.(Нерж. 3 мм)", RectEnd::Flange, 11},
};
inline constexpr auto kTransitionConnectionItems = itemTexts(kTransitionConnections);

constexpr bool isRail(RectEnd e)
{
    return e == RectEnd::DefaultRail || e == RectEnd::Rail20 || e == RectEnd::Rail30 || e == RectEnd::Rail20Stainless;
}

// The sheet price per m2, the work of one piece (doubled from a size of 2000 mm) and the purchase of
// a rectangular fitting's sheet by its thickness text. Galvanised from the settings' edits of each
// thickness; stainless and black steel from their fittings grids, the stainless work times the
// stainless work coefficient (on the standard panels the stainless work is the galvanised 0,9-1 mm one).
struct RectSheetPrice {
    double perM2 = 0;
    double work = 0;
    Purchase purchase;
};
RectSheetPrice rectSheetPrice(const Calculation& run, Metal metal, const QString& thicknessText, int size,
                              bool nonStandard);

// A sheet without a purchase price would give a row without material code, which the estimate
// cannot be saved with: refused here, naming the thickness.
void refuseWithoutPurchase(const Calculation& run, Metal metal, double thickness);

}  // namespace calc::transitions

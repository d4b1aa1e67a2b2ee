#pragma once

#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"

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

// The standard panels' materials of the rectangular and square-to-round transitions; the separator
// item is refused as no choice.
inline constexpr TransitionMaterial kStandardRectMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},
    {u"Нерж.(Авто.)", Metal::Stainless, 0},
    {u"----------------", Metal::Galvanised, -1},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5},
    {u"Сталь 2 мм", Metal::Steel, 2},
    {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Сталь 4 мм", Metal::Steel, 4},
    {u"Сталь 5 мм", Metal::Steel, 5},
    {u"Сталь 6 мм", Metal::Steel, 6},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Нерж. 1 мм", Metal::Stainless, 1},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5},
    {u"Нерж. 2 мм", Metal::Stainless, 2},
};

// The rectangular ends of transitions: the ducts' first 20 items with the cap in place of the separator.
inline constexpr RectConnection kTransitionConnections[] = {
    kRectDuctConnections[0],  kRectDuctConnections[1],  kRectDuctConnections[2],  kRectDuctConnections[7],
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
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

// The sheet of a square-to-round transition (m2): its four faces from A x B (mm) to D over the body
// height (mm), the straight part of the rectangular end (mm) and the round end's collar (m).
double squareRoundArea(double a, double b, double d, double body, double straight, double collar);

// The rest of a square-to-round transition's main row once its ends are priced: both ends' rail and
// angle columns, the material class and code, the labour, the price (the sheet part times
// `sheetFactor`, the welding charged as given) and cost, the weights and the picture of the type.
struct SquareRoundFigures {
    Metal metal;
    double thickness;
    double labourCoefficient;
    int size;  // the larger side rounded
    double area;
    double sheetFactor;
    double welding;  // of one piece
    bool nonStandard;
    double volume;
    int type;
};
void writeSquareRound(Calculation& run, RectEnds& rect, const RoundEnds& round, const SquareRoundFigures& f);

// A sheet without a purchase price would give a row without material code, which the estimate
// cannot be saved with: refused here, naming the thickness.
void refuseWithoutPurchase(const Calculation& run, Metal metal, double thickness);

}  // namespace calc::transitions

#pragma once

#include "calc/common/connections.h"
#include "calc/common/controls.h"
#include "calc/common/metal.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <array>

// What the damper and slide gate calculators share: the dampers' material list, their rivets and
// control unit rows, the galvanised work and sheet prices of dampers, and the rectangular end list.
namespace calc {

class Calculation;
struct Workbench;

namespace dampers {

enum class Rivets { None, Steel, Stainless, StainlessBelow1 };  // the last: while t is below 1 mm

// An item of the dampers' material list: its metal and sheet (0: by the size), rivets, whether it is
// a thin material (a control unit row of its own; seal, flanging and their labels on round dampers),
// and on the non-standard round damper its diameter range and flange welding.
struct DamperMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    Rivets rivets;
    bool thin;
    int minDiameter;
    int maxDiameter;
    bool welded;
};
extern const DamperMaterial kDamperMaterials[16];
extern const std::array<const char16_t*, 16> kDamperMaterialItems;

// The rivet row (6 a piece) of the kind: what it adds to the unit price and to the cost.
struct Accessory {
    double unitPrice = 0;
    double cost = 0;
};
Accessory addRivets(Calculation& run, Rivets kind, double thickness, int quantity);

// The damper control unit of a piece of that size (rounded to whole mm): R20 up to 315, R30 up to 500,
// R60 up to 3000. With a row of its own ("Сектор управ. дросселя R..", column 2 the unit's size, or
// "Ф20" only where `sizeTextR20Only`); a size outside 1 to 3000 has no unit and is refused, naming the
// size as typed (`sizeText`). Without a row the R60 price goes into the unit price and nothing into the cost.
Accessory addControlUnit(Calculation& run, double size, const QString& sizeText, int quantity, bool ownRow,
                         bool sizeTextR20Only);

// The galvanised prices of a damper by thickness text: the damper's work, the rectangular damper's
// sheet per m2 and the rectangular slide gate's work. None for a thickness outside the nine.
struct DamperPrices {
    const char16_t* thickness;
    EditName damperWork, rectDamperPerM2, rectGateWork;
};
const DamperPrices* damperPrices(const QString& thicknessText);

// The rectangular ends of dampers and slide gates (19 items); the separator's dashes differ from list
// to list.
inline constexpr RectConnection kDamperEnds[19] = {
    kRectDuctConnections[0],  kRectDuctConnections[1],  kRectDuctConnections[2],  kRectDuctConnections[3],
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
constexpr std::array<const char16_t*, 19> damperEndItems(const char16_t* separator)
{
    std::array<const char16_t*, 19> items = itemTexts(kDamperEnds);
    items[3] = separator;
    return items;
}
// "Введены не все данные!" unless both ends are chosen and neither is the separator or reads "---".
bool endsChosen(const Calculation& run, ListName end1, ListName end2);

// The price list's press of a round standard panel: one galvanised piece of the diameter without
// connections or discount, pressed for the price list. The appended main row, or nothing.
struct PriceListPress {
    EditName diameter;
    QString diameterText;
    EditName quantity;
    ListName material;
    EditName discount;
    ListName end1, end2;
    ButtonName button;
};
std::optional<QStringList> priceListPress(Workbench& w, const PriceListPress& press);

// Column 4 of rectangular dampers: "Оцин.", "Нерж.", "Сталь".
QString rectDamperMetalText(Metal metal);

}  // namespace dampers
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/metal.h"
#include "calc/common/product_tab.h"
#include "calc/common/round_ends.h"

#include <QString>

// What the round branch-ins share: the non-standard panels' material list (straight `Panel16` and into
// a duct `Panel22`) with its diameter ranges, welding and thin sheets, and the price of the sheet
// body with its ends on every panel.
namespace calc::branchins {

// `wide`: D from 130 to 3000 mm (else 60 to 1600); `welding` the welding rate of its flanges; `thin`
// takes the seal, the flanged edge and the short labels. The automatic stainless decides both by
// its thickness.
enum class Welding { None, Steel, Stainless };
struct FreeRoundMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;  // 0: by the size
    bool wide;
    Welding welding;
    bool thin;
};
inline constexpr FreeRoundMaterial kFreeRoundMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, false, Welding::None, true},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, false, Welding::Stainless, true},
    {u"Сталь 2 мм", Metal::Steel, 2, true, Welding::Steel, false},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, false, Welding::None, true},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, false, Welding::None, true},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, false, Welding::None, true},
    {u"Сталь 1 мм", Metal::Steel, 1, false, Welding::Steel, true},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, true, Welding::Steel, false},
    {u"Сталь 3 мм", Metal::Steel, 3, true, Welding::Steel, false},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, false, Welding::None, true},
    {u"Нерж. 1 мм", Metal::Stainless, 1, false, Welding::Stainless, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, false, Welding::Stainless, false},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, true, Welding::Stainless, false},
    {u"Нерж. 2 мм", Metal::Stainless, 2, true, Welding::Stainless, false},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, false, Welding::None, true},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, false, Welding::Steel, false},
};
inline constexpr auto kFreeRoundMaterialItems = itemTexts(kFreeRoundMaterials);

// The material word of column 4: the automatic materials by their metal, the others with a dot.
QString freeMaterialWord(const FreeRoundMaterial& m);

// The diameter range of the material (only while the limits are on).
void checkFreeRoundDiameter(const Calculation& run, const FreeRoundMaterial& m, double d);

// Without the limits the standard zinc thickness is still known for 1 to 9000 mm only: a galvanised
// diameter outside (and no manual zinc thickness) is refused; `typed` is the diameter as typed.
void refuseWithoutZincThickness(const Calculation& run, Metal metal, double d, const QString& typed);

// The sheet of the material for the diameter, whether it is thin and the welding rate of its
// flanges per metre of circumference.
struct FreeRoundSheet {
    Sheet sheet;
    bool thin;
    double weldingRate;
};
FreeRoundSheet chooseFreeRoundSheet(Calculation& run, const FreeRoundMaterial& m, double d);

// The sheet body of a round branch-in with its ends: what differs between the calculators.
struct RoundBody {
    double area;    // the sheet of one piece, m2
    double volume;  // the bounding volume of one piece, m3
    QString picture;
    double nonStandard = 1;              // `sEdit106` on the sheet part of the non-standard panels
    bool stainlessWorkFromGrid = false;  // the stainless work from `TabStNerFas`, else `LabeledEdit195`
    bool steelWorkFromGrid = false;      // the black steel work from `TabStStFas`, else `LabeledEdit161`
};

// Writes the main row's thickness, class, angle columns and material code, and the price, cost,
// labour and measures of the body with its ends (seal, flanged edge, flanges and their welding).
void writeRoundBodyRow(Calculation& run, Metal metal, const Sheet& sheet, double d, const Calculation::PriceCoefficients& k,
                       const RoundEnds& ends, const RoundBody& body);

}  // namespace calc::branchins

#pragma once

#include <QString>

// What follows from the metal of a sheet product alone, the same for every calculator.
namespace calc {

class Calculation;

enum class Metal { Galvanised, Stainless, Steel };

// Kilograms per square metre and millimetre of sheet: 8.0 for black steel, 7.85 for the others.
constexpr double sheetDensity(Metal m)
{
    return m == Metal::Steel ? 8.0 : 7.85;
}

// A material item of a sheet product's list: its text, metal and sheet thickness (0: by the size).
struct SheetMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
};

// The sheets of a rectangular cap and of a rectangular slide gate, in the order of their lists.
inline constexpr SheetMaterial kRectSheetMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},     {u"Нерж.(Авто.)", Metal::Stainless, 0},   {u"Сталь 2 мм", Metal::Steel, 2},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},     {u"Сталь 0,7 мм", Metal::Steel, 0.7},     {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},         {u"Сталь 1,5 мм", Metal::Steel, 1.5},     {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Сталь 4 мм", Metal::Steel, 4},         {u"Сталь 5 мм", Metal::Steel, 5},         {u"Сталь 6 мм", Metal::Steel, 6},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5}, {u"Нерж. 1 мм", Metal::Stainless, 1},     {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5}, {u"Нерж. 2 мм", Metal::Stainless, 2},     {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2},
};

// The metal as column 4 of a duct or fitting names it.
constexpr const char16_t* metalText(Metal m)
{
    return m == Metal::Galvanised ? u"Оцин" : m == Metal::Stainless ? u"Нерж" : u"Сталь";
}

// The product families of the material class codes (column 30) that depend on the metal.
enum class Family { RoundFitting, RectFitting, RectDuct, SpiralDuct, SeamDuct };

// The material class code of a product of the family made of the metal.
int materialClass(Family family, Metal metal);

// The sheet a product is made of, by the metal of its material item.
struct Sheet {
    double thickness;
    double labourCoefficient;
};
// Galvanised: the automatic thickness for the size (or the manual zinc thickness), labour
// coefficient 1. Stainless: the item's thickness, or when it gives none the automatic stainless one
// for the size (`StainlessThicknessForSize` with the kind and variant letters), and the stainless
// labour coefficient `sEdit554`. Black steel: the item's thickness and `sEdit590`. Any metal but
// galvanised first unticks the manual zinc thickness `CheckBox55`.
Sheet chooseSheet(Calculation& run, Metal metal, double itemThickness, const QString& kind, const QString& variant,
                  double size);

// A sheet without a thickness (an automatic stainless item whose size the standards grid does not
// cover) would price the product without its sheet: the run is refused naming the size.
void requireThickness(const Calculation& run, const Sheet& sheet, double size);

}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"

#include <QString>
#include <initializer_list>

// What the plates with a spigot share, whatever the plate's and the spigot's shapes.
namespace calc::plates {

// Every listed edit filled, a material and a connection chosen within their lists; else "Введены не
// все данные!".
void requireSpigotInputs(const Calculation& run, std::initializer_list<EditName> edits, ListName material,
                         int materials, ListName connection, int connections);

// The sheet's price per m2 and the spigot's work by metal and thickness text: galvanised from the
// settings of round or rectangular fittings (a thickness without them 0), black steel from its
// fittings grid, stainless from its grid with the 1 mm work (times the stainless work coefficient
// where the plate takes it).
struct SpigotSheetPrice {
    double perM2 = 0;
    double work = 0;
};
SpigotSheetPrice spigotSheetPrice(const Calculation& run, Metal metal, const QString& thicknessText, bool roundPlate,
                                  bool stainlessWorkCoefficient);

// The main row's columns that name the plate: name, sizes, material, thickness, spigot height, class,
// sheet code (where found) and the non-standard mark.
struct SpigotPlateNames {
    QString name, size1, size2, height;
    Metal metal;
    QString thicknessText;
    Family family;
};
void writeSpigotPlateNames(Row& row, const SpigotPlateNames& names, const Purchase& purchase);

}  // namespace calc::plates

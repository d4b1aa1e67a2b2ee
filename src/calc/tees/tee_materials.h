#pragma once

#include "calc/common/metal.h"
#include "calc/common/controls.h"
#include "calc/common/product_tab.h"

#include <QString>
#include <initializer_list>

#include <array>

// The material lists of the rectangular tees' panels.
namespace calc::tees {

// A material item: its metal and sheet (0: by the size, -1: the separator); whether a cap on the
// first end (`capWeldFirst`) or on the other ends (`welded`) is welded on, as is a round branch's
// flange; whether the round branch takes a seal or a flanged edge (light gauges), and the smallest
// round branch (mm) the sheet allows.
struct TeeMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool capWeldFirst = false;
    bool welded = false;
    bool lightGauge = true;
    int minimumDiameter = 60;
};

// The standard panels' list, with a separator as its third item.
extern const TeeMaterial kStandardTeeMaterials[20];
extern const std::array<const char16_t*, 20> kStandardTeeMaterialItems;
// The non-standard panels' list.
extern const TeeMaterial kNonStandardTeeMaterials[20];
extern const std::array<const char16_t*, 20> kNonStandardTeeMaterialItems;

}  // namespace calc::tees

namespace calc {
class Calculation;
}

namespace calc::tees {

// A rectangular end's list without a connection: nothing chosen, the separator, or the text "---".
bool noRectConnection(const Calculation& run, ListName list);

// The metal as the standard panels write it in column 4: with a full stop after "Оцин" and "Нерж".
QString standardMetalText(Metal metal);

// Every size from 100 to 6000 mm, while the limits are on; the message names the sizes ("A,B,C,D").
void checkSizes(const Calculation& run, std::initializer_list<double> sizes, const QString& names);

// A tee without a sheet thickness (stainless beyond the standards' grid) is refused: it would be
// priced without its sheet.
void refuseWithoutThickness(const Calculation& run, double thickness, int size);

}  // namespace calc::tees

#pragma once

#include "calc/common/controls.h"
#include "calc/common/product_tab.h"

#include <QString>

namespace calc {

class Calculation;

namespace inserts {

// The insert fabric of one width: its price and purchase price per running metre and its material
// code. Width 0 (none) prices nothing and has no code.
struct Fabric {
    int width = 0;
    double price = 0;
    double cost = 0;
    QString code;
};
// The widths of the inserts' width lists.
struct FabricWidth {
    const char16_t* text;
    int width;
};
inline constexpr FabricWidth kFabricWidths[] = {{u"150", 150}, {u"240", 240}};
inline constexpr auto kFabricWidthItems = itemTexts(kFabricWidths);

// The fabric of the width chosen in the list while the box is ticked, otherwise by the size rule:
// 150 mm from `first` to 699, 240 mm from 700 to `last`, none outside.
Fabric insertFabric(const Calculation& run, BoxName box, ListName list, int size, int first, int last);

}  // namespace inserts
}  // namespace calc

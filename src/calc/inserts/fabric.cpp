/*
 * Picks the insert's width, from the list while the box is ticked and otherwise from the size, and
 * returns it with that width's price settings and material code.
 */
#include "calc/inserts/fabric.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"

using namespace Qt::StringLiterals;

namespace calc::inserts {

Fabric insertFabric(const Calculation& run, BoxName box, ListName list, int size, int first, int last)
{
    int width = 0;
    if (run.checked(box)) {
        const int item = run.itemIndex(list);
        // Item 1 gives 240; any other index, -1 included, gives 150.
        width = kFabricWidths[item == 1 ? 1 : 0].width;
    } else if (size >= first && size <= 699) {
        // Sizes are whole millimetres, so 699 and 700 leave no gap.
        width = 150;
    } else if (size >= 700 && size <= last) {
        width = 240;
    }
    if (width == 150) {
        return {150, run.number(set::flexibleFabric150PerMetre), run.number(set::flexibleFabric150PurchasePerMetre),
                u"00003597"_s};
    }
    if (width == 240) {
        return {240, run.number(set::flexibleFabric240PerMetre), run.number(set::flexibleFabric240PurchasePerMetre),
                u"00008375"_s};
    }
    return {};
}

}  // namespace calc::inserts

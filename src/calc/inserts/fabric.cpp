#include "calc/inserts/fabric.h"

#include "app/main_window.h"
#include "calc/common/calculation.h"

using namespace Qt::StringLiterals;

namespace calc::inserts {

Fabric insertFabric(const Calculation& run, const QString& box, const QString& list, int size, int first, int last)
{
    int width = 0;
    if (run.checked(box)) {
        width = run.window().combo(list).itemIndex() == 1 ? 240 : 150;
    } else if (size >= first && size <= 699) {
        width = 150;
    } else if (size >= 700 && size <= last) {
        width = 240;
    }
    if (width == 150) return {150, run.number(u"st150"_s), run.number(u"gib150"_s), u"00003597"_s};
    if (width == 240) return {240, run.number(u"st240"_s), run.number(u"gib240"_s), u"00008375"_s};
    return {};
}

}  // namespace calc::inserts

#include "calc/grilles/sheet_prices.h"

#include "app/main_window.h"
#include "calc/common/calculation.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

double gridPrice(const forms::StringGrid& grid, const QString& thicknessText, int column)
{
    double value = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == thicknessText) value = util::toFloat(grid.cell(column, r));
    }
    return value;
}

Purchase galvanisedPurchase(const Calculation& run, const QString& thicknessText)
{
    if (thicknessText == u"0,5"_s) return {run.number(u"l055"_s), u"00002075"_s, true};
    if (thicknessText == u"0,7"_s) return {run.number(u"l07"_s), u"00002074"_s, true};
    if (thicknessText == u"1"_s) return {run.number(u"ll1"_s), u"00002487"_s, true};
    return purchaseRow(run.window().grid(u"TabMatOz"_s), thicknessText);
}

}  // namespace calc::grilles

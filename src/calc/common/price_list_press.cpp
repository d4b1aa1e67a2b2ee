/*
 * Presses a calculator's button from code and tells success from refusal by whether the estimate
 * grid has grown.
 */
#include "calc/common/price_list_press.h"

#include "calc/common/settings_controls.h"

namespace calc {

std::optional<QStringList> pressForPriceList(Workbench& w, ButtonName button)
{
    auto& limitsOff = set::limitsOff.in(w);
    const bool wasOff = limitsOff.checked();
    forms::StringGrid& grid = w.glavtab;
    const int rows = grid.rowCount();
    limitsOff.setChecked(true);
    try {
        button.in(w).click();
    } catch (...) {
        limitsOff.setChecked(wasOff);
        // Rethrown, so the caller sees the error with the box already restored.
        throw;
    }
    limitsOff.setChecked(wasOff);
    if (grid.rowCount() <= rows) return std::nullopt;
    // The appended row is the last but one; the grid's final row is skipped.
    return grid.rowCells(grid.rowCount() - 2);
}

}  // namespace calc

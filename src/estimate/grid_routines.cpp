/*
 * Places rows, cells and column widths in a string grid whose row 0 is the title and whose last
 * row is kept empty. Fitting a column takes its widest text from the cache, or measures it and
 * stores it there, and then sets the width.
 */
#include "estimate/grid_routines.h"

#include <algorithm>

namespace estimate {

void InsertGridRow(forms::StringGrid& grid, int pos)
{
    const int last = grid.rowCount() - 1;
    if (pos < last) {
        // Rows pos .. last-1 move down one with their heights; the old last row is overwritten.
        grid.removeRows(last, 1);
        // With 5 rows and pos 2, old rows 2 and 3 become 3 and 4, and the append below brings the
        // count to 6.
        grid.insertRows(pos, 1);
    }
    grid.insertRows(grid.rowCount(), 1);
    if (pos >= 0 && pos < grid.rowCount()) grid.setRowHeight(pos, grid.defaultRowHeight());
}

void DeleteGridRow(forms::StringGrid& grid, int index)
{
    if (index < 0 || index >= grid.rowCount()) return;
    grid.removeRows(index, 1);
}

void SelectGridCell(forms::StringGrid& grid, int row, int column)
{
    grid.setFocus();
    grid.moveTo(column, row);
    grid.setSelection({column, row, column, row});
}

void FitColumnWidth(forms::StringGrid& grid, int column, const forms::Ui& ui, ColumnWidths* known)
{
    std::optional<int> widest = known ? known->known(grid, column, ui) : std::nullopt;
    if (!widest) {
        int w = 0;
        for (int r = 0; r < grid.rowCount(); ++r) w = std::max(w, ui.textWidth(grid.cell(column, r), grid.font()));
        widest = w;
        if (known) known->remember(grid, column, w, ui);
    }
    SetFittedColumnWidth(grid, column, *widest);
}

void SetFittedColumnWidth(forms::StringGrid& grid, int column, int widestTextWidth)
{
    grid.setColWidth(column, widestTextWidth + grid.gridLineWidth() + 3);
    // Checked whichever column was fitted. A text of 257 with a 1 px line gives 261, cut to 260.
    if (grid.colCount() > 1 && grid.colWidth(1) > 260) grid.setColWidth(1, 260);
}

void CollectRowByMaterialCode(const forms::StringGrid& grid, const QString& code, int& foundCount,
                              forms::ListBox& codes)
{
    // Skips the title and the last row, so a grid of two rows yields no match.
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (grid.cell(32, r) == code) {
            ++foundCount;
            codes.addItem(grid.cell(32, r));
            return;
        }
    }
}

}  // namespace estimate

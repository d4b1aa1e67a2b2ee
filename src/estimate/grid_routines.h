#pragma once

#include "estimate/column_widths.h"
#include "forms/control.h"
#include "forms/string_grid.h"
#include "forms/ui.h"

// Shared routines that place rows in a string grid; every calculator relies on their edge behaviour.
namespace estimate {

// Inserts one empty row of the default height at pos; the content of the last row is dropped
// (in the estimate that is the always-empty last row) and a new empty last row is added.
void InsertGridRow(forms::StringGrid& grid, int pos);
// Removes the row; nothing happens outside 0 .. RowCount - 1.
void DeleteGridRow(forms::StringGrid& grid, int index);
// Focuses the grid and makes that one cell the current cell and the whole selection.
void SelectGridCell(forms::StringGrid& grid, int row, int column);
// Fits the column to its widest text; column 1 never stays wider than 260 px.
// With a cache of widest texts the rows are measured only when the column changed since.
void FitColumnWidth(forms::StringGrid& grid, int column, const forms::Ui& ui, ColumnWidths* known = nullptr);
// What FitColumnWidth does once it has measured the column's widest text.
void SetFittedColumnWidth(forms::StringGrid& grid, int column, int widestTextWidth);
// Finds the first estimate row whose material code is `code`; on a match counts it and
// appends the code to the list.
void CollectRowByMaterialCode(const forms::StringGrid& grid, const QString& code, int& foundCount,
                              forms::ListBox& codes);

}  // namespace estimate

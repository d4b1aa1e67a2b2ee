#pragma once

#include "calc/adapters/controls.h"
#include "calc/common/calculation.h"
#include "calc/common/controls.h"
#include "calc/common/metal.h"

#include <initializer_list>
#include <utility>

// What the adapters with a rectangular branch or a hole price alike.
namespace calc::adapters {

// Reopening a row presses the picture refresh after the inputs stand.
inline constexpr ButtonName kRefreshPictures[] = {sButton54};

// Every listed edit filled and every list's choice one of its `count` items, else "Введены не все данные!".
void requireAdapterInputs(const Calculation& run, std::initializer_list<EditName> edits,
                          std::initializer_list<std::pair<ListName, int>> lists);

// The sheet and work prices of a fitting per m2 and per piece, by metal and thickness text:
// galvanised from the settings edits of round or rectangular fittings, the others from their grids.
struct SheetPrices {
    double perM2 = 0;
    double work = 0;
};
SheetPrices fittingSheetPrices(const Calculation& run, Metal metal, const QString& thicknessText, bool round);

// The work of a branch let into the sheet: galvanised by the thickness's branch work edit, stainless
// the 1 mm one times the stainless work coefficient, black steel the grid's work (`sheet.work`).
double branchWork(const Calculation& run, Metal metal, const QString& thicknessText, const SheetPrices& sheet);

// Columns 4, 5, 30, 32 and 49 ("n": every adapter row is non-standard) of an adapter's main row.
void writeAdapterSheet(Row& row, Metal metal, const QString& thicknessText, Family family, const Purchase& purchase);

}  // namespace calc::adapters

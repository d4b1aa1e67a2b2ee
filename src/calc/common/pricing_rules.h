#pragma once

#include "calc/common/controls.h"
#include "calc/common/row.h"
#include "forms/string_grid.h"

#include <QString>

// Rules of pricing and writing a row that every calculator shares.
namespace calc {

class Calculation;

// A purchase grid of the material costs (`TabMatOz`, `TabMatNer`, `TabMatSt`) looked up by the
// thickness text in column 0 (rows below the titles, the last match wins): the purchase price per kg
// of column 1 and the material code of column 2. Nothing found: price 0 and no code, and the run
// remembers the grid and the thickness for the refusal of a row left without a material code.
struct Purchase {
    double pricePerKg = 0;
    QString materialCode;
    bool found = false;
};
Purchase purchaseRow(const Calculation& run, GridName grid, const QString& thicknessText);

// Where a material's purchase price comes from: an edit, with the material's fixed code, or the row
// of a purchase grid for a thickness text, whose code the grid gives.
struct PurchaseSource {
    EditName edit = {};
    const char16_t* code = nullptr;
    GridName grid = {};
    const char16_t* row = nullptr;
};
constexpr PurchaseSource fromEdit(EditName edit, const char16_t* code)
{
    return {edit, code, {}, nullptr};
}
constexpr PurchaseSource fromGrid(GridName grid, const char16_t* row)
{
    return {{}, nullptr, grid, row};
}
Purchase purchaseOf(const Calculation& run, const PurchaseSource& source);

// The volume column: fixed(8, 3), and "0,001" in place of "0,000" so that no product is without volume.
QString volumeText(double cubicMetres);

// a / b for the ratio columns; 0 where b is 0 (a row without cost or area).
double ratio(double a, double b);

// Discount and VAT: column 17 the discount text; columns 18 and 19 the discounted unit price and
// total, in the plain form (whole numbers, or the general form where a calculator says so) while the
// discount text is empty or "0" and with two decimals otherwise; column 20 the discounted unit
// price without VAT and column 21 that, as written, times the quantity of column 6 (which must be
// written before). Returns the discounted unit price and total.
struct Discounted {
    double unit = 0;
    double total = 0;
};
enum class PlainForm { Int, Gen };
Discounted writeDiscount(Row& row, double price, int quantity, const QString& discountText, double vatPercent,
                         PlainForm plain = PlainForm::Int);

}  // namespace calc

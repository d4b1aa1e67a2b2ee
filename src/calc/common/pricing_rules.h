#pragma once

#include "calc/common/row.h"
#include "forms/string_grid.h"

#include <QString>

// Rules of pricing and writing a row that every calculator shares.
namespace calc {

// A purchase grid of the material costs (`TabMatOz`, `TabMatNer`, `TabMatSt`) looked up by the
// thickness text in column 0 (rows below the titles, the last match wins): the purchase price per kg
// of column 1 and the material code of column 2. Nothing found: price 0 and no code.
struct Purchase {
    double pricePerKg = 0;
    QString materialCode;
    bool found = false;
};
Purchase purchaseRow(const forms::StringGrid& grid, const QString& thicknessText);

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

// What a main row ends with once its unit price and cost are known: the discount and VAT columns
// (writeDiscount), the cost (column 22), the labour of all pieces (column 23), the discounted total
// per square metre of the total area (column 24) and per rouble of cost (column 25).
struct Sale {
    double price = 0;
    int quantity = 0;
    QString discountText;
    double cost = 0;
    int labourPerPiece = 0;
    double totalArea = 0;
    PlainForm plain = PlainForm::Int;
};
void writeSaleColumns(Row& row, const Sale& sale, double vatPercent);

}  // namespace calc

/*
 * Holds the purchase lookup and the rounding and discount arithmetic behind the price columns. A
 * purchase that is not found does not stop the calculation here: it is noted on the run and comes
 * back with price 0. writeDiscount expects the quantity cell to be filled already and returns
 * unrounded figures for further arithmetic.
 */
#include "calc/common/pricing_rules.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_texts.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

Purchase purchaseRow(const Calculation& run, GridName grid, const QString& thicknessText)
{
    const forms::StringGrid& rows = run[grid];
    Purchase p;
    for (int r = 1; r < rows.rowCount(); ++r) {
        if (rows.cell(0, r) != thicknessText) continue;
        p = {settingCell(rows, 1, r), rows.cell(2, r), true};
    }
    if (!p.found) run.notePurchaseMiss(grid, thicknessText);
    return p;
}

Purchase purchaseOf(const Calculation& run, const PurchaseSource& source)
{
    // A set edit name decides the source; such a purchase counts as found, so no miss is noted for
    // it.
    if (source.edit.name) return {run.number(source.edit), QString::fromUtf16(source.code), true};
    return purchaseRow(run, source.grid, QString::fromUtf16(source.row));
}

QString volumeText(double cubicMetres)
{
    // Compared after formatting, so the rule follows the rounding: 0.0004 becomes "0,000" and is
    // written as "0,001".
    const QString text = util::fixedText(cubicMetres, 8, 3);
    return text == u"0,000"_s ? u"0,001"_s : text;
}

double ratio(double a, double b)
{
    return b == 0 ? 0 : a / b;
}

Discounted writeDiscount(Row& row, double price, int quantity, const QString& discountText, double vatPercent,
                         PlainForm plain)
{
    refuseQuantity(quantity);
    row.set(col::Discount, discountText);
    Discounted d{price, 0};
    if (!discountText.isEmpty()) {
        const double percent = util::toFloat(discountText);
        refuseDiscount(percent);
        d.unit = price - price * percent / 100;
    }
    d.total = d.unit * quantity;
    if (discountText.isEmpty() || discountText == u"0"_s) {
        if (plain == PlainForm::Int) {
            row.setInt(col::DiscountedUnit, d.unit);
            row.setInt(col::DiscountedTotal, d.total);
        } else {
            row.setGen(col::DiscountedUnit, d.unit);
            row.setGen(col::DiscountedTotal, d.total);
        }
    } else {
        row.setFixed(col::DiscountedUnit, d.unit, 8, 2);
        row.setFixed(col::DiscountedTotal, d.total, 8, 2);
    }
    // Takes the VAT out of a price that includes it: a price of 100 less 10 percent is 90, and at
    // 20 percent VAT 90 - 90 * 20 / 120 = 75.
    row.setFixed(col::NetUnit, d.unit - d.unit * vatPercent / (100 + vatPercent), 8, 2);
    // Multiplies the rounded cell, so the two written columns agree: 75.00 for 3 pieces is 225.00.
    row.setFixed(col::NetTotal, row.number(col::NetUnit) * row.number(col::Quantity), 8, 2);
    return d;
}

}  // namespace calc

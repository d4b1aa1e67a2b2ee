#include "documents/money_cells.h"

#include "estimate/estimate_grid.h"
#include "office/workbook.h"
#include "util/numbers.h"

#include <optional>

namespace documents {

namespace col = estimate::col;

namespace {

// The spreadsheet programs' built-in number format "0.00": two decimals, no digit grouping, the
// decimal sign of the reader's locale.
constexpr int kTwoDecimals = 2;

}  // namespace

QString KopecksText(const QString& figure)
{
    const std::optional<double> x = util::tryFloat(figure);
    return x && util::isHoldable(*x) ? util::fixedText(*x, 15, 2) : figure;
}

bool IsMoneyColumn(int column)
{
    return (column >= col::UnitPrice && column <= col::PerSquareMetre) && column != col::Discount;
}

void WriteMoney(office::Workbook& book, int row, const QString& column, const QString& figure)
{
    book.setValue(row, column, KopecksText(figure));
    const QString cell = column + QString::number(row);
    ShowKopecks(book, cell, cell);
}

void ShowKopecks(office::Workbook& book, const QString& first, const QString& last)
{
    book.changeFormat(first, last, [](office::CellFormat& f) { f.numberFormat = kTwoDecimals; });
}

}  // namespace documents

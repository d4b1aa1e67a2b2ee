#pragma once

#include <QString>

namespace office {
class Workbook;
}

// Money in the documents: every price, sum, cost and labour figure is written in kopecks, with its
// two decimals, whatever form the grid shows it in ("1308" beside a goods line's "1000,00").
namespace documents {

// A money figure of the grid in kopecks, its value kept: "1308" is "1308,00", "530,1" "530,10",
// "1,2345679E8" "123456790,00"; a figure with more decimals is rounded at the kopeck as util::fixedText
// rounds. A text that is no number to calculate with (an empty cell, a word) is given back as it is.
QString KopecksText(const QString& figure);

// The grid's money columns: the prices and sums (15, 16, 18 to 21), the cost, the labour and the price
// of a square metre.
bool IsMoneyColumn(int column);

// A money figure typed into a workbook's cell (KopecksText of it), shown with its two decimals.
void WriteMoney(office::Workbook& book, int row, const QString& column, const QString& figure);
// The number cells of the rectangle from first to last ("S5", "S12") show their two decimals.
void ShowKopecks(office::Workbook& book, const QString& first, const QString& last);

}  // namespace documents

#pragma once

#include "forms/string_grid.h"

#include <QString>

namespace estimate {

// The CRC part of a row's article code: the CRC-32 of the input snapshot (columns 55 to 83)
// without the quantity and discount columns, or "Ошибка артикула" when the CRC table is damaged.
QString RowArticleCode(const forms::StringGrid& grid, int skipFirst, int skipSecond, int row);
// The same for a row's cells before they are in a grid.
QString RowArticleCode(const QStringList& cells, int skipFirst, int skipSecond);

// Whether two rows' snapshots (columns 55 to 83) agree cell by cell but in the two columns the article
// code leaves out. The article joins the cells without separators, so cells "11" and "0" give the
// article of cells "1" and "10": one article can stand for two products, one snapshot cannot.
bool SameSnapshot(const QStringList& a, const QStringList& b, int skipFirst, int skipSecond);

// The whole article code: product type code, "S" or "N" for the panel, and the CRC part.
QString ArticleCode(const forms::StringGrid& grid, int row, int quantityColumn, int discountColumn);

}  // namespace estimate

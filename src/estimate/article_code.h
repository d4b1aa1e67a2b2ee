#pragma once

#include "forms/string_grid.h"

#include <QString>

namespace estimate {

// The CRC part of a row's article code: the CRC-32 of the input snapshot (columns 55 to 83)
// without the quantity and discount columns, or "Ошибка артикула" when the CRC table is damaged.
QString RowArticleCode(const forms::StringGrid& grid, int skipFirst, int skipSecond, int row);
// The same for a row's cells before they are in a grid.
QString RowArticleCode(const QStringList& cells, int skipFirst, int skipSecond);

// The whole article code: product type code, "S" or "N" for the panel, and the CRC part.
QString ArticleCode(const forms::StringGrid& grid, int row, int quantityColumn, int discountColumn);

}  // namespace estimate

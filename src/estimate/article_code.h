#pragma once

#include "forms/string_grid.h"

#include <QString>

namespace estimate {

// The CRC part of a row's article code: the CRC-32 of the input snapshot (columns 55 to 83)
// without the quantity and discount columns, or "Ошибка артикула" when the CRC table is damaged.
QString RowArticleCode(const forms::StringGrid& grid, int skipFirst, int skipSecond, int row);
// The same for a row's cells before they are in a grid.
QString RowArticleCode(const QStringList& cells, int skipFirst, int skipSecond);

// A row's snapshot (columns 55 to 83) cell by cell, the two columns the article code leaves out empty:
// rows whose keys are equal agree in every cell the article is made of. The article joins the cells
// without separators, so cells "11" and "0" give the article of cells "1" and "10": one article can stand
// for two products, one snapshot cannot.
QStringList SnapshotKey(const QStringList& cells, int skipFirst, int skipSecond);

// The whole article code: product type code, "S" or "N" for the panel, and the CRC part.
QString ArticleCode(const forms::StringGrid& grid, int row, int quantityColumn, int discountColumn);

}  // namespace estimate

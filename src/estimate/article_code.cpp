/*
 * Builds a row's article from its cells: ArticleCode puts the type code and the panel letter
 * before a checksum of the joined snapshot cells, and SnapshotKey gives the same cells unjoined
 * for exact comparison.
 */
#include "estimate/article_code.h"

#include "estimate/estimate_grid.h"
#include "util/crc32.h"

namespace estimate {

QString RowArticleCode(const forms::StringGrid& grid, int skipFirst, int skipSecond, int row)
{
    // A row outside the grid counts as a row without cells instead of being read.
    if (row < 0 || row >= grid.rowCount()) return RowArticleCode(QStringList(), skipFirst, skipSecond);
    return RowArticleCode(grid.rowCells(row), skipFirst, skipSecond);
}

QString RowArticleCode(const QStringList& cells, int skipFirst, int skipSecond)
{
    QString s;
    for (int c = col::SnapshotFirst; c <= col::SnapshotLast && c < cells.size(); ++c) {
        // The skipped columns are grid column numbers, not offsets into the snapshot.
        if (c == skipFirst || c == skipSecond) continue;
        s += cells[c];
    }
    quint32 crc = 0;
    if (!util::stringCrc32(s, crc)) return QStringLiteral("Ошибка артикула");
    return util::crc32Hex(crc);
}

QStringList SnapshotKey(const QStringList& cells, int skipFirst, int skipSecond)
{
    QStringList key;
    key.reserve(col::SnapshotLast - col::SnapshotFirst + 1);
    // A row shorter than the snapshot reads as empty cells there, as the article reads it.
    for (int c = col::SnapshotFirst; c <= col::SnapshotLast; ++c) key << (c == skipFirst || c == skipSecond ? QString() : cells.value(c));
    return key;
}

// An empty panel cell gives S: type 10001 yields "10001S" and then the CRC part, or its error
// text.
QString ArticleCode(const forms::StringGrid& grid, int row, int quantityColumn, int discountColumn)
{
    return grid.cell(col::ProductType, row) + (grid.cell(col::PanelKind, row).isEmpty() ? QStringLiteral("S") : QStringLiteral("N"))
           + RowArticleCode(grid, quantityColumn, discountColumn, row);
}

}  // namespace estimate

#include "forms/string_grid.h"

#include "util/error.h"

#include <algorithm>

namespace forms {

StringGrid::StringGrid(QString name) : Control(Kind::StringGrid, std::move(name))
{
    m_colWidths.assign(m_colCount, m_defaultColWidth);
    m_cellVersions.assign(m_colCount, 0);
    setRowCount(5);
}

void StringGrid::setRowCount(int count)
{
    count = std::max(count, 0);
    if (count == rowCount()) return;
    if (count < rowCount()) {
        m_rows.resize(count);
        ++m_rowsVersion;
    } else {
        while (rowCount() < count) m_rows.push_back({QStringList(m_colCount), m_defaultRowHeight});
    }
    changed();
}

void StringGrid::setColCount(int count)
{
    count = std::max(count, 0);
    if (count == m_colCount) return;
    m_colCount = count;
    ++m_rowsVersion;
    ++m_layoutVersion;
    m_cellVersions.resize(count, 0);
    for (Row& r : m_rows) {
        r.cells.resize(count);
        if (r.version) touch(r);
    }
    m_colWidths.resize(count, m_defaultColWidth);
    changed();
}

void StringGrid::setFixedRows(int n)
{
    m_fixedRows = n;
    changed();
}

void StringGrid::setFixedCols(int n)
{
    m_fixedCols = n;
    changed();
}

void StringGrid::checkCell(int col, int row) const
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= rowCount()) {
        throw util::Error(QStringLiteral("Ячейка (%1, %2) вне таблицы %3 (%4 x %5)")
                              .arg(col).arg(row).arg(name()).arg(m_colCount).arg(rowCount()));
    }
}

QString StringGrid::cell(int col, int row) const
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= rowCount()) return {};
    return m_rows[row].cells[col];
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    checkCell(col, row);
    QString& c = m_rows[row].cells[col];
    if (c == text) return;
    c = text;
    ++m_cellVersions[col];
    touch(m_rows[row]);
    changed();
}

const QStringList& StringGrid::rowCells(int row) const
{
    checkCell(0, row);
    return m_rows[row].cells;
}

void StringGrid::setRowCells(int row, const QStringList& cells)
{
    checkCell(0, row);
    QStringList& r = m_rows[row].cells;
    r = cells;
    // A list of the right size is shared, not copied.
    if (r.size() != m_colCount) r.resize(m_colCount);
    touch(m_rows[row]);
    ++m_rowsVersion;
    changed();
}

void StringGrid::clearRow(int row)
{
    checkCell(0, row);
    m_rows[row].cells = QStringList(m_colCount);
    m_rows[row].version = 0;
    ++m_rowsVersion;
    changed();
}

void StringGrid::setDefaultRowHeight(int h)
{
    m_defaultRowHeight = h;
    for (Row& r : m_rows) r.height = h;
    changed();
}

int StringGrid::rowHeight(int row) const
{
    return (row >= 0 && row < rowCount()) ? m_rows[row].height : m_defaultRowHeight;
}

void StringGrid::setRowHeight(int row, int h)
{
    checkCell(0, row);
    if (m_rows[row].height == h) return;
    m_rows[row].height = h;
    changed();
}

void StringGrid::setDefaultColWidth(int w)
{
    m_defaultColWidth = w;
    std::fill(m_colWidths.begin(), m_colWidths.end(), w);
    ++m_layoutVersion;
    changed();
}

int StringGrid::colWidth(int col) const
{
    return (col >= 0 && col < m_colCount) ? m_colWidths[col] : m_defaultColWidth;
}

void StringGrid::setColWidth(int col, int w)
{
    if (col < 0 || col >= m_colCount) checkCell(col, 0);
    if (m_colWidths[col] == w) return;
    m_colWidths[col] = w;
    ++m_layoutVersion;
    changed();
}

void StringGrid::insertRows(int pos, int count)
{
    pos = std::clamp(pos, 0, rowCount());
    if (count <= 0) return;
    m_rows.insert(m_rows.begin() + pos, count, Row{QStringList(m_colCount), m_defaultRowHeight});
    changed();
}

void StringGrid::removeRows(int pos, int count)
{
    if (pos < 0 || pos >= rowCount() || count <= 0) return;
    count = std::min(count, rowCount() - pos);
    m_rows.erase(m_rows.begin() + pos, m_rows.begin() + pos + count);
    ++m_rowsVersion;
    changed();
}

bool StringGrid::selectCell(int col, int row)
{
    bool canSelect = true;
    if (onSelectCell) onSelectCell(col, row, canSelect);
    return canSelect;
}

void StringGrid::setRow(int row)
{
    if (row == m_row) return;
    if (!selectCell(m_col, row)) return;
    m_row = row;
    m_selection = {m_col, row, m_col, row};
    changed();
}

void StringGrid::setCol(int col)
{
    if (col == m_col) return;
    if (!selectCell(col, m_row)) return;
    m_col = col;
    m_selection = {col, m_row, col, m_row};
    changed();
}

void StringGrid::moveTo(int col, int row)
{
    if (col == m_col && row == m_row) return;
    if (!selectCell(col, row)) return;
    m_col = col;
    m_row = row;
    m_selection = {col, row, col, row};
    changed();
}

void StringGrid::setSelection(const Selection& s)
{
    m_selection = s;
    changed();
}

void StringGrid::setFocus()
{
    m_focused = true;
    changed();
}

void StringGrid::setFont(const Font& f)
{
    m_font = f;
    ++m_layoutVersion;
    changed();
}

void StringGrid::setEditing(bool v)
{
    m_editing = v;
    changed();
}

void StringGrid::setRangeSelect(bool v)
{
    m_rangeSelect = v;
    changed();
}

}  // namespace forms

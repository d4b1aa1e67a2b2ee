#include "gui/grid_model.h"

#include "gui/held_updates.h"

#include <QBrush>
#include <QColor>

#include <QTimer>

#include <algorithm>

namespace gui {

GridModel::GridModel(forms::StringGrid& grid, forms::Ui& ui, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_ui(ui)
{
    m_fixedRows = std::clamp(grid.fixedRows(), 0, grid.rowCount());
    m_fixedCols = std::clamp(grid.fixedCols(), 0, grid.colCount());
    m_rows = grid.rowCount() - m_fixedRows;
    m_cols = grid.colCount() - m_fixedCols;
    m_subscription = grid.subscribe([this] { requestRefresh(); });
    keepShown();
}

// What the views are told, kept for the paintings a command's progress causes before the next
// refresh: the titles and the rows in sight (they share their texts with the grid until it writes
// them). A grid of thousands of rows kept whole would hold a second copy of every row a command writes.
void GridModel::keepShown()
{
    m_shown.clear();
    m_shownColors.clear();
    const int rows = m_grid.rowCount();
    for (int r = 0; r < std::clamp(m_grid.fixedRows(), 0, rows); ++r) m_shown.insert(r, m_grid.rowCells(r));
    if (!m_rowsInSight) return;
    const auto [first, last] = m_rowsInSight();
    for (int r = gridRow(std::max(first, 0)); r <= gridRow(last) && r < rows; ++r) m_shown.insert(r, m_grid.rowCells(r));
}

void GridModel::setRowsInSight(std::function<std::pair<int, int>()> rows)
{
    m_rowsInSight = std::move(rows);
    keepShown();
}

GridModel::~GridModel()
{
    m_grid.unsubscribe(m_subscription);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QString GridModel::shownCell(int col, int row) const
{
    if (!detail::holding()) {
        // A row scrolled into sight since the last refresh is kept as it is painted.
        if (row >= 0 && row < m_grid.rowCount() && !m_shown.contains(row)) m_shown.insert(row, m_grid.rowCells(row));
        return m_grid.cell(col, row);
    }
    if (const auto kept = m_shown.constFind(row); kept != m_shown.cend()) return kept->value(col);
    return m_grid.cell(col, row);
}

std::optional<std::uint32_t> GridModel::shownColor(int col, int row) const
{
    const quint64 key = (quint64(quint32(row)) << 32) | quint32(col);
    if (detail::holding()) {
        if (const auto known = m_shownColors.constFind(key); known != m_shownColors.cend()) return *known;
    }
    const auto rgb = m_grid.cellColor(col, row);
    if (!detail::holding()) m_shownColors.insert(key, rgb);
    return rgb;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // Cells are read live, but as last refreshed while a command works on the grid (a send empties
    // it to merge its lines, and puts it back at the end); one outside a grid that shrank since the
    // last refresh reads empty.
    if (!index.isValid()) return {};
    const int col = gridCol(index.column());
    const int row = gridRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return shownCell(col, row);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        if (m_grid.cellColor) {
            if (const auto rgb = shownColor(col, row)) {
                return role == Qt::BackgroundRole ? QBrush(QColor::fromRgb(*rgb)) : QBrush(Qt::black);
            }
        }
        return {};
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    QStringList lines;
    if (orientation == Qt::Horizontal) {
        for (int r = 0; r < m_fixedRows; ++r) lines << shownCell(gridCol(section), r);
    } else {
        for (int c = 0; c < m_fixedCols; ++c) lines << shownCell(c, gridRow(section));
    }
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_grid.editing()) f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_grid.editing()) return false;
    const int col = gridCol(index.column());
    const int row = gridRow(index.row());
    const QString text = value.toString();
    forms::runCommand(m_ui, [&] {
        m_grid.setCell(col, row, text);
        if (m_grid.onSetEditText) m_grid.onSetEditText(col, row, text);
    });
    return true;
}

QModelIndex GridModel::viewIndex(int col, int row) const
{
    const int r = row - m_fixedRows;
    const int c = col - m_fixedCols;
    if (r < 0 || c < 0 || r >= m_rows || c >= m_cols) return {};
    return index(r, c);
}

void GridModel::requestRefresh()
{
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending) refresh();
    });
}

void GridModel::refresh()
{
    m_pending = false;
    keepShown();
    const int fixedRows = std::clamp(m_grid.fixedRows(), 0, m_grid.rowCount());
    const int fixedCols = std::clamp(m_grid.fixedCols(), 0, m_grid.colCount());
    const int rows = m_grid.rowCount() - fixedRows;
    const int cols = m_grid.colCount() - fixedCols;

    if (fixedRows != m_fixedRows || fixedCols != m_fixedCols) {
        beginResetModel();
        m_fixedRows = fixedRows;
        m_fixedCols = fixedCols;
        m_rows = rows;
        m_cols = cols;
        endResetModel();
    } else {
        // Rows and columns come and go at the end: every cell is re-read below anyway, and the
        // views keep their scroll position, which a reset would lose.
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
        if (cols > m_cols) {
            beginInsertColumns({}, m_cols, cols - 1);
            m_cols = cols;
            endInsertColumns();
        } else if (cols < m_cols) {
            beginRemoveColumns({}, cols, m_cols - 1);
            m_cols = cols;
            endRemoveColumns();
        }
        if (m_rows > 0 && m_cols > 0) {
            emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
        }
        if (m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
        if (m_rows > 0) emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
    }
    emit refreshed();
}

}  // namespace gui

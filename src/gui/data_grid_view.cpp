#include "gui/data_grid_view.h"

#include <algorithm>

#include "gui/bindings.h"
#include "gui/qt_ui.h"
#include "util/numbers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace gui {

DataGridModel::DataGridModel(forms::DataGrid& grid, forms::Ui& ui, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_ui(ui), m_rows(grid.rowCount()), m_cols(grid.fieldCount())
{
    m_subscription = grid.subscribe([this] { requestRefresh(); });
}

DataGridModel::~DataGridModel()
{
    m_grid.unsubscribe(m_subscription);
}

int DataGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

bool DataGridModel::isBoolean(int field) const
{
    for (int r = 0; r < m_grid.rowCount(); ++r) {
        const QVariant& v = m_grid.value(r, field);
        if (!v.isNull()) return v.typeId() == QMetaType::Bool;
    }
    return false;
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const
{
    // Read live; a cell outside a grid that changed since the last refresh reads empty.
    if (!index.isValid() || index.row() >= m_grid.rowCount() || index.column() >= m_grid.fieldCount()) return {};
    const QVariant& v = m_grid.value(index.row(), index.column());
    const bool boolean = v.typeId() == QMetaType::Bool;
    switch (role) {
    case Qt::DisplayRole: return boolean ? QVariant() : QVariant(m_grid.displayText(index.row(), index.column()));
    case Qt::EditRole:
        // The editor starts from the whole value, not from its display format.
        if (v.typeId() == QMetaType::Double) return v.isNull() ? QString() : util::shownText(v.toDouble());
        return m_grid.displayText(index.row(), index.column());
    case Qt::CheckStateRole:
        if (!boolean) return {};
        return v.toBool() ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_grid.fieldCount()) return {};
    return m_grid.column(section).title;
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid() || index.column() >= m_grid.fieldCount() || !m_grid.cellEditable(index.column())) return f;
    return isBoolean(index.column()) ? f | Qt::ItemIsUserCheckable : f | Qt::ItemIsEditable;
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_grid.rowCount() || index.column() >= m_grid.fieldCount()) return false;
    QString text;
    if (role == Qt::CheckStateRole) text = value.toInt() == Qt::Checked ? QStringLiteral("True") : QStringLiteral("False");
    else if (role == Qt::EditRole) text = value.toString();
    else return false;
    forms::runCommand(m_ui, [&] { m_grid.editCell(index.row(), index.column(), text); });
    requestRefresh();
    return true;
}

void DataGridModel::requestRefresh()
{
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending) refresh();
    });
}

void DataGridModel::refresh()
{
    m_pending = false;
    if (m_rows == m_grid.rowCount() && m_cols == m_grid.fieldCount()) {
        // Same shape: re-read in place, so that an open cell editor survives.
        if (m_rows > 0 && m_cols > 0) emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
        if (m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    } else {
        // Data grids are small and are re-opened whole: a reset is simplest and cheap.
        beginResetModel();
        m_rows = m_grid.rowCount();
        m_cols = m_grid.fieldCount();
        endResetModel();
    }
    emit refreshed();
}

DataGridView::DataGridView(forms::DataGrid& grid, forms::Ui& ui, QWidget* parent)
    : CellEditingView(parent), m_grid(grid), m_ui(ui), m_model(new DataGridModel(grid, ui, this))
{
    setItemDelegate(new detail::KeyFilterDelegate([&g = m_grid] { return g.onKeyPress; }, ui, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    verticalHeader()->setVisible(false);
    // Titles keep their font when a row is selected (a bold highlighted title no longer fits), and a
    // cell keeps its text on one line.
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setModel(m_model);
    connect(m_model, &DataGridModel::refreshed, this, &DataGridView::applyModel);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { userMovedTo(current); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!detail::syncing()) showChosen(selectionModel()->currentIndex().row());
    });
    applyModel();
}

DataGridView::~DataGridView()
{
    disconnect(selectionModel(), nullptr, this, nullptr);
}

QSize DataGridView::sizeHint() const
{
    QSize hint = CellEditingView::sizeHint();
    // The columns are as wide as their titles and texts at the fonts in use (applyModel).
    const int header = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    hint.setWidth(std::max(hint.width(), 2 * frameWidth() + header + horizontalHeader()->length() + bar));
    return hint;
}

void DataGridView::applyModel()
{
    detail::SyncScope scope;
    applyControl(m_grid, m_grid.font());
    horizontalHeader()->setFont(toQFont(m_grid.titleFont()));
    horizontalHeader()->setSectionsMovable(m_grid.columnMoving());
    for (int c = 0; c < m_grid.fieldCount(); ++c) {
        const forms::DataColumn& column = m_grid.column(c);
        setColumnHidden(c, !column.visible);
        // The layout's width, or what the title and the texts need at the fonts in use.
        if (column.visible) {
            setColumnWidth(c, std::max({column.width, sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c)}));
        }
    }
    const int row = m_grid.currentRow();
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex current = selectionModel()->currentIndex();
        if (current.row() != row) {
            int col = current.isValid() ? current.column() : 0;
            while (col < m_grid.fieldCount() - 1 && isColumnHidden(col)) ++col;
            const QModelIndex index = m_model->index(row, col);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(index);
        }
    }
    // The layout around learns the width the columns now ask for.
    if (horizontalHeader()->length() != m_columnsWidth) {
        m_columnsWidth = horizontalHeader()->length();
        updateGeometry();
    }
}

void DataGridView::showChosen(int row)
{
    // Qt takes the choice off the screen on a click beside the items or a Ctrl+click on the chosen
    // one, and keeps its current row: a list that shows none would make the next click on the shown
    // item look like a choice that the program never hears of.
    if (row < 0 || row >= m_model->rowCount() || selectionModel()->isRowSelected(row)) return;
    detail::SyncScope scope;
    selectionModel()->select(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DataGridView::userMovedTo(const QModelIndex& current)
{
    if (detail::syncing() || !current.isValid()) return;
    const int row = current.row();
    forms::runCommand(m_ui, [&] {
        if (row < m_grid.rowCount() && m_grid.currentRow() != row) m_grid.setCurrentRow(row);
    });
    // A handler may have moved elsewhere: the view then goes back to the model's row.
    m_model->requestRefresh();
}

}  // namespace gui

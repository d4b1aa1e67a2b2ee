#include "gui/grid_view.h"

#include "gui/bindings.h"
#include "gui/grid_model.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <climits>

namespace gui {

namespace {

// A header whose thickness is the grid's fixed row height (or fixed column width), so wrapped
// titles get the height the program measured for them.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    void setExtent(int extent)
    {
        if (m_extent == extent) return;
        m_extent = extent;
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        if (m_extent >= 0) {
            if (orientation() == Qt::Horizontal) s.setHeight(m_extent);
            else s.setWidth(m_extent);
        }
        return s;
    }

protected:
    // Titles are drawn with the grid's own 2 px inset, not the style's wider padding, so a column
    // fitted to its title shows the title on one line.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = rect;
        opt.section = logicalIndex;
        style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
        const QString text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                                     : QString();
        painter->save();
        painter->setFont(font());
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(2, 2, -1, -1), int(defaultAlignment()), text);
        painter->restore();
    }

private:
    int m_extent = -1;
};

// Cells the program paints itself (the grid gives them a background) are drawn as the program
// draws them: filled, the text word-wrapped 2 px in from the left and top edges, in black.
class PaintedCellDelegate : public detail::KeyFilterDelegate {
public:
    using KeyFilterDelegate::KeyFilterDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (!background.canConvert<QBrush>()) return KeyFilterDelegate::paint(painter, option, index);
        painter->save();
        painter->fillRect(option.rect, background.value<QBrush>());
        painter->setFont(option.font);
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

GridHeader* header(QHeaderView* h)
{
    return static_cast<GridHeader*>(h);
}

}  // namespace

GridView::GridView(forms::StringGrid& grid, forms::Ui& ui, QWidget* parent)
    : CellEditingView(parent), m_grid(grid), m_ui(ui), m_model(new GridModel(grid, ui, this))
{
    for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto* h = new GridHeader(orientation, this);
        // Fixed cells are titles, not handles that select whole rows or columns.
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setMinimumSectionSize(2);
        h->setDefaultAlignment(orientation == Qt::Horizontal ? Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap)
                                                              : Qt::Alignment(Qt::AlignCenter));
        if (orientation == Qt::Horizontal) setHorizontalHeader(h);
        else setVerticalHeader(h);
    }
    setItemDelegate(new PaintedCellDelegate([&g = m_grid] { return g.onKeyPress; }, ui, this));
    setWordWrap(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setModel(m_model);
    m_model->setRowsInSight([this] {
        const int first = rowAt(0);
        if (!isVisible() || viewport()->height() <= 0 || first < 0) return std::pair{0, -1};
        // Below the last row there is none.
        const int last = rowAt(viewport()->height() - 1);
        return std::pair{first, last >= 0 ? last : m_model->rowCount() - 1};
    });

    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_rowHeights.clear();
        m_colWidths.clear();
    });
    connect(m_model, &GridModel::refreshed, this, &GridView::applyModel);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { userMovedTo(current); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { userSelected(); });
    applyModel();
}

GridView::~GridView()
{
    // Tearing the view down moves nothing in the model.
    disconnect(selectionModel(), nullptr, this, nullptr);
}

void GridView::applyModel()
{
    detail::SyncScope scope;
    applyControl(m_grid, m_grid.font());
    // The titles and row numbers are the grid's fixed cells, fitted by the program to their texts in
    // the grid's font: they are drawn in it too, whatever font the window gives a header of its own.
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        if (!h->testAttribute(Qt::WA_SetFont) || h->font() != font()) h->setFont(font());
    }
    setEditTriggers(m_grid.editing() ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                     : QAbstractItemView::NoEditTriggers);
    setSelectionMode(m_grid.rangeSelect() ? QAbstractItemView::ContiguousSelection
                                          : QAbstractItemView::SingleSelection);
    applySizes();
    applyCurrent();
    // The model's focus is a flag that only ever turns on: take the focus when it does.
    if (m_grid.focused() && !m_focused) setFocus();
    m_focused = m_grid.focused();
}

void GridView::applySizes()
{
    const int fixedRows = m_model->fixedRows();
    const int fixedCols = m_model->fixedCols();
    int titleHeight = 0;
    for (int r = 0; r < fixedRows; ++r) titleHeight += std::max(0, m_grid.rowHeight(r));
    int numberWidth = 0;
    for (int c = 0; c < fixedCols; ++c) numberWidth += std::max(0, m_grid.colWidth(c));
    header(horizontalHeader())->setExtent(titleHeight);
    horizontalHeader()->setVisible(titleHeight > 1);
    header(verticalHeader())->setExtent(numberWidth);
    verticalHeader()->setVisible(numberWidth > 0);

    // Only what changed since the last pass goes to Qt: a grid has thousands of rows.
    m_rowHeights.resize(m_model->rowCount(), -1);
    for (int i = 0; i < static_cast<int>(m_rowHeights.size()); ++i) {
        const int h = m_grid.rowHeight(m_model->gridRow(i));
        if (m_rowHeights[i] == h) continue;
        m_rowHeights[i] = h;
        const bool hidden = h <= 1;
        if (isRowHidden(i) != hidden) setRowHidden(i, hidden);
        if (!hidden) setRowHeight(i, h);
    }
    m_colWidths.resize(m_model->columnCount(), -1);
    for (int i = 0; i < static_cast<int>(m_colWidths.size()); ++i) {
        const int w = m_grid.colWidth(m_model->gridCol(i));
        if (m_colWidths[i] == w) continue;
        m_colWidths[i] = w;
        const bool hidden = w <= 0;
        if (isColumnHidden(i) != hidden) setColumnHidden(i, hidden);
        if (!hidden) setColumnWidth(i, w);
    }
    updateGeometries();
}

void GridView::applyCurrent()
{
    QItemSelectionModel* sm = selectionModel();
    const QModelIndex current = m_model->viewIndex(m_grid.col(), m_grid.row());
    if (current.isValid() && sm->currentIndex() != current) {
        sm->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        scrollTo(current);
    }
    const auto& s = m_grid.selection();
    const QModelIndex topLeft = m_model->viewIndex(std::min(s.left, s.right), std::min(s.top, s.bottom));
    const QModelIndex bottomRight = m_model->viewIndex(std::max(s.left, s.right), std::max(s.top, s.bottom));
    QItemSelection wanted;
    if (topLeft.isValid() && bottomRight.isValid()) wanted.select(topLeft, bottomRight);
    if (sm->selection() != wanted) sm->select(wanted, QItemSelectionModel::ClearAndSelect);
}

void GridView::userMovedTo(const QModelIndex& current)
{
    if (detail::syncing() || !current.isValid()) return;
    const int row = m_model->gridRow(current.row());
    const int col = m_model->gridCol(current.column());
    forms::runCommand(m_ui, [&] { m_grid.moveTo(col, row); });
    // The handler may have refused the cell: the view then goes back to the model's.
    m_model->requestRefresh();
}

void GridView::userSelected()
{
    if (detail::syncing() || !m_grid.rangeSelect()) return;
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return;
    forms::StringGrid::Selection s{INT_MAX, INT_MAX, -1, -1};
    for (const QItemSelectionRange& range : selection) {
        s.left = std::min(s.left, m_model->gridCol(range.left()));
        s.top = std::min(s.top, m_model->gridRow(range.top()));
        s.right = std::max(s.right, m_model->gridCol(range.right()));
        s.bottom = std::max(s.bottom, m_model->gridRow(range.bottom()));
    }
    forms::runCommand(m_ui, [&] { m_grid.setSelection(s); });
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            emit cellRightClicked(m_model->gridCol(index.column()), m_model->gridRow(index.row()),
                                  event->globalPosition().toPoint());
        }
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && index == currentIndex()) forms::runCommand(m_ui, [&] { m_grid.clickCurrentCell(); });
    }
    QTableView::mousePressEvent(event);
}

}  // namespace gui

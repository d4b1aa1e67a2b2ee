#pragma once

#include "forms/string_grid.h"
#include "forms/ui.h"

#include <QAbstractTableModel>
#include <QHash>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace gui {

// A StringGrid as a Qt table model. The fixed rows and columns (titles and row numbers) are
// the header sections, so view cell (r, c) is grid cell (c + fixedCols, r + fixedRows).
// A program writes cells by the thousand: every change only marks the model stale, and one
// refresh per pass of the event loop re-reads the grid and tells the views.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(forms::StringGrid& grid, forms::Ui& ui, QObject* parent = nullptr);
    ~GridModel() override;

    forms::StringGrid& grid() const { return m_grid; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A user's edit of a cell: writes the cell, then runs the grid's onSetEditText.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    int gridRow(int viewRow) const { return viewRow + m_fixedRows; }
    int gridCol(int viewCol) const { return viewCol + m_fixedCols; }
    // The view's index of a grid cell; invalid for fixed cells and cells outside the grid.
    QModelIndex viewIndex(int col, int row) const;

    // The first and last of the view rows the views have in sight (the titles are always kept).
    void setRowsInSight(std::function<std::pair<int, int>()> rows);

    // Asks for one refresh on the next pass of the event loop.
    void requestRefresh();
    // Re-reads the grid now.
    void refresh();

signals:
    // After every refresh: sizes, current cell and the rest may have changed.
    void refreshed();

private:
    void keepShown();
    QString shownCell(int col, int row) const;
    std::optional<std::uint32_t> shownColor(int col, int row) const;

    forms::StringGrid& m_grid;
    forms::Ui& m_ui;
    int m_subscription = 0;
    bool m_pending = false;
    // What the views were last told.
    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    // The grid's rows in sight as last refreshed (by grid row), and the colours painted since.
    mutable QHash<int, QStringList> m_shown;
    mutable QHash<quint64, std::optional<std::uint32_t>> m_shownColors;
    std::function<std::pair<int, int>()> m_rowsInSight;
};

}  // namespace gui

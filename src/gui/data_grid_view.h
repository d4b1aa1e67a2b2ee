#pragma once

#include "forms/data_grid.h"
#include "forms/ui.h"
#include "gui/grid_view_parts.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace gui {

// A DataGrid as a Qt table model: one column per field (hidden fields hidden by the view), the
// columns' titles as headers, Booleans as check boxes. Changes of the grid mark the model stale;
// one refresh per pass of the event loop re-reads it.
class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DataGridModel(forms::DataGrid& grid, forms::Ui& ui, QObject* parent = nullptr);
    ~DataGridModel() override;

    forms::DataGrid& grid() const { return m_grid; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A user's edit: the grid's editCell, run as a command.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void requestRefresh();
    void refresh();

signals:
    void refreshed();

private:
    bool isBoolean(int field) const;

    forms::DataGrid& m_grid;
    forms::Ui& m_ui;
    int m_subscription = 0;
    bool m_pending = false;
    int m_rows = 0;
    int m_cols = 0;
};

// A DataGrid on the screen: its rows, visible columns with their titles and widths, the current
// row both ways, and in-place editing where the grid allows it (through its key filter).
class DataGridView : public detail::CellEditingView {
    Q_OBJECT
public:
    DataGridView(forms::DataGrid& grid, forms::Ui& ui, QWidget* parent = nullptr);
    ~DataGridView() override;

    forms::DataGrid& grid() const { return m_grid; }
    DataGridModel* gridModel() const { return m_model; }

    // Wide enough to show every column whole, its title too, with room for a scroll bar beside them.
    QSize sizeHint() const override;

private:
    void applyModel();
    // Shows that row chosen where the screen lost the choice.
    void showChosen(int row);
    void userMovedTo(const QModelIndex& current);

    forms::DataGrid& m_grid;
    forms::Ui& m_ui;
    DataGridModel* m_model;
    int m_columnsWidth = -1;
};

}  // namespace gui

#pragma once

#include "forms/string_grid.h"
#include "forms/ui.h"
#include "gui/grid_view_parts.h"

#include <QPoint>
#include <vector>

namespace gui {

class GridModel;

// A StringGrid on the screen: cells, titles as headers, row heights and column widths (0 hides),
// font, editing and the current cell, in step with the model both ways.
class GridView : public detail::CellEditingView {
    Q_OBJECT
public:
    GridView(forms::StringGrid& grid, forms::Ui& ui, QWidget* parent = nullptr);
    ~GridView() override;

    forms::StringGrid& grid() const { return m_grid; }
    GridModel* gridModel() const { return m_model; }

signals:
    // A right click on a cell, in grid coordinates (fixed rows and columns counted).
    void cellRightClicked(int col, int row, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyModel();
    void applySizes();
    void applyCurrent();
    void userMovedTo(const QModelIndex& current);
    void userSelected();

    forms::StringGrid& m_grid;
    forms::Ui& m_ui;
    GridModel* m_model;
    // Row heights and column widths as last applied to the view (-1: not yet).
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    bool m_focused = false;
};

}  // namespace gui

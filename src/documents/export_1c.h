#pragma once

#include "estimate/estimate_grid.h"
#include "forms/string_grid.h"

#include <QString>
#include <functional>

namespace app {
class MainWindow;
}

namespace office {
class Workbook;
}

namespace documents {

class Documents;

// Fills the first sheet from A1 with the estimate grid as it is: every row taller than 2 pixels (the
// title row and the empty last row included) on consecutive sheet rows, grid column c in sheet column
// c + 1. A text that reads as a number with the decimal comma becomes that number; any other text,
// the empty one too, stays text. Columns the viewer does not see in the grid are left empty. Every
// column is fitted to its contents. `rowDone` is called once per grid row, written or not.
void Fill1CSheet(office::Workbook& book, const forms::StringGrid& grid, const estimate::Viewer& viewer,
                 const std::function<void()>& rowDone = {});

// "Экспорт для 1C": the menu items `N110` and `N1C1`.
class Export1C {
public:
    Export1C(app::MainWindow& w, Documents& documents);
    // `N110Click`.
    void N110Click();

private:
    app::MainWindow& m_w;
    Documents& m_docs;
};

}  // namespace documents

#include "application.h"
#include "forms/data_grid.h"
#include "forms/scripted_ui.h"
#include "gui/data_grid_view.h"

#include <QAbstractItemModel>
#include <gtest/gtest.h>

#include <limits>

namespace {

// A client's discount or a price that another workstation stored, however large, is painted in the
// exponent form, in a column with a display format too; the cell's editor starts from the same text.
TEST(DataGridView, AnyNumberAGridHoldsIsShown)
{
    ensureApplication();
    forms::ScriptedUi ui;
    forms::DataGrid grid(QStringLiteral("DBGrid1"));
    const double values[] = {1e15, 1e300, -1e15, 123456789012345678.0, std::numeric_limits<double>::infinity()};
    std::vector<QVariantList> rows;
    for (const double v : values) rows.push_back({QStringLiteral("Клиент"), v, v});
    grid.open({QStringLiteral("stName"), QStringLiteral("Skidka"), QStringLiteral("Cena")}, std::move(rows));
    grid.setColumnFormat(2, QStringLiteral("0.00"));
    gui::DataGridView view(grid, ui);
    view.resize(400, 200);
    view.show();
    QApplication::processEvents();
    EXPECT_FALSE(view.viewport()->grab().toImage().isNull());

    const char* const shown[] = {"1E15", "1E300", "-1E15", "1,23456789012346E17", "INF"};
    const QAbstractItemModel& model = *view.model();
    for (int r = 0; r < 5; ++r) {
        for (const int f : {1, 2}) {
            EXPECT_EQ(model.data(model.index(r, f), Qt::DisplayRole).toString(), QString::fromUtf8(shown[r])) << r << ' ' << f;
            EXPECT_EQ(model.data(model.index(r, f), Qt::EditRole).toString(), QString::fromUtf8(shown[r])) << r << ' ' << f;
        }
    }
    // The numbers the program can count with keep their forms.
    grid.setValue(0, 1, 2.5);
    grid.setValue(0, 2, 2.5);
    EXPECT_EQ(grid.displayText(0, 1), QStringLiteral("2,5"));
    EXPECT_EQ(grid.displayText(0, 2), QStringLiteral("2,50"));
}

}  // namespace

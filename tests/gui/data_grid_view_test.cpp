#include "application.h"
#include "forms/data_grid.h"
#include "forms/scripted_ui.h"
#include "gui/data_grid_view.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The rows the view shows chosen: those with a chosen cell on the screen.
std::vector<int> chosenRows(const gui::DataGridView& view)
{
    std::vector<int> rows;
    const QAbstractItemModel& model = *view.model();
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            if (!view.isColumnHidden(c) && view.selectionModel()->isSelected(model.index(r, c))) {
                rows.push_back(r);
                break;
            }
        }
    }
    return rows;
}

// What a list shows chosen is the program's current row, whatever the user clicks or the program
// does: a click in the empty part below the last item or a Ctrl+click on the chosen one keeps it
// chosen, so that a click on a shown item is a real choice or plainly none.
TEST(DataGridView, ShowsChosenTheProgramsCurrentRow)
{
    ensureApplication();
    forms::ScriptedUi ui;
    forms::DataGrid grid(QStringLiteral("DBGridTov"));
    const auto open = [&grid] {
        grid.open({QStringLiteral("ID"), QStringLiteral("stName"), QStringLiteral("Cena")},
                  {{1, QStringLiteral("Отвод"), 1000.0}, {2, QStringLiteral("Заглушка"), 250.0}, {3, QStringLiteral("Хомут"), 80.0}});
        grid.setColumnVisible(0, false);
    };
    open();
    int scrolls = 0;
    grid.onScroll = [&scrolls] { ++scrolls; };
    gui::DataGridView view(grid, ui);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();

    const QAbstractItemModel& model = *view.model();
    QWidget* area = view.viewport();
    const auto click = [&](int row, Qt::KeyboardModifiers keys = {}) {
        const QRect last = view.visualRect(model.index(model.rowCount() - 1, 1));
        const QPoint at = row >= 0 ? view.visualRect(model.index(row, 1)).center()
                                   : QPoint(last.center().x(), last.bottom() + 2 * last.height());
        ASSERT_TRUE(area->rect().contains(at));
        QTest::mouseClick(area, Qt::LeftButton, keys, at);
    };
    constexpr int empty = -1;
    struct Step {
        const char* what;
        std::function<void()> act;
        int row;      // the program's current row after the step, shown chosen alone
        int scrolls;  // moves the program was told of so far
    };
    const Step steps[] = {
        {"opened", [] {}, 0, 0},
        {"a click below the items", [&] { click(empty); }, 0, 0},
        {"the shown item clicked", [&] { click(0); }, 0, 0},
        {"a Ctrl+click on the chosen item", [&] { click(0, Qt::ControlModifier); }, 0, 0},
        {"another item clicked", [&] { click(1); }, 1, 1},
        {"a click below, then Down", [&] { click(empty); QTest::keyClick(&view, Qt::Key_Down); }, 2, 2},
        {"the program moves", [&] { grid.setCurrentRow(0); }, 0, 3},
        {"a click below, then the list re-opened", [&] { click(empty); open(); }, 0, 4},
        {"a click below, then a value rewritten", [&] { click(empty); grid.setValue(0, 2, 1159.0); }, 0, 4},
    };
    for (const Step& step : steps) {
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(grid.currentRow(), step.row) << step.what;
        EXPECT_EQ(chosenRows(view), std::vector<int>{step.row}) << step.what;
        EXPECT_EQ(view.currentIndex().row(), step.row) << step.what;
        EXPECT_EQ(scrolls, step.scrolls) << step.what;
    }
}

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

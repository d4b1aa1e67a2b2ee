#include "estimate/estimate_grid.h"
#include "estimate/grid_routines.h"
#include "forms/form.h"
#include "forms/scripted_ui.h"
#include "util/error.h"

#include <gtest/gtest.h>

using namespace estimate;
using forms::StringGrid;

namespace {

// An estimate grid whose rows 1.. have the given heights and whose column 1 names each row
// ("r1", "r2", ...), followed by the empty last row.
struct Estimate {
    StringGrid grid{QStringLiteral("glavtab")};
    explicit Estimate(std::initializer_list<int> heights = {})
    {
        setUpGrid(grid);
        grid.setRowCount(static_cast<int>(heights.size()) + 2);
        int r = 1;
        for (int h : heights) {
            grid.setCell(1, r, QStringLiteral("r%1").arg(r));
            grid.setRowHeight(r, h);
            ++r;
        }
    }
    // Column 1 texts and heights of every row after the title, e.g. "r1:24 r2:0 :24".
    std::string rows() const
    {
        QStringList out;
        for (int r = 1; r < grid.rowCount(); ++r) out << grid.cell(1, r) + u':' + QString::number(grid.rowHeight(r));
        return out.join(u' ').toStdString();
    }
};

}  // namespace

TEST(GridRoutines, InsertGridRowMovesRowsWithTheirHeights)
{
    const struct { std::initializer_list<int> heights; int pos; const char* after; } cases[] = {
        // At the empty last row of a grid of five rows: a new empty row and a new last row.
        {{24, 24, 24}, 4, "r1:24 r2:24 r3:24 :24 :24"},
        {{24, 0, 24}, 2, "r1:24 :24 r2:0 r3:24 :24"},
        {{0, 24}, 1, ":24 r1:0 r2:24 :24"},
        {{}, 1, ":24 :24"},
    };
    for (const auto& c : cases) {
        Estimate e(c.heights);
        InsertGridRow(e.grid, c.pos);
        EXPECT_EQ(e.rows(), c.after) << "at " << c.pos;
    }
}

TEST(GridRoutines, DeleteGridRowIgnoresRowsOutsideTheGrid)
{
    Estimate e({24, 0, 24});
    DeleteGridRow(e.grid, e.grid.rowCount());
    DeleteGridRow(e.grid, -1);
    EXPECT_EQ(e.rows(), "r1:24 r2:0 r3:24 :24");
    DeleteGridRow(e.grid, e.grid.rowCount() - 1);
    EXPECT_EQ(e.rows(), "r1:24 r2:0 r3:24");
    DeleteGridRow(e.grid, 2);
    EXPECT_EQ(e.rows(), "r1:24 r3:24");
}

TEST(GridRoutines, FitColumnWidthFitsTitlesAndCapsTheNameColumn)
{
    forms::ScriptedUi ui;  // 7 px a character
    Estimate e({24});
    e.grid.setCell(5, 0, QStringLiteral("Тол, мм"));  // 7 characters, wider than "0,5"
    e.grid.setCell(5, 1, QStringLiteral("0,5"));
    FitColumnWidth(e.grid, 5, ui);
    EXPECT_EQ(e.grid.colWidth(5), 7 * 7 + 1 + 3);
    FitColumnWidth(e.grid, 7, ui);  // an empty column
    EXPECT_EQ(e.grid.colWidth(7), 4);

    e.grid.setCell(1, 1, QString(60, QLatin1Char('x')));
    FitColumnWidth(e.grid, 1, ui);
    EXPECT_EQ(e.grid.colWidth(1), 260);
    e.grid.setColWidth(1, 500);  // as a user's resize could; the next fit of any column caps it
    FitColumnWidth(e.grid, 3, ui);
    EXPECT_EQ(e.grid.colWidth(1), 260);
}

TEST(GridRoutines, SelectGridCellSelectsOneCellAndReportsTheRow)
{
    Estimate e({24, 24});
    int selectedRow = 0;
    int asked = 0;  // a cell of another row and column is one move, asked once
    e.grid.onSelectCell = [&](int, int row, bool&) {
        selectedRow = row;
        ++asked;
    };
    SelectGridCell(e.grid, 2, 4);
    EXPECT_EQ(selectedRow, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(e.grid.focused());
    EXPECT_EQ(e.grid.row(), 2);
    EXPECT_EQ(e.grid.col(), 4);
    const auto s = e.grid.selection();
    EXPECT_EQ((std::array{s.left, s.top, s.right, s.bottom}), (std::array{4, 2, 4, 2}));
}

TEST(GridRoutines, CollectRowByMaterialCodeCountsTheFirstMatchOnly)
{
    forms::Form form(QStringLiteral("T"));
    auto& codes = form.add<forms::ListBox>(QStringLiteral("SpisKodM"), nullptr);
    Estimate e({24, 24, 24});
    e.grid.setCell(32, 1, QStringLiteral("12345678"));
    e.grid.setCell(32, 3, QStringLiteral("12345678"));
    int found = 0;
    CollectRowByMaterialCode(e.grid, QStringLiteral("12345678"), found, codes);
    CollectRowByMaterialCode(e.grid, QStringLiteral("999"), found, codes);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(codes.items(), QStringList{QStringLiteral("12345678")});
}

TEST(EstimateGrid, DeleteRowGroupRemovesTheHiddenRowsAboveTheMainRow)
{
    const struct { std::initializer_list<int> heights; int selected; const char* after; } cases[] = {
        // Two flange rows and a seal row above the main row go with it.
        {{24, 0, 0, 0, 24, 24}, 5, "r1:24 r6:24 :24"},
        {{24, 24}, 2, "r1:24 :24"},
        {{0, 24}, 2, ":24"},
        // The empty last row, a hidden row and an empty grid: nothing happens.
        {{24, 24}, 3, "r1:24 r2:24 :24"},
        {{24, 0, 24}, 2, "r1:24 r2:0 r3:24 :24"},
        {{}, 1, ":24"},
    };
    for (const auto& c : cases) {
        Estimate e(c.heights);
        DeleteRowGroup(e.grid, c.selected);
        EXPECT_EQ(e.rows(), c.after) << "selected " << c.selected;
    }
}

TEST(EstimateGrid, InsertRowAfterVisibleKeepsAGroupWhole)
{
    const struct { std::initializer_list<int> heights; int selected; const char* after; } cases[] = {
        {{24, 0, 0, 24}, 4, "r1:24 :24 r2:0 r3:0 r4:24 :24"},
        {{24, 24}, 2, "r1:24 :24 r2:24 :24"},
        {{}, 1, ":24 :24"},
    };
    for (const auto& c : cases) {
        Estimate e(c.heights);
        InsertRowAfterVisible(e.grid, c.selected);
        EXPECT_EQ(e.rows(), c.after) << "selected " << c.selected;
    }
}

TEST(EstimateGrid, RowHeightsFollowTheWidestWrappedText)
{
    forms::ScriptedUi ui;  // 7 px a character, 14 px a line
    Estimate e({24, 24, 24, 0});
    for (int c = 1; c <= 30; ++c) e.grid.setColWidth(c, 70);  // ten characters a line
    e.grid.setCell(1, 1, QString(10, QLatin1Char('a')));
    e.grid.setCell(2, 2, QString(11, QLatin1Char('a')));
    e.grid.setCell(3, 3, QString(30, QLatin1Char('a')));
    e.grid.setCell(4, 4, QString(30, QLatin1Char('a')));
    e.grid.setCell(40, 1, QString(300, QLatin1Char('a')));  // past column 30: not measured
    FitTableRowHeights(e.grid, ui);
    EXPECT_EQ(e.grid.rowHeight(1), 24);
    EXPECT_EQ(e.grid.rowHeight(2), 14 * 2 + 4 + 4);
    EXPECT_EQ(e.grid.rowHeight(3), 14 * 3 + 4 + 6);
    EXPECT_EQ(e.grid.rowHeight(4), 0);  // hidden rows keep their height
    e.grid.setColWidth(3, 0);           // a hidden column does not count
    FitTableRowHeights(e.grid, ui);
    EXPECT_EQ(e.grid.rowHeight(3), 24);
}

TEST(EstimateGrid, RenumberCountsVisibleRowsOnly)
{
    Estimate e({24, 0, 0, 24, 1, 24});
    RenumberTableRows(e.grid);
    QStringList numbers;
    for (int r = 1; r < e.grid.rowCount(); ++r) numbers << e.grid.cell(0, r);
    EXPECT_EQ(numbers.join(u','), QStringLiteral("1,,,2,,3,"));
}

TEST(EstimateGrid, ColumnsShownByModeAndRights)
{
    const auto shown = [](Viewer v) {
        QStringList cols;
        for (int c = 0; c < kColumnCount; ++c) {
            if (columnShown(c, v)) cols << QString::number(c);
        }
        return cols.join(u',').toStdString();
    };
    EXPECT_EQ(shown({false, false}), "0,1,2,3,4,5,6,7,8,9,10,11,14,26,29");
    EXPECT_EQ(shown({false, true}), "0,1,2,3,4,5,6,7,8,9,10,11,14,26,29");
    EXPECT_EQ(shown({true, false}), "0,1,2,3,4,5,6,7,8,9,10,11,14,16,17,19,26,29");
    EXPECT_EQ(QString::fromStdString(shown({true, true})).split(u',').size(), kColumnCount);
}

TEST(EstimateGrid, TitlesOfTheFullModeOnlyInTheFullMode)
{
    forms::ScriptedUi ui;
    for (bool full : {true, false}) {
        Estimate e;
        writeTitles(e.grid, full, ui);
        EXPECT_EQ(e.grid.cell(1, 0), QStringLiteral("Наименование"));
        EXPECT_EQ(e.grid.cell(16, 0), QStringLiteral("Общ., руб."));
        EXPECT_EQ(e.grid.cell(15, 0), full ? QStringLiteral("1 шт, руб.") : QString());
        EXPECT_EQ(e.grid.cell(84, 0), full ? QStringLiteral("Артикул") : QString());
        EXPECT_EQ(e.grid.colWidth(1), 12 * 7 + 4);  // fitted to its title
        EXPECT_EQ(e.grid.colWidth(40), 64);         // past column 30: left as designed
    }
}

TEST(EstimateGrid, ProductCodesNameTheirTabs)
{
    EXPECT_EQ(productTabs().size(), 91u);
    EXPECT_EQ(productTab(10036)->tabName, QStringLiteral("TabSheet50"));
    EXPECT_EQ(productTab(10001)->tabName, QStringLiteral("TabSheet2"));
    EXPECT_EQ(productTab(10055)->tabName, QStringLiteral("sTabSheet42"));
    EXPECT_EQ(productTab(20100)->tabName, productTab(40400)->tabName);
    for (int none : {99999, 10030, 99905, 10063, 0}) EXPECT_EQ(productTab(none), nullptr) << none;
    for (std::size_t i = 1; i < productTabs().size(); ++i) EXPECT_LT(productTabs()[i - 1].code, productTabs()[i].code);
}

namespace {

// A row of prices: columns 13, 14, 16, 19, 21, 22, 23, 26, 29 as given.
void priceRow(StringGrid& g, int r, const char* total, const char* area = "1")
{
    const QString a = QString::fromUtf8(area);
    g.setCell(13, r, a);
    g.setCell(14, r, a);
    g.setCell(16, r, QString::fromUtf8(total));
    g.setCell(19, r, QString::fromUtf8(total));
    g.setCell(21, r, QStringLiteral("10,005"));
    g.setCell(22, r, QStringLiteral("2,5"));
    g.setCell(23, r, QStringLiteral("1"));
    g.setCell(26, r, QStringLiteral("0,25"));
    g.setCell(29, r, QStringLiteral("3,5"));
}

}  // namespace

TEST(EstimateGrid, SumsOfTheVisibleRowsByViewer)
{
    Estimate e({24, 0, 24});
    priceRow(e.grid, 1, "100,5");
    priceRow(e.grid, 2, "1000");  // a hidden row is not counted
    priceRow(e.grid, 3, "200", "2");
    const QString full = QStringLiteral(
        "Общая сумма (без скидки) = 300,5 руб.\r\nОбщая сумма (со скидкой) = 300,50 руб.\r\n"
        "Общая сумма (без НДС) = 20,01 руб.\r\nОбщая себестоимость = 5,00 руб.\r\nОбщий ФОТ = 2,00 руб.\r\n"
        "Общая площадь = 3,000 м2\r\nОбщий вес = 7,000 кг\r\nОбщий объем = 0,500 м3");
    EXPECT_EQ(SumsText(e.grid, {true, true}), full);
    EXPECT_EQ(SumsText(e.grid, {true, false}),
              QStringLiteral("Общая сумма (без скидки) = 300,5 руб.\r\nОбщая сумма (со скидкой) = 300,50 руб.\r\n"
                             "Общая сумма (без НДС) = 20,01 руб.\r\nОбщая площадь факт. = 3,000 м2\r\n"
                             "Общий вес = 7,000 кг\r\nОбщий объем = 0,500 м3"));
    EXPECT_EQ(SumsText(e.grid, {false, false}),
              QStringLiteral("Общая площадь = 3,000 м2\r\nОбщий вес = 7,000 кг\r\nОбщий объем = 0,500 м3"));
}

TEST(EstimateGrid, SumsEdgeCases)
{
    EXPECT_FALSE(SumsText(Estimate().grid, {true, true}));
    Estimate noName({24});
    noName.grid.setCell(1, 1, QString());
    EXPECT_FALSE(SumsText(noName.grid, {true, true}));

    Estimate big({24});
    priceRow(big.grid, 1, "123456789");
    EXPECT_TRUE(SumsText(big.grid, {true, true})->contains(QStringLiteral("(со скидкой) = 1,2345679E8 руб.")));

    Estimate bad({24});
    priceRow(bad.grid, 1, "12.5");
    EXPECT_THROW(SumsText(bad.grid, {true, true}), util::ConversionError);
}

namespace {

// Counts what is measured, to show what a cache spares.
struct CountingUi : forms::ScriptedUi {
    mutable int measured = 0;
    int textWidth(const QString& text, const forms::Font& font) const override
    {
        ++measured;
        return ScriptedUi::textWidth(text, font);
    }
};

std::vector<int> heightsOf(const StringGrid& g)
{
    std::vector<int> h;
    for (int r = 0; r < g.rowCount(); ++r) h.push_back(g.rowHeight(r));
    return h;
}

}  // namespace

TEST(EstimateGrid, CachedRowHeightsAndWidthsEqualAFullFitAndMeasureOnlyWhatChanged)
{
    CountingUi ui;
    Estimate cached({24, 24, 0, 24});
    Estimate plain({24, 24, 0, 24});
    RowHeightCache heights;
    ColumnWidths widths;
    const auto both = [&](const std::function<void(StringGrid&)>& change) {
        change(cached.grid);
        change(plain.grid);
        FitTableRowHeights(cached.grid, ui, &heights);
        FitColumnWidth(cached.grid, 0, ui, &widths);
        FitTableRowHeights(plain.grid, ui);
        FitColumnWidth(plain.grid, 0, ui);
        EXPECT_EQ(heightsOf(cached.grid), heightsOf(plain.grid));
        EXPECT_EQ(cached.grid.colWidth(0), plain.grid.colWidth(0));
    };
    for (int c = 1; c <= 30; ++c) {
        cached.grid.setColWidth(c, 70);
        plain.grid.setColWidth(c, 70);
    }
    both([](StringGrid& g) { g.setCell(2, 1, QString(25, u'a')); });
    both([](StringGrid&) {});  // the number column's new width is measured once more
    ui.measured = 0;
    FitTableRowHeights(cached.grid, ui, &heights);
    FitColumnWidth(cached.grid, 0, ui, &widths);
    EXPECT_EQ(ui.measured, 0);  // nothing changed: nothing measured
    both([](StringGrid& g) { g.setCell(3, 2, QString(40, u'b')); });
    both([](StringGrid& g) { InsertGridRow(g, 1); });
    both([](StringGrid& g) { g.setCell(0, 3, QStringLiteral("1000")); });
    both([](StringGrid& g) { g.setColWidth(3, 20); });
    both([](StringGrid& g) { DeleteGridRow(g, 2); });
    both([](StringGrid& g) { g.clearRow(1); });
}

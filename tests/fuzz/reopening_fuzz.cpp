#include "fuzz/fuzz_fixture.h"

#include <cmath>

namespace col = estimate::col;

// Rows whose snapshot and key columns hold anything, reopened in edit mode and priced again by their
// calculator with the limits on or off: a press ends with a message or with rows none of whose
// prices, costs or labour lies below zero, and the limits and the zinc dialog's flag end as they were.
TEST_F(FuzzTest, Reopening)
{
    int pressed = 0, changed = 0, unknown = 0;
    const int runs = eachRun(30, [&](fuzz::Random& random) {
        std::vector<fuzz::Group> groups = fuzz::someGroups(random, products, 4);
        const std::size_t target = static_cast<std::size_t>(random.below(static_cast<int>(groups.size())));
        QStringList& cells = groups[target].back().cells;
        for (int faults = 1 + random.below(4); faults > 0; --faults) fuzz::damageCell(random, cells, 85);
        int row = 0;  // the grid row of the target's main row
        for (std::size_t g = 0; g <= target; ++g) row += static_cast<int>(groups[g].size());
        // The calculator the reopening shows, by the row's code as it now reads.
        const calc::RestoreDecl* decl = nullptr;
        if (const std::optional<double> code = util::tryFloat(cells[col::ProductType]); code && *code == std::trunc(*code)
            && std::fabs(*code) < 1e9) {
            decl = calc::findRestore(calculators->restores(), static_cast<int>(*code), cells[col::PanelKind]);
        }
        const bool limitsOff = random.chance(50);
        const QStringList before = onEstimate(groups, limitsOff, true, [&] {
            editing::select(grid(), row);
            if (decl) calc::ButtonName{decl->calculator->button}.in(w()).click();
        });
        EXPECT_EQ(set::N12.in(w()).checked(), limitsOff);
        EXPECT_EQ(calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).tag(), 0);
        ASSERT_GE(grid().rowCount(), 2);
        EXPECT_EQ(editing::negativePrices(grid()), "") << messages();
        // The figures a calculator writes are numbers, whatever texts the row brought into the tab (the
        // discount is damaged in some rows as they were).
        for (int r = 1; r < grid().rowCount(); ++r) {
            for (int c = col::AreaOne; c <= col::TotalWeight; ++c) {
                if (c == col::Discount) continue;
                const QString& figure = grid().cell(c, r);
                EXPECT_TRUE(figure.isEmpty() || util::tryFloat(figure)) << r << ':' << c << '=' << figure.toStdString();
            }
        }
        if (!decl) {
            ++unknown;
            EXPECT_EQ(fuzz::estimateText(grid()), before);
        } else {
            ++pressed;
            changed += fuzz::estimateText(grid()) != before ? 1 : 0;
        }
    });
    std::printf("reopening: %d runs (%d pressed, %d of them priced again, %d without a calculator)\n", runs, pressed,
                changed, unknown);
}

#include "fuzz/fuzz_fixture.h"

#include <cmath>

namespace col = estimate::col;

namespace {

struct Tally {
    int pressed = 0, changed = 0, unknown = 0;
};

// A row whose snapshot and key columns hold anything, reopened in edit mode and priced again by its
// calculator with the limits on or off: a press ends with a message or with rows none of whose
// prices, costs or labour lies below zero, and the limits and the zinc dialog's flag end as they were.
void reopenDamagedRow(FuzzTest& t, fuzz::Random& random, Tally& tally)
{
    std::vector<fuzz::Group> groups = fuzz::someGroups(random, t.products, 4);
    const std::size_t target = static_cast<std::size_t>(random.below(static_cast<int>(groups.size())));
    QStringList& cells = groups[target].back().cells;
    for (int faults = 1 + random.below(4); faults > 0; --faults) fuzz::damageCell(random, cells, 85);
    int row = 0;  // the grid row of the target's main row
    for (std::size_t g = 0; g <= target; ++g) row += static_cast<int>(groups[g].size());
    // The calculator the reopening shows, by the row's code as it now reads.
    const calc::RestoreDecl* decl = nullptr;
    if (const std::optional<double> code = util::tryFloat(cells[col::ProductType]); code && *code == std::trunc(*code)
        && std::fabs(*code) < 1e9) {
        decl = calc::findRestore(t.calculators->restores(), static_cast<int>(*code), cells[col::PanelKind]);
    }
    const bool limitsOff = random.chance(50);
    forms::StringGrid& grid = t.grid();
    const QStringList before = t.onEstimate(groups, limitsOff, true, [&] {
        editing::select(t.ui, grid, row);
        if (decl) calc::ButtonName{decl->calculator->button}.in(t.w()).click();
    });
    EXPECT_EQ(set::N12.in(t.w()).checked(), limitsOff);
    EXPECT_EQ(calc::zincDialog(t.calculators->workbench()).label(u"sLabel3"_s).tag(), 0);
    ASSERT_GE(grid.rowCount(), 2);
    EXPECT_EQ(editing::negativePrices(grid), "") << t.messages();
    // The figures a calculator writes are numbers, whatever texts the row brought into the tab (the
    // discount is damaged in some rows as they were).
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int c = col::AreaOne; c <= col::TotalWeight; ++c) {
            if (c == col::Discount) continue;
            const QString& figure = grid.cell(c, r);
            EXPECT_TRUE(figure.isEmpty() || util::tryFloat(figure)) << r << ':' << c << '=' << figure.toStdString();
        }
    }
    if (!decl) {
        ++tally.unknown;
        EXPECT_EQ(fuzz::estimateText(grid), before);
    } else {
        ++tally.pressed;
        tally.changed += fuzz::estimateText(grid) != before ? 1 : 0;
    }
}

}  // namespace

TEST_F(FuzzTest, Reopening)
{
    Tally tally;
    const int runs = eachRun(30, [&](fuzz::Random& random) { reopenDamagedRow(*this, random, tally); });
    std::printf("reopening: %d runs (%d pressed, %d of them priced again, %d without a calculator)\n", runs,
                tally.pressed, tally.changed, tally.unknown);
}

// Runs of longer trials that once priced a reopened row below zero, run every time: a plate with a
// spigot let in at 2^53 degrees with the limits off (seed 9104, run 2838), a spiral duct whose
// length came back as -250 mm (seed 9102, run 3281; seed 9104, run 141), and a pass-through whose
// plate of 840 mm came back round a sleeve of 10000001 mm with the limits off (seed 9212, run 1805;
// seed 9216, run 4615).
TEST_F(FuzzTest, ReopeningRunsFoundAtFault)
{
    const struct {
        unsigned seed;
        int run;
    } found[] = {{9104, 2838}, {9102, 3281}, {9104, 141}, {9212, 1805}, {9216, 4615}};
    Tally tally;
    for (const auto& f : found) oneRun(f.seed, f.run, [&](fuzz::Random& random) { reopenDamagedRow(*this, random, tally); });
    // Each still draws the row it drew when found, and presses its calculator.
    EXPECT_EQ(tally.pressed, static_cast<int>(std::size(found)));
}

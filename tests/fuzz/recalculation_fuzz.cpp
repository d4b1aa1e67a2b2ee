#include "calc/common/zinc_thickness.h"
#include "fuzz/fuzz_fixture.h"

namespace col = estimate::col;

// The recalculation of estimates whose rows hold anything in their snapshot and key columns: each
// row is rebuilt, or kept and listed, or the whole estimate is put back; the switches the run turns
// off come back, and no cell holds a number that is no number.
TEST_F(FuzzTest, Recalculation)
{
    int rebuilt = 0, kept = 0, putBack = 0;
    const int runs = eachRun(30, [&](fuzz::Random& random) {
        std::vector<fuzz::Group> groups = fuzz::someGroups(random, products, 6);
        for (int faults = 1 + random.below(6); faults > 0; --faults) {
            fuzz::Group& g = groups[static_cast<std::size_t>(random.below(static_cast<int>(groups.size())))];
            fuzz::damageCell(random, g.back().cells, 80);
        }
        const bool limitsOff = random.chance(50);
        const QStringList before = onEstimate(groups, limitsOff, false, [&] { w().menuItem(u"N34"_s).click(); });
        EXPECT_EQ(w().menuItem(u"N12"_s).checked(), limitsOff);
        EXPECT_FALSE(w().control(u"sPanel27"_s).visible());
        EXPECT_EQ(calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).tag(), 0);
        ASSERT_GE(grid().rowCount(), 2);
        const QString all = fuzz::estimateText(grid()).join(u'\n');
        if (messages().find("Произошла ошибка") != std::string::npos) {
            EXPECT_EQ(fuzz::estimateText(grid()), before);
            ++putBack;
        } else if (messages().find("Не пересчитаны") != std::string::npos) {
            ++kept;
        } else {
            ++rebuilt;
        }
        for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
            // A text the rows brought in may hold these; a number written by a calculator never.
            if (!before.join(u'\n').contains(QLatin1String(bad))) {
                EXPECT_FALSE(all.contains(QLatin1String(bad))) << bad;
            }
        }
    });
    std::printf("recalculation: %d runs (%d rebuilt whole, %d with rows kept, %d put back)\n", runs, rebuilt, kept, putBack);
}

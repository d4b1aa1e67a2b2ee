/*
 * Makes one estimate per run from random product groups, overwrites some main-row cells with
 * awkward texts and runs one random document command on it through `answering`. The checks then
 * compare the estimate with its snapshot and reopen any file written. The draws of a run come in a
 * fixed order, so reordering them, or changing the size of either table, changes what a known seed
 * and run produce.
 */
#include "fuzz/fuzz_fixture.h"

#include <QFileInfo>

namespace col = estimate::col;

namespace {

struct Command {
    const char* item;
    bool workbook;  // an .xlsx workbook, otherwise a .docx document
};
constexpr Command kCommands[] = {{"N59", false}, {"N73", false}, {"N57", false}, {"N72", false},
                                 {"N75", true},  {"N30", true}};

}  // namespace

// Documents made from estimates whose cells hold anything: each command ends with a message or with
// a file that opens again, and the estimate stays as it was.
TEST_F(FuzzTest, Documents)
{
    const int runs = fuzz::runs(12);
    const int textColumns[] = {col::Name,     col::Size1,    col::Size2,      col::Material, col::Thickness,
                               col::Quantity, col::Unit,     col::UnitPrice,  col::TotalPrice, col::DiscountedUnit,
                               col::DiscountedTotal, col::Discount, col::Picture, col::Article, col::Length,
                               33, 35, col::MaterialCode};
    w().menuItem(u"N30"_s).setVisible(true);
    int written = 0;
    for (int run = fuzz::firstRun(); run < fuzz::firstRun() + runs; ++run) {
        fuzz::Random random(fuzz::seed(), run);
        SCOPED_TRACE(run);
        std::vector<fuzz::Group> groups = fuzz::someGroups(random, products, 5);
        // Zero to five faults, so about one run in six keeps its cells intact; the same cell may
        // be hit twice.
        for (int faults = random.below(6); faults > 0; --faults) {
            fuzz::Group& g = groups[static_cast<std::size_t>(random.below(static_cast<int>(groups.size())))];
            // The last row of a group is its visible main row; the hidden rows stay sound.
            g.back().cells[textColumns[random.below(static_cast<int>(std::size(textColumns)))]] = random.text();
        }
        const Command& command = kCommands[random.below(static_cast<int>(std::size(kCommands)))];
        const QString file = dir.filePath(u"doc%1"_s.arg(run));
        const QString output = file + (command.workbook ? u".xlsx"_s : u".docx"_s);
        QStringList before;
        // The first part runs again before every retry, so each attempt starts from the same
        // estimate.
        answering(
            [&] {
                fuzz::setEstimate(grid(), groups);
                w().menuItem(u"N41"_s).setChecked(false);
                before = fuzz::estimateText(grid());
                // A file left by an earlier attempt would bring an overwrite question and pass
                // below for this attempt's result.
                QFile::remove(output);
                // The save dialog comes before any question of the command.
                ui.queue(file);
            },
            [&] { w().menuItem(QLatin1String(command.item)).onClick(); });
        EXPECT_EQ(fuzz::estimateText(grid()), before) << command.item;
        if (!QFileInfo::exists(output)) {
            EXPECT_NE(messages(), "") << command.item;
            continue;
        }
        try {
            // The opened document is dropped: only an exception counts as failure.
            if (command.workbook) office::Workbook::open(output);
            else office::WordDocument::open(output);
            ++written;
        } catch (const std::exception& e) {
            ADD_FAILURE() << command.item << " wrote a file that does not open: " << e.what();
        }
    }
    std::printf("documents: %d runs (%d files written)\n", runs, written);
}

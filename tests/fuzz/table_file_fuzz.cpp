#include "app/table_file_commands.h"
#include "estimate/table_file.h"
#include "fuzz/fuzz_fixture.h"
#include "util/cp1251.h"

#include <QFile>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A table file with a few faults of the kinds a damaged disk, another program or a hand edit leave.
QByteArray damaged(fuzz::Random& random, QList<QByteArray> lines)
{
    for (int faults = 1 + random.below(4); faults > 0 && !lines.isEmpty(); --faults) {
        const int at = random.below(static_cast<int>(lines.size()));
        // After the marker, three empty lines and the two counts, each cell's line is followed by
        // its row's height: most faults change a cell, which a reader has to take as it is.
        const int cell = 6 + 2 * random.below((static_cast<int>(lines.size()) - 6) / 2);
        switch (random.chance(50) ? 0 : random.below(7)) {
        case 0:
            if (cell < lines.size()) lines[cell] = util::toCp1251(random.text()) + '\r';
            break;
        case 1: lines.removeAt(at); break;
        case 2: lines.insert(at, lines[at]); break;
        case 3:
            if (!lines[at].isEmpty()) lines[at][random.below(static_cast<int>(lines[at].size()))] = static_cast<char>(random.below(256));
            break;
        case 4: lines = lines.mid(0, at); break;
        // The counts of columns and rows.
        case 5:
            if (lines.size() > 5) lines[random.below(2) ? 4 : 5] = util::toCp1251(random.text()) + '\r';
            break;
        default: lines.insert(at, util::toCp1251(random.text()) + '\r'); break;
        }
    }
    return lines.join('\n');
}

}  // namespace

// The table-file reader through the menu's "add a file": a damaged file is refused with a message
// and leaves the estimate as it was; a file it takes is an estimate the program can save again.
TEST_F(FuzzTest, TableFiles)
{
    const QString base = dir.filePath(u"base.inf"_s);
    estimate::SaveTableFile(grid(), base);
    const QList<QByteArray> lines = readBytes(base).split('\n');
    const QString path = dir.filePath(u"damaged.inf"_s);
    const int runs = fuzz::runs(60);
    int taken = 0;
    for (int run = fuzz::firstRun(); run < fuzz::firstRun() + runs; ++run) {
        fuzz::Random random(fuzz::seed(), run);
        const QByteArray bytes = damaged(random, lines);
        writeBytes(path, bytes);
        SCOPED_TRACE(run);
        fuzz::setEstimate(grid(), fuzz::someGroups(random, products, 3));
        const QStringList before = fuzz::estimateText(grid());
        ui.clearMessages();
        ui.queue(path);
        w().runCommand([&] { app::N23Click(w()); });
        ASSERT_FALSE(ui.answersLeft());
        ASSERT_GE(grid().rowCount(), 2);
        EXPECT_EQ(grid().rowCells(grid().rowCount() - 1).join(QString()), QString());
        if (!ui.messageLines().isEmpty()) {
            EXPECT_EQ(fuzz::estimateText(grid()), before) << messages();
        } else {
            ++taken;
            estimate::SaveTableFile(grid(), dir.filePath(u"again.inf"_s));
            EXPECT_EQ(estimate::ReadTableFile(dir.filePath(u"again.inf"_s), grid().colCount()).rows, grid().rowCount());
        }
    }
    std::printf("table files: %d runs (%d taken)\n", runs, taken);
}

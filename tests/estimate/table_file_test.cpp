#include "estimate/estimate_grid.h"
#include "estimate/table_file.h"
#include "util/cp1251.h"
#include "util/textfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace estimate;
using namespace Qt::StringLiterals;
using forms::StringGrid;

namespace {

// An estimate whose rows 1.. have the given heights, every cell of columns 1..90 filled with a
// text naming its place, and the empty last row.
void fill(StringGrid& grid, std::initializer_list<int> heights)
{
    setUpGrid(grid);
    grid.setRowCount(static_cast<int>(heights.size()) + 2);
    int r = 1;
    for (int h : heights) {
        for (int c = 1; c < kColumnCount; ++c) {
            // Some cells empty, some Cyrillic, some with a decimal comma.
            if ((c + r) % 7 == 0) continue;
            grid.setCell(c, r, c % 3 ? u"Отвод %1x%2"_s.arg(c).arg(r) : u"0,5%1"_s.arg(r));
        }
        grid.setRowHeight(r, h);
        ++r;
    }
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every cell of columns 1..90 and every height of rows 1..RowCount-1, one text.
std::string contents(const StringGrid& grid)
{
    QStringList out;
    out << QString::number(grid.rowCount());
    for (int r = 1; r < grid.rowCount(); ++r) {
        out << QString::number(grid.rowHeight(r)) + u':' + grid.rowCells(r).mid(1).join(u'|');
    }
    return out.join(u'\n').toStdString();
}

class TableFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST_F(TableFileTest, WritesTheLayoutByteForByte)
{
    // One product: two accessory rows and its main row, then the empty last row.
    StringGrid grid(u"glavtab"_s);
    fill(grid, {0, 0, 36});
    grid.setCell(1, 1, u"Фланец"_s);
    SaveTableFile(grid, path(u"a.inf"_s));

    const QByteArray bytes = readBytes(path(u"a.inf"_s));
    EXPECT_TRUE(bytes.startsWith("kestum\r\n\r\n\r\n\r\n91\r\n5\r\n"
                                 "\xD4\xEB\xE0\xED\xE5\xF6\r\n0\r\n"));  // "Фланец" in Windows-1251
    const QStringList lines = util::readTextLines(path(u"a.inf"_s));
    ASSERT_EQ(lines.size(), 6 + 2 * 90 * 4);
    EXPECT_TRUE(bytes.endsWith("\r\n24\r\n"));
    // Each column's four cells are followed by their rows' heights: 0, 0, 36 and 24.
    for (int c = 1; c <= 90; ++c) {
        const qsizetype first = 6 + (c - 1) * 8;
        EXPECT_EQ((QStringList{lines[first + 1], lines[first + 3], lines[first + 5], lines[first + 7]}),
                  (QStringList{u"0"_s, u"0"_s, u"36"_s, u"24"_s}))
            << "column " << c;
        EXPECT_EQ(lines[first + 6], QString()) << "the empty last row, column " << c;
    }

    StringGrid empty(u"glavtab"_s);
    setUpGrid(empty);
    SaveTableFile(empty, path(u"empty.inf"_s));
    EXPECT_EQ(util::readTextLines(path(u"empty.inf"_s)).size(), 186);
}

TEST_F(TableFileTest, RoundTripKeepsEveryCellAndHeight)
{
    StringGrid grid(u"glavtab"_s);
    fill(grid, {24, 0, 0, 52, 1, 36});
    grid.setCell(84, 4, u"ОТВ-500x300-0,7"_s);
    SaveTableFile(grid, path(u"t.inf"_s));

    StringGrid back(u"glavtab"_s);
    setUpGrid(back);
    back.setCell(0, 1, u"7"_s);  // column 0 is not stored: it keeps what it held
    LoadTableFile(back, ReadTableFile(path(u"t.inf"_s), kColumnCount));
    EXPECT_EQ(contents(back), contents(grid));
    EXPECT_EQ(back.cell(0, 1), u"7"_s);
    EXPECT_EQ(back.cell(1, 0), QString());  // the title row is not touched

    // A file of the empty estimate opens as the empty estimate.
    StringGrid empty(u"glavtab"_s);
    setUpGrid(empty);
    SaveTableFile(empty, path(u"e.inf"_s));
    LoadTableFile(back, ReadTableFile(path(u"e.inf"_s), kColumnCount));
    EXPECT_EQ(contents(back), contents(empty));
}

// A file from outside opened and saved again keeps every byte the user did not edit, 0x98 (which
// has no character in Windows-1251) included.
TEST_F(TableFileTest, EveryByteOfACellSurvivesASave)
{
    StringGrid grid(u"glavtab"_s);
    fill(grid, {24});
    SaveTableFile(grid, path(u"in.inf"_s));
    QByteArray bytes = readBytes(path(u"in.inf"_s));
    QByteArray all;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') all.append(static_cast<char>(b));
    }
    const QByteArray marked = "\r\n91\r\n3\r\n";
    bytes.insert(bytes.indexOf(marked) + marked.size(), all);  // into cell (1, 1)
    QFile f(path(u"in.inf"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    StringGrid opened(u"glavtab"_s);
    setUpGrid(opened);
    LoadTableFile(opened, ReadTableFile(path(u"in.inf"_s), kColumnCount));
    SaveTableFile(opened, path(u"out.inf"_s));
    EXPECT_EQ(readBytes(path(u"out.inf"_s)), bytes);
}

TEST_F(TableFileTest, ALineBreakInACellIsWrittenAsABlank)
{
    StringGrid grid(u"glavtab"_s);
    fill(grid, {24});
    grid.setCell(1, 1, u"Решетка\r\nАМН\nбелая"_s);
    SaveTableFile(grid, path(u"b.inf"_s));
    StringGrid back(u"glavtab"_s);
    setUpGrid(back);
    LoadTableFile(back, ReadTableFile(path(u"b.inf"_s), kColumnCount));
    EXPECT_EQ(back.cell(1, 1), u"Решетка АМН белая"_s);
    EXPECT_EQ(back.cell(2, 1), grid.cell(2, 1));
}

TEST_F(TableFileTest, AppendPutsTheFileAfterTheEstimateRows)
{
    StringGrid file(u"glavtab"_s);
    fill(file, {0, 24});  // R = 4
    file.setCell(1, 1, u"f1"_s);
    file.setCell(1, 2, u"f2"_s);
    SaveTableFile(file, path(u"f.inf"_s));
    const TableFile read = ReadTableFile(path(u"f.inf"_s), kColumnCount);

    StringGrid grid(u"glavtab"_s);
    fill(grid, {24, 0, 24});  // RowCount 5
    grid.setCell(0, 3, u"2"_s);
    AppendTableFile(grid, read);
    ASSERT_EQ(grid.rowCount(), 7);
    EXPECT_EQ(grid.cell(1, 4), u"f1"_s);
    EXPECT_EQ(grid.rowHeight(4), 0);
    EXPECT_EQ(grid.cell(1, 5), u"f2"_s);
    EXPECT_EQ(grid.rowCells(6).join(QString()), QString());
    EXPECT_EQ(grid.cell(0, 3), u"2"_s);

    StringGrid empty(u"glavtab"_s);
    setUpGrid(empty);
    AppendTableFile(empty, read);
    EXPECT_EQ(contents(empty), contents(file));
}

TEST_F(TableFileTest, RefusesBadFilesNamingThem)
{
    StringGrid grid(u"glavtab"_s);
    fill(grid, {24, 0});
    SaveTableFile(grid, path(u"good.inf"_s));
    const QStringList good = util::readTextLines(path(u"good.inf"_s));  // R = 4: 6 + 2*90*3 lines

    const auto withLine = [&](int index, const QString& text) {
        QStringList l = good;
        l[index] = text;
        return l;
    };
    const struct {
        const char* name;
        QStringList lines;
        TableFileError::Reason reason;
        const char* detail;
    } cases[] = {
        {"marker", withLine(0, u"kestum2"_s), TableFileError::WrongMarker, ""},
        {"empty file", {}, TableFileError::WrongMarker, ""},
        {"short header", good.mid(0, 5), TableFileError::Damaged, "заголовке"},
        {"columns", withLine(4, u"90"_s), TableFileError::Damaged, "число столбцов 90 вместо 91"},
        {"columns text", withLine(4, u"девяносто"_s), TableFileError::Damaged, "в строке 5"},
        {"one row", withLine(5, u"1"_s), TableFileError::Damaged, "число строк 1"},
        {"huge rows", withLine(5, u"2000000000"_s), TableFileError::Damaged, "короче"},
        {"rows too big for a number", withLine(5, u"99999999999"_s), TableFileError::Damaged, "в строке 6"},
        {"truncated", good.mid(0, good.size() - 1), TableFileError::Damaged, "короче"},
        {"height text", withLine(7, u"24px"_s), TableFileError::Damaged, "в строке 8 вместо высоты строки стоит \"24px\""},
        {"negative height", withLine(good.size() - 1, u"-24"_s), TableFileError::Damaged, "высоты"},
        {"text in the last row", withLine(6 + 4, u"x"_s), TableFileError::Damaged, "последняя строка"},
    };
    for (const auto& c : cases) {
        const QString p = path(QString::fromUtf8(c.name) + u".inf"_s);
        util::writeTextLines(p, c.lines);
        try {
            ReadTableFile(p, kColumnCount);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const TableFileError& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.name;
            EXPECT_TRUE(e.text().contains(p)) << c.name;
            EXPECT_TRUE(e.detail().contains(QString::fromUtf8(c.detail))) << c.name << ": " << e.detail().toStdString();
        }
    }
    // Data after the last cell (a file joined with itself, lines appended) is damage; empty lines
    // at the very end are not.
    util::writeTextLines(path(u"longer.inf"_s), good + QStringList{u""_s, u"x"_s});
    try {
        ReadTableFile(path(u"longer.inf"_s), kColumnCount);
        ADD_FAILURE() << "a longer file was read";
    } catch (const TableFileError& e) {
        EXPECT_EQ(e.text(), u"Файл \"%1\" повреждён: после последней ячейки таблицы стоят лишние данные (строка %2)."_s
                                .arg(path(u"longer.inf"_s))
                                .arg(good.size() + 2));
    }
    util::writeTextLines(path(u"joined.inf"_s), good + good);
    EXPECT_THROW(ReadTableFile(path(u"joined.inf"_s), kColumnCount), TableFileError);
    util::writeTextLines(path(u"trailing.inf"_s), good + QStringList{u""_s, u""_s});
    EXPECT_EQ(ReadTableFile(path(u"trailing.inf"_s), kColumnCount).rows, 4);
    EXPECT_THROW(ReadTableFile(path(u"missing.inf"_s), kColumnCount), util::FileError);
}

TEST_F(TableFileTest, RandomAndTruncatedFilesAreReadOrRefused)
{
    StringGrid grid(u"glavtab"_s);
    fill(grid, {24, 0, 36});
    SaveTableFile(grid, path(u"good.inf"_s));
    const QByteArray good = readBytes(path(u"good.inf"_s));
    QRandomGenerator random(7);

    const auto tryRead = [&](const QByteArray& bytes, const char* what, int i) {
        writeBytes(path(u"fuzz.inf"_s), bytes);
        try {
            const TableFile f = ReadTableFile(path(u"fuzz.inf"_s), kColumnCount);
            // Whatever is accepted is whole.
            ASSERT_EQ(f.columns, kColumnCount) << what << i;
            ASSERT_EQ(f.cells.size(), std::size_t(f.rows - 1)) << what << i;
            ASSERT_EQ(f.heights.size(), std::size_t(f.rows - 1)) << what << i;
            StringGrid g(u"glavtab"_s);
            setUpGrid(g);
            LoadTableFile(g, f);
            ASSERT_EQ(g.rowCount(), f.rows);
        } catch (const TableFileError&) {
        }
    };
    for (int i = 0; i < 100; ++i) {
        tryRead(good.left(random.bounded(good.size())), "truncated at ", i);

        QByteArray mutated = good;
        for (int k = random.bounded(1, 8); k > 0; --k) {
            mutated[random.bounded(mutated.size())] = static_cast<char>(random.bounded(256));
        }
        tryRead(mutated, "mutated ", i);

        QByteArray noise(random.bounded(400), Qt::Uninitialized);
        for (auto& b : noise) b = static_cast<char>(random.bounded(256));
        tryRead((i % 2 ? QByteArray("kestum\r\n\r\n\r\n\r\n91\r\n") : QByteArray()) + noise, "noise ", i);
    }
}

TEST(EstimateGrid, CellsArePaintedByColumnAndSelection)
{
    StringGrid grid(u"glavtab"_s);
    setUpGrid(grid);
    EXPECT_EQ(DrawTableCell(grid, 1, 1, 1), std::nullopt);  // an empty grid: the grid's own painting
    grid.setRowCount(4);
    grid.setRowHeight(2, 0);
    const struct { int col, row; std::optional<std::uint32_t> colour; } cases[] = {
        {1, 0, std::nullopt},  {0, 1, std::nullopt},  {1, 2, std::nullopt},  // titles, numbers, hidden rows
        {15, 1, 0xC0DCC0},     {16, 1, 0xD8E4F8},     {15, 3, 0xC0DCC0},
        {1, 1, 0xD8E4F8},      {1, 3, 0xFAFAFA},      {90, 3, 0xFAFAFA},  // row 1 is the selected row
    };
    for (const auto& c : cases) EXPECT_EQ(DrawTableCell(grid, c.col, c.row, 1), c.colour) << c.col << "," << c.row;
}

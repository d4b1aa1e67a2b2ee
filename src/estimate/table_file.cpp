#include "estimate/table_file.h"

#include "estimate/estimate_grid.h"
#include "util/numbers.h"
#include "util/textfile.h"

using namespace Qt::StringLiterals;

namespace estimate {

namespace {

constexpr int kHeaderLines = 6;

QString messageOf(TableFileError::Reason reason, const QString& path, const QString& detail)
{
    if (reason == TableFileError::WrongMarker) return u"Файл \"%1\" не является файлом таблицы."_s.arg(path);
    return u"Файл \"%1\" повреждён: %2."_s.arg(path, detail);
}

// A junk line shown in a message: short enough to read.
QString quoted(const QString& line)
{
    return u'"' + (line.size() > 40 ? line.left(40) + u"..."_s : line) + u'"';
}

// The whole number in a line, or nothing.
std::optional<int> wholeNumber(const QString& line)
{
    try {
        return util::toInt(line);
    } catch (const util::ConversionError&) {
        return std::nullopt;
    }
}

// The format has no way to hold a line break inside a cell.
QString storable(const QString& text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r')) return text;
    QString t = text;
    t.replace(u"\r\n"_s, u" "_s);
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

void putRow(forms::StringGrid& grid, int row, const QStringList& cells, int height)
{
    QStringList all = cells;
    all.resize(grid.colCount());
    all[0] = grid.cell(0, row);  // column 0 is not stored
    grid.setRowCells(row, all);
    grid.setRowHeight(row, height);
}

}  // namespace

TableFileError::TableFileError(Reason reason, const QString& path, const QString& detail)
    : util::Error(messageOf(reason, path, detail)), m_reason(reason), m_path(path), m_detail(detail)
{
}

TableFile ReadTableFile(const QString& path, int columns)
{
    const QStringList lines = util::readTextLines(path);
    const auto damaged = [&path](const QString& detail) { return TableFileError(TableFileError::Damaged, path, detail); };

    if (lines.value(0) != kTableFileMarker) throw TableFileError(TableFileError::WrongMarker, path, {});
    if (lines.size() < kHeaderLines) throw damaged(u"файл обрывается в заголовке"_s);

    TableFile file;
    const auto c = wholeNumber(lines[4]);
    if (!c) throw damaged(u"в строке 5 вместо числа столбцов стоит "_s + quoted(lines[4]));
    const auto r = wholeNumber(lines[5]);
    if (!r) throw damaged(u"в строке 6 вместо числа строк стоит "_s + quoted(lines[5]));
    if (*c != columns) throw damaged(u"число столбцов %1 вместо %2"_s.arg(*c).arg(columns));
    if (*r < 2) throw damaged(u"число строк %1 меньше 2"_s.arg(*r));
    file.columns = *c;
    file.rows = *r;

    // Checked before anything is kept, so that a huge row count in a short file costs nothing.
    const qint64 expected = kHeaderLines + 2 * qint64(file.columns - 1) * qint64(file.rows - 1);
    if (lines.size() < expected) {
        throw damaged(u"файл короче, чем указано в заголовке (строк %1 из %2)"_s.arg(lines.size()).arg(expected));
    }

    const int bodyRows = file.rows - 1;
    file.cells.assign(bodyRows, QStringList(file.columns));
    file.heights.assign(bodyRows, 0);
    qsizetype i = kHeaderLines;
    for (int col = 1; col < file.columns; ++col) {
        for (int row = 0; row < bodyRows; ++row) {
            file.cells[row][col] = lines[i++];
            const QString& heightLine = lines[i++];
            const auto height = wholeNumber(heightLine);
            if (!height || *height < 0) {
                throw damaged(u"в строке %1 вместо высоты строки стоит "_s.arg(i) + quoted(heightLine));
            }
            file.heights[row] = *height;
        }
    }
    for (const QString& cell : file.cells.back()) {
        if (!cell.isEmpty()) throw damaged(u"последняя строка таблицы не пуста"_s);
    }
    return file;
}

void SaveTableFile(const forms::StringGrid& grid, const QString& path)
{
    const int columns = grid.colCount();
    const int rows = grid.rowCount();
    QStringList heights;
    heights.reserve(rows);
    for (int r = 0; r < rows; ++r) heights << util::intText(grid.rowHeight(r));

    QStringList lines;
    lines.reserve(kHeaderLines + 2 * qsizetype(std::max(columns - 1, 0)) * std::max(rows - 1, 0));
    lines << kTableFileMarker << QString() << QString() << QString() << util::intText(columns) << util::intText(rows);
    for (int c = 1; c < columns; ++c) {
        for (int r = 1; r < rows; ++r) {
            lines << storable(grid.rowCells(r)[c]) << heights[r];
        }
    }
    util::writeTextLines(path, lines);
}

void LoadTableFile(forms::StringGrid& grid, const TableFile& file)
{
    grid.setRowCount(file.rows);
    for (int r = 1; r < file.rows; ++r) putRow(grid, r, file.cells[r - 1], file.heights[r - 1]);
}

void AppendTableFile(forms::StringGrid& grid, const TableFile& file)
{
    const int first = grid.rowCount() - 1;
    grid.setRowCount(grid.rowCount() + file.rows - 2);
    for (int i = 0; i < file.rows - 1; ++i) putRow(grid, first + i, file.cells[i], file.heights[i]);
}

bool IsEmptyEstimate(const forms::StringGrid& grid)
{
    return grid.rowCount() == 2 && grid.cell(col::Number, 1).isEmpty();
}

int FirstEmptyRow(const forms::StringGrid& grid)
{
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (isVisibleRow(grid, r) && grid.cell(col::MaterialCode, r).isEmpty()) return r;
    }
    return 0;
}

bool HasEmptyRow(const forms::StringGrid& grid)
{
    return FirstEmptyRow(grid) != 0;
}

}  // namespace estimate

#include "estimate/table_file.h"

#include "estimate/estimate_grid.h"
#include "util/numbers.h"
#include "util/text_routines.h"
#include "util/cp1251.h"
#include "util/textfile.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>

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
    return u'"' + util::TextExcerpt(line) + u'"';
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
    // The file's row is taken over as it is where it fits, so the grid shares it instead of copying.
    if (cells.size() == grid.colCount() && grid.cell(0, row).isEmpty()) {
        grid.setRowCells(row, cells);
        grid.setRowHeight(row, height);
        return;
    }
    QStringList all = cells;
    all.resize(grid.colCount());
    all[0] = grid.cell(0, row);  // column 0 is not stored
    grid.setRowCells(row, all);
    grid.setRowHeight(row, height);
}

// A row height: a whole number of 0 or more, blanks around it allowed.
std::optional<int> heightOf(QByteArrayView line)
{
    line = line.trimmed();
    if (line.startsWith('+')) line = line.sliced(1);
    int value = 0;
    const char* first = line.data();
    const char* last = first + line.size();
    const auto res = std::from_chars(first, last, value);
    if (first == last || res.ec != std::errc() || res.ptr != last || value < 0) return std::nullopt;
    return value;
}

// The texts of one file, each different text decoded once and shared by every cell that holds it
// (an estimate repeats its units, materials and sizes on row after row).
// The keys point into the file's bytes, which outlive the pool.
class TextPool {
public:
    QString text(QByteArrayView line)
    {
        const std::string_view key(line.data(), static_cast<std::size_t>(line.size()));
        if (auto it = m_texts.find(key); it != m_texts.end()) return it->second;
        QString decoded = util::fromCp1251(line);
        // A file of nothing but different texts keeps the pool from growing without end.
        if (m_texts.size() < kMaxTexts) m_texts.emplace(key, decoded);
        return decoded;
    }

private:
    static constexpr std::size_t kMaxTexts = 1 << 16;
    std::unordered_map<std::string_view, QString> m_texts;
};

}  // namespace

TableFileError::TableFileError(Reason reason, const QString& path, const QString& detail)
    : util::Error(messageOf(reason, path, detail)), m_reason(reason), m_path(path), m_detail(detail)
{
}

TableFile ReadTableFile(const QString& path, int columns)
{
    // The file is split and decoded straight from its bytes: a large estimate is held once as
    // bytes and once as cells, never as a list of millions of lines.
    const QByteArray bytes = util::readFileBytes(path);
    const auto damaged = [&path](const QString& detail) { return TableFileError(TableFileError::Damaged, path, detail); };
    util::ByteLines lines(bytes);
    QByteArrayView line;

    QString header[kHeaderLines];
    for (int i = 0; i < kHeaderLines; ++i) {
        if (!lines.next(line)) {
            if (i == 0 || header[0] != kTableFileMarker) throw TableFileError(TableFileError::WrongMarker, path, {});
            throw damaged(u"файл обрывается в заголовке"_s);
        }
        header[i] = util::fromCp1251(line);
        if (i == 0 && header[0] != kTableFileMarker) throw TableFileError(TableFileError::WrongMarker, path, {});
    }

    TableFile file;
    const auto c = wholeNumber(header[4]);
    if (!c) throw damaged(u"в строке 5 вместо числа столбцов стоит "_s + quoted(header[4]));
    const auto r = wholeNumber(header[5]);
    if (!r) throw damaged(u"в строке 6 вместо числа строк стоит "_s + quoted(header[5]));
    if (*c != columns) throw damaged(u"число столбцов %1 вместо %2"_s.arg(*c).arg(columns));
    if (*r < 2) throw damaged(u"число строк %1 меньше 2"_s.arg(*r));
    file.columns = *c;
    file.rows = *r;

    // Checked before anything is kept, so that a huge row count in a short file costs nothing: a
    // line takes at least its ending, so the file must have that many bytes at least.
    const qint64 expected = kHeaderLines + 2 * qint64(file.columns - 1) * qint64(file.rows - 1);
    const auto tooShort = [&](qint64 found) {
        return damaged(u"файл короче, чем указано в заголовке (строк %1 из %2)"_s.arg(found).arg(expected));
    };
    if (qint64(bytes.size()) < expected) {
        util::ByteLines counter(bytes);
        while (counter.next(line)) {
        }
        throw tooShort(counter.count());
    }

    const int bodyRows = file.rows - 1;
    file.cells.assign(bodyRows, QStringList(file.columns));
    file.heights.assign(bodyRows, 0);
    TextPool pool;
    for (int col = 1; col < file.columns; ++col) {
        for (int row = 0; row < bodyRows; ++row) {
            if (!lines.next(line)) throw tooShort(lines.count());
            if (!line.isEmpty()) file.cells[row][col] = pool.text(line);
            if (!lines.next(line)) throw tooShort(lines.count());
            const auto height = heightOf(line);
            if (!height) throw damaged(u"в строке %1 вместо высоты строки стоит "_s.arg(lines.count()) + quoted(util::fromCp1251(line)));
            file.heights[row] = *height;
        }
    }
    // Only empty lines may follow the last cell: anything else is a joined or appended file.
    while (lines.next(line)) {
        if (!line.isEmpty()) {
            throw damaged(u"после последней ячейки таблицы стоят лишние данные (строка %1)"_s.arg(lines.count()));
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
    std::vector<QByteArray> heights;
    heights.reserve(rows);
    for (int r = 0; r < rows; ++r) heights.push_back(QByteArray::number(grid.rowHeight(r)) + "\r\n");

    // Encoded straight into the file's bytes, the estimate's size guessed from its first rows.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::max(rows - 1, 0)) * std::max(columns - 1, 0) * 8 + 64);
    const auto put = [&bytes](QStringView text) {
        util::appendCp1251(bytes, text);
        bytes.append("\r\n", 2);
    };
    put(kTableFileMarker);
    put({});
    put({});
    put({});
    put(QString::number(columns));
    put(QString::number(rows));
    for (int c = 1; c < columns; ++c) {
        for (int r = 1; r < rows; ++r) {
            const QString& text = grid.rowCells(r)[c];
            if (!text.isEmpty()) {
                if (text.contains(u'\n') || text.contains(u'\r')) util::appendCp1251(bytes, storable(text));
                else util::appendCp1251(bytes, text);
            }
            bytes.append("\r\n", 2);
            bytes.append(heights[r]);
        }
    }
    util::writeFileBytes(path, bytes);
}

void LoadTableFile(forms::StringGrid& grid, const TableFile& file)
{
    // Rows are added one at a time as the file's rows take their places, so that a large estimate
    // is never held a second time as empty rows.
    if (grid.rowCount() > file.rows) grid.setRowCount(file.rows);
    for (int r = 1; r < file.rows; ++r) {
        if (r >= grid.rowCount()) grid.insertRows(grid.rowCount(), 1);
        putRow(grid, r, file.cells[r - 1], file.heights[r - 1]);
    }
}

void AppendTableFile(forms::StringGrid& grid, const TableFile& file)
{
    const int first = grid.rowCount() - 1;
    for (int i = 0; i < file.rows - 1; ++i) {
        if (first + i >= grid.rowCount()) grid.insertRows(grid.rowCount(), 1);
        putRow(grid, first + i, file.cells[i], file.heights[i]);
    }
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

#include "office/workbook.h"

#include "office/xml_part.h"
#include "util/numbers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace office {

namespace {

constexpr const char* kDocumentRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr const char* kStylesRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kStringsRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";

struct CellRef {
    int row = 0;
    int column = 0;
};

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmedAscii(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

CellRef parseRef(const QString& ref);

// A cell reference ("B5", "$AB$12", spaces around it) read from the bytes of a sheet's own text, without
// building texts: the merges and ranges of a sheet are read again whenever rows are inserted. What is
// not plain ASCII is read as text, as a reference typed into a document may be.
CellRef parseRef(std::string_view ref)
{
    if (!isAscii(ref)) return parseRef(QString::fromUtf8(ref.data(), static_cast<qsizetype>(ref.size())));
    std::string_view t = trimmedAscii(ref);
    const auto bad = [&] { return Error(u"Неверный адрес ячейки "_s + QString::fromLatin1(ref.data(), static_cast<qsizetype>(ref.size()))); };
    if (!t.empty() && t.front() == '$') t.remove_prefix(1);
    int column = 0;
    size_t letters = 0;
    for (; letters < t.size(); ++letters) {
        const char c = t[letters];
        if (c >= 'A' && c <= 'Z') column = column * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z') column = column * 26 + (c - 'a' + 1);
        else break;
    }
    if (letters == 0 || letters > 3) throw bad();
    t.remove_prefix(letters);
    if (!t.empty() && t.front() == '$') t.remove_prefix(1);
    if (t.empty()) throw bad();
    long long row = 0;
    for (char c : t) {
        if (c < '0' || c > '9') throw bad();
        // A number too large for a row reads as none, as a text's conversion reads it.
        if (row <= std::numeric_limits<int>::max()) row = row * 10 + (c - '0');
    }
    return {row > std::numeric_limits<int>::max() ? 0 : static_cast<int>(row), column};
}

CellRef parseRef(const QString& ref)
{
    if (isAscii(ref)) {
        const QByteArray bytes = ref.toLatin1();
        return parseRef(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    static const QRegularExpression re(u"^\\$?([A-Za-z]{1,3})\\$?([0-9]+)$"_s);
    auto m = re.match(ref.trimmed());
    if (!m.hasMatch()) throw Error(u"Неверный адрес ячейки "_s + ref);
    return {m.captured(2).toInt(), Workbook::columnNumber(m.captured(1))};
}

// The two ends of a range as written ("A5:C5"): what stands before its first colon and what follows it up
// to the next one.
std::pair<std::string_view, std::string_view> rangeEnds(std::string_view range)
{
    const size_t colon = range.find(':');
    if (colon == std::string_view::npos) return {range, {}};
    const std::string_view rest = range.substr(colon + 1);
    return {range.substr(0, colon), rest.substr(0, rest.find(':'))};
}

// A cell's reference as the sheet writes it ("AB12"), made in place: every cell below an insertion is
// given its reference anew.
class RefText {
public:
    RefText(int row, int column)
    {
        char letters[8];
        int n = 0;
        for (int c = column; c > 0 && n < 8; c = (c - 1) / 26) letters[n++] = static_cast<char>('A' + (c - 1) % 26);
        while (n > 0) m_text[m_size++] = letters[--n];
        appendNumber(row);
    }
    RefText(int row, int column, int lastRow, int lastColumn) : RefText(row, column)
    {
        const RefText last(lastRow, lastColumn);
        m_text[m_size++] = ':';
        for (size_t i = 0; i < last.m_size; ++i) m_text[m_size++] = last.m_text[i];
        m_text[m_size] = 0;
    }
    const char* c_str() const { return m_text; }
    std::string str() const { return {m_text, m_size}; }

private:
    void appendNumber(int number)
    {
        long long v = number;
        if (v < 0) {
            m_text[m_size++] = '-';
            v = -v;
        }
        char digits[12];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        while (n > 0) m_text[m_size++] = digits[--n];
        m_text[m_size] = 0;
    }
    char m_text[48] = {};
    size_t m_size = 0;
};

// Where a row goes when rows are inserted at the places (sorted, each with its count of rows): down
// by the rows inserted at it and above it.
class RowShift {
public:
    explicit RowShift(const std::vector<std::pair<int, int>>& places) : m_places(places), m_counted(places.size() + 1, 0)
    {
        for (size_t i = 0; i < places.size(); ++i) m_counted[i + 1] = m_counted[i] + places[i].second;
    }
    int operator()(int row) const
    {
        const auto after = std::upper_bound(m_places.begin(), m_places.end(), row, [](int r, const auto& p) { return r < p.first; });
        return row + m_counted[static_cast<size_t>(after - m_places.begin())];
    }

private:
    const std::vector<std::pair<int, int>>& m_places;
    std::vector<int> m_counted;
};

// The rows of print titles ("$5:$6"), or 0 and 0.
std::pair<int, int> titleRange(const QString& rows)
{
    static const QRegularExpression re(u"^\\$?(\\d+):\\$?(\\d+)$"_s);
    const auto m = re.match(rows);
    return m.hasMatch() ? std::pair{m.captured(1).toInt(), m.captured(2).toInt()} : std::pair{0, 0};
}

int rowOf(pugi::xml_node row)
{
    return row.attribute("r").as_int();
}

// The column of a cell's own reference ("AB12" -> 28), read without building texts: cells are
// looked up by column many times per written value.
int columnOf(const char* reference)
{
    int n = 0;
    for (const char* p = reference; *p; ++p) {
        const char c = *p;
        if (c >= 'A' && c <= 'Z') n = n * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z') n = n * 26 + (c - 'a' + 1);
        else if (c != '$') break;
    }
    return n;
}

int columnOf(pugi::xml_node cell)
{
    return columnOf(cell.attribute("r").value());
}

// The sheet's default font (Arial 10 in the spreadsheet programs): a column of width 1 holds one
// digit of it, and a row of one line of it is 12.75 points high.
constexpr double kDigitPoints = 5.56, kLinePoints = 12.75, kDefaultFontPoints = 10, kDefaultColumnWidth = 8.43;
// The room a cell keeps free beside its text, points.
constexpr double kCellPaddingPoints = 3;

// The advance of a character of Arial (and of the fonts made to its measure), in ems: close enough
// to tell where a wrapped text breaks, and rather wide than narrow.
double advance(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u'.': case u',': case u':': case u';': case u'!': case u'|': case u'\'': case u'i': case u'j':
    case u'l': case u'I':
        return 0.28;
    case u'f': case u'r': case u't': case u'(': case u')': case u'[': case u']': case u'/': case u'-': case u'"':
    case u'*':
        return 0.36;
    case u'm': case u'w': case u'M': case u'W': case u'Ж': case u'Ш': case u'Щ': case u'Ы': case u'Ю': case u'М':
    case u'Ф': case u'ж': case u'ш': case u'щ': case u'ы': case u'ю': case u'м': case u'ф': case u'@': case u'%':
        return 0.95;
    default:
        return c.isUpper() ? 0.75 : 0.58;
    }
}

// How many lines a text takes when it wraps at word ends in the width, both in ems.
int wrappedLines(const QString& text, double width)
{
    int lines = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        double line = 0;
        ++lines;
        for (const QString& word : paragraph.split(u' ')) {
            double w = 0;
            for (QChar c : word) {
                w += advance(c);
                // A word wider than the box breaks where it reaches the edge.
                if (w > width && w > advance(c)) {
                    ++lines;
                    w = advance(c);
                }
            }
            const double needed = line > 0 ? line + advance(u' ') + w : w;
            if (line > 0 && needed > width) {
                ++lines;
                line = w;
            } else {
                line = needed;
            }
        }
    }
    return lines;
}

std::string key(pugi::xml_node n)
{
    std::ostringstream out;
    n.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

int Workbook::columnNumber(const QString& letters)
{
    int n = 0;
    for (QChar c : letters.toUpper()) {
        if (c < u'A' || c > u'Z') throw Error(u"Неверный столбец "_s + letters);
        n = n * 26 + (c.unicode() - u'A' + 1);
    }
    return n;
}

QString Workbook::columnLetters(int number)
{
    QString s;
    while (number > 0) {
        const int r = (number - 1) % 26;
        s.prepend(QChar(u'A' + r));
        number = (number - 1) / 26;
    }
    return s;
}

Workbook::Workbook()
    : m_sheet(std::make_unique<pugi::xml_document>()),
      m_styles(std::make_unique<pugi::xml_document>()),
      m_book(std::make_unique<pugi::xml_document>())
{
}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::open(const QString& path)
{
    if (!QFileInfo(path).isFile()) throw Error(u"Не найден файл "_s + path);
    Workbook w;
    w.m_package = Package::open(path);
    const std::string book = relationshipTarget(w.m_package, "", kDocumentRel);
    if (book.empty()) throw Error(u"Файл не является книгой Excel: "_s + path);
    w.m_bookPart = book;
    pugi::xml_document& bookDoc = *w.m_book;
    loadPart(bookDoc, w.m_package, book);
    const auto first = bookDoc.child("workbook").child("sheets").child("sheet");
    const std::string rid = first.attribute("r:id").value();
    w.m_sheetPart = relationshipById(w.m_package, book, rid);
    if (w.m_sheetPart.empty()) throw Error(u"В книге нет листа: "_s + path);
    loadPart(*w.m_sheet, w.m_package, w.m_sheetPart);
    if (!w.m_sheet->child("worksheet").child("sheetData")) throw Error(u"Лист книги повреждён: "_s + path);
    w.indexRows();
    w.indexMerges();
    w.m_stylesPart = relationshipTarget(w.m_package, book, kStylesRel);
    if (w.m_stylesPart.empty()) throw Error(u"В книге нет стилей: "_s + path);
    loadPart(*w.m_styles, w.m_package, w.m_stylesPart);
    const std::string strings = relationshipTarget(w.m_package, book, kStringsRel);
    if (!strings.empty()) {
        pugi::xml_document s;
        loadPart(s, w.m_package, strings);
        for (auto si : s.child("sst").children("si")) {
            QString t;
            for (auto n : si.select_nodes(".//t")) t += QString::fromUtf8(n.node().text().get());
            w.m_sharedStrings << t;
        }
    }
    return w;
}

void Workbook::indexRows() const
{
    m_rows.clear();
    for (auto r : m_sheet->child("worksheet").child("sheetData").children("row")) m_rows[rowOf(r)] = r;
}

pugi::xml_node Workbook::rowNode(int row, bool create) const
{
    auto it = m_rows.lower_bound(row);
    if (it != m_rows.end() && it->first == row) return it->second;
    if (!create) return {};
    auto data = m_sheet->child("worksheet").child("sheetData");
    auto nr = it != m_rows.end() ? data.insert_child_before("row", it->second) : data.append_child("row");
    nr.append_attribute("r") = row;
    m_rows.emplace_hint(it, row, nr);
    return nr;
}

pugi::xml_node Workbook::cellNode(int row, int column, bool create) const
{
    if (row < 1 || column < 1) throw Error(u"Неверный адрес ячейки"_s);
    auto r = rowNode(row, create);
    if (!r) return {};
    // Cells are mostly written from left to right: a cell at or past the row's last one (a row keeps
    // its cells in column order) is found or added without walking the row.
    const auto last = r.last_child();
    const bool lastIsCell = last && std::string_view(last.name()) == "c";
    const int lastColumn = lastIsCell ? columnOf(last) : 0;
    const bool pastTheCells = lastIsCell && lastColumn <= column;
    if (pastTheCells && lastColumn == column) return last;
    if (lastIsCell && !pastTheCells && column > lastColumn / 2) {
        // A cell in the right half of the row is sought from its end.
        pugi::xml_node above = last;  // the leftmost cell seen right of the column
        for (auto c = last.previous_sibling("c"); c; c = c.previous_sibling("c")) {
            const int col = columnOf(c);
            if (col == column) return c;
            if (col < column) break;
            above = c;
        }
        if (!create) return {};
        auto nc = r.insert_child_before("c", above);
        nc.append_attribute("r") = RefText(row, column).c_str();
        return nc;
    }
    if (!pastTheCells) {
        for (auto c : r.children("c")) {
            const int col = columnOf(c);
            if (col == column) return c;
            if (col > column) {
                if (!create) return {};
                auto nc = r.insert_child_before("c", c);
                nc.append_attribute("r") = RefText(row, column).c_str();
                return nc;
            }
        }
    }
    if (!create) return {};
    auto nc = r.append_child("c");
    nc.append_attribute("r") = RefText(row, column).c_str();
    // A new cell takes the row's own look, as a spreadsheet does.
    if (r.attribute("customFormat").as_bool() && r.attribute("s")) nc.append_attribute("s") = r.attribute("s").value();
    return nc;
}

static void clearValue(pugi::xml_node c)
{
    c.remove_attribute("t");
    c.remove_child("v");
    c.remove_child("is");
    c.remove_child("f");
}

void Workbook::setNumber(int row, const QString& column, double value)
{
    auto c = cellNode(row, columnNumber(column), true);
    clearValue(c);
    c.append_child("v").text().set(QString::number(value, 'g', 15).toUtf8().constData());
}

void Workbook::setText(int row, const QString& column, const QString& text)
{
    auto c = cellNode(row, columnNumber(column), true);
    clearValue(c);
    const QString safe = xmlText(text);
    if (safe.isEmpty()) return;
    c.append_attribute("t") = "inlineStr";
    auto t = c.append_child("is").append_child("t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(safe.toUtf8().constData());
}

QString Workbook::text(int row, const QString& column) const
{
    auto c = cellNode(row, columnNumber(column), false);
    return c ? cellText(c) : QString();
}

QString Workbook::cellText(pugi::xml_node c) const
{
    const std::string t = c.attribute("t").value();
    if (t == "inlineStr") {
        QString s;
        for (auto n : c.child("is").select_nodes(".//t")) s += QString::fromUtf8(n.node().text().get());
        return s;
    }
    const QString v = QString::fromUtf8(c.child("v").text().get());
    if (t == "s") return m_sharedStrings.value(v.toInt());
    if (t == "str" || t == "e") return v;
    if (t == "b") return v == u"1"_s ? u"ИСТИНА"_s : u"ЛОЖЬ"_s;
    if (v.isEmpty()) return {};
    return util::genText(v.toDouble());
}

bool Workbook::isNumber(int row, const QString& column) const
{
    auto c = cellNode(row, columnNumber(column), false);
    return c && !c.attribute("t") && c.child("v");
}

void Workbook::merge(const QString& range)
{
    // A document merges a few ranges on every line: a plain ASCII range is read from its bytes.
    if (isAscii(range)) {
        std::string ref = range.toStdString();
        if (std::count(ref.begin(), ref.end(), ':') != 1) throw Error(u"Неверный диапазон "_s + range);
        const auto [first, last] = rangeEnds(ref);
        const CellRef a = parseRef(first), b = parseRef(last);
        ref = std::string(trimmedAscii(ref));
        for (char& c : ref) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        addMerge(ref, {a.row, a.column, b.row, b.column});
        return;
    }
    const QStringList ends = range.split(u':');
    if (ends.size() != 2) throw Error(u"Неверный диапазон "_s + range);
    const CellRef a = parseRef(ends[0]), b = parseRef(ends[1]);
    addMerge(range.trimmed().toUpper().toStdString(), {a.row, a.column, b.row, b.column});
}

void Workbook::addMerge(const std::string& ref, const Range& range)
{
    // A template edited by the workshop may merge a line row already; a second equal merge would
    // make Excel report the file as damaged.
    if (m_mergeRefs.count(ref)) return;
    auto ws = m_sheet->child("worksheet");
    auto mc = ws.child("mergeCells");
    if (!mc) {
        // mergeCells follows sheetData (and the protection and filter elements, which our
        // templates do not use).
        mc = ws.insert_child_after("mergeCells", ws.child("sheetData"));
    }
    mc.append_child("mergeCell").append_attribute("ref") = ref.c_str();
    // The count attribute is brought up to date when the workbook is saved.
    indexMerge(ref, range);
}

void Workbook::indexMerges()
{
    m_merges.clear();
    m_mergesByRow.clear();
    m_upwardMerges.clear();
    m_mergeRefs.clear();
    m_badMerge.clear();
    m_badMergeAt = 0;
    for (auto m : m_sheet->child("worksheet").child("mergeCells").children("mergeCell")) {
        const std::string ref = m.attribute("ref").value();
        try {
            const auto [first, last] = rangeEnds(ref);
            const CellRef a = parseRef(first), b = parseRef(last);
            indexMerge(ref, {a.row, a.column, b.row, b.column});
        } catch (const Error& e) {
            // A block copy refuses such a sheet when it comes to this merge.
            if (m_badMerge.isEmpty()) {
                m_badMerge = e.text();
                m_badMergeAt = m_merges.size();
            }
            m_mergeRefs.insert(ref);
        }
    }
}

void Workbook::indexMerge(const std::string& ref, const Range& range)
{
    m_mergeRefs.insert(ref);
    const size_t at = m_merges.size();
    m_merges.push_back(range);
    if (range.firstRow <= range.lastRow) m_mergesByRow.emplace(range.firstRow, at);
    else m_upwardMerges.push_back(at);
}

QStringList Workbook::merges() const
{
    QStringList out;
    for (auto m : m_sheet->child("worksheet").child("mergeCells").children("mergeCell"))
        out << QString::fromUtf8(m.attribute("ref").value());
    return out;
}

void Workbook::setRowHeight(int row, double points)
{
    auto r = rowNode(row, true);
    r.remove_attribute("ht");
    r.remove_attribute("customHeight");
    r.append_attribute("ht") = points;
    r.append_attribute("customHeight") = 1;
}

double Workbook::rowHeight(int row) const
{
    auto r = rowNode(row, false);
    return r ? r.attribute("ht").as_double() : 0.0;
}

void Workbook::fitRowToText(int row, const QString& first, const QString& last)
{
    const QString shown = text(row, first);
    if (shown.isEmpty()) return;
    const CellFormat f = format(row, first);
    const double size = f.fontSize > 0 ? f.fontSize : kDefaultFontPoints;
    // The widths of the columns, read in one walk over their entries (the first entry of a column counts)
    // once for the rows of a table.
    const int firstColumn = columnNumber(first), lastColumn = columnNumber(last);
    auto known = m_rooms.find({firstColumn, lastColumn});
    if (known == m_rooms.end()) {
        std::vector<std::optional<double>> widths(static_cast<size_t>(std::max(0, lastColumn - firstColumn + 1)));
        for (auto c : m_sheet->child("worksheet").child("cols").children("col")) {
            const int to = std::min(lastColumn, c.attribute("max").as_int());
            for (int i = std::max(firstColumn, c.attribute("min").as_int()); i <= to; ++i) {
                auto& w = widths[static_cast<size_t>(i - firstColumn)];
                if (!w) w = c.attribute("width").as_double();
            }
        }
        double room = 0;
        for (const auto& w : widths) room += (w.value_or(0) > 0 ? *w : kDefaultColumnWidth) * kDigitPoints;
        known = m_rooms.emplace(std::pair{firstColumn, lastColumn}, room).first;
    }
    const double room = known->second;
    const double ems = std::max(1.0, room - kCellPaddingPoints) / (size * (f.bold ? 1.1 : 1.0));
    const double needed = wrappedLines(shown, ems) * kLinePoints * size / kDefaultFontPoints;
    if (needed > std::max(rowHeight(row), kLinePoints)) setRowHeight(row, needed);
}

void Workbook::insertRows(int at, int count)
{
    if (count <= 0) return;
    // The row that stands at the place now is the model of the new ones: its look (the attributes below
    // and the formats of its cells) is not touched by its move.
    const pugi::xml_node model = rowNode(at, false);
    openRows({{at, count}});
    if (!model) return;
    std::vector<pugi::xml_attribute> looks;
    for (const char* a : {"s", "customFormat", "ht", "customHeight"}) {
        if (auto attribute = model.attribute(a)) looks.push_back(attribute);
    }
    struct Cell {
        int column;
        pugi::xml_attribute reference, format;
    };
    std::vector<Cell> cells;
    for (auto c : model.children("c")) {
        if (auto format = c.attribute("s")) cells.push_back({columnOf(c), c.attribute("r"), format});
    }
    // The new rows' attributes are copies of the model's, which share its names and values.
    for (int i = 0; i < count; ++i) {
        auto nr = rowNode(at + i, true);
        for (const auto& a : looks) nr.append_copy(a);
        for (const Cell& c : cells) {
            auto nc = nr.append_child("c");
            (c.reference ? nc.append_copy(c.reference) : nc.append_attribute("r")) = RefText(at + i, c.column).c_str();
            nc.append_copy(c.format);
        }
    }
}

void Workbook::openRows(const std::vector<std::pair<int, int>>& places)
{
    if (places.empty()) return;
    const RowShift moved(places);
    const int first = places.front().first;
    for (auto it = m_rows.lower_bound(first); it != m_rows.end(); ++it) {
        const int to = moved(it->first);
        it->second.attribute("r") = to;
        for (auto c : it->second.children("c")) {
            if (auto reference = c.attribute("r")) reference = RefText(to, columnOf(reference.value())).c_str();
        }
    }
    for (auto m : m_sheet->child("worksheet").child("mergeCells").children("mergeCell")) {
        const auto [firstEnd, lastEnd] = rangeEnds(m.attribute("ref").value());
        const CellRef a = parseRef(firstEnd), b = parseRef(lastEnd);
        if (a.row < first && b.row < first) continue;
        m.attribute("ref") = RefText(moved(a.row), a.column, moved(b.row), b.column).c_str();
    }
    indexMerges();
    m_sheet->child("worksheet").remove_child("dimension");
    indexRows();
    moveFormulaRows(moved);
    // A break stays below the row it follows; the print titles keep their rows.
    for (auto b : m_sheet->child("worksheet").child("rowBreaks").children("brk")) b.attribute("id") = moved(b.attribute("id").as_int());
    if (const auto [a, b] = titleRange(printTitleRows()); a > 0 && (moved(a) != a || moved(b) != b))
        setPrintTitleRows(moved(a), moved(b));
}

CellFormat Workbook::decode(int xfIndex) const
{
    // The documents ask for the look of a few formats over and over, a line after another.
    if (auto it = m_decoded.find(xfIndex); it != m_decoded.end()) return it->second;
    return m_decoded.emplace(xfIndex, decodeStyle(xfIndex)).first->second;
}

CellFormat Workbook::decodeStyle(int xfIndex) const
{
    CellFormat f;
    auto ss = m_styles->child("styleSheet");
    std::vector<pugi::xml_node> xfs, fonts, borders;
    for (auto x : ss.child("cellXfs").children("xf")) xfs.push_back(x);
    for (auto x : ss.child("fonts").children("font")) fonts.push_back(x);
    for (auto x : ss.child("borders").children("border")) borders.push_back(x);
    if (xfIndex < 0 || xfIndex >= static_cast<int>(xfs.size())) return f;
    auto xf = xfs[static_cast<size_t>(xfIndex)];
    const size_t font = xf.attribute("fontId").as_uint();
    if (font < fonts.size()) {
        auto b = fonts[font].child("b");
        f.bold = b && std::string(b.attribute("val").value()) != "0";
        auto i = fonts[font].child("i");
        f.italic = i && std::string(i.attribute("val").value()) != "0";
        f.fontName = QString::fromUtf8(fonts[font].child("name").attribute("val").value());
        f.fontSize = fonts[font].child("sz").attribute("val").as_double();
    }
    f.numberFormat = xf.attribute("numFmtId").as_int();
    f.filled = xf.attribute("fillId").as_int() != 0;
    const size_t border = xf.attribute("borderId").as_uint();
    if (border < borders.size()) {
        auto has = [&](const char* edge) { return !std::string(borders[border].child(edge).attribute("style").value()).empty(); };
        f.left = has("left");
        f.right = has("right");
        f.top = has("top");
        f.bottom = has("bottom");
    }
    auto al = xf.child("alignment");
    const std::string h = al.attribute("horizontal").value();
    f.horizontal = h == "left" ? CellFormat::Horizontal::Left
                 : h == "center" ? CellFormat::Horizontal::Center
                 : h == "right" ? CellFormat::Horizontal::Right
                                : CellFormat::Horizontal::General;
    f.verticalCenter = std::string(al.attribute("vertical").value()) == "center";
    f.wrap = al.attribute("wrapText").as_bool();
    return f;
}

// Finds or adds the font, border and cell format that give the look, keeping the rest of the
// base format (number format, font face and size).
int Workbook::styleIndex(const CellFormat& f, int baseXf)
{
    // The key is made once for every format a change meets: of plain characters, the size as its bits.
    std::string key = std::to_string(baseXf);
    for (bool b : {f.bold, f.filled, f.wrap, f.verticalCenter, f.left, f.right, f.top, f.bottom, f.italic}) key += b ? '1' : '0';
    key += static_cast<char>('0' + static_cast<int>(f.horizontal));
    key += '|';
    key += f.fontName.toStdString();
    key += '|';
    key.append(reinterpret_cast<const char*>(&f.fontSize), sizeof f.fontSize);
    key += '|';
    key += std::to_string(f.numberFormat);
    if (auto it = m_styleCache.find(key); it != m_styleCache.end()) return it->second;
    const int index = addStyle(f, baseXf);
    m_styleCache.emplace(key, index);
    return index;
}

int Workbook::addStyle(const CellFormat& f, int baseXf)
{
    // The formats that read as none so far may be the ones added now.
    m_decoded.clear();
    auto ss = m_styles->child("styleSheet");
    auto fonts = ss.child("fonts"), borders = ss.child("borders"), xfs = ss.child("cellXfs");
    std::vector<pugi::xml_node> xfList, fontList;
    for (auto x : xfs.children("xf")) xfList.push_back(x);
    for (auto x : fonts.children("font")) fontList.push_back(x);
    if (xfList.empty() || fontList.empty()) throw Error(u"Стили книги повреждены"_s);
    auto base = xfList[static_cast<size_t>(std::clamp(baseXf, 0, static_cast<int>(xfList.size()) - 1))];

    auto findOrAdd = [](pugi::xml_node list, pugi::xml_node candidate) {
        const std::string k = key(candidate);
        int i = 0;
        for (auto x : list.children(candidate.name())) {
            if (key(x) == k) return i;
            ++i;
        }
        list.append_copy(candidate);
        list.attribute("count") = i + 1;
        return i;
    };

    pugi::xml_document tmp;
    size_t fontIndex = base.attribute("fontId").as_uint();
    if (fontIndex >= fontList.size()) fontIndex = 0;
    auto font = tmp.append_copy(fontList[fontIndex]);
    font.remove_child("b");
    font.remove_child("i");
    if (f.italic) font.prepend_child("i");
    if (f.bold) font.prepend_child("b");
    if (f.fontSize > 0) {
        auto sz = child(font, "sz");
        sz.remove_attribute("val");
        sz.append_attribute("val") = f.fontSize;
    }
    if (!f.fontName.isEmpty()) {
        auto name = child(font, "name");
        name.remove_attribute("val");
        name.append_attribute("val") = xmlText(f.fontName).toUtf8().constData();
    }
    const int fontId = findOrAdd(fonts, font);

    auto border = tmp.append_child("border");
    for (auto [edge, on] : {std::pair{"left", f.left}, {"right", f.right}, {"top", f.top}, {"bottom", f.bottom}}) {
        auto e = border.append_child(edge);
        if (on) {
            e.append_attribute("style") = "thin";
            e.append_child("color").append_attribute("indexed") = 64;
        }
    }
    border.append_child("diagonal");
    const int borderId = findOrAdd(borders, border);

    auto xf = tmp.append_child("xf");
    xf.append_attribute("numFmtId") = f.numberFormat;
    xf.append_attribute("fontId") = fontId;
    xf.append_attribute("fillId") = f.filled ? base.attribute("fillId").as_int() : 0;
    xf.append_attribute("borderId") = borderId;
    xf.append_attribute("xfId") = 0;
    if (f.numberFormat != 0) xf.append_attribute("applyNumberFormat") = 1;
    xf.append_attribute("applyFont") = 1;
    xf.append_attribute("applyBorder") = 1;
    xf.append_attribute("applyAlignment") = 1;
    auto al = xf.append_child("alignment");
    static const char* names[] = {"general", "left", "center", "right"};
    if (f.horizontal != CellFormat::Horizontal::General)
        al.append_attribute("horizontal") = names[static_cast<int>(f.horizontal)];
    if (f.verticalCenter) al.append_attribute("vertical") = "center";
    if (f.wrap) al.append_attribute("wrapText") = 1;
    return findOrAdd(xfs, xf);
}

CellFormat Workbook::format(int row, const QString& column) const
{
    auto c = cellNode(row, columnNumber(column), false);
    return decode(c ? c.attribute("s").as_int() : 0);
}

void Workbook::changeFormat(const QString& first, const QString& last, const std::function<void(CellFormat&)>& change)
{
    const CellRef a = parseRef(first), b = parseRef(last);
    const int firstColumn = std::min(a.column, b.column), lastColumn = std::max(a.column, b.column);
    if (std::min(a.row, b.row) < 1 || firstColumn < 1) throw Error(u"Неверный адрес ячейки"_s);
    std::map<int, int> done;  // base xf -> new xf
    for (int r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r) {
        // A row keeps its cells in column order: one walk along it finds or makes each cell of the range,
        // as cellNode does.
        auto row = rowNode(r, true);
        auto next = row.child("c");
        int nextColumn = next ? columnOf(next) : 0;
        for (int col = firstColumn; col <= lastColumn; ++col) {
            while (next && nextColumn < col) {
                next = next.next_sibling("c");
                nextColumn = next ? columnOf(next) : 0;
            }
            pugi::xml_node c;
            if (next && nextColumn == col) {
                c = next;
            } else if (next) {
                c = row.insert_child_before("c", next);
                c.append_attribute("r") = RefText(r, col).c_str();
            } else {
                c = cellNode(r, col, true);
            }
            const int base = c.attribute("s").as_int();
            auto it = done.find(base);
            if (it == done.end()) {
                CellFormat f = decode(base);
                change(f);
                it = done.emplace(base, styleIndex(f, base)).first;
            }
            // The format goes last among the cell's attributes; one there already takes the new value.
            if (auto last = c.last_attribute(); it->second != 0 && std::string_view(last.name()) == "s") {
                char text[16] = {};
                std::to_chars(text, text + sizeof text - 1, it->second);
                if (std::strcmp(last.value(), text) != 0) last = it->second;
                continue;
            }
            c.remove_attribute("s");
            if (it->second != 0) c.append_attribute("s") = it->second;
        }
    }
}

void Workbook::saveAs(const QString& path)
{
    if (auto mc = m_sheet->child("worksheet").child("mergeCells")) {
        mc.remove_attribute("count");
        mc.prepend_attribute("count") = static_cast<int>(std::distance(mc.children("mergeCell").begin(), mc.children("mergeCell").end()));
    }
    refreshSums();
    storePart(*m_sheet, m_package, m_sheetPart);
    storePart(*m_styles, m_package, m_stylesPart);
    storePart(*m_book, m_package, m_bookPart);
    QByteArray types = m_package.part("[Content_Types].xml");
    types.replace("spreadsheetml.template.main+xml", "spreadsheetml.sheet.main+xml");
    m_package.setPart("[Content_Types].xml", types);
    m_package.save(path);
}

std::optional<double> Workbook::typedNumber(const QString& typed)
{
    static const QRegularExpression re(u"^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"_s);
    const QString t = typed.trimmed();
    if (!re.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

void Workbook::setValue(int row, const QString& column, const QString& typed)
{
    if (const auto number = typedNumber(typed)) setNumber(row, column, *number);
    else setText(row, column, typed);
}

void Workbook::setDateTime(int row, const QString& column, const QDateTime& when)
{
    // Spreadsheets count days from 30 December 1899, the time of day as the fraction.
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    const double days = static_cast<double>(QDateTime(when.date(), when.time()).toMSecsSinceEpoch() -
                                            epoch.toMSecsSinceEpoch()) / 86400000.0;
    setNumber(row, column, days);
    const QString ref = column + QString::number(row);
    changeFormat(ref, ref, [](CellFormat& f) { f.numberFormat = 22; });
}

void Workbook::setFormula(int row, const QString& column, const QString& formula)
{
    auto c = cellNode(row, columnNumber(column), true);
    clearValue(c);
    QString f = formula.trimmed();
    if (f.startsWith(u'=')) f.remove(0, 1);
    c.append_child("f").text().set(xmlText(f).toUtf8().constData());
    c.append_child("v").text().set("0");
}

QString Workbook::formula(int row, const QString& column) const
{
    auto c = cellNode(row, columnNumber(column), false);
    return c ? QString::fromUtf8(c.child("f").text().get()) : QString();
}

namespace {

// Cell references of a formula ("H3", "$K$12"); names of functions and sheets are left alone.
const QRegularExpression& referencePattern()
{
    static const QRegularExpression re(u"(?<![A-Za-z0-9_.])(\\$?[A-Z]{1,3})(\\$?)([0-9]+)(?![0-9A-Za-z_(])"_s);
    return re;
}

// The formula with every row reference for which `move` gives another row rewritten.
QString moveRows(const QString& formula, const std::function<int(int row, bool absolute)>& move)
{
    QString out;
    qsizetype last = 0;
    auto it = referencePattern().globalMatch(formula);
    while (it.hasNext()) {
        const auto m = it.next();
        out += formula.mid(last, m.capturedStart() - last);
        const int row = m.captured(3).toInt();
        out += m.captured(1) + m.captured(2) + QString::number(move(row, !m.captured(2).isEmpty()));
        last = m.capturedEnd();
    }
    return out + formula.mid(last);
}

}  // namespace

void Workbook::moveFormulaRows(const std::function<int(int)>& moved)
{
    for (auto r : m_sheet->child("worksheet").child("sheetData").children("row")) {
        for (auto c : r.children("c")) {
            auto f = c.child("f");
            if (!f) continue;
            const QString text = moveRows(QString::fromUtf8(f.text().get()), [&](int row, bool) { return moved(row); });
            f.text().set(text.toUtf8().constData());
        }
    }
}

void Workbook::refreshSums()
{
    // Products of two cells first ("G2*M2"), so that the sums below count what they hold.
    static const QRegularExpression product(u"^(\\$?[A-Z]{1,3}\\$?[0-9]+)\\*(\\$?[A-Z]{1,3}\\$?[0-9]+)$"_s);
    for (auto r : m_sheet->child("worksheet").child("sheetData").children("row")) {
        for (auto c : r.children("c")) {
            auto f = c.child("f");
            if (!f) continue;
            const auto m = product.match(QString::fromUtf8(f.text().get()).remove(u' '));
            if (!m.hasMatch()) continue;
            double value = 1;
            int places = 0;
            bool number = true;
            for (int i = 1; i <= 2; ++i) {
                const CellRef ref = parseRef(QString(m.captured(i)).remove(u'$'));
                auto cell = cellNode(ref.row, ref.column, false);
                if (cell && cell.attribute("t")) number = false;
                value *= cell ? cell.child("v").text().as_double() : 0.0;
                if (cell) places += util::placesOf(QString::fromUtf8(cell.child("v").text().get()));
            }
            // A factor that is a text makes the spreadsheet show an error, not a number.
            if (number) {
                c.remove_attribute("t");
                // The product of the figures as written, without the remainder of binary multiplication.
                value = util::roundToPlaces(value, places);
                child(c, "v").text().set(QString::number(value, 'g', 15).toUtf8().constData());
            } else {
                (c.attribute("t") ? c.attribute("t") : c.append_attribute("t")).set_value("e");
                child(c, "v").text().set("#VALUE!");
            }
        }
    }
    static const QRegularExpression sum(u"^SUM\\((\\$?[A-Z]{1,3}\\$?[0-9]+):(\\$?[A-Z]{1,3}\\$?[0-9]+)\\)$"_s);
    for (auto r : m_sheet->child("worksheet").child("sheetData").children("row")) {
        for (auto c : r.children("c")) {
            auto f = c.child("f");
            if (!f) continue;
            const auto m = sum.match(QString::fromUtf8(f.text().get()).remove(u' '));
            if (!m.hasMatch()) continue;
            const CellRef a = parseRef(QString(m.captured(1)).remove(u'$')), b = parseRef(QString(m.captured(2)).remove(u'$'));
            // The sum of the figures as written, to their places.
            util::WrittenSum total;
            for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row) {
                for (int col = std::min(a.column, b.column); col <= std::max(a.column, b.column); ++col) {
                    auto cell = cellNode(row, col, false);
                    if (!cell || cell == c || cell.attribute("t")) continue;
                    const QString written = QString::fromUtf8(cell.child("v").text().get());
                    total.add(cell.child("v").text().as_double(), util::placesOf(written));
                }
            }
            c.remove_attribute("t");
            child(c, "v").text().set(QString::number(total.value(), 'g', 15).toUtf8().constData());
        }
    }
}

void Workbook::copyBlock(int first, int last, const QString& firstColumn, const QString& lastColumn, int to)
{
    const int c1 = columnNumber(firstColumn), c2 = columnNumber(lastColumn), shift = to - first;
    if (first > last || c1 > c2 || to < 1) throw Error(u"Неверный диапазон строк для копирования"_s);
    struct Source {
        pugi::xml_document cells;
        QString height;
        bool custom = false;
    };
    // Read the whole block before writing, so that a block copied onto itself stays whole.
    std::vector<std::unique_ptr<Source>> rows;
    for (int r = first; r <= last; ++r) {
        auto src = std::make_unique<Source>();
        if (auto node = rowNode(r, false)) {
            for (auto c : node.children("c")) {
                const int col = columnOf(c);
                if (col >= c1 && col <= c2) src->cells.append_copy(c);
            }
            src->height = QString::fromUtf8(node.attribute("ht").value());
            src->custom = node.attribute("customHeight").as_bool();
        }
        rows.push_back(std::move(src));
    }
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int target = first + i + shift;
        auto node = rowNode(target, true);
        for (auto c = node.first_child(); c;) {
            auto next = c.next_sibling();
            const int col = columnOf(c);
            if (std::string(c.name()) == "c" && col >= c1 && col <= c2) node.remove_child(c);
            c = next;
        }
        for (auto c : rows[static_cast<size_t>(i)]->cells.children("c")) {
            const int col = columnOf(c);
            pugi::xml_node before;
            for (auto existing : node.children("c")) {
                if (columnOf(existing) > col) {
                    before = existing;
                    break;
                }
            }
            auto copy = before ? node.insert_copy_before(c, before) : node.append_copy(c);
            copy.attribute("r") = RefText(target, col).c_str();
            if (auto f = copy.child("f")) {
                const QString moved = moveRows(QString::fromUtf8(f.text().get()),
                                               [&](int row, bool absolute) { return absolute ? row : row + shift; });
                f.text().set(moved.toUtf8().constData());
            }
        }
        node.remove_attribute("ht");
        node.remove_attribute("customHeight");
        if (!rows[static_cast<size_t>(i)]->height.isEmpty()) {
            node.append_attribute("ht") = rows[static_cast<size_t>(i)]->height.toUtf8().constData();
            if (rows[static_cast<size_t>(i)]->custom) node.append_attribute("customHeight") = 1;
        }
    }
    // The merges that lie inside the block, in the sheet's order, all found before any is made.
    const auto inside = [&](const Range& m) {
        return m.firstRow >= first && m.lastRow <= last && m.firstColumn >= c1 && m.lastColumn <= c2;
    };
    std::vector<size_t> found;
    for (auto it = m_mergesByRow.lower_bound(first); it != m_mergesByRow.end() && it->first <= last; ++it) {
        if (inside(m_merges[it->second])) found.push_back(it->second);
    }
    for (size_t i : m_upwardMerges) {
        if (inside(m_merges[i])) found.push_back(i);
    }
    std::sort(found.begin(), found.end());
    for (size_t i : found) {
        if (!m_badMerge.isEmpty() && i >= m_badMergeAt) break;
        const Range m = m_merges[i];  // a copy: the merge made next grows the list
        const Range moved{m.firstRow + shift, m.firstColumn, m.lastRow + shift, m.lastColumn};
        addMerge(RefText(moved.firstRow, moved.firstColumn, moved.lastRow, moved.lastColumn).str(), moved);
    }
    if (!m_badMerge.isEmpty()) throw Error(m_badMerge);
    m_sheet->child("worksheet").remove_child("dimension");
}

QString Workbook::sheetName() const
{
    return QString::fromUtf8(m_book->child("workbook").child("sheets").child("sheet").attribute("name").value());
}

namespace {

// A sheet name as a reference writes it: quoted, an apostrophe doubled.
QString quotedSheet(QString name)
{
    return u'\'' + name.replace(u'\'', u"''"_s) + u'\'';
}

}  // namespace

void Workbook::setSheetName(const QString& newName)
{
    const QString old = sheetName();
    const QString name = xmlText(newName);
    auto wb = m_book->child("workbook");
    wb.child("sheets").child("sheet").attribute("name").set_value(name.toUtf8().constData());
    // Print titles, print areas and the other names that point into the sheet.
    for (auto n : wb.child("definedNames").children("definedName")) {
        QString ref = QString::fromUtf8(n.text().get());
        ref.replace(quotedSheet(old) + u'!', quotedSheet(name) + u'!');
        ref.replace(QRegularExpression(u"(^|[^A-Za-z0-9_.'])"_s + QRegularExpression::escape(old) + u"!"_s),
                    u"\\1"_s + quotedSheet(name) + u'!');
        n.text().set(ref.toUtf8().constData());
    }
}

pugi::xml_node Workbook::pageSetup()
{
    auto ws = m_sheet->child("worksheet");
    auto setup = ws.child("pageSetup");
    if (!setup) {
        // pageSetup comes after the margins and before the header and the later parts of the sheet.
        pugi::xml_node before;
        for (auto n : ws.children()) {
            const std::string_view name = n.name();
            for (const char* later : {"headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches",
                                      "ignoredErrors", "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF",
                                      "drawingHF", "picture", "oleObjects", "controls", "webPublishItems", "tableParts",
                                      "extLst"}) {
                if (name == later) before = n;
            }
            if (before) break;
        }
        setup = before ? ws.insert_child_before("pageSetup", before) : ws.append_child("pageSetup");
    }
    return setup;
}

void Workbook::setPaperSize(int size)
{
    auto setup = pageSetup();
    if (!setup.attribute("paperSize")) setup.prepend_attribute("paperSize");
    setup.attribute("paperSize") = size;
}

int Workbook::paperSize() const
{
    return m_sheet->child("worksheet").child("pageSetup").attribute("paperSize").as_int();
}

void Workbook::addRowBreak(int row)
{
    auto ws = m_sheet->child("worksheet");
    auto breaks = ws.child("rowBreaks");
    if (!breaks) {
        // rowBreaks follows the page set-up and the header, and comes before the later parts.
        pugi::xml_node after;
        for (const char* name : {"headerFooter", "pageSetup", "pageMargins", "printOptions", "mergeCells", "sheetData"}) {
            if ((after = ws.child(name))) break;
        }
        breaks = ws.insert_child_after("rowBreaks", after);
    }
    // A break's id is the last row of the page above it.
    for (auto b : breaks.children("brk")) {
        if (b.attribute("id").as_int() == row - 1) return;
    }
    auto b = breaks.append_child("brk");
    b.append_attribute("id") = row - 1;
    b.append_attribute("max") = 16383;
    b.append_attribute("man") = 1;
    const auto count = static_cast<int>(std::distance(breaks.children("brk").begin(), breaks.children("brk").end()));
    breaks.remove_attribute("count");
    breaks.remove_attribute("manualBreakCount");
    breaks.prepend_attribute("manualBreakCount") = count;
    breaks.prepend_attribute("count") = count;
}

namespace {

// The paper by the spreadsheet programs' number, portrait, in points; a sheet that names none is
// printed on A4.
std::pair<double, double> paperPoints(int size)
{
    constexpr double kPointsPerMm = 72 / 25.4;
    switch (size) {
    case 1: return {215.9 * kPointsPerMm, 279.4 * kPointsPerMm};  // Letter
    case 5: return {215.9 * kPointsPerMm, 355.6 * kPointsPerMm};  // Legal
    case 8: return {297 * kPointsPerMm, 420 * kPointsPerMm};      // A3
    case 11: return {148 * kPointsPerMm, 210 * kPointsPerMm};     // A5
    default: return {210 * kPointsPerMm, 297 * kPointsPerMm};     // A4
    }
}

// The narrowest a column of the width (in digits of the default font, as stored) prints: Excel's
// whole pixels of a digit 7 pixels wide at 96 per inch; LibreOffice draws it wider.
double narrowestColumnPoints(double width)
{
    return std::floor((256 * width + std::floor(128.0 / 7)) / 256 * 7) * 0.75;
}

// The widest a column of the width prints: LibreOffice draws it as that many digits of the default font,
// and a column of no width of its own 1.7 cm wide.
double widestColumnPoints(double width)
{
    return width * kDigitPoints;
}
constexpr double kWidestDefaultColumnPoints = 1.7 / 2.54 * 72;

// A row height as Excel shows and prints it: in whole pixels of 0.75 points, rounded up here.
double roundedRowPoints(double points)
{
    return std::ceil(points / 0.75 - 1e-9) * 0.75;
}

// The room kept free at a page's foot for the rounding of the programs' own layouts, points.
constexpr double kPageSlackPoints = 1;

}  // namespace

struct Workbook::PageFrame {
    double height = 0;  // the printed rows' room on a page, points
    double scale = 1;
    std::set<int> manual;  // rows after a manual break
    // A sheet fitted to a number of pages tall: the programs leave its manual breaks aside and lay out
    // its pages themselves.
    bool ownLayout = false;
    int pagesTall = 0;
    // The largest whole percent at which the fitted sheet prints within its pages wide in both programs.
    int widestFit = 100;
    std::vector<double> heights;  // each row's height by its number, points at full size; 0 hidden
    int lastRow = 0;
    int titlesFirst = 0, titlesLast = 0;
    double titles = 0;  // the print titles' printed height

    // A row's printed height, points at the scale.
    double rowHeight(int row) const { return row < static_cast<int>(heights.size()) ? heights[static_cast<size_t>(row)] * scale : 0; }
    void scaleTo(double printed)
    {
        scale = printed;
        if (titlesFirst > 0) titles = rowsHeight(titlesFirst, titlesLast);
    }
    double rowsHeight(int first, int last) const
    {
        double h = 0;
        for (int r = first; r <= last; ++r) h += rowHeight(r);
        return h;
    }
    // The height a page that begins at the row starts filled with: the print titles, below them. A page
    // above them keeps their room too until it reaches them, in case a program repeats them on every page.
    double top(int start) const { return titlesFirst > 0 && (start > titlesLast || start < titlesFirst) ? titles : 0; }
};

struct Workbook::PageLayout {
    std::vector<int> starts;  // the rows that begin the pages after the first
    // The pages that the repeated rows head: the page's first row and the repeat.
    std::vector<std::pair<int, const RepeatedRows*>> headed;
};

Workbook::PageFrame Workbook::pageFrame() const
{
    const auto ws = m_sheet->child("worksheet");
    const auto setup = ws.child("pageSetup");
    const bool landscape = std::string_view(setup.attribute("orientation").value()) == "landscape";
    auto [paperWidth, paperHeight] = paperPoints(setup.attribute("paperSize").as_int(9));
    if (landscape) std::swap(paperWidth, paperHeight);
    // The margins in inches; the header and footer print inside the top and bottom ones in both programs.
    const auto margins = ws.child("pageMargins");
    const double width = paperWidth - (margins.attribute("left").as_double(0.7) + margins.attribute("right").as_double(0.7)) * 72;
    PageFrame f;
    int pagesTall = 0;
    f.height = paperHeight - (margins.attribute("top").as_double(0.75) + margins.attribute("bottom").as_double(0.75)) * 72
               - kPageSlackPoints;
    for (auto b : ws.child("rowBreaks").children("brk")) f.manual.insert(b.attribute("id").as_int() + 1);
    int lastColumn = 0;
    for (const auto& [number, row] : m_rows) {
        for (auto c : row.children("c")) {
            if (!c.first_child() && c.attribute("s").as_int() == 0) continue;
            f.lastRow = std::max(f.lastRow, number);
            lastColumn = std::max(lastColumn, columnOf(c));
        }
    }
    // The programs print a sheet's own scale within 10 and 400 %.
    f.scale = std::clamp(setup.attribute("scale").as_double(100), 10.0, 400.0) / 100;
    if (ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool()) {
        std::vector<double> widths(static_cast<size_t>(lastColumn) + 1, -1);
        for (auto c : ws.child("cols").children("col")) {
            const double w = c.attribute("hidden").as_bool() ? 0 : c.attribute("width").as_double();
            for (int i = std::max(1, c.attribute("min").as_int()); i <= std::min(lastColumn, c.attribute("max").as_int()); ++i)
                widths[static_cast<size_t>(i)] = w;
        }
        const auto format = ws.child("sheetFormatPr");
        const double defaultWidth = format.attribute("defaultColWidth")
                                        ? narrowestColumnPoints(format.attribute("defaultColWidth").as_double())
                                        : 64 * 0.75;  // Excel's 64 pixels
        const double widestDefault = format.attribute("defaultColWidth")
                                         ? widestColumnPoints(format.attribute("defaultColWidth").as_double())
                                         : kWidestDefaultColumnPoints;
        double sheetWidth = 0, widestWidth = 0;
        for (int c = 1; c <= lastColumn; ++c) {
            const double w = widths[static_cast<size_t>(c)];
            sheetWidth += w < 0 ? defaultWidth : narrowestColumnPoints(w);
            widestWidth += w < 0 ? widestDefault : widestColumnPoints(w);
        }
        // The programs scale by whole percents, and never up.
        const int pagesWide = std::max(1, setup.attribute("fitToWidth").as_int(1));
        f.scale = sheetWidth > 0 ? std::min(1.0, std::floor(100 * width * pagesWide / sheetWidth + 1e-9) / 100) : 1.0;
        if (widestWidth > 0) f.widestFit = std::clamp(static_cast<int>(std::floor(100 * width * pagesWide / widestWidth)), 10, 100);
        // 0 pages tall: as many as the rows take; a sheet that names none is fitted to one.
        pagesTall = std::max(0, setup.attribute("fitToHeight").as_int(1));
    }
    // A row of no height of its own has the sheet's; a row's own height counts whether or not it is
    // marked as set by hand, as both programs print it.
    const double defaultHeight = ws.child("sheetFormatPr").attribute("defaultRowHeight").as_double(kLinePoints);
    f.heights.assign(static_cast<size_t>(f.lastRow) + 1, defaultHeight);
    f.heights[0] = 0;
    for (auto it = m_rows.begin(); it != m_rows.end() && it->first <= f.lastRow; ++it) {
        const auto row = it->second;
        double& h = f.heights[static_cast<size_t>(it->first)];
        if (row.attribute("hidden").as_bool()) h = 0;
        else if (row.attribute("ht")) h = row.attribute("ht").as_double();
    }
    std::tie(f.titlesFirst, f.titlesLast) = titleRange(printTitleRows());
    if (pagesTall > 0) {
        // The largest whole percent, down to the programs' least of 10, at which the rows take no more
        // pages than the sheet is fitted to, as the programs find it: by the rows' own heights.
        f.ownLayout = true;
        f.pagesTall = pagesTall;
        f.manual.clear();
        PageFrame exact = f;
        exact.height += kPageSlackPoints;
        const auto fits = [&](int percent) {
            exact.scaleTo(percent / 100.0);
            return static_cast<int>(layOut(exact, {}, {}).starts.size()) < pagesTall;
        };
        int high = static_cast<int>(std::lround(f.scale * 100)), low = std::min(10, high);
        if (!fits(high)) {
            while (high - low > 1) {
                const int middle = (low + high) / 2;
                (fits(middle) ? low : high) = middle;
            }
            f.scale = low / 100.0;
        }
    }
    for (double& h : f.heights) h = roundedRowPoints(h);
    f.scaleTo(f.scale);
    return f;
}

Workbook::PageLayout Workbook::layOut(const PageFrame& f, const std::vector<std::pair<int, int>>& groups,
                                      const std::vector<RepeatedRows>& repeated)
{
    std::vector<std::pair<int, int>> sorted(groups);
    std::sort(sorted.begin(), sorted.end());
    PageLayout layout;
    size_t group = 0;
    int start = 1;
    double filled = f.top(1);
    bool reserved = f.titlesFirst > 1;  // the page keeps the room of the titles below it
    // A page begins at the row: what stands at its top before the row.
    const auto begin = [&](int row) {
        start = row;
        layout.starts.push_back(row);
        filled = f.top(row);
        reserved = row < f.titlesFirst;
        for (const RepeatedRows& rep : repeated) {
            if (row >= rep.first && row <= rep.last && row > rep.captionLast) {
                filled += f.rowsHeight(rep.captionFirst, rep.captionLast);
                layout.headed.emplace_back(row, &rep);
                break;
            }
        }
    };
    for (int r = 1; r <= f.lastRow; ++r) {
        const double h = f.rowHeight(r);
        if (reserved && r == f.titlesFirst) {
            filled -= f.titles;
            reserved = false;
        }
        if (h == 0 && !f.manual.count(r)) continue;
        if (r > 1 && f.manual.count(r)) {
            begin(r);
        } else if (r > start && filled + h > f.height) {
            // The row does not fit: its group, begun on this page below its top, goes to the next page whole.
            while (group < sorted.size() && sorted[group].second < r) ++group;
            int at = r;
            if (group < sorted.size() && sorted[group].first < r && sorted[group].first > start) at = sorted[group].first;
            begin(at);
            filled += f.rowsHeight(at, r - 1);
            if (reserved && f.titlesFirst < r) {
                filled -= f.titles;
                reserved = false;
            }
        }
        filled += h;
    }
    return layout;
}

std::vector<int> Workbook::pageStarts() const
{
    return layOut(pageFrame(), {}, {}).starts;
}

void Workbook::keepTogether(const std::vector<std::pair<int, int>>& groups, const std::vector<RepeatedRows>& repeated)
{
    PageFrame f = pageFrame();
    auto ws = m_sheet->child("worksheet");
    const bool fitted = f.ownLayout;
    if (fitted) {
        // The programs lay out a sheet fitted to pages tall themselves and would break its groups
        // anywhere, so it prints at a fixed scale instead, with breaks of its own: the largest whole
        // percent at which it fits its pages wide and its groups, kept whole, its pages tall; at 10 %
        // the least, however many pages they take there. Its own breaks stay aside, as they printed.
        int percent = f.widestFit;
        for (; percent > 10; --percent) {
            f.scaleTo(percent / 100.0);
            if (static_cast<int>(layOut(f, groups, repeated).starts.size()) < f.pagesTall) break;
        }
        f.scaleTo(percent / 100.0);
        ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage") = 0;
        auto setup = pageSetup();
        if (!setup.attribute("scale")) setup.append_attribute("scale");
        setup.attribute("scale") = percent;
    }
    const PageLayout layout = layOut(f, groups, repeated);
    // The copies of the repeated rows go in above the first row of the pages they head.
    std::vector<std::pair<int, int>> places;
    for (const auto& [row, rep] : layout.headed) places.emplace_back(row, rep->captionLast - rep->captionFirst + 1);
    const RowShift moved(places);
    openRows(places);
    int lastColumn = 1;
    for (const auto& [number, row] : m_rows) {
        if (auto c = row.last_child(); c && std::string_view(c.name()) == "c") lastColumn = std::max(lastColumn, columnOf(c));
    }
    for (size_t i = 0; i < layout.headed.size(); ++i) {
        const RepeatedRows& rep = *layout.headed[i].second;
        copyBlock(moved(rep.captionFirst), moved(rep.captionLast), u"A"_s, columnLetters(lastColumn),
                  moved(layout.headed[i].first) - places[i].second);
    }
    // A manual break above every page's first row; a page that the copies head begins with them.
    std::set<int> starts;
    if (!fitted) {
        for (auto b : ws.child("rowBreaks").children("brk")) starts.insert(b.attribute("id").as_int() + 1);
    }
    size_t headed = 0;
    for (int start : layout.starts) {
        int row = moved(start);
        if (headed < layout.headed.size() && layout.headed[headed].first == start) row -= places[headed++].second;
        starts.insert(row);
    }
    ws.remove_child("rowBreaks");
    for (int row : starts) addRowBreak(row);
}

void Workbook::setPrintTitleRows(int first, int last)
{
    auto wb = m_book->child("workbook");
    auto names = wb.child("definedNames");
    if (!names) names = wb.insert_child_after("definedNames", wb.child("sheets"));
    for (auto n : names.children("definedName")) {
        if (std::string(n.attribute("name").value()) == "_xlnm.Print_Titles" && n.attribute("localSheetId").as_int() == 0) {
            names.remove_child(n);
            break;
        }
    }
    auto n = names.append_child("definedName");
    n.append_attribute("name") = "_xlnm.Print_Titles";
    n.append_attribute("localSheetId") = 0;
    n.text().set((quotedSheet(sheetName()) + u"!$"_s + QString::number(first) + u":$"_s + QString::number(last)).toUtf8().constData());
}

QString Workbook::printTitleRows() const
{
    for (auto n : m_book->child("workbook").child("definedNames").children("definedName")) {
        if (std::string(n.attribute("name").value()) == "_xlnm.Print_Titles" && n.attribute("localSheetId").as_int() == 0) {
            const QString t = QString::fromUtf8(n.text().get());
            return t.mid(t.lastIndexOf(u'!') + 1);
        }
    }
    return {};
}

void Workbook::setLeftHeader(const QString& text)
{
    auto ws = m_sheet->child("worksheet");
    auto hf = ws.child("headerFooter");
    if (!hf) {
        // The header follows the page settings; our templates end with them.
        pugi::xml_node after;
        for (const char* name : {"pageSetup", "pageMargins", "printOptions", "mergeCells", "sheetData"}) {
            if ((after = ws.child(name))) break;
        }
        hf = ws.insert_child_after("headerFooter", after);
    }
    hf.remove_child("oddHeader");
    hf.prepend_child("oddHeader").text().set((u"&L"_s + xmlText(text)).toUtf8().constData());
}

QString Workbook::leftHeader() const
{
    const QString h = QString::fromUtf8(m_sheet->child("worksheet").child("headerFooter").child("oddHeader").text().get());
    if (!h.startsWith(u"&L"_s)) return {};
    QString left = h.mid(2);
    // The centre and right parts follow their own codes.
    static const QRegularExpression part(u"&[CR]"_s);
    const auto m = part.match(left);
    return m.hasMatch() ? left.left(m.capturedStart()) : left;
}

void Workbook::autofitColumn(const QString& column)
{
    autofitColumns({column});
}

void Workbook::autofitColumns(int first, int last)
{
    QStringList columns;
    for (int c = first; c <= last; ++c) columns << columnLetters(c);
    autofitColumns(columns);
}

void Workbook::autofitColumns(const QStringList& columns)
{
    // A merge that reads as no range stops the fitting, as it always did.
    if (!m_badMerge.isEmpty()) throw Error(m_badMerge);
    std::map<int, size_t> wanted;  // a column's number -> its place among the columns
    std::vector<double> widest(static_cast<size_t>(columns.size()), 0);
    for (qsizetype i = 0; i < columns.size(); ++i) wanted.emplace(columnNumber(columns[i]), static_cast<size_t>(i));
    // Cells merged across columns do not set a column's width: the rows of such merges, for each column.
    std::map<int, std::set<int>> mergedRows;
    for (const Range& m : m_merges) {
        if (m.firstColumn == m.lastColumn) continue;
        for (auto w = wanted.lower_bound(m.firstColumn); w != wanted.end() && w->first <= m.lastColumn; ++w) {
            for (int r = m.firstRow; r <= m.lastRow; ++r) mergedRows[w->first].insert(r);
        }
    }
    // The looks a width depends on (font size, bold), decoded once for each cell format.
    std::map<int, std::pair<double, bool>> looks;
    for (const auto& [number, row] : m_rows) {
        // One walk over the row's cells serves every column.
        for (auto c : row.children("c")) {
            const int col = columnOf(c);
            const auto w = wanted.find(col);
            if (w == wanted.end()) continue;
            if (auto merged = mergedRows.find(col); merged != mergedRows.end() && merged->second.count(number)) continue;
            QString shown = cellText(c);
            if (c.child("f") || (!c.attribute("t") && c.child("v"))) shown = util::genText(c.child("v").text().as_double());
            if (shown.isEmpty()) continue;
            const int xf = c.attribute("s").as_int();
            auto look = looks.find(xf);
            if (look == looks.end()) {
                const CellFormat f = decode(xf);
                look = looks.emplace(xf, std::pair{f.fontSize > 0 ? f.fontSize / 10.0 : 1.0, f.bold}).first;
            }
            const auto [scale, bold] = look->second;
            double chars = 0;
            for (const QString& line : shown.split(u'\n')) chars = std::max(chars, static_cast<double>(line.size()));
            widest[w->second] = std::max(widest[w->second], chars * scale * (bold ? 1.1 : 1.0));
        }
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (widest[static_cast<size_t>(i)] > 0) setFittedWidth(columnNumber(columns[i]), widest[static_cast<size_t>(i)]);
    }
}

void Workbook::setFittedWidth(int col, double widest)
{
    const double width = std::min(255.0, widest * 1.05 + 1.5);
    m_rooms.clear();

    auto ws = m_sheet->child("worksheet");
    auto cols = ws.child("cols");
    if (!cols) cols = ws.insert_child_before("cols", ws.child("sheetData"));
    // Split a range that covers the column, so that the column gets an entry of its own.
    for (auto c : cols.children("col")) {
        const int min = c.attribute("min").as_int(), max = c.attribute("max").as_int();
        if (col < min || col > max) continue;
        if (min < col) {
            auto left = cols.insert_copy_before(c, c);
            left.attribute("max") = col - 1;
        }
        if (max > col) {
            auto right = cols.insert_copy_after(c, c);
            right.attribute("min") = col + 1;
        }
        c.attribute("min") = col;
        c.attribute("max") = col;
        c.remove_attribute("width");
        c.remove_attribute("customWidth");
        c.append_attribute("width") = width;
        c.append_attribute("customWidth") = 1;
        return;
    }
    pugi::xml_node before;
    for (auto c : cols.children("col")) {
        if (c.attribute("min").as_int() > col) {
            before = c;
            break;
        }
    }
    auto c = before ? cols.insert_child_before("col", before) : cols.append_child("col");
    c.append_attribute("min") = col;
    c.append_attribute("max") = col;
    c.append_attribute("width") = width;
    c.append_attribute("customWidth") = 1;
}

double Workbook::columnWidth(const QString& column) const
{
    const int col = columnNumber(column);
    for (auto c : m_sheet->child("worksheet").child("cols").children("col")) {
        if (col >= c.attribute("min").as_int() && col <= c.attribute("max").as_int()) return c.attribute("width").as_double();
    }
    return 0;
}

}  // namespace office

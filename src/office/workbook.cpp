#include "office/workbook.h"

#include "office/xml_part.h"
#include "util/numbers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <pugixml.hpp>
#include <sstream>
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

CellRef parseRef(const QString& ref)
{
    static const QRegularExpression re(u"^\\$?([A-Za-z]{1,3})\\$?([0-9]+)$"_s);
    auto m = re.match(ref.trimmed());
    if (!m.hasMatch()) throw Error(u"Неверный адрес ячейки "_s + ref);
    return {m.captured(2).toInt(), Workbook::columnNumber(m.captured(1))};
}

QString refText(int row, int column)
{
    return Workbook::columnLetters(column) + QString::number(row);
}

int rowOf(pugi::xml_node row)
{
    return row.attribute("r").as_int();
}

// The column of a cell's own reference ("AB12" -> 28), read without building texts: cells are
// looked up by column many times per written value.
int columnOf(pugi::xml_node cell)
{
    int n = 0;
    for (const char* p = cell.attribute("r").value(); *p; ++p) {
        const char c = *p;
        if (c >= 'A' && c <= 'Z') n = n * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z') n = n * 26 + (c - 'a' + 1);
        else if (c != '$') break;
    }
    return n;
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

Workbook::Workbook() : m_sheet(std::make_unique<pugi::xml_document>()), m_styles(std::make_unique<pugi::xml_document>()) {}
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
    pugi::xml_document bookDoc;
    loadPart(bookDoc, w.m_package, book);
    const auto first = bookDoc.child("workbook").child("sheets").child("sheet");
    const std::string rid = first.attribute("r:id").value();
    w.m_sheetPart = relationshipById(w.m_package, book, rid);
    if (w.m_sheetPart.empty()) throw Error(u"В книге нет листа: "_s + path);
    loadPart(*w.m_sheet, w.m_package, w.m_sheetPart);
    if (!w.m_sheet->child("worksheet").child("sheetData")) throw Error(u"Лист книги повреждён: "_s + path);
    w.indexRows();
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
    for (auto c : r.children("c")) {
        const int col = columnOf(c);
        if (col == column) return c;
        if (col > column) {
            if (!create) return {};
            auto nc = r.insert_child_before("c", c);
            nc.append_attribute("r") = refText(row, column).toUtf8().constData();
            return nc;
        }
    }
    if (!create) return {};
    auto nc = r.append_child("c");
    nc.append_attribute("r") = refText(row, column).toUtf8().constData();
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
    if (!c) return {};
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
    const QStringList ends = range.split(u':');
    if (ends.size() != 2) throw Error(u"Неверный диапазон "_s + range);
    parseRef(ends[0]);
    parseRef(ends[1]);
    auto ws = m_sheet->child("worksheet");
    auto mc = ws.child("mergeCells");
    if (!mc) {
        // mergeCells follows sheetData (and the protection and filter elements, which our
        // templates do not use).
        mc = ws.insert_child_after("mergeCells", ws.child("sheetData"));
    }
    // A template edited by the workshop may merge a line row already; a second equal merge would
    // make Excel report the file as damaged.
    const QByteArray ref = range.trimmed().toUpper().toUtf8();
    for (auto existing : mc.children("mergeCell")) {
        if (ref == existing.attribute("ref").value()) return;
    }
    auto m = mc.append_child("mergeCell");
    m.append_attribute("ref") = ref.constData();
    // The count attribute is brought up to date when the workbook is saved.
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

void Workbook::insertRows(int at, int count)
{
    if (count <= 0) return;
    auto data = m_sheet->child("worksheet").child("sheetData");
    // The row that stands at the place now is the model of the new ones.
    pugi::xml_document model;
    if (auto r = rowNode(at, false)) model.append_copy(r);

    std::vector<pugi::xml_node> rows;
    for (auto r : data.children("row")) rows.push_back(r);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int n = rowOf(*it);
        if (n < at) break;
        it->attribute("r") = n + count;
        for (auto c : it->children("c")) {
            c.attribute("r") = refText(n + count, columnOf(c)).toUtf8().constData();
        }
    }
    for (auto m : m_sheet->child("worksheet").child("mergeCells").children("mergeCell")) {
        const QStringList ends = QString::fromUtf8(m.attribute("ref").value()).split(u':');
        CellRef a = parseRef(ends.value(0)), b = parseRef(ends.value(1));
        if (a.row >= at) a.row += count;
        if (b.row >= at) b.row += count;
        m.attribute("ref") = (refText(a.row, a.column) + u':' + refText(b.row, b.column)).toUtf8().constData();
    }
    m_sheet->child("worksheet").remove_child("dimension");
    indexRows();

    if (auto mr = model.child("row")) {
        for (int i = 0; i < count; ++i) {
            auto nr = rowNode(at + i, true);
            for (const char* a : {"s", "customFormat", "ht", "customHeight"}) {
                if (mr.attribute(a)) nr.append_attribute(a) = mr.attribute(a).value();
            }
            for (auto c : mr.children("c")) {
                if (!c.attribute("s")) continue;
                auto nc = nr.append_child("c");
                nc.append_attribute("r") = refText(at + i, columnOf(c)).toUtf8().constData();
                nc.append_attribute("s") = c.attribute("s").value();
            }
        }
    }
}

CellFormat Workbook::decode(int xfIndex) const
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
    }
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
    const long long key = (static_cast<long long>(baseXf) << 16) | (f.bold << 0) | (f.filled << 1) | (f.wrap << 2) |
                          (f.verticalCenter << 3) | (static_cast<int>(f.horizontal) << 4) | (f.left << 6) |
                          (f.right << 7) | (f.top << 8) | (f.bottom << 9);
    if (auto it = m_styleCache.find(key); it != m_styleCache.end()) return it->second;
    const int index = addStyle(f, baseXf);
    m_styleCache.emplace(key, index);
    return index;
}

int Workbook::addStyle(const CellFormat& f, int baseXf)
{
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
    if (f.bold) font.prepend_child("b");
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
    xf.append_attribute("numFmtId") = base.attribute("numFmtId").as_int();
    xf.append_attribute("fontId") = fontId;
    xf.append_attribute("fillId") = f.filled ? base.attribute("fillId").as_int() : 0;
    xf.append_attribute("borderId") = borderId;
    xf.append_attribute("xfId") = 0;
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
    std::map<int, int> done;  // base xf -> new xf
    for (int r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r) {
        for (int col = std::min(a.column, b.column); col <= std::max(a.column, b.column); ++col) {
            auto c = cellNode(r, col, true);
            const int base = c.attribute("s").as_int();
            auto it = done.find(base);
            if (it == done.end()) {
                CellFormat f = decode(base);
                change(f);
                it = done.emplace(base, styleIndex(f, base)).first;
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
    storePart(*m_sheet, m_package, m_sheetPart);
    storePart(*m_styles, m_package, m_stylesPart);
    QByteArray types = m_package.part("[Content_Types].xml");
    types.replace("spreadsheetml.template.main+xml", "spreadsheetml.sheet.main+xml");
    m_package.setPart("[Content_Types].xml", types);
    m_package.save(path);
}

}  // namespace office

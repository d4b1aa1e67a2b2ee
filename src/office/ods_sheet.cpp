/*
 * Fills a spreadsheet template with text and saves it as an OpenDocument file. Opening unpacks the
 * first table of content.xml into a sparse map of cells keyed by row and column, plus the row and
 * column styles; the edits that follow touch just this state. Saving parses content.xml from the
 * package again, drops the table's old columns and rows and writes new ones from the map. Column
 * widths are measured when a column is fitted, so texts have to be set before that. The page style
 * is worked out during saving, once the widths of all columns are known.
 */
#include "office/ods_sheet.h"

#include "office/xml_part.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <pugixml.hpp>
#include <sstream>

using namespace Qt::StringLiterals;

namespace office {

namespace {

const char* const kSpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";
// The framed cell's style name. An older style of that name is removed before the new one is
// added, so a file saved here can serve as a template again.
const char* const kFrameStyle = "stavlo_frame";
// Given to a page layout made here, when the master page names none that exists.
const char* const kPageLayout = "stavlo_page";
const char* const kLoextNamespace = "urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0";
// A4, and the margins of a page style that names none.
constexpr double kPaperWidth = 21.0, kPaperHeight = 29.7, kMargin = 1.0;
// The width of a column whose style names none, as LibreOffice takes it.
constexpr double kDefaultColumnWidth = 2.258;
// Template rows and columns past these are the sheet's endless empty rest, not content.
constexpr int kColumnLimit = 1024;
constexpr int kRowLimit = 100000;
// A row or cell repeated more often than this is taken as filler: its content is not stored, but
// its count still moves the position on.
constexpr int kRepeatKept = 256;

std::string utf8(const QString& s) { return s.toStdString(); }
QString qs(const char* s) { return QString::fromUtf8(s); }

// The path serves the error message alone; the bytes come from the package.
pugi::xml_document parsePart(const Package& package, const std::string& name, const QString& path)
{
    pugi::xml_document doc;
    const QByteArray& bytes = package.part(name);
    // Whitespace-only text nodes are kept, which the default parse drops: a single space between
    // two spans would otherwise vanish and join the words.
    if (!doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata)) {
        throw Error(u"Файл повреждён: "_s + path);
    }
    return doc;
}

QByteArray serialise(const pugi::xml_document& doc)
{
    std::ostringstream out;
    // Raw output adds no indentation or line breaks, which could otherwise end up as spaces within
    // the text of paragraphs.
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

pugi::xml_node firstTable(const pugi::xml_document& doc)
{
    // In pugixml a child of a null node is a null node, so a missing level anywhere gives a null
    // table. The callers test for that.
    return doc.child("office:document-content").child("office:body").child("office:spreadsheet").child("table:table");
}

// The text of a paragraph or span as a reader sees it: <text:s> spaces, tabs, line breaks.
void appendText(pugi::xml_node node, QString& out)
{
    for (pugi::xml_node n : node.children()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            out += qs(n.value());
        } else if (n.type() == pugi::node_element) {
            const std::string name = n.name();
            if (name == "text:s") {
                // The count is optional and means one space when absent; zero or negative counts
                // are raised to one.
                out += QString(std::max(1, n.attribute("text:c").as_int(1)), u' ');
            } else if (name == "text:tab") {
                out += u'\t';
            } else if (name == "text:line-break") {
                // The text of a cell note is left out. Other elements, such as spans and links,
                // are entered for the text inside them.
                out += u'\n';
            } else if (name != "office:annotation") {
                appendText(n, out);
            }
        }
    }
}

// Joins the paragraphs with line feeds, the form that saving splits into paragraphs again. Direct
// children are read, so paragraphs inside a note do not count. A number is taken as its displayed
// text.
QString cellText(pugi::xml_node cell)
{
    QStringList lines;
    for (pugi::xml_node p : cell.children("text:p")) {
        QString line;
        appendText(p, line);
        lines << line;
    }
    return lines.join(u'\n');
}

// One line of text (already as XML allows it) as a paragraph: readers fold runs of spaces and drop
// spaces at the ends of a paragraph, so every space that could be lost is written as <text:s>.
void writeParagraph(pugi::xml_node cell, const QString& line)
{
    pugi::xml_node p = cell.append_child("text:p");
    QString run;
    // Plain characters gather in the run and must be written out before an element is appended, or
    // the text and the elements would change order.
    auto flush = [&] {
        if (!run.isEmpty()) p.append_child(pugi::node_pcdata).set_value(utf8(run).c_str());
        run.clear();
    };
    for (qsizetype i = 0; i < line.size();) {
        const QChar ch = line.at(i);
        if (ch == u' ') {
            qsizetype j = i;
            while (j < line.size() && line.at(j) == u' ') ++j;
            const int n = static_cast<int>(j - i);
            // A line of nothing but spaces touches both edges and becomes one element with the
            // full count.
            const bool atEdge = i == 0 || j == line.size();
            if (atEdge) {
                flush();
                p.append_child("text:s").append_attribute("text:c") = n;
            } else {
                // Inside the line the first space stays plain and the rest are counted: "a", three
                // spaces, "b" gives the text "a ", an element with count 2, then "b".
                run += u' ';
                if (n > 1) {
                    flush();
                    p.append_child("text:s").append_attribute("text:c") = n - 1;
                }
            }
            i = j;
            continue;
        }
        if (ch == u'\t') {
            flush();
            p.append_child("text:tab");
        } else {
            run += ch;
        }
        ++i;
    }
    flush();
}

// A length of the styles ("2.258cm", "12mm", "0.5in", "10pt") in centimetres; 0 when unreadable.
double centimetres(const char* length)
{
    const QString text = QString::fromUtf8(length).trimmed();
    static const std::pair<const char16_t*, double> units[] = {{u"cm", 1.0}, {u"mm", 0.1}, {u"in", 2.54}, {u"pt", 2.54 / 72}};
    for (const auto& [unit, factor] : units) {
        // Each unit is two characters long, which the chopping below relies on. "12mm" gives 12 *
        // 0.1 = 1.2; a number without a unit matches nothing and gives 0.
        if (!text.endsWith(QStringView(unit))) continue;
        bool ok = false;
        const double value = text.chopped(2).toDouble(&ok);
        return ok ? value * factor : 0.0;
    }
    return 0.0;
}

// Changes the attribute in place when it exists, since XML forbids two attributes of one name on
// an element.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    pugi::xml_attribute a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a = value.c_str();
}

std::string centimetresText(double cm)
{
    // QString::number writes a decimal point whatever the user's locale, as the format needs: 1
    // becomes "1.000cm".
    return utf8(QString::number(cm, 'f', 3) + u"cm"_s);
}

// The page style of the master page: A4 and one page wide, upright unless the columns are wider
// than an upright page allows. A page style the template has keeps its margins, header and footer.
void writePageStyle(pugi::xml_document& styles, const std::string& master, double columnsWidth)
{
    pugi::xml_node root = styles.child("office:document-styles");
    // The loext attributes set at the end need their prefix declared on the root, or the part is
    // not well-formed for a namespace-aware reader.
    if (!root.attribute("xmlns:loext")) root.append_attribute("xmlns:loext") = kLoextNamespace;
    // The page styles stand after the named styles, the master pages last.
    pugi::xml_node masters = root.child("office:master-styles");
    pugi::xml_node automatic = root.child("office:automatic-styles");
    if (!automatic) {
        automatic = masters ? root.insert_child_before("office:automatic-styles", masters)
                            : root.append_child("office:automatic-styles");
    }
    // By now the automatic styles exist in either case, so the master pages can be placed right
    // after them.
    if (!masters) masters = root.insert_child_after("office:master-styles", automatic);
    pugi::xml_node page = masters.find_child_by_attribute("style:master-page", "style:name", master.c_str());
    if (!page) {
        page = masters.append_child("style:master-page");
        page.append_attribute("style:name") = master.c_str();
    }
    const std::string named = page.attribute("style:page-layout-name").value();
    pugi::xml_node layout;
    // The name may point to a layout that is not there; the result is then null and a new layout
    // is made and linked below.
    if (!named.empty()) layout = automatic.find_child_by_attribute("style:page-layout", "style:name", named.c_str());
    if (!layout) {
        layout = automatic.append_child("style:page-layout");
        layout.append_attribute("style:name") = kPageLayout;
        setAttribute(page, "style:page-layout-name", kPageLayout);
    }
    pugi::xml_node props = layout.child("style:page-layout-properties");
    if (!props) props = layout.prepend_child("style:page-layout-properties");
    // Returns the margin in centimetres and also writes the default when the attribute is absent,
    // unreadable or zero, so the width compared below is the one the page really gets.
    auto margin = [&](const char* name) {
        const double cm = centimetres(props.attribute(name).value());
        if (cm > 0) return cm;
        setAttribute(props, name, centimetresText(kMargin));
        return kMargin;
    };
    const double left = margin("fo:margin-left"), right = margin("fo:margin-right");
    // Called for the writing of defaults; the vertical margins play no part in choosing the
    // orientation.
    margin("fo:margin-top");
    margin("fo:margin-bottom");
    // With margins of 1 cm an upright page leaves 21 - 1 - 1 = 19 cm, so columns of 19.5 cm turn
    // the page on its side and columns of exactly 19 cm do not.
    const bool landscape = columnsWidth > kPaperWidth - left - right;
    setAttribute(props, "fo:page-width", centimetresText(landscape ? kPaperHeight : kPaperWidth));
    setAttribute(props, "fo:page-height", centimetresText(landscape ? kPaperWidth : kPaperHeight));
    setAttribute(props, "style:print-orientation", landscape ? "landscape" : "portrait");
    // One page wide, as many pages high as the rows take: the standard attributes and the ones
    // older LibreOffice versions read. A fixed scale or page count would override them.
    for (const char* other : {"style:scale-to", "style:scale-to-pages"}) props.remove_attribute(other);
    for (const char* ns : {"style", "loext"}) {
        setAttribute(props, (std::string(ns) + ":scale-to-X").c_str(), "1");
        setAttribute(props, (std::string(ns) + ":scale-to-Y").c_str(), "0");
    }
}

}  // namespace

OdsSheet::OdsSheet() = default;
OdsSheet::OdsSheet(OdsSheet&&) noexcept = default;
OdsSheet& OdsSheet::operator=(OdsSheet&&) noexcept = default;
OdsSheet::~OdsSheet() = default;

// Throws when either part is absent, content.xml cannot be parsed or it has no table. The parsed
// document is dropped at the end; the package keeps the bytes for saving.
OdsSheet OdsSheet::open(const QString& templatePath)
{
    OdsSheet sheet;
    sheet.m_package = Package::open(templatePath);
    if (!sheet.m_package.has("content.xml") || !sheet.m_package.has("styles.xml")) {
        throw Error(u"Файл не является таблицей OpenDocument: "_s + templatePath);
    }
    pugi::xml_document content = parsePart(sheet.m_package, "content.xml", templatePath);
    pugi::xml_node table = firstTable(content);
    if (!table) throw Error(u"Файл не является таблицей OpenDocument: "_s + templatePath);

    // The template's columns, rows and cells, wherever the groups and header blocks put them.
    int row = 0;
    // Stores one row element, writing its cells out once per repetition: a row repeated 3 times at
    // index 5 fills rows 5, 6 and 7.
    auto readRow = [&](pugi::xml_node r) {
        const int repeat = std::max(1, r.attribute("table:number-rows-repeated").as_int(1));
        const QString rowStyle = qs(r.attribute("table:style-name").value());
        // The long filler stores no cells, but its style becomes the fallback for rows without
        // their own. The index still advances, so after 300 repeated rows from row 10 the next
        // element is row 310.
        if (repeat > kRepeatKept) {
            if (sheet.m_defaultRowStyle.isEmpty()) sheet.m_defaultRowStyle = rowStyle;
            row += repeat;
            return;
        }
        for (int k = 0; k < repeat && row < kRowLimit; ++k, ++row) {
            if (!rowStyle.isEmpty()) sheet.m_rowStyles[row] = rowStyle;
            int column = 0;
            for (pugi::xml_node c : r.children()) {
                const std::string name = c.name();
                // Covered cells, those hidden under a merged one, take up a column too; skipping
                // them would shift the cells after them to the left.
                if (name != "table:table-cell" && name != "table:covered-table-cell") continue;
                const int across = std::max(1, c.attribute("table:number-columns-repeated").as_int(1));
                const QString text = cellText(c);
                const QString style = qs(c.attribute("table:style-name").value());
                // Cells with neither text nor style are not stored. Saving closes such holes with
                // empty cells.
                if ((!text.isEmpty() || !style.isEmpty()) && across <= kRepeatKept) {
                    for (int i = 0; i < across && column + i < kColumnLimit; ++i) {
                        sheet.m_cells[{row, column + i}] = Cell{text, style, false};
                    }
                }
                // Advances by the whole count even where nothing was stored, to keep the later
                // cells in their columns.
                column += across;
            }
        }
    };
    auto readColumn = [&](pugi::xml_node c) {
        const int repeat = std::max(1, c.attribute("table:number-columns-repeated").as_int(1));
        const QString style = qs(c.attribute("table:style-name").value());
        // The first column style that is not empty serves columns beyond those the template
        // declares.
        if (sheet.m_defaultColumnStyle.isEmpty()) sheet.m_defaultColumnStyle = style;
        for (int k = 0; k < repeat && static_cast<int>(sheet.m_columnStyles.size()) < kColumnLimit; ++k) {
            // An empty style is stored too, because the position in the vector is the column's
            // number.
            sheet.m_columnStyles.push_back(style);
        }
    };
    // Goes down into groups and header blocks in document order, so their rows and columns get one
    // running numbering. It is a std::function because it calls itself.
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node parent) {
        for (pugi::xml_node n : parent.children()) {
            const std::string name = n.name();
            if (name == "table:table-row") {
                readRow(n);
            } else if (name == "table:table-column") {
                readColumn(n);
            } else if (name == "table:table-header-rows" || name == "table:table-rows" || name == "table:table-row-group"
                       || name == "table:table-header-columns" || name == "table:table-columns"
                       || name == "table:table-column-group") {
                walk(n);
            }
        }
    };
    walk(table);
    return sheet;
}

// Creates the cell if needed and otherwise keeps its style and frame. Negative positions are
// ignored; saving relies on none being in the map. An empty text still leaves a cell behind.
void OdsSheet::setText(int row, int column, const QString& text)
{
    if (row < 0 || column < 0) return;
    m_cells[{row, column}].text = text;
}

QString OdsSheet::text(int row, int column) const
{
    auto it = m_cells.find({row, column});
    // Looks up without adding a cell; a cell that does not exist and one without text both read as
    // empty.
    return it == m_cells.end() ? QString() : it->second.text;
}

// Measures the texts present at the time of the call, so it belongs after they are set. For 20
// characters the width is 20 * 0.21 + 0.3 = 4.5 cm, and it never exceeds 40 cm.
void OdsSheet::fitColumn(int column)
{
    if (column < 0) return;
    int widest = 0;
    for (const auto& [at, cell] : m_cells) {
        if (at.second != column) continue;
        // A cell of several lines counts by its longest line, not by its total length.
        for (const QString& line : cell.text.split(u'\n')) widest = std::max(widest, static_cast<int>(line.size()));
    }
    // A column without text gets no fitted width and keeps the template's style.
    if (widest == 0) return;
    // About the average width of a character of the sheet's 10-point font, and a margin.
    m_fittedWidths[column] = std::min(40.0, widest * 0.21 + 0.3);
}

// Both corners are included, and negative starts are cut to 0. Positions without a cell get an
// empty one, so the frame has no holes; a reversed range does nothing.
void OdsSheet::frame(int left, int top, int right, int bottom)
{
    for (int r = std::max(0, top); r <= bottom; ++r) {
        for (int c = std::max(0, left); c <= right; ++c) m_cells[{r, c}].framed = true;
    }
}

void OdsSheet::printOnePageWide()
{
    // Just a flag: the choice of orientation needs the final column widths, which saving knows.
    m_onePageWide = true;
}

void OdsSheet::saveAs(const QString& path)
{
    pugi::xml_document content = parsePart(m_package, "content.xml", path);
    pugi::xml_node root = content.child("office:document-content");
    pugi::xml_node table = firstTable(content);
    if (!table) throw Error(u"Не удалось сохранить файл "_s + path);

    // Styles of our own: the framed cell and one width per fitted column.
    pugi::xml_node automatic = root.child("office:automatic-styles");
    // The automatic styles have to stand before the body in the document.
    if (!automatic) automatic = root.insert_child_before("office:automatic-styles", root.child("office:body"));
    // Removes every style of the given name before appending a fresh one. This matters on a second
    // save too, since the first one puts its content.xml back into the package.
    auto replaceStyle = [&](const std::string& name, const char* family) {
        for (pugi::xml_node s = automatic.child("style:style"); s;) {
            // The sibling is taken before the removal, after which the node can no longer be used.
            pugi::xml_node next = s.next_sibling("style:style");
            if (name == s.attribute("style:name").value()) automatic.remove_child(s);
            s = next;
        }
        pugi::xml_node s = automatic.append_child("style:style");
        s.append_attribute("style:name") = name.c_str();
        s.append_attribute("style:family") = family;
        return s;
    };
    {
        pugi::xml_node s = replaceStyle(kFrameStyle, "table-cell");
        s.append_attribute("style:parent-style-name") = "Default";
        s.append_child("style:table-cell-properties").append_attribute("fo:border") = "0.74pt solid #000000";
    }
    std::map<int, std::string> fittedStyle;
    for (const auto& [column, width] : m_fittedWidths) {
        // Numbered from 1: column 0 gets "stavlo_co1".
        const std::string name = "stavlo_co" + std::to_string(column + 1);
        pugi::xml_node s = replaceStyle(name, "table-column");
        pugi::xml_node props = s.append_child("style:table-column-properties");
        props.append_attribute("fo:break-before") = "auto";
        props.append_attribute("style:column-width") = (QString::number(width, 'f', 3) + u"cm"_s).toUtf8().constData();
        fittedStyle[column] = name;
    }

    // The table's columns and rows are written anew from the cells, where the old ones stood:
    // after the table's forms and shapes, before its named ranges.
    for (pugi::xml_node n = table.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        const std::string name = n.name();
        // The two prefix tests match column and row groups as well as single columns and rows.
        // Groups and header blocks are not rebuilt; their rows return as plain ones.
        if (name.rfind("table:table-column", 0) == 0 || name.rfind("table:table-row", 0) == 0
            || name == "table:table-header-rows" || name == "table:table-rows" || name == "table:table-header-columns"
            || name == "table:table-columns") {
            table.remove_child(n);
        }
        n = next;
    }
    const pugi::xml_node before = table.child("table:named-expressions");
    // Inserting each time before the same node keeps the order of the calls; without named ranges
    // the elements go to the end of the table.
    auto add = [&](const char* name) { return before ? table.insert_child_before(name, before) : table.append_child(name); };

    // -1 stands for no column or row at all, so the row loop below is then skipped.
    int maxColumn = -1, maxRow = -1;
    for (const auto& [at, cell] : m_cells) {
        maxRow = std::max(maxRow, at.first);
        maxColumn = std::max(maxColumn, at.second);
    }
    // A row that has a style but no cells is still written; the last key of the ordered map is the
    // highest row.
    if (!m_rowStyles.empty()) maxRow = std::max(maxRow, m_rowStyles.rbegin()->first);
    if (!m_fittedWidths.empty()) maxColumn = std::max(maxColumn, m_fittedWidths.rbegin()->first);
    // With cells up to column 4 and three template columns this is 5. It is at least 1, so an
    // empty sheet still declares a column.
    const int declared = std::max({maxColumn + 1, static_cast<int>(m_columnStyles.size()), 1});

    // Columns, equal neighbours folded into one element.
    auto columnStyle = [&](int c) -> std::string {
        // A fitted width wins over the template's style, and the default covers columns past the
        // template's.
        auto f = fittedStyle.find(c);
        if (f != fittedStyle.end()) return f->second;
        if (c < static_cast<int>(m_columnStyles.size())) return utf8(m_columnStyles[c]);
        return utf8(m_defaultColumnStyle);
    };
    // Styles A, A, B give two elements, the first with a repeat count of 2.
    for (int c = 0; c < declared;) {
        const std::string style = columnStyle(c);
        int n = 1;
        while (c + n < declared && columnStyle(c + n) == style) ++n;
        pugi::xml_node col = add("table:table-column");
        if (!style.empty()) col.append_attribute("table:style-name") = style.c_str();
        if (n > 1) col.append_attribute("table:number-columns-repeated") = n;
        col.append_attribute("table:default-cell-style-name") = "Default";
        c += n;
    }

    // One iterator passes through the whole map across all rows. This works because the keys are
    // ordered by row, then column, and start at 0: a negative row would hold the iterator there
    // and leave all later cells unwritten.
    auto it = m_cells.begin();
    for (int r = 0; r <= maxRow; ++r) {
        pugi::xml_node row = add("table:table-row");
        auto rs = m_rowStyles.find(r);
        if (rs != m_rowStyles.end()) row.append_attribute("table:style-name") = utf8(rs->second).c_str();
        else if (!m_defaultRowStyle.isEmpty()) row.append_attribute("table:style-name") = utf8(m_defaultRowStyle).c_str();
        int column = 0;
        for (; it != m_cells.end() && it->first.first == r; ++it) {
            const int c = it->first.second;
            // Fills the hole before the cell: with cells in columns 0 and 4, column is 1 and the
            // gap is repeated 4 - 1 = 3 times.
            if (c > column) {
                pugi::xml_node gap = row.append_child("table:table-cell");
                if (c - column > 1) gap.append_attribute("table:number-columns-repeated") = c - column;
            }
            const Cell& cell = it->second;
            pugi::xml_node x = row.append_child("table:table-cell");
            // The frame replaces the template's style for the cell and is not combined with it.
            const QString style = cell.framed ? qs(kFrameStyle) : cell.style;
            if (!style.isEmpty()) x.append_attribute("table:style-name") = utf8(style).c_str();
            const QString text = xmlText(cell.text);
            if (!text.isEmpty()) {
                // Every text is stored as a string, including one that looks like a number.
                x.append_attribute("office:value-type") = "string";
                for (const QString& line : text.split(u'\n')) writeParagraph(x, line);
            }
            column = c + 1;
        }
        // A row element must hold at least one cell, so a row without any gets an empty one.
        if (column == 0) row.append_child("table:table-cell");
    }
    if (maxRow < 0) add("table:table-row").append_child("table:table-cell");

    if (m_onePageWide) {
        // The printed columns: up to the last one that shows a text or a frame.
        int lastPrinted = -1;
        for (const auto& [at, cell] : m_cells) {
            // Cells that merely carry a template style do not widen the printed area.
            if (!cell.text.isEmpty() || cell.framed) lastPrinted = std::max(lastPrinted, at.second);
        }
        // Read after the fitted styles were added, so their widths are included. Styles without a
        // readable column width give 0 and are left out.
        std::map<std::string, double> styleWidths;
        for (pugi::xml_node s : automatic.children("style:style")) {
            const double cm = centimetres(s.child("style:table-column-properties").attribute("style:column-width").value());
            if (cm > 0) styleWidths[s.attribute("style:name").value()] = cm;
        }
        double width = 0;
        for (int c = 0; c <= lastPrinted; ++c) {
            auto known = styleWidths.find(columnStyle(c));
            // Two columns of 4.5 cm and one without a known width add up to 4.5 + 4.5 + 2.258 =
            // 11.258 cm.
            width += known == styleWidths.end() ? kDefaultColumnWidth : known->second;
        }
        // The page style is the one the table's style names; a table that names none prints on "Default".
        std::string master = "Default";
        const std::string tableStyle = table.attribute("table:style-name").value();
        if (!tableStyle.empty()) {
            pugi::xml_node s = automatic.find_child_by_attribute("style:style", "style:name", tableStyle.c_str());
            // A style that was not found is a null node and gives an empty string, which leaves
            // "Default" in force.
            const char* named = s.attribute("style:master-page-name").value();
            if (*named) master = named;
        }
        pugi::xml_document styles = parsePart(m_package, "styles.xml", path);
        writePageStyle(styles, master, width);
        // styles.xml is replaced just in this branch; otherwise the template's part stays as it
        // was.
        m_package.setPart("styles.xml", serialise(styles));
    }

    // The saved file is a spreadsheet, whatever the template was.
    m_package.setPart("mimetype", QByteArray(kSpreadsheetType));
    pugi::xml_document manifest;
    const bool hasManifest = m_package.has("META-INF/manifest.xml")
        && manifest.load_buffer(m_package.part("META-INF/manifest.xml").constData(),
                                static_cast<size_t>(m_package.part("META-INF/manifest.xml").size()));
    pugi::xml_node list = manifest.child("manifest:manifest");
    if (!hasManifest || !list) {
        // Clears whatever a failed or unsuitable parse left behind before a new manifest is built.
        manifest.reset();
        pugi::xml_node decl = manifest.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "UTF-8";
        list = manifest.append_child("manifest:manifest");
        list.append_attribute("xmlns:manifest") = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
        list.append_attribute("manifest:version") = "1.2";
    }
    // Updates the media type of an existing entry or adds the entry, so repeated saves do not pile
    // up duplicates.
    auto entry = [&](const char* fullPath, const char* type) {
        pugi::xml_node e;
        for (pugi::xml_node n : list.children("manifest:file-entry")) {
            if (std::string(n.attribute("manifest:full-path").value()) == fullPath) e = n;
        }
        if (!e) {
            e = list.append_child("manifest:file-entry");
            e.append_attribute("manifest:full-path") = fullPath;
        }
        pugi::xml_attribute a = e.attribute("manifest:media-type");
        if (!a) a = e.append_attribute("manifest:media-type");
        a = type;
    };
    // The entry "/" stands for the package itself and has to agree with the mimetype part set
    // above.
    entry("/", kSpreadsheetType);
    entry("content.xml", "text/xml");
    entry("styles.xml", "text/xml");
    m_package.setPart("META-INF/manifest.xml", serialise(manifest));
    m_package.setPart("content.xml", serialise(content));
    // Comes last, once all changed parts have been handed to the package.
    m_package.save(path);
}

}  // namespace office

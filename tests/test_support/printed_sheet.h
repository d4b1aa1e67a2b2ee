#pragma once
// How a saved spreadsheet prints: the page set-up, page breaks and hidden rows read from the file's
// XML, the printed scale worked out from them as LibreOffice works it out, and the framed boxes of a
// row, so that tests can hold a printout to one readable page width and to boxes that line up.

#include "office/package.h"
#include "office/workbook.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <vector>

namespace printed {

// A4 (and A3, the spreadsheet programs' paper 8) in centimetres, and the width LibreOffice gives a column
// of one character of the default font.
constexpr double kPaperShort = 21.0, kPaperLong = 29.7, kA3Long = 42.0;
constexpr double kCmPerCharacter = 0.196;
constexpr double kDefaultColumnCm = 1.699;
constexpr double kDefaultRowPoints = 12.75;
constexpr double kCmPerInch = 2.54, kCmPerPoint = 2.54 / 72;

inline pugi::xml_document parse(const QByteArray& bytes)
{
    pugi::xml_document doc;
    doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()));
    return doc;
}

// The page set-up of the first worksheet of a workbook (.xlsx).
struct Sheet {
    bool landscape = false;
    bool a3 = false;                      // A3 paper, else A4
    bool fitted = false;                  // scaled to a number of pages
    int pagesWide = 1, pagesHigh = 1;     // when fitted; 0 pages high: as many as the rows take
    int scale = 100;                      // when not fitted
    double left = 0, right = 0, top = 0, bottom = 0;  // margins, cm
    std::set<int> pageStarts;             // rows after a manual page break
    std::set<int> hidden;                 // rows that neither show nor print
    std::map<int, double> heights;        // rows of their own height, points
    std::map<int, double> widths;         // columns of their own width, characters
    int lastRow = 0, lastColumn = 0;      // of the cells holding a value or a look
    std::set<int> used;                   // rows with a cell holding a value or a look
    int titlesFirst = 0, titlesLast = 0;  // the rows repeated at the top of every page below them

    double columnCm(int column) const
    {
        auto w = widths.find(column);
        return w == widths.end() ? kDefaultColumnCm : w->second * kCmPerCharacter;
    }
    double rowPoints(int row) const
    {
        auto h = heights.find(row);
        return h == heights.end() ? kDefaultRowPoints : h->second;
    }
    double paperShort() const { return a3 ? kPaperLong : kPaperShort; }
    double paperLong() const { return a3 ? kA3Long : kPaperLong; }
    double printableWidth() const { return (landscape ? paperLong() : paperShort()) - left - right; }
    double printableHeight() const { return (landscape ? paperShort() : paperLong()) - top - bottom; }
    // The width of columns A to the last one printed, at full size, cm.
    double printedWidth() const
    {
        double cm = 0;
        for (int c = 1; c <= lastColumn; ++c) cm += columnCm(c);
        return cm;
    }
    // What the page's width makes of the sheet: 1 when it fits at full size; LibreOffice scales by
    // whole percents, down. A sheet's own scale prints within 10 and 400 %.
    double scaleToWidth() const
    {
        if (!fitted) return std::clamp(scale, 10, 400) / 100.0;
        return std::min(1.0, std::floor(100 * printableWidth() * std::max(1, pagesWide) / printedWidth()) / 100);
    }
    // The rows printed on each page, from a page start (or row 1) to the next.
    std::vector<std::vector<int>> pages() const
    {
        std::vector<std::vector<int>> out(1);
        for (int r = 1; r <= lastRow; ++r) {
            if (pageStarts.count(r)) out.emplace_back();
            if (!hidden.count(r)) out.back().push_back(r);
        }
        return out;
    }
    // A sheet fitted to a number of pages tall is laid out by the programs themselves: they leave its
    // manual breaks aside and print it at the largest whole percent, 10 at the least, at which its rows
    // take no more pages.
    bool ownLayout() const { return fitted && pagesHigh > 0; }
    double printScale() const
    {
        const double wide = scaleToWidth();
        if (!ownLayout()) return wide;
        for (int percent = static_cast<int>(std::lround(wide * 100)); percent > 10; --percent) {
            if (printedPages(percent / 100.0).size() <= static_cast<size_t>(pagesHigh)) return percent / 100.0;
        }
        return std::min(wide, 0.1);
    }
    // The rows of each printed page as the spreadsheet programs lay them out: a page ends at a
    // manual break or where the next row would run past its foot; a page that begins below the
    // repeated rows has them at its top (they are not listed among its rows).
    std::vector<std::vector<int>> printedPages() const { return printedPages(printScale()); }
    std::vector<std::vector<int>> printedPages(double scale) const
    {
        std::vector<int> titles;
        for (int r = titlesFirst; titlesFirst > 0 && r <= titlesLast; ++r) {
            if (!hidden.count(r)) titles.push_back(r);
        }
        std::vector<std::vector<int>> out(1);
        double filled = 0;
        for (int r = 1; r <= lastRow; ++r) {
            if (hidden.count(r)) continue;
            const double h = rowPoints(r) * kCmPerPoint * scale;
            if ((pageStarts.count(r) && !ownLayout()) || (filled > 0 && filled + h > printableHeight())) {
                out.emplace_back();
                filled = titlesFirst > 0 && r > titlesLast ? printedHeight(titles, scale) : 0;
            }
            out.back().push_back(r);
            filled += h;
        }
        return out;
    }
    // The height of the printed rows at the scale, cm.
    double printedHeight(const std::vector<int>& rows) const { return printedHeight(rows, printScale()); }
    double printedHeight(const std::vector<int>& rows, double scale) const
    {
        double points = 0;
        for (int r : rows) points += rowPoints(r);
        return points * kCmPerPoint * scale;
    }
};

inline Sheet readSheet(const QString& path)
{
    const office::Package package = office::Package::open(path);
    const pugi::xml_document doc = parse(package.part("xl/worksheets/sheet1.xml"));
    const pugi::xml_node ws = doc.child("worksheet");
    Sheet s;
    s.fitted = ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool();
    const pugi::xml_node setup = ws.child("pageSetup");
    s.landscape = std::string(setup.attribute("orientation").value()) == "landscape";
    s.a3 = setup.attribute("paperSize").as_int(9) == 8;
    s.pagesWide = setup.attribute("fitToWidth").as_int(1);
    s.pagesHigh = setup.attribute("fitToHeight").as_int(1);
    s.scale = setup.attribute("scale").as_int(100);
    const pugi::xml_node margins = ws.child("pageMargins");
    s.left = margins.attribute("left").as_double(0.7) * kCmPerInch;
    s.right = margins.attribute("right").as_double(0.7) * kCmPerInch;
    s.top = margins.attribute("top").as_double(0.75) * kCmPerInch;
    s.bottom = margins.attribute("bottom").as_double(0.75) * kCmPerInch;
    // The print titles: a name of the workbook, "'Sheet'!$5:$6".
    const pugi::xml_document book = parse(package.part("xl/workbook.xml"));
    for (pugi::xml_node n : book.child("workbook").child("definedNames").children("definedName")) {
        if (std::string(n.attribute("name").value()) != "_xlnm.Print_Titles") continue;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("!\\$(\\d+):\\$(\\d+)$")).match(QString::fromUtf8(n.text().get()));
        if (m.hasMatch()) {
            s.titlesFirst = m.captured(1).toInt();
            s.titlesLast = m.captured(2).toInt();
        }
    }
    // A break's id is the last row of the page before it.
    for (pugi::xml_node b : ws.child("rowBreaks").children("brk")) s.pageStarts.insert(b.attribute("id").as_int() + 1);
    for (pugi::xml_node c : ws.child("cols").children("col")) {
        for (int i = c.attribute("min").as_int(); i <= c.attribute("max").as_int(); ++i) s.widths[i] = c.attribute("width").as_double();
    }
    for (pugi::xml_node r : ws.child("sheetData").children("row")) {
        const int row = r.attribute("r").as_int();
        if (r.attribute("hidden").as_bool()) s.hidden.insert(row);
        if (r.attribute("customHeight").as_bool()) s.heights[row] = r.attribute("ht").as_double();
        for (pugi::xml_node c : r.children("c")) {
            if (!c.first_child() && c.attribute("s").as_int() == 0) continue;
            const QString ref = QString::fromUtf8(c.attribute("r").value());
            s.lastColumn = std::max(s.lastColumn, office::Workbook::columnNumber(ref.left(ref.indexOf(QRegularExpression(QStringLiteral("\\d"))))));
            s.lastRow = std::max(s.lastRow, row);
            s.used.insert(row);
        }
    }
    return s;
}

// The page style of the first table of an OpenDocument spreadsheet.
struct OdsPage {
    bool found = false, landscape = false;
    QString pagesWide, pagesHigh;  // style:scale-to-X and -Y
};

inline OdsPage readOdsPage(const QString& path)
{
    const office::Package package = office::Package::open(path);
    const pugi::xml_document content = parse(package.part("content.xml"));
    const pugi::xml_document styles = parse(package.part("styles.xml"));
    const pugi::xml_node root = content.child("office:document-content");
    const char* tableStyle =
        root.child("office:body").child("office:spreadsheet").child("table:table").attribute("table:style-name").value();
    std::string master = root.child("office:automatic-styles")
                             .find_child_by_attribute("style:style", "style:name", tableStyle)
                             .attribute("style:master-page-name")
                             .value();
    if (master.empty()) master = "Default";
    const pugi::xml_node sroot = styles.child("office:document-styles");
    const char* layoutName = sroot.child("office:master-styles")
                                 .find_child_by_attribute("style:master-page", "style:name", master.c_str())
                                 .attribute("style:page-layout-name")
                                 .value();
    const pugi::xml_node props = sroot.child("office:automatic-styles")
                                     .find_child_by_attribute("style:page-layout", "style:name", layoutName)
                                     .child("style:page-layout-properties");
    OdsPage p;
    p.found = !props.empty();
    p.landscape = std::string(props.attribute("style:print-orientation").value()) == "landscape";
    p.pagesWide = QString::fromUtf8(props.attribute("style:scale-to-X").value());
    p.pagesHigh = QString::fromUtf8(props.attribute("style:scale-to-Y").value());
    return p;
}

// A framed box of a row: its first and last column, and whether lines close it on both sides.
struct Box {
    int first = 0, last = 0;
    bool closed = true;
    bool caption = false;  // a filled caption box
    bool operator==(const Box& o) const { return first == o.first && last == o.last && closed == o.closed; }
};

inline QString boxText(const Box& b)
{
    return office::Workbook::columnLetters(b.first) + u':' + office::Workbook::columnLetters(b.last)
           + (b.closed ? QString() : QStringLiteral(" (open)"));
}

// The merged ranges of a workbook's sheet, by the rows they cover: (first column, last column).
using Merges = std::map<int, std::vector<std::pair<int, int>>>;

inline Merges mergedRanges(const office::Workbook& b)
{
    Merges out;
    static const QRegularExpression ref(QStringLiteral("^([A-Z]+)(\\d+):([A-Z]+)(\\d+)$"));
    for (const QString& m : b.merges()) {
        const auto match = ref.match(m);
        if (!match.hasMatch()) continue;
        for (int r = match.captured(2).toInt(); r <= match.captured(4).toInt(); ++r) {
            out[r].emplace_back(office::Workbook::columnNumber(match.captured(1)), office::Workbook::columnNumber(match.captured(3)));
        }
    }
    return out;
}

// The boxes of a row from column A to the last: a merged range reads as one cell, with its left
// line from its first cell and its right line from its last; neighbours with lines above and below
// and no line between them read as one box, so two cells drawn as one count as one.
inline std::vector<Box> rowBoxes(const office::Workbook& b, int row, int lastColumn, const Merges& merges)
{
    struct Unit {
        int first, last;
        bool framed, left, right, filled;
    };
    static const std::vector<std::pair<int, int>> none;
    auto found = merges.find(row);
    const std::vector<std::pair<int, int>>& spans = found == merges.end() ? none : found->second;
    std::vector<Unit> units;
    for (int c = 1; c <= lastColumn;) {
        int last = c;
        for (const auto& [a, z] : spans) {
            if (a == c) last = z;
        }
        const office::CellFormat f = b.format(row, office::Workbook::columnLetters(c));
        const office::CellFormat g = last == c ? f : b.format(row, office::Workbook::columnLetters(last));
        units.push_back({c, last, f.top && f.bottom, f.left, g.right, f.filled});
        c = last + 1;
    }
    std::vector<Box> boxes;
    for (size_t i = 0; i < units.size(); ++i) {
        if (!units[i].framed) continue;
        const bool lineBefore = units[i].left || (i > 0 && units[i - 1].right);
        size_t j = i;
        while (j + 1 < units.size() && units[j + 1].framed && !units[j].right && !units[j + 1].left) ++j;
        const bool lineAfter = units[j].right || (j + 1 < units.size() && units[j + 1].left);
        boxes.push_back({units[i].first, units[j].last, lineBefore && lineAfter, units[i].filled});
        i = j;
    }
    return boxes;
}

inline std::vector<Box> rowBoxes(const office::Workbook& b, int row, int lastColumn)
{
    return rowBoxes(b, row, lastColumn, mergedRanges(b));
}

}  // namespace printed

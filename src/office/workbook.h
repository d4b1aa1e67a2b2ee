#pragma once

#include "office/package.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class QDateTime;

namespace office {

// How a cell looks, as far as the documents set it.
struct CellFormat {
    enum class Horizontal { General, Left, Center, Right };
    bool bold = false;
    bool filled = false;  // a background fill (the documents only ever remove it)
    bool wrap = false;
    bool verticalCenter = false;
    Horizontal horizontal = Horizontal::General;
    // Thin black lines on these edges of the cell.
    bool left = false, right = false, top = false, bottom = false;
    bool italic = false;
    QString fontName;       // the face, "Arial"
    double fontSize = 0;    // points; 0 when the font keeps the workbook's default size
    int numberFormat = 0;   // a built-in number format (0 general, 22 date and time)
};

// A workbook (.xlsx) made from a template, of which the first worksheet is filled: cell values,
// merges, row heights, row insertion and the look of cell ranges. Rows are numbered from 1 and
// columns are letters ("A" .. "XFD").
class Workbook {
public:
    // Opens the template; throws office::Error when it cannot be read.
    static Workbook open(const QString& path);
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    void setNumber(int row, const QString& column, double value);
    void setText(int row, const QString& column, const QString& text);
    // Typed input, as a user types into a cell: a text that reads as a number (a decimal point or
    // comma, a sign, an exponent) becomes that number; anything else, dates included, stays text.
    void setValue(int row, const QString& column, const QString& typed);
    static std::optional<double> typedNumber(const QString& typed);
    // A date and time, shown "dd.mm.yyyy hh:mm".
    void setDateTime(int row, const QString& column, const QDateTime& when);
    // A formula without its "=" ("SUM(H3:H12)"). The sums of ranges it holds are worked out when the
    // workbook is saved and stored with it, so a reader shows them without recalculating.
    void setFormula(int row, const QString& column, const QString& formula);
    QString formula(int row, const QString& column) const;
    // The cell's value as text: a text as it is, a number in the general form with the decimal
    // comma, empty for an empty cell.
    QString text(int row, const QString& column) const;
    bool isNumber(int row, const QString& column) const;

    // Merges a range such as "B5:E5".
    void merge(const QString& range);
    QStringList merges() const;
    void setRowHeight(int row, double points);
    double rowHeight(int row) const;  // 0 when the row keeps the sheet's default
    // Makes the row as high as the text of the cell in `first` takes when it wraps in the box of the
    // columns first..last (a merged cell does not grow by itself in the spreadsheet programs); a row
    // as high already stays as it is.
    void fitRowToText(int row, const QString& first, const QString& last);
    // Inserts count empty rows before the row; the rows from there on move down with their values,
    // merges and heights. The new rows take the look (cell formats and height) of the row that
    // stood at that place, so lines inserted into a template's line row look like it. Page breaks and
    // print titles below the place move with their rows.
    void insertRows(int row, int count);
    // Copies the block of rows first..last, columns firstColumn..lastColumn, to the rows from `to` on:
    // values, formulas (their row references moved with the block), cell formats, row heights and
    // the merges that lie inside the block. What the target cells held is replaced.
    void copyBlock(int first, int last, const QString& firstColumn, const QString& lastColumn, int to);
    // The name of the filled worksheet; names the workbook gives its cells follow it.
    void setSheetName(const QString& name);
    QString sheetName() const;
    // The paper the sheet is printed on, by the spreadsheet programs' number (9 is A4).
    void setPaperSize(int size);
    int paperSize() const;  // 0 when the sheet names none
    // A printed page begins at the row (a manual page break above it).
    void addRowBreak(int row);
    // The rows that begin the printed pages after the first, as the spreadsheet programs lay out the
    // sheet by its paper, orientation, margins and scale (fitted to pages wide and tall, or its own), its
    // row heights, hidden rows, manual breaks and the rows repeated at the top of the pages after them. A
    // sheet fitted to a number of pages tall has the pages the programs lay out by themselves: they leave
    // its manual breaks aside.
    // The page is reckoned so that it never holds more than LibreOffice or Excel prints on it: the
    // sheet as narrow and so as large as either program makes it, row heights rounded up to whole
    // screen pixels, the page header and footer in the margins.
    std::vector<int> pageStarts() const;
    // Rows printed again at the top of each page that begins among the rows first..last (a table's
    // captions under a table of its own), as copies put into the sheet: a sheet repeats one range
    // of rows by itself, its print titles.
    struct RepeatedRows {
        int captionFirst = 0, captionLast = 0;
        int first = 0, last = 0;
    };
    // Lays out every printed page and fixes it with a manual break before its first row, so that the
    // spreadsheet programs break where the sheet says. Each group of rows (first, last) prints on one
    // page: a page that would end inside a group begins at the group's first row instead; a group
    // higher than a page breaks where it must. The repeated rows are copied to the pages they head
    // (the rows below them move down, with their merges, formulas, breaks and print titles). A sheet
    // fitted to a number of pages tall is set to print at a fixed scale instead, the largest whole percent
    // (10 at the least) at which its groups, kept whole, take no more pages than it is fitted to: the
    // programs would lay out a fitted sheet themselves, leaving its manual breaks aside.
    void keepTogether(const std::vector<std::pair<int, int>>& groups, const std::vector<RepeatedRows>& repeated = {});
    // The rows repeated at the top of every printed page ("$1:$2").
    void setPrintTitleRows(int first, int last);
    QString printTitleRows() const;
    // The left part of the page header, with the header codes of the spreadsheet programs
    // (&"Arial,Bold"&10 ...); lines are separated by '\n'.
    void setLeftHeader(const QString& text);
    QString leftHeader() const;
    // Sets the column's width to its widest text (cells merged across columns do not count).
    void autofitColumn(const QString& column);
    // autofitColumn for each of the columns in turn (or those numbered first..last), the sheet read
    // once for all of them.
    void autofitColumns(const QStringList& columns);
    void autofitColumns(int first, int last);
    double columnWidth(const QString& column) const;  // 0 when the column keeps the default width

    CellFormat format(int row, const QString& column) const;
    // Changes the look of every cell of the rectangle from first to last ("A5", "I12").
    void changeFormat(const QString& first, const QString& last, const std::function<void(CellFormat&)>& change);

    // Saves as a workbook at the path (through a temporary file).
    void saveAs(const QString& path);

    static int columnNumber(const QString& letters);
    static QString columnLetters(int number);

private:
    Workbook();
    pugi::xml_node rowNode(int row, bool create) const;
    pugi::xml_node cellNode(int row, int column, bool create) const;
    QString cellText(pugi::xml_node cell) const;
    void setFittedWidth(int column, double widest);
    void indexRows() const;
    // A merged range as read from its reference: the first corner as written, then the other.
    struct Range {
        int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
    };
    void indexMerges();
    void indexMerge(const std::string& ref, const Range& range);
    void addMerge(const std::string& ref, const Range& range);
    int styleIndex(const CellFormat& f, int baseXf);
    int addStyle(const CellFormat& f, int baseXf);
    CellFormat decode(int xf) const;
    CellFormat decodeStyle(int xf) const;
    void moveFormulaRows(const std::function<int(int)>& moved);
    // Makes room for rows inserted at several places in one pass: each row at or below a place moves
    // down by the count of every place at or above it, with its cells, merges, formula references,
    // page breaks and print titles. The places are sorted, each with its count of rows.
    void openRows(const std::vector<std::pair<int, int>>& places);
    // The sheet's page set-up, made in its place when it has none.
    pugi::xml_node pageSetup();
    // How the sheet prints (see pageStarts) and the pages of its rows.
    struct PageFrame;
    PageFrame pageFrame() const;
    struct PageLayout;
    static PageLayout layOut(const PageFrame& frame, const std::vector<std::pair<int, int>>& groups,
                             const std::vector<RepeatedRows>& repeated);
    void refreshSums();

    Package m_package;
    std::unique_ptr<pugi::xml_document> m_sheet;
    std::unique_ptr<pugi::xml_document> m_styles;
    QStringList m_sharedStrings;
    // The rows of the sheet by number, and the cell formats already made for a look on a base.
    mutable std::map<int, pugi::xml_node> m_rows;
    std::map<std::string, int> m_styleCache;
    mutable std::map<int, CellFormat> m_decoded;
    // The room of the columns first..last that a row's text wraps in, points; forgotten when a width is set.
    std::map<std::pair<int, int>, double> m_rooms;
    // The sheet's merges, read once and kept in step with it, so that a block copy (once for every line
    // of a report) finds the merges of its rows without reading all of them again. The ranges are in
    // the sheet's order; those that run downwards are found by their first row (the others, written
    // bottom to top, are few and looked at always). The references, as written, keep an equal merge
    // from being made twice.
    std::vector<Range> m_merges;
    std::multimap<int, size_t> m_mergesByRow;
    std::vector<size_t> m_upwardMerges;
    std::unordered_set<std::string> m_mergeRefs;
    // The error of the first merge that reads as no range, and how many merges come before it: a block
    // copy makes those of its merges that come before it and then fails.
    QString m_badMerge;
    size_t m_badMergeAt = 0;
    std::unique_ptr<pugi::xml_document> m_book;
    std::string m_bookPart;
    std::string m_sheetPart;
    std::string m_stylesPart;
};

}  // namespace office

#pragma once

#include "forms/string_grid.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace app {
class MainWindow;
}

namespace documents {

class Documents;

// The quick printout: a banded one-table report of the displayed estimate lines on A4 landscape
// pages. The model holds what every band shows; the view draws it (in pixels of a 1047-pixel band,
// scaled to the printable width) and prints it.
namespace quickprint {

constexpr int kBandWidth = 1047;
constexpr int kHeaderHeight = 50, kDetailHeight = 18, kSummaryHeight = 39, kFooterHeight = 41;
constexpr int kTitlesTop = 30;  // the column titles within the page header
constexpr double kMarginMm = 10;
// The printable height of an A4 landscape page in band pixels: 190 mm at 1047 pixels for 277 mm.
constexpr int kPageHeight = 718;

struct Title {
    int left;
    const char16_t* text;
};
inline constexpr Title kTitles[] = {
    {0, u"№"},          {30, u"Наименование"}, {322, u"D1,A,B,мм"}, {398, u"D2,C,D,мм"}, {554, u"Матер"},
    {666, u"Толщ."},    {714, u"Кол."},        {760, u"Длина, мм"}, {908, u"Sфакт,м2"},  {980, u"Вес, кг."},
};

// The ten detail fields by their usual left edge (a column whose widest text needs more room widens,
// and the name gives it up); the length is printed a point smaller and the name wraps.
inline constexpr int kDetailLefts[] = {0, 30, 322, 398, 554, 668, 716, 760, 910, 980};
constexpr int kFieldCount = 10;
constexpr int kNameField = 1, kLengthField = 7, kAreaField = 8, kWeightField = 9;
constexpr int kFieldFontSize = 10, kLengthFontSize = 9;
// The room kept on both sides of a field's text, so that it meets neither its neighbour's text nor the
// border around the line.
constexpr int kFieldPadding = 4;
constexpr int kSummaryLabelLeft = 0, kAreaTotalLeft = 910, kWeightTotalLeft = 974;
constexpr int kFooterTextLeft = 0, kFooterValueLeft = 48, kFooterPhoneLeft = 300, kFooterPictureLeft = 942;
constexpr int kPictureWidth = 104, kPictureHeight = 40;

}  // namespace quickprint

struct QuickPrintReport {
    QString fileName;  // after "Файл: " in the page header; empty for an estimate never saved
    std::vector<std::array<QString, quickprint::kFieldCount>> lines;
    QString areaTotal, weightTotal;
    // The footer: "Сайт: " site, "E-mail: " email, and the two phone lines in the middle.
    QString site, email, phone1, phone2;
};

// One printed page: the page header, these detail lines, the summary when it falls on this page,
// and the page footer at the bottom.
struct QuickPrintPage {
    int firstLine = 0;
    int lineCount = 0;
    bool summary = false;
    bool operator==(const QuickPrintPage&) const = default;
};
// The pages of a report whose detail bands are so high (band pixels; a band grows with a name that
// wraps): as many lines as fit between header and footer, and the summary after the last line, on a
// page of its own when it no longer fits. A line higher than a whole page still gets a page. An empty
// report is one page with the header, the summary and the footer.
inline std::vector<QuickPrintPage> QuickPrintPages(const std::vector<int>& lineHeights)
{
    using namespace quickprint;
    const int room = kPageHeight - kHeaderHeight - kFooterHeight;
    const int count = static_cast<int>(lineHeights.size());
    std::vector<QuickPrintPage> pages;
    int line = 0;
    do {
        QuickPrintPage page{line, 0, false};
        int used = 0;
        while (line < count && (page.lineCount == 0 || used + lineHeights[static_cast<size_t>(line)] <= room)) {
            used += lineHeights[static_cast<size_t>(line)];
            ++line;
            ++page.lineCount;
        }
        page.summary = line == count && room - used >= kSummaryHeight;
        pages.push_back(page);
    } while (line < count);
    if (!pages.back().summary) pages.push_back({count, 0, true});
    return pages;
}

// The pages of so many lines of one text line each.
inline std::vector<QuickPrintPage> QuickPrintPages(int lineCount)
{
    return QuickPrintPages(std::vector<int>(static_cast<size_t>(lineCount), quickprint::kDetailHeight));
}

// The footer's four lines from the file `Data\FastPrint.inf`, missing lines empty. Throws
// util::FileError when the file cannot be read.
QStringList ReadQuickPrintFooter(const QString& path);

// Copies the displayed lines (rows 1 to RowCount - 2 of height 2 or more) of the estimate grid into
// the copy grid and makes the report from them: the ten fields of each line and the sums of the
// actual area (column 14) and the total weight (column 29). A cell of those two that is not a
// number throws util::ConversionError. `tableFile` is the estimate's path (its name after the last
// folder separator goes to the header).
QuickPrintReport BuildQuickPrint(const forms::StringGrid& glavtab, forms::StringGrid& copyTab, const QString& tableFile,
                                 const QStringList& footer);

// "Быстрая печать": the menu items `N43` and `N45`.
class QuickPrint {
public:
    QuickPrint(app::MainWindow& w, Documents& documents);
    // `N43Click`.
    void N43Click();

    // Shows the report in the print preview; set by the view (nothing is shown without it).
    std::function<void(const QuickPrintReport&)> preview;
    const QuickPrintReport& lastReport() const { return m_last; }

private:
    app::MainWindow& m_w;
    Documents& m_docs;
    QuickPrintReport m_last;
};

}  // namespace documents

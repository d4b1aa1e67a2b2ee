// The price lists as they print: every kind's workbook prints upright and one page wide at a
// readable scale, each page of the list on a sheet of its own with one date line, its tables under
// the heading, each drawn as one box, and every box of its tables under a caption box of the same
// columns.
#include "calc/calc_fixture.h"

#include "office/workbook.h"
#include "pricelists/generator.h"
#include "test_support/printed_sheet.h"

#include <QFile>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Each framed box of a printed row against the caption box above it: the nearest printed row above
// with a caption over any of its columns must have one over exactly its columns.
QStringList boxesWithoutTheirCaption(const office::Workbook& book, const printed::Sheet& sheet)
{
    QStringList faults;
    const printed::Merges merges = printed::mergedRanges(book);
    std::vector<std::pair<int, std::vector<printed::Box>>> captionRows;  // the nearest last
    for (int row = 1; row <= sheet.lastRow; ++row) {
        if (sheet.hidden.count(row)) continue;
        const std::vector<printed::Box> boxes = printed::rowBoxes(book, row, sheet.lastColumn, merges);
        if (!boxes.empty() && boxes.front().caption) {
            captionRows.emplace_back(row, boxes);
            continue;
        }
        for (const printed::Box& box : boxes) {
            const printed::Box* caption = nullptr;
            for (auto it = captionRows.rbegin(); it != captionRows.rend() && !caption; ++it) {
                for (const printed::Box& c : it->second) {
                    if (c.first <= box.last && box.first <= c.last) caption = &c;
                }
            }
            if (!caption || !(*caption == box) || !box.closed) {
                faults << u"row %1: %2 under %3"_s.arg(row).arg(printed::boxText(box),
                                                           caption ? printed::boxText(*caption) : u"nothing"_s);
            }
        }
    }
    // The first of them tell enough.
    if (faults.size() > 12) faults = faults.mid(0, 12) << u"and %1 more"_s.arg(faults.size() - 12);
    return faults;
}

// Tables drawn apart: in a row of captions, boxes with an empty gap between them narrower than
// this read as one table broken by an empty column.
constexpr double kTablesApartCm = 0.9;

// Each table prints as one box: the caption boxes of a row stand side by side, or a clear gap apart,
// and a table's captions are more than one (a size and its value), so that a lone caption box is
// a table split apart by empty columns.
QStringList tablesInPieces(const office::Workbook& book, const printed::Sheet& sheet)
{
    QStringList faults;
    const printed::Merges merges = printed::mergedRanges(book);
    std::vector<int> printedRows;
    for (const std::vector<int>& page : sheet.pages()) printedRows.insert(printedRows.end(), page.begin(), page.end());
    for (size_t i = 0; i < printedRows.size(); ++i) {
        const int row = printedRows[i];
        std::vector<printed::Box> captions;
        for (const printed::Box& b : printed::rowBoxes(book, row, sheet.lastColumn, merges)) {
            if (b.caption) captions.push_back(b);
        }
        if (captions.empty()) continue;
        // The captions of columns: the row under them holds their boxes, not more captions.
        bool columns = false;
        if (i + 1 < printedRows.size()) {
            for (const printed::Box& b : printed::rowBoxes(book, printedRows[i + 1], sheet.lastColumn, merges)) columns = columns || !b.caption;
        }
        int run = 1;
        for (size_t k = 0; k < captions.size(); ++k) {
            const bool last = k + 1 == captions.size();
            const bool joined = !last && captions[k + 1].first == captions[k].last + 1;
            if (!last && !joined) {
                double gap = 0;
                for (int c = captions[k].last + 1; c < captions[k + 1].first; ++c) gap += sheet.columnCm(c);
                if (gap < kTablesApartCm) {
                    faults << u"row %1: %2 and %3 %4 cm apart"_s.arg(row).arg(printed::boxText(captions[k]),
                                                                         printed::boxText(captions[k + 1])).arg(gap, 0, 'f', 2);
                }
            }
            if (joined) {
                ++run;
                continue;
            }
            if (columns && run == 1) faults << u"row %1: %2 alone"_s.arg(row).arg(printed::boxText(captions[k]));
            run = 1;
        }
    }
    return faults;
}

// The pages as a reader meets them: on each, at most one empty row between two printed rows (so the
// tables start under the heading and follow one another without a band of blank paper), and one
// line with the prices' date.
QStringList pagesWithBandsOrDates(const office::Workbook& book, const printed::Sheet& sheet)
{
    QStringList faults;
    for (const std::vector<int>& page : sheet.pages()) {
        int empty = 0, dates = 0;
        for (int row : page) {
            if (!sheet.used.count(row)) {
                ++empty;
                continue;
            }
            if (empty > 1) faults << u"%1 empty rows above row %2"_s.arg(empty).arg(row);
            empty = 0;
            for (int c = 1; c <= sheet.lastColumn; ++c) {
                const QString text = book.text(row, office::Workbook::columnLetters(c));
                if (text == u"Дата:"_s || text == u"Цены на:"_s) ++dates;
            }
        }
        if (dates != 1) faults << u"%1 date lines on the page of row %2"_s.arg(dates).arg(page.front());
    }
    return faults;
}

}  // namespace

class PriceListPrintout : public CalcTest {
public:
    forms::Form& form7() const { return w().window(u"TForm7"_s); }
    // Runs the kind of the radio button into a workbook of the test's folder.
    QString run(const QString& radio, const QString& templ)
    {
        if (!generator) {
            generator = pricelists::installPriceLists(w());
            w().openDocument = [](const QString&, std::function<void()>) {};
        }
        QFile::remove(data(templ));
        EXPECT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/") + templ, data(templ)));
        for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "sRadioButton1", "sRadioButton2"}) {
            form7().radio(QString::fromUtf8(r)).setChecked(false);
        }
        form7().radio(radio).setChecked(true);
        const QString path = dir.filePath(radio + u".xlsx"_s);
        generator->makePriceList(pricelists::chosenKind(form7()), path);
        return path;
    }

    std::unique_ptr<pricelists::Generator> generator;
};

TEST_F(PriceListPrintout, EachKindPrintsItsPagesOnePageWideWithEveryBoxUnderItsCaption)
{
    // The pages are those of the date cells; the galvanised list's second date of the seal page
    // (AG933, the consumables') lies in the hidden rows that close that page.
    const std::set<int> galvanised{56, 111, 166, 221, 276, 331, 386, 441, 496, 550, 605, 660, 714, 769, 824, 878, 988};
    const std::set<int> stainless{56, 107, 162, 217, 272};
    const std::set<int> chimneys{50, 103};
    // The wholesale lists as the runs write them; the retail templates, which are laid out alike, as
    // they stand.
    const struct {
        const char16_t* radio;  // run by it, or null
        const char16_t* templ;
        const std::set<int>& pages;
    } kinds[] = {
        {u"RadioButton1", u"PrOzin.xlsx", galvanised},   {nullptr, u"PrOzinMagaz.xlsx", galvanised},
        {u"RadioButton3", u"PrNerg.xlsx", stainless},    {nullptr, u"PrNergMagaz.xlsx", stainless},
        {u"sRadioButton1", u"Dym.xlsx", chimneys},       {nullptr, u"DymMagaz.xlsx", chimneys},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(QString::fromUtf16(kind.templ).toStdString());
        const QString templ = QString::fromUtf16(kind.templ);
        const QString path = kind.radio ? run(QString::fromUtf16(kind.radio), templ) : QStringLiteral(STAVLO_TEST_DATA "/") + templ;
        const printed::Sheet sheet = printed::readSheet(path);
        const office::Workbook book = office::Workbook::open(path);

        // Upright, one page wide, as many pages high as the list has.
        EXPECT_FALSE(sheet.landscape);
        EXPECT_TRUE(sheet.fitted);
        EXPECT_EQ(sheet.pagesWide, 1);
        EXPECT_EQ(sheet.pagesHigh, 0);
        EXPECT_GE(sheet.scaleToWidth(), 0.7) << sheet.printedWidth() << " cm wide";

        // The title row, then the first page; each further page on a sheet of its own, and whole on it.
        const int first = *kind.pages.begin();
        EXPECT_EQ(sheet.pageStarts, std::set<int>(std::next(kind.pages.begin()), kind.pages.end()));
        EXPECT_FALSE(sheet.hidden.count(1));
        for (int r = 2; r < first; ++r) EXPECT_TRUE(sheet.hidden.count(r)) << r;
        for (int r : kind.pages) EXPECT_FALSE(sheet.hidden.count(r)) << r;
        for (const std::vector<int>& page : sheet.pages()) {
            ASSERT_FALSE(page.empty());
            EXPECT_LE(sheet.printedHeight(page), sheet.printableHeight()) << "the page of row " << page.back();
        }

        EXPECT_EQ(boxesWithoutTheirCaption(book, sheet), QStringList());
        EXPECT_EQ(tablesInPieces(book, sheet), QStringList());
        EXPECT_EQ(pagesWithBandsOrDates(book, sheet), QStringList());
    }
}

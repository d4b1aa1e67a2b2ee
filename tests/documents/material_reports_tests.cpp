#include "documents/material_reports.h"
#include "documents_fixture.h"
#include "test_support/printed_sheet.h"
#include "util/numbers.h"
#include "calc/ducts/controls.h"

#include <QSet>

using namespace documents;
namespace col = estimate::col;

namespace {

class MaterialReportsTest : public DocumentsTest {
public:
    // A duct of galvanised sheet: two rows of one article (they consolidate), a hidden rivet row,
    // a special item and a flexible insert of its own class.
    void estimate()
    {
        for (const char16_t* q : {u"2", u"3"}) {
            row({{col::Name, u"Воздуховод"}, {col::Size1, u"500x300"}, {col::Material, u"Оцинк."}, {col::Thickness, u"0,5"},
                 {col::Quantity, q}, {col::Unit, u"шт."}, {col::Length, u"1250"}, {col::AreaTotal, u"1,5"},
                 {col::AreaActual, u"1,75"}, {col::DiscountedTotal, u"300"}, {col::Cost, u"100,5"}, {col::Labour, u"20,25"},
                 {col::NetWeight, u"6,5"}, {col::ActualWeight, u"7"}, {col::MaterialClass, u"1006"},
                 {col::ProductType, u"10023"}, {col::MaterialCode, u"00002075"}, {41, u"1,5"}, {col::Article, u"10023SAB"}});
        }
        row({{col::MaterialCode, u"22040208"}, {col::Quantity, u"8"}, {col::MaterialClass, u"1112"}}, 0);
        row({{col::Name, u"Решетка"}, {col::Quantity, u"1"}, {col::Unit, u"шт."}, {col::ProductType, u"30200"},
             {col::NetWeight, u"2,5"}, {col::MaterialCode, u"99999999"}});
    }
    office::Workbook book(const char* file) const { return office::Workbook::open(dir.filePath(QString::fromUtf8(file))); }
    // Rectangular ducts of their own sizes, priced by the calculator: each a line of the report.
    void priceDucts(int lines, int first = 0)
    {
        for (int i = first; i < first + lines; ++i) {
            const QByteArray a = QByteArray::number(200 + 10 * (i % 50)), b = QByteArray::number(100 + 50 * (i / 50));
            const QByteArray quantity = QByteArray::number(1 + i % 4);
            set({{calc::ducts::LabeledEdit1, a.constData()}, {calc::ducts::LabeledEdit2, b.constData()},
                 {calc::ducts::LabeledEdit3, "2500"}, {calc::ducts::LabeledEdit144, quantity.constData()}});
            press(calc::ducts::Button1);
        }
    }
    // The framed boxes of a row as printed ("Q:R"), from the column on.
    static QStringList boxes(const office::Workbook& b, int row, const char* from, int lastColumn)
    {
        QStringList out;
        for (const printed::Box& box : printed::rowBoxes(b, row, lastColumn)) {
            if (box.first >= office::Workbook::columnNumber(QString::fromUtf8(from))) out << printed::boxText(box);
        }
        return out;
    }
    // The menu rights show the hidden reports.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        for (const char* item : {"G1", "N50", "N25", "N29"}) w().menuItem(QLatin1String(item)).setVisible(true);
    }
};

}  // namespace

TEST_F(MaterialReportsTest, TheMaterialAccountingWorkbookHoldsLinesSummaryAndTotals)
{
    estimate();
    const auto before = gridSnapshot();
    set::N41.in(w()).setChecked(true);
    ui.queue(dir.filePath(u"учет"_s));
    click("N17");  // the main menu's item runs the pop-up's command
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(gridSnapshot(), before);
    EXPECT_FALSE(set::N41.in(w()).checked());
    EXPECT_FALSE(docs->progress().visible());
    EXPECT_EQ(docs->materialReports().materialCodeCount(), 2);
    EXPECT_EQ(w().get<forms::ListBox>(u"SpisKodM"_s).items(), (QStringList{u"00002075"_s, u"22040208"_s}));
    ASSERT_EQ(docs->lastFiles(), QStringList{dir.filePath(u"учет.xlsx"_s)});

    // The marker row is 3; the consolidated duct and the special item make two blocks of four rows.
    const auto b = book("учет.xlsx");
    EXPECT_EQ(b.text(3, u"A"_s), QString());
    EXPECT_EQ(b.text(4, u"A"_s), u"№зак "_s);
    EXPECT_EQ(b.text(4, u"D"_s), docs->dialog().shortName());
    EXPECT_EQ(b.text(3, u"AA"_s), docs->dialog().dateText());
    EXPECT_EQ(b.text(7, u"A"_s), u"1"_s);
    EXPECT_EQ(b.text(7, u"B"_s), u"Воздуховод 500x300 Оцинк. 0,5 L=1250"_s);
    EXPECT_EQ(b.text(7, u"P"_s), u"5 шт."_s);
    EXPECT_TRUE(b.isNumber(8, u"Q"_s));
    EXPECT_EQ(b.text(8, u"Q"_s), u"3"_s);
    EXPECT_EQ(b.text(8, u"S"_s), u"201"_s);
    EXPECT_EQ(b.text(8, u"W"_s), u"3"_s);
    EXPECT_TRUE(b.isNumber(10, u"S"_s));  // the labour is a number like the cost
    EXPECT_EQ(b.text(10, u"S"_s), u"40,5"_s);
    EXPECT_EQ(b.text(10, u"U"_s), u"14"_s);
    EXPECT_EQ(b.text(11, u"A"_s), u"2"_s);
    EXPECT_EQ(b.text(11, u"B"_s), u"Решетка    "_s);
    EXPECT_TRUE(b.merges().contains(u"B11:O11"_s));  // the block's look was copied
    EXPECT_EQ(b.text(12, u"P"_s), b.text(8, u"P"_s));
    // Summary from row 3 + 4*2 + 6: two material lines, the special item, one bus-bar line.
    EXPECT_EQ(b.text(16, u"A"_s), u"Материал"_s);
    EXPECT_EQ(b.text(17, u"A"_s), u"Лист оцин."_s);
    EXPECT_EQ(b.text(17, u"T"_s), u"0,5"_s);
    EXPECT_EQ(b.text(17, u"V"_s), u"3"_s);
    EXPECT_EQ(b.text(17, u"Z"_s), u"13"_s);
    EXPECT_TRUE(b.merges().contains(u"Z17:AB17"_s));
    EXPECT_EQ(b.text(18, u"A"_s), u"Заклепки стальные - 8 штук"_s);
    EXPECT_EQ(b.text(18, u"V"_s), QString());
    EXPECT_EQ(b.text(19, u"A"_s), u"Решетка - 1 шт."_s);
    EXPECT_EQ(b.text(19, u"AC"_s), u"2,5"_s);
    EXPECT_EQ(b.text(20, u"A"_s), u"Шина монтажная 20 ОЦИН - 3 м."_s);
    EXPECT_FALSE(b.format(20, u"A"_s).bold);
    // The total line is the template's own.
    EXPECT_EQ(b.text(23, u"A"_s), u"Итого:"_s);
    EXPECT_EQ(b.text(23, u"P"_s), u"201"_s);
    EXPECT_EQ(b.text(23, u"S"_s), u"40,5"_s);
    // Each total and its caption have room for a sum of millions with its kopecks.
    for (const QString& total : {u"P"_s, u"S"_s, u"V"_s, u"X"_s, u"Z"_s, u"AC"_s}) {
        EXPECT_GE(room(b, 23, total), QStringLiteral("12345678,99").size() + 2) << total.toStdString();
        EXPECT_EQ(room(b, 22, total), room(b, 23, total)) << total.toStdString();
    }
    EXPECT_EQ(b.text(23, u"V"_s), u"3"_s);
    EXPECT_EQ(b.text(23, u"X"_s), u"3,5"_s);
    EXPECT_EQ(b.text(23, u"Z"_s), u"15,5"_s);
    EXPECT_EQ(b.text(23, u"AC"_s), u"14"_s);
}

TEST_F(MaterialReportsTest, WithoutSummaryLinesTheTotalStillLandsOnTheTemplatesTotalLine)
{
    row({{col::Name, u"Заглушка"}, {col::MaterialCode, u"12345678"}, {col::Cost, u"10"}});
    ui.queue(dir.filePath(u"пусто.xlsx"_s));
    click("N16");
    const auto b = book("пусто.xlsx");
    EXPECT_EQ(b.text(16, u"A"_s), u"Итого:"_s);
    EXPECT_EQ(b.text(16, u"P"_s), u"10"_s);
    EXPECT_EQ(b.text(15, u"P"_s), u"Себест."_s);

    ui.queue(dir.filePath(u"смена0.xlsx"_s));
    click("G1");
    const auto s = book("смена0.xlsx");
    EXPECT_EQ(s.text(5, u"A"_s), u"Итого:"_s);
    EXPECT_EQ(s.text(5, u"M"_s), u"10"_s);
}

TEST_F(MaterialReportsTest, TheShiftReportWritesMaterialAndBusBarLinesAndTheTotals)
{
    estimate();
    row({{col::Name, u"Уголок"}, {col::MaterialCode, u"323213691"}, {col::Material, u"Уголок 32х32"}, {52, u"2,5"},
         {43, u"4"}});
    const auto before = gridSnapshot();
    ui.queue(dir.filePath(u"смена.xls"_s));
    click("N50");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(gridSnapshot(), before);
    const auto s = book("смена.xls.xlsx");
    // Three material lines and two bus-bar lines from row 2; the total line three rows lower.
    EXPECT_EQ(s.text(2, u"A"_s), u"Лист оцин."_s);
    EXPECT_EQ(s.text(2, u"P"_s), u"0,5"_s);
    EXPECT_TRUE(s.isNumber(2, u"R"_s));
    EXPECT_EQ(s.text(2, u"V"_s), u"13"_s);
    EXPECT_TRUE(s.merges().contains(u"A2:O2"_s));
    EXPECT_EQ(s.text(3, u"A"_s), u"Заклепки стальные - 8 штук"_s);
    EXPECT_EQ(s.text(4, u"A"_s), u"Уголок 32х32 - 2,5 м."_s);
    EXPECT_EQ(s.text(5, u"A"_s), u"Шина монтажная 20 ОЦИН - 3 м."_s);
    EXPECT_EQ(s.text(6, u"A"_s), u"Уголок для шины ОЦИН 65 - 4 шт."_s);
    EXPECT_EQ(s.text(9, u"A"_s), u"Итого:"_s);
    EXPECT_EQ(s.text(9, u"J"_s), u"600"_s);  // the special item is no line of this report
    EXPECT_EQ(s.text(9, u"M"_s), u"201"_s);
    EXPECT_EQ(s.text(9, u"P"_s), u"40,5"_s);
    EXPECT_EQ(s.text(9, u"R"_s), u"3"_s);
    EXPECT_EQ(s.text(9, u"V"_s), u"13"_s);
    // The caption of the totals prints whole beside them, and each total and its caption have room
    // for a sum of millions with its kopecks.
    EXPECT_GE(room(s, 9, u"A"_s), 2 * QStringLiteral("Итого:").size());
    for (const QString& total : {u"J"_s, u"M"_s, u"P"_s, u"R"_s, u"T"_s, u"V"_s, u"X"_s}) {
        EXPECT_GE(room(s, 9, total), QStringLiteral("12345678,99").size() + 2) << total.toStdString();
        EXPECT_EQ(room(s, 8, total), room(s, 9, total)) << total.toStdString();
    }
}

// Ducts of one article priced A, B, B (see priceTwoProductsOfOneArticle): the accounting lists A's 2 pieces
// and B's 4 as lines of their own, and the shift report's labour is that of every line, also where A's
// line has none written (a merged line adds a figure only into a cell that holds one, so B's would be lost
// in A's line).
TEST_F(MaterialReportsTest, TwoProductsOfOneArticleStayLinesOfTheirOwn)
{
    const std::vector<int> rows = priceTwoProductsOfOneArticle();
    ASSERT_EQ(rows.size(), 3u);
    ui.queue(dir.filePath(u"учет"_s));
    click("N16");
    const auto b = book("учет.xlsx");
    EXPECT_EQ((QStringList{b.text(7, u"P"_s), b.text(11, u"P"_s)}), (QStringList{u"2 шт."_s, u"4 шт."_s}));

    grid().setCell(col::Labour, rows[0], QString());
    const double labour = util::toFloat(cell(col::Labour, rows[1])) + util::toFloat(cell(col::Labour, rows[2]));
    ui.queue(dir.filePath(u"смена"_s));
    click("G1");
    const auto s = book("смена.xlsx");
    int total = 2;
    while (total < 100 && s.text(total, u"A"_s) != u"Итого:"_s) ++total;
    EXPECT_EQ(s.text(total, u"P"_s), util::genText(labour));
    EXPECT_EQ(messages(), "");
}

TEST_F(MaterialReportsTest, EveryBoxOfALineStandsUnderACaptionBoxOfTheSameColumns)
{
    estimate();
    // The shift report: its captions in row 1; two material lines and a bus-bar line from row 2, which
    // merges only the material's cells and still shows a box under each caption.
    ui.queue(dir.filePath(u"смена.xlsx"_s));
    click("N50");
    const auto s = book("смена.xlsx");
    const QStringList captions = boxes(s, 1, "A", 25);
    EXPECT_EQ(captions, (QStringList{u"A:O"_s, u"P:Q"_s, u"R:S"_s, u"T:U"_s, u"V:W"_s, u"X:Y"_s}));
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(boxes(s, r, "A", 25), captions) << r;
    EXPECT_EQ(s.text(4, u"A"_s), u"Шина монтажная 20 ОЦИН - 3 м."_s);

    // The material report: two rows of captions over the blocks of four rows from row 7. A block's
    // first row holds the number, the description and the quantity, its second the figures under the
    // first row of captions, its fourth those under the second.
    ui.queue(dir.filePath(u"учет.xlsx"_s));
    click("N17");
    const auto b = book("учет.xlsx");
    const QStringList upper = boxes(b, 5, "A", 30), lower = boxes(b, 6, "Q", 30);
    EXPECT_EQ(upper.mid(0, 3), (QStringList{u"A:A"_s, u"B:O"_s, u"P:P"_s}));
    EXPECT_EQ(lower, (QStringList{u"Q:R"_s, u"S:T"_s, u"U:V"_s, u"W:X"_s, u"Y:Z"_s, u"AA:AB"_s, u"AC:AD"_s}));
    for (int r : {7, 11}) {
        EXPECT_EQ(boxes(b, r, "A", 30), upper.mid(0, 3)) << r;
        EXPECT_EQ(boxes(b, r + 1, "A", 30), boxes(b, 5, "Q", 30)) << r + 1;
        EXPECT_EQ(boxes(b, r + 2, "A", 30), QStringList()) << r + 2;
        EXPECT_EQ(boxes(b, r + 3, "A", 30), lower) << r + 3;
    }
    // The summary: material lines, a special item and a bus-bar line, each merged as far as its kind.
    const QStringList summary = boxes(b, 16, "A", 30);
    EXPECT_EQ(summary, (QStringList{u"A:S"_s, u"T:U"_s, u"V:W"_s, u"X:Y"_s, u"Z:AB"_s, u"AC:AD"_s}));
    for (int r = 17; r <= 20; ++r) EXPECT_EQ(boxes(b, r, "A", 30), summary) << r;
    EXPECT_EQ(b.text(20, u"A"_s), u"Шина монтажная 20 ОЦИН - 3 м."_s);
}

// A long name wraps in its box of the line's first row, and the row grows to the lines it takes, so
// that the box's lines never strike through it; a short name keeps the row one line high.
TEST_F(MaterialReportsTest, EachLinesRowIsAsHighAsItsWrappedName)
{
    const struct {
        const char16_t* name;
        int lines;  // at least, in a box of 45 characters
    } cases[] = {
        {u"Заглушка", 1},
        {u"Промежут. кроншт. со стойками Ф200 Оцинк. 2,0 мм Lст=1200 Нст=600", 2},
        {u"Промежут. кроншт. со стойками Ф200 Оцинк. 2,0 мм Lст=1200 Нст=600, шаг 1000 мм, "
         u"с анкерами и шпильками М8, окрашенный", 3},
    };
    for (const auto& c : cases) row({{col::Name, c.name}, {col::MaterialCode, u"12345678"}, {col::Cost, u"10"}});
    ui.queue(dir.filePath(u"учет.xlsx"_s));
    click("N16");
    ASSERT_EQ(messages(), "");
    const auto b = book("учет.xlsx");
    constexpr double kLine = 12.75;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int r = 7 + 4 * static_cast<int>(i);
        ASSERT_EQ(b.text(r, u"B"_s).trimmed(), QString::fromUtf16(cases[i].name));
        const double height = b.rowHeight(r) > 0 ? b.rowHeight(r) : kLine;
        if (cases[i].lines == 1) {
            EXPECT_LT(height, 2 * kLine) << r;
        } else {
            EXPECT_GE(height, cases[i].lines * kLine) << r;
        }
    }
}

// However the rows' heights make the pages fall, each line's four rows print on one page (its name
// never ends a page whose next begins with its figures), and every page the lines go on to has the
// two rows of column captions at its top.
TEST_F(MaterialReportsTest, EachLinePrintsWholeOnOnePageUnderTheRepeatedCaptions)
{
    constexpr int kLines = 30;
    for (int i = 1; i <= kLines; ++i)
        row({{col::Name, u"Ниппель"}, {col::MaterialCode, u"12345678"}, {col::Cost, u"10"}, {col::Quantity, u"1"}});
    // The first line's name takes one to four lines, so the blocks below lie at every offset from a
    // page's foot.
    const QString words = u"Воздуховод прямоугольный с ребрами жесткости "_s;
    for (int extra = 0; extra < 4; ++extra) {
        SCOPED_TRACE(extra);
        grid().setCell(col::Name, 1, u"Заглушка "_s + words.repeated(extra * 2));
        const QString path = dir.filePath(u"учет%1.xlsx"_s.arg(extra));
        ui.queue(path);
        click("N16");
        ASSERT_EQ(messages(), "");
        const auto b = office::Workbook::open(path);
        ASSERT_EQ(b.text(7 + 4 * (kLines - 1), u"A"_s), QString::number(kLines));
        const printed::Sheet sheet = printed::readSheet(path);
        EXPECT_EQ(sheet.titlesFirst, 5);
        EXPECT_EQ(sheet.titlesLast, 6);
        EXPECT_EQ(b.text(5, u"B"_s), u"Наименование, размеры, материал"_s);
        EXPECT_EQ(b.text(6, u"Q"_s), u"общ. / факт."_s);
        const std::vector<std::vector<int>> pages = sheet.printedPages();
        ASSERT_GE(pages.size(), 3u);
        const auto pageOf = [&](int r) {
            for (size_t i = 0; i < pages.size(); ++i) {
                if (std::find(pages[i].begin(), pages[i].end(), r) != pages[i].end()) return static_cast<int>(i);
            }
            return -1;
        };
        for (int i = 1; i <= kLines; ++i) {
            const int r = 3 + 4 * i;
            EXPECT_EQ(pageOf(r + 3), pageOf(r)) << "line " << i << " from row " << r;
        }
    }
}

// Rectangular ducts of their own sizes as the calculator prices them: the report fixes every page with
// a manual break, so that a printing program that fits as many rows as the page model or more breaks
// where the report does, and each break stands above a line's first row or below the lines.
TEST_F(MaterialReportsTest, EveryPageBeginsAtAManualBreakAboveALinesFirstRow)
{
    constexpr int kLines = 100;
    priceDucts(kLines);
    const QString path = dir.filePath(u"учет.xlsx"_s);
    ui.queue(path);
    click("N16");
    ASSERT_EQ(messages(), "");
    const auto b = office::Workbook::open(path);
    ASSERT_EQ(b.text(3 + 4 * kLines, u"A"_s), QString::number(kLines));
    const std::vector<int> model = b.pageStarts();
    const std::set<int> breaks = printed::readSheet(path).pageStarts;
    EXPECT_EQ(std::set<int>(model.begin(), model.end()), breaks);
    ASSERT_GE(breaks.size(), 4u);
    for (int row : breaks) {
        if (row > 3 + 4 * kLines + 3) continue;
        EXPECT_EQ((row - 7) % 4, 0) << row;
        EXPECT_EQ(b.text(row, u"A"_s), QString::number((row - 3) / 4)) << row;
    }
}

// However the workshop sets up the template's page (its own margins, another paper at a fixed scale, a
// page break of its own before the summary, a scale below the 10 % that the printing programs print at
// the least, fitted to pages tall), the report's pages are those the printing program prints, each
// beginning at a line's first row or below the lines, as many as LibreOffice 7.4 prints of the written
// report (counted once in its PDF). A sheet fitted to pages tall is printed at a fixed scale, so that
// its manual breaks hold; its lines, kept whole, take no more pages than it asks while 10 % holds them.
TEST_F(MaterialReportsTest, TheReportsPagesAreThoseItsTemplatesPageSetUpPrints)
{
    const QString templ = data(u"ShablonZakaz.xlsx"_s);
    const std::string sheetPart = "xl/worksheets/sheet1.xml";
    const QByteArray original = office::Package::open(templ).part(sheetPart);
    const auto fixed = [](const char* scale) {
        return std::vector<std::pair<const char*, const char*>>{
            {R"(<pageSetUpPr fitToPage="1"/>)", R"(<pageSetUpPr fitToPage="0"/>)"},
            {R"(fitToWidth="1" fitToHeight="0")", scale}};
    };
    struct Case {
        const char* name;
        int lines;  // the ducts priced, in the order of the cases
        std::vector<std::pair<const char*, const char*>> edits;  // of the template's sheet
        size_t printed;  // pages
    };
    const Case cases[] = {
        {"fitted a page wide and 8 tall, a few lines", 12, {{R"(fitToHeight="0")", R"(fitToHeight="8")"}}, 2},
        {"margins of its own", 100, {{R"(top="0.5" bottom="0.5")", R"(top="1.3" bottom="1.1")"}}, 14},
        {"A3 at a fixed 110 %", 100,
         {{R"(<pageSetUpPr fitToPage="1"/>)", R"(<pageSetUpPr fitToPage="0"/>)"},
          {R"(paperSize="9" orientation="landscape" fitToWidth="1" fitToHeight="0")", R"(paperSize="8" scale="110" orientation="landscape")"}},
         9},
        {"a break before the summary", 100,
         {{"</worksheet>", R"(<rowBreaks count="1" manualBreakCount="1"><brk id="11" max="16383" man="1"/></rowBreaks></worksheet>)"}},
         12},
        {"a fixed 5 %", 120, fixed(R"(scale="5")"), 2},
        {"a fixed 9 %", 120, fixed(R"(scale="9")"), 2},
        {"a fixed 10 %", 120, fixed(R"(scale="10")"), 2},
        {"fitted a page wide and 8 tall", 150, {{R"(fitToHeight="0")", R"(fitToHeight="8")"}}, 8},
        // More than a page at 10 %: the lines take the pages they need there.
        {"fitted a page wide and a page tall", 150, {{R"(fitToHeight="0")", R"(fitToHeight="1")"}}, 2},
    };
    int priced = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        priceDucts(c.lines - priced, priced);
        priced = c.lines;
        QByteArray sheet = original;
        for (const auto& [from, to] : c.edits) {
            ASSERT_TRUE(sheet.contains(from)) << from;
            sheet.replace(from, to);
        }
        office::Package package = office::Package::open(templ);
        package.setPart(sheetPart, sheet);
        package.save(templ);
        const QString path = dir.filePath(QString::fromUtf8(c.name) + u".xlsx"_s);
        ui.queue(path);
        click("N16");
        ASSERT_EQ(messages(), "");
        const auto b = office::Workbook::open(path);
        const int lastLineRow = 3 + 4 * c.lines + 3;
        ASSERT_EQ(b.text(lastLineRow - 3, u"A"_s), QString::number(c.lines));
        const printed::Sheet written = printed::readSheet(path);
        EXPECT_FALSE(written.ownLayout());
        EXPECT_LE(written.printedWidth() * written.printScale(), written.printableWidth());  // one page wide
        const std::vector<std::vector<int>> pages = written.printedPages();
        std::vector<int> printedStarts;
        for (size_t i = 1; i < pages.size(); ++i) printedStarts.push_back(pages[i].front());
        EXPECT_EQ(b.pageStarts(), printedStarts);
        EXPECT_EQ(pages.size(), c.printed);
        for (int row : printedStarts) {
            if (row > lastLineRow) continue;
            EXPECT_EQ((row - 7) % 4, 0) << row;
        }
    }
}

TEST_F(MaterialReportsTest, TheDetailedReportListsEveryRowAndSumsWithFormulas)
{
    estimate();
    grid().setCell(col::MaterialClass, 4, u"5503"_s);  // the special item's
    row({{col::Name, u"Вставка"}, {col::Material, u"Ткань"}, {col::Size2, u"Ф200"}, {col::Length, u"150"},
         {col::MaterialClass, u"1115"}, {col::ProductType, u"10030"}, {col::MaterialCode, u"00003597"},
         {col::NetWeight, u"1"}, {col::AreaTotal, u"0,5"}});
    row({{col::MaterialCode, u"00000353"}, {col::Quantity, u"3"}, {col::Length, u"2000"}, {col::MaterialClass, u"9203"}}, 0);
    const auto before = gridSnapshot();
    w().menuItem(u"N44"_s).setChecked(true);
    ui.queue(dir.filePath(u"подробно"_s));
    click("N29");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(gridSnapshot(), before);
    EXPECT_FALSE(w().menuItem(u"N44"_s).checked());
    EXPECT_FALSE(docs->progress().visible());
    EXPECT_EQ(docs->progress().suffix(), u"% Загрузка данных..."_s);
    const auto d = book("подробно.xlsx");
    // Row 1 the new summary header, row 2 the template's titles, the listing from row 3.
    EXPECT_EQ(d.text(1, u"L"_s), u"Шинка оц."_s);
    EXPECT_TRUE(d.format(1, u"L"_s).bold && d.format(1, u"L"_s).top);
    EXPECT_FALSE(d.format(1, u"A"_s).filled || d.format(1, u"A"_s).bottom);
    EXPECT_EQ(d.text(2, u"A"_s), u"Наименование"_s);
    EXPECT_EQ(d.printTitleRows(), u"$1:$2"_s);
    EXPECT_EQ(d.text(3, u"A"_s), u"Воздуховод"_s);
    EXPECT_EQ(d.text(3, u"D"_s), u"Лист оцин."_s);
    EXPECT_EQ(d.text(3, u"E"_s), u"0,5"_s);
    EXPECT_EQ(d.text(3, u"G"_s), u"1250"_s);
    EXPECT_EQ(d.text(3, u"L"_s), u"1,5/0"_s);
    EXPECT_EQ(d.text(5, u"A"_s), QString());  // the rivets have no name
    EXPECT_EQ(d.text(5, u"M"_s), u"0/0/0"_s);
    EXPECT_EQ(d.text(6, u"D"_s), u"Мягкая вставка"_s);  // the special item (99999999) is not listed
    EXPECT_EQ(d.text(6, u"J"_s), QString());
    const int last = 7;  // the bus-bar item row
    // Separator row, then the material lines in list order.
    EXPECT_EQ(d.text(last + 2, u"A"_s), u"Лист оцин."_s);
    EXPECT_EQ(d.text(last + 2, u"H"_s), u"3"_s);
    EXPECT_EQ(d.text(last + 3, u"A"_s), u"Мягкая вставка Ф200"_s);
    EXPECT_EQ(d.text(last + 3, u"G"_s), u"150"_s);
    EXPECT_EQ(d.text(last + 4, u"A"_s), u"Заклепки стальные - 8 штук"_s);
    EXPECT_EQ(d.text(last + 4, u"E"_s), u"0"_s);
    EXPECT_TRUE(d.format(last + 4, u"A"_s).bold);
    EXPECT_EQ(d.text(last + 5, u"A"_s), u"Шинка оцин. №20"_s);
    EXPECT_EQ(d.text(last + 5, u"L"_s), u"9"_s);  // 3 x 2000 mm and 1,5 m twice
    const int totals = last + 6;
    EXPECT_EQ(d.text(totals, u"A"_s), u"ИТОГО"_s);
    EXPECT_EQ(d.formula(totals, u"H"_s), u"SUM(H3:H7)"_s);
    EXPECT_EQ(d.text(totals, u"H"_s), u"3,5"_s);  // stored with its value
    EXPECT_EQ(d.text(totals, u"G"_s), u"150"_s);
    EXPECT_TRUE(d.format(totals, u"C"_s).bottom);
    EXPECT_EQ(d.format(totals + 1, u"A"_s).numberFormat, 22);
    EXPECT_TRUE(d.leftHeader().startsWith(u"&\"Arial,Bold\"&10Отчет материалов за:\n"_s));
    EXPECT_GT(d.columnWidth(u"A"_s), 0.0);
}

// Thirty ducts of their own articles, each costing 31 415,93 with 33,3 m2 and kg: added as binary
// fractions the sums come to 942477,900000001 and 998,999999999999. Each report writes the sums of the
// figures as they stand in the estimate, and no number cell with more places than its column shows.
TEST_F(MaterialReportsTest, TheThreeReportsWriteTheirSumsToThePlacesOfTheirFigures)
{
    for (int i = 0; i < 30; ++i) {
        const int r = row({{col::Name, u"Воздуховод"}, {col::Size1, u"500x300"}, {col::Material, u"Оцинк."},
                           {col::Thickness, u"0,5"}, {col::Quantity, u"1"}, {col::Unit, u"шт."}, {col::Length, u"1250"},
                           {col::RailMetres, u"33,3"}, {col::AreaTotal, u"33,3"}, {col::AreaActual, u"33,3"},
                           {col::DiscountedTotal, u"31415,93"}, {col::Cost, u"31415,93"}, {col::Labour, u"10"},
                           {col::NetWeight, u"33,3"}, {col::ActualWeight, u"33,3"}, {col::MaterialClass, u"1006"},
                           {col::ProductType, u"10023"}, {col::MaterialCode, u"00002075"}, {41, u"33,3"}});
        grid().setCell(col::Article, r, u"10023S"_s + QString::number(i));
    }
    const struct {
        const char* item;
        const char* file;
        const char16_t* totals;  // the caption of the totals row in column A
        std::vector<std::pair<const char16_t*, const char16_t*>> cells;
    } reports[] = {
        {"N17", "учет", u"Итого:", {{u"P", u"942477,9"}, {u"V", u"999"}, {u"X", u"999"}, {u"Z", u"999"}, {u"AC", u"999"}}},
        {"N50", "смена", u"Итого:",
         {{u"J", u"942477,9"}, {u"M", u"942477,9"}, {u"R", u"999"}, {u"T", u"999"}, {u"V", u"999"}, {u"X", u"999"}}},
        {"N29", "подробно", u"ИТОГО", {{u"H", u"999"}, {u"I", u"999"}, {u"J", u"999"}, {u"K", u"999"}, {u"L", u"999"}}},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.item);
        ui.queue(dir.filePath(QString::fromUtf8(report.file)));
        click(report.item);
        ASSERT_EQ(messages(), "");
        const auto b = book((std::string(report.file) + ".xlsx").c_str());
        int totals = 0;
        for (int r = 1; r <= 200 && !totals; ++r) totals = b.text(r, u"A"_s) == QString::fromUtf16(report.totals) ? r : 0;
        ASSERT_GT(totals, 0);
        for (auto [letters, text] : report.cells) {
            const QString column = QString::fromUtf16(letters);
            EXPECT_TRUE(b.isNumber(totals, column)) << column.toStdString();
            EXPECT_EQ(b.text(totals, column), QString::fromUtf16(text)) << column.toStdString();
        }
        // The sheet's material line and every other number: the places of the figures, three at most.
        for (int r = 1; r <= totals; ++r) {
            for (int c = 1; c <= 30; ++c) {
                const QString column = office::Workbook::columnLetters(c);
                if (!b.isNumber(r, column) || b.format(r, column).numberFormat == 22) continue;
                EXPECT_LE(util::placesOf(b.text(r, column)), 3) << column.toStdString() << r << " " << b.text(r, column).toStdString();
            }
        }
    }
}

TEST_F(MaterialReportsTest, FailuresNameTheCauseAndPutTheGridBack)
{
    // Nothing to report, and a visible row without a material code.
    click("N16");
    click("N25");
    EXPECT_EQ(messages(), "");
    row({{col::Name, u"Пустая"}});
    click("G1");
    EXPECT_EQ(messages(), "information: Удалите пустые строки!!!");
    ui.clearMessages();
    grid().setCell(col::MaterialCode, 1, u"00002075"_s);
    grid().setCell(col::AreaTotal, 1, u"1"_s);
    grid().setCell(col::MaterialClass, 1, u"1006"_s);

    // A hidden row without a code is passed over by every report.
    row({{col::Quantity, u"1"}, {col::MaterialClass, u"1112"}}, 0);
    ui.queue(dir.filePath(u"a.xlsx"_s));
    click("N16");
    ui.queue(dir.filePath(u"b.xlsx"_s));
    click("N25");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(book("b.xlsx").text(3, u"D"_s), u"Лист оцин."_s);

    // A number that does not convert: the report says so and the grid is as it was.
    grid().setCell(col::AreaTotal, 1, u"много"_s);
    const auto before = gridSnapshot();
    ui.queue(dir.filePath(u"c.xlsx"_s));
    click("N16");
    EXPECT_NE(messages().find("много"), std::string::npos) << messages();
    EXPECT_FALSE(QFile::exists(dir.filePath(u"c.xlsx"_s)));
    EXPECT_EQ(gridSnapshot(), before);
    ui.clearMessages();
    grid().setCell(col::MaterialClass, 1, u"класс"_s);
    const auto withClass = gridSnapshot();
    ui.queue(dir.filePath(u"d.xlsx"_s));
    click("N25");
    EXPECT_TRUE(messages().starts_with("information: Произошла ошибка в расчетах.")) << messages();
    EXPECT_NE(messages().find("много"), std::string::npos) << messages();
    EXPECT_FALSE(QFile::exists(dir.filePath(u"d.xlsx"_s)));
    EXPECT_EQ(gridSnapshot(), withClass);
    EXPECT_FALSE(docs->progress().visible());
    ui.clearMessages();

    // Missing templates.
    grid().setCell(col::AreaTotal, 1, u"1"_s);
    grid().setCell(col::MaterialClass, 1, u"1006"_s);
    const auto good = gridSnapshot();
    for (auto [item, file] : {std::pair{"N16", "ShablonZakaz.xlsx"}, {"G1", "OtchetZaSmenu.xlsx"}, {"N25", "Uchet.xlsx"}}) {
        QFile::remove(data(QLatin1String(file)));
        ui.queue(dir.filePath(u"e.xlsx"_s));
        click(item);
        EXPECT_EQ(messages(), "information: Не найден файл шаблона.  " + (dir.path() + u"/Data\\"_s).toStdString() + file);
        EXPECT_EQ(gridSnapshot(), good);
        EXPECT_EQ(docs->copyTab().rowCount(), 2);
        EXPECT_FALSE(docs->progress().visible());
        ui.clearMessages();
    }
}

// The detailed report adds the lengths of inserts and seals by their class: a row without its
// class, or an insert or seal without its length, is a fault that ends the report.
TEST_F(MaterialReportsTest, TheDetailedReportRefusesARowWithoutClassAndAnInsertWithoutLength)
{
    struct Case {
        const char* what;
        const char16_t* materialClass;
        const char16_t* length;
        int height;
    };
    const Case cases[] = {
        {"a line without a class", u"", u"1250", 24},
        {"an accessory row without a class", u"", u"", 0},
        {"an insert without its length", u"1115", u"", 24},
        {"an insert of the other class", u"1116", u"", 24},
        {"a seal without its length", u"1441", u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid().setRowCount(1);
        grid().setRowCount(2);
        row({{col::Name, u"Воздуховод"}, {col::Quantity, u"1"}, {col::AreaTotal, u"1,5"}, {col::MaterialClass, u"1006"},
             {col::MaterialCode, u"00002075"}});
        row({{col::Name, u"Вставка"}, {col::Quantity, u"1"}, {col::Length, c.length}, {col::MaterialClass, c.materialClass},
             {col::MaterialCode, u"00003597"}},
            c.height);
        const auto before = gridSnapshot();
        ui.clearMessages();
        ui.queue(dir.filePath(u"подробно.xlsx"_s));
        click("N25");
        EXPECT_TRUE(messages().starts_with("information: Произошла ошибка в расчетах.")) << messages();
        EXPECT_FALSE(QFile::exists(dir.filePath(u"подробно.xlsx"_s)));
        EXPECT_EQ(gridSnapshot(), before);
        EXPECT_EQ(docs->copyTab().rowCount(), 2);
        EXPECT_FALSE(docs->progress().visible());
    }
}

// With the shipped purchase settings the stands of intermediate brackets carry the material codes
// that the material report counts.
TEST_F(MaterialReportsTest, TheShippedSettingsGiveBracketStandsTheCodesTheReportCounts)
{
    for (const char* diameter : {"400", "401"}) {  // stands of 50x25 and of 60x30
        set({{supports::sEdit218, diameter}, {supports::sEdit219, "2"}, {supports::sEdit536, "1000"}});
        choose(supports::sComboBox180, 0);
        tick(supports::sCheckBox11);
        press(supports::sButton33);
    }
    ASSERT_EQ(messages(), "");
    ui.queue(dir.filePath(u"учет"_s));
    click("N16");
    EXPECT_EQ(messages(), "");
    const QStringList found = w().get<forms::ListBox>(u"SpisKodM"_s).items();
    EXPECT_TRUE(found.contains(u"50251111"_s)) << found.join(u' ').toStdString();
    EXPECT_TRUE(found.contains(u"60301111"_s)) << found.join(u' ').toStdString();
    const auto b = book("учет.xlsx");
    QStringList stands;
    for (int r = 1; r <= 60; ++r) {
        if (b.text(r, u"A"_s).startsWith(u"Стойки на промеж. кроншт."_s)) stands << b.text(r, u"A"_s);
    }
    EXPECT_EQ(stands, (QStringList{u"Стойки на промеж. кроншт. 50x25x3 Lобщ. = 4800 мм"_s,
                                   u"Стойки на промеж. кроншт. 60x30x3 Lобщ. = 4800 мм"_s}));
}

// A long report copies the template's block of four rows for every line: each line's block is merged
// as the first line's, and no merge of the sheet is made twice (a spreadsheet program takes such a
// file for damaged).
TEST_F(MaterialReportsTest, EveryLinesBlockIsMergedAsTheFirstAndNoMergeTwice)
{
    constexpr int kLines = 40;
    for (int i = 0; i < kLines; ++i) {
        const int r = grid().rowCount() - 1;
        const QString size = QString::number(200 + 10 * i) + u"x300"_s;
        for (const auto& [c, text] : {std::pair{col::Name, u"Воздуховод"_s}, {col::Size1, size}, {col::Quantity, u"1"_s},
                                      {col::Unit, u"шт."_s}, {col::MaterialCode, u"00002075"_s},
                                      {col::ProductType, u"10023"_s}, {col::Article, u"10023S"_s + size}})
            grid().setCell(c, r, text);
        grid().setRowHeight(r, 24);
        grid().setRowCount(r + 2);
    }
    ui.queue(dir.filePath(u"учет.xlsx"_s));
    click("N16");
    ASSERT_EQ(messages(), "");
    const auto b = book("учет.xlsx");
    ASSERT_EQ(b.text(3 + 4 * kLines, u"A"_s), QString::number(kLines));
    const QStringList merges = b.merges();
    EXPECT_EQ(QSet<QString>(merges.begin(), merges.end()).size(), merges.size());
    // The merges that begin in the block of rows from `top`, moved up to the first line's rows.
    static const QRegularExpression number(u"\\d+"_s);
    auto block = [&](int top) {
        QStringList out;
        for (const QString& m : merges) {
            const int first = number.match(m).captured().toInt();
            if (first < top || first > top + 3) continue;
            QString moved;
            qsizetype last = 0;
            for (auto it = number.globalMatch(m); it.hasNext();) {
                const auto n = it.next();
                moved += m.mid(last, n.capturedStart() - last) + QString::number(n.captured().toInt() - (top - 7));
                last = n.capturedEnd();
            }
            out << moved + m.mid(last);
        }
        out.sort();
        return out;
    };
    const QStringList first = block(7);
    EXPECT_EQ(first.size(), 12);  // the name's box, four boxes under the upper captions, seven under the lower
    for (int i = 2; i <= kLines; ++i) EXPECT_EQ(block(3 + 4 * i), first) << "line " << i;
}

#include "documents/export_1c.h"
#include "documents/quick_print.h"
#include "documents_fixture.h"
#include "util/numbers.h"
#include "util/textfile.h"

#include <QRegularExpression>

using namespace documents;
namespace col = estimate::col;

namespace {

class ExportsTest : public DocumentsTest {
public:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/FastPrint.inf"), data(u"FastPrint.inf"_s)));
    }
    // Two priced lines with their hidden accessory rows, and rows at the edge of being shown.
    void estimate()
    {
        row({{col::Number, u"1"}, {col::Name, u"Воздуховод круглый"}, {col::Size1, u"Ф200"}, {col::Material, u"Оцинк."},
             {col::Thickness, u"0,5"}, {col::Quantity, u"12"}, {col::Unit, u"шт."}, {col::Length, u"1250"},
             {col::AreaActual, u"1,75"}, {col::UnitPrice, u"250,4"}, {col::TotalPrice, u"3004,8"}, {col::Cost, u"100,5"},
             {col::Labour, u"20,25"}, {col::TotalWeight, u"6,5"}, {col::MaterialCode, u"22040208"},
             {col::Article, u"10002F200"}, {60, u"1.5"}, {87, u"-3"}});
        row({{col::Name, u"Заклепка"}, {col::AreaActual, u"100"}, {col::TotalWeight, u"100"}}, 0);
        row({{col::Name, u"Шинка"}, {col::AreaActual, u"100"}}, 1);
        row({{col::Number, u"2"}, {col::Name, u"Отвод"}, {col::Quantity, u"1"}, {col::Unit, u"шт."}, {col::AreaActual, u"0,5"},
             {col::TotalWeight, u"2,25"}},
            2);
        row({{col::Number, u"3"}, {col::Name, u"Заглушка"}, {col::AreaActual, u""}, {col::TotalWeight, u"1,25E1"},
             {col::UnitPrice, u"7"}},
            3);
    }
    office::Workbook book(const QString& file) const { return office::Workbook::open(dir.filePath(file)); }
};

// The cell the 1C export must write for a grid text: a number when the whole text is a number with
// the decimal comma, otherwise the text itself.
void expectCell(const office::Workbook& b, int sheetRow, int gridColumn, const QString& text)
{
    static const QRegularExpression number(u"^-?\\d+(,\\d+)?([eE][-+]?\\d+)?$"_s);
    const QString column = office::Workbook::columnLetters(gridColumn + 1);
    SCOPED_TRACE((column + QString::number(sheetRow) + u" «"_s + text + u"»"_s).toStdString());
    const bool isNumber = number.match(text).hasMatch();
    EXPECT_EQ(b.isNumber(sheetRow, column), isNumber);
    if (isNumber) {
        EXPECT_DOUBLE_EQ(util::toFloat(b.text(sheetRow, column)), util::toFloat(text));
    } else {
        EXPECT_EQ(b.text(sheetRow, column), text);
    }
}

}  // namespace

TEST_F(ExportsTest, TheOneCWorkbookHoldsEveryColumnOfEveryShownRowCellByCell)
{
    estimate();
    const auto before = gridSnapshot();
    ui.queue(dir.filePath(u"1с"_s));
    click("N110");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(gridSnapshot(), before);
    EXPECT_FALSE(docs->progress().visible());
    ASSERT_EQ(docs->lastFiles(), QStringList{dir.filePath(u"1с.xlsx"_s)});

    // Sheet rows: the titles, the duct, the cap (height 3), the empty last row; rows of height 0, 1
    // and 2 take no sheet row.
    const office::Workbook b = book(u"1с.xlsx"_s);
    const int shown[] = {0, 1, 5, 6};
    for (int n = 0; n < 4; ++n) {
        for (int c = 0; c < estimate::kColumnCount; ++c) expectCell(b, n + 1, c, grid().cell(c, shown[n]));
    }
    EXPECT_EQ(b.text(5, u"A"_s), QString());
    EXPECT_EQ(b.text(5, u"B"_s), QString());
    // The first and last titles; a text that reads as a number (a thickness, a material code, a size with
    // the decimal comma) becomes a number, any other text stays a text.
    EXPECT_EQ(b.text(1, u"A"_s), u"№"_s);
    EXPECT_EQ(b.text(1, u"CG"_s), u"Артикул"_s);
    EXPECT_TRUE(b.isNumber(2, u"F"_s));
    EXPECT_EQ(b.text(2, u"F"_s), u"0,5"_s);
    EXPECT_TRUE(b.isNumber(2, u"AG"_s));
    EXPECT_EQ(b.text(2, u"AG"_s), u"22040208"_s);
    EXPECT_EQ(b.text(2, u"C"_s), u"Ф200"_s);
    EXPECT_FALSE(b.isNumber(2, u"BI"_s));  // a decimal point is no decimal comma
    EXPECT_EQ(b.text(2, u"BI"_s), u"1.5"_s);
    EXPECT_EQ(b.text(3, u"B"_s), u"Заглушка"_s);
    EXPECT_TRUE(b.isNumber(3, u"AD"_s));
    EXPECT_EQ(b.text(3, u"AD"_s), u"12,5"_s);
    EXPECT_GT(b.columnWidth(u"B"_s), b.columnWidth(u"A"_s));  // fitted to the contents

    // The main menu's item makes the same workbook.
    ui.queue(dir.filePath(u"меню.xlsx"_s));
    click("N1C1");
    const office::Workbook m = book(u"меню.xlsx"_s);
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= estimate::kColumnCount; ++c) {
            const QString letters = office::Workbook::columnLetters(c);
            EXPECT_EQ(m.text(r, letters), b.text(r, letters)) << letters.toStdString() << r;
        }
    }
}

TEST_F(ExportsTest, TheOneCWorkbookLeavesOutWhatTheUserMayNotSee)
{
    estimate();
    w().session().rightsLevel = false;
    ui.queue(dir.filePath(u"ограничен.xlsx"_s));
    click("N110");
    EXPECT_EQ(messages(), "");
    const office::Workbook b = book(u"ограничен.xlsx"_s);
    for (int c = 0; c < estimate::kColumnCount; ++c) {
        const QString letters = office::Workbook::columnLetters(c + 1);
        if (estimate::columnShown(c, w().viewer())) {
            expectCell(b, 2, c, grid().cell(c, 1));
        } else {
            EXPECT_EQ(b.text(1, letters), QString()) << letters.toStdString();
            EXPECT_EQ(b.text(2, letters), QString()) << letters.toStdString();
        }
    }
    // Unit price, cost and labour stay in the program; the total and the area go out.
    EXPECT_EQ(b.text(2, u"P"_s), QString());
    EXPECT_EQ(b.text(2, u"W"_s), QString());
    EXPECT_EQ(b.text(2, u"X"_s), QString());
    EXPECT_EQ(b.text(2, u"Q"_s), u"3004,8"_s);
    EXPECT_EQ(b.text(2, u"O"_s), u"1,75"_s);
}

TEST_F(ExportsTest, TheOneCExportNamesItsFileAndTellsEveryFailure)
{
    click("N110");  // an empty estimate: no dialog, nothing written
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(docs->lastFiles().isEmpty());

    estimate();
    ui.queue(dir.filePath(u"Смета.XLSX"_s));  // the extension test is case-sensitive
    click("N110");
    EXPECT_TRUE(QFile::exists(dir.filePath(u"Смета.XLSX.xlsx"_s)));

    ui.clearMessages();
    ui.queue(dir.filePath(u"нет/1с.xlsx"_s));
    click("N110");
    ASSERT_EQ(ui.shown().size(), 1u) << messages();
    EXPECT_EQ(ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(ui.shown()[0].message.text.startsWith(u"Ошибка! Файл Excel не сохранен!"_s));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"нет/1с.xlsx"_s)));
    EXPECT_FALSE(docs->progress().visible());

    ui.clearMessages();
    ASSERT_TRUE(QFile::remove(data(u"Otch1C.xlsx"_s)));
    ui.queue(dir.filePath(u"без шаблона.xlsx"_s));
    click("N110");
    expectOnlyMessage(forms::MessageKind::Information,
                      u"Не найден файл шаблона.  "_s + w().session().programFolder + u"Data\\Otch1C.xlsx"_s);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"без шаблона.xlsx"_s)));
    EXPECT_FALSE(docs->progress().visible());
}

// The export asks before it replaces a file, naming the file it writes ("1с" is "1с.xlsx"): "Нет" keeps
// it byte for byte, "Да" replaces it.
TEST_F(ExportsTest, TheOneCExportAsksBeforeReplacingTheFileItWrites)
{
    estimate();
    const QString file = dir.filePath(u"1с.xlsx"_s);
    ui.queue(file);
    click("N110");
    const QByteArray kept = util::readFileBytes(file);
    grid().setCell(col::Name, 1, u"Воздуховод новый"_s);
    const std::string asked = "question: Файл «1с.xlsx» уже существует. Заменить его? -> ";

    ui.clearMessages();
    ui.queue(dir.filePath(u"1с"_s));
    ui.queue(u"no"_s);
    click("N110");
    EXPECT_EQ(messages(), asked + "no");
    EXPECT_EQ(util::readFileBytes(file), kept);

    ui.clearMessages();
    ui.queue(dir.filePath(u"1с"_s));
    ui.queue(u"yes"_s);
    click("N110");
    EXPECT_EQ(messages(), asked + "yes");
    EXPECT_EQ(book(u"1с.xlsx"_s).text(2, u"B"_s), u"Воздуховод новый"_s);
    EXPECT_FALSE(ui.answersLeft());
}

TEST_F(ExportsTest, TheQuickPrintoutListsTheShownLinesWithTotalsAndTheFooter)
{
    util::writeTextLines(data(u"FastPrint.inf"_s), {u"www.vent.ru"_s, u"vent@mail.ru"_s, u"тел. 11-22-33"_s});
    estimate();
    std::vector<QuickPrintReport> previews;
    docs->quickPrint().preview = [&](const QuickPrintReport& r) { previews.push_back(r); };
    w().tableFileName = u"C:\\Сметы\\Объект 5.inf"_s;
    const auto before = gridSnapshot();
    ui.queue(u"no"_s);
    click("N45");  // the pop-up's item runs the main menu's command
    EXPECT_EQ(ui.messageTexts(), QStringList{u"Создать графическое приложение к отчету?"_s}) << messages();
    EXPECT_EQ(gridSnapshot(), before);
    ASSERT_EQ(previews.size(), 1u);
    const QuickPrintReport r = previews[0];
    EXPECT_EQ(r.fileName, u"Объект 5.inf"_s);
    // Rows of height 0 and 1 are left out, a row of height 2 is printed.
    ASSERT_EQ(r.lines.size(), 3u);
    const std::array<QString, 10> duct{u"1"_s, u"Воздуховод круглый"_s, u"Ф200"_s, QString(), u"Оцинк."_s,
                                       u"0,5"_s, u"12 шт."_s, u"1250"_s, u"1,75"_s, u"6,5"_s};
    EXPECT_EQ(r.lines[0], duct);
    EXPECT_EQ(r.lines[1][1], u"Отвод"_s);
    EXPECT_EQ(r.lines[2][6], u" "_s);
    EXPECT_EQ(r.areaTotal, u"2,25"_s);     // 1,75 + 0,5; the empty cell adds nothing
    EXPECT_EQ(r.weightTotal, u"21,25"_s);  // 6,5 + 2,25 + 1,25E1
    EXPECT_EQ(r.site, u"www.vent.ru"_s);
    EXPECT_EQ(r.email, u"vent@mail.ru"_s);
    EXPECT_EQ(r.phone1, u"тел. 11-22-33"_s);
    EXPECT_EQ(r.phone2, QString());  // the file has three lines
    // The copy grid holds the printed lines and an empty last row.
    EXPECT_EQ(docs->copyTab().rowCount(), 5);
    EXPECT_EQ(docs->copyTab().cell(col::Name, 2), u"Отвод"_s);

    // A new estimate has no file name; a second run starts from the first line again.
    w().tableFileName.clear();
    ui.queue(u"no"_s);
    click("N43");
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[1].fileName, QString());
    EXPECT_EQ(previews[1].lines, r.lines);
}

TEST_F(ExportsTest, TheQuickPrintoutsAppendixOfANewEstimateGoesUnderTemp)
{
    estimate();
    int previews = 0;
    docs->quickPrint().preview = [&](const QuickPrintReport&) { ++previews; };
    ui.queue(u"yes"_s);
    click("N43");
    EXPECT_EQ(ui.messageTexts(), QStringList{u"Создать графическое приложение к отчету?"_s}) << messages();
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(docs->lastFiles(), QStringList{data(u"Temp/Приложение к Безымянный.docx"_s)});
    EXPECT_TRUE(QFile::exists(docs->lastFiles()[0]));

    // A saved estimate's appendix lies beside its table file.
    w().tableFileName = dir.filePath(u"объект.inf"_s);
    ui.queue(u"yes"_s);
    click("N43");
    EXPECT_EQ(docs->lastFiles().value(1), dir.filePath(u"Приложение к объект.docx"_s));
    EXPECT_EQ(previews, 2);
}

TEST_F(ExportsTest, TheQuickPrintoutStopsBeforeThePreviewOnABadNumberOrAMissingFooterFile)
{
    estimate();
    int previews = 0;
    docs->quickPrint().preview = [&](const QuickPrintReport&) { ++previews; };
    grid().setCell(col::TotalWeight, 5, u"много"_s);
    ui.queue(u"no"_s);
    click("N43");
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(ui.shown().size(), 2u) << messages();
    EXPECT_EQ(ui.shown()[1].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(ui.shown()[1].message.text.contains(u"много"_s)) << messages();

    grid().setCell(col::TotalWeight, 5, u"1"_s);
    QFile::remove(data(u"FastPrint.inf"_s));
    ui.clearMessages();
    ui.queue(u"no"_s);
    click("N43");
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(ui.shown().size(), 2u) << messages();
    EXPECT_EQ(ui.shown()[1].message.kind, forms::MessageKind::Error);
}

TEST(QuickPrintPages, LinesFillThePagesAndTheSummaryFollowsTheLastLine)
{
    // 34 lines of 18 pixels fit between the header and the footer of a page; the summary needs 39.
    struct Case {
        int lines;
        std::vector<QuickPrintPage> pages;
    };
    const Case cases[] = {
        {0, {{0, 0, true}}},
        {1, {{0, 1, true}}},
        {32, {{0, 32, true}}},
        {33, {{0, 33, false}, {33, 0, true}}},
        {34, {{0, 34, false}, {34, 0, true}}},
        {35, {{0, 34, false}, {34, 1, true}}},
        {70, {{0, 34, false}, {34, 34, false}, {68, 2, true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(QuickPrintPages(c.lines), c.pages) << c.lines;
}

TEST_F(ExportsTest, AnEstimateOfHiddenRowsOnlyPrintsTheHeaderAndZeroTotals)
{
    row({{col::Name, u"Заклепка"}, {col::AreaActual, u"5"}, {col::TotalWeight, u"5"}}, 0);
    row({{col::Name, u"Шинка"}, {col::AreaActual, u"5"}, {col::TotalWeight, u"5"}}, 1);
    const QuickPrintReport r = BuildQuickPrint(grid(), docs->copyTab(), QString(), ReadQuickPrintFooter(data(u"FastPrint.inf"_s)));
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.areaTotal, u"0"_s);
    EXPECT_EQ(r.weightTotal, u"0"_s);
    // The shipped footer file, read as Windows-1251: placeholders, no real firm's address.
    EXPECT_EQ(r.site, u"www.example.com"_s);
    EXPECT_EQ(r.email, u"info@example.com"_s);
    EXPECT_EQ(r.phone2, u"тел./факс (4822) 00-00-01"_s);
    EXPECT_EQ(docs->copyTab().rowCount(), 2);
}

#include "documents/column_choice.h"
#include "documents/column_export.h"
#include "documents_fixture.h"
#include "office/ods_sheet.h"
#include "test_support/printed_sheet.h"
#include "util/numbers.h"

#include <QFile>

using namespace documents;
namespace col = estimate::col;

namespace {

class ColumnExportTest : public DocumentsTest {
public:
    ColumnChoiceWindow& window() const { return dynamic_cast<ColumnChoiceWindow&>(w().window(u"TForm9"_s)); }
    forms::CheckBox& box(int n) const { return window().box(n); }

    // Two ducts of one article (they consolidate), a hidden accessory row between them and a grille
    // without a product type code.
    void estimate()
    {
        duct(u"7", u"2", u"200");
        row({{col::Name, u"Заклепки"}, {col::MaterialCode, u"22040208"}, {col::Quantity, u"8"}}, 0);
        duct(u"9", u"3", u"300");
        row({{col::Number, u"11"}, {col::Name, u"Решетка"}, {col::Quantity, u"1"}, {col::Unit, u"шт."}, {col::Length, u"500"},
             {col::Corners, u"2"}, {col::AreaOne, u"0,2"}, {col::UnitPrice, u"50"}, {col::NetUnit, u"40"},
             {col::MaterialClass, u"9995"}, {col::MaterialCode, u"99999999"}, {col::Article, u"30200SX"}});
    }
    void duct(const char16_t* number, const char16_t* quantity, const char16_t* total)
    {
        row({{col::Number, number}, {col::Name, u"Воздуховод"}, {col::Size1, u"500x300"}, {col::Quantity, quantity},
             {col::Unit, u"шт."}, {col::Length, u"1250"}, {col::RailMetres, u"1,5"}, {col::Corners, u"4"},
             {col::AreaOne, u"0,5"}, {col::AreaActual, u"0,75"}, {col::UnitPrice, u"100"}, {col::TotalPrice, total}, {col::NetUnit, u"83,33"},
             {col::TotalWeight, u"12,5"}, {col::MaterialClass, u"1006"}, {col::ProductType, u"10023"},
             {col::MaterialCode, u"00002075"}, {col::Article, u"10023SAB"}});
    }
    void SetUp() override
    {
        DocumentsTest::SetUp();
        const QString ots = QStringLiteral(STAVLO_TEST_DATA) + u"/ShablonOO.ots"_s;
        if (!QFile::exists(data(u"ShablonOO.ots"_s))) {
            ASSERT_TRUE(QFile::copy(ots, data(u"ShablonOO.ots"_s)));
        }
    }
    void limitedMode() { w().session().accessMode = app::kLimitedMode; }
    // Opens the window and presses "Создать" with the save name and the merge answer queued.
    void create(const QString& file, bool merge)
    {
        ui.queue(dir.filePath(file));
        ui.queue(merge ? u"yes"_s : u"no"_s);
        window().button(u"sButton1"_s).click();
    }
    void open() { click("N38"); }
    // The boxes shown, without the merge question.
    std::string shown() const
    {
        QStringList lines = ui.messageLines();
        lines.removeIf([](const QString& l) { return l.startsWith(u"question: "_s); });
        for (QString& l : lines) l = l.mid(l.indexOf(u": "_s) + 2);
        return lines.join(u'\n').toStdString();
    }  // the main menu's item runs the pop-up's command
    office::Workbook book(const QString& file) const { return office::Workbook::open(dir.filePath(file)); }
    void writeCheki(const QByteArray& text) const
    {
        QFile f(data(u"pict/cheki.inf"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QList<std::pair<bool, bool>> states(std::initializer_list<int> boxes) const
    {
        QList<std::pair<bool, bool>> s;
        for (int n : boxes) s << std::pair{box(n).enabled(), box(n).checked()};
        return s;
    }
};

using P = std::pair<bool, bool>;  // enabled, ticked

}  // namespace

TEST_F(ColumnExportTest, TheWindowOpensOnlyForAnEstimateWhoseVisibleLinesHaveMaterialCodes)
{
    open();
    EXPECT_FALSE(window().visible());
    EXPECT_EQ(shown(), "");

    row({{col::Name, u"Фланец"}}, 0);  // a hidden row without a code does not block
    row({{col::Name, u"Пустая"}});
    open();
    EXPECT_FALSE(window().visible());
    EXPECT_EQ(shown(), "Удалите пустые строки!!!");

    grid().setCell(col::MaterialCode, 2, u"12345678"_s);
    ui.clearMessages();
    w().menuItem(u"N41"_s).setChecked(true);
    w().menuItem(u"N44"_s).setChecked(true);
    open();
    EXPECT_TRUE(window().visible());
    EXPECT_FALSE(w().enabled());
    EXPECT_FALSE(w().menuItem(u"N41"_s).checked());
    EXPECT_FALSE(w().menuItem(u"N44"_s).checked());

    // Cancel, the close box and an export in a mode of neither kind.
    window().button(u"sButton2"_s).click();
    EXPECT_TRUE(w().enabled());
    EXPECT_FALSE(window().visible());
    open();
    window().closeBox();
    EXPECT_TRUE(w().enabled());
    EXPECT_FALSE(window().visible());
    open();
    w().session().accessMode = u"Other"_s;
    window().button(u"sButton1"_s).click();
    EXPECT_TRUE(window().visible());
    EXPECT_FALSE(w().enabled());
    EXPECT_EQ(shown(), "");
}

TEST_F(ColumnExportTest, TheRightsRowsOfTheUsersLevelSetTheBoxesAtEveryShowing)
{
    row({{col::Name, u"Заглушка"}, {col::MaterialCode, u"12345678"}});
    // The seeded rights: full rights may export the prices.
    open();
    EXPECT_EQ(states({6, 12, 15, 16, 29}), (QList<P>{{true, true}, {true, false}, {true, false}, {true, true}, {true, true}}));
    window().button(u"sButton2"_s).click();

    auto& dbs = *w().databases();
    dbs.exec(db::Base::TovarBase, u"DELETE FROM CheckDostup"_s);
    dbs.exec(db::Base::TovarBase,
             u"INSERT INTO CheckDostup (id, idDostup, NamCheck, CheckEnab, CheckCheck) VALUES "
             u"(1, TRUE, 'Check26', FALSE, FALSE), (2, TRUE, 'Check99', TRUE, TRUE), (3, TRUE, 'sButton1', FALSE, FALSE), "
             u"(4, TRUE, 'Check6', FALSE, FALSE), (5, TRUE, 'Check12', TRUE, TRUE), (6, FALSE, 'Check0', FALSE, FALSE)"_s);
    box(16).setChecked(false);
    open();
    // A row naming no box is skipped; the rows after it still count; Check6 stays ticked.
    EXPECT_EQ(states({26, 6, 12, 16, 0}), (QList<P>{{false, false}, {false, true}, {true, true}, {true, false}, {true, true}}));
    EXPECT_TRUE(window().button(u"sButton1"_s).enabled());
    EXPECT_EQ(shown(), "");

    // The limited rights level has one row here; the other boxes keep what they had.
    window().button(u"sButton2"_s).click();
    w().session().rightsLevel = false;
    open();
    EXPECT_EQ(states({0, 26, 12}), (QList<P>{{false, false}, {false, false}, {true, true}}));

    // Rights that cannot be read are told, and the main window stays usable.
    window().button(u"sButton2"_s).click();
    dbs.exec(db::Base::TovarBase, u"DROP TABLE CheckDostup"_s);
    open();
    EXPECT_NE(shown(), "");
    EXPECT_FALSE(window().visible());
    EXPECT_TRUE(w().enabled());
}

TEST_F(ColumnExportTest, TheLimitedModeTakesTheBoxesFromTheFileUpToItsFirstFault)
{
    row({{col::Name, u"Заглушка"}, {col::MaterialCode, u"12345678"}});
    limitedMode();
    QFile::remove(data(u"pict/cheki.inf"_s));
    open();  // no file: the design states
    EXPECT_EQ(states({0, 6, 11, 14, 15, 26}),
              (QList<P>{{false, true}, {false, true}, {true, false}, {false, true}, {false, false}, {true, false}}));
    window().button(u"sButton2"_s).click();

    writeCheki("Check6\r\nTrue\r\nFalse\r\nCheck11\r\n0\r\n-1\r\nCheck99\r\ntrue\r\ntrue\r\nCheck26\r\nfalse\r\ntrue\r\n");
    open();
    EXPECT_EQ(states({6, 11, 26}), (QList<P>{{true, true}, {false, true}, {true, false}}));
    window().button(u"sButton2"_s).click();

    writeCheki("Check15\nTRUE\nFALSE\nCheck16\nда\nTrue\nCheck17\n1\n1\n");
    open();
    EXPECT_EQ(states({15, 16, 17}), (QList<P>{{true, false}, {false, false}, {false, false}}));
    EXPECT_TRUE(window().visible());
    EXPECT_EQ(shown(), "");
}

TEST_F(ColumnExportTest, ThePrintExportWritesTitleLinesAndTotalsUnderTheTemplatesHeader)
{
    estimate();
    limitedMode();
    QFile::remove(data(u"pict/cheki.inf"_s));
    open();
    create(u"Смета"_s, false);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(window().visible());
    EXPECT_TRUE(w().enabled());
    EXPECT_FALSE(docs->progress().visible());
    ASSERT_EQ(docs->lastFiles(), QStringList{dir.filePath(u"Смета.xlsx"_s)});

    // Grid columns 0 to 10 in A to K, 14 in L, 29 in M; the title row 4 under the template's rows.
    const auto b = book(u"Смета.xlsx"_s);
    EXPECT_EQ(b.text(1, u"A"_s), u"Расчет изделий"_s);
    EXPECT_EQ(b.text(4, u"A"_s), grid().cell(0, 0));
    EXPECT_EQ(b.text(4, u"L"_s), u"Sфакт,м2"_s);
    EXPECT_EQ(b.text(4, u"M"_s), u"Вес общ,кг"_s);
    EXPECT_EQ(b.text(4, u"N"_s), QString());
    // Lines renumbered in the sheet and in the grid; the hidden row is left out.
    EXPECT_EQ(b.text(5, u"A"_s), u"1"_s);
    EXPECT_EQ(b.text(6, u"A"_s), u"2"_s);
    EXPECT_EQ(b.text(7, u"B"_s), u"Решетка"_s);
    EXPECT_EQ(b.text(7, u"A"_s), u"3"_s);
    EXPECT_EQ(grid().cell(0, 4), u"3"_s);
    EXPECT_EQ(grid().cell(0, 2), QString());
    // Numbers typed from the decimal comma; the length only for a product; an empty weight as text.
    EXPECT_TRUE(b.isNumber(5, u"J"_s));
    EXPECT_EQ(b.text(5, u"L"_s), u"0,75"_s);
    EXPECT_TRUE(b.isNumber(5, u"L"_s));
    EXPECT_TRUE(b.isNumber(5, u"M"_s));
    EXPECT_EQ(b.text(5, u"M"_s), u"12,5"_s);
    EXPECT_EQ(b.text(5, u"I"_s), u"1250"_s);
    EXPECT_EQ(b.text(7, u"I"_s), QString());
    EXPECT_EQ(b.text(7, u"M"_s), QString());
    EXPECT_FALSE(b.isNumber(7, u"M"_s));
    // The total row sums the lines only.
    EXPECT_EQ(b.text(8, u"A"_s), u"Итого"_s);
    EXPECT_TRUE(b.merges().contains(u"A8:I8"_s));
    EXPECT_EQ(b.formula(8, u"J"_s), u"SUM(J5:J7)"_s);
    EXPECT_EQ(b.text(8, u"J"_s), u"3"_s);
    EXPECT_EQ(b.text(8, u"K"_s), u"10"_s);
    EXPECT_EQ(b.formula(8, u"L"_s), u"SUM(L5:L7)"_s);
    EXPECT_EQ(b.text(8, u"M"_s), u"25"_s);
    EXPECT_EQ(b.formula(8, u"B"_s), QString());
    EXPECT_TRUE(b.format(1, u"M"_s).bold);
    EXPECT_TRUE(b.format(8, u"M"_s).bold);
    EXPECT_FALSE(b.format(5, u"A"_s).bold);
    EXPECT_TRUE(b.format(4, u"A"_s).top);
    EXPECT_TRUE(b.format(8, u"M"_s).right);
    EXPECT_FALSE(b.format(3, u"A"_s).bottom);
    EXPECT_FALSE(b.format(8, u"N"_s).left);
    EXPECT_EQ(b.printTitleRows(), u"$1:$4"_s);
}

TEST_F(ColumnExportTest, MergedLinesAreExportedOnceAndTheGridComesBackWhateverHappens)
{
    estimate();
    limitedMode();
    QFile::remove(data(u"pict/cheki.inf"_s));
    const auto before = gridSnapshot();
    open();
    box(30).setChecked(true);
    window().check(u"CheckForGrafPril"_s).setChecked(true);
    create(u"Смета.xlsx"_s, true);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(gridSnapshot(), before);
    ASSERT_EQ(docs->lastFiles().size(), 2);
    EXPECT_TRUE(docs->lastFiles()[1].contains(u"Приложение к "_s));
    window().check(u"CheckForGrafPril"_s).setChecked(false);
    const auto b = book(u"Смета.xlsx"_s);
    EXPECT_EQ(b.text(5, u"G"_s), u"5"_s);
    EXPECT_EQ(b.text(5, u"J"_s), u"3"_s);
    EXPECT_EQ(b.text(6, u"B"_s), u"Решетка"_s);
    EXPECT_EQ(b.text(6, u"A"_s), u"2"_s);
    // Box 30 gives the material class code under the grid's title of that column.
    EXPECT_EQ(b.text(4, u"N"_s), grid().cell(col::MaterialClass, 0));
    EXPECT_EQ(b.text(5, u"N"_s), u"1006"_s);
    EXPECT_EQ(b.text(7, u"A"_s), u"Итого"_s);
    EXPECT_EQ(b.formula(7, u"M"_s), u"SUM(M5:M6)"_s);

    // A merged amount that is no number fails the export: a message, the grid put back, no file.
    grid().setCell(col::RailMetres, 3, u"много"_s);
    const auto broken = gridSnapshot();
    ui.clearMessages();
    open();
    create(u"Сбой"_s, true);
    EXPECT_EQ(shown(), "Ошибка при создании файла.");
    EXPECT_EQ(gridSnapshot(), broken);
    EXPECT_FALSE(docs->progress().visible());
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Сбой.xlsx"_s)));

    // A missing template is named; a cancelled dialog does nothing.
    QFile::remove(data(u"TabPechat.xlsx"_s));
    ui.clearMessages();
    open();
    create(u"Без шаблона"_s, false);
    EXPECT_EQ(shown(), ("Не найден файл шаблона.  " + w().session().programFolder + u"Data\\TabPechat.xlsx"_s).toStdString());
    EXPECT_FALSE(docs->progress().visible());
    ui.clearMessages();
    open();
    ui.queue(u"cancel"_s);
    window().button(u"sButton1"_s).click();
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(w().enabled());
}

// Adding up equal parts keeps rows of another discount apart: rows of one article at two discounts are
// two lines with their own discount, price per piece and sum, in the workbook and the OpenDocument sheet
// of the print export and in the analysis.
TEST_F(ColumnExportTest, MergedLinesKeepEachDiscountALineOfItsOwn)
{
    priceFlangesAtTwoDiscounts();
    ASSERT_EQ(lastRow(), 3) << messages();
    double total = 0;
    for (int r = 1; r <= lastRow(); ++r) total += util::toFloat(cell(col::DiscountedTotal, r));
    const auto number = [](const QString& text) {
        const auto value = util::tryFloat(text);
        return value ? util::genText(*value) : text;
    };
    // Quantity, unit, discount, price per piece and sum of each line: grid columns 6, 7 (which go
    // together) and 17 to 19.
    const std::vector<QStringList> lines = {
        {u"3"_s, u"шт."_s, u"10"_s, number(cell(col::DiscountedUnit, 1)),
         util::genText(util::toFloat(cell(col::DiscountedTotal, 1)) + util::toFloat(cell(col::DiscountedTotal, 3)))},
        {u"3"_s, u"шт."_s, u"7"_s, number(cell(col::DiscountedUnit, 2)), number(cell(col::DiscountedTotal, 2))},
    };
    struct Target {
        const char16_t* file;
        bool limited;
        int firstRow;  // of the lines
    };
    for (const Target& t : {Target{u"Смета.xlsx", true, 5}, Target{u"Смета.ods", true, 1}, Target{u"Анализ.xlsx", false, 2}}) {
        const QString file = QString::fromUtf16(t.file);
        SCOPED_TRACE(file.toStdString());
        if (t.limited) limitedMode();
        else w().session().accessMode = app::kFullMode;
        open();
        for (int n = 0; n < kChoiceBoxes; ++n) box(n).setChecked(n == 6 || n == 7 || (n >= 17 && n <= 19));
        create(file, true);
        EXPECT_EQ(shown(), "");
        std::vector<QStringList> shownLines;
        for (int r = t.firstRow; r < t.firstRow + 2; ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c) {
                cells << number(file.endsWith(u".ods"_s) ? office::OdsSheet::open(dir.filePath(file)).text(r, c)
                                                         : book(file).text(r, office::Workbook::columnLetters(c + 1)));
            }
            shownLines.push_back(cells);
        }
        EXPECT_EQ(shownLines, lines);
        // The workbooks' total under the sums stays the estimate's.
        if (file.endsWith(u".xlsx"_s)) {
            EXPECT_EQ(book(file).text(t.firstRow + 2, u"E"_s), util::genText(total));
        }
    }
}

// Ducts of one article priced A, B, B (see priceTwoProductsOfOneArticle): each export that merges lines, the
// workbook, the spreadsheet and the price analysis, lists A's 2 pieces and B's 4 as lines of their own.
TEST_F(ColumnExportTest, MergedLinesKeepTwoProductsOfOneArticleApart)
{
    priceTwoProductsOfOneArticle();
    for (const auto& [file, limited, firstRow] :
         {std::tuple{u"Смета.xlsx"_s, true, 5}, std::tuple{u"Смета.ods"_s, true, 1}, std::tuple{u"Анализ.xlsx"_s, false, 2}}) {
        SCOPED_TRACE(file.toStdString());
        w().session().accessMode = limited ? app::kLimitedMode : app::kFullMode;
        open();
        for (int n = 0; n < kChoiceBoxes; ++n) box(n).setChecked(n == 6);
        create(file, true);
        EXPECT_EQ(shown(), "");
        QStringList quantities;
        for (int r = firstRow; r < firstRow + 2; ++r) {
            quantities << (file.endsWith(u".ods"_s) ? office::OdsSheet::open(dir.filePath(file)).text(r, 0) : book(file).text(r, u"A"_s));
        }
        EXPECT_EQ(quantities, (QStringList{u"2"_s, u"4"_s}));
    }
}

TEST_F(ColumnExportTest, TheAnalysisWritesProductFormulasArticlesAndBothTotalRows)
{
    estimate();
    open();
    for (int n : {11, 12, 13, 15, 16, 20, 21, 30}) box(n).setChecked(true);
    for (int n : {14, 19, 29}) box(n).setChecked(false);
    create(u"Анализ"_s, false);
    EXPECT_EQ(shown(), "");
    ASSERT_EQ(docs->lastFiles(), QStringList{dir.filePath(u"Анализ.xlsx"_s)});

    // Grid columns 0 to 13 in A to N, then 15 O, 16 P, 20 Q, 21 R and the article in S.
    const auto b = book(u"Анализ.xlsx"_s);
    EXPECT_EQ(b.text(1, u"N"_s), u"Sобщ,м2"_s);
    EXPECT_EQ(b.text(1, u"S"_s), u"Артикул"_s);
    EXPECT_TRUE(b.format(1, u"S"_s).wrap);
    EXPECT_EQ(b.text(2, u"S"_s), u"10023SAB"_s);
    EXPECT_EQ(b.formula(2, u"N"_s), u"G2*M2"_s);
    EXPECT_EQ(b.text(2, u"N"_s), u"1"_s);
    EXPECT_EQ(b.formula(3, u"P"_s), u"G3*O3"_s);
    EXPECT_EQ(b.text(3, u"P"_s), u"300"_s);
    EXPECT_EQ(b.formula(2, u"R"_s), u"G2*Q2"_s);
    EXPECT_EQ(b.text(2, u"R"_s), u"166,66"_s);
    EXPECT_TRUE(b.isNumber(2, u"Q"_s));
    // A line without a product type code: no length and no products.
    EXPECT_EQ(b.text(4, u"B"_s), u"Решетка"_s);
    for (const char16_t* c : {u"I", u"N", u"P", u"R"}) EXPECT_EQ(b.text(4, QString::fromUtf16(c)), QString()) << QString::fromUtf16(c).toStdString();
    EXPECT_EQ(b.text(4, u"O"_s), u"50"_s);
    // "Итого" sums the lines; "Итого со скидкой" holds its label only.
    EXPECT_EQ(b.text(5, u"A"_s), u"Итого"_s);
    EXPECT_TRUE(b.merges().contains(u"A5:I5"_s));
    EXPECT_EQ(b.formula(5, u"N"_s), u"SUM(N2:N4)"_s);
    EXPECT_EQ(b.text(5, u"N"_s), u"2,5"_s);
    EXPECT_EQ(b.text(5, u"P"_s), u"500"_s);
    EXPECT_EQ(b.formula(5, u"Q"_s), u"SUM(Q2:Q4)"_s);
    EXPECT_EQ(b.formula(5, u"O"_s), QString());
    EXPECT_EQ(b.text(6, u"A"_s), u"Итого со скидкой"_s);
    EXPECT_TRUE(b.merges().contains(u"A6:I6"_s));
    EXPECT_EQ(b.text(6, u"J"_s), QString());
    EXPECT_TRUE(b.format(6, u"S"_s).bold);
    EXPECT_TRUE(b.format(6, u"S"_s).bottom);
    EXPECT_TRUE(b.format(1, u"A"_s).left);
    EXPECT_EQ(b.printTitleRows(), u"$1:$1"_s);
}

TEST_F(ColumnExportTest, AProductFormulaNeedsAllThreeBoxesAndAFailedAnalysisIsReported)
{
    estimate();
    open();
    box(13).setChecked(true);  // no unit figures chosen
    box(19).setChecked(false);
    create(u"Анализ"_s, false);
    const auto b = book(u"Анализ.xlsx"_s);
    // 0..10 in A..K, 13 L, 14 M, 16 N, 29 O: the grid's texts stand where no formula is made.
    EXPECT_EQ(b.formula(2, u"L"_s), QString());
    EXPECT_EQ(b.text(2, u"L"_s), QString());
    EXPECT_EQ(b.text(1, u"N"_s), u"Общ., руб."_s);
    EXPECT_EQ(b.formula(2, u"N"_s), QString());
    EXPECT_TRUE(b.isNumber(3, u"N"_s));
    EXPECT_EQ(b.text(3, u"N"_s), u"300"_s);
    EXPECT_EQ(b.text(5, u"N"_s), u"500"_s);

    grid().setCell(col::ProductType, 1, u"десять"_s);
    ui.clearMessages();
    open();
    create(u"Сбой"_s, false);
    EXPECT_EQ(shown(), "Ошибка при создании файла.");
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Сбой.xlsx"_s)));
    EXPECT_TRUE(w().enabled());
}

TEST_F(ColumnExportTest, TheOpenDocumentTargetWritesTheGridTextsAsTheyStandAndNothingWhenItFails)
{
    estimate();
    limitedMode();
    QFile::remove(data(u"pict/cheki.inf"_s));
    const auto before = gridSnapshot();
    open();
    create(u"Смета.ods"_s, true);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(gridSnapshot(), before);
    ASSERT_EQ(docs->lastFiles(), QStringList{dir.filePath(u"Смета.ods"_s)});
    QFile file(dir.filePath(u"Смета.ods"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(200).contains("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"));

    // The title row 0 and one row per merged line, grid columns 0 to 10, 14 and 29; no total row.
    const auto sheet = office::OdsSheet::open(dir.filePath(u"Смета.ods"_s));
    EXPECT_EQ(sheet.text(0, 12), grid().cell(col::TotalWeight, 0));
    EXPECT_EQ(sheet.text(1, 0), u"1"_s);
    EXPECT_EQ(sheet.text(1, 6), u"5"_s);
    EXPECT_EQ(sheet.text(1, 11), u"1,5"_s);  // merged, and with its comma
    EXPECT_EQ(sheet.text(1, 12), u"25"_s);
    EXPECT_EQ(sheet.text(2, 1), u"Решетка"_s);
    EXPECT_EQ(sheet.text(2, 8), u"500"_s);
    EXPECT_EQ(sheet.text(2, 13), QString());
    EXPECT_EQ(sheet.text(3, 0), QString());
    // Thirteen fitted columns are wider than an upright page: it prints landscape, one page wide.
    const printed::OdsPage page = printed::readOdsPage(dir.filePath(u"Смета.ods"_s));
    EXPECT_TRUE(page.found);
    EXPECT_TRUE(page.landscape);
    EXPECT_EQ(page.pagesWide, u"1"_s);
    EXPECT_EQ(page.pagesHigh, u"0"_s);

    // A failure while it is filled stores nothing and puts the grid back.
    grid().setCell(col::RailMetres, 3, u"много"_s);
    const auto broken = gridSnapshot();
    open();
    create(u"Сбой.ods"_s, true);
    EXPECT_NE(shown(), "");
    EXPECT_EQ(gridSnapshot(), broken);
    EXPECT_FALSE(docs->progress().visible());
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Сбой.ods"_s)));

    QFile::remove(data(u"ShablonOO.ots"_s));
    ui.clearMessages();
    open();
    create(u"Без шаблона.ods"_s, false);
    EXPECT_EQ(shown(), ("Не найден файл шаблона.  " + w().session().programFolder + u"Data\\ShablonOO.ots"_s).toStdString());
    EXPECT_FALSE(docs->progress().visible());
}

// The file type picked in the save dialog ("NAME|TYPE" below) decides the format, whatever dots the
// name holds; the type's extension is added to a name that does not end in it.
TEST_F(ColumnExportTest, TheFileTypePickedInTheDialogDecidesTheFormat)
{
    estimate();
    limitedMode();
    QFile::remove(data(u"pict/cheki.inf"_s));
    struct Case {
        const char16_t* answer;
        const char16_t* file;
        bool openDocument;
    };
    const Case cases[] = {
        {u"Смета 15.01.26|2", u"Смета 15.01.26.ods", true},
        {u"Смета 15.01.26|1", u"Смета 15.01.26.xlsx", false},
        {u"Смета 16.01.26.ods|2", u"Смета 16.01.26.ods", true},
        {u"Смета 17.01.26.ods|1", u"Смета 17.01.26.ods.xlsx", false},
    };
    for (const Case& c : cases) {
        const QString file = QString::fromUtf16(c.file);
        SCOPED_TRACE(file.toStdString());
        open();
        create(QString::fromUtf16(c.answer), false);
        EXPECT_EQ(shown(), "");
        ASSERT_FALSE(docs->lastFiles().isEmpty());
        EXPECT_EQ(docs->lastFiles().last(), dir.filePath(file));
        if (c.openDocument) {
            EXPECT_EQ(office::OdsSheet::open(dir.filePath(file)).text(3, 1), u"Решетка"_s);
        } else {
            EXPECT_EQ(book(file).text(7, u"B"_s), u"Решетка"_s);
        }
    }
}

// The export asks before it replaces a file, naming the file of the type picked ("Смета" as
// OpenOffice.Calc is "Смета.ods"): "Нет" keeps it byte for byte and makes nothing, "Да" replaces it.
TEST_F(ColumnExportTest, TheExportAsksBeforeReplacingTheFileOfTheTypePicked)
{
    estimate();
    limitedMode();
    QFile::remove(data(u"pict/cheki.inf"_s));
    const QString file = dir.filePath(u"Смета.ods"_s);
    open();
    create(u"Смета.ods"_s, false);
    const QByteArray kept = util::readFileBytes(file);
    grid().setCell(col::Name, grid().rowCount() - 2, u"Решетка новая"_s);
    const QString asked = u"question: Файл «Смета.ods» уже существует. Заменить его? -> "_s;

    ui.clearMessages();
    open();
    ui.queue(dir.filePath(u"Смета|2"_s));
    ui.queue(u"no"_s);
    window().button(u"sButton1"_s).click();
    EXPECT_EQ(ui.messageLines(), QStringList{asked + u"no"_s});
    EXPECT_EQ(util::readFileBytes(file), kept);

    ui.clearMessages();
    open();
    ui.queue(dir.filePath(u"Смета|2"_s));
    ui.queue(u"yes"_s);
    ui.queue(u"no"_s);  // not merged
    window().button(u"sButton1"_s).click();
    EXPECT_EQ(ui.messageLines(), QStringList({asked + u"yes"_s, u"question: Сложить одинаковые детали? -> no"_s}));
    EXPECT_EQ(office::OdsSheet::open(file).text(3, 1), u"Решетка новая"_s);
    EXPECT_FALSE(ui.answersLeft());
}

// The analysis names its sheet and sets A4 paper itself, so a template a workshop renamed and set up
// for other paper still gives them.
TEST_F(ColumnExportTest, TheAnalysisSheetIsNamedAndSetOnA4WhateverTheTemplateSays)
{
    office::Workbook edited = office::Workbook::open(data(u"AnalisPrays.xlsx"_s));
    edited.setSheetName(u"Лист1"_s);
    edited.setPaperSize(8);  // A3
    edited.setPrintTitleRows(1, 3);
    edited.saveAs(data(u"AnalisPrays.xlsx"_s));
    estimate();
    open();
    create(u"Анализ"_s, false);
    EXPECT_EQ(shown(), "");
    const auto b = book(u"Анализ.xlsx"_s);
    EXPECT_EQ(b.sheetName(), u"Таблица из Marvek"_s);
    EXPECT_EQ(b.paperSize(), 9);
    EXPECT_EQ(b.printTitleRows(), u"$1:$1"_s);
    EXPECT_EQ(b.text(2, u"B"_s), u"Воздуховод"_s);
}

#include "documents/column_choice.h"
#include "documents/quick_print.h"
#include "documents_fixture.h"
#include "estimate/table_file.h"
#include "util/numbers.h"

using namespace documents;
namespace col = estimate::col;

namespace {

// A large building's order: figures of 10 000 and more, which the four significant digits of their
// columns write in exponent form. The rows are as the calculators price them with the shipped
// settings: 1250 ducts 1000x1000 of 1250 mm ("1E4" m of rail), 1000 of 2500 mm ("1E4" and "1,05E4"
// m2), 8000 round flanges D 400 ("1,068E4" m of angle).
class LargeOrderTest : public DocumentsTest {
public:
    // The reports that only the menu rights show.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        for (const char* item : {"G1", "N25", "N30"}) w().menuItem(QLatin1String(item)).setVisible(true);
    }
    void estimate()
    {
        row({{col::Name, u"Воздуховод ш30/ш30"}, {col::Size1, u"1000x1000"}, {col::Material, u"Оцин"}, {col::Thickness, u"0,7"},
             {col::Quantity, u"1250"}, {col::Unit, u"шт."}, {col::Length, u"1250"}, {col::RailMetres, u"1E4"},
             {col::Corners, u"10000"}, {col::FlangeAngleMetres, u"0,00"}, {col::AreaOne, u"5,000"}, {col::AreaTotal, u"6250,000"},
             {col::AreaActual, u"6562,000"}, {col::UnitPrice, u"5450"}, {col::TotalPrice, u"6812500"}, {col::DiscountedUnit, u"5450"},
             {col::DiscountedTotal, u"6812500"}, {col::NetUnit, u"4541,67"}, {col::NetTotal, u"5677087,50"}, {col::Cost, u"4593667,20"},
             {col::Labour, u"800000"}, {col::PerSquareMetre, u"1090,00"}, {col::Coefficient, u"1,48"}, {col::Volume, u"1722,656"},
             {col::NetWeight, u"34343,750"}, {col::ActualWeight, u"36060,938"}, {col::TotalWeight, u"41043,750"},
             {col::MaterialClass, u"1006"}, {col::ProductType, u"10023"}, {col::MaterialCode, u"00002074"}, {33, u"00002198"},
             {34, u"00002199"}, {35, u"00002198"}, {36, u"00002199"}, {42, u"10000"}, {45, u"10000"}, {col::Article, u"10023S983EBA98"}});
        row({{col::Name, u"Воздуховод ш30/ш30"}, {col::Size1, u"1000x1000"}, {col::Material, u"Оцин"}, {col::Thickness, u"0,7"},
             {col::Quantity, u"1000"}, {col::Unit, u"шт."}, {col::Length, u"2500"}, {col::RailMetres, u"8000,00"},
             {col::Corners, u"8000"}, {col::FlangeAngleMetres, u"0,00"}, {col::AreaOne, u"10,000"}, {col::AreaTotal, u"1E4"},
             {col::AreaActual, u"1,05E4"}, {col::UnitPrice, u"10100"}, {col::TotalPrice, u"10100000"}, {col::DiscountedUnit, u"10100"},
             {col::DiscountedTotal, u"10100000"}, {col::NetUnit, u"8416,67"}, {col::NetTotal, u"8416670,00"}, {col::Cost, u"6757867,50"},
             {col::Labour, u"1040000"}, {col::PerSquareMetre, u"1010,00"}, {col::Coefficient, u"1,49"}, {col::Volume, u"2756,250"},
             {col::NetWeight, u"54950,000"}, {col::ActualWeight, u"57697,500"}, {col::TotalWeight, u"60310,000"},
             {col::MaterialClass, u"1006"}, {col::ProductType, u"10023"}, {col::MaterialCode, u"00002074"}, {33, u"00002198"},
             {34, u"00002199"}, {35, u"00002198"}, {36, u"00002199"}, {42, u"8000"}, {45, u"8000"}, {col::Article, u"10023S5F886236"}});
        row({{col::Name, u"Фланец круглый"}, {col::Size1, u"Ф400"}, {col::Material, u"Уголок 25х25"}, {col::Thickness, u"3"},
             {col::Quantity, u"8000"}, {col::Unit, u"шт."}, {col::FlangeAngleMetres, u"1,068E4"}, {col::AreaOne, u"0,065"},
             {col::AreaTotal, u"518,100"}, {col::AreaActual, u"518,100"}, {col::UnitPrice, u"484"}, {col::TotalPrice, u"3872000"},
             {col::DiscountedUnit, u"484"}, {col::DiscountedTotal, u"3872000"}, {col::NetUnit, u"403,33"}, {col::NetTotal, u"3226640,00"},
             {col::Cost, u"1179892,00"}, {col::Labour, u"496000"}, {col::PerSquareMetre, u"7473,46"}, {col::Coefficient, u"3,28"},
             {col::Volume, u"5,530"}, {col::NetWeight, u"12434,400"}, {col::ActualWeight, u"12434,400"}, {col::TotalWeight, u"12434,400"},
             {col::MaterialClass, u"1120"}, {col::ProductType, u"10036"}, {col::MaterialCode, u"252513691"}, {51, u"1,068E4"},
             {col::Article, u"10036S3BF1CA31"}});
    }
    office::Workbook book(const QString& file) const { return office::Workbook::open(dir.filePath(file)); }
    // Runs the menu command with the file name queued for its save dialog.
    void make(const char* item, const QString& file)
    {
        ui.queue(dir.filePath(file));
        click(item);
    }
};

}  // namespace

// Every report and export writes such a figure as a number cell of its value and counts it in its
// sums; the order blank, which writes its areas as texts with points, sums it as a number too.
TEST_F(LargeOrderTest, ReportsAndExportsTakeFiguresInExponentFormAsTheirNumbers)
{
    estimate();
    make("N16", u"учет"_s);
    make("G1", u"смена"_s);
    make("N25", u"подробно"_s);
    make("N110", u"1с"_s);
    make("N30", u"бланк"_s);
    auto& columns = dynamic_cast<ColumnChoiceWindow&>(w().window(u"TForm9"_s));
    click("N38");
    for (int n : {9, 11, 13, 14}) columns.box(n).setChecked(true);
    ui.queue(dir.filePath(u"анализ"_s));
    ui.queue(u"no"_s);  // the lines are not merged
    columns.button(u"sButton1"_s).click();
    EXPECT_EQ(messages(), "question: Сложить одинаковые детали? -> no");

    const struct {
        const char16_t* file;
        int row;
        const char16_t* column;
        double value;
    } cases[] = {
        // Material accounting: the second duct's total and actual areas, the flange's angle metres,
        // the sheet's area sums and the totals.
        {u"учет", 12, u"Q", 10000}, {u"учет", 14, u"Q", 10500}, {u"учет", 18, u"AC", 10680},
        {u"учет", 21, u"V", 16250}, {u"учет", 21, u"X", 17062}, {u"учет", 27, u"V", 16768.1}, {u"учет", 27, u"X", 17580.1},
        // The shift report's sheet line and totals.
        {u"смена", 2, u"R", 16250}, {u"смена", 2, u"T", 17062}, {u"смена", 8, u"R", 16768.1}, {u"смена", 8, u"T", 17580.1},
        // The detailed report: the duct's listed areas, the sheet line, the area totals and the rail
        // metres of column 9 (10 000 + 8000).
        {u"подробно", 4, u"H", 10000}, {u"подробно", 4, u"I", 10500}, {u"подробно", 7, u"H", 16250},
        {u"подробно", 10, u"H", 16768.1}, {u"подробно", 10, u"I", 17580.1}, {u"подробно", 10, u"L", 18000},
        // The 1C workbook, column by column: rail, areas, angle metres in columns 11 and 51.
        {u"1с", 2, u"J", 10000}, {u"1с", 3, u"N", 10000}, {u"1с", 3, u"O", 10500}, {u"1с", 4, u"L", 10680},
        {u"1с", 4, u"AZ", 10680},
        // The price analysis: the figures and their sums.
        {u"анализ", 2, u"J", 10000}, {u"анализ", 3, u"M", 10000}, {u"анализ", 3, u"N", 10500}, {u"анализ", 4, u"L", 10680},
        {u"анализ", 5, u"J", 18000}, {u"анализ", 5, u"M", 16768.1}, {u"анализ", 5, u"N", 17580.1},
    };
    for (const auto& c : cases) {
        const QString file = QString::fromUtf16(c.file) + u".xlsx"_s, column = QString::fromUtf16(c.column);
        SCOPED_TRACE((file + u' ' + column + QString::number(c.row)).toStdString());
        const office::Workbook b = book(file);
        EXPECT_TRUE(b.isNumber(c.row, column));
        EXPECT_DOUBLE_EQ(util::toFloat(b.text(c.row, column)), c.value);
    }
    EXPECT_EQ(book(u"учет.xlsx"_s).text(22, u"A"_s), u"Уголок 25х25 - 10680 метров"_s);
    EXPECT_EQ(book(u"смена.xlsx"_s).text(4, u"A"_s), u"Шина монтажная 30 ОЦИН - 18000 м."_s);
    const office::Workbook blank = book(u"бланк.xlsx"_s);
    EXPECT_EQ(blank.text(19, u"Z"_s), u"1E4"_s);
    EXPECT_EQ(blank.text(21, u"Z"_s), u"16768.1"_s);
}

// A table file holds the texts as they stand, whether opened or appended; the sums box and the quick
// printout count the figures.
TEST_F(LargeOrderTest, TheTableFileTheSumsAndTheQuickPrintoutKeepTheFigures)
{
    estimate();
    const auto rows = gridSnapshot();
    const QString path = dir.filePath(u"заказ.inf"_s);
    estimate::SaveTableFile(grid(), path);
    const estimate::TableFile file = estimate::ReadTableFile(path, estimate::kColumnCount);
    estimate::LoadTableFile(grid(), file);
    EXPECT_EQ(gridSnapshot(), rows);
    estimate::AppendTableFile(grid(), file);
    ASSERT_EQ(grid().rowCount(), 8);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid().rowCells(r + 3).mid(1), grid().rowCells(r).mid(1)) << r;

    estimate::LoadTableFile(grid(), file);
    const QString sums = estimate::SumsText(grid(), w().viewer()).value_or(QString());
    EXPECT_TRUE(sums.contains(u"Общая площадь = 16768,100 м2"_s)) << sums.toStdString();
    const QuickPrintReport printout = BuildQuickPrint(grid(), docs->copyTab(), path, {});
    EXPECT_EQ(printout.areaTotal, u"17580,1"_s);
}

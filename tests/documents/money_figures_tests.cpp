#include "documents/column_choice.h"
#include "documents/money_cells.h"
#include "documents_fixture.h"
#include "office/ods_sheet.h"
#include "util/numbers.h"

using namespace documents;
namespace col = estimate::col;

namespace {

class MoneyFiguresTest : public DocumentsTest {
public:
    // The reports and the export of the full mode that only the menu rights show.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        for (const char* item : {"N59", "N73", "N57", "N72", "N30", "G1"}) w().menuItem(QLatin1String(item)).setVisible(true);
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA) + u"/ShablonOO.ots"_s, data(u"ShablonOO.ots"_s)));
    }
    // A duct whose money the grid shows in whole roubles (a price without a discount, the labour), its
    // cost in kopecks of one decimal, and a goods line whose money is in kopecks already.
    void estimate()
    {
        row({{col::Name, u"Воздуховод"}, {col::Size1, u"500x300"}, {col::Quantity, u"2"}, {col::Unit, u"шт."},
             {col::UnitPrice, u"1308"}, {col::TotalPrice, u"2616"}, {col::DiscountedUnit, u"1308"}, {col::DiscountedTotal, u"2616"},
             {col::NetUnit, u"1090"}, {col::NetTotal, u"2180"}, {col::Cost, u"1700,5"}, {col::Labour, u"201"},
             {col::PerSquareMetre, u"523"}, {col::MaterialClass, u"1006"}, {col::ProductType, u"10023"},
             {col::MaterialCode, u"12345678"}, {col::Article, u"10023SAB"}});
        row({{col::Name, u"Товар"}, {col::Quantity, u"1"}, {col::Unit, u"шт."}, {col::UnitPrice, u"1000,00"},
             {col::TotalPrice, u"1000,00"}, {col::DiscountedUnit, u"1000,00"}, {col::DiscountedTotal, u"1000,00"},
             {col::NetUnit, u"833,33"}, {col::NetTotal, u"833,33"}, {col::Cost, u"800,00"}, {col::ProductType, u"20100"},
             {col::MaterialCode, u"12345678"}, {col::Article, u"20100T1"}});
    }
    // Runs the menu command with the file name queued for its save dialog.
    void make(const char* item, const QString& file)
    {
        ui.queue(dir.filePath(file));
        click(item);
    }
    // The column export of the access mode with the name, the quantity and unit (which go together) and
    // the money columns ticked, lines not merged.
    void exportColumns(const QString& mode, const QString& file)
    {
        w().session().accessMode = mode;
        click("N38");
        auto& window = dynamic_cast<ColumnChoiceWindow&>(w().window(u"TForm9"_s));
        for (int n = 0; n < kChoiceBoxes; ++n) window.box(n).setChecked(n == col::Name || n == col::Quantity || n == col::Unit || IsMoneyColumn(n));
        ui.queue(dir.filePath(file));
        ui.queue(u"no"_s);
        window.button(u"sButton1"_s).click();
    }
    // A workbook's cell as a spreadsheet program shows it: a number of two decimals with them.
    QString shown(const QString& file, int row, const QString& column) const
    {
        const auto book = office::Workbook::open(dir.filePath(file));
        const QString text = book.text(row, column);
        return book.isNumber(row, column) && book.format(row, column).numberFormat == 2
                   ? util::fixedText(util::toFloat(text), 15, 2) : text;
    }
};

}  // namespace

// Every document writes the estimate's money with its kopecks, whatever form the grid shows a figure in,
// and its totals as the sums of the figures it shows.
TEST_F(MoneyFiguresTest, EveryDocumentWritesTheEstimatesMoneyInKopecks)
{
    estimate();
    for (const char* item : {"N59", "N73", "N57", "N72"}) make(item, QString::fromLatin1(item));
    make("N30", u"бланк"_s);
    make("N16", u"учет"_s);
    make("G1", u"смена"_s);
    exportColumns(app::kLimitedMode, u"печать.xlsx"_s);
    exportColumns(app::kLimitedMode, u"печать.ods"_s);
    exportColumns(app::kFullMode, u"анализ.xlsx"_s);
    const std::string merge = "question: Сложить одинаковые детали? -> no";
    EXPECT_EQ(messages(), merge + '\n' + merge + '\n' + merge);

    struct Figure {
        std::string where;
        QString shown, expected;
    };
    std::vector<Figure> figures;
    // The offers and invoices: each line's price and sum, and the total.
    for (const char* item : {"N59", "N73", "N57", "N72"}) {
        const auto doc = office::WordDocument::open(dir.filePath(QString::fromLatin1(item) + u".docx"_s));
        for (auto [row, column, expected] : {std::tuple{2, 5, u"1308,00"}, {2, 6, u"2616,00"}, {3, 5, u"1000,00"}, {3, 6, u"1000,00"}})
            figures.push_back({item + (" " + std::to_string(row) + "," + std::to_string(column)), doc.cellText(3, row, column), QString::fromUtf16(expected)});
        figures.push_back({item + std::string(" total"), doc.cellText(4, 1, 3), u"3616,00"_s});
    }
    // The workbooks: the order blank's prices, sums and total; the material accounting's cost and labour of
    // each line and their totals; the shift report's totals.
    const struct {
        const char16_t* file;
        int row;
        const char16_t* column;
        const char16_t* expected;
    } cells[] = {
        {u"бланк", 7, u"AF", u"1308,00"}, {u"бланк", 7, u"AI", u"2616,00"}, {u"бланк", 8, u"AF", u"1000,00"},
        {u"бланк", 8, u"AI", u"1000,00"}, {u"бланк", 9, u"AI", u"3616,00"},
        {u"учет", 8, u"S", u"1700,50"}, {u"учет", 10, u"S", u"201,00"}, {u"учет", 12, u"S", u"800,00"},
        {u"учет", 14, u"S", u""}, {u"учет", 20, u"P", u"2500,50"}, {u"учет", 20, u"S", u"201,00"},
        {u"смена", 5, u"J", u"3616,00"}, {u"смена", 5, u"M", u"2500,50"}, {u"смена", 5, u"P", u"201,00"},
    };
    for (const auto& c : cells) {
        const QString file = QString::fromUtf16(c.file) + u".xlsx"_s, column = QString::fromUtf16(c.column);
        figures.push_back({(file + u' ' + column + QString::number(c.row)).toStdString(), shown(file, c.row, column),
                           QString::fromUtf16(c.expected)});
    }
    // The column exports: name, quantity and unit, then grid columns 15, 16, 18 to 24 of both lines (the
    // analysis works the sums out by formulas), and the sums of 16, 19 and 23 (and, in the analysis, 20
    // to 22) under them.
    const QStringList duct = {u"1308,00"_s, u"2616,00"_s, u"1308,00"_s, u"2616,00"_s, u"1090,00"_s, u"2180,00"_s,
                              u"1700,50"_s, u"201,00"_s,  u"523,00"_s};
    const QStringList goods = {u"1000,00"_s, u"1000,00"_s, u"1000,00"_s, u"1000,00"_s, u"833,33"_s, u"833,33"_s,
                               u"800,00"_s,  QString(),    QString()};
    const auto ods = office::OdsSheet::open(dir.filePath(u"печать.ods"_s));
    for (int c = 0; c < duct.size(); ++c) {
        const QString column = office::Workbook::columnLetters(c + 4);
        for (auto [file, first] : {std::pair{u"печать.xlsx"_s, 5}, {u"анализ.xlsx"_s, 2}}) {
            figures.push_back({(file + u' ' + column).toStdString(), shown(file, first, column), duct[c]});
            figures.push_back({(file + u' ' + column).toStdString(), shown(file, first + 1, column), goods[c]});
        }
        figures.push_back({"ods " + std::to_string(c + 3), ods.text(1, c + 3), duct[c]});
        figures.push_back({"ods " + std::to_string(c + 3), ods.text(2, c + 3), goods[c]});
    }
    for (auto [column, sum] : {std::pair{u"E"_s, u"3616,00"_s}, {u"G"_s, u"3616,00"_s}, {u"K"_s, u"201,00"_s}})
        figures.push_back({"печать total " + column.toStdString(), shown(u"печать.xlsx"_s, 7, column), sum});
    for (auto [column, sum] : {std::pair{u"E"_s, u"3616,00"_s}, {u"G"_s, u"3616,00"_s}, {u"H"_s, u"1923,33"_s},
                               {u"I"_s, u"3013,33"_s}, {u"J"_s, u"2500,50"_s}, {u"K"_s, u"201,00"_s}})
        figures.push_back({"анализ total " + column.toStdString(), shown(u"анализ.xlsx"_s, 4, column), sum});

    for (const Figure& f : figures) EXPECT_EQ(f.shown, f.expected) << f.where;
}

// A figure keeps its value whatever form the grid writes it in; a text that is no money stays as it is.
TEST(KopecksTextTest, WritesAFigureWithItsTwoDecimals)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"1308", u"1308,00"},        {u"530,1", u"530,10"}, {u"1000,00", u"1000,00"}, {u"13004925", u"13004925,00"},
        {u"1,2345679E8", u"123456790,00"}, {u"0", u"0,00"},  {u"-15,5", u"-15,50"},    {u"", u""},
        {u"много", u"много"},         {u"1E300", u"1E300"},
    };
    for (auto [figure, written] : cases) EXPECT_EQ(KopecksText(QString::fromUtf16(figure)), QString::fromUtf16(written)) << QString::fromUtf16(figure).toStdString();
}

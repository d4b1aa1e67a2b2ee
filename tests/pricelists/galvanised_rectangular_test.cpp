// The eight rectangular pages on the real galvanised template: presses and steps, the rows of each
// pass, the header cells, the two-press pages and a refused size.
#include "calc/calc_fixture.h"

#include "forms/status_bar.h"
#include "office/workbook.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"
#include "util/numbers.h"
#include "workbench/batch_estimate.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

class RectangularPages : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        if (HasFatalFailure()) return;
        sheet = std::make_unique<office::Workbook>(office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/PrOzin.xlsx")));
        batch = std::make_unique<app::BatchEstimate>(w());
        batch->setLimitsOff(true);
        form7().get<forms::Gauge>(u"Gauge2"_s).setMaxValue(1460);
        form7().get<forms::Gauge>(u"Gauge2"_s).setProgress(0);
    }
    forms::Form& form7() const { return w().window(u"TForm7"_s); }
    QString at(int row, const char* column) const { return sheet->text(row, QString::fromLatin1(column)); }

    std::unique_ptr<office::Workbook> sheet;
    std::unique_ptr<app::BatchEstimate> batch;
};

TEST_F(RectangularPages, EveryPassFillsItsRowsAndNoMore)
{
    w().grid(u"LstOz"_s).setCell(1, 2, u"1250"_s);
    w().edit(u"sEdit141"_s).setText(u"175"_s);
    pricelists::PriceListRun run(*batch, *sheet, form7(), u"15 декабря 2026"_s);
    pricelists::priceRectangularProducts(run);

    EXPECT_EQ(run.presses(), 826);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge2"_s).progress(), 682);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge1"_s).maxValue(), 75);
    EXPECT_TRUE(run.refused().isEmpty()) << run.refused().join(u'\n').toStdString();
    EXPECT_EQ(at(59, "AH"), u"L = 1250 мм."_s);
    EXPECT_EQ(at(334, "AH"), u"R = 175 мм"_s);
    for (int dateRow : {56, 111, 166, 221, 276, 331, 386, 441}) EXPECT_EQ(at(dateRow, "AG"), u"15 декабря 2026"_s) << dateRow;

    // Each pass: its first and last rows hold every value; a shorter pass leaves the next row empty.
    const struct {
        int first, last;
        std::vector<const char*> values;
    } passes[] = {
        {68, 106, {"H", "K"}},          {68, 104, {"V", "Y"}},          {68, 106, {"AJ", "AM"}},
        {123, 165, {"H", "K"}},         {123, 162, {"V", "Y"}},         {123, 165, {"AJ", "AM"}},
        {178, 220, {"H", "K"}},         {178, 217, {"V", "Y"}},         {178, 220, {"AJ", "AM"}},
        {233, 269, {"AA", "X", "AD"}},  {288, 329, {"AF", "AC", "AI"}}, {343, 380, {"L", "O"}},
        {343, 380, {"AJ", "AM"}},       {398, 435, {"K", "R", "N"}},    {398, 435, {"AG", "AN", "AJ"}},
        {452, 489, {"H", "O", "K"}},    {452, 489, {"AF", "AN", "AI"}},
    };
    for (const auto& p : passes) {
        for (const char* column : p.values) {
            EXPECT_FALSE(at(p.first, column).isEmpty()) << p.first << column;
            EXPECT_FALSE(at(p.last, column).isEmpty()) << p.last << column;
            EXPECT_TRUE(at(p.last + 1, column).isEmpty()) << p.last + 1 << column;
        }
    }
    // The area is written with a point; a transition's length is a number.
    EXPECT_TRUE(sheet->isNumber(68, u"H"_s));
    EXPECT_TRUE(sheet->isNumber(233, u"X"_s));
    // Two presses a row: without a connection it costs less than with the rail; the flanged edge too.
    for (int row : {398, 435}) EXPECT_LT(util::toFloat(at(row, "R")), util::toFloat(at(row, "N"))) << row;
    for (int row : {452, 489}) EXPECT_LT(util::toFloat(at(row, "O")), util::toFloat(at(row, "K"))) << row;
    EXPECT_EQ(messages(), "");
}

TEST_F(RectangularPages, TheStandardLengthPricesTheDuctsAndARefusedSizeStaysEmpty)
{
    // A longer standard sheet makes a longer, dearer duct; the emptied size is refused and left empty.
    auto priceOfFirstDuct = [&](const QString& standard) {
        w().grid(u"LstOz"_s).setCell(1, 2, standard);
        auto book = office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/PrOzin.xlsx"));
        book.setText(70, u"B"_s, QString());
        app::BatchEstimate fresh(w());
        fresh.setLimitsOff(true);
        pricelists::PriceListRun run(fresh, book, form7(), u"d"_s);
        pricelists::priceRectangularProducts(run);
        EXPECT_TRUE(book.text(70, u"K"_s).isEmpty());
        EXPECT_FALSE(book.text(71, u"K"_s).isEmpty());
        EXPECT_EQ(run.refused().size(), 1);
        return std::pair{util::toFloat(book.text(68, u"K"_s)), util::toFloat(book.text(68, u"H"_s))};
    };
    const auto [shortPrice, shortArea] = priceOfFirstDuct(u"1250"_s);
    const auto [longPrice, longArea] = priceOfFirstDuct(u"2500"_s);
    EXPECT_GT(longPrice, shortPrice);
    EXPECT_GT(longArea, 1.9 * shortArea);
}

// The run's step on a small sheet: sizes read, the batch's calculator pressed, values written in their
// forms, refused sizes left empty and listed, the user's estimate and tabs untouched.
#include "calc/calc_fixture.h"

#include "forms/status_bar.h"
#include "office/workbook.h"
#include "pricelists/price_list_run.h"
#include "workbench/batch_estimate.h"

#include <memory>

using namespace Qt::StringLiterals;
using pricelists::Value;

// Area forms turn the comma into a point, while Text and Length keep it. The half forms divide
// first: 0,629 gives 0.3145, and 1003 gives 501.5, which goes to the even 502.
TEST(PriceListValues, EachFormAsTheSheetTakesIt)
{
    const struct {
        const char* cell;
        Value form;
        const char* written;
    } cases[] = {
        {"0,314", Value::Area, "0.314"},
        {"1250", Value::Price, "1250"},
        {"0,5", Value::Text, "0,5"},
        {"250", Value::Length, "250"},
        {"250,5", Value::Length, "250,5"},
        {"0,629", Value::HalfArea, "0.3145"},
        {"1001", Value::HalfPrice, "500"},  // 500,5 goes to the even neighbour
        {"1003", Value::HalfPrice, "502"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pricelists::valueText(QString::fromUtf8(c.cell), c.form), QString::fromUtf8(c.written)) << c.cell;
    }
    // Length passes its text on unchanged but only if it is a number, and an empty cell cannot be
    // halved; both end in a DataError.
    EXPECT_THROW(pricelists::valueText(u"L=1250 F=100"_s, Value::Length), pricelists::DataError);
    EXPECT_THROW(pricelists::valueText(QString(), Value::HalfPrice), pricelists::DataError);
}

class PriceListRunTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        if (HasFatalFailure()) return;
        sheet = std::make_unique<office::Workbook>(office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/Uchet.xlsx")));
        batch = std::make_unique<app::BatchEstimate>(w());
        batch->setLimitsOff(true);
        // Well above the few steps of these tests, so the run gauge shows the true count.
        form7().get<forms::Gauge>(u"Gauge2"_s).setMaxValue(100);
    }
    forms::Form& form7() const { return w().window(u"TForm7"_s); }

    std::unique_ptr<office::Workbook> sheet;
    std::unique_ptr<app::BatchEstimate> batch;
};

TEST_F(PriceListRunTest, APassPricesEachRowAndLeavesARefusedSizeEmpty)
{
    // Round flanges: 250, an empty size, 315.
    sheet->setValue(10, u"B"_s, u"250"_s);
    sheet->setValue(12, u"B"_s, u"315"_s);
    const QStringList userRows = grid().rowCells(1);
    // The run fills an edit of this same name in the batch. The user's edit gets a value no row
    // has, so a run typing into the wrong one would be noticed.
    w().edit(u"sEdit13"_s).setText(u"777"_s);

    pricelists::PriceListRun run(*batch, *sheet, form7(), u"15 декабря 2026"_s);
    run.beginPage(u"Фланцы"_s, 10);
    run.setBasics(u"sEdit14"_s, u"sEdit17"_s, {}, 0);
    // Row 11 has no size but is still pressed, because the pass takes every row from 10 to 12.
    run.pass(u"sButton2"_s, 10, 12, {{u"B"_s, {u"sEdit13"_s}}}, {{15, Value::Price, u"D"_s}, {12, Value::Area, u"E"_s}});
    run.date(9, u"AG"_s);

    EXPECT_FALSE(sheet->text(10, u"D"_s).isEmpty());
    EXPECT_TRUE(sheet->text(11, u"D"_s).isEmpty());  // never the row above's price
    EXPECT_FALSE(sheet->text(12, u"D"_s).isEmpty());
    // Different sizes must give different prices; equal ones would mean that a result was carried
    // over from an earlier row.
    EXPECT_NE(sheet->text(10, u"D"_s), sheet->text(12, u"D"_s));
    EXPECT_EQ(sheet->text(9, u"AG"_s), u"15 декабря 2026"_s);
    ASSERT_EQ(run.refused().size(), 1);
    EXPECT_TRUE(run.refused().first().startsWith(u"Фланцы: "_s)) << run.refused().first().toStdString();
    // The refused size counts as a press too, hence three; the gauges stand at four because one
    // step is made besides the rows.
    EXPECT_EQ(run.presses(), 3);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge1"_s).progress(), 4);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge2"_s).progress(), 4);

    // Nothing of the user's changed; the batch keeps no rows.
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(grid().rowCells(1), userRows);
    EXPECT_EQ(w().edit(u"sEdit13"_s).text(), u"777"_s);
    EXPECT_EQ(batch->grid().rowCount(), 2);
}

TEST_F(PriceListRunTest, TheGaugesStayWithinTheirMaxima)
{
    pricelists::PriceListRun run(*batch, *sheet, form7(), u"d"_s);
    run.beginPage(u"Тройники круглые"_s, 2);
    // Five steps against a page maximum of 2: the page gauge stops at 2 while the run gauge goes
    // on to 5.
    for (int i = 0; i < 5; ++i) run.step();
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge1"_s).progress(), 2);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge2"_s).progress(), 5);
    run.beginPage(u"Переход круглый"_s, 85);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge1"_s).progress(), 0);
    EXPECT_EQ(form7().label(u"Label1"_s).caption(), u"Переход круглый"_s);
}

// An unreadable size ends only its own row: the pass goes on, and no DataError comes out of it.
TEST_F(PriceListRunTest, ASizeTheCalculatorCannotReadIsRefusedLikeAnyOther)
{
    // The round elbow reads its diameter as a number: an empty or mistyped cell is no number.
    sheet->setValue(20, u"A"_s, u"200"_s);
    // These are two letters O, not zeros, so the cell looks like 200 but cannot be read as a
    // number.
    sheet->setValue(22, u"A"_s, u"2OO"_s);
    pricelists::PriceListRun run(*batch, *sheet, form7(), u"d"_s);
    run.beginPage(u"Отвод круглый"_s, 10);
    run.setBasics(u"LabeledEdit21"_s, u"Edit12"_s, u"ComboBox12"_s, 0);
    run.pass(u"Button9"_s, 20, 22, {{u"A"_s, {u"sComboBox93"_s}}}, {{15, Value::Price, u"G"_s}});

    EXPECT_FALSE(sheet->text(20, u"G"_s).isEmpty());
    EXPECT_TRUE(sheet->text(21, u"G"_s).isEmpty());
    EXPECT_TRUE(sheet->text(22, u"G"_s).isEmpty());
    // Rows 21 and 22 are refused one by one, and all three rows were pressed.
    EXPECT_EQ(run.refused().size(), 2);
    EXPECT_EQ(run.presses(), 3);
}

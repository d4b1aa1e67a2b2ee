// The stainless list on its real template: every family's presses and steps, the rigid duct listed
// per metre, the rows that get the area alone, the nipple's unpriced rows and a refused size.
#include "calc/calc_fixture.h"
#include "calc/ducts/controls.h"

#include "forms/status_bar.h"
#include "office/workbook.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"
#include "workbench/batch_estimate.h"

#include <memory>

using namespace Qt::StringLiterals;
using pricelists::Value;

class StainlessListTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        if (HasFatalFailure()) return;
        batch = std::make_unique<app::BatchEstimate>(w());
        batch->setLimitsOff(true);
        gauge(u"Gauge2"_s).setMaxValue(570);
    }
    forms::Form& form7() const { return w().window(u"TForm7"_s); }
    forms::Gauge& gauge(const QString& name) const { return form7().get<forms::Gauge>(name); }

    std::unique_ptr<app::BatchEstimate> batch;
};

TEST_F(StainlessListTest, EveryFamilyOnTheTemplate)
{
    auto sheet = office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/PrNerg.xlsx"));
    sheet.setValue(125, u"A"_s, QString());  // a size missing from the fittings' rows
    pricelists::PriceListRun run(*batch, sheet, form7(), u"15 декабря 2026"_s);
    pricelists::priceStainless(run);

    // 26 ducts, 148 fittings, 108 tees, 81 transitions, 7 brackets; 9 unpriced nipples and 5 dates.
    EXPECT_EQ(run.presses(), 370);
    EXPECT_EQ(gauge(u"Gauge2"_s).progress(), 370 + 9 + 5);
    EXPECT_EQ(gauge(u"Gauge1"_s).maxValue(), 8);
    EXPECT_EQ(gauge(u"Gauge1"_s).progress(), 8);
    // Row 125: the branch, hood, deflector, gate, damper refuse; no other size is refused.
    EXPECT_EQ(run.refused().size(), 5) << run.refused().join(u'\n').toStdString();
    for (const char* column : {"E", "H", "L", "O", "T", "X", "AB", "AE", "AJ", "AL", "AN"}) {
        EXPECT_TRUE(sheet.text(125, QString::fromUtf8(column)).isEmpty()) << column;
        EXPECT_FALSE(sheet.text(124, QString::fromUtf8(column)).isEmpty()) << column;
    }
    for (const auto& [row, column] : {std::pair{56, "AG"}, {107, "AG"}, {162, "AG"}, {217, "AG"}, {272, "AG"}}) {
        EXPECT_EQ(sheet.text(row, QString::fromUtf8(column)), u"15 декабря 2026"_s) << row;
    }

    // Values of the last size of each column group.
    const struct {
        int row;
        const char* column;
    } filled[] = {{81, "G"},   {81, "K"},   {82, "AI"},  {82, "AM"},  {105, "AE"}, {105, "AI"}, {132, "H"},  {137, "E"},
                  {128, "O"},  {127, "X"},  {132, "AE"}, {128, "AJ"}, {128, "AN"}, {156, "G"},  {161, "D"},  {161, "L"},
                  {152, "X"},  {156, "AE"}, {161, "AJ"}, {212, "K"},  {211, "Y"},  {204, "AM"}, {271, "N"},  {271, "H"},
                  {266, "AM"}, {266, "AG"}, {287, "P"}};
    for (const auto& c : filled) EXPECT_TRUE(sheet.isNumber(c.row, QString::fromUtf8(c.column))) << c.row << c.column;

    // Below the priced rows the area alone; the nipple's last rows nothing.
    const struct {
        int row;
        const char* column;
    } empty[] = {{133, "H"}, {137, "H"}, {157, "G"}, {161, "O"}, {161, "AE"}, {157, "AM"}, {153, "T"}, {161, "X"}, {129, "O"}};
    for (const auto& c : empty) EXPECT_TRUE(sheet.text(c.row, QString::fromUtf8(c.column)).isEmpty()) << c.row << c.column;

    // 90° and 45° elbows, a plain cap and one with a condensate drain, the oval sizes in list order.
    EXPECT_GT(sheet.text(150, u"D"_s).replace(u',', u'.').toDouble(), 0);
    EXPECT_NE(sheet.text(150, u"D"_s), sheet.text(150, u"L"_s));
    EXPECT_NE(sheet.text(150, u"AE"_s), sheet.text(150, u"AM"_s));
    EXPECT_NE(sheet.text(97, u"AE"_s), sheet.text(105, u"AE"_s));

    // The rigid duct is priced as a 2 m piece and listed per metre.
    batch->workbench().combo(calc::ducts::ComboBox53.str()).setText(sheet.text(74, u"B"_s));
    const auto row = std::get<QStringList>(batch->press(calc::ducts::sButton17.str()));
    EXPECT_EQ(row.value(8), u"2000"_s);
    EXPECT_EQ(sheet.text(74, u"K"_s), pricelists::valueText(row.value(15), Value::HalfPrice));
    EXPECT_EQ(sheet.text(74, u"G"_s), QString(pricelists::valueText(row.value(12), Value::HalfArea)).replace(u'.', u','));
    EXPECT_EQ(row.value(4).left(4), u"Нерж"_s);

    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(batch->messages().isEmpty()) << batch->messages().join(u'\n').toStdString();
}

// The galvanised list's round pages, inserts, supports, flanges and consumables on the real template:
// the presses and steps of each page, the cells each product fills, the seal formula and the copies
// of the settings.
#include "calc/calc_fixture.h"

#include "calc/common/settings_controls.h"
#include "calc/ducts/controls.h"
#include "forms/status_bar.h"
#include "office/workbook.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"
#include "pricelists/rubber_seal.h"
#include "workbench/batch_estimate.h"

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using pricelists::Value;

// A seal costs its circumference times the price per metre, times the coefficient if there is one:
// diameter 100 at 50 gives 3.14 * 0.1 * 50 = 15.7, written as 16, and with 1,5 it gives 23.55,
// written as 24.
TEST(RubberSeal, OneCircumferenceInWholeRoubles)
{
    const struct {
        const char *diameter, *perMetre;
        // No coefficient at all is a valid case and leaves the price unmultiplied. An empty string
        // is a different thing and throws, as the last check of this test shows, so the two must
        // not be merged.
        std::optional<const char*> coefficient;
        const char* price;
    } cases[] = {
        {"100", "50", std::nullopt, "16"},  // 15,7
        {"100", "50", "1,5", "24"},         // 23,55
        {"200", "12,5", std::nullopt, "8"}, // 7,85
        {"1000", "0", "2", "0"},
    };
    for (const auto& c : cases) {
        const auto k = c.coefficient ? std::optional<QString>(QString::fromUtf8(*c.coefficient)) : std::nullopt;
        EXPECT_EQ(pricelists::rubberSealPrice(QString::fromUtf8(c.diameter), QString::fromUtf8(c.perMetre), k),
                  QString::fromUtf8(c.price))
            << c.diameter << " " << c.perMetre;
    }
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4; ordinary rounding
    // up would give 3 for the first.
    EXPECT_EQ(pricelists::wholeRoubles(2.5L), u"2"_s);
    EXPECT_EQ(pricelists::wholeRoubles(3.5L), u"4"_s);
    EXPECT_EQ(pricelists::wholeRoubles(2.4999L), u"2"_s);
    // Text that is no number ends in a DataError whichever of the three arguments carries it; it
    // is not priced as zero.
    EXPECT_THROW(pricelists::rubberSealPrice(u"D100"_s, u"50"_s, std::nullopt), pricelists::DataError);
    EXPECT_THROW(pricelists::rubberSealPrice(u"100"_s, QString(), std::nullopt), pricelists::DataError);
    EXPECT_THROW(pricelists::rubberSealPrice(u"100"_s, u"50"_s, QString()), pricelists::DataError);
}

class GalvanisedRoundPages : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on with a window that was not fully set up.
        if (HasFatalFailure()) return;
        sheet = std::make_unique<office::Workbook>(office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/PrOzin.xlsx")));
        batch = std::make_unique<app::BatchEstimate>(w());
        batch->setLimitsOff(true);
        // The maximum has to stay above the steps the four families make in one run, 34 + 173 +
        // 288 + 160 = 655, because a gauge stops at its maximum and the counts compared below
        // would then fall short.
        form7().get<forms::Gauge>(u"Gauge2"_s).setMaxValue(1460);
    }
    forms::Form& form7() const { return w().window(u"TForm7"_s); }
    // Gauge2 runs on through every family of a run, while Gauge1 starts again at zero with each
    // page, so the second shows only the page begun last.
    int runProgress() const { return form7().get<forms::Gauge>(u"Gauge2"_s).progress(); }
    int pageProgress() const { return form7().get<forms::Gauge>(u"Gauge1"_s).progress(); }
    QString at(int row, const char* column) const { return sheet->text(row, QString::fromLatin1(column)); }

    std::unique_ptr<office::Workbook> sheet;
    std::unique_ptr<app::BatchEstimate> batch;
};

// All four families share one run, so its press count and Gauge2 keep adding up. Steps are checked
// apart from presses because a step need not press a calculator: the round ducts make 33 presses
// in 34 steps.
TEST_F(GalvanisedRoundPages, EachPagePressesItsRowsAndStepsAsListed)
{
    pricelists::PriceListRun run(*batch, *sheet, form7(), u"15 декабря 2026"_s);
    const struct {
        void (*family)(pricelists::PriceListRun&);
        int presses, steps, lastPageProgress;
    } pages[] = {
        {pricelists::priceRoundDucts, 33, 34, 34},
        {pricelists::priceRoundFittings, 172, 173, 173},
        {pricelists::priceRoundTeesBranchesTransitions, 285, 288, 85},  // the transitions' gauge stays full
        {pricelists::priceInsertsSupportsFlanges, 128, 160, 49},
    };
    // Running sums of the table: after the second family the run must show 33 + 172 = 205 presses
    // and 34 + 173 = 207 steps. A miscount in one family therefore also fails the checks of the
    // families after it.
    int presses = 0, steps = 0;
    for (const auto& page : pages) {
        page.family(run);
        presses += page.presses;
        steps += page.steps;
        EXPECT_EQ(run.presses(), presses);
        EXPECT_EQ(runProgress(), steps);
        EXPECT_EQ(pageProgress(), page.lastPageProgress);
    }
    // Every size of the template is one its calculator makes.
    EXPECT_EQ(run.refused().join(u'\n').toStdString(), "");
    EXPECT_EQ(messages(), "");

    for (const int row : {496, 550, 605, 660, 714, 769, 824, 878, 933, 988}) EXPECT_EQ(at(row, "AG"), u"15 декабря 2026"_s) << row;
    // Each product fills its own rows of the fittings block and no more.
    const struct {
        const char *area, *price;
        int last;
    } fittings[] = {{"E", "H", 580}, {"M", "O", 578}, {"U", "X", 578}, {"AB", "AE", 575}, {"AL", "AN", 571}};
    for (const auto& f : fittings) {
        EXPECT_FALSE(at(f.last, f.area).isEmpty()) << f.area;
        EXPECT_FALSE(at(f.last, f.price).isEmpty()) << f.price;
        // Only a group shorter than the longest one has a row of the block left to be empty: the
        // group ending at 571 is checked at 572, the one ending at 580 is not checked further.
        if (f.last < 580) {
            EXPECT_TRUE(at(f.last + 1, f.price).isEmpty()) << f.price;
        }
    }
    // The middle groups of the tees and branch-ins stop a row early.
    EXPECT_FALSE(at(655, "K").isEmpty());
    EXPECT_FALSE(at(654, "Y").isEmpty());
    EXPECT_TRUE(at(655, "Y").isEmpty());
    EXPECT_FALSE(at(699, "AM").isEmpty());
    EXPECT_TRUE(at(699, "Y").isEmpty());
    // Transitions: length, area, price.
    EXPECT_TRUE(sheet->isNumber(726, u"H"_s));
    EXPECT_TRUE(sheet->isNumber(768, u"AM"_s));
    // The rectangular insert of the second pass shows its width.
    EXPECT_TRUE(at(814, "V").startsWith(u"H="_s)) << at(814, "V").toStdString();
    EXPECT_TRUE(at(783, "P").isEmpty());  // the first pass takes every third row
}

// The expected cells are not typed in but worked out again: the calculator is pressed once more
// for the first row's diameter and its results for the piece are halved.
TEST_F(GalvanisedRoundPages, TheSpiralDuctIsWrittenPerMetre)
{
    pricelists::PriceListRun run(*batch, *sheet, form7(), u"d"_s);
    pricelists::priceRoundDucts(run);
    // The batch tab still holds the 2 m piece: price it again for the first row's diameter.
    run.setText(calc::ducts::ComboBox53.str(), at(513, "B"));
    // The pages must have been priced before this press, since only the diameter is set here and
    // all other inputs are what the family left in the batch tab.
    const auto piece = run.press(calc::ducts::sButton17.str(), at(513, "B"));
    ASSERT_TRUE(piece);
    EXPECT_EQ(at(513, "K"), pricelists::valueText(piece->value(15), Value::HalfPrice));
    // The half area is made with a point but read back from the sheet with a comma: 0,629 becomes
    // 0.3145 and then reads 0,3145.
    EXPECT_EQ(sheet->text(513, u"G"_s).toStdString(),
              pricelists::valueText(piece->value(12), Value::HalfArea).replace(u'.', u',').toStdString());
    EXPECT_EQ(at(513, "A"), piece->value(5));
    // The oval duct's size comes from its list, not from the sheet.
    EXPECT_FALSE(at(540, "AM").isEmpty());
    EXPECT_FALSE(at(548, "M").isEmpty());
}

TEST_F(GalvanisedRoundPages, TheRoundInsertsGroupGoesFromNoFlangeToTwoAndARefusedSizeStaysEmpty)
{
    // The size has to be emptied before the run, which reads its sizes from the sheet. Row 808
    // lies below the groups compared in the loop, so the refusal leaves their prices alone.
    sheet->setText(808, u"Z"_s, QString());  // a size the calculator refuses
    pricelists::PriceListRun run(*batch, *sheet, form7(), u"d"_s);
    pricelists::priceInsertsSupportsFlanges(run);
    EXPECT_TRUE(at(808, "AL").isEmpty());
    EXPECT_EQ(run.refused().size(), 1);
    // Each group is three rows, the first being 782 to 784 and the last 803 to 805, with no
    // flange, one and two in that order.
    for (int group = 782; group <= 803; group += 3) {
        const double none = sheet->text(group, u"AL"_s).replace(u',', u'.').toDouble();
        const double one = sheet->text(group + 1, u"AL"_s).replace(u',', u'.').toDouble();
        const double two = sheet->text(group + 2, u"AL"_s).replace(u',', u'.').toDouble();
        EXPECT_LT(0, none) << group;
        EXPECT_LT(none, one) << group;
        EXPECT_LT(one, two) << group;
    }
}

TEST_F(GalvanisedRoundPages, SettingsAreCopiedAsTheyStandAndTheSealTakesTheRetailCoefficient)
{
    set({{set::sEdit405, "51,5"}, {set::sEdit406, "70"}, {set::sEdit409, "10"}, {set::sEdit410, "12,25"},
         {set::sEdit411, "15"}, {set::sEdit378, "3"}, {set::sEdit389, "45,5"}, {set::sEdit399, "120"},
         {set::sEdit388, "99"}, {set::sEdit68, "50"}, {set::sEdit123, "1,5"}});
    for (const bool retail : {false, true}) {
        // The template is opened afresh for each turn, so the retail turn cannot pass on values
        // the wholesale turn wrote. The run is made after this and works on the new content.
        SCOPED_TRACE(retail ? "retail" : "wholesale");
        *sheet = office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/PrOzin.xlsx"));
        sheet->setText(890, u"M"_s, u"100"_s);
        // Retail is switched on the batch alone; the user's own menu item is checked at the end to
        // be still off.
        batch->setRetail(retail);
        pricelists::PriceListRun run(*batch, *sheet, form7(), u"d"_s);
        pricelists::priceInsertsSupportsFlanges(run);
        const QStringList copies = {at(839, "AL"), at(840, "AL"), at(841, "AL"), at(842, "AL"), at(843, "AL"),
                                    at(912, "O"),  at(914, "O"),  at(916, "O"),  at(918, "O")};
        // The settings come out letter for letter in both modes: 51,5 is neither rounded nor
        // multiplied by the coefficient.
        EXPECT_EQ(copies.join(u' '), u"51,5 70 10 12,25 15 3 45,5 120 99"_s);
        // With diameter 100, a price of 50 per metre and the coefficient 1,5, wholesale is 15.7,
        // so 16, and retail 23.55, so 24.
        EXPECT_EQ(at(890, "S"), retail ? u"24"_s : u"16"_s);
    }
    // Nothing of the user's switches changed.
    EXPECT_FALSE(set::N15.in(w()).checked());
}

/*
 * Prices insulated chimney pipes through the tab's own lists and button, then checks the estimate
 * rows that a press writes. A press adds the pipe's main row with its hidden accessory rows
 * directly above it, so a part is found by its distance from the last row. Inputs go through one
 * helper whose order matters, because a new diameter resets other lists. The expected figures
 * follow from the round prices of the base fixture and a standard sheet length of 1000.
 */
#include "calc/chimneys/chimney_fixture.h"

using namespace Qt::StringLiterals;
namespace ch = calc::chimneys;
namespace col = estimate::col;

class InsulatedPipe : public ChimneyTest {
public:
    void SetUp() override
    {
        // The base sets the standard lengths to 2000, so it has to run before 1000 replaces them.
        ChimneyTest::SetUp();
        standardLengths({{"0,5", "1000"}, {"0,8", "1000"}, {"1", "1000"}});
    }
    // End items: 0 is a flange, 1 no connection, 2 "зв.". Length items 0, 1 and 2 are a quarter, a
    // half and the whole of the standard length.
    void price(int diameterItem, int lengthItem, int end1, int end2, const char* quantity = "1", const char* discount = "")
    {
        choose(ch::sComboBox261, 0);
        // A new diameter resets the sheets, the insulation and the length list, so the length must
        // be chosen after it.
        choose(ch::sComboBox262, diameterItem);
        choose(ch::sComboBox266, lengthItem);
        choose(ch::sComboBox267, end1);
        choose(ch::sComboBox268, end2);
        set({{ch::sEdit415, quantity}, {ch::sEdit416, discount}});
        press(ch::sButton67);
    }
};

TEST_F(InsulatedPipe, WithoutConnectionsCellByCell)
{
    price(0, 2, 1, 1);
    ASSERT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(accessories(), "Труба однослойная -/зв.; Труба однослойная -/-; Батиз; Изовер; Сетка ЦПВ; Шпилька; Гайка; Шайба");
    // Area 0,911 is the inner 3,14 x 0,1 x 1 = 0,314 plus the outer 3,14 x 0,2 x 0,95 = 0,597, as
    // H is 50 shorter than L. Waste 1,2 gives 1,093. The price without 20 % VAT is 3085 / 1,2 =
    // 2570,83.
    EXPECT_EQ(columns1to32(grid(), r),
              "Труба утепленная -/-|Ф100|Ф200|Нерж/Нерж|0,5\\50\\0,5|1|шт.|L=1000 H=950||||0,911|0,911|1,093|3085|3085||3085|"
              "3085|2570,83|2570,83|1066,27|205|3386,39|2,89|0,040|3,574|4,289|6,149|9995|99905|99999999");
    EXPECT_EQ(filled(grid(), r, 49, 83), "55=0 56=0 57=0 58=-1 59=0 60=2 61=1 62=200 63=950 64=0 66=1 67=1 68=1000 69=950");
    EXPECT_EQ(cell(col::Picture, r), u"utepldym\\nosnos.gif"_s);
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"99905S"_s));

    // The hidden rows: the inner pipe, the insulation and the stud, as worked by hand.
    EXPECT_EQ(columns1to32(grid(), r - 8),
              "Труба однослойная -/зв.|Ф100||Нерж|0,5|1|шт.|1000||||0,314|0,314|0,377|816|816||816|816|||295,79||"
              "2598,73|2,76||1,232|1,479|1,232|1001|10069|05000739");
    // The insulation is measured at its mean diameter of 150: 3,14 x 0,15 x 0,95 = 0,447, which at
    // 100 a m2 rounds to 45.
    EXPECT_EQ(columns1to32(grid(), r - 6),
              "Батиз|Ф100||Батиз|50|1|шт.|||||0,447|0,447|0,447|45|45||45|45|||22,37||100,57|2,01||0,895|0,895|0,895|1111|99999|11111111");
    EXPECT_EQ(columns1to32(grid(), r - 3),
              "Шпилька|Ф8||Нерж.||8|шт.|80|||||||13|104||13|104|||19,20|||5,42||0,191|0,191|0,191|1112|99999|28222228");
    EXPECT_EQ(cell(col::PanelKind, r - 3), u"n"_s);
}

TEST_F(InsulatedPipe, EndsNamesAndFlangeMaterials)
{
    struct Case {
        int diameterItem;
        int end1, end2;
        const char* name;
        const char* flangeCode;
        const char* picture;
    };
    // The flange codes are those of the fixture's stainless table for 1,2, 2 and 3 mm.
    const Case cases[] = {
        {6, 0, 1, "Труба утепленная ф(н1.2)/-", "12000739", "utepldym\\flnos.gif"},  // d 180: D 280
        {7, 1, 0, "Труба утепленная -/ф(н2)", "20000739", "utepldym\\nosfl.gif"},     // d 200: D 300
        {18, 2, 0, "Труба утепленная зв./ф(н3)", "30000739", "utepldym\\zvfl.gif"},   // d 750: D 950
    };
    menu(set::N12, true);  // beyond the fixture's stainless flange limits
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyEstimate();
        price(c.diameterItem, 2, c.end1, c.end2);
        ASSERT_EQ(messages(), "");
        const int r = lastRow();
        EXPECT_EQ(cell(col::Name, r), QString::fromUtf8(c.name));
        EXPECT_EQ(cell(col::MaterialCode, r - 1), QString::fromUtf8(c.flangeCode));
        EXPECT_EQ(cell(col::Picture, r), QString::fromUtf8(c.picture));
        // The header and the empty last row, eight accessories, one flange and the pipe. The total
        // is exact only because each case starts from an empty estimate.
        EXPECT_EQ(grid().rowCount(), 2 + 8 + 1 + 1);
    }
    // The star adds 100 x D / 1000 x 3,14 a piece: 298,3 for D 950, outside the coefficient.
    const double withStar = number(col::UnitPrice, lastRow());
    price(18, 2, 1, 0);
    EXPECT_NEAR(withStar - number(col::UnitPrice, lastRow()), 298.3, 0.5);
}

TEST_F(InsulatedPipe, ThicknessQuantityAndDiscount)
{
    choose(ch::sComboBox261, 0);
    choose(ch::sComboBox262, 15);  // 600: minimum 0,8
    // The 0,5 sheet goes in after the diameter, which would otherwise put 0,8 back.
    choose(ch::sComboBox264, 0);
    press(ch::sButton67);
    EXPECT_EQ(messages(), info("Минимальная толщина металла при данных параметрах дымохода = 0,8 мм."));
    ui.clearMessages();
    menu(set::N12, true);
    press(ch::sButton67);
    EXPECT_EQ(messages(), "");
    menu(set::N12, false);

    // Diameter item 0 brings the sheet back to 0,5, which meets its minimum with the limits on
    // again.
    price(0, 2, 1, 1, "3", "10");
    ASSERT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(cell(col::AreaOne, r), u"0,911"_s);
    EXPECT_EQ(cell(col::AreaTotal, r), u"2,733"_s);
    // The total is taken before the discount; the 10 % shows in the discounted columns.
    EXPECT_EQ(number(col::TotalPrice, r), std::round(number(col::UnitPrice, r) * 3));
    EXPECT_EQ(cell(col::DiscountedUnit, r), util::fixedText(number(col::UnitPrice, r) * 0.9, 8, 2));
    // One pipe takes 8 studs and 16 nuts, so three take 24 and 48.
    EXPECT_EQ(cell(col::Quantity, r - 3), u"24"_s);
    EXPECT_EQ(cell(col::Quantity, r - 2), u"48"_s);
    // Insulation "100" by hand: the "Батиз" area doubles, the "Изовер" row stays.
    const QString batiz = cell(col::AreaOne, r - 6), isover = cell(col::AreaOne, r - 5);
    // Chosen directly, since the helper's choice of diameter would reset the insulation to one
    // layer.
    choose(ch::sComboBox263, 1);
    press(ch::sButton67);
    const int r2 = lastRow();
    EXPECT_EQ(cell(col::Size2, r2), u"Ф300"_s);
    EXPECT_EQ(cell(col::Thickness, r2 - 6), u"50"_s);
    // More than twice, because the second layer wraps a larger diameter than the first.
    EXPECT_GT(number(col::AreaOne, r2 - 6), 2 * util::toFloat(batiz));
}

TEST_F(InsulatedPipe, ALengthNoLongerOfferedReopensAsPriced)
{
    price(0, 0, 1, 1);  // 250 of the standard length 1000
    ASSERT_EQ(messages(), "");
    const QStringList before = grid().rowCells(lastRow());
    // A quarter of 1250 is 312, so the list built from this length has no 250 for the reopened row
    // to find.
    standardLengths({{"0,5", "1250"}});
    menu(set::N41, true);
    selectRow(lastRow());
    calc::reopenRow(*calculators, lastRow());
    EXPECT_EQ(ch::sComboBox266.in(w()).text(), u"250"_s);
    EXPECT_EQ(text(ch::sEdit414), "200");
    press(ch::sButton67);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, lastRow()), u"L=250 H=200"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), before.at(col::UnitPrice));
    // The row written so holds no position of the list, only the length: it opens and is priced again as
    // written.
    const QStringList written = grid().rowCells(lastRow());
    menu(set::N41, false);
    w().menuItem(u"N34"_s).click();
    EXPECT_EQ(messages(), "");
    // Column 0 is left out of the comparison.
    EXPECT_EQ(grid().rowCells(lastRow()).mid(1), written.mid(1));
}

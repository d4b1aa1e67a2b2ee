/*
 * Prices the intermediate bracket with and without stands and checks the bracket row together with
 * its hidden parts. SetUp adds two stand sections to the base prices, one grid holding selling
 * prices and the other purchase prices with material codes. price() then fills the panel and
 * presses its button. The parts are hidden rows above the bracket in a fixed order, which the
 * joined column checks and the row offset in the stands test rely on.
 */
#include "calc/supports/support_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class IntermediateBracket : public SupportTest {
public:
    void SetUp() override
    {
        SupportTest::SetUp();
        forms::StringGrid& prices = set::TabStTrub.in(w());
        // The first two columns are blanked from row 1 down, so no section left from the base
        // set-up can be found by mistake; row 0 is kept.
        for (int r = 1; r < prices.rowCount(); ++r) {
            for (int c = 0; c < 2; ++c) prices.setCell(c, r, QString());
        }
        prices.setCell(0, 1, u"5025"_s);
        prices.setCell(1, 1, u"300"_s);
        prices.setCell(0, 2, u"6030"_s);
        prices.setCell(1, 2, u"400"_s);
        purchaseRows(set::TabMatTrub.in(w()), {{"5025", "150", "00005025"}, {"6030", "180", "00006030"}});
    }
    // A null length means a bracket without stands. Passing "0" is different: it ticks the stands
    // box and is refused as missing data.
    void price(const char* d, int material, const char* length = nullptr, const char* quantity = "1")
    {
        set({{supports::sEdit218, d}, {supports::sEdit219, quantity}});
        choose(supports::sComboBox180, material);
        // The box is written on both paths, so a call without stands is not affected by an earlier
        // one with them.
        tick(supports::sCheckBox11, length != nullptr);
        if (length) set(supports::sEdit536, QString::fromUtf8(length));
        press(supports::sButton33);
    }
};

// D 200 of stainless 1,2 mm without stands: base 0,108 m2 (actual x 1,2), clamp 0,02244 m2 (x 1,1),
// two M6 sets. Base Round(0,1296 x 2100) = 272; clamp Round(0,024684 x 2100 + 50 + 35) = 137;
// the bracket Round(51,84 + 25 + 272,16 + 42,5 + 35) = 426.
TEST_F(IntermediateBracket, RowsWithoutStands)
{
    price("200", 5);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(accessoryColumn(col::Name), "Крепеж; Основа кроншт.; Хомут стяжной");
    EXPECT_EQ(accessoryColumn(col::Quantity), "2; 1; 1");
    // The parts' own prices do not add up to the bracket's: 2 x 17,5 + 272 + 137 = 444 against
    // 426, since the bracket has its own formula with half the work rate, 42,5 of 85.
    EXPECT_EQ(accessoryColumn(col::UnitPrice), "17,5; 272; 137");
    EXPECT_EQ(accessoryColumn(col::ProductType), "99999; 99999; 10046");
    EXPECT_EQ(accessoryColumn(col::MaterialCode), "22222223; 00003012; 00003012");
    const int r = lastRow();
    EXPECT_EQ(cell(col::Name, r), u"Промежуточный кронштейн"_s);
    // The clamp's 51,84 is 51,8364 before rounding, so the sum is 426,4964 and gives 426.
    EXPECT_EQ(cell(col::UnitPrice, r), u"426"_s);
    EXPECT_EQ(cell(col::AreaOne, r), u"0,130"_s);
    EXPECT_EQ(cell(col::Length, r), QString());
    // The three cells are joined without a separator: 9995, 10049 and 99999999.
    EXPECT_EQ(cell(col::MaterialClass, r) + cell(col::ProductType, r) + cell(col::MaterialCode, r), u"99951004999999999"_s);
    EXPECT_EQ(cell(col::Picture, r), u"KronProm.gif"_s);
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=200 56=1 58=5 60=0 62=0 65=0 66=1000");
    // The stainless coefficient is looked up under the bracket's own id: 2 doubles the sheet.
    kofSql(u"INSERT INTO KofAllIzdNerg (idIzd, RazmOt, RazmDo, KofStoim) VALUES (74, 0, 10000, 2)"_s);
    price("200", 5);
    // Only the sheet doubles: 0,154284 x 2100 x 2 = 647,99, and 25 + 42,5 + 35 on top gives
    // 750,49.
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"750"_s);
}

TEST_F(IntermediateBracket, Stands)
{
    struct Case {
        const char* d;
        const char* section;
        const char* price;
        const char* code;
    };
    // 400 and 401 mm pin the change of section. The stand is 1,2 m long, so it costs 1,2 x 300 =
    // 360 or 1,2 x 400 = 480.
    const Case cases[] = {{"400", "50x25", "360", "00005025"}, {"401", "60x30", "480", "00006030"}};
    for (const Case& c : cases) {
        price(c.d, 0, "1000", "2");
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(accessoryColumn(col::Name), "Крепеж; Стойки на промежут. кроншт.; Основа кроншт.; Хомут стяжной");
        // For two brackets: ten M10 sets, two stands, one base and one clamp a bracket.
        EXPECT_EQ(accessoryColumn(col::Quantity), "20; 4; 2; 2") << c.d;
        EXPECT_EQ(accessoryColumn(col::Size1), std::string("Ф10; ") + c.section + "; Ф" + c.d + "; Ф" + c.d);
        EXPECT_EQ(accessoryColumn(col::Length), "; 1200; ; ");
        // rfind() from position 0 tests the beginning of the text, so the prices of base and clamp
        // are left open here.
        EXPECT_EQ(accessoryColumn(col::UnitPrice).rfind(std::string("30; ") + c.price + "; ", 0), 0u) << c.d;
        const int r = lastRow();
        EXPECT_EQ(cell(col::Name, r), u"Промежут. кроншт. со стойками"_s);
        EXPECT_EQ(cell(col::Length, r), u"Lст=1000"_s);
        EXPECT_EQ(cell(col::PanelKind, r), u"n"_s);
        EXPECT_EQ(cell(col::Picture, r), u"KronPromS.gif"_s);
    }
    // A section that neither grid of the stands lists leaves their price and cost at 0, as the settings
    // say nothing of them.
    purchaseRows(set::TabMatTrub.in(w()), {{"6030", "180", "00006030"}});
    // Overwrites 5025, the section that D 400 needs, in the selling grid too.
    set::TabStTrub.in(w()).setCell(0, 1, u"4020"_s);
    price("400", 0, "1000", "2");
    EXPECT_EQ(messages(), "");
    // Four hidden rows precede the bracket and the stands are the second of them, hence three rows
    // up.
    const int standsRow = lastRow() - 3;
    EXPECT_EQ(cell(col::Name, standsRow), u"Стойки на промежут. кроншт."_s);
    EXPECT_EQ(cell(col::UnitPrice, standsRow) + u' ' + cell(col::Cost, standsRow) + u' ' + cell(col::MaterialCode, standsRow),
              u"0 0,00 "_s);
    ui.clearMessages();
    price("400", 0, "0");
    EXPECT_EQ(messages(), info("Введены не все данные!"));
    // "Сталь 2,5 мм": the base of 2,5 mm, the clamp of 0,5 mm.
    ui.clearMessages();
    price("300", 8);
    // The leading blank is the fastener row, which has no thickness.
    EXPECT_EQ(accessoryColumn(col::Thickness), "; 2,5; 0,5");
    EXPECT_EQ(cell(col::Thickness, lastRow()), u"2,5"_s);
}

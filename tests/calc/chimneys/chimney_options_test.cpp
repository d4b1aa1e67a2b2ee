// The option routines keep the chimney tabs' dependent inputs in step.
#include "calc/chimneys/chimney_fixture.h"

using namespace Qt::StringLiterals;
namespace ch = calc::chimneys;

using ChimneyOptions = ChimneyTest;

TEST_F(ChimneyOptions, TheFirstShowFillsBothTabs)
{
    // The fixture's window was shown with the default standard lengths (2000 for every sheet).
    EXPECT_EQ(caption(ch::TDymOdn), "0,5");
    EXPECT_EQ(caption(ch::TDym), "0,5");
    EXPECT_EQ(text(ch::sEdit413), "200");
    EXPECT_EQ(ch::insulationLayers(w()), 1);
    EXPECT_EQ(items(ch::sComboBox273), "250 500 1000 1250 @3");
    EXPECT_EQ(text(ch::sEdit432), "1200");
    EXPECT_EQ(items(ch::sComboBox266), "500 1000 2000 1250 @3");
    EXPECT_EQ(text(ch::sEdit414), "1200");
}

TEST_F(ChimneyOptions, MinimumWallByFuelAndDiameterOnBothTabs)
{
    struct Case {
        int fuel;
        int diameterItem;
        const char* caption;
        int material;
    };
    const Case cases[] = {
        {0, 13, "0,5", 0},  // gas 500
        {0, 14, "0,8", 1},  // gas 550
        {0, 18, "0,8", 1},  // gas 750
        {0, 19, "1", 2},    // gas 800
        {1, 0, "1", 2},     // coal 100
        {2, 23, "1", 2},    // combined 1000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameterItem);
        choose(ch::sComboBox270, c.fuel);
        choose(ch::sComboBox271, c.diameterItem);
        EXPECT_EQ(caption(ch::TDymOdn), c.caption);
        EXPECT_EQ(ch::sComboBox272.in(w()).itemIndex(), c.material);
        choose(ch::sComboBox261, c.fuel);
        choose(ch::sComboBox262, c.diameterItem);
        EXPECT_EQ(caption(ch::TDym), c.caption);
        EXPECT_EQ(ch::sComboBox264.in(w()).itemIndex(), c.material);
    }
    // A thicker sheet chosen by hand stays until the fuel or the diameter changes; so does a length.
    choose(ch::sComboBox270, 0);
    choose(ch::sComboBox271, 0);
    choose(ch::sComboBox272, 4);
    choose(ch::sComboBox273, 0);
    EXPECT_EQ(caption(ch::TDymOdn), "0,5");
    EXPECT_EQ(text(ch::sEdit432), "200");
    choose(ch::sComboBox274, 1);  // the connection leaves H alone
    EXPECT_EQ(text(ch::sEdit432), "200");
    choose(ch::sComboBox270, 1);
    EXPECT_EQ(ch::sComboBox272.in(w()).itemIndex(), 2);
    EXPECT_EQ(items(ch::sComboBox273), "250 500 1000 1250 @3");
    EXPECT_EQ(text(ch::sEdit432), "1200");
}

TEST_F(ChimneyOptions, InsulatedLengthsFollowTheStandardSheetLength)
{
    standardLengths({{"0,5", "1250"}, {"0,8", "1000"}});
    choose(ch::sComboBox262, 1);
    EXPECT_EQ(items(ch::sComboBox266), "312 625 1250 1250 @3");
    EXPECT_EQ(text(ch::sEdit414), "1200");
    choose(ch::sComboBox266, 0);
    EXPECT_EQ(text(ch::sEdit414), "262");
    // The inner sheet's own standard length; the minimum wall stays that of the fuel and diameter.
    choose(ch::sComboBox264, 1);
    EXPECT_EQ(items(ch::sComboBox266), "250 500 1000 1250 @3");
    EXPECT_EQ(caption(ch::TDym), "0,5");
    // A sheet without a standard length.
    choose(ch::sComboBox264, 3);
    EXPECT_EQ(items(ch::sComboBox266), "0 0 0 1250 @3");
    // A length that is no number is refused as a press refuses it, by its page, tab and cell, and the list stays.
    standardLengths({{"0,5", "abc"}});
    w().runCommand([&] { choose(ch::sComboBox262, 0); });
    EXPECT_EQ(messages(), "warning: На странице «Настройки стандартов» (меню «Настройки» > «Изделия») на вкладке «Воздуховоды "
                          "пр./кр.» в таблице «L-стан. НЕРЖ, мм» в строке «0,5» в столбце «L листа, мм» должно быть число, а "
                          "записано «abc».");
    EXPECT_EQ(items(ch::sComboBox266), "0 0 0 1250 @3");
}

TEST_F(ChimneyOptions, InsulationOuterDiameterAndOuterSheetByTheInnerDiameter)
{
    struct Case {
        int diameterItem;
        int insulation;
        int layers;
        const char* outer;
        int outerSheet;
    };
    const Case cases[] = {
        {10, 0, 1, "450", 0},  // 350
        {11, 1, 2, "600", 0},  // 400
        {12, 1, 2, "650", 1},  // 450
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameterItem);
        choose(ch::sComboBox262, c.diameterItem);
        EXPECT_EQ(ch::sComboBox263.in(w()).itemIndex(), c.insulation);
        EXPECT_EQ(ch::insulationLayers(w()), c.layers);
        EXPECT_EQ(text(ch::sEdit413), c.outer);
        EXPECT_EQ(ch::sComboBox265.in(w()).itemIndex(), c.outerSheet);
    }
    // Insulation chosen by hand: the outer diameter and the layers follow, the outer sheet does not.
    choose(ch::sComboBox262, 0);
    ch::sComboBox265.in(w()).setItemIndex(3);
    choose(ch::sComboBox263, 1);
    EXPECT_EQ(text(ch::sEdit413), "300");
    EXPECT_EQ(ch::insulationLayers(w()), 2);
    EXPECT_EQ(ch::sComboBox265.in(w()).itemIndex(), 3);
}

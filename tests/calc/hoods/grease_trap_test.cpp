/*
 * Prices grease traps through the form: price fills in A, B and the material, presses the button,
 * and the tests compare the new grid row or the messages with figures worked out by hand. SetUp
 * supplies sale and purchase prices for galvanised and stainless sheet, which take different
 * formulas. The limit tests also count rows, because a refused size must leave the grid as it was.
 */
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 1000 a m2, work 50 (doubled), purchase 10 a kg; stainless 0,5 mm at 500 a m2
// (times 1,9), work 20 (doubled, times the stainless work coefficient 1,5), purchase 200 a kg.
class GreaseTrap : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::sEdit30, "1000"}, {set::sEdit36, "50"}, {set::l055, "10"}, {set::sEdit39, "20"}, {set::sEdit554, "1,5"}});
        gridPrice(set::TabStNerFas.in(w()), "0,5", 1, "500");
        gridPrice(set::TabMatNer.in(w()), "0,5", 1, "200");
        // Thickness 0,8 needs a purchase price as well, because the automatic stainless choice
        // moves to it above 1200 mm.
        gridPrice(set::TabMatNer.in(w()), "0,8", 1, "200");
        set(set::l07, u"10"_s);
        w().coefficients.WasteRectFitting = 1;
        w().coefficients.StainlessWorkCoef = 1.5;
    }
    void price(const char* a, const char* b, int material)
    {
        set({{hoods::sEdit270, a}, {hoods::sEdit278, b}});
        choose(hoods::sComboBox215, material);
        press(hoods::sButton42);
    }
};

TEST_F(GreaseTrap, SmallestGalvanised)
{
    // S = 2 x 0,16 x 0,16 = 0,0512 m2; P = round(51,2 + 100) = 151; labour round(12,8) = 13; cost
    // 10 x 0,0512 x 7,85 x 0,5 = 2,01; the volume 0,0004 m3 shows as 0,001.
    tick(set::CheckBox55);
    // Both sides gain 60 mm in the area, 100 + 60 = 160. The 100 added to the price is the work of
    // 50 doubled.
    price("100", "100", 0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Жироуловитель|100x100||Оцин|0,5|1|шт.|35||||0,051|0,051|0,051|151|151||151|151|125,83|125,83|2,01|13|2949,22|75,10|"
              "0,001|0,201|0,201|0,201|1002|10055|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=100 56=100 57=1 58=0 60=0 62=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10055S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"giroulav.jpg"_s);
    // The box ticked before the run has to be cleared by it, so it applies to one calculation.
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
}

TEST_F(GreaseTrap, StainlessAndTheAutomaticThickness)
{
    // P = round(0,0512 x 1,9 x 500 + 60) = 109; labour round(12,8 x 1,5) = 19; cost 200 x 0,0512 x 7,85 x 0,5.
    price("100", "100", 3);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::UnitPrice, 1), u"109"_s);
    EXPECT_EQ(cell(col::Labour, 1), u"19"_s);
    EXPECT_EQ(cell(col::Cost, 1), u"40,19"_s);
    EXPECT_EQ(cell(col::Material, 1), u"Нерж"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1003"_s);
    struct Case {
        const char* a;
        int material;
        const char* thickness;
    };
    // 1200 mm still belongs to the thin sheet. One millimetre more moves galvanised to 0,7 but
    // stainless to 0,8.
    for (const Case& c : {Case{"1200", 0, "0,5"}, Case{"1201", 0, "0,7"}, Case{"1200", 3, "0,5"}, Case{"1201", 3, "0,8"}}) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        price(c.a, "100", c.material);
        EXPECT_EQ(messages(), "") << c.a;
        EXPECT_EQ(grid().rowCount(), rows + 1);
        EXPECT_EQ(cell(col::Thickness, lastRow()), QString::fromUtf8(c.thickness)) << c.a << " " << c.material;
    }
}

TEST_F(GreaseTrap, Limits)
{
    struct Case {
        const char *a, *b;
        bool limitsOff;
        const char* message;
    };
    // The bounds themselves, 100 and 6000, are accepted. An empty size gets its own message, and
    // 99 passes once the limits are off.
    const Case cases[] = {
        {"99", "100", false, "information: Минимальный размер A,B 100 мм."},
        {"100", "6001", false, "information: Максимальный размер A,B 6000 мм."},
        {"", "100", false, "information: Введены не все данные!"},
        {"100", "6000", false, ""},
        {"99", "100", true, ""},
    };
    for (const Case& c : cases) {
        // Set on every pass, so a case does not depend on the menu state left by the one before.
        menu(set::N12, c.limitsOff);
        ui.clearMessages();
        const int rows = grid().rowCount();
        price(c.a, c.b, 0);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.b;
        EXPECT_EQ(grid().rowCount(), *c.message ? rows : rows + 1) << c.a;
    }
}

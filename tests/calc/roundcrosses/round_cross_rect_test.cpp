#include "calc/roundcrosses/cross_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// The round cross with a rectangular branch, from its defaults: u2 45, D 400, D2 200, A = B = 200.
class RoundCrossRect : public CrossTest {
public:
    std::string priced() { return CrossTest::priced(roundcrosses::sButton45); }
};

TEST_F(RoundCrossRect, DefaultsWithAndWithoutTheRail)
{
    choose(roundcrosses::sComboBox228, 1);
    EXPECT_EQ(priced(), "+1");
    // Body 390 mm and collars of 80; S = 0,9692 m2, packing 0,55 x 0,4 x 0,8715.
    EXPECT_EQ(filled(grid(), 1, 1, 12),
              "1=Крестовина Кр45°/Пр90° -/-/-/- 2=Ф400 3=Ф200x(200x200) 4=Оцин 5=0,5 6=1 7=шт. "
              "8=L=550 H2=70 H3=100 9=0,00 10=0 11=0,00 12=0,969");
    EXPECT_EQ(cell(col::Volume, 1), u"0,192"_s);
    EXPECT_EQ(cell(col::NetWeight, 1), u"3,804"_s);
    EXPECT_EQ(cell(col::TotalWeight, 1), u"3,804"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"1010111.gif"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10057N"_s));
    EXPECT_EQ(cell(78, 1), u"70"_s);
    // round(0,9692 x 300 + 70) = 361.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"361"_s);

    // The default rail: rail 20 with corners 65 round the 0,8 m of the branch; 0,48 kg of rail and
    // 0,28 kg of corners; 0,8 x 30 + 4 x 5 = 44 more in the price.
    choose(roundcrosses::sComboBox228, 0);
    EXPECT_EQ(priced(), "+1");
    EXPECT_EQ(filled(grid(), 2, 9, 10), "9=0,80 10=4");
    EXPECT_EQ(cell(col::Name, 2), u"Крестовина Кр45°/Пр90° -/-/ш20/-"_s);
    EXPECT_EQ(filled(grid(), 2, 33, 48), "33=00000353 34=00000352 41=0,8 43=4");
    EXPECT_EQ(cell(col::TotalWeight, 2), u"4,564"_s);
    EXPECT_EQ(cell(col::AreaOne, 2), u"0,969"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"405"_s);
}

TEST_F(RoundCrossRect, RailBands)
{
    struct Case {
        int material;
        int kind;
        const char *a, *b;
        const char* label;
        const char* columns;
    };
    set(roundcrosses::sEdit303, u"1000"_s);
    const Case cases[] = {
        {0, 0, "300", "399", "ш20", "33=00000353 34=00000352 41=1,398 43=4"},
        {0, 0, "300", "400", "ш20", "33=00000353 34=00000480 41=1,4 44=4"},
        {0, 0, "999", "200", "ш20", "33=00000353 34=00000480 41=2,398 44=4"},
        {0, 0, "1000", "200", "ш30", "33=00002198 34=00002199 42=2,4 45=4"},
        {15, 0, "1000", "200", "ш30", "33=00002198 34=00002199 42=2,4 45=4"},  // black steel as galvanised
        {2, 0, "300", "399", "ш20н", "33=00012599 34=00012600 46=1,398 48=4"},  // any stainless
        {1, 0, "1000", "200", "ш20н", "33=00012599 34=00012600 46=2,4 48=4"},
        {0, 4, "1000", "200", "ш20", "33=00000353 34=00000480 41=2,4 44=4"},
        {2, 5, "300", "200", "ш30", "33=00002198 34=00002199 42=1 45=4"},
        {0, 6, "300", "200", "ш20н", "33=00012599 34=00012600 46=1 48=4"},
    };
    for (const Case& c : cases) {
        choose(roundcrosses::sComboBox226, c.material);
        choose(roundcrosses::sComboBox228, c.kind);
        set({{roundcrosses::sEdit305, c.a}, {roundcrosses::sEdit306, c.b}});
        ASSERT_EQ(priced(), "+1") << c.a << " " << c.b;
        EXPECT_EQ(cell(col::Name, lastRow()).section(u'/', 3, 3).toStdString(), c.label) << c.a << " " << c.b;
        EXPECT_EQ(filled(grid(), lastRow(), 33, 48), c.columns) << c.material << " " << c.a << " " << c.b;
    }
}

TEST_F(RoundCrossRect, FlangeOfTheRectangularBranch)
{
    // The flange goes round the sheet with a millimetre to spare: 400 + 2 x 0,7 + 2 = 403,4 -> 403;
    // 401,5 + 2 x 0,5 + 2 = 404,5 -> 404 (halves to the even neighbour).
    struct Case {
        const char* d;
        int kind;
        const char *a, *b;
        const char *flangeA, *flangeB, *label;
    };
    const Case cases[] = {
        {"630", 13, "400", "200", "403", "203", "ф(с2)"},
        {"400", 13, "401,5", "200", "404", "203", "ф(с2)"},
        {"400", 12, "996", "200", "999", "203", "у25"},
        {"400", 12, "997", "200", "1000", "203", "у32"},
        {"400", 8, "300", "200", "303", "203", "у25"},
    };
    for (const Case& c : cases) {
        choose(roundcrosses::sComboBox228, c.kind);
        set({{roundcrosses::sEdit303, c.d}, {roundcrosses::sEdit305, c.a}, {roundcrosses::sEdit306, c.b}});
        ASSERT_EQ(priced(), "+2") << c.a;
        EXPECT_EQ(cell(col::Size1, lastRow() - 1).toStdString(), std::string(c.flangeA) + "x" + c.flangeB) << c.a;
        EXPECT_EQ(cell(col::Name, lastRow()).section(u'/', 3, 3).toStdString(), c.label) << c.a;
        EXPECT_EQ(grid().rowHeight(lastRow() - 1), 0);
    }
    // An angle frame's metres go into its column and the sum.
    EXPECT_EQ(cell(col::FlangeAngleMetres, lastRow()), cell(51, lastRow()));
    EXPECT_NE(cell(51, lastRow()), u""_s);
}

TEST_F(RoundCrossRect, Limits)
{
    struct Case {
        int material;
        const char *u2, *d, *d2, *a, *b;
        const char* result;
    };
    const Case cases[] = {
        {0, "15", "400", "200", "200", "200", "+1"},
        {0, "90", "400", "200", "200", "200", "+1"},
        {0, "14", "400", "200", "200", "200",
         "information: Угол u2 должен быть в диапазоне значений от 15 до 90 градусов."},
        {0, "91", "400", "200", "200", "200",
         "information: Угол u2 должен быть в диапазоне значений от 15 до 90 градусов."},
        {0, "45", "400", "59", "200", "200", "information: Минимальный диаметр D2=60 мм."},
        {14, "45", "400", "100", "200", "200", "information: Минимальный диаметр D=130 мм."},
        {8, "45", "100", "100", "100", "100", "+1"},
        {14, "45", "100", "100", "100", "100", "information: Минимальный диаметр D=130 мм."},
        {0, "45", "400", "200", "99", "200", "information: Минимальный размер A,B 100 мм."},
        {0, "45", "400", "200", "200", "401", "information: Сторона B не должна быть больше диаметра D!"},
        {0, "45", "400", "401", "200", "200", "information: Диаметр D2 не должен быть больше диаметра D!"},
    };
    for (const Case& c : cases) {
        choose(roundcrosses::sComboBox226, c.material);
        set({{roundcrosses::sEdit295, c.u2}, {roundcrosses::sEdit303, c.d}, {roundcrosses::sEdit304, c.d2}, {roundcrosses::sEdit305, c.a}, {roundcrosses::sEdit306, c.b}});
        EXPECT_EQ(priced(), c.result) << c.material << " " << c.u2 << " " << c.d << " " << c.d2;
    }
    EXPECT_EQ(cell(col::Length, 2), u"L=420 H2=70 H3=100"_s);  // u2 90
    EXPECT_EQ(cell(col::AreaOne, 2), u"0,680"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"101011.gif"_s);

    // The typed lengths: L below its least, H3 below 50 (an error box), then all three typed.
    choose(roundcrosses::sComboBox226, 0);
    set({{roundcrosses::sEdit295, "45"}, {roundcrosses::sEdit303, "400"}, {roundcrosses::sEdit304, "200"}, {roundcrosses::sEdit305, "200"}, {roundcrosses::sEdit306, "200"}});
    tick(roundcrosses::sCheckBox32);
    EXPECT_EQ(priced(), "information: Минимальная длина L = 550 мм.");
    tick(roundcrosses::sCheckBox34);
    set(roundcrosses::sEdit309, u"49"_s);
    EXPECT_EQ(priced(), "error: Минимальная длина врезки H3 = 50 мм");
    tick(roundcrosses::sCheckBox33);
    set({{roundcrosses::sEdit307, "700"}, {roundcrosses::sEdit308, "150"}, {roundcrosses::sEdit309, "120"}});
    EXPECT_EQ(priced(), "+1");
    EXPECT_EQ(cell(col::Length, lastRow()), u"L=700 H2=150 H3=120"_s);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"1,249"_s);
    EXPECT_FALSE(roundcrosses::sEdit307.in(w()).enabled());
    EXPECT_FALSE(roundcrosses::sCheckBox34.in(w()).checked());
    // Without the limits a u2 of 10 is priced.
    menu(set::N12, true);
    set(roundcrosses::sEdit295, u"10"_s);
    EXPECT_EQ(priced(), "+1");
}

// A welded-on cap of a cross with rectangular branches adds 0,46 of the base work, which the stainless
// work coefficient does not scale (it scales the rest of the work only). Stainless 0,5 mm at 400 a m2
// with a base work of 300: the cap on end 1 adds its area and 0,46 x 300 = 138, whatever the coefficient.
TEST_F(RoundCrossRect, StainlessCapWorkIsNotScaledByTheWorkCoefficient)
{
    gridPrice(set::TabStNerFas.in(w()), "0,5", 1, "400");
    gridPrice(set::TabStNerFas.in(w()), "0,5", 2, "300");
    struct Case {
        calc::ButtonName button;
        calc::ListName material, end1;
    };
    for (const Case& c : {Case{roundcrosses::sButton45, roundcrosses::sComboBox226, roundcrosses::sComboBox227}, Case{roundcrosses::sButton48, roundcrosses::sComboBox231, roundcrosses::sComboBox232}}) {
        choose(c.material, 2);
        std::vector<double> capAdds;
        for (double coefficient : {1.0, 2.0}) {
            w().coefficients.StainlessWorkCoef = coefficient;
            choose(c.end1, 10);
            ASSERT_EQ(CrossTest::priced(c.button), "+1") << c.button;
            const double plain = grid().rowCells(lastRow()).at(col::UnitPrice).toDouble();
            choose(c.end1, 8);
            ASSERT_EQ(CrossTest::priced(c.button), "+1") << c.button;
            capAdds.push_back(grid().rowCells(lastRow()).at(col::UnitPrice).toDouble() - plain);
        }
        EXPECT_EQ(capAdds[1], capAdds[0]) << c.button;
        EXPECT_GT(capAdds[0], 138) << c.button;
    }
}

#include "calc/tees/tee_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Round fittings of 0,5 mm galvanised at 500 a m2 with a work of 100; the branch's rail 20 at 100 a
// metre with corners 10.
class RectBranchRoundTee : public TeeTest {
public:
    void SetUp() override
    {
        TeeTest::SetUp();
        set({{set::LabeledEdit118, "500"}, {set::LabeledEdit159, "100"}, {set::l055, "60"}});
        w().coefficients.WasteRoundFitting = 1;
        tick(set::sCheckBox7, false);
        tick(set::sCheckBox51, false);
    }
};

// A = B = 200, D = 250: e = 40 mm, L = 0,34, h = 0,05; S = 0,02 + 0,2669 + 0,096 = 0,3829. The rail
// frame (0,8 m at 100 and four corners at 10) enters the price before the retail coefficient:
// P = round(0,3829 x 500 + 100 + 120) = 411.
TEST_F(RectBranchRoundTee, StandardDefaults)
{
    press(tees::sButton19);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник с врез. -/ш20/-"_s);
    EXPECT_EQ(cell(col::Size1, 1), u"Ф250"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"200x200"_s);
    EXPECT_EQ(cell(col::Material, 1), u"Оцин."_s);
    EXPECT_EQ(cell(col::Thickness, 1), u"0,5"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Lтр=340 Lвр=100"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,383"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"411"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,030"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(filled(grid(), 1, 9, 11), "9=0,80 10=4 11=0,00");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "35=00000353 36=00000352 41=0,8 43=4");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=200 57=250 60=1 61=0 63=10 64=0 65=10 66=0 68=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10010S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"trkrprvr90.jpg"_s);
}

// D = 400, Ltee = 280, Lbr = 100: h = 0,026795, S = 0,010718 + 0,35168 + 0,096 = 0,458398.
TEST_F(RectBranchRoundTee, NonStandardDefaults)
{
    w().radio(u"sRadioButton6"_s).setChecked(true);
    press(tees::Button30);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник с врез. -/ш20/-"_s);
    EXPECT_EQ(cell(col::Material, 1), u"Оцин"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Lтр=280 Lвр=100"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,458"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"449"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,056"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 54), "35=00000353 36=00000352 41=0,8 43=4 49=n");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10010N"_s));
}

TEST_F(RectBranchRoundTee, NonStandardLimits)
{
    struct Case {
        const char* a;
        const char* b;
        const char* d;
        const char* tee;
        const char* branch;
        int material;
        const char* message;
    };
    const Case cases[] = {
        {"200", "200", "400", "259", "100", 0, "error: Минимальная длина тройника 260 мм"},
        {"200", "200", "400", "260", "49", 0, "error: Минимальная длина врезки 50 мм"},
        {"200", "200", "400", "260", "50", 0, ""},
        {"200", "401", "400", "280", "100", 0, "information: Сторона B не должна быть больше диаметра D!"},
        {"200", "200", "200", "280", "100", 0, ""},
        {"200", "100", "79", "280", "100", 0, "information: Минимальный диаметр D=80 мм."},
        {"200", "100", "129", "280", "100", 2, "information: Минимальный диаметр D=130 мм."},
        {"200", "100", "100", "280", "100", 3, ""},
        {"200", "200", "3001", "280", "100", 0, "information: Максимальный диаметр D=3000 мм."},
        {"99", "200", "400", "280", "100", 0, "information: Минимальный размер A,B 100 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        set({{tees::LabeledEdit98, c.a}, {tees::LabeledEdit99, c.b}, {tees::LabeledEdit100, c.d}, {tees::LabeledEdit221, c.tee},
             {tees::LabeledEdit224, c.branch}});
        choose(tees::ComboBox37, c.material);
        press(tees::Button30);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.b << " " << c.d << " " << c.tee;
    }
    // Without the limits the lengths and sizes pass; a side B over D still has no saddle.
    menu(set::N12, true);
    ui.clearMessages();
    set({{tees::LabeledEdit98, "200"}, {tees::LabeledEdit99, "200"}, {tees::LabeledEdit100, "400"}, {tees::LabeledEdit221, "10"}});
    press(tees::Button30);
    EXPECT_EQ(messages(), "");
    set(tees::LabeledEdit99, u"401"_s);
    press(tees::Button30);
    EXPECT_EQ(messages(), "information: Сторона B не должна быть больше диаметра D!");
}

// Black steel of 1 mm priced at its work alone (100 from the steel grid): the work doubles from a
// branch side of 2000 mm.
TEST_F(RectBranchRoundTee, SteelWorkDoublesFrom2000)
{
    gridPrice(set::TabStStFas.in(w()), "1", 1, "0");
    gridPrice(set::TabStStFas.in(w()), "1", 2, "100");
    choose(tees::sComboBox118, 6);
    choose(tees::sComboBox121, 1);  // no rails
    choose(tees::sComboBox119, 23);  // 1250
    for (auto [a, price] : {std::pair{"1999", "100"}, {"2000", "200"}}) {
        set(tees::sEdit136, QString::fromUtf8(a));
        press(tees::sButton19);
        EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::fromUtf8(price)) << a;
    }
    EXPECT_EQ(messages(), "");
}

// A flange on the branch goes round its sheet; on a galvanised tee its welding is not priced, on
// black steel it is (2 x 0,4 m x 10).
TEST_F(RectBranchRoundTee, FlangedBranch)
{
    choose(tees::sComboBox121, 11);  // "Флан.(по умолч.)"
    press(tees::sButton19);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::ProductType, 1), u"10082"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Тройник с врез. -/у25/-"_s);
    EXPECT_EQ(cell(col::FlangeAngleMetres, 2), u"0,81"_s);  // 2 x (203 + 203) mm
}

// Stainless of 1 mm with a cap on end 1 and no branch connection, the sheet itself free. The standard
// panel: the 0,9-1 mm work 100 with the work coefficient 2, the cap's work without it: 200 + 0,46 x
// 100 = 246. The non-standard panel: the grid's work 200, doubled by the coefficient, its cap 0,46 x 200
// and the cap's welding 20 x 3,14 x 0,4 = 25,12: 517,12.
TEST_F(RectBranchRoundTee, StainlessWork)
{
    set({{set::LabeledEdit161, "100"}});
    w().coefficients.StainlessWorkCoef = 2;
    gridPrice(set::TabStNerFas.in(w()), "1", 1, "0");
    gridPrice(set::TabStNerFas.in(w()), "1", 2, "200");
    choose(tees::sComboBox118, 13);  // "Нерж. 1 мм"
    choose(tees::sComboBox120, 8);
    choose(tees::sComboBox121, 1);
    press(tees::sButton19);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник с врез. загл./-/-"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"246"_s);
    w().radio(u"sRadioButton6"_s).setChecked(true);
    choose(tees::ComboBox37, 10);  // "Нерж. 1 мм"
    choose(tees::sComboBox22, 8);
    choose(tees::sComboBox117, 1);
    press(tees::Button30);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 2), u"Тройник с врез. загл./-/-"_s);
    EXPECT_EQ(cell(col::Material, 2), u"Нерж"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"517"_s);
}

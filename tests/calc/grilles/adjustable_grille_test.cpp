#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 400 a m2 with grille work 50 and spigot work 20; rails 100 a metre with
// corners 10 and 12 a piece.
class AdjustableGrille : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::sEdit30, "400"},       {set::sEdit36, "50"},         {set::LabeledEdit193, "20"}, {set::l055, "100"},
             {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"}, {set::LabeledEdit171, "12"}, {set::sEdit67, "100"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, const char* length, int connection = 1, int material = 0)
    {
        set({{grilles::sEdit281, a}, {grilles::sEdit282, b}, {grilles::sEdit286, length}});
        choose(grilles::sComboBox217, connection);
        choose(grilles::sComboBox216, material);
        press(grilles::sButton43);
    }
};

TEST_F(AdjustableGrille, WithoutSpigot)
{
    // L 0: no connection whatever the list shows; S1 = 2 x 0,18 x 0,18 = 0,0648 m2; price
    // round(0,0648 x 400 + 50) = 76; labour round(0,0648 x 250) = 16.
    price("100", "100", "0", 0);
    EXPECT_EQ(grilles::sComboBox217.in(w()).itemIndex(), 1);
    EXPECT_EQ(columns1to32(grid(), 1), "Регулируемая решетка |100x100||Оцин.|0,5|1|шт.||0,00|0|0,00|0,065|0,065|0,065|76|"
                                       "76||76|76|63,33|63,33|25,43|16|1172,84|2,99|0,001|0,254|0,254|0,254|1002|10056|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 68), "55=100 56=100 57=1 58=0 60=0 62=0 65=0 66=1");
    EXPECT_EQ(cell(col::Picture, 1), u"reshreg.jpg"_s);
    EXPECT_EQ(focused, grilles::sEdit281.str());
}

TEST_F(AdjustableGrille, SpigotConnections)
{
    // 500 x 300, L 100, default rail: S1 = 2 x 0,58 x 0,38 + 2 x 0,8 x 0,1 = 0,6008; rail 20 with corner 95.
    price("500", "300", "100", 0);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,601"_s);
    EXPECT_EQ(cell(col::Name, 1), u"Регулируемая решетка ш20"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 41=1,72 44=4");
    EXPECT_EQ(cell(col::RailMetres, 1), u"1,72"_s);
    EXPECT_EQ(cell(col::Length, 1), u"100"_s);
    // round(0,6008 x 400 + 50 + 20 + 1,72 x 100 + 4 x 12) = 530.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"530"_s);

    // An angle 32: the rectangular flange 103 x 103 hidden above, label "у32" and its angle metres.
    price("100", "100", "100", 8);
    EXPECT_EQ(grid().rowHeight(2), 0);
    EXPECT_EQ(cell(col::Size1, 2), u"103x103"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Регулируемая решетка у32"_s);
    EXPECT_EQ(cell(52, 3), cell(52, 2));
    EXPECT_EQ(cell(col::FlangeAngleMetres, 3), cell(52, 2));
    EXPECT_EQ(w().label(u"TolUVoz"_s).tag(), 0);

    // Black steel 1 mm counts the grid's work price twice with a spigot, once without.
    gridPrice(set::TabStStFas.in(w()), "1", 1, "100");
    gridPrice(set::TabStStFas.in(w()), "1", 2, "30");
    price("100", "100", "0", 1, 6);
    price("100", "100", "100", 1, 6);
    // round(0,0648 x 190 + 30) = 42; round(0,1048 x 190 + 60) = 80.
    EXPECT_EQ(cell(col::UnitPrice, 4), u"42"_s);
    EXPECT_EQ(cell(col::UnitPrice, 5), u"80"_s);
    EXPECT_EQ(cell(col::Name, 5), u"Регулируемая решетка -"_s);
}

TEST_F(AdjustableGrille, Limits)
{
    struct Case {
        const char* a;
        const char* length;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"99", "0", false, "information: Минимальный размер A,B 100 мм."},
        {"6001", "0", false, "information: Максимальный размер A,B 6000 мм."},
        {"100", "29", false, "information: Минимальный размер L = 0 мм или L = 30 мм."},
        {"100", "30", false, ""},
        {"100", "0", false, ""},
        {"100", "5", true, ""},
        {"100", "", false, "information: Введены не все данные!"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        price(c.a, "100", c.length);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.length;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1));
    }
    // The stainless item unticks the manual thickness even when the limit stops the run.
    ui.clearMessages();
    menu(set::N12, false);
    calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
    tick(set::CheckBox55);
    price("99", "100", "0", 1, 12);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    EXPECT_EQ(messages(), "information: Минимальный размер A,B 100 мм.");
}

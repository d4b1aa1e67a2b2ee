#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 400 a m2 with work 50; the seal 20 a metre (purchase 8).
class RoundGrille : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "400"}, {set::sEdit36, "50"}, {set::l055, "100"}, {set::sEdit68, "20"}, {set::sEdit69, "8"},
             {set::sEdit72, "150"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    void price(const char* d, int material = 0, int connection = 1, const char* quantity = "1")
    {
        set({{grilles::sEdit92, d}, {grilles::sEdit93, quantity}});
        choose(grilles::sComboBox85, material);
        choose(grilles::sComboBox170, connection);
        press(grilles::sButton14);
    }
};

TEST_F(RoundGrille, WorkedRow)
{
    // D 100: S = 3,14 x 0,0525^2 + 3,14 x 0,1 x 0,06 = 0,027494625 m2; price round(S x 400 + 50) = 61;
    // labour round(S x 200) = 5.
    price("100");
    EXPECT_EQ(columns1to32(grid(), 1), "Решетка жалюзийная -|Ф100||Оцин|0,5|1|шт.|||||0,027|0,027|0,027|61|61||61|61|"
                                       "50,83|50,83|10,79|5|2218,62|5,65|0,001|0,108|0,108|0,108|1000|10042|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 68), "55=100 56=1 57=0 59=0 61=0 64=1");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10042S"_s));
    // Beyond 1600 mm there is no rim: S = 3,14 x (2,005 / 2)^2.
    price("2000");
    EXPECT_EQ(cell(col::AreaOne, 2), util::fixedText(3.14 * 1.0025 * 1.0025, 4, 3));
}

TEST_F(RoundGrille, RubberSeal)
{
    // Black steel 2,5 mm is thin: a seal row for 2 pieces of D 200, 1256 mm, round(20 x 0,628) = 13 a piece.
    gridPrice(set::TabStStFas.in(w()), "2,5", 1, "100");
    price("200", 8, 2, "2");
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(columns1to32(grid(), 1), "Рез. уплотнитель|Ф200||Резина||2|шт.|1256|||||||13|26||13|26|||10,05|||2,59|||||"
                                       "1441|10030|11223344");
    EXPECT_EQ(cell(col::Name, 2), u"Решетка жалюзийная упл."_s);
    // Stainless 1,2 mm takes no seal row, but the seal's minimum diameter holds.
    price("200", 5, 2);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Решетка жалюзийная -"_s);
    EXPECT_EQ(grid().rowHeight(lastRow() - 1), 24);
    ui.clearMessages();
    price("100", 5, 2);
    EXPECT_EQ(messages(), "information: Минимальный диаметр Резинового уплотнения 150 мм.");
}

// The seal row takes the product's discount on its own unit price and total; the main row keeps the
// seal's undiscounted price in its own.
TEST_F(RoundGrille, RubberSealDiscount)
{
    gridPrice(set::TabStStFas.in(w()), "2,5", 1, "100");
    set(grilles::sEdit94, u"10"_s);
    price("200", 8, 2, "2");
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"13"_s);
    EXPECT_EQ(cell(col::DiscountedUnit, 1), u"11,70"_s);
    EXPECT_EQ(cell(col::DiscountedTotal, 1), u"23,40"_s);
    EXPECT_EQ(cell(col::Coefficient, 1), u"2,33"_s);
}

// Below 98 mm the work is multiplied by `sEdit98`; at 98 mm it is not.
TEST_F(RoundGrille, SmallDiameterWorkBound)
{
    set(set::sEdit98, u"2"_s);
    // D 97: S = 0,02644194, round(S x 400 + 50 x 2) = 111; D 98: S = 0,02679127, round(S x 400 + 50) = 61.
    price("97");
    price("98");
    EXPECT_EQ(cell(col::UnitPrice, 1), u"111"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"61"_s);
}

TEST_F(RoundGrille, Limits)
{
    struct Case {
        const char* d;
        int material;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"59", 0, false, "information: Минимальный диаметр 60 мм."},
        {"60", 0, false, ""},
        {"100", 6, false, "information: Минимальный диаметр 130 мм."},
        {"100", 8, false, ""},
        {"3001", 0, false, "information: Максимальный диаметр 3000 мм."},
        {"30", 0, true, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        price(c.d, c.material);
        EXPECT_EQ(messages(), c.message) << c.d;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1));
    }
    ui.clearMessages();
    set(grilles::sEdit93, QString());
    press(grilles::sButton14);
    EXPECT_EQ(messages(), "information: Не все данные.");
}

#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RoundElbow : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{"LabeledEdit118", "300"}, {"LabeledEdit159", "50"}, {"l055", "10"}, {"sEdit68", "100"}, {"sEdit69", "40"},
             {"sEdit188", "30"}});
        w().coefficients.WasteRoundFitting = 1;
    }
};

TEST_F(RoundElbow, Defaults)
{
    // 90 degrees, D 100, galvanised 0,5, no connections: S = 0,0807, packing 0,00324;
    // P = round(0,0807 x 300 + 50) = 74.
    press("Button9");
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(filled(grid(), 1, 1, 16), "1=Отвод 90° -/- 2=Ф100 4=Оцин. 5=0,5 6=1 7=шт. 12=0,081 13=0,081 14=0,081 15=74 16=74");
    EXPECT_EQ(cell(col::Volume, 1), u"0,003"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1000"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=5 56=100 60=1 61=0 63=8 64=8 66=0 68=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10022S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"otkr90.gif"_s);
}

TEST_F(RoundElbow, JointsOnlyOnThinSheetsAndASealRow)
{
    struct Case {
        int material, end1, end2;
        const char* name;
        int rows;
    };
    const Case cases[] = {
        {0, 0, 9, "Отвод 90° зв./упл.", 2},
        {7, 0, 9, "Отвод 90° -/-", 1},   // "Сталь 1,2 мм": no star, no seal
        {3, 0, 10, "Отвод 90° зв./отб.", 1},  // "Сталь 2,5 мм" takes them
    };
    choose("sComboBox93", 7);  // 200 mm: the seal's smallest is 150
    for (const Case& c : cases) {
        choose("ComboBox12", c.material);
        choose("sComboBox95", c.end1);
        choose("sComboBox94", c.end2);
        const int before = grid().rowCount();
        press("Button9");
        EXPECT_EQ(cell(col::Name, lastRow()).toStdString(), c.name) << c.material;
        EXPECT_EQ(grid().rowCount() - before, c.rows) << c.material;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundElbow, StainlessOutsideTheStandardsIsRefused)
{
    // No row of the round stainless standards covers the diameter: refused, nothing written.
    auto& grid = w().grid(u"SetNergKrug"_s);
    for (int r = 1; r < grid.rowCount(); ++r) grid.setCell(0, r, QString());
    choose("ComboBox12", 1);
    press("Button9");
    EXPECT_EQ(messages(), "information: Нет толщины нержавеющей стали для размера 100 мм в таблице стандартов.");
    EXPECT_EQ(this->grid().rowCount(), 2);
}

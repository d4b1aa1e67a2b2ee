#include "calc/common/calculators.h"
#include "calc/flanges/flanges.h"
#include "calc/flanges/flange_fixture.h"
#include "util/error.h"

namespace col = estimate::col;

class RectFlange : public CalcTest {
public:
    void price(const char* a, const char* b, int item, const char* quantity = "1")
    {
        set({{flanges::sEdit525, a}, {flanges::sEdit526, b}, {flanges::sEdit528, quantity}});
        choose(flanges::sComboBox302, item);
        press(flanges::sButton84);
    }
};

TEST_F(RectFlange, WorkedRows)
{
    // Angle 32 frame 500 x 400, 2 pieces: 1,8 m round, S = 1,8 x 2 x 0,032 = 0,1152 m2 a piece,
    // 5,5296 kg in all; price round(2,7648 x 85 + 50) = 285; cost 3,6 m x 50; labour round(2,7648 x 40) = 111.
    price("500", "400", 1, "2");
    EXPECT_EQ(columns1to32(grid(), 1), "Фланец|500x400||Уголок 32х32|3|2|шт.||||3,60|0,115|0,230|0,230|285|570||285|570|"
                                       "237,50|475,00|180,00|222|2473,96|3,17|0,017|5,530|5,530|5,530|1120|10082|323213691");
    EXPECT_EQ(cell(52, 1), QStringLiteral("3,60"));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=500 56=400 59=2 60=1 62=0 63=25");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(QStringLiteral("10082S")));
    EXPECT_EQ(cell(col::Picture, 1), QStringLiteral("flanpram.jpg"));

    // A sheet frame takes the width 25 while the width box is unticked, whatever the edit shows:
    // S = 1,8 x 0,025 = 0,045 m2, 0,72 kg; price round(0,72 x 100 + 50) = 122; cost 0,72 x 50.
    set(flanges::sEdit597, QStringLiteral("40"));
    price("500", "400", 5);
    EXPECT_EQ(columns1to32(grid(), 2), "Фланец|500x400||Сталь|2|1|шт.|||||0,045|0,045|0,045|122|122||122|122|101,67|"
                                       "101,67|36,00|35|2711,11|3,39|0,006|0,720|0,720|0,720|1120|10082|00013691");
    tick(flanges::sCheckBox56);
    price("500", "400", 5);
    EXPECT_EQ(cell(col::Length, 3), QStringLiteral("H=40"));
    EXPECT_EQ(cell(col::AreaOne, 3), QStringLiteral("0,072"));
    EXPECT_EQ(focused, flanges::sEdit525.str());
}

TEST_F(RectFlange, DefaultAngleAndTheMinimumSide)
{
    price("999", "300", 4);
    price("1000", "300", 4);
    EXPECT_EQ(cell(col::Material, 1), QStringLiteral("Уголок 25х25"));
    EXPECT_EQ(cell(col::Material, 2), QStringLiteral("Уголок 32х32"));
    price("49", "500", 4);
    EXPECT_EQ(messages(), "information: Минимальный размер А,В = 50 мм.");
    EXPECT_EQ(grid().rowCount(), 4);
    price("49,6", "500", 4);  // a caller's side rounds to 50
    EXPECT_EQ(grid().rowCount(), 5);
    ui.clearMessages();
    menu(set::N12, true);
    price("10", "10", 4);
    EXPECT_EQ(messages(), "");
    set(flanges::sEdit528, QString());
    press(flanges::sButton84);
    EXPECT_EQ(messages(), "information: Не все данные.");
}

TEST_F(RectFlange, EveryRunUnticksTheManualThickness)
{
    auto& zinc = set::CheckBox55.in(w());
    zinc.setVisible(true);
    zinc.setChecked(true);
    calc::zincDialog(calculators->workbench()).button(QStringLiteral("OKBtn")).click();
    price("500", "400", 0);
    EXPECT_FALSE(zinc.checked());
    EXPECT_FALSE(zinc.visible());
}

// Run by a caller with `TolUVoz` at 3: a hidden row with the caller's discount and no labour in
// its price, `CheckBox55` unticked, the flag back at 0.
TEST_F(RectFlange, ForACaller)
{
    tick(set::sCheckBox7);
    auto& zinc = set::CheckBox55.in(w());
    zinc.setChecked(true);
    calc::zincDialog(calculators->workbench()).button(QStringLiteral("OKBtn")).click();
    set({{flanges::sEdit525, "500"}, {flanges::sEdit526, "400"}, {flanges::sEdit528, "2"}, {flanges::sEdit529, "10"}});
    flanges::sComboBox302.in(w()).setItemIndex(1);

    calc::RowGroup group;
    calc::Calculation caller(*calculators, calc::flanges::kBusBarFlange, group, {}, nullptr);
    const calc::Row& row = caller.runSub(calc::flanges::kRectFlange, {QStringLiteral("TolUVoz"), 3});
    EXPECT_TRUE(row.hidden());
    EXPECT_EQ(row.text(col::UnitPrice), QStringLiteral("285"));
    EXPECT_EQ(row.text(col::Labour), QStringLiteral("222"));
    EXPECT_EQ(row.text(col::Discount), QStringLiteral("10"));
    EXPECT_EQ(row.text(col::DiscountedUnit), QStringLiteral("256,50"));
    EXPECT_EQ(row.text(col::DiscountedTotal), QStringLiteral("513,00"));
    EXPECT_TRUE(zinc.checked());  // the product it is run for was priced with the manual thickness
    EXPECT_EQ(w().label(QStringLiteral("TolUVoz")).tag(), 0);
    EXPECT_EQ(grid().rowCount(), 2);  // nothing reaches the grid before the caller has its group whole

    // A flag it does not honour is a fault of the caller.
    EXPECT_THROW(caller.runSub(calc::flanges::kRectFlange, {QStringLiteral("TolUOtv"), 3}), util::Error);
}

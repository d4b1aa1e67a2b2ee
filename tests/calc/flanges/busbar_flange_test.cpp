/*
 * Prices bus bar flanges through the window and checks the grid rows, messages and controls that a
 * run leaves behind. A helper writes the sides and quantity and presses the button, and each
 * priced run adds the next row, so row numbers follow the order of the successful runs within a
 * test. Ticked boxes, menu items and the discount stay as set between runs, except where a run
 * resets them.
 */
#include "calc/flanges/flange_fixture.h"

namespace col = estimate::col;

class BusBarFlange : public CalcTest {
public:
    // The quantity is rewritten on every call, so one left by an earlier run cannot carry over;
    // the discount is not touched.
    void price(const char* a, const char* b, const char* quantity = "1")
    {
        set({{flanges::sEdit88, a}, {flanges::sEdit89, b}, {flanges::sEdit90, quantity}});
        press(flanges::sButton12);
    }
};

TEST_F(BusBarFlange, WorkedRow)
{
    // 500 x 300, kind by size: bar 20 with corner 95. 1,6 m of bar at 50 and 4 corners at 12: 128;
    // cost 1,6 x 30 + 4 x 6 = 72; weight 0,6 x 1,6 + 0,07 x 4 = 1,24 kg; labour 1,6 m x 30 = 48.
    price("500", "300");
    // 106,67 is 128 / 1,2, and 1,78 is the price over the cost, 128 / 72.
    EXPECT_EQ(columns1to32(grid(), 1), "Фланец из шинки|500x300||Шин.20 Оцин.||1|шт.||1,60|4|||||128|128||128|128|106,67|"
                                       "106,67|72,00|48||1,78|0,005|1,240|1,240|1,240|1121|10041|33333333");
    // Only non-empty cells are listed, so this also proves that the columns of the other bars and
    // corners stay blank.
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 41=1,6 44=4");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=500 56=300 57=1 58=0 59=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(QStringLiteral("10041S")));
    EXPECT_EQ(cell(col::Picture, 1), QStringLiteral("flanshina.jpg"));
    EXPECT_EQ(focused, flanges::sEdit88.str());
}

TEST_F(BusBarFlange, KindBySizeAndByChoice)
{
    // B stays at 100 while A crosses both thresholds: 399 takes corner column 43, 400 takes 44,
    // and 1000 changes the bar as well, to 42 and 45. Metres are the perimeter: 2 x (0,399 + 0,1)
    // = 0,998.
    price("399", "100");
    price("400", "100");
    price("1000", "100");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000352 41=0,998 43=4");
    EXPECT_EQ(filled(grid(), 2, 33, 54), "33=00000353 34=00000480 41=1 44=4");
    EXPECT_EQ(filled(grid(), 3, 33, 54), "33=00002198 34=00002199 42=2,2 45=4");

    tick(flanges::sCheckBox135);
    EXPECT_TRUE(flanges::sComboBox84.in(w()).enabled());
    EXPECT_TRUE(flanges::sLabel532.in(w()).enabled());
    choose(flanges::sComboBox84, 2);
    price("500", "300");
    EXPECT_EQ(cell(col::Material, 4), QStringLiteral("Шин.20 Нерж."));
    EXPECT_EQ(filled(grid(), 4, 33, 54), "33=00012599 34=00012600 46=1,6 48=4");
    // The row keeps the choice it was priced with, -1 for the ticked box and 2 for the item,
    // although the controls are reset afterwards.
    EXPECT_EQ(cell(58, 4), QStringLiteral("-1"));
    EXPECT_EQ(cell(59, 4), QStringLiteral("2"));
    // The kind returns to automatic after the run.
    EXPECT_FALSE(flanges::sCheckBox135.in(w()).checked());
    EXPECT_FALSE(flanges::sComboBox84.in(w()).enabled());
    EXPECT_FALSE(flanges::sLabel532.in(w()).enabled());
}

TEST_F(BusBarFlange, LimitsMissingInputsAndLabourInThePrice)
{
    price("99", "300");
    price("500", "6001");
    set(flanges::sEdit90, QString());
    // Pressed directly because price() would put the quantity back to 1. The sides are still 500 x
    // 6001, so getting only the error shows that missing input is tested before the maximum.
    press(flanges::sButton12);
    EXPECT_EQ(messages(), "information: Минимальный размер A,B 100 мм.\n"
                          "information: Максимальный размер A,B 6000 мм.\n"
                          "error: Не хватает данных!!!");
    // A grid with nothing priced has two rows, so none of the three runs added one.
    EXPECT_EQ(grid().rowCount(), 2);
    ui.clearMessages();
    // With N12 checked the limits are off; this run fills row 1, which is why the next one is read
    // from row 2.
    menu(set::N12, true);
    price("99", "6001");
    EXPECT_EQ(messages(), "");

    tick(set::sCheckBox7);
    set(flanges::sEdit91, QStringLiteral("10"));
    price("500", "300", "3");
    EXPECT_EQ(cell(col::UnitPrice, 2), QStringLiteral("176"));  // 128 + 48
    EXPECT_EQ(cell(col::TotalPrice, 2), QStringLiteral("528"));
    // The discount applies to the price with labour included: 176 x 0,9 = 158,40.
    EXPECT_EQ(cell(col::DiscountedUnit, 2), QStringLiteral("158,40"));
}

TEST_F(BusBarFlange, ARunUnticksAndHidesTheManualThickness)
{
    auto& zinc = set::CheckBox55.in(w());
    // Shown and ticked first, so that the checks below can pass only if the run itself changes
    // both.
    zinc.setVisible(true);
    zinc.setChecked(true);
    calc::zincDialog(calculators->workbench()).button(QStringLiteral("OKBtn")).click();
    price("500", "300");
    EXPECT_FALSE(zinc.checked());
    EXPECT_FALSE(zinc.visible());
}

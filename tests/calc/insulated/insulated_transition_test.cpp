/*
 * Prices an insulated transition from its tab and checks its length, main row, limits and what a
 * stopped run leaves behind. The length rule is first called directly, then whole runs show how it
 * combines the two shells. Those runs go through price(), which fills the tab and presses the
 * button, and are read back from the last row group. Hand length, quantity and the limits switch
 * are set by the tests before the call.
 */
#include "calc/insulated/insulated.h"
#include "calc/insulated/insulated_fixture.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class InsulatedTransition : public InsulatedTest {
public:
    // End index 8 is no connection, so the defaults give a group of six rows without a flange.
    void price(const char* bigIn, const char* smallIn, const char* bigOut, const char* smallOut, int inner = 0, int end1 = 8,
               int end2 = 8)
    {
        set({{insulated::sEdit55, bigIn}, {insulated::sEdit56, smallIn}, {insulated::sEdit57, bigOut}, {insulated::sEdit58, smallOut}});
        choose(insulated::sComboBox62, inner);
        choose(insulated::sComboBox66, end1);
        choose(insulated::sComboBox67, end2);
        press(insulated::sButton7);
    }
};

TEST_F(InsulatedTransition, StandardLengths)
{
    struct Case {
        const char* big;
        const char* small;
        int length;
    };
    // Differences of 25 and 50 mm both give 100, the figure a hand-given length must reach too. 80
    // gives 120 and 150 gives 225, but 115 gives 188, so no single factor fits.
    const Case cases[] = {
        {"315", "200", 188}, {"400", "280", 200}, {"125", "100", 100}, {"250", "200", 100},
        {"300", "150", 225}, {"1250", "1000", 393}, {"1000", "900", 187}, {"380", "300", 120},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calc::insulated::insulatedTransitionLength(QString::fromUtf8(c.big), QString::fromUtf8(c.small)), c.length)
            << c.big << "/" << c.small;
    }
    // The longer of the two shells' lengths is the product's.
    price("315", "200", "400", "280");
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, lastRow()), u"200"_s);
    EXPECT_EQ(column(col::ProductType), "10003; 10003; 99999; 99999; 99999; 99997");
    EXPECT_EQ(cell(col::Size1, group()[0]).isEmpty(), false);
    price("125", "100", "250", "200");
    EXPECT_EQ(cell(col::Length, lastRow()), u"100"_s);
    // Here the inner shell decides, with 225 against 120 for 380/300; in the first run it was the
    // outer one, with 200 against 188.
    price("300", "150", "380", "300");
    EXPECT_EQ(cell(col::Length, lastRow()), u"225"_s);
    // A length given by hand, from 100 mm; the box is unticked after the run.
    tick(insulated::sCheckBox116);
    EXPECT_TRUE(insulated::sEdit59.in(w()).enabled());
    set(insulated::sEdit59, u"99"_s);
    ui.clearMessages();
    price("125", "100", "250", "200");
    EXPECT_EQ(messages(), info("Минимальная длина перехода100 мм."));
    set(insulated::sEdit59, u"150"_s);
    // The refused run left the box ticked, so 150 counts without a new tick and replaces the 100
    // mm found by rule.
    ui.clearMessages();
    price("125", "100", "250", "200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, lastRow()), u"150"_s);
    EXPECT_FALSE(insulated::sCheckBox116.in(w()).checked());
    EXPECT_FALSE(insulated::sEdit59.in(w()).enabled());
}

TEST_F(InsulatedTransition, MainRowWithoutPriceCoefficient)
{
    // Even with a coefficient for the product, the main row's price is the rows' totals and the assembly.
    kofSql(u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (63, 0, 10000, 2)"_s);
    set(insulated::sEdit60, u"2"_s);
    price("125", "100", "250", "200", 1, 0, 9);
    ASSERT_EQ(messages(), "");
    const std::vector<int> rows = group();
    ASSERT_EQ(rows.size(), 7u);
    const int r = lastRow();
    EXPECT_EQ(cell(col::Name, r), u"Переход утепл. зв./ф(о1)"_s);
    EXPECT_EQ(cell(col::Size1, r), u"Ф125xФ100"_s);
    EXPECT_EQ(cell(col::Size2, r), u"Ф250xФ200"_s);
    EXPECT_EQ(cell(col::Material, r), u"нер./оц."_s);
    EXPECT_EQ(cell(col::Thickness, r), cell(col::Thickness, rows[0]) + u"\\"_s + cell(col::Thickness, rows[1]));
    EXPECT_EQ(cell(col::Quantity, rows[4]), u"16"_s);
    // Each insulation row copies the size of its own shell, row 2 from row 0 and row 3 from row 1,
    // so the check depends on the order of rows in the group.
    EXPECT_EQ(cell(col::Size1, rows[2]), cell(col::Size1, rows[0]));
    EXPECT_EQ(cell(col::Size1, rows[3]), cell(col::Size1, rows[1]));
    // Assembly for 2 pieces is 2 × 300 = 600. Had the coefficient been applied, the price would be
    // twice as high.
    EXPECT_EQ(cell(col::UnitPrice, r), QString::number(std::nearbyint((hiddenSum(col::TotalPrice) + 600) / 2)));
    EXPECT_EQ(cell(col::ProductType, r), u"99997"_s);
    EXPECT_EQ(cell(col::Picture, r), u"perehutepl.jpg"_s);
    EXPECT_EQ(cell(76, r), u"1"_s);
    EXPECT_EQ(cell(67, r), u"2"_s);
}

TEST_F(InsulatedTransition, Limits)
{
    struct Case {
        const char* bigIn;
        const char* smallIn;
        const char* bigOut;
        const char* smallOut;
        int inner;
        int end2;
        const char* message;
    };
    // Most limits are tried at the edge. Dв 395 needs Dн 475, 80 more, while 396 already needs
    // 496, 100 more. The small end has its own check: dв 200 refuses 279 and asks for 280. The
    // flange limit admits 3000 and refuses 3001.
    const Case cases[] = {
        {"395", "300", "474", "400", 0, 8, "Минимальный диаметр из данного материала Dн = 475 мм."},
        {"395", "300", "475", "400", 0, 8, ""},
        {"396", "300", "495", "400", 0, 8, "Минимальный диаметр из данного материала Dн = 496 мм."},
        {"300", "200", "400", "279", 0, 8, "Минимальный диаметр из данного материала dн = 280 мм."},
        {"125", "100", "250", "200", 2, 8, "Минимальный диаметр из данного материала  Dв/dв=130 мм."},
        {"125", "100", "250", "200", 3, 8, ""},
        {"125", "59", "250", "200", 0, 8, "Минимальный диаметр из данного материала Dв/dв=60 мм."},
        {"801", "500", "1000", "700", 1, 8, "Максимальный диаметр из данного материала Dв/dв=800 мм."},
        {"200", "200", "300", "280", 0, 8, "Уменьшите диаметр dв."},
        {"3000", "2900", "3200", "3001", 0, 19, "Максимальный диаметр Фланца 2 для этого материала 3000 мм."},
        {"3000", "2900", "3200", "3000", 0, 19, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.bigIn, c.smallIn, c.bigOut, c.smallOut, c.inner, 8, c.end2);
        EXPECT_EQ(messages(), info(c.message)) << c.bigIn << " " << c.smallOut;
    }
    // With the limits off the shells and flanges still price, and the switch stays on.
    menu(set::N12, true);
    ui.clearMessages();
    // With the limits on, 200 inside 210 would be refused, as the gap is only 10 mm.
    price("200", "150", "210", "160");
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(set::N12.in(w()).checked());
}

TEST_F(InsulatedTransition, AnErrorInAShellLeavesEverythingAsItWas)
{
    // The shells read the non-standard coefficient: a broken one stops the run with its message and
    // nothing of the group stays.
    price("125", "100", "250", "200");
    const int rows = grid().rowCount();
    set(set::sEdit106, u"x"_s);
    ui.clearMessages();
    price("125", "100", "250", "200");
    EXPECT_NE(messages(), "");
    EXPECT_EQ(grid().rowCount(), rows);
    // The stopped run may leave neither a tag on TolUPer nor N12 switched on, or the next pricing
    // would start from a changed state.
    EXPECT_EQ(w().control(u"TolUPer"_s).tag(), 0);
    EXPECT_FALSE(set::N12.in(w()).checked());
}

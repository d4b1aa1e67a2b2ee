/*
 * Prices chimney pipes through the window's own controls and reads the result back from the
 * estimate grid. A test sets the options and presses the button through one helper, then looks at
 * the messages, the main row and the accessory rows above it. The grid, the settings and the
 * message list are shared within a test, so steps that price several products clear or reset what
 * the next one would otherwise inherit. Besides exact cell values, the tests cover refusals, which
 * must leave the grid untouched.
 */
#include "calc/chimneys/chimney_fixture.h"

using namespace Qt::StringLiterals;
namespace ch = calc::chimneys;
namespace col = estimate::col;

class SingleWallPipe : public ChimneyTest {
public:
    // The integers are positions in the combo boxes, not sizes: diameter item 0 is 100 mm, 8 is
    // 250, 9 is 300 and 15 is 600. All inputs are set before the press, because the press is what
    // runs the calculation.
    void price(int fuel, int diameterItem, int material, int lengthItem, int connection, const char* quantity = "1",
               const char* discount = "")
    {
        choose(ch::sComboBox270, fuel);
        choose(ch::sComboBox271, diameterItem);
        choose(ch::sComboBox272, material);
        choose(ch::sComboBox273, lengthItem);
        choose(ch::sComboBox274, connection);
        set({{ch::sEdit433, quantity}, {ch::sEdit434, discount}});
        press(ch::sButton69);
    }
};

TEST_F(SingleWallPipe, SocketPipeCellByCell)
{
    tick(set::CheckBox55);
    price(0, 0, 0, 2, 0);
    ASSERT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(accessories(), "");
    // The figures can be checked against each other: 3,14 x 0,1 m x 1 m = 0,314 m2, and 1148 /
    // 0,314 = 3656,05 in column 24. 1148 / 295,79 = 3,88 in column 25, and 1148 / 1,2 = 956,67 in
    // column 20.
    EXPECT_EQ(columns1to32(grid(), r),
              "Труба однослойная |Ф100||Нерж|0,5|1|шт.|L=1000 H=950||||0,314|0,314|0,377|1148|1148||1148|1148|956,67|956,67|"
              "295,79|47|3656,05|3,88|0,010|1,232|1,479|1,232|1001|10069|05000739");
    EXPECT_EQ(filled(grid(), r, 49, 83), "49=n 55=0 56=0 57=0 58=2 59=1 61=0 62=1000 63=950");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10069N"_s));
    EXPECT_EQ(cell(col::Picture, r), u"odnosl\\odrastrno.gif"_s);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
}

TEST_F(SingleWallPipe, FlangedPipeAndTheStandardSheetLength)
{
    // D 250: two flanges of "Лист нерж. 1,2 мм"; S1 = 0,98125 m2, 2551,25 of sheet.
    struct Case {
        const char* standard;
        double sheetPrice;  // P1 before the flanges
    };
    for (const Case& c : {Case{"1250", 2551}, Case{"2000", 2851}}) {
        SCOPED_TRACE(c.standard);
        // Has to come before the press: the same 0,5 mm pipe costs 2551 with a 1250 sheet and 2851
        // with a 2000 one.
        standardLengths({{"0,5", c.standard}});
        price(0, 8, 0, 3, 1, "2");
        ASSERT_EQ(messages(), "");
        const int r = lastRow();
        EXPECT_EQ(accessories(), "Фланец круглый; Фланец круглый");
        EXPECT_EQ(cell(col::Name, r), u"Труба однослойная ф(н1.2)/ф(н1.2)"_s);
        EXPECT_EQ(cell(col::Picture, r), u"odnosl\\odflfl.gif"_s);
        // Flange rows are written above their main row, so the nearest one is directly before it.
        const int f = r - 1;
        EXPECT_EQ(number(col::UnitPrice, r), std::round(c.sheetPrice + 2 * number(col::UnitPrice, f)));
        EXPECT_EQ(cell(col::MaterialCode, f), u"12000739"_s);
        EXPECT_EQ(cell(col::Quantity, f), u"2"_s);
        // The flanges' weight in column 29 and their labour in column 23 (own labour 147 a piece).
        EXPECT_NEAR(number(col::TotalWeight, r), number(col::NetWeight, r) + 2 * number(col::NetWeight, f), 0.002);
        // The labour column holds the total for the row's quantity. Halving the flange's figure
        // gives labour per piece, two flanges are added to the pipe's own 147, and the sum is
        // doubled for two pipes.
        EXPECT_EQ(number(col::Labour, r), (147 + 2 * number(col::Labour, f) / 2) * 2);
        emptyEstimate();
    }
}

TEST_F(SingleWallPipe, Refusals)
{
    struct Case {
        int fuel, diameterItem, material, connection;
        bool limitsOff;
        const char* message;
    };
    // Neighbouring cases change one input to pin a limit: at 600 mm on gas, material 1 passes
    // where material 0 fails, and a socket passes at 250 but not at 300.
    const Case cases[] = {
        {0, 15, 0, 1, false, "Минимальная толщина металла при данных параметрах дымохода = 0,8 мм."},  // gas 600
        {0, 15, 1, 1, false, ""},
        {1, 0, 1, 0, false, "Минимальная толщина металла при данных параметрах дымохода = 1 мм."},  // coal 100
        {0, 9, 0, 0, false, "Для данного диаметра выберите соединение фланец."},  // socket 300
        {0, 8, 0, 0, false, ""},                                                 // socket 250
        {0, 9, 0, 0, true, ""},
        {0, 15, 0, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameterItem);
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        price(c.fuel, c.diameterItem, c.material, 3, c.connection);
        EXPECT_EQ(messages(), info(c.message));
        // An empty expected message means the product must be priced, so the row count has to
        // grow; with a message it must not.
        EXPECT_EQ(grid().rowCount() > rows, !*c.message);
    }
}

TEST_F(SingleWallPipe, ARefusingFlangeWritesNothingAndKeepsTheGroupInEditMode)
{
    price(0, 8, 0, 3, 1);
    ASSERT_EQ(messages(), "");
    const QStringList before = grid().rowCells(lastRow());
    const int rows = grid().rowCount();
    set({{set::Flist, "300"}});
    price(0, 8, 0, 3, 1);
    EXPECT_EQ(messages(), info("Минимальный диаметр Фланца для этого материала 300 мм."));
    EXPECT_EQ(grid().rowCount(), rows);

    // In edit mode the reopened group stays as it was.
    menu(set::N41, true);
    // The inputs still describe the refused 250 mm pipe, so this press tries to replace the
    // selected group with a product that cannot be finished.
    selectRow(lastRow());
    ui.clearMessages();
    press(ch::sButton69);
    EXPECT_EQ(messages(), info("Минимальный диаметр Фланца для этого материала 300 мм."));
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_EQ(grid().rowCells(lastRow()), before);
    EXPECT_EQ(accessories(), "Фланец круглый; Фланец круглый");
}

/*
 * Prices rectangular flexible inserts through the calculator form and checks the estimate rows
 * that come out. The fixture first loads prices small enough to work out by hand, then one helper
 * fills in the sizes, end types and quantity and presses the button. Accepted input appends one
 * grid row, while refused input leaves a message and no row. Rows pile up within a test, so the
 * fixed row numbers in the checks depend on the order of the pricing calls.
 */
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Fabric 150 mm at 200 a metre (purchase 100), 240 mm at 300 (150); work 50; rails 100 and 120 a
// metre, corners 10, 12, 14 a piece; purchase prices of the fixture (rail 20 30, corner 65 5 ...).
class RectInsert : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::st150, "200"},          {set::st240, "300"},          {set::gib150, "100"},         {set::gib240, "150"},
             {set::strab, "50"},           {set::LabeledEdit124, "100"}, {set::LabeledEdit154, "120"}, {set::LabeledEdit125, "10"},
             {set::LabeledEdit171, "12"},  {set::LabeledEdit155, "14"},  {set::sEdit5, "200"},         {set::sEdit7, "20"},
             {set::sEdit122, "25"}});
    }
    // End index 0 lets the calculator choose the rail by size; 4 means no rail and 5 a flanged
    // edge.
    void price(const char* a, const char* b, int end1 = 0, int end2 = 0, const char* quantity = "1")
    {
        set({{inserts::sEdit1, a}, {inserts::sEdit2, b}, {inserts::sEdit3, quantity}});
        choose(inserts::sComboBox50, end1);
        choose(inserts::sComboBox51, end2);
        press(inserts::sButton1);
    }
};

TEST_F(RectInsert, WorkedRow)
{
    // 100 x 100, default rails on both ends: rail 20 with corner 65 over 0,4 m each. L = 0,45 m; price
    // round(0,45 x 200 + 2 x (0,4 x 100 + 4 x 10) + 50) = 300; cost 0,45 x 100 + 2 x (0,4 x 30 + 4 x 5)
    // = 109; labour round(0,8 x 30) + round(0,45 x 120) = 78; weight 0,6 x 0,8 + 0,07 x 8 = 1,04.
    price("100", "100");
    // The 450 is the perimeter plus 50 mm: 2 x (100 + 100) + 50. Further along, 250,00 is 300 /
    // 1,2 and 2,75 is 300 / 109.
    EXPECT_EQ(columns1to32(grid(), 1), "Гибкая вставка ш20/ш20|100x100|H=150мм|Мягкая вст-ка||1|шт.|450|0,80|8|||||300|300||"
                                       "300|300|250,00|250,00|109,00|78||2,75|0,002|1,040|1,040|1,040|1116|10035|00003597");
    // Columns 33 and 34 hold the rail and corner codes of end 1, 35 and 36 those of end 2. Metres
    // and corners are summed over both ends: 2 x 0,4 = 0,8 and 2 x 4 = 8.
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000352 35=00000353 36=00000352 41=0,8 43=8");
    EXPECT_EQ(filled(grid(), 1, 55, 68), "55=100 56=100 57=1 58=0 59=0 60=0 62=0 63=0 64=0 66=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10035S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vstavkapr.jpg"_s);
    EXPECT_EQ(focused, inserts::sEdit1.str());
}

TEST_F(RectInsert, RailColumns)
{
    struct Case {
        const char* a;
        const char* b;
        int end1;
        int end2;
        const char* name;
        const char* filled;
        const char* rails;
        const char* corners;
    };
    // Metres go to column 41 for ш20, 42 for ш30 and 46 for ш20н, with corners in 43 or 44, 45 and
    // 48. Two different rails therefore stay apart: 1000 x 500 has a 3 m perimeter, giving 41=3
    // and 42=3, while the rail total is 6,00. Index 0 yields ш20 at 400 x 100 but ш30 at 1000 x
    // 500, where index 1 still yields ш20. An end without a rail leaves its code columns empty.
    const Case cases[] = {
        {"400", "100", 0, 4, "Гибкая вставка ш20/-", "33=00000353 34=00000480 41=1 44=4", "1,00", "4"},
        {"100", "100", 4, 0, "Гибкая вставка -/ш20", "35=00000353 36=00000352 41=0,4 43=4", "0,40", "4"},
        {"1000", "500", 0, 1, "Гибкая вставка ш30/ш20",
         "33=00002198 34=00002199 35=00000353 36=00000480 41=3 42=3 44=4 45=4", "6,00", "8"},
        {"300", "300", 2, 2, "Гибкая вставка ш30/ш30", "33=00002198 34=00002199 35=00002198 36=00002199 42=2,4 45=8",
         "2,40", "8"},
        {"300", "300", 3, 3, "Гибкая вставка ш20н/ш20н", "33=00012599 34=00012600 35=00012599 36=00012600 46=2,4 48=8",
         "2,40", "8"},
        {"300", "300", 4, 4, "Гибкая вставка -/-", "", "0,00", "0"},
        {"300", "300", 5, 5, "Гибкая вставка отб./отб.", "", "0,00", "0"},
    };
    // Counts along with the cases, as each adds one row. The checks after the loop address rows 6
    // and 7 directly, so moving the last two cases breaks them.
    int row = 0;
    for (const Case& c : cases) {
        price(c.a, c.b, c.end1, c.end2);
        ++row;
        EXPECT_EQ(cell(col::Name, row), QString::fromUtf8(c.name)) << c.a << " " << c.end1 << " " << c.end2;
        EXPECT_EQ(filled(grid(), row, 33, 54), c.filled) << c.a << " " << c.end1 << " " << c.end2;
        EXPECT_EQ(cell(col::RailMetres, row), QString::fromUtf8(c.rails));
        EXPECT_EQ(cell(col::Corners, row), QString::fromUtf8(c.corners));
    }
    // Row 6 is the insert with no rail on either end; fabric alone adds no weight.
    EXPECT_EQ(cell(col::TotalWeight, 6), u"0,000"_s);
    // The flanged edge adds 25 on each end: round(1,25 x 200 + 50 + 50) = 350.
    EXPECT_EQ(cell(col::UnitPrice, 7), u"350"_s);
}

TEST_F(RectInsert, WidthAndLimits)
{
    // B stays at 100, so A alone moves the fabric from 150 to 240 mm, exactly at 700.
    price("699", "100");
    EXPECT_EQ(cell(col::Size2, 1), u"H=150мм"_s);
    price("700", "100");
    EXPECT_EQ(cell(col::Size2, 2), u"H=240мм"_s);
    EXPECT_EQ(cell(col::MaterialCode, 2), u"00008375"_s);
    price("4000", "100");
    EXPECT_EQ(cell(col::Size2, 3), u"H=240мм"_s);

    struct Case {
        const char* a;
        const char* b;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"99", "100", false, "information: Минимальный размер A,B 100 мм."},
        {"100", "6001", false, "information: Максимальный размер A,B 6000 мм."},
        {"99", "4000", true, ""},
        // Beyond the fabric's sizes there is no material to price it with.
        {"99", "6001", true, "information: Для таких размеров изделия нет материала или толщины металла. Проверьте размеры."},
        {"", "100", false, "information: Не все данные."},
    };
    for (const Case& c : cases) {
        // Messages accumulate, so without clearing, a case would also see the text of the one
        // before.
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        price(c.a, c.b);
        EXPECT_EQ(messages(), c.message) << c.a;
        // A refusal must leave the grid untouched, and a silent run must add exactly one row.
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1));
    }
    // A quantity of 0 (only a restored row can hold one) is refused rather than divided by.
    ui.clearMessages();
    menu(set::N12, false);
    const int rows = grid().rowCount();
    price("100", "100", 0, 0, "0");
    EXPECT_EQ(messages(), "information: Количество должно быть не меньше 1.");
    EXPECT_EQ(grid().rowCount(), rows);
}

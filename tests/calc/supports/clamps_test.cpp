/*
 * Prices four kinds of clamp through the calculator's buttons and checks what lands in the
 * estimate. price() finds the edits and the material list that belong to a button, fills them and
 * presses it. The tests then read the messages, the last main row and the zero-height fastener
 * rows above it. The expected amounts rest on the prices set by the base fixture, so a change
 * there moves the numbers here. Refused input is checked by its message and by an unchanged row
 * count.
 */
#include "calc/supports/support_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class Clamps : public SupportTest {
public:
    // A negative material leaves the list as the previous call left it, while the quantity and the
    // discount are written on each call and so fall back to "1" and empty. An unknown button fails
    // the test, but the caller runs on, because FAIL() returns from this method alone.
    void price(calc::ButtonName button, const char* d, int material = -1, const char* quantity = "1", const char* discount = "")
    {
        struct Tab {
            calc::ButtonName button;
            calc::EditName diameter, quantity, discount;
            calc::ListName material;
        };
        // The last entry has no material list, so calls for sButton32 must keep material at -1;
        // choose() would otherwise get an empty list name.
        const Tab tabs[] = {
            {supports::sButton30, supports::sEdit205, supports::sEdit206, supports::sEdit207, supports::sComboBox178},
            {supports::sButton38, supports::sEdit251, supports::sEdit252, supports::sEdit253, supports::sComboBox199},
            {supports::sButton31, supports::sEdit208, supports::sEdit209, supports::sEdit210, supports::sComboBox179},
            {supports::sButton32, supports::sEdit211, supports::sEdit212, supports::sEdit213, {}},
        };
        for (const Tab& t : tabs) {
            // The names are compared as text, so the match does not depend on both being the same
            // object.
            if (QStringView(t.button.name) != QStringView(button.name)) continue;
            set({{t.diameter, d}, {t.quantity, quantity}, {t.discount, discount}});
            if (material >= 0) choose(t.material, material);
            press(button);
            // Leaving here keeps FAIL() below for the case where no entry matched.
            return;
        }
        FAIL() << "no such clamp";
    }
};

// D 100 of galvanised sheet, two pieces: 0,5 mm by the size, strip 55 mm, one M8 set a clamp.
// S1 = (0,314 + 0,06) x 0,055 = 0,02057; P1 = Round(0,02057 x 1000 + 50 + 20 + 31,4) = 122;
// cost = 100 x 0,045254 x 7,85 x 0,5 + 2 x 12 = 41,76; labour Round(150 x 0,02057) = 3.
TEST_F(Clamps, TensionClampCellByCell)
{
    price(supports::sButton30, "100", 5, "2");
    EXPECT_EQ(messages(), "");
    // With two pieces the totals double: 2 x 122 = 244 and labour 2 x 3 = 6. 101,67 is 122 / 1,2,
    // and 203,34 is twice that rounded value, not 244 / 1,2 = 203,33. 5930,97 is 122 / 0,02057,
    // the price per m2 of actual area without waste, and 5,84 is 244 / 41,76.
    EXPECT_EQ(mainRow(), "Хомут стяжной|Ф100||Оцин|0,5|2|шт.|||||0,021|0,041|0,045|122|244||122|244|101,67|203,34|41,76|6|"
                         "5930,97|5,84|0,001|0,161|0,178|0,161|1000|10046|00002075");
    // One M8 set a clamp gives two sets: price 2 x 20 = 40, cost 2 x 12 = 24, ratio 40 / 24 =
    // 1,67.
    EXPECT_EQ(accessories(), std::vector<std::string>{"Крепеж|Ф8||Оцин.||2|шт.||||||||20|40||20|40|||24,00|||1,67|||||1335|99999|22222208"});
    // Columns 55 to 57 hold the inputs: diameter 100, quantity 2 and list item 5.
    EXPECT_EQ(filled(grid(), lastRow(), 55, 83), "55=100 56=2 57=5 59=0 61=0");
    EXPECT_EQ(cell(col::Picture, lastRow()), u"homutstag.jpg"_s);
    EXPECT_TRUE(cell(col::Article, lastRow()).startsWith(u"10046S"_s));
    // Quantity and discount stay out of the article code; a discount of "0" is no discount.
    const QString article = cell(col::Article, lastRow());
    price(supports::sButton30, "100", 5, "3", "0");
    EXPECT_EQ(cell(col::Article, lastRow()), article);
    EXPECT_EQ(cell(col::DiscountedUnit, lastRow()), u"122"_s);
    // The discounted unit price keeps its kopecks: 122 x 0,9 = 109,80, and three pieces make
    // 329,40.
    price(supports::sButton30, "100", 5, "3", "10");
    EXPECT_EQ(cell(col::DiscountedUnit, lastRow()), u"109,80"_s);
    EXPECT_EQ(cell(col::DiscountedTotal, lastRow()), u"329,40"_s);
}

// Stainless 0,5 mm takes the stainless M6 set (17,5; cost 9) and the stainless work coefficient:
// P1 = Round(0,02057 x 2000 + 50 x 1,5 + 17,5 + 31,4) = 165; cost 300 x 0,022627 x 7,85 x 0,5 + 9.
TEST_F(Clamps, StainlessClamp)
{
    tick(set::CheckBox55);
    price(supports::sButton30, "100", 0);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"165"_s);
    // The sheet area with waste is 0,02057 x 1,1 = 0,022627, so the metal costs 26,64 and the M6
    // set adds 9.
    EXPECT_EQ(cell(col::Cost, lastRow()), u"35,64"_s);
    EXPECT_EQ(cell(col::MaterialCode, lastRow()), u"00003005"_s);
    EXPECT_EQ(accessoryColumn(col::Size1), "Ф6");
    EXPECT_EQ(accessoryColumn(col::MaterialCode), "22222223");
    // The box was ticked before pricing, so this shows that the run itself clears it.
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    EXPECT_EQ(cell(59, lastRow()), u"0"_s);
}

TEST_F(Clamps, FastenerSetsBySizeAndClamp)
{
    // sizes and counts are the hidden rows' cells joined by "; ", so a clamp with several
    // fasteners lists them in row order.
    struct Case {
        calc::ButtonName button;
        const char* d;
        int material;
        const char* quantity;
        const char* sizes;
        const char* counts;
    };
    // 400 and 401 pin the step from M8 to M10 on the tension clamp. With two pieces the counts
    // show the sets per clamp: one for sButton30, two for sButton38 and three for sButton31.
    // sButton32 takes two M6 sets, one M6 nut and one M8 nut, hence 4; 2; 2.
    const Case cases[] = {
        {supports::sButton30, "400", 2, "1", "Ф8", "1"},
        {supports::sButton30, "401", 2, "1", "Ф10", "1"},
        {supports::sButton30, "300", 6, "2", "Ф8", "2"},   // "Нерж. 2 мм": a galvanised set on the tension clamp
        {supports::sButton38, "300", 6, "2", "Ф6", "4"},   // ... and the stainless one on the split clamp
        {supports::sButton38, "500", 3, "2", "Ф10", "4"},
        {supports::sButton31, "300", 4, "2", "Ф6", "6"},
        {supports::sButton31, "300", 2, "2", "Ф8", "6"},
        {supports::sButton32, "300", -1, "2", "Ф6; Ф6; Ф8", "4; 2; 2"},
    };
    for (const Case& c : cases) {
        // Without this a message from one case would also be counted against the next.
        ui.clearMessages();
        price(c.button, c.d, c.material, c.quantity);
        EXPECT_EQ(messages(), "") << c.d;
        EXPECT_EQ(accessoryColumn(col::Size1), c.sizes) << c.d << " " << c.material;
        EXPECT_EQ(accessoryColumn(col::Quantity), c.counts) << c.d << " " << c.material;
    }
    // Beyond 3000 mm (limits off) no galvanised set fits: the row stands, without price, kind and codes.
    menu(set::N12, true);
    // The limits had to go off first, because item 3 is refused above 1000 mm otherwise. This
    // comes last in the test, as the switch stays on for any later pricing.
    price(supports::sButton30, "3001", 3);
    EXPECT_EQ(accessories(), std::vector<std::string>{"Крепеж|||||1|шт.||||||||0|0||0|0|||0,00|||0,00||||||99999|"});
}

// F = 2 x 17,5 + 4 + 6 = 45; S1 = (0,314 + 0,12) x 0,055; P1 = Round(0,02387 x 2000 + 75 + 45 + 31,4).
TEST_F(Clamps, HangingClampRows)
{
    price(supports::sButton32, "100", -1, "3");
    EXPECT_EQ(messages(), "");
    // Three clamps turn two M6 sets and one nut of either size into 6, 3 and 3. The unit prices 2
    // x 17,5 + 4 + 6 give the 45 that enters the clamp's own price.
    EXPECT_EQ(accessories(), (std::vector<std::string>{
                                 "Крепежи на хомут|Ф6||Нерж.||6|шт.||||||||17,5|105||17,5|105|||54,00|||1,94|||||1335|99999|22222223",
                                 "Вытяжная гайка М6|Ф6||Нерж.||3|шт.||||||||4|12||4|12|||6,00|||2,00|||||1935|99999|23223223",
                                 "Вытяжная гайка М8|Ф8||Нерж.||3|шт.||||||||6|18||6|18|||9,00|||2,00|||||1936|99999|23323223"}));
    // 47,74 + 75 + 45 + 31,4 = 199,14, rounded to 199.
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"199"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Хомут подвесной"_s);
    EXPECT_EQ(cell(col::Thickness, lastRow()), u"0,5"_s);
    EXPECT_EQ(cell(col::ProductType, lastRow()), u"10048"_s);
    // Column 57, which holds the material item on the tension clamp, stays empty because this
    // clamp has no list.
    EXPECT_EQ(filled(grid(), lastRow(), 55, 83), "55=100 56=3 58=0 60=0");
}

TEST_F(Clamps, Limits)
{
    // An empty message marks a size that must be accepted.
    struct Case {
        calc::ButtonName button;
        const char* d;
        int material;
        const char* message;
    };
    // Most refused sizes lie 1 mm outside the range, so a shifted bound or a wrong comparison
    // shows. Ranges differ by clamp as well as by material: item 0 runs from 50 to 500 mm on
    // sButton30 but from 80 to 400 mm on sButton31.
    const Case cases[] = {
        {supports::sButton30, "1600", 4, ""},
        {supports::sButton30, "1601", 4, "Максимальный диаметр 1600 мм."},
        {supports::sButton30, "49", 0, "Минимальный диаметр из Нержавейки 0,5 мм = 50 мм."},
        {supports::sButton30, "501", 0, "Максимальный диаметр из Нержавейки 0,5 мм = 500 мм."},
        {supports::sButton30, "801", 1, "Максимальный диаметр из Нержавейки 1,2 мм = 800 мм."},
        {supports::sButton30, "99", 2, "Минимальный диаметр из Стали 2 мм = 100 мм."},
        {supports::sButton30, "711", 2, "Максимальный диаметр из Стали 2 мм = 710 мм."},
        {supports::sButton30, "159", 3, "Минимальный диаметр из Полосы 30х4 мм = 160 мм."},
        {supports::sButton30, "1001", 3, "Максимальный диаметр из Полосы 30х4 мм = 1000 мм."},
        {supports::sButton30, "159", 4, "Минимальный диаметр из Полосы 40х4 мм = 160 мм."},
        {supports::sButton30, "49", 5, "Минимальный диаметр из Оцинковки = 50 мм."},
        {supports::sButton30, "501", 5, "Максимальный диаметр из Оцинковки = 500 мм."},
        {supports::sButton30, "99", 6, "Минимальный диаметр из Нержавейки 2 мм = 100 мм."},
        {supports::sButton38, "501", 5, "Максимальный диаметр из Оцинковки = 500 мм."},
        {supports::sButton31, "79", 0, "Минимальный диаметр из Нержавейки 0,5 мм = 80 мм."},
        {supports::sButton31, "401", 0, "Максимальный диаметр из Нержавейки 0,5 мм = 400 мм."},
        {supports::sButton31, "1601", 3, "Максимальный диаметр 1600 мм."},
        {supports::sButton32, "401", -1, "Максимальный диаметр 400 мм."},
        {supports::sButton32, "79", -1, "Минимальный диаметр 80 мм."},
        {supports::sButton32, "80", -1, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        price(c.button, c.d, c.material);
        // info() turns an empty message into an empty string, so accepted sizes are checked for
        // silence by the same line.
        EXPECT_EQ(messages(), info(c.message)) << c.d << " " << c.material;
        if (*c.message) { EXPECT_EQ(grid().rowCount(), rows); }
    }
    ui.clearMessages();
    price(supports::sButton30, "", 0);
    EXPECT_EQ(messages(), info("Введены не все данные!"));
    // With the limits off none applies.
    menu(set::N12, true);
    ui.clearMessages();
    // 1700 mm exceeds both the 400 mm limit of item 0 on this clamp and the general 1600 mm.
    price(supports::sButton31, "1700", 0);
    EXPECT_EQ(messages(), "");
}

// A fastener price that is no number stops the run before a row is written, named by its field.
TEST_F(Clamps, BadSettingLeavesTheGrid)
{
    set(set::sMaskEdit1, u"10,00+  ,  +01,00"_s);
    const int rows = grid().rowCount();
    // The M6 price is the sum of three parts, 10 + 5 + 2,5 = 17,5 in the fixture; here the middle
    // part is blank. The hanging clamp is pressed because it takes M6 sets.
    price(supports::sButton32, "100");
    EXPECT_EQ(messages(), "warning: На странице «Настройка стоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Кронштейн» в поле «Стоимость 1 комплекта крепежей M6 нержав., руб.» "
                          "должны быть три суммы через «+», а записано «10,00+  ,  +01,00».");
    EXPECT_EQ(grid().rowCount(), rows);
}

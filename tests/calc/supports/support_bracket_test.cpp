/*
 * Prices the support bracket from two panels: the standard one picks its sizes from lists, the
 * non-standard one takes them as typed numbers through priceNs(). The standard bracket is a single
 * row, while the non-standard one also writes hidden rows for its plate and sides. The tests
 * compare these rows with amounts worked out from the fixture's steel prices and check that
 * refused sizes leave the estimate unchanged.
 */
#include "calc/supports/support_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class SupportBracket : public SupportTest {
public:
    // Item 0 of the material list leaves the thickness to the program, which is why the rows below
    // show 3 and 4 mm without either being asked for.
    void priceNs(const char* inner, const char* outer, const char* h, int material = 0, const char* quantity = "1")
    {
        set({{supports::sEdit190, inner}, {supports::sEdit191, outer}, {supports::sEdit192, h}, {supports::sEdit193, quantity}});
        choose(supports::sComboBox201, material);
        press(supports::sButton26);
    }
};

// d 100, D 200, H 50 of automatic steel (3 mm): A1 = 0,1496, A2 = 0,18024, S = 0,32984;
// P = Round(0,395808 x 1600 + 65) = 698; cost 0,395808 x 92 x 3 x 8 = 873,94; labour Round(200 x 0,32984 x 1,2) = 79.
TEST_F(SupportBracket, StandardCellByCell)
{
    tick(set::CheckBox55);
    press(supports::sButton27);
    EXPECT_EQ(messages(), "");
    // Area with waste is 0,32984 x 1,2 = 0,395808. Unlike the clamps, the price per m2 is taken
    // from it: 698 / 0,395808 = 1763,48. The ratio 0,80 is 698 / 873,94.
    EXPECT_EQ(mainRow(), "Кронштейн опорный|Ф100|Ф200|Сталь|3|1|шт.|50||||0,330|0,330|0,396|698|698||698|698|581,67|581,67|"
                         "873,94|79|1763,48|0,80|0,052|7,916|9,499|9,499|1011|10031|00004030");
    EXPECT_TRUE(accessories().empty());
    EXPECT_EQ(filled(grid(), lastRow(), 55, 83), "55=0 56=0 57=1 59=-1 61=0 64=0");
    // Ticked at the start of the test and cleared by the run.
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    // "ф125 - ф225" costs a tenth more, sheet and work.
    choose(supports::sComboBox175, 2);
    press(supports::sButton27);
    EXPECT_EQ(cell(col::Size1, lastRow()), u"Ф125"_s);
}

// d 160 (a tenth more), D 250, H 300 of automatic steel: plate 3 mm, sides 4 mm, two pieces.
TEST_F(SupportBracket, NonStandardRows)
{
    priceNs("160", "250", "300", 0, "2");
    EXPECT_EQ(messages(), "");
    const auto rows = accessories();
    ASSERT_EQ(rows.size(), 2u);
    // The plate's area with waste is 0,1911 x 1,2 = 0,22932, so its price is 0,22932 x 1600 x 1,1
    // = 403,60, shown as 404. The extra tenth is not in the cost: 0,45864 x 92 x 3 x 8 = 1012,68
    // for two pieces.
    EXPECT_EQ(rows[0], "Пластина опорная|Ф160|Ф250|Сталь|3|2|шт.|300||||0,191|0,382|0,459|404|808||404|808|||1012,68||"
                       "1761,73|0,80||9,173|11,007|11,007|1011|10045|00004030");
    // Cuts the row at its first diameter, so this line checks the name alone.
    EXPECT_EQ(rows[1].substr(0, rows[1].find("|Ф")), "Боковины опорные");
    EXPECT_EQ(accessoryColumn(col::UnitPrice), "404; 1314");
    EXPECT_EQ(accessoryColumn(col::ProductType), "10045; 99999");
    const int r = lastRow();
    // Plate and side thickness share one cell, separated by a single backslash.
    EXPECT_EQ(cell(col::Thickness, r), u"3\\4"_s);
    // The bracket has a price of its own; the hidden 404 and 1314 add up to 1718, not 1794.
    EXPECT_EQ(cell(col::UnitPrice, r), u"1794"_s);
    EXPECT_EQ(cell(col::Cost, r), u"5238,72"_s);
    EXPECT_EQ(cell(col::Labour, r), u"372"_s);
    EXPECT_EQ(cell(col::MaterialClass, r), u"9995"_s);
    EXPECT_EQ(cell(col::MaterialCode, r), u"99999999"_s);
    EXPECT_EQ(cell(col::PanelKind, r), u"n"_s);
    // Inner and outer diameter, H and quantity are kept in 55 to 58, the material item in 65.
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=160 56=250 57=300 58=2 60=0 62=0 65=0");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10031N"_s));
}

TEST_F(SupportBracket, Limits)
{
    struct Case {
        const char* inner;
        const char* outer;
        const char* h;
        int material;
        const char* message;
    };
    // The non-standard minimum is the inner diameter plus 80: 150 gives 230, 900 gives 980. For
    // 1200 no standard size is found. 1050 is a multiple of 50, so it can fail on the maximum
    // alone, while 275 lies in range and fails on the step. Item 3 passes at D 200 and fails at D
    // 400 with the same H, and item 7 passes at H 200 but not at 250.
    const Case cases[] = {
        {"59", "200", "50", 0, "Минимальный внутрений диаметр 60 мм."},
        {"100", "1001", "50", 0, "Максимальный наружный диаметр 1000 мм."},
        {"150", "200", "50", 0,
         "Минимальный наружный диаметр:\\n1. Нестандартный 230 мм. (Удорожание)\\n2. Стандартный 250 мм."},
        {"900", "950", "50", 0,
         "Минимальный наружный диаметр:\\n1. Нестандартный 980 мм. (Удорожание)\\n2. Стандартный 1000 мм."},
        {"1200", "1000", "50", 0,
         "Минимальный наружный диаметр:\\n1. Нестандартный 1280 мм. (Удорожание)\\n2. Стандартный не найден."},
        {"100", "200", "49", 0, "Минимальное расстояние H = 50 мм"},
        {"100", "200", "1050", 0, "Максимальное расстояние H = 1000 мм"},
        {"100", "200", "275", 0, "Расстояние H должно быть кратно 50."},
        {"100", "200", "300", 3, ""},
        {"100", "400", "300", 3, "При данных размерах выберите другой материал."},
        {"100", "200", "300", 2, "При данных размерах выберите другой материал."},
        {"100", "200", "250", 7, "При данных размерах выберите другой материал."},
        {"100", "200", "200", 7, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        // Counted before pricing, so that a refusal that still wrote a row is caught.
        const int rows = grid().rowCount();
        priceNs(c.inner, c.outer, c.h, c.material);
        EXPECT_EQ(messages(), info(c.message)) << c.inner << " " << c.outer << " " << c.h;
        if (*c.message) { EXPECT_EQ(grid().rowCount(), rows); }
    }
    // The standard panel: thin sheets only up to D 315, "Нерж. 1,2 мм" only up to D 355 and H 50.
    ui.clearMessages();
    choose(supports::sComboBox175, 8);  // ф225 - ф355
    choose(supports::sComboBox200, 4);
    press(supports::sButton27);
    EXPECT_EQ(messages(), info("Максимальный диаметр из данного материала Ф200 - Ф315."));
    ui.clearMessages();
    // The smallest diameter is chosen again, so the refusal comes from H and not from the diameter
    // limit tested above.
    choose(supports::sComboBox175, 0);
    choose(supports::sComboBox176, 1);
    choose(supports::sComboBox200, 6);
    press(supports::sButton27);
    EXPECT_EQ(messages(), info("Не возможно расчитать стоимость при данных параметрах."));
}

/*
 * Prices the flat support plate from its standard panel, where the size is a list item, and from
 * its non-standard panel, where diameters and optional sides are typed. priceNs() drives the
 * second panel and sButton28 the first. The tests check that both give the same area for the same
 * size, that the automatic thickness follows the side length, and that sizes out of range are
 * refused without a new row.
 */
#include "calc/supports/support_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class SupportPlate : public SupportTest {
public:
    // A null side leaves its switch off and the program uses its default; for 100 and 200 these
    // are A 400 and B 300.
    void priceNs(const char* inner, const char* outer, const char* a = nullptr, const char* b = nullptr, int material = 0)
    {
        set({{supports::sEdit199, inner}, {supports::sEdit200, outer}});
        // The switch goes before its edit, which is disabled while the switch is off.
        tick(supports::sCheckBox5, a != nullptr);
        if (a) set(supports::sEdit203, QString::fromUtf8(a));
        tick(supports::sCheckBox6, b != nullptr);
        if (b) set(supports::sEdit204, QString::fromUtf8(b));
        choose(supports::sComboBox203, material);
        press(supports::sButton29);
    }
};

// "ф100 - ф200": A 400, B 300, S = 0,44 x 0,34 = 0,1496; P = Round(0,17952 x 1600 + 65 / 2) = 320.
TEST_F(SupportPlate, StandardAndNonStandardAreas)
{
    // Pressed with the lists untouched: item 0 is the size 100 - 200 and the automatic material.
    // 287,23 + 32,5 = 319,73, rounded to 320.
    press(supports::sButton28);
    EXPECT_EQ(messages(), "");
    int r = lastRow();
    EXPECT_EQ(cell(col::AreaOne, r), u"0,150"_s);
    EXPECT_EQ(cell(col::UnitPrice, r), u"320"_s);
    EXPECT_EQ(cell(col::Name, r), u"Пластина опорная"_s);
    EXPECT_EQ(cell(col::Size1, r) + cell(col::Size2, r), u"Ф100Ф200"_s);
    EXPECT_EQ(cell(col::MaterialClass, r), u"1011"_s);
    EXPECT_EQ(cell(col::Picture, r), u"plastoporst.jpg"_s);
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=0 56=1 58=0 60=0 63=0");
    // "ф125 - ф225" takes a tenth more for the sheet and the half work.
    choose(supports::sComboBox177, 2);
    press(supports::sButton28);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,170"_s);
    // The area is 0,465 x 0,365 = 0,169725, with waste 0,20367. Sheet 0,20367 x 1600 x 1,1 =
    // 358,46 and work 32,5 x 1,1 = 35,75 make 394,21.
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"394"_s);
    // The non-standard panel with its defaults has the same area.
    priceNs("100", "200");
    r = lastRow();
    EXPECT_EQ(cell(col::AreaOne, r), u"0,150"_s);
    // The sides take the first size column here and both diameters move to the second, unlike the
    // standard row.
    EXPECT_EQ(cell(col::Size1, r), u"400x300"_s);
    EXPECT_EQ(cell(col::Size2, r), u"Ф100-Ф200"_s);
    EXPECT_EQ(cell(col::MaterialClass, r), u"1012"_s);
    EXPECT_EQ(cell(col::PanelKind, r), u"n"_s);
    EXPECT_EQ(cell(col::Picture, r), u"plastopornest.jpg"_s);
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=100 56=200 57=0 58=100 59=0 60=200 61=1 63=0 65=0 68=0");
}

TEST_F(SupportPlate, AutomaticThicknessAndSwitches)
{
    // A side of 600 mm still gets 3 mm steel and 601 gets 4 mm. B stays at its default of 300.
    priceNs("100", "200", "600");
    EXPECT_EQ(cell(col::Thickness, lastRow()), u"3"_s);
    EXPECT_EQ(cell(col::Size1, lastRow()), u"600x300"_s);
    // A completed run unticks the side switches.
    EXPECT_FALSE(supports::sCheckBox5.in(w()).checked());
    EXPECT_FALSE(supports::sEdit203.in(w()).enabled());
    // Passing a side again ticks the switch that the previous run cleared.
    priceNs("100", "200", "601");
    EXPECT_EQ(cell(col::Thickness, lastRow()), u"4"_s);
}

TEST_F(SupportPlate, Limits)
{
    struct Case {
        const char* inner;
        const char* outer;
        const char* a;
        const char* b;
        int material;
        const char* message;
    };
    // Item 7 passes with the default sides and is refused at A 501. At A 601 item 2 is refused
    // while item 3 is accepted, so the limit depends on the chosen material and the side together.
    const Case cases[] = {
        {"59", "200", nullptr, nullptr, 0, "Минимальный внутрений диаметр d = 60 мм."},
        {"100", "1001", nullptr, nullptr, 0, "Максимальный наружный диаметр 1000 мм."},
        {"150", "200", nullptr, nullptr, 0,
         "Минимальный наружный диаметр:\\n1. Нестандартный 230 мм. (Удорожание)\\n2. Стандартный 250 мм."},
        {"100", "200", "240", nullptr, 0, "Минимальный размер А = 250 мм."},
        {"100", "200", "6001", nullptr, 0, "Максимальный размер A = 6000 мм."},
        {"100", "200", nullptr, "249", 0, "Минимальный размер B = 250 мм."},
        {"100", "200", nullptr, "6001", 0, "Максимальный размер B = 6000 мм."},
        {"100", "200", nullptr, nullptr, 7, ""},
        {"100", "200", "501", nullptr, 7, "При данных размерах выберите другой материал."},
        {"100", "200", "601", nullptr, 2, "При данных размерах выберите другой материал."},
        {"100", "200", "601", nullptr, 3, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        priceNs(c.inner, c.outer, c.a, c.b, c.material);
        // Accepted sizes have an empty message and must produce no text at all.
        EXPECT_EQ(messages(), info(c.message)) << c.inner << " " << c.outer << " " << c.material;
        if (*c.message) { EXPECT_EQ(grid().rowCount(), rows); }
    }
    ui.clearMessages();
    // Item 8 lies beyond the range that material item 6 allows, which ends at 200 - 315.
    choose(supports::sComboBox177, 8);
    choose(supports::sComboBox202, 6);
    press(supports::sButton28);
    EXPECT_EQ(messages(), info("Максимальный диаметр из данного материала Ф200 - Ф315."));
}

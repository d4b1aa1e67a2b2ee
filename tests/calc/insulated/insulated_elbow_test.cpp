#include "calc/insulated/insulated_fixture.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class InsulatedElbow : public InsulatedTest {
public:
    void price(const char* d1, const char* d2, int inner = 1, int end1 = 8, int end2 = 8, const char* quantity = "1")
    {
        set({{insulated::sEdit51, d1}, {insulated::sEdit52, d2}, {insulated::sEdit53, quantity}});
        choose(insulated::sComboBox56, inner);
        choose(insulated::sComboBox60, end1);
        choose(insulated::sComboBox61, end2);
        press(insulated::sButton6);
    }
    double number(int col, int row) const { return cell(col, row).replace(u',', u'.').toDouble(); }
};

TEST_F(InsulatedElbow, ShellsAndMainRow)
{
    // D2 200 is a catalogue diameter: the outer shell on the standard panel; the inner one always on the
    // non-standard panel, bent on the radius D2.
    price("100", "200");
    ASSERT_EQ(messages(), "");
    std::vector<int> rows = group();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(column(col::ProductType), "10022; 10022; 99999; 99999; 99999; 99998");
    EXPECT_EQ(column(col::PanelKind), "n; ; ; ; ; ");
    EXPECT_EQ(cell(col::Length, rows[0]), u"R=200"_s);
    EXPECT_EQ(cell(col::Thickness, rows[0]), u"0,5"_s);  // "Нерж. 0,5 мм" below 298 mm
    EXPECT_EQ(column(col::Size1), "Ф100; Ф200; Ф100; Ф200; Ф8; Ф100");
    EXPECT_EQ(column(col::Material).substr(column(col::Material).rfind("; ") + 2), "нер./оц.");
    EXPECT_EQ(cell(col::Material, rows[4]), u"Сталь"_s);
    EXPECT_EQ(cell(col::Quantity, rows[4]), u"8"_s);
    const int r = rows[5];
    EXPECT_EQ(cell(col::Name, r), u"Отвод утепл. 90° -/-"_s);
    EXPECT_EQ(cell(col::Size2, r), u"Ф200"_s);
    // Areas and weights: the plain sums of the two shells; the first insulation row their mean.
    EXPECT_EQ(cell(col::AreaOne, r), util::genText(number(col::AreaOne, rows[0]) + number(col::AreaOne, rows[1])));
    EXPECT_EQ(cell(col::AreaOne, rows[2]), util::genText((number(col::AreaOne, rows[0]) + number(col::AreaOne, rows[1])) / 2));
    EXPECT_EQ(cell(col::AreaActual, rows[2]), cell(col::AreaTotal, rows[0]));
    EXPECT_EQ(cell(col::NetWeight, r), util::genText(number(col::NetWeight, rows[0]) + number(col::NetWeight, rows[1])));
    EXPECT_EQ(cell(col::Volume, r), util::fixedText(number(col::Volume, rows[1]), 8, 3));
    EXPECT_EQ(cell(col::UnitPrice, r), QString::number(std::nearbyint(hiddenSum(col::TotalPrice) + 300)));
    // Labour of category 7 (300 a m2), the stainless inner shell 1,5 times.
    const int labour = static_cast<int>(std::nearbyint(number(col::AreaOne, rows[0]) * 300 * 1.5))
                       + static_cast<int>(std::nearbyint(number(col::AreaOne, rows[1]) * 300));
    EXPECT_EQ(cell(col::Labour, r), QString::number(labour));
    EXPECT_EQ(cell(col::Picture, r), u"otvutepl.jpg"_s);
    EXPECT_EQ(cell(col::MaterialClass, r), u"9998"_s);

    // D2 210 is not: both shells on the non-standard panel, the outer one with the radius 210.
    price("100", "210");
    rows = group();
    EXPECT_EQ(column(col::PanelKind), "n; n; ; ; ; ");
    EXPECT_EQ(cell(col::Length, rows[1]), u"R=210"_s);
    EXPECT_EQ(cell(col::Size1, rows[1]), u"Ф210"_s);
    price("298", "500");
    EXPECT_EQ(cell(col::Thickness, group()[0]), u"0,8"_s);
}

TEST_F(InsulatedElbow, Limits)
{
    struct Case {
        const char* d1;
        const char* d2;
        int inner;
        const char* message;
    };
    const Case cases[] = {
        {"100", "179", 0, "Минимальный диаметр наружного отвода из данного материала 180 мм."},
        {"100", "180", 0, ""},
        {"300", "444", 1, "Минимальный диаметр наружного отвода из данного материала 445 мм."},
        {"801", "1000", 1, "Максимальный внутренний диаметр из данного материала 800 мм."},
        {"79", "200", 0, "Минимальный внутренний диаметр из данного материала 80 мм."},
        {"129", "250", 7, "Минимальный внутренний диаметр из данного материала 130 мм."},
        {"2950", "3100", 0, "Максимальный наружный диаметр из данного материала 3000 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rowsBefore = grid().rowCount();
        price(c.d1, c.d2, c.inner);
        EXPECT_EQ(messages(), info(c.message)) << c.d1 << " " << c.d2;
        EXPECT_EQ(grid().rowCount(), rowsBefore + (*c.message ? 0 : 6)) << c.d1;
    }
    ui.clearMessages();
    price("100", "200", 1, 19, 4);
    EXPECT_EQ(messages(), "");
    ui.clearMessages();
    price("1000", "1200", 0, 4, 8);
    EXPECT_EQ(messages(), info("Максимальный диаметр Фланца 1 из выбранного материала 1000 мм.\\n"
                               "1) Выберите Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца."));
}

TEST_F(InsulatedElbow, ConnectionsAndInsulation)
{
    // A star goes to the outer shell; both galvanised flanges carry the code 2487 and are told apart by
    // their thickness.
    price("100", "200", 1, 0, 8);
    EXPECT_EQ(cell(col::Name, group()[1]).endsWith(u"зв./-"_s), true);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Отвод утепл. 90° зв./-"_s);
    price("100", "200", 1, 7, 9);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(column(col::ProductType), "10022; 10022; 99999; 99999; 99999; 10036; 10036; 99998");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Отвод утепл. 90° ф(о2)/ф(о1)"_s);
    EXPECT_EQ(cell(col::Name, group()[1]).endsWith(u"-/-"_s), true);
    // Батиз: a Батиз row and a Knauf row; quantity 3: 24 sets.
    choose(insulated::sComboBox173, 0);
    choose(insulated::sComboBox55, 2);
    price("100", "200", 1, 8, 8, "3");
    const std::vector<int> rows = group();
    EXPECT_EQ(cell(col::Material, rows[2]), u"Батиз"_s);
    EXPECT_EQ(cell(col::MaterialCode, rows[2]), u"11111111"_s);
    EXPECT_EQ(cell(col::Material, rows[3]), u"Knauf"_s);
    EXPECT_EQ(cell(col::Quantity, rows[4]), u"24"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Отвод утепл. 45° -/-"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(std::nearbyint((hiddenSum(col::TotalPrice) + 900) / 3)));
}

TEST_F(InsulatedElbow, ManualWallsComeFromTheCallNotFromTheTab)
{
    // A galvanised inner shell of 0,7 mm by hand; the outer one by its own rule.
    choose(insulated::sComboBox56, 0);
    tick(insulated::sCheckBox98);
    choose(insulated::sComboBox58, 4);
    price("100", "200", 0);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(column(col::Thickness), "0,7; 0,5; 50; 50; ; 0,7\\0,5");
    EXPECT_FALSE(insulated::sCheckBox98.in(w()).checked());
    // The round elbow pressed by the user afterwards is no shell, whatever the insulated tab holds.
    tick(insulated::sCheckBox98);
    choose(insulated::sComboBox58, 8);
    press(elbows::sButton16);
    EXPECT_NE(cell(col::Thickness, lastRow()), u"1,2"_s);
}

TEST_F(InsulatedElbow, AnErrorInAShellLeavesEverythingAsItWas)
{
    price("100", "200");
    const int rows = grid().rowCount();
    set(set::sEdit48, u"x"_s);
    ui.clearMessages();
    price("100", "200");
    EXPECT_NE(messages(), "");
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_EQ(w().control(u"TolUOtv"_s).tag(), 0);
    EXPECT_FALSE(set::N12.in(w()).checked());
}

/*
 * Prices round gates through `Button23` and checks areas, diameter limits, seals, flanges and
 * welding in the resulting rows. `price` fills the panel and presses; the gate's row comes last,
 * with its accessories above it. Where an amount depends on a flange, its price is read from the
 * accessory row and only the rest is fixed.
 */
#include "calc/dampers/damper_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RoundGate : public DamperTest {
public:
    // End index 8 is the plain end "-", so by default a gate is priced without connections.
    void price(const char* d, int material = 0, int end1 = 8, int end2 = 8, const char* quantity = "1")
    {
        set({{dampers::LabeledEdit78, d}, {dampers::LabeledEdit79, quantity}});
        choose(dampers::ComboBox29, material);
        choose(dampers::sComboBox124, end1);
        choose(dampers::sComboBox125, end2);
        press(dampers::Button23);
    }
};

TEST_F(RoundGate, AreasAndLimits)
{
    press(dampers::Button23);
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(accessories(), "");
    EXPECT_EQ(cell(col::Name, r), u"Шибер -/-"_s);
    EXPECT_EQ(cell(col::AreaOne, r), u"0,834"_s);
    EXPECT_EQ(cell(col::Volume, r), u"0,044"_s);
    EXPECT_EQ(cell(col::MaterialClass, r), u"1000"_s);
    EXPECT_EQ(cell(col::ProductType, r), u"10014"_s);
    EXPECT_EQ(cell(col::Picture, r), u"shibkr.jpg"_s);
    EXPECT_EQ(cell(col::Length, r), QString());
    // The ends are in columns 59 and 60 here, one lower than in a round damper's row.
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=315 56=1 57=0 59=8 60=8 61=0 63=0");
    struct Case {
        const char* d;
        int material;
        const char* message;
        // Null for a refused diameter: no row was added, so `lastRow()` would still show an
        // earlier gate.
        const char* area;
    };
    // The limits are inclusive, 60 to 3000. Material 2 starts only at 130, while material 3 still
    // accepts 129.
    const Case cases[] = {
        {"3000", 0, "", "51,430"},
        {"3001", 0, "Максимальный диаметр D=3000 мм.", nullptr},
        {"60", 0, "", "0,078"},
        {"59", 0, "Минимальный диаметр D=60 мм.", nullptr},
        {"129", 2, "Минимальный диаметр D=130 мм.", nullptr},
        {"129", 3, "", nullptr},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.d, c.material);
        EXPECT_EQ(messages(), info(c.message)) << c.d;
        if (c.area) { EXPECT_EQ(cell(col::AreaOne, lastRow()), QString::fromUtf8(c.area)) << c.d; }
    }
    // The diameter first, then the connections.
    ui.clearMessages();
    price("50", 0, 18);
    EXPECT_EQ(messages(), info("Минимальный диаметр D=60 мм."));
}

TEST_F(RoundGate, ThinAndThickSheet)
{
    // Only the first end has a seal, so there is one row of 3,14 x 315 = 989,1 mm.
    price("315", 0, 9, 0);
    EXPECT_EQ(accessories(), "Рез. уплотнитель");
    EXPECT_EQ(cell(col::Length, accessoryRow(u"Рез."_s)), u"989,1"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шибер упл./зв."_s);
    // On this thicker sheet both the seal and the star disappear from the name.
    price("315", 2, 9, 0);
    EXPECT_EQ(accessories(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шибер -/-"_s);
    price("315", 10);
    EXPECT_EQ(cell(col::Material, lastRow()), u"Нерж."_s);
    price("315", 14);
    EXPECT_EQ(cell(col::Material, lastRow()), u"Нерж"_s);
    // A steel choice unticks the manual zinc thickness.
    tick(set::CheckBox55);
    price("315", 6);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    // Column 61 keeps the state of the manual thickness with the row, and it must already show the
    // unticked box.
    EXPECT_EQ(cell(61, lastRow()), u"0"_s);
    // Welding: "Сталь 2 мм" with a 2 mm steel flange adds 10 x 3,14 x 0,315 = 9,9 (work 100, sheet at 0).
    gridPrice(set::TabStStFas.in(w()), "2", 1, "0");
    set(set::LabeledEdit161, u"100"_s);
    // The base for the next two checks: with the sheet at 0, only the work of 100 is left.
    price("315", 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"100"_s);
    price("315", 2, 4);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toDouble(), 110 + cell(col::UnitPrice, accessoryRow(u"Фланец"_s)).toDouble());
    // The zinc flange is not welded, so nothing but its own price is added to the 100.
    price("315", 2, 11);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шибер ф(о1)/-"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toDouble(), 100 + cell(col::UnitPrice, accessoryRow(u"Фланец"_s)).toDouble());
}

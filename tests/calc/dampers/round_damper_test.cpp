/*
 * Prices round dampers on two panels, the standard one that derives its length from the diameter
 * and the one with a typed length, and then through the price list functions. A press puts the
 * rows for rivets, control unit, seals and flanges above the damper's own row, so the tests read
 * the damper at `lastRow()` and look accessories up by the start of their name. The damper's unit
 * price already includes the accessories. Prices and limits set in a test hold for its later
 * presses.
 */
#include "calc/dampers/damper_fixture.h"
#include "calc/dampers/dampers.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RoundDamper : public DamperTest {
public:
    // End index 8 is the plain end, shown as "-" in the name. As the default for both ends it
    // keeps connections out of the price and the accessories unless a test asks for them.
    void price(const char* d, int material = 0, int end1 = 8, int end2 = 8, const char* quantity = "1")
    {
        set({{dampers::LabeledEdit72, d}, {dampers::LabeledEdit74, quantity}});
        choose(dampers::ComboBox27, material);
        choose(dampers::sComboBox126, end1);
        choose(dampers::sComboBox127, end2);
        press(dampers::Button21);
    }
    // The same for the panel with a typed length `l`. It has its own inputs and lists, so nothing
    // set here reaches the standard panel. The quantity is fixed at 1.
    void priceNs(const char* d, const char* l, int material = 0, int end1 = 8, int end2 = 8)
    {
        set({{dampers::LabeledEdit73, d}, {dampers::LabeledEdit196, l}, {dampers::LabeledEdit197, "1"}});
        choose(dampers::ComboBox47, material);
        choose(dampers::sComboBox128, end1);
        choose(dampers::sComboBox129, end2);
        press(dampers::Button39);
    }
};

TEST_F(RoundDamper, StandardPanel)
{
    // D 315, 0,5 mm: L = 365, S = 0,1575² x 6,28 + 3,14 x 0,315 x 0,365 + 0,037 = 0,5538; price
    // 553,8 + work 50 + R20 200 + rivets 12 = 816.
    press(dampers::Button21);
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(accessories(), "Заклепка стальная; Сектор управ. дросселя R20");
    EXPECT_EQ(cell(col::Name, r), u"Дроссель клапан -/-"_s);
    EXPECT_EQ(cell(col::Size1, r), u"Ф315"_s);
    EXPECT_EQ(cell(col::Material, r), u"Оцин"_s);
    // The standard length is the diameter plus 50 mm: 315 + 50.
    EXPECT_EQ(cell(col::Length, r), u"365"_s);
    EXPECT_EQ(cell(col::AreaOne, r), u"0,554"_s);
    EXPECT_EQ(cell(col::Volume, r), u"0,041"_s);
    EXPECT_EQ(cell(col::MaterialCode, r), u"00002075"_s);
    EXPECT_EQ(cell(col::UnitPrice, r), u"816"_s);
    EXPECT_EQ(cell(col::MaterialClass, r), u"1000"_s);
    // Column 55 holds the diameter, 60 and 61 the chosen ends. Column 56 stays empty because this
    // panel has no typed length.
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=315 57=1 58=0 60=8 61=8 62=0 64=0");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10015S"_s));
    // D 100: S 0,100, volume 0,002; galvanised 600 and 1200 take 0,7 and 1 mm.
    price("100");
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,100"_s);
    EXPECT_EQ(cell(col::Volume, lastRow()), u"0,002"_s);
    price("600");
    EXPECT_EQ(cell(col::MaterialCode, lastRow()), u"00002074"_s);
    price("1200");
    EXPECT_EQ(cell(col::MaterialCode, lastRow()), u"00002487"_s);
}

TEST_F(RoundDamper, ControlUnitAndSmallDiameters)
{
    struct Case {
        const char* d;
        const char* name;
        const char* size;
    };
    // The unit changes just above 315 and just above 500, so each boundary diameter still takes
    // the smaller unit.
    for (const Case& c : {Case{"315", "Сектор управ. дросселя R20", "Ф20"}, Case{"316", "Сектор управ. дросселя R30", "Ф30"},
                          Case{"500", "Сектор управ. дросселя R30", "Ф30"}, Case{"501", "Сектор управ. дросселя R60", "Ф60"},
                          Case{"3000", "Сектор управ. дросселя R60", "Ф60"}}) {
        price(c.d);
        const int unit = accessoryRow(u"Сектор"_s);
        // Stops here when no row was found, because the checks below would read a wrong row.
        ASSERT_GT(unit, 0) << c.d;
        EXPECT_EQ(cell(col::Name, unit), QString::fromUtf8(c.name)) << c.d;
        EXPECT_EQ(cell(col::Size1, unit), QString::fromUtf8(c.size)) << c.d;
    }
    // The standard damper has no diameter limit, but no unit beyond 3000 mm.
    const int rows = grid().rowCount();
    price("3001");
    EXPECT_EQ(messages(), "information: Для размера 3001 мм нет сектора управления дросселя: он подбирается для размеров от 1 до 3000 мм.");
    EXPECT_EQ(grid().rowCount(), rows);
    // Below 98 mm the work is doubled by `sEdit98` (sheet priced at 0 here): 100 + 200 + 12, then 50 + 212.
    ui.clearMessages();
    set(set::LabeledEdit118, u"0"_s);
    price("97");
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"312"_s);
    price("98");
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"262"_s);
}

TEST_F(RoundDamper, Connections)
{
    // A seal on both ends: one row each, 3,14 x 315 x 2 mm of seal for two dampers.
    price("315", 0, 9, 9, "2");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(accessories(), "Заклепка стальная; Сектор управ. дросселя R20; Рез. уплотнитель; Рез. уплотнитель");
    const int seal = accessoryRow(u"Рез."_s);
    EXPECT_EQ(cell(col::Length, seal), u"1978,2"_s);
    EXPECT_EQ(cell(col::Quantity, seal), u"2"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Дроссель клапан упл./упл."_s);
    // On thick sheet a seal, a flanged edge and the star add nothing and are not named.
    price("315", 6, 9, 10);
    EXPECT_EQ(accessories(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Дроссель клапан -/-"_s);
    price("315", 0, 0, 10);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Дроссель клапан зв./отб."_s);
    // The default flange by the diameter: sheet 2 mm, angle 25, angle 32 (with its metres).
    struct Case {
        const char* d;
        const char* name;
        // Column with the metres of this flange's angle, or 0 for a flange cut from sheet, which
        // must leave columns 51 to 54 empty.
        int angleColumn;
    };
    for (const Case& c : {Case{"250", "Дроссель клапан ф(с2)/-", 0}, Case{"315", "Дроссель клапан ф(у25)/-", 51},
                          Case{"1000", "Дроссель клапан ф(у32)/-", 52}}) {
        price(c.d, 0, 1, 8);
        EXPECT_EQ(cell(col::Name, lastRow()), QString::fromUtf8(c.name)) << c.d;
        if (c.angleColumn) {
            EXPECT_NE(cell(c.angleColumn, lastRow()), QString()) << c.d;
            // The first end has the only flange, so the total metres of angle must equal the one
            // filled column.
            EXPECT_EQ(cell(col::FlangeAngleMetres, lastRow()), cell(c.angleColumn, lastRow())) << c.d;
        } else {
            EXPECT_EQ(filled(grid(), lastRow(), 51, 54), "") << c.d;
        }
    }
    // A sheet flange's limits: `st2f` 1000.
    ui.clearMessages();
    // Index 4 is the 2 mm steel flange. It sits on the second end, so the message has to name
    // flange 2, and 1001 is the first diameter over the limit.
    price("1001", 0, 8, 4);
    // Inside one message the log shows a line break as a backslash and an n.
    EXPECT_EQ(messages(), "information: Максимальный диаметр Фланца 2 из выбранного материала 1000 мм.\\n"
                          "1) Выберите Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца.");
}

TEST_F(RoundDamper, NonStandardPanel)
{
    // D 450, L 500: S = 0,225² x 6,28 + 3,14 x 0,45 x 0,5 + 0,037 = 1,0614.
    press(dampers::Button39);
    EXPECT_EQ(messages(), "");
    int r = lastRow();
    EXPECT_EQ(cell(col::Length, r), u"500"_s);
    EXPECT_EQ(cell(col::AreaOne, r), u"1,061"_s);
    EXPECT_EQ(cell(col::Volume, r), u"0,110"_s);
    // The panel with a typed length is marked twice, by "n" here and by the N in the article,
    // where the standard panel has an S.
    EXPECT_EQ(cell(col::PanelKind, r), u"n"_s);
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10015N"_s));
    EXPECT_EQ(filled(grid(), r, 55, 56), "55=450 56=500");
    // L 150 is the length the standard panel would derive for D 100, so the area and volume must
    // equal its 0,100 and 0,002.
    priceNs("100", "150");
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,100"_s);
    EXPECT_EQ(cell(col::Volume, lastRow()), u"0,002"_s);

    struct Case {
        int material;
        const char *d, *l;
        const char* message;
    };
    // Diameter limits belong to the material, so most rows sit one millimetre outside a limit,
    // with a length of at least D + 50 to keep the length check quiet. The last two rows test that
    // check alone: for D 450 the least length is 500. The spacing around "=" differs between the
    // messages, and they are compared letter by letter.
    const Case cases[] = {
        {0, "80", "130", ""},
        {0, "79", "130", "Минимальный диаметр 80 мм."},
        {0, "3001", "4000", "Максимальный диаметр 3000 мм."},
        {1, "79", "130", "Минимальный диаметр D=80 мм."},
        {1, "3001", "4000", "Максимальный диаметр из данного материала D=3000 мм."},
        {2, "316", "400", "Максимальный диаметр из данного материала D = 315 мм."},
        {11, "501", "600", "Максимальный диаметр из данного материала D = 500 мм."},
        {5, "3001", "4000", "Максимальный диаметр из данного материала D =3000 мм."},
        {6, "99", "200", "Минимальный диаметр D=100 мм."},
        {13, "1251", "1400", "Максимальный диаметр из данного материала D = 1250 мм."},
        {8, "129", "200", "Минимальный диаметр D=130 мм."},
        {15, "3001", "4000", "Максимальный диаметр из данного материала D = 3000 мм."},
        {0, "450", "499", "Минимальная длина = 500 мм."},
        {0, "450", "500", ""},
    };
    for (const Case& c : cases) {
        // The log collects messages from press to press, so it is emptied before each case.
        ui.clearMessages();
        priceNs(c.d, c.l, c.material);
        EXPECT_EQ(messages(), info(c.message)) << c.material << " " << c.d;
    }
    // The diameter comes before the connections.
    ui.clearMessages();
    priceNs("79", "200", 0, 18);
    EXPECT_EQ(messages(), info("Минимальный диаметр 80 мм."));
}

TEST_F(RoundDamper, FlangeWelding)
{
    // "Сталь 3 мм", D 1000, sheet at 0 and work 100: 100 + R60 600 = 700 without connections; a 2 mm
    // steel flange adds the welding 10 x 3,14 x 1 = 31,4 and its own price; a zinc 1 mm one no welding.
    gridPrice(set::TabStStFas.in(w()), "3", 1, "0");
    set(set::LabeledEdit161, u"100"_s);
    set({{set::st2f, "1000"}, {set::oz1f, "1000"}});
    priceNs("1000", "1050", 9);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"700"_s);
    priceNs("1000", "1050", 9, 4);
    EXPECT_EQ(messages(), "");
    // The flange's price is read from its own row and not written out, so the check isolates the
    // welding: 700 + 31,4 gives 731 after rounding.
    const double flange = cell(col::UnitPrice, accessoryRow(u"Фланец"_s)).toDouble();
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toDouble(), 731 + flange);
    priceNs("1000", "1050", 9, 11);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Дроссель клапан ф(о1)/-"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toDouble(),
              700 + cell(col::UnitPrice, accessoryRow(u"Фланец"_s)).toDouble());
    // The standard panel welds nothing.
    set(set::LabeledEdit161, u"100"_s);
    // The same material, diameter and steel flange as above, yet the 31 for welding must be
    // missing.
    price("1000", 9, 4);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toDouble(),
              700 + cell(col::UnitPrice, accessoryRow(u"Фланец"_s)).toDouble());
}

TEST_F(RoundDamper, PriceListPress)
{
    // The price list prices a standard galvanised damper with the limits off and puts `N12` back.
    dampers::sComboBox126.in(w()).setItemIndex(1);
    const auto row = calc::dampers::priceListRoundDamper(calculators->workbench(), u"315"_s);
    ASSERT_TRUE(row.has_value());
    // The same price as the standard panel gives for D 315 in the first test.
    EXPECT_EQ(row->at(col::UnitPrice), u"816"_s);
    EXPECT_EQ(row->at(col::Name), u"Дроссель клапан -/-"_s);
    // `N12` switches the limits off. If it stayed ticked after the price list, later presses on
    // the panels would go unchecked.
    EXPECT_FALSE(set::N12.in(w()).checked());
    const auto gate = calc::dampers::priceListRoundGate(calculators->workbench(), u"315"_s);
    ASSERT_TRUE(gate.has_value());
    EXPECT_EQ(gate->at(col::Name), u"Шибер -/-"_s);
}

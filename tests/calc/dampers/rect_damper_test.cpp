/*
 * Prices rectangular dampers through two input panels of the scripted window and checks the rows
 * this adds to the grid. A pricing writes the sides, material and end choices, presses the panel's
 * button, and yields hidden accessory rows followed by the damper's own row, which the tests read
 * back by column. Expected sums rest on the round prices set in DamperTest::SetUp. Inputs, the N12
 * switch and collected messages carry over within a test, so the order of the steps matters.
 */
#include "calc/dampers/damper_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RectDamper : public DamperTest {
public:
    // Runs the standard panel, which has no length input. The end choices are list positions that
    // end up in the name: 0 picks a rail by size and material, 1 leaves the end bare ("-"), 2 is
    // flanging ("отб."), 4 to 6 name a rail outright and 11 is a flange.
    void price(const char* a, const char* b, int material = 0, int end1 = 0, int end2 = 0, const char* quantity = "1")
    {
        set({{dampers::LabeledEdit75, a}, {dampers::LabeledEdit76, b}, {dampers::LabeledEdit77, quantity}});
        choose(dampers::ComboBox28, material);
        choose(dampers::sComboBox32, end1);
        choose(dampers::sComboBox33, end2);
        press(dampers::Button22);
    }
    // The same for the non-standard panel, where the length is an input of its own. The controls
    // are separate from those of price(), so neither helper changes what the other has entered.
    void priceNs(const char* a, const char* b, const char* l, int material = 0, int end1 = 0, int end2 = 0)
    {
        set({{dampers::sEdit142, a}, {dampers::sEdit143, b}, {dampers::sEdit146, l}, {dampers::sEdit144, "1"}});
        choose(dampers::sComboBox131, material);
        choose(dampers::sComboBox132, end1);
        choose(dampers::sComboBox133, end2);
        press(dampers::sButton20);
    }
};

TEST_F(RectDamper, StandardDefaults)
{
    // 100 x 100, 0,5 mm, default rails: L = 160, S = 0,4 x 0,16 + 0,02 + 0,037 = 0,121; price
    // 121 + rails 100 x 0,8 + 10 x 8 + work 50 + unit R20 200 + rivets 6 x 2 = 543.
    press(dampers::Button22);
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(accessories(), "Заклепка стальная; Сектор управ. дросселя R20");
    // The unit is found by the start of its name because its position among the hidden rows
    // depends on what else the damper needs.
    const int unit = accessoryRow(u"Сектор"_s);
    EXPECT_EQ(cell(col::Size1, unit), u"Ф20"_s);
    EXPECT_EQ(cell(col::MaterialCode, unit), u"20112012"_s);
    EXPECT_EQ(cell(col::Cost, unit), u"100,00"_s);
    EXPECT_EQ(cell(col::Name, r), u"Дроссель клапан ш20/ш20"_s);
    EXPECT_EQ(cell(col::Material, r), u"Оцин."_s);
    EXPECT_EQ(cell(col::Thickness, r), u"0,5"_s);
    EXPECT_EQ(cell(col::Length, r), u"160"_s);
    EXPECT_EQ(cell(col::AreaOne, r), u"0,121"_s);
    EXPECT_EQ(cell(col::Volume, r), u"0,003"_s);
    EXPECT_EQ(cell(col::MaterialCode, r), u"00002075"_s);
    EXPECT_EQ(cell(col::UnitPrice, r), u"543"_s);
    EXPECT_EQ(cell(col::Labour, r), u"54"_s);  // rails 30 x 0,8 + body 250 x 0,121
    EXPECT_EQ(cell(col::NetWeight, r), u"0,475"_s);
    EXPECT_EQ(cell(col::TotalWeight, r), u"1,515"_s);  // + 0,6 x 0,8 + 0,07 x 8
    // Rail metres are the perimeter times the railed ends, 2 x (0,1 + 0,1) x 2 = 0,8, with 4
    // corners for each such end.
    EXPECT_EQ(filled(grid(), r, 9, 11), "9=0,80 10=8 11=0,00");
    // Codes of rail and corner for the first end stand in 33 and 34, for the second in 35 and 36.
    // From 41 on, metres and corner counts are kept by kind.
    EXPECT_EQ(filled(grid(), r, 33, 54), "33=00000353 34=00000352 35=00000353 36=00000352 41=0,8 43=8");
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=100 56=100 58=1 59=0 61=0 62=0 63=0 65=0");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10017S"_s));
    EXPECT_EQ(cell(col::PanelKind, r), QString());
}

// The larger side selects the unit: R20 up to 315 mm, R30 up to 500, R60 up to 3000. The cases sit
// on both sides of each step, with bare ends so that no rails are involved.
TEST_F(RectDamper, ControlUnitBySize)
{
    struct Case {
        const char* side;
        const char* name;
        const char* size;
        const char* code;
    };
    const Case cases[] = {
        {"315", "Сектор управ. дросселя R20", "Ф20", "20112012"}, {"316", "Сектор управ. дросселя R30", "", "30112012"},
        {"500", "Сектор управ. дросселя R30", "", "30112012"},    {"501", "Сектор управ. дросселя R60", "", "60112012"},
        {"3000", "Сектор управ. дросселя R60", "", "60112012"},
    };
    for (const Case& c : cases) {
        price(c.side, "100", 0, 1, 1);
        const int unit = accessoryRow(u"Сектор"_s);
        // accessoryRow() gives -1 when the group has no such row, so the test stops here before
        // reading cells from it.
        ASSERT_GT(unit, 0) << c.side;
        EXPECT_EQ(cell(col::Name, unit), QString::fromUtf8(c.name)) << c.side;
        EXPECT_EQ(cell(col::Size1, unit), QString::fromUtf8(c.size)) << c.side;
        EXPECT_EQ(cell(col::MaterialCode, unit), QString::fromUtf8(c.code)) << c.side;
    }
    // Beyond 3000 mm there is no unit: the side is refused (also with the limits off), the grid stays.
    const int rows = grid().rowCount();
    // 3001 mm is still within the 6000 mm size limit, so the refusal comes from the choice of unit
    // in both passes. The last pass leaves the limits off for the pricing after the loop.
    for (bool limitsOff : {false, true}) {
        menu(set::N12, limitsOff);
        ui.clearMessages();
        price("3001", "100", 0, 1, 1);
        EXPECT_EQ(messages(), "information: Для размера 3001 мм нет сектора управления дросселя: он подбирается для размеров от 1 до 3000 мм.");
        EXPECT_EQ(grid().rowCount(), rows);
    }
    // A thick material prices the R60 unit without a row, whatever the size.
    ui.clearMessages();
    price("3500", "100", 6, 1, 1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(accessories(), "");
}

TEST_F(RectDamper, Limits)
{
    struct Case {
        const char *a, *b;
        const char* message;
    };
    const Case cases[] = {
        {"100", "100", ""},
        {"99", "100", "Минимальный размер A,B 100 мм."},
        {"100", "99", "Минимальный размер A,B 100 мм."},
        {"6001", "100", "Максимальный размер A,B 6000 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        // Material 6 needs no unit row, so a side of 6001 mm meets the size limit and not the
        // refusal for a missing unit.
        price(c.a, c.b, 6);
        EXPECT_EQ(messages(), info(c.message)) << c.a << "x" << c.b;
    }
    // Limits off: no limit and no ban.
    kofSql(u"UPDATE TabZapretIzdel SET Zapret = 1 WHERE id = 27"_s);
    menu(set::N12, true);
    ui.clearMessages();
    price("50", "50", 6);
    EXPECT_EQ(messages(), "");
    // The ban set above is still in the table; switching the limits back on is enough to make it
    // refuse a damper of permitted size.
    menu(set::N12, false);
    price("100", "100");
    EXPECT_EQ(messages(), "information: Доступ к данному изделию запрещен!");
}

// Each railed end of a 500 x 400 damper takes 2 x (0,5 + 0,4) = 1,8 m and 4 corners, so two ends
// give 3,6 m and 8. With choice 0 a 500 mm side gets rail 20, a 1000 mm side rail 30 and material
// 12 its own rail; an explicit choice overrides this, as rail 20 at 5000 mm shows. Different rails
// on the two ends are totalled in separate columns.
TEST_F(RectDamper, RailsOnBothEnds)
{
    struct Case {
        const char* a;
        int material, end1, end2;
        const char* name;
        const char* columns;  // 9, 10 and 33 to 48
    };
    const Case cases[] = {
        // 500 x 400: rail 20 with corners 95 on both ends.
        {"500", 0, 0, 0, "Дроссель клапан ш20/ш20",
         "9=3,60 10=8 33=00000353 34=00000480 35=00000353 36=00000480 41=3,6 44=8"},
        {"1000", 0, 0, 0, "Дроссель клапан ш30/ш30",
         "9=5,60 10=8 33=00002198 34=00002199 35=00002198 36=00002199 42=5,6 45=8"},
        {"5000", 6, 4, 1, "Дроссель клапан ш20/-", "9=10,80 10=4 33=00000353 34=00000480 41=10,8 44=4"},
        {"500", 12, 0, 0, "Дроссель клапан ш20н/ш20н",
         "9=3,60 10=8 33=00012599 34=00012600 35=00012599 36=00012600 46=3,6 48=8"},
        {"500", 0, 5, 1, "Дроссель клапан ш30/-", "9=1,80 10=4 33=00002198 34=00002199 42=1,8 45=4"},
        {"500", 0, 1, 6, "Дроссель клапан -/ш20н", "9=1,80 10=4 35=00012599 36=00012600 46=1,8 48=4"},
        {"500", 0, 6, 5, "Дроссель клапан ш20н/ш30",
         "9=3,60 10=8 33=00012599 34=00012600 35=00002198 36=00002199 42=1,8 45=4 46=1,8 48=4"},
        {"500", 0, 2, 2, "Дроссель клапан отб./отб.", "9=0,00 10=0 "},
    };
    menu(set::N12, true);
    for (const Case& c : cases) {
        price(c.a, "400", c.material, c.end1, c.end2);
        EXPECT_EQ(cell(col::Name, lastRow()), QString::fromUtf8(c.name)) << c.a;
        // With flanging on both ends nothing is filled in 33 to 48, so the expected text of that
        // case ends with the joining blank.
        EXPECT_EQ(filled(grid(), lastRow(), 9, 10) + " " + filled(grid(), lastRow(), 33, 48), c.columns) << c.name;
    }
}

TEST_F(RectDamper, FlangingAndFlanges)
{
    // Flanging on both ends of a 2 mm damper: the standard panel charges 2 x 40, the non-standard one
    // 2 x 2 x 40 (over 1 mm by the thickness); 0,8 mm: 2 x 40 on both.
    gridPrice(set::TabStStFas.in(w()), "2", 1, "0");
    gridPrice(set::TabStStFas.in(w()), "0,8", 1, "0");
    set(set::LabeledEdit158, u"0"_s);
    // With the sheet prices and LabeledEdit158 at 0, the sums below hold only flanging, control
    // unit and rivets.
    menu(set::N12, true);
    // Although the sides are only 100 mm, the 2 mm sheet brings the R60 price of 600, and no
    // rivets are charged.
    price("100", "100", 8, 2, 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"680"_s);  // 80 + R60 600
    priceNs("100", "100", "200", 8, 2, 2);
    // 2 x 2 x 40 = 160 for flanging plus 600 for the unit.
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"760"_s);
    priceNs("100", "100", "200", 4, 2, 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"292"_s);  // 80 + R20 200 + rivets 12
    // A flanged end of a 500 x 400 galvanised damper: a flange around the sheet.
    price("500", "400", 0, 11, 1);
    EXPECT_EQ(messages(), "");
    // The flange is the last accessory, directly above the damper, and measures 3 mm more than the
    // sheet on each side.
    EXPECT_EQ(cell(col::Size1, lastRow() - 1), u"503x403"_s);
    EXPECT_EQ(accessories(), "Заклепка стальная; Сектор управ. дросселя R30; Фланец");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Дроссель клапан у25/-"_s);
    // Checked first because two empty cells would also pass the comparison that follows.
    EXPECT_NE(cell(51, lastRow()), QString());
    EXPECT_EQ(cell(col::FlangeAngleMetres, lastRow()), cell(51, lastRow()));
}

// The material decides which accessories appear: 6 has neither rivets nor a unit row, 12 has the
// unit alone, and 10 and 1 add stainless rivets in place of the steel ones.
TEST_F(RectDamper, Materials)
{
    menu(set::N12, true);
    struct Case {
        int material;
        const char* accessories;
        const char* column4;
    };
    const Case cases[] = {
        {6, "", "Сталь"},
        {12, "Сектор управ. дросселя R20", "Нерж."},
        {10, "Заклепка нержавеющая; Сектор управ. дросселя R20", "Нерж."},
        {1, "Заклепка нержавеющая; Сектор управ. дросселя R20", "Нерж."},
    };
    for (const Case& c : cases) {
        price("100", "100", c.material, 1, 1);
        EXPECT_EQ(accessories(), c.accessories) << c.material;
        EXPECT_EQ(cell(col::Material, lastRow()), QString::fromUtf8(c.column4)) << c.material;
    }
    // A stainless choice unticks the manual zinc thickness.
    tick(set::CheckBox55);
    price("100", "100", 12, 1, 1);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    EXPECT_EQ(cell(63, lastRow()), u"0"_s);
}

// The least length is the smaller side plus 60 mm: 150 x 400 needs 150 + 60 = 210, so 209 is
// refused, while 6000 x 100 gets by with 200. The limits stay on throughout, and the wording for
// too large a side depends on the material.
TEST_F(RectDamper, NonStandardPanel)
{
    // 100 x 100 x 200: S = 0,4 x 0,2 + 0,02 + 0,037 = 0,137.
    press(dampers::sButton20);
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(cell(col::AreaOne, r), u"0,137"_s);
    EXPECT_EQ(cell(col::Length, r), u"200"_s);
    EXPECT_EQ(cell(col::NetWeight, r), u"0,538"_s);
    EXPECT_EQ(cell(col::TotalWeight, r), u"1,578"_s);
    EXPECT_EQ(cell(col::PanelKind, r), u"n"_s);
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10017N"_s));
    // Column 57 carries the entered length; on the standard panel it stays empty.
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=100 56=100 57=200 58=1 59=0 61=0 62=0 63=0 65=0");
    struct Case {
        const char *a, *b, *l;
        int material;
        const char* message;
    };
    const Case cases[] = {
        {"100", "100", "160", 0, ""},
        {"100", "100", "159", 0, "Минимальная длина = 160 мм."},
        {"150", "400", "209", 0, "Минимальная длина = 210 мм."},
        {"6000", "100", "200", 0, ""},
        {"6001", "100", "200", 0, "Максимальный размер A,B из данного материала 6000 мм."},
        {"6001", "100", "200", 8, "Максимальный размер A,B 6000 мм."},
        {"99", "100", "200", 8, "Минимальный размер A,B 100 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        priceNs(c.a, c.b, c.l, c.material, 1, 1);
        // 6000 mm passes the limits but has no control unit.
        if (std::string(c.a) == "6000") {
            EXPECT_NE(messages().find("нет сектора управления"), std::string::npos);
        } else {
            EXPECT_EQ(messages(), info(c.message)) << c.a << " " << c.l;
        }
    }
    // The two panels keep their own inputs, and an equal damper on them differs in the article code.
    EXPECT_EQ(dampers::LabeledEdit75.in(w()).text(), u"100"_s);
}

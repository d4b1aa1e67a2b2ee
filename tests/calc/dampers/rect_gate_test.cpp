/*
 * Prices rectangular gates through the panel's own inputs and checks the row that the press on
 * `Button24` adds to the estimate grid. `price` fills every input and presses the button, then the
 * tests read the last row by column and the message log. Settings written in a test stay in force
 * for its later presses, so the order of the steps within a test matters.
 */
#include "calc/dampers/damper_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RectGate : public DamperTest {
public:
    // Writes all six inputs on each call, so no size, list choice or quantity is carried over from
    // the call before. The lists are chosen by item index, and 0 for both ends gives the rail.
    void price(const char* a, const char* b, int material = 0, int end1 = 0, int end2 = 0, const char* quantity = "1")
    {
        set({{dampers::LabeledEdit80, a}, {dampers::LabeledEdit81, b}, {dampers::LabeledEdit82, quantity}});
        choose(dampers::ComboBox30, material);
        choose(dampers::sComboBox44, end1);
        choose(dampers::sComboBox45, end2);
        press(dampers::Button24);
    }
};

TEST_F(RectGate, Defaults)
{
    // 500 x 100, 0,5 mm: S = 0,66362; rail 20 with corners 95 on both ends (2 x 1,2 m, 8 corners).
    // Price: 663,62 + rails 240 + 96 + work 50 = 1050.
    press(dampers::Button24);
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(accessories(), "");
    EXPECT_EQ(cell(col::Name, r), u"Шибер ш20/ш20"_s);
    EXPECT_EQ(cell(col::Material, r), u"Оцин"_s);
    EXPECT_EQ(cell(col::Thickness, r), u"0,5"_s);
    EXPECT_EQ(cell(col::Length, r), QString());
    EXPECT_EQ(cell(col::AreaOne, r), u"0,664"_s);
    EXPECT_EQ(cell(col::Volume, r), u"0,013"_s);
    // Sheet alone: 0,66362 x 7,85 x 0,5 = 2,605. The total below adds the rails, 0,6 x 2,4 + 0,07
    // x 8 = 2.
    EXPECT_EQ(cell(col::NetWeight, r), u"2,605"_s);
    EXPECT_EQ(cell(col::TotalWeight, r), u"4,605"_s);
    EXPECT_EQ(cell(col::MaterialCode, r), u"00002075"_s);
    EXPECT_EQ(cell(col::UnitPrice, r), u"1050"_s);
    EXPECT_EQ(filled(grid(), r, 9, 11), "9=2,40 10=8 11=0,00");
    // Columns 33 to 36 hold a rail code and a corner code for each end, 41 the metres of rail 20
    // and 44 the corners 95.
    EXPECT_EQ(filled(grid(), r, 33, 54), "33=00000353 34=00000480 35=00000353 36=00000480 41=2,4 44=8");
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=500 56=100 57=1 58=0 60=0 61=0 62=0 64=0");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10027S"_s));
    // Quantity 3: 7,2 m of rail, 24 corners.
    price("500", "100", 0, 0, 0, "3");
    EXPECT_EQ(filled(grid(), lastRow(), 9, 10), "9=7,20 10=24");
    EXPECT_EQ(cell(44, lastRow()), u"24"_s);
}

TEST_F(RectGate, LimitsAndEnds)
{
    struct Case {
        const char *a, *b;
        const char* message;
    };
    // Both limits are inclusive: 100 and 6000 pass, one millimetre beyond is refused. An empty
    // message stands for a press that says nothing.
    for (const Case& c : {Case{"100", "100", ""}, Case{"99", "100", "Минимальный размер A,B 100 мм."},
                          Case{"6000", "100", ""}, Case{"6001", "100", "Максимальный размер A,B 6000 мм."}}) {
        ui.clearMessages();
        price(c.a, c.b);
        EXPECT_EQ(messages(), info(c.message)) << c.a;
    }
    // The separator is no choice.
    ui.clearMessages();
    price("500", "100", 0, 3, 0);
    EXPECT_EQ(messages(), "information: Введены не все данные!");
    // Flanging: over 1 mm by the thickness. Both ends flanged: 0,5 mm adds 2 x 40, 2 mm 2 x 2 x 40.
    set(set::LabeledEdit112, u"0"_s);
    set(set::LabeledEdit156, u"0"_s);
    // With sheet and work at 0 for both thicknesses, the unit price that remains is the flanging
    // alone.
    gridPrice(set::TabStStFas.in(w()), "2", 1, "0");
    gridPrice(set::TabStStFas.in(w()), "2", 2, "0");
    ui.clearMessages();
    price("500", "100", 0, 2, 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"80"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шибер отб./отб."_s);
    price("500", "100", 2, 2, 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"160"_s);
    // A black-steel gate's work doubles from 2000 mm.
    gridPrice(set::TabStStFas.in(w()), "2", 2, "70");
    // End 1 adds nothing and the sheet is still at 0, so the unit price is the work by itself.
    price("1999", "100", 2, 1, 1);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"70"_s);
    price("2000", "100", 2, 1, 1);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"140"_s);
    // A default flange on a galvanised 500 x 100 gate: angle 25 around 503 x 103, no welding.
    price("500", "100", 0, 11, 1);
    EXPECT_EQ(messages(), "");
    // The flange has its own row directly above the gate. Its size is the gate's plus twice the
    // sheet and 2 mm: 500 + 2 x 0,5 + 2 = 503.
    EXPECT_EQ(cell(col::Size1, lastRow() - 1), u"503x103"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шибер у25/-"_s);
    // Only one end has a flange, so the total metres of angle equal column 51, the metres of angle
    // 25.
    EXPECT_EQ(cell(col::FlangeAngleMetres, lastRow()), cell(51, lastRow()));
}

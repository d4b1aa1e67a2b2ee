/*
 * Prices a round cross with two rectangular branches and checks the grid rows, rail columns and
 * size limits that result. A test sets the panel's lists and edits, calls priced() and compares
 * its text: "+1" for one added row, or the message shown on refusal. Panel and grid keep their
 * state within a test, so later steps build on earlier input, and lastRow() finds the newest
 * cross.
 */
#include "calc/roundcrosses/cross_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// The round cross with two rectangular branches, from its defaults: D 400, A x B 400 x 200,
// K x M 200 x 200, both branches on the default rail.
class RoundCrossBranches : public CrossTest {
public:
    // The qualified call is needed because this overload hides the inherited one that takes a
    // button.
    std::string priced() { return CrossTest::priced(roundcrosses::sButton48); }
};

TEST_F(RoundCrossBranches, Defaults)
{
    // Rail metres add both perimeters: 2 x (0,4 + 0,2) + 2 x (0,2 + 0,2) = 2,00, with four corners
    // per frame giving 8.
    EXPECT_EQ(priced(), "+1");
    // L = 400 + 60 + 2 x 80; S = 1,0509 m2; packing 0,4 x 0,62 x 0,6.
    EXPECT_EQ(filled(grid(), 1, 1, 12),
              "1=Крестовина Пр90°/Пр90° -/ш20/ш20/- 2=Ф400 3=(400x200)x(200x200) 4=Оцин 5=0,5 6=1 7=шт. "
              "8=L=620 H2=100 H3=100 9=2,00 10=8 11=0,00 12=1,051");
    // 0,4 x 0,62 x 0,6 = 0,1488, shown to three decimals.
    EXPECT_EQ(cell(col::Volume, 1), u"0,149"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"101111.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10058N"_s));
    // Both frames rail 20, the first with corners 95 (A 400), the second with corners 65.
    EXPECT_EQ(filled(grid(), 1, 33, 48), "33=00000353 34=00000480 35=00000353 36=00000352 41=2 43=4 44=4");
}

TEST_F(RoundCrossBranches, RailColumnsOfTwoFrames)
{
    struct Case {
        int kind2;
        const char *a, *b;
        int kind3;
        const char *k, *m;
        const char* columns;
    };
    set(roundcrosses::sEdit312, u"500"_s);
    // Columns 33-34 hold the codes of the A x B frame and 35-36 those of K x M. Metres of one rail
    // type are summed: 1,2 + 1,0 = 2,2. Corners of different sizes stay apart, as 43=4 and 44=4.
    // Kind 1 adds no rail, so the last case fills only the second pair.
    const Case cases[] = {
        {5, "400", "200", 5, "300", "200", "33=00002198 34=00002199 35=00002198 36=00002199 42=2,2 45=8"},
        {4, "300", "200", 0, "500", "500", "33=00000353 34=00000352 35=00000353 36=00000480 41=3 43=4 44=4"},
        {1, "300", "200", 6, "300", "200", "35=00012599 36=00012600 46=1 48=4"},
    };
    for (const Case& c : cases) {
        // sComboBox234 belongs to A x B and sComboBox233 to K x M, against their numeric order.
        choose(roundcrosses::sComboBox234, c.kind2);
        choose(roundcrosses::sComboBox233, c.kind3);
        set({{roundcrosses::sEdit313, c.a}, {roundcrosses::sEdit314, c.b}, {roundcrosses::sEdit315, c.k}, {roundcrosses::sEdit316, c.m}});
        ASSERT_EQ(priced(), "+1") << c.kind2 << " " << c.kind3;
        EXPECT_EQ(filled(grid(), lastRow(), 33, 48), c.columns) << c.kind2 << " " << c.kind3;
    }
    // Row 1 is still the first case's cross, since each case appends its own row.
    EXPECT_EQ(cell(col::Corners, 1), u"8"_s);
    EXPECT_EQ(cell(col::RailMetres, 1), u"2,20"_s);
}

TEST_F(RoundCrossBranches, Limits)
{
    struct Case {
        int material;
        const char *d, *a, *b, *k, *m;
        const char* result;
    };
    // Values sit on both sides of a limit: B = 400 equals D and is priced, 401 is refused.
    const Case cases[] = {
        {0, "79", "100", "100", "100", "100", "information: Минимальный диаметр D=80 мм."},
        {6, "100", "100", "100", "100", "100", "information: Минимальный диаметр D=130 мм."},
        {8, "100", "100", "100", "100", "100", "+1"},
        {0, "3001", "400", "200", "200", "200", "information: Максимальный диаметр D 3000 мм."},
        {0, "400", "400", "99", "200", "200", "information: Минимальный размер A,B 100 мм."},
        {0, "400", "400", "200", "6001", "200", "information: Максимальный размер K,M 6000 мм."},
        {0, "400", "400", "200", "200", "99", "information: Минимальный размер K,M 100 мм."},
        {0, "400", "400", "400", "200", "200", "+1"},
        {0, "400", "400", "401", "200", "200", "information: Сторона B не должна быть больше диаметра D!"},
        {0, "400", "400", "200", "200", "401", "information: Сторона M не должна быть больше диаметра D!"},
    };
    for (const Case& c : cases) {
        choose(roundcrosses::sComboBox231, c.material);
        set({{roundcrosses::sEdit312, c.d}, {roundcrosses::sEdit313, c.a}, {roundcrosses::sEdit314, c.b}, {roundcrosses::sEdit315, c.k}, {roundcrosses::sEdit316, c.m}});
        EXPECT_EQ(priced(), c.result) << c.material << " " << c.d << " " << c.b << " " << c.m;
    }
    set({{roundcrosses::sEdit314, "200"}, {roundcrosses::sEdit316, "200"}});
    // The ticks outlast refused attempts, so they are set once for the steps below.
    for (const auto box : {roundcrosses::sCheckBox36, roundcrosses::sCheckBox37}) tick(box);
    set({{roundcrosses::sEdit318, "40"}, {roundcrosses::sEdit319, "40"}});
    // Both lengths are too short, and H3 is reported first; H2 shows up only once H3 passes.
    EXPECT_EQ(priced(), "error: Минимальная длина врезки H3 = 50 мм");
    set(roundcrosses::sEdit319, u"50"_s);
    EXPECT_EQ(priced(), "error: Минимальная длина врезки H2 = 50 мм");
    set(roundcrosses::sEdit318, u"50"_s);
    tick(roundcrosses::sCheckBox35);
    set(roundcrosses::sEdit317, u"459"_s);
    // The least typed L is 400 + 60 = 460, below the computed 620, which also includes 2 x 80.
    EXPECT_EQ(priced(), "information: Минимальная длина L = 460 мм.");
    set(roundcrosses::sEdit317, u"460"_s);
    EXPECT_EQ(priced(), "+1");
    EXPECT_EQ(cell(col::Length, lastRow()), u"L=460 H2=50 H3=50"_s);
    // A successful pricing disables the typed length again, so another typed L needs a new tick.
    EXPECT_FALSE(roundcrosses::sEdit317.in(w()).enabled());
}

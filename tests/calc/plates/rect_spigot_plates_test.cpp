#include "calc/plates/plate_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm: rectangular fittings 500 a m2, round ones 300, spigot work 20, purchase 100 a
// kg; rail 20 at 100 a metre with corners 10 (65) and 12 (95); flanging 25 a side, of round ends 10 a
// metre; flange welding 10 a metre. Labour: rails (16) 30 a metre, sheet 250 (5) and 200 (6) a m2.
class RectSpigotPlates : public PlateTest {
public:
    void SetUp() override
    {
        PlateTest::SetUp();
        set({{set::LabeledEdit112, "500"}, {set::LabeledEdit118, "300"}, {set::LabeledEdit193, "20"}, {set::l055, "100"},
             {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"}, {set::LabeledEdit171, "12"}, {set::sEdit122, "25"},
             {set::sEdit188, "10"}, {set::sEdit67, "10"}});
    }
    void rect(const char* k, const char* a, const char* b, const char* c, const char* d, const char* h, int material = 0,
              int connection = 0)
    {
        set({{plates::sEdit453, k}, {plates::sEdit454, a}, {plates::sEdit455, b}, {plates::sEdit456, c}, {plates::sEdit457, d}, {plates::sEdit458, h}});
        choose(plates::sComboBox281, material);
        choose(plates::sComboBox282, connection);
        press(plates::sButton74);
    }
    void round(const char* k, const char* plateD, const char* a, const char* b, const char* h, int material = 0,
               int connection = 0)
    {
        set({{plates::sEdit471, k}, {plates::sEdit475, plateD}, {plates::sEdit476, a}, {plates::sEdit477, b}, {plates::sEdit478, h}});
        choose(plates::sComboBox287, material);
        choose(plates::sComboBox288, connection);
        press(plates::sButton77);
    }
};

TEST_F(RectSpigotPlates, RectPlateWorkedRow)
{
    // 400 x 400 with 200 x 200 x 100 at 45°: S = 0,16 + 0,8 x (0,12 + 0,2 / tan(45 x 3,14 / 180))
    // = 0,41613; rail 20 with corner 65 on the spigot: 80 + 40; price round(208,06 + 120 + 20) = 348;
    // labour round(0,8 x 30) + round(0,41613 x 250) = 128; cost 100 x 0,41613 x 1,5 x 7,85 x 0,5 + rail
    // 30 x 0,8 + corners 5 x 4; volume 0,16 x (0,1 + 0,2 x sin(45 x 0,0175)).
    rect("45", "400", "400", "200", "200", "100");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Пластина с врезкой 45° ш20|400x400|200x200|Оцин.|0,5|1|шт.|Hвр=100|0,80|4|0,00|0,416|0,416|0,624|348|348||"
              "348|348|290,00|290,00|289,00|128|836,28|1,20|0,039|1,633|2,450|2,393|1002|10074|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "35=00000353 36=00000352 41=0,8 43=4 49=n");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=45 56=400 57=400 58=200 59=200 60=100 61=1 62=0 64=0 65=0 67=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10074N"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"plastin\\plprpr45soed.gif"_s);
    // Without a connection at 90°: no rail, its own picture.
    rect("90", "400", "400", "200", "200", "100", 0, 1);
    EXPECT_EQ(cell(col::Name, 2), u"Пластина с врезкой 90° -"_s);
    EXPECT_EQ(filled(grid(), 2, 33, 54), "49=n");
    EXPECT_EQ(cell(col::Picture, 2), u"plastin\\plprpr90notsoed.gif"_s);
}

TEST_F(RectSpigotPlates, RectPlateLimits)
{
    struct Case {
        const char *k, *a, *b, *c, *d, *h;
        const char* message;
    };
    for (const Case& c : {
             Case{"45", "400", "400", "200", "200", "50", ""},
             Case{"90", "400", "400", "370", "370", "100", ""},
             Case{"44", "400", "400", "200", "200", "100", "Угол врезки должен быть в пределах 45-90 градусов."},
             Case{"91", "400", "400", "200", "200", "100", "Угол врезки должен быть в пределах 45-90 градусов."},
             Case{"90", "400", "400", "200", "200", "49", "Минимальная длина H = 50 мм."},
             Case{"90", "400", "400", "371", "200", "100", "Минимальный размер A = 401 мм."},
             Case{"90", "400", "400", "200", "371", "100", "Минимальный размер B = 401 мм."},
             Case{"90", "6000", "400", "200", "200", "100", ""},
             Case{"90", "6001", "400", "200", "200", "100", "Максимальный размер A,B 6000 мм."},
             Case{"90", "400", "400", "50", "200", "100", ""},
             Case{"90", "400", "400", "200", "49", "100", "Минимальный размер C,D 50 мм."},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        rect(c.k, c.a, c.b, c.c, c.d, c.h);
        EXPECT_EQ(messages(), *c.message ? "information: " + std::string(c.message) : "") << c.k << " " << c.c;
        EXPECT_EQ(grid().rowCount(), *c.message ? rows : rows + 1) << c.k << " " << c.c;
    }
    // A sheet other than galvanised switches the manual zinc thickness off before the limits, on both
    // plates, also when a limit then refuses the run; galvanised leaves it on.
    for (bool roundPlate : {false, true}) {
        const auto refusedAngle = [&](int material) {
            if (roundPlate) {
                round("44", "400", "200", "200", "100", material);
            } else {
                rect("44", "400", "400", "200", "200", "100", material);
            }
        };
        tick(set::CheckBox55);
        refusedAngle(0);
        EXPECT_TRUE(set::CheckBox55.in(w()).checked()) << roundPlate;
        refusedAngle(4);
        EXPECT_FALSE(set::CheckBox55.in(w()).checked()) << roundPlate;
    }
    menu(set::N12, true);
    ui.clearMessages();
    rect("44", "6001", "400", "371", "49", "49");
    EXPECT_EQ(messages(), "");
}

TEST_F(RectSpigotPlates, SpigotRailsByMaterialAndSize)
{
    struct Case {
        int material, connection;
        const char* side;
        const char* label;
        const char* columns;
    };
    for (const Case& c : {
             Case{0, 0, "399", "ш20", "35=00000353 36=00000352 41=1,596 43=4"},
             Case{0, 0, "400", "ш20", "35=00000353 36=00000480 41=1,6 44=4"},
             Case{0, 0, "1000", "ш30", "35=00002198 36=00002199 42=4 45=4"},
             Case{2, 0, "200", "ш20н", "35=00012599 36=00012600 46=0,8 48=4"},
             Case{2, 2, "200", "ш20", "35=00000353 36=00000352 41=0,8 43=4"},
         }) {
        rect("90", "1500", "1500", c.side, c.side, "100", c.material, c.connection);
        EXPECT_EQ(cell(col::Name, lastRow()), u"Пластина с врезкой 90° "_s + QString::fromUtf8(c.label)) << c.side;
        EXPECT_EQ(filled(grid(), lastRow(), 33, 48), c.columns) << c.side << " " << c.material;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(RectSpigotPlates, FlangingAndWelding)
{
    // The flanged edge costs 25 a piece, on sheet over 1 mm 25 x t.
    rect("90", "400", "400", "200", "200", "100", 0, 1);
    rect("90", "400", "400", "200", "200", "100", 0, 5);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Пластина с врезкой 90° отб."_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toInt() - cell(col::UnitPrice, lastRow() - 1).toInt(), 25);
    rect("90", "400", "400", "200", "200", "100", 15, 1);
    rect("90", "400", "400", "200", "200", "100", 15, 5);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toInt() - cell(col::UnitPrice, lastRow() - 1).toInt(), 50);
    // Black steel 1,2 mm has no welded seams: a steel flange adds its row's price and its own weld
    // 0,8 x 10, but no spigot weld at the flange's rate.
    rect("90", "400", "400", "200", "200", "100", 13, 1);
    const int plain = cell(col::UnitPrice, lastRow()).toInt();
    rect("90", "400", "400", "200", "200", "100", 13, 11);
    EXPECT_EQ(cell(col::ProductType, lastRow() - 1), u"10082"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Пластина с врезкой 90° ф(с2)"_s);
    const int flangeRow = cell(col::UnitPrice, lastRow() - 1).toInt();
    EXPECT_NEAR(cell(col::UnitPrice, lastRow()).toInt() - flangeRow - plain, 8, 1);
    // 2 mm steel welds its seams at the grid's rate: (2 x 0,2 / sin 90° + 0,2 + 0,4) x 10 = 10 more.
    gridRow(set::RoboSvar, "2", {"", "10", ""});
    rect("90", "400", "400", "200", "200", "100", 15, 1);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toInt() - cell(col::UnitPrice, 3).toInt(), 10);
    EXPECT_EQ(messages(), "");
}

TEST_F(RectSpigotPlates, RoundPlateWorkedRowAndLimits)
{
    // D 400 with 200 x 200 x 100 at 45°: S = 0,8 x 0,32016 + 3,14 x 0,2² = 0,38173; price
    // round(114,52 + rail 120 + work 20 + the flanged joint 10 x 0,8) = 263; labour 24 + round(76,35).
    round("45", "400", "200", "200", "100");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Пластина с врезкой 45° ш20"_s);
    EXPECT_EQ(cell(col::Size1, 1), u"Ф400"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"200x200"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,382"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"263"_s);
    EXPECT_EQ(cell(col::Labour, 1), u"100"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1000"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=45 56=400 57=200 58=200 59=100 60=1 61=0 63=0 64=0 66=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10077N"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"plastin\\krpr45soed.gif"_s);
    // The thickness follows D, not the spigot.
    round("90", "600", "200", "200", "100", 0, 1);
    EXPECT_EQ(cell(col::Thickness, lastRow()), u"0,7"_s);
    EXPECT_EQ(cell(col::Picture, lastRow()), u"plastin\\krpr90not.gif"_s);

    struct Case {
        const char *plateD, *a, *h;
        const char* message;
    };
    for (const Case& c : {
             Case{"313", "200", "100", ""},
             Case{"312", "200", "100", "Слишком маленький диаметр D, при данных размерах A,B врезки."},
             Case{"3000", "200", "50", ""},
             Case{"3001", "200", "100", "Максимальный диаметр D = 3000 мм."},
             Case{"400", "49", "100", "Минимальный размер А,В = 50 мм."},
             Case{"400", "200", "49", "Минимальная длина H = 50 мм."},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        round("90", c.plateD, c.a, "200", c.h);
        EXPECT_EQ(messages(), *c.message ? "information: " + std::string(c.message) : "") << c.plateD << " " << c.a;
        EXPECT_EQ(grid().rowCount(), *c.message ? rows : rows + 1) << c.plateD;
    }
}

TEST_F(RectSpigotPlates, RoundPlateFlangedJointOnThinSheet)
{
    // The spigot's flanged joint (10 x 2 x 0,4 = 8) is priced on galvanised, 1 mm steel and thin
    // stainless, not on 1 mm stainless or 1,2 mm steel: the sheet's price set to 0 shows it alone.
    for (const auto grid : {set::TabStNerFas, set::TabStStFas}) {
        column(grid, 1, "0");
        column(grid, 2, "0");
    }
    set(set::LabeledEdit195, u"0"_s);
    struct Case {
        int material;
        int joint;
    };
    for (const Case& c : {Case{12, 8}, Case{13, 0}, Case{4, 0}, Case{3, 8}}) {
        round("90", "400", "200", "200", "100", c.material, 1);
        EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(c.joint)) << c.material;
    }
    EXPECT_EQ(messages(), "");
}

#include "calc/plates/plate_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm: round fittings 300 a m2, rectangular 500, spigot work 20, purchase 100 a kg;
// flanging of round ends 10 a metre.
class RoundSpigotPlates : public PlateTest {
public:
    void SetUp() override
    {
        PlateTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit112, "500"}, {set::LabeledEdit193, "20"}, {set::l055, "100"},
             {set::sEdit188, "10"}});
    }
    void round(const char* k, const char* plateD, const char* d, const char* h, int material = 0, int connection = 8)
    {
        set({{plates::sEdit468, k}, {plates::sEdit469, plateD}, {plates::sEdit470, d}, {plates::sEdit472, h}});
        choose(plates::sComboBox285, material);
        choose(plates::sComboBox286, connection);
        press(plates::sButton76);
    }
};

TEST_F(RoundSpigotPlates, RoundPlateWorkedRow)
{
    // D 400, d 200, H 100 at 90°: S1 = 3,14 x 0,2² + 3,14 x 0,2 x (0,2 / tan(90 x 3,14 / 180) + 0,12)
    // = 0,20106; price round(0,20106 x 300 + 20 + the flanged joint 10 x 3,14 x 0,2) = 87; labour
    // round(0,20106 x 200) = 40; cost 100 x 0,20106 x 1,2 x 7,85 x 0,5 = 94,70.
    round("90", "400", "200", "100");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Пластина с врезкой 90° -|Ф400|Ф200|Оцин.|0,5|1|шт.|Hвр=100||||0,201|0,201|0,241|87|87||87|87|72,50|"
              "72,50|94,70|40|432,71|0,92|0,016|0,789|0,947|0,789|1000|10076|00002075");
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10076N"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"plastin\\krkr90not.gif"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=90 56=400 57=200 58=100 59=1 60=0 62=8 63=0 65=0");
    // "90,0" prices like 90 but takes the 45-degree picture.
    round("90,0", "400", "200", "100");
    EXPECT_EQ(cell(col::UnitPrice, 2), u"87"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"plastin\\krkr45not.gif"_s);
}

TEST_F(RoundSpigotPlates, RoundPlateLimits)
{
    struct Case {
        const char* k;
        const char* plateD;
        const char* d;
        const char* h;
        int material;
        int connection;
        const char* message;
    };
    for (const Case& c : {
             Case{"45", "400", "370", "50", 0, 8, ""},
             Case{"44", "400", "200", "100", 0, 8, "Угол врезки должен быть в пределах 45-90 градусов."},
             Case{"91", "400", "200", "100", 0, 8, "Угол врезки должен быть в пределах 45-90 градусов."},
             Case{"90", "400", "200", "49", 0, 8, "Минимальная длина H = 50 мм."},
             Case{"90", "400", "371", "100", 0, 8, "Максимальный диаметр d = 370 мм."},
             Case{"90", "3001", "200", "100", 0, 8, "Максимальный диаметр D = 3000 мм."},
             Case{"90", "400", "80", "100", 8, 8, ""},
             Case{"90", "400", "79", "100", 0, 8, "Минимальный диаметр d = 80 мм."},
             Case{"90", "400", "129", "100", 5, 8, "Минимальный диаметр d = 130 мм."},
             Case{"90", "400", "140", "100", 0, 9, "Минимальный диаметр Резинового уплотнения 1 150 мм."},
             Case{"90", "400", "99", "100", 0, 4,
                  "Минимальный диаметр Фланца 1 из выбранного материала 100 мм.\\n1) Выберите Флан.(по умолчанию) "
                  "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        round(c.k, c.plateD, c.d, c.h, c.material, c.connection);
        EXPECT_EQ(messages(), *c.message ? "information: " + std::string(c.message) : "") << c.d;
        if (*c.message) { EXPECT_EQ(grid().rowCount(), rows) << c.d; }
    }
    // With the limits off every one of them is priced.
    menu(set::N12, true);
    ui.clearMessages();
    round("44", "400", "371", "49");
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundSpigotPlates, ConnectionsOfThinAndThickSheet)
{
    // The seal on galvanised sheet: a hidden seal row above the main row, the name ends "упл.".
    round("90", "400", "200", "100", 0, 9);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::MaterialClass, 1) + u' ' + cell(col::ProductType, 1) + u' ' + cell(col::MaterialCode, 1),
              u"1441 10030 11223344"_s);
    EXPECT_TRUE(cell(col::Name, 2).endsWith(u"упл."_s));
    // On 1,2 mm stainless neither a seal row nor its label.
    const int rows = grid().rowCount();
    round("90", "400", "200", "100", 5, 9);
    EXPECT_EQ(grid().rowCount(), rows + 1);
    EXPECT_TRUE(cell(col::Name, lastRow()).endsWith(u"° -"_s));
    // The flanged edge on galvanised sheet is charged twice (the end and the joint): 87 + 6,28.
    round("90", "400", "200", "100", 0, 10);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"93"_s);
    EXPECT_TRUE(cell(col::Name, lastRow()).endsWith(u"отб."_s));
    // The 1 mm galvanised flange: a hidden flange row, the name ends "ф(о1)".
    const int before = grid().rowCount();
    round("90", "400", "200", "100", 0, 11);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(grid().rowCount(), before + 2);
    EXPECT_EQ(grid().rowHeight(lastRow() - 1), 0);
    EXPECT_TRUE(cell(col::Name, lastRow()).endsWith(u"ф(о1)"_s));
    // Other materials untick the manual zinc thickness.
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
}

TEST_F(RoundSpigotPlates, RectPlate)
{
    // A = B = 400, D = 200 at 45°: S1 = 0,16 + 3,14 x 0,2 x (0,12 + 0,2 / tan(45 x 3,14 / 180)) = 0,36106;
    // price round(0,36106 x 500 + 20 + 6,28) = 207.
    set({{plates::sEdit461, "45"}, {plates::sEdit462, "400"}, {plates::sEdit463, "400"}, {plates::sEdit464, "200"}, {plates::sEdit465, "100"}});
    press(plates::sButton75);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::UnitPrice, 1), u"207"_s);
    EXPECT_EQ(cell(col::Size1, 1) + u' ' + cell(col::Size2, 1), u"400x400 Ф200"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1002"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"plastin\\plprkr45not.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10075N"_s));
    for (const auto& [a, message] : {std::pair{"230", ""}, std::pair{"229", "information: Минимальный размер A = 230 мм."},
                                     std::pair{"6001", "information: Максимальный размер A,B 6000 мм."}}) {
        ui.clearMessages();
        set({{plates::sEdit462, a}});
        press(plates::sButton75);
        EXPECT_EQ(messages(), message) << a;
    }
}

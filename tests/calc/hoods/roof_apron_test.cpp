#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm of round fittings at 1000 a m2, work 40, purchase 10 a kg; fasteners 15 a set
// (purchase 8); waste 1. Labour: category 6 at 200 a m2.
class RoofApron : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "1000"}, {set::LabeledEdit159, "40"}, {set::l055, "10"}, {set::LabeledEdit132, "15"},
             {set::sEdit224, "8"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    void price(const char* d, int material = 0)
    {
        set(hoods::sEdit265, QString::fromUtf8(d));
        choose(hoods::sComboBox210, material);
        press(hoods::sButton40);
    }
};

TEST_F(RoofApron, SmallestComputedSizes)
{
    // d = 100: D = 300, H = 50; slant 0,1118, S = 3,14 x 0,1118 x 0,2 + 0,12 x 0,1118 = 0,08363 m2;
    // P = round(83,63 + 40 + 2 x 15) = 154; labour round(16,73) = 17; cost 10 x 0,08363 x 7,85 x 0,5 + 16.
    price("100");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1), "Крепеж|Ф8||Оцин.||2|шт.||||||||15|30||15|30|||16,00|||1,88|||||1335|99999|22222208");
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(columns1to32(grid(), 2),
              "Фартук|Ф300|Ф100|Оцин|0,5|1|шт.|50||||0,084|0,084|0,084|154|154||154|154|128,33|128,33|19,28|17|1841,47|7,99|"
              + cell(col::Volume, 2).toStdString() + "|0,328|0,328|0,328|1000|10054|00002075");
    EXPECT_EQ(filled(grid(), 2, 55, 83), "55=100 56=0 57=300 58=0 59=50 60=1 61=0 63=0 65=0");
    EXPECT_TRUE(cell(col::Article, 2).startsWith(u"10054S"_s));
    EXPECT_EQ(cell(col::Picture, 2), u"fartuk.jpg"_s);
}

TEST_F(RoofApron, SizesFollowFromThePipe)
{
    struct Case {
        const char* d;
        int material;
        const char *bigD, *h, *thickness;
    };
    const Case cases[] = {
        {"101", 0, "Ф301", "50", "0,5"},   {"201", 0, "Ф441", "50", "0,5"},  {"501", 0, "Ф801", "50", "0,7"},
        {"500", 1, "Ф800", "50", "0,5"},   {"501", 1, "Ф801", "50", "0,8"},  {"2333", 0, "Ф3000", "233", "1"},
        // A computed D above 3000 mm is priced where a sheet rule reaches it.
        {"2500", 0, "Ф3200", "250", "1"},  {"3000", 2, "Ф3800", "300", "0,5"}, {"2333", 1, "Ф3000", "233", "0,8"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.d, c.material);
        EXPECT_EQ(messages(), "") << c.d;
        EXPECT_EQ(cell(col::Size1, lastRow()), QString::fromUtf8(c.bigD)) << c.d;
        EXPECT_EQ(cell(col::Length, lastRow()), QString::fromUtf8(c.h)) << c.d;
        EXPECT_EQ(cell(col::Thickness, lastRow()), QString::fromUtf8(c.thickness)) << c.d;
    }
}

TEST_F(RoofApron, LimitsAndOwnSizes)
{
    struct Case {
        const char* d;
        int material;
        const char *bigD, *h;
        const char* message;
    };
    const Case cases[] = {
        {"29", 0, nullptr, nullptr, "information: Минимальный диаметр d = 30 мм."},
        {"29", 3, nullptr, nullptr, "information: Минимальный диаметр d = 30 мм"},
        {"2334", 1, nullptr, nullptr, "information: Нет толщины листа для диаметра D=3001 мм."},
        {"300", 0, "299", nullptr, "information: D не может быть меньше d."},
        {"300", 0, "3001", nullptr, "information: Максимальный диаметр D=3000 мм."},
        {"300", 0, nullptr, "49", "information: Минимальная H = 50 мм."},
        {"300", 0, "300", "50", ""},
        {"30", 2, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        tick(hoods::sCheckBox19, c.bigD != nullptr);
        tick(hoods::sCheckBox20, c.h != nullptr);
        if (c.bigD) set(hoods::sEdit266, QString::fromUtf8(c.bigD));
        if (c.h) set(hoods::sEdit267, QString::fromUtf8(c.h));
        EXPECT_EQ(hoods::sEdit266.in(w()).enabled(), c.bigD != nullptr);
        price(c.d, c.material);
        EXPECT_EQ(messages(), c.message) << c.d;
        EXPECT_EQ(grid().rowCount(), *c.message ? rows : rows + 2) << c.d;
    }
    // A typed D equal to d makes a cylinder; the boxes are cleared after the run.
    EXPECT_EQ(cell(col::Size1, lastRow() - 2), u"Ф300"_s);
    EXPECT_FALSE(hoods::sCheckBox19.in(w()).checked());
    EXPECT_FALSE(hoods::sEdit267.in(w()).enabled());
}

// With the limits off a d above 3000 mm is past the rules that give D and H: whatever the material,
// the apron is refused unless both are typed, rather than priced with a D of 0 or as a flat ring.
TEST_F(RoofApron, APipeBeyondTheRulesOfDAndHIsRefusedUnlessBothAreTyped)
{
    menu(set::N12, true);
    for (int material = 0; material < 4; ++material) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        price("3500", material);
        EXPECT_EQ(messages(), "information: Нет диаметра D для диаметра d=3500 мм.") << material;
        EXPECT_EQ(grid().rowCount(), rows) << material;
    }
    ui.clearMessages();
    tick(hoods::sCheckBox19);
    set({{hoods::sEdit266, "4000"}});
    const int rows = grid().rowCount();
    price("3500", 2);
    EXPECT_EQ(messages(), "information: Нет высоты H для диаметра d=3500 мм.");
    EXPECT_EQ(grid().rowCount(), rows);
    ui.clearMessages();
    tick(hoods::sCheckBox20);
    set({{hoods::sEdit267, "350"}});
    price("3500", 2);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Size1, lastRow()), u"Ф4000"_s);
    EXPECT_EQ(cell(col::Length, lastRow()), u"350"_s);
}

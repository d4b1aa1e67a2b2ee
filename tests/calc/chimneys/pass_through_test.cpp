/*
 * Prices roof pass-through units from typed diameters and length, and checks the written row, the
 * default outer diameter D2 and the limits on the inputs. A press either writes one row without
 * accessories or shows a message and leaves the estimate as it was. D2 follows D unless its box is
 * ticked, so the helper sets that box on each call.
 */
#include "calc/chimneys/chimney_fixture.h"

using namespace Qt::StringLiterals;
namespace ch = calc::chimneys;
namespace col = estimate::col;

class PassThrough : public ChimneyTest {
public:
    void price(const char* d, const char* l = "1000", bool collector = false, const char* d2 = nullptr)
    {
        // A typed D2 needs the box ticked first; without it the field is disabled and shows the
        // default for D.
        tick(ch::sCheckBox53, d2 != nullptr);
        set({{ch::sEdit585, d}, {ch::sEdit587, l}});
        if (d2) set({{ch::sEdit586, d2}});
        tick(ch::sCheckBox54, collector);
        press(ch::sButton93);
    }
};

TEST_F(PassThrough, CellByCell)
{
    price("100");
    ASSERT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(accessories(), "");
    // The price is 0,656 m2 x 500 = 328 for the 1 mm sheet plus 200 for the work, 528 in all, or
    // 440 without 20 % VAT. The metal cost 420,06 is the 5,251 kg before waste at 80 a kg.
    EXPECT_EQ(columns1to32(grid(), r),
              "Узел прохода УП1 б/к|Ф100|Ф540|Сталь|1|1|шт.|1000||||0,656|0,656|0,788|528|528||528|528|440,00|440,00|"
              "420,06|236|804,45|1,26|0,026|5,251|6,301|5,251|1011|10086|00011691");
    EXPECT_EQ(filled(grid(), r, 49, 83), "55=100 56=0 57=540 58=0 59=1000 60=1 61=0");
    EXPECT_EQ(cell(col::Picture, r), u"uzelprohkrug.jpg"_s);
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10086S"_s));

    // The condensate collector: a ring and two bands inside D.
    price("100", "1000", true);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Узел прохода УП1 с/к"_s);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,666"_s);
    EXPECT_NE(cell(col::Article, lastRow()), cell(col::Article, r));
}

TEST_F(PassThrough, DefaultOuterDiameterAndLimits)
{
    struct Case {
        const char* d;
        const char* d2;  // typed, or nullptr for the default
        const char* shown;
        const char* message;
    };
    // The upper bound of a default band belongs to it: 350 still gives 540 and 351 gives 840. For
    // D = 100 a typed D2 of 150 is the smallest accepted.
    const Case cases[] = {
        {"350", nullptr, "540", ""},
        {"351", nullptr, "840", ""},
        {"600", nullptr, "840", ""},
        {"601", nullptr, "1140", ""},
        {"1200", nullptr, "1340", ""},
        {"1201", nullptr, "1590", ""},
        {"100", "150", "150", ""},
        {"100", "149", "149", "Минимальный диаметр D2 = 150 мм."},
        {"49", nullptr, "540", "Минимальный диаметр D = 50 мм."},
        {"3001", nullptr, "1590", "Максимальный диаметр D = 3000 мм."},
        {"100", "5001", "5001", "Максимальный диаметр D2 = 5000 мм."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        ui.clearMessages();
        price(c.d, "1000", false, c.d2);
        EXPECT_EQ(messages(), info(c.message));
        // D2 is shown even when the press is refused: 49 is below the minimum for D, yet the field
        // holds 540.
        EXPECT_EQ(text(ch::sEdit586), c.shown);
        EXPECT_EQ(ch::sEdit586.in(w()).enabled(), c.d2 != nullptr);
    }
    for (const auto& [l, message] : {std::pair{"199", "Минимальная длина L = 200 мм."}, std::pair{"5001", "Максимальная длина L = 5000 мм."}}) {
        ui.clearMessages();
        price("100", l);
        EXPECT_EQ(messages(), info(message));
    }
    // Only with the limits off can D lie beyond the table of D2: such a unit is not priced.
    menu(set::N12, true);
    ui.clearMessages();
    // Counted before the press, to show that a refused unit adds no row.
    const int rows = grid().rowCount();
    price("7000");
    EXPECT_EQ(messages(), info("Для диаметра D = 7000 мм нет диаметра D2 по умолчанию: укажите D2."));
    EXPECT_EQ(grid().rowCount(), rows);
}

TEST_F(PassThrough, SmallDiametersAndEveryInputCheckedBeforeTheRow)
{
    // Below 98 mm the work is doubled (`sEdit98` 2): 200 more a piece.
    menu(set::N12, true);
    price("98");
    const double at98 = number(col::UnitPrice, lastRow());
    price("97");
    // The bound itself is not doubled. The gain is slightly under 200, because 1 mm less diameter
    // also saves about 1,6 of sheet.
    EXPECT_GT(number(col::UnitPrice, lastRow()) - at98, 190);
    menu(set::N12, false);

    const int rows = grid().rowCount();
    set({{ch::sEdit589, "-"}});
    ui.clearMessages();
    // The helper never touches the discount, so the "-" is still there when the button is pressed.
    // The other inputs are valid, which leaves the discount as the one to be named in the message.
    price("100");
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_NE(messages().find("Скидка, %"), std::string::npos) << messages();
}

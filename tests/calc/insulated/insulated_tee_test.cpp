/*
 * Prices an insulated tee through its tab and reads the outcome from the estimate grid: lengths of
 * both shells, the main row, refused sizes, and a run that one shell stops. price() fills the tab
 * and presses the button, then group() collects the last row with the hidden rows above it. The
 * outer tee is the first row of that group and the inner one the second. Angle, hand lengths and
 * quantity lie outside price(), so the order of steps within a test matters.
 */
#include "calc/insulated/insulated_fixture.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class InsulatedTee : public InsulatedTest {
public:
    // The button comes last because the run works from the tab as it stands. End index 10 is no
    // connection: three of them give the ending -/-/- and no flange row.
    void price(const char* d1In, const char* d2In, const char* d1Out, const char* d2Out, int inner = 1,
               std::array<int, 3> ends = {10, 10, 10})
    {
        set({{insulated::sEdit75, d1In}, {insulated::sEdit76, d2In}, {insulated::sEdit77, d1Out}, {insulated::sEdit78, d2Out}});
        choose(insulated::sComboBox75, inner);
        choose(insulated::sComboBox79, ends[0]);
        choose(insulated::sComboBox80, ends[1]);
        choose(insulated::sComboBox81, ends[2]);
        press(insulated::sButton10);
    }
    double number(int col, int row) const { return cell(col, row).replace(u',', u'.').toDouble(); }
};

TEST_F(InsulatedTee, LengthsOfTheTwoTees)
{
    struct Case {
        const char* d1In;
        const char* d2In;
        const char* d1Out;
        const char* d2Out;
        const char* angle;  // nullptr: the box unticked
        const char* outer;
        const char* inner;
    };
    // In each case the inner tee is 40 mm longer than the outer, as with 350 and 390. An angle of
    // 45 stretches the outer tee from 350 to 480 but leaves its branch at 80.
    const Case cases[] = {
        {"125", "100", "250", "200", nullptr, "Lтр=350 Hвр=80", "Lтр=390 Hвр=170"},
        {"125", "100", "250", "200", "45", "Lтр=480 Hвр=80", "Lтр=520 Hвр=400"},
        {"315", "200", "500", "400", nullptr, "Lтр=630 Hвр=120", "Lтр=670 Hвр=240"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        // This ticks the box but does not untick it. The third case has no angle and still expects
        // 90° in the name, so it relies on the second run having cleared the box.
        if (c.angle) {
            tick(insulated::sCheckBox3);
            set(insulated::sEdit184, QString::fromUtf8(c.angle));
        }
        price(c.d1In, c.d2In, c.d1Out, c.d2Out);
        ASSERT_EQ(messages(), "") << c.d1In;
        const std::vector<int> rows = group();
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(cell(col::Length, rows[0]).toStdString(), c.outer);
        EXPECT_EQ(cell(col::Length, rows[1]).toStdString(), c.inner);
        EXPECT_EQ(cell(col::Length, lastRow()).toStdString(), QString::fromUtf8(c.outer).replace(u"Hвр"_s, u"Lвр"_s).toStdString());
        EXPECT_EQ(cell(col::Name, lastRow()).toStdString(),
                  std::string("Тройник утепл.  ") + (c.angle ? c.angle : "90") + "° -/-/-");
    }
    // The angle box unticked means 90 whatever the edit holds; the branch length goes into column 82.
    set(insulated::sEdit184, u"14"_s);
    price("125", "100", "250", "200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(82, lastRow()), u"80"_s);
    EXPECT_EQ(insulated::DlTr.in(w()).caption(), u"350"_s);
    EXPECT_EQ(insulated::DlVr.in(w()).caption(), u"80"_s);
    // A tee length by hand: the inner tee 40 mm longer.
    tick(insulated::sCheckBox122);
    set(insulated::sEdit79, u"660"_s);
    price("125", "100", "250", "200");
    EXPECT_EQ(messages(), "");
    // 660 + 40 = 700. The eight characters include the space after the number, so a longer number
    // cannot match.
    EXPECT_EQ(cell(col::Length, group()[1]).left(8), u"Lтр=700 "_s);
    EXPECT_EQ(cell(col::Length, lastRow()), u"Lтр=660 Lвр=80"_s);
    EXPECT_FALSE(insulated::sCheckBox122.in(w()).checked());
}

TEST_F(InsulatedTee, MainRow)
{
    kofSql(u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (61, 0, 10000, 2)"_s);
    set(insulated::sEdit81, u"3"_s);
    price("125", "100", "250", "200", 1, {1, 0, 20});
    ASSERT_EQ(messages(), "");
    const std::vector<int> rows = group();
    ASSERT_EQ(rows.size(), 8u);
    // Three ends bring only two rows of type 10036, because the star at index 0 shows in the name
    // but adds no row.
    EXPECT_EQ(column(col::ProductType), "10009; 10009; 99999; 99999; 99999; 10036; 10036; 99996");
    EXPECT_EQ(column(col::PanelKind).substr(0, 5), "n; n;");
    // Both insulation rows copy the outer tee's size; twelve sets a piece.
    EXPECT_EQ(cell(col::Size1, rows[2]), cell(col::Size1, rows[0]));
    EXPECT_EQ(cell(col::Size1, rows[3]), cell(col::Size1, rows[0]));
    EXPECT_EQ(cell(col::AreaActual, rows[2]), cell(col::AreaTotal, rows[0]));
    EXPECT_EQ(cell(col::Quantity, rows[4]), u"36"_s);
    const int r = lastRow();
    // The expected text takes its tail from the cell itself, after a prefix of 20 characters, so
    // only the prefix is checked here and the ending on the next line.
    EXPECT_EQ(cell(col::Name, r), u"Тройник утепл.  90° "_s + cell(col::Name, r).mid(20));
    EXPECT_TRUE(cell(col::Name, r).endsWith(u"/зв./ф(у45)"_s));
    EXPECT_EQ(cell(col::Size1, r), u"Ф125xФ100"_s);
    EXPECT_EQ(cell(col::Size2, r), u"Ф250xФ200"_s);
    EXPECT_EQ(cell(col::Material, r), u"нер./оц."_s);
    EXPECT_EQ(cell(col::Thickness, r), cell(col::Thickness, rows[1]) + u"\\"_s + cell(col::Thickness, rows[0]));
    EXPECT_EQ(cell(col::AreaOne, r), util::genText(number(col::AreaOne, rows[0]) + number(col::AreaOne, rows[1])));
    // The volume counts the outer tee and the two flange rows; the inner tee, rows[1], is left
    // out.
    EXPECT_EQ(cell(col::Volume, r), util::fixedText(number(col::Volume, rows[0]) + number(col::Volume, rows[5])
                                                        + number(col::Volume, rows[6]), 8, 3));
    EXPECT_EQ(cell(53, r), cell(53, rows[6]));
    EXPECT_EQ(cell(col::FlangeAngleMetres, r), cell(53, rows[6]));
    // Assembly for 3 pieces is 3 × 300 = 900. The coefficient 2 applies to rows and assembly
    // together, and dividing by 3 gives the price of one piece.
    EXPECT_EQ(cell(col::UnitPrice, r), QString::number(std::nearbyint((hiddenSum(col::TotalPrice) + 900) * 2 / 3)));
    EXPECT_EQ(cell(col::MaterialClass, r), u"9996"_s);
    EXPECT_EQ(cell(col::Picture, r), u"trutepl.jpg"_s);
    EXPECT_EQ(cell(81, r), u"1"_s);
}

TEST_F(InsulatedTee, Limits)
{
    struct Case {
        const char* d1In;
        const char* d2In;
        const char* d1Out;
        const char* d2Out;
        int inner;
        const char* message;
    };
    // The first two cases have an outer diameter equal to its inner one, at D2 and then at D1. The
    // outer minimum grows with the inner size: 315 needs 460 and 260 needs 405, 145 more in both.
    // Material 2 wants 130 at the branch too, while material 3 takes 120 there.
    const Case cases[] = {
        {"125", "100", "250", "100", 1, "Проверьте диаметры!!!"},
        {"250", "100", "250", "200", 1, "Проверьте диаметры!!!"},
        {"120", "120", "250", "200", 2, "Минимальный диаметр внутреннего из данного материала 130 мм."},
        {"130", "120", "250", "200", 2, "Минимальный диаметр внутреннего из данного материала 130 мм."},
        {"130", "120", "250", "200", 3, ""},
        {"79", "60", "250", "200", 0, "Минимальный диаметр из данного материала D1в=80 мм."},
        {"125", "59", "250", "200", 0, "Минимальный диаметр из данного материала D2в=60 мм."},
        {"801", "500", "1000", "700", 1, "Максимальный диаметр внутреннего из данного материала 800 мм."},
        {"315", "200", "459", "400", 1, "Минимальный диаметр из данного материала D1н = 460 мм."},
        {"315", "260", "500", "404", 1, "Минимальный диаметр из данного материала D2н = 405 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.d1In, c.d2In, c.d1Out, c.d2Out, c.inner);
        EXPECT_EQ(messages(), info(c.message)) << c.d1In << " " << c.d2In;
    }
    // The angle and the lengths by hand.
    tick(insulated::sCheckBox3);
    // The box is ticked once for both angles, so it has to survive the first refusal; only a
    // completed run clears it.
    for (const char* angle : {"14", "91"}) {
        set(insulated::sEdit184, QString::fromUtf8(angle));
        ui.clearMessages();
        price("125", "100", "250", "200");
        EXPECT_EQ(messages(), info("Угол A должен быть в диапазоне значений от 15 до 90 градусов.")) << angle;
    }
    // Unticked by hand, as sEdit184 still holds 91 and the angle would go on being refused.
    tick(insulated::sCheckBox3, false);
    tick(insulated::sCheckBox122);
    set(insulated::sEdit79, u"340"_s);
    ui.clearMessages();
    // 340 is below the 350 that these diameters get by rule, and 70 below is likewise short of 80,
    // so a hand length can only lengthen the tee.
    price("125", "100", "250", "200");
    EXPECT_EQ(messages(), info("Минимальная длина тройника L = 350 мм."));
    tick(insulated::sCheckBox122, false);
    tick(insulated::sCheckBox123);
    set(insulated::sEdit80, u"70"_s);
    ui.clearMessages();
    price("125", "100", "250", "200");
    EXPECT_EQ(messages(), info("Минимальная длина врезки H = 80 мм."));
}

TEST_F(InsulatedTee, ARefusingShellLeavesEverythingAsItWas)
{
    // The outer tee of automatic stainless finds no thickness for its size: its refusal ends the run,
    // no row of the group stays, the flag is 0 and the switch as the user had it.
    price("125", "100", "250", "200");
    const int rows = grid().rowCount();
    auto& krug = set::SetNergKrug.in(w());
    for (int r = 1; r < krug.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) krug.setCell(c, r, QString());
    }
    choose(insulated::sComboBox76, 1);
    // Both states are tried because a run that simply switched N12 off at the end would pass with
    // false alone.
    for (bool limitsOff : {false, true}) {
        menu(set::N12, limitsOff);
        ui.clearMessages();
        price("125", "100", "250", "200", 1, {1, 10, 10});
        EXPECT_EQ(messages(), info("Нет толщины нержавеющей стали для размера 250 мм в таблице стандартов."));
        EXPECT_EQ(grid().rowCount(), rows);
        EXPECT_EQ(w().control(u"TolUTr"_s).tag(), 0);
        EXPECT_EQ(set::N12.in(w()).checked(), limitsOff);
    }
}

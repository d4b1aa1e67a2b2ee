/*
 * Drives the cone calculation through the form: sizes, ends and material go into the controls, the
 * button is pressed, and the results are read back from the estimate grid, the message log and the
 * sketch. The fixture fixes the prices and puts the sketch files on disk, so that expected values
 * can be worked out by hand. Control values, messages and estimate rows carry over within a test,
 * so later steps build on earlier choices. For that reason the checks read the newest row, or
 * compare the row count with one taken before the press.
 */
#include "calc/grilles/grille_fixture.h"
#include "forms/keyboard.h"

#include <QFile>
#include <cmath>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 300 a m2 with work 50 and purchase 10 a kg; flanged edge 30 a metre; waste 1;
// the cone sketches on disk.
class Cone : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit159, "50"}, {set::l055, "10"}, {set::sEdit188, "30"}});
        w().coefficients.WasteRoundFitting = 1;
        // QFile creates no directories, so the folder must exist before the loop opens files in
        // it; nopic2.gif lands one level up, in pict itself.
        QDir().mkpath(data(u"pict/konus"_s));
        // The name tells which ends are connected, D1 first: konnflnfl for none, konflnfl for D1
        // only, konnflfl for d2 only, konflfl for both.
        for (const char* f : {"konus/konnflnfl.gif", "konus/konnflfl.gif", "konus/konflnfl.gif", "konus/konflfl.gif",
                              "nopic2.gif"}) {
            QFile file(data(u"pict/"_s + nameOf(f)));
            // The files stay empty because only their names are compared. A fatal failure here
            // keeps the test body from running without its sketches.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // The sketch now shown on the form, without its folder; the path stored with a priced row is
    // in col::Picture.
    QString picture() const { return QFileInfo(transitions::Image84.in(w()).pictureFile()).fileName(); }
    double price() const { return cell(col::UnitPrice, lastRow()).toDouble(); }
};

TEST_F(Cone, Defaults)
{
    // D1 200, d2 100, H 100: slant sqrt(0,05^2 + 0,1^2) = 0,1118; S = 3,14 x 0,1118 x 0,15 = 0,05266;
    // P = round(0,05266 x 300 + 50) = 66; packing 0,2 x 0,2 x 0,1 = 0,004.
    tick(set::CheckBox55);
    press(transitions::sButton59);
    EXPECT_EQ(messages(), "");
    // The heading, the cone in row 1 and the empty last row.
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(filled(grid(), 1, 1, 16),
              "1=Конус -/- 2=Ф200 3=Ф100 4=Оцин 5=0,5 6=1 7=шт. 8=100 12=0,053 13=0,053 14=0,053 15=66 16=66");
    EXPECT_EQ(cell(col::Volume, 1), u"0,004"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1000"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10062"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"konus\\konnflnfl.gif"_s);
    // The cone never takes the manual zinc thickness: the switch is off, and so is its column.
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=100 57=100 58=1 59=1 61=0 62=0 63=0 65=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10062N"_s));
}

TEST_F(Cone, Limits)
{
    struct Case {
        const char *big, *small, *height;
        bool limitsOff;
        const char* message;
    };
    // The 50/40/10 case must stay last, since the volume check after the loop reads the newest
    // row. Equal diameters pass once the limits are off, and 3000 and 10 are themselves still
    // allowed.
    const Case cases[] = {
        {"200", "200", "100", false, "information: D1 должен быть больше d2."},
        {"200", "200", "100", true, ""},
        {"3000", "100", "100", false, ""},
        {"3001", "100", "100", false, "information: Максимальный диаметр 3000 мм."},
        {"200", "100", "10", false, ""},
        {"200", "100", "9", false, "information: Минимальная высота H = 10 мм."},
        {"50", "40", "10", false, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        // Set on each pass, so the one case without limits does not lift them for the cases after
        // it.
        menu(set::N12, c.limitsOff);
        set({{transitions::sEdit383, c.big}, {transitions::sEdit384, c.small}, {transitions::sEdit385, c.height}});
        const int before = grid().rowCount();
        press(transitions::sButton59);
        EXPECT_EQ(messages(), c.message) << c.big << " " << c.small << " " << c.height;
        // A refused cone must leave no row behind, not even a partial one.
        EXPECT_EQ(grid().rowCount() - before, *c.message ? 0 : 1) << c.big << " " << c.small << " " << c.height;
    }
    // 0,05 x 0,05 x 0,01 = 0,000025 is written as the least volume.
    EXPECT_EQ(cell(col::Volume, lastRow()), u"0,001"_s);
}

TEST_F(Cone, EndsLabelsSketchesAndWelding)
{
    // A flanged edge on D1: 30 x 3,14 x 0,2 more, and the sketch of a connected first end.
    choose(transitions::sComboBox254, 1);
    // The sketch follows the choice at once, before anything is priced.
    EXPECT_EQ(picture(), u"konflnfl.gif"_s);
    press(transitions::sButton59);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Конус отб./-"_s);
    // 15,798 + 50 + 18,84 = 84,638, which rounds to 85; the sum is rounded once, at the end.
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(std::lround(0.05266 * 300 + 50 + 30 * 3.14 * 0.2)));
    EXPECT_EQ(cell(col::Picture, lastRow()), u"konus\\konflnfl.gif"_s);

    // Both galvanised sheet flanges carry the same code: the 1 mm one names itself.
    set({{transitions::sEdit383, "400"}, {transitions::sEdit384, "300"}});
    choose(transitions::sComboBox254, 9);
    choose(transitions::sComboBox255, 8);
    EXPECT_EQ(picture(), u"konflfl.gif"_s);
    const int before = grid().rowCount();
    press(transitions::sButton59);
    EXPECT_EQ(messages(), "");
    // One row for each flange, then the cone itself, which therefore is the last row.
    EXPECT_EQ(grid().rowCount() - before, 3);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Конус ф(о1)/ф(о2)"_s);
    EXPECT_EQ(grid().rowHeight(lastRow() - 1), 0);

    // Stainless 1 mm welds the slant seam and both sheet-flange ends; 0,8 mm welds nothing.
    choose(transitions::sComboBox254, 5);
    choose(transitions::sComboBox255, 5);
    auto& rates = set::RoboSvar.in(w());
    const auto weldAt = [&](const char* thickness, const char* rate) { gridPrice(rates, thickness, 2, rate); };
    struct Case {
        int material;
        const char* thickness;
        double seam;  // metres
    };
    // H is still 100 and half the difference of 400 and 300 is 0,05 m, so the slant is again
    // 0,1118 m.
    const double slant = std::sqrt(0.05 * 0.05 + 0.1 * 0.1);
    // For 1 mm the seam is 0,1118 + 1,256 + 0,942 = 2,310 m, so a rate of 100 adds about 231.
    for (const Case& c : {Case{9, "1", slant + 3.14 * 0.4 + 3.14 * 0.3}, Case{8, "0,8", 0}}) {
        choose(transitions::sComboBox253, c.material);
        // Pricing at a zero rate first leaves only the welding in the difference, whatever the
        // sheet and flanges cost.
        weldAt(c.thickness, "0");
        press(transitions::sButton59);
        const double plain = price();
        weldAt(c.thickness, "100");
        press(transitions::sButton59);
        // Both prices are rounded to whole units, so their difference may be off by up to 1.
        EXPECT_NEAR(price() - plain, 100 * c.seam, 1) << c.material;
        EXPECT_EQ(cell(col::Material, lastRow()), u"Нерж"_s);
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(Cone, KeysAndTheMissingSketch)
{
    struct Case {
        AnyControl control;
        const char *before, *key, *after;
        AnyControl focus;
    };
    // The last field is the control expected to receive the focus, empty where the key moves none.
    // A refused key leaves the text as it was.
    const Case cases[] = {
        {transitions::sEdit383, "", "0", "0", ""},                 // sizes take a leading zero
        {transitions::sEdit383, "", "Enter", "", transitions::sEdit383},      // empty: stays
        {transitions::sEdit383, "200", "Enter", "200", transitions::sEdit384},
        {transitions::sEdit385, "1", ",", "1", ""},                //
        {transitions::sEdit385, "10", "Enter", "10", transitions::sEdit386},  //
        {transitions::sEdit386, "", "0", "1", ""},                 // quantity: "0" first gives "1"
        {transitions::sEdit386, "2", "Enter", "2", transitions::sComboBox253},
        {transitions::sComboBox253, "Оцин. 0,5 мм", "Enter", "Оцин. 0,5 мм", transitions::sEdit387},
        {transitions::sEdit387, "", "-", "-", ""},                 // discount
        {transitions::sEdit387, "5", "Enter", "5", transitions::sButton59},   //
        {transitions::sComboBox254, "Без соединения", "a", "Без соединения", ""},  // locked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeKey(c.control, c.before, c.key), (std::pair<std::string, std::string>{c.after, c.focus}))
            << c.control << " " << c.before << " " << c.key;
    }
    // Enter on "Расчет" prices once; a missing sketch shows the stand-in and still prices.
    set(transitions::sEdit387, QString());
    // Removed before the end is chosen, because the choice is what looks the file up.
    QFile::remove(data(u"pict/konus/konnflfl.gif"_s));
    choose(transitions::sComboBox255, 1);
    EXPECT_EQ(picture(), u"nopic2.gif"_s);
    const int before = grid().rowCount();
    forms::deliverKey(transitions::sButton59.in(w()), {forms::Key::Enter, {}});
    // Exactly one row: an Enter handled both as a key and as a click would add two.
    EXPECT_EQ(grid().rowCount() - before, 1);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Конус -/отб."_s);
}

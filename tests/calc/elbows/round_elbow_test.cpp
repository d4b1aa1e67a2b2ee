/*
 * Checks the price rows of the round elbow on its two panels: the standard one, calculated by
 * elbows::Button9, and the non-standard one, calculated by elbows::sButton16 once sRadioButton2 is
 * checked. The second fixture builds on the first, so its tests share the same metal and work
 * prices. Tests fill controls, press the button and compare messages() and grid cells; a refusal
 * must leave a message and no new row. Within one test the form, grid and messages carry over from
 * press to press, so loops set every input again and compare row counts before and after.
 */
#include "calc/grilles/grille_fixture.h"
#include "forms/keyboard.h"

#include <QFile>
#include <cmath>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RoundElbow : public CalcTest {
public:
    // GoogleTest calls only the most derived SetUp, so the base version has to be called by hand,
    // here and in RoundElbowNs.
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit159, "50"}, {set::l055, "10"}, {set::sEdit68, "100"}, {set::sEdit69, "40"},
             {set::sEdit188, "30"}});
        w().coefficients.WasteRoundFitting = 1;
    }
};

TEST_F(RoundElbow, Defaults)
{
    // 90 degrees, D 100, galvanised 0,5, no connections: S = 0,0807, packing 0,00324;
    // P = round(0,0807 x 300 + 50) = 74.
    press(elbows::Button9);
    EXPECT_EQ(messages(), "");
    // The grid has 2 rows while empty, so 3 means one product. ASSERT ends the test here, before
    // cells of a row that was not written are read.
    ASSERT_EQ(grid().rowCount(), 3);
    // The whole string has to match, so a column absent from it, such as 3 or 8 to 11, must not
    // turn up in the list either.
    EXPECT_EQ(filled(grid(), 1, 1, 16), "1=Отвод 90° -/- 2=Ф100 4=Оцин. 5=0,5 6=1 7=шт. 12=0,081 13=0,081 14=0,081 15=74 16=74");
    EXPECT_EQ(cell(col::Volume, 1), u"0,003"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1000"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=5 56=100 60=1 61=0 63=8 64=8 66=0 68=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10022S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"otkr90.gif"_s);
}

TEST_F(RoundElbow, JointsOnlyOnThinSheetsAndASealRow)
{
    // end1 and end2 are list indexes of the two joints; rows is how many grid rows one press adds,
    // the seal's own row included.
    struct Case {
        int material, end1, end2;
        const char* name;
        int rows;
    };
    const Case cases[] = {
        {0, 0, 9, "Отвод 90° зв./упл.", 2},
        {7, 0, 9, "Отвод 90° -/-", 1},   // "Сталь 1,2 мм": no star, no seal
        {3, 0, 10, "Отвод 90° зв./отб.", 1},  // "Сталь 2,5 мм" takes them
    };
    choose(elbows::sComboBox93, 7);  // 200 mm: the seal's smallest is 150
    for (const Case& c : cases) {
        choose(elbows::ComboBox12, c.material);
        choose(elbows::sComboBox95, c.end1);
        choose(elbows::sComboBox94, c.end2);
        const int before = grid().rowCount();
        press(elbows::Button9);
        // The first case adds two rows, yet lastRow() has to lead to the elbow's name and not to
        // the seal's.
        EXPECT_EQ(cell(col::Name, lastRow()).toStdString(), c.name) << c.material;
        EXPECT_EQ(grid().rowCount() - before, c.rows) << c.material;
    }
    // Nothing clears the messages inside the loop, so this one check covers all three presses.
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundElbow, StainlessOutsideTheStandardsIsRefused)
{
    // No row of the round stainless standards covers the diameter: refused, nothing written.
    auto& grid = set::SetNergKrug.in(w());
    // The loop blanks column 0 from row 1 down, in the form's own table, since grid is a reference
    // to it. That leaves no size for D 100 to match.
    for (int r = 1; r < grid.rowCount(); ++r) grid.setCell(0, r, QString());
    choose(elbows::ComboBox12, 1);
    press(elbows::Button9);
    EXPECT_EQ(messages(), "information: Нет толщины нержавеющей стали для размера 100 мм в таблице стандартов.");
    // The local grid hides the fixture's method of that name, so this-> is needed to reach the
    // price grid.
    EXPECT_EQ(this->grid().rowCount(), 2);
}

// The non-standard panel: galvanised 0,5 mm at 300 a m2, work 50, non-standard coefficient 2.
class RoundElbowNs : public RoundElbow {
public:
    void SetUp() override
    {
        RoundElbow::SetUp();
        set({{set::sEdit106, "2"}, {set::sEdit67, "10"}, {set::sEdit187, "20"}});
        // Checking the button also swaps the panels, so each test starts with sPanel37 showing.
        elbows::sRadioButton2.in(w()).setChecked(true);
        // Opening for writing creates empty files, which is enough because only their presence
        // matters: without its file a sketch falls back to nopic2.gif. QFile does not create a
        // missing folder, and a failed ASSERT in SetUp keeps the test body from running.
        for (const char* f : {"otkr90.gif", "otkr45.gif", "nopic2.gif"}) {
            QFile file(data(u"pict/"_s + nameOf(f)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString picture(calc::ImageName image) const
    {
        return QFileInfo(w().get<forms::Image>(nameOf(image)).pictureFile()).fileName();
    }
};

TEST_F(RoundElbowNs, DefaultsAndARadiusOfItsOwn)
{
    // 90 degrees, D 100 and R = D: S = 9,87 x 0,1 x 0,1 / 2 + 6,28 x 0,1 x 0,05 = 0,08075;
    // packing (0,05 + 0,1 + 0,03)^2 x 0,1 = 0,00324; P = round(0,08075 x 300 x 2 + 50) = 98.
    press(elbows::sButton16);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(filled(grid(), 1, 1, 16),
              "1=Отвод 90° -/- 2=Ф100 4=Оцин 5=0,5 6=1 7=шт. 8=R=100 12=0,081 13=0,081 14=0,081 15=98 16=98");
    EXPECT_EQ(cell(col::Volume, 1), u"0,003"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=90 56=100 57=100 58=0 60=1 61=0 63=8 64=8 66=0 68=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10022N"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"otkr90.gif"_s);

    // 45 degrees, D 200, R 150: radius factor 2 + 1 - 1,5 = 1,5, work factor 0,9;
    // S = 9,87 x 0,15 x 0,2 / 2 / 2 + 6,28 x 0,2 x 0,06 = 0,149385;
    // P = round(0,149385 x 600 + 50 x 0,9 x 1,5) = 157; packing 0,29^2 x 0,2 / (2 / 1,3) = 0,01093.
    set({{elbows::sEdit119, "45"}, {elbows::sEdit120, "200"}, {elbows::sEdit121, "150"}});
    // Unticked, the radius is taken equal to D, as in the first half; the typed 150 counts only
    // with the box on.
    tick(elbows::sCheckBox46);
    press(elbows::sButton16);
    EXPECT_EQ(filled(grid(), lastRow(), 1, 16),
              "1=Отвод 45° -/- 2=Ф200 4=Оцин 5=0,5 6=1 7=шт. 8=R=150 12=0,149 13=0,149 14=0,149 15=157 16=157");
    EXPECT_EQ(cell(col::Volume, lastRow()), u"0,011"_s);
    EXPECT_EQ(cell(col::Picture, lastRow()), u"otkr45.gif"_s);
    // A radius above the diameter, or above 990, takes the plain work: round(... + 45).
    set(elbows::sEdit121, u"250"_s);
    press(elbows::sButton16);
    // R 250 is above D 200, so the 1,5 drops out of the work and 50 x 0,9 = 45 remains. The 4
    // joins the formula's own 2 with 90 / 45 = 2: s = 0,198735, and 0,198735 x 600 + 45 = 164,2
    // gives 164.
    const double s = 9.87 * 0.25 * 0.2 / 4 + 6.28 * 0.2 * 0.06;
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(std::lround(s * 600 + 45)));
}

TEST_F(RoundElbowNs, LimitsAndTheLeastRadius)
{
    struct Case {
        int material;
        const char *diameter, *radius, *angle;
        bool limitsOff;
        const char* message;
    };
    // A null radius means the box stays off. The least diameter does not simply grow with
    // thickness: materials 2 and 14 need 130, while 3, at 2,5 mm, still takes 80. For D 101,25 the
    // radius limit is 2 x 101,25 / 3 = 67,5, rounded to 68. Switching the limits off lets radius
    // 10 through, but the 1 to 90 degree rule stays: 91 merely gets the other message.
    const Case cases[] = {
        {0, "80", nullptr, "90", false, ""},
        {0, "79", nullptr, "90", false, "information: Минимальный диаметр 80 мм."},
        {2, "129", nullptr, "90", false, "information: Минимальный диаметр 130 мм."},  // "Сталь 2 мм"
        {3, "80", nullptr, "90", false, ""},                                            // "Сталь 2,5 мм"
        {16, "80", nullptr, "90", false, ""},                                           // "Сталь 1,2 мм"
        {14, "129", nullptr, "90", false, "information: Минимальный диаметр 130 мм."},  // "Нерж. 3 мм"
        {0, "3000", nullptr, "90", false, ""},
        {0, "3000,5", nullptr, "90", false, "information: Максимальный диаметр 3000 мм."},
        // The least radius is 2 D / 3, rounded half to even.
        {0, "100", "66", "90", false, "information: Минимальный радиус 67 мм."},
        {0, "100", "67", "90", false, ""},
        {0, "101,25", "67", "90", false, "information: Минимальный радиус 68 мм."},
        {0, "101,25", "68", "90", false, ""},
        {0, "100", "10", "90", true, ""},
        {0, "100", nullptr, "91", false, "information: Максимальный угол 90°."},
        {0, "100", nullptr, "91", true, "information: Угол отвода должен быть от 1° до 90°."},
        {0, "100", nullptr, "0", false, "information: Угол отвода должен быть от 1° до 90°."},
        {0, "100", nullptr, "0", true, "information: Угол отвода должен быть от 1° до 90°."},
        {0, "100", nullptr, "1", false, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        choose(elbows::sComboBox97, c.material);
        set({{elbows::sEdit119, c.angle}, {elbows::sEdit120, c.diameter}, {elbows::sEdit121, c.radius ? c.radius : "0"}});
        // The box is set in both directions on each pass, or a tick from a radius case would carry
        // over. While it is off, the 0 typed as radius is ignored.
        tick(elbows::sCheckBox46, c.radius != nullptr);
        const int before = grid().rowCount();
        press(elbows::sButton16);
        EXPECT_EQ(messages(), c.message) << c.material << " " << c.diameter << " " << c.angle;
        EXPECT_EQ(grid().rowCount() - before, *c.message ? 0 : 1) << c.diameter << " " << c.angle;
    }
}

TEST_F(RoundElbowNs, AngleCoefficientIdsSeamsAndPacking)
{
    // The price coefficient follows the angle by 15-degree bands.
    struct Id {
        int degrees;
        const char* id;
    };
    // Each band is tried at its first and last degree. The inserted row triples the price for one
    // id only, so if the calculation looked up another id the price would stay at plain and the
    // comparison would fail.
    for (const Id& c : {Id{1, "37"}, Id{15, "37"}, Id{16, "124"}, Id{30, "124"}, Id{31, "126"}, Id{45, "126"},
                        Id{46, "128"}, Id{60, "128"}, Id{61, "130"}, Id{75, "130"}, Id{76, "132"}, Id{90, "132"}}) {
        set(elbows::sEdit119, QString::number(c.degrees));
        // Neighbouring cases share an id, 1 and 15 both using 37; a row left from the previous
        // pass would already raise plain.
        kofSql(u"DELETE FROM KofAllIzd"_s);
        press(elbows::sButton16);
        const double plain = cell(col::UnitPrice, lastRow()).toDouble();
        kofSql(u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (%1, 0, 10000, 3)"_s.arg(nameOf(c.id)));
        press(elbows::sButton16);
        EXPECT_GT(cell(col::UnitPrice, lastRow()).toDouble(), plain) << c.degrees;
    }
    // The row for id 132 is still there after the loop and would distort the weld prices below.
    kofSql(u"DELETE FROM KofAllIzd"_s);

    // Black steel 2 mm welds its seams: 10 a metre x (6,28 x R / (360 / a) + 3,14 x D x seams).
    // D 200, R = D: the price without the weld is the same for every angle of one packing band.
    struct Seam {
        int degrees, seams;
        double packing;
    };
    set({{elbows::sEdit120, "200"}, {elbows::sEdit121, "200"}, {set::LabeledEdit161, "40"}});
    choose(elbows::sComboBox97, 2);
    auto& steel = set::TabStStFas.in(w());
    // Zero in column 1 takes the metal out of the price, leaving weld and work. At 30 degrees: 10
    // x (1,256 / 12 + 0,628) + 0,9 x 40 = 43,3, so 43.
    for (int r = 1; r < steel.rowCount(); ++r) steel.setCell(1, r, u"0"_s);
    // Seams and packing change at different angles, and the cases sit on either side of the steps:
    // 30 to 31 adds a seam at the same packing, 35 to 36 changes only the packing, 74 to 75 again
    // only the seams.
    for (const Seam& c : {Seam{30, 1, 1.5}, Seam{31, 2, 1.5}, Seam{35, 2, 1.5}, Seam{36, 2, 1.3}, Seam{56, 2, 1.2},
                          Seam{66, 2, 1.1}, Seam{74, 2, 1.1}, Seam{75, 3, 1.1}, Seam{81, 3, 1.0}}) {
        set(elbows::sEdit119, QString::number(c.degrees));
        press(elbows::sButton16);
        // As a double, a keeps the divisions below exact: 360 / 31 is 11,6, where whole numbers
        // would give 11.
        const double a = c.degrees;
        const double weld = 10 * (6.28 * 0.2 / (360 / a) + 3.14 * 0.2 * c.seams);
        EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(std::lround(weld + 0.9 * 40)))
            << c.degrees;
        // The base is D / 2 + R + 0,04. At 30 degrees: 0,34^2 x 0,2 / (3 / 1,5) = 0,01156, shown
        // as 0,012.
        const double volume = std::pow(0.1 + 0.2 + 0.04, 2) * 0.2 / ((90 / a) / c.packing);
        EXPECT_EQ(cell(col::Volume, lastRow()), QString::number(volume, 'f', 3).replace(u'.', u',')) << c.degrees;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundElbowNs, KeysSwitchSketchAndRadius)
{
    // after is the text expected once the key is handled; an empty focus means the key must not
    // move on to another control.
    struct Case {
        AnyControl control;
        const char *before, *key, *after;
        AnyControl focus;
    };
    const Case cases[] = {
        {elbows::sEdit119, "", "0", "1", ""},                    // the angle takes the quantity rule
        {elbows::sEdit119, "9", "Enter", "9", elbows::sEdit120},       //
        {elbows::sEdit120, "", "0", "", ""},                     // size: no leading zero, no separator
        {elbows::sEdit120, "1", ",", "1", ""},                   //
        {elbows::sEdit120, "100", "Enter", "100", elbows::sEdit114},   // the radius is disabled: straight on
        {elbows::sEdit114, "0", "0", "1", ""},                   //
        {elbows::sEdit114, "2", "Enter", "2", elbows::sComboBox97},    //
        {elbows::sEdit118, "", "-", "-", ""},                    // discount
        {elbows::sEdit118, "5", "Enter", "5", elbows::sButton16},      //
        {elbows::sComboBox97, "Оцинковка", "Enter", "Оцинковка", elbows::sEdit118},
        {elbows::sComboBox99, "Без соединения", "a", "Без соединения", ""},  // locked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeKey(c.control, c.before, c.key), (std::pair<std::string, std::string>{c.after, c.focus}))
            << c.control << " " << c.before << " " << c.key;
    }
    // The radius box opens the radius edit, which Enter in D then reaches; leaving D copies it there.
    tick(elbows::sCheckBox46);
    EXPECT_TRUE(elbows::sEdit121.in(w()).enabled());
    // Jumps recorded by the table above are wiped, so only the next Enter can satisfy the check.
    focused.clear();
    forms::deliverKey(elbows::sEdit120.in(w()), {forms::Key::Enter, {}});
    EXPECT_EQ(focused, elbows::sEdit121.str());
    set(elbows::sEdit120, u"250"_s);
    elbows::sEdit120.in(w()).onExit();
    EXPECT_EQ(elbows::sEdit121.in(w()).text(), u"250"_s);
    tick(elbows::sCheckBox46, false);
    EXPECT_FALSE(elbows::sEdit121.in(w()).enabled());

    // The switch: panels and the red "Нестандартный"; the sketch follows the typed angle exactly.
    EXPECT_TRUE(w().panel(u"sPanel37"_s).visible());
    EXPECT_FALSE(w().panel(u"sPanel12"_s).visible());
    EXPECT_EQ(elbows::sRadioButton2.in(w()).fontColor(), std::optional<quint32>(0xFF0000u));
    set(elbows::sEdit119, u"090"_s);
    // The angle is matched as text: "090" equals 90 as a number but still gets the 45 degree
    // sketch.
    elbows::sEdit119.in(w()).onKeyUp();
    EXPECT_EQ(picture(elbows::Image40), u"otkr45.gif"_s);
    set(elbows::sEdit119, u"90"_s);
    elbows::sEdit119.in(w()).onKeyUp();
    EXPECT_EQ(picture(elbows::Image40), u"otkr90.gif"_s);
    // The sketch is looked up again on each key-up, so deleting the file shows at once. SetUp
    // creates it anew for the next test.
    QFile::remove(data(u"pict/otkr90.gif"_s));
    elbows::sEdit119.in(w()).onKeyUp();
    EXPECT_EQ(picture(elbows::Image40), u"nopic2.gif"_s);
    elbows::sRadioButton1.in(w()).setChecked(true);
    EXPECT_TRUE(w().panel(u"sPanel12"_s).visible());
    EXPECT_FALSE(w().panel(u"sPanel37"_s).visible());
    EXPECT_EQ(elbows::sRadioButton2.in(w()).fontColor(), std::nullopt);
}

TEST_F(RoundElbowNs, OlderRowWithoutTheRadiusBoxComesBackTicked)
{
    set(elbows::sEdit120, u"200"_s);
    press(elbows::sButton16);
    ASSERT_EQ(messages(), "");
    const int row = lastRow();
    // Column 58 holds the state of the radius box, 0 when it is off. Blanking it imitates a row
    // saved without that state, which has to be read as ticked.
    grid().setCell(58, row, QString());
    // Going back to the standard panel first proves that selecting the row, and not leftover
    // state, brings the non-standard one back.
    elbows::sRadioButton1.in(w()).setChecked(true);
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool canSelect = true;
    grid().onSelectCell(1, row, canSelect);
    EXPECT_TRUE(elbows::sRadioButton2.in(w()).checked());
    EXPECT_TRUE(w().panel(u"sPanel37"_s).visible());
    EXPECT_TRUE(elbows::sCheckBox46.in(w()).checked());
    EXPECT_TRUE(elbows::sEdit121.in(w()).enabled());
    EXPECT_EQ(elbows::sEdit120.in(w()).text(), u"200"_s);
}

/*
 * Prices hoods by driving the form: texts go into edits, indices into lists, a button press runs
 * the calculation, and results are read back from the estimate grid, the message log and the
 * focus. The standard and non-standard panels have separate inputs and buttons, so price serves
 * the first, and priceNs the second once nonStandard has switched over. An answer to the height
 * question has to be queued before the press that raises it. The expected rows rest on the prices
 * entered in SetUp, so changing one price shifts the figures in several tests.
 */
#include "calc/grilles/grille_fixture.h"
#include "calc/hoods/controls.h"

#include <QFile>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 1000 a m2 (work 100, purchase 10 a kg); rail 20 at 100 a metre with corner 95
// at 12 (purchase 30 and 6); seal 50 a metre (purchase 20); waste 1. Labour: category 5 at 250 a m2,
// rails (16) at 30 a metre, seal (15) at 10 a metre.
class ExhaustHood : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "1000"}, {set::LabeledEdit156, "100"}, {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"},
             {set::LabeledEdit171, "12"},   {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "14"},  {set::l055, "10"},
             {set::sEdit122, "25"},         {set::sEdit67, "10"},         {set::sEdit188, "50"},        {set::sEdit68, "50"},
             {set::sEdit69, "20"}});
        // With a waste factor of 1 the three area columns of a row agree (0,663 three times), so
        // the area worked out by hand is also the one that is priced.
        w().coefficients.WasteRectFitting = 1;
    }
    // The defaults give a rail 20 base (ш20), a spigot with no joint (-) and the first material.
    // The hood type is not set here, so it stays as last chosen. Nothing is returned: callers look
    // at the last grid row or the messages. An H other than the recommended one raises a question.
    void price(const char* a, const char* b, const char* d, const char* h, int base = 0, int spigot = 8, int material = 0)
    {
        set({{hoods::LabeledEdit188, a}, {hoods::LabeledEdit189, b}, {hoods::LabeledEdit190, d}, {hoods::LabeledEdit191, h}});
        choose(hoods::ComboBox46, material);
        choose(hoods::sComboBox46, base);
        choose(hoods::sComboBox147, spigot);
        press(hoods::Button38);
    }
    // Needed before priceNs, which does not switch panels itself.
    void nonStandard()
    {
        hoods::sRadioButton14.in(w()).setChecked(true);
    }
    // Sets K and H but leaves A, B, C and D as the panel holds them, 400 x 400 and 200 x 200 at
    // the start. The type index counts from zero, so 1 is "Тип 2".
    void priceNs(const char* k, const char* h, int type, int base = 0, int spigot = 8, int material = 0)
    {
        set({{hoods::sEdit170, k}, {hoods::sEdit171, h}});
        choose(hoods::sComboBox146, type);
        choose(hoods::sComboBox148, material);
        choose(hoods::sComboBox149, base);
        choose(hoods::sComboBox150, spigot);
        press(hoods::sButton23);
    }
};

TEST_F(ExhaustHood, DefaultTakesTheRecommendedHeight)
{
    // 400 x 400: H = 300 is not the recommended 270; Yes takes 270. Type 1: the top opening stays at
    // D + 0,1 = 0,35 m, S = 0,66334 m2. Rail 20 with corner 95: 160 + 48; P = round(663,34 + 100 + 208)
    // = 971. Cost 10 x 0,66334 x 0,5 x 7,85 + 48 + 24 = 98,04; labour 48 + round(165,83) = 214; weight
    // 2,604 + 0,6 x 1,6 + 0,07 x 4; volume 0,4 x 0,37 x 0,4.
    ui.queue(u"yes"_s);
    // Pressed without price(), so the form's own starting values are what gets priced.
    press(hoods::Button38);
    EXPECT_EQ(messages(),
              "question: Рекомендуемая высота зонта H = 270 мм.\\nYes - Принять рекомендуемую, No - Оставить свою. -> yes");
    EXPECT_EQ(hoods::LabeledEdit191.in(w()).text(), u"270"_s);
    // Further figures follow from those above: 971 / 1,2 = 809,17; 971 / 0,66334 = 1463,80; 971 /
    // 98,04 = 9,90. The weight adds up as 2,604 + 0,96 + 0,28 = 3,844.
    EXPECT_EQ(columns1to32(grid(), 1),
              "Зонт вытяж. Тип 1 ш20/-|400x400|Ф250|Оцин.|0,5|1|шт.|270|1,60|4|0,00|0,663|0,663|0,663|971|971||971|971|"
              "809,17|809,17|98,04|214|1463,80|9,90|0,059|2,604|2,604|3,844|1002|10029|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 41=1,6 44=4");
    // Column 66 stores the accepted 270 rather than the 300 first in the field, and 71 holds the
    // index of the spigot list.
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=400 58=250 66=270 67=1 68=0 70=0 71=8 72=0 73=0 75=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10029S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vitzontsttip1.gif"_s);
    EXPECT_EQ(focused, hoods::LabeledEdit188.str());
}

TEST_F(ExhaustHood, RecommendedHeightQuestion)
{
    // A third of A + B to 10 mm, halves to even, at least 100 mm.
    struct Case {
        const char *a, *b;
        const char* recommended;
    };
    // (700 + 635) / 3 = 445 lies halfway and goes to the even ten, 440; (700 + 665) / 3 = 455 goes
    // up to 460; (100 + 100) / 3 gives 70, raised to 100. The typed 333 matches none of them, so
    // the question comes up in all three cases.
    for (const Case& c : {Case{"700", "635", "440"}, Case{"700", "665", "460"}, Case{"100", "100", "100"}}) {
        ui.clearMessages();
        ui.queue(u"yes"_s);
        price(c.a, c.b, "100", "333");
        EXPECT_EQ(hoods::LabeledEdit191.in(w()).text(), QString::fromUtf8(c.recommended)) << c.a << "+" << c.b;
        EXPECT_EQ(cell(col::Length, lastRow()), QString::fromUtf8(c.recommended));
    }
    // No keeps one's own height; below 100 mm it is refused and nothing is written.
    ui.clearMessages();
    ui.queue(u"no"_s);
    price("400", "400", "250", "280");
    EXPECT_EQ(cell(col::Length, lastRow()), u"280"_s);
    const int rows = grid().rowCount();
    ui.clearMessages();
    ui.queue(u"no"_s);
    // The question comes before the minimum check, so a refused 80 leaves two messages in this
    // order.
    price("400", "400", "250", "80");
    EXPECT_EQ(messages(), "question: Рекомендуемая высота зонта H = 270 мм.\\nYes - Принять рекомендуемую, No - Оставить свою. -> no\n"
                          "information: Минимальный размер H = 100 мм.");
    EXPECT_EQ(grid().rowCount(), rows);
    // The recommended height itself asks nothing; with the limits off nothing is asked at all.
    ui.clearMessages();
    price("400", "400", "250", "270");
    // Switches the size limits off for the rest of this test, which is why the same 80 that was
    // refused above now reaches the grid.
    menu(set::N12, true);
    price("400", "400", "250", "80");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, lastRow()), u"80"_s);
    // No queued answer may remain: a leftover would mean that one of the questions above was not
    // asked.
    EXPECT_FALSE(ui.answersLeft());
}

TEST_F(ExhaustHood, Limits)
{
    struct Case {
        const char *a, *b, *d;
        int spigot;
        const char* message;
    };
    // Values sit on both sides of a bound: D = 301 is refused against a smaller side of 300, while
    // D = 300 passes. In the first case D is 90, below the side of 99, so the side limit is what
    // trips.
    const Case cases[] = {
        {"99", "400", "90", 8, "information: Минимальный размер A,B 100 мм."},
        {"400", "6001", "250", 8, "information: Максимальный размер A,B 6000 мм."},
        {"400", "300", "301", 8, "error: Уменьшите диаметр D!"},
        {"400", "400", "149", 9, "information: Минимальный диаметр Резинового уплотнения 2, 150 мм."},
        {"400", "400", "99", 4,
         "information: Минимальный диаметр Фланца 2 из выбранного материала 100 мм.\\n"
         "1) Выберите Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {"400", "300", "300", 8, ""},
        {"100", "6000", "100", 8, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        // H = 300 is not the recommended height in the two passing cases (230 and 2030), so they
        // use this answer up. The refused ones stop before the question.
        ui.queue(u"no"_s);
        price(c.a, c.b, c.d, "300", 0, c.spigot);
        if (*c.message) {
            EXPECT_EQ(messages(), c.message) << c.a << " " << c.b << " " << c.d;
            EXPECT_EQ(grid().rowCount(), rows) << c.d;
            // Drops the unused answer, which would otherwise still be queued when the next case
            // asks its question.
            ui.clearAnswers();
        } else {
            // The messages are not compared here because an accepted case logs the height
            // question. One new row means that a rail base and a plain spigot bring no companion
            // row.
            EXPECT_EQ(grid().rowCount(), rows + 1) << c.a;
        }
    }
}

TEST_F(ExhaustHood, ThinSheetMakesTheSpigotsJoints)
{
    // A seal on galvanised writes its hidden row first; on steel 2 mm it is neither made nor named, and
    // the star is named only on thin sheet; "Сталь 2,5 мм" counts as thin.
    price("400", "400", "250", "270", 1, 9);
    EXPECT_EQ(messages(), "");
    // The seal takes row 1 and pushes the hood to row 2, so code that looks for the hood must use
    // the last row.
    EXPECT_EQ(cell(col::Name, 1), u"Рез. уплотнитель"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Зонт вытяж. Тип 1 -/упл."_s);
    struct Case {
        int spigot, material;
        const char* name;
    };
    for (const Case& c : {Case{9, 9, "Зонт вытяж. Тип 1 -/-"}, Case{0, 9, "Зонт вытяж. Тип 1 -/-"}, Case{0, 3, "Зонт вытяж. Тип 1 -/зв."},
                          Case{10, 19, "Зонт вытяж. Тип 1 -/-"}, Case{10, 8, "Зонт вытяж. Тип 1 -/отб."}}) {
        const int rows = grid().rowCount();
        price("400", "400", "250", "270", 1, c.spigot, c.material);
        // A single new row shows that no seal row was written, even where index 9 asks for a seal.
        EXPECT_EQ(grid().rowCount(), rows + 1) << c.material;
        EXPECT_EQ(cell(col::Name, lastRow()), QString::fromUtf8(c.name)) << c.spigot << " " << c.material;
    }
}

TEST_F(ExhaustHood, DefaultFlangeOfTheBaseByItsOuterSize)
{
    // A = 996 on 0,7 mm sheet gives a flange of 999 mm (angle 25), A = 997 one of 1000 mm (angle 32).
    price("996", "400", "250", "470", 11);
    // No question is expected, since 470 is the recommended height for both widths: 1396 / 3 and
    // 1397 / 3 both round to 470.
    EXPECT_EQ(messages(), "");
    const int first = lastRow();
    EXPECT_EQ(cell(col::Name, first - 1), u"Фланец"_s);
    // The flange is 3 mm larger than the hood on both sides: 996 x 400 becomes 999 x 403.
    EXPECT_EQ(cell(col::Size1, first - 1), u"999x403"_s);
    EXPECT_EQ(cell(col::Name, first), u"Зонт вытяж. Тип 1 у25/-"_s);
    price("997", "400", "250", "470", 11);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Size1, lastRow() - 1), u"1000x403"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Зонт вытяж. Тип 1 у32/-"_s);
    // Height 0 hides the flange row from view although it remains in the grid, so row counts and
    // row indices still include it.
    EXPECT_EQ(grid().rowHeight(lastRow() - 1), 0);
}

TEST_F(ExhaustHood, TypesTwoAndThreeDifferOnlyInNameAndSketch)
{
    // price() leaves this list alone, so the choice holds for the next press. H = 300 is the
    // recommended height for 500 + 400 and raises no question.
    choose(hoods::sComboBox145, 1);
    price("500", "400", "250", "300");
    choose(hoods::sComboBox145, 2);
    price("500", "400", "250", "300");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 2), u"Зонт вытяж. Тип 3 ш20/-"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"vitzontsttip3.gif"_s);
    for (int c : {col::AreaOne, col::UnitPrice, col::Cost}) EXPECT_EQ(cell(c, 1), cell(c, 2)) << c;
    EXPECT_TRUE(hoods::Image45.in(w()).pictureFile().endsWith(u"vitzontsttip3.gif"_s));
}

TEST_F(ExhaustHood, NonStandardWithSeal)
{
    // Type 2, K = 160 with a seal, H = 300 kept (No). Rail band 30 mm: S = 0,61020 m2; seal
    // round(50 x 0,5024) = 25; P = round(610,20 + 100 + 208 + 25) = 943; labour 5 + 48 + 153 = 206;
    // cost 10 x 0,6102 x 3,925 + 72 + 20 x 0,5024 = 106,00.
    nonStandard();
    ui.queue(u"no"_s);
    priceNs("160", "300", 1, 0, 9);
    EXPECT_EQ(messages(), "question: Рекомендуемая высота зонта H = 270 мм.\\nYes - Принять рекомендуемую, No - Оставить свою. -> no");
    // The seal's length is the circumference, 3,14 x 160 = 502,4 mm, and its purchase 20 x 0,5024
    // = 10,05. Its 25 is also part of the hood's 943 below.
    EXPECT_EQ(columns1to32(grid(), 1),
              "Рез. уплотнитель|Ф160||Резина||1|шт.|502,4|||||||25|25||25|25|||10,05|||2,49|||||1441|10030|11223344");
    // Keeping H = 300 shows in the volume: 0,4 x 0,4 x (0,3 + 0,1) = 0,064. The labour of 5 is the
    // seal, 0,5024 m at 10.
    EXPECT_EQ(columns1to32(grid(), 2),
              "Зонт вытяж. Тип 2 ш20/упл.|400x400|(200x200) Ф160|Оцин|0,5|1|шт.|300|1,60|4|0,00|0,610|0,610|0,610|943|943||943|943|"
              "785,83|785,83|106,00|206|1545,40|8,90|0,064|2,395|2,395|3,635|1002|10029|00002075");
    EXPECT_EQ(cell(col::PanelKind, 2), u"n"_s);
    EXPECT_EQ(filled(grid(), 2, 55, 83),
              "55=400 56=400 57=200 58=200 59=0 60=0 61=50 62=0 63=0 64=50 65=160 66=300 67=1 68=0 70=0 71=9 72=1 73=0 75=0");
    EXPECT_TRUE(cell(col::Article, 2).startsWith(u"10029N"_s));
    EXPECT_EQ(cell(col::Picture, 2), u"vitzontnesttip2.gif"_s);
    EXPECT_EQ(focused, hoods::sEdit164.str());
}

TEST_F(ExhaustHood, NonStandardTypeSixAndLimits)
{
    nonStandard();
    EXPECT_TRUE(hoods::sComboBox146.in(w()).enabled());
    EXPECT_FALSE(hoods::sComboBox145.in(w()).enabled());
    EXPECT_FALSE(hoods::sEdit168.in(w()).enabled());
    choose(hoods::sComboBox146, 5);
    EXPECT_TRUE(hoods::sEdit168.in(w()).enabled());
    EXPECT_TRUE(hoods::sLabel721.in(w()).enabled());
    set(hoods::sEdit168, u"050"_s);
    priceNs("125", "270", 5);
    EXPECT_EQ(messages(), "");
    // For type 6 the length cell also carries E and F, with the typed "050" shown as the number
    // 50.
    EXPECT_EQ(cell(col::Length, 1), u"L=270 E=50 F=50"_s);
    EXPECT_EQ(cell(col::Name, 1), u"Зонт вытяж. Тип 6 ш20/-"_s);
    // Column 61 keeps E as typed, leading zero included, unlike the length cell.
    EXPECT_EQ(filled(grid(), 1, 59, 64), "59=-1 60=-1 61=050 62=-1 63=-1 64=50");
    choose(hoods::sComboBox146, 1);
    EXPECT_FALSE(hoods::sEdit169.in(w()).enabled());
    // Closing E does not erase its text, so it is there again when type 6 comes back.
    EXPECT_EQ(hoods::sEdit168.in(w()).text(), u"050"_s);
    struct Case {
        const char *c, *d, *k;
        const char* message;
    };
    // A and B stay at 400 throughout. C and D of 500 exceed both and are refused, 400 x 500 is
    // accepted, and 155 is the smallest size allowed.
    const Case cases[] = {
        {"154", "200", "125", "information: Минимальный размер C,D 155 мм."},
        {"500", "500", "125", "error: Не выполняется следующее условие: ( A>C или B>D )"},
        {"400", "500", "125", ""},
        {"155", "155", "125", ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        set({{hoods::sEdit166, c.c}, {hoods::sEdit167, c.d}});
        priceNs(c.k, "270", 1);
        EXPECT_EQ(messages(), c.message) << c.c << " " << c.d;
        EXPECT_EQ(grid().rowCount(), *c.message ? rows : rows + 1) << c.c;
    }
}

TEST_F(ExhaustHood, PanelsAndSketches)
{
    // The radio buttons switch panels and type lists; a missing sketch there is reported and the old
    // one stays, while a type list falls back silently; E and F follow the type, not the sketch.
    nonStandard();
    EXPECT_FALSE(w().panel(u"sPanel18"_s).visible());
    EXPECT_TRUE(w().panel(u"sPanel43"_s).visible());
    EXPECT_TRUE(hoods::Image45.in(w()).pictureFile().endsWith(u"vitzontnesttip1.gif"_s));
    // ASSERT ends the test if the file cannot be removed, since the fallback checks below mean
    // nothing while the sketch exists.
    ASSERT_TRUE(QFile::remove(data(u"pict/vitzontnesttip6.gif"_s)));
    choose(hoods::sComboBox146, 5);
    EXPECT_TRUE(hoods::Image45.in(w()).pictureFile().endsWith(u"nopic2.gif"_s));
    EXPECT_TRUE(hoods::sEdit169.in(w()).enabled());
    // With the fallback picture gone too, choosing type 6 finds no image at all, yet E and F must
    // still open and no message may appear.
    ASSERT_TRUE(QFile::remove(data(u"pict/nopic2.gif"_s)));
    choose(hoods::sComboBox146, 1);
    EXPECT_FALSE(hoods::sEdit169.in(w()).enabled());
    choose(hoods::sComboBox146, 5);
    EXPECT_TRUE(hoods::sEdit169.in(w()).enabled());
    EXPECT_EQ(messages(), "");
    hoods::sRadioButton13.in(w()).setChecked(true);
    EXPECT_TRUE(w().panel(u"sPanel18"_s).visible());
    EXPECT_TRUE(hoods::sComboBox145.in(w()).enabled());
    // Going back to the standard panel does not close F; the type list does that.
    EXPECT_TRUE(hoods::sEdit169.in(w()).enabled());
    // Type 6 is still selected and both its pictures are deleted, so this switch is the one that
    // reports the missing file.
    hoods::sRadioButton14.in(w()).setChecked(true);
    EXPECT_EQ(messages(), "error: Не найден файл изображения!");
}

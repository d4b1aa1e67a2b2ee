// The adapters with a round branch: both panels of the rectangular and of the round tab, their
// connections, limits, the plate kind, and the tabs' own controls.
#include "calc/plates/plate_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm: 100 a kg; round fittings 300 a m2 and 50 of work, rectangular fittings 500 a m2
// and 40 of work; branch work 20; flanging 5 a side and 10 a metre; the non-standard coefficient
// 1,2; rail 20 at 25 a metre with corners at 3 (65) and 4 (95).
class RoundBranchAdapters : public PlateTest {
public:
    void SetUp() override
    {
        PlateTest::SetUp();
        set({{set::l055, "100"},          {set::LabeledEdit118, "300"}, {set::LabeledEdit159, "50"}, {set::LabeledEdit112, "500"},
             {set::LabeledEdit156, "40"}, {set::LabeledEdit193, "20"},  {set::sEdit122, "5"},        {set::sEdit188, "10"},
             {set::sEdit106, "1,2"},      {set::LabeledEdit124, "25"},  {set::LabeledEdit125, "3"},  {set::LabeledEdit171, "4"},
             {set::sEdit68, "20"},        {set::sEdit69, "10"},         {set::sEdit98, "1"}});
    }
    // The grid's rows after a press, and the message it showed.
    struct Outcome {
        int rows;
        std::string message;
    };
    Outcome pressed(calc::ButtonName button)
    {
        ui.clearMessages();
        const int before = grid().rowCount();
        press(button);
        return {grid().rowCount() - before, messages()};
    }
    std::string info(const char* text) const { return *text ? "information: " + std::string(text) : ""; }
    QString picture(calc::ImageName image) const
    {
        const QString file = w().image(nameOf(image)).pictureFile();
        return file.mid(file.indexOf(u"/Data/"_s) + 6);
    }
};

TEST_F(RoundBranchAdapters, RoundStandardWorkedRow)
{
    // D 200, d 100: collar 60, spigot 100; S = 0,0314 + 0,0314 + 0,03768 = 0,10048; price
    // round(0,10048 x 300 + 20 + 50 + 10 x 3,14 x 0,1) = 103; labour round(200 x 0,10048) = 20;
    // cost 100 x 0,10048 x 1,2 x 7,85 x 0,5 = 47,33.
    press(adapters::sButton36);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Адаптер с врезкой 90° -/-|Ф200|Ф100|Оцин.|0,5|1|шт.|Нвр=100 Lад=60||||0,100|0,100|0,121|103|103||103|103|"
              "85,83|85,83|47,33|20|1025,08|2,18|0,006|0,394|0,473|0,394|1000|10052|00002075");
    EXPECT_EQ(cell(col::PanelKind, 1), u""_s);
    EXPECT_EQ(cell(col::Picture, 1), u"adaptkr.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10052S"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=100 57=1 58=0 60=8 61=8 62=0 64=0");
}

TEST_F(RoundBranchAdapters, RoundStandardCollarAndSpigotBands)
{
    for (const auto& [bigD, d, length] :
         {std::tuple{"499", "100", "Нвр=100 Lад=60"}, std::tuple{"500", "100", "Нвр=100 Lад=80"},
          std::tuple{"800", "450", "Нвр=100 Lад=80"}, std::tuple{"801", "451", "Нвр=137 Lад=100"},
          std::tuple{"3000", "2970", "Нвр=137 Lад=100"}}) {
        set({{adapters::sEdit238, bigD}, {adapters::sEdit239, d}});
        press(adapters::sButton36);
        EXPECT_EQ(cell(col::Length, lastRow()).toStdString(), length) << bigD << " " << d;
    }
    // D below d + 30 is refused, unless the limits are off.
    set({{adapters::sEdit238, "129"}, {adapters::sEdit239, "100"}});
    EXPECT_EQ(pressed(adapters::sButton36).message, info("Минимальный диаметр D = 130 мм."));
    menu(set::N12, true);
    EXPECT_EQ(pressed(adapters::sButton36).rows, 1);
}

TEST_F(RoundBranchAdapters, RoundStandardConnections)
{
    // Two seals on thin sheet: the branch's row (Ф d) before the end's (Ф D), labels "упл.".
    set({{adapters::sEdit238, "400"}, {adapters::sEdit239, "200"}});
    choose(adapters::sComboBox191, 9);
    choose(adapters::sComboBox192, 9);
    EXPECT_EQ(pressed(adapters::sButton36).rows, 3);
    EXPECT_EQ(cell(col::Size1, 1), u"Ф200"_s);
    EXPECT_EQ(cell(col::Size1, 2), u"Ф400"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Адаптер с врезкой 90° упл./упл."_s);
    // "Сталь 1,2 мм" takes no seal and shows "-"; "Сталь 2,5 мм" is thin sheet and takes it.
    choose(adapters::sComboBox190, 7);
    EXPECT_EQ(pressed(adapters::sButton36).rows, 1);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Адаптер с врезкой 90° -/-"_s);
    choose(adapters::sComboBox190, 3);
    EXPECT_EQ(pressed(adapters::sButton36).rows, 3);
    // The default flange on d 100 is black sheet 2 mm, on D 500 angle 25x25 with its metres.
    choose(adapters::sComboBox190, 0);
    set({{adapters::sEdit238, "500"}, {adapters::sEdit239, "100"}});
    choose(adapters::sComboBox191, 1);
    choose(adapters::sComboBox192, 1);
    EXPECT_EQ(pressed(adapters::sButton36).rows, 3);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Адаптер с врезкой 90° ф(у25)/ф(с2)"_s);
    EXPECT_FALSE(cell(51, lastRow()).isEmpty());
    EXPECT_EQ(cell(col::FlangeAngleMetres, lastRow()), cell(51, lastRow()));
    // The separator is no material.
    choose(adapters::sComboBox190, 2);
    EXPECT_EQ(pressed(adapters::sButton36).message, info("Введены не все данные!"));
}

TEST_F(RoundBranchAdapters, RoundNonStandardWorkedRow)
{
    // D 400, d 200, H 100, a 45, L 100: S = 0,1256 + 3,14 x 0,2 x (0,12 + 0,2 / tan 0,785) + 0,1256
    // = 0,45226; price round(0,45226 x 300 x 1,2 + 20 + 50 + 10 x 3,14 x 0,2) = 239; cost
    // 100 x 0,45226 x 1,2 x 7,85 x 0,5 = 213,01; labour round(200 x 0,45226) = 90.
    press(adapters::sButton41);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Адаптер с врезкой 45° -/-"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Hвр=100 Lад=100"_s);
    EXPECT_EQ(cell(col::Size1, 1) + u'|' + cell(col::Size2, 1), u"Ф400|Ф200"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,452"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,077"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"239"_s);
    EXPECT_EQ(cell(col::Cost, 1), u"213,01"_s);
    EXPECT_EQ(cell(col::Labour, 1), u"90"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1) + u'|' + cell(col::MaterialCode, 1), u"1000|00002075"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"adkrvr45.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10052N"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=200 57=100 58=45 59=-1 60=100 61=1 62=1 63=0 65=8 66=8 67=0 69=0");
    // Only the text "90" is the 90-degree picture.
    set(adapters::sEdit276, u"90"_s);
    press(adapters::sButton41);
    EXPECT_EQ(cell(col::Picture, lastRow()), u"adkrvr90.gif"_s);
}

TEST_F(RoundBranchAdapters, RoundNonStandardLimits)
{
    struct Case {
        const char *angle, *bigD, *d, *h, *l;
        int material, branch, end;
        const char* message;
    };
    for (const Case& c : {
             Case{"45", "400", "200", "100", "100", 0, 8, 8, ""},
             Case{"44", "400", "200", "100", "100", 0, 8, 8, "Угол должен быть в пределах 45-90 градусов."},
             Case{"90", "400", "200", "20", "100", 0, 8, 8, "Минимальная длина H = 50 мм."},
             Case{"90", "400", "200", "50", "100", 0, 8, 8, ""},
             Case{"90", "400", "3", "0", "100", 0, 8, 8, "При Н = 0 мм, минимальный диаметр d = 0 мм или d = 5 мм."},
             Case{"90", "400", "60", "100", "100", 3, 8, 8, ""},
             Case{"90", "400", "100", "100", "100", 2, 8, 8, "Минимальный диаметр d = 130 мм."},
             Case{"90", "229", "200", "100", "100", 0, 8, 8, "Минимальный диаметр D = 230 мм."},
             Case{"90", "3000", "2980", "100", "100", 0, 8, 8, "Минимальный диаметр D = 3010 мм."},
             Case{"90", "3050", "2980", "100", "100", 0, 8, 8, "Максимальный диаметр d или D = 3000 мм."},
             Case{"90", "400", "200", "100", "49", 0, 8, 8, "Минимальная длина L = 50 мм;"},
             Case{"90", "400", "140", "100", "100", 0, 9, 8,
                  "Минимальный диаметр Резинового уплотнения на врезке 2 150 мм."},
             Case{"90", "140", "100", "100", "100", 0, 8, 9,
                  "Минимальный диаметр Резинового уплотнения на пластине 1 150 мм."},
             Case{"90", "1001", "200", "100", "100", 0, 8, 4,
                  "Максимальный диаметр Фланца 1 из выбранного материала 1000 мм.\\n1) Выберите Флан.(по умолчанию) "
                  "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
         }) {
        set({{adapters::sEdit276, c.angle}, {adapters::sEdit271, c.bigD}, {adapters::sEdit272, c.d}, {adapters::sEdit275, c.h}, {adapters::sEdit277, c.l}});
        choose(adapters::sComboBox213, c.material);
        choose(adapters::sComboBox211, c.branch);
        choose(adapters::sComboBox212, c.end);
        const Outcome o = pressed(adapters::sButton41);
        EXPECT_EQ(o.message, info(c.message)) << c.bigD << " " << c.d;
        EXPECT_EQ(o.rows, *c.message ? 0 : 1 + (c.branch == 9) + (c.end == 9)) << c.bigD << " " << c.d;
    }
}

TEST_F(RoundBranchAdapters, RoundPlates)
{
    // The plate kind switches the collar off; a plate with a connection on D is refused, also with
    // the limits off.
    choose(adapters::sComboBox214, 0);
    EXPECT_FALSE(adapters::sCheckBox21.in(w()).checked());
    EXPECT_FALSE(adapters::sEdit277.in(w()).enabled());
    menu(set::N12, true);
    choose(adapters::sComboBox212, 0);
    EXPECT_EQ(pressed(adapters::sButton41).message, info("У Пластины Вид соединения 1 должен быть Без соединения."));
    menu(set::N12, false);
    choose(adapters::sComboBox212, 8);
    // A plain plate D 500 from its square blank: price round(100 x 0,25 x 7,9 x 0,5 x 1,8 + 0,5 x 3,14 x 50
    // + 6 x 0,5) = 259, cost 100 x 0,25 x 7,9 x 0,5 = 98,75, actual area 0,25 x 1,2.
    set({{adapters::sEdit271, "500"}, {adapters::sEdit272, "0"}, {adapters::sEdit275, "0"}});
    EXPECT_EQ(pressed(adapters::sButton41).rows, 1);
    EXPECT_EQ(cell(col::Name, 1), u"Пластина"_s);
    EXPECT_EQ(cell(col::Size2, 1), u""_s);
    EXPECT_EQ(cell(col::AreaActual, 1), u"0,300"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"259"_s);
    EXPECT_EQ(cell(col::Cost, 1), u"98,75"_s);
    // With a hole and with a spigot.
    set(adapters::sEdit272, u"200"_s);
    press(adapters::sButton41);
    EXPECT_EQ(cell(col::Name, 2), u"Пластина с отверстием"_s);
    set(adapters::sEdit275, u"100"_s);
    choose(adapters::sComboBox211, 0);
    press(adapters::sButton41);
    EXPECT_EQ(cell(col::Name, 3), u"Пластина с врезкой 45° зв."_s);
    EXPECT_EQ(cell(col::Length, 3), u"Hвр=100"_s);
}

TEST_F(RoundBranchAdapters, RectStandardWorkedRow)
{
    // A 200 x 200, D 100, rail 20 with corners 65: S = 0,04 + 0,8 x 0,03 + 3,14 x 0,1 x 0,1 = 0,0954;
    // rails 25 x 0,8 + 3 x 4 = 32; flanging 5 x 0,8 + 10 x 3,14 x 0,1 = 7,14; price
    // round(0,0954 x 500 + 32 + 20 + 40 + 7,14) = 147; cost 100 x 0,0954 x 1,2 x 7,85 x 0,5 + 30 x 0,8
    // + 5 x 4 = 88,93; labour round(0,8 x 30) + round(0,0954 x 250) = 48.
    press(adapters::sButton35);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Адаптер с врезкой 90° ш20/-|200x200|Ф100|Оцин.|0,5|1|шт.|Нвр=100 Lад=30|0,80|4|0,00|0,095|0,095|0,114|147|"
              "147||147|147|122,50|122,50|88,93|48|1540,88|1,65|0,008|0,374|0,449|1,134|1002|10051|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 48), "33=00000353 34=00000352 41=0,8 43=4");
    EXPECT_EQ(cell(col::Picture, 1), u"adapt.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10051S"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=200 57=100 58=1 59=0 61=8 62=0 64=0 67=0 68=1");
}

TEST_F(RoundBranchAdapters, RectStandardSheetsAndLimits)
{
    // The branch's seal: "Сталь 2,5 мм" is thin sheet and takes it, "Нерж. 2 мм" does not.
    choose(adapters::sComboBox189, 9);
    set({{adapters::sEdit235, "300"}, {adapters::sEdit236, "300"}, {adapters::sEdit237, "200"}});
    choose(adapters::sComboBox188, 3);
    EXPECT_EQ(pressed(adapters::sButton35).rows, 2);
    EXPECT_EQ(cell(col::Name, 2), u"Адаптер с врезкой 90° ш20/упл."_s);
    EXPECT_TRUE(cell(33, 1).isEmpty());
    choose(adapters::sComboBox188, 19);
    EXPECT_EQ(pressed(adapters::sButton35).rows, 1);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Адаптер с врезкой 90° ш20н/-"_s);
    // Sides against D and 6000 mm; the separator; the plate's end connection even with the limits off.
    choose(adapters::sComboBox188, 0);
    choose(adapters::sComboBox189, 8);
    for (const auto& [a, d, message] :
         {std::tuple{"200", "200", ""}, std::tuple{"199", "200", "Минимальный размер A = 200 мм."},
          std::tuple{"6000", "200", ""}, std::tuple{"6001", "200", "Максимальный размер A,B 6000 мм."}}) {
        set({{adapters::sEdit235, a}, {adapters::sEdit237, d}});
        EXPECT_EQ(pressed(adapters::sButton35).message, info(message)) << a;
    }
    set(adapters::sEdit235, u"300"_s);
    choose(adapters::sComboBox188, 2);
    EXPECT_EQ(pressed(adapters::sButton35).message, info("Введены не все данные!"));
    choose(adapters::sComboBox188, 0);
    adapters::sComboBox196.in(w()).setItemIndex(0);
    menu(set::N12, true);
    EXPECT_EQ(pressed(adapters::sButton35).message, info("У Пластины Вид соединения 1 должен быть Без соединения."));
    choose(adapters::sComboBox187, 1);
    EXPECT_EQ(pressed(adapters::sButton35).rows, 1);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Пластина с врезкой -"_s);
    EXPECT_EQ(cell(col::Length, lastRow()), u"Нвр=100"_s);
}

TEST_F(RoundBranchAdapters, RectNonStandardWorkedRow)
{
    // A 400 x 400, D 200, H 100, C 45, L 100, rail 20 with corners 95: S = 0,16 + 1,6 x 0,1
    // + 3,14 x 0,2 x (0,12 + 0,2 / tan 0,785) = 0,52106; price round(0,52106 x 500 x 1,2 + 25 x 1,6
    // + 4 x 4 + 20 + 40 + 10 x 3,14 x 0,2 + 5 x 1,6) = 443; cost 100 x 0,52106 x 1,5 x 7,85 x 0,5
    // + 30 x 1,6 + 6 x 4 = 378,77; labour round(1,6 x 30) + round(0,52106 x 250) = 178.
    press(adapters::sButton37);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Адаптер с врезкой 45° ш20/-"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Hвр=100 Lад=100"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"443"_s);
    EXPECT_EQ(cell(col::Cost, 1), u"378,77"_s);
    EXPECT_EQ(cell(col::Labour, 1), u"178"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 48), "33=00000353 34=00000480 41=1,6 44=4");
    EXPECT_EQ(cell(col::Picture, 1), u"adpr45.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10051N"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83),
              "55=400 56=400 57=200 58=100 59=45 60=-1 61=-1 62=100 63=1 64=1 65=0 67=8 68=0 69=0 71=0");
    // No hole and no spigot: the adapter without a hole, no column 3.
    set({{adapters::sEdit244, "0"}, {adapters::sEdit247, "0"}});
    press(adapters::sButton37);
    EXPECT_EQ(cell(col::Name, 2), u"Адаптер без отверстия ш20"_s);
    EXPECT_EQ(cell(col::Size2, 2), u""_s);
    // A plate with the spigot takes the plate's price a m2 (the round fittings' 300), no collar:
    // S = 0,52106 - 0,16 = 0,36106; round(0,36106 x 300 x 1,2 + 20 + 10 x 3,14 x 0,2) = 156.
    set({{adapters::sEdit244, "200"}, {adapters::sEdit247, "100"}});
    choose(adapters::sComboBox197, 0);
    choose(adapters::sComboBox195, 1);
    press(adapters::sButton37);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 3), u"Пластина с врезкой 45° -"_s);
    EXPECT_EQ(cell(col::AreaOne, 3), u"0,361"_s);
    EXPECT_EQ(cell(col::UnitPrice, 3), u"156"_s);
}

TEST_F(RoundBranchAdapters, RectNonStandardLimits)
{
    struct Case {
        const char *a, *b, *d, *h, *c, *l;
        int material, end, kind;
        const char* message;
    };
    for (const Case& c : {
             Case{"400", "400", "200", "100", "44", "100", 0, 0, 1, "Угол должен быть в пределах 45-90 градусов."},
             Case{"400", "400", "200", "100", "90", "100", 0, 0, 1, ""},
             Case{"400", "400", "200", "20", "45", "100", 0, 0, 1, "Минимальная длина H = 50 мм."},
             Case{"400", "400", "3", "0", "45", "100", 0, 0, 1, "При Н = 0 мм, минимальный диаметр 0 мм или 5 мм."},
             Case{"400", "400", "60", "100", "45", "100", 3, 0, 1, ""},
             Case{"400", "400", "100", "100", "45", "100", 2, 0, 1, "Минимальный диаметр D=130 мм."},
             Case{"1000", "400", "200", "100", "45", "24", 0, 0, 1, "Минимальная длина L = 25 мм при данном соединении."},
             Case{"1000", "400", "200", "100", "45", "25", 0, 0, 1, ""},
             Case{"1001", "400", "200", "100", "45", "34", 0, 0, 1, "Минимальная длина L = 35 мм при данном соединении."},
             Case{"1001", "400", "200", "100", "45", "35", 0, 0, 1, ""},
             Case{"400", "400", "200", "100", "45", "9", 0, 1, 1, "Минимальная длина L = 10 мм при данном соединении."},
             Case{"199", "400", "200", "100", "45", "100", 0, 0, 1, "Минимальный размер A = 200 мм."},
             Case{"29", "400", "0", "0", "45", "100", 0, 0, 1, "Минимальный размер A = 30 мм."},
             Case{"400", "6001", "200", "100", "45", "100", 0, 0, 1, "Максимальный размер A,B 6000 мм."},
             Case{"5000", "1500", "0", "0", "45", "100", 0, 1, 0, ""},
             Case{"5000", "1501", "0", "0", "45", "100", 0, 1, 0, "Максимальные размеры B = 1500 мм, A = 5000 мм."},
             Case{"400", "400", "200", "100", "45", "100", 0, 0, 0, "У Пластины Вид соединения 1 должен быть Без соединения."},
         }) {
        set({{adapters::sEdit242, c.a}, {adapters::sEdit243, c.b}, {adapters::sEdit244, c.d}, {adapters::sEdit247, c.h}, {adapters::sEdit248, c.c}});
        choose(adapters::sComboBox197, c.kind);
        set(adapters::sEdit249, nameOf(c.l));
        choose(adapters::sComboBox193, c.material);
        choose(adapters::sComboBox195, c.end);
        const Outcome o = pressed(adapters::sButton37);
        EXPECT_EQ(o.message, info(c.message)) << c.a << " " << c.d << " " << c.l;
        EXPECT_EQ(o.rows, *c.message ? 0 : 1) << c.a << " " << c.d << " " << c.l;
    }
}

// A material other than galvanised unticks the manual zinc thickness before the limits are checked,
// so also a run the limits refuse leaves it off.
TEST_F(RoundBranchAdapters, StainlessUnticksTheManualZincAlsoWhenRefused)
{
    struct Case {
        calc::ButtonName button;
        calc::ListName material;
        calc::EditName edit;
        const char* value;
    };
    for (const Case& c : {Case{adapters::sButton37, adapters::sComboBox193, adapters::sEdit248, "44"}, Case{adapters::sButton35, adapters::sComboBox188, adapters::sEdit235, "50"},
                          Case{adapters::sButton41, adapters::sComboBox213, adapters::sEdit276, "44"}, Case{adapters::sButton36, adapters::sComboBox190, adapters::sEdit238, "110"}}) {
        calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
        tick(set::CheckBox55);
        choose(c.material, 1);
        set(c.edit, QString::fromUtf8(c.value));
        const Outcome o = pressed(c.button);
        EXPECT_NE(o.message, "") << c.button;
        EXPECT_EQ(o.rows, 0) << c.button;
        EXPECT_FALSE(set::CheckBox55.in(w()).checked()) << c.button;
    }
}

TEST_F(RoundBranchAdapters, ARefusedFlangeLeavesTheEstimate)
{
    // A small adapter without a branch whose angle frame the rectangular flange refuses (sides
    // below 50 mm): its message, and neither the estimate nor the grid's rows change.
    press(adapters::sButton36);
    const int rows = grid().rowCount();
    set({{adapters::sEdit242, "40"}, {adapters::sEdit243, "40"}, {adapters::sEdit244, "0"}, {adapters::sEdit247, "0"}});
    choose(adapters::sComboBox195, 6);
    const Outcome o = pressed(adapters::sButton37);
    EXPECT_EQ(o.rows, 0);
    EXPECT_NE(o.message.find("50"), std::string::npos) << o.message;
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_EQ(cell(col::ProductType, 1), u"10052"_s);
    // The same in edit mode: the selected row stays as it was.
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool canSelect = true;
    grid().onSelectCell(1, 1, canSelect);
    grid().setRow(1);
    set({{adapters::sEdit242, "40"}, {adapters::sEdit243, "40"}, {adapters::sEdit244, "0"}, {adapters::sEdit247, "0"}});
    w().radio(u"sRadioButton22"_s).setChecked(true);
    choose(adapters::sComboBox195, 6);
    EXPECT_EQ(pressed(adapters::sButton37).rows, 0);
    EXPECT_EQ(cell(col::ProductType, 1), u"10052"_s);
    EXPECT_EQ(cell(col::Name, 1), u"Адаптер с врезкой 90° -/-"_s);
}

TEST_F(RoundBranchAdapters, PanelsKindsAndSketches)
{
    for (const auto& [standardRadio, otherRadio, standard, other] :
         {std::tuple{"sRadioButton21", "sRadioButton22", "sPanel54", "sPanel56"},
          std::tuple{"sRadioButton25", "sRadioButton26", "sPanel55", "sPanel60"}}) {
        const auto visible = [this](auto name) { return w().control(nameOf(name)).visible(); };
        EXPECT_TRUE(visible(standard) && !visible(other)) << standard;
        w().radio(nameOf(otherRadio)).setChecked(true);
        EXPECT_TRUE(!visible(standard) && visible(other)) << other;
        EXPECT_EQ(w().radio(nameOf(otherRadio)).color(), std::optional<quint32>(0xFF0000u));
        w().radio(nameOf(standardRadio)).setChecked(true);
        EXPECT_TRUE(visible(standard) && !visible(other)) << standard;
        EXPECT_FALSE(w().radio(nameOf(otherRadio)).color().has_value());
    }
    // The L switch set by program code: a plate without collar, the sketch follows.
    tick(adapters::sCheckBox15, false);
    EXPECT_FALSE(adapters::sEdit249.in(w()).enabled());
    EXPECT_EQ(adapters::sComboBox197.in(w()).itemIndex(), 0);
    EXPECT_EQ(picture(adapters::Image69), u"pict/plpr45.gif"_s);
    tick(adapters::sCheckBox15, true);
    EXPECT_TRUE(adapters::sEdit249.in(w()).enabled());
    EXPECT_EQ(adapters::sComboBox197.in(w()).itemIndex(), 1);
    // The refresh's file table for both panels: kind, H "0", the diameter "0", the angle text.
    struct Case {
        int kind;
        const char *h, *d, *angle, *round, *rect;
    };
    for (const Case& c : {Case{1, "0", "0", "45", "adkrnototv.gif", "adprnototv.gif"},
                          Case{1, "0", "200", "45", "adkrotv.gif", "adprotv.gif"},
                          Case{1, "100", "200", "90", "adkrvr90.gif", "adpr90.gif"},
                          Case{1, "100", "200", "90,0", "adkrvr45.gif", "adpr45.gif"},
                          Case{0, "0", "0", "45", "plkrnototv.gif", "plprnototv.gif"},
                          Case{0, "0", "200", "45", "plkrotv.gif", "plprotv.gif"},
                          Case{0, "100", "200", "90", "plkrvr90.gif", "plpr90.gif"}}) {
        set({{adapters::sEdit275, c.h}, {adapters::sEdit272, c.d}, {adapters::sEdit276, c.angle}, {adapters::sEdit247, c.h}, {adapters::sEdit244, c.d},
             {adapters::sEdit248, c.angle}});
        choose(adapters::sComboBox214, c.kind);
        choose(adapters::sComboBox197, c.kind);
        EXPECT_EQ(picture(adapters::Image73), u"pict/"_s + nameOf(c.round)) << c.angle;
        EXPECT_EQ(picture(adapters::Image69), u"pict/"_s + nameOf(c.rect)) << c.angle;
    }
    // A missing sketch falls back: nopic.gif on the round panel.
    ASSERT_TRUE(QFile::remove(data(u"pict/adkrvr45.gif"_s)));
    set(adapters::sEdit276, u"60"_s);
    choose(adapters::sComboBox214, 1);
    EXPECT_EQ(picture(adapters::Image73), u"pict/nopic.gif"_s);
}

TEST_F(RoundBranchAdapters, Keys)
{
    const auto type = [this](calc::EditName edit, QChar c) { w().edit(nameOf(edit)).typeChar(c); };
    const auto text = [this](calc::EditName edit) { return w().edit(nameOf(edit)).text().toStdString(); };
    const QChar enter{13};
    // A size takes no leading zero; D and H take it.
    for (const auto e : {adapters::sEdit242, adapters::sEdit244, adapters::sEdit247}) {
        set(e, QString());
        type(e, u'0');
        type(e, u'x');
    }
    EXPECT_EQ(text(adapters::sEdit242) + "|" + text(adapters::sEdit244) + "|" + text(adapters::sEdit247), "|0|0");
    // Enter in H goes to L, or past a disabled L to the quantity; an empty angle moves on too.
    w().moveFocus(adapters::sEdit247.in(w()));
    type(adapters::sEdit247, enter);
    EXPECT_EQ(focused, adapters::sEdit249.str());
    tick(adapters::sCheckBox15, false);
    type(adapters::sEdit247, enter);
    EXPECT_EQ(focused, adapters::sEdit245.str());
    set(adapters::sEdit248, QString());
    type(adapters::sEdit248, enter);
    EXPECT_EQ(focused, adapters::sEdit242.str());
    // An empty size keeps the focus; the discount takes minus signs anywhere and moves to "Расчет".
    w().moveFocus(adapters::sEdit242.in(w()));
    type(adapters::sEdit242, enter);
    EXPECT_EQ(focused, adapters::sEdit242.str());
    set(adapters::sEdit274, u"1"_s);
    type(adapters::sEdit274, u'-');
    type(adapters::sEdit274, u'-');
    type(adapters::sEdit274, enter);
    EXPECT_EQ(text(adapters::sEdit274), "1--");
    EXPECT_EQ(focused, adapters::sButton41.str());
    // Lists take no key; Enter in a material list goes to the discount.
    EXPECT_FALSE(adapters::sComboBox211.in(w()).onKeyPress(enter).has_value());
    EXPECT_FALSE(adapters::sComboBox213.in(w()).onKeyPress(QChar(8)).has_value());
    adapters::sComboBox213.in(w()).onKeyPress(enter);
    EXPECT_EQ(focused, adapters::sEdit274.str());
}

TEST_F(RoundBranchAdapters, ReopeningPutsBackTheKindAndTheSketch)
{
    // A non-standard round plate and a standard round adapter without an end connection.
    choose(adapters::sComboBox214, 0);
    set({{adapters::sEdit275, "0"}, {adapters::sEdit272, "0"}});
    press(adapters::sButton41);
    press(adapters::sButton36);
    choose(adapters::sComboBox214, 1);
    choose(adapters::sComboBox192, 3);
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    const auto reopen = [this](int row) {
        bool canSelect = true;
        grid().onSelectCell(1, row, canSelect);
    };
    reopen(1);
    EXPECT_TRUE(w().radio(u"sRadioButton26"_s).checked());
    EXPECT_EQ(adapters::sComboBox214.in(w()).itemIndex(), 0);
    EXPECT_FALSE(adapters::sCheckBox21.in(w()).checked());
    EXPECT_FALSE(adapters::sEdit277.in(w()).enabled());
    EXPECT_EQ(picture(adapters::Image73), u"pict/plkrnototv.gif"_s);
    // The standard panel: no end connection shows the plate's sketch and a white list.
    reopen(2);
    EXPECT_TRUE(w().radio(u"sRadioButton25"_s).checked());
    EXPECT_EQ(adapters::sComboBox192.in(w()).itemIndex(), 8);
    EXPECT_EQ(adapters::sComboBox192.in(w()).color(), std::optional<quint32>(0xFFFFFFu));
    EXPECT_EQ(picture(adapters::Image68), u"pict/plastkr.gif"_s);
}

TEST_F(RoundBranchAdapters, OlderStandardRowTakesItsKindFromTheEnd)
{
    // Rows saved before the kind was kept: no end connection means a plate, any other an adapter.
    choose(adapters::sComboBox187, 1);
    press(adapters::sButton35);
    choose(adapters::sComboBox187, 0);
    press(adapters::sButton35);
    grid().setCell(68, 1, QString());
    grid().setCell(68, 2, QString());
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    const auto reopen = [this](int row) {
        bool canSelect = true;
        grid().onSelectCell(1, row, canSelect);
    };
    reopen(1);
    EXPECT_EQ(adapters::sComboBox196.in(w()).itemIndex(), 0);
    EXPECT_EQ(picture(adapters::Image53), u"pict/plast.gif"_s);
    reopen(2);
    EXPECT_EQ(adapters::sComboBox196.in(w()).itemIndex(), 1);
    EXPECT_EQ(picture(adapters::Image53), u"pict/adapt.gif"_s);
}

#include "calc/plates/plate_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 100 a kg cut at 50 a metre from sheets 1250 mm long; waste of round fittings
// 1.2, of rectangular ones 1.5; no labour in price or cost.
class SimplePlates : public PlateTest {};

TEST_F(SimplePlates, RoundPlateWorkedRow)
{
    // D 200: blank 0,2² x 100 x 7,9 x 0,5 = 15,8; price round(15,8 + 3,14 x 50 x 0,2 + 6 x 0,5) = 50;
    // S1 = 0,0314, actual area 0,2² x 1,2 = 0,048; labour round(0,0314 x 200) = 6.
    set({{plates::sEdit435, "200"}, {plates::sEdit436, "2"}, {plates::sEdit437, "10"}});
    press(plates::sButton70);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1), "Пластина|Ф200||Оцин|0,5|2|шт.|||||0,031|0,063|0,096|50|100|10|45,00|90,00|"
                                       "37,50|75,00|31,60|12|1433,12|2,85|0,001|0,251|0,384|0,251|1000|10070|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=2 57=1 58=10");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10070S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"plastprost.jpg"_s);
    EXPECT_EQ(focused, plates::sEdit435.str());
}

TEST_F(SimplePlates, RoundPlateLimits)
{
    struct Case {
        const char* d;
        bool limitsOff;
        const char* message;
    };
    for (const Case& c : {Case{"30", false, ""}, Case{"29", false, "information: Минимальный диаметр 30 мм"},
                          Case{"1250", false, ""},
                          Case{"1251", false, "information: Максимальный диаметр из данного материала 1250 мм"},
                          Case{"29", true, ""}, Case{"1251", true, ""}}) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        set({{plates::sEdit435, c.d}});
        press(plates::sButton70);
        EXPECT_EQ(messages(), c.message) << c.d;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.d;
    }
    // A thickness without a sheet length refuses every diameter, naming 0.
    menu(set::N12, false);
    ui.clearMessages();
    choose(plates::sComboBox275, 2);
    press(plates::sButton70);
    EXPECT_EQ(messages(), "information: Максимальный диаметр из данного материала 0 мм");
    // Nothing chosen or typed.
    ui.clearMessages();
    set({{plates::sEdit435, ""}});
    press(plates::sButton70);
    EXPECT_EQ(messages(), "information: Введены не все данные!");
}

TEST_F(SimplePlates, CuttingRateAndLabourByMetal)
{
    // Galvanised 0,9 mm is cut at the "1" rate (70), 0,45 mm at the "0,5" rate (50); black steel 6 mm
    // finds no cutting row. D 100: circumference cut 3,14 x rate x 0,1.
    gridRow(set::PlazmaRez, "1", {"", "70", "90"});
    for (const char* t : {"0,9", "0,45"}) gridRow(set::LstOz, t, {"", "1250"});
    gridRow(set::LstSt, "6", {"", "1500"});
    gridRow(set::LstNerg, "1", {"", "1000"});
    tick(set::CheckBox55, false);
    for (int item : {5, 0, 24, 9}) {
        set({{plates::sEdit435, "100"}, {plates::sEdit436, "1"}});
        choose(plates::sComboBox275, item);
        press(plates::sButton70);
    }
    EXPECT_EQ(messages(), "");
    // Purchase rows are 0 here: price = round(3,14 x rate x 0,1 + surcharge x t).
    EXPECT_EQ(cell(col::UnitPrice, 1), u"27"_s);  // 21,98 + 5,4
    EXPECT_EQ(cell(col::UnitPrice, 2), u"18"_s);  // 15,7 + 2,7
    EXPECT_EQ(cell(col::UnitPrice, 3), u"36"_s);  // 0 + 36
    EXPECT_EQ(cell(col::UnitPrice, 4), u"38"_s);  // 28,26 + 10 (stainless at the "Нерж." rate, 10 a mm)
    // Labour of S1 = 0,00785 at 200: galvanised x1, steel x1,2, stainless x1,5.
    EXPECT_EQ(cell(col::Labour, 1), u"2"_s);
    EXPECT_EQ(cell(col::Labour, 3), u"2"_s);
    EXPECT_EQ(cell(col::Labour, 4), u"2"_s);
    EXPECT_EQ(cell(col::Material, 3), u"Сталь"_s);
    EXPECT_EQ(cell(col::MaterialClass, 3), u"1011"_s);
    EXPECT_EQ(cell(col::MaterialClass, 4), u"1001"_s);
    // Every run past the completeness check unticks the manual zinc thickness.
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
}

TEST_F(SimplePlates, RoundPlateWithHole)
{
    struct Case {
        int shape;
        const char* a;
        const char* b;
        const char* message;
    };
    for (const Case& c : {Case{1, "190", "", ""}, Case{1, "191", "", "information: Слишком большое отверстие!"},
                          Case{0, "100", "160", ""},
                          Case{0, "120", "150", "information: Слишком большое отверстие!"}}) {
        ui.clearMessages();
        choose(plates::sComboBox277, c.shape);
        set({{plates::sEdit438, "200"}, {plates::sEdit441, c.a}, {plates::sEdit442, c.b}});
        press(plates::sButton71);
        EXPECT_EQ(messages(), c.message) << c.a;
    }
    // The round hole disabled B, so an empty B passed; the rectangular one enabled it again.
    EXPECT_TRUE(plates::sEdit442.in(w()).enabled());
    // Plain plate 50 (see the worked row) + round hole 3,14 x 50 x 0,19 + one more surcharge 3 = 83,03.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"83"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"Ф190"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"plastin\\krplkrotv.gif"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=190 58=1 59=1 61=1 62=0");
    // Rectangular 100 x 160: 50 - 3 + 2 x 50 x 0,26 + 6 = 79,2; the areas are the plain plate's.
    EXPECT_EQ(cell(col::UnitPrice, 2), u"79"_s);
    EXPECT_EQ(cell(col::Size2, 2), u"100x160"_s);
    EXPECT_EQ(cell(col::AreaActual, 2), cell(col::AreaActual, 1));
    EXPECT_EQ(cell(62, 2), u"-1"_s);
    EXPECT_TRUE(cell(col::Article, 2).startsWith(u"10071S"_s));
}

TEST_F(SimplePlates, RectPlate)
{
    // 800 x 300 is priced as 300 x 800; S1 0,24, actual 0,36; price round(100 x 0,24 x 7,9 x 0,5 x 1 +
    // 50 x 2,2 + 3) = 208; cost 100 x 0,36 x 7,9 x 0,5 = 142,2.
    set({{plates::sEdit443, "800"}, {plates::sEdit446, "300"}});
    press(plates::sButton72);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(plates::sEdit443.in(w()).text(), u"300"_s);
    EXPECT_EQ(cell(col::Size1, 1), u"300x800"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"208"_s);
    EXPECT_EQ(cell(col::Cost, 1), u"142,20"_s);
    EXPECT_EQ(cell(col::AreaActual, 1), u"0,360"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1002"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=300 56=800 57=1 58=1");
    // A side as long as the sheet is cut once, a metre: round(100 x 1,5625 x 3,95 + 50 + 3) = 670.
    set({{plates::sEdit443, "1250"}, {plates::sEdit446, "1250"}});
    press(plates::sButton72);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"670"_s);

    struct Case {
        int item;
        const char* a;
        const char* b;
        const char* message;
    };
    gridRow(set::LstNerg, "0,5", {"", "1250"});
    gridRow(set::LstSt, "2,5", {"", "1250"});
    for (const Case& c :
         {Case{1, "300", "5000", ""},
          Case{1, "300", "5001", "information: Максимальный размер из данного материала А = 1250 мм, В = 5000 мм."},
          Case{1, "1251", "2000", "information: Максимальный размер из данного материала А = 1250 мм, В = 5000 мм."},
          Case{7, "300", "2000", ""},
          Case{7, "300", "2001", "information: Максимальный размер из данного материала А = 1250 мм, В = 2000 мм."},
          Case{14, "300", "2501", "information: Максимальный размер из данного материала А = 1250 мм, В = 2500 мм."},
          Case{1, "29", "300", "information: Минимальный размер А,В = 30 мм."}}) {
        ui.clearMessages();
        choose(plates::sComboBox278, c.item);
        set({{plates::sEdit443, c.a}, {plates::sEdit446, c.b}});
        press(plates::sButton72);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.b;
    }
    // Sides with a comma are no whole numbers.
    ui.clearMessages();
    set({{plates::sEdit443, "300,5"}});
    const int rows = grid().rowCount();
    press(plates::sButton72);
    EXPECT_NE(messages(), "");
    EXPECT_EQ(grid().rowCount(), rows);
}

TEST_F(SimplePlates, RectPlateWithHole)
{
    struct Case {
        int shape;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        const char* message;
    };
    for (const Case& c : {Case{0, "200", "400", "190", "390", ""},
                          Case{0, "200", "400", "191", "390", "information: Максимальный размер С = 190 мм."},
                          Case{0, "200", "400", "190", "391", "information: Максимальный размер D = 390 мм."},
                          Case{0, "400", "200", "100", "100", "information: Сторона А должна быть меньше стороны В."},
                          Case{1, "200", "400", "190", "", ""},
                          Case{1, "200", "400", "191", "", "information: Максимальный размер С = 190 мм."}}) {
        ui.clearMessages();
        choose(plates::sComboBox279, c.shape);
        set({{plates::sEdit447, c.a}, {plates::sEdit448, c.b}, {plates::sEdit449, c.c}, {plates::sEdit452, c.d}});
        press(plates::sButton73);
        EXPECT_EQ(messages(), c.message) << c.c << " " << c.d;
    }
    // 200 x 400 with a hole 190 x 390: plain round(100 x 0,08 x 3,95 + 50 x 1,2 + 3) = 95 less 3,
    // plus 2 x 50 x 0,58 and 6: 91,6 + 58 + 6 = 155,6.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"156"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"190x390"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"plastin\\PrPrOtv.gif"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"plastin\\PrKrOtv.gif"_s);
    EXPECT_EQ(filled(grid(), 2, 55, 83), "55=1 56=200 57=400 58=190 59=0 61=1 62=1");
    EXPECT_TRUE(cell(col::Article, 2).startsWith(u"10073S"_s));
}

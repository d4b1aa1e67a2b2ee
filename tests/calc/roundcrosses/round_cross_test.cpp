#include "calc/roundcrosses/cross_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

using RoundCross = CrossTest;

TEST_F(RoundCross, StandardDefaults)
{
    // D1 125, d2 = d3 = 100: collars of 30 mm, body 160 mm; S = 0,13188 m2; 0,5 mm sheet.
    press(roundcrosses::sButton9);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(filled(grid(), 1, 1, 14),
              "1=Крестовина -/-/-/- 2=Ф125 3=Ф100xФ100 4=Оцин. 5=0,5 6=1 7=шт. 8=L=220 H2=60 H3=60 12=0,132 "
              "13=0,132 14=0,132");
    // round(0,13188 x 300 + 50 + 20) = 110; packing 0,22 x 0,125 x 0,245 = 0,0067.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"110"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,007"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1000"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10040"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u""_s);
    EXPECT_EQ(cell(col::Picture, 1), u"krestkrst90.jpg"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=125 56=100 57=100 58=1 59=0 61=10 62=10 63=10 64=10 65=0 67=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10040S"_s));
}

TEST_F(RoundCross, StandardSizesAndTheirLimits)
{
    struct Case {
        int d1, d2, d3;
        const char* result;
        const char* length;
    };
    const Case cases[] = {
        {7, 0, 0, "+1", "L=240 H2=60 H3=60"},  // D1 200
        {21, 21, 15, "+1", "L=1260 H2=130 H3=110"},  // 1000 with a branch as wide as the run
        {2, 5, 0, "information: D1 должен быть больше d2 и d3.", ""},
        {2, 2, 2, "information: При данной конфигурации d3 должно быть меньше d2.", ""},
    };
    for (const Case& c : cases) {
        choose(roundcrosses::sComboBox164, c.d1);
        choose(roundcrosses::sComboBox165, c.d2);
        choose(roundcrosses::sComboBox166, c.d3);
        EXPECT_EQ(priced(roundcrosses::sButton9), c.result) << c.d1;
        if (*c.length) {
            EXPECT_EQ(cell(col::Length, lastRow()), QString::fromUtf8(c.length));
        }
    }
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,193"_s);
    // The material separator and a connection separator are missing data.
    choose(roundcrosses::sComboBox74, 2);
    EXPECT_EQ(priced(roundcrosses::sButton9), "information: Не все данные.");
    choose(roundcrosses::sComboBox74, 0);
    choose(roundcrosses::sComboBox162, 9);
    EXPECT_EQ(priced(roundcrosses::sButton9), "information: Не все данные.");
}

// The non-standard panel with its defaults: A2 = A3 = 45, D 630/500/500/560.
class RoundCrossNs : public RoundCross {
public:
    void SetUp() override
    {
        RoundCross::SetUp();
        roundcrosses::sRadioButton23.in(w()).setChecked(true);
    }
};

TEST_F(RoundCrossNs, Defaults)
{
    EXPECT_TRUE(w().panel(u"sPanel58"_s).visible());
    EXPECT_FALSE(w().panel(u"sPanel33"_s).visible());
    press(roundcrosses::sButton39);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 3);
    // Collars 90/80/80/90; body 840 mm, branches 530 mm; S = 3,8558 m2.
    EXPECT_EQ(filled(grid(), 1, 1, 12),
              "1=Крестовина 45°/45° -/-/-/- 2=Ф630 3=Ф500xФ500xФ560 4=Оцин 5=0,7 6=1 7=шт. "
              "8=L=1020 H2=110 H3=110 12=3,856");
    EXPECT_EQ(cell(col::Volume, 1), u"1,762"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"kr45kr45.gif"_s);
    // 0,7 mm sheet: round(3,8558 x 300 + 50 + 20) = 1227.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"1227"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83),
              "55=45 56=45 57=630 58=500 59=500 60=560 61=0 62=800 63=0 64=540 65=0 66=540 67=1 68=0 70=10 71=10 "
              "72=10 73=10 74=0 76=0 79=110 80=110");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10040N"_s));
}

TEST_F(RoundCrossNs, Limits)
{
    struct Case {
        int material;
        const char *a2, *a3, *d1, *d2, *d3, *d4;
        const char* result;
    };
    const Case cases[] = {
        {0, "15", "90", "630", "500", "500", "560", "+1"},
        {0, "14", "45", "630", "500", "500", "560",
         "information: Угол A2 должен быть в диапазоне значений от 15 до 90 градусов."},
        {0, "45", "91", "630", "500", "500", "560",
         "information: Угол A3 должен быть в диапазоне значений от 15 до 90 градусов."},
        {0, "45", "45", "80", "60", "70", "80", "+1"},
        {0, "45", "45", "79", "60", "60", "79", "information: Минимальный диаметр D1=80 мм."},
        {0, "45", "45", "80", "59", "60", "80", "information: Минимальный диаметр D2=60 мм."},
        {2, "45", "45", "630", "129", "500", "560", "information: Минимальный диаметр D2=130 мм."},
        {3, "45", "45", "630", "60", "500", "560", "+1"},  // 2,5 mm steel keeps the small minimum
        {0, "45", "45", "3000", "500", "3001", "3000", "information: Максимальный диаметр D3=3000 мм."},
        {0, "45", "45", "630", "500", "500", "630", "+1"},
        {0, "45", "45", "560", "500", "500", "630", "information: D1 должен быть больше D2,D3,D4."},
        {0, "45", "45", "630", "500", "570", "560", "information: D4 должен быть больше D2,D3."},
        {0, "45", "45", "187", "125", "125", "125", "information: При D2=D3=D4, D1 минимум 188 мм."},
        {0, "45", "45", "188", "125", "125", "125", "+1"},
        {0, "45", "45", "599", "400", "400", "400", "information: При D2=D3=D4, D1 минимум 600 мм."},
    };
    for (const Case& c : cases) {
        choose(roundcrosses::sComboBox204, c.material);
        set({{roundcrosses::sEdit254, c.a2}, {roundcrosses::sEdit262, c.a3}, {roundcrosses::sEdit255, c.d1}, {roundcrosses::sEdit256, c.d2}, {roundcrosses::sEdit257, c.d3},
             {roundcrosses::sEdit263, c.d4}});
        EXPECT_EQ(priced(roundcrosses::sButton39), c.result) << c.d1 << " " << c.d2 << " " << c.a2;
    }
    // Without the limits nothing but missing data is refused.
    menu(set::N12, true);
    set({{roundcrosses::sEdit254, "14"}, {roundcrosses::sEdit255, "79"}, {roundcrosses::sEdit256, "60"}, {roundcrosses::sEdit257, "60"}, {roundcrosses::sEdit263, "79"}});
    EXPECT_EQ(priced(roundcrosses::sButton39), "+1");
    choose(roundcrosses::sComboBox207, 9);
    EXPECT_EQ(priced(roundcrosses::sButton39), "information: Введены не все данные!");
}

TEST_F(RoundCrossNs, TypedLengths)
{
    // Least L for the defaults: max(500 / sin 45 + 110 x cos 45) + 60 + 90 + 90, to 10 mm: 1020.
    tick(roundcrosses::sCheckBox16);
    EXPECT_TRUE(roundcrosses::sEdit258.in(w()).enabled());
    EXPECT_EQ(priced(roundcrosses::sButton39), "information: Минимальная длина крестовины L = 1020 мм.");
    set(roundcrosses::sEdit258, u"1020"_s);
    tick(roundcrosses::sCheckBox17);
    set(roundcrosses::sEdit259, u"109"_s);
    EXPECT_EQ(priced(roundcrosses::sButton39), "information: Минимальная длина врезки H2 = 110 мм.");
    set(roundcrosses::sEdit259, u"110"_s);
    EXPECT_EQ(priced(roundcrosses::sButton39), "+1");
    // The typed L gives the computed body; branch 2 is 110 + 500 x cot 45 = 610 mm in the sheet.
    EXPECT_EQ(cell(col::Length, 1), u"L=1020 H2=110 H3=110"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"3,981"_s);
    // A priced cross leaves the next one with computed lengths.
    EXPECT_FALSE(roundcrosses::sCheckBox16.in(w()).checked());
    EXPECT_FALSE(roundcrosses::sEdit259.in(w()).enabled());
    EXPECT_EQ(roundcrosses::sEdit259.in(w()).text(), u"110"_s);
}

TEST_F(RoundCrossNs, FlangeAndSealLimitsOfTheEnds)
{
    struct Case {
        int end;
        int kind;
        const char* diameter;
        const char* result;
    };
    // Flist 100, st2f 1000, sEdit72 150 (fixture). End 1 takes D1, end 4 D4.
    const Case cases[] = {
        {1, 4, "1000", "+2"},
        {1, 4, "1001",
         "information: Максимальный диаметр Фланца 1 из выбранного материала 1000 мм.\\n1) Выберите "
         "Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {4, 20, "99", "information: Минимальный диаметр Фланца 4 для этого материала 100 мм."},
        {4, 20, "100", "+2"},
        {4, 11, "149", "information: Минимальный диаметр Резинового уплотнения 4, 150 мм."},
        {4, 11, "150", "+2"},
        {4, 3, "99", "+2"},
        {4, 12, "99", "+1"},
    };
    for (const Case& c : cases) {
        for (const auto list : {roundcrosses::sComboBox205, roundcrosses::sComboBox208}) choose(list, 10);
        choose(c.end == 1 ? roundcrosses::sComboBox205 : roundcrosses::sComboBox208, c.kind);
        set({{roundcrosses::sEdit255, "1001"}, {roundcrosses::sEdit256, "90"}, {roundcrosses::sEdit257, "90"}, {roundcrosses::sEdit263, "99"}});
        set(c.end == 1 ? roundcrosses::sEdit255 : roundcrosses::sEdit263, QString::fromUtf8(c.diameter));
        EXPECT_EQ(priced(roundcrosses::sButton39), c.result) << c.end << " " << c.kind << " " << c.diameter;
    }
}

TEST_F(RoundCrossNs, EndsAndTheirLabels)
{
    // End 1 a cap, end 2 a seal, end 3 the 1 mm galvanised flange, end 4 an angle flange.
    choose(roundcrosses::sComboBox205, 8);
    choose(roundcrosses::sComboBox206, 11);
    choose(roundcrosses::sComboBox207, 13);
    choose(roundcrosses::sComboBox208, 20);
    set(roundcrosses::sEdit260, u"2"_s);
    EXPECT_EQ(priced(roundcrosses::sButton39), "+4");
    const int main = lastRow();
    EXPECT_EQ(cell(col::Name, main), u"Крестовина 45°/45° загл./упл./ф(о1)/ф(у32)"_s);
    // The seal row of end 2: 2 x 3,14 x 500 mm, at round(100 x 0,5 x 3,14) = 157 a piece.
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::Name, 1), u"Рез. уплотнитель"_s);
    EXPECT_EQ(cell(col::Size1, 1), u"Ф500"_s);
    EXPECT_EQ(cell(col::Length, 1), u"3140"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"157"_s);
    EXPECT_EQ(cell(col::TotalPrice, 1), u"314"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Фланец круглый"_s);
    // The angle flange's metres go into column 52 of the cross and its sum into 11.
    EXPECT_FALSE(cell(52, main).isEmpty());
    EXPECT_EQ(cell(col::FlangeAngleMetres, main), cell(52, main));

    // On 2 mm steel no seal is made, and the cap still names its end on this panel.
    choose(roundcrosses::sComboBox204, 2);
    EXPECT_EQ(priced(roundcrosses::sButton39), "+3");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Крестовина 45°/45° загл./-/ф(о1)/ф(у32)"_s);
    EXPECT_EQ(cell(col::Material, lastRow()), u"Сталь"_s);
    // 2,5 mm steel is thin sheet: the seal is back.
    choose(roundcrosses::sComboBox204, 3);
    EXPECT_EQ(priced(roundcrosses::sButton39), "+4");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Крестовина 45°/45° загл./упл./ф(о1)/ф(у32)"_s);
}

TEST_F(RoundCross, StandardCapOnThickSheetKeepsItsDash)
{
    choose(roundcrosses::sComboBox160, 8);
    choose(roundcrosses::sComboBox74, 9);  // "Сталь 2 мм"
    EXPECT_EQ(priced(roundcrosses::sButton9), "+1");
    EXPECT_EQ(cell(col::Name, 1), u"Крестовина -/-/-/-"_s);
    choose(roundcrosses::sComboBox74, 0);
    EXPECT_EQ(priced(roundcrosses::sButton9), "+1");
    EXPECT_EQ(cell(col::Name, 2), u"Крестовина загл./-/-/-"_s);
    // The cap's disc and rim: 3,14 x 0,065^2 + 3,14 x 0,125 x 0,06 = 0,03682 m2 on top of 0,13188.
    EXPECT_EQ(cell(col::AreaOne, 2), u"0,169"_s);
}

TEST_F(RoundCross, EditModeWithTwoFlangedEnds)
{
    press(roundcrosses::sButton9);
    choose(roundcrosses::sComboBox164, 7);
    press(roundcrosses::sButton9);
    ASSERT_EQ(grid().rowCount(), 4);
    // The first cross gets flanges at ends 1 and 4: its row and one inserted row take them, and
    // the cross after it moves down by two.
    menu(set::N41, true);
    selectRow(1);
    choose(roundcrosses::sComboBox164, 2);
    choose(roundcrosses::sComboBox160, 1);
    choose(roundcrosses::sComboBox163, 1);
    press(roundcrosses::sButton9);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(grid().rowHeight(2), 0);
    EXPECT_EQ(cell(col::ProductType, 1), u"10036"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Крестовина ф(с2)/-/-/ф(с2)"_s);
    EXPECT_EQ(cell(col::Size1, 4), u"Ф200"_s);
    EXPECT_EQ(cell(col::Size1, 5), u""_s);
    // Reopened and priced again in place, the group keeps its place and its rows.
    selectRow(3);
    press(roundcrosses::sButton9);
    ASSERT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(cell(col::Name, 3), u"Крестовина ф(с2)/-/-/ф(с2)"_s);
    EXPECT_EQ(cell(col::Size1, 4), u"Ф200"_s);
}

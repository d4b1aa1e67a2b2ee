#include "calc/tees/tee_fixture.h"
#include "calc/tees/tees.h"
#include "forms/number_keys.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Round fittings of 0,5 mm galvanised at 500 a m2 with a work of 100 (purchase 60 a kg), waste 1,1.
class RoundTee : public TeeTest {
public:
    void SetUp() override
    {
        TeeTest::SetUp();
        set({{set::LabeledEdit118, "500"}, {set::LabeledEdit159, "100"}, {set::l055, "60"}});
        w().coefficients.WasteRoundFitting = 1.1;
        w().coefficients.VatPercent = 18;
        tick(set::sCheckBox7, false);
        tick(set::sCheckBox51, false);
    }
    void standard(int d1, int d2, int material = 0) const
    {
        choose(tees::sComboBox151, d1);
        choose(tees::sComboBox152, d2);
        choose(tees::ComboBox36, material);
    }
    void ends(calc::ListName first, calc::ListName second, calc::ListName third, std::initializer_list<int> items) const
    {
        const calc::ListName lists[] = {first, second, third};
        int i = 0;
        for (int item : items) choose(lists[i++], item);
    }
};

// D1 = D2 = 100 on two pieces: S = 3,14 x 0,05 x 0,05 + 3,14 x 0,1 x 0,28 + 3,14 x 0,1 x 0,1 = 0,12717;
// P = round(0,12717 x 500 + 100) = 164; cost 60 x 0,279774 x 7,85 x 0,5 = 65,887. The labour (25 a piece
// in the default database) stays out of price and cost.
TEST_F(RoundTee, StandardWorkedPrice)
{
    set(tees::LabeledEdit97, u"2"_s);
    press(tees::Button29);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Тройник -/-/-|Ф100|Ф100|Оцин.|0,5|2|шт.|Lтр=280 Lвр=100||||0,127|0,254|0,280|164|328||164|328|138,98|"
              "277,96|65,89|50|1289,61|4,98|0,011|0,998|1,098|0,998|1000|10009|00002075");
    EXPECT_EQ(filled(grid(), 1, 49, 83), "56=100 57=100 63=2 64=0 66=10 67=10 68=10 69=0 71=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10009S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"trkrst90.jpg"_s);
}

TEST_F(RoundTee, StandardLengthsBySize)
{
    struct Case {
        int d1, d2;
        const char* length;
        const char* area;
        const char* thickness;
    };
    const Case cases[] = {
        {21, 7, "Lтр=380 Lвр=130", "1,278", "0,7"},  // 1000 and 200
        {19, 0, "Lтр=280 Lвр=100", "0,735", "0,7"},  // 800: the branch stays 100 mm
        {20, 0, "Lтр=280 Lвр=130", "0,833", "0,7"},  // 900
        {7, 7, "Lтр=380 Lвр=100", "0,333", "0,5"},   // D1 = D2: the saddle is D1 / 2 deep
    };
    int row = 1;
    for (const Case& c : cases) {
        standard(c.d1, c.d2);
        press(tees::Button29);
        EXPECT_EQ(cell(col::Length, row), QString::fromUtf8(c.length)) << c.d1;
        EXPECT_EQ(cell(col::AreaOne, row), QString::fromUtf8(c.area)) << c.d1;
        EXPECT_EQ(cell(col::Thickness, row++), QString::fromUtf8(c.thickness)) << c.d1;
    }
}

// Flanges on ends 1 and 3 take D1, the seal on the branch D2; the rows stand end 1, end 3, end 2.
TEST_F(RoundTee, StandardRowOrderAndSeal)
{
    standard(9, 7);  // 250 and 200
    set(tees::LabeledEdit97, u"2"_s);
    ends(tees::sComboBox153, tees::sComboBox154, tees::sComboBox155, {4, 11, 2});
    press(tees::Button29);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(cell(col::ProductType, 1), u"10036"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00013691"_s);
    EXPECT_EQ(cell(col::ProductType, 2), u"10036"_s);
    EXPECT_EQ(cell(col::MaterialCode, 2), u"00010993"_s);
    QStringList seal;
    for (int c : {col::Name, col::Size1, col::Length, col::UnitPrice, col::TotalPrice, col::DiscountedUnit,
                  col::DiscountedTotal, col::Cost, col::Coefficient, col::ProductType}) {
        seal << cell(c, 3);
    }
    EXPECT_EQ(seal.join(u'|'), u"Рез. уплотнитель|Ф200|1256|31|62|31|62|25,12|2,47|10030"_s);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid().rowHeight(r), 0) << r;
    EXPECT_EQ(cell(col::Name, 4), u"Тройник ф(с2)/упл./ф(п30)"_s);
    EXPECT_EQ(cell(col::ProductType, 4), u"10009"_s);
}

// On heavy sheet the seal is not made and the cap not named; a cap on the branch takes its collar
// from D2 and is named in the middle.
TEST_F(RoundTee, StandardEndsByGauge)
{
    standard(7, 7, 7);  // "Сталь 1,2 мм"
    ends(tees::sComboBox153, tees::sComboBox154, tees::sComboBox155, {11, 8, 0});
    press(tees::Button29);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник -/-/-"_s);
    EXPECT_EQ(grid().rowCount(), 3);
    choose(tees::ComboBox36, 3);  // "Сталь 2,5 мм" is thin
    press(tees::Button29);
    EXPECT_EQ(cell(col::Name, 3), u"Тройник упл./загл./зв."_s);
    EXPECT_EQ(cell(col::ProductType, 2), u"10030"_s);
    // S = 0,33284 and the cap 3,14 x 0,1025^2 + 3,14 x 0,2 x 0,06 = 0,07067.
    EXPECT_EQ(cell(col::AreaOne, 3), u"0,404"_s);
}

TEST_F(RoundTee, StandardLimits)
{
    standard(0, 7);
    press(tees::Button29);
    EXPECT_EQ(messages(), info("D2 должен быть меньше или равен D1."));
    // Without the limits too: a branch wider than the body has no saddle.
    ui.clearMessages();
    menu(set::N12, true);
    press(tees::Button29);
    EXPECT_EQ(messages(), info("D2 должен быть меньше или равен D1."));
    menu(set::N12, false);
    ui.clearMessages();
    set(set::sEdit72, u"150"_s);
    standard(7, 2);  // 200 and 125
    choose(tees::sComboBox154, 11);
    press(tees::Button29);
    EXPECT_EQ(messages(), info("Минимальный диаметр Резинового уплотнения 2, 150 мм."));
    ui.clearMessages();
    choose(tees::sComboBox154, 9);
    press(tees::Button29);
    EXPECT_EQ(messages(), info("Введены не все данные!"));
    EXPECT_EQ(grid().rowCount(), 2);
}

class RoundTeeN : public RoundTee {
public:
    void sizes(const char* angle, const char* d1, const char* d2, const char* d3) const
    {
        set({{tees::sEdit176, angle}, {tees::sEdit177, d1}, {tees::sEdit178, d2}, {tees::sEdit179, d3}});
    }
};

// A = 90, D 100 throughout: allowances 30 mm, Lb = 160, Hb = 30; S = 3,14 x 0,16 x 0,1 + 3,14 x 0,05
// x 0,05 + 3,14 x 0,1 x 0,06 + 2 x 3,14 x 0,1 x 0,03 = 0,09577.
TEST_F(RoundTeeN, Defaults)
{
    press(tees::sButton24);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник 90° -/-/-"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"Ф100xФ100"_s);
    EXPECT_EQ(cell(col::Material, 1), u"Оцин"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Lтр=220 Hвр=60"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,096"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"trkr90.gif"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83),
              "55=90 56=100 57=100 58=100 59=0 60=300 61=0 62=60 63=1 64=0 66=10 67=10 68=10 69=0 71=0 74=60");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10009N"_s));

    // L typed: 219 is below the least length, 220 passes; the boxes are unticked after a run.
    tick(tees::sCheckBox1);
    EXPECT_TRUE(tees::sEdit180.in(w()).enabled());
    set(tees::sEdit180, u"219"_s);
    press(tees::sButton24);
    EXPECT_EQ(messages(), info("Минимальная длина тройника L = 220 мм."));
    set(tees::sEdit180, u"220"_s);
    press(tees::sButton24);
    EXPECT_EQ(cell(col::Length, 2), u"Lтр=220 Hвр=60"_s);
    EXPECT_FALSE(tees::sCheckBox1.in(w()).checked());
    EXPECT_FALSE(tees::sEdit180.in(w()).enabled());
}

// A = 45, D1 = D3 = 200, D2 = 150: Lmin = 10 x round(39,456) = 390, Lb = 310, Hb = 180; the angle
// takes the waste once more into S.
TEST_F(RoundTeeN, AngleAndTypedLengths)
{
    sizes("45", "200", "150", "200");
    tick(tees::sCheckBox1);
    set(tees::sEdit180, u"389"_s);
    press(tees::sButton24);
    EXPECT_EQ(messages(), info("Минимальная длина тройника L = 390 мм."));
    tick(tees::sCheckBox1, false);
    ui.clearMessages();
    press(tees::sButton24);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, 1), u"Lтр=390 Hвр=60"_s);
    // S = (0,19468 + 0,0079731 + 0,09891 + 0,05024) x 1,1
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,387"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"trkr45.gif"_s);
    tick(tees::sCheckBox1);
    tick(tees::sCheckBox2);
    set({{tees::sEdit180, "500"}, {tees::sEdit181, "100"}});
    press(tees::sButton24);
    EXPECT_EQ(cell(col::Length, 2), u"Lтр=500 Hвр=100"_s);
    // Lb = 420, Hb = 250: (0,263760 + 0,0079731 + 0,131880 + 0,05024) x 1,1
    EXPECT_EQ(cell(col::AreaOne, 2), u"0,499"_s);
}

TEST_F(RoundTeeN, Limits)
{
    struct Case {
        const char* angle;
        const char* d1;
        const char* d2;
        const char* d3;
        int material;
        const char* message;
    };
    const Case cases[] = {
        {"14", "100", "100", "100", 0, "Угол A должен быть в диапазоне значений от 15 до 90 градусов."},
        {"91", "100", "100", "100", 0, "Угол A должен быть в диапазоне значений от 15 до 90 градусов."},
        {"15", "100", "100", "100", 0, ""},
        {"90", "79", "60", "79", 0, "Минимальный диаметр D1=80 мм."},
        {"90", "100", "59", "100", 0, "Минимальный диаметр D2=60 мм."},
        {"90", "100", "100", "100", 2, "Минимальный диаметр D1=130 мм."},
        {"90", "100", "100", "100", 3, ""},
        {"90", "3001", "100", "3001", 0, "Максимальный диаметр D1=3000 мм."},
        {"90", "100", "120", "100", 0, "Диаметр D1 не должен быть меньше D2 или D3."},
        {"90", "100", "100", "90", 0, "Диаметр D2 должен быть меньше или равен D3."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        sizes(c.angle, c.d1, c.d2, c.d3);
        choose(tees::sComboBox156, c.material);
        press(tees::sButton24);
        EXPECT_EQ(messages(), info(c.message)) << c.angle << " " << c.d1 << " " << c.material;
    }
    ui.clearMessages();
    tick(tees::sCheckBox2);
    set(tees::sEdit181, u"59"_s);
    sizes("90", "100", "100", "100");
    choose(tees::sComboBox156, 0);
    press(tees::sButton24);
    EXPECT_EQ(messages(), info("Минимальная длина врезки H = 60 мм."));
    // Without the limits the angle and the steel's diameters pass.
    ui.clearMessages();
    menu(set::N12, true);
    sizes("91", "100", "100", "100");
    choose(tees::sComboBox156, 2);
    press(tees::sButton24);
    EXPECT_EQ(messages(), "");
}

// Black steel of 1 mm priced at nothing but its welding: the seams 10 x (0,16 + 0,03 + 3,14 x 0,1 x
// 1,1) and three caps 3 x 10 x 0,314; "Сталь 0,8 мм" is not welded.
TEST_F(RoundTeeN, Welding)
{
    set({{set::LabeledEdit161, "0"}, {set::sEdit67, "10"}});
    for (const char* t : {"1", "0,8"}) {
        gridPrice(set::TabStStFas.in(w()), t, 1, "0");
        gridPrice(set::TabStStFas.in(w()), t, 2, "0");
    }
    choose(tees::sComboBox156, 6);
    press(tees::sButton24);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"5"_s);
    for (const auto end : {tees::sComboBox157, tees::sComboBox158, tees::sComboBox159}) choose(end, 8);
    press(tees::sButton24);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"15"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Тройник 90° загл./загл./загл."_s);
    choose(tees::sComboBox156, 5);
    press(tees::sButton24);
    EXPECT_EQ(cell(col::UnitPrice, 3), u"0"_s);
}

// Stainless of 1 mm with a cap on end 1, the sheet itself free: the standard panel prices the work
// by the 0,9-1 mm work (100) and the cap's work with the work coefficient too: 100 x 2 + 0,46 x 100
// x 2 = 292. The non-standard panel takes the work from the price grid (200): 200 x 2 + 0,46 x 200 x 2
// = 584, plus the welding at 20 of the seams (0,16 + 0,03 + 3,14 x 0,1 x 1,1) = 10,708 and of the cap
// 20 x 0,314 = 6,28: 600,988.
TEST_F(RoundTeeN, StainlessWork)
{
    set({{set::LabeledEdit161, "100"}});
    w().coefficients.StainlessWorkCoef = 2;
    gridPrice(set::TabStNerFas.in(w()), "1", 1, "0");
    gridPrice(set::TabStNerFas.in(w()), "1", 2, "200");
    standard(0, 0, 13);  // "Нерж. 1 мм"
    choose(tees::sComboBox153, 8);
    press(tees::Button29);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник загл./-/-"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"292"_s);
    choose(tees::sComboBox156, 10);  // "Нерж. 1 мм"
    choose(tees::sComboBox157, 8);
    press(tees::sButton24);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 2), u"Тройник 90° загл./-/-"_s);
    EXPECT_EQ(cell(col::Material, 2), u"Нерж."_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"601"_s);
}

// The insulated tee's shells: the hidden row of the shell with the thickness handed over, the
// lengths typed; the flag and the estimate as they were.
TEST_F(RoundTeeN, Shells)
{
    calc::RowGroup group;
    calc::Calculation caller(*calculators, calc::tees::kRoundTee, group, {}, nullptr);
    calc::tees::RoundTeeShellOrder order;
    order.d1 = order.d3 = u"200"_s;
    order.d2 = u"150"_s;
    order.length = u"400"_s;
    order.height = u"80"_s;
    const calc::Row& outer = calc::tees::runRoundTeeShell(caller, order, {u"TolUTr"_s, 1, u"0,7"_s});
    EXPECT_TRUE(outer.hidden());
    EXPECT_EQ(outer.text(col::Thickness), u"0,7"_s);
    EXPECT_EQ(outer.text(col::Length), u"Lтр=400 Hвр=80"_s);
    const calc::Row& inner = calc::tees::runRoundTeeShell(caller, order, {u"TolUTr"_s, 2});
    EXPECT_EQ(inner.text(col::Thickness), u"0,5"_s);
    EXPECT_EQ(group.size(), 2);
    EXPECT_EQ(w().control(u"TolUTr"_s).tag(), 0);
    EXPECT_FALSE(tees::sCheckBox1.in(w()).checked());  // the tab as the user left it
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(messages(), "");
}

// Reopening an older row: an end stored as "9" comes back as the star; without column 74 the height
// stays off and its text as it stands.
TEST_F(RoundTeeN, ReopeningOlderRows)
{
    tick(tees::sCheckBox2);
    set(tees::sEdit181, u"90"_s);
    press(tees::sButton24);
    grid().setCell(67, 1, u"9"_s);
    grid().setCell(74, 1, QString());
    set(tees::sEdit181, u"77"_s);
    tick(tees::sCheckBox2);
    calc::applyRestore(*calculators, calc::tees::kRoundTeeNRestore, grid(), 1, calc::RestorePurpose::Reopen, 1);
    EXPECT_EQ(tees::sComboBox158.in(w()).itemIndex(), 0);
    EXPECT_EQ(tees::sComboBox157.in(w()).itemIndex(), 10);
    EXPECT_FALSE(tees::sCheckBox2.in(w()).checked());
    EXPECT_EQ(tees::sEdit181.in(w()).text(), u"77"_s);
    EXPECT_TRUE(w().radio(u"sRadioButton16"_s).checked());
    // The standard panel's rows the same.
    press(tees::Button29);
    grid().setCell(66, 2, u"9"_s);
    calc::applyRestore(*calculators, calc::tees::kRoundTeeRestore, grid(), 2, calc::RestorePurpose::Reopen, 2);
    EXPECT_EQ(tees::sComboBox153.in(w()).itemIndex(), 0);
}

TEST_F(RoundTeeN, TabControls)
{
    auto& standard = w().radio(u"sRadioButton15"_s);
    auto& other = w().radio(u"sRadioButton16"_s);
    EXPECT_TRUE(standard.checked());
    EXPECT_TRUE(w().control(u"sPanel4"_s).visible());
    EXPECT_FALSE(w().control(u"sPanel44"_s).visible());
    other.setChecked(true);
    EXPECT_FALSE(w().control(u"sPanel4"_s).visible());
    EXPECT_TRUE(w().control(u"sPanel44"_s).visible());
    EXPECT_EQ(other.fontColor(), std::optional<quint32>(0xFF0000u));
    standard.setChecked(true);
    EXPECT_EQ(other.fontColor(), std::nullopt);

    // H and its caption are typed only while ticked; Enter in D3 skips a length left off.
    EXPECT_FALSE(w().control(tees::sLabel738.str()).enabled());
    tick(tees::sCheckBox2);
    EXPECT_TRUE(tees::sEdit181.in(w()).enabled());
    EXPECT_TRUE(w().control(tees::sLabel738.str()).enabled());
    tees::sEdit179.in(w()).onKeyPress(u'\r');
    EXPECT_EQ(focused, tees::sEdit181.str());

    // D3 follows D1 when D1 is left; a D3 typed afterwards stays.
    set(tees::sEdit177, u"200"_s);
    tees::sEdit177.in(w()).onExit();
    EXPECT_EQ(tees::sEdit179.in(w()).text(), u"200"_s);

    // Sizes are whole millimetres; "0" typed into an empty angle or quantity gives "1".
    auto& d2 = tees::sEdit178.in(w());
    d2.setText(QString());
    EXPECT_EQ(d2.onKeyPress(u'0'), std::nullopt);
    EXPECT_EQ(d2.onKeyPress(u','), forms::kRefusedKey);
    auto& angle = tees::sEdit176.in(w());
    angle.setText(QString());
    angle.onKeyPress(u'0');
    EXPECT_EQ(angle.text(), u"1"_s);

    // Any key released in the angle shows the sketch of its angle: "90" exactly, else the 45° one.
    for (const char* f : {"trkr90.gif", "trkr45.gif"}) {
        QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/pict/") + nameOf(f), data(u"pict/"_s + nameOf(f)));
    }
    for (auto [text, file] : {std::pair{"90,0", "trkr45.gif"}, {"90", "trkr90.gif"}}) {
        angle.setText(QString::fromUtf8(text));
        angle.onKeyUp();
        EXPECT_TRUE(tees::Image16.in(w()).pictureFile().endsWith(nameOf(file))) << text;
    }
}

// An end stored as "9" in an older estimate held a condensate drain: the recalculation prices the tee
// with a star there and adds a round cap with the drain of that end's diameter after it.
TEST_F(RoundTee, RecalculationAddsCondensateCaps)
{
    standard(9, 7, 13);  // 250 and 200, "Нерж. 1 мм"
    press(tees::Button29);
    grid().setCell(67, 1, u"9"_s);
    w().menuItem(u"N34"_s).click();
    EXPECT_EQ(cell(col::Name, 1), u"Тройник -/зв./-"_s);
    EXPECT_EQ(cell(col::ProductType, lastRow()), u"10024"_s);
    EXPECT_TRUE(cell(col::Name, lastRow()).contains(u"конд."_s)) << cell(col::Name, lastRow()).toStdString();
    EXPECT_EQ(cell(col::Size1, lastRow()), u"Ф200"_s);
    EXPECT_EQ(cell(col::Material, lastRow()), cell(col::Material, 1));
}

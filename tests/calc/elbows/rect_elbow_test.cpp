#include "calc/elbows/elbow_parts.h"
#include "calc/grilles/grille_fixture.h"
#include "forms/keyboard.h"

#include <QFile>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 200 a m2 (work 100, purchase 10 a kg), rail 20 at 100 a metre with corners
// 10 and 12, rail 30 at 120 with corners 14; waste 1; the elbow sketches on disk.
class RectElbow : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "200"}, {set::LabeledEdit156, "100"}, {set::l055, "10"}, {set::LabeledEdit124, "100"},
             {set::LabeledEdit125, "10"},  {set::LabeledEdit171, "12"},  {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "14"},
             {set::sEdit122, "25"},        {set::sEdit67, "10"},         {set::sEdit187, "20"},        {set::sEdit106, "1"}});
        w().coefficients.WasteRectFitting = 1;
        for (const char* f : {"Otvpr90Rad.jpg", "Otvpr45Rad.jpg", "Otvpr90H.jpg", "Otvpr45H.jpg", "kotv90n.gif",
                              "kotv45n.gif", "otpr90n.gif", "otpr45n.gif", "nopic2.gif"}) {
            QFile file(data(u"pict/"_s + nameOf(f)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString picture(calc::ImageName image) const
    {
        return QFileInfo(w().get<forms::Image>(nameOf(image)).pictureFile()).fileName();
    }
    void nonStandard() { elbows::RadioButton12.in(w()).setChecked(true); }
};

TEST_F(RectElbow, StandardDefaults)
{
    // 90 degrees, 100 x 100 around R 150: S = 0,1608; rail 20 with corner 65 at both ends;
    // P = round(0,1608 x 200 + 2 x (100 x 0,4 + 10 x 4) + 100) = 292; cost 10 x 0,1608 x 7,85 x 0,5
    // + 0,8 x 30 + 8 x 5 = 70,31; packing (0,225 x 0,225 x 0,1) = 0,005.
    press(elbows::Button2);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Отвод 90° ш20/ш20"_s);
    EXPECT_EQ(cell(col::Length, lastRow()), u"R=150"_s);
    EXPECT_EQ(cell(col::Material, lastRow()), u"Оцин."_s);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,161"_s);
    EXPECT_EQ(cell(col::Volume, lastRow()), u"0,005"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"292"_s);
    EXPECT_EQ(cell(col::Cost, lastRow()), u"70,31"_s);
    EXPECT_EQ(cell(col::MaterialCode, lastRow()), u"00002075"_s);
    EXPECT_EQ(filled(grid(), lastRow(), 9, 11), "9=0,80 10=8 11=0,00");
    EXPECT_EQ(filled(grid(), lastRow(), 33, 54), "33=00000353 34=00000352 35=00000353 36=00000352 41=0,8 43=8");
    EXPECT_EQ(filled(grid(), lastRow(), 55, 83), "55=5 56=100 57=100 60=1 61=0 63=0 64=0 65=0 67=0 70=-1 71=150 72=0 73=80 74=80");
    EXPECT_TRUE(cell(col::Article, lastRow()).startsWith(u"10001S"_s));
    EXPECT_EQ(cell(col::Picture, lastRow()), u"Otvpr90Rad.jpg"_s);
    EXPECT_EQ(grid().rowCount(), 3);
}

TEST_F(RectElbow, StandardAreaByAngleAndLegs)
{
    struct Case {
        int angle;
        bool legs;
        const char *area, *length, *volume, *picture;
    };
    const Case cases[] = {
        {5, false, "0,161", "R=150", "0,005", "Otvpr90Rad.jpg"},
        // The term of R and B is not divided by the angle.
        {0, false, "0,076", "R=150", "0,001", "Otvpr45Rad.jpg"},
        {5, true, "0,107", "R=0 H1=80 H2=80", "0,005", "Otvpr90H.jpg"},
        {2, true, "0,091", "R=0 H1=80 H2=80", "0,004", "Otvpr45H.jpg"},
    };
    for (const Case& c : cases) {
        choose(elbows::ComboBox10, c.angle);
        (c.legs ? elbows::sRadioButton28 : elbows::sRadioButton27).in(w()).setChecked(true);
        press(elbows::Button2);
        EXPECT_EQ(cell(col::AreaOne, lastRow()).toStdString(), c.area) << c.angle;
        EXPECT_EQ(cell(col::Length, lastRow()).toStdString(), c.length) << c.angle;
        EXPECT_EQ(cell(col::Volume, lastRow()).toStdString(), c.volume) << c.angle;
        EXPECT_EQ(cell(col::Picture, lastRow()).toStdString(), c.picture) << c.angle;
        EXPECT_EQ(picture(elbows::Image2).toStdString(), c.picture) << c.angle;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(RectElbow, StandardLimits)
{
    struct Case {
        const char *a, *h1, *r;
        bool legs;
        const char* message;
    };
    const Case cases[] = {
        {"100", "30", "150", true, ""},
        {"100", "29", "150", true, "information: Минимальный размер H1 и H2 30 мм."},
        {"100", "80", "0", false, "information: Если Вам нужен отвод без радиуса, то выберите H1,H2."},
        {"99", "80", "150", false, "information: Минимальный размер A,B 100 мм."},
        {"6000", "80", "150", false, ""},
        {"6001", "80", "150", false, "information: Максимальный размер A,B 6000 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        (c.legs ? elbows::sRadioButton28 : elbows::sRadioButton27).in(w()).setChecked(true);
        set({{elbows::LabeledEdit4, c.a}, {elbows::sEdit530, c.h1}, {elbows::sEdit527, c.r}});
        const int rows = grid().rowCount();
        press(elbows::Button2);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.h1;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.a;
    }
    // Without the limits a radius of 0 is a sharp bend with legs of 30.
    menu(set::N12, true);
    set({{elbows::LabeledEdit4, "100"}, {elbows::sEdit527, "0"}});
    elbows::sRadioButton27.in(w()).setChecked(true);
    ui.clearMessages();
    press(elbows::Button2);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, lastRow()), u"R=0 H1=30 H2=30"_s);
}

TEST_F(RectElbow, EndOneGoesToTheSecondCodePairAndAFlangeRowComesFirst)
{
    // End 1 an angle flange, end 2 "Шина 20 оц.": the hidden flange row, then the main row whose
    // only rail codes stand in columns 33 and 34.
    choose(elbows::sComboBox12, 7);
    choose(elbows::sComboBox98, 4);
    set(elbows::LabeledEdit4, u"1200"_s);
    press(elbows::Button2);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::ProductType, 1), u"10082"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Отвод 90° у25/ш20"_s);
    EXPECT_EQ(filled(grid(), 2, 33, 48), "33=00000353 34=00000480 41=2,6 44=4");
    EXPECT_FALSE(cell(col::FlangeAngleMetres, 2).isEmpty());

    // Both ends rails of different kinds: end 1 (rail 30 by the size) in 35/36, end 2 in 33/34.
    choose(elbows::sComboBox12, 0);
    press(elbows::Button2);
    EXPECT_EQ(filled(grid(), lastRow(), 33, 48),
              "33=00000353 34=00000480 35=00002198 36=00002199 41=2,6 42=2,6 44=4 45=4");
}

TEST_F(RectElbow, NonStandardDefaultsAndWorkFactor)
{
    nonStandard();
    press(elbows::Button33);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Отвод 90° ш20/ш20"_s);
    EXPECT_EQ(cell(col::Size1, lastRow()), u"100x100"_s);
    EXPECT_EQ(cell(col::Size2, lastRow()), u"100x100"_s);
    EXPECT_EQ(cell(col::Length, lastRow()), u"L1=130 L2=130 R=100"_s);
    EXPECT_EQ(cell(col::PanelKind, lastRow()), u"n"_s);
    EXPECT_TRUE(cell(col::Article, lastRow()).startsWith(u"10001N"_s));
    EXPECT_EQ(cell(col::Picture, lastRow()), u"otpr90n.gif"_s);
    // S = 1,57 x 0,2^2 - 1,57 x 0,1^2 + 2 x 2 x 0,2 x 0,03 + 1,57 x 0,1 x 0,2 + 1,57 x 0,01
    //     + 2 x 0,014 x 0,4 = 0,1294.
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,129"_s);
    // At 90 degrees the work counts 1,5 times: round(0,1294 x 200 + 150 + 160).
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"336"_s);
    set(elbows::sEdit115, u"45"_s);
    press(elbows::Button33);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Отвод 45° ш20/ш20"_s);
    EXPECT_EQ(cell(col::Picture, lastRow()), u"otpr45n.gif"_s);
}

TEST_F(RectElbow, FreeAngleCoefficientIdsAndAngleRefusals)
{
    struct Id {
        int degrees;
        const char* id;
    };
    for (const Id& c : {Id{1, "2"}, Id{15, "2"}, Id{16, "115"}, Id{30, "115"}, Id{31, "117"}, Id{45, "117"},
                        Id{46, "119"}, Id{60, "119"}, Id{61, "121"}, Id{75, "121"}, Id{76, "123"}, Id{90, "123"}}) {
        kofSql(u"DELETE FROM KofAllIzd"_s);
        kofSql(u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (%1, 0, 10000, 3)"_s.arg(nameOf(c.id)));
        nonStandard();
        menu(set::N12, true);
        set(elbows::sEdit115, QString::number(c.degrees));
        press(elbows::Button33);
        const double tripled = cell(col::UnitPrice, lastRow()).toDouble();
        kofSql(u"DELETE FROM KofAllIzd"_s);
        press(elbows::Button33);
        EXPECT_GT(tripled, cell(col::UnitPrice, lastRow()).toDouble()) << c.degrees;
    }
    EXPECT_EQ(messages(), "");

    struct Refusal {
        const char* angle;
        bool limitsOff;
        const char* message;
    };
    const Refusal refusals[] = {
        {"14", false, "information: Минимальный угол 15°"},
        {"91", false, "information: Максимальный угол 90°"},
        {"0", true, "information: Угол отвода должен быть не меньше 1°."},
        {"0", false, "information: Минимальный угол 15°"},
    };
    for (const Refusal& r : refusals) {
        ui.clearMessages();
        menu(set::N12, r.limitsOff);
        set(elbows::sEdit115, QString::fromUtf8(r.angle));
        const int rows = grid().rowCount();
        press(elbows::Button33);
        EXPECT_EQ(messages(), r.message) << r.angle;
        EXPECT_EQ(grid().rowCount(), rows) << r.angle;
    }
    // With the limits off an angle past 90 degrees is priced by the formulas.
    ui.clearMessages();
    menu(set::N12, true);
    set(elbows::sEdit115, u"100"_s);
    const int rows = grid().rowCount();
    press(elbows::Button33);
    EXPECT_EQ(messages(), "");
    EXPECT_GT(grid().rowCount(), rows);
}

TEST_F(RectElbow, NonStandardLegsAgainstTheRadius)
{
    nonStandard();
    struct Case {
        const char *a, *l1, *radius;
        const char* message;
    };
    const Case cases[] = {
        {"100", "130", nullptr, ""},
        {"100", "129", nullptr, "information: При данных значениях L1, L2 введите радиус R = 0 мм."},
        {"1200", "230", nullptr, ""},
        {"1200", "229", nullptr, "information: При данных значениях L1, L2 введите радиус R = 0 мм или R = 100 мм."},
        {"1200", "129", nullptr, "information: При данных значениях L1, L2 введите радиус R = 0 мм."},
        {"100", "130", "100", ""},
        {"100", "129", "100", "information: При R = 100 мм, минимальная длина L1, L2 = 130 мм."},
        {"100", "30", "0", ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        tick(elbows::sCheckBox41, c.radius != nullptr);
        if (c.radius) set(elbows::sEdit532, QString::fromUtf8(c.radius));
        set({{elbows::LabeledEdit148, c.a}, {elbows::LabeledEdit153, c.l1}, {elbows::LabeledEdit152, c.l1}});
        press(elbows::Button33);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.l1;
    }
    // A typed radius of 0 has no radius terms and its own sketch.
    EXPECT_EQ(cell(col::Picture, lastRow()), u"kotv90n.gif"_s);
    EXPECT_EQ(cell(col::Length, lastRow()), u"L1=30 L2=30 R=0"_s);
}

TEST_F(RectElbow, PicturesFollowTheAngleRadiusAndLegs)
{
    choose(elbows::ComboBox10, 1);
    EXPECT_EQ(picture(elbows::Image2), u"Otvpr45Rad.jpg"_s);
    elbows::sRadioButton28.in(w()).setChecked(true);
    EXPECT_EQ(picture(elbows::Image2), u"Otvpr45H.jpg"_s);
    EXPECT_TRUE(elbows::sEdit530.in(w()).enabled());
    EXPECT_FALSE(elbows::sEdit527.in(w()).enabled());
    choose(elbows::ComboBox10, 5);
    EXPECT_EQ(picture(elbows::Image2), u"Otvpr90H.jpg"_s);

    nonStandard();
    EXPECT_FALSE(w().panel(u"Panel13"_s).visible());
    EXPECT_TRUE(w().panel(u"Panel14"_s).visible());
    set(elbows::sEdit532, u"0"_s);
    tick(elbows::sCheckBox41);
    EXPECT_TRUE(elbows::sEdit532.in(w()).enabled());
    EXPECT_EQ(picture(elbows::Image39), u"kotv90n.gif"_s);
    // The angle is compared as typed: 090 is not 90.
    set(elbows::sEdit115, u"090"_s);
    elbows::sEdit115.in(w()).onKeyUp();
    EXPECT_EQ(picture(elbows::Image39), u"kotv45n.gif"_s);
    tick(elbows::sCheckBox41, false);
    EXPECT_EQ(picture(elbows::Image39), u"otpr45n.gif"_s);
    // A missing sketch gives the stand-in.
    QFile::remove(data(u"pict/otpr45n.gif"_s));
    elbows::sButton52.in(w()).click();
    EXPECT_EQ(picture(elbows::Image39), u"nopic2.gif"_s);
}

// One table for the tab's key rules: the control, its text before, the key -> its text after and
// where the focus went (empty: nowhere).
TEST_F(RectElbow, KeyFilters)
{
    struct Case {
        AnyControl control;  // its shape in the comment
        const char* before;
        const char* key;
        const char* after;
        AnyControl focus;
    };
    const Case cases[] = {
        {elbows::LabeledEdit4, "", "0", "", ""},                         // size: no leading zero
        {elbows::LabeledEdit4, "1", "0", "10", ""},                      //
        {elbows::LabeledEdit4, "1", ",", "1", ""},                       // no separator
        {elbows::LabeledEdit4, "1", "-", "1", ""},                       // no minus
        {elbows::LabeledEdit4, "", "Enter", "", elbows::LabeledEdit4},         // empty: stays
        {elbows::LabeledEdit4, "5", "Enter", "5", elbows::LabeledEdit5},       // moves on
        {elbows::sEdit250, "", "0", "", ""},                             //
        {elbows::LabeledEdit150, "", "Enter", "", elbows::LabeledEdit153},     // size, Enter always (R disabled)
        {elbows::LabeledEdit6, "", "0", "1", ""},                        // quantity: "0" gives "1", not "10"
        {elbows::LabeledEdit6, "0", "0", "1", ""},                       //
        {elbows::LabeledEdit6, "3", "Enter", "3", elbows::ComboBox4},          //
        {elbows::sEdit115, "", "0", "1", ""},                            // the angle takes the quantity rule
        {elbows::Edit6, "", "-", "-", ""},                               // discount: minus and digits
        {elbows::Edit6, "5", ",", "5", ""},                              // no decimals on the standard panel
        {elbows::Edit6, "5", "Enter", "5", elbows::Button2},                   //
        {elbows::Edit35, "5", ".", "5,", ""},                            // decimals on the other panel
        {elbows::Edit35, "5,", ",", "5,", ""},                           // one separator only
        {elbows::Edit35, "", "Enter", "", elbows::Button33},                   //
        {elbows::sEdit527, "1", "0", "10", ""},                          // optional size: digits only
        {elbows::sEdit527, "1", "Enter", "1", ""},                       // Enter does nothing
        {elbows::sComboBox12, "Шинка(по умолч.)", "a", "Шинка(по умолч.)", ""},    // locked list
        {elbows::sComboBox12, "Шинка(по умолч.)", "Enter", "Шинка(по умолч.)", ""},  //
        {elbows::ComboBox4, "Оцинковка", "Enter", "Оцинковка", elbows::Edit6},  // material: to the discount
        {elbows::ComboBox10, "90°", "Enter", "90°", elbows::LabeledEdit4},     // list
    };
    // Both panels shown, as keys reach only what the user sees.
    w().panel(u"Panel14"_s).setVisible(true);
    for (const Case& c : cases) {
        EXPECT_EQ(typeKey(c.control, c.before, c.key), (std::pair<std::string, std::string>{c.after, c.focus}))
            << c.control << " " << c.before << " " << c.key;
    }
    // With the discount disabled Enter in the material goes to "Расчет".
    elbows::Edit6.in(w()).setEnabled(false);
    focused.clear();
    forms::deliverKey(elbows::ComboBox4.in(w()), {forms::Key::Enter, {}});
    EXPECT_EQ(focused, elbows::Button2.str());
}

TEST_F(RectElbow, ReleaseAndExitNormalisers)
{
    struct Case {
        calc::EditName control;
        const char *before, *after;
    };
    const Case cases[] = {
        {elbows::LabeledEdit148, "007", "7"}, {elbows::LabeledEdit148, ",5", "5"}, {elbows::LabeledEdit148, ",,", ""},
        {elbows::Edit6, "0", ""},             {elbows::Edit6, "05", "5"},          {elbows::Edit6, "-5", "-5"},
        {elbows::Edit35, "0,5", "5"},         {elbows::LabeledEdit6, "007", "7"},
    };
    for (const Case& c : cases) {
        forms::Edit& e = w().edit(nameOf(c.control));
        e.setText(QString::fromUtf8(c.before));
        e.onKeyUp();
        EXPECT_EQ(e.text().toStdString(), c.after) << c.control << " " << c.before;
    }
    // An emptied quantity and an empty leg keep the focus.
    focused.clear();
    set(elbows::LabeledEdit6, u"0"_s);
    elbows::LabeledEdit6.in(w()).onKeyUp();
    EXPECT_EQ(focused, elbows::LabeledEdit6.str());
    focused.clear();
    set(elbows::LabeledEdit153, u""_s);
    elbows::LabeledEdit153.in(w()).onExit();
    EXPECT_EQ(focused, elbows::LabeledEdit153.str());
    focused.clear();
    set(elbows::LabeledEdit153, u"130"_s);
    elbows::LabeledEdit153.in(w()).onExit();
    EXPECT_EQ(focused, u""_s);
    // A material list left with no item chosen keeps the focus.
    for (const calc::ListName name : {elbows::ComboBox4, elbows::ComboBox41}) {
        forms::ComboBox& list = name.in(w());
        ASSERT_TRUE(list.onExit) << name;
        focused.clear();
        list.setItemIndex(-1);
        list.onExit();
        EXPECT_EQ(focused, name);
        focused.clear();
        list.setItemIndex(1);
        list.onExit();
        EXPECT_EQ(focused, u""_s);
    }
}

TEST_F(RectElbow, OlderNonStandardRowTakesBAndHFromTheirOldColumns)
{
    nonStandard();
    set({{elbows::LabeledEdit148, "300"}, {elbows::LabeledEdit150, "200"}, {elbows::sEdit250, "250"}});
    press(elbows::Button33);
    ASSERT_EQ(messages(), "");
    const int row = lastRow();
    // An older row: B in column 56 next to A, H in 57, nothing in 70.
    grid().setCell(57, row, u"400"_s);
    grid().setCell(70, row, QString());
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool canSelect = true;
    grid().onSelectCell(1, row, canSelect);
    EXPECT_EQ(elbows::sEdit250.in(w()).text(), u"400"_s);
    EXPECT_EQ(elbows::LabeledEdit150.in(w()).text(), u"300"_s);
    EXPECT_TRUE(elbows::RadioButton12.in(w()).checked());
}

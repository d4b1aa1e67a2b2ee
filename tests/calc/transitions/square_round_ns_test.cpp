#include "calc/grilles/grille_fixture.h"
#include "calc/transitions/transitions.h"
#include "forms/keyboard.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 1000 a m2 (work 100, purchase 10 a kg); rail 20 at 100 a metre with corners
// 10 (65) and 12 (95); the non-standard factor 1; waste 1. Labour: category 5 at 250 a m2, rails (16)
// at 30 a metre. Black steel 2 mm at 2000 a m2 (work 200, purchase 20 a kg), 1,2 and 2,5 mm bought at 20 a kg.
// A key as the user types it: Enter for '\r', else the character.
void key(forms::Control& c, QChar ch, int at = -1)
{
    forms::deliverKey(c, ch == u'\r' ? forms::Key{forms::Key::Enter, {}} : forms::Key{forms::Key::Character, QString(ch)},
                      {at, 0});
}

class SquareRoundNs : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "1000"}, {set::LabeledEdit156, "100"}, {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"},
             {set::LabeledEdit171, "12"},   {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "14"},  {set::l055, "10"},
             {set::sEdit122, "25"},         {set::sEdit67, "10"},         {set::sEdit187, "20"},        {set::sEdit188, "50"},
             {set::sEdit72, "150"},         {set::sEdit106, "1"}});
        gridPrice(set::TabStStFas.in(w()), "2", 1, "2000");
        gridPrice(set::TabStStFas.in(w()), "2", 2, "200");
        purchaseRows(set::TabMatSt.in(w()), {{"2", "20", "00001111"}, {"1,2", "20", "00001112"}, {"2,5", "20", "00001113"}});
        w().coefficients.WasteRectFitting = 1;
        transitions::RadioButton10.in(w()).setChecked(true);
    }
    void price(const char* length, int rectEnd = 0, int roundEnd = 8, int material = 0, int type = 0)
    {
        set(transitions::LabeledEdit201, QString::fromUtf8(length));
        choose(transitions::sComboBox91, type);
        choose(transitions::ComboBox48, material);
        choose(transitions::sComboBox112, rectEnd);
        choose(transitions::sComboBox113, roundEnd);
        press(transitions::Button40);
    }
};

TEST_F(SquareRoundNs, WorkedDefault)
{
    // 400 x 400 to 315 over 500 with 30 mm of straight end: S = 0,7435 m2. Rail 20 with corner 95:
    // 160 + 48 a piece; price round(743,5 + 100 + 208) = 1052. Cost 10 x 0,7435 x 7,85 x 0,5 + 30 x 1,6
    // + 6 x 4; labour round(1,6 x 30) + round(0,7435 x 250); volume 0,4 x 0,4 x 0,58.
    price("500");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Переход Тип 1 ш20/-|400x400|Ф315|Оцин|0,5|1|шт.|L=500 F=50|1,60|4|0,00|0,744|0,744|0,744|1052|1052||"
              "1052|1052|876,67|876,67|101,18|234|1414,84|10,40|0,093|2,918|2,918|4,158|1002|10004|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 41=1,6 44=4 49=n");
    EXPECT_EQ(filled(grid(), 1, 55, 83),
              "55=400 56=400 57=315 58=500 59=0 60=0 61=50 62=-1 63=-1 64=50 65=1 66=0 68=0 69=8 70=0 71=0 73=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10004N"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"kvkrbtip1.gif"_s);
    EXPECT_EQ(focused, transitions::LabeledEdit198.str());
    // Without the limits (as in a recalculation) the same transition prices the same, and a length
    // below the least one passes.
    menu(set::N12, true);
    price("500");
    EXPECT_EQ(columns1to32(grid(), 2), columns1to32(grid(), 1));
    price("400");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, lastRow()), u"L=400 F=50"_s);
}

TEST_F(SquareRoundNs, LeastLengthAndLimits)
{
    struct Case {
        const char* length;
        int type, material;
        const char* d;
        const char* message;
    };
    const std::string adapter = "\\nЕсли Вам нужна длина меньше минимальной, используйте расчет \"Адаптера\".";
    const Case cases[] = {
        {"463", 0, 0, "315", "Минимальная длина перехода 464 мм."},
        {"464", 0, 0, "315", ""},
        {"246", 3, 0, "315", "Минимальная длина перехода 247 мм."},
        {"247", 3, 0, "315", ""},
        {"39", 0, 2, "315", "Минимальная длина перехода 40 мм."},  // thick sheet: 40 mm
        {"40", 0, 2, "315", ""},
        {"69", 0, 12, "315", "Минимальная длина перехода 70 мм."},  // 1,2 mm: 40 + the rail's 30
        {"70", 0, 12, "315", ""},
        {"500", 0, 2, "129", "Минимальный диаметр 130 мм."},
        {"500", 0, 11, "129", "Минимальный диаметр 130 мм."},
        {"1000", 0, 0, "79", "Минимальный диаметр 80 мм."},
        {"1000", 0, 3, "80", ""},  // 2,5 mm follows the thin sheets
        {"500", 0, 0, "3001", "Максимальный диаметр 3000 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        set(transitions::LabeledEdit200, QString::fromUtf8(c.d));
        price(c.length, 0, 8, c.material, c.type);
        const std::string expected = *c.message ? std::string("information: ") + c.message : std::string();
        const bool lengthMessage = std::string(c.message).starts_with("Минимальная длина");
        EXPECT_EQ(messages(), lengthMessage ? expected + adapter : expected) << c.length << " " << c.material;
        EXPECT_EQ(grid().rowCount(), *c.message ? rows : rows + 1) << c.length;
    }
    ui.clearMessages();
    set({{transitions::LabeledEdit198, "99"}, {transitions::LabeledEdit200, "315"}});
    price("2000");
    set({{transitions::LabeledEdit198, "400"}, {transitions::LabeledEdit199, "6001"}});
    price("9000");
    EXPECT_EQ(messages(), "information: Минимальный размер A,B 100 мм.\ninformation: Максимальный размер A,B 6000 мм.");
}

TEST_F(SquareRoundNs, NameTellsOnlyWhatIsMade)
{
    // The seal and the flanged edge of the round end are made on thin sheet only; on 1,2 mm the star
    // is still named, but a seal or flanged edge neither priced nor named.
    struct Case {
        int material, roundEnd;
        const char* name;
        bool sealRow;
    };
    const Case cases[] = {
        {0, 9, "Переход Тип 1 ш20/упл.", true},   {0, 10, "Переход Тип 1 ш20/отб.", false},
        {0, 0, "Переход Тип 1 ш20/зв.", false},   {10, 9, "Переход Тип 1 ш20н/-", false},
        {10, 0, "Переход Тип 1 ш20н/зв.", false}, {12, 9, "Переход Тип 1 ш20/-", false},
        {12, 10, "Переход Тип 1 ш20/-", false},   {2, 0, "Переход Тип 1 ш20/-", false},
    };
    for (const Case& c : cases) {
        const int rows = grid().rowCount();
        price("1000", 0, c.roundEnd, c.material);
        EXPECT_EQ(cell(col::Name, lastRow()), QString::fromUtf8(c.name)) << c.material << " " << c.roundEnd;
        EXPECT_EQ(grid().rowCount(), rows + (c.sealRow ? 2 : 1)) << c.material;
    }
    // "Сталь 1,2 мм" with the flanged edge prices as without a round connection.
    price("1000", 0, 10, 12);
    price("1000", 0, 8, 12);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), cell(col::UnitPrice, lastRow() - 1));
    EXPECT_EQ(messages(), "");
}

TEST_F(SquareRoundNs, SeamWeldingWithoutRateAddsNothing)
{
    // 2 mm steel with a 2 mm steel flange on the rectangular end: the flange's weld 1,6 x 10 is charged;
    // without a welding row for 2 mm the seams add nothing, as with a rate of 0, never the flange's rate.
    auto& welding = set::RoboSvar.in(w());
    purchaseRows(welding, {{"1,5", "7", "9"}});
    price("500", 12, 8, 2);
    EXPECT_EQ(messages(), "");
    const QString withoutRow = cell(col::UnitPrice, lastRow());
    purchaseRows(welding, {{"2", "0", "0"}});
    price("500", 12, 8, 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), withoutRow);
    // A rate of 10 a metre adds 3,14 x 0,315 x 10 + (0,5 + 0,15) x 10 = 16,39 a piece.
    purchaseRows(welding, {{"2", "10", "20"}});
    price("500", 12, 8, 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()).toInt() - withoutRow.toInt(), 16);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Переход Тип 1 ф(с2)/-"_s);
    EXPECT_EQ(cell(col::MaterialClass, lastRow()), u"1012"_s);
}

TEST_F(SquareRoundNs, TypesOpenTheirDimensions)
{
    auto enabled = [this] {
        return std::string(transitions::sEdit102.in(w()).enabled() ? "E" : "-") + (w().control(transitions::sLabel547.str()).enabled() ? "e" : "-")
               + (transitions::sEdit103.in(w()).enabled() ? "F" : "-") + (w().control(transitions::sLabel548.str()).enabled() ? "f" : "-");
    };
    EXPECT_EQ(enabled(), "--Ff");
    choose(transitions::sComboBox91, 5);
    EXPECT_EQ(enabled(), "EeFf");
    price("1000", 0, 8, 0, 5);
    EXPECT_EQ(cell(col::Length, lastRow()), u"L=1000 E=50 F=50"_s);
    EXPECT_EQ(cell(col::Picture, lastRow()), u"kvkrbtip6.gif"_s);
    choose(transitions::sComboBox91, 3);
    EXPECT_EQ(enabled(), "----");
    price("1000", 0, 8, 0, 3);
    EXPECT_EQ(cell(col::Length, lastRow()), u"1000"_s);
    choose(transitions::sComboBox91, 0);
    EXPECT_EQ(enabled(), "--Ff");
    // An empty F is missing only while it is open.
    set(transitions::sEdit103, QString());
    price("1000");
    EXPECT_EQ(messages(), "information: Введены не все данные!");
    // A missing sketch shows the fallback picture without a message.
    ASSERT_TRUE(QFile::remove(data(u"pict/kvkrbtip2.gif"_s)));
    choose(transitions::sComboBox91, 1);
    EXPECT_TRUE(transitions::Image12.in(w()).pictureFile().endsWith(u"nopic.gif"_s, Qt::CaseInsensitive));
    EXPECT_EQ(messages(), "information: Введены не все данные!");
}

TEST_F(SquareRoundNs, PanelSwitch)
{
    EXPECT_TRUE(w().panel(u"Panel12"_s).visible());
    EXPECT_FALSE(w().panel(u"Panel11"_s).visible());
    EXPECT_TRUE(transitions::sComboBox91.in(w()).enabled());
    EXPECT_FALSE(transitions::sComboBox90.in(w()).enabled());
    EXPECT_EQ(transitions::RadioButton10.in(w()).color(), 0xFF0000u);
    transitions::RadioButton9.in(w()).setChecked(true);
    EXPECT_FALSE(w().panel(u"Panel12"_s).visible());
    EXPECT_TRUE(w().panel(u"Panel11"_s).visible());
    EXPECT_FALSE(transitions::sComboBox91.in(w()).enabled());
}

TEST_F(SquareRoundNs, TypingOnTheTransitionTabs)
{
    // The type and connection lists of the transition tabs take no key, Enter included.
    for (const auto name : {transitions::sComboBox72, transitions::sComboBox73, transitions::sComboBox107, transitions::sComboBox108, transitions::sComboBox109, transitions::sComboBox110,
                             transitions::sComboBox91, transitions::sComboBox112, transitions::sComboBox113, transitions::sComboBox15, transitions::sComboBox16, transitions::sComboBox17,
                             transitions::sComboBox18, transitions::sComboBox111}) {
        auto& list = w().combo(nameOf(name));
        EXPECT_FALSE(list.onKeyPress(u'1').has_value()) << name;
        EXPECT_FALSE(list.onKeyPress(QChar(13)).has_value()) << name;
    }
    // E and F take any digit first; letters, commas and points never reach them.
    choose(transitions::sComboBox91, 5);
    struct Case {
        AnyControl control;
        const char *before, *typed, *after;
    };
    for (const Case& c : {Case{transitions::sEdit102, "", "0a,.5", "05"}, Case{transitions::sEdit103, "", "00", "00"},
                          Case{transitions::LabeledEdit201, "", "0", ""}, Case{transitions::LabeledEdit202, "", "0", "1"},
                          Case{transitions::Edit42, "", "-5,a", "-5"}}) {
        auto& edit = w().edit(nameOf(c.control));
        edit.setText(QString::fromUtf8(c.before));
        for (QChar ch : QString::fromUtf8(c.typed)) key(edit, ch);
        EXPECT_EQ(edit.text().toStdString(), c.after) << c.control;
    }
    // Enter walks the panel past the closed options and calculates once on the button.
    set({{transitions::LabeledEdit201, "1000"}, {transitions::sEdit102, "50"}, {transitions::sEdit103, "50"}, {transitions::LabeledEdit202, "1"}});
    struct Step {
        int type;
        AnyControl control, focus;
    };
    for (const Step& s : {Step{5, transitions::LabeledEdit201, transitions::sEdit102}, Step{5, transitions::sEdit102, transitions::sEdit103},
                          Step{0, transitions::LabeledEdit201, transitions::LabeledEdit202}, Step{0, transitions::sEdit103, transitions::LabeledEdit202},
                          Step{3, transitions::LabeledEdit201, transitions::LabeledEdit202}, Step{3, transitions::LabeledEdit202, transitions::ComboBox48},
                          Step{3, transitions::ComboBox48, transitions::Edit42}, Step{3, transitions::Edit42, transitions::Button40}}) {
        choose(transitions::sComboBox91, s.type);
        focused.clear();
        key(w().control(nameOf(s.control)), u'\r');
        EXPECT_EQ(focused.toStdString(), s.focus) << s.control << " " << s.type;
    }
    set(transitions::sEdit103, QString());
    choose(transitions::sComboBox91, 0);
    key(w().control(transitions::sEdit103.str()), u'\r');
    EXPECT_EQ(focused, transitions::sEdit103.str());
    EXPECT_EQ(grid().rowCount(), 2);
    set(transitions::sEdit103, u"50"_s);
    key(w().control(transitions::Button40.str()), u'\r');
    EXPECT_EQ(grid().rowCount(), 3);
    // The standard panel's F: no leading zero into an empty edit, but one before a digit; Enter goes
    // to the quantity.
    transitions::RadioButton9.in(w()).setChecked(true);
    choose(transitions::sComboBox90, 0);
    transitions::sCheckBox57.in(w()).setChecked(true);
    auto& f = transitions::sEdit605.in(w());
    f.setText(QString());
    key(f, u'0');
    EXPECT_EQ(f.text(), QString());
    f.setText(u"5"_s);
    key(f, u'0', 0);
    EXPECT_EQ(f.text(), u"05"_s);
    key(f, u'\r');
    EXPECT_EQ(focused, transitions::LabeledEdit149.str());
    for (const auto name : {transitions::sComboBox90, transitions::sComboBox20, transitions::sComboBox89}) {
        EXPECT_FALSE(w().combo(nameOf(name)).onKeyPress(u'1').has_value()) << name;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(SquareRoundNs, EnterOnEachCalculateButtonPricesOnce)
{
    // Each panel's "Расчет" of the transition tabs and the conical ending prices on Enter, once.
    struct Press {
        AnyControl radio, button;
    };
    for (const Press& p : {Press{transitions::RadioButton1, transitions::Button10}, Press{transitions::RadioButton2, transitions::Button11},
                           Press{transitions::RadioButton9, transitions::Button32}, Press{transitions::RadioButton10, transitions::Button40},
                           Press{transitions::RadioButton3, transitions::Button12}, Press{transitions::RadioButton4, transitions::Button13}, Press{nullptr, transitions::sButton11}}) {
        if (p.radio) w().radio(nameOf(p.radio)).setChecked(true);
        const int rows = grid().rowCount();
        key(w().control(nameOf(p.button)), u'\r');
        EXPECT_EQ(grid().rowCount(), rows + 1) << p.button;
    }
    EXPECT_EQ(messages(), "");
}

#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 1000 a m2 (work 100, purchase 10 a kg); rail 20 at 100 a metre with corners
// 10 (65) and 12 (95); waste 1. Labour: category 5 at 250 a m2, rails (16) at 30 a metre.
class RectTransition : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "1000"}, {set::LabeledEdit156, "100"}, {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"},
             {set::LabeledEdit171, "12"},   {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "14"},  {set::l055, "10"},
             {set::sEdit122, "25"},         {set::sEdit67, "10"},         {set::sEdit187, "20"},        {set::sEdit106, "1"},
             {set::sEdit5, "200"},          {set::sEdit7, "20"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void standard(const char* a, const char* b, const char* c, const char* d, int end1 = 0, int end2 = 0, int type = 0,
                  int material = 0)
    {
        set({{transitions::LabeledEdit27, a}, {transitions::LabeledEdit28, b}, {transitions::LabeledEdit30, c}, {transitions::LabeledEdit31, d}});
        choose(transitions::ComboBox18, material);
        choose(transitions::sComboBox15, end1);
        choose(transitions::sComboBox16, end2);
        choose(transitions::sComboBox86, type);
        press(transitions::Button12);
    }
    void nonStandard(const char* a, const char* b, const char* c, const char* d, const char* l = "500", int type = 0,
                     int end1 = 0, int end2 = 0)
    {
        transitions::RadioButton4.in(w()).setChecked(true);
        set({{transitions::LabeledEdit32, a}, {transitions::LabeledEdit33, b}, {transitions::LabeledEdit34, c}, {transitions::LabeledEdit35, d}, {transitions::LabeledEdit37, l}});
        choose(transitions::sComboBox87, type);
        choose(transitions::sComboBox17, end1);
        choose(transitions::sComboBox18, end2);
        press(transitions::Button13);
    }
};

TEST_F(RectTransition, StandardWorkedRow)
{
    // 400 x 400 to 200 x 200, "Тип 1": S = 2 x 0,26 x 0,3 x 2 + 0,072 = 0,384 m2. Rails: 400 side rail 20
    // with corner 95 (160 + 48), 200 side corner 65 (80 + 40); price round(384 + 100 + 328) = 812.
    // Cost 10 x 0,384 x 7,85 x 0,5 + 30 x 2,4 + 6 x 4 + 5 x 4 = 131,07; labour round(2,4 x 30) +
    // round(0,384 x 250) = 168; weight 1,507 + 0,6 x 2,4 + 0,07 x 8 = 3,507.
    standard("400", "400", "200", "200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Переход Тип 1 ш20/ш20|400x400|200x200|Оцин.|0,5|1|шт.|300|2,40|8|0,00|0,384|0,384|0,384|812|812||812|812|"
              "676,67|676,67|131,07|168|2114,58|6,20|0,048|1,507|1,507|3,507|1002|10005|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 35=00000353 36=00000352 41=2,4 43=4 44=4");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=400 57=200 58=200 66=1 67=0 69=0 70=0 71=0 72=0 74=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10005S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"kvkvbtip1.gif"_s);
    EXPECT_EQ(focused, transitions::LabeledEdit27.str());
}

TEST_F(RectTransition, NonStandardDefaults)
{
    // h = 0,44 m, S = 0,613465 m2; both ends' rails in column 41, corners 65 and 95 apart.
    nonStandard("400", "400", "200", "200");
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(cell(col::Name, r), u"Переход Тип 1 ш20/ш20"_s);
    EXPECT_EQ(cell(col::Material, r), u"Оцин"_s);
    EXPECT_EQ(cell(col::Length, r), u"500"_s);
    EXPECT_EQ(cell(col::AreaOne, r), u"0,613"_s);
    EXPECT_EQ(cell(col::Volume, r), u"0,080"_s);
    EXPECT_EQ(cell(col::PanelKind, r), u"n"_s);
    EXPECT_EQ(filled(grid(), r, 9, 10), "9=2,40 10=8");
    EXPECT_EQ(filled(grid(), r, 33, 48), "33=00000353 34=00000480 35=00000353 36=00000352 41=2,4 43=4 44=4");
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=400 56=400 57=200 58=200 59=0 60=0 61=50 62=0 63=0 64=50 65=500 66=1 "
                                         "67=0 69=0 70=0 71=0 72=0 74=0");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10005N"_s));
}

TEST_F(RectTransition, ShapesAndLengthText)
{
    const auto area = [this](int type) {
        nonStandard("400", "300", "200", "200", "500", type);
        return util::toFloat(cell(col::AreaOne, lastRow()));
    };
    const double type1 = area(0);
    for (int type : {1, 2, 5}) EXPECT_NEAR(area(type), 1.15 * type1, 0.0015) << type;
    EXPECT_EQ(cell(col::Length, lastRow()), u"L=500 E=50 F=50"_s);
    EXPECT_TRUE(transitions::sEdit104.in(w()).enabled());
    choose(transitions::sComboBox87, 2);
    EXPECT_FALSE(transitions::sEdit104.in(w()).enabled());
    EXPECT_FALSE(transitions::sLabel550.in(w()).enabled());
    EXPECT_EQ(transitions::sEdit105.in(w()).text(), u"50"_s);
    // Standard "Тип 2" and "Тип 3" are 1,15 times "Тип 1" too.
    standard("400", "400", "200", "200", 1, 1, 1);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,442"_s);
    EXPECT_EQ(cell(col::Picture, lastRow()), u"kvkvbtip2.gif"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RectTransition, Refusals)
{
    struct Case {
        bool nonStandard;
        const char *a, *b, *c, *d, *l;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {false, "200", "200", "400", "400", "", true, "error: Не выполняется следующее условие: ( A>C или B>D )"},
        {true, "200", "200", "400", "400", "500", true, "error: Не выполняется следующее условие: ( A>C или B>D )"},
        {false, "99", "400", "200", "200", "", false, "information: Минимальный размер A,B,C,D 100 мм."},
        {true, "6001", "400", "200", "200", "500", false, "information: Максимальный размер A,B,C,D 6000 мм."},
        {true, "1100", "1100", "1001", "200", "109", false, "information: Минимальная длина перехода 110 мм."},
        {true, "1000", "1000", "200", "200", "99", false, "information: Минимальная длина перехода 100 мм."},
    };
    for (const Case& c : cases) {
        menu(set::N12, c.limitsOff);
        ui.clearMessages();
        const int rows = grid().rowCount();
        if (c.nonStandard) nonStandard(c.a, c.b, c.c, c.d, c.l);
        else standard(c.a, c.b, c.c, c.d);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.l;
        EXPECT_EQ(grid().rowCount(), rows);
    }
    // Equal sides, and one end larger one way and smaller the other, pass; so do the limits' own values.
    menu(set::N12, false);
    ui.clearMessages();
    standard("200", "100", "200", "400");
    standard("6000", "100", "100", "100");
    nonStandard("1100", "1100", "1001", "200", "110");
    nonStandard("400", "400", "200", "200", "99", 0, 1, 1);
    EXPECT_EQ(messages(), "information: Минимальная длина перехода 100 мм.");
}

TEST_F(RectTransition, RailsAndEnds)
{
    menu(set::N12, true);
    struct Case {
        const char* a;
        int end1, end2, material;
        const char* name;
        const char* rails;
    };
    const Case cases[] = {
        {"399", 0, 0, 0, "Переход Тип 1 ш20/ш20", "33=00000353 34=00000352 35=00000353 36=00000352 41=2,396 43=8"},
        {"1000", 0, 4, 0, "Переход Тип 1 ш30/ш20", "33=00002198 34=00002199 35=00000353 36=00000352 41=0,8 42=4 43=4 45=4"},
        {"1000", 0, 0, 16, "Переход Тип 1 ш20н/ш20н", "33=00012599 34=00012600 35=00012599 36=00012600 46=4,8 48=8"},
        {"500", 2, 3, 0, "Переход Тип 1 отб./загл.", ""},
        {"500", 1, 5, 0, "Переход Тип 1 -/ш30", "35=00002198 36=00002199 42=0,8 45=4"},
    };
    purchaseRows(set::TabMatNer.in(w()), {{"1", "10", "00003333"}});
    for (const Case& c : cases) {
        standard(c.a, c.a, "200", "200", c.end1, c.end2, 0, c.material);
        EXPECT_EQ(cell(col::Name, lastRow()), QString::fromUtf8(c.name)) << c.a;
        EXPECT_EQ(filled(grid(), lastRow(), 33, 54), c.rails) << c.a;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(RectTransition, FlangedEndAndWelding)
{
    // An angle 25 frame on end 1 is priced by the rectangular flange around the sheet (402 x 402); its
    // welding (1,6 m x rate) counts on steel, not on galvanised.
    standard("400", "400", "200", "200", 7, 1);
    ASSERT_EQ(messages(), "");
    const int main = lastRow();
    EXPECT_EQ(cell(col::Name, main), u"Переход Тип 1 у25/-"_s);
    EXPECT_EQ(cell(col::ProductType, main - 1), u"10082"_s);
    EXPECT_EQ(grid().rowHeight(main - 1), 0);
    // Sheet 384 + work 100, the flange's price on top.
    EXPECT_EQ(util::toFloat(cell(col::UnitPrice, main)) - util::toFloat(cell(col::UnitPrice, main - 1)), 484);
    EXPECT_FALSE(cell(51, main).isEmpty());
    EXPECT_EQ(cell(11, main), cell(51, main));

    gridPrice(set::TabStStFas.in(w()), "1", 1, "1000");
    gridPrice(set::TabStStFas.in(w()), "1", 2, "100");
    purchaseRows(set::TabMatSt.in(w()), {{"1", "10", "00001111"}});
    standard("400", "400", "200", "200", 7, 1, 0, 6);  // Сталь 1 мм, same prices
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(util::toFloat(cell(col::UnitPrice, lastRow())) - util::toFloat(cell(col::UnitPrice, lastRow() - 1)),
              484 + 1.6 * 10);
    EXPECT_EQ(cell(col::Material, lastRow()), u"Сталь"_s);
}

TEST_F(RectTransition, NoPurchaseRowIsRefused)
{
    // Without a purchase price the row would carry no material code and the estimate could not be saved.
    purchaseRows(set::TabMatNer.in(w()), {{"0,5", "10", "00002222"}});
    tick(set::CheckBox55);
    const int rows = grid().rowCount();
    standard("400", "400", "200", "200", 1, 1, 0, 16);  // Нерж. 1 мм
    EXPECT_EQ(messages(), "information: Нет закупочной цены и кода материала для листа Нерж. толщиной 1 мм на странице «Настройка "
                          "себестоимости изделий» (меню «Настройки» > «Изделия»).");
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());  // switched off by the material before the refusal
}

TEST_F(RectTransition, TabKeysAndPanels)
{
    // Enter in D jumps over the disabled offsets to L; with "Тип 6" it goes to E.
    transitions::RadioButton4.in(w()).setChecked(true);
    EXPECT_TRUE(w().panel(u"Panel7"_s).visible());
    EXPECT_FALSE(w().panel(u"Panel6"_s).visible());
    EXPECT_FALSE(transitions::sComboBox86.in(w()).enabled());
    EXPECT_TRUE(transitions::sComboBox87.in(w()).enabled());
    EXPECT_EQ(transitions::RadioButton4.in(w()).color(), 0xFF0000u);
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(transitions::Image11.in(w()).pictureFile().endsWith(u"kvkvbtip1.gif"_s));
    // A sketch missing: the switch says so and keeps the old picture.
    ASSERT_TRUE(QFile::remove(data(u"pict/kvkvbtip1.gif"_s)));
    transitions::RadioButton3.in(w()).setChecked(true);
    transitions::RadioButton4.in(w()).setChecked(true);
    EXPECT_EQ(messages(), "error: Не найден файл изображения!\nerror: Не найден файл изображения!");
    EXPECT_TRUE(transitions::Image11.in(w()).pictureFile().endsWith(u"kvkvbtip1.gif"_s));
    auto& d = transitions::LabeledEdit35.in(w());
    d.onKeyPress(QChar(13));
    EXPECT_EQ(focused, transitions::LabeledEdit37.str());
    choose(transitions::sComboBox87, 5);
    d.onKeyPress(QChar(13));
    EXPECT_EQ(focused, transitions::sEdit104.str());
    // The offsets take a leading zero.
    auto& e = transitions::sEdit104.in(w());
    e.setText(QString());
    EXPECT_EQ(e.onKeyPress(u'0'), std::optional<QChar>(u'0'));
    // A type change with its sketch missing shows the fallback without a message.
    ui.clearMessages();
    ASSERT_TRUE(QFile::remove(data(u"pict/kvkvbtip4.gif"_s)));
    choose(transitions::sComboBox87, 3);
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(transitions::Image11.in(w()).pictureFile().endsWith(u"nopic.gif"_s));
    transitions::RadioButton3.in(w()).setChecked(true);
    EXPECT_TRUE(w().panel(u"Panel6"_s).visible());
    EXPECT_FALSE(transitions::RadioButton4.in(w()).color().has_value());
}

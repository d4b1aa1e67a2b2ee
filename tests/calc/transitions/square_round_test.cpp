#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 1000 a m2 (work 100, purchase 10 a kg); rail 20 at 100 a metre with corners
// 10 (65) and 12 (95); waste 1. Labour: category 5 at 250 a m2, rails (16) at 30 a metre.
class SquareRound : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "1000"}, {set::LabeledEdit156, "100"}, {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"},
             {set::LabeledEdit171, "12"},   {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "14"},  {set::l055, "10"},
             {set::sEdit122, "25"},         {set::sEdit67, "10"},         {set::sEdit188, "50"},        {set::sEdit72, "150"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, const char* d, int rectEnd = 0, int roundEnd = 8, int material = 0)
    {
        set({{transitions::LabeledEdit145, a}, {transitions::LabeledEdit146, b}, {transitions::LabeledEdit147, d}});
        choose(transitions::ComboBox39, material);
        choose(transitions::sComboBox20, rectEnd);
        choose(transitions::sComboBox89, roundEnd);
        press(transitions::Button32);
    }
};

TEST_F(SquareRound, WorkedDefault)
{
    // 400 x 400 to 200: c = 0,157; S = 2 x 0,557 x 0,29608 + 0,048 + 3,14 x 0,2 x 0,08 = 0,428 m2.
    // Rail 20 with corner 95: 160 + 48 a piece; price round(428,07 + 208 + 100) = 736. Cost
    // 10 x 0,428 x 7,85 x 0,5 + 30 x 1,6 + 6 x 4 = 88,80; labour round(1,6 x 30) + round(0,428 x 250) = 155;
    // weight 1,680 + 0,6 x 1,6 + 0,07 x 4; volume 0,4 x 0,4 x 0,38.
    price("400", "400", "200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Переход Тип 1 ш20/-|400x400|Ф200|Оцин.|0,5|1|шт.|300|1,60|4|0,00|0,428|0,428|0,428|736|736||736|736|"
              "613,33|613,33|88,80|155|1719,34|8,29|0,061|1,680|1,680|2,920|1002|10004|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 41=1,6 44=4");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=400 57=200 58=0 59=200 65=1 66=0 68=0 69=8 70=0 71=0 73=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10004S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"kvkrbtip1.gif"_s);
    EXPECT_EQ(focused, transitions::LabeledEdit145.str());
}

TEST_F(SquareRound, TypesAndTheFOption)
{
    // The F option is open for "Тип 1" only and shows in column 8; the types differ in name and sketch.
    transitions::sCheckBox57.in(w()).setChecked(true);
    EXPECT_TRUE(transitions::sEdit605.in(w()).enabled());
    price("400", "400", "200");
    EXPECT_EQ(cell(col::Length, 1), u"L=300 F=200"_s);
    choose(transitions::sComboBox90, 2);
    EXPECT_FALSE(transitions::sCheckBox57.in(w()).checked());
    transitions::sCheckBox57.in(w()).setChecked(true);
    EXPECT_FALSE(transitions::sCheckBox57.in(w()).checked());
    EXPECT_FALSE(transitions::sEdit605.in(w()).enabled());
    price("400", "400", "200");
    const int row = lastRow();
    EXPECT_EQ(cell(col::Name, row), u"Переход Тип 3 ш20/-"_s);
    EXPECT_EQ(cell(col::Length, row), u"300"_s);
    EXPECT_EQ(cell(col::Picture, row), u"kvkrbtip3.gif"_s);
    EXPECT_EQ(cell(col::UnitPrice, row), cell(col::UnitPrice, 1));
    EXPECT_EQ(messages(), "");
    // A type whose sketch is missing shows the fallback picture and leaves the option as it was.
    choose(transitions::sComboBox90, 0);
    transitions::sCheckBox57.in(w()).setChecked(true);
    ASSERT_TRUE(QFile::remove(data(u"pict/kvkrbtip4.gif"_s)));
    choose(transitions::sComboBox90, 3);
    EXPECT_TRUE(transitions::Image12.in(w()).pictureFile().endsWith(u"nopic.gif"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(transitions::sCheckBox57.in(w()).checked());
    EXPECT_EQ(messages(), "");
}

TEST_F(SquareRound, Limits)
{
    struct Case {
        const char *a, *b, *d;
        int rectEnd, roundEnd;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"99", "400", "200", 0, 8, false, "information: Минимальный размер A,B 100 мм."},
        {"400", "6001", "200", 0, 8, false, "information: Максимальный размер A,B 6000 мм."},
        {"400", "400", "3001", 0, 21, false, "information: Максимальный диаметр Фланца 2 для этого материала 3000 мм."},
        {"400", "400", "149", 0, 9, false, "information: Минимальный диаметр Резинового уплотнения 2, 150 мм."},
        {"400", "400", "200", 3, 8, true, "information: Введены не все данные!"},
        {"99", "6001", "200", 0, 8, true, ""},
        {"100", "6000", "200", 0, 8, false, ""},
    };
    for (const Case& c : cases) {
        menu(set::N12, c.limitsOff);
        ui.clearMessages();
        const int rows = grid().rowCount();
        price(c.a, c.b, c.d, c.rectEnd, c.roundEnd);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.b << " " << c.d;
        EXPECT_EQ(grid().rowCount(), *c.message ? rows : rows + 1) << c.a;
    }
}

TEST_F(SquareRound, SealAndEdgeOnlyOnThinSheet)
{
    // A seal on galvanised writes its row before the main row; on 3 mm steel it is neither made nor named.
    price("400", "400", "200", 1, 9);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Рез. уплотнитель"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Переход Тип 1 -/упл."_s);
    const int rows = grid().rowCount();
    price("400", "400", "200", 1, 9, 10);
    EXPECT_EQ(grid().rowCount(), rows + 1);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Переход Тип 1 -/-"_s);
}

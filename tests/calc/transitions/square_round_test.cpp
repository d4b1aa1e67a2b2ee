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
        set({{"LabeledEdit112", "1000"}, {"LabeledEdit156", "100"}, {"LabeledEdit124", "100"}, {"LabeledEdit125", "10"},
             {"LabeledEdit171", "12"},   {"LabeledEdit154", "120"}, {"LabeledEdit155", "14"},  {"l055", "10"},
             {"sEdit122", "25"},         {"sEdit67", "10"},         {"sEdit188", "50"},        {"sEdit72", "150"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, const char* d, int rectEnd = 0, int roundEnd = 8, int material = 0)
    {
        set({{"LabeledEdit145", a}, {"LabeledEdit146", b}, {"LabeledEdit147", d}});
        choose("ComboBox39", material);
        choose("sComboBox20", rectEnd);
        choose("sComboBox89", roundEnd);
        press("Button32");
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
    EXPECT_EQ(focused, u"LabeledEdit145"_s);
}

TEST_F(SquareRound, TypesAndTheFOption)
{
    // The F option is open for "Тип 1" only and shows in column 8; the types differ in name and sketch.
    w().check(u"sCheckBox57"_s).setChecked(true);
    EXPECT_TRUE(w().edit(u"sEdit605"_s).enabled());
    price("400", "400", "200");
    EXPECT_EQ(cell(col::Length, 1), u"L=300 F=200"_s);
    choose("sComboBox90", 2);
    EXPECT_FALSE(w().check(u"sCheckBox57"_s).checked());
    w().check(u"sCheckBox57"_s).setChecked(true);
    EXPECT_FALSE(w().check(u"sCheckBox57"_s).checked());
    EXPECT_FALSE(w().edit(u"sEdit605"_s).enabled());
    price("400", "400", "200");
    const int row = lastRow();
    EXPECT_EQ(cell(col::Name, row), u"Переход Тип 3 ш20/-"_s);
    EXPECT_EQ(cell(col::Length, row), u"300"_s);
    EXPECT_EQ(cell(col::Picture, row), u"kvkrbtip3.gif"_s);
    EXPECT_EQ(cell(col::UnitPrice, row), cell(col::UnitPrice, 1));
    EXPECT_EQ(messages(), "");
    // A type whose sketch is missing shows the fallback picture and leaves the option as it was.
    choose("sComboBox90", 0);
    w().check(u"sCheckBox57"_s).setChecked(true);
    ASSERT_TRUE(QFile::remove(data(u"pict/kvkrbtip4.gif"_s)));
    choose("sComboBox90", 3);
    EXPECT_TRUE(w().image(u"Image12"_s).pictureFile().endsWith(u"nopic.gif"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(w().check(u"sCheckBox57"_s).checked());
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
        menu("N12", c.limitsOff);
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

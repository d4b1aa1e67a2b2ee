#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,7 mm at 1000 a m2 (work 100, purchase 10 a kg); rail 20 at 100 a metre with corner 95
// at 12 (purchase 30 and 6); fastener sets 15 (purchase 8); steel rivets 2 (1), screws 3 (1); waste 1.
// Labour: category 5 at 250 a m2, rails (16) at 30 a metre.
class RectHood : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit114, "1000"}, {set::LabeledEdit157, "100"}, {set::l07, "10"}, {set::LabeledEdit124, "100"},
             {set::LabeledEdit171, "12"},   {set::LabeledEdit132, "15"},  {set::sEdit224, "8"}, {set::sEdit375, "2"},
             {set::sEdit379, "1"},          {set::sEdit377, "3"},         {set::sEdit381, "1"}, {set::sEdit376, "4"},
             {set::sEdit380, "2"},          {set::sEdit122, "25"},        {set::sEdit67, "10"}});
        set(set::sMaskEdit1, u"12,50+03,00+01,20"_s);
        set(set::sMaskEdit2, u"10,00+01,00+00,50"_s);
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, int connection = 0, int material = 0)
    {
        set({{hoods::sEdit21, a}, {hoods::sEdit22, b}});
        choose(hoods::sComboBox10, material);
        choose(hoods::sComboBox96, connection);
        press(hoods::sButton4);
    }
    // Names of the rows of the last group, from its first row.
    std::string names(int first) const
    {
        QStringList list;
        for (int r = first; r <= lastRow(); ++r) list << cell(col::Name, r);
        return list.join(u'|').toStdString();
    }
};

TEST_F(RectHood, WorkedDefault)
{
    // 800 x 600: roof 1,7314 + base 0,924 = 2,6554 m2. Two frames of rail 20 with corner 95 (top rail
    // and connection): 2 x (2,8 x 100 + 48) = 656. Four sets 60, rivets 8, screws 12: P = round(2655,42 +
    // 656 + 100 + 80) = 3491; labour round(5,6 x 30) + round(663,86) = 832; cost 10 x 2,6554 x 7,85 x 0,7 +
    // 216 + 32 + 4 + 4 = 401,92.
    price("800", "600");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(names(1), "Крепеж|Заклепка стальная|Саморез|Зонт ш20/");
    EXPECT_EQ(columns1to32(grid(), 1), "Крепеж|Ф8||Оцин.||4|шт.||||||||15|60||15|60|||32,00|||1,88|||||1335|99999|22222208");
    EXPECT_EQ(columns1to32(grid(), 4),
              "Зонт ш20/|800x600||Оцин.|0,7|1|шт.||5,60|8|0,00|2,655|2,655|2,655|3491|3491||3491|3491|2909,17|2909,17|401,92|832|"
              "1314,67|8,69|0,739|14,592|14,592|18,512|1002|10038|00002074");
    EXPECT_EQ(filled(grid(), 4, 33, 54), "33=00000353 34=00000480 35=00000353 36=00000480 41=5,6 44=8");
    EXPECT_EQ(filled(grid(), 4, 55, 83), "55=800 56=600 57=1 58=0 60=0 61=0 63=0");
    EXPECT_TRUE(cell(col::Article, 4).startsWith(u"10038S"_s));
    EXPECT_EQ(cell(col::Picture, 4), u"zontpram.jpg"_s);
}

TEST_F(RectHood, ShapesAndFastenerSets)
{
    // The ridge lies along the longer side; a square hood has a pyramid roof.
    price("600", "800", 1);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"2,655"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Зонт -/"_s);
    EXPECT_EQ(filled(grid(), lastRow(), 33, 48), "35=00000353 36=00000480 41=2,8 44=4");
    price("800", "800", 1);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"3,529"_s);
    // 999 mm takes four sets a hood, 1000 six.
    price("999", "600", 1);
    EXPECT_EQ(cell(col::Quantity, lastRow() - 3), u"4"_s);
    price("1000", "600", 1);
    EXPECT_EQ(cell(col::Quantity, lastRow() - 3), u"6"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RectHood, FixingsByMaterial)
{
    // Steel 1 mm: rivets, no screws; steel 1,2 mm and stainless 1 mm: neither; stainless 0,5 mm: the M6
    // set of three parts (12,5 + 3 + 1,2 = 16,7), stainless rivets and screws.
    gridPrice(set::TabMatSt.in(w()), "1", 1, "50");
    gridPrice(set::TabMatSt.in(w()), "1,2", 1, "50");
    gridPrice(set::TabMatNer.in(w()), "1", 1, "200");
    gridPrice(set::TabMatNer.in(w()), "0,5", 1, "200");
    struct Case {
        int material;
        int first;  // rows before the main row
        const char* names;
    };
    for (const Case& c : {Case{5, 2, "Крепеж|Заклепка стальная|Зонт ш20/"}, Case{6, 1, "Крепеж|Зонт ш20/"},
                          Case{15, 1, "Крепеж|Зонт ш20н/"}, Case{13, 3, "Крепеж|Заклепка нержавеющая|Саморез|Зонт ш20н/"}}) {
        ui.clearMessages();
        price("800", "600", 0, c.material);
        EXPECT_EQ(messages(), "") << c.material;
        EXPECT_EQ(names(lastRow() - c.first), c.names) << c.material;
    }
    EXPECT_EQ(cell(col::Size1, lastRow() - 3), u"Ф6"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow() - 3), u"16,7"_s);
    EXPECT_EQ(cell(col::Cost, lastRow() - 3), u"46,00"_s);
}

TEST_F(RectHood, FlangeConnectionHasNoTopRail)
{
    // The default flange goes round the sheet: A = 996 on 0,7 mm gives 999 mm (angle 25), 997 gives 1000.
    price("996", "600", 11);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Зонт у25/"_s);
    EXPECT_EQ(cell(col::Name, lastRow() - 1), u"Фланец"_s);
    EXPECT_EQ(filled(grid(), lastRow(), 33, 48), "");
    EXPECT_EQ(cell(col::RailMetres, lastRow()), u"0,00"_s);
    price("997", "600", 11);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Зонт у32/"_s);
}

TEST_F(RectHood, Limits)
{
    struct Case {
        const char *a, *b;
        int connection;
        const char* message;
    };
    const Case cases[] = {
        {"99", "600", 0, "information: Минимальный размер A,B 100 мм."},
        {"800", "6001", 0, "information: Максимальный размер A,B 6000 мм."},
        {"800", "600", 3, "information: Введены не все данные!"},
        {"100", "6000", 0, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        price(c.a, c.b, c.connection);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.b;
        if (*c.message) {
            EXPECT_EQ(grid().rowCount(), rows) << c.a;
        }
    }
}

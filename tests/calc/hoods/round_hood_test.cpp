#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm of round fittings at 1000 a m2, work 40 (times 2 below 98 mm), purchase 10 a kg;
// fastener sets 15 (purchase 8); steel rivets 2 (1) and screws 3 (1); waste 1. Labour: category 6 at
// 200 a m2.
class RoundHood : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "1000"}, {set::LabeledEdit159, "40"}, {set::l055, "10"}, {set::LabeledEdit132, "15"},
             {set::sEdit224, "8"},          {set::sEdit375, "2"},        {set::sEdit379, "1"}, {set::sEdit377, "3"},
             {set::sEdit381, "1"},          {set::sEdit98, "2"},         {set::sEdit68, "50"}, {set::sEdit69, "20"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    void price(const char* d, int connection = 8, int material = 0, const char* quantity = "1")
    {
        set({{hoods::sEdit360, d}, {hoods::LabeledEdit88, quantity}});
        choose(hoods::ComboBox35, material);
        choose(hoods::sComboBox123, connection);
        press(hoods::Button27);
    }
    std::string names(int first) const
    {
        QStringList list;
        for (int r = first; r <= lastRow(); ++r) list << cell(col::Name, r);
        return list.join(u'|').toStdString();
    }
};

TEST_F(RoundHood, WorkedDefault)
{
    // D = 200: four stands 0,05 m wide; S = 3,14 x 0,18^2 + 3,14 x 0,04 / 1,8 + 0,6 x 0,2 x 0,05 x 4 =
    // 0,19551 m2. Fasteners 4 x 15, rivets 4 x 2, screws 4 x 3: P = round(195,51 + 40 + 80) = 316;
    // labour round(39,1) = 39; cost 10 x 0,19551 x 7,85 x 0,5 + 32 + 4 + 4 = 47,67.
    price("200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(names(1), "Крепеж|Заклепка стальная|Саморез|Зонт -");
    EXPECT_EQ(columns1to32(grid(), 4),
              "Зонт -|Ф200||Оцин|0,5|1|шт.|||||0,196|0,196|0,196|316|316||316|316|263,33|263,33|47,67|39|1616,25|6,63|0,021|"
              "0,767|0,767|0,767|1000|10013|00002075");
    EXPECT_EQ(filled(grid(), 4, 55, 83), "55=100 56=1 57=0 59=8 60=0 62=0 65=200");
    EXPECT_TRUE(cell(col::Article, 4).startsWith(u"10013S"_s));
    EXPECT_EQ(cell(col::Picture, 4), u"zontkr.jpg"_s);
}

TEST_F(RoundHood, StandsAndSmallDiameterWork)
{
    // Fastener sets per hood: 3 up to 160 mm (160,5 rounds to 160), 4 from 161, 8 from 891.
    struct Case {
        const char *d, *quantity, *sets;
    };
    for (const Case& c : {Case{"160,5", "1", "3"}, Case{"161,5", "1", "4"}, Case{"1000", "2", "16"}}) {
        price(c.d, 8, 0, c.quantity);
        EXPECT_EQ(cell(col::Quantity, lastRow() - 3), QString::fromUtf8(c.sets)) << c.d;
    }
    // Below 98 mm the work counts twice: D = 97 gives round(49,07 + 80 + 60) = 189, D = 98 150.
    price("97");
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"189"_s);
    price("98");
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"150"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundHood, Limits)
{
    struct Case {
        const char* d;
        int connection, material;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"79,9", 8, 0, false, "information: Минимальный диаметр D=80 мм."},
        {"129", 8, 10, false, "information: Минимальный диаметр D=130 мм."},
        {"3001", 8, 0, false, "information: Максимальный диаметр D=3000 мм."},
        {"149", 9, 0, false, "information: Минимальный диаметр Резинового уплотнения 150 мм."},
        {"3001", 21, 0, false, "information: Максимальный диаметр D=3000 мм."},
        {"80", 8, 0, false, ""},
        {"3000", 8, 0, false, ""},
        {"3001", 8, 0, true, ""},
    };
    for (const Case& c : cases) {
        menu(set::N12, c.limitsOff);
        ui.clearMessages();
        const int rows = grid().rowCount();
        price(c.d, c.connection, c.material);
        EXPECT_EQ(messages(), c.message) << c.d;
        if (*c.message) {
            EXPECT_EQ(grid().rowCount(), rows) << c.d;
        }
    }
}

TEST_F(RoundHood, ConnectionsByMaterial)
{
    // Stainless 1 mm: no rivets or screws, but the seal; steel 1,5 mm: neither seal nor label; the 1 mm
    // galvanised flange is named by its item.
    gridPrice(set::TabMatNer.in(w()), "1", 1, "200");
    gridPrice(set::TabMatSt.in(w()), "1,5", 1, "50");
    price("200", 9, 8);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(names(lastRow() - 2), "Крепеж|Рез. уплотнитель|Зонт упл.");
    price("200", 9, 9);
    EXPECT_EQ(names(lastRow() - 1), "Крепеж|Зонт ");
    price("200", 11, 0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Зонт ф(о1)"_s);
    EXPECT_EQ(cell(col::Name, lastRow() - 1), u"Фланец круглый"_s);
}

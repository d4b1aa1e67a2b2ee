#include "calc/grilles/grille_fixture.h"
#include "calc/hoods/hoods.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm of round fittings at 1000 a m2 (purchase 10 a kg); work 50 / 70 / 100 for 0,5 / 0,7
// / 1 mm sheet; fastener sets 15 (8), screws 3 (1), steel rivets 2 (1); waste 1. The two-part base:
// steel 1,5 mm at 500 a m2 (50 a kg), welding 100 a metre; the roof 800 a m2 (70 a kg). Labour:
// category 8 at 250 a m2.
class Deflector : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "1000"}, {set::l055, "10"},       {set::LabeledEdit162, "50"},  {set::LabeledEdit163, "70"},
             {set::LabeledEdit164, "100"},  {set::sEdit106, "1,5"},  {set::LabeledEdit132, "15"},  {set::sEdit224, "8"},
             {set::sEdit377, "3"},          {set::sEdit381, "1"},    {set::sEdit375, "2"},         {set::sEdit379, "1"},
             {set::LabeledEdit122, "800"},  {set::ll1, "70"},        {set::sEdit98, "1"}});
        gridPrice(set::TabStStFas.in(w()), "1,5", 1, "500");
        gridPrice(set::TabMatSt.in(w()), "1,5", 1, "50");
        gridPrice(set::RoboSvar.in(w()), "1,5", 1, "100");
        w().coefficients.WasteRoundFitting = 1;
    }
    void price(const char* d, int connection = 8, int material = 0)
    {
        set(hoods::sEdit359, QString::fromUtf8(d));
        choose(hoods::ComboBox33, material);
        choose(hoods::sComboBox130, connection);
        press(hoods::Button26);
    }
    std::string names(int first) const
    {
        QStringList list;
        for (int r = first; r <= lastRow(); ++r) list << cell(col::Name, r);
        return list.join(u'|').toStdString();
    }
};

TEST_F(Deflector, WorkedChosenMaterial)
{
    // D = 200: four small stands, 8 fastener sets. S = 0,1884 + 0,13816 + 0,1568 + 0,101736 = 0,5851 m2;
    // P = round(585,10 + 50 + 8 x (15 + 3 + 2)) = 795; labour round(146,27) = 146; cost 10 x 0,5851 x 7,85
    // x 0,5 + 64 + 8 + 8 = 102,97.
    price("200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(names(1), "Крепеж|Саморез|Заклепка стальная|Дефлектор -");
    EXPECT_EQ(cell(col::Quantity, 1), u"8"_s);
    EXPECT_EQ(columns1to32(grid(), 4),
              "Дефлектор -|Ф200||Оцин|0,5|1|шт.|||||0,585|0,585|0,585|795|795||795|795|662,50|662,50|102,97|146|1358,75|"
              "7,72|0,083|2,297|2,297|2,297|1000|10016|00002075");
    EXPECT_EQ(filled(grid(), 4, 55, 83), "55=100 56=1 57=0 59=8 60=0 62=0 65=200 66=-1");
    EXPECT_TRUE(cell(col::Article, 4).startsWith(u"10016S"_s));
    EXPECT_EQ(cell(col::Picture, 4), u"deflkr.jpg"_s);
}

TEST_F(Deflector, FastenerSetsByStands)
{
    struct Case {
        const char *d, *sets;
    };
    for (const Case& c : {Case{"199", "6"}, Case{"200", "8"}, Case{"300", "12"}, Case{"315", "12"}, Case{"315,5", "27"},
                          Case{"630", "27"}, Case{"631", "36"}, Case{"801", "45"}, Case{"1499", "45"}, Case{"1500", "54"}}) {
        price(c.d);
        const int first = lastRow() - 3;
        EXPECT_EQ(cell(col::Name, first), u"Крепеж"_s) << c.d;
        EXPECT_EQ(cell(col::Quantity, first), QString::fromUtf8(c.sets)) << c.d;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(Deflector, GradedBySizeAndTwoParts)
{
    // Unticked, the sheet follows the size; from 811 mm a steel base under a 1 mm roof. At 811: Sb =
    // 9,9155, roof 1,6728 m2; P = round(4957,74 + 1338,28 + 100 x 1,5 + 2,8 x 0,811 x 100 + 45 x 20) = 7573.
    tick(hoods::sCheckBox47, false);
    EXPECT_FALSE(hoods::ComboBox33.in(w()).enabled());
    struct Case {
        const char *d, *thickness, *name;
    };
    for (const Case& c : {Case{"250", "0,5", "Дефлектор -"}, Case{"251", "0,7", "Дефлектор -"}, Case{"636", "1", "Дефлектор -"},
                          Case{"810", "1", "Дефлектор -"}, Case{"1491", "2/1", "Дефлектор -"}}) {
        price(c.d);
        EXPECT_EQ(cell(col::Thickness, lastRow()), QString::fromUtf8(c.thickness)) << c.d;
    }
    price("799", 0);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Дефлектор зв."_s);
    price("800", 0);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Дефлектор -"_s);
    price("811");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(names(lastRow() - 5), "Крепеж|Саморез|Заклепка стальная|Дефлектор(основание)|Дефлектор(крыша)|Дефлектор -");
    const int main = lastRow();
    EXPECT_EQ(columns1to32(grid(), main - 2),
              "Дефлектор(основание)|Ф811||Сталь|1,5|1|шт.|||||9,915|9,915|9,915|4958|4958||4958|4958|||5949,29||500,05|0,83||"
              "118,986|118,986|118,986|1011|10022|" + cell(col::MaterialCode, main - 2).toStdString());
    EXPECT_EQ(cell(col::ProductType, main - 1), u"10013"_s);
    EXPECT_EQ(cell(col::UnitPrice, main - 1), u"1338"_s);
    EXPECT_EQ(cell(col::Material, main), u"Ст/Оц"_s);
    EXPECT_EQ(cell(col::Thickness, main), u"1,5/1"_s);
    EXPECT_EQ(cell(col::MaterialClass, main), u"9995"_s);
    EXPECT_EQ(cell(col::MaterialCode, main), u"99999999"_s);
    EXPECT_EQ(cell(col::UnitPrice, main), u"7573"_s);
    EXPECT_EQ(filled(grid(), main, 65, 66), "65=811 66=0");
}

TEST_F(Deflector, Limits)
{
    struct Case {
        const char* d;
        int connection;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"79,9", 8, false, "information: Минимальный диаметр 80 мм."},
        {"1600,1", 8, false, "information: Максимальный диаметр 1600 мм."},
        {"149", 9, false, "information: Минимальный диаметр Резинового уплотнения 150 мм."},
        {"80", 8, false, ""},
        {"1600", 8, false, ""},
        {"2000", 8, true, ""},
    };
    for (const Case& c : cases) {
        menu(set::N12, c.limitsOff);
        ui.clearMessages();
        const int rows = grid().rowCount();
        price(c.d, c.connection);
        EXPECT_EQ(messages(), c.message) << c.d;
        if (*c.message) {
            EXPECT_EQ(grid().rowCount(), rows) << c.d;
        }
    }
    // With the limits off a size outside the stands' table takes one stand of each kind: 5 sets.
    EXPECT_EQ(cell(col::Quantity, lastRow() - 3), u"5"_s);
}

TEST_F(Deflector, PriceListPresses)
{
    // The price lists' passes: the graded galvanised deflector, and the round hood with the limits off
    // for the press only.
    const auto row = calc::hoods::priceListDeflector(calculators->workbench(), u"200"_s, false, 0, 8);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->at(col::UnitPrice), u"795"_s);
    EXPECT_FALSE(hoods::sCheckBox47.in(w()).checked());
    const auto hood = calc::hoods::priceListRoundHood(calculators->workbench(), u"3500"_s, 0, 8);
    ASSERT_TRUE(hood.has_value());
    EXPECT_EQ(hood->at(col::Name), u"Зонт -"_s);
    EXPECT_FALSE(set::N12.in(w()).checked());
    EXPECT_EQ(messages(), "");
}

TEST_F(Deflector, AutomaticStainlessPricedAsItsSheet)
{
    // "Нерж.(Авто.)" takes 0,5 mm up to 360 mm and 0,8 mm above, and with the sheet its work price:
    // the same row as the stainless item of that sheet.
    gridPrice(set::TabStNerFas.in(w()), "0,5", 1, "1500");
    gridPrice(set::TabStNerFas.in(w()), "0,8", 1, "2000");
    gridPrice(set::TabMatNer.in(w()), "0,5", 1, "200");
    gridPrice(set::TabMatNer.in(w()), "0,8", 1, "250");
    w().coefficients.StainlessWorkCoef = 1.5;
    struct Case {
        const char* d;
        int sameAs;
        const char* thickness;
    };
    for (const Case& c : {Case{"360", 9, "0,5"}, Case{"361", 10, "0,8"}, Case{"400", 10, "0,8"}}) {
        price(c.d, 8, 1);
        const std::string automatic = columns1to32(grid(), lastRow());
        EXPECT_EQ(cell(col::Thickness, lastRow()), QString::fromUtf8(c.thickness)) << c.d;
        price(c.d, 8, c.sameAs);
        EXPECT_EQ(automatic, columns1to32(grid(), lastRow())) << c.d;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(Deflector, MissingPurchaseRowNamesItsGrid)
{
    // The stainless purchase grid without 0,8 mm: the deflector is refused and the grid is named.
    purchaseRows(set::TabMatNer.in(w()), {{"0,5", "200", "05000739"}});
    const int rows = grid().rowCount();
    price("400", 8, 10);
    EXPECT_EQ(messages(), "information: На странице «Настройка себестоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Лист оцин./нерж.» в таблице закупочных "
                          "цен «Нержавейка» нет толщины 0,8 мм. Добавьте ее цену и код материала.");
    EXPECT_EQ(grid().rowCount(), rows);
}

#include "calc/ducts/ducts.h"
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm round fittings at 300 a m2, work 20 (purchase 100 a kg); condensate drain 70;
// flange welding 40 a metre on black steel; seal 50 a metre (cost 5); waste 1.
class RoundCap : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit159, "20"}, {set::l055, "100"}, {set::sEdit127, "70"},
             {set::sEdit67, "40"},         {set::sEdit68, "50"},        {set::sEdit69, "5"}, {set::sEdit188, "30"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    void price(const char* d, int kind = 1, int material = 0, const char* quantity = "1")
    {
        set({{ducts::LabeledEdit7, d}, {ducts::LabeledEdit8, quantity}});
        choose(ducts::ComboBox1, material);
        choose(ducts::sComboBox169, kind);
        press(ducts::Button3);
    }
};

TEST_F(RoundCap, WorkedRow)
{
    // D 200, flat with a rim of 0,06: S = 3,14 x 0,1025^2 + 3,14 x 0,2 x 0,06 = 0,07067 m2; price
    // round(0,07067 x 300 + 20) = 41; cost 100 x 0,07067 x 7,85 x 0,5 = 27,74; labour round(0,07067 x 200).
    price("200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1), "Заглушка -|Ф200||Оцин|0,5|1|шт.|||||0,071|0,071|0,071|41|41||41|41|34,17|"
                                       "34,17|27,74|14|580,16|1,48|0,003|0,277|0,277|0,277|1000|10024|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=1 57=0 60=0 62=0 65=1 66=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10024S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"zagkr.gif"_s);
    EXPECT_EQ(focused, ducts::LabeledEdit7.str());
}

TEST_F(RoundCap, KindsAndRim)
{
    // The rim steps at 500 and 801 mm (volume (D + 0,01)^2 x rim).
    for (const char* d : {"499", "500", "800", "801"}) price(d);
    EXPECT_EQ(cell(col::Volume, 1), u"0,016"_s);
    EXPECT_EQ(cell(col::Volume, 2), u"0,021"_s);
    EXPECT_EQ(cell(col::Volume, 3), u"0,052"_s);
    EXPECT_EQ(cell(col::Volume, 4), u"0,066"_s);
    // Raised: the condensate drain adds its price, the hole nothing; r = 0,1025:
    // S = 3,14 x sqrt(0,0975^2 + 0,05^2) x 0,1075 + 0,03768 = 0,07468.
    price("200", 3);
    price("200", 4);
    EXPECT_EQ(cell(col::Name, 5), u"Заглушка конд."_s);
    EXPECT_EQ(cell(col::AreaOne, 5), u"0,075"_s);
    EXPECT_EQ(cell(col::UnitPrice, 5), u"112"_s);  // round(22,40 + 20 + 70)
    EXPECT_EQ(cell(col::Picture, 5), u"zagkon.gif"_s);
    EXPECT_EQ(cell(col::Name, 6), u"Заглушка отв."_s);
    EXPECT_EQ(cell(col::UnitPrice, 6), u"42"_s);
    // The star is named on thin sheet only; the seal writes its row only there.
    price("200", 0);
    price("200", 0, 2);
    EXPECT_EQ(cell(col::Name, 7), u"Заглушка зв."_s);
    EXPECT_EQ(cell(col::Name, 8), u"Заглушка -"_s);
    const int rows = grid().rowCount();
    price("200", 2, 2);
    EXPECT_EQ(grid().rowCount(), rows + 1);
    price("200", 2);
    EXPECT_EQ(grid().rowCount(), rows + 3);
    EXPECT_EQ(cell(col::Name, rows - 1 + 1), u"Рез. уплотнитель"_s);
    EXPECT_EQ(cell(col::Name, rows + 1), u"Заглушка упл."_s);
    EXPECT_EQ(cell(col::UnitPrice, rows + 1), u"72"_s);  // round(21,2 + 20 + round(50 x 0,628))
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundCap, MeshAndFlanges)
{
    // The mesh cap: a mesh row, half its price and the flanging (30 x 0,628 = 18,84) in the cap's.
    set({{set::sEdit227, "1000"}, {set::sEdit230, "500"}});
    price("200", 23);
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(cell(col::Name, 1), u"Сетка сварная"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"40"_s);  // round(0,04 x 1000)
    EXPECT_EQ(cell(col::Name, 2), u"Заглушка с сеткой "_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"80"_s);  // round(41 + 20 + 18,84)
    EXPECT_EQ(cell(col::Picture, 2), u"zagkrset.gif"_s);
    EXPECT_TRUE(ducts::sCheckBox13.in(w()).checked());
    // Galvanised flanges of 1 and 2 mm are named by their thickness.
    price("400", 12);
    price("400", 11);
    EXPECT_EQ(cell(col::Name, 4), u"Заглушка ф(о1)"_s);
    EXPECT_EQ(cell(col::Name, 6), u"Заглушка ф(о2)"_s);
    EXPECT_FALSE(ducts::sCheckBox13.in(w()).checked());
    // On 1 mm black steel the flange is welded on: 40 x 3,14 x 0,4 = 50,24 more than without.
    gridPrice(set::TabStStFas.in(w()), "1", 1, "0");
    gridPrice(set::TabStStFas.in(w()), "1", 2, "0");
    price("400", 22, 6);
    EXPECT_EQ(cell(col::Name, 8), u"Заглушка ф(у25)"_s);
    EXPECT_EQ(cell(col::UnitPrice, 8).toInt() - cell(col::UnitPrice, 7).toInt(), 50);
    EXPECT_EQ(cell(51, 8), cell(51, 7));
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundCap, Refusals)
{
    struct Case {
        const char* d;
        int kind, material;
        std::string message;
    };
    const std::string advice = "\\n1) Выберите Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца.";
    const Case cases[] = {
        {"", 1, 0, "Введены не все данные!"},
        {"59", 1, 0, "Минимальный диаметр 60 мм."},
        {"129", 1, 2, "Минимальный диаметр 130 мм."},
        {"3001", 1, 0, "Максимальный диаметр 3000 мм."},
        {"149", 2, 0, "Минимальный диаметр Резинового уплотнения 150 мм."},
        {"1001", 8, 0, "Максимальный диаметр Фланца из выбранного материала 1000 мм." + advice},
        {"99", 19, 0, "Минимальный диаметр Фланца для этого материала 100 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.d, c.kind, c.material);
        EXPECT_EQ(messages(), "information: " + c.message) << c.d;
        EXPECT_EQ(grid().rowCount(), 2);
    }
    // Equal values pass; without the limits none is checked.
    price("60");
    price("130", 1, 2);
    menu(set::N12, true);
    price("59");
    price("3001", 19);
    EXPECT_EQ(grid().rowCount(), 7);
}

TEST_F(RoundCap, SilencerCaps)
{
    // The silencer runs it without the ban, its row hidden and the selection and focus where they were.
    kofSql(u"UPDATE TabZapretIzdel SET Zapret = TRUE WHERE id = 39"_s);
    calc::RowGroup group;
    calc::Calculation caller(*calculators, calc::ducts::kNipple, group, {}, nullptr);
    focused.clear();
    const calc::Row& row = calc::ducts::runRoundCap(caller, {u"200"_s, u"2"_s, 0, u""_s, 0}, {u"TolUVoz"_s, 4});
    EXPECT_TRUE(row.hidden());
    EXPECT_EQ(row.text(col::Name), u"Заглушка зв."_s);
    EXPECT_EQ(row.text(col::TotalPrice), u"82"_s);
    EXPECT_EQ(w().control(u"TolUVoz"_s).tag(), 0);
    EXPECT_TRUE(focused.isEmpty());
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(messages(), "");
    price("200");
    EXPECT_EQ(messages(), "information: Доступ к данному изделию запрещен!");
}

TEST_F(RoundCap, ReopenedKindShowsItself)
{
    price("200", 3);
    auto& kinds = ducts::sComboBox169.in(w());
    choose(ducts::sComboBox169, 23);
    EXPECT_TRUE(ducts::sCheckBox13.in(w()).checked());
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool canSelect = true;
    grid().onSelectCell(1, 1, canSelect);
    EXPECT_EQ(kinds.itemIndex(), 3);
    EXPECT_FALSE(ducts::sCheckBox13.in(w()).checked());
    EXPECT_EQ(kinds.color(), std::optional<quint32>(0xFF0000u));
}

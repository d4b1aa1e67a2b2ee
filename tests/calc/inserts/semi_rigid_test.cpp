#include "calc/grilles/grille_fixture.h"
#include "forms/number_keys.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised strip 100 a m2 (both thicknesses), stainless 200; ovals 150 and 250; purchase 300 and
// 500 a kg; waste 1,1 for both ducts.
class SemiRigid : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit217, "100"}, {set::LabeledEdit218, "100"}, {set::LabeledEdit209, "200"}, {set::LabeledEdit222, "150"},
             {set::LabeledEdit223, "250"}, {set::g012, "300"},           {set::g01, "500"}});
        w().coefficients.WasteSemiRigidDuct = 1.1;
        w().coefficients.WasteOvalDuct = 1.1;
    }
    void round(int diameter, const char* length, const char* quantity = "1", int material = 0)
    {
        choose(inserts::ComboBox49, diameter);
        set({{inserts::LabeledEdit211, length}, {inserts::sEdit357, quantity}});
        choose(inserts::ComboBox50, material);
        press(inserts::Button42);
    }
    void oval(int size, const char* length, const char* quantity = "1", int material = 0)
    {
        choose(inserts::ComboBox51, size);
        set({{inserts::LabeledEdit213, length}, {inserts::sEdit358, quantity}});
        choose(inserts::ComboBox52, material);
        press(inserts::Button43);
    }
};

TEST_F(SemiRigid, RoundPrices)
{
    // Up to 100 mm the price is that of 100 mm: round(0,314 x 100) = 31; 125 mm round(3,14 x 0,125 x 100) = 39.
    round(2, "1000");
    round(3, "1000");
    EXPECT_EQ(cell(col::UnitPrice, 1), u"31"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"39"_s);
    // D 160, 1000 mm, 2 pieces: S1 = 0,5024, S = 1,0048; price round(3,14 x 0,16 x 100) = 50; cost
    // 300 x 1,10528 x 7,85 x 0,12 x 1,1 = 343,59 (the waste twice); labour round(0,5024 x 50) = 25.
    round(5, "1000", "2");
    EXPECT_EQ(columns1to32(grid(), 3), "Воздух. п/ж круг.|Ф160||Оцин.|0,12|2|шт.|1000||||0,502|1,005|1,105|50|100||50|100|"
                                       "41,67|83,34|343,59|50|99,52|0,29|0,051|0,947|1,041|0,947|1004|10033|00003518");
    EXPECT_EQ(filled(grid(), 3, 55, 68), "55=5 56=1 57=0 59=0 64=1000 65=2 66=0");
    EXPECT_TRUE(cell(col::Article, 3).startsWith(u"10033S"_s));
    EXPECT_EQ(focused, inserts::ComboBox49.str());
    // Stainless: 0,1 mm and round(3,14 x 0,16 x 200) = 100; a length with a decimal comma is kept as typed.
    tick(set::CheckBox55, false);
    round(5, "1500,5", "1", 1);
    EXPECT_EQ(cell(col::UnitPrice, 4), u"150"_s);
    EXPECT_EQ(cell(col::Thickness, 4), u"0,1"_s);
    EXPECT_EQ(cell(col::Length, 4), u"1500,5"_s);
    EXPECT_EQ(cell(56, 4), u"1,5005"_s);
    EXPECT_EQ(cell(col::MaterialCode, 4), u"00003341"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(SemiRigid, OvalPrices)
{
    // 124x60, 2000 mm: S1 = 0,3164 x 2 = 0,6328; price round(0,3164 x 150) x 2 = 47 x 2 = 94.
    oval(1, "2000");
    EXPECT_EQ(cell(col::Name, 1), u"Воздух. п/ж овал."_s);
    EXPECT_EQ(cell(col::Size1, 1), u"124x60"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,633"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"94"_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10032"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"gibkoval.jpg"_s);
    // Stainless 339x100, 1 m: round(0,792 x 250) = 198.
    oval(9, "1000", "1", 1);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"198"_s);
    EXPECT_EQ(cell(col::MaterialClass, 2), u"1005"_s);
}

TEST_F(SemiRigid, Refusals)
{
    menu(set::N12, true);
    struct Case {
        bool isOval;
        int size;
        int material;
        const char* quantity;
        const char* message;
    };
    // These hold also with the limits off.
    const Case cases[] = {
        {false, 0, 1, "1", "information: Минимальный диаметр для нержавейки 80 мм."},
        {false, 1, 1, "1", ""},
        {false, 0, 0, "1", ""},
        {false, 0, 0, "", "information: Не все данные."},
        {true, 0, 0, "1", "information: Овальный воздуховод 136*40 не доступен для расчета!"},
        {true, 10, 0, "1", "information: Овальный воздуховод 441*100 не доступен для расчета!"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        if (c.isOval) {
            oval(c.size, "1000", c.quantity, c.material);
        } else {
            round(c.size, "1000", c.quantity, c.material);
        }
        EXPECT_EQ(messages(), c.message) << c.size;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1));
    }
}

TEST_F(SemiRigid, LengthKeys)
{
    auto& length = inserts::LabeledEdit211.in(w());
    length.setText(u"15"_s);
    EXPECT_EQ(length.onKeyPress(u'.'), std::optional<QChar>(u','));
    length.setText(u"15,5"_s);
    EXPECT_EQ(length.onKeyPress(u','), forms::kRefusedKey);
    EXPECT_EQ(length.onKeyPress(u'x'), std::nullopt);
    EXPECT_EQ(length.onKeyPress(u'0'), std::optional<QChar>(u'0'));
    length.setText(QString());
    EXPECT_EQ(length.onKeyPress(u'0'), std::nullopt);
}

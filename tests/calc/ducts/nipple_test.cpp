#include "calc/common/zinc_thickness.h"
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 300 a m2 (purchase 100 a kg), its nipple work 10 x 2; 0,8 mm at 500, work
// 10 x 3; small-diameter work factor 2; waste 1.
class Nipple : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit193, "10"}, {set::sEdit365, "2"}, {set::l055, "100"},
             {set::sEdit571, "500"},       {set::LabeledEdit195, "10"}, {set::sEdit367, "3"}, {set::sEdit98, "2"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    void price(const char* d, int material = 0, const char* quantity = "1")
    {
        set({{ducts::LabeledEdit14, d}, {ducts::LabeledEdit15, quantity}});
        choose(ducts::ComboBox9, material);
        press(ducts::Button6);
    }
};

TEST_F(Nipple, WorkedRow)
{
    // D 200: S = 0,2 x 3,14 x 0,1 = 0,0628 m2; price round(0,0628 x 300 + 20) = 39; cost 100 x 0,0628 x
    // 7,85 x 0,5 = 24,649; labour round(0,0628 x 200) = 13.
    price("200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1), "Ниппель|Ф200||Оцин|0,5|1|шт.|100||||0,063|0,063|0,063|39|39||39|39|32,50|32,50|"
                                       "24,65|13|621,02|1,58|0,004|0,246|0,246|0,246|1000|10007|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=1 57=0 59=0 61=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10007S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"nipmuf.jpg"_s);
    EXPECT_EQ(focused, ducts::LabeledEdit14.str());
}

TEST_F(Nipple, SmallDiameterAndThickness)
{
    // The work doubles below 98 mm: round(0,030458 x 300 + 40) = 49, round(0,030772 x 300 + 20) = 29.
    price("97");
    price("98");
    EXPECT_EQ(cell(col::UnitPrice, 1), u"49"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"29"_s);
    // Any diameter of the thickness rule is priced, with or without the limits.
    price("20");
    price("5000");
    EXPECT_EQ(cell(col::Thickness, 4), u"1"_s);
    // 0,8 mm by hand takes the third work coefficient and the 1 mm work: round(0,0628 x 500 + 30) = 61.
    calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
    tick(set::CheckBox55);
    calc::zincDialog(calculators->workbench()).label(u"Label1"_s).setCaption(u"0,8"_s);
    price("200");
    EXPECT_EQ(cell(col::UnitPrice, 5), u"61"_s);
    EXPECT_EQ(cell(59, 5), u"-1"_s);
    // Stainless by the diameter is never above 0,8 mm, and unticks the manual zinc thickness.
    auto& krug = set::SetNergKrug.in(w());
    for (int c = 0; c < 3; ++c) krug.setCell(c, 1, QString::fromUtf8(c == 0 ? "1" : c == 1 ? "9000" : "1,5"));
    price("200", 1);
    EXPECT_EQ(cell(col::Thickness, 6), u"0,8"_s);
    EXPECT_EQ(cell(col::MaterialClass, 6), u"1001"_s);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    EXPECT_EQ(messages(), "");
}

TEST_F(Nipple, Refusals)
{
    for (bool limitsOff : {false, true}) {
        ui.clearMessages();
        menu(set::N12, limitsOff);
        price("9001");
        EXPECT_EQ(messages(), "information: Нет стандартной толщины оцинковки для диаметра 9001 мм.");
        set(ducts::LabeledEdit14, u""_s);
        press(ducts::Button6);
        EXPECT_EQ(messages(), "information: Нет стандартной толщины оцинковки для диаметра 9001 мм.\n"
                              "information: Введены не все данные!");
        EXPECT_EQ(grid().rowCount(), 2);
    }
    // Black steel has its thickness at any diameter.
    price("9001", 2);
    EXPECT_EQ(cell(col::Thickness, 1), u"2,5"_s);
}

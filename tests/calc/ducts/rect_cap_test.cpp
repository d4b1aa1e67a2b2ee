#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 1000 a m2, work 50; mesh 10 a piece for 100 x 100 (half of it in the cap's
// price) and its edge 100 a metre; waste 1.
class RectCap : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "1000"}, {set::LabeledEdit156, "50"}, {set::sEdit227, "1000"}, {set::sEdit188, "100"},
             {set::sEdit127, "30"},        {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"}, {set::LabeledEdit171, "12"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, int connection = 0, int option = 0, int material = 0)
    {
        set({{ducts::LabeledEdit10, a}, {ducts::LabeledEdit12, b}, {ducts::LabeledEdit13, "1"}});
        choose(ducts::ComboBox7, material);
        choose(ducts::sComboBox19, connection);
        choose(ducts::sComboBox250, option);
        press(ducts::Button5);
    }
};

TEST_F(RectCap, FlangedEdgeAndOptions)
{
    // 100 x 100 with a flanged edge: S = 0,13 x 0,13; price round(0,0169 x 1000 + 50) = 67; the
    // volume 0,0003 m3 is written as 0,001.
    price("100", "100", 1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Заглушка отб."_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,017"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"67"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,001"_s);
    EXPECT_EQ(cell(col::Material, 1), u"Оцин."_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10006"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"zpr\\zpr.gif"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=100 56=100 57=1 58=0 60=1 61=0 63=0 67=0");
    // The mesh row stands above the cap: 67 + 10 / 2 + 100 x 0,4 = 112.
    price("100", "100", 1, 1);
    EXPECT_EQ(grid().rowHeight(2), 0);
    EXPECT_EQ(cell(col::Name, 2), u"Сетка сварная"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Заглушка отб./сетка"_s);
    EXPECT_EQ(cell(col::UnitPrice, 3), u"112"_s);
    // A hole raises the sheet by a fifth: round(20,28 + 50) = 70; a drain adds its 30 as well.
    price("100", "100", 1, 2);
    EXPECT_EQ(cell(col::UnitPrice, 4), u"70"_s);
    EXPECT_EQ(cell(col::Picture, 4), u"zpr\\zprotv.gif"_s);
    price("100", "100", 1, 3);
    EXPECT_EQ(cell(col::UnitPrice, 5), u"100"_s);
    EXPECT_EQ(cell(col::Name, 5), u"Заглушка отб./конд."_s);
}

TEST_F(RectCap, RailsAndWorkBySize)
{
    menu(set::N12, true);
    struct Case {
        const char* a;
        int connection, material;
        const char* name;
        const char* rails;
    };
    const Case cases[] = {
        {"399", 0, 0, "Заглушка ш20", "33=00000353 34=00000352 41=0,998 43=4"},
        {"400", 0, 0, "Заглушка ш20", "33=00000353 34=00000480 41=1 44=4"},
        {"999", 0, 0, "Заглушка ш20", "33=00000353 34=00000480 41=2,198 44=4"},
        {"1000", 0, 0, "Заглушка ш30", "33=00002198 34=00002199 42=2,2 45=4"},
        {"1000", 0, 12, "Заглушка ш20н", "33=00012599 34=00012600 46=2,2 48=4"},
        {"400", 2, 12, "Заглушка ш20", "33=00000353 34=00000480 41=1 44=4"},
    };
    for (const Case& c : cases) {
        price(c.a, "100", c.connection, 0, c.material);
        EXPECT_EQ(cell(col::Name, lastRow()), QString::fromUtf8(c.name)) << c.a;
        EXPECT_EQ(filled(grid(), lastRow(), 33, 54), c.rails) << c.a;
    }
    // The work doubles from 2000 mm (flanged edge, 1 mm sheet priced at 0 here).
    set(set::LabeledEdit158, u"70"_s);
    set(set::LabeledEdit116, u"0"_s);
    price("1999", "100", 1);
    price("2000", "100", 1);
    EXPECT_EQ(cell(col::UnitPrice, lastRow() - 1), u"70"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"140"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RectCap, LimitsAndFlange)
{
    price("99", "100");
    price("100", "6001");
    EXPECT_EQ(messages(), "information: Минимальный размер A,B 100 мм.\ninformation: Максимальный размер A,B 6000 мм.");
    EXPECT_EQ(grid().rowCount(), 2);
    ui.clearMessages();
    price("6000", "100", 1);
    price("500", "400", 5);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(grid().rowHeight(2), 0);
    EXPECT_EQ(cell(col::ProductType, 2), u"10082"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Заглушка у25"_s);
    // S = 0,57 x 0,47 with the flange's margin.
    EXPECT_EQ(cell(col::AreaOne, 3), u"0,268"_s);
    EXPECT_FALSE(cell(51, 3).isEmpty());
}

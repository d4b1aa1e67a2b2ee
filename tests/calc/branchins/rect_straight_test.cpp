// The rectangular straight branch-ins: standard (length 100 mm) and non-standard (length L).
#include "calc/branchins/branchin_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

// Rectangular galvanised 0,5 mm at 200 a m2; flanged edge 30 a side; waste 1.
class RectStraight : public BranchInTest {
public:
    void SetUp() override
    {
        BranchInTest::SetUp();
        set({{set::LabeledEdit112, "200"}, {set::sEdit122, "30"}, {set::sEdit106, "1,5"}, {set::sEdit67, "100"}, {set::sEdit187, "200"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, int material = 0, int kind = 0)
    {
        w().radio(u"RadioButton15"_s).setChecked(true);
        set({{branchins::LabeledEdit17, a}, {branchins::LabeledEdit18, b}});
        choose(branchins::ComboBox11, material);
        choose(branchins::sComboBox35, kind);
        press(branchins::Button8);
    }
    void priceFree(const char* a, const char* b, const char* l, int material = 0, int kind = 0)
    {
        w().radio(u"RadioButton16"_s).setChecked(true);
        set({{branchins::LabeledEdit175, a}, {branchins::LabeledEdit176, b}, {branchins::LabeledEdit177, l}});
        choose(branchins::ComboBox43, material);
        choose(branchins::sComboBox34, kind);
        press(branchins::Button35);
    }
};

TEST_F(RectStraight, DefaultsWorkedRow)
{
    // 100 x 100, rail 20 with corners 65: p = 0,4 m; S = 0,048; rails 0,4 x 30 + 4 x 5 (purchase) and
    // selling 0,4 x LabeledEdit124 + 4 x LabeledEdit125; price round(0,048 x 200 + rails + 10).
    set({{set::LabeledEdit124, "50"}, {set::LabeledEdit125, "4"}});
    press(branchins::Button8);
    EXPECT_EQ(messages(), "");
    // round(9,6 + 20 + 16 + 10) = 56; cost 100 x 0,048 x 7,85 x 0,5 + 12 + 20 = 50,84.
    EXPECT_EQ(columns1to32(grid(), 1), "Врезка ш20/отб.|100x100||Оцин.|0,5|1|шт.|100|0,40|4|0,00|0,048|0,048|0,048|56|56||"
                                       "56|56|46,67|46,67|50,84|"
                                       + cell(col::Labour, 1).toStdString() + "|1166,67|1,10|0,002|0,188|0,188|0,708|1002|"
                                       "10018|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 48), "33=00000353 34=00000352 41=0,4 43=4");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=100 56=100 58=1 59=0 61=0 62=0 64=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10018S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vrezprampl\\shinotb.gif"_s);
}

TEST_F(RectStraight, ConnectionsAndLimits)
{
    struct Case {
        const char* a;
        const char* b;
        int material, kind;
        const char* name;  // or the message
    };
    gridPrice(set::TabStStFas.in(w()), "2", 1, "500");
    const Case cases[] = {
        {"399", "100", 0, 0, "Врезка ш20/отб."},
        {"400", "100", 0, 0, "Врезка ш20/отб."},
        {"1000", "100", 0, 0, "Врезка ш30/отб."},
        {"400", "100", 1, 0, "Врезка ш20н/отб."},
        {"100", "100", 0, 1, "Врезка -/отб."},
        {"100", "100", 0, 2, "Врезка отб./отб."},
        {"100", "100", 0, 5, "Врезка ш30/отб."},
        {"100", "100", 9, 12, "Врезка ф(с2)/отб."},
        {"99", "100", 0, 0, "Минимальный размер A,B 100 мм."},
        {"100", "6001", 0, 0, "Максимальный размер A,B 6000 мм."},
        {"100", "100", 2, 0, "Введены не все данные!"},
        {"100", "100", 0, 3, "Введены не все данные!"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int before = grid().rowCount();
        price(c.a, c.b, c.material, c.kind);
        if (grid().rowCount() == before) {
            EXPECT_EQ(messages(), "information: " + std::string(c.name)) << c.a << " " << c.kind;
        } else {
            EXPECT_EQ(messages(), "") << c.a << " " << c.kind;
            EXPECT_EQ(cell(col::Name, lastRow()).toStdString(), c.name) << c.a << " " << c.kind;
        }
    }
    // "Без соедин.": no rail columns, no allowance in the volume; the flanged edge 30 once a piece.
    EXPECT_EQ(filled(grid(), 5, 9, 11), "9=0,00 10=0 11=0,00");
    EXPECT_EQ(cell(col::Picture, 5), u"vrezprampl\\notsoedotb.gif"_s);
    EXPECT_EQ(cell(col::UnitPrice, 6).toInt() - cell(col::UnitPrice, 5).toInt(), 30);
    // The flange row stands hidden above its branch-in.
    EXPECT_EQ(grid().rowHeight(lastRow() - 1), 0);
}

TEST_F(RectStraight, NonStandardPanel)
{
    // L = 100 gives the standard area; the price takes the non-standard coefficient 1,5.
    priceFree("100", "100", "100", 0, 1);
    price("100", "100", 0, 1);
    EXPECT_EQ(cell(col::AreaOne, 1), cell(col::AreaOne, 2));
    EXPECT_EQ(cell(col::UnitPrice, 1), u"24"_s);  // round(0,048 x 200 x 1,5 + 10)
    EXPECT_EQ(cell(col::UnitPrice, 2), u"20"_s);  // round(0,048 x 200 + 10)
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10018N"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=100 56=100 57=100 58=1 59=0 61=1 62=0 64=0");
    // The flanged edge on steel 3 mm costs 3 sides' worth; the standard one never more than once.
    gridPrice(set::TabStStFas.in(w()), "3", 1, "0");
    priceFree("100", "100", "100", 8, 2);
    priceFree("100", "100", "100", 8, 1);
    EXPECT_EQ(cell(col::UnitPrice, 3).toInt() - cell(col::UnitPrice, 4).toInt(), 90);
    ui.clearMessages();
    priceFree("100", "100", "49");
    EXPECT_EQ(messages(), "information: Минимальная длина 50 мм.");
    menu(set::N12, true);
    priceFree("100", "100", "49");
    EXPECT_EQ(grid().rowCount(), 7);
}

}  // namespace

// The non-standard round straight branch-in: D and L typed.
#include "calc/branchins/branchin_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

class RoundStraightFree : public BranchInTest {
public:
    // The base SetUp comes first because set() and w() belong to it. The 1,2 typed here is the
    // factor in the worked prices below, and the radio button selects the non-standard panel.
    void SetUp() override
    {
        BranchInTest::SetUp();
        set({{set::sEdit106, "1,2"}, {set::sEdit67, "100"}, {set::sEdit187, "200"}});
        w().radio(u"RadioButton14"_s).setChecked(true);
    }
    void price(const char* d, const char* l = "160", int material = 0, int first = 8, int second = 0)
    {
        set({{branchins::LabeledEdit172, d}, {branchins::LabeledEdit173, l}});
        choose(branchins::ComboBox42, material);
        choose(branchins::sComboBox88, first);
        choose(branchins::sComboBox251, second);
        press(branchins::Button34);
    }
};

// The button is pressed without price(), so the row comes from what the panel holds at the start:
// D 160 and L 160. The wall is counted 15 mm longer than L, hence 0,175.
TEST_F(RoundStraightFree, DefaultsWorkedRow)
{
    // S = 0,5024 x 0,175 = 0,08792; price round(0,08792 x 300 x 1,2 + 10) = 42; cost 100 x 0,08792 x
    // 7,85 x 0,5 = 34,51; weight 0,345; volume 0,16 x 0,16 x 0,175 = 0,00448.
    press(branchins::Button34);
    EXPECT_EQ(messages(), "");
    const std::string row = columns1to32(grid(), 1);
    // Only the text before the area is compared. If the area were not 0,088, find would give npos,
    // substr would return the whole row and the comparison would fail.
    EXPECT_EQ(row.substr(0, row.find("|0,088")), "Врезка -/отб.|Ф160||Оцин|0,5|1|шт.|160|||");
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,088"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"42"_s);
    EXPECT_EQ(cell(col::Cost, 1), u"34,51"_s);
    EXPECT_EQ(cell(col::NetWeight, 1), u"0,345"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,004"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=160 56=160 57=1 58=0 60=8 61=0 63=0 66=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10008N"_s));
    EXPECT_EQ(focused, branchins::LabeledEdit172.str());
}

TEST_F(RoundStraightFree, Limits)
{
    struct Case {
        const char* d;
        const char* l;
        int material;
        const char* message;
    };
    // Steel 2 mm gets its price before the loop, because three cases use material 2 and the one of
    // 3000 mm has to be priced.
    gridPrice(set::TabStStFas.in(w()), "2", 1, "500");
    // Each limit is tried at its edge: material 0 starts at 60 mm, material 2 runs from 130 to
    // 3000 mm, and L starts at 50 mm.
    const Case cases[] = {
        {"59", "160", 0, "Минимальный диаметр D=60 мм."},
        {"60", "160", 0, ""},
        {"1601", "160", 3, "Максимальный диаметр из данного материала 1600 мм."},
        {"1600", "160", 0, ""},
        {"129", "160", 2, "Минимальный диаметр D=130 мм."},
        {"3001", "160", 2, "Максимальный диаметр D=3000 мм."},
        {"3000", "160", 2, ""},
        {"160", "49", 0, "Минимальная длина L = 50 мм."},
        {"160", "50", 0, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.d, c.l, c.material);
        EXPECT_EQ(messages(), c.message[0] ? "information: " + std::string(c.message) : "") << c.d << " " << c.l;
    }
    // With N12 ticked, 10 x 10 mm passes although both sizes are under their minimum. This stays
    // after the loop, since the refusals above need the limits on.
    menu(set::N12, true);
    ui.clearMessages();
    price("10", "10", 2);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundStraightFree, WeldingAndThickMaterials)
{
    // Steel 2 mm at 500 a m2, work 20: a default flange is welded on at 100 a metre.
    auto& steel = set::TabStStFas.in(w());
    gridPrice(steel, "2", 1, "500");
    gridPrice(steel, "2", 2, "20");
    price("200", "100", 2, 8, 0);
    // S = 0,628 x 0,115 = 0,07222: round(0,07222 x 500 x 1,2 + 20) = 63; a thick material names the
    // first end "-" and takes no seal.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"63"_s);
    EXPECT_EQ(cell(col::Name, 1), u"Врезка -/отб."_s);
    price("200", "100", 2, 9, 0);
    EXPECT_EQ(cell(col::Name, 2), u"Врезка -/отб."_s);
    // An empty estimate counts two rows, so four means one row for each piece: the seal asked for
    // with end 9 wrote no hidden row of its own.
    EXPECT_EQ(grid().rowCount(), 4);
    price("200", "100", 2, 0, 1);
    // The flange's price comes after; the welding 100 x 0,628 = 62,8 goes into the price before it.
    const int main = grid().rowCount() - 2;
    // The last row is the empty one, so main is the piece and main - 1 its flange. Before the
    // flange the price is round(43,33 + 20 + 62,8) = 126; the name is compared only up to the
    // slash.
    EXPECT_EQ(cell(col::Name, main).left(9), u"Врезка -/"_s);
    const double flange = grid().cell(col::UnitPrice, main - 1).toDouble();
    EXPECT_EQ(cell(col::UnitPrice, main).toDouble(), 126 + flange);
    EXPECT_EQ(messages(), "");
}

}  // namespace

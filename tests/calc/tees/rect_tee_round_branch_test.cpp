/*
 * Checks the rows that a tee with a round branch puts in the estimate grid, and the messages that
 * refuse a size. The tests fill the panel's fields and combos, press its button and read the cells
 * back; fields a test leaves alone keep the values of the fixture. The grid ends in an empty row,
 * so the tee is the last filled row, below the flange and seal rows it brings. The standard panel
 * is driven through standard(), the non-standard one directly by the last test.
 */
#include "calc/tees/tee_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// The rectangular tee with a round branch, galvanised 0,5 mm at 200 a m2 with a work of 100.
class RoundBranchTee : public TeeTest {
public:
    // The standard panel with its three connections.
    void standard(int end1, int branch, int end3, int material = 0)
    {
        // The arguments are positions in the combo lists, so reordering a list changes what the
        // tests price. Position 1 for an end and 9 for the branch mean no connection, shown as
        // "-". The button comes last because it prices what is chosen at that moment.
        choose(tees::sComboBox38, end1);
        choose(tees::sComboBox40, branch);
        choose(tees::sComboBox39, end3);
        choose(tees::ComboBox23, material);
        press(tees::Button17);
    }
};

TEST_F(RoundBranchTee, StandardWithoutConnections)
{
    // S = 2 x 0,8 x 0,4 + 3,14 x 0,2 x 0,12 = 0,71536; no allowance: volume 0,4 x 0,5 x 0,4.
    standard(1, 9, 1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник с врез. -/-/-"_s);
    EXPECT_EQ(cell(col::Size1, 1), u"400x400"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"Ф200"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Lтр=400 Hвр=100"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,715"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,080"_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10020"_s);
    // The article is the product type followed by S here and by N on the non-standard panel.
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10020S"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=400 57=200 60=1 61=0 63=1 64=9 65=1 66=0 68=0");
}

// The rubber seal of the branch: D 200, two pieces, 50 a metre and 20 of cost: 1256 mm of seal,
// 31 a piece, 62 in all, cost 25,12, ratio 2,47; it stands under the flanges of ends 1 and 3.
TEST_F(RoundBranchTee, SealRowUnderTheFlanges)
{
    set(tees::LabeledEdit54, u"2"_s);
    standard(8, 10, 8);
    EXPECT_EQ(messages(), "");
    // Header, two flanges, seal, tee and the empty last row make 6.
    ASSERT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(cell(col::ProductType, 1), u"10082"_s);
    EXPECT_EQ(cell(col::ProductType, 2), u"10082"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Рез. уплотнитель"_s);
    QStringList seal;
    // The length covers both pieces: 2 x 3,14 x 200 = 1256 mm. The price is rounded for one piece
    // first, 0,628 x 50 = 31,4 to 31, then doubled to 62; rounding the total of 62,8 would give
    // 63.
    for (int c : {col::Length, col::UnitPrice, col::TotalPrice, col::Cost, col::Coefficient}) seal << cell(c, 3);
    EXPECT_EQ(seal.join(u'|'), u"1256|31|62|25,12|2,47"_s);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid().rowHeight(r), 0) << r;
    EXPECT_EQ(cell(col::Name, 4), u"Тройник с врез. у25/упл./у25"_s);
}

TEST_F(RoundBranchTee, BranchLabelsByGauge)
{
    struct Case {
        int branch, material;
        const char* label;
        int rows;
    };
    const Case cases[] = {
        {0, 0, "зв.", 1},   // star on galvanised
        {0, 9, "-", 1},     // ... on steel 2 mm
        {10, 9, "-", 1},    // no seal on heavy sheet
        {11, 0, "отб.", 1}, // flanged edge
        {1, 0, "ф(с2)", 2}, // the round flange's default for D 200: black sheet
        {12, 0, "ф(о1)", 2},
    };
    for (const Case& c : cases) {
        // Going down to the header and back to one empty row gives each case a fresh grid, so the
        // count below covers its own rows only.
        grid().setRowCount(1);
        grid().setRowCount(2);
        standard(1, c.branch, 1, c.material);
        EXPECT_EQ(messages(), "") << c.branch;
        EXPECT_EQ(grid().rowCount() - 2, c.rows) << c.branch;
        EXPECT_EQ(cell(col::Name, lastRow()), u"Тройник с врез. -/"_s + QString::fromUtf8(c.label) + u"/-"_s) << c.branch;
    }
}

TEST_F(RoundBranchTee, StandardLimits)
{
    struct Case {
        const char *a, *b, *d;
        int branch;
        const char* message;
    };
    // Each refused size lies one step past its bound, and D equal to B still passes. The flange
    // case takes sides of 1200 so that D = 1001 gets past the comparison with B and meets the
    // flange's own limit.
    const Case cases[] = {
        {"99", "400", "200", 9, "Минимальный размер A,B 100 мм."},
        {"400", "6001", "200", 9, "Максимальный размер A,B 6000 мм."},
        {"400", "400", "401", 9, "Диаметр D не должен быть больше стороны B!"},
        {"1200", "1200", "1001", 4,
         "Максимальный диаметр Фланца 2 из выбранного материала 1000 мм.\\n1) Выберите Флан.(по умолчанию) "
         "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {"400", "400", "149", 10, "Минимальный диаметр Резинового уплотнения 2, 150 мм."},
        {"400", "400", "400", 9, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        set({{tees::LabeledEdit57, c.a}, {tees::LabeledEdit56, c.b}, {tees::LabeledEdit55, c.d}});
        standard(1, c.branch, 1);
        EXPECT_EQ(messages(), info(c.message)) << c.a << " " << c.d;
    }
}

TEST_F(RoundBranchTee, NonStandard)
{
    // k = 90, D = 200: L = 400, S = 3,14 x 0,2 x (0,2 / tan 90° + 0,12) + 1,6 x 0,4 = 0,71546.
    w().radio(u"RadioButton8"_s).setChecked(true);
    set({{tees::sEdit287, "90"}, {tees::LabeledEdit63, "2"}});
    choose(tees::sComboBox41, 1);
    choose(tees::sComboBox135, 1);
    press(tees::Button18);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник с врез. 90° -/-/-"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Lтр=400 Hвр=100"_s);
    // With 3,14 for pi the tangent of 90° is large but finite, about 1256, which adds 0,0001 to
    // the standard panel's 0,71536.
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,715"_s);
    // The total comes from the unrounded area: 2 x 0,71546 = 1,43092, where 2 x 0,715 would show
    // 1,430.
    EXPECT_EQ(cell(col::AreaTotal, 1), u"1,431"_s);
    EXPECT_EQ(cell(col::Material, 1), u"Оцин"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"prkr90.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10020N"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83),
              "55=400 56=400 57=200 58=350 59=100 60=2 61=0 63=1 64=9 65=1 66=0 68=0 71=90 72=0 73=0");

    struct Case {
        const char* d;
        int material;
        const char* length;  // ticked when given
        const char* message;
    };
    // The smallest D depends on the material: 60 for position 0, 130 for position 7. At 45° the
    // shortest tee is 200 / sin 45° + 100 cos 45° + 100 = 453,6, rounded to 454.
    const Case cases[] = {
        {"59", 0, nullptr, "Минимальный диаметр D=60 мм."},
        {"129", 7, nullptr, "Минимальный диаметр D=130 мм."},
        {"100", 3, nullptr, ""},
        {"3001", 0, nullptr, "Максимальный диаметр D=3000 мм."},
        {"200", 0, "453", "Минимальная длина тройника 454 мм"},
        {"200", 0, "454", ""},
    };
    set({{tees::sEdit287, "45"}, {tees::LabeledEdit59, "6000"}});
    // One side is now 6000, so D = 3001 is refused for the 3000 limit and not for being larger
    // than the side.
    for (const Case& c : cases) {
        ui.clearMessages();
        set(tees::LabeledEdit60, QString::fromUtf8(c.d));
        choose(tees::ComboBox24, c.material);
        // Without a length the box is unticked, and the length is calculated from D and the angle.
        tick(tees::sCheckBox23, c.length != nullptr);
        if (c.length) set(tees::LabeledEdit61, QString::fromUtf8(c.length));
        press(tees::Button18);
        EXPECT_EQ(messages(), info(c.message)) << c.d;
    }
}

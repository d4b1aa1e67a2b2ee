#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/grilles/grille_fixture.h"
#include "calc/grilles/grilles.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

constexpr calc::EditName TestSize{u"TestSize"}, TestQuantity{u"TestQuantity"};
constexpr calc::ButtonName TestDuct{u"TestDuct"};

// A round duct of the tests' own with an end frame on one end, run as the round ducts run it: the
// frame 40 mm narrower inside than the duct, the duct's quantity, material and discount.
void calculateDuct(calc::Calculation& run)
{
    run.takeTargetRow();
    const calc::grilles::EndFramePart frame =
        calc::grilles::runEndFrame(run, {run.text(TestSize), run.text(TestQuantity), 0, QString()}, {u"TolUTr"_s, 3});
    calc::Row& row = run.mainRow();
    row.set(col::Name, u"Воздуховод"_s);
    row.set(col::Quantity, run.text(TestQuantity));
    row.setGen(col::UnitPrice, 100 + frame.unitPrice);
    row.setFixed(col::Cost, frame.cost, 8, 2);
    row.setFixed(col::TotalWeight, frame.weight, 8, 3);
    row.set(col::MaterialCode, u"00002487"_s);
}

constexpr calc::SnapshotEntry kEntries[] = {{55, calc::Field::Text, TestSize},
                                            {56, calc::Field::Text, TestQuantity, calc::Mark::Quantity}};
const calc::Snapshot kSnapshot{kEntries};
const calc::CalculatorDecl kDuct{.button = u"TestDuct",
                                 .firstInput = u"TestSize",
                                 .snapshot = &kSnapshot,
                                 .calculate = calculateDuct,
                                 .productId = u"1",
                                 .productType = 10002,
                                 .picture = u""};

}  // namespace

// Galvanised 0,5 mm at 400 a m2 with work 30; the hole cut at 10 a metre, welding 20 a metre.
class EndFrame : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "400"}, {set::LabeledEdit159, "30"}, {set::l055, "100"}, {set::sEdit98, "1,5"}});
        for (const char* t : {"1", "2", "0,8"}) {
            gridPrice(set::PlazmaRez.in(w()), t, 1, "10");
            gridPrice(set::PlazmaRez.in(w()), t, 2, "15");
            gridPrice(set::RoboSvar.in(w()), t, 1, "20");
            gridPrice(set::TabStStFas.in(w()), t, 1, "500");
            gridPrice(set::TabStStFas.in(w()), t, 2, "40");
        }
        w().coefficients.WasteRoundFitting = 1;
        auto& page = w().tabSheet(u"TabSheet2"_s);
        w().add<forms::Edit>(u"TestSize"_s, &page).setText(u"315"_s);
        w().add<forms::Edit>(u"TestQuantity"_s, &page).setText(u"2"_s);
        w().add<forms::Button>(u"TestDuct"_s, &page);
        calculators->add(kDuct);
    }
    void price(const char* d, const char* hole, int material = 0)
    {
        set({{grilles::sEdit107, d}, {grilles::sEdit110, hole}});
        choose(grilles::sComboBox92, material);
        press(grilles::sButton15);
    }
};

TEST_F(EndFrame, WorkedRow)
{
    // D 160, d 100: h 0,06, S = 3,2 x (0,0064 + 0,0096) = 0,0512 m2; price round(0,0512 x 400 + 30
    // + 3,14 x 10 x 0,1) = 54; cost 0,0512 x 7,85 x 0,5 x 100 = 20,10; labour round(0,0512 x 200) = 10.
    price("160", "100");
    EXPECT_EQ(columns1to32(grid(), 1), "Торцевое обрамление -|Ф160|Ф100|Оцин|0,5|1|шт.|||||0,051|0,051|0,051|54|54||54|"
                                       "54|45,00|45,00|20,10|10|1054,69|2,69|0,002|0,201|0,201|0,201|1000|10044|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 68), "55=160 56=100 57=1 58=0 60=0 62=0 65=0 66=100 67=1");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10044S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"torzobram.jpg"_s);

    // The user's collar of 100 mm: S = 3,2 x (0,0064 + 0,016) = 0,07168; the box is unticked after.
    tick(grilles::sCheckBox4);
    EXPECT_TRUE(grilles::sEdit189.in(w()).enabled());
    choose(grilles::sComboBox209, 0);
    price("160", "100");
    EXPECT_EQ(cell(col::AreaOne, 2), u"0,072"_s);
    EXPECT_EQ(cell(col::Length, 2), u"100"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Торцевое обрамление зв."_s);
    EXPECT_FALSE(grilles::sCheckBox4.in(w()).checked());
    EXPECT_FALSE(grilles::sEdit189.in(w()).enabled());

    // Black steel 1 mm is welded: round(0,0512 x 500 + 40 + 3,14 x 10 x 0,1 + 0,06 x 20 + 3,14 x 0,16
    // x 20) = round(25,6 + 40 + 3,14 + 1,2 + 10,048) = 80; it is thin and so takes the star.
    price("160", "100", 6);
    EXPECT_EQ(cell(col::UnitPrice, 3), u"80"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Торцевое обрамление зв."_s);
    EXPECT_EQ(cell(col::MaterialClass, 3), u"1011"_s);
    // Black steel 0,8 mm is not welded and is cut at the "1" row: round(0,0512 x 500 + 40 + 3,14) = 69.
    price("160", "100", 5);
    EXPECT_EQ(cell(col::UnitPrice, 4), u"69"_s);
    EXPECT_EQ(cell(col::Name, 4), u"Торцевое обрамление зв."_s);
    // A thick item has no star.
    price("160", "100", 2);
    EXPECT_EQ(cell(col::Name, 5), u"Торцевое обрамление -"_s);
    EXPECT_EQ(messages(), "");
}

// Stainless is cut at the stainless column of the cutting grid: 0,5 mm at the "1" row, 15 a metre.
TEST_F(EndFrame, StainlessCuttingColumn)
{
    gridPrice(set::TabStNerFas.in(w()), "0,5", 1, "500");
    gridPrice(set::TabStNerFas.in(w()), "0,5", 2, "40");
    w().coefficients.StainlessWorkCoef = 1;
    // round(0,0512 x 500 + 40 + 3,14 x 15 x 0,1) = round(70,31) = 70 (the black-steel column gives 69).
    price("160", "100", 9);
    EXPECT_EQ(cell(col::Material, 1), u"Нерж."_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"70"_s);
}

TEST_F(EndFrame, Limits)
{
    struct Case {
        const char* d;
        const char* hole;
        int material;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"59", "20", 0, false, "information: Минимальный диаметр D=60 мм."},
        {"60", "20", 0, false, ""},
        {"100", "50", 2, false, "information: Минимальный диаметр 130 мм."},
        {"100", "50", 3, false, ""},
        {"3001", "100", 0, false, "information: Максимальный диаметр 3000 мм."},
        {"160", "19", 0, true, "information: Минимальный диаметр d=20 мм."},
        {"160", "160", 0, true, "information: Диаметр (D) должен быть больше чем диаметр (d)."},
        {"30", "20", 0, true, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        price(c.d, c.hole, c.material);
        EXPECT_EQ(messages(), c.message) << c.d << " " << c.hole;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1));
    }
    ui.clearMessages();
    set(grilles::sEdit110, QString());
    press(grilles::sButton15);
    EXPECT_EQ(messages(), "information: Введены не все данные!");
}

TEST_F(EndFrame, ForACaller)
{
    // The duct 315 x 2 pieces takes a hidden end frame Ф315 / Ф275 row, complete with its own snapshot
    // and article, whose labour stays in its price while the labour is in the price.
    tick(set::sCheckBox7);
    tick(grilles::sCheckBox4);
    press(TestDuct);
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::ProductType, 1), u"10044"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"Ф275"_s);
    EXPECT_EQ(cell(col::Quantity, 1), u"2"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10044S"_s));
    // h 0,06: S = 3,2 x (0,024806 + 0,0189) = 0,13986; round(S x 400 + 30 + 3,14 x 10 x 0,275) = 95 and
    // labour round(S x 200) = 28.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"123"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"223"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Воздуховод"_s);
    EXPECT_EQ(w().label(u"TolUTr"_s).tag(), 0);
    EXPECT_EQ(messages(), "");

    // Edit mode replaces the group in place: the old frame row goes, the new one stands above the duct.
    set(TestSize, u"200"_s);
    menu(set::N41, true);
    selectRow(2);
    press(TestDuct);
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(cell(col::Size1, 1), u"Ф200"_s);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::Name, 2), u"Воздуховод"_s);
}

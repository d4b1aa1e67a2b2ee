// The standard round straight branch-in: its worked row, lengths, limits, ends and its run as the
// spigot of a composite product.
#include "calc/branchins/branchin_fixture.h"
#include "calc/branchins/branchins.h"
#include "calc/common/calculators.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

class RoundStraight : public BranchInTest {
public:
    void price(const char* d, int material = 0, int first = 8, int second = 0, const char* quantity = "1")
    {
        set({{branchins::LabeledEdit9, d}, {branchins::LabeledEdit16, quantity}});
        choose(branchins::ComboBox5, material);
        choose(branchins::sComboBox21, first);
        choose(branchins::sComboBox252, second);
        press(branchins::Button7);
    }
};

TEST_F(RoundStraight, DefaultsWorkedRow)
{
    // D 100: S = 3,14 x 0,1 x 0,12 = 0,03768 m2; price round(0,03768 x 300 + 10) = 21; cost 100 x
    // 0,03768 x 7,85 x 0,5 = 14,79; labour round(0,03768 x 200) = 8; volume 0,01 x 0,12 = 0,0012.
    press(branchins::Button7);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1), "Врезка -/отб.|Ф100||Оцин.|0,5|1|шт.|100||||0,038|0,038|0,038|21|21||21|21|"
                                       "17,50|17,50|14,79|8|557,32|1,42|0,001|0,148|0,148|0,148|1000|10008|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=100 57=1 58=0 60=8 61=0 63=0 66=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10008S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vrkrnofl.gif"_s);
    EXPECT_EQ(focused, branchins::LabeledEdit9.str());
}

TEST_F(RoundStraight, LengthAndSmallDiameterWork)
{
    struct Case {
        const char* d;
        const char* length;
        const char* area;
        const char* price;
    };
    // 630: 3,14 x 0,63 x 0,12 = 0,237384, 0,7 mm at 0 a m2 (no price set) + work 12 -> 12;
    // 631: 3,14 x 0,631 x 0,137 = 0,27144; 97: work 10 x 2 + 0,036548 x 300 -> 31; 98: 10 + 11,077 -> 21.
    const Case cases[] = {{"630", "100", "0,237", "12"}, {"631", "120", "0,271", "12"}, {"97", "100", "0,037", "31"},
                          {"98", "100", "0,037", "21"}};
    set(set::LabeledEdit120, u"0"_s);
    int row = 0;
    for (const Case& c : cases) {
        price(c.d);
        ++row;
        EXPECT_EQ(cell(col::Length, row).toStdString(), c.length) << c.d;
        EXPECT_EQ(cell(col::AreaOne, row).toStdString(), c.area) << c.d;
        EXPECT_EQ(cell(col::UnitPrice, row).toStdString(), c.price) << c.d;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundStraight, RefusalsLeaveTheEstimate)
{
    struct Case {
        const char* d;
        int material, first, second;
        const char* message;  // empty: priced
    };
    const Case cases[] = {
        {"", 0, 8, 0, "Введены не все данные!"},
        {"100", 2, 8, 0, "Введены не все данные!"},
        {"3001", 0, 8, 0, "Диаметр врезки должен быть от 1 до 3000 мм."},
        {"99", 0, 4, 0, "Минимальный диаметр Фланца 1 из выбранного материала 100 мм.\\n1) Выберите Флан.(по умолчанию) "
                         "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {"100", 0, 4, 0, ""},
        {"1000", 0, 4, 0, ""},
        {"1001", 0, 8, 4, "Максимальный диаметр Фланца 2 из выбранного материала 1000 мм.\\n1) Выберите Флан.(по "
                          "умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {"3000", 0, 18, 0, ""},
        {"99", 0, 8, 15, "Минимальный диаметр Фланца 2 для этого материала 100 мм."},
        {"149", 0, 9, 0, "Минимальный диаметр Резинового уплотнения 150 мм."},
        {"150", 0, 9, 0, ""},
        {"60", 0, 2, 1, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int before = grid().rowCount();
        price(c.d, c.material, c.first, c.second);
        EXPECT_EQ(messages(), c.message[0] ? "information: " + std::string(c.message) : "") << c.d << " " << c.first;
        if (c.message[0]) { EXPECT_EQ(grid().rowCount(), before) << c.d; }
    }
    // With the limits off only what cannot be priced at all is refused.
    menu(set::N12, true);
    ui.clearMessages();
    price("50", 0, 4, 15);
    price("149", 0, 9, 0);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundStraight, SealFlangedEdgeAndFlanges)
{
    // The seal of two pieces D 200: one hidden row above the main row; its price 63 a piece enters
    // the price before the retail coefficient 1,5; the flanged edge 50 x 0,628 = 31,4 the same.
    menu(set::N15, true);
    price("200", 0, 9, 0, "2");
    EXPECT_EQ(rows(), "Рез. уплотнитель:0 Врезка упл./отб.:24");
    EXPECT_EQ(filled(grid(), 1, 30, 32), "30=1441 31=10030 32=11223344");
    EXPECT_EQ(cell(col::Length, 1), u"1256"_s);
    // S = 3,14 x 0,2 x 0,12 = 0,07536: round(22,608 + 10 + 63) = 96, x 1,5 = 144.
    EXPECT_EQ(cell(col::UnitPrice, 2), u"144"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"vrkruplfl.gif"_s);
    price("200", 0, 10, 0);
    EXPECT_EQ(cell(col::UnitPrice, 3), u"96"_s);  // round(22,608 + 10 + 31,4) = 64, x 1,5
    // A thick material takes neither seal nor short label.
    gridPrice(set::TabStStFas.in(w()), "1,2", 1, "500");
    price("200", 7, 9, 0);
    EXPECT_EQ(cell(col::Name, 4), u"Врезка /отб."_s);
    EXPECT_EQ(grid().rowCount(), 6);
    // Two flanges: two hidden rows, end 1 first; the flanges' prices come after the retail coefficient.
    menu(set::N15, false);
    price("200", 0, 4, 15);
    EXPECT_EQ(rows(), "Рез. уплотнитель:0 Врезка упл./отб.:24 Врезка отб./отб.:24 Врезка /отб.:24 Фланец круглый:0 "
                      "Фланец круглый:0 Врезка ф(с2)/ф(у32):24");
    EXPECT_EQ(cell(col::FlangeAngleMetres, 7), cell(52, 7));
    EXPECT_FALSE(cell(52, 7).isEmpty());
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundStraight, ManualZincAndOtherMetals)
{
    calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
    tick(set::CheckBox55);
    calc::zincDialog(calculators->workbench()).label(u"Label1"_s).setCaption(u"0,9"_s);
    calc::zincDialog(calculators->workbench()).combo(u"ComboBox1"_s).setItemIndex(5);
    price("100");
    // 0,9 mm: round(0,03768 x 400 + 15) = 30; code of the purchase grid.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"30"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00009009"_s);
    EXPECT_EQ(cell(61, 1), u"-1"_s);
    EXPECT_EQ(cell(63, 1), u"5"_s);
    // Any other metal unticks the manual thickness.
    gridPrice(set::TabStStFas.in(w()), "1", 1, "500");
    price("100", 6);
    EXPECT_EQ(cell(col::MaterialClass, 2), u"1011"_s);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    EXPECT_EQ(cell(61, 2), u"0"_s);
}

// A composite product that takes a spigot: its own quantity, one spigot each.
constexpr calc::EditName SpigotSize{u"SpigotSize"}, SpigotQuantity{u"SpigotQuantity"};
constexpr calc::ButtonName SpigotButton{u"SpigotButton"};
constexpr calc::SnapshotEntry kSpigotEntries[] = {{55, calc::Field::Text, SpigotSize},
                                                  {56, calc::Field::Text, SpigotQuantity, calc::Mark::Quantity}};
const calc::Snapshot kSpigotSnapshot{kSpigotEntries};
calc::branchins::BranchInOrder order;
calc::branchins::BranchInRow spigot;
void spigotCaller(calc::Calculation& run)
{
    run.takeTargetRow();
    order.diameter = run.text(SpigotSize);
    order.quantity = run.text(SpigotQuantity);
    spigot = calc::branchins::runRoundBranchIn(run, order);
    run.mainRow().set(col::Name, u"Воздуховод"_s);
    run.mainRow().set(col::MaterialCode, u"1"_s);
    run.writeMainRow({.price = spigot.unitPrice, .cost = spigot.cost, .labour = spigot.labourPerPiece});
}
const calc::CalculatorDecl kSpigotCaller{.button = u"SpigotButton", .firstInput = u"SpigotSize",
                                         .snapshot = &kSpigotSnapshot, .calculate = spigotCaller,
                                         .productId = u"24", .productType = 10002, .picture = u""};

TEST_F(RoundStraight, SpigotOfACompositeProduct)
{
    auto& page = w().tabSheet(u"TabSheet2"_s);
    w().add<forms::Edit>(u"SpigotSize"_s, &page).setText(u"100"_s);
    w().add<forms::Edit>(u"SpigotQuantity"_s, &page).setText(u"2"_s);
    w().add<forms::Button>(u"SpigotButton"_s, &page);
    calculators->add(kSpigotCaller);
    // The manual zinc thickness is ticked, the tab shows a flange on end 2 and a discount: the spigot
    // takes the order only, with the standard thickness.
    calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
    tick(set::CheckBox55);
    calc::zincDialog(calculators->workbench()).label(u"Label1"_s).setCaption(u"0,9"_s);
    choose(branchins::sComboBox252, 4);
    set(branchins::Edit7, u"50"_s);
    order = {};
    order.connection2 = 4;
    press(SpigotButton);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(rows(), "Фланец круглый:0 Врезка зв./ф(с2):0 Воздуховод:24");
    EXPECT_EQ(cell(col::Thickness, 2), u"0,5"_s);
    // The product keeps no manual thickness, and its spigot records it out of force.
    EXPECT_EQ(cell(61, 2), u"0"_s);
    EXPECT_EQ(cell(63, 2), u"-1"_s);
    EXPECT_EQ(spigot.quantity, 2);
    EXPECT_DOUBLE_EQ(spigot.areaTotal, 0.075);
    EXPECT_EQ(spigot.discountedUnit, spigot.unitPrice);
    EXPECT_GT(spigot.totalWeight, spigot.netWeight);
    // The tab stays as the user left it.
    EXPECT_EQ(branchins::LabeledEdit16.in(w()).text(), u"1"_s);
    EXPECT_EQ(branchins::Edit7.in(w()).text(), u"50"_s);
    EXPECT_EQ(branchins::sComboBox252.in(w()).itemIndex(), 4);
    EXPECT_EQ(w().label(u"TolUVoz"_s).tag(), 0);
    // Refused with its own message, nothing written.
    SpigotSize.in(w()).setText(u"99"_s);
    press(SpigotButton);
    EXPECT_EQ(messages(), "information: Минимальный диаметр Фланца 2 из выбранного материала 100 мм.\\n1) Выберите "
                          "Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца.");
    EXPECT_EQ(grid().rowCount(), 5);
}

}  // namespace

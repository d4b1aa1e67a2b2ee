/*
 * Checks the hidden rows that calculators add for fasteners and welded mesh, without pressing any
 * button. The fixture builds a calculation over a row group it owns; each helper call appends a
 * row to that group and hands back a reference, whose cells are compared as text. Prices and costs
 * come from settings fields, so a test can change a field between two calls and see the next row
 * follow. The last test goes below the helpers and feeds lines straight to the row writer, to
 * separate its discount and ratio rules.
 */
#include "calc/common/accessory_rows.h"
#include "test_products.h"

namespace col = estimate::col;

class AccessoryRows : public SkeletonTest {
public:
    // The calculation writes into this group, so it is declared first: members are destroyed in
    // reverse order, and the group outlives its user.
    calc::RowGroup group;
    std::unique_ptr<calc::Calculation> calculation;

    void SetUp() override
    {
        // The base set-up runs first because the next statement dereferences the calculators that
        // come from the base fixture.
        SkeletonTest::SetUp();
        // The price fields are filled after the calculation is built, and one test changes a field
        // later still. That works because the settings are read when a row is made, not when the
        // calculation is constructed.
        calculation = std::make_unique<calc::Calculation>(*calculators, test_products::kPlain, group, calc::Call{}, nullptr);
        set({{set::sEdit375, "2"},   {set::sEdit379, "1,2"}, {set::sEdit376, "5"},   {set::sEdit380, "3"},   {set::sEdit377, "1,5"},
             {set::sEdit381, "0,9"}, {set::sEdit227, "400"}, {set::sEdit230, "250"}, {set::sEdit226, "600"}, {set::sEdit229, "380"}});
    }
    // The columns 1, 2, 4 to 7, 12 to 19, 22, 24, 25, 27 to 32 of a row, joined by "|".
    static std::string columns(const calc::Row& r)
    {
        QStringList out;
        for (int c : {1, 2, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25, 27, 28, 29, 30, 31, 32}) out << r.text(c);
        return out.join(u'|').toStdString();
    }
};

TEST_F(AccessoryRows, RivetsAndScrews)
{
    // The two numbers multiply to the quantity: 6 x 10 = 60 pieces. At a price of 2 and a cost of
    // 1,2 that gives 120 and 72,00, and 120 / 72 = 1,67.
    EXPECT_EQ(columns(calc::AddRivetLine(*calculation, QStringLiteral("Stal"), 6, 10)),
              "Заклепка стальная|Ф4|Сталь||60|шт.||||2|120||2|120|72,00||1,67||||1335|99999|22040208");
    EXPECT_EQ(columns(calc::AddRivetLine(*calculation, QStringLiteral("Nerg"), 2, 3)),
              "Заклепка нержавеющая|Ф4|Нерж.||6|шт.||||5|30||5|30|18,00||1,67||||1335|99999|22040408");
    // 4 x 2 = 8 screws; 8 x 1,5 = 12 for the price, 8 x 0,9 = 7,20 for the cost.
    EXPECT_EQ(columns(calc::AddScrewLine(*calculation, 4, 2)),
              "Саморез|Ф4|Сталь||8|шт.||||1,5|12||1,5|12|7,20||1,67||||1335|99999|22040404");
    // The retail coefficient does not apply to them.
    menu(set::N15, true);
    EXPECT_EQ(calc::AddScrewLine(*calculation, 1, 1).text(col::UnitPrice), QStringLiteral("1,5"));
    // A kind that is neither does not fail: a row of nothing at no price.
    EXPECT_EQ(calc::AddRivetLine(*calculation, QStringLiteral("Alu"), 1, 1).text(col::Coefficient), QStringLiteral("0,00"));
    // Five calls, five rows: the unknown kind adds its row like the others instead of being
    // dropped.
    EXPECT_EQ(group.size(), 5);
    for (int i = 0; i < group.size(); ++i) EXPECT_TRUE(group.at(i).hidden());
}

TEST_F(AccessoryRows, WeldedMeshClassBySize)
{
    struct Case {
        const char* first;
        const char* second;
        const char* shape;
        const char* thickness;
        const char* code;
    };
    // The cases sit on both sides of the switch from 0,8 to 1,2 mm: a round mesh changes between
    // 355 and 356, a rectangular one with a 400 side between 350 and 351. The material code
    // follows the thickness, with 08 or 12 as its fifth and sixth digits.
    const Case cases[] = {
        {"355", "", "Kr", "0,8", "10100811"},   {"356", "", "Kr", "1,2", "10101211"},
        {"355,5", "", "Kr", "1,2", "10101211"},  // half to even: 356
        {"400", "350", "Pr", "0,8", "10100811"}, {"400", "351", "Pr", "1,2", "10101211"},
    };
    for (const Case& c : cases) {
        const calc::Row& r = calc::AddWeldedMeshLine(*calculation, QString::fromUtf8(c.first), QString::fromUtf8(c.second),
                                                     QStringLiteral("1"), QString(), QString::fromUtf8(c.shape));
        EXPECT_EQ(r.text(col::Thickness), QString::fromUtf8(c.thickness)) << c.first << " " << c.second;
        EXPECT_EQ(r.text(col::MaterialCode), QString::fromUtf8(c.code));
    }
}

// The other figures follow from the area: 3 x 0,04 = 0,12 m2, a cost of 0,12 x 250 = 30,00, a
// price per square metre of 48 / 0,12 = 400,00 and a ratio of 48 / 30 = 1,60.
TEST_F(AccessoryRows, WeldedMeshRow)
{
    // D 200: S = 0,04 m2; 0,04 x 400 = 16 roubles a piece, 3 pieces.
    EXPECT_EQ(columns(calc::AddWeldedMeshLine(*calculation, QStringLiteral("200"), QString(), QStringLiteral("3"), QString(),
                                              QStringLiteral("Kr"))),
              "Сетка сварная|10x10|Оцин.|0,8|3|шт.|0,040|0,120|0,120|16|48||16|48|30,00|400,00|1,60|0,138|0,138|0,138|1081|"
              "99999|10100811");
    // A discount of "0" keeps the plain columns; another gives two decimals.
    const calc::Row& zero = calc::AddWeldedMeshLine(*calculation, QStringLiteral("200"), QString(), QStringLiteral("3"),
                                                    QStringLiteral("0"), QStringLiteral("Kr"));
    EXPECT_EQ(zero.text(col::DiscountedUnit), QStringLiteral("16"));
    // The previous row was read before this one is added, so the test does not rely on a reference
    // staying valid while the group grows. 16 less 10 % is 14,40, and three pieces make 43,20.
    const calc::Row& ten = calc::AddWeldedMeshLine(*calculation, QStringLiteral("200"), QString(), QStringLiteral("3"),
                                                   QStringLiteral("10"), QStringLiteral("Kr"));
    EXPECT_EQ(ten.text(col::DiscountedUnit), QStringLiteral("14,40"));
    EXPECT_EQ(ten.text(col::DiscountedTotal), QStringLiteral("43,20"));
    // Retail: the plain price is rounded first, then the retail one (1,5 x 17 = 25,5 -> 26; not
    // 1,5 x 16,9 = 25,35 -> 25).
    set(set::sEdit227, QStringLiteral("422,5"));  // 0,04 x 422,5 = 16,9 -> 17
    // Turns on retail pricing, which multiplies the mesh price by 1,5, unlike the screws above.
    menu(set::N15, true);
    EXPECT_EQ(calc::AddWeldedMeshLine(*calculation, QStringLiteral("200"), QString(), QStringLiteral("1"), QString(),
                                      QStringLiteral("Kr"))
                  .text(col::UnitPrice),
              QStringLiteral("26"));
}

// The writer's discount rules and ratios where rows differ: a discount taken from the unit price and
// counted by the pieces divides its total before rounding in column 24; a row of exact costs divides
// by the cost before it is written with two decimals; no discount above 100 %.
TEST_F(AccessoryRows, WriterDiscountRulesAndRatios)
{
    using calc::AccessoryDiscount;
    using calc::PlainForm;
    // The area of 0,001 m2 multiplies the total by 1000 in column 24, so a difference in the third
    // decimal, lost in the written total, becomes visible there: 301,482 against 301,48.
    auto part = [](AccessoryDiscount rule, const char* discount) {
        return calc::AccessoryLine{.name = QStringLiteral("Деталь"), .quantity = QStringLiteral("3"), .unitPrice = 200,
                                   .totalPrice = 600, .unitForm = PlainForm::Int, .totalForm = PlainForm::Int,
                                   .discountRule = rule, .discount = QString::fromUtf8(discount), .count = 3, .cost = 100,
                                   .perSquareMetreArea = 0.001};
    };
    // The cost of 0,4449 is written as 0,44 under either setting; the flag changes just the
    // divisor of the coefficient.
    auto fastener = [](bool exactCost) {
        return calc::AccessoryLine{.name = QStringLiteral("Крепеж"), .quantity = QStringLiteral("1"), .unitPrice = 1,
                                   .totalPrice = 1, .cost = 0.4449, .exactCostRatio = exactCost};
    };
    struct Case {
        calc::AccessoryLine line;
        const char* columns;  // 15 to 19, 22, 24, 25
    };
    const Case cases[] = {
        // 200 less 49,753 % = 100,494; x 3 = 301,482 per 0,001 m2, not the written 301,48.
        {part(AccessoryDiscount::OfUnit, "49,753"), "200|600|49,753|100,49|301,48|100,00|301482,00|3,01"},
        {part(AccessoryDiscount::OfWritten, "49,753"), "200|600|49,753|100,49|301,48|100,00|301480,00|3,01"},
        {part(AccessoryDiscount::OfUnit, "0"), "200|600|0|200|600|100,00|600000,00|6,00"},
        {part(AccessoryDiscount::OfWritten, ""), "200|600||200|600|100,00|600000,00|6,00"},
        // 1 / 0,4449 = 2,25; 1 / 0,44 = 2,27.
        {fastener(true), "1|1||1|1|0,44||2,25"},
        {fastener(false), "1|1||1|1|0,44||2,27"},
    };
    for (const Case& k : cases) {
        const calc::Row& r = calculation->writeAccessoryRow(k.line);
        QStringList out;
        for (int c : {col::UnitPrice, col::TotalPrice, col::Discount, col::DiscountedUnit, col::DiscountedTotal, col::Cost,
                      col::PerSquareMetre, col::Coefficient}) {
            out << r.text(c);
        }
        EXPECT_EQ(out.join(u'|').toStdString(), k.columns) << k.line.discount.toStdString();
        EXPECT_TRUE(r.hidden());
        EXPECT_EQ(r.text(col::ProductType), QStringLiteral("99999"));
    }
    for (AccessoryDiscount rule : {AccessoryDiscount::OfUnit, AccessoryDiscount::OfWritten}) {
        // The writer is called directly here, with no button press around it to turn the refusal
        // into a message, so the exception itself reaches the test.
        EXPECT_THROW(calculation->writeAccessoryRow(part(rule, "100,5")), calc::Refusal);
    }
}

#include "calc/common/round_fitting_ends.h"
#include "calc/tees/tee_fixture.h"
#include "calc/tees/tees.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RoundFittingEnds : public TeeTest {
public:
    calc::RowGroup group;
    std::unique_ptr<calc::Calculation> run;

    void SetUp() override
    {
        TeeTest::SetUp();
        run = std::make_unique<calc::Calculation>(*calculators, calc::tees::kRectTee, group, calc::Call{}, nullptr);
    }
    // Prices one end of the item on a fresh set of sums.
    calc::RoundFittingEnds price(int item, const char* diameter, bool thin, bool nonStandard, double weldRate = 0)
    {
        calc::RoundFittingEnds e;
        calc::priceRoundFittingEnd(*run, item, 1, QString::fromUtf8(diameter), util::toFloat(QString::fromUtf8(diameter)),
                                   {u"2"_s, u""_s, thin, nonStandard, weldRate, 50}, e);
        return e;
    }
};

TEST_F(RoundFittingEnds, CapCollarBounds)
{
    for (auto [d, c] : {std::pair{0.4, 0.0}, {1.0, 0.06}, {499.0, 0.06}, {499.5, 0.08}, {500.0, 0.08}, {800.0, 0.08},
                        {801.0, 0.1}, {3000.0, 0.1}, {3001.0, 0.0}}) {
        EXPECT_EQ(calc::capCollar(d), c) << d;
    }
}

// The rubber seal of D 200 on two pieces at 50 a metre and 20 of cost: 1256 mm, 31 a piece (31,4
// rounded), 62 in all, cost 25,12, ratio 2,47; a hidden row the tee adds to its price and cost.
TEST_F(RoundFittingEnds, SealRowOnThinSheetOnly)
{
    const calc::RoundFittingEnds e = price(11, "200", true, false);
    ASSERT_EQ(group.size(), 1);
    const calc::Row& seal = group.at(0);
    QStringList cells;
    for (int c : {col::Name, col::Size1, col::Material, col::Quantity, col::Length, col::UnitPrice, col::TotalPrice,
                  col::DiscountedUnit, col::DiscountedTotal, col::Cost, col::Coefficient, col::MaterialClass,
                  col::ProductType, col::MaterialCode}) {
        cells << seal.text(c);
    }
    EXPECT_EQ(cells.join(u'|'), u"Рез. уплотнитель|Ф200|Резина|2|1256|31|62|31|62|25,12|2,47|1441|10030|11223344"_s);
    EXPECT_TRUE(seal.hidden());
    EXPECT_EQ(e.labels[1], u"упл."_s);
    EXPECT_EQ(e.sums.sealPrice, 31);
    EXPECT_DOUBLE_EQ(e.sums.sealCost, 25.12);
    // Heavy sheet: neither row nor charge nor name, for the seal, the star and the flanged edge.
    for (int item : {11, 0, 12}) {
        const calc::RoundFittingEnds heavy = price(item, "200", false, false);
        EXPECT_EQ(heavy.labels[1], u"-"_s) << item;
        EXPECT_EQ(heavy.sums.sealPrice + heavy.sums.flangingCharge, 0) << item;
    }
    EXPECT_EQ(group.size(), 1);
    EXPECT_DOUBLE_EQ(price(12, "200", true, false).sums.flangingCharge, 50 * 3.14 * 0.2);
}

// A fixed cap adds its sheet with the collar; it is named on thin sheet, and on any sheet of the
// non-standard fittings, which weld it as they weld their flanges (but the 1 mm galvanised one).
TEST_F(RoundFittingEnds, CapsAndWelding)
{
    const calc::RoundFittingEnds cap = price(8, "200", true, false);
    EXPECT_NEAR(cap.capArea, 3.14 * 0.1025 * 0.1025 + 3.14 * 0.2 * 0.06, 1e-12);
    EXPECT_EQ(cap.caps, 1);
    EXPECT_EQ(cap.labels[1], u"загл."_s);
    EXPECT_EQ(cap.welding, 0);
    EXPECT_EQ(price(8, "200", false, false).labels[1], u"-"_s);
    const calc::RoundFittingEnds welded = price(8, "200", false, true, 10);
    EXPECT_EQ(welded.labels[1], u"загл."_s);
    EXPECT_DOUBLE_EQ(welded.welding, 10 * 3.14 * 0.2);

    const calc::RoundFittingEnds steel2 = price(4, "200", false, true, 10);
    EXPECT_EQ(steel2.labels[1], u"ф(с2)"_s);
    EXPECT_DOUBLE_EQ(steel2.welding, 10 * 3.14 * 0.2);
    const calc::RoundFittingEnds zinc1 = price(13, "200", false, true, 10);
    EXPECT_EQ(zinc1.labels[1], u"ф(о1)"_s);
    EXPECT_EQ(zinc1.welding, 0);
    EXPECT_EQ(price(7, "200", true, false).labels[1], u"ф(о2)"_s);
    EXPECT_EQ(group.size(), 3);  // the three flange rows
}

TEST_F(RoundFittingEnds, ListAndLimits)
{
    EXPECT_EQ(calc::kRoundFittingEndItems[0], std::u16string_view(u"Стандартный(Звезд.)"));
    EXPECT_EQ(calc::kRoundFittingEndItems[8], std::u16string_view(u"Заглушка(несъемная)"));
    EXPECT_EQ(calc::kRoundFittingEndItems[10], std::u16string_view(u"Без соединения"));
    EXPECT_EQ(calc::kRoundFittingEndItems[13], std::u16string_view(u"Флан.(Оцин. 1 мм)"));
    EXPECT_EQ(calc::kRoundFittingEndItems[23], std::u16string_view(u"Флан.(Уголок 25x25)"));
    EXPECT_TRUE(calc::noRoundFittingEnd(9));
    EXPECT_TRUE(calc::noRoundFittingEnd(-1));
    EXPECT_FALSE(calc::noRoundFittingEnd(8));
    set(set::sEdit72, u"150"_s);
    EXPECT_THROW(calc::checkRoundFittingEnd(*run, 11, 3, 149), calc::Refusal);
    EXPECT_NO_THROW(calc::checkRoundFittingEnd(*run, 11, 3, 150));
    EXPECT_NO_THROW(calc::checkRoundFittingEnd(*run, 8, 3, 1));  // a cap has no limit
}

#pragma once

#include "calc/common/accessory_rows.h"
#include "calc/common/call_protocol.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/snapshot.h"
#include "calc/common/settings_controls.h"
#include "calc/common/zinc_thickness.h"
#include "calc/flanges/flanges.h"
#include "calc/calc_fixture.h"
#include "util/numbers.h"

#include <cmath>
#include <vector>

// Two calculators of the tests' own, on pages no product uses yet: a plain product with accessory
// rows (as many as asked, and an optional conversion error after them), and a product with round
// flange connections that runs the round flange calculator for each of them.
namespace test_products {

namespace col = estimate::col;

struct Setup {
    int accessories = 0;
    bool failAfterAccessories = false;
    double unitPrice = 100;
    double volume = 0.5;
    // The flanged product: the diameters of its connections (and a material for all, -1: default).
    std::vector<QString> flanges;
    int flangeMaterial = -1;
    bool limitsOffForFlanges = false;
    bool failAfterFlanges = false;
};
inline Setup setup;

inline constexpr calc::EditName TestSize{u"TestSize"}, TestQuantity{u"TestQuantity"}, TestDiscount{u"TestDiscount"};
inline constexpr calc::ButtonName TestButton{u"TestButton"}, TestCaller{u"TestCaller"};
inline constexpr calc::SnapshotEntry kEntries[] = {
    {55, calc::Field::Text, TestSize},
    {56, calc::Field::Text, TestQuantity, calc::Mark::Quantity},
    {57, calc::Field::Text, TestDiscount, calc::Mark::Discount},
};
inline const calc::Snapshot kSnapshot{kEntries, {calc::ZincList::Fittings, 58, 59}};

// The plain product: size (limit 1000 mm while the limits are on), quantity, discount; its main row
// carries the accessories' prices in its own.
inline void calculatePlain(calc::Calculation& run)
{
    run.checkBan();
    if (run.text(TestSize).isEmpty()) run.refuse(QStringLiteral("Введены не все данные!"));
    const double size = run.number(TestSize);
    if (run.limitsOn() && size > 1000) run.refuse(QStringLiteral("Максимальный размер 1000 мм."));
    run.takeTargetRow();
    const int n = util::toInt(run.text(TestQuantity));
    double accessories = 0;
    for (int i = 0; i < setup.accessories; ++i) {
        const calc::Row& a = run.writeAccessoryRow({.name = QStringLiteral("acc%1").arg(i + 1), .unitPrice = 10});
        accessories += a.number(col::UnitPrice);
    }
    if (setup.failAfterAccessories) util::toFloat(QStringLiteral("x1"));
    calc::Row& row = run.mainRow();
    row.set(col::Name, QStringLiteral("Изделие ") + run.text(TestSize));
    row.set(col::Quantity, run.text(TestQuantity));
    row.setGen(col::Thickness, run.galvanisedThickness(size));
    const double price = setup.unitPrice + accessories;
    row.setInt(col::UnitPrice, price);
    row.setInt(col::TotalPrice, price * n);
    calc::writeDiscount(row, price, n, run.text(TestDiscount), run.coefficients().VatPercent);
    row.set(col::Volume, calc::volumeText(setup.volume));
    row.set(col::MaterialCode, QStringLiteral("00002487"));
    row.set(col::ProductType, QStringLiteral("10017"));
}

// The flanged product: one round flange per connection, run through the call protocol; the flanges'
// prices and labour go into its own after the retail coefficient, as a damper does.
inline void calculateFlanged(calc::Calculation& run)
{
    run.checkBan();
    run.takeTargetRow();
    const QString quantity = run.text(TestQuantity);
    const int n = util::toInt(quantity);
    double flangePrices = 0, flangeCosts = 0, flangeWeights = 0;
    int labour = 0;
    QStringList labels;
    for (const QString& diameter : setup.flanges) {
        const calc::FlangeRow f = calc::flanges::runRoundFlange(
            run, {diameter, quantity, setup.flangeMaterial}, {QStringLiteral("TolUVoz"), 3, {}, setup.limitsOffForFlanges});
        flangePrices += f.unitPrice;
        flangeCosts += f.cost;
        flangeWeights += f.weight;
        labour += f.labourPerPiece;
        labels << f.roundLabel.value_or(QStringLiteral("-"));
    }
    if (setup.failAfterFlanges) util::toFloat(QString());
    calc::Row& row = run.mainRow();
    const bool labourInPrice = run.checked(calc::set::sCheckBox7);
    const double p1 = static_cast<double>(util::roundHalfEven(setup.unitPrice));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + flangePrices + (labourInPrice ? labour : 0)));
    row.set(col::Name, QStringLiteral("Дроссель ") + labels.join(u'/'));
    row.set(col::Quantity, quantity);
    row.setInt(col::UnitPrice, price);
    row.setInt(col::TotalPrice, price * n);
    row.setFixed(col::Cost, flangeCosts, 8, 2);
    row.setGen(col::Labour, static_cast<double>(labour) * n);
    row.setFixed(col::TotalWeight, flangeWeights, 8, 3);
    row.set(col::MaterialCode, QStringLiteral("00002487"));
    row.set(col::ProductType, QStringLiteral("10015"));
}

inline constexpr int kPlainFits[] = {1, 2, 5, 6, 15};
inline const calc::CalculatorDecl kPlain{.button = u"TestButton",
                                         .firstInput = u"TestSize",
                                         .snapshot = &kSnapshot,
                                         .calculate = calculatePlain,
                                         .productId = u"24",
                                         .productType = 10017,
                                         .picture = u"",
                                         .fitColumns = kPlainFits};
inline const calc::CalculatorDecl kFlanged{.button = u"TestCaller",
                                           .firstInput = u"TestSize",
                                           .snapshot = &kSnapshot,
                                           .calculate = calculateFlanged,
                                           .productId = u"24",
                                           .productType = 10015,
                                           .picture = u""};

// Puts the test products' inputs and buttons on two pages and adds their calculators.
inline void install(app::MainWindow& w, calc::Calculators& calculators)
{
    auto& page = w.tabSheet(QStringLiteral("TabSheet2"));
    for (const auto name : {TestSize, TestQuantity, TestDiscount}) w.add<forms::Edit>(name.str(), &page);
    w.edit(QStringLiteral("TestSize")).setText(QStringLiteral("500"));
    w.edit(QStringLiteral("TestQuantity")).setText(QStringLiteral("1"));
    w.add<forms::Button>(QStringLiteral("TestButton"), &page);
    w.add<forms::Button>(QStringLiteral("TestCaller"), &page);
    calculators.add(kPlain);
    calculators.add(kFlanged);
    setup = {};
}

}  // namespace test_products

// A calculator test with the two test products.
class SkeletonTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        test_products::install(w(), *calculators);
    }
    // Adds a product of that size through the plain calculator.
    void addPlain(const char* size, int accessories = 0)
    {
        test_products::setup.accessories = accessories;
        set(test_products::TestSize, QString::fromUtf8(size));
        press(test_products::TestButton);
    }
    // Column 1 and the height of every estimate row: "Изделие 1:24 acc1:0 ...".
    std::string rows() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount(); ++r) out << cell(1, r) + u':' + QString::number(grid().rowHeight(r));
        return out.join(u' ').toStdString();
    }
};

#include "calc/silencers/lining_rows.h"

#include "calc/common/calculation.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::silencers {

namespace col = estimate::col;

namespace {

constexpr MeshGrade kThinMesh{0.8, 1.15, set::silencerMesh0_8PerM2, set::silencerMesh0_8PurchasePerM2, u"10100811"};
constexpr MeshGrade kThickMesh{1.2, 1.9, set::silencerMesh1_2PerM2, set::silencerMesh1_2PurchasePerM2, u"10101211"};

}  // namespace

const MeshGrade* meshGrade(int size)
{
    if (size >= 1 && size <= 354) return &kThinMesh;
    if (size >= 355 && size <= 9000) return &kThickMesh;
    return nullptr;
}

Row& addLiningRow(Calculation& run, const LiningRow& lining, const QString& quantity, const QString& discount, double r)
{
    const int n = util::toInt(quantity);
    const double a = lining.area;
    Row& row = run.accessoryRow();
    row.set(col::Name, lining.name);
    row.set(col::Size1, lining.size);
    row.set(col::Material, lining.material);
    row.set(col::Thickness, lining.thickness);
    row.set(col::Quantity, quantity);
    if (lining.unit) row.set(col::Unit, u"шт."_s);
    row.setFixed(col::AreaOne, a, 4, 3);
    row.setFixed(col::AreaTotal, a * n, 4, 3);
    row.setFixed(col::AreaActual, a * n, 4, 3);
    const auto unit = util::roundHalfEven(static_cast<double>(util::roundHalfEven(a * run.number(lining.price))) * r);
    row.setInt(col::UnitPrice, static_cast<double>(unit));
    row.setInt(col::TotalPrice, static_cast<double>(util::roundHalfEven(static_cast<double>(unit) * n)));
    row.set(col::Discount, discount);
    if (discount.isEmpty() || discount == u"0"_s) {
        row.set(col::DiscountedUnit, row.text(col::UnitPrice));
        row.set(col::DiscountedTotal, row.text(col::TotalPrice));
    } else {
        const double d = util::toFloat(discount);
        refuseDiscount(d);
        const double p15 = row.number(col::UnitPrice);
        const double p16 = row.number(col::TotalPrice);
        row.setFixed(col::DiscountedUnit, p15 - p15 * d / 100, 8, 2);
        row.setFixed(col::DiscountedTotal, p16 - p16 * d / 100, 8, 2);
    }
    row.setFixed(col::Cost, a * n * run.number(lining.cost), 8, 2);
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), a * n), 8, 2);
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
    if (lining.kgPerM2 > 0) {
        for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, a * n * lining.kgPerM2, 8, 3);
    }
    row.set(col::MaterialClass, QString::number(lining.materialClass));
    row.set(col::MaterialCode, lining.code);
    return row;
}

}  // namespace calc::silencers

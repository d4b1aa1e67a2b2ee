/*
 * Chooses the mesh for a silencer and turns one lining material into a priced accessory row. The
 * caller works out the area of one silencer; the prices are read from the settings through the
 * run, and the quantity multiplies them here. The caller reads totals and weights back from the
 * returned row.
 */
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

// The bounds meet without a gap because size is a whole number. A caller has to handle null for
// sizes below 1 or above 9000.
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
    // Rounded twice, half to even: 2 m2 at 123,45 is 246,9, so 247; with r = 1,1 that is 271,7, so
    // 272. The total is built from this rounded price: three pieces cost 816.
    const auto unit = static_cast<double>(
        util::roundHalfEven(static_cast<double>(util::roundHalfEven(a * run.number(lining.price))) * r));
    std::optional<AccessoryWeights> weights;
    if (lining.kgPerM2 > 0) weights = AccessoryWeights{a * n * lining.kgPerM2, a * n * lining.kgPerM2, a * n * lining.kgPerM2};
    return run.writeAccessoryRow({.name = lining.name,
                                  .size = lining.size,
                                  .material = lining.material,
                                  .thickness = lining.thickness,
                                  .quantity = quantity,
                                  .unit = lining.unit,
                                  .areas = AccessoryAreas::fixed(a, a * n, a * n),
                                  .unitPrice = unit,
                                  .totalPrice = static_cast<double>(util::roundHalfEven(unit * n)),
                                  .unitForm = PlainForm::Int,
                                  .totalForm = PlainForm::Int,
                                  .discountRule = AccessoryDiscount::OfWritten,
                                  .discount = discount,
                                  .cost = a * n * run.number(lining.cost),
                                  .perSquareMetreArea = a * n,
                                  .weights = weights,
                                  .materialClass = QString::number(lining.materialClass),
                                  .materialCode = lining.code});
}

}  // namespace calc::silencers

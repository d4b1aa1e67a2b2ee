/*
 * Prices the small parts that go with a product and appends each as a hidden row to the running
 * calculation's group, ahead of the product's main row, which joins when its run ends. Prices and
 * purchase costs are read from the settings through the Calculation passed in. Screws and rivets
 * share one path that multiplies a flat unit price by a count. Mesh and seals work from the size
 * texts, round the unit price to a whole number and pass on the discount text. The seal writer
 * also reads its finished row back, so that the caller can add the same figures to its own totals.
 */
#include "calc/common/accessory_rows.h"

#include "calc/common/calculation.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

namespace {

// Screws and rivets: counted pieces with a unit price and cost, no retail coefficient, discount
// or labour.
Row& pieceLine(Calculation& run, const QString& name, const QString& material, const QString& code, double unitPrice,
               double unitCost, int count, int quantity)
{
    // The count is per product: 4 screws each for 10 products make 40. Price and cost are
    // multiplied by this total without rounding.
    const int n = count * quantity;
    return run.writeAccessoryRow({.name = name,
                                  .size = u"Ф4"_s,
                                  .material = material,
                                  .quantity = QString::number(n),
                                  .unitPrice = unitPrice,
                                  .totalPrice = n * unitPrice,
                                  .cost = n * unitCost,
                                  .materialClass = u"1335"_s,
                                  .materialCode = code});
}

}  // namespace

Row& AddScrewLine(Calculation& run, int count, int quantity)
{
    return pieceLine(run, u"Саморез"_s, u"Сталь"_s, u"22040404"_s, run.number(set::steelSelfTapperEach),
                     run.number(set::steelSelfTapperPurchaseEach), count, quantity);
}

Row& AddRivetLine(Calculation& run, const QString& kind, int count, int quantity)
{
    // Holds the names of the settings and not their values, so the table can be constant while
    // prices are read at each call, and only for the kind asked for.
    struct Kind {
        const char16_t* name;
        const char16_t* material;
        const char16_t* code;
        EditName price;
        EditName cost;
    };
    static constexpr Kind kSteel{u"Заклепка стальная", u"Сталь", u"22040208", set::steelRivetEach,
                                 set::steelRivetPurchaseEach};
    static constexpr Kind kStainless{u"Заклепка нержавеющая", u"Нерж.", u"22040408", set::stainlessRivetEach,
                                     set::stainlessRivetPurchaseEach};
    // The match is exact, including case. An unknown kind still adds a row with its count, so the
    // caller gets a valid reference.
    const Kind* k = kind == u"Stal"_s ? &kSteel : kind == u"Nerg"_s ? &kStainless : nullptr;
    if (!k) return pieceLine(run, {}, {}, {}, 0, 0, count, quantity);  // an unknown kind: a row of nothing at no price
    return pieceLine(run, QString::fromUtf16(k->name), QString::fromUtf16(k->material), QString::fromUtf16(k->code),
                     run.number(k->price), run.number(k->cost), count, quantity);
}

Row& AddWeldedMeshLine(Calculation& run, const QString& firstSize, const QString& secondSize, const QString& quantity,
                       const QString& discount, const QString& shape)
{
    // Size class and the area of one piece; sizes outside both classes take the nearer one.
    bool small = false;
    double area = 0;
    if (shape == u"Kr"_s) {
        // The size is rounded before it is classed: 355.4 becomes 355 and takes the thin mesh,
        // 355.5 becomes 356 and takes the thick one.
        const double d = static_cast<double>(util::roundHalfEven(util::toFloat(firstSize)));
        small = d <= 355;
        // A round face is charged as the square around it, not as a circle: D = 355 gives 0.126025
        // m2.
        area = (d / 1000) * (d / 1000);
    } else {
        const double a = static_cast<double>(util::roundHalfEven(util::toFloat(firstSize)));
        const double b = static_cast<double>(util::roundHalfEven(util::toFloat(secondSize)));
        // The sum of the sides decides, whatever their proportion: 400 + 350 = 750 is still thin
        // mesh, with an area of 0.14 m2.
        small = a + b <= 750;
        area = (a / 1000) * (b / 1000);
    }
    // Thickness, mass per m2, price, purchase cost and material code all follow this one flag, so
    // a new size class has to supply all five.
    const double thickness = small ? 0.8 : 1.2;
    const double mass = small ? 1.15 : 1.9;
    const double price = run.number(small ? set::silencerMesh0_8PerM2 : set::silencerMesh1_2PerM2);
    const double cost = run.number(small ? set::silencerMesh0_8PurchasePerM2 : set::silencerMesh1_2PurchasePerM2);
    const double retail = run.retail();
    const int n = util::toInt(quantity);

    // Rounded before and after the retail coefficient, and the order matters: 0.14 m2 at 333 is
    // 46.62, rounded to 47, and a coefficient of 2 gives 94, where a single rounding would give
    // 93.
    const double unit = static_cast<double>(util::roundHalfEven(static_cast<double>(util::roundHalfEven(area * price)) * retail));
    // The first area is for one piece, while the other two, the weights and the cost cover all n.
    // The cost uses the purchase price and leaves out the retail coefficient.
    return run.writeAccessoryRow({.name = u"Сетка сварная"_s,
                                  .size = u"10x10"_s,
                                  .material = u"Оцин."_s,
                                  .thickness = util::genText(thickness),
                                  .quantity = quantity,
                                  .areas = AccessoryAreas::fixed(area, area * n, area * n),
                                  .unitPrice = unit,
                                  .totalPrice = unit * n,
                                  .unitForm = PlainForm::Int,
                                  .totalForm = PlainForm::Int,
                                  .discountRule = AccessoryDiscount::OfWritten,
                                  .discount = discount,
                                  .cost = area * n * cost,
                                  .perSquareMetreArea = area * n,
                                  .weights = AccessoryWeights{area * n * mass, area * n * mass, area * n * mass},
                                  .materialClass = u"1081"_s,
                                  .materialCode = small ? u"10100811"_s : u"10101211"_s});
}

SealPrice AddRubberSealLine(Calculation& run, const QString& diameter, const QString& quantity, const QString& discount)
{
    const double d = util::toFloat(diameter);
    const int n = util::toInt(quantity);
    // Length in millimetres for all pieces together: D = 200 and a quantity of 2 give 1256.
    const QString length = util::genText(n * 3.14 * d);
    // Price of one seal, rounded to a whole number before it is multiplied by n, so the total is
    // an exact multiple of it. No retail coefficient is applied here.
    const std::int64_t unit = util::roundHalfEven(run.number(set::rubberSealPricePerMetre) * 3.14 * d / 1000);
    // The cost is worked out from the length text and not from the unrounded product, so it agrees
    // with the length shown in the row.
    const Row& seal = run.writeAccessoryRow(
        {.name = u"Рез. уплотнитель"_s,
         .size = u"Ф"_s + diameter,
         .material = u"Резина"_s,
         .quantity = quantity,
         .length = length,
         .unitPrice = static_cast<double>(unit),
         .totalPrice = static_cast<double>(unit * n),
         .unitForm = PlainForm::Int,
         .totalForm = PlainForm::Int,
         .discountRule = AccessoryDiscount::OfWritten,
         .discount = discount,
         .cost = run.number(set::rubberSealPurchasePerMetre) * util::toFloat(length) / 1000,
         .materialClass = QString::number(estimate::material::RubberSeal),
         .productType = QString::number(estimate::product::RubberSeal),
         .materialCode = u"11223344"_s});
    // The figures come from the finished row, so the caller uses what was actually written. Length
    // divided by quantity and by 1000 returns metres per piece: 1256 / 2 / 1000 = 0.628. The cost
    // is for the whole quantity, while the labour is for one piece.
    return {seal.number(col::UnitPrice), seal.number(col::Cost),
            run.labourCost(u"15"_s, d, seal.number(col::Length) / seal.number(col::Quantity) / 1000, 1)};
}

}  // namespace calc

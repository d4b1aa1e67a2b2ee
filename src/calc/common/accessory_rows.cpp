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
Row& pieceLine(Calculation& run, double unitPrice, double unitCost, int count, int quantity)
{
    Row& row = run.accessoryRow();
    row.set(col::Size1, u"Ф4"_s);
    row.set(col::Quantity, QString::number(count * quantity));
    row.set(col::Unit, u"шт."_s);
    const int n = row.integer(col::Quantity);
    row.setGen(col::UnitPrice, unitPrice);
    row.setGen(col::TotalPrice, n * unitPrice);
    row.set(col::DiscountedUnit, row.text(col::UnitPrice));
    row.set(col::DiscountedTotal, row.text(col::TotalPrice));
    row.setFixed(col::Cost, n * unitCost, 8, 2);
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
    row.set(col::MaterialClass, u"1335"_s);
    return row;
}

// Columns 17 to 19 of a row priced without the product's discount rule: the discount text, and the
// unit price and total as written, or less the discount with two decimals.
void writeAccessoryDiscount(Row& row, const QString& discount)
{
    row.set(col::Discount, discount);
    if (discount.isEmpty() || discount == u"0"_s) {
        row.set(col::DiscountedUnit, row.text(col::UnitPrice));
        row.set(col::DiscountedTotal, row.text(col::TotalPrice));
    } else {
        const double d = util::toFloat(discount);
        const double p15 = row.number(col::UnitPrice);
        const double p16 = row.number(col::TotalPrice);
        row.setFixed(col::DiscountedUnit, p15 - p15 * d / 100, 8, 2);
        row.setFixed(col::DiscountedTotal, p16 - p16 * d / 100, 8, 2);
    }
}

}  // namespace

Row& AddScrewLine(Calculation& run, int count, int quantity)
{
    Row& row = pieceLine(run, run.number(set::steelSelfTapperEach), run.number(set::steelSelfTapperPurchaseEach), count,
                         quantity);
    row.set(col::Name, u"Саморез"_s);
    row.set(col::Material, u"Сталь"_s);
    row.set(col::MaterialCode, u"22040404"_s);
    return row;
}

Row& AddRivetLine(Calculation& run, const QString& kind, int count, int quantity)
{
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
    const Kind* k = kind == u"Stal"_s ? &kSteel : kind == u"Nerg"_s ? &kStainless : nullptr;
    if (!k) return pieceLine(run, 0, 0, count, quantity);  // an unknown kind: a row of nothing at no price
    Row& row = pieceLine(run, run.number(k->price), run.number(k->cost), count, quantity);
    row.set(col::Name, QString::fromUtf16(k->name));
    row.set(col::Material, QString::fromUtf16(k->material));
    row.set(col::MaterialCode, QString::fromUtf16(k->code));
    return row;
}

Row& AddWeldedMeshLine(Calculation& run, const QString& firstSize, const QString& secondSize, const QString& quantity,
                       const QString& discount, const QString& shape)
{
    // Size class and the area of one piece; sizes outside both classes take the nearer one.
    bool small = false;
    double area = 0;
    if (shape == u"Kr"_s) {
        const double d = static_cast<double>(util::roundHalfEven(util::toFloat(firstSize)));
        small = d <= 355;
        area = (d / 1000) * (d / 1000);
    } else {
        const double a = static_cast<double>(util::roundHalfEven(util::toFloat(firstSize)));
        const double b = static_cast<double>(util::roundHalfEven(util::toFloat(secondSize)));
        small = a + b <= 750;
        area = (a / 1000) * (b / 1000);
    }
    const double thickness = small ? 0.8 : 1.2;
    const double mass = small ? 1.15 : 1.9;
    const double price = run.number(small ? set::silencerMesh0_8PerM2 : set::silencerMesh1_2PerM2);
    const double cost = run.number(small ? set::silencerMesh0_8PurchasePerM2 : set::silencerMesh1_2PurchasePerM2);
    const double retail = run.retail();
    const int n = util::toInt(quantity);

    Row& row = run.accessoryRow();
    row.set(col::Name, u"Сетка сварная"_s);
    row.set(col::Size1, u"10x10"_s);
    row.set(col::Material, u"Оцин."_s);
    row.setGen(col::Thickness, thickness);
    row.set(col::Quantity, quantity);
    row.set(col::Unit, u"шт."_s);
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, area * n, 4, 3);
    row.setFixed(col::AreaActual, area * n, 4, 3);
    row.setInt(col::UnitPrice, static_cast<double>(util::roundHalfEven(area * price)) * retail);
    row.setInt(col::TotalPrice, row.number(col::UnitPrice) * n);
    writeAccessoryDiscount(row, discount);
    row.setFixed(col::Cost, area * n * cost, 8, 2);
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), area * n), 8, 2);
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
    for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, area * n * mass, 8, 3);
    row.set(col::MaterialClass, u"1081"_s);
    row.set(col::MaterialCode, small ? u"10100811"_s : u"10101211"_s);
    return row;
}

SealPrice AddRubberSealLine(Calculation& run, const QString& diameter, const QString& quantity, const QString& discount)
{
    const double d = util::toFloat(diameter);
    const int n = util::toInt(quantity);
    Row& seal = run.accessoryRow();
    seal.set(col::Name, u"Рез. уплотнитель"_s);
    seal.set(col::Size1, u"Ф"_s + diameter);
    seal.set(col::Material, u"Резина"_s);
    seal.set(col::Quantity, quantity);
    seal.set(col::Unit, u"шт."_s);
    seal.setGen(col::Length, n * 3.14 * d);
    const std::int64_t unit = util::roundHalfEven(run.number(set::rubberSealPricePerMetre) * 3.14 * d / 1000);
    seal.set(col::UnitPrice, QString::number(unit));
    seal.set(col::TotalPrice, QString::number(unit * n));
    writeAccessoryDiscount(seal, discount);
    seal.setFixed(col::Cost, run.number(set::rubberSealPurchasePerMetre) * seal.number(col::Length) / 1000, 8, 2);
    seal.setFixed(col::Coefficient, ratio(seal.number(col::DiscountedTotal), seal.number(col::Cost)), 3, 2);
    seal.set(col::MaterialClass, QString::number(estimate::material::RubberSeal));
    seal.set(col::ProductType, QString::number(estimate::product::RubberSeal));
    seal.set(col::MaterialCode, u"11223344"_s);
    return {seal.number(col::UnitPrice), seal.number(col::Cost),
            run.labourCost(u"15"_s, d, seal.number(col::Length) / seal.number(col::Quantity) / 1000, 1)};
}

}  // namespace calc

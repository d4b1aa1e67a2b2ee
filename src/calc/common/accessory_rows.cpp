#include "calc/common/accessory_rows.h"

#include "calc/common/calculation.h"
#include "calc/common/pricing_rules.h"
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

}  // namespace

Row& AddScrewLine(Calculation& run, int count, int quantity)
{
    Row& row = pieceLine(run, run.number(u"sEdit377"_s), run.number(u"sEdit381"_s), count, quantity);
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
        const char16_t* price;
        const char16_t* cost;
    };
    static constexpr Kind kSteel{u"Заклепка стальная", u"Сталь", u"22040208", u"sEdit375", u"sEdit379"};
    static constexpr Kind kStainless{u"Заклепка нержавеющая", u"Нерж.", u"22040408", u"sEdit376", u"sEdit380"};
    const Kind* k = kind == u"Stal"_s ? &kSteel : kind == u"Nerg"_s ? &kStainless : nullptr;
    if (!k) return pieceLine(run, 0, 0, count, quantity);  // an unknown kind: a row of nothing at no price
    Row& row = pieceLine(run, run.number(QString::fromUtf16(k->price)), run.number(QString::fromUtf16(k->cost)), count,
                         quantity);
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
    const double price = run.number(small ? u"sEdit227"_s : u"sEdit226"_s);
    const double cost = run.number(small ? u"sEdit230"_s : u"sEdit229"_s);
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
    row.setFixed(col::Cost, area * n * cost, 8, 2);
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), area * n), 8, 2);
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
    for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, area * n * mass, 8, 3);
    row.set(col::MaterialClass, u"1081"_s);
    row.set(col::MaterialCode, small ? u"10100811"_s : u"10101211"_s);
    return row;
}

}  // namespace calc


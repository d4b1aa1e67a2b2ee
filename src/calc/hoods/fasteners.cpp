#include "calc/hoods/fasteners.h"

#include "calc/common/settings_controls.h"
#include "util/error.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace col = estimate::col;

namespace {

// The sum of the parts between the "+" signs; a part that is no number stops the run.
double threePartAmount(const QString& text)
{
    double sum = 0;
    for (const QString& part : text.split(u'+')) sum += util::toFloat(part.trimmed());
    return sum;
}

}  // namespace

FastenerSet galvanisedM8(const Calculation& run)
{
    return {u"Ф8", u"Оцин.", u"22222208", run.number(set::fastenerM8GalvanisedSet),
            run.number(set::fastenerM8GalvanisedPurchaseSet)};
}

FastenerSet stainlessM6(const Calculation& run)
{
    return {u"Ф6", u"Нерж.", u"22222223", threePartAmount(run.text(set::bracketFastenerM6StainlessSet)),
            threePartAmount(run.text(set::bracketFastenerM6StainlessPurchaseSet))};
}

void writeFastenerRow(Calculation& run, const FastenerSet& set, int count)
{
    Row& row = run.accessoryRow();
    row.set(col::Name, u"Крепеж"_s);
    row.set(col::Size1, QString::fromUtf16(set.size));
    row.set(col::Material, QString::fromUtf16(set.material));
    row.set(col::Quantity, QString::number(count));
    row.set(col::Unit, u"шт."_s);
    row.setGen(col::UnitPrice, set.price);
    row.setGen(col::TotalPrice, count * set.price);
    row.set(col::DiscountedUnit, row.text(col::UnitPrice));
    row.set(col::DiscountedTotal, row.text(col::TotalPrice));
    row.setFixed(col::Cost, count * set.cost, 8, 2);
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
    row.set(col::MaterialClass, u"1335"_s);
    row.set(col::MaterialCode, QString::fromUtf16(set.code));
}

}  // namespace calc::hoods

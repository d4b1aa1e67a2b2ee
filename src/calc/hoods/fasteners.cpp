/*
 * Builds the settings-priced fastener sets and writes one as an accessory row. A caller first gets
 * a set from the current run, then passes it to the row writer with the count. Nothing is kept
 * between calls, so each set holds the prices in force when it was built.
 */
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
    // The setting "12,50+03,00+01,20" gives 16.70; a text without "+" counts as one part.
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
    // Unit price stays per set while total and cost cover the count: 4 sets at 16.70 total 66.80.
    run.writeAccessoryRow({.name = u"Крепеж"_s,
                           .size = QString::fromUtf16(set.size),
                           .material = QString::fromUtf16(set.material),
                           .quantity = QString::number(count),
                           .unitPrice = set.price,
                           .totalPrice = count * set.price,
                           .cost = count * set.cost,
                           .materialClass = u"1335"_s,
                           .materialCode = QString::fromUtf16(set.code)});
}

}  // namespace calc::hoods

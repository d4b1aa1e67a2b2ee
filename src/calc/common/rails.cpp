#include "calc/common/rails.h"

#include "calc/common/calculation.h"
#include "calc/common/connections.h"
#include "calc/common/settings_controls.h"

namespace calc {

const RailKind kRail20Corner65{u"ш20", set::rail20GalvanisedPerMetre, set::corner65GalvanisedEach,
                               set::rail20GalvanisedPurchasePerMetre, set::corner65GalvanisedPurchaseEach,
                               u"00000353", u"00000352", 41, 43, true};
const RailKind kRail20Corner95{u"ш20", set::rail20GalvanisedPerMetre, set::corner95GalvanisedEach,
                               set::rail20GalvanisedPurchasePerMetre, set::corner95GalvanisedPurchaseEach,
                               u"00000353", u"00000480", 41, 44, true};
const RailKind kRail30Corner105{u"ш30", set::rail30GalvanisedPerMetre, set::corner105GalvanisedEach,
                                set::rail30GalvanisedPurchasePerMetre, set::corner105GalvanisedPurchaseEach,
                                u"00002198", u"00002199", 42, 45, false};
const RailKind kStainlessRail20Corner65{u"ш20н", set::rail20StainlessPerMetre, set::corner65StainlessEach,
                                        set::rail20StainlessPurchasePerMetre, set::corner65StainlessPurchaseEach,
                                        u"00012599", u"00012600", 46, 48, false};

const RailKind* defaultRail(int size)
{
    if (size >= 1 && size <= 399) return &kRail20Corner65;
    if (size >= 400 && size <= 999) return &kRail20Corner95;
    if (size >= 1000 && size <= 9000) return &kRail30Corner105;
    return nullptr;
}

const RailKind* galvanisedRail20(int size)
{
    if (size >= 1 && size <= 399) return &kRail20Corner65;
    if (size >= 400 && size <= 9000) return &kRail20Corner95;
    return nullptr;
}

const RailKind* chooseRail(RectEnd end, int size, bool stainlessProduct)
{
    switch (end) {
    case RectEnd::DefaultRail:
        if (!stainlessProduct) return defaultRail(size);
        return size >= 1 && size <= 9000 ? &kStainlessRail20Corner65 : nullptr;
    case RectEnd::Rail20: return galvanisedRail20(size);
    case RectEnd::Rail30: return &kRail30Corner105;
    case RectEnd::Rail20Stainless: return &kStainlessRail20Corner65;
    default: return nullptr;
    }
}

RailPrice priceRail(const Calculation& run, const RailKind& kind, double metres, int corners)
{
    const double price = run.number(kind.railPrice) * metres + run.number(kind.cornerPrice) * corners;
    return {price, railCost(run, kind, metres, corners)};
}

void checkRailPurchases(const Calculation& run)
{
    for (EditName e : {set::rail20GalvanisedPurchasePerMetre, set::rail30GalvanisedPurchasePerMetre,
                       set::corner65GalvanisedPurchaseEach, set::corner95GalvanisedPurchaseEach,
                       set::corner105GalvanisedPurchaseEach}) {
        run.number(e);
    }
}

double railCost(const Calculation& run, const RailKind& kind, double metres, double corners)
{
    return run.number(kind.railCost) * metres + run.number(kind.cornerCost) * corners;
}

void writeRailColumns(Row& row, const RailKind& kind, int codeColumn, double metres, double rail20Metres,
                      double corners)
{
    row.set(codeColumn, QString::fromUtf16(kind.railCode));
    row.set(codeColumn + 1, QString::fromUtf16(kind.cornerCode));
    row.setGen(kind.railColumn, kind.galvanisedRail20 ? rail20Metres : metres);
    row.setGen(kind.cornerColumn, corners);
}

}  // namespace calc

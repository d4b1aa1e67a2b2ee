/*
 * Holds the rail kinds, picks one by the larger side of the end and prices a frame from the
 * settings each kind names.
 */
#include "calc/grilles/rails.h"

#include "calc/common/calculation.h"

namespace calc::grilles {

const RailKind kRail20Corner65{u"ш20",       u"LabeledEdit124", u"LabeledEdit125", u"sh20", u"ug200",
                               u"00000353", u"00000352",       41, 43, true};
// Shares the rail's prices, code and column 41 with the corner 65 kind; just the corner's
// settings, code and column differ.
const RailKind kRail20Corner95{u"ш20",       u"LabeledEdit124", u"LabeledEdit171", u"sh20", u"ug201",
                               u"00000353", u"00000480",       41, 44, true};
const RailKind kRail30Corner105{u"ш30",       u"LabeledEdit154", u"LabeledEdit155", u"sh30", u"ug30",
                                u"00002198", u"00002199",       42, 45, false};
const RailKind kStainlessRail20Corner65{u"ш20н",      u"sEdit5",   u"sEdit7", u"sEdit9", u"sEdit11",
                                        u"00012599", u"00012600", 46,        48,        false};

// Callers must test for null before `priceRail`, which takes a reference. Sizes 399, 400 and 1000
// give corner 65, corner 95 and rail 30.
const RailKind* defaultRail(int size)
{
    if (size >= 1 && size <= 399) return &kRail20Corner65;
    if (size >= 400 && size <= 999) return &kRail20Corner95;
    if (size >= 1000 && size <= 9000) return &kRail30Corner105;
    return nullptr;
}

// Parts from `defaultRail` at 1000 mm: size 1200 stays on rail 20 with corner 95 here.
const RailKind* galvanisedRail20(int size)
{
    if (size >= 1 && size <= 399) return &kRail20Corner65;
    if (size >= 400 && size <= 9000) return &kRail20Corner95;
    return nullptr;
}

// Linear and unrounded: 2 m with 4 corners costs two rail prices plus four corner prices.
RailPrice priceRail(const Calculation& run, const RailKind& kind, double metres, int corners)
{
    const auto s = [](const char16_t* name) { return QString::fromUtf16(name); };
    return {run.number(s(kind.railPrice)) * metres + run.number(s(kind.cornerPrice)) * corners,
            run.number(s(kind.railCost)) * metres + run.number(s(kind.cornerCost)) * corners};
}

}  // namespace calc::grilles

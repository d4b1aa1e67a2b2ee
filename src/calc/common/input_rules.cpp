#include "calc/common/input_rules.h"

#include "util/numbers.h"

#include <QHash>
#include <algorithm>

namespace calc {

namespace {

constexpr ZeroMeaning kZeroMeanings[] = {
    // Grilles.
    {u"sEdit286", ZeroIs::Priced, u"the spigot length L of the adjustable grille: no spigot and no connection"},
    // Elbows and offsets.
    {u"sEdit527", ZeroIs::Priced,
     u"the radius R of the standard rectangular elbow: with the limits off a sharp bend with legs of 30 mm; with them on "
     u"its calculator points to H1, H2"},
    {u"sEdit532", ZeroIs::Priced, u"the typed radius R of the non-standard rectangular elbow: a sharp bend"},
    {u"sEdit115", ZeroIs::Angle, u"the angle C of the non-standard rectangular elbow"},
    {u"sEdit119", ZeroIs::Angle, u"the angle a of the non-standard round elbow"},
    {u"LabeledEdit104", ZeroIs::Priced,
     u"the length L of the round offset: with the limits on the standard length 3H is offered; with them off a length "
     u"of 0 is priced"},
    {u"LabeledEdit67", ZeroIs::Priced,
     u"the length L of the rectangular offset: with the limits on the standard length 3H is offered; with them off a length "
     u"of 0 is priced"},
    // Transitions: the offsets E and F never enter the area.
    {u"sEdit605", ZeroIs::Priced, u"F of the standard square-to-round transition: written in column 8 only"},
    {u"sEdit102", ZeroIs::Priced, u"the offset E of the non-standard square-to-round transition"},
    {u"sEdit103", ZeroIs::Priced, u"the offset F of the non-standard square-to-round transition"},
    {u"sEdit104", ZeroIs::Priced, u"the offset E of the rectangular transition"},
    {u"sEdit105", ZeroIs::Priced, u"the offset F of the rectangular transition"},
    // Tees and crosses.
    {u"sEdit176", ZeroIs::Angle, u"the angle A of the non-standard round tee"},
    {u"sEdit285", ZeroIs::Angle, u"the angle k of the rectangular tee with a rectangular branch"},
    {u"sEdit287", ZeroIs::Angle, u"the angle k of the rectangular tee with a round branch"},
    {u"sEdit288", ZeroIs::Angle, u"the angle u2 of the rectangular cross"},
    {u"sEdit289", ZeroIs::Angle, u"the angle u3 of the rectangular cross"},
    {u"sEdit322", ZeroIs::Angle, u"the angle u2 of the cross with round branches"},
    {u"sEdit323", ZeroIs::Angle, u"the angle u3 of the cross with round branches"},
    {u"sEdit336", ZeroIs::Angle, u"the angle u2 of the cross with a round and a rectangular branch"},
    {u"sEdit337", ZeroIs::Angle, u"the angle u3 of the cross with a round and a rectangular branch"},
    // Adapters: no branch or spigot (a plain face or hole), or a hole of no lower limit.
    {u"sEdit244", ZeroIs::Priced, u"the branch D of the rectangular adapter: no branch, a plain face"},
    {u"sEdit247", ZeroIs::Priced, u"the spigot height H of the rectangular adapter: no spigot, a plain hole of diameter D"},
    {u"sEdit272", ZeroIs::Priced, u"the branch d of the round adapter: no branch, a plain face"},
    {u"sEdit275", ZeroIs::Priced, u"the spigot height H of the round adapter: no spigot, a plain hole of diameter d"},
    {u"sEdit354", ZeroIs::Angle, u"the angle k of the rectangular adapter with a rectangular branch"},
    {u"sEdit356", ZeroIs::Priced, u"the branch C of the rectangular adapter with a rectangular branch, with D and H: no opening, a plain face",
     {u"sEdit350", u"sEdit353"}},
    {u"sEdit350", ZeroIs::Priced, u"the branch D of the rectangular adapter with a rectangular branch, with C and H: no opening, a plain face",
     {u"sEdit356", u"sEdit353"}},
    {u"sEdit353", ZeroIs::Priced, u"the branch height H of the rectangular adapter with a rectangular branch: no spigot, a hole C x D"},
    {u"sEdit481", ZeroIs::Angle, u"the angle k of the round adapter with a rectangular branch"},
    {u"sEdit491", ZeroIs::Priced, u"the hole C of the rectangular adapter with a hole: no lower limit (the hole enters neither area nor price)"},
    {u"sEdit494", ZeroIs::Priced, u"the hole D of the rectangular adapter with a hole: no lower limit (the hole enters neither area nor price)"},
    {u"sEdit497", ZeroIs::Priced, u"the hole A of the round adapter with a hole: no lower limit (the hole enters neither area nor price)"},
    {u"sEdit498", ZeroIs::Priced, u"the hole B of the round adapter with a hole: no lower limit (the hole enters neither area nor price)"},
    // Plates with a spigot.
    {u"sEdit453", ZeroIs::Angle, u"the angle k of the rectangular plate with a rectangular spigot"},
    {u"sEdit471", ZeroIs::Angle, u"the angle k of the round plate with a rectangular spigot"},
    {u"sEdit461", ZeroIs::Angle, u"the angle k of the rectangular plate with a round spigot"},
    {u"sEdit468", ZeroIs::Angle, u"the angle k of the round plate with a round spigot"},
    // Hoods: the offsets E and F never enter the area.
    {u"sEdit168", ZeroIs::Priced, u"the offset E of the exhaust hood"},
    {u"sEdit169", ZeroIs::Priced, u"the offset F of the exhaust hood"},
    // Consumables.
    {u"sEdit396", ZeroIs::Priced, u"the length of the bus bar: 0 mm is priced at 0"},
};

// A list of diameters or lengths: every item it offers is a number above 0.
bool offersSizesOnly(const ControlDecl& list)
{
    return list.kind == forms::Kind::ComboBox && !list.items.empty()
           && std::all_of(list.items.begin(), list.items.end(), [](const char16_t* item) {
                  const std::optional<double> size = util::tryFloat(QString::fromUtf16(item));
                  return size && *size > 0;
              });
}

}  // namespace

InputRule inputRuleOf(const ControlDecl& c)
{
    if (c.kind != forms::Kind::Edit && c.kind != forms::Kind::ComboBox) return {};
    const bool zeroMeans = zeroMeaningOf(QString::fromUtf16(c.name)) != nullptr;
    // No key reaches a size its tab works out, but it is a size all the same.
    if (c.workedOut) return {zeroMeans ? Sign::NotNegative : Sign::Positive, c.money, true};
    Sign sign = Sign::Any;
    switch (c.keyRule.keys) {
    // A field of digits holds a size (a length, a side, a diameter) unless its 0 means something.
    // The keys of a quantity hold the quantity, judged by its mark, or a whole angle above 0.
    case Keys::Size:
    case Keys::SizeAnyEnter:
    case Keys::Digits:
    case Keys::DigitsOnly:
    case Keys::Quantity:
        if (c.kind == forms::Kind::ComboBox) sign = offersSizesOnly(c) ? Sign::Positive : Sign::NotNegative;
        else sign = zeroMeans ? Sign::NotNegative : Sign::Positive;
        break;
    // Amounts, prices and the goods quantity: 0 is a number like any other.
    case Keys::DigitsAnyEnter:
    case Keys::Price:
    case Keys::Decimal: sign = Sign::NotNegative; break;
    case Keys::List:
    case Keys::ListText:
        if (offersSizesOnly(c)) sign = Sign::Positive;
        break;
    default: break;
    }
    return {sign, c.money};
}

std::span<const ZeroMeaning> zeroMeanings()
{
    return kZeroMeanings;
}

const ZeroMeaning* zeroMeaningOf(const QString& field)
{
    static const QHash<QString, const ZeroMeaning*> byField = [] {
        QHash<QString, const ZeroMeaning*> h;
        for (const ZeroMeaning& z : kZeroMeanings) h.insert(QString::fromUtf16(z.field), &z);
        return h;
    }();
    return byField.value(field);
}

}  // namespace calc

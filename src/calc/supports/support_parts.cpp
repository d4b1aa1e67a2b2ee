/*
 * Supplies the calculators of supports and clamps with prices read from the settings, with the
 * fastener rows built from them, and with small form helpers. Settings are reached through the run
 * passed in, and no state is kept here between calls. The fastener functions return a set by
 * value, which addFastenerRow then turns into one accessory row. supportSheet does the same job
 * for sheet metal, looking up price, work and purchase by thickness. A malformed mask setting ends
 * in an exception, and a diameter that does not fit ends in a refusal.
 */
#include "calc/supports/support_parts.h"

#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "estimate/estimate_grid.h"
#include "util/error.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::supports {

namespace col = estimate::col;

// Cuts the text at the first two plus signs, so "12,50+03,00+01,25" gives 16.75. With fewer than
// two signs the text stays in one piece and is rejected; a third sign would remain in the last
// piece and be left to the number conversion.
double maskSum(const Calculation& run, EditName mask)
{
    const QString& text = run.text(mask);
    const qsizetype first = text.indexOf(u'+');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'+', first + 1);
    const QStringList pieces = second < 0 ? QStringList{text}
                                          : QStringList{text.left(first), text.mid(first + 1, second - first - 1),
                                                        text.mid(second + 1)};
    if (pieces.size() != 3) {
        throw util::ConversionError(u"\"%1\" не три суммы через \"+\""_s.arg(text), text);
    }
    double sum = 0;
    for (const QString& piece : pieces) {
        try {
            sum += util::toFloat(piece);
        } catch (const util::ConversionError& e) {
            // Named by the whole text, so that the message names the edit it came from.
            throw util::ConversionError(e.text(), text);
        }
    }
    return sum;
}

FastenerSet stainlessM6Set(const Calculation& run)
{
    return {u"Ф6", u"Нерж.", u"1335", u"22222223", maskSum(run, set::bracketFastenerM6StainlessSet),
            maskSum(run, set::bracketFastenerM6StainlessPurchaseSet)};
}

FastenerSet galvanisedM10Set(const Calculation& run)
{
    return {u"Ф10", u"Оцин.", u"1335", u"22222210", run.number(set::fastenerM10GalvanisedSet),
            run.number(set::fastenerM10GalvanisedPurchaseSet)};
}

FastenerSet galvanisedSetFor(const Calculation& run, double diameter)
{
    // Both sets are read whatever the size, so that a bad setting stops every run alike.
    const FastenerSet m8{u"Ф8", u"Оцин.", u"1335", u"22222208", run.number(set::fastenerM8GalvanisedSet),
                         run.number(set::fastenerM8GalvanisedPurchaseSet)};
    const FastenerSet m10 = galvanisedM10Set(run);
    // A diameter below 1 or above 3000 falls through to the empty set, whose price and cost are
    // zero.
    if (diameter >= 1 && diameter <= 400) return m8;
    if (diameter >= 401 && diameter <= 3000) return m10;
    return {};
}

void addFastenerRow(Calculation& run, const QString& name, const FastenerSet& set, int count)
{
    // Turns the null pointers of an empty set into empty strings, so such a set still writes a
    // row.
    const auto text = [](const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); };
    run.writeAccessoryRow({.name = name,
                           .size = text(set.size),
                           .material = text(set.material),
                           .quantity = QString::number(count),
                           .unitPrice = set.price,
                           .totalPrice = count * set.price,
                           .cost = count * set.cost,
                           .materialClass = text(set.materialClass),
                           .materialCode = text(set.code)});
}

// Sets both panels on every call, so exactly one of the two is left visible whichever was shown
// before.
void showPanel(forms::Form& w, const PanelSwitch& s, bool nonStandard)
{
    constexpr quint32 kRed = 0xFF0000u;
    w.control(QString::fromUtf16(nonStandard ? s.nonStandardPanel : s.standardPanel)).setVisible(true);
    w.control(QString::fromUtf16(nonStandard ? s.standardPanel : s.nonStandardPanel)).setVisible(false);
    w.control(QString::fromUtf16(s.nonStandardRadio)).setColor(nonStandard ? std::optional<quint32>(kRed) : std::nullopt);
}

}  // namespace calc::supports

namespace calc::supports {

namespace {

// Must stay in ascending order, because checkOuterDiameter offers the first value that is large
// enough.
constexpr int kStandardDiameters[] = {100, 110, 125, 140, 150, 160, 180, 200, 225, 250, 280, 315,
                                      355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250};

}  // namespace

SupportSheet supportSheet(const Calculation& run, Metal metal, double thickness, double coefficient)
{
    // The price grid and the purchase are looked up by this text, so the thickness has to be
    // written there in the same form.
    const QString tt = util::genText(thickness);
    const forms::StringGrid& grid =
        run[metal == Metal::Stainless ? set::stainlessFittingPrices : set::steelFittingPrices];
    // The coefficient raises the sheet price alone; the work price is passed on as it stands in
    // the grid.
    return {metal, thickness, gridPrice(grid, tt, 1) * coefficient, gridPrice(grid, tt, 2), sheetPurchase(run, metal, tt)};
}

void checkOuterDiameter(const Calculation& run, int inner, int outer)
{
    // An inner diameter of 160 needs at least 240, and the message then offers 250 as the standard
    // size.
    const int least = inner + 80;
    if (least <= outer) return;
    QString standard = u"2. Стандартный не найден."_s;
    for (int d : kStandardDiameters) {
        if (d >= least) {
            standard = u"2. Стандартный "_s + QString::number(d) + u" мм."_s;
            break;
        }
    }
    run.refuse(u"Минимальный наружный диаметр:\r\n1. Нестандартный "_s + QString::number(least) + u" мм. (Удорожание)\r\n"_s
               + standard);
}

void clearZincSwitch(Calculation& run)
{
    run[set::manualZincThickness].setChecked(false);
}

}  // namespace calc::supports

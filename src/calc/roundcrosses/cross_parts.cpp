/*
 * Prices a cross from its ends and its sheet, and writes the result into the main row. A
 * calculator first calls priceCrossEnds, whose sums, labels and cap area feed the later steps.
 * With rectangular branches, priceCrossBranches then adds their flanges to the same kind of sums,
 * and addCrossBranches puts the rail amounts into the CrossSheet. writeCrossRow comes last,
 * because it reads both the finished sums and the finished sheet. The Calculation passed through
 * each step supplies inputs, settings and the target row.
 */
#include "calc/roundcrosses/cross_parts.h"

#include "calc/common/limits.h"
#include "calc/common/rect_fitting.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::roundcrosses {

namespace col = estimate::col;

namespace {

// The texts of the round fittings' 24 ends, spelt out so that the lists need no other file's
// initialisation; the seal is named by the tab.
constexpr std::array<const char16_t*, 24> crossItems(const char16_t* seal, const char16_t* separator)
{
    // The position of a text is the item index that a tab passes on as an end's kind and that a
    // snapshot keeps, so a text may be reworded but not moved. The separator stands at index 9 and
    // the seal at 11.
    return {u"Стандартный(Звезд.)", u"Флан.(по умолчанию)", u"Флан.(Полоса 30х4)", u"Флан.(Полоса 40х4)",
            u"Флан.(Сталь 2 мм)",   u"Флан.(Сталь 3 мм)",   u"Флан.(Нерж. 2 мм)",  u"Флан.(Оцин. 2 мм)",
            u"Заглушка(несъемная)", separator,              u"Без соединения",     seal,
            u"Отбортовка",          u"Флан.(Оцин. 1 мм)",   u"Флан.(Сталь 4 мм)",  u"Флан.(Сталь 5 мм)",
            u"Флан.(Сталь 2,5 мм)", u"Флан.(Нерж. 1 мм)",   u"Флан.(Нерж. 3 мм)",  u"Флан.(Нерж. 1,2 мм)",
            u"Флан.(Уголок 32x32)", u"Флан.(Уголок 40x40)", u"Флан.(Уголок 45x45)", u"Флан.(Уголок 25x25)"};
}

}  // namespace

const std::array<const char16_t*, 24> kCrossConnectionItems = crossItems(u"Рез. уплотнение", u"---------------");
const std::array<const char16_t*, 24> kCrossConnectionItems20 = crossItems(u"Рез. уплотнение", u"--------------------");
const std::array<const char16_t*, 24> kCrossConnectionItems21 =
    crossItems(u"Рез. уплотнение", u"---------------------");
const std::array<const char16_t*, 24> kCrossSealConnectionItems = crossItems(u"Рез. уплотнитель", u"---------------");

double optionalLength(const Calculation& run, EditName edit, double otherwise)
{
    // The edit's state decides, not its text: a disabled edit keeps what was typed, so a leftover
    // 500 in it is ignored and `otherwise` is returned.
    return run[edit].enabled() ? run.number(edit) : otherwise;
}

double weldRate(const Calculation& run, const CrossMaterial& m, double thickness)
{
    // ByThickness needs the thickness of the sheet finally chosen, not the table's 0: a 0,8 mm
    // sheet gives 0, a 1 mm sheet the stainless rate.
    switch (m.weld) {
    case Weld::None: return 0;
    case Weld::Steel: return run.number(set::flangeWeldSteelPerMetre);
    case Weld::Stainless: return run.number(set::flangeWeldStainlessPerMetre);
    case Weld::ByThickness: return thickness >= 1 ? run.number(set::flangeWeldStainlessPerMetre) : 0;
    }
    return 0;
}

// `endNumber` is the end's number on the cross, not its array index: the cross with rectangular
// branches passes 1 and 4 for its array slots 0 and 1.
void checkCrossEnd(const Calculation& run, int endNumber, const CrossEnd& end)
{
    checkRoundFittingEnd(run, end.kind, endNumber, end.diameter);
}

CrossEnds priceCrossEnds(Calculation& run, std::span<const CrossEnd> ends, CrossEndsOrder order)
{
    // `order` is a copy, so callers leave the edge rate out and never see it change.
    order.edgeRate = run.number(set::roundFlangingPerMetre);
    CrossEnds e;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // A cap's collar follows the end's own diameter.
        priceRoundFittingEnd(run, ends[i].kind, static_cast<int>(i), ends[i].diameterText, ends[i].diameter, order, e);
    }
    return e;
}

// The chosen item index picks the entry directly and the tab's list is built from the texts, so
// the order here is also the order on screen and in snapshots. sButton48Click tests item 1 by
// number, so that entry has to keep its place.
const CrossMaterial kBranchCrossMaterials[16] = {
    {u"Оцинковка", Metal::Galvanised, 0, 80, Weld::None, true, u"Оцин"},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, 80, Weld::ByThickness, true, u"Нерж"},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 80, Weld::None, true, u"Нерж"},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, 80, Weld::None, true, u"Нерж"},
    {u"Нерж. 1 мм", Metal::Stainless, 1, 80, Weld::Stainless, true, u"Нерж"},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 80, Weld::Stainless, false, u"Нерж"},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, 130, Weld::Stainless, false, u"Нерж"},
    {u"Нерж. 2 мм", Metal::Stainless, 2, 130, Weld::Stainless, false, u"Нерж"},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, 80, Weld::None, true, u"Сталь"},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, 80, Weld::None, true, u"Сталь"},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, 80, Weld::None, true, u"Сталь"},
    {u"Сталь 1 мм", Metal::Steel, 1, 80, Weld::Steel, true, u"Сталь"},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, 80, Weld::Steel, false, u"Сталь"},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, 130, Weld::Steel, false, u"Сталь"},
    {u"Сталь 2 мм", Metal::Steel, 2, 130, Weld::Steel, false, u"Сталь"},
    {u"Сталь 3 мм", Metal::Steel, 3, 130, Weld::Steel, false, u"Сталь"},
};

bool noCrossBranch(int kind)
{
    // The negative test comes first so that -1 (nothing chosen) is not looked up as a connection.
    return kind < 0 || rectFittingConnection(kind).end == RectEnd::Separator;
}

RectEnds priceCrossBranches(Calculation& run, CrossEnds& e, std::span<const CrossBranch> branches,
                            const CrossMaterial& m, double thickness, const QString& quantity, const QString& discount)
{
    // Caps are welded on the welded sheets; flanges on every sheet, galvanised at the steel rate.
    const double capWeld = m.weld == Weld::Stainless ? run.number(set::flangeWeldStainlessPerMetre)
                           : m.weld == Weld::Steel   ? run.number(set::flangeWeldSteelPerMetre)
                                                     : 0;
    const RectEndsOrder order{
        .quantity = run.quantity(),
        .quantityText = quantity,
        .discountText = discount,
        .thickness = thickness,
        .stainless = m.metal == Metal::Stainless,
        .flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                 : set::flangeWeldSteelPerMetre)};
    RectEnds r;
    for (std::size_t i = 0; i < branches.size(); ++i) {
        const CrossBranch& b = branches[i];
        priceRectEnd(run, r, static_cast<int>(i), rectFittingConnection(b.kind), {b.a, b.b, true, capWeld, 0.04}, order);
    }
    // Only the flange amounts and the flanged edges move into `e`. Rails, angles, cap area and
    // welding stay in the returned value, and the caller has to account for them itself. The edges
    // join a sum that writeCrossRow multiplies by the retail coefficient, the flange price one
    // that it adds afterwards.
    e.sums.flangePrice += r.flangePrice;
    e.sums.flangeCost += r.flangeCost;
    e.sums.flangeWeight += r.flangeWeight;
    e.sums.labour += r.flangeLabour;
    e.sums.flangingCharge += r.flangingPrice;
    return r;
}

double branchCaps(std::span<const CrossBranch> branches)
{
    double caps = 0;
    for (const CrossBranch& b : branches) {
        // One cap counts as 0,201. Two give 0,402, which writeCrossRow turns into 0,46 x 0,402 =
        // 0,185 of the base work price.
        if (rectFittingConnection(b.kind).end == RectEnd::Cap) caps += 1.5 * 0.134;
    }
    return caps;
}

double crossWeld(const Calculation& run, const CrossMaterial& m, double thickness, double endsWeld, double seams,
                 double fallbackRate)
{
    // This leaves before `endsWeld` is used, so on galvanised sheet the ends' welding is dropped
    // too.
    if (m.metal == Metal::Galvanised) return 0;
    double weld = endsWeld;
    // Black steel of exactly 1,2 mm is charged for its ends alone, while 1,5 mm also pays for its
    // seams: 3 m at a rate of 100 adds 300. The thickness goes to the rate lookup as text.
    if ((m.metal == Metal::Stainless && thickness >= 1) || (m.metal == Metal::Steel && thickness > 1.2)) {
        weld += seams * seamWeldRate(run, m.metal, util::genText(thickness), fallbackRate);
    }
    return weld;
}

void addCrossBranches(Calculation& run, Row& row, const CrossEnds& e, RectEnds branches, int railSize, CrossSheet& s)
{
    const int n = run.quantity();
    // `branches` is a copy, so adding the round ends' metres here changes only what writeRectEnds
    // puts into the row. As the row then holds both, `writeAngles` is cleared below; otherwise
    // writeCrossRow would write the round ends' angles again on their own.
    for (std::size_t i = 0; i < branches.angles.metres.size(); ++i) branches.angles.metres[i] += e.sums.angles.metres[i];
    writeRectEnds(row, branches, n);
    // The price is brought down to one piece, 1000 for 4 pieces becoming 250, while the cost stays
    // that of the whole order. The quantity divides here and in the labour below, so it must not
    // be 0.
    s.railPrice = branches.railPrice / n;
    s.railCost = branches.railCost;
    s.extraLabour = run.labourCost(u"16"_s, railSize, branches.railMetres / n, 1.0);
    // The metres and corners are those of all pieces: 10 m with 8 corners add 6 + 0,56 = 6,56.
    s.extraWeight = 0.6 * branches.railMetres + 0.07 * branches.corners;
    s.writeAngles = false;
}

QString endLabels(const CrossEnds& e)
{
    // Four labels are read, so all four ends must have been priced as round ends. The cross with
    // rectangular branches puts its name together itself.
    return e.labels[0] + u'/' + e.labels[1] + u'/' + e.labels[2] + u'/' + e.labels[3];
}

void writeCrossRow(Calculation& run, const CrossEnds& e, const CrossSheet& s)
{
    const QString tt = util::genText(s.thickness);
    // These stay 0 when galvanised sheet has no prices for this thickness. The price is then made
    // of the ends, rails, welding and labour alone.
    double perM2 = 0, baseWork = 0, branchWork = 0, workCoefficient = 1;
    if (s.metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->roundPerM2);
            baseWork = run.number(g->roundWork);
            branchWork = run.number(g->spigotWork);
        }
    } else {
        // The row is found by the thickness as text; column 1 gives the price per square metre and
        // column 2 the base work. The work on the branches is one setting for any thickness.
        const forms::StringGrid& grid = fittingsPriceGrid(run, s.metal);
        perM2 = gridPrice(grid, tt, 1);
        baseWork = gridPrice(grid, tt, 2);
        branchWork = run.number(set::branchInWork1);
        if (s.metal == Metal::Stainless) workCoefficient = run.coefficients().StainlessWorkCoef;
    }
    // Only a negative value asks for the default, so a given 0 really means no cap work.
    const double capWorks = s.capWorks < 0 ? e.caps : s.capWorks;
    const double capWorkCoefficient = s.capWorkByStainlessCoefficient ? workCoefficient : 1;
    const auto k = run.priceCoefficients(s.mainDiameter);
    const RoundEnds& sums = e.sums;
    // Each welded-on cap adds 0,46 of the base work.
    const double p1 = static_cast<double>(util::roundHalfEven(
        s.area * perM2 * s.sheetCoefficient * k.of(s.metal) + (baseWork + branchWork) * workCoefficient * s.smallWork
        + 0.46 * capWorks * baseWork * capWorkCoefficient + sums.sealPrice + sums.flangingCharge + s.railPrice
        + s.weld));

    const int n = run.quantity();
    // Ends, rails and sheet are summed for one piece first, so that labourShare divides the whole
    // labour between price and cost in one go.
    const int labour =
        sums.labour + s.extraLabour + run.labourCost(u"6"_s, s.mainDiameter, s.area, s.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The retail coefficient applies to `p1` alone; flanges and labour are added after it. With p1
    // = 1000, a coefficient of 1,5, flanges at 200 and labour at 50,3 the price is 1750.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + sums.flangePrice + share.inPrice));
    const Purchase purchase = sheetPurchase(run, s.metal, tt);
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(s.metal);
    // Unlike the price, the cost covers all pieces. For 1,2 m2, 5 pieces, waste 1,1, density 7,85
    // and 0,5 mm the sheet weighs 1,2 x 5 x 1,1 x 7,85 x 0,5 = 25,9 kg.
    const double cost = purchase.pricePerKg * s.area * n * waste * density * s.thickness + sums.flangeCost
                        + sums.sealCost + s.railCost + share.inCost + run.coefficients().TaxPerM2 * s.area * n;

    Row& row = run.mainRow();
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, s.metal)));
    if (s.writeAngles) sums.angles.write(row, false);
    // Without a matching purchase the material code cell is left as it was.
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    run.writeMainRow({.area = s.area,
                      .waste = waste,
                      .thickness = s.thickness,
                      .density = density,
                      .extraWeight = sums.flangeWeight + s.extraWeight,
                      .volume = s.volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = s.picture});
}

}  // namespace calc::roundcrosses

/*
 * Holds the material and connection tables of the crosses and the steps around their geometry. A
 * calculation first tests its lists for missing ends, then turns a material item into a sheet with
 * weld rates, prices its ends with the order built from that sheet, and hands its areas and
 * lengths to the row writer, which adds labour, price and weight. The item texts are derived from
 * the same tables that the chosen index looks up, so the two cannot drift apart.
 */
#include "calc/crosses/cross_parts.h"

#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::crosses {

namespace col = estimate::col;

namespace {
constexpr Metal G = Metal::Galvanised, N = Metal::Stainless, S = Metal::Steel;
}  // namespace

// The list's item index is used directly as the index here, and snapshots store that index too.
// Inserting or moving an entry would therefore give saved rows another material; the unsorted
// order has to stay.
const CrossMaterial kRectCrossMaterials[19] = {
    {u"Оцинковка", G, 0},
    {u"Нерж.(Авто.)", N, 0},
    {u"Сталь 2 мм", S, 2, true},
    {u"Сталь 2,5 мм", S, 2.5},
    {u"Сталь 0,7 мм", S, 0.7},
    {u"Сталь 0,8 мм", S, 0.8},
    {u"Сталь 1 мм", S, 1, true},
    {u"Сталь 1,5 мм", S, 1.5, true},
    {u"Сталь 3 мм", S, 3, true},
    {u"Сталь 4 мм", S, 4, true},
    {u"Сталь 5 мм", S, 5, true},
    {u"Сталь 6 мм", S, 6, true},
    {u"Нерж. 0,5 мм", N, 0.5},
    {u"Нерж. 1 мм", N, 1, true},
    {u"Нерж. 1,2 мм", N, 1.2, true},
    {u"Нерж. 1,5 мм", N, 1.5, true},
    {u"Нерж. 2 мм", N, 2, true},
    {u"Нерж. 0,8 мм", N, 0.8},
    {u"Сталь 1,2 мм", S, 1.2, true},
};
const std::array<const char16_t*, 19> kRectCrossMaterialItems = itemTexts(kRectCrossMaterials);

// The 1 mm items are welded and still light gauge, so both treatments apply at exactly that
// thickness. The order is bound to the item index, as in the table above.
const CrossMaterial kRoundCrossMaterials[16] = {
    {u"Оцинковка", G, 0},
    {u"Нерж.(Авто.)", N, 0},
    {u"Нерж. 0,5 мм", N, 0.5},
    {u"Нерж. 0,8 мм", N, 0.8},
    {u"Нерж. 1 мм", N, 1, true},
    {u"Нерж. 1,2 мм", N, 1.2, true, false},
    {u"Нерж. 1,5 мм", N, 1.5, true, false, 130},
    {u"Нерж. 2 мм", N, 2, true, false, 130},
    {u"Сталь 2,5 мм", S, 2.5},
    {u"Сталь 0,7 мм", S, 0.7},
    {u"Сталь 0,8 мм", S, 0.8},
    {u"Сталь 1 мм", S, 1, true},
    {u"Сталь 1,2 мм", S, 1.2, true, false},
    {u"Сталь 1,5 мм", S, 1.5, true, false, 130},
    {u"Сталь 2 мм", S, 2, true, false, 130},
    {u"Сталь 3 мм", S, 3, true, false, 130},
};
const std::array<const char16_t*, 16> kRoundCrossMaterialItems = itemTexts(kRoundCrossMaterials);

using E = RoundBranchEnd;
// The inserted cap shifts what follows by one: items 0 to 7 match the shared list, while item i
// above 8 is shared entry i - 1, so item 9 is entry 8 and item 23 is entry 22.
const RoundBranchConnection kCrossRoundConnections[24] = {
    kRoundBranchConnections[0],
    kRoundBranchConnections[1],
    kRoundBranchConnections[2],
    kRoundBranchConnections[3],
    kRoundBranchConnections[4],
    kRoundBranchConnections[5],
    kRoundBranchConnections[6],
    kRoundBranchConnections[7],
    {u"Заглушка(несъемная)", E::Cap},
    kRoundBranchConnections[8],
    kRoundBranchConnections[9],
    kRoundBranchConnections[10],
    kRoundBranchConnections[11],
    kRoundBranchConnections[12],
    kRoundBranchConnections[13],
    kRoundBranchConnections[14],
    kRoundBranchConnections[15],
    kRoundBranchConnections[16],
    kRoundBranchConnections[17],
    kRoundBranchConnections[18],
    kRoundBranchConnections[19],
    kRoundBranchConnections[20],
    kRoundBranchConnections[21],
    kRoundBranchConnections[22],
};
const std::array<const char16_t*, 24> kCrossRoundConnectionItems = itemTexts(kCrossRoundConnections);

// The range tests must stay ahead of the lookup, since an index of -1 or one past the list has no
// connection to look up.
bool noRectEnd(const Calculation& run, ListName list)
{
    const int item = run.itemIndex(list);
    return item < 0 || item >= static_cast<int>(kRectFittingConnectionCount)
           || rectFittingConnection(item).end == RectEnd::Separator || run[list].text() == u"---"_s;
}

bool noRoundEnd(const Calculation& run, ListName list)
{
    const int item = run.itemIndex(list);
    return item < 0 || item >= 24 || kCrossRoundConnections[item].end == E::Separator;
}

// The sheet is chosen first because the automatic stainless rule needs the thickness it yields:
// 0.8 mm gives unwelded and light, 1 mm both welded and light, 1.2 mm welded and not light.
// Galvanised takes the steel rate. An item that is not welded gets a cap rate of 0 but keeps its
// flange rate.
CrossSheet crossSheet(Calculation& run, const CrossMaterial& m, int size, bool automaticByThickness)
{
    CrossSheet s;
    s.metal = m.metal;
    s.sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double stainlessRate = run.number(set::flangeWeldStainlessPerMetre),
                 steelRate = run.number(set::flangeWeldSteelPerMetre);
    const double rate = m.metal == Metal::Stainless ? stainlessRate : steelRate;
    s.flangeWeldRate = rate;
    bool welded = m.welded;
    s.lightGauge = m.lightGauge;
    if (automaticByThickness && m.metal == Metal::Stainless && m.thickness == 0) {
        welded = s.sheet.thickness >= 1.0;
        s.lightGauge = s.sheet.thickness <= 1.0;
    }
    s.capWeldRate = welded ? rate : 0;
    return s;
}

RectEndsOrder crossEndsOrder(const Calculation& run, const CrossSheet& s, EditName quantity, EditName discount)
{
    return {.quantity = run.quantity(),
            .quantityText = run.text(quantity),
            .discountText = run.text(discount),
            .thickness = s.sheet.thickness,
            .stainless = s.metal == Metal::Stainless,
            .flangeWeldRate = s.flangeWeldRate,
            .flangingByThickness = true};
}

// The texts are compared exactly, so "90.0" counts as not right, and an angle such as 60 shows the
// slanted sketch.
QString crossPictureName(const QString& u2, const QString& u3, const char16_t* both, const char16_t* neither,
                         const char16_t* onlyU3, const char16_t* onlyU2)
{
    const bool right2 = u2 == u"90"_s, right3 = u3 == u"90"_s;
    return QString::fromUtf16(right2 ? (right3 ? both : onlyU2) : (right3 ? onlyU3 : neither));
}

// Rounding to whole millimetres first leaves no gap between the ranges: 499.4 becomes 499 and
// gives 0.06, 499.6 becomes 500 and gives 0.08.
double rimAllowance(double diameter)
{
    const auto d = util::roundHalfEven(diameter);
    if (d >= 1 && d <= 499) return 0.06;
    if (d >= 500 && d <= 800) return 0.08;
    if (d >= 801 && d <= 3000) return 0.1;
    // Beyond the limits (only with them off) the rim is that of the largest branches.
    return 0.1;
}

// Takes `price` by value and completes it: the caller sets size, coefficients and the other
// differences, and the metal, thickness, quantity, area and labour are overwritten here. The
// quantity must not be zero, because the rail metres are divided by it.
void writeCrossRow(Calculation& run, const CrossSheet& s, int size, const RectEnds& e, const CrossRow& r,
                   RectFittingPriceOrder price)
{
    const int n = run.quantity();
    const double t = s.sheet.thickness;
    Row& row = run.mainRow();
    row.set(col::Name, r.name);
    row.set(col::Size1, r.size1);
    row.set(col::Size2, r.size2);
    row.set(col::Material, r.material);
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, u"L="_s + util::genText(r.length) + u" H2="_s + util::genText(r.h2) + u" H3="_s
                             + util::genText(r.h3));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, s.metal)));
    if (r.nonStandard) row.set(col::PanelKind, u"n"_s);
    writeRectEnds(row, e, n);

    // The rail metres cover the whole order, so they are divided by the quantity to stand beside
    // the area of one piece.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, r.area, s.sheet.labourCoefficient);
    price.metal = s.metal;
    price.thickness = t;
    price.quantity = n;
    price.area = r.area;
    price.labour = run.labourShare(labour, n);
    price.branchInWork = true;
    const RectFittingPrice p = priceRectFitting(run, e, price);
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // The extra weight adds rails and corners to the flanges: 4 m of rail and 8 corners give 2.4 +
    // 0.56 = 2.96 on top of the flange weight.
    Figures f{.area = r.area,
              .waste = run.coefficients().WasteRectFitting,
              .thickness = t,
              .density = sheetDensity(s.metal),
              .extraWeight = e.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
              .volume = r.volume,
              .price = p.price,
              .cost = p.cost,
              .labour = labour};
    if (!r.picture.isEmpty()) f.picture = r.picture;
    run.writeMainRow(f);
}

}  // namespace calc::crosses

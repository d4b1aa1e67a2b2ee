// The rectangular adapter with a round branch (`sTabSheet38`): a rectangular face A x B with a
// collar that slides onto the duct and a round spigot D cut into the face. The standard panel has
// a 30 mm collar and a 90° spigot whose height follows from D; the non-standard panel takes the
// angle, the spigot height and the collar length, and with the kind "Пластина" prices a plate.
#include "calc/adapters/adapter_keys.h"
#include "calc/adapters/adapter_parts.h"
#include "calc/adapters/controls.h"
#include "calc/adapters/round_branch_adapters.h"
#include "calc/common/calculators.h"
#include "calc/common/fitting_lists.h"
#include "calc/common/limits.h"
#include "calc/common/rails.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::adapters {

namespace col = estimate::col;

namespace {

// The rectangular end: the 18 rectangular connections of a spigot or body end.
constexpr const auto& kEnds = kRectSpigotConnections;
constexpr const auto& kEndItems = kRectSpigotConnectionItems;

// The standard panel's own list, with a separator; its branch group goes by the item.
using M = Metal;
constexpr AdapterMaterial kStandardMaterials[20] = {
    {u"Оцинковка", M::Galvanised, 0},     {u"Нерж.(Авто.)", M::Stainless, 0},
    {u"----------------", M::Galvanised, 0, true, true, 60, false, true},
    {u"Сталь 2,5 мм", M::Steel, 2.5},     {u"Сталь 0,7 мм", M::Steel, 0.7},      {u"Сталь 0,8 мм", M::Steel, 0.8},
    {u"Сталь 1 мм", M::Steel, 1},         {u"Сталь 1,2 мм", M::Steel, 1.2},      {u"Сталь 1,5 мм", M::Steel, 1.5},
    {u"Сталь 2 мм", M::Steel, 2, false},  {u"Сталь 3 мм", M::Steel, 3, false},   {u"Сталь 4 мм", M::Steel, 4, false},
    {u"Сталь 5 мм", M::Steel, 5, false},  {u"Сталь 6 мм", M::Steel, 6, false},   {u"Нерж. 0,5 мм", M::Stainless, 0.5},
    {u"Нерж. 0,8 мм", M::Stainless, 0.8}, {u"Нерж. 1 мм", M::Stainless, 1},      {u"Нерж. 1,2 мм", M::Stainless, 1.2},
    {u"Нерж. 1,5 мм", M::Stainless, 1.5}, {u"Нерж. 2 мм", M::Stainless, 2, false},
};
constexpr auto kStandardMaterialItems = itemTexts(kStandardMaterials);

// The rectangular end's order for the shared end kit.
RectEndsOrder endOrder(const Calculation& run, double a, double b, int size, const AdapterSheet& s, double flangeWeldRate)
{
    RectEndsOrder o;
    o.sideA = a;
    o.sideB = b;
    o.size = size;
    o.quantity = run.quantity();
    o.thickness = s.t;
    o.stainless = s.metal == Metal::Stainless;
    o.flangeWeldRate = flangeWeldRate;
    return o;
}

// The rails, corners and angle metres of both connections into the main row.
void writeEnds(Row& row, const RectEnds& end, const RoundEnds& branch, int n)
{
    RectEnds both = end;
    for (std::size_t i = 0; i < both.angles.metres.size(); ++i) both.angles.metres[i] += branch.angles.metres[i];
    writeRectEnds(row, both, n);
}

// --- Non-standard panel ---

const ControlDecl kNControls[] = {
    edit(sEdit248, u"C, (угол врезки)", u"45", keys::angle(sEdit242), {150, 4, 80, -1}),
    edit(sEdit242, u"A, мм", u"400", keys::size(sEdit243), {150, 31, 80, -1}),
    edit(sEdit243, u"B, мм", u"400", keys::size(sEdit244), {150, 58, 80, -1}),
    edit(sEdit244, u"D, мм", u"200", keys::zeroAllowed(sEdit247), {150, 85, 80, -1}),
    edit(sEdit247, u"H, мм", u"100", keys::zeroAllowed(sEdit249, sEdit245), {150, 112, 80, -1}),
    edit(sEdit249, u"L, мм", u"100", keys::size(sEdit245), {150, 139, 80, -1}),
    edit(sEdit245, u"Количество, шт.", u"1", keys::quantity(sComboBox193), {150, 166, 80, -1}),
    list(sComboBox193, u"Материал", kAdapterMaterialItems, 0, keys::material(sEdit246), {420, 4, 150, -1}),
    edit(sEdit246, u"Скидка, %", u"", keys::discount(sButton37), {420, 31, 80, -1}),
    list(sComboBox195, u"Вид соединения 1", kEndItems, 0, keys::listOnly(), {420, 58, 150, -1}),
    list(sComboBox194, u"Вид соединения врезки 2", kSpigotConnectionItems, kNoSpigotConnection,
         keys::listOnly(), {420, 85, 150, -1}),
    button(sButton37, u"Расчет", {420, 118, 100, -1}),
    hidden(list(sComboBox197, u"Вид изделия", kKindItems, 1, keys::listOnly(), {420, 150, 110, -1})),
    hidden(namedInMessages(u"Адаптер с длиной L", checkBox(sCheckBox15, u"", {540, 150, 20, -1}))),
    scaled(image(Image69, u"adpr45.gif", {580, 4, 150, 130})),
};

constexpr SnapshotEntry kNEntries[] = {
    {55, Field::Text, sEdit242},
    {56, Field::Text, sEdit243},
    {57, Field::Text, sEdit244},
    {58, Field::Text, sEdit247},
    {59, Field::Text, sEdit248},
    {60, Field::Checked, sCheckBox15},
    {61, Field::Enabled, sEdit249},
    {62, Field::Text, sEdit249},
    {63, Field::ItemIndex, sComboBox197},
    {64, Field::Text, sEdit245, Mark::Quantity},
    {65, Field::ItemIndex, sComboBox193},
    {66, Field::Text, sEdit246, Mark::Discount},
    {67, Field::ItemIndex, sComboBox194},
    {68, Field::ItemIndex, sComboBox195},
};
const Snapshot kNSnapshot{kNEntries, {ZincList::Fittings, 69, 71}};

// --- Standard panel ---

const ControlDecl kControls[] = {
    edit(sEdit235, u"A, мм", u"200", keys::size(sEdit236), {150, 4, 80, -1}),
    edit(sEdit236, u"B, мм", u"200", keys::size(sEdit237), {150, 31, 80, -1}),
    edit(sEdit237, u"D, мм", u"100", keys::size(sEdit233), {150, 58, 80, -1}),
    edit(sEdit233, u"Количество, шт.", u"1", keys::quantity(sComboBox188), {150, 85, 80, -1}),
    list(sComboBox188, u"Материал", kStandardMaterialItems, 0, keys::material(sEdit234), {420, 4, 150, -1}),
    edit(sEdit234, u"Скидка, %", u"", keys::discount(sButton35), {150, 112, 80, -1}),
    list(sComboBox187, u"Вид соединения 1", kEndItems, 0, keys::listOnly(), {420, 31, 150, -1}),
    list(sComboBox189, u"Вид соединения врезки 2", kSpigotConnectionItems, kNoSpigotConnection,
         keys::listOnly(), {420, 58, 150, -1}),
    button(sButton35, u"Расчет", {420, 90, 100, -1}),
    hidden(list(sComboBox196, u"Вид изделия", kKindItems, 1, keys::listOnly(), {420, 150, 110, -1})),
    hidden(button(Image53Refresh, u"", {540, 150, 20, -1})),
    scaled(image(Image53, u"adapt.gif", {580, 4, 150, 130})),
};

constexpr SnapshotEntry kEntries[] = {
    {55, Field::Text, sEdit235},
    {56, Field::Text, sEdit236},
    {57, Field::Text, sEdit237},
    {58, Field::Text, sEdit233, Mark::Quantity},
    {59, Field::ItemIndex, sComboBox188},
    {60, Field::Text, sEdit234, Mark::Discount},
    {61, Field::ItemIndex, sComboBox189},
    {67, Field::ItemIndex, sComboBox187},
    {68, Field::ItemIndex, sComboBox196},
};
const Snapshot kSnapshot{kEntries, {ZincList::Fittings, 62, 64}};

constexpr ButtonName kRefreshPictures[] = {ButtonName{u"sButton54"}};
constexpr ButtonName kKindPicture[] = {Image53Refresh};

// The least collar length of the non-standard panel's end connection (mm; 0 for none).
int minimumCollar(RectEnd end, double a, double b)
{
    switch (end) {
    case RectEnd::DefaultRail: {
        const auto m = std::max(util::roundHalfEven(a), util::roundHalfEven(b));
        if (m <= 1000) return 25;
        return m <= 9000 ? 35 : 0;
    }
    case RectEnd::None:
    case RectEnd::FlangedEdge: return 10;
    case RectEnd::Rail20:
    case RectEnd::Rail20Stainless: return 25;
    case RectEnd::Rail30: return 35;
    default: return 0;
    }
}

bool isRail(RectEnd end)
{
    return end == RectEnd::DefaultRail || end == RectEnd::Rail20 || end == RectEnd::Rail30
           || end == RectEnd::Rail20Stainless;
}

// The non-standard panel's limits, in their order (sizes in mm).
void checkNonStandard(const Calculation& run, const AdapterMaterial& m, const RectConnection& end,
                      const RoundConnection& branch, bool plate, double a, double b, double d, double h, double c,
                      double l)
{
    if (!run.limitsOn()) return;
    if (c < 45 || c > 90) run.refuse(u"Угол должен быть в пределах 45-90 градусов."_s);
    if (h > 0 && h < 50) run.refuse(u"Минимальная длина H = 50 мм."_s);
    if (h == 0) {
        if (d != 0 && d < 5) run.refuse(u"При Н = 0 мм, минимальный диаметр 0 мм или 5 мм."_s);
    } else {
        if (d < m.minimumD) run.refuse(u"Минимальный диаметр D="_s + QString::number(m.minimumD) + u" мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр D=3000 мм."_s);
    }
    if (run.checked(sCheckBox15)) {
        if (const int least = minimumCollar(end.end, a, b); l < least) {
            run.refuse(u"Минимальная длина L = "_s + QString::number(least) + u" мм при данном соединении."_s);
        }
    }
    const double leastSide = d == 0 ? 30 : d;
    if (a < leastSide) run.refuse(u"Минимальный размер A = "_s + util::genText(leastSide) + u" мм."_s);
    if (b < leastSide) run.refuse(u"Минимальный размер B = "_s + util::genText(leastSide) + u" мм."_s);
    if (plate && h == 0) {
        // A plain plate is cut from one sheet of the metal.
        struct Sheet {
            double b, a;
            const char16_t* text;
        };
        const Sheet s = m.metal == Metal::Galvanised  ? Sheet{1500, 5000, u"Максимальные размеры B = 1500 мм, A = 5000 мм."}
                        : m.metal == Metal::Stainless ? Sheet{1000, 2000, u"Максимальные размеры B = 1000 мм, A = 2000 мм."}
                                                      : Sheet{1250, 2500, u"Максимальные размеры B = 1250 мм, A = 2500 мм."};
        if (b > s.b || a > s.a) run.refuse(QString::fromUtf16(s.text));
    } else if (a > 6000 || b > 6000) {
        run.refuse(u"Максимальный размер A,B 6000 мм."_s);
    }
    checkAdapterConnection(run, branch, 2, QString(), d);
}

}  // namespace

const ProductTab kRectAdapterTab{u"sTabSheet38", u"sPanel54", kControls};
const ProductTab kRectAdapterNTab{u"sTabSheet38", u"sPanel56", kNControls};

const CalculatorDecl kRectAdapter{.button = sButton35,
                                  .firstInput = sEdit235,
                                  .snapshot = &kSnapshot,
                                  .calculate = sButton35Click,
                                  .productId = u"76",
                                  .productType = code::RectAdapterRoundBranch,
                                  .picture = u"adapt.gif",
                                  .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kRectAdapterN{.button = sButton37,
                                   .firstInput = sEdit248,
                                   .snapshot = &kNSnapshot,
                                   .calculate = sButton37Click,
                                   .productId = u"77",
                                   .productType = code::RectAdapterRoundBranch,
                                   .picture = u"adpr45.gif",
                                   .form = {.prices = PlainForm::Gen}};
// An older row without the kind: a plate when its end has no connection, else an adapter.
constexpr RestoreOverride kOlderRowKind[] = {
    {.column = 68, .rule = RestoreRule::ItemByColumnWhenEmpty, .text = nullptr, .other = 1, .from = 67}};
const RestoreDecl kRectAdapterRestore{.tab = &kRectAdapterTab,
                                      .calculator = &kRectAdapter,
                                      .panel = PanelChoice::Standard,
                                      .radio = u"sRadioButton21",
                                      .overrides = kOlderRowKind,
                                      .then = kKindPicture};
const RestoreDecl kRectAdapterNRestore{.tab = &kRectAdapterNTab,
                                       .calculator = &kRectAdapterN,
                                       .panel = PanelChoice::NonStandard,
                                       .radio = u"sRadioButton22",
                                       .then = kRefreshPictures};

void sButton37Click(Calculation& run)
{
    run.checkBan();
    bool complete = true;
    for (EditName e : {sEdit242, sEdit243, sEdit244, sEdit247, sEdit248}) complete = complete && !run.text(e).isEmpty();
    if (run[sEdit249].enabled()) complete = complete && !run.text(sEdit249).isEmpty();
    complete = complete && !run.text(sEdit245).isEmpty();
    for (ListName l : {sComboBox193, sComboBox194, sComboBox195, sComboBox197}) complete = complete && run.itemIndex(l) >= 0;
    if (!complete) run.refuse(u"Введены не все данные!"_s);
    const bool plate = run.itemIndex(sComboBox197) == kPlate;
    const RectConnection& end = kEnds[run.itemIndex(sComboBox195)];
    if (plate && end.end != RectEnd::None) run.refuse(u"У Пластины Вид соединения 1 должен быть Без соединения."_s);

    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double d = run.number(sEdit244), a = run.number(sEdit242), b = run.number(sEdit243);
    const double h = run.number(sEdit247), c = run.number(sEdit248);
    const int n = run.quantity();
    const double l = run.checked(sCheckBox15) ? run.number(sEdit249) : 0;
    const int size = util::roundedInt(std::max(a, b));
    const auto k = run.priceCoefficients(size);
    const AdapterMaterial& m = kAdapterMaterials[run.itemIndex(sComboBox193)];
    const RoundConnection& branch = kSpigotConnections[run.itemIndex(sComboBox194)];
    // The material step comes before the limits: a refused run leaves the manual zinc switch as it set it.
    const AdapterSheet s = adapterSheet(run, m, u"p"_s, u"n"_s, size, false);
    checkNonStandard(run, m, end, branch, plate, a, b, d, h, c, l);
    const bool spigot = h != 0 && d != 0;
    if (spigot) refuseFlatSpigot(run, c);

    run.takeTargetRow();
    const double edge = run.number(set::rectFlangingPerSide);
    RectEnds e;
    RectEndsOrder order = endOrder(
        run, a, b, size, s,
        run.number(s.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre : set::flangeWeldSteelPerMetre));
    order.quantityText = run.text(sEdit245);
    order.discountText = run.text(sEdit246);
    priceRectEnd(run, e, 0, end, {a, b, true, 0, 0}, order);
    const double allowance = end.end == RectEnd::FlangedEdge ? 0.015 : 0;
    const double railFlag = isRail(end.end) || end.end == RectEnd::FlangedEdge ? 1 : 0;

    RoundEnds r;
    double weld = e.weld;
    if (spigot) {
        weld += 3.14 * d / 1000 * s.weldRate;
        priceRoundEnd(run, branch, 1,
                      {.diameter = run.text(sEdit244),
                       .quantity = run.text(sEdit245),
                       .discount = run.text(sEdit246),
                       .thinEnds = s.thinBranch,
                       .edgeRate = run.number(set::roundFlangingPerMetre),
                       .flangeWeldRate = branch.flangeMaterial == 6 ? 0 : s.weldRate},
                      r);
        weld += r.weldingCharge;
    }
    const QString& label1 = e.labels[0];
    const QString& label2 = r.labels[1];

    const double am = a / 1000, bm = b / 1000, lm = l / 1000, hm = h / 1000, dm = d / 1000;
    const double perimeter = 2 * (am + bm);
    double extras = e.flangingPrice + r.flangingCharge
                    + run.number(set::roundFlangingPerMetre) * 3.14 * dm * (s.thinFlag ? 1 : 0);
    double kN = 1;
    const bool hole = plate && h == 0 && d != 0;
    Row& row = run.mainRow();
    const QString sides = run.text(sEdit242) + u'x' + run.text(sEdit243);
    const QString hText = run.text(sEdit247), lText = run.text(sEdit249), cText = run.text(sEdit248);
    row.set(col::Size1, sides);
    if (d != 0) row.set(col::Size2, u"Ф"_s + run.text(sEdit244));
    if (plate) {
        if (d == 0) {
            row.set(col::Name, u"Пластина"_s);
        } else if (h == 0) {
            row.set(col::Name, u"Пластина с отверстием"_s);
        } else {
            row.set(col::Name, u"Пластина с врезкой "_s + cText + u"° "_s + label2);
            row.set(col::Length, u"Hвр="_s + hText);
            kN = run.number(set::nonStandardCoefficient);
        }
    } else {
        extras += edge * perimeter;
        if (d == 0) {
            row.set(col::Name, u"Адаптер без отверстия "_s + label1);
            row.set(col::Length, u"Lад="_s + lText);
        } else if (h == 0) {
            row.set(col::Name, u"Адаптер с отверстием "_s + label1);
            row.set(col::Length, u"Lад="_s + lText);
        } else {
            row.set(col::Name, u"Адаптер с врезкой "_s + cText + u"° "_s + label1 + u'/' + label2);
            row.set(col::Length, u"Hвр="_s + hText + u" Lад="_s + lText);
            kN = run.number(set::nonStandardCoefficient);
        }
    }
    row.set(col::Material, adapterMetalText(s.metal));
    row.set(col::Thickness, s.tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, s.metal)));
    row.set(col::PanelKind, u"n"_s);
    writeEnds(row, e, r, n);

    const double area = am * bm + perimeter * (lm + allowance)
                        + (spigot ? 3.14 * dm * (hm + 0.02 + dm / std::tan(3.14 * c / 180)) : 0);
    const double waste = run.coefficients().WasteRectFitting;
    const int labour = e.flangeLabour + r.labour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, s.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const AdapterPrices p = adapterPrices(run, s, true, true);
    const double wb = h != 0 ? p.branchWork : 0;
    const double k98 = run.smallDiameterWork(d);
    const double metalK = k.of(s.metal);
    const double w = s.metal == Metal::Galvanised ? 0 : weld;
    const double density = sheetDensity(s.metal);
    const double tax = run.coefficients().TaxPerM2 * area * n;
    double price = 0, cost = 0;
    if (plate && h == 0) {
        // A plain plate (or one with a hole) is cut from sheet: one cut when its side is the sheet's
        // width and it has no hole, else round its edge and the hole.
        const QString width = s.metal == Metal::Galvanised  ? run.text(set::galvanisedSheetLength)
                              : s.metal == Metal::Stainless ? run.text(s.tt == u"0,5"_s ? set::stainlessSheetLength0_5
                                                                                        : set::stainlessSheetLength)
                                                            : u"1250"_s;
        const bool sheetWide = d == 0 && (run.text(sEdit242) == width || run.text(sEdit243) == width);
        const double cut = sheetWide ? 1.0 : perimeter + 3.14 * dm;
        const double rate = gridPrice(run[set::plasmaCuttingPerMetre], s.tt, s.metal == Metal::Stainless ? 2 : 1);
        const double base = plainPlateBase(p.purchase.pricePerKg, area, s.t, s.metal == Metal::Galvanised ? 1 : metalK,
                                           cut, rate, s.metal, hole);
        price = static_cast<double>(util::roundHalfEven(base * run.retail() + share.inPrice));
        cost = p.purchase.pricePerKg * area * n * waste * 7.9 * s.t + share.inCost + tax;
    } else {
        const double adapterPart = plate ? 0 : e.railPrice / n + p.adapterWork;
        const double perM2 = plate ? p.plateM2 : p.perM2;
        const double base = static_cast<double>(util::roundHalfEven(area * perM2 * kN * metalK + adapterPart
                                                                    + wb * k98 + r.sealPrice + extras + w));
        price = static_cast<double>(util::roundHalfEven(base * run.retail() + e.flangePrice + r.flangePrice + share.inPrice));
        cost = p.purchase.pricePerKg * area * n * waste * density * s.t + e.flangeCost + r.flangeCost + r.sealCost
               + (plate ? 0 : e.railCost) + share.inCost + tax;
    }
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = s.t,
                      .density = density,
                      .extraWeight = e.flangeWeight + r.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = n * (am + 0.05 * railFlag) * (bm + 0.05 * railFlag)
                                * (lm + hm + dm * std::sin((90 - c) * 0.0175)),
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = cText == u"90"_s ? u"adpr90.gif"_s : u"adpr45.gif"_s});
}

void sButton35Click(Calculation& run)
{
    run.checkBan();
    bool complete = true;
    for (EditName e : {sEdit235, sEdit236, sEdit237, sEdit233}) complete = complete && !run.text(e).isEmpty();
    complete = complete && run.itemIndex(sComboBox188) >= 0 && run.itemIndex(sComboBox189) >= 0
               && !kStandardMaterials[run.itemIndex(sComboBox188)].separator && run.itemIndex(sComboBox196) >= 0
               && run.itemIndex(sComboBox187) >= 0;
    if (!complete) run.refuse(u"Введены не все данные!"_s);
    const bool plate = run.itemIndex(sComboBox196) == kPlate;
    const RectConnection& end = kEnds[run.itemIndex(sComboBox187)];
    if (plate && end.end != RectEnd::None) run.refuse(u"У Пластины Вид соединения 1 должен быть Без соединения."_s);

    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double d = run.number(sEdit237), a = run.number(sEdit235), b = run.number(sEdit236);
    const int size = util::roundedInt(std::max(a, b));
    const int n = run.quantity();
    const auto k = run.priceCoefficients(size);
    const AdapterMaterial& m = kStandardMaterials[run.itemIndex(sComboBox188)];
    const RoundConnection& branch = kSpigotConnections[run.itemIndex(sComboBox189)];
    const AdapterSheet s = adapterSheet(run, m, u"p"_s, u"s"_s, size, true);
    if (run.limitsOn()) {
        if (a < d) run.refuse(u"Минимальный размер A = "_s + util::genText(d) + u" мм."_s);
        if (b < d) run.refuse(u"Минимальный размер B = "_s + util::genText(d) + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B 6000 мм."_s);
        checkAdapterConnection(run, branch, 2, QString(), d);
    }

    run.takeTargetRow();
    const double am = a / 1000, bm = b / 1000, dm = d / 1000;
    const double perimeter = 2 * (am + bm);
    RectEnds e;
    RectEndsOrder order = endOrder(run, a, b, size, s, 0);
    order.quantityText = run.text(sEdit233);
    order.discountText = run.text(sEdit234);
    priceRectEnd(run, e, 0, end, {a, b, true, 0, 0}, order);
    // This panel's flanged edge costs by the perimeter, and only on sheet that takes a flanged branch.
    if (end.end == RectEnd::FlangedEdge) {
        e.flangingPrice = s.thinBranch ? run.number(set::rectFlangingPerSide) * perimeter : 0;
    }
    const double allowance = end.end == RectEnd::FlangedEdge ? 0.015 : 0;
    const double railFlag = end.end == RectEnd::None ? 0 : 1;

    RoundEnds r;
    priceRoundEnd(run, branch, 1,
                  {.diameter = run.text(sEdit237),
                   .quantity = run.text(sEdit233),
                   .discount = run.text(sEdit234),
                   .thinEnds = s.thinBranch,
                   .edgeRate = run.number(set::roundFlangingPerMetre)},
                  r);
    const QString& label1 = e.labels[0];
    const QString& label2 = r.labels[1];

    const double spigot = standardSpigotHeight(d);
    const QString spigotText = util::genText(spigot);
    double extras = e.flangingPrice + r.flangingCharge + run.number(set::roundFlangingPerMetre) * 3.14 * dm;
    Row& row = run.mainRow();
    if (plate) {
        row.set(col::Name, u"Пластина с врезкой "_s + label2);
        row.set(col::Length, u"Нвр="_s + spigotText);
    } else {
        row.set(col::Name, u"Адаптер с врезкой 90° "_s + label1 + u'/' + label2);
        row.set(col::Length, u"Нвр="_s + spigotText + u" Lад=30"_s);
        extras += run.number(set::rectFlangingPerSide) * perimeter;
    }
    row.set(col::Size1, run.text(sEdit235) + u'x' + run.text(sEdit236));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit237));
    row.set(col::Material, adapterMetalText(s.metal));
    row.set(col::Thickness, s.tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, s.metal)));
    writeEnds(row, e, r, n);

    const double area = am * bm + perimeter * (0.03 + allowance) + 3.14 * dm * (spigot / 1000);
    const double waste = run.coefficients().WasteRoundFitting;
    const int labour = e.flangeLabour + r.labour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, s.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const AdapterPrices p = adapterPrices(run, s, true, true);
    const double density = sheetDensity(s.metal);
    const double base = static_cast<double>(
        util::roundHalfEven(area * p.perM2 * k.of(s.metal) + e.railPrice / n + p.branchWork * run.smallDiameterWork(d)
                            + (plate ? 0 : p.adapterWork) + r.sealPrice + extras));
    const double price =
        static_cast<double>(util::roundHalfEven(base * run.retail() + e.flangePrice + r.flangePrice + share.inPrice));
    const double cost = p.purchase.pricePerKg * area * n * waste * density * s.t + e.flangeCost + r.flangeCost
                        + r.sealCost + e.railCost + share.inCost + run.coefficients().TaxPerM2 * area * n;
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = s.t,
                      .density = density,
                      .extraWeight = e.flangeWeight + r.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = (am + 0.05 * railFlag) * (bm + 0.05 * railFlag) * (spigot / 1000 + 0.03) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::adapters

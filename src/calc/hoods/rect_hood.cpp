// The rectangular hood `TabSheet29` "Зонт прямоугольный": a base band round A x B under a hipped roof
// (a pyramid when A = B), with its fastener sets, rivets and screws, a top rail that holds the roof
// and a connection below.
#include "calc/common/accessory_rows.h"
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/fasteners.h"
#include "calc/hoods/hoods.h"
#include "calc/transitions/rect_sheet.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace col = estimate::col;

namespace {

// Rivets and screws by the sheet: steel rivets always with screws on sheet below 1 mm, stainless rivets
// and screws only on sheet below 1 mm, or none.
enum class Fixings { None, Steel, Stainless };
// A thickness of 0 means the item names no sheet, so the calculation works with the thickness that
// chooseSheet returns and not with this field. The fixings are decided by both the item and that
// final thickness.
struct HoodMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    Fixings fixings;
};
// The position in this table is the item index saved in column 58, so inserting or reordering
// entries would change the material of rows already saved. New materials belong at the end.
constexpr HoodMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, Fixings::Steel},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, Fixings::Stainless},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, Fixings::Steel},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, Fixings::Steel},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, Fixings::Steel},
    {u"Сталь 1 мм", Metal::Steel, 1, Fixings::Steel},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, Fixings::None},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, Fixings::None},
    {u"Сталь 2 мм", Metal::Steel, 2, Fixings::None},
    {u"Сталь 3 мм", Metal::Steel, 3, Fixings::None},
    {u"Сталь 4 мм", Metal::Steel, 4, Fixings::None},
    {u"Сталь 5 мм", Metal::Steel, 5, Fixings::None},
    {u"Сталь 6 мм", Metal::Steel, 6, Fixings::None},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, Fixings::Stainless},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, Fixings::Stainless},
    {u"Нерж. 1 мм", Metal::Stainless, 1, Fixings::None},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, Fixings::None},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, Fixings::None},
    {u"Нерж. 2 мм", Metal::Stainless, 2, Fixings::None},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The connection below; a rail, none or the flanged edge leave room for the top rail, angles and
// flanges do not.
constexpr RectConnection kConnections[] = {
    kRectDuctConnections[0],  kRectDuctConnections[1],  kRectDuctConnections[2],  kRectDuctConnections[3],
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
// Entry 7 of kRectDuctConnections is left out, so from there on the positions differ: item 7 here
// is entry 8 there. An index from this list is valid only for kConnections, and column 60 saves
// it.
constexpr auto kConnectionItems = itemTexts(kConnections);

constexpr ControlDecl kControls[] = {
    image(Image32, u"zontpram.jpg", {10, 6, 200, 180}),
    edit(sEdit21, u"Введите А, мм", u"800", {Keys::Size, {sEdit22}}, {350, 6, 90, -1}),
    edit(sEdit22, u"Введите В, мм", u"600", {Keys::Size, {sEdit23}}, {350, 30, 90, -1}),
    edit(sEdit23, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox10}}, {350, 54, 90, -1}),
    list(sComboBox10, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit24, sButton4}}, {350, 78, 150, -1}),
    edit(sEdit24, u"Скидка, %", u"", {Keys::Discount, {sButton4}}, {350, 102, 90, -1}),
    list(sComboBox96, u"Вид соединения AxB", kConnectionItems, 0, {Keys::Locked, {}}, {350, 126, 160, -1}),
    button(sButton4, u"Расчет", {350, 154, 90, -1}),
    label(sLabel1112,
          u"Если зонт изготавливается из оцинковки или нержавейки,\nто в верхней части основания зонта всегда есть шинка, \n"
          u"которая используется для крепления крыши зонта к основанию.",
          {10, 194, 480, 48}),
    hidden(label(sLabel229, u"Зонт", {})),
};

// The column numbers are the storage format of a saved row. A control moved to another column
// would no longer find its value in rows written before.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit21},
    {56, Field::Text, sEdit22},
    {57, Field::Text, sEdit23, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox10},
    {59, Field::Text, sEdit24, Mark::Discount},
    {60, Field::ItemIndex, sComboBox96},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 61, 63}};

// The sheet of one hood (m2), sides in m: the base band and the hipped roof with its seam strips.
struct HoodShape {
    double area;
    double volume;  // of one hood, m3
};
// The roof overhangs the band and is two trapezia and two near-triangles; r1 and r2 are the ridge
// lengths along w and d, 0.001 standing for a point. For 0.8 x 0.6: band height 0.33, h 0.448, w
// 1.08, d 0.88, r1 0.8. The roof takes about 1.73 m2 with its strips and the band 0.92, together
// 2.66 m2. The volume is that of the enclosing box, 0.778 x 1.08 x 0.88 = 0.74 m3.
HoodShape hoodShape(double a, double b)
{
    // The seam strips widen as soon as either side reaches 1 m.
    const double k = a >= 1 || b >= 1 ? 0.03 : 0.025;
    const double base = 0.2 * (a + b) + 0.05;
    double h, w, d, r1 = 0.001, r2 = 0.001;
    if (a == b) {
        // The roof is at least 0.1 m high, which takes effect for squares under 0.3125 m.
        h = std::max(0.32 * a, 0.1);
        w = 1.8 * a;
        d = 1.8 * b;
    } else {
        h = std::max(0.32 * (a + b), 0.1);
        w = a + 0.2 * (a + b);
        d = b + 0.2 * (a + b);
        (a > b ? r1 : r2) = a > b ? a : b;
    }
    // Each product is a pair of opposite faces: the two halves of the trapezium formula cancel
    // against the two faces, leaving (base + ridge) times the slant height.
    const double roof = (w + r1) * std::sqrt((d - r2) / 2 * (d - r2) / 2 + h * h)
                        + (d + r2) * std::sqrt((w - r1) / 2 * (w - r1) / 2 + h * h) + 2 * k * (w + d) + 2 * k * (r1 + r2);
    return {roof + 2 * (a + b) * base, (h + base) * w * d};
}

}  // namespace

const ProductTab kRectHoodTab{u"TabSheet29", u"sPanel25", kControls};
const CalculatorDecl kRectHood{
    .button = sButton4,
    .firstInput = sEdit21,
    .snapshot = &kSnapshot,
    .calculate = sButton4Click,
    .productId = u"46",
    .productType = kRectHoodCode,
    .picture = u"zontpram.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kRectHoodRestore{.tab = &kRectHoodTab, .calculator = &kRectHood};

// Works in a fixed order: check the input, choose the sheet, read the prices, take the target row,
// write the accessory rows, price the ends, and fill the main row last from the sums collected on
// the way.
void sButton4Click(Calculation& run)
{
    run.checkBan();
    for (EditName e : {sEdit21, sEdit22, sEdit23}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    // Nothing chosen gives a negative index. The range tests stand before the separator test
    // because that one already indexes kConnections, and the lookups below rely on run.refuse not
    // returning.
    const int item = run.itemIndex(sComboBox10), connectionItem = run.itemIndex(sComboBox96);
    if (item < 0 || item >= static_cast<int>(std::size(kMaterials)) || connectionItem < 0
        || connectionItem >= static_cast<int>(std::size(kConnections)) || kConnections[connectionItem].end == RectEnd::Separator) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double a = run.number(sEdit21), b = run.number(sEdit22);
    // The larger side stands for the whole hood from here on: 800 x 600 is graded as 800 for the
    // sheet, fixings, labour and price coefficients.
    const int size = std::max(util::roundedInt(a), util::roundedInt(b));
    const HoodMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    checkSides(run, a, b, 100, 6000);
    requireThickness(run, sheet, size);
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    const RectConnection& connection = kConnections[connectionItem];
    const bool steel = m.metal == Metal::Steel;

    // Everything the rows take from the settings is read before the first row is begun.
    const FastenerSet set = m.metal == Metal::Stainless ? stainlessM6(run) : galvanisedM8(run);
    const transitions::RectSheetPrice sheetPrice = transitions::rectSheetPrice(run, m.metal, tt, size, true);
    // Black steel has its work from one setting, doubled from 2000 mm: a side of 1999 pays it
    // once, 2000 twice. The other metals bring their work with the sheet price.
    const double work = steel ? run.number(set::rectFittingWork0_9To1) * (size >= 2000 ? 2 : 1) : sheetPrice.work;
    const double weldRate = steel ? run.number(set::flangeWeldSteelPerMetre) : 0;
    run.takeTargetRow();

    const int q = run.quantity();
    // One count serves the fastener sets, rivets and screws of a hood: 4 up to 999 mm, 6 from 1000
    // mm. Two hoods of 800 mm therefore take 8 sets.
    const int perHood = size >= 1 && size <= 999 ? 4 : size >= 1000 && size <= 9000 ? 6 : 0;
    writeFastenerRow(run, set, q * perHood);
    double fixingsPrice = 0, fixingsCost = 0;
    const bool thin = t < 1;
    // Steel rivets go on at any thickness, stainless ones only below 1 mm: the 2.5 mm steel item
    // is riveted but not screwed, while automatic stainless gets both or neither.
    if (m.fixings == Fixings::Steel || (m.fixings == Fixings::Stainless && thin)) {
        const Row& rivets = AddRivetLine(run, m.fixings == Fixings::Steel ? u"Stal"_s : u"Nerg"_s, perHood, q);
        // The price is gathered for one hood, so the unit price is multiplied by the count per
        // hood. The cost of the line already covers the order and is not multiplied by q again
        // below.
        fixingsPrice += perHood * rivets.number(col::UnitPrice);
        fixingsCost += rivets.number(col::Cost);
    }
    if (m.fixings != Fixings::None && thin) {
        const Row& screws = AddScrewLine(run, perHood, q);
        fixingsPrice += perHood * screws.number(col::UnitPrice);
        fixingsCost += screws.number(col::Cost);
    }

    // The connection below (end 1), then the top rail (end 2) where the connection leaves room for it.
    RectEndsOrder order{a, b, size, q, run.text(sEdit23), run.text(sEdit24), t, m.metal == Metal::Stainless, 0, weldRate};
    order.flangingByThickness = false;
    RectEnds ends;
    priceRectEnd(run, ends, 0, connection, {a, b, true, 0, 0}, order);
    if (connection.end != RectEnd::Flange) priceRectEnd(run, ends, 1, kRectDuctConnections[0], {a, b, true, 0, 0}, order);

    const double am = a / 1000, bm = b / 1000;
    const HoodShape shape = hoodShape(am, bm);
    const double area = shape.area;
    // The rail metres are a total for the order and are divided by q, because labour is worked out
    // for one hood.
    const int labour = ends.flangeLabour + run.labourCost(u"16"_s, size, ends.railMetres / q, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, q);
    const double coefficient = run.priceCoefficients(size).of(m.metal);
    // Black steel takes no rail price or cost; its angles and flanges are welded on.
    const double rails = steel ? 0 : ends.railPrice / q;
    // The coefficient acts on the sheet alone; rails, work, fixings and welding are added
    // unscaled. The sum is rounded to a whole number, halves to even, before the retail factor:
    // 1000.5 becomes 1000.
    const double p1 = static_cast<double>(util::roundHalfEven(area * sheetPrice.perM2 * coefficient + rails + work
                                                              + ends.flangingPrice + set.price * perHood + ends.weld
                                                              + fixingsPrice));
    // Flanges and the labour share are added after the retail factor, so it does not raise them.
    // The result is the price of one hood.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(m.metal);
    // Cost is for all q hoods, unlike the price. Area in m2 times thickness in mm times density
    // gives kilograms: 2.66 m2 of 0.5 mm sheet at 7.85 is about 10.4 kg before waste. The tax is
    // taken on the area without waste.
    const double cost = sheetPrice.purchase.pricePerKg * area * q * waste * density * t + (steel ? 0 : ends.railCost)
                        + ends.flangeCost + set.cost * perHood * q + fixingsCost + share.inCost
                        + run.coefficients().TaxPerM2 * area * q;

    Row& row = run.mainRow();
    row.set(col::Name, u"Зонт "_s + ends.labels[0] + u"/"_s);
    row.set(col::Size1, run.text(sEdit21) + u"x"_s + run.text(sEdit22));
    row.set(col::Material, m.metal == Metal::Galvanised  ? u"Оцин."_s
                           : m.metal == Metal::Stainless ? u"Нерж."_s
                                                         : u"Сталь"_s);
    row.set(col::Thickness, tt);
    writeRectEnds(row, ends, q);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    row.set(col::MaterialCode, sheetPrice.purchase.materialCode);
    // Area, price and labour are passed for one hood, while volume, cost and the rail weight are
    // for the whole order.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = ends.flangeWeight + 0.6 * ends.railMetres + 0.07 * ends.corners,
                      .volume = shape.volume * q,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::hoods

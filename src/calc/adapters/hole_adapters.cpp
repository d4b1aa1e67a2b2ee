// Adapters with a hole: a rectangular adapter A x B (`sTabSheet72`) or a round one of diameter D
// (`sTabSheet73`) of length L, one end closed by a sheet with a rectangular or round hole, the open
// end finished with one connection. The hole is neither cut out of the area nor charged.
#include "calc/adapters/branch_hole_parts.h"
#include "calc/adapters/branch_and_hole_adapters.h"
#include "calc/adapters/controls.h"
#include "calc/common/calculators.h"
#include "calc/common/fitting_lists.h"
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

// The position in this list is the meaning: both calculators read item 0 as rectangular and
// anything else as round, and they pass 2 as the item count when checking inputs. The picture
// refresh tests the same 0, so reordering the texts would swap prices, texts and sketches.
constexpr const char16_t* kHoleShapes[] = {u"Прямоугольное", u"Круглое"};

// --- The rectangular adapter with a hole ---

const ControlDecl kRectHoleControls[] = {
    list(sComboBox292, u"Сечение отверстия", kHoleShapes, 0, {Keys::List, {sEdit489}}, {190, 6, 170, -1}),
    edit(sEdit489, u"A, мм", u"400", {Keys::Digits, {sEdit490}}, {190, 33, 100, -1}),
    edit(sEdit490, u"B, мм", u"400", {Keys::Digits, {sEdit491, sEdit494}}, {190, 60, 100, -1}),
    edit(sEdit491, u"C, мм", u"200", {Keys::Digits, {sEdit494}}, {190, 87, 100, -1}),
    edit(sEdit494, u"D, мм", u"200", {Keys::Digits, {sEdit495}}, {190, 114, 100, -1}),
    edit(sEdit495, u"L, мм", u"100", {Keys::Digits, {sEdit492}}, {190, 141, 100, -1}),
    edit(sEdit492, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox293}}, {190, 168, 100, -1}),
    list(sComboBox293, u"Материал", kFittingMaterialItems, 0, {Keys::List, {sEdit493}}, {190, 195, 170, -1}),
    edit(sEdit493, u"Скидка, %", u"", {Keys::Discount, {sButton79}}, {190, 222, 100, -1}),
    list(sComboBox294, u"Вид соединения 1", kRectSpigotConnectionItems, 0, {Keys::Locked, {}}, {540, 192, 140, -1}),
    button(sButton79, u"Расчет", {540, 220, 100, -1}),
    image(Image102, u"adprprotv.gif", {380, 10, 240, 180}),
};
// Each entry ties a number to one control, and the entry order follows the tab from hole shape to
// connection, not the control numbers: sEdit494 and sEdit495 come before sEdit492. Renumbering an
// entry would put the values of rows saved earlier into the wrong controls.
constexpr SnapshotEntry kRectHoleEntries[] = {
    {55, Field::ItemIndex, sComboBox292},
    {56, Field::Text, sEdit489},
    {57, Field::Text, sEdit490},
    {58, Field::Text, sEdit491},
    {59, Field::Text, sEdit494},
    {60, Field::Text, sEdit495},
    {61, Field::Text, sEdit492, Mark::Quantity},
    {62, Field::ItemIndex, sComboBox293},
    {63, Field::Text, sEdit493, Mark::Discount},
    {64, Field::ItemIndex, sComboBox294},
};
// The entries end at 64 and the zinc part goes on from 65, so another entry has to move these
// numbers as well.
const Snapshot kRectHoleSnapshot{kRectHoleEntries, {ZincList::Fittings, 65, 67}};

// --- The round adapter with a hole ---

const ControlDecl kRoundHoleControls[] = {
    list(sComboBox295, u"Сечение отверстия", kHoleShapes, 0, {Keys::List, {sEdit496}}, {190, 6, 170, -1}),
    edit(sEdit496, u"D, мм", u"400", {Keys::Digits, {sEdit497}}, {190, 33, 100, -1}),
    edit(sEdit497, u"A, мм", u"200", {Keys::Digits, {sEdit498, sEdit501}}, {190, 60, 100, -1}),
    edit(sEdit498, u"B, мм", u"200", {Keys::Digits, {sEdit501}}, {190, 87, 100, -1}),
    edit(sEdit501, u"L, мм", u"100", {Keys::Digits, {sEdit499}}, {190, 114, 100, -1}),
    edit(sEdit499, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox296}}, {190, 141, 100, -1}),
    list(sComboBox296, u"Материал", kShortMaterialItems, 0, {Keys::List, {sEdit500}}, {190, 168, 170, -1}),
    edit(sEdit500, u"Скидка, %", u"", {Keys::Discount, {sButton80}}, {190, 195, 100, -1}),
    list(sComboBox297, u"Вид соединения 1", kSpigotConnectionItems, kNoSpigotConnection, {Keys::Locked, {}},
         {190, 222, 170, -1}),
    button(sButton80, u"Расчет", {380, 222, 100, -1}),
    image(Image103, u"plastin\\adkrprotv.gif", {380, 10, 240, 180}),
};
// One entry fewer than the rectangular adapter, since a single diameter replaces two sides. From
// 57 on, the same number therefore means a different input on the two tabs.
constexpr SnapshotEntry kRoundHoleEntries[] = {
    {55, Field::ItemIndex, sComboBox295},
    {56, Field::Text, sEdit496},
    {57, Field::Text, sEdit497},
    {58, Field::Text, sEdit498},
    {59, Field::Text, sEdit501},
    {60, Field::Text, sEdit499, Mark::Quantity},
    {61, Field::ItemIndex, sComboBox296},
    {62, Field::Text, sEdit500, Mark::Discount},
    {63, Field::ItemIndex, sComboBox297},
};
const Snapshot kRoundHoleSnapshot{kRoundHoleEntries, {ZincList::Fittings, 64, 66}};

}  // namespace

const ProductTab kRectHoleAdapterTab{u"sTabSheet72", u"sPanel172", kRectHoleControls};
const ProductTab kRoundHoleAdapterTab{u"sTabSheet73", u"sPanel173", kRoundHoleControls};

const CalculatorDecl kRectHoleAdapter{.button = sButton79,
                                      .firstInput = sComboBox292,
                                      .snapshot = &kRectHoleSnapshot,
                                      .calculate = sButton79Click,
                                      .productId = u"107",
                                      .productType = code::RectAdapterHole,
                                      .picture = u"",
                                      .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kRoundHoleAdapter{.button = sButton80,
                                       .firstInput = sComboBox295,
                                       .snapshot = &kRoundHoleSnapshot,
                                       .calculate = sButton80Click,
                                       .productId = u"108",
                                       .productType = code::RoundAdapterHole,
                                       .picture = u"",
                                       .form = {.prices = PlainForm::Gen}};
// The snapshot holds the shape's item index but not whether the second hole size is enabled. The
// refresh run afterwards derives that state, and the sketch, from the restored shape.
const RestoreDecl kRectHoleAdapterRestore{.tab = &kRectHoleAdapterTab, .calculator = &kRectHoleAdapter,
                                          .then = kRefreshPictures};
const RestoreDecl kRoundHoleAdapterRestore{.tab = &kRoundHoleAdapterTab, .calculator = &kRoundHoleAdapter,
                                           .then = kRefreshPictures};

// Prices one rectangular adapter in a fixed order: inputs, sheet, limits, target row, open end,
// then area, labour, price and cost, and at last the row. The price is built for one piece, while
// the cost covers all n pieces.
void sButton79Click(Calculation& run)
{
    run.checkBan();
    // C has to be filled for a round hole too, although its value is then not used. The discount
    // is not in the list, so it may stay empty.
    requireAdapterInputs(run, {sEdit489, sEdit490, sEdit491, sEdit494, sEdit495, sEdit492},
                  {{sComboBox293, static_cast<int>(std::size(kFittingMaterials))},
                   {sComboBox294, static_cast<int>(std::size(kRectSpigotConnections))},
                   {sComboBox292, 2}});
    const bool rectHole = run.itemIndex(sComboBox292) == 0;
    const double a = run.number(sEdit489), b = run.number(sEdit490), d = run.number(sEdit494);
    const double l = run.number(sEdit495);
    // A round hole takes its diameter from the D edit, so C is set to 0 here and the text below
    // becomes "Ф200" instead of "200x200".
    const double c = rectHole ? run.number(sEdit491) : 0;
    const QString holeText = rectHole ? run.text(sEdit491) + u'x' + run.text(sEdit494) : u"Ф"_s + run.text(sEdit494);
    const int n = run.quantity();
    // The longer side alone stands for the adapter's size: 400 x 300 gives 400. Price
    // coefficients, sheet choice and both labour rates below depend on it.
    const int size = util::roundedInt(std::max(a, b));
    const auto coefficients = run.priceCoefficients(size);

    // The sheet is chosen before the limits: a non-galvanised item unticks the manual zinc switch even
    // when a limit then refuses the adapter.
    const SheetMaterial& m = kFittingMaterials[run.itemIndex(sComboBox293)];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    requireThickness(run, sheet, size);
    // These checks apply only while the limits are switched on. The first one that fails ends the
    // calculation, so their order decides which message is shown.
    if (run.limitsOn()) {
        if (l < 35) run.refuse(u"Минимальная длина L = 35 мм."_s);
        if (a < 30 || b < 30) run.refuse(u"Минимальный размер A,B = 30 мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B 6000 мм."_s);
        // A round hole must be at least 30 mm smaller than the shorter side: a 400 x 300 sheet
        // takes up to 270 mm.
        if (!rectHole && d > std::min(a, b) - 30) {
            run.refuse(u"Максимальный размер D = "_s + util::genText(std::min(a, b) - 30) + u" мм."_s);
        }
        // C is measured along A and D along B, so the two are not interchangeable: a 400 x 300
        // sheet allows C up to 370 mm and D up to 270 mm.
        if (rectHole && c > a - 30) run.refuse(u"Максимальный размер C = "_s + util::genText(a - 30) + u" мм."_s);
        if (rectHole && d > b - 30) run.refuse(u"Максимальный размер D = "_s + util::genText(b - 30) + u" мм."_s);
    }

    // The input and limit checks stand above this line, so an adapter they refuse takes no row.
    run.takeTargetRow();
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    // Inputs are in millimetres, but the prices are per metre and per m2, so everything below
    // works in metres.
    const double am = a / 1000, bm = b / 1000, lm = l / 1000;
    const double perimeter = 2 * (am + bm);
    const RectConnection& connection = kRectSpigotConnections[run.itemIndex(sComboBox294)];
    RectEnds ends;
    // The open end is end 0, which is why the name below reads labels[0]. The rail price and
    // metres come back for the whole quantity and are divided by n wherever a figure per piece is
    // needed.
    priceRectEnd(run, ends, 0, connection, {a, b},
                 {.quantity = n,
                  .quantityText = run.text(sEdit492),
                  .discountText = run.text(sEdit493),
                  .thickness = t,
                  .stainless = m.metal == Metal::Stainless,
                  .flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                           : set::flangeWeldSteelPerMetre)});
    // Every adapter pays the flanging of its open end, a flanged edge once more.
    const double flanging = ends.flangingPrice + run.number(set::rectFlangingPerSide) * perimeter;
    // A flanged edge is formed from the body itself, so it lengthens the walls by 15 mm all round.
    // The other connections add no sheet.
    const double allowance = connection.end == RectEnd::FlangedEdge ? 0.015 : 0;
    // Two seams run along the body and one goes round the closing sheet: 400 x 400 with L = 100
    // gives 0.2 + 1.6 = 1.8 m. The sum is worked out for galvanised sheet too, but the price below
    // leaves it out there.
    const double weld = thickSheetWeldRate(run, m.metal, t) * (2 * lm + perimeter) + ends.weld;

    // The closing sheet plus the four walls: 400 x 400 with L = 100 and no flanged edge gives 0.16
    // + 1.6 * 0.1 = 0.32 m2.
    const double area = am * bm + perimeter * (lm + allowance);
    const int labour = ends.flangeLabour + run.labourCost(u"16"_s, size, ends.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The thickness goes in as text because the price grids are looked up by it. The last argument
    // picks the rectangular fittings' prices.
    const SheetPrices sp = fittingSheetPrices(run, m.metal, tt, false);
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    // The metal's coefficient raises only the sheet part, not the rail, work or flanging. The sum
    // is rounded to a whole number before the retail coefficient is applied, so moving the
    // rounding would change prices.
    const double p1 = static_cast<double>(util::roundHalfEven(area * sp.perM2 * coefficients.of(m.metal)
                                                              + ends.railPrice / n + sp.work + flanging
                                                              + (m.metal == Metal::Galvanised ? 0 : weld)));
    // Flanges and the labour share join after the retail coefficient and are therefore not
    // multiplied by it.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(m.metal);
    // Area in m2 times thickness in mm times density gives kilograms: 0.32 m2 of 1 mm sheet at 7.9
    // weighs 2.528 kg before waste. Rail cost is added undivided, because this total is for all n
    // pieces.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + ends.flangeCost + ends.railCost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;
    // A protruding end makes the packed piece 50 mm larger on both sides, so 400 x 400 is counted
    // as 450 x 450 in the volume.
    const double packing = ends.protrudes ? 0.05 : 0;

    Row& row = run.mainRow();
    row.set(col::Name, u"Адаптер с отверстием "_s + ends.labels[0]);
    row.set(col::Size1, run.text(sEdit489) + u'x' + run.text(sEdit490));
    row.set(col::Size2, holeText);
    row.set(col::Length, u"Lад="_s + run.text(sEdit495));
    writeAdapterSheet(row, m.metal, tt, Family::RectFitting, purchase);
    writeRectEnds(row, ends, n);
    // The extra weight uses the undivided rail metres: 1.6 m with 4 corners adds 0.96 + 0.28 =
    // 1.24 to the flange weight.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = ends.flangeWeight + 0.6 * ends.railMetres + 0.07 * ends.corners,
                      .volume = (am + packing) * (bm + packing) * lm * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = rectHole ? u"adprprotv.gif"_s : u"adprotv.gif"_s});
}

// Follows the steps of sButton79Click for a disc with a collar, but prices the open end through
// RoundEnds, which also brings a seal, and sizes everything by the diameter D.
void sButton80Click(Calculation& run)
{
    run.checkBan();
    requireAdapterInputs(run, {sEdit496, sEdit497, sEdit498, sEdit501, sEdit499},
                  {{sComboBox296, static_cast<int>(std::size(kShortMaterials))},
                   {sComboBox295, 2},
                   {sComboBox297, static_cast<int>(std::size(kSpigotConnections))}});
    const bool rectHole = run.itemIndex(sComboBox295) == 0;
    // D is the adapter's own diameter here. The hole is in A and B, and for a round hole A alone
    // holds its diameter.
    const double d = run.number(sEdit496), a = run.number(sEdit497), l = run.number(sEdit501);
    const int n = run.quantity();
    const auto coefficients = run.priceCoefficients(d);
    const double b = rectHole ? run.number(sEdit498) : 0;
    const QString holeText = rectHole ? run.text(sEdit497) + u'x' + run.text(sEdit498) : u"Ф"_s + run.text(sEdit497);
    // The hole's size: its diameter, or the diagonal of a rectangular one.
    const double hole = rectHole ? static_cast<double>(util::roundHalfEven(1000 * std::hypot(a / 1000, b / 1000)))
                                 : static_cast<double>(util::roundHalfEven(a));
    // The material is looked up before the limits because its own least diameter is one of them.
    const ShortMaterial& m = kShortMaterials[run.itemIndex(sComboBox296)];
    const RoundConnection& connection = kSpigotConnections[run.itemIndex(sComboBox297)];
    if (run.limitsOn()) {
        if (l < 50) run.refuse(u"Минимальная длина L = 50 мм."_s);
        if (d < m.minimumD) run.refuse(u"Минимальный диаметр D = "_s + QString::number(m.minimumD) + u" мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр D = 3000 мм."_s);
        // A 200 x 200 hole has a diagonal of 282.8, rounded to 283, so D must be at least 313 mm.
        // Using the diagonal keeps the corners of a rectangular hole inside the disc.
        if (hole > d - 30) run.refuse(u"Слишком большое отверстие."_s);
        refuseSpigotConnection(run, connection, d);
    }

    run.takeTargetRow();
    // Here the sheet is chosen after the limits: a refused adapter leaves the manual zinc switch alone.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    requireThickness(run, sheet, d);
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    const ShortSheet kind = shortSheet(m, t);
    const double dm = d / 1000, lm = l / 1000;
    const double rate = thickSheetWeldRate(run, m.metal, t);
    // With flange material 6 the end gets a flange weld rate of 0, otherwise the same rate as the
    // adapter's own seams.
    const bool zinc1 = connection.flangeMaterial == 6;
    RoundEnds ends;
    priceRoundEnd(run, connection, 0,
                  {.diameter = run.text(sEdit496),
                   .quantity = run.text(sEdit499),
                   .discount = run.text(sEdit500),
                   .thinEnds = kind.thin,
                   .edgeRate = run.number(set::roundFlangingPerMetre),
                   .flangeWeldRate = zinc1 ? 0 : rate},
                  ends);
    // The seam round the disc plus one along the collar: D = 400 and L = 100 give 1.256 + 0.1 =
    // 1.356 m. The formulas use 3.14, and a more exact value could shift rounded prices.
    const double weld = rate * (3.14 * dm + lm) + ends.weldingCharge;

    // Disc plus collar: D = 400 and L = 100 give 0.1256 + 0.1256 = 0.2512 m2.
    const double area = 3.14 * (dm / 2) * (dm / 2) + 3.14 * dm * lm;
    const int labour = ends.labour + run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const SheetPrices sp = fittingSheetPrices(run, m.metal, tt, true);
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    // The seal is part of the sum that the retail coefficient multiplies, whereas the flange price
    // is added after it.
    const double p1 = static_cast<double>(util::roundHalfEven(area * sp.perM2 * coefficients.of(m.metal) + sp.work
                                                              + ends.sealPrice + ends.flangingCharge
                                                              + (m.metal == Metal::Galvanised ? 0 : weld)));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    const double cost = purchase.pricePerKg * area * n * waste * density * t + ends.flangeCost + ends.sealCost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    row.set(col::Name, u"Адаптер с отверстием "_s + ends.labels[0]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit496));
    row.set(col::Size2, holeText);
    row.set(col::Length, u"Lад="_s + run.text(sEdit501));
    writeAdapterSheet(row, m.metal, tt, Family::RoundFitting, purchase);
    ends.angles.write(row, false);
    // The volume is that of the square box round the disc, without a packing margin: D = 400 and L
    // = 100 give 0.016 m3.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = ends.flangeWeight,
                      .volume = dm * dm * lm * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = rectHole ? u"plastin\\adkrprotv.gif"_s : u"plastin\\adkrotv.gif"_s});
}

}  // namespace calc::adapters

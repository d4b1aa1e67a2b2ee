// The rectangular duct `TabSheet14` "Воздуховод прямоугольный": a straight duct A x B of length L with
// a connection at each end and, on request, threaded rods that stiffen its larger sides.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/common/settings_texts.h"
#include "calc/ducts/controls.h"
#include "calc/ducts/ducts.h"
#include "forms/ui.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::ducts {

namespace col = estimate::col;

namespace {

// Steel and WeldedSteel use the same price grids and coefficient; they differ in that only
// WeldedSteel is charged for welding.
enum class Pricing { Galvanised, Stainless, Steel, WeldedSteel };

// A material item: its metal and sheet (0: by the size), longest length, pricing and cap welding.
struct DuctMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    // In mm, and tested only while limits are on.
    int maxLength;
    Pricing pricing;
    // When false, the ends are priced with a cap welding rate of 0.
    bool capWelded;
};
// The position of an entry is the ComboBox3 index and is kept in column 61, so the table does not
// have to be sorted and a new material belongs at the end.
constexpr DuctMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, 3000, Pricing::Galvanised, false},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, 3000, Pricing::Stainless, false},
    {u"Сталь 2 мм", Metal::Steel, 2, 5000, Pricing::WeldedSteel, true},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, 3000, Pricing::Steel, false},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, 3000, Pricing::Steel, false},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, 3000, Pricing::Steel, false},
    {u"Сталь 1 мм", Metal::Steel, 1, 3000, Pricing::WeldedSteel, true},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, 5000, Pricing::WeldedSteel, true},
    {u"Сталь 3 мм", Metal::Steel, 3, 5000, Pricing::WeldedSteel, true},
    {u"Сталь 4 мм", Metal::Steel, 4, 5000, Pricing::WeldedSteel, true},
    {u"Сталь 5 мм", Metal::Steel, 5, 5000, Pricing::WeldedSteel, true},
    {u"Сталь 6 мм", Metal::Steel, 6, 5000, Pricing::WeldedSteel, true},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 3000, Pricing::Stainless, false},
    {u"Нерж. 1 мм", Metal::Stainless, 1, 3000, Pricing::Stainless, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 5000, Pricing::Stainless, true},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, 5000, Pricing::Stainless, true},
    {u"Нерж. 2 мм", Metal::Stainless, 2, 5000, Pricing::Stainless, true},
    {u"Нерж. 3 мм", Metal::Stainless, 3, 5000, Pricing::Stainless, true},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, 3000, Pricing::Stainless, false},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, 5000, Pricing::WeldedSteel, true},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// Both connection lists use the same item table, so one index means the same connection at either
// end. The hidden Label1 supplies the start of the row's name.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit1, u"Введите А, мм", u"100", {Keys::Size, {LabeledEdit2}}, {190, 6, 100, -1}),
    edit(LabeledEdit2, u"Введите В, мм", u"100", {Keys::Size, {LabeledEdit3}}, {190, 30, 100, -1}),
    edit(LabeledEdit3, u"Длина, мм", u"1250", {Keys::Size, {LabeledEdit144}}, {190, 54, 100, -1}),
    edit(LabeledEdit144, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox3}}, {190, 78, 100, -1}),
    list(ComboBox3, u"Материал", kMaterialItems, 0, {Keys::List, {Edit3, Button1}}, {190, 102, 170, -1}),
    edit(Edit3, u"Скидка, %", u"", {Keys::Discount, {Button1}}, {190, 126, 100, -1}),
    list(sComboBox4, u"Вид соединения 1", kRectDuctConnectionItems, 0, {Keys::List, {}}, {190, 150, 170, -1}),
    list(sComboBox5, u"Вид соединения 2", kRectDuctConnectionItems, 0, {Keys::List, {}}, {190, 174, 170, -1}),
    checkBox(sCheckBox12, u"Доп. жесткость", {190, 198, 170, -1}),
    button(Button1, u"Расчет", {190, 222, 100, -1}),
    hidden(label(Label1, u"Воздуховод", {})),
    // The notes take the width beside the inputs under the sketch.
    label(sLabel2001, u"Доп. жесткость рекомендуется при размере стороны от 1200 мм.", {368, 188, 364, 32}),
    label(sLabel2002, u"Виды \"СФ\" выбираются в обоих списках соединений.", {368, 222, 364, 18}),
    image(Image14, u"vozpr.jpg", {380, 4, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit1},
    {56, Field::Text, LabeledEdit2},
    {57, Field::Text, LabeledEdit3},
    {60, Field::Text, LabeledEdit144, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox3},
    {62, Field::Text, Edit3, Mark::DuctDiscount},
    {63, Field::ItemIndex, sComboBox4},
    {64, Field::ItemIndex, sComboBox5},
    {71, Field::Checked, sCheckBox12, Mark::None, 71, u"0"},
};

// The standard length of a sheet of the metal and thickness (the standards' length grid); 0 where
// the grid has none.
double standardLength(const Calculation& run, Metal metal, double thickness)
{
    const forms::StringGrid& grid = run[metal == Metal::Galvanised ? set::galvanisedSheetLengths
                                        : metal == Metal::Stainless ? set::stainlessSheetLengths
                                                                    : set::steelSheetLengths];
    // Rows are matched by text, so the first column of the grid must spell a thickness the way
    // genText does.
    const QString t = util::genText(thickness);
    double length = 0;
    // Row 0 is skipped. The loop does not stop at a match, so the last of several equal rows
    // decides.
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == t) length = settingCell(grid, 1, r);
    }
    return length;
}

// Threaded rods along the sides of 1200 mm and more (both sides when neither is): the hidden row,
// and the rods' weight, price of one duct and cost.
struct Rods {
    // Weight and cost already include the number of ducts; price does not, because it is added to
    // the price of one duct.
    double weight = 0;
    double price = 0;
    double cost = 0;
};
Rods addRods(Calculation& run, double sideA, double sideB, int n)
{
    // Sides of 1500 and 800 give 1500, since only the first reaches 1200. Sides of 1000 and 800
    // give 1800, because with neither long enough both are counted.
    double length = (sideA >= 1200 ? sideA : 0) + (sideB >= 1200 ? sideB : 0);
    if (length == 0) length = sideA + sideB;
    const double r = length / 1000;
    const double price = run.number(set::stud10PerMetre);
    const Rods rods{0.0314 * r * n * 8, r * price, r * run.number(set::stud10PurchasePerMetre) * n};
    // The order is written as a single piece whose length covers all ducts: 1500 mm for 2 ducts
    // gives quantity 1 and length 3000.
    run.writeAccessoryRow({.name = u"Шпилька М10"_s,
                           .size = u"Ф10"_s,
                           .material = u"Оцин."_s,
                           .quantity = u"1"_s,
                           .length = util::genText(length * n),
                           .unitPrice = price,
                           .totalPrice = n * r * price,
                           .totalForm = PlainForm::Int,
                           .cost = rods.cost,
                           .weights = AccessoryWeights{rods.weight, rods.weight, rods.weight},
                           .materialClass = QString::number(estimate::material::ThreadedRod),
                           .materialCode = u"23227777"_s,
                           .panelKind = u"n"_s});
    return rods;
}

// The sheet's price per m2, the work, the welding per metre and the purchase of the thickness text.
struct SheetPrice {
    double perM2 = 0;
    double work = 0;
    double weldRate = 0;
    Purchase purchase;
};
// Collects the figures that depend on pricing and thickness text. Figures not found in the
// galvanised table stay 0.
SheetPrice sheetPrice(const Calculation& run, Pricing pricing, const QString& tt, double flangeWeldRate)
{
    SheetPrice p;
    // The flange rate is the starting value; a matching row of the welding grid replaces it below,
    // and without a match it remains in force.
    p.weldRate = flangeWeldRate;
    if (pricing == Pricing::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            p.perM2 = run.number(g->rectDuctPerM2);
            p.work = 1.2 * run.number(g->rectWork);
        }
        // Galvanised returns here, so the welding grid is not consulted for it.
        p.purchase = purchaseRow(run, set::galvanisedSheetPurchase, tt);
        return p;
    }
    const bool stainless = pricing == Pricing::Stainless;
    if (pricing != Pricing::Steel) {
        const forms::StringGrid& welding = run[set::weldingPerMetre];
        for (int r = 1; r < welding.rowCount(); ++r) {
            // Column 2 holds the stainless rate and column 1 the steel rate; the last matching row
            // decides.
            if (welding.cell(0, r) == tt) p.weldRate = settingCell(welding, stainless ? 2 : 1, r);
        }
    }
    p.perM2 = gridPrice(run[stainless ? set::stainlessDuctPrices : set::steelDuctPrices], tt, 1);
    // The sheet price comes from the duct grid, but the work comes from the fitting grid, so a new
    // thickness needs a row in both.
    p.work = 1.2 * gridPrice(run[stainless ? set::stainlessFittingPrices : set::steelFittingPrices], tt, 2);
    p.purchase = purchaseRow(run, stainless ? set::stainlessSheetPurchase : set::steelSheetPurchase, tt);
    return p;
}

}  // namespace

const ProductTab kRectDuctTab{u"TabSheet14", u"sPanel13", kControls};
const Snapshot kRectDuctSnapshot{kSnapshotEntries, {ZincList::Fittings, 66, 68}};
const CalculatorDecl kRectDuct{
    .button = Button1,
    .firstInput = LabeledEdit1,
    .snapshot = &kRectDuctSnapshot,
    .calculate = Button1Click,
    .productId = u"38",
    .productType = estimate::product::RectDuct,
    .picture = u"vozpr.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kRectDuctRestore{.tab = &kRectDuctTab, .calculator = &kRectDuct};

// Checks the input and settles the length first, since a question to the user may change it. Rods
// and ends are then priced, and the main row combines them with the sheet, labour and welding.
void Button1Click(Calculation& run)
{
    run.checkBan();
    const int ends[2] = {run.itemIndex(sComboBox4), run.itemIndex(sComboBox5)};
    const int item = run.itemIndex(ComboBox3);
    // The tests for negative indexes must stay ahead of the two lookups in kRectDuctConnections,
    // which would otherwise read outside the table. A separator can be selected in the list but is
    // not a connection, so it counts as missing input.
    if (run.text(LabeledEdit1).isEmpty() || run.text(LabeledEdit2).isEmpty() || run.text(LabeledEdit3).isEmpty()
        || run.text(LabeledEdit144).isEmpty() || ends[1] < 0 || item < 0 || ends[0] < 0
        || kRectDuctConnections[ends[0]].end == RectEnd::Separator
        || kRectDuctConnections[ends[1]].end == RectEnd::Separator) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    for (EditName e : {set::rail20StainlessPurchasePerMetre, set::corner65StainlessPurchaseEach}) run.number(e);
    const double sideA = run.number(LabeledEdit1);
    const double sideB = run.number(LabeledEdit2);
    // The value is dropped here; the length is read again below because the box may be rewritten
    // in between.
    run.number(LabeledEdit3);
    const int n = run.quantity();
    // The larger side, rounded, stands for the duct in the choice of sheet, coefficients, labour
    // and size surcharge.
    const int size = util::roundedInt(std::max(sideA, sideB));

    const DuctMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    requireThickness(run, sheet, size);
    const double t = sheet.thickness;
    const double standard = standardLength(run, m.metal, t);

    // The question about the standard length is part of this block, so with limits off the length
    // is taken as typed.
    if (run.limitsOn()) {
        if (sideA < 100 || sideB < 100) run.refuse(u"Минимальный размер A,B "_s + u"100"_s + u" мм."_s);
        if (sideA > 6000 || sideB > 6000) run.refuse(u"Максимальный размер A,B "_s + u"6000"_s + u" мм."_s);
        // Without a standard length for the thickness there is nothing to propose.
        if (standard != 0 && run.number(LabeledEdit3) != standard) {
            const bool yes = run.askYes(u"Стандартная длина воздуховода из данного материала = "_s + util::genText(standard)
                                        + u" мм.\nYes - (Принять стандартную), Cancel - (Оставить свою)."_s,
                                        LabeledEdit3);
            // The answer is written into the input box itself, so every later read gets the
            // accepted length.
            if (yes) run[LabeledEdit3].setText(util::genText(standard));
        }
        // Read after the question so that the bounds apply to the length finally chosen, including
        // an accepted standard one.
        const double length = run.number(LabeledEdit3);
        if (length < 100) run.refuse(u"Минимальная длина воздуховода "_s + u"100"_s + u" мм."_s);
        if (length > m.maxLength) {
            run.refuse(u"Максимальная длина воздуховода "_s + QString::number(m.maxLength) + u" мм."_s);
        }
    }
    // Read outside the block above because the length is needed with limits off as well.
    const double lengthMm = run.number(LabeledEdit3);
    // The size and length refusals and the question come before this point, so a rejected duct
    // does not reach the row.
    run.takeTargetRow();

    const double a = sideA / 1000, b = sideB / 1000, l = lengthMm / 1000;
    // In metres: 500 x 300 gives 2 * (0.5 + 0.3) = 1.6.
    const double perimeter = 2 * (a + b);
    const double flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                         : set::flangeWeldSteelPerMetre);
    const double capWeldRate = !m.capWelded ? 0
                                            : run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                                     : set::flangeWeldSteelPerMetre);

    Rods rods;
    // Without the tick, rods stays at zero and can be added to price, cost and weight without
    // another test.
    if (run.checked(sCheckBox12)) rods = addRods(run, sideA, sideB, n);
    // Both ends are priced in one call, so the rail, flange and cap figures in e are sums for the
    // pair.
    const RectEnds e = priceRectEnds(
        run, {&kRectDuctConnections[ends[0]], &kRectDuctConnections[ends[1]]},
        {sideA, sideB, size, n, run.text(LabeledEdit144), run.text(Edit3), t, m.metal == Metal::Stainless, capWeldRate,
         flangeWeldRate});

    Row& row = run.mainRow();
    const QString tt = util::genText(t);
    row.set(col::Name, run[Label1].caption() + (run.checked(sCheckBox12) ? u" с доп. жестк. "_s : u" "_s) + e.labels[0]
                           + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit1) + u"x"_s + run.text(LabeledEdit2));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    // Written from the number settled above, which may be the standard length rather than the one
    // first typed.
    row.setGen(col::Length, lengthMm);
    writeRectEnds(row, e, n);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectDuct, m.metal)));

    // A 500 x 300 duct 1250 mm long has 1.6 * 1.25 = 2 m2 of walls; the sheet of any end caps is
    // added to that.
    const double area = perimeter * l + e.capArea;
    const double waste = run.coefficients().WasteRectDuct;
    const double density = sheetDensity(m.metal);
    // Rail metres cover all ducts and are divided by n, which must not be 0, to give the labour of
    // one.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"2"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    // The price coefficients depend on the length: exactly the standard one uses "38", the product
    // id of kRectDuct, and another length uses "134". With a standard of 1250, a duct of 1000
    // therefore takes the second set.
    const auto coefficients = run.priceCoefficients(size, lengthMm == standard ? u"38"_s : u"134"_s);
    const double k = m.pricing == Pricing::Galvanised  ? coefficients.galvanised
                     : m.pricing == Pricing::Stainless ? coefficients.stainless
                                                       : coefficients.steel;
    const SheetPrice p = sheetPrice(run, m.pricing, tt, e.weldRate);
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // Counted for each cap: work of 100 and one cap give 100 * 1.5 * 0.134 = 20.1.
    const double capSurcharge = p.work * 1.5 * 0.134 * e.caps;
    // Work enters the price only through this and the cap surcharge, so a duct under 2000 mm
    // without caps is charged no separate work.
    const double sizeSurcharge = size >= 2000 ? 2 * p.work : 0;
    // The number of joins is a ratio and is not rounded: with a standard of 1250, a length of 3000
    // gives 2.4 and a length of 1250 gives 0.
    const double seams = lengthMm > standard ? l / (standard / 1000) : 0;
    // Stainless is charged one weld along the length and welded steel two, plus the perimeter for
    // each join. For 2.5 m, perimeter 1.6 and 2 joins, that is 2.5 + 3.2 = 5.7 m against 5 + 3.2 =
    // 8.2 m. The other two pricings keep 0, without e.weld.
    double welding = 0;
    if (m.pricing == Pricing::Stainless) welding = e.weld + l * p.weldRate + p.weldRate * seams * perimeter;
    if (m.pricing == Pricing::WeldedSteel) welding = 2 * l * p.weldRate + p.weldRate * seams * perimeter + e.weld;
    // Everything here is for one duct, which is why only the rail total is divided by n. The sum
    // is rounded to a whole number before the retail factor.
    const double p1 = static_cast<double>(util::roundHalfEven(area * p.perM2 * k + e.railPrice / n + capSurcharge
                                                              + sizeSurcharge + e.flangingPrice + rods.price + welding));
    // Flanges and the labour share stay outside the retail factor; rods and welding, being part of
    // p1, are marked up.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice));
    // Rail, flange, rod and labour costs are already totals for the order; only the sheet and tax
    // terms need n.
    const double cost = p.purchase.pricePerKg * area * n * waste * density * t + e.railCost + e.flangeCost + rods.cost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;
    // Protruding ends add 50 mm to both sides, for the volume only: two ducts of 500 x 300 x 1250
    // take 0.55 * 0.35 * 1.25 * 2 = 0.48125 m3.
    const double k50 = e.protrudes ? 0.05 : 0;
    // Area is for one duct, while extra weight, volume and cost are for all of them; rods.weight
    // already contains n.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = 0.6 * e.railMetres + e.flangeWeight + 0.07 * e.corners + rods.weight,
                      .volume = (a + k50) * (b + k50) * l * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::ducts

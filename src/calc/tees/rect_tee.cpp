// The rectangular tee `TabSheet17` "Тройник квадратный": a run from A x H to C x H with a branch
// B x H, its inner corners rounded with the tee radius of the standards.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/rect_fitting.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/tees/controls.h"
#include "calc/tees/tee_materials.h"
#include "calc/tees/tees.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace col = estimate::col;

namespace {

// Button14Click indexes this table straight with the list position from ComboBox20, and the
// snapshot stores that position too, so inserting or reordering rows changes which metal a stored
// index means. The dashed row at index 2 is a separator with thickness -1, which Button14Click
// turns away by its index.
constexpr SheetMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},  {u"Нержавейка", Metal::Stainless, 0}, {u"-----------------", Metal::Galvanised, -1},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},  {u"Сталь 0,7 мм", Metal::Steel, 0.7}, {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},      {u"Сталь 1,2 мм", Metal::Steel, 1.2}, {u"Сталь 1,5 мм", Metal::Steel, 1.5},
    {u"Сталь 2 мм", Metal::Steel, 2},      {u"Сталь 3 мм", Metal::Steel, 3},     {u"Сталь 4 мм", Metal::Steel, 4},
    {u"Сталь 5 мм", Metal::Steel, 5},      {u"Сталь 6 мм", Metal::Steel, 6},     {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8}, {u"Нерж. 1 мм", Metal::Stainless, 1}, {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5}, {u"Нерж. 2 мм", Metal::Stainless, 2},
};
// Built from the table itself, so the texts in the list and the rows behind them can't get out of
// step.
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The chain of following controls goes B, H, A, C, quantity, material. This entry order differs
// from the A, B, C, H order of the snapshot, so the two tables have to be matched by control name
// and not by position.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit39, u"Введите В, мм", u"600", {Keys::Size, {LabeledEdit40}}, {150, 10, 80, -1}),
    edit(LabeledEdit40, u"Введите Н, мм", u"500", {Keys::Size, {LabeledEdit38}}, {150, 40, 80, -1}),
    edit(LabeledEdit38, u"Введите А, мм", u"400", {Keys::Size, {sEdit140}}, {150, 70, 80, -1}),
    edit(sEdit140, u"Введите C, мм", u"400", {Keys::Size, {LabeledEdit41}}, {150, 100, 80, -1}),
    edit(LabeledEdit41, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox20}}, {150, 130, 80, -1}),
    list(ComboBox20, u"Материал", kMaterialItems, 0, {Keys::List, {Edit17, Button14}}, {150, 160, 150, -1}),
    edit(Edit17, u"Скидка, %", u"", {Keys::Discount, {Button14}}, {150, 190, 80, -1}),
    list(sComboBox23, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 10, 150, -1}),
    list(sComboBox24, u"Вид соединения 2", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 40, 150, -1}),
    list(sComboBox25, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 70, 150, -1}),
    button(Button14, u"Расчет", {430, 110, 100, -1}),
    hidden(label(Label35, u"Тройник", {})),
    image(Image14, u"trprst90.jpg", {600, 10, 200, 220}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit38},
    {56, Field::Text, LabeledEdit39},
    {57, Field::Text, sEdit140},
    {58, Field::Text, LabeledEdit40},
    {59, Field::Text, LabeledEdit41, Mark::Quantity},
    {60, Field::ItemIndex, ComboBox20},
    {61, Field::Text, Edit17, Mark::Discount},
    {62, Field::ItemIndex, sComboBox23},
    {63, Field::ItemIndex, sComboBox24},
    {65, Field::ItemIndex, sComboBox25},
};

// What an end adds to the run's length: the rail's depth (30 mm for rail 30), or a flange's.
double allowance(const RectEnds& e, int end, const RectConnection& c)
{
    // Null when the end has no rail. The pointers are filled in by priceRectEnd, so an end must be
    // priced before its allowance is asked for.
    const RailKind* rail = e.rails[static_cast<std::size_t>(end)];
    // The rail is recognised by its address, which works as long as rails points at the shared
    // kRail30Corner105 object and not at a copy. Any other rail counts as 25 mm. A rail takes
    // precedence over the connection's end type.
    if (rail) return rail == &kRail30Corner105 ? 0.03 : 0.025;
    return c.end == RectEnd::Flange ? 0.03 : 0;
}

}  // namespace

const ProductTab kRectTeeTab{u"TabSheet17", u"sPanel6", kControls};
const Snapshot kRectTeeSnapshot{kSnapshotEntries, {ZincList::Fittings, 66, 68}};
const CalculatorDecl kRectTee{
    .button = Button14,
    .firstInput = LabeledEdit39,
    .snapshot = &kRectTeeSnapshot,
    .calculate = Button14Click,
    .productId = u"19",
    .productType = 10011,
    .picture = u"trprst90.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kRectTeeRestore{.tab = &kRectTeeTab, .calculator = &kRectTee};

// Checks the input, picks the sheet, prices the three ends, then derives length, area, labour and
// price in that order, since each step uses the results of the one before. Sides stay in
// millimetres for the checks and the ends, and become metres for the geometry.
void Button14Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox20);
    // Emptiness is tested before any text is read as a number, and the list index before it
    // reaches kMaterials. No return follows the refusal, so everything below counts on refuse to
    // leave the function.
    if (run.text(LabeledEdit38).isEmpty() || run.text(LabeledEdit39).isEmpty() || run.text(LabeledEdit40).isEmpty()
        || run.text(sEdit140).isEmpty() || run.text(LabeledEdit41).isEmpty() || item < 0 || item == 2
        || noRectConnection(run, sComboBox23) || noRectConnection(run, sComboBox24) || noRectConnection(run, sComboBox25)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit38), sideB = run.number(LabeledEdit39);
    const double sideC = run.number(sEdit140), sideH = run.number(LabeledEdit40);
    const double radius = run.number(set::rectTeeRadius);
    // The largest side stands for the whole fitting when coefficients, sheet and labour are looked
    // up. The preset sides 400, 600, 400 and 500 give 600.
    const int size = util::roundedInt(std::max({sideA, sideB, sideC, sideH}));
    const auto k = run.priceCoefficients(size);
    const SheetMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, size);
    // From here on the thickness is the one of the chosen sheet, not the table's, which is 0 for
    // the first two materials.
    const double t = sheet.thickness;
    if (run.limitsOn()) {
        checkSizes(run, {sideA, sideB, sideH, sideC}, u"A,B,H,C"_s);
        // Equal sides pass. While limits are on, this keeps the (a - c) terms of the area from
        // going negative.
        if (sideA < sideC) run.refuse(u"Сторона A, не должна быть меньше стороны C."_s);
    }
    refuseWithoutThickness(run, t, size);
    // Taken after the refusals written in this function, so input turned away above has not yet
    // claimed a row.
    run.takeTargetRow();

    const int n = run.quantity();
    const double a = sideA / 1000, b = sideB / 1000, c = sideC / 1000, h = sideH / 1000, r = radius / 1000;
    const RectEndsOrder order{
        .quantity = n,
        .quantityText = run.text(LabeledEdit41),
        .discountText = run.text(Edit17),
        .thickness = t,
        .stainless = m.metal == Metal::Stainless,
        .flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                 : set::flangeWeldSteelPerMetre),
        .flangingByThickness = false};
    // Kept as pointers because each connection is needed twice: by priceRectEnd, and afterwards by
    // allowance.
    const RectConnection* ends[3] = {&rectFittingConnection(run.itemIndex(sComboBox23)),
                                     &rectFittingConnection(run.itemIndex(sComboBox24)),
                                     &rectFittingConnection(run.itemIndex(sComboBox25))};
    RectEnds e;
    // Index 0 is the A end, 1 the branch and 2 the C end. The labels, rails and allowances below
    // use the same numbering, and all three calls add to the same e.
    priceRectEnd(run, e, 0, *ends[0], {sideA, sideH, true}, order);
    priceRectEnd(run, e, 1, *ends[1], {sideB, sideH, false}, order);
    priceRectEnd(run, e, 2, *ends[2], {sideC, sideH, true}, order);
    const double w1 = allowance(e, 0, *ends[0]), w2 = allowance(e, 1, *ends[1]), w3 = allowance(e, 2, *ends[2]);

    // Both ends of the run lengthen it, while the branch allowance w2 points sideways and goes
    // into the volume's depth instead. With B 600, a radius of 100 mm, a flange at the A end and
    // nothing at the C end: 0.2 + 0.6 + 0.03 = 0.83 m.
    const double l = 2 * r + b + w1 + w3;
    Row& row = run.mainRow();
    row.set(col::Name, run[Label35].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1] + u"/"_s + e.labels[2]);
    const QString x = u"x"_s, height = run.text(LabeledEdit40);
    // Sizes are written as typed, not as parsed numbers. The preset values give (600x500) here and
    // (400x500)x(400x500) in the next cell.
    row.set(col::Size1, u"("_s + run.text(LabeledEdit39) + x + height + u")"_s);
    row.set(col::Size2, u"("_s + run.text(LabeledEdit38) + x + height + u")x("_s + run.text(sEdit140) + x + height + u")"_s);
    row.set(col::Material, standardMetalText(m.metal));
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, u"L="_s + util::genText(l * 1000) + u" R="_s + util::genText(r * 1000));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    writeRectEnds(row, e, n);

    // Area of one piece in square metres. The first two terms are the two flat cheeks; 0.43 r²
    // equals what two rounded inner corners leave of their r x r squares, 2 x (1 - 3.14 / 4). The
    // walls of height H follow: 5.14 r is the straight 2 r plus two quarter arcs of 3.14 r / 2,
    // and (a - c) x h is the step from A to C. Each allowance w is multiplied by the perimeter of
    // its own end.
    const double area = 2 * a * b + 2 * r * (a + b + c + 0.43 * r) + (5.14 * r + b) * h + 0.04 * 2 * (2 * r + b)
                        + (a - c) * h + 0.07 * (w1 + w2 + 3.14 * r / 2) + 0.07 * (a - c + w2 + w3 + 3.14 * r / 2)
                        + 2 * w1 * (a + h) + 2 * w2 * (b + h) + 2 * w3 * (c + h) + e.capArea;
    // The rail metres are divided by the quantity so that this term, like the area, is for one
    // piece.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const RectFittingPrice p = priceRectFitting(run, e,
                                                {.metal = m.metal,
                                                 .thickness = t,
                                                 .size = size,
                                                 .coefficients = k,
                                                 .quantity = n,
                                                 .area = area,
                                                 .labour = share,
                                                 .capShare = 0.1,
                                                 .steelCapShare = 0.2,
                                                 .stainlessCapByWorkCoefficient = true});
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // Turns the flag into a factor, so protruding ends add 50 mm to two of the packing dimensions.
    const double f = e.protrudes ? 1 : 0;
    // Area is passed for one piece, but volume already includes the quantity. With the preset
    // sides, a radius of 100 mm and no allowances, one piece takes (0.4 + 0.1) x 0.5 x 0.8 = 0.2
    // cubic metres.
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRectFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = (std::max(a, c) + 0.05 * f + r + w2) * (h + 0.05 * f) * l * n,
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour});
}

}  // namespace calc::tees

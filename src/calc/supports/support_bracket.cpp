// The support bracket `sTabSheet29` "Кронштейн опорный" that carries a double-walled duct of inner
// diameter d and outer diameter D at the distance H from the wall: a support plate and sides. The
// standard panel `sPanel46` takes a diameter pair and H from lists and writes one row; the non-standard
// panel `sPanel45` takes them typed and writes the plate and the sides as hidden rows before it.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/supports/controls.h"
#include "calc/supports/support_parts.h"
#include "calc/supports/supports.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::supports {

namespace col = estimate::col;

namespace {

// sButton27Click reads the chosen text back as a number, so each item has to stay a plain figure
// in millimetres.
constexpr const char16_t* kHeights[] = {u"50", u"100", u"150", u"200", u"250", u"300", u"350", u"400", u"450", u"500"};

// The standard list: the metal and the thickness (0: 3 mm steel or 2 mm stainless up to D 315, one
// more above).
constexpr SheetMaterial kMaterials[] = {
    {u"Сталь(Авто.)", Metal::Steel, 0}, {u"Нерж.(Авто.)", Metal::Stainless, 0}, {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Сталь 4 мм", Metal::Steel, 4},   {u"Нерж. 2 мм", Metal::Stainless, 2},    {u"Нерж. 3 мм", Metal::Stainless, 3},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
};
// Built from kMaterials, so the item picked in the list is also the index into that table. The
// limits in sButton27Click test items 2, 4 and 6 by position, so a reordered table needs those
// tests changed with it.
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The non-standard list: the plate and the sides each get a thickness (0: by D and H).
struct NsMaterial {
    const char16_t* text;
    Metal metal;
    // Thickness of the support plate in mm; with 0 the outer diameter alone decides it.
    double plate;
    // Thickness of the sides in mm; with 0 both the outer diameter and H decide it.
    double sides;
};
// The 5 mm steel at item 4 shifts the stainless sheets by one against kMaterials: 2 mm stainless
// is item 5 here and item 4 there. The limits in sButton26Click rely on these positions.
constexpr NsMaterial kNsMaterials[] = {
    {u"Сталь(Авто.)", Metal::Steel, 0, 0},     {u"Нерж.(Авто.)", Metal::Stainless, 0, 0}, {u"Сталь 3 мм", Metal::Steel, 3, 3},
    {u"Сталь 4 мм", Metal::Steel, 4, 4},       {u"Сталь 5 мм", Metal::Steel, 5, 5},       {u"Нерж. 2 мм", Metal::Stainless, 2, 2},
    {u"Нерж. 3 мм", Metal::Stainless, 3, 3},   {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 1.2},
};
constexpr auto kNsMaterialItems = itemTexts(kNsMaterials);

constexpr int kLeft = 300;
// The hidden sLabel785 supplies the row name for both calculators. The non-standard panel has no
// such label of its own, so removing it here would also take the name from sButton26Click.
constexpr ControlDecl kControls[] = {
    list(sComboBox175, u"Вн.-Нар. диам., мм", kDiameterPairItems, 0, {Keys::List, {sComboBox176}}, {kLeft, 12, 121, -1}),
    list(sComboBox176, u"H, мм", kHeights, 0, {Keys::List, {sEdit196}}, {kLeft, 46, 121, -1}),
    edit(sEdit196, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox200}}, {kLeft, 80, 121, -1}),
    list(sComboBox200, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit195, sButton27}}, {kLeft, 114, 121, -1}),
    edit(sEdit195, u"Скидка, %", u"", {Keys::Discount, {sButton27}}, {kLeft, 148, 121, -1}),
    button(sButton27, u"Расчет", {kLeft, 182, 121, 30}),
    image(SupportBracketImage, u"kronopor.jpg", kSketchPlace),
    hidden(label(sLabel785, u"Кронштейн опорный", {})),
};
// The sizes are typed freely, so their ranges and the 50 mm step of H are enforced in
// sButton26Click, and only while the limits are on.
constexpr ControlDecl kNsControls[] = {
    edit(sEdit190, u"Вн. диам., мм", u"100", {Keys::Size, {sEdit191}}, {kLeft, 8, 121, -1}),
    edit(sEdit191, u"Нар. диам., мм", u"200", {Keys::Size, {sEdit192}}, {kLeft, 38, 121, -1}),
    edit(sEdit192, u"H, мм", u"50", {Keys::Size, {sEdit193}}, {kLeft, 68, 121, -1}),
    edit(sEdit193, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox201}}, {kLeft, 98, 121, -1}),
    list(sComboBox201, u"Материал", kNsMaterialItems, 0, {Keys::List, {sEdit194, sButton26}}, {kLeft, 128, 121, -1}),
    edit(sEdit194, u"Скидка, %", u"", {Keys::Discount, {sButton26}}, {kLeft, 158, 121, -1}),
    button(sButton26, u"Расчет", {kLeft, 190, 121, 30}),
    image(SupportBracketNsImage, u"kronopor.jpg", kSketchPlace),
};

// Lists are saved by item index, not by text. The order of kDiameterPairs, kHeights and kMaterials
// is therefore part of the saved rows: an item inserted in the middle would change what an
// existing row reopens with.
constexpr SnapshotEntry kEntries[] = {
    {55, Field::ItemIndex, sComboBox175},
    {56, Field::ItemIndex, sComboBox176},
    {64, Field::ItemIndex, sComboBox200},
    {57, Field::Text, sEdit196, Mark::Quantity},
    {58, Field::Text, sEdit195, Mark::Discount},
};
constexpr SnapshotEntry kNsEntries[] = {
    {55, Field::Text, sEdit190},
    {56, Field::Text, sEdit191},
    {57, Field::Text, sEdit192},
    {65, Field::ItemIndex, sComboBox201},
    {58, Field::Text, sEdit193, Mark::Quantity},
    {59, Field::Text, sEdit194, Mark::Discount},
};
const Snapshot kSnapshot{kEntries, {ZincList::Fittings, 59, 61}};
const Snapshot kNsSnapshot{kNsEntries, {ZincList::Fittings, 60, 62}};
// Rows of older files have no material column: they reopen with the first item.
constexpr RestoreOverride kOverrides[] = {{64, RestoreRule::FallbackWhenEmpty, u"0"}};
// The column must be the one kNsEntries gives to the material list, here 65. The fallback "0" is
// an item index and selects the automatic steel.
constexpr RestoreOverride kNsOverrides[] = {{65, RestoreRule::FallbackWhenEmpty, u"0"}};

// The plate and the sides of one bracket, m2.
struct Areas {
    double plate, sides;
};
Areas areasOf(double d, double h)
{
    const double b = 1.25 * h + 1.25 * d + 63;
    return {(d + 240) * (d + 140) / 1000000, (240 * b + b * (h + d - 10)) / 1000000};
}

// Everything except stainless takes the steel coefficient, which is enough because both material
// tables hold only these two metals.
double labourCoefficient(const Calculation& run, Metal metal)
{
    return run.number(metal == Metal::Stainless ? set::stainlessPayrollCoefficient : set::steelPayrollCoefficient);
}

// Volume of the enclosing box for n brackets, in m3, so the sizes are first turned from mm into
// metres. For d = 200, h = 50 and n = 1 it is 0.49 x 0.34 x 0.3125, about 0.052.
double volumeOf(double d, double h, int n)
{
    const double dm = d / 1000, hm = h / 1000;
    return (0.24 + dm + hm) * (0.14 + dm) * (1.25 * hm + 1.25 * dm) * n;
}

}  // namespace

// Both declarations name the same tab sheet and differ in the panel, so the two sets of inputs
// share one tab.
const ProductTab kSupportBracketTab{u"sTabSheet29", u"sPanel46", kControls};
const ProductTab kSupportBracketNsTab{u"sTabSheet29", u"sPanel45", kNsControls};
// Ties the button to its saved inputs and its calculation. The finish step unticks the manual zinc
// thickness, so that setting has to be ticked again for another run.
const CalculatorDecl kSupportBracket{.button = sButton27, .firstInput = sComboBox175, .snapshot = &kSnapshot,
                                     .calculate = sButton27Click, .productId = u"67", .productType = kSupportBracketType,
                                     .picture = u"kronopor.jpg", .finish = clearZincSwitch};
const CalculatorDecl kSupportBracketNs{.button = sButton26, .firstInput = sEdit190, .snapshot = &kNsSnapshot,
                                       .calculate = sButton26Click, .productId = u"68", .productType = kSupportBracketType,
                                       .picture = u"kronopor.jpg", .finish = clearZincSwitch};
// Links a saved row back to the panel, radio button and inputs it came from; the override covers
// rows without a material.
const RestoreDecl kSupportBracketRestore{.tab = &kSupportBracketTab, .calculator = &kSupportBracket,
                                         .panel = PanelChoice::Standard, .radio = sRadioButton17, .overrides = kOverrides};
const RestoreDecl kSupportBracketNsRestore{.tab = &kSupportBracketNsTab, .calculator = &kSupportBracketNs,
                                           .panel = PanelChoice::NonStandard, .radio = sRadioButton18,
                                           .overrides = kNsOverrides};

// Works in three stages: refuse bad input, fill the descriptive columns of the target row, then
// compute price and cost and derive the last columns from the written row. Price is for one
// bracket, while cost, tax, volume and weight are for all n.
void sButton27Click(Calculation& run)
{
    run.checkBan();
    const int pair = run.itemIndex(sComboBox175), item = run.itemIndex(sComboBox200);
    // The code below indexes the tables with pair and item without testing them again, so it
    // relies on refuse ending the run. A negative index means that nothing is selected in the
    // list.
    if (pair < 0 || run.itemIndex(sComboBox176) < 0 || run.text(sEdit196).isEmpty() || item < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double h = run.number(sComboBox176);
    const DiameterPair& dd = kDiameterPairs[pair];
    const double outer = dd.outer;
    const auto k = run.priceCoefficients(outer);
    // Items 2 and 4 (3 mm steel, 2 mm stainless) stop at D 315, which is where the automatic
    // choice moves to a thicker sheet. Item 6 (1.2 mm stainless) is allowed up to D 355 and only
    // with H = 50. With the limits off all of these combinations are priced.
    if (run.limitsOn()) {
        if ((item == 2 || item == 4) && outer > 315) run.refuse(u"Максимальный диаметр из данного материала Ф200 - Ф315."_s);
        if (item == 6 && (outer > 355 || h > 50)) run.refuse(u"Не возможно расчитать стоимость при данных параметрах."_s);
    }
    // Taken only after the last refusal, so rejected input never gets as far as claiming a row.
    run.takeTargetRow();

    const SheetMaterial& m = kMaterials[item];
    // The extra millimetre belongs to the automatic branch alone; a thickness fixed by the
    // material is used as it is. Automatic steel gives 3 at D 315 and 4 at D 355, automatic
    // stainless 2 and 3.
    const double t = m.thickness != 0 ? m.thickness : (m.metal == Metal::Steel ? 3 : 2) + (outer > 315 ? 1 : 0);
    const int n = run.quantity();
    const double waste = run.number(set::rectFittingWasteCoefficient);
    const Areas a = areasOf(outer, h);
    const double area = a.plate + a.sides;
    const SupportSheet sheet = supportSheet(run, m.metal, t, k.of(m.metal));
    // Charged on the net area, without the waste coefficient, and for the whole quantity. It
    // enters the cost only, not the price.
    const double tax = area * run.coefficients().TaxPerM2 * n;

    Row& row = run.mainRow();
    row.set(col::Name, run[sLabel785].caption());
    row.set(col::Size1, u"Ф"_s + QString::number(dd.inner));
    row.set(col::Size2, u"Ф"_s + QString::number(dd.outer));
    row.set(col::Material, m.metal == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s);
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, util::genText(h));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    // Without a purchase entry for this sheet the code column is left untouched.
    if (sheet.purchase.found) row.set(col::MaterialCode, sheet.purchase.materialCode);

    const int labour = run.labourCost(u"6"_s, outer, area, labourCoefficient(run, m.metal));
    const LabourShare share = run.labourShare(labour, n);
    // Price of one bracket. The pair's factor raises both the sheet and the work, and the retail
    // coefficient multiplies their sum; the labour share is added afterwards, so neither of them
    // scales it. Rounding comes last, on the complete unit price.
    const double price = static_cast<double>(
        util::roundHalfEven((area * waste * sheet.perM2 * dd.factor + sheet.work * dd.factor) * run.retail() + share.inPrice));
    // Cost of all n brackets. One square metre of sheet weighs 8 kg per mm of thickness, so area x
    // t x 8 turns the area into the kilograms that pricePerKg needs: 0.32984 m2 at 3 mm is about
    // 7.92 kg before waste.
    const double cost = area * waste * sheet.purchase.pricePerKg * n * t * 8 + share.inCost + tax;
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = 8,
                      .volume = volumeOf(outer, h, n),
                      .price = price,
                      .cost = cost,
                      .labour = labour});
    // Per square metre of the actual sheet, and the actual weight in the total.
    const double actual = n * area * waste;
    // Reads the discounted total back from the row, so it has to stay after writeMainRow.
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), actual), 8, 2);
    row.setFixed(col::TotalWeight, actual * t * 8, 8, 3);
}

// Prices the plate and the sides as two sheets that may differ in thickness. Each gets an
// accessory row, and the main row then carries the full price of the bracket, including work and
// labour, which the accessory rows leave out.
void sButton26Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox201);
    if (run.text(sEdit190).isEmpty() || run.text(sEdit191).isEmpty() || run.text(sEdit192).isEmpty()
        || run.text(sEdit193).isEmpty() || item < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    // Sizes are rounded to whole millimetres for the limits and the calculation, while the size
    // columns further down receive the text as typed.
    const int inner = util::roundedInt(run.number(sEdit190)), outer = util::roundedInt(run.number(sEdit191));
    const int h = util::roundedInt(run.number(sEdit192));
    const int n = run.quantity();
    const auto k = run.priceCoefficients(outer);
    if (run.limitsOn()) {
        if (inner < 60) run.refuse(u"Минимальный внутрений диаметр 60 мм."_s);
        if (outer > 1000) run.refuse(u"Максимальный наружный диаметр 1000 мм."_s);
        // Requires the outer diameter to exceed the inner one by at least 80 mm: 100 inside needs
        // 180 or more outside.
        checkOuterDiameter(run, inner, outer);
        if (h < 50) run.refuse(u"Минимальное расстояние H = 50 мм"_s);
        if (h > 1000) run.refuse(u"Максимальное расстояние H = 1000 мм"_s);
        if (h % 50 != 0) run.refuse(u"Расстояние H должно быть кратно 50."_s);
        const bool wide = outer > 315;
        // Mirrors the automatic thickness of the sides below: a fixed sheet is refused where the
        // automatic rule would pick a thicker one. 3 mm steel and 2 mm stainless fail on a wide or
        // a tall bracket, 4 mm steel only when it is both. The 1.2 mm stainless has its own bound
        // of H 200. If the rule for ts changes, this test has to follow.
        if (((item == 2 || item == 5) && (wide || h >= 300)) || (item == 3 && wide && h >= 300)
            || (item == 7 && (wide || h > 200))) {
            run.refuse(u"При данных размерах выберите другой материал."_s);
        }
    }
    run.takeTargetRow();

    const NsMaterial& m = kNsMaterials[item];
    const bool steel = m.metal == Metal::Steel;
    const bool wide = outer > 315, tall = h >= 300;
    // Width alone decides the plate; H plays no part in it.
    const double tp = m.plate != 0 ? m.plate : (steel ? 3 : 2) + (wide ? 1 : 0);
    // Steel gains 1 mm for D above 315 and another for H from 300, so D 400 with H 300 gives 5 mm
    // sides on a 4 mm plate. Stainless stops at 3 mm: a wide bracket already has it, and a tall
    // narrow one reaches it through 2 + 1.
    const double ts = m.sides != 0 ? m.sides
                      : steel      ? (wide ? 4 : 3) + (tall ? 1 : 0)
                      : wide       ? 3
                                   : 2 + (tall ? 1 : 0);
    const double factor = inner == 160 || inner == 630 ? 1.1 : 1.0;
    const double waste = run.number(set::rectFittingWasteCoefficient);
    const double retail = run.retail();
    const Areas a = areasOf(outer, h);
    const SupportSheet plate = supportSheet(run, m.metal, tp, k.of(m.metal));
    const SupportSheet sides = supportSheet(run, m.metal, ts, k.of(m.metal));
    const QString discount = run.text(sEdit194);
    const QString materialClassText = QString::number(materialClass(Family::RoundFitting, m.metal));
    const QString metal = steel ? u"Сталь"_s : u"Нерж."_s;

    // The plate and the sides: hidden rows of their own sheet, priced without work or labour.
    struct Part {
        const char16_t* name;
        double area;
        const SupportSheet& sheet;
        const char16_t* type;
    };
    for (const Part& part : {Part{u"Пластина опорная", a.plate, plate, u"10045"}, Part{u"Боковины опорные", a.sides, sides, u"99999"}}) {
        // Area of one part including waste. It drives price and cost, while the net area is still
        // reported beside it and gives the first of the three weights.
        const double actual = part.area * waste;
        const double t = part.sheet.thickness;
        const double price = static_cast<double>(util::roundHalfEven(actual * part.sheet.perM2 * factor * retail));
        // The total is the rounded unit price times n, so the two shown figures agree exactly. The
        // cost is material only: tax and labour are added once, in the main row.
        run.writeAccessoryRow({.name = QString::fromUtf16(part.name),
                               .size = u"Ф"_s + run.text(sEdit190),
                               .size2 = u"Ф"_s + run.text(sEdit191),
                               .material = metal,
                               .thickness = util::genText(t),
                               .quantity = run.text(sEdit193),
                               .length = util::genText(h),
                               .areas = AccessoryAreas::fixed(part.area, n * part.area, n * actual),
                               .unitPrice = price,
                               .totalPrice = price * n,
                               .unitForm = PlainForm::Int,
                               .totalForm = PlainForm::Int,
                               .discountRule = AccessoryDiscount::OfUnit,
                               .discount = discount,
                               .count = n,
                               .cost = n * actual * part.sheet.purchase.pricePerKg * t * 8,
                               .perSquareMetreArea = n * actual,
                               .weights = AccessoryWeights{n * part.area * t * 8, n * actual * t * 8, n * actual * t * 8},
                               .materialClass = materialClassText,
                               .productType = QString::fromUtf16(part.type),
                               .materialCode = part.sheet.purchase.found ? part.sheet.purchase.materialCode : QString()});
    }

    const double kL = labourCoefficient(run, m.metal);
    // Labour is worked out for each part from its own net area and then added up, not computed
    // once from the combined area.
    const int labour = run.labourCost(u"6"_s, outer, a.plate, kL) + run.labourCost(u"6"_s, outer, a.sides, kL);
    const LabourShare share = run.labourShare(labour, n);
    const double plateActual = a.plate * waste, sidesActual = a.sides * waste;
    // Each part is charged at the price of its own sheet, but the work is taken once, from the
    // sheet of the sides. As on the standard panel, the labour share stays outside the retail
    // coefficient.
    const double price = static_cast<double>(util::roundHalfEven(
        (plateActual * plate.perM2 * factor + sidesActual * sides.perM2 * factor + sides.work * factor) * retail + share.inPrice));
    const double tax = (a.plate + a.sides) * run.coefficients().TaxPerM2 * n;
    // Each part is weighed with its own thickness before the common factors n and 8 are applied.
    const double cost = (plateActual * plate.purchase.pricePerKg * tp + sidesActual * sides.purchase.pricePerKg * ts) * n * 8
                        + share.inCost + tax;

    Row& row = run.mainRow();
    row.set(col::Name, run[sLabel785].caption());
    row.set(col::Size1, u"Ф"_s + run.text(sEdit190));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit191));
    row.set(col::Material, metal);
    // Both thicknesses in one cell, plate first: a 4 mm plate with 5 mm sides shows as "4\5".
    row.set(col::Thickness, util::genText(tp) + u"\\"_s + util::genText(ts));
    row.setGen(col::Length, h);
    row.set(col::MaterialClass, u"9995"_s);
    row.set(col::MaterialCode, u"99999999"_s);
    row.set(col::PanelKind, u"n"_s);
    // No single thickness or density fits two sheets, so none is passed, and the weights are set
    // below from the two parts separately.
    run.writeMainRow({.area = a.plate + a.sides,
                      .waste = waste,
                      .volume = volumeOf(outer, h, n),
                      .price = price,
                      .cost = cost,
                      .labour = labour});
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), n * (plateActual + sidesActual)), 8, 2);
    // Net weight leaves out the waste; the actual and total weights include it. At 3 mm
    // throughout, D 200 and H 50 give 0.32984 x 3 x 8, about 7.92 kg net per bracket.
    row.setFixed(col::NetWeight, n * (a.plate * tp + a.sides * ts) * 8, 8, 3);
    row.setFixed(col::ActualWeight, n * (plateActual * tp + sidesActual * ts) * 8, 8, 3);
    row.setFixed(col::TotalWeight, n * (plateActual * tp + sidesActual * ts) * 8, 8, 3);
}

}  // namespace calc::supports

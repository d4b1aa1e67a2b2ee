// The round flange `TabSheet50` "Фланец круглый": a loose flange for a duct of diameter D, a flat
// ring cut from sheet, a ring rolled from strip, or a ring bent from angle.
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/connections.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/flanges/controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::flanges {

namespace col = estimate::col;

namespace {

// The shape decides the area formula, the waste factor, the diameter limits and whether the user
// may set a width.
enum class Shape { Strip, Sheet, Angle };
enum class Coefficient { Steel, Stainless, Galvanised };

// A flange material, an item of the material list: thickness, width (0: the user's width or 25), the
// area formula, the price per kg and its coefficient, its purchase, the material text, the labour
// coefficient (none: 1), the limit of its diameter and the angle column.
struct Material {
    const char16_t* text;
    double thickness;
    double width;
    Shape shape;
    EditName price;
    Coefficient coefficient;
    PurchaseSource purchase;
    const char16_t* material;
    EditName labour;
    // Names the setting that holds the limit. It is empty for strips and angles, and checkLimits
    // does not read it for them.
    EditName maximum;
    // Used only for angles, where it must name a real column; the other shapes keep 0.
    int angleColumn;
};

using S = Shape;
using K = Coefficient;
using namespace set;
constexpr EditName kNone{};
// Positions matter: defaultMaterial returns them as plain numbers, the snapshot stores them and
// RoundFlangeOrder passes them. Add new materials at the end, or those numbers will point at other
// entries.
constexpr Material kMaterials[] = {
    {u"Полоса 30х4", 4, 30, S::Strip, roundFlangeStrip30x4PerKg, K::Steel,
     fromEdit(strip30x4PurchasePerKg, u"00010993"), u"Полоса 30х4", kNone, kNone, 0},
    {u"Полоса 40х4", 4, 40, S::Strip, roundFlangeStrip40x4PerKg, K::Steel,
     fromEdit(strip40x4PurchasePerKg, u"00010994"), u"Полоса 40х4", kNone, kNone, 0},
    {u"Лист черн. 2 мм", 2, 0, S::Sheet, roundFlangeSteel2PerKg, K::Steel,
     fromEdit(steelSheet2PurchasePerKg, u"00013691"), u"Сталь", steelPayrollCoefficient, flangeMaxDiameterSteel2, 0},
    {u"Лист черн. 3 мм", 3, 0, S::Sheet, roundFlangeSteel3PerKg, K::Steel,
     fromEdit(steelSheet3PurchasePerKg, u"30013691"), u"Сталь", steelPayrollCoefficient, flangeMaxDiameterSteel3, 0},
    {u"Лист нерж. 2 мм", 2, 0, S::Sheet, roundFlangeStainless2PerKg, K::Stainless,
     fromEdit(stainlessSheet2PurchasePerKg, u"20000739"), u"Лист нерж.", stainlessPayrollCoefficient,
     flangeMaxDiameterStainless2, 0},
    {u"Лист оцин. 2 мм", 2, 0, S::Sheet, roundFlangeGalvanised1PerM2, K::Galvanised,
     fromEdit(galvanisedSheet1PurchasePerKg, u"00002487"), u"Лист оцин.", kNone, flangeMaxDiameterGalvanised2, 0},
    {u"Лист оцин. 1 мм", 1, 0, S::Sheet, roundFlangeGalvanised1PerM2, K::Galvanised,
     fromEdit(galvanisedSheet1PurchasePerKg, u"00002487"), u"Лист оцин.", kNone, flangeMaxDiameterGalvanised1, 0},
    {u"Лист черн. 4 мм", 4, 0, S::Sheet, roundFlangeSteel4PerKg, K::Steel, fromGrid(steelSheetPurchase, u"4"), u"Сталь",
     steelPayrollCoefficient, flangeMaxDiameterSteel4, 0},
    {u"Лист черн. 5 мм", 5, 0, S::Sheet, roundFlangeSteel5PerKg, K::Steel, fromGrid(steelSheetPurchase, u"5"), u"Сталь",
     steelPayrollCoefficient, flangeMaxDiameterSteel5, 0},
    {u"Лист черн. 2,5 мм", 2.5, 0, S::Sheet, roundFlangeSteel2_5PerKg, K::Steel, fromGrid(steelSheetPurchase, u"2,5"),
     u"Сталь", steelPayrollCoefficient, flangeMaxDiameterSteel2_5, 0},
    {u"Лист нерж. 1 мм", 1, 0, S::Sheet, roundFlangeStainless1PerKg, K::Stainless,
     fromGrid(stainlessSheetPurchase, u"1"), u"Лист нерж.", stainlessPayrollCoefficient, flangeMaxDiameterStainless1,
     0},
    {u"Лист нерж. 3 мм", 3, 0, S::Sheet, roundFlangeStainless3PerKg, K::Stainless,
     fromGrid(stainlessSheetPurchase, u"3"), u"Лист нерж.", stainlessPayrollCoefficient, flangeMaxDiameterStainless3,
     0},
    {u"Лист нерж. 1,2 мм", 1.2, 0, S::Sheet, roundFlangeStainless1_2PerKg, K::Stainless,
     fromGrid(stainlessSheetPurchase, u"1,2"), u"Лист нерж.", stainlessPayrollCoefficient,
     flangeMaxDiameterStainless1_2, 0},
    {u"Уголок 32x32", 3, 32, S::Angle, roundFlangeAngle32PerKg, K::Steel,
     fromEdit(angle32PurchasePerMetre, u"323213691"), u"Уголок 32х32", kNone, kNone, 52},
    {u"Уголок 40x40", 3, 40, S::Angle, roundFlangeAngle40PerKg, K::Steel,
     fromEdit(angle40PurchasePerMetre, u"404013691"), u"Уголок 40х40", kNone, kNone, 54},
    {u"Уголок 45x45", 3, 45, S::Angle, roundFlangeAngle45PerKg, K::Steel,
     fromEdit(angle45PurchasePerMetre, u"353513691"), u"Уголок 45х45", kNone, kNone, 53},
    {u"Уголок 25x25", 3, 25, S::Angle, roundFlangeAngle25PerKg, K::Steel,
     fromEdit(angle25PurchasePerMetre, u"252513691"), u"Уголок 25х25", kNone, kNone, 51},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

constexpr ControlDecl kControls[] = {
    edit(sEdit13, u"Диаметр, мм", u"315", {Keys::Size, {sEdit14}}, {190, 10, 100, -1}),
    edit(sEdit14, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit596, sComboBox7, sEdit17, sButton2}},
         {190, 40, 100, -1}),
    disabled(list(sComboBox7, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit17, sButton2}},
                  {190, 70, 170, -1})),
    namedInMessages(u"Материал", checkBox(sCheckBox9, u"", {10, 72, 20, -1})),
    edit(sEdit17, u"Скидка, %", u"", {Keys::Discount, {sButton2}}, {190, 130, 100, -1}),
    button(sButton2, u"Расчет", {190, 165, 100, -1}),
    disabled(edit(sEdit596, u"Н, мм (ширина фланца)", u"30", {Keys::Digits, {sComboBox7, sEdit17, sButton2}},
                  {190, 100, 100, -1})),
    namedInMessages(u"Н, мм (ширина фланца)", checkBox(sCheckBox55, u"", {10, 102, 20, -1})),
    hidden(label(sLabel365, u"Фланец круглый", {})),
    hidden(label(LabelName{u"sLabel1373"}, u"Если материал не выбран, то выбирается (по умолчанию).", {})),
    image(ImageName{u"Image56"}, u"flankr.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit13},
    {56, Field::Text, sEdit14, Mark::Quantity},
    {66, Field::Checked, sCheckBox55, Mark::None, 66, u"0"},
    {67, Field::Text, sEdit596, Mark::None, 66, u"25"},
    {57, Field::Checked, sCheckBox9},
    {58, Field::Enabled, sComboBox7},
    {59, Field::ItemIndex, sComboBox7},
    {60, Field::Text, sEdit17, Mark::Discount},
};

constexpr int kFits[] = {1, 2, 4, 5, 6, 12, 13, 14, 15, 16, 18, 19, 22, 26, 20, 21, 27, 29, 28};

// Every caller that prices a flanged connection runs it: with its own flag at 3, the round flexible
// insert with `FlanTag` at 1.
constexpr CallMode kCallModes[] = {
    {u"TolUVoz", 3}, {u"TolUPer", 3}, {u"TolUOtv", 3}, {u"TolUTr", 3}, {u"FlanTag", 1},
};

// Without a chosen material: sheet steel 2 mm up to 280 mm, angle 25 up to 999 mm, angle 32 up to
// 6000 mm; none beyond.
int defaultMaterial(double diameter)
{
    // Rounding to a whole millimetre closes the gaps between the bands: 280.4 counts as 280 and
    // takes sheet, 280.6 counts as 281 and takes angle.
    const std::int64_t d = util::roundHalfEven(diameter);
    // The results here and below are positions in kMaterials: 2 is the 2 mm steel sheet, 16 is
    // angle 25 and 13 is angle 32.
    if (d >= 1 && d <= 280) return 2;
    if (d >= 281 && d <= 999) return 16;
    if (d >= 1000 && d <= 6000) return 13;
    // The caller takes -1 as no material and goes on with zero prices; it does not refuse the run.
    return -1;
}

// True for strips and angles. An index outside the table gives false, so an empty selection is
// left for the input check to refuse.
bool fixedWidth(int item)
{
    return item >= 0 && item < static_cast<int>(std::size(kMaterials)) && kMaterials[item].shape != Shape::Sheet;
}

// Compares the diameter as typed, without rounding, and quotes the setting's own text in the
// refusal. Strips have no limits at all; sheets and angles share the minimum.
void checkLimits(const Calculation& run, const Material& m, double diameter)
{
    if (m.shape == Shape::Strip) return;
    if (diameter < run.number(set::flangeSheetMinDiameter)) {
        run.refuse(u"Минимальный диаметр Фланца для этого материала "_s + run.text(set::flangeSheetMinDiameter)
                   + u" мм."_s);
    }
    // Angles have no maximum setting, so their upper limit is fixed here; a diameter of exactly
    // 3000 passes.
    if (m.shape == Shape::Angle) {
        if (diameter > 3000) run.refuse(u"Максимальный диаметр Фланца для этого материала 3000 мм."_s);
    } else if (diameter > run.number(m.maximum)) {
        run.refuse(u"Максимальный диаметр Фланца для этого материала "_s + run.text(m.maximum) + u" мм."_s);
    }
}

}  // namespace

const ProductTab kRoundFlangeTab{u"TabSheet50", u"sPanel23", kControls};
const Snapshot kRoundFlangeSnapshot{kSnapshotEntries, {ZincList::Fittings, 61, 63}};
// The finish step hides the zinc switch and, unlike the bus-bar flange's, leaves its value alone.
const CalculatorDecl kRoundFlange{
    .button = sButton2,
    .firstInput = sEdit13,
    .snapshot = &kRoundFlangeSnapshot,
    .calculate = sButton2Click,
    .productId = u"53",
    .productType = estimate::product::RoundFlange,
    .picture = u"flankr.jpg",
    .fitColumns = kFits,
    .fitAsSub = true,
    .labourOnlyForCaller = true,
    .callModes = kCallModes,
    .finish = hideZincSwitch,
};
// A row goes back with the width and material boxes first, so their handlers enable what they hold;
// the recalculation runs it with its own bans and diameter limits in force.
const RestoreDecl kRoundFlangeRestore{.tab = &kRoundFlangeTab, .calculator = &kRoundFlange, .limitsForCalculator = true};

// The selected item is kept while the list is disabled, but sButton2Click ignores it as long as
// the box is unchecked.
void sCheckBox9Click(forms::Form& w)
{
    sComboBox7.in(w).setEnabled(sCheckBox9.in(w).checked());
}

// Enables the width for typing. sButton2Click may still clear the box when the material does not
// take a user width.
void sCheckBox55Click(forms::Form& w)
{
    sEdit596.in(w).setEnabled(sCheckBox55.in(w).checked());
}

// Shares the whole run with runRoundFlangeRow and only converts the row to the form a caller
// usually needs.
FlangeRow runRoundFlange(Calculation& caller, const RoundFlangeOrder& order, const Call& call)
{
    return readFlangeRow(runRoundFlangeRow(caller, order, call));
}

const Row& runRoundFlangeRow(Calculation& caller, const RoundFlangeOrder& order, const Call& call)
{
    // Holds the user's tab contents for the length of this function, so it must be created before
    // the first control is overwritten.
    const KeptTab kept(caller, kRoundFlange);
    // No user width in an order: a sheet gets 25 mm, and the row shows no H=.
    caller[sCheckBox55].setChecked(false);
    // The box carries the choice between a given and a default material, so a user's earlier check
    // cannot leak into the order.
    caller[sCheckBox9].setChecked(order.material >= 0);
    // With -1 the list keeps whatever item it had, which is harmless because the box is off and
    // defaultMaterial decides.
    if (order.material >= 0) caller[sComboBox7].setItemIndex(order.material);
    caller[sEdit13].setText(order.diameter);
    caller[sEdit14].setText(order.quantity);
    caller[sEdit17].setText(order.discount);
    // The returned reference is to the row that the sub-run produced, not to anything held by the
    // local above.
    return caller.runSub(kRoundFlange, call);
}

// Settles the width and material, checks the input and limits, then derives area, weight and
// labour and writes the main row. The price is for one flange; metres, cost and volume are for the
// quantity.
void sButton2Click(Calculation& run)
{
    const bool materialChosen = run.checked(sCheckBox9);
    const int chosenItem = run.itemIndex(sComboBox7);
    // The default material and the strips and angles have a width of their own.
    if (!materialChosen || fixedWidth(chosenItem)) {
        run[sCheckBox55].setChecked(false);
        run[sEdit596].setEnabled(false);
    }
    const bool widthGiven = run.checked(sCheckBox55);

    run.checkBan();
    // An empty selection is refused only when the material box is checked. From here on a chosen
    // item is a usable index.
    if (run.text(sEdit13).isEmpty() || run.text(sEdit14).isEmpty() || (materialChosen && chosenItem < 0)
        || (widthGiven && run.text(sEdit596).isEmpty())) {
        run.refuse(u"Не все данные."_s);
    }
    const double diameter = run.number(sEdit13);
    // The default 2 mm sheet also ends up with 25 mm here, since its width box has just been
    // cleared.
    const double userWidth = widthGiven ? run.number(sEdit596) : 25;
    const auto k = run.priceCoefficients(diameter);
    // The check for a chosen material also guards the subscript: without it the list may have no
    // selection, and -1 would read outside the table. Default materials are bounded by their own
    // diameter bands instead.
    if (run.limitsOn() && materialChosen) checkLimits(run, kMaterials[chosenItem], diameter);
    run.takeTargetRow();

    const int n = run.quantity();
    // The list's item counts only with the box checked; a stale selection is otherwise passed
    // over.
    const int item = materialChosen ? chosenItem : defaultMaterial(diameter);
    const Material* m = item >= 0 ? &kMaterials[item] : nullptr;
    const settings::CoefficientVariables& c = run.coefficients();
    Row& row = run.mainRow();

    // Material: thickness, width, prices and code. With no material (a diameter beyond the default
    // rule) everything stays 0.
    double t = 0, width = 25, pricePerKg = 0, purchase = 0, labourCoefficient = 1, waste = 1, work = 0;
    if (m) {
        t = m->thickness;
        // Strips and angles bring their own width, for instance 30 for the strip 30х4; sheets have
        // 0 and take the user's or the standard one.
        width = m->width > 0 ? m->width : userWidth;
        const double coefficient = m->coefficient == K::Steel ? k.steel : m->coefficient == K::Stainless ? k.stainless
                                                                                                           : k.galvanised;
        pricePerKg = run.number(m->price) * coefficient;
        // The galvanised sheet is priced per m2 of 1 mm sheet.
        if (m->coefficient == K::Galvanised) pricePerKg /= 7.85 * t;
        const Purchase p = purchaseOf(run, m->purchase);
        purchase = p.pricePerKg;
        // Without a purchase entry the code column stays as it was.
        if (p.found) row.set(col::MaterialCode, p.materialCode);
        if (m->labour.name) labourCoefficient = run.number(m->labour);
        // Strips and sheets take different waste settings, and angles keep the factor 1. Waste
        // enters the cost and the main row, not the sale price.
        if (m->shape == Shape::Strip) waste = c.WasteRoundFlangeLarge;
        if (m->shape == Shape::Sheet) waste = c.WasteRoundFlangeSmall;
        work = run.number(set::roundFlangeWorkPrice);
        row.set(col::Material, QString::fromUtf16(m->material));
    }

    // Area of one piece.
    const double d = diameter / 1000;
    // Area formulas below work in metres, while t stays in millimetres.
    const double h = width / 1000;
    double area = 0;
    // A strip is as long as the circle through its middle, diameter d + h. For 500 mm and strip
    // 30: 0.53 * 3.14 * 0.03 = 0.049926 m2.
    if (m && m->shape == Shape::Strip) area = (h + d) * 3.14 * h;
    // A sheet ring is the outer circle less the duct opening. For 200 mm and width 25: 3.14 *
    // 0.125 * 0.125 - 3.14 * 0.1 * 0.1 = 0.0176625 m2.
    if (m && m->shape == Shape::Sheet) area = 3.14 * ((2 * h + d) / 2) * ((2 * h + d) / 2) - 3.14 * (d / 2) * (d / 2);
    if (m && m->shape == Shape::Angle) {
        // One leg is the flat ring, 0.785 being 3.14 / 4, and the other a cylinder on the duct.
        // For 500 mm and angle 25: 0.0525 * 0.785 + 3.14 * 0.5 * 0.025 = 0.0804625 m2.
        area = ((2 * h + d) * (2 * h + d) - d * d) * 0.785 + 3.14 * d * h;
        // Length along the middle of the leg for the whole quantity: two such flanges take 0.525 *
        // 3.14 * 2 = 3.297 m. It goes both to the common column and to the one for this angle
        // size.
        const double metres = (h + d) * 3.14 * n;
        row.setFixed(col::FlangeAngleMetres, metres, 4, 2);
        row.setFixed(m->angleColumn, metres, 4, 2);
    }
    const double areaTotal = area * n;

    // Labour depends on the diameter and on the weight of one piece; the total area is divided
    // back by n.
    const int labour = run.labourCost(u"17"_s, diameter, ratio(areaTotal * 8.0 * t, n), labourCoefficient);
    const LabourShare l = run.labourShare(labour, n);
    // Only the material and work part is rounded, before the retail factor. The 200 mm ring in 2
    // mm sheet weighs 0.2826 kg; at 100 per kg plus work of 50 that is 78.26, rounded to 78, and a
    // factor of 1.5 gives 117.
    const double price = static_cast<double>(util::roundHalfEven(area * 8.0 * t * pricePerKg + work)) * run.retail() + l.inPrice;
    const double cost = areaTotal * waste * 8.0 * t * purchase + l.inCost + c.TaxPerM2 * areaTotal;

    // The row's name is the caption of a hidden label, so that label is needed although the user
    // does not see it.
    row.set(col::Name, run[sLabel365].caption());
    row.set(col::Size1, u"Ф"_s + run.text(sEdit13));
    row.setGen(col::Thickness, t);
    // Written as typed, and only for a sheet whose width the user set.
    if (widthGiven) row.set(col::Length, u"H="_s + run.text(sEdit596));
    row.set(col::MaterialClass, QString::number(estimate::material::Flange));
    // Area and weight inputs are per piece, but the volume includes n. It is a square 80 mm larger
    // than the diameter and as thick as the metal: 0.28 * 0.28 * 0.002 = 0.0001568 m3 for one 200
    // mm ring of 2 mm.
    run.writeMainRow({.area = area, .waste = waste, .thickness = t, .density = 8.0,
                      .volume = (d + 0.08) * (d + 0.08) * t / 1000 * n, .price = price, .cost = cost, .labour = labour});
}

}  // namespace calc::flanges

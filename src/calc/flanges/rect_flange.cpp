// The rectangular flange `sTabSheet74` "Фланец прямоугольный": a loose flange frame for a duct of
// A x B, bent from angle or cut from black-steel or stainless sheet.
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

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::flanges {

namespace col = estimate::col;

namespace {

// Position of "По умолчанию" in kMaterials. The angles must stay directly before it, since
// angleOrDefault treats every item from 0 up to this one as having no user width.
constexpr int kDefaultItem = 4;

// Selects which of the run's price coefficients multiplies the price per kg.
enum class Coefficient { Steel, Stainless };

// A frame material, an item of the material list: thickness, width (0: the user's width or 25), legs
// (2 for an angle, 1 for a flat frame), the price per kg and its coefficient, the purchase (an edit
// per running metre for angles or per kg for sheet, or the row of a purchase grid), the material
// text, the angle column (0 for sheet) and the labour coefficient (none: 1).
struct Material {
    const char16_t* text;
    double thickness;
    double width;
    int legs;
    EditName price;
    Coefficient coefficient;
    PurchaseSource purchase;
    // Written into the row. Steel sheets of all thicknesses share one text, and so do the
    // stainless ones, so the thickness column tells them apart.
    const char16_t* material;
    int angleColumn;
    EditName labour;
};

using K = Coefficient;
using namespace set;
// An edit without a name means "no setting"; the calculation tests the name before reading the
// labour coefficient.
constexpr EditName kNone{};
// The order is part of the data: the snapshot stores the item index, RectFlangeOrder passes it,
// and the default rule picks items 0 and 1 by number. New materials belong at the end.
constexpr Material kMaterials[] = {
    {u"Уголок 25x25", 3, 25, 2, rectFlangeAngle25PerKg, K::Steel, fromEdit(angle25PurchasePerMetre, u"252513691"),
     u"Уголок 25х25", 51, kNone},
    {u"Уголок 32x32", 3, 32, 2, rectFlangeAngle32PerKg, K::Steel, fromEdit(angle32PurchasePerMetre, u"323213691"),
     u"Уголок 32х32", 52, kNone},
    {u"Уголок 45x45", 3, 45, 2, rectFlangeAngle45PerKg, K::Steel, fromEdit(angle45PurchasePerMetre, u"353513691"),
     u"Уголок 45х45", 53, kNone},
    {u"Уголок 40x40", 3, 40, 2, rectFlangeAngle40PerKg, K::Steel, fromEdit(angle40PurchasePerMetre, u"404013691"),
     u"Уголок 40х40", 54, kNone},
    {u"По умолчанию", 0, 0, 0, kNone, K::Steel, {}, nullptr, 0, kNone},  // an angle by size
    {u"Сталь 2 мм", 2, 0, 1, rectFlangeSteel2PerKg, K::Steel, fromEdit(steelSheet2PurchasePerKg, u"00013691"), u"Сталь",
     0, steelPayrollCoefficient},
    {u"Сталь 3 мм", 3, 0, 1, rectFlangeSteel3PerKg, K::Steel, fromEdit(steelSheet3PurchasePerKg, u"30013691"), u"Сталь",
     0, steelPayrollCoefficient},
    {u"Сталь 4 мм", 4, 0, 1, rectFlangeSteel4PerKg, K::Steel, fromGrid(steelSheetPurchase, u"4"), u"Сталь", 0,
     steelPayrollCoefficient},
    {u"Сталь 5 мм", 5, 0, 1, rectFlangeSteel5PerKg, K::Steel, fromGrid(steelSheetPurchase, u"5"), u"Сталь", 0,
     steelPayrollCoefficient},
    {u"Нерж. 1,2 мм", 1.2, 0, 1, rectFlangeStainless1_2PerKg, K::Stainless, fromGrid(stainlessSheetPurchase, u"1,2"),
     u"Лист нерж.", 0, stainlessPayrollCoefficient},
    {u"Нерж. 2 мм", 2, 0, 1, rectFlangeStainless2PerKg, K::Stainless,
     fromEdit(stainlessSheet2PurchasePerKg, u"20000739"), u"Лист нерж.", 0, stainlessPayrollCoefficient},
    {u"Нерж. 3 мм", 3, 0, 1, rectFlangeStainless3PerKg, K::Stainless, fromGrid(stainlessSheetPurchase, u"3"),
     u"Лист нерж.", 0, stainlessPayrollCoefficient},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

constexpr ControlDecl kControls[] = {
    edit(sEdit525, u"А, мм", u"100", {Keys::Digits, {sEdit526}}, {190, 6, 100, -1}),
    edit(sEdit526, u"В, мм", u"100", {Keys::Digits, {sEdit597, sEdit528}}, {190, 34, 100, -1}),
    disabled(edit(sEdit597, u"Н, мм (ширина флан.)", u"25", {Keys::Digits, {sEdit528}}, {190, 62, 100, -1})),
    namedInMessages(u"Н, мм (ширина флан.)", checkBox(sCheckBox56, u"", {10, 64, 20, -1})),
    edit(sEdit528, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox302}}, {190, 90, 100, -1}),
    list(sComboBox302, u"Материал", kMaterialItems, kDefaultItem, {Keys::List, {sEdit529}}, {190, 118, 170, -1}),
    edit(sEdit529, u"Скидка, %", u"", {Keys::Discount, {sButton84}}, {190, 146, 100, -1}),
    button(sButton84, u"Расчет", {190, 176, 100, -1}),
    label(RectFlangeNote, u"Размеры А и В указываются с учетом толщины металла воздуховода\n"
                             u"и зазора 1 мм с каждой стороны.", {10, 208, -1, -1}),
    image(Image90, u"flanpram.jpg", {380, 6, 240, 180}),
};

// The material is kept as its position in kMaterials, not as text. The width box precedes the
// width it governs.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit525},
    {56, Field::Text, sEdit526},
    {59, Field::Text, sEdit528, Mark::Quantity},
    {60, Field::ItemIndex, sComboBox302},
    {61, Field::Text, sEdit529, Mark::Discount},
    {62, Field::Checked, sCheckBox56, Mark::None, 62, u"0"},
    {63, Field::Text, sEdit597, Mark::None, 62, u"25"},
};

constexpr CallMode kCallModes[] = {{u"TolUVoz", 3}};

// An empty selection, -1, gives false here and is refused later by the input check.
bool angleOrDefault(int item)
{
    return item >= 0 && item <= kDefaultItem;
}

}  // namespace

const ProductTab kRectFlangeTab{u"sTabSheet74", u"RectFlangePanel", kControls};
const Snapshot kRectFlangeSnapshot{kSnapshotEntries};
// The finish step hides the zinc switch without clearing it; sButton84Click clears it, and only
// for a user's own run.
const CalculatorDecl kRectFlange{
    .button = sButton84,
    .firstInput = sEdit525,
    .snapshot = &kRectFlangeSnapshot,
    .calculate = sButton84Click,
    .productId = u"109",
    .productType = estimate::product::RectFlange,
    .picture = u"flanpram.jpg",
    .labourOnlyForCaller = true,
    .callModes = kCallModes,
    .finish = hideZincSwitch,
};
const RestoreDecl kRectFlangeRestore{.tab = &kRectFlangeTab, .calculator = &kRectFlange};

// The width can be typed only while its box is checked; its text survives unchecking.
void sCheckBox56Click(forms::Form& w)
{
    sEdit597.in(w).setEnabled(sCheckBox56.in(w).checked());
}

// Fills the tab as a user would, runs the calculator on it as a sub-run and reads the resulting
// row back for the caller.
FlangeRow runRectFlange(Calculation& caller, const RectFlangeOrder& order, const Call& call)
{
    // Must be a named local: it keeps the user's tab contents until the function returns. A
    // temporary would end before the order is even filled in.
    const KeptTab kept(caller, kRectFlange);
    caller[sEdit525].setText(util::genText(order.sideA));
    caller[sEdit526].setText(util::genText(order.sideB));
    caller[sComboBox302].setItemIndex(order.material);
    // An order carries no width, so sheet materials get the standard 25 mm and angles their own.
    caller[sCheckBox56].setChecked(false);
    caller[sEdit528].setText(order.quantity);
    caller[sEdit529].setText(order.discount);
    return readFlangeRow(caller.runSub(kRectFlange, call));
}

// Turns sides, material and quantity into area, weight, labour and one main row. The price is for
// one flange; the cost and the volume cover the quantity.
void sButton84Click(Calculation& run)
{
    const int chosenItem = run.itemIndex(sComboBox302);
    // Angles have their own width.
    if (angleOrDefault(chosenItem)) {
        run[sCheckBox56].setChecked(false);
        run[sEdit597].setEnabled(false);
    }
    // Read after the box may have been cleared above. Read earlier, a leftover check would demand
    // a width for an angle and write it into the row as H=.
    const bool widthGiven = run.checked(sCheckBox56);

    run.checkBan();
    if (run.text(sEdit525).isEmpty() || run.text(sEdit526).isEmpty() || run.text(sEdit528).isEmpty()
        || chosenItem < 0 || (widthGiven && run.text(sEdit597).isEmpty())) {
        run.refuse(u"Не все данные."_s);
    }
    const double userWidth = widthGiven ? run.number(sEdit597) : 25;
    const double sideA = run.number(sEdit525);
    const double sideB = run.number(sEdit526);
    // Rounded to a whole millimetre so that the default rule's bands meet without a gap.
    const std::int64_t larger = util::roundHalfEven(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(static_cast<double>(larger));
    const int n = run.quantity();
    // The smaller side is rounded before the comparison: 49.6 counts as 50 and passes, 49.4 counts
    // as 49 and is refused. The rule applies only while limits are on.
    if (run.limitsOn() && util::roundHalfEven(std::min(sideA, sideB)) < 50) run.refuse(u"Минимальный размер А,В = 50 мм."_s);
    run.takeTargetRow();

    // It does not use the manual zinc thickness and switches it off after a user's own run. Run for a
    // product it leaves the switch alone: the product was priced with it, and its snapshot must say so.
    if (!run.isSub()) run[set::manualZincThickness].setChecked(false);

    int item = chosenItem;
    // The default becomes a real item: 999 mm gives item 0, angle 25; 1000 mm gives item 1, angle
    // 32; 0 or anything above 9000 gives none.
    if (item == kDefaultItem) item = larger >= 1 && larger <= 999 ? 0 : larger >= 1000 && larger <= 9000 ? 1 : -1;
    // The placeholder entry is never reached here, because the default has already been replaced;
    // its null material text is therefore not read.
    const Material* m = item >= 0 ? &kMaterials[item] : nullptr;
    Row& row = run.mainRow();

    const double a = sideA / 1000;
    const double b = sideB / 1000;
    const double perimeter = 2 * a + 2 * b;
    double t = 0, width = 0, pricePerKg = 0, purchase = 0, labourCoefficient = 1, angleMetres = 0, work = 0;
    int legs = 0;
    // Without a material the thickness, width, legs and prices stay 0, so area and weight are 0
    // and the row holds labour alone.
    if (m) {
        t = m->thickness;
        // The material's own width wins over the user's; both are in mm and become metres here.
        width = (m->width > 0 ? m->width : userWidth) / 1000;
        legs = m->legs;
        pricePerKg = run.number(m->price) * (m->coefficient == K::Steel ? k.steel : k.stainless);
        const Purchase p = purchaseOf(run, m->purchase);
        // The unit follows the material: for angles this holds the price of a running metre
        // despite the field's name, which is why the cost below has two branches.
        purchase = p.pricePerKg;
        // The code column is left untouched when the purchase source finds nothing.
        if (p.found) row.set(col::MaterialCode, p.materialCode);
        if (m->labour.name) labourCoefficient = run.number(m->labour);
        if (m->angleColumn) {
            angleMetres = perimeter * n;
            row.setFixed(m->angleColumn, angleMetres, 4, 2);
        }
        // The round flange reads the same setting, so changing it moves the prices of both
        // products.
        work = run.number(set::roundFlangeWorkPrice);
        row.set(col::Material, QString::fromUtf16(m->material));
    }

    // An angle counts both legs. For 400 x 300 mm in angle 25 this is 1.4 * 2 * 0.025 = 0.07 m2
    // per piece; two pieces of 3 mm weigh 0.14 * 8 * 3 = 3.36 kg.
    const double area = perimeter * legs * width;
    const double areaTotal = area * n;
    const double weight = areaTotal * 8.0 * t;

    // Labour is looked up by the weight of one piece, 1.68 kg in that example.
    const int labour = run.labourCost(u"18"_s, static_cast<double>(larger), ratio(weight, n), labourCoefficient);
    const LabourShare l = run.labourShare(labour, n);
    // Rounding comes before the retail factor: 1.68 kg at 120 plus work of 50 is 251.6, rounded to
    // 252, and a factor of 1.5 gives 378. The labour share is added afterwards, unrounded here.
    const double price =
        static_cast<double>(util::roundHalfEven(ratio(weight, n) * pricePerKg + work)) * run.retail() + l.inPrice;
    // Angles are bought by the metre, 1.4 * 2 = 2.8 m in the example, and sheet by weight. Labour
    // and the tax per m2 are added for both.
    const double cost = (m && m->angleColumn ? angleMetres * purchase : weight * purchase) + l.inCost
                        + run.coefficients().TaxPerM2 * areaTotal;

    row.set(col::Name, u"Фланец"_s);
    row.set(col::Size1, run.text(sEdit525) + u"x"_s + run.text(sEdit526));
    row.setGen(col::Thickness, t);
    // Only a width the user gave is shown; the standard 25 mm and the angle widths leave this
    // column alone.
    if (widthGiven) row.set(col::Length, u"H="_s + run.text(sEdit597));
    // The same metres as in the angle's own column, summed here regardless of angle size. Sheet
    // frames have none and write nothing.
    if (angleMetres != 0) row.setFixed(col::FlangeAngleMetres, angleMetres, 4, 2);
    row.set(col::MaterialClass, QString::number(estimate::material::Flange));
    // The area is that of one piece, while the volume includes n. The frame extends past the duct
    // by its width on each side: 0.45 * 0.35 * 0.025 * 2 = 0.007875 m3 for the example.
    run.writeMainRow({.area = area, .thickness = t, .density = 8.0,
                      .volume = (a + 2 * width) * (b + 2 * width) * width * n, .price = price, .cost = cost,
                      .labour = labour});
}

}  // namespace calc::flanges

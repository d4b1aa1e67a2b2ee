// The support plate `sTabSheet30` "Пластина опорная" of a double-walled chimney of inner diameter d and
// outer diameter D: a rectangular sheet A x B. On the standard panel `sPanel48` the pair comes from a
// list and the sides follow from D; on the non-standard panel `sPanel47` d and D are typed, and A and B
// too while their switches are ticked.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/supports/controls.h"
#include "calc/supports/support_parts.h"
#include "calc/supports/supports.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::supports {

namespace col = estimate::col;

namespace {

// The limits in sButton28Click name items 2, 4 and 6 by position, and saved rows hold the item
// index, so the order matters in both places.
constexpr SheetMaterial kMaterials[] = {
    {u"Сталь(Авто.)", Metal::Steel, 0}, {u"Нерж.(Авто.)", Metal::Stainless, 0}, {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Сталь 4 мм", Metal::Steel, 4},   {u"Нерж. 2 мм", Metal::Stainless, 2},    {u"Нерж. 3 мм", Metal::Stainless, 3},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
// The added 5 mm steel at item 4 moves the stainless sheets down by one, so the item numbers
// tested in sButton29Click differ from those of the standard panel.
constexpr SheetMaterial kNsMaterials[] = {
    {u"Сталь(Авто.)", Metal::Steel, 0}, {u"Нерж.(Авто.)", Metal::Stainless, 0}, {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Сталь 4 мм", Metal::Steel, 4},   {u"Сталь 5 мм", Metal::Steel, 5},        {u"Нерж. 2 мм", Metal::Stainless, 2},
    {u"Нерж. 3 мм", Metal::Stainless, 3}, {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
};
constexpr auto kNsMaterialItems = itemTexts(kNsMaterials);

constexpr int kLeft = 300;
constexpr ControlDecl kControls[] = {
    list(sComboBox177, u"d - D диам., мм", kDiameterPairItems, 0, {Keys::List, {sEdit197}}, {kLeft, 20, 121, -1}),
    edit(sEdit197, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox202}}, {kLeft, 62, 121, -1}),
    list(sComboBox202, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit198, sButton28}}, {kLeft, 104, 121, -1}),
    edit(sEdit198, u"Скидка, %", u"", {Keys::Discount, {sButton28}}, {kLeft, 146, 121, -1}),
    button(sButton28, u"Расчет", {kLeft, 190, 121, 30}),
    image(SupportPlateImage, u"plastoporst.jpg", kSketchPlace),
};
// The edits for A and B and their labels start disabled, matching the unticked switches;
// sCheckBox5Click and sCheckBox6Click keep each pair in step afterwards.
constexpr ControlDecl kNsControls[] = {
    edit(sEdit199, u"Вн. диам. d, мм", u"100", {Keys::Size, {sEdit200}}, {kLeft, 6, 121, -1}),
    edit(sEdit200, u"Нар. диам.D, мм", u"200", {Keys::Size, {sEdit203, sEdit204, sEdit201}}, {kLeft, 35, 121, -1}),
    checkBox(sCheckBox5, u"", {kLeft - 24, 66, 18, -1}),
    disabled(label(sLabel798, u"А, мм", {kLeft - 120, 66, 80, -1})),
    disabled(edit(sEdit203, u"", u"100", {Keys::Size, {sEdit204, sEdit201}}, {kLeft, 64, 121, -1})),
    checkBox(sCheckBox6, u"", {kLeft - 24, 95, 18, -1}),
    disabled(label(sLabel799, u"В, мм", {kLeft - 120, 95, 80, -1})),
    disabled(edit(sEdit204, u"", u"200", {Keys::Size, {sEdit201}}, {kLeft, 93, 121, -1})),
    edit(sEdit201, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox203}}, {kLeft, 122, 121, -1}),
    list(sComboBox203, u"Материал", kNsMaterialItems, 0, {Keys::List, {sEdit202, sButton29}}, {kLeft, 151, 121, -1}),
    edit(sEdit202, u"Скидка, %", u"", {Keys::Discount, {sButton29}}, {kLeft, 180, 121, -1}),
    button(sButton29, u"Расчет", {kLeft, 211, 121, 30}),
    image(SupportPlateNsImage, u"plastopornest.jpg", kSketchPlace),
};

constexpr SnapshotEntry kEntries[] = {
    {55, Field::ItemIndex, sComboBox177},
    {56, Field::Text, sEdit197, Mark::Quantity},
    {63, Field::ItemIndex, sComboBox202},
    {57, Field::Text, sEdit198, Mark::Discount},
};
// The switches are saved together with the texts of A and B, since the text alone does not tell
// whether it was used.
constexpr SnapshotEntry kNsEntries[] = {
    {55, Field::Text, sEdit199},
    {56, Field::Text, sEdit200},
    {57, Field::Checked, sCheckBox5},
    {58, Field::Text, sEdit203},
    {59, Field::Checked, sCheckBox6},
    {60, Field::Text, sEdit204},
    {61, Field::Text, sEdit201, Mark::Quantity},
    {68, Field::ItemIndex, sComboBox203},
    {62, Field::Text, sEdit202, Mark::Discount},
};
const Snapshot kSnapshot{kEntries, {ZincList::Fittings, 58, 60}};
const Snapshot kNsSnapshot{kNsEntries, {ZincList::Fittings, 63, 65}};
constexpr RestoreOverride kOverrides[] = {{63, RestoreRule::FallbackWhenEmpty, u"0"}};
constexpr RestoreOverride kNsOverrides[] = {{68, RestoreRule::FallbackWhenEmpty, u"0"}};

// What the two panels hand to pricePlate after their own checks: every size in mm and every
// automatic choice already made.
struct Plate {
    int inner, outer, a, b;
    double factor;
    // Points into one of the constant material tables, so it stays valid for the whole run.
    const SheetMaterial* material;
    // The thickness actually used, which the caller has resolved; the 0 of an automatic material
    // must not arrive here.
    double thickness;
    // Texts of the two size columns. For D 200 the standard panel passes "Ф100" and "Ф200", the
    // non-standard one "400x300" and "Ф100-Ф200".
    QString size1, size2;
    bool nonStandard;
};

// Common to both panels. It contains no input checks, so the callers must finish theirs first: a
// target row is taken almost at once. Price is for one plate, while cost, tax, volume and weight
// cover the quantity.
void pricePlate(Calculation& run, const Plate& p)
{
    const auto k = run.priceCoefficients(p.outer);
    run.takeTargetRow();
    const Metal metal = p.material->metal;
    const double t = p.thickness;
    const int n = run.quantity();
    const double waste = run.number(set::rectFittingWasteCoefficient);
    // Each side is enlarged by 40 mm before the area is taken. A 400 x 300 plate counts as 440 x
    // 340 = 0.1496 m2, the same as the plate of the support bracket for D 200.
    const double area = (p.a + 40.0) * (p.b + 40.0) / 1000000;
    const SupportSheet sheet = supportSheet(run, metal, t, k.of(metal));
    const double tax = area * run.coefficients().TaxPerM2 * n;

    Row& row = run.mainRow();
    row.set(col::Name, u"Пластина опорная"_s);
    row.set(col::Size1, p.size1);
    row.set(col::Size2, p.size2);
    row.set(col::Material, metal == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s);
    row.set(col::Thickness, util::genText(t));
    // The material class depends on the panel as well as on the metal: a typed plate is classed as
    // a rectangular fitting, a listed one as a round fitting.
    row.set(col::MaterialClass, QString::number(materialClass(p.nonStandard ? Family::RectFitting : Family::RoundFitting, metal)));
    if (sheet.purchase.found) row.set(col::MaterialCode, sheet.purchase.materialCode);
    if (p.nonStandard) row.set(col::PanelKind, u"n"_s);

    const int labour = run.labourCost(
        u"6"_s, p.outer, area,
        run.number(metal == Metal::Stainless ? set::stainlessPayrollCoefficient : set::steelPayrollCoefficient));
    const LabourShare share = run.labourShare(labour, n);
    // A plate bears half of the work price of its sheet, where the support bracket bears all of
    // it. The labour share is added after the retail coefficient and is not multiplied by it.
    const double price = static_cast<double>(util::roundHalfEven(
        (area * waste * sheet.perM2 * p.factor + sheet.work / 2 * p.factor) * run.retail() + share.inPrice));
    // Covers all n plates; area x t x 8 is the weight in kg that the purchase price applies to.
    const double cost = area * waste * sheet.purchase.pricePerKg * n * t * 8 + share.inCost + tax;
    // The volume uses the plain sides without the 40 mm and a fixed depth of 0.02 m: 0.4 x 0.3 x
    // 0.02 = 0.0024 m3 for one 400 x 300 plate.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = 8,
                      .volume = p.a / 1000.0 * (p.b / 1000.0) * 0.02 * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
    // Sheet area with waste for the whole quantity. The ratio below needs the discounted total, so
    // these columns can only be set once writeMainRow has run.
    const double actual = n * area * waste;
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), actual), 8, 2);
    row.setFixed(col::TotalWeight, actual * t * 8, 8, 3);
}

// The non-standard plate's sides go back to D + 200 and D + 100 for the next press.
void clearSwitches(Calculation& run)
{
    clearZincSwitch(run);
    run[sCheckBox5].setChecked(false);
    run[sCheckBox6].setChecked(false);
}

}  // namespace

const ProductTab kSupportPlateTab{u"sTabSheet30", u"sPanel48", kControls};
const ProductTab kSupportPlateNsTab{u"sTabSheet30", u"sPanel47", kNsControls};
const CalculatorDecl kSupportPlate{.button = sButton28, .firstInput = sComboBox177, .snapshot = &kSnapshot,
                                   .calculate = sButton28Click, .productId = u"69", .productType = kSupportPlateType,
                                   .picture = u"plastoporst.jpg", .finish = clearZincSwitch};
// Unlike the standard panel, this one finishes with clearSwitches, which unticks A and B as well
// as the manual zinc thickness.
const CalculatorDecl kSupportPlateNs{.button = sButton29, .firstInput = sEdit199, .snapshot = &kNsSnapshot,
                                     .calculate = sButton29Click, .productId = u"70", .productType = kSupportPlateType,
                                     .picture = u"plastopornest.jpg", .finish = clearSwitches};
const RestoreDecl kSupportPlateRestore{.tab = &kSupportPlateTab, .calculator = &kSupportPlate,
                                       .panel = PanelChoice::Standard, .radio = sRadioButton19, .overrides = kOverrides};
const RestoreDecl kSupportPlateNsRestore{.tab = &kSupportPlateNsTab, .calculator = &kSupportPlateNs,
                                         .panel = PanelChoice::NonStandard, .radio = sRadioButton20,
                                         .overrides = kNsOverrides};

// Only the enabled state changes. The text of A stays in the edit, but sButton29Click ignores it
// while the switch is off.
void sCheckBox5Click(forms::Form& w)
{
    const bool on = sCheckBox5.in(w).checked();
    sLabel798.in(w).setEnabled(on);
    sEdit203.in(w).setEnabled(on);
}

void sCheckBox6Click(forms::Form& w)
{
    const bool on = sCheckBox6.in(w).checked();
    sLabel799.in(w).setEnabled(on);
    sEdit204.in(w).setEnabled(on);
}

void sButton28Click(Calculation& run)
{
    run.checkBan();
    const int pair = run.itemIndex(sComboBox177), item = run.itemIndex(sComboBox202);
    // Has to come before the table lookups below, which use pair and item unchecked and so rely on
    // refuse ending the run.
    if (pair < 0 || run.text(sEdit197).isEmpty() || item < 0) run.refuse(u"Введены не все данные!"_s);
    const DiameterPair& dd = kDiameterPairs[pair];
    // All three thin sheets stop at D 315 here, the 1.2 mm stainless included.
    if (run.limitsOn() && (item == 2 || item == 4 || item == 6) && dd.outer > 315) {
        run.refuse(u"Максимальный диаметр из данного материала Ф200 - Ф315."_s);
    }
    const SheetMaterial& m = kMaterials[item];
    // Only an automatic material grows with the size: steel goes from 3 to 4 mm and stainless from
    // 2 to 3 mm once D passes 315.
    const double t = m.thickness != 0 ? m.thickness : (m.metal == Metal::Steel ? 3 : 2) + (dd.outer > 315 ? 1 : 0);
    // The sides follow from D alone, so D 200 gives a plate of 400 x 300.
    pricePlate(run,
               {dd.inner, dd.outer, dd.outer + 200, dd.outer + 100, dd.factor, &m, t, u"Ф"_s + QString::number(dd.inner),
                u"Ф"_s + QString::number(dd.outer), false});
}

// Resolves the sides first, because both the limits and the automatic thickness depend on how far
// the plate reaches beyond D. The pricing itself is left to pricePlate.
void sButton29Click(Calculation& run)
{
    run.checkBan();
    const bool sideA = run.checked(sCheckBox5), sideB = run.checked(sCheckBox6);
    const int item = run.itemIndex(sComboBox203);
    // An empty A or B matters only while its switch is ticked; otherwise the side is derived from
    // D.
    if (run.text(sEdit199).isEmpty() || run.text(sEdit200).isEmpty() || run.text(sEdit201).isEmpty()
        || (sideA && run.text(sEdit203).isEmpty()) || item < 0 || (sideB && run.text(sEdit204).isEmpty())) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const int inner = util::roundedInt(run.number(sEdit199)), outer = util::roundedInt(run.number(sEdit200));
    const int a = sideA ? util::roundedInt(run.number(sEdit203)) : outer + 200;
    const int b = sideB ? util::roundedInt(run.number(sEdit204)) : outer + 100;
    // How far the longer side exceeds D. With both switches off it is 200, which stays under the
    // bounds of 300 and 400 below, so only a typed side can make the plate count as broad.
    const int margin = std::max(a, b) - outer;
    if (run.limitsOn()) {
        if (inner < 60) run.refuse(u"Минимальный внутрений диаметр d = 60 мм."_s);
        if (outer > 1000) run.refuse(u"Максимальный наружный диаметр 1000 мм."_s);
        checkOuterDiameter(run, inner, outer);
        // The size limits apply to typed sides only. Derived ones are D + 200 and D + 100, which
        // already exceed the minimum of D + 50.
        if (sideA && a < outer + 50) run.refuse(u"Минимальный размер А = "_s + QString::number(outer + 50) + u" мм."_s);
        if (sideA && a > 6000) run.refuse(u"Максимальный размер A = 6000 мм."_s);
        if (sideB && b < outer + 50) run.refuse(u"Минимальный размер B = "_s + QString::number(outer + 50) + u" мм."_s);
        if (sideB && b > 6000) run.refuse(u"Максимальный размер B = 6000 мм."_s);
        const bool wide = outer > 315;
        // Refuses a fixed sheet where the automatic choice below would be thicker: 3 mm steel and
        // 2 mm stainless on a wide or broad plate, 4 mm steel on one that is both. The 1.2 mm
        // stainless stops earlier, at a margin of 300. Keep the bounds here and in the choice of t
        // together.
        if (((item == 2 || item == 5) && (wide || margin > 400)) || (item == 3 && wide && margin > 400)
            || (item == 7 && (wide || margin > 300))) {
            run.refuse(u"При данных размерах выберите другой материал."_s);
        }
    }
    const SheetMaterial& m = kNsMaterials[item];
    const bool wide = outer > 315, broad = margin > 400;
    // For D 400 and A 900 the margin is 500, so steel becomes 4 + 1 = 5 mm. Stainless is 3 mm for
    // any wide plate, and a narrow one gets 3 mm only when broad.
    const double t = m.thickness != 0           ? m.thickness
                     : m.metal == Metal::Steel ? (wide ? 4 : 3) + (broad ? 1 : 0)
                     : wide                    ? 3
                                               : 2 + (broad ? 1 : 0);
    // Typed diameters have no entry in the pair table, so the price factor is a plain 1.0.
    pricePlate(run,
               {inner, outer, a, b, 1.0, &m, t, QString::number(a) + u"x"_s + QString::number(b),
                u"Ф"_s + QString::number(inner) + u"-Ф"_s + QString::number(outer), true});
}

}  // namespace calc::supports

// The end frame `sTabSheet19` "Торцевое обрамление": a flat ring of outer diameter D with a hole d
// and a collar, cut from sheet. Round ducts and transitions also run it for an end of theirs.
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/controls.h"
#include "calc/grilles/grille_materials.h"
#include "calc/grilles/grilles.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

namespace col = estimate::col;

namespace {

// A material: thickness (0: by the diameter), the minimum D, whether it is thick (no star
// connection), whether the hole is cut at the "1" row of the cutting grid, and whether it is welded.
struct Material {
    const char16_t* text;
    Metal metal;
    double thickness;
    int minimum;
    bool thick;
    bool cutAtOne;
    bool welded;
};
using M = Metal;
// An entry's position is its item index in the material list. Snapshots keep that index in slot
// 58, runEndFrame takes it from its caller, and sButton15Click tests for item 1, so inserting or
// reordering entries would change what existing indexes mean. New materials belong at the end.
constexpr Material kMaterials[] = {
    {u"Оцинковка", M::Galvanised, 0, 60, false, true, false},
    {u"Нерж.(Авто.)", M::Stainless, 0, 60, false, false, false},
    {u"Сталь 2 мм", M::Steel, 2, 130, true, false, true},
    {u"Сталь 2,5 мм", M::Steel, 2.5, 60, false, true, false},
    {u"Сталь 0,7 мм", M::Steel, 0.7, 60, false, true, false},
    {u"Сталь 0,8 мм", M::Steel, 0.8, 60, false, true, false},
    {u"Сталь 1 мм", M::Steel, 1, 60, false, false, true},
    {u"Сталь 1,5 мм", M::Steel, 1.5, 130, true, false, true},
    {u"Сталь 3 мм", M::Steel, 3, 130, true, false, true},
    {u"Нерж. 0,5 мм", M::Stainless, 0.5, 60, false, true, false},
    {u"Нерж. 1 мм", M::Stainless, 1, 60, false, false, false},
    {u"Нерж. 1,2 мм", M::Stainless, 1.2, 60, true, false, false},
    {u"Нерж. 1,5 мм", M::Stainless, 1.5, 130, true, false, false},
    {u"Нерж. 2 мм", M::Stainless, 2, 130, true, false, false},
    {u"Нерж. 3 мм", M::Stainless, 3, 130, true, false, false},
    {u"Нерж. 0,8 мм", M::Stainless, 0.8, 60, false, true, false},
    {u"Сталь 1,2 мм", M::Steel, 1.2, 60, true, false, true},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
// sButton15Click tests for index 0 when it writes the star label, so the order is fixed.
constexpr const char16_t* kConnections[] = {u"Стандартный(Звезд.)", u"Без соединения"};

// The length edit and its label start disabled to agree with the unticked box. Label2 is hidden
// but needed: its caption becomes the product name in the row.
constexpr ControlDecl kControls[] = {
    edit(sEdit107, u"D, мм", u"160", {Keys::Digits, {sEdit110}}, {190, 6, 100, -1}),
    edit(sEdit110, u"d, мм", u"100", {Keys::Digits, {sEdit189, sEdit108}}, {190, 34, 100, -1}),
    namedInMessages(u"L, мм", checkBox(sCheckBox4, u"", {10, 64, 20, -1})),
    disabled(label(sLabel774, u"L, мм", {40, 65, 140, -1})),
    disabled(edit(sEdit189, u"", u"100", {Keys::Digits, {sEdit108}}, {190, 62, 100, -1})),
    edit(sEdit108, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox92}}, {190, 90, 100, -1}),
    list(sComboBox92, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit109, sButton15}}, {190, 118, 170, -1}),
    edit(sEdit109, u"Скидка, %", u"", {Keys::Discount, {sButton15}}, {190, 146, 100, -1}),
    list(sComboBox209, u"Вид соединения", kConnections, 1, {Keys::List, {}}, {190, 174, 170, -1}),
    button(sButton15, u"Расчет", {190, 206, 100, -1}),
    label(sLabel775, u"Если вводится длина L, то изделие нестандартное (удорожание).", {300, 204, 320, 36}),
    hidden(label(Label2, u"Торцевое обрамление", {})),
    image(Image37, u"torzobram.jpg", {380, 6, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit107},
    {56, Field::Text, sEdit110},
    {57, Field::Text, sEdit108, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox92},
    {59, Field::Text, sEdit109, Mark::Discount},
    {65, Field::Checked, sCheckBox4},
    {66, Field::Text, sEdit189},
    {67, Field::ItemIndex, sComboBox209},
};

// Round ducts and transitions run it for a connection end.
constexpr CallMode kCallModes[] = {{u"TolUTr", 3}};

// After a run for the user the collar length goes back to the standard one.
void finish(Calculation& run)
{
    run[sCheckBox4].setChecked(false);
}

}  // namespace

const ProductTab kEndFrameTab{u"sTabSheet19", u"sPanel36", kControls};
const Snapshot kEndFrameSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};
const CalculatorDecl kEndFrame{
    .button = sButton15,
    .firstInput = sEdit107,
    .snapshot = &kEndFrameSnapshot,
    .calculate = sButton15Click,
    .productId = u"66",
    .productType = estimate::product::EndFrame,
    .picture = u"torzobram.jpg",
    .form = {.prices = PlainForm::Gen},
    .callModes = kCallModes,
    .finish = finish,
};
// Older rows: no length given (the length edit keeps its text), no connection.
constexpr RestoreOverride kRestoreOverrides[] = {
    {65, RestoreRule::FallbackWhenEmpty, u"0"},
    {66, RestoreRule::KeepWhenEmpty, nullptr, 65},
    {67, RestoreRule::FallbackWhenEmpty, u"1"},
};
const RestoreDecl kEndFrameRestore{.tab = &kEndFrameTab, .calculator = &kEndFrame, .overrides = kRestoreOverrides};

// Only the enabled state follows the box. The text of sEdit189 stays, and the calculation reads it
// only while the box is ticked.
void sCheckBox4Click(forms::Form& w)
{
    const bool on = sCheckBox4.in(w).checked();
    sEdit189.in(w).setEnabled(on);
    sLabel774.in(w).setEnabled(on);
}

// Runs the calculator through its own tab: the order is typed into the controls, the run is
// started, and the price, cost and weight are read back from the row it wrote. The material must
// be an index into kMaterials.
EndFramePart runEndFrame(Calculation& caller, const EndFrameOrder& order, const Call& call)
{
    // Declared before the first edit and alive until the return, so it spans every change made to
    // the tab here.
    const KeptTab kept(caller, kEndFrame);
    caller[sEdit107].setText(order.diameter);
    // The hole leaves a ring 20 mm wide: D = 160 gives 120. A caller's D below 60 gives a hole
    // under 20, which the run refuses even with the limits off.
    caller[sEdit110].setText(util::genText(util::toFloat(order.diameter) - 40));
    // Unticked so that the collar takes the standard height for D instead of a length left by the
    // user.
    caller[sCheckBox4].setChecked(false);
    caller[sEdit108].setText(order.quantity);
    caller[sComboBox92].setItemIndex(order.material);
    caller[sEdit109].setText(order.discount);
    const Row& row = caller.runSub(kEndFrame, call);
    return {row.number(col::UnitPrice), row.number(col::Cost), row.number(col::NetWeight)};
}

void sButton15Click(Calculation& run)
{
    const int item = run.itemIndex(sComboBox92);
    run.checkBan();
    if (run.text(sEdit107).isEmpty() || run.text(sEdit108).isEmpty() || run.text(sEdit110).isEmpty() || item < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkGalvanisedPurchases(run);
    const double diameter = run.number(sEdit107);
    const double hole = run.number(sEdit110);
    const auto k = run.priceCoefficients(diameter);
    const Material& m = kMaterials[item];

    if (run.limitsOn()) {
        // The minimum depends on the material: D = 100 passes for 2.5 mm steel, whose minimum is
        // 60, but is refused for 2 mm steel with 130.
        if (diameter < m.minimum) {
            run.refuse(m.minimum == 60 ? u"Минимальный диаметр D=60 мм."_s
                                       : u"Минимальный диаметр "_s + util::genText(m.minimum) + u" мм."_s);
        }
        if (diameter > 3000) run.refuse(u"Максимальный диаметр "_s + util::genText(3000) + u" мм."_s);
    }
    // The hole is checked always: a frame without a ring cannot be made.
    if (hole < 20) run.refuse(u"Минимальный диаметр d=20 мм."_s);
    // Equal diameters are refused too, since they leave no ring. Together with the check above, D
    // is above 20 even with the limits off.
    if (diameter <= hole) run.refuse(u"Диаметр (D) должен быть больше чем диаметр (d)."_s);
    // Stands after the diameter checks, so that a refused size stops the run before a row is
    // taken.
    run.takeTargetRow();

    const int n = run.quantity();
    Row& row = run.mainRow();

    // Material and thickness.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, diameter);
    // Use t below, not m.thickness, which is 0 for the two automatic materials.
    const double t = sheet.thickness;
    // The automatic stainless thickness is thin up to 1 mm.
    const bool thick = item == 1 ? t > 1 : m.thick;
    // This text is the lookup key for the galvanised prices, the price grids and the sheet
    // purchase, as well as what the row shows.
    const QString tt = util::genText(t);

    // Collar height: the user's length (a non-standard product) or the standard by D.
    double h = 0;
    // Both branches leave h in metres, so a typed 100 becomes 0.1. The standard branch also blanks
    // the length column, which marks the frame as having no length of its own.
    if (run.checked(sCheckBox4)) {
        run.number(set::nonStandardCoefficient);
        h = run.number(sEdit189) / 1000;
        row.set(col::Length, run.text(sEdit189));
    } else {
        row.set(col::Length, QString());
        h = rimHeight(diameter, 1, 3000);
    }
    const int connection = run.itemIndex(sComboBox209);
    // The connection affects only this label and no amount. Thick sheet gets the dash even when
    // the star connection is selected.
    const QString connectionLabel = !thick && connection == 0 ? u"зв."_s : u"-"_s;

    const double smallWork = run.smallDiameterWork(diameter);
    // This d is the outer diameter D in metres; the hole, labelled d on the form, stays in
    // millimetres in its own variable.
    const double d = diameter / 1000;

    // Geometry; the hole does not enter the area.
    const double area = 3.2 * ((d / 2) * (d / 2) + d * h);
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);

    // A caller's end frame keeps its labour in its price and cost like a product of its own.
    const int labour = run.labourCost(u"6"_s, diameter, area, sheet.labourCoefficient);
    const LabourShare l = run.labourShare(labour, n);

    // Cutting the hole and welding the collar.
    const int cutColumn = m.metal == Metal::Stainless ? 2 : 1;
    // The automatic stainless item has no fixed thickness, so its cutting row depends on the sheet
    // chosen: 0.8 reads row "1", while 1.5 reads the row of its own thickness.
    const bool cutAtOne = item == 1 ? t < 1 : m.cutAtOne;
    const double cutting = gridPrice(run[set::plasmaCuttingPerMetre], cutAtOne ? u"1"_s : tt, cutColumn);
    const double weldingPrice = m.welded ? gridPrice(run[set::weldingPerMetre], tt, 1) : 0;
    // The cut runs round the hole; the weld runs once up the collar and once round D. With D =
    // 160, a hole of 100 and a 0.1 m collar that is 0.314 m of cutting and 0.1 + 0.5024 m of
    // welding.
    const double extras = 3.14 * cutting * hole / 1000 + h * weldingPrice + 3.14 * d * weldingPrice;

    double price = 0, cost = 0;
    bool priced = true;
    double perM2 = 0, work = 0, coefficient = k.galvanised;
    Purchase purchase;
    if (m.metal == Metal::Galvanised) {
        // A null result means no galvanised prices for this thickness: price and cost stay 0, and
        // the row is still written.
        const GalvanisedPrices* g = galvanisedPrices(tt);
        priced = g != nullptr;
        if (g) {
            work = run.number(g->roundWork);
            perM2 = run.number(g->roundPerM2);
            purchase = galvanisedPurchase(run, tt);
        }
    } else {
        const forms::StringGrid& prices = fittingsPriceGrid(run, m.metal);
        perM2 = gridPrice(prices, tt, 1);
        work = gridPrice(prices, tt, 2);
        // The stainless factor raises the work price only; the price per square metre gets its own
        // coefficient from k.
        if (m.metal == Metal::Stainless) work *= run.coefficients().StainlessWorkCoef;
        purchase = sheetPurchase(run, m.metal, tt);
        coefficient = k.of(m.metal);
    }
    if (priced) {
        // D = 160 with a 0.1 m collar has an area of 3.2 * (0.0064 + 0.016) = 0.07168. The
        // small-diameter factor applies to the work alone, not to cutting or welding.
        const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + work * smallWork + extras));
        // The already rounded base is multiplied by the retail factor; the labour share joins
        // afterwards, outside that factor.
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + l.inPrice));
        // Unlike the price, the cost is for all n pieces.
        cost = purchase.pricePerKg * area * n * waste * density * t + l.inCost + run.coefficients().TaxPerM2 * area * n;
    }

    row.set(col::Name, run[Label2].caption() + u" "_s + connectionLabel);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit107));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit110));
    // The automatic stainless item keeps the grilles' short text.
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Stainless && item != 1 ? u"."_s : u""_s));
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // The volume is that of the square box round the frame: D = 160 and a 0.1 m collar give 0.16 *
    // 0.16 * 0.1 = 0.00256 per piece.
    run.writeMainRow({.area = area, .waste = waste, .thickness = t, .density = density,
                      .volume = d * d * h * n, .price = price, .cost = cost, .labour = labour});
}

}  // namespace calc::grilles

// The round slide gate `TabSheet22` "Шибер круглый": a gate of diameter D with a connection at each end.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/dampers/controls.h"
#include "calc/dampers/damper_parts.h"
#include "calc/dampers/dampers.h"
#include "calc/dampers/round_damper_ends.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::dampers {

namespace col = estimate::col;

namespace {

// An item of the gate's material list: column 4, thin or thick sheet (the automatic stainless one is
// thin up to 1 mm), the smallest diameter and whether its flanges are welded (the automatic
// stainless from 1 mm).
struct GateMaterial {
    const char16_t* text;
    Metal metal;
    // In millimetres; 0 leaves the thickness to chooseSheet, as the galvanised and automatic
    // stainless items do.
    double thickness;
    // Written to the Material column exactly as spelled here, whereas the throttle damper derives
    // that text from the metal.
    const char16_t* column4;
    bool thin;
    // Millimetres, inclusive, and enforced only while the limits are on. The upper limit is not
    // kept here because one value serves all the materials.
    int minDiameter;
    bool welded;
};
// The order is the list's order, and the snapshot stores the chosen index. Inserting an item in
// the middle would make a stored index mean another material; adding at the end leaves the
// existing indexes alone.
constexpr GateMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, u"Оцин", true, 60, false},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, u"Нерж", true, 60, false},
    {u"Сталь 2 мм", Metal::Steel, 2, u"Сталь", false, 130, true},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, u"Сталь", true, 60, false},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, u"Сталь", true, 60, false},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, u"Сталь", true, 60, false},
    {u"Сталь 1 мм", Metal::Steel, 1, u"Сталь", true, 60, true},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, u"Сталь", false, 130, true},
    {u"Сталь 3 мм", Metal::Steel, 3, u"Сталь", false, 130, true},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, u"Нерж.", true, 60, false},
    {u"Нерж. 1 мм", Metal::Stainless, 1, u"Нерж.", true, 60, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, u"Нерж.", false, 60, true},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, u"Нерж.", false, 130, true},
    {u"Нерж. 2 мм", Metal::Stainless, 2, u"Нерж.", false, 130, true},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, u"Нерж", true, 60, false},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, u"Сталь", false, 60, true},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

constexpr int kLeft = 390;  // one column of inputs under their captions
// The end lists are declared after the button but stand between it and the discount on screen.
// They share their items and their default, item 8, with the throttle damper.
constexpr ControlDecl kControls[] = {
    image(Image26, u"shibkr.jpg", {144, 22, 95, 150}),
    edit(LabeledEdit78, u"Введите D, мм", u"315", {Keys::Size, {LabeledEdit79}}, {kLeft, 4, 115, -1}),
    edit(LabeledEdit79, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox29}}, {kLeft, 30, 115, -1}),
    list(ComboBox29, u"Материал", kMaterialItems, 0, {Keys::List, {Edit26, Button23}}, {kLeft, 56, 115, -1}),
    edit(Edit26, u"Скидка, %", u"", {Keys::Discount, {Button23}}, {kLeft, 82, 115, -1}),
    button(Button23, u"Расчет", {kLeft, 162, 115, 30}),
    list(sComboBox124, u"Вид соединения 1", kRoundDamperEndItems, 8, {Keys::List, {}}, {kLeft, 108, 160, -1}),
    list(sComboBox125, u"Вид соединения 2", kRoundDamperEndItems, 8, {Keys::List, {}}, {kLeft, 134, 160, -1}),
    hidden(label(Label54, u"Шибер", {})),
};

// These numbers run without a gap, so they are one lower than the throttle damper's from the
// quantity on: quantity is 56 here and 57 there. The two layouts are not interchangeable.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit78},
    {56, Field::Text, LabeledEdit79, Mark::Quantity},
    {57, Field::ItemIndex, ComboBox29},
    {58, Field::Text, Edit26, Mark::Discount},
    {59, Field::ItemIndex, sComboBox124},
    {60, Field::ItemIndex, sComboBox125},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 61, 63}};

}  // namespace

const ProductTab kRoundGateTab{u"TabSheet22", u"sPanel8", kControls};
const CalculatorDecl kRoundGate{
    .button = Button23,
    .firstInput = LabeledEdit78,
    .snapshot = &kSnapshot,
    .calculate = Button23Click,
    .productId = u"23",
    .productType = kRoundGateType,
    .picture = u"shibkr.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kRoundGateRestore{.tab = &kRoundGateTab, .calculator = &kRoundGate};

// Follows the throttle damper's sequence for a gate that has no typed length, rivets or control
// unit. Inputs and limits are checked first, then the row is taken, the ends are priced, and their
// sums are merged into the main row.
void Button23Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox29);
    // Has to come before the material and end tables are indexed, since an unselected list gives a
    // negative index. The discount may be blank.
    if (item < 0 || run.text(LabeledEdit78).isEmpty() || run.text(LabeledEdit79).isEmpty()
        || run.itemIndex(sComboBox124) < 0 || run.itemIndex(sComboBox125) < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkGalvanisedPurchases(run);
    const double d = run.number(LabeledEdit78);
    const auto k = run.priceCoefficients(d);
    const GateMaterial& m = kMaterials[item];
    if (run.limitsOn()) {
        if (d < m.minDiameter) run.refuse(u"Минимальный диаметр D="_s + QString::number(m.minDiameter) + u" мм."_s);
        // A diameter of exactly 3000 is still accepted.
        if (d > 3000) run.refuse(u"Максимальный диаметр D=3000 мм."_s);
    }
    // The end limits are checked before the row is taken, so a refusal at this point comes before
    // takeTargetRow.
    checkRoundDamperEnds(run, sComboBox124, sComboBox125, d);
    run.takeTargetRow();

    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    const double t = sheet.thickness;
    const bool automatic = m.metal == Metal::Stainless && m.thickness == 0;
    // Automatic stainless is judged by the thickness actually chosen: 0.8 is thin and unwelded, 1
    // is both thin and welded, 1.2 is welded only. Other materials use their table flags.
    const bool thin = automatic ? t <= 1 : m.thin;
    const bool welded = automatic ? t >= 1 : m.welded;
    const double weldRate = !welded ? 0
                                    : run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                             : set::flangeWeldSteelPerMetre);
    // The diameter, quantity and discount go in as the typed texts, not as the parsed numbers. The
    // call comes before the main row is filled because the name, angles, labour and prices below
    // all need its result.
    const RoundEnds e = priceRoundDamperEnds(run, sComboBox124, sComboBox125,
                                             {run.text(LabeledEdit78), run.text(LabeledEdit79), run.text(Edit26), thin, weldRate});
    const int n = run.quantity();

    Row& row = run.mainRow();
    const QString tt = util::genText(t);
    row.set(col::Material, QString::fromUtf16(m.column4));
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    row.set(col::Name, run[Label54].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(LabeledEdit78));
    e.angles.write(row, false);

    const double dm = d / 1000;
    // Square metres for one gate, with every size in metres. For D 315 the terms are 0.429 + 0.203
    // + 0.158 + 0.034 + 0.009 + 0.001, about 0.834.
    const double area = 2 * 1.8 * dm * (dm + 0.063) + (1.8 * dm + 0.025) * (dm + 0.028) + 0.16 * 3.14 * dm + 0.108 * dm
                        + 0.03 * dm + 0.000945;
    const double waste = run.coefficients().WasteRoundFitting;
    const int labour = e.labour + run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    // Splits the labour of the ends and the gate into one part for the price and one for the cost,
    // taking the quantity into account.
    const LabourShare share = run.labourShare(labour, n);
    const double small = run.smallDiameterWork(d);

    double perM2 = 0, work = 0;
    if (m.metal == Metal::Galvanised) {
        // Without an entry for this thickness both figures stay 0, and the same lookup below sets
        // price and cost to 0 while the row is still written.
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->roundPerM2);
            work = run.number(g->roundWork);
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, m.metal);
        perM2 = gridPrice(grid, tt, 1);
        // Stainless work comes from column 2 of the same grid as the sheet price, steel work from
        // a setting. The small-diameter factor is applied later, for every metal alike.
        work = m.metal == Metal::Stainless ? gridPrice(grid, tt, 2) * run.coefficients().StainlessWorkCoef
                                           : run.number(set::roundFittingWork0_9To1);
    }
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    const bool priced = m.metal != Metal::Galvanised || galvanisedPrices(tt);
    // Rounded once per gate before the retail factor and again after it. The metal coefficient
    // touches only the sheet part; flange price and labour share join after the retail factor and
    // are not raised by it.
    const double p1 = static_cast<double>(
        util::roundHalfEven(area * perM2 * k.of(m.metal) + work * small + e.sealPrice + e.flangingCharge + e.weldingCharge));
    const double price = priced ? static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice)) : 0;
    // For the whole quantity, while the price is for one gate. The end costs are added without a
    // further multiplication by n.
    const double cost = !priced ? 0
                                : purchase.pricePerKg * area * n * waste * sheetDensity(m.metal) * t + e.flangeCost
                                      + e.sealCost + share.inCost + run.coefficients().TaxPerM2 * area * n;
    // The volume includes n and the area does not. One gate of D 315 takes 0.69 × 0.395 × 0.16,
    // about 0.044 m³.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight,
                      .volume = (2 * dm + 0.06) * (dm + 0.08) * 0.16 * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

// The controls are passed by position, with the diameter's text right after its own edit. Swapping
// the two edits would still compile.
std::optional<QStringList> priceListRoundGate(Workbench& w, const QString& diameter)
{
    return priceListPress(w, {LabeledEdit78, diameter, LabeledEdit79, ComboBox29, Edit26, sComboBox124, sComboBox125, Button23});
}

}  // namespace calc::dampers

// The round throttle damper `TabSheet24` "Дроссель круглый": a shell of diameter D with its blade, six
// rivets, a control unit and a connection at each end; on the standard panel `Panel24` its length is
// D + 50 mm, on the non-standard panel `Panel25` it is typed and the diameter has its material's range.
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

constexpr int kLeft = 520;  // one column of inputs under their captions
// The two end lists come after the button here but sit above it on screen (y 108 and 134 against
// 162). Their default, item 8, is the entry that kRoundDamperEnds takes from kRoundConnections[0].
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit72, u"Введите D, мм", u"315", {Keys::Size, {LabeledEdit74}}, {kLeft, 4, 115, -1}),
    edit(LabeledEdit74, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox27}}, {kLeft, 30, 115, -1}),
    list(ComboBox27, u"Материал", kDamperMaterialItems, 0, {Keys::List, {Edit24, Button21}}, {kLeft, 56, 115, -1}),
    edit(Edit24, u"Скидка, %", u"", {Keys::Discount, {Button21}}, {kLeft, 82, 115, -1}),
    button(Button21, u"Расчет", {kLeft, 162, 115, 30}),
    list(sComboBox126, u"Вид соединения 1", kRoundDamperEndItems, 8, {Keys::List, {}}, {kLeft, 108, 160, -1}),
    list(sComboBox127, u"Вид соединения 2", kRoundDamperEndItems, 8, {Keys::List, {}}, {kLeft, 134, 160, -1}),
    hidden(label(Label51, u"Дроссель клапан", {})),
};
constexpr ControlDecl kNsControls[] = {
    edit(LabeledEdit73, u"Введите D, мм", u"450", {Keys::Size, {LabeledEdit196}}, {kLeft, 4, 115, -1}),
    edit(LabeledEdit196, u"Введите L, мм", u"500", {Keys::Size, {LabeledEdit197}}, {kLeft, 30, 115, -1}),
    edit(LabeledEdit197, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox47}}, {kLeft, 56, 115, -1}),
    list(ComboBox47, u"Материал", kDamperMaterialItems, 0, {Keys::List, {Edit41, Button39}}, {kLeft, 82, 115, -1}),
    edit(Edit41, u"Скидка, %", u"", {Keys::Discount, {Button39}}, {kLeft, 108, 115, -1}),
    button(Button39, u"Расчет", {kLeft, 188, 115, 30}),
    list(sComboBox128, u"Вид соединения 1", kRoundDamperEndItems, 8, {Keys::List, {}}, {kLeft, 134, 160, -1}),
    list(sComboBox129, u"Вид соединения 2", kRoundDamperEndItems, 8, {Keys::List, {}}, {kLeft, 160, 160, -1}),
    hidden(label(Label98, u"Дроссель клапан", {})),
};

// Number 56 is skipped because this panel has no typed length. The non-standard panel stores its
// length there, so quantity, material, discount and both ends keep the same numbers, 57 to 61, on
// both panels. Lists are stored as item indexes, so reordering a list changes what a stored index
// selects.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit72},
    {57, Field::Text, LabeledEdit74, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox27},
    {59, Field::Text, Edit24, Mark::Discount},
    {60, Field::ItemIndex, sComboBox126},
    {61, Field::ItemIndex, sComboBox127},
};
constexpr SnapshotEntry kNsSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit73},
    {56, Field::Text, LabeledEdit196},
    {57, Field::Text, LabeledEdit197, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox47},
    {59, Field::Text, Edit41, Mark::Discount},
    {60, Field::ItemIndex, sComboBox128},
    {61, Field::ItemIndex, sComboBox129},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 62, 64}};
const Snapshot kNsSnapshot{kNsSnapshotEntries, {ZincList::Fittings, 62, 64}};

// The controls that differ between the two panels, so that one pricing routine serves both. The
// nonStandard flag also switches the length rule, the range checks, the extra coefficient and the
// welding.
struct Panel {
    EditName diameter, length, quantity, discount;
    ListName material, end1, end2;
    LabelName name;
    bool nonStandard;
};
// The members are filled by position, and several neighbours share a type, so two swapped names
// would still compile. The empty length is never read, because priceDamper looks at it only when
// nonStandard is true.
constexpr Panel kStandard{LabeledEdit72, {}, LabeledEdit74, Edit24, ComboBox27, sComboBox126, sComboBox127, Label51, false};
constexpr Panel kNonStandard{LabeledEdit73, LabeledEdit196, LabeledEdit197, Edit41, ComboBox47, sComboBox128, sComboBox129,
                             Label98, true};

// The non-standard damper's diameter range of its material, with the messages as they are worded.
void checkDiameter(const Calculation& run, int item, double d)
{
    // The index must already be known to be 0 or more; priceDamper refuses an empty choice before
    // it gets here. Both bounds are inclusive: a diameter equal to the minimum or the maximum
    // passes.
    const DamperMaterial& m = kDamperMaterials[item];
    if (d < m.minDiameter) {
        run.refuse(item == 0 ? u"Минимальный диаметр 80 мм."_s
                             : u"Минимальный диаметр D="_s + QString::number(m.minDiameter) + u" мм."_s);
    }
    if (d > m.maxDiameter) {
        const QString max = QString::number(m.maxDiameter);
        // Item 0 has its own shorter wording, and this relies on refuse not coming back, since the
        // general message follows directly below.
        if (item == 0) run.refuse(u"Максимальный диаметр "_s + max + u" мм."_s);
        const QString equals = item == 1 ? u"D="_s : item == 5 || item == 12 ? u"D ="_s : u"D = "_s;
        run.refuse(u"Максимальный диаметр из данного материала "_s + equals + max + u" мм."_s);
    }
}

// Prices one order in a fixed sequence: check the inputs, take the row, choose the sheet, price
// accessories and ends, then fill the main row from their sums. The refusals written here all
// stand before takeTargetRow, so an order they reject has not taken a row yet.
void priceDamper(Calculation& run, const Panel& p)
{
    run.checkBan();
    const int item = run.itemIndex(p.material);
    // Texts are tested for being empty before they are read as numbers, and list indexes for being
    // negative before they index the material and end tables. The discount is not required and may
    // stay blank.
    if (run.text(p.diameter).isEmpty() || (p.nonStandard && run.text(p.length).isEmpty()) || run.text(p.quantity).isEmpty()
        || item < 0 || run.itemIndex(p.end1) < 0 || run.itemIndex(p.end2) < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkGalvanisedPurchases(run);
    const double d = run.number(p.diameter);
    // Millimetres on both panels: a standard damper of D 315 is 365 long. The non-standard panel
    // uses the typed length, which may not fall below the same D + 50 while the limits are on.
    const double lengthMm = p.nonStandard ? run.number(p.length) : d + 50;
    const int n = run.quantity();
    const double nonStandard = p.nonStandard ? run.number(set::nonStandardCoefficient) : 1;
    const auto k = run.priceCoefficients(d);
    // With the limits off, neither the material's diameter range nor the minimum length is
    // enforced.
    if (p.nonStandard && run.limitsOn()) {
        checkDiameter(run, item, d);
        if (lengthMm < d + 50) run.refuse(u"Минимальная длина = "_s + util::genText(d + 50) + u" мм."_s);
    }
    checkRoundDamperEnds(run, p.end1, p.end2, d);
    run.takeTargetRow();

    const DamperMaterial& m = kDamperMaterials[item];
    // A material thickness of 0 leaves the choice to chooseSheet, so everything below uses the
    // returned sheet.thickness and not the one in the material table.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    const double t = sheet.thickness;
    // The automatic stainless sheet is thin up to 1 mm on the non-standard panel, and welded from 1 mm.
    const bool automatic = m.metal == Metal::Stainless && m.thickness == 0;
    // The two conditions overlap at exactly 1 mm: automatic stainless of that thickness on the
    // non-standard panel counts as both thin and welded. On the standard panel thin comes straight
    // from the material table and welded is false, so the weld rate there is 0.
    const bool thin = p.nonStandard && automatic ? t <= 1 : m.thin;
    const bool welded = p.nonStandard && (automatic ? t >= 1 : m.welded);

    // An accessory brings two figures that must not be mixed: unitPrice goes into the price of one
    // damper, while cost is added as it stands to the cost of the whole quantity.
    const Accessory rivets = addRivets(run, m.rivets, t, n);
    const Accessory unit = addControlUnit(run, d, run.text(p.diameter), n, thin, false);
    const double weldRate = !welded ? 0
                                    : run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                             : set::flangeWeldSteelPerMetre);
    const RoundEnds e = priceRoundDamperEnds(run, p.end1, p.end2,
                                             {run.text(p.diameter), run.text(p.quantity), run.text(p.discount), thin, weldRate});

    Row& row = run.mainRow();
    const QString tt = util::genText(t);
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    if (p.nonStandard) row.set(col::PanelKind, u"n"_s);
    // The name joins the hidden label's caption with the labels of both ends, which are known only
    // after priceRoundDamperEnds has run.
    row.set(col::Name, run[p.name].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(p.diameter));
    row.setGen(col::Length, lengthMm);
    e.angles.write(row, false);

    const double dm = d / 1000, l = lengthMm / 1000;
    // Square metres for one damper: two disc faces (6.28 is twice 3.14), the shell, and a fixed
    // addition. For D 315 and length 365 that is 0.156 + 0.361 + 0.037, about 0.554.
    const double area = (dm / 2) * (dm / 2) * 6.28 + 3.14 * dm * l + 0.037;
    const double waste = run.coefficients().WasteRoundFitting;
    const int labour = e.labour + run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const double small = run.smallDiameterWork(d);

    // Both stay 0 when the galvanised tables have no entry for this thickness text; the lookups
    // return a pointer that has to be tested before use.
    double perM2 = 0, work = 0;
    if (m.metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) perM2 = run.number(g->roundPerM2);
        if (const DamperPrices* g = damperPrices(tt)) work = run.number(g->damperWork) * small;
    } else {
        perM2 = gridPrice(fittingsPriceGrid(run, m.metal), tt, 1);
        // Stainless work is scaled by the small-diameter factor on both panels, steel work only on
        // the standard one.
        work = m.metal == Metal::Stainless ? run.number(set::damperWork1) * run.coefficients().StainlessWorkCoef * small
                                           : run.number(set::roundFittingWork0_9To1) * (p.nonStandard ? 1 : small);
    }
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // A galvanised thickness without damper prices gives a price and cost of 0, but the row is
    // still written with its area, weight data and labour.
    const bool priced = m.metal != Metal::Galvanised || damperPrices(tt);
    // Price of one damper before the retail factor. The non-standard and metal coefficients apply
    // to the sheet part only, not to work, ends or accessories. Rounding here and again after the
    // retail factor matters: 1000.4 at a factor of 1.5 gives 1500, while rounding once would give
    // 1501.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * nonStandard * k.of(m.metal) + work + e.sealPrice
                                                              + e.flangingCharge + unit.unitPrice + rivets.unitPrice + e.weldingCharge));
    // The flange price and the labour share are added after the retail factor, so they are not
    // multiplied by it.
    const double price = priced ? static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice)) : 0;
    // Cost covers all n pieces, unlike the price. Waste enlarges the sheet's weight but not the
    // area the tax is charged on.
    const double cost = !priced ? 0
                                : purchase.pricePerKg * area * n * waste * sheetDensity(m.metal) * t + e.flangeCost
                                      + e.sealCost + unit.cost + rivets.cost + share.inCost
                                      + run.coefficients().TaxPerM2 * area * n;
    // Area is passed for one piece, whereas volume already includes n. The volume allows 20 mm
    // over the diameter both ways: D 315 by 365 gives 0.335 × 0.335 × 0.365, about 0.041 m³ each.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight,
                      .volume = (dm + 0.02) * (dm + 0.02) * l * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace

const ProductTab kRoundDamperTab{u"TabSheet24", u"Panel24", kControls};
// Shares the page TabSheet24 with the standard tab; only the panel and its controls differ.
const ProductTab kRoundDamperNsTab{u"TabSheet24", u"Panel25", kNsControls};
const CalculatorDecl kRoundDamper{
    .button = Button21,
    .firstInput = LabeledEdit72,
    .snapshot = &kSnapshot,
    .calculate = Button21Click,
    .productId = u"24",
    .productType = kRoundDamperType,
    .picture = u"droskr.jpg",
    .form = {.prices = PlainForm::Gen},
};
const CalculatorDecl kRoundDamperNs{
    .button = Button39,
    .firstInput = LabeledEdit73,
    .snapshot = &kNsSnapshot,
    .calculate = Button39Click,
    .productId = u"25",
    .productType = kRoundDamperType,
    .picture = u"droskr.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kRoundDamperRestore{.tab = &kRoundDamperTab, .calculator = &kRoundDamper,
                                      .panel = PanelChoice::Standard, .radio = u"RadioButton21"};
const RestoreDecl kRoundDamperNsRestore{.tab = &kRoundDamperNsTab, .calculator = &kRoundDamperNs,
                                        .panel = PanelChoice::NonStandard, .radio = u"RadioButton22"};

void Button21Click(Calculation& run)
{
    priceDamper(run, kStandard);
}

void Button39Click(Calculation& run)
{
    priceDamper(run, kNonStandard);
}

// Uses the standard panel's controls, so the length follows from the given diameter. The names go
// in by position: diameter and its text, quantity, material, discount, both ends, button.
std::optional<QStringList> priceListRoundDamper(Workbench& w, const QString& diameter)
{
    return priceListPress(w, {LabeledEdit72, diameter, LabeledEdit74, ComboBox27, Edit24, sComboBox126, sComboBox127, Button21});
}

}  // namespace calc::dampers

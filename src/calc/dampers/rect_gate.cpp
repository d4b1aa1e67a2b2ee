// The rectangular slide gate `TabSheet27` "Шибер прямоугольный": a gate for a duct A x B with a
// connection at each end.
#include "calc/common/calculators.h"
#include "calc/common/rails.h"
#include "calc/common/rect_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/dampers/controls.h"
#include "calc/dampers/damper_parts.h"
#include "calc/dampers/dampers.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::dampers {

namespace col = estimate::col;

namespace {

// The gate takes the rectangular sheet list, not the dampers' own, so its materials carry no rivet
// kind or thin flag.
constexpr auto& kMaterials = kRectSheetMaterials;
constexpr auto kMaterialItems = itemTexts(kMaterials);

constexpr auto kEnds44 = damperEndItems(u"----------");
constexpr auto kEnds45 = damperEndItems(u"-----------");

constexpr int kLeft = 390;  // one column of inputs under their captions
constexpr ControlDecl kControls[] = {
    image(Image27, u"shibpr.jpg", {130, 16, 120, 188}),
    edit(LabeledEdit80, u"Введите А, мм", u"500", {Keys::Size, {LabeledEdit81}}, {kLeft, 4, 100, -1}),
    edit(LabeledEdit81, u"Введите В, мм", u"100", {Keys::Size, {LabeledEdit82}}, {kLeft, 30, 100, -1}),
    edit(LabeledEdit82, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox30}}, {kLeft, 56, 100, -1}),
    list(ComboBox30, u"Материал", kMaterialItems, 0, {Keys::List, {Edit27, Button24}}, {kLeft, 82, 100, -1}),
    edit(Edit27, u"Скидка, %", u"", {Keys::Discount, {Button24}}, {kLeft, 108, 100, -1}),
    button(Button24, u"Расчет", {kLeft, 188, 115, 30}),
    list(sComboBox44, u"Вид соединения 1", kEnds44, 0, {Keys::List, {}}, {kLeft, 134, 160, -1}),
    list(sComboBox45, u"Вид соединения 2", kEnds45, 0, {Keys::List, {}}, {kLeft, 160, 160, -1}),
    hidden(label(Label56, u"Шибер", {})),
};

// There is no length here and no gap left for it: the quantity is 57, not 58 as on the rectangular
// damper, and the zinc list moves to 62 and 64.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit80},
    {56, Field::Text, LabeledEdit81},
    {57, Field::Text, LabeledEdit82, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox30},
    {59, Field::Text, Edit27, Mark::Discount},
    {60, Field::ItemIndex, sComboBox44},
    {61, Field::ItemIndex, sComboBox45},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 62, 64}};

}  // namespace

const ProductTab kRectGateTab{u"TabSheet27", u"sPanel16", kControls};
const CalculatorDecl kRectGate{
    .button = Button24,
    .firstInput = LabeledEdit80,
    .snapshot = &kSnapshot,
    .calculate = Button24Click,
    .productId = u"44",
    .productType = kRectGateType,
    .picture = u"shibpr.jpg",
    .form = {.prices = PlainForm::Gen},
};
// No panel or radio is named, because this tab has a single panel.
const RestoreDecl kRectGateRestore{.tab = &kRectGateTab, .calculator = &kRectGate};

// Follows the same course as priceDamper: checks, sheet, limits, target row, ends, main row. It
// names its controls directly, since it serves one panel, and has no length, non-standard
// coefficient, rivets or control unit.
void Button24Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox30);
    // The material and the ends are checked before their indexes are used on kMaterials and
    // kDamperEnds.
    if (run.text(LabeledEdit80).isEmpty() || run.text(LabeledEdit81).isEmpty() || run.text(LabeledEdit82).isEmpty()
        || item < 0 || !endsChosen(run, sComboBox44, sComboBox45)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit80);
    const double sideB = run.number(LabeledEdit81);
    // The larger side selects the price coefficients and the sheet, so 500 x 100 and 100 x 500
    // agree in these, though not in area.
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size);
    const SheetMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;
    if (run.limitsOn()) {
        if (sideA < 100 || sideB < 100) run.refuse(u"Минимальный размер A,B 100 мм."_s);
        if (sideA > 6000 || sideB > 6000) run.refuse(u"Максимальный размер A,B 6000 мм."_s);
    }
    run.takeTargetRow();
    const int n = run.quantity();

    const int endItems[2] = {run.itemIndex(sComboBox44), run.itemIndex(sComboBox45)};
    const bool flanged = kDamperEnds[endItems[0]].end == RectEnd::Flange || kDamperEnds[endItems[1]].end == RectEnd::Flange;
    // A galvanised gate's flanges are not welded.
    const double weldRate = !flanged || m.metal == Metal::Galvanised
                                ? 0
                                : run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                         : set::flangeWeldSteelPerMetre);
    // The rail figures come back for all n pieces; the code below divides them by n where it needs
    // one gate.
    const RectEnds e = priceRectEnds(run, {&kDamperEnds[endItems[0]], &kDamperEnds[endItems[1]]},
                                     {sideA, sideB, size, n, run.text(LabeledEdit82), run.text(Edit27), t,
                                      m.metal == Metal::Stainless, 0, weldRate});

    Row& row = run.mainRow();
    const QString tt = util::genText(t);
    // The metal text goes in without the full stop that rectDamperMetalText adds for dampers.
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    row.set(col::Name, run[Label56].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit80) + u"x"_s + run.text(LabeledEdit81));

    const double a = sideA / 1000, b = sideB / 1000;
    writeRectEnds(row, e, n);
    // A and B are not interchangeable: 500 x 100 gives 0.2952 + 0.1184 + 0.16 + 0.032 + 0.054 +
    // 0.003 + 0.00102 = 0.664 m2, while 100 x 500 gives 0.530 m2.
    const double area = 3.6 * a * (b + 0.064) + (1.8 * a + 0.025) * (b + 0.028) + 0.32 * a + 0.32 * b + 0.108 * a
                        + 0.03 * b + 0.00102;
    const double waste = run.coefficients().WasteRectFitting;
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    double perM2 = 0, work = 0;
    if (m.metal == Metal::Galvanised) {
        // The sheet price comes from the general galvanised table and the work from the dampers'
        // table; the latter alone decides below whether the gate is priced.
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) perM2 = run.number(g->spigotPrice);
        if (const DamperPrices* g = damperPrices(tt)) work = run.number(g->rectGateWork);
    } else {
        // One grid serves both figures: column 1 is the price per m2, column 2 the work.
        const forms::StringGrid& grid = fittingsPriceGrid(run, m.metal);
        perM2 = gridPrice(grid, tt, 1);
        work = gridPrice(grid, tt, 2);
        // Steel work doubles from 2000 mm: 1999 counts once, 2000 twice. Stainless work takes its
        // coefficient and is not doubled.
        work *= m.metal == Metal::Stainless ? run.coefficients().StainlessWorkCoef : (size >= 2000 ? 2 : 1);
    }
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    const bool priced = m.metal != Metal::Galvanised || damperPrices(tt);
    // The weld is added without asking for the metal, since a galvanised gate's ends were priced
    // with a weld rate of 0. The sum is rounded to a whole amount before the retail factor, as for
    // the damper.
    const double p1 = static_cast<double>(
        util::roundHalfEven(area * perM2 * k.of(m.metal) + e.railPrice / n + work + e.flangingPrice + e.weld));
    const double price = priced ? static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice)) : 0;
    // Built for n gates, while price is for one. An unpriced gate gets 0 here as well, so its row
    // shows no cost without a price.
    const double cost = !priced ? 0
                                : purchase.pricePerKg * area * n * waste * sheetDensity(m.metal) * t + e.railCost
                                      + e.flangeCost + share.inCost + run.coefficients().TaxPerM2 * area * n;
    // The box counts A twice and has a fixed depth of 80 mm: 500 x 100 gives 1.03 * 0.16 * 0.08 =
    // 0.0132 m3 for one gate.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = 0.6 * e.railMetres + e.flangeWeight + 0.07 * e.corners,
                      .volume = (2 * a + 0.03) * (b + 0.06) * 0.08 * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::dampers

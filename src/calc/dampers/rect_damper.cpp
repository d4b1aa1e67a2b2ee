// The rectangular throttle damper `TabSheet26` "Дроссель прямоугольный": a casing A x B with its blade,
// six rivets, a control unit and a connection at each end; on the standard panel `sPanel10` its length
// follows from the smaller side, on the non-standard panel `sPanel40` it is typed.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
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

// The four lists differ in the dashes at position 3 and in nothing else, so an item index means
// the same end in each. endsChosen recognises the separator by kDamperEnds, not by the number of
// dashes.
constexpr auto kEnds32 = damperEndItems(u"------------");
constexpr auto kEnds33 = damperEndItems(u"--------------");
constexpr auto kEnds132 = damperEndItems(u"-----------");
constexpr auto kEnds133 = damperEndItems(u"---------");

constexpr int kLeft = 520;  // one column of inputs under their captions

constexpr ControlDecl kControls[] = {
    edit(LabeledEdit75, u"Введите А, мм", u"100", {Keys::Size, {LabeledEdit76}}, {kLeft, 4, 115, -1}),
    edit(LabeledEdit76, u"Введите В, мм", u"100", {Keys::Size, {LabeledEdit77}}, {kLeft, 30, 115, -1}),
    edit(LabeledEdit77, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox28}}, {kLeft, 56, 115, -1}),
    list(ComboBox28, u"Материал", kDamperMaterialItems, 0, {Keys::List, {Edit25, Button22}}, {kLeft, 82, 115, -1}),
    edit(Edit25, u"Скидка, %", u"", {Keys::Discount, {Button22}}, {kLeft, 108, 115, -1}),
    button(Button22, u"Расчет", {kLeft, 188, 115, 30}),
    list(sComboBox32, u"Вид соединения 1", kEnds32, 0, {Keys::List, {}}, {kLeft, 134, 160, -1}),
    list(sComboBox33, u"Вид соединения 2", kEnds33, 0, {Keys::List, {}}, {kLeft, 160, 160, -1}),
    hidden(label(Label52, u"Дроссель клапан", {})),
};

// The length takes the third line and moves the rest down by one. The initial 200 passes the
// length limit, which is 100 + 60 = 160 for the initial sides.
constexpr ControlDecl kNsControls[] = {
    edit(sEdit142, u"Введите А, мм", u"100", {Keys::Size, {sEdit143}}, {kLeft, 4, 115, -1}),
    edit(sEdit143, u"Введите В, мм", u"100", {Keys::Size, {sEdit146}}, {kLeft, 30, 115, -1}),
    edit(sEdit146, u"Введите L, мм", u"200", {Keys::Size, {sEdit144}}, {kLeft, 56, 115, -1}),
    edit(sEdit144, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox131}}, {kLeft, 82, 115, -1}),
    list(sComboBox131, u"Материал", kDamperMaterialItems, 0, {Keys::List, {sEdit145, sButton20}}, {kLeft, 108, 115, -1}),
    edit(sEdit145, u"Скидка, %", u"", {Keys::Discount, {sButton20}}, {kLeft, 134, 115, -1}),
    list(sComboBox132, u"Вид соединения 1", kEnds132, 0, {Keys::List, {}}, {kLeft, 160, 160, -1}),
    list(sComboBox133, u"Вид соединения 2", kEnds133, 0, {Keys::List, {}}, {kLeft, 186, 160, -1}),
    button(sButton20, u"Расчет", {kLeft, 214, 115, 30}),
    hidden(label(Label8, u"Дроссель клапан", {})),
};

// Number 57 stays free here: the non-standard panel keeps its length there, and the other inputs
// have the same numbers on both panels.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit75},
    {56, Field::Text, LabeledEdit76},
    {58, Field::Text, LabeledEdit77, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox28},
    {60, Field::Text, Edit25, Mark::Discount},
    {61, Field::ItemIndex, sComboBox32},
    {62, Field::ItemIndex, sComboBox33},
};
constexpr SnapshotEntry kNsSnapshotEntries[] = {
    {55, Field::Text, sEdit142},
    {56, Field::Text, sEdit143},
    {57, Field::Text, sEdit146},
    {58, Field::Text, sEdit144, Mark::Quantity},
    {59, Field::ItemIndex, sComboBox131},
    {60, Field::Text, sEdit145, Mark::Discount},
    {61, Field::ItemIndex, sComboBox132},
    {62, Field::ItemIndex, sComboBox133},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 63, 65}};
const Snapshot kNsSnapshot{kNsSnapshotEntries, {ZincList::Fittings, 63, 65}};

// The inputs of one panel; a non-standard panel has its length.
struct Panel {
    // length is empty on the standard panel and may be read only where nonStandard is set.
    EditName a, b, length, quantity, discount;
    ListName material, end1, end2;
    LabelName name;
    bool nonStandard;
};
// The names are positional in the order of Panel's fields; two edits swapped here would still
// compile and feed, say, the discount into the quantity.
constexpr Panel kStandard{LabeledEdit75, LabeledEdit76, {}, LabeledEdit77, Edit25, ComboBox28, sComboBox32, sComboBox33,
                          Label52, false};
constexpr Panel kNonStandard{sEdit142, sEdit143, sEdit146, sEdit144, sEdit145, sComboBox131, sComboBox132, sComboBox133,
                             Label8, true};

// Both panels run through here. Inputs are checked first, then the sheet is chosen and the limits
// applied; after takeTargetRow the rivets, control unit and ends are priced, and their results
// feed the main row's labour, price and cost. The price is built for one damper, the cost for all
// n.
void priceDamper(Calculation& run, const Panel& p)
{
    run.checkBan();
    const int item = run.itemIndex(p.material);
    // The length is demanded on the non-standard panel alone. A material index below 0 must be
    // refused here, since it indexes kDamperMaterials further down.
    if (run.text(p.a).isEmpty() || run.text(p.b).isEmpty() || (p.nonStandard && run.text(p.length).isEmpty())
        || item < 0 || run.text(p.quantity).isEmpty() || !endsChosen(run, p.end1, p.end2)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(p.a);
    const double sideB = run.number(p.b);
    const double nonStandard = p.nonStandard ? run.number(set::nonStandardCoefficient) : 1;
    const int n = run.quantity();
    // For 300 x 500 smin is 300 and size is 500. The larger side selects the price coefficients,
    // sheet and control unit; the smaller one sets the length, 300 + 60 = 360 mm on the standard
    // panel.
    const int smin = util::roundedInt(std::min(sideA, sideB));
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size);
    const double lengthMm = p.nonStandard ? run.number(p.length) : smin + 60;

    const DamperMaterial& m = kDamperMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;

    // With the limits off these checks are skipped, but a thin-material damper above 3000 mm is
    // still refused by addControlUnit.
    if (run.limitsOn()) {
        if (sideA < 100 || sideB < 100) run.refuse(u"Минимальный размер A,B 100 мм."_s);
        if (sideA > 6000 || sideB > 6000) {
            run.refuse(p.nonStandard && m.thin ? u"Максимальный размер A,B из данного материала 6000 мм."_s
                                               : u"Максимальный размер A,B 6000 мм."_s);
        }
        // The typed length may not fall below what the standard panel would use: for 300 x 500,
        // 359 is refused and 360 passes.
        if (p.nonStandard && lengthMm < smin + 60) {
            run.refuse(u"Минимальная длина = "_s + util::genText(smin + 60) + u" мм."_s);
        }
    }
    run.takeTargetRow();

    const Accessory rivets = addRivets(run, m.rivets, t, n);
    const Accessory unit = addControlUnit(run, size, run.text(sideA >= sideB ? p.a : p.b), n, m.thin, true);
    const int endItems[2] = {run.itemIndex(p.end1), run.itemIndex(p.end2)};
    const bool flanged = kDamperEnds[endItems[0]].end == RectEnd::Flange || kDamperEnds[endItems[1]].end == RectEnd::Flange;
    // A galvanised damper with a flange gets the steel rate too, but its weld result is left out
    // of the price below.
    const double weldRate = !flanged ? 0
                                     : run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                              : set::flangeWeldSteelPerMetre);
    RectEndsOrder order{sideA, sideB, size, n, run.text(p.quantity), run.text(p.discount), t,
                        m.metal == Metal::Stainless, 0, weldRate};
    order.flangingByThickness = p.nonStandard;
    const RectEnds e = priceRectEnds(run, {&kDamperEnds[endItems[0]], &kDamperEnds[endItems[1]]}, order);

    Row& row = run.mainRow();
    const QString tt = util::genText(t);
    row.set(col::Material, rectDamperMetalText(m.metal));
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    if (p.nonStandard) row.set(col::PanelKind, u"n"_s);
    row.set(col::Name, run[p.name].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(p.a) + u"x"_s + run.text(p.b));
    row.setGen(col::Length, lengthMm);

    const double a = sideA / 1000, b = sideB / 1000, l = lengthMm / 1000;
    const double perimeter = 2 * (a + b);
    writeRectEnds(row, e, n);
    // Casing walls, twice the cross-section and a fixed 0.037 m2. For 300 x 500 x 360 that is 1.6
    // * 0.36 + 2 * 0.15 + 0.037 = 0.913 m2.
    const double area = perimeter * l + 2 * a * b + 0.037;
    const double waste = run.coefficients().WasteRectFitting;
    // railMetres covers the whole order, so it is divided by n to get the labour for one damper.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    double perM2 = 0, work = 0, weld = 0;
    if (m.metal == Metal::Galvanised) {
        if (const DamperPrices* g = damperPrices(tt)) {
            perM2 = run.number(g->rectDamperPerM2);
            work = run.number(g->damperWork);
        }
    } else {
        perM2 = gridPrice(fittingsPriceGrid(run, m.metal), tt, 1);
        // Stainless work takes the 1 mm damper rate times its coefficient whatever the thickness;
        // steel work doubles from a larger side of 2000 mm, so 1999 pays once and 2000 twice.
        work = m.metal == Metal::Stainless ? run.number(set::damperWork1) * run.coefficients().StainlessWorkCoef
                                           : run.number(set::rectFittingWork0_9To1) * (size >= 2000 ? 2 : 1);
        weld = e.weld;
    }
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // A galvanised thickness outside the price table still gets its row, but with price and cost
    // 0.
    const bool priced = m.metal != Metal::Galvanised || damperPrices(tt);
    // Rounding here and again below matters: a sum of 1234.4 becomes 1234, and at a retail factor
    // of 1.1 that gives 1357, where a single rounding would give 1358. The non-standard and metal
    // coefficients multiply the sheet part alone.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * nonStandard * k.of(m.metal) + e.railPrice / n
                                                              + work + e.flangingPrice + weld + unit.unitPrice
                                                              + rivets.unitPrice));
    // Flanges and the labour share are added after the retail factor, so it does not multiply
    // them.
    const double price = priced ? static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice)) : 0;
    // Square metres times millimetres times density gives kilograms of sheet, enlarged by waste;
    // the tax is taken on the area without waste. The rail, flange, unit and rivet costs already
    // cover n pieces.
    const double cost = !priced ? 0
                                : purchase.pricePerKg * area * n * waste * sheetDensity(m.metal) * t + e.railCost
                                      + e.flangeCost + unit.cost + rivets.cost + share.inCost
                                      + run.coefficients().TaxPerM2 * area * n;
    // The area goes in for one damper and the volume for n. The box adds 30 mm to A and to B: 0.33
    // * 0.53 * 0.36 = 0.063 m3 for one standard 300 x 500 damper.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = 0.6 * e.railMetres + e.flangeWeight + 0.07 * e.corners,
                      .volume = (a + 0.03) * (b + 0.03) * l * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace

const ProductTab kRectDamperTab{u"TabSheet26", u"sPanel10", kControls};
const ProductTab kRectDamperNsTab{u"TabSheet26", u"sPanel40", kNsControls};
const CalculatorDecl kRectDamper{
    .button = Button22,
    .firstInput = LabeledEdit75,
    .snapshot = &kSnapshot,
    .calculate = Button22Click,
    .productId = u"27",
    .productType = kRectDamperType,
    .picture = u"drospr.jpg",
    .form = {.prices = PlainForm::Gen},
};
const CalculatorDecl kRectDamperNs{
    .button = sButton20,
    .firstInput = sEdit142,
    .snapshot = &kNsSnapshot,
    .calculate = sButton20Click,
    .productId = u"28",
    .productType = kRectDamperType,
    .picture = u"drospr.jpg",
    .form = {.prices = PlainForm::Gen},
};
// The radio must be the one that shows this tab's panel, as paired in kRectSwitch.
const RestoreDecl kRectDamperRestore{.tab = &kRectDamperTab, .calculator = &kRectDamper,
                                     .panel = PanelChoice::Standard, .radio = u"sRadioButton7"};
const RestoreDecl kRectDamperNsRestore{.tab = &kRectDamperNsTab, .calculator = &kRectDamperNs,
                                       .panel = PanelChoice::NonStandard, .radio = u"sRadioButton8"};

void Button22Click(Calculation& run)
{
    priceDamper(run, kStandard);
}

void sButton20Click(Calculation& run)
{
    priceDamper(run, kNonStandard);
}

}  // namespace calc::dampers

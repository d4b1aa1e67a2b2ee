// The deflector `TabSheet25` "Дефлектор": a round duct end on stands under a roof disc, which makes
// draught and keeps out the rain. With `sCheckBox47` ticked its material is chosen from the list;
// unticked (the price lists) the sheet follows the size, and from 811 mm it is made in two parts, a
// black-steel base under a galvanised roof.
#include "calc/common/accessory_rows.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/fasteners.h"
#include "calc/hoods/hoods.h"
#include "calc/hoods/spigot_ends.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace col = estimate::col;

namespace {

// The work price of one deflector: by the thickness (0 the galvanised rule), by the automatic stainless
// sheet (0,5 or 0,8 mm), or the 0,5, 0,7 or 1 mm edit, the last times the coefficient of non-standard
// products for sheet over 1 mm.
enum class Work { ByThickness, StainlessAuto, Half, Seven, One, OneThick };
enum class Fixings { None, Steel, Stainless };
enum class Weld { None, Steel, Stainless };
// One choice of the material list with the rules that follow from it. The first two entries have
// thickness 0 and get their sheet from the diameter in Button26Click.
struct DeflectorMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;  // 0: by the size
    Work work;
    Fixings fixings;   // screws and rivets
    bool groupA;       // the star, seal and flanged edge are made
    Weld weld;         // of a flange
};
// The position in this table is the item index of ComboBox33, and that index is what the snapshot
// stores. Inserting or moving an entry would make stored rows reopen with another material, so new
// ones belong at the end.
constexpr DeflectorMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, Work::ByThickness, Fixings::Steel, true, Weld::None},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, Work::StainlessAuto, Fixings::Stainless, true, Weld::None},
    {u"Сталь 2 мм", Metal::Steel, 2, Work::OneThick, Fixings::None, false, Weld::Steel},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, Work::Half, Fixings::Steel, true, Weld::None},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, Work::Seven, Fixings::Steel, true, Weld::None},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, Work::Seven, Fixings::Steel, true, Weld::None},
    {u"Сталь 1 мм", Metal::Steel, 1, Work::One, Fixings::Steel, true, Weld::None},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, Work::OneThick, Fixings::None, false, Weld::Steel},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, Work::OneThick, Fixings::None, false, Weld::Steel},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, Work::Half, Fixings::Stainless, true, Weld::None},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, Work::Seven, Fixings::Stainless, true, Weld::None},
    {u"Нерж. 1 мм", Metal::Stainless, 1, Work::One, Fixings::None, true, Weld::Stainless},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, Work::OneThick, Fixings::None, false, Weld::Stainless},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, Work::OneThick, Fixings::None, false, Weld::Stainless},
    {u"Нерж. 2 мм", Metal::Stainless, 2, Work::OneThick, Fixings::None, false, Weld::Stainless},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// Feeds the hidden list ComboBox32. The calculation takes the diameter from sEdit359 and does not
// read this list.
constexpr const char16_t* kDiameters[] = {u"100", u"125", u"160", u"200", u"250", u"315", u"355", u"400", u"450", u"500",
                                          u"560", u"630", u"710", u"800", u"900", u"1000", u"1250", u"1400", u"1600"};

constexpr ControlDecl kControls[] = {
    image(Image47, u"deflkr.jpg", {10, 6, 200, 180}),
    label(sLabel655, u"Дефлектор используется для создания тяги\nи защиты от осадков.", {10, 196, 300, 32}),
    edit(sEdit359, u"Введите диаметр, мм", u"100", {Keys::Size, {LabeledEdit87}}, {370, 6, 90, -1}),
    hidden(list(ComboBox32, u"Выберите диаметр", kDiameters, 0, {Keys::ListText, {LabeledEdit87}}, {})),
    edit(LabeledEdit87, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox33, Edit29}}, {370, 30, 90, -1}),
    list(ComboBox33, u"Материал", kMaterialItems, 0, {Keys::List, {Edit29, Button26}}, {370, 54, 150, -1}),
    edit(Edit29, u"Скидка, %", u"", {Keys::Discount, {sComboBox130}}, {370, 78, 90, -1}),
    list(sComboBox130, u"Вид соединения", kDeflectorEndItems, kNoSpigotEnd, {Keys::List, {Button26}}, {370, 102, 160, -1}),
    button(Button26, u"Расчет", {370, 130, 90, -1}),
    hidden(namedInMessages(u"Материал из списка", checkBox(sCheckBox47, u"", {}))),
    hidden(label(Label60, u"Дефлектор", {})),
};

// Both the material and the connection are stored as item indexes, so the order of kMaterials and
// kDeflectorEnds is part of the stored data. The diameter appears twice, as the list's text in 55
// and as the typed text in 65.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, ComboBox32},
    {65, Field::Text, sEdit359},
    {66, Field::Checked, sCheckBox47},
    {57, Field::ItemIndex, ComboBox33},
    {56, Field::Text, LabeledEdit87, Mark::Quantity},
    {58, Field::Text, Edit29, Mark::Discount},
    {59, Field::ItemIndex, sComboBox130},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};
// Rows of older versions keep the diameter in column 55 only and are priced by the chosen material.
constexpr RestoreOverride kOverrides[] = {{65, RestoreRule::ColumnWhenEmpty, nullptr, 65, 55},
                                          {66, RestoreRule::FallbackWhenEmpty, u"-1"}};

// The stands: a switch of the large ones' strips, large and small stands, by the diameter rounded.
struct Stands {
    // Doubles, because they go straight into the area formulas. The switch a is 0 or 1 and is
    // multiplied by b, so strips add area and fasteners just where there are large stands and the
    // switch is on.
    double a, b, c;
};
Stands standsFor(std::int64_t r)
{
    // The bounds are whole numbers because the diameter is rounded first, which leaves no gap
    // between two ranges. For example 200 mm gives four small stands, 400 mm three large ones with
    // strips.
    if (r >= 80 && r <= 199) return {0, 0, 3};
    if (r >= 200 && r <= 299) return {0, 0, 4};
    if (r >= 300 && r <= 315) return {0, 0, 6};
    if (r >= 316 && r <= 630) return {1, 3, 0};
    if (r >= 631 && r <= 800) return {1, 4, 0};
    if (r >= 801 && r <= 1499) return {1, 5, 0};
    if (r >= 1500 && r <= 1600) return {1, 6, 0};
    // Reached below 80 and above 1600 mm, which the limits refuse, so it serves runs with the
    // limits off: one large stand without strips and one small one.
    return {0, 1, 1};
}

// The sheet as priced: one part, or a black-steel base under a galvanised roof.
struct DeflectorSheet {
    // In two parts this reads for example 1,5/1, the base before the slash and the roof after it.
    // Such a text is for display; the base's prices are looked up by its own thickness.
    QString text;        // column 5
    double thickness = 0;  // one part; the base's in two parts
    EditName work;
    bool workTimesThick = false;
    bool twoParts = false;
};

// The graded sheet by the diameter rounded; none outside 1 to 1600 mm.
std::optional<DeflectorSheet> gradedSheet(std::int64_t r)
{
    // The caller rounds halves to even, so 250,5 mm becomes 250 and still takes 0,5 mm sheet,
    // while 251 mm takes 0,7.
    if (r >= 1 && r <= 250) return DeflectorSheet{u"0,5"_s, 0.5, set::deflectorWork0_5};
    if (r >= 251 && r <= 635) return DeflectorSheet{u"0,7"_s, 0.7, set::deflectorWork0_7};
    if (r >= 636 && r <= 810) return DeflectorSheet{u"1"_s, 1, set::deflectorWork1};
    // The two-part sheets use the 1 mm work edit times the non-standard coefficient, whatever the
    // thickness of the base.
    if (r >= 811 && r <= 1490) return DeflectorSheet{u"1,5/1"_s, 1.5, set::deflectorWork1, true, true};
    if (r >= 1491 && r <= 1600) return DeflectorSheet{u"2/1"_s, 2, set::deflectorWork1, true, true};
    // The caller then keeps its default sheet with thickness 0, which it refuses.
    return std::nullopt;
}

// Names the edit that holds the work price without reading it; Button26Click reads it and applies
// the coefficients. The thickness text matters for the automatic stainless sheet and the
// galvanised rule, the other kinds decide by themselves.
EditName workEdit(Work w, const QString& thicknessText)
{
    switch (w) {
    case Work::StainlessAuto: return thicknessText == u"0,5"_s ? set::deflectorWork0_5 : set::deflectorWork0_7;
    case Work::Half: return set::deflectorWork0_5;
    case Work::Seven: return set::deflectorWork0_7;
    // The two kinds share one edit. What sets OneThick apart is the coefficient, which the caller
    // applies through workTimesThick.
    case Work::One:
    case Work::OneThick: return set::deflectorWork1;
    // Galvanised sheet leaves the switch and is sorted by the thickness text below.
    case Work::ByThickness: break;
    }
    if (thicknessText == u"0,45"_s || thicknessText == u"0,5"_s || thicknessText == u"0,55"_s) {
        return set::deflectorWork0_5;
    }
    if (thicknessText == u"0,6"_s || thicknessText == u"0,7"_s) return set::deflectorWork0_7;
    if (thicknessText == u"0,9"_s || thicknessText == u"1"_s) return set::deflectorWork1;
    // An empty name stands for no edit, and the caller takes the work price as 0.
    return {};
}

}  // namespace

const ProductTab kDeflectorTab{u"TabSheet25", u"sPanel9", kControls};
const CalculatorDecl kDeflector{
    .button = Button26,
    .firstInput = sEdit359,
    .snapshot = &kSnapshot,
    .calculate = Button26Click,
    .productId = u"26",
    .productType = kDeflectorCode,
    .picture = u"deflkr.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kDeflectorRestore{.tab = &kDeflectorTab, .calculator = &kDeflector, .overrides = kOverrides};

// Lets the material be picked only while the box is ticked. The selection itself is left as it
// was, and Button26Click reads it in both modes.
void sCheckBox47Click(Workbench& w)
{
    w.combo(ComboBox33.str()).setEnabled(w.check(sCheckBox47.str()).checked());
}

// Prices one deflector order in a fixed sequence: check the input, choose the sheet, read the
// settings, take the target row, write the fastener, screw, rivet, end and part rows, then fill
// the main row with the sums. Figures named as prices are for one deflector, while costs are for
// the whole quantity; mixing the two would charge the quantity twice or not at all.
void Button26Click(Calculation& run)
{
    run.checkBan();
    const bool chosen = run.checked(sCheckBox47);
    const int item = run.itemIndex(ComboBox33), connectionItem = run.itemIndex(sComboBox130);
    // A missing material is accepted while the box is unticked and then counts as the first entry.
    // The connection is needed in both modes. The table lookups further down rely on refuse ending
    // the run.
    const bool validItem = item >= 0 && item < static_cast<int>(std::size(kMaterials));
    if (run.text(LabeledEdit87).isEmpty() || run.text(sEdit359).isEmpty() || (chosen && !validItem) || connectionItem < 0
        || connectionItem >= static_cast<int>(std::size(kDeflectorEnds))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(sEdit359);
    const RoundConnection& connection = kDeflectorEnds[connectionItem];
    if (run.limitsOn()) {
        if (d < 80) run.refuse(u"Минимальный диаметр 80 мм."_s);
        if (d > 1600) run.refuse(u"Максимальный диаметр 1600 мм."_s);
        checkRoundConnection(run, connection, 0, d);
    }
    // The list's material picks the price branch, the seal and flanging rules and the weld also in the
    // graded mode, where the list is not asked for.
    const DeflectorMaterial& m = kMaterials[validItem ? item : 0];
    // The size ranges use this rounded value, the area and price formulas the exact one.
    const auto r = util::roundHalfEven(d);
    DeflectorSheet sheet;
    double labourCoefficient = 1;
    if (chosen) {
        // This clears the tick in the settings control itself, so it is a lasting side effect of
        // calculating a material other than galvanised. The graded mode does the same.
        if (m.metal != Metal::Galvanised) run[set::manualZincThickness].setChecked(false);
        double t = m.thickness;
        // Automatic stainless sheet: 315 mm takes 0,5 mm and 400 mm takes 0,8 mm. Outside 1 to
        // 3000 mm the thickness stays 0 and the run is refused below.
        if (m.metal == Metal::Galvanised) t = run.galvanisedThickness(d);
        else if (t == 0) t = r >= 1 && r <= 360 ? 0.5 : r >= 361 && r <= 3000 ? 0.8 : 0;
        sheet.thickness = t;
        // This text is more than a label: the work edit, the price grids and the purchase are
        // looked up by it, so it must have the same form as the thickness texts there.
        sheet.text = util::genText(t);
        sheet.work = workEdit(m.work, sheet.text);
        sheet.workTimesThick = m.work == Work::OneThick;
        // Scales just the labour by area; the labour of the end is added without it. In the graded
        // mode the factor stays 1.
        labourCoefficient = m.metal == Metal::Stainless ? run.number(set::stainlessPayrollCoefficient)
                            : m.metal == Metal::Steel   ? run.number(set::steelPayrollCoefficient)
                                                        : 1;
    } else {
        run[set::manualZincThickness].setChecked(false);
        if (const auto graded = gradedSheet(r)) sheet = *graded;
    }
    // Catches every way of ending up without a sheet in one place, before a price is looked up or
    // a row is written.
    if (sheet.thickness == 0) run.refuse(u"Нет толщины листа для диаметра "_s + util::genText(d) + u" мм."_s);
    const Metal priceMetal = sheet.twoParts ? Metal::Steel : m.metal;
    // The graded mode names the star, seal and flanged edge by the size, up to 799 mm.
    const bool named = chosen ? m.groupA : r <= 799;
    const Fixings fixings = chosen ? m.fixings : Fixings::Steel;

    // Everything the rows take from the settings is read before the first row is begun.
    const FastenerSet set = galvanisedM8(run);
    const double k98 = run.smallDiameterWork(d);
    double work = sheet.work.name ? run.number(sheet.work) : 0;
    // Applies to chosen sheets marked OneThick and to both two-part sheets. Stainless sheet in one
    // part is multiplied by its own work coefficient after this.
    if (sheet.workTimesThick) work *= run.number(set::nonStandardCoefficient);
    if (!sheet.twoParts && priceMetal == Metal::Stainless) work *= run.coefficients().StainlessWorkCoef;
    double perM2 = 0;
    Purchase purchase;
    double basePerM2 = 0, roofPerM2 = 0, roofPerKg = 0, baseWeldRate = 0;
    Purchase basePurchase;
    // The two parts are priced apart. At 1000 mm the base is looked up as 1,5 in the steel grids,
    // while the roof takes the settings of 1 mm galvanised sheet. The welding rate read here is
    // for the base's seams, not for a flange.
    if (sheet.twoParts) {
        const QString tb = util::genText(sheet.thickness);
        basePerM2 = gridPrice(run[set::steelFittingPrices], tb, 1);
        basePurchase = purchaseRow(run, set::steelSheetPurchase, tb);
        roofPerM2 = run.number(set::roundFittingGalvanised1PerM2);
        roofPerKg = run.number(set::galvanisedSheet1PurchasePerKg);
        baseWeldRate = gridPrice(run[set::weldingPerMetre], tb, 1);
    } else if (priceMetal == Metal::Galvanised) {
        // A thickness text without galvanised prices gives a null pointer; the price and the
        // purchase then keep their zero defaults.
        if (const GalvanisedPrices* g = galvanisedPrices(sheet.text)) {
            perM2 = run.number(g->roundPerM2);
            purchase = galvanisedPurchase(run, sheet.text);
        }
    } else {
        perM2 = gridPrice(fittingsPriceGrid(run, priceMetal), sheet.text, 1);
        purchase = sheetPurchase(run, priceMetal, sheet.text);
    }
    // Welding is charged for a flange connection that has no label of its own, and then by the
    // weld kind of the material in the list. Any other connection gives 0.
    const double weldRate = connection.end != RoundEnd::Flange || connection.label ? 0
                            : m.weld == Weld::Steel     ? run.number(set::flangeWeldSteelPerMetre)
                            : m.weld == Weld::Stainless ? run.number(set::flangeWeldStainlessPerMetre)
                                                        : 0;
    const double edgeRate = run.number(set::roundFlangingPerMetre);
    // The refusals written out in this function all lie above this point, so none of them can
    // strike once the target row is taken.
    run.takeTargetRow();

    const int q = run.quantity();
    const double dm = d / 1000;
    const Stands st = standsFor(r);
    // Fasteners for one deflector. At 200 mm 2 x 4 = 8; at 400 mm 3 x 3 + 6 x 1 x 3 = 27, so an
    // order of two needs 54. Screws and rivets use the same number.
    const int n = static_cast<int>(util::roundHalfEven(2 * st.c + 3 * st.b + 6 * st.a * st.b));
    writeFastenerRow(run, set, q * n);
    double fixingsPrice = 0, fixingsCost = 0;
    // The price adds n times the unit price, for one deflector, but the cost is taken whole from
    // the row, which was written for the full quantity. That is why fixingsCost is not multiplied
    // by the quantity later.
    if (fixings != Fixings::None) {
        const Row& screws = AddScrewLine(run, n, q);
        fixingsPrice += n * screws.number(col::UnitPrice);
        fixingsCost += screws.number(col::Cost);
        const Row& rivets = AddRivetLine(run, fixings == Fixings::Steel ? u"Stal"_s : u"Nerg"_s, n, q);
        fixingsPrice += n * rivets.number(col::UnitPrice);
        fixingsCost += rivets.number(col::Cost);
    }
    RoundEnds end;
    // Cleared first because the switch below leaves the flange's label to priceRoundEnd, while
    // each other connection gets its label here.
    end.labels[0].clear();
    RoundEndsOrder order{run.text(sEdit359), run.text(LabeledEdit87), run.text(Edit29), m.groupA};
    order.edgeRate = edgeRate;
    priceRoundEnd(run, connection, 0, order, end);
    // In the graded mode a star at 799 mm is named, at 800 mm the row shows a dash. The switch
    // changes the label alone, not what priceRoundEnd has charged.
    switch (connection.end) {
    case RoundEnd::Star: end.labels[0] = named ? u"зв."_s : u"-"_s; break;
    case RoundEnd::Seal: end.labels[0] = named ? u"упл."_s : u"-"_s; break;
    case RoundEnd::FlangedEdge: end.labels[0] = named ? u"отб."_s : u"-"_s; break;
    case RoundEnd::Flange: break;
    default: end.labels[0] = u"-"_s; break;
    }
    // With a diameter of 400 mm the rate is multiplied by 0,4 x 12,56 = 5,024. In two parts the
    // base's seams are added to this sum.
    double weld = weldRate * dm * 12.56;

    // Areas in m2 from the diameter in metres. For 1000 mm with five large stands: a1 = 4,71, a2 =
    // 3,454, a3 = 4,84 and a4 = 1,68.
    const double a1 = 3.14 * 1.5 * dm * dm, a2 = 3.14 * 1.1 * dm * dm;
    const double a3 = 0.7 * 1.4 * dm * dm * st.c + 0.8 * 1.21 * dm * dm * st.b;
    const double a4 = (1.1 * dm + dm) * 0.08 * 2 * st.b * st.a;
    // A disc of 1,8 diameters across. At 1000 mm it is 2,5434 m2, which brings the base's 14,684
    // m2 to 17,2274 m2 in all.
    const double roof = 3.14 * (1.8 * dm / 2) * (1.8 * dm / 2);
    const double area = a1 + a2 + a3 + a4 + roof, baseArea = a1 + a2 + a3 + a4;
    const double waste = run.coefficients().WasteRoundFitting;

    double sheetPart = 0, sheetCost = 0, weightPerArea = 0;
    if (sheet.twoParts) {
        // At 1000 mm this adds 2,8 times the rate for the base's thickness.
        weld += (1.6 * dm + 1.2 * dm) * baseWeldRate;
        const double tb = sheet.thickness;
        // Their price per m2 is written with fewer digits than other rows'.
        Row& base = run.writeAccessoryRow({.name = u"Дефлектор(основание)"_s,
                                           .size = u"Ф"_s + run.text(sEdit359),
                                           .material = u"Сталь"_s,
                                           .thickness = util::genText(tb),
                                           .quantity = run.text(LabeledEdit87),
                                           .areas = AccessoryAreas::fixed(baseArea, q * baseArea, q * baseArea * waste),
                                           .unitPrice = baseArea * basePerM2,
                                           .totalPrice = q * baseArea * basePerM2,
                                           .unitForm = PlainForm::Int,
                                           .totalForm = PlainForm::Int,
                                           .cost = q * tb * basePurchase.pricePerKg * baseArea * waste * 8.0,
                                           .weights = AccessoryWeights{tb * baseArea * q * 8.0, tb * baseArea * q * waste * 8.0,
                                                                       tb * baseArea * q * 8.0},
                                           .materialClass = u"1011"_s,
                                           .productType = u"10022"_s,
                                           .materialCode = basePurchase.materialCode});
        // Worked out from the columns that writeAccessoryRow has just filled, so it has to come
        // after that call.
        base.setFixed(col::PerSquareMetre, ratio(base.number(col::DiscountedTotal), base.number(col::AreaTotal)), 5, 2);
        // The roof is 1 mm thick throughout, so its cost and weights leave the thickness factor
        // out. A different roof sheet would need that factor as well as its own prices and code.
        Row& top = run.writeAccessoryRow({.name = u"Дефлектор(крыша)"_s,
                                          .size = u"Ф"_s + run.text(sEdit359),
                                          .material = u"Оцин"_s,
                                          .thickness = u"1"_s,
                                          .quantity = run.text(LabeledEdit87),
                                          .areas = AccessoryAreas::fixed(roof, q * roof, q * roof * waste),
                                          .unitPrice = roof * roofPerM2,
                                          .totalPrice = q * roof * roofPerM2,
                                          .unitForm = PlainForm::Int,
                                          .totalForm = PlainForm::Int,
                                          .cost = q * roofPerKg * roof * waste * 7.85,
                                          .weights = AccessoryWeights{roof * q * 7.85, roof * q * waste * 7.85, roof * q * 7.85},
                                          .materialClass = u"1000"_s,
                                          .productType = u"10013"_s,
                                          .materialCode = u"00002487"_s});
        top.setFixed(col::PerSquareMetre, ratio(top.number(col::DiscountedTotal), top.number(col::AreaTotal)), 4, 2);
        // No price coefficient is applied to the two parts; the one-part branch multiplies by the
        // coefficient of its metal.
        sheetPart = baseArea * basePerM2 + roof * roofPerM2;
        sheetCost = (tb * basePurchase.pricePerKg * baseArea * waste * 8.0 + roofPerKg * roof * waste * 7.85) * q;
        // Kilograms per m2 averaged over both parts. At 1000 mm: (1,5 x 14,684 x 8 + 2,5434 x
        // 7,85) / 17,2274, about 11,39.
        weightPerArea = (tb * baseArea * 8.0 + roof * 7.85) / area;
    } else {
        const double coefficient = run.priceCoefficients(d).of(priceMetal);
        const double density = sheet.thickness > 0 && chosen ? sheetDensity(priceMetal) : 7.85;
        sheetPart = area * perM2 * coefficient;
        sheetCost = purchase.pricePerKg * q * area * waste * density * sheet.thickness;
        weightPerArea = sheet.thickness * density;
    }
    const int labour = end.labour + run.labourCost(u"8"_s, d, area, labourCoefficient);
    const LabourShare share = run.labourShare(labour, q);
    const double extras = end.sealPrice + end.flangingCharge + n * set.price + fixingsPrice;
    // Rounded to a whole number before the retail factor and again after it. With p1 = 1234, a
    // factor of 1,1 and a flange of 50 the second rounding turns 1407,4 into 1407. The flange
    // price is not multiplied by the factor, and the labour share is added unrounded.
    const double p1 = static_cast<double>(util::roundHalfEven(sheetPart + work * k98 + weld + extras));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + end.flangePrice)) + share.inPrice;
    const double cost = sheetCost + end.flangeCost + end.sealCost + n * set.cost * q + fixingsCost + share.inCost
                        + run.coefficients().TaxPerM2 * q * area;

    Row& row = run.mainRow();
    row.set(col::Name, run[Label60].caption() + u" "_s + end.labels[0]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit359));
    row.set(col::Material, sheet.twoParts ? u"Ст/Оц"_s : chosen ? QString::fromUtf16(metalText(m.metal)) : u"Оцин"_s);
    row.set(col::Thickness, sheet.text);
    end.angles.write(row, false);
    // With two metals in one product no single class or code fits, so the main row gets collective
    // values and the rows of the base and the roof carry the real ones.
    row.set(col::MaterialClass, sheet.twoParts ? u"9995"_s
                                : chosen       ? QString::number(materialClass(Family::RoundFitting, m.metal))
                                               : u"1000"_s);
    row.set(col::MaterialCode, sheet.twoParts ? u"99999999"_s : purchase.materialCode);
    // The density passed is already the weight per m2, so the thickness is given as 1; the real
    // thickness would be counted twice. The volume is for the whole order: at 400 mm 0,8 x 0,8 x
    // 1,04 = 0,6656 m3 a piece.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = 1,
                      .density = weightPerArea,
                      .extraWeight = end.flangeWeight,
                      .volume = (2 * dm) * (2 * dm) * (1.1 * dm + 1.5 * dm) * q,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::hoods

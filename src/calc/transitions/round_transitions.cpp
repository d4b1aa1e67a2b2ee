// The round transition `TabSheet7` "Переход круглый": from D to d, on the standard panel between
// standard diameters over 300 mm, on the non-standard one over a free length with a least length by
// material and type; a connection at each end.
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/metal.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/transitions/controls.h"
#include "calc/transitions/transition_ends.h"
#include "calc/transitions/transitions.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::transitions {

namespace col = estimate::col;

namespace {

// A material item: metal and sheet (0: by the size), the text of column 4, whether the star, the
// seal and the flanged edge are made on it, the least diameter of the non-standard panel, whether
// its flanges are welded on, and whether the least length is the fixed 40 mm of thick sheet.
struct RoundMaterial {
    const char16_t* text;
    Metal metal;
    // Besides the real sheets and 0, the value -1 marks the dashed separator row of the standard
    // list, which priceStandardRoundTransition refuses as missing input.
    double thickness;
    const char16_t* word;
    // Passed on to the pricing of both ends. For the automatic stainless item of the non-standard
    // panel the chosen thickness decides instead of this field.
    bool thinEnds;
    // In mm, and checked against both D and d. It is 0 throughout the standard table, where the
    // diameters come from fixed lists.
    int minimum;
    // Read on the non-standard panel alone, where it switches the flange welding rate on; the
    // standard panel passes a rate of 0.
    bool welded;
    // Makes RoundTransitionLength return 40 before it looks at the diameters.
    bool thick;
};

// The item index of ComboBox16 is the index into this table, and the snapshot keeps that index
// under 59. Moving or inserting a row therefore changes what an already stored index means; a new
// material belongs at the end.
constexpr RoundMaterial kStandardMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, u"Оцин.", true, 0, false, false},
    {u"Нержавейка", Metal::Stainless, 0, u"Нерж.", true, 0, false, false},
    {u"----------------", Metal::Galvanised, -1, u"", false, 0, false, false},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, u"Сталь", true, 0, false, false},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, u"Сталь", true, 0, false, false},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, u"Сталь", true, 0, false, false},
    {u"Сталь 1 мм", Metal::Steel, 1, u"Сталь", true, 0, false, false},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, u"Сталь", false, 0, false, false},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, u"Сталь", false, 0, false, false},
    {u"Сталь 2 мм", Metal::Steel, 2, u"Сталь", false, 0, false, false},
    {u"Сталь 3 мм", Metal::Steel, 3, u"Сталь", false, 0, false, false},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, u"Нерж.", true, 0, false, false},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, u"Нерж.", true, 0, false, false},
    {u"Нерж. 1 мм", Metal::Stainless, 1, u"Нерж.", true, 0, false, false},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, u"Нерж.", false, 0, false, false},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, u"Нерж.", false, 0, false, false},
    {u"Нерж. 2 мм", Metal::Stainless, 2, u"Нерж.", false, 0, false, false},
};
// Built from the table itself, so the list and the rows it selects cannot drift apart.
constexpr auto kStandardMaterialItems = itemTexts(kStandardMaterials);

// The automatic stainless item's joints, welding and length follow its thickness (1 mm and more).
constexpr RoundMaterial kNsMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, u"Оцин", true, 60, false, false},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, u"Нерж", true, 60, false, false},
    {u"Сталь 2 мм", Metal::Steel, 2, u"Сталь", false, 130, true, true},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, u"Сталь", true, 60, false, false},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, u"Сталь", true, 60, false, false},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, u"Сталь", true, 60, false, false},
    {u"Сталь 1 мм", Metal::Steel, 1, u"Сталь", true, 60, true, true},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, u"Сталь", false, 130, true, true},
    {u"Сталь 3 мм", Metal::Steel, 3, u"Сталь", false, 130, true, true},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, u"Нерж.", true, 60, false, false},
    {u"Нерж. 1 мм", Metal::Stainless, 1, u"Нерж.", true, 60, true, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, u"Нерж.", false, 60, true, true},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, u"Нерж.", false, 130, true, true},
    {u"Нерж. 2 мм", Metal::Stainless, 2, u"Нерж.", false, 130, true, true},
    {u"Нерж. 3 мм", Metal::Stainless, 3, u"Нерж.", false, 130, true, true},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, u"Нерж.", true, 60, false, false},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, u"Сталь", false, 60, true, true},
};
// The order differs from the standard table, so an index is valid for its own panel only: item 2
// is the separator there and "Сталь 2 мм" here. TransitionShellOrder::material is also an index
// into this table.
constexpr auto kNsMaterialItems = itemTexts(kNsMaterials);

// Both lists run through the same series, this one a step ahead: index 0 pairs 110 with 100, the
// last index 1250 with 1120. The lists still allow D below d, so priceStandardRoundTransition
// compares the two.
constexpr const char16_t* kBigDiameters[] = {u"110", u"125", u"140", u"150", u"160", u"180", u"200", u"225",
                                             u"250", u"280", u"315", u"355", u"400", u"450", u"500", u"560",
                                             u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};
constexpr const char16_t* kSmallDiameters[] = {u"100", u"110", u"125", u"140", u"150", u"160", u"180", u"200",
                                               u"225", u"250", u"280", u"315", u"355", u"400", u"450", u"500",
                                               u"560", u"630", u"710", u"800", u"900", u"1000", u"1120"};
// The item index is the zero-based type: it picks the picture number (index + 1) and, on the
// non-standard panel, the slope used for the least length.
constexpr const char16_t* kTwoTypes[] = {u"Тип 1", u"Тип 2"};

// The flag name is the one runRoundTransitionShell puts into its call and priceNsRoundTransition
// tests against 0, so the three places have to agree.
constexpr CallMode kShellModes[] = {{u"TolUPer", 1}, {u"TolUPer", 2}};

// The defaults give a valid pair: index 1 of the large list is 125 and index 0 of the small one is
// 100. The hidden Label25 holds the word that begins the name of the row.
constexpr ControlDecl kControls[] = {
    list(ComboBox14, u"Выберите диаметр (D)", kBigDiameters, 1, {Keys::ListText, {ComboBox15}}, {170, 6, 90, -1}),
    list(ComboBox15, u"Выберите диаметр (d)", kSmallDiameters, 0, {Keys::ListText, {LabeledEdit22}}, {170, 30, 90, -1}),
    edit(LabeledEdit22, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox16}}, {170, 54, 90, -1}),
    list(ComboBox16, u"Материал", kStandardMaterialItems, 0, {Keys::List, {Edit13, Button10}}, {170, 78, 150, -1}),
    edit(Edit13, u"Скидка, %", u"", {Keys::Discount, {Button10}}, {170, 102, 90, -1}),
    list(sComboBox107, u"Вид соединения 1", kRoundTransitionEndItems, kNoRoundTransitionEnd, {Keys::Locked, {}},
         {170, 126, 160, -1}),
    list(sComboBox108, u"Вид соединения 2", kRoundTransitionEndItems, kNoRoundTransitionEnd, {Keys::Locked, {}},
         {170, 150, 160, -1}),
    button(Button10, u"Расчет", {170, 174, 90, -1}),
    hidden(label(Label25, u"Переход", {})),
};

// The default sizes pass the limits: for 130 and 110 with type 1 the slope gives 30 mm, the floor
// raises it to 50, and the length is 150. Label26 supplies the first word of the name, as Label25
// does on the standard panel.
constexpr ControlDecl kNsControls[] = {
    edit(LabeledEdit23, u"Введите D, мм", u"130", {Keys::Size, {LabeledEdit24}}, {170, 6, 90, -1}),
    edit(LabeledEdit24, u"Введите d, мм", u"110", {Keys::Size, {LabeledEdit25}}, {170, 30, 90, -1}),
    edit(LabeledEdit25, u"Введите L, мм", u"150", {Keys::Size, {LabeledEdit26}}, {170, 54, 90, -1}),
    edit(LabeledEdit26, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox17}}, {170, 78, 90, -1}),
    list(ComboBox17, u"Материал", kNsMaterialItems, 0, {Keys::List, {Edit14, Button11}}, {170, 102, 150, -1}),
    edit(Edit14, u"Скидка, %", u"", {Keys::Discount, {Button11}}, {170, 126, 90, -1}),
    list(sComboBox109, u"Вид соединения 1", kRoundTransitionEndItems, kNoRoundTransitionEnd, {Keys::Locked, {}},
         {170, 150, 160, -1}),
    list(sComboBox110, u"Вид соединения 2", kRoundTransitionEndItems, kNoRoundTransitionEnd, {Keys::Locked, {}},
         {170, 174, 160, -1}),
    button(Button11, u"Расчет", {170, 198, 90, -1}),
    hidden(label(Label26, u"Переход", {})),
};

// Each panel has its own type list, sComboBox72 or sComboBox73, and each calculation reads just
// its own. The second starts disabled to match the radio button checked at the start.
constexpr ControlDecl kSwitchControls[] = {
    radio(RadioButton1, u"Стандартный", true, {10, 6, 120, -1}),
    list(sComboBox72, u"", kTwoTypes, 0, {Keys::Locked, {}}, {10, 30, 100, -1}),
    radio(RadioButton2, u"Нестандартный", false, {140, 6, 130, -1}),
    disabled(list(sComboBox73, u"", kTwoTypes, 0, {Keys::Locked, {}}, {140, 30, 100, -1})),
    image(Image10, u"krkrbtip1.gif", {10, 58, 260, 150}),
};

// There is no entry 57, because the length on this panel is the constant 300 mm and not an input.
// The other numbers mean the same as in the non-standard snapshot.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, ComboBox14},        {56, Field::Text, ComboBox15},
    {58, Field::Text, LabeledEdit22, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox16},   {60, Field::Text, Edit13, Mark::Discount},
    {61, Field::ItemIndex, sComboBox107}, {62, Field::ItemIndex, sComboBox108},
    {63, Field::ItemIndex, sComboBox72},
};

// Entry 59 is an index into kNsMaterials here, so a stored value has to go back to the panel it
// was taken from.
constexpr SnapshotEntry kNsSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit23},     {56, Field::Text, LabeledEdit24},
    {57, Field::Text, LabeledEdit25},     {58, Field::Text, LabeledEdit26, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox17},   {60, Field::Text, Edit14, Mark::Discount},
    {61, Field::ItemIndex, sComboBox109}, {62, Field::ItemIndex, sComboBox110},
    {63, Field::ItemIndex, sComboBox73},
};

// What both panels hand to the main row.
struct RoundTransitionRun {
    // The material and the ends are held by reference. The struct is meant to live for a single
    // call of writeRoundTransition, while the caller's table row and sums still exist.
    const RoundMaterial& material;
    Sheet sheet;
    double big, small, length;  // mm
    const RoundEnds& ends;
    // Selects the coefficient on the sheet price, the id of the price coefficients, the source of
    // the stainless work price and the "n" mark in the row.
    bool nonStandard;
    int type;
};

// Turns checked input into the finished row: texts first, then area, unit prices, price, cost, and
// the figures through writeMainRow. Both callers take the target row before they come here. The
// diameters arrive as texts as well as numbers so that the row shows them as they were entered.
void writeRoundTransition(Calculation& run, const RoundTransitionRun& r, const QString& name, const QString& bigText,
                          const QString& smallText)
{
    const Metal metal = r.material.metal;
    // This may be a thickness imposed by a conical or shell call and not the one chooseSheet gave.
    // The row, the price lookups, the weight and the cost all follow it, while the labour
    // coefficient stays that of the chosen sheet.
    const double t = r.sheet.thickness;
    const QString tt = util::genText(t);
    const int n = run.quantity();
    Row& row = run.mainRow();
    row.set(col::Name, name);
    row.set(col::Size1, u"Ф"_s + bigText);
    row.set(col::Size2, u"Ф"_s + smallText);
    row.set(col::Material, QString::fromUtf16(r.material.word));
    row.set(col::Thickness, tt);
    row.setGen(col::Length, r.length);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, metal)));
    if (r.nonStandard) row.set(col::PanelKind, u"n"_s);
    r.ends.angles.write(row, false);

    // Millimetres become metres here; the names without `r.` are in metres from now on.
    const double big = r.big / 1000, small = r.small / 1000, l = r.length / 1000;
    // The collar is chosen by D alone and the same width is used at both ends.
    const double k = roundCollar(r.big);
    // The side of a truncated cone, pi x slant height x (R + r), plus a collar strip round each
    // end. For D 130, d 110 and L 150 the slant is sqrt(0.01² + 0.15²), about 0.1503, which gives
    // about 0.0566 m² plus 0.7536 x k. The difference of the radii is squared, so D below d,
    // possible with the limits off, still gives a positive area.
    const double area = 3.14 * std::sqrt((big / 2 - small / 2) * (big / 2 - small / 2) + l * l) * (big / 2 + small / 2)
                        + (3.14 * big + 3.14 * small) * k;

    // Both stay 0 when galvanisedPrices has no entry for the thickness, hence the initial values.
    double perM2 = 0, work = 0;
    if (metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->roundPerM2);
            work = run.number(g->roundWork);
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
        perM2 = gridPrice(grid, tt, 1);
        // Steel on either panel and non-standard stainless take the work from the grid row of the
        // thickness. Standard stainless takes one setting for every thickness. The stainless
        // coefficient below applies to both stainless cases.
        work =
            metal == Metal::Steel || r.nonStandard ? gridPrice(grid, tt, 2) : run.number(set::roundFittingWork0_9To1);
        if (metal == Metal::Stainless) work *= run.coefficients().StainlessWorkCoef;
    }
    const Purchase purchase = sheetPurchase(run, metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // Raises the sheet part of the price alone; work, seals, flanging and welding are not
    // multiplied by it.
    const double sheetFactor = r.nonStandard ? run.number(set::nonStandardCoefficient) : 1.0;
    // The transition's own coefficients also where the conical ending runs it under its id.
    const double coefficient = run.priceCoefficients(r.big, r.nonStandard ? u"6"_s : u"5"_s).of(metal);
    // Galvanised pieces carry no welding charge, whatever the ends have summed up.
    const double welding = metal == Metal::Galvanised ? 0 : r.ends.weldingCharge;
    const int labour = r.ends.labour + run.labourCost(u"6"_s, r.big, area, r.sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The first of two roundings, both half to even: 1002.5 becomes 1002 before the retail factor
    // is applied. Merging them into one would change prices. The smaller diameter is taken with
    // min because D may be below d when the limits are off.
    const double p1 = static_cast<double>(util::roundHalfEven(
        sheetFactor * area * perM2 * coefficient + work * run.smallDiameterWork(std::min(r.big, r.small))
        + r.ends.sealPrice + r.ends.flangingCharge + welding));
    // The flanges and the labour share are added after the retail factor, so they are not marked
    // up by it.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + r.ends.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(metal);
    // The area is multiplied by the quantity here, unlike in the price above. The ends' costs and
    // the labour share go in as they were returned, without a further factor n.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + r.ends.flangeCost + r.ends.sealCost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;
    // The volume is that of a box D x D with both collars added to the length, times the quantity.
    // Type index 1 gives the picture krkrbtip2.gif.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = r.ends.flangeWeight,
                      .volume = big * big * (l + 2 * k) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = u"krkrbtip"_s + QString::number(r.type + 1) + u".gif"_s});
}

// Both ends, the large one first; `rate` is the welding of a flange per metre of circumference.
RoundEnds priceEnds(Calculation& run, const RoundConnection* ends[2], const QString diameters[2], bool thinEnds,
                    double rate, EditName quantity, EditName discount)
{
    // One object collects both ends: priceRoundEnd receives it by reference twice, and the callers
    // later read labels[0] for D and labels[1] for d.
    RoundEnds sums;
    for (int end : {0, 1}) {
        // The quantity and discount fields are named by the caller because each panel has its own
        // edits.
        RoundEndsOrder order{diameters[end], run.text(quantity), run.text(discount), thinEnds};
        order.edgeRate = run.number(set::roundFlangingPerMetre);
        // The 1 mm galvanised flange is not welded on.
        order.flangeWeldRate = ends[end]->label ? 0 : rate;
        priceRoundEnd(run, *ends[end], end, order, sums);
    }
    return sums;
}

const RoundConnection* connection(int item)
{
    // Null stands for nothing selected (-1) as well as for an index past the end. Both pricing
    // functions refuse on null before they dereference the pointers. The bound 23 must follow the
    // length of kRoundTransitionEnds.
    return item >= 0 && item < 23 ? &kRoundTransitionEnds[item] : nullptr;
}

}  // namespace

const RoundConnection& roundTransitionConnection(int item)
{
    // The index is not checked, unlike in connection() above; the caller must pass a valid item.
    return kRoundTransitionEnds[item];
}

// The switch panel and the two input panels all name the same sheet, TabSheet7.
const ProductTab kRoundTransitionSwitch{u"TabSheet7", u"sPanelKrKr", kSwitchControls, forms::Align::Left, 280};
const ProductTab kRoundTransitionTab{u"TabSheet7", u"Panel4", kControls};
const ProductTab kRoundTransitionNsTab{u"TabSheet7", u"Panel5", kNsControls};
const Snapshot kRoundTransitionSnapshot{kSnapshotEntries, {ZincList::Fittings, 64, 66}};
const Snapshot kRoundTransitionNsSnapshot{kNsSnapshotEntries, {ZincList::Fittings, 64, 66}};
// The product ids "5" here and "6" below are also the ids under which writeRoundTransition asks
// for price coefficients, so a change has to be made in both places.
const CalculatorDecl kRoundTransition{
    .button = Button10,
    .firstInput = ComboBox14,
    .snapshot = &kRoundTransitionSnapshot,
    .calculate = Button10Click,
    .productId = u"5",
    .productType = kRoundTransitionCode,
    .picture = u"krkrbtip1.gif",
};
const CalculatorDecl kRoundTransitionNs{
    .button = Button11,
    .firstInput = LabeledEdit23,
    .snapshot = &kRoundTransitionNsSnapshot,
    .calculate = Button11Click,
    .productId = u"6",
    .productType = kRoundTransitionCode,
    .picture = u"krkrbtip1.gif",
    .callModes = kShellModes,
};
// Panel, calculator and radio button belong together: an entry with the wrong calculator would
// read the stored indexes against the other panel's lists.
const RestoreDecl kRoundTransitionRestore{.tab = &kRoundTransitionTab,
                                          .calculator = &kRoundTransition,
                                          .panel = PanelChoice::Standard,
                                          .radio = RadioButton1};
const RestoreDecl kRoundTransitionNsRestore{.tab = &kRoundTransitionNsTab,
                                            .calculator = &kRoundTransitionNs,
                                            .panel = PanelChoice::NonStandard,
                                            .radio = RadioButton2};

// Least length in mm from the current fields of the non-standard panel. It takes the form and not
// a running calculation. The cases go from special to general: no material, thick sheet, automatic
// stainless, then the slope formula.
int RoundTransitionLength(const Workbench& w)
{
    // A size with a fraction (a row may bring one back) counts by its whole millimetres.
    const int big = util::truncatedInt(util::toFloat(w.edit(LabeledEdit23.str()).text()));
    const int small = util::truncatedInt(util::toFloat(w.edit(LabeledEdit24.str()).text()));
    const int item = w.combo(ComboBox17.str()).itemIndex();
    // With no material chosen there is no least length; this also guards the table access below.
    if (item < 0) return 0;
    const RoundMaterial& m = kNsMaterials[item];
    if (m.thick) return 40;
    if (m.metal == Metal::Stainless && m.thickness == 0
        && StainlessThicknessForSize(w, u"k"_s, u"n"_s, big) >= 1.0) {
        // The threshold of 1 mm is the one from which priceNsRoundTransition treats the automatic
        // stainless sheet as welded.
        return 40;
    }
    // (D - d) / 0,4 is (D - d) x 2,5: exact in binary, so the halves round as they should.
    const double raw = (static_cast<double>(big) - small) * (w.combo(sComboBox73.str()).itemIndex() == 1 ? 2.5 : 1.5);
    // For D 400 and d 200 type 1 gives 300 and type 2 gives 500. Small steps, equal diameters and
    // D below d all end at the floor of 50.
    return std::max(50, util::roundedInt(raw));
}

// Prices one shell by filling the non-standard panel and running its calculator as a
// sub-calculation. The material and the ends in the order are item indexes of that panel's lists.
Row& runRoundTransitionShell(Calculation& caller, int shell, const TransitionShellOrder& order)
{
    // Declared before the first field is written, so that it spans all the writes and the run
    // itself.
    const KeptTab kept(caller, kRoundTransitionNs);
    caller[RadioButton2].setChecked(true);
    // A shell is always type 1, whatever type the panel showed before.
    caller[sComboBox73].setItemIndex(0);
    caller[LabeledEdit23].setText(order.big);
    caller[LabeledEdit24].setText(order.small);
    caller[LabeledEdit25].setText(order.length);
    caller[LabeledEdit26].setText(order.quantity);
    caller[ComboBox17].setItemIndex(order.material);
    caller[Edit14].setText(order.discount);
    caller[sComboBox109].setItemIndex(order.ends[0]);
    caller[sComboBox110].setItemIndex(order.ends[1]);
    // The shell number travels as the TolUPer value and must not be 0, or priceNsRoundTransition
    // ignores the thickness sent with it. An empty thickness leaves the sheet chosen by size.
    return caller.runSub(kRoundTransitionNs, {u"TolUPer"_s, shell, order.thickness, true});
}

void Button10Click(Calculation& run)
{
    // An empty ConicalCall means an ordinary run: ban check and limits apply, the name is built
    // from the captions, and no sums are handed back.
    priceStandardRoundTransition(run, {});
}

void Button11Click(Calculation& run)
{
    priceNsRoundTransition(run, {});
}

// All the input checks come before takeTargetRow, so a refused calculation has not taken a row
// yet. The code after each check relies on refuse() not returning: a negative item or a null end
// would otherwise be used below.
void priceStandardRoundTransition(Calculation& run, const ConicalCall& conical)
{
    // A conical call is recognised by its name; it also skips the diameter and connection limits
    // further down.
    if (!conical.name) run.checkBan();
    const int item = run.itemIndex(ComboBox16);
    const RoundConnection* ends[2] = {connection(run.itemIndex(sComboBox107)), connection(run.itemIndex(sComboBox108))};
    // The conical ending puts any diameter into the lists' texts.
    const bool diametersChosen = conical.name ? !run[ComboBox14].text().isEmpty() && !run[ComboBox15].text().isEmpty()
                                              : run.itemIndex(ComboBox14) >= 0 && run.itemIndex(ComboBox15) >= 0;
    if (run.text(LabeledEdit22).isEmpty() || !diametersChosen || item < 0
        || kStandardMaterials[item].thickness < 0 || !ends[0] || !ends[1] || run.itemIndex(sComboBox72) < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    // Needs both pointers, so it has to follow the null check.
    refuseRoundMesh(run, ends);
    const QString diameters[2] = {run[ComboBox14].text(), run[ComboBox15].text()};
    const double big = run.number(ComboBox14), small = run.number(ComboBox15);
    checkGalvanisedPurchases(run);
    if (run.limitsOn() && !conical.name) {
        if (big <= small) run.refuse(u"Диаметр D должен быть больше диаметра d."_s);
        checkRoundConnection(run, *ends[0], 1, big);
        checkRoundConnection(run, *ends[1], 2, small);
    }
    const RoundMaterial& m = kStandardMaterials[item];
    run.takeTargetRow();
    // The zero rate means that welding a flange is never charged on this panel.
    const RoundEnds sums = priceEnds(run, ends, diameters, m.thinEnds, 0, LabeledEdit22, Edit13);
    Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, big);
    // Replaces the thickness alone and must come after chooseSheet, which would otherwise
    // overwrite it.
    if (conical.thickness) sheet.thickness = *conical.thickness;
    const int type = run.itemIndex(sComboBox72);
    // 300 is the fixed length in mm. Without a conical name the text reads "Переход Тип 1 "
    // followed by the two end labels joined by a slash.
    writeRoundTransition(run, {m, sheet, big, small, 300, sums, false, type},
                         conical.name ? QString::fromUtf16(conical.name)
                                      : run[Label25].caption() + u" "_s + run[sComboBox72].text() + u" "_s
                                            + sums.labels[0] + u"/"_s + sums.labels[1],
                         diameters[0], diameters[1]);
    // Gives the conical caller the summed prices and labels of both ends; an ordinary run passes
    // no target.
    if (conical.ends) *conical.ends = sums;
}

void priceNsRoundTransition(Calculation& run, const ConicalCall& conical)
{
    if (!conical.name) run.checkBan();
    const int item = run.itemIndex(ComboBox17);
    const RoundConnection* ends[2] = {connection(run.itemIndex(sComboBox109)), connection(run.itemIndex(sComboBox110))};
    // The edits are tested for text before any of them is read as a number.
    for (EditName e : {LabeledEdit23, LabeledEdit24, LabeledEdit25, LabeledEdit26}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    if (item < 0 || run.itemIndex(sComboBox73) < 0 || !ends[0] || !ends[1]) run.refuse(u"Введены не все данные!"_s);
    refuseRoundMesh(run, ends);
    const double big = run.number(LabeledEdit23), small = run.number(LabeledEdit24), length = run.number(LabeledEdit25);
    const RoundMaterial& m = kNsMaterials[item];
    // The automatic stainless sheet takes joints, welding and the least length by its thickness.
    const double autoThickness =
        m.metal == Metal::Stainless && m.thickness == 0 ? StainlessThicknessForSize(run.form(), u"k"_s, u"n"_s, big) : 0;
    // The automatic sheet counts as thin up to 1 mm and as welded from 1 mm, so exactly 1 mm is
    // both: 0.8 is thin and unwelded, 1.2 is welded and not thin. This agrees with the fixed
    // stainless rows of kNsMaterials.
    const bool thinEnds = m.thickness == 0 && m.metal == Metal::Stainless ? autoThickness <= 1.0 : m.thinEnds;
    const bool welded = m.thickness == 0 && m.metal == Metal::Stainless ? autoThickness >= 1.0 : m.welded;
    checkGalvanisedPurchases(run);
    if (run.limitsOn() && !conical.name) {
        const QString minimum = QString::number(m.minimum);
        const auto smallest = [&](const QString& letter) {
            return m.minimum == 60 ? u"Минимальный диаметр из данного материала "_s + letter + u"=60 мм."_s
                                   : u"Минимальный диаметр "_s + letter + u"="_s + minimum + u" мм."_s;
        };
        // The first failed limit is the one reported. Both diameters may lie from the material's
        // minimum to 3000 inclusive, and D must be strictly larger than d.
        if (big < m.minimum) run.refuse(smallest(u"D"_s));
        if (big > 3000) run.refuse(u"Максимальный диаметр D="_s + u"3000"_s + u" мм."_s);
        // A too small d is named d (the message named D whatever diameter was too small).
        if (small < m.minimum) run.refuse(smallest(u"d"_s));
        if (small > 3000) run.refuse(u"Максимальный диаметр d="_s + u"3000"_s + u" мм."_s);
        if (big <= small) run.refuse(u"Уменьшите диаметр d."_s);
        checkRoundConnection(run, *ends[0], 1, big);
        checkRoundConnection(run, *ends[1], 2, small);
        // Reads the form again instead of taking big and small, so it works on whole millimetres.
        // A length equal to the least one passes: with D 600, d 400 and type 2, 500 is accepted
        // and 499 refused.
        const int least = RoundTransitionLength(run.form());
        if (least > length) run.refuse(u"Минимальная длина L="_s + QString::number(least) + u" мм."_s);
    }
    run.takeTargetRow();
    const QString diameters[2] = {run.text(LabeledEdit23), run.text(LabeledEdit24)};
    // The steel rate serves every welded material that is not stainless; in practice that is
    // steel, as the galvanised row is not marked as welded.
    const double rate = !welded ? 0
                                : run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                         : set::flangeWeldSteelPerMetre);
    const RoundEnds sums = priceEnds(run, ends, diameters, thinEnds, rate, LabeledEdit26, Edit14);
    Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, big);
    // A thickness from a shell call is applied after this one and wins if both are given. Joints
    // and welding were settled above from the material's own thickness and are not reconsidered.
    if (conical.thickness) sheet.thickness = *conical.thickness;
    // A shell of the insulated transition may be given its own thickness.
    if (run.flag(u"TolUPer"_s) != 0 && !run.call().caption.isEmpty()) sheet.thickness = util::toFloat(run.call().caption);
    const int type = run.itemIndex(sComboBox73);
    writeRoundTransition(run, {m, sheet, big, small, length, sums, true, type},
                         conical.name ? QString::fromUtf16(conical.name)
                                      : run[Label26].caption() + u" "_s + run[sComboBox73].text() + u" "_s
                                            + sums.labels[0] + u"/"_s + sums.labels[1],
                         diameters[0], diameters[1]);
    if (conical.ends) *conical.ends = sums;
}

}  // namespace calc::transitions

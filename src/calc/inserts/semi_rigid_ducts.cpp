// The semi-rigid ducts: round `TabSheet47` "П/ж круг." and oval `TabSheet46` "П/ж овал.", corrugated
// strip ducts of a size from a fixed list, priced by the running metre.
#include "calc/common/calculators.h"
#include "calc/common/connections.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/inserts/controls.h"
#include "calc/inserts/inserts.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::inserts {

namespace col = estimate::col;

namespace {

// The round handler reads the chosen text as a number of millimetres, so an entry must stay a bare
// number. Rows store the item index in column 55, so a size inserted in the middle would shift the
// meaning of rows already written; add new ones at the end.
constexpr const char16_t* kDiameters[] = {u"60",  u"80",  u"100", u"125", u"132",
                                          u"160", u"200", u"250", u"315", u"355"};
// Position matters: both handlers take item 1 as stainless, and the index is stored in column 57.
constexpr const char16_t* kMaterials[] = {u"Оцинковка", u"Нержавейка"};

// One oval size as listed and as calculated. The perimeter is stored, not derived, so a new entry
// needs it worked out by hand: for 152x80 it is 3,14 * 0,08 + 2 * (0,152 - 0,08) = 0,3952.
struct OvalSize {
    const char16_t* text;
    // Metres. Button43Click multiplies the sides by 1000 where a size in millimetres is wanted.
    double a, b, perimeter;
};
// The perimeter is two half circles of diameter b joined by two flat sides: 3,14 b + 2 (a - b).
constexpr OvalSize kOvalSizes[] = {
    {u"--- 136x40 ---", 0.136, 0.04, 0.3176}, {u"124x60", 0.124, 0.06, 0.3164}, {u"152x80", 0.152, 0.08, 0.3952},
    {u"191x80", 0.191, 0.08, 0.4732},         {u"180x100", 0.18, 0.1, 0.474},   {u"207x80", 0.207, 0.08, 0.5052},
    {u"196x100", 0.196, 0.1, 0.506},          {u"272x80", 0.272, 0.08, 0.6352}, {u"260x100", 0.26, 0.1, 0.634},
    {u"339x100", 0.339, 0.1, 0.792},          {u"--- 441x100 ---", 0.441, 0.1, 0.996},
};
// The list texts come from the size table itself, so the list index is also the table index.
// Button43Click relies on this when it looks up the size, and again when it refuses items 0 and 10
// by position.
constexpr auto kOvalItems = itemTexts(kOvalSizes);

// Label107 is hidden but not idle: its caption becomes the name in the main row.
constexpr ControlDecl kRoundControls[] = {
    list(ComboBox49, u"Выберите диаметр", kDiameters, 0, {Keys::List, {LabeledEdit211}}, {190, 10, 100, -1}),
    edit(LabeledEdit211, u"Длина, мм", u"1000", {Keys::Size, {sEdit357}}, {190, 40, 100, -1}),
    edit(sEdit357, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox50}}, {190, 70, 100, -1}),
    list(ComboBox50, u"Материал", kMaterials, 0, {Keys::List, {LabeledEdit212, Button42}}, {190, 100, 170, -1}),
    edit(LabeledEdit212, u"Скидка, %", u"", {Keys::Discount, {Button42}}, {190, 130, 100, -1}),
    button(Button42, u"Расчет", {190, 165, 100, -1}),
    hidden(label(Label107, u"Воздух. п/ж круг.", {})),
    image(Image62, u"gibkkrug.jpg", {380, 10, 240, 180}),
};
// The size list starts on item 1 because item 0 is one of the two sizes the handler refuses.
constexpr ControlDecl kOvalControls[] = {
    list(ComboBox51, u"Размер axb", kOvalItems, 1, {Keys::List, {LabeledEdit213}}, {190, 10, 130, -1}),
    edit(LabeledEdit213, u"Длина, мм", u"1000", {Keys::Size, {sEdit358}}, {190, 40, 100, -1}),
    edit(sEdit358, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox52}}, {190, 70, 100, -1}),
    list(ComboBox52, u"Материал", kMaterials, 0, {Keys::List, {LabeledEdit214, Button43}}, {190, 100, 170, -1}),
    edit(LabeledEdit214, u"Скидка, %", u"", {Keys::Discount, {Button43}}, {190, 130, 100, -1}),
    button(Button43, u"Расчет", {190, 165, 100, -1}),
    hidden(label(Label109, u"Воздух. п/ж овал.", {})),
    image(Image63, u"gibkoval.jpg", {380, 10, 240, 180}),
};

// The length in metres as priced.
constexpr ComputedColumn kMetres{56};
// No control holds this value, so writeDuct has to supply it through run.keep.
constexpr ComputedColumn kComputed[] = {kMetres};
// The column numbers agree with those of the oval table, input for input. That is what lets one
// table of restore overrides serve both products, so a column moved here must move there too.
constexpr SnapshotEntry kRoundEntries[] = {
    {55, Field::ItemIndex, ComboBox49},
    {57, Field::ItemIndex, ComboBox50},
    {58, Field::Text, LabeledEdit212, Mark::Discount},
    {64, Field::Text, LabeledEdit211},
    {65, Field::Text, sEdit357, Mark::Quantity},
};
constexpr SnapshotEntry kOvalEntries[] = {
    {55, Field::ItemIndex, ComboBox51},
    {57, Field::ItemIndex, ComboBox52},
    {58, Field::Text, LabeledEdit214, Mark::Discount},
    {64, Field::Text, LabeledEdit213},
    {65, Field::Text, sEdit358, Mark::Quantity},
};

// The galvanised strip is 0,12 mm over the whole range of round sizes.
double galvanisedRoundThickness(double d)
{
    // A diameter between the bands, such as 90 or 300, gives 0, and the strip would then drop out
    // of the cost. The ten listed diameters all fall inside a band; check this when adding one.
    if ((d >= 40 && d <= 60) || d == 80 || (d >= 100 && d <= 200) || d == 250 || (d >= 315 && d <= 560)) return 0.12;
    return 0;
}

// What the two calculators differ in, once their inputs are read.
struct Duct {
    // The edit holding the length in millimetres; the two tabs have different ones.
    EditName lengthEdit;
    bool stainless;
    // Millimetres.
    double thickness;
    double perimeter;      // m
    double volumeSection;  // m2 for the volume
    double labourSize;     // mm
    double pricePerMetre;  // before the coefficients
    // A multiplier on the area, not a percentage: 1,1 would mean a tenth more strip.
    double waste;
    // The price coefficient of the chosen material for this size.
    double coefficient;
    // 1 for galvanised; stainless takes its value from the settings.
    double labourCoefficient;
};

// The main row of a semi-rigid duct of n pieces of the given length.
void writeDuct(Calculation& run, const Duct& duct)
{
    // The price is for one piece, while the strip and tax parts of the cost cover all n pieces. A
    // 200 mm duct of 1500 mm has an area of 0,628 * 1,5 = 0,942 m2; four of them make 3,768 m2
    // before waste.
    const int n = run.quantity();
    const double length = run.number(duct.lengthEdit) / 1000;
    const double area = duct.perimeter * length;
    const double areaTotal = area * n;
    const double areaActual = areaTotal * duct.waste;
    const double t = duct.thickness;
    // Labour is asked for with the area of a single piece; the quantity enters through
    // labourShare, which gives the parts that go into price and cost.
    const int labour = run.labourCost(u"3"_s, duct.labourSize, area, duct.labourCoefficient);
    const LabourShare l = run.labourShare(labour, n);
    // This is a second rounding: the price per metre arrives already rounded. Merging the two
    // steps would change prices.
    const double price = static_cast<double>(
        util::roundHalfEven(duct.pricePerMetre * length * duct.coefficient * run.retail() + l.inPrice));
    // The price is per kilogram, so the cost turns area into mass: 1 m2 at 0,1 mm weighs 7,85 *
    // 0,1 = 0,785 kg.
    const double purchase = run.number(duct.stainless ? set::semiRigidStainlessStrip0_1PurchasePerKg
                                                      : set::semiRigidGalvanisedStrip0_12PurchasePerKg);
    // The waste enters the cost twice: in the actual area and as a factor of its own.
    const double cost = purchase * areaActual * 7.85 * t * duct.waste + l.inCost + run.coefficients().TaxPerM2 * areaTotal;

    Row& row = run.mainRow();
    row.set(col::Material, duct.stainless ? u"Нерж."_s : u"Оцин."_s);
    row.setGen(col::Thickness, t);
    // The length column keeps the text as typed, in millimetres, unlike the kept column, which is
    // in metres.
    row.set(col::Length, run.text(duct.lengthEdit));
    row.set(col::MaterialClass, duct.stainless ? u"1005"_s : u"1004"_s);
    row.set(col::MaterialCode, duct.stainless ? u"00003341"_s : u"00003518"_s);
    // For a typed 1500 this keeps one and a half metres.
    run.keep(kMetres, util::genText(length));
    // The area goes in for one piece, but the volume is already multiplied by n.
    run.writeMainRow({.area = area, .waste = duct.waste, .thickness = t, .density = 7.85,
                      .volume = duct.volumeSection * length * n, .price = price, .cost = cost, .labour = labour});
}

}  // namespace

const ProductTab kRoundSemiRigidTab{u"TabSheet47", u"Panel47", kRoundControls};
// Columns 59 and 66 go to the zinc part and 56 to the computed length, so a new entry must avoid
// all three.
const Snapshot kRoundSemiRigidSnapshot{.entries = kRoundEntries, .zinc = {ZincList::FlexibleDuct, 59, 66}, .computed = kComputed};
// Shared by both calculators, so a change to the form affects the round and the oval duct alike.
constexpr MainRowForm kDuctForm{.prices = PlainForm::Gen, .ratios = Ratios::WhereNonZero};
const CalculatorDecl kRoundSemiRigid{
    .button = Button42,
    .firstInput = ComboBox49,
    .snapshot = &kRoundSemiRigidSnapshot,
    .calculate = Button42Click,
    .productId = u"51",
    .productType = 10033,
    .picture = u"gibkkrug.jpg",
    .form = kDuctForm,
};

const ProductTab kOvalSemiRigidTab{u"TabSheet46", u"Panel46", kOvalControls};
const Snapshot kOvalSemiRigidSnapshot{.entries = kOvalEntries, .zinc = {ZincList::FlexibleDuct, 59, 66}, .computed = kComputed};
const CalculatorDecl kOvalSemiRigid{
    .button = Button43,
    .firstInput = ComboBox51,
    .snapshot = &kOvalSemiRigidSnapshot,
    .calculate = Button43Click,
    .productId = u"50",
    .productType = 10032,
    .picture = u"gibkoval.jpg",
    .form = kDuctForm,
};
// Both ducts: older rows keep the length in metres only (column 56) and may lack a quantity (one
// piece, also for an order); a client's discount on ducts applies.
constexpr RestoreOverride kRestoreOverrides[] = {
    {64, RestoreRule::MetresWhenEmpty, nullptr, 56},
    {65, RestoreRule::FallbackWhenEmpty, u"1"},
    {58, RestoreRule::DuctDiscount},
};
// The overrides name columns, not controls, so the same table works for either tab.
const RestoreDecl kRoundSemiRigidRestore{.tab = &kRoundSemiRigidTab, .calculator = &kRoundSemiRigid, .overrides = kRestoreOverrides};
const RestoreDecl kOvalSemiRigidRestore{.tab = &kOvalSemiRigidTab, .calculator = &kOvalSemiRigid, .overrides = kRestoreOverrides};

// Checks the inputs, chooses the price by material and diameter, and leaves the arithmetic to
// writeDuct. There is no return after a refusal, so the code below depends on refuse not coming
// back. The checks stand before takeTargetRow, so refused input does not get as far as taking a
// row.
void Button42Click(Calculation& run)
{
    const forms::ComboBox& sizes = run[ComboBox49];
    const int material = run.itemIndex(ComboBox50);
    run.checkBan();
    if (sizes.itemIndex() < 0 || run.text(LabeledEdit211).isEmpty() || run.text(sEdit357).isEmpty() || material < 0) {
        run.refuse(u"Не все данные."_s);
    }
    // Both purchase prices are read whatever the material, and the results are dropped. Any
    // trouble with either setting therefore shows before the row is taken, not halfway through
    // writeDuct.
    run.number(set::semiRigidGalvanisedStrip0_12PurchasePerKg);
    run.number(set::semiRigidStainlessStrip0_1PurchasePerKg);
    const double diameter = run.number(ComboBox49);
    const auto k = run.priceCoefficients(diameter);
    const bool stainless = material == 1;
    // The strip cannot be rolled narrower, whatever the limits switch says.
    if (!stainless && diameter < 60) run.refuse(u"Минимальный диаметр для оцинковки 60 мм."_s);
    // Of the listed sizes this rules out 60 for stainless; 80 itself passes.
    if (stainless && diameter < 80) run.refuse(u"Минимальный диаметр для нержавейки 80 мм."_s);
    run.takeTargetRow();

    // Stainless unticks the manual zinc thickness in the settings. The duct's own thickness does
    // not depend on that box: it is 0,1 or comes from galvanisedRoundThickness.
    if (stainless) run[set::manualZincThickness].setChecked(false);
    const double d = diameter / 1000;
    // Galvanised has two prices with the border at 100 mm: a 100 duct takes the first and a 125
    // duct the second. Stainless has one price for every size.
    const double perM2 = run.number(stainless         ? set::semiRigidStainless0_1PerM2
                                    : diameter <= 100 ? set::semiRigidGalvanised0_08PerM2
                                                      : set::semiRigidGalvanised0_12PerM2);
    // Diameters up to 100 mm cost as much as 100 mm.
    const double pricePerMetre = static_cast<double>(util::roundHalfEven((diameter <= 100 ? 0.314 : 3.14 * d) * perM2));
    Row& row = run.mainRow();
    row.set(col::Name, run[Label107].caption());
    row.set(col::Size1, u"Ф"_s + sizes.text());
    // The values are positional and must follow the field order of Duct. The true diameter is used
    // here even where the price was lifted to that of 100 mm: a 60 duct is priced on 0,314 m2 per
    // metre, but its area and cost use 0,1884. The volume takes the square around the circle, 0,04
    // m2 for a 200 duct.
    writeDuct(run,
              {LabeledEdit211, stainless, stainless ? 0.1 : galvanisedRoundThickness(diameter), 3.14 * d, d * d,
               diameter, pricePerMetre, run.coefficients().WasteSemiRigidDuct, stainless ? k.stainless : k.galvanised,
               stainless ? run.number(set::stainlessPayrollCoefficient) : 1.0});
}

// Follows the round handler step by step, but the size comes from the table instead of the item
// text, and two sizes are refused in place of the minimum diameters.
void Button43Click(Calculation& run)
{
    const forms::ComboBox& sizes = run[ComboBox51];
    const int material = run.itemIndex(ComboBox52);
    run.checkBan();
    if (sizes.itemIndex() < 0 || run.text(LabeledEdit213).isEmpty() || run.text(sEdit358).isEmpty() || material < 0) {
        run.refuse(u"Не все данные."_s);
    }
    // These two refusals go by position in kOvalSizes; reordering the table would block the wrong
    // sizes.
    if (sizes.itemIndex() == 0) run.refuse(u"Овальный воздуховод 136*40 не доступен для расчета!"_s);
    if (sizes.itemIndex() == 10) run.refuse(u"Овальный воздуховод 441*100 не доступен для расчета!"_s);
    run.number(set::semiRigidGalvanisedStrip0_12PurchasePerKg);
    run.number(set::semiRigidStainlessStrip0_1PurchasePerKg);
    // The index is known to be at least 0 here, thanks to the first check.
    const OvalSize& s = kOvalSizes[sizes.itemIndex()];
    // The longer side in whole millimetres selects the coefficients, so 191x80 counts as 191.
    // Rounding removes the fraction that converting from metres can leave.
    const double size = static_cast<double>(std::max(util::roundHalfEven(s.a * 1000), util::roundHalfEven(s.b * 1000)));
    const auto k = run.priceCoefficients(size);
    run.takeTargetRow();

    const bool stainless = material == 1;
    // Ovals have one price per square metre for each material, with no split by size.
    const double perM2 = run.number(stainless ? set::ovalStainlessPerM2 : set::ovalGalvanisedPerM2);
    Row& row = run.mainRow();
    row.set(col::Name, run[Label109].caption());
    row.set(col::Size1, sizes.text());
    // For 191x80 the perimeter is 0,4732 m, the volume section 0,191 * 0,08 = 0,01528 m2 and the
    // labour size 191. The waste coefficient is the oval one, separate from that of the round
    // duct.
    writeDuct(run,
              {LabeledEdit213, stainless, stainless ? 0.1 : 0.12, s.perimeter, s.a * s.b,
               static_cast<double>(util::roundHalfEven(s.a * 1000)),
               static_cast<double>(util::roundHalfEven(s.perimeter * perM2)), run.coefficients().WasteOvalDuct,
               stainless ? k.stainless : k.galvanised, stainless ? run.number(set::stainlessPayrollCoefficient) : 1.0});
}

}  // namespace calc::inserts

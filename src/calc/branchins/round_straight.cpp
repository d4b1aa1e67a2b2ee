// The round straight branch-in `TabSheet13` "Врезка круглая прямая", standard panel `Panel15`: a
// short round spigot of diameter D let into a duct wall; its length follows from D.
#include "calc/branchins/branch_ends.h"
#include "calc/branchins/branchins.h"
#include "calc/branchins/controls.h"
#include "calc/branchins/round_body.h"
#include "calc/branchins/sketches.h"
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/metal.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace col = estimate::col;

namespace {

using Material = RoundBranchMaterial;
// Bound to the shared table with its size fixed at 17. ComboBox5 is filled from that table too, so
// its item number is the index of the material.
constexpr const RoundBranchMaterial (&kMaterials)[17] = kRoundBranchMaterials;
constexpr auto kMaterialItems = itemTexts(kRoundBranchMaterials);
constexpr int kSeparator = kRoundBranchSeparator;

// The first connection starts on kNoConnectionItem and the second on item 0, so neither list is
// empty when the panel opens. The hidden Label11 supplies the first word of the row's name.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit9, u"Диаметр D, мм", u"100", {Keys::Size, {LabeledEdit16}}, {190, 10, 100, -1}),
    edit(LabeledEdit16, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox5}}, {190, 40, 100, -1}),
    list(ComboBox5, u"Материал", kMaterialItems, 0, {Keys::List, {Edit7, Button7}}, {190, 70, 170, -1}),
    edit(Edit7, u"Скидка, %", u"", {Keys::Discount, {Button7}}, {190, 100, 100, -1}),
    list(sComboBox21, u"Вид соединения 1", kFirstEndItems, kNoConnectionItem, {Keys::List, {}}, {190, 130, 170, -1}),
    list(sComboBox252, u"Вид соединения 2", kSecondEndItems, 0, {Keys::List, {}}, {190, 160, 170, -1}),
    button(Button7, u"Расчет", {190, 192, 100, -1}),
    hidden(label(Label11, u"Врезка", {})),
    hidden(button(sButton58, u"обнов.\nизобр.", {})),
    image(Image7, u"vrkrnofl.gif", {380, 4, 240, 180}),
};

// Here 56 is the number not used; the non-standard panel keeps its typed length there.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit9},
    {57, Field::Text, LabeledEdit16, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox5},
    {59, Field::Text, Edit7, Mark::Discount},
    {60, Field::ItemIndex, sComboBox21},
    // Rows written before the second connection was kept come back with "Отбортовка".
    {66, Field::ItemIndex, sComboBox252, Mark::None, 66, u"0"},
};

// Adds a typed length to the standard panel's inputs. Its material list is the free one, which the
// press uses to index kFreeRoundMaterials.
constexpr ControlDecl kFreeControls[] = {
    edit(LabeledEdit172, u"Диаметр D, мм", u"160", {Keys::Size, {LabeledEdit173}}, {190, 10, 100, -1}),
    edit(LabeledEdit173, u"Длина L, мм", u"160", {Keys::Size, {LabeledEdit174}}, {190, 40, 100, -1}),
    edit(LabeledEdit174, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox42}}, {190, 70, 100, -1}),
    list(ComboBox42, u"Материал", kFreeRoundMaterialItems, 0, {Keys::List, {Edit36, Button34}}, {190, 100, 170, -1}),
    edit(Edit36, u"Скидка, %", u"", {Keys::Discount, {Button34}}, {190, 130, 100, -1}),
    list(sComboBox88, u"Вид соединения 1", kFirstEndItems, kNoConnectionItem, {Keys::List, {}}, {190, 160, 170, -1}),
    list(sComboBox251, u"Вид соединения 2", kSecondEndItems, 0, {Keys::List, {}}, {190, 190, 170, -1}),
    button(Button34, u"Расчет", {380, 190, 100, -1}),
    hidden(label(Label88, u"Врезка", {})),
    image(Image35, u"vrkrnofl.gif", {380, 4, 240, 180}),
};

// Mirrors the standard entries number for number, plus 56 for the length, and gives the second
// connection the same default of 0.
constexpr SnapshotEntry kFreeSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit172},
    {56, Field::Text, LabeledEdit173},
    {57, Field::Text, LabeledEdit174, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox42},
    {59, Field::Text, Edit36, Mark::Discount},
    {60, Field::ItemIndex, sComboBox88},
    {66, Field::ItemIndex, sComboBox251, Mark::None, 66, u"0"},
};

// The 4 must stay equal to kSpigotMode below: this table declares the mode, runRoundBranchIn
// passes it and the press tests for it.
constexpr CallMode kCallModes[] = {{u"TolUVoz", 4}};
// One button serves both restore declarations, as its handler redraws the sketches of both panels
// from their connection lists.
constexpr ButtonName kRefreshSketches[] = {sButton58};

// The composite products' mode of the flag `TolUVoz`.
constexpr int kSpigotMode = 4;

}  // namespace

const ProductTab kRoundStraightTab{u"TabSheet13", u"Panel15", kControls};
const Snapshot kRoundStraightSnapshot{kSnapshotEntries, {ZincList::Fittings, 61, 63}};
// Unlike the non-standard calculator below, this one is marked to fit as a sub-calculation and
// declares a call mode, because runRoundBranchIn runs it for another product.
const CalculatorDecl kRoundStraight{
    .button = Button7,
    .firstInput = LabeledEdit9,
    .snapshot = &kRoundStraightSnapshot,
    .calculate = Button7Click,
    .productId = u"13",
    .productType = 10008,
    .picture = u"vrkrnofl.gif",
    .fitAsSub = true,
    .callModes = kCallModes,
};
const RestoreDecl kRoundStraightRestore{.tab = &kRoundStraightTab,
                                        .calculator = &kRoundStraight,
                                        .panel = PanelChoice::Standard,
                                        .radio = u"RadioButton13",
                                        .beforeCalculator = kRefreshSketches};

const ProductTab kRoundStraightFreeTab{u"TabSheet13", u"Panel16", kFreeControls};
const Snapshot kRoundStraightFreeSnapshot{kFreeSnapshotEntries, {ZincList::Fittings, 61, 63}};
// Shares the product type 10008 with the standard calculator and differs in its product number,
// inputs and press.
const CalculatorDecl kRoundStraightFree{
    .button = Button34,
    .firstInput = LabeledEdit172,
    .snapshot = &kRoundStraightFreeSnapshot,
    .calculate = Button34Click,
    .productId = u"14",
    .productType = 10008,
    .picture = u"vrkrnofl.gif",
};
const RestoreDecl kRoundStraightFreeRestore{.tab = &kRoundStraightFreeTab,
                                            .calculator = &kRoundStraightFree,
                                            .panel = PanelChoice::NonStandard,
                                            .radio = u"RadioButton14",
                                            .beforeCalculator = kRefreshSketches};

// Redraws each panel's sketch by its first connection; the second connection has no part in the
// picture.
void sButton58Click(Workbench& w)
{
    for (const auto& [list, image] : {std::pair{sComboBox88, Image35}, std::pair{sComboBox21, Image7}}) {
        const int first = list.in(w).itemIndex();
        // With nothing chosen the item is negative and cannot pick a picture, so the image keeps
        // what it shows.
        if (first >= 0) loadSketch(w, image, QString::fromUtf16(firstEndPicture(first)));
    }
}

// Runs the standard press on behalf of another product: fills the panel from the order, presses in
// the spigot mode and copies the figures of the resulting row. The order's connections and
// material are list positions, not codes.
BranchInRow runRoundBranchIn(Calculation& caller, const BranchInOrder& order)
{
    // Made before the first control is overwritten and alive until the return, so it spans the
    // filling, the run and the reading of the row.
    const KeptTab kept(caller, kRoundStraight);
    // These six settings cover every input that Button7Click reads, so nothing typed on the panel
    // earlier gets into the order's result.
    caller[LabeledEdit9].setText(order.diameter);
    caller[LabeledEdit16].setText(order.quantity);
    caller[ComboBox5].setItemIndex(order.material);
    caller[Edit7].setText(order.discount);
    caller[sComboBox21].setItemIndex(order.connection1);
    caller[sComboBox252].setItemIndex(order.connection2);
    // The mode makes the press take the standard thickness for galvanised sheet. The row is held
    // by reference, and its figures are copied out one by one before returning.
    const Row& row = caller.runSub(kRoundStraight, {u"TolUVoz"_s, kSpigotMode, {}, order.limitsOff});
    BranchInRow r;
    r.quantity = row.number(col::Quantity);
    r.areaOne = row.number(col::AreaOne);
    r.areaTotal = row.number(col::AreaTotal);
    r.areaActual = row.number(col::AreaActual);
    r.unitPrice = row.number(col::UnitPrice);
    r.totalPrice = row.number(col::TotalPrice);
    r.discountedUnit = row.number(col::DiscountedUnit);
    r.discountedTotal = row.number(col::DiscountedTotal);
    r.cost = row.number(col::Cost);
    // The row holds the labour of the whole quantity, so it is divided back to one piece: 91 for 4
    // pieces is 22.75 and gives 23. The quantity must already have been read above.
    r.labourPerPiece = util::roundedInt(row.number(col::Labour) / r.quantity);
    r.volume = row.number(col::Volume);
    r.netWeight = row.number(col::NetWeight);
    r.actualWeight = row.number(col::ActualWeight);
    r.totalWeight = row.number(col::TotalWeight);
    return r;
}

// Serves both the button and runRoundBranchIn; the flag read first tells the two apart, and it
// changes only the choice of a galvanised sheet.
void Button7Click(Calculation& run)
{
    const bool spigot = run.flag(u"TolUVoz"_s) == kSpigotMode;
    run.checkBan();
    const int item = run.itemIndex(ComboBox5);
    const int first = run.itemIndex(sComboBox21);
    const int second = run.itemIndex(sComboBox252);
    // Both connections must be chosen, and the separator of the material list counts as no choice.
    // Item is used as an index further down without another check.
    if (run.text(LabeledEdit9).isEmpty() || run.text(LabeledEdit16).isEmpty() || item < 0 || item == kSeparator
        || first < 0 || second < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(LabeledEdit9);
    // The spigot's length is known for 1 to 3000 mm only.
    const auto rounded = util::roundHalfEven(d);
    // Holds with the limits off too, as the length below has only two cases and would give 120 mm
    // to anything larger. The rounded value is judged: 0.4 is refused as 0, and 3000.4 passes as
    // 3000.
    if (rounded < 1 || rounded > 3000) run.refuse(u"Диаметр врезки должен быть от 1 до 3000 мм."_s);
    const auto k = run.priceCoefficients(d);
    checkRoundEnds(run, first, second, d);
    run.takeTargetRow();

    const Material& m = kMaterials[item];
    const QString& quantity = run.text(LabeledEdit16);
    const QString& discount = run.text(Edit7);
    // Prices both ends in one call; the labels it returns are joined into the row's name in the
    // order first, second.
    const RoundEnds ends = priceRoundEnds(run, first, second, run.text(LabeledEdit9), quantity, discount,
                                          {.capable = m.capable}, {u"TolUVoz"_s, 3});

    // A composite product's spigot is always of the standard galvanised thickness.
    Sheet sheet{0, 1};
    // Both conditions are needed: a stainless or black steel spigot of a composite product still
    // goes through chooseSheet like any other.
    if (m.metal == Metal::Galvanised && spigot) sheet.thickness = DefaultSheetThickness(d);
    else sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, d);
    // Up to 630 the spigot is 100 mm long with 20 mm added for the sheet, above that 120 mm with
    // 17 mm, so the sheet is cut 120 or 137 mm high.
    const double length = rounded <= 630 ? 100 : 120;
    const double allowance = rounded <= 630 ? 20 : 17;
    Row& row = run.mainRow();
    row.set(col::Material, m.metal == Metal::Galvanised ? u"Оцин."_s : m.metal == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s);
    row.set(col::Name, run[Label11].caption() + u" "_s + ends.labels[0] + u"/"_s + ends.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(LabeledEdit9));
    row.setGen(col::Length, length);
    const double dm = d / 1000;
    // Area is the girth times the height with its allowance, and volume is a square box around the
    // spigot. For D = 100 that is 3.14 * 0.1 * 0.12 = 0.03768 square metres and 0.1 * 0.1 * 0.12 =
    // 0.0012 cubic metres.
    writeRoundBodyRow(run, m.metal, sheet, d, k, ends,
                      {.area = 3.14 * d / 1000 * (length + allowance) / 1000,
                       .volume = dm * dm * (length + allowance) / 1000,
                       .picture = QString::fromUtf16(firstEndPicture(first)),
                       .steelWorkFromGrid = true});
}

}  // namespace calc::branchins

namespace calc::branchins {

// The press of the non-standard panel. It knows no spigot mode and takes the length as typed,
// where the standard press derives it from the diameter.
void Button34Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox42);
    const int first = run.itemIndex(sComboBox88);
    const int second = run.itemIndex(sComboBox251);
    if (run.text(LabeledEdit172).isEmpty() || run.text(LabeledEdit173).isEmpty() || run.text(LabeledEdit174).isEmpty()
        || item < 0 || first < 0 || second < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(LabeledEdit172);
    const double length = run.number(LabeledEdit173);
    const auto k = run.priceCoefficients(d);
    const FreeRoundMaterial& m = kFreeRoundMaterials[item];
    // The diameter range is judged for the chosen material here, in place of the fixed 1 to 3000
    // of the standard press.
    checkFreeRoundDiameter(run, m, d);
    checkRoundEnds(run, first, second, d);
    // Switching the limits off lifts this minimum; with them on, 50 mm itself is accepted.
    if (run.limitsOn() && length < 50) run.refuse(u"Минимальная длина L = 50 мм."_s);
    refuseWithoutZincThickness(run, m.metal, d, run.text(LabeledEdit172));
    run.takeTargetRow();

    // Must come before priceRoundEnds, which needs this sheet's thin flag and welding rate.
    const FreeRoundSheet s = chooseFreeRoundSheet(run, m, d);
    const RoundEnds ends = priceRoundEnds(run, first, second, run.text(LabeledEdit172), run.text(LabeledEdit174),
                                          run.text(Edit36), {.capable = s.thin, .otherLabel = u"-", .weldingPerMetre = s.weldingRate},
                                          {u"TolUVoz"_s, 3});
    Row& row = run.mainRow();
    row.set(col::Material, freeMaterialWord(m));
    // Written by the non-standard press only; the standard one leaves this column alone.
    row.set(col::PanelKind, u"n"_s);
    row.set(col::Name, run[Label88].caption() + u" "_s + ends.labels[0] + u"/"_s + ends.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(LabeledEdit172));
    row.setGen(col::Length, length);
    const double dm = d / 1000;
    // The typed length in metres plus 15 mm of allowance at any diameter: L = 160 gives 0.175.
    // With D = 160 the area is 0.16 * 3.14 * 0.175 = 0.08792 and the volume 0.0256 * 0.175 =
    // 0.00448.
    const double spigot = 0.015 + length / 1000;
    // Unlike the standard press, this one also hands over the non-standard coefficient from the
    // settings and asks for stainless work from the grid.
    writeRoundBodyRow(run, m.metal, s.sheet, d, k, ends,
                      {.area = dm * 3.14 * spigot,
                       .volume = dm * dm * spigot,
                       .picture = QString::fromUtf16(firstEndPicture(first)),
                       .nonStandard = run.number(set::nonStandardCoefficient),
                       .stainlessWorkFromGrid = true,
                       .steelWorkFromGrid = true});
}

}  // namespace calc::branchins

// The round tee `TabSheet15` "Тройник круглый": on the standard panel a body of a catalogue diameter D1
// with a branch D2 at a right angle; on the non-standard panel a body narrowing from D1 to D3 with a
// branch D2 at an angle A of 15 to 90 degrees and lengths of the user's choice. The insulated tee runs
// the non-standard one for its two shells under `TolUTr`.
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/limits.h"
#include "calc/common/round_fitting_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/ducts/ducts.h"
#include "calc/tees/controls.h"
#include "calc/tees/round_tee_parts.h"
#include "calc/tees/tee_materials.h"
#include "calc/tees/tees.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace col = estimate::col;

namespace {

// Shared by both round tees; product id 15 is the standard one, 16 the non-standard.
constexpr int kProductType = 10009;

// D1 and D2 are picked from the same list of diameters, so the panel lets the user choose a branch
// wider than the body; the run has to refuse it. Ends 1 and 3 belong to the body, end 2 to the
// branch.
constexpr ControlDecl kStandardControls[] = {
    list(sComboBox151, u"Выберите D1, мм", kRoundTeeDiameters, 0, {Keys::ListText, {sComboBox152}}, {150, 10, 80, -1}),
    list(sComboBox152, u"Выберите D2, мм", kRoundTeeDiameters, 0, {Keys::ListText, {LabeledEdit97}}, {150, 40, 80, -1}),
    edit(LabeledEdit97, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox36}}, {150, 70, 80, -1}),
    list(ComboBox36, u"Материал", kStandardRoundTeeMaterialItems, 0, {Keys::List, {Edit31, Button29}},
         {150, 100, 150, -1}),
    edit(Edit31, u"Скидка, %", u"", {Keys::Discount, {Button29}}, {150, 130, 80, -1}),
    list(sComboBox153, u"Вид соединения 1", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {410, 10, 170, -1}),
    list(sComboBox154, u"Вид соединения 2", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {410, 40, 170, -1}),
    list(sComboBox155, u"Вид соединения 3", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {410, 70, 170, -1}),
    button(Button29, u"Расчет", {410, 110, 100, -1}),
    hidden(label(Label66, u"Тройник", {})),
    image(Image15Tee, u"trkrst90.jpg", {620, 10, 220, 200}),
};

// The diameters are stored as text, so saved rows survive a change in the order of the diameter
// list; the material and the ends are stored as positions and do not. Columns 56, 57 and 66 to 68
// are also read by number in the condensate cap code below.
constexpr SnapshotEntry kStandardSnapshotEntries[] = {
    {56, Field::Text, sComboBox151},
    {57, Field::Text, sComboBox152},
    {63, Field::Text, LabeledEdit97, Mark::Quantity},
    {64, Field::ItemIndex, ComboBox36},
    {65, Field::Text, Edit31, Mark::Discount},
    {66, Field::ItemIndex, sComboBox153},
    {67, Field::ItemIndex, sComboBox154},
    {68, Field::ItemIndex, sComboBox155},
};
// Older estimates hold "9" for an end this list no longer offers: it comes back as the star.
constexpr RestoreOverride kOldEnds[] = {
    {66, RestoreRule::ItemForText, u"9", 0},
    {67, RestoreRule::ItemForText, u"9", 0},
    {68, RestoreRule::ItemForText, u"9", 0},
};

// L and H start disabled, with separate labels instead of captions, and an unticked box makes the
// run work the value out. These controls also serve the insulated tee, whose shells are written
// into them by runRoundTeeShell.
constexpr ControlDecl kControls[] = {
    edit(sEdit176, u"Угол   A, град.", u"90", {Keys::Quantity, {sEdit177}}, {150, 10, 80, -1}),
    edit(sEdit177, u"D1, мм", u"100", {Keys::Size, {sEdit178}}, {150, 40, 80, -1}),
    edit(sEdit178, u"D2, мм", u"100", {Keys::Size, {sEdit179}}, {150, 70, 80, -1}),
    edit(sEdit179, u"D3, мм", u"100", {Keys::Size, {sEdit180, sEdit181, sEdit182}}, {150, 100, 80, -1}),
    checkBox(sCheckBox1, u"", {236, 132, 20, -1}),
    disabled(edit(sEdit180, u"", u"300", {Keys::Size, {sEdit181, sEdit182}}, {150, 130, 80, -1})),
    disabled(label(sLabel737, u"L, мм", {90, 133, 55, -1})),
    checkBox(sCheckBox2, u"", {236, 162, 20, -1}),
    disabled(edit(sEdit181, u"", u"60", {Keys::Size, {sEdit182}}, {150, 160, 80, -1})),
    disabled(label(sLabel738, u"H, мм", {90, 163, 55, -1})),
    edit(sEdit182, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox156}}, {390, 10, 80, -1}),
    list(sComboBox156, u"Материал", kNonStandardRoundTeeMaterialItems, 0, {Keys::List, {sEdit183, sButton24}},
         {390, 40, 150, -1}),
    noSelectAll(edit(sEdit183, u"Скидка, %", u"", {Keys::Discount, {sButton24}}, {390, 70, 80, -1})),
    list(sComboBox157, u"Вид соединения 1", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {390, 100, 170, -1}),
    list(sComboBox158, u"Вид соединения 2", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {390, 130, 170, -1}),
    list(sComboBox159, u"Вид соединения 3", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {390, 160, 170, -1}),
    button(sButton24, u"Расчет", {390, 192, 100, -1}),
    hidden(label(Label16, u"Тройник", {})),
    image(Image16, u"trkr90.gif", {580, 10, 220, 200}),
};

// Columns 56 to 58 hold D1, D2 and D3 and are read by number in nonStandardCondensateCaps.
// Materials and ends have the same columns as on the standard tee, 64 and 66 to 68.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit176},
    {56, Field::Text, sEdit177},
    {57, Field::Text, sEdit178},
    {58, Field::Text, sEdit179},
    {59, Field::Checked, sCheckBox1},
    {60, Field::Text, sEdit180},
    // Rows without column 74 (older ones) leave H off and its text as it stands.
    {61, Field::Checked, sCheckBox2, Mark::None, 74, u"0"},
    {62, Field::Text, sEdit181},
    {63, Field::Text, sEdit182, Mark::Quantity},
    {64, Field::ItemIndex, sComboBox156},
    {65, Field::Text, sEdit183, Mark::Discount},
    {66, Field::ItemIndex, sComboBox157},
    {67, Field::ItemIndex, sComboBox158},
    {68, Field::ItemIndex, sComboBox159},
};
// The least H of the branch's diameter, as priced: a row that has it is no older one.
constexpr ComputedColumn kLeastH{74};
// No control holds this value: sButton24Click writes it with `keep`. The array exists for the
// snapshot, the single constant for that call.
constexpr ComputedColumn kComputed[] = {kLeastH};
// The rule for column 62 belongs with the snapshot's entry for column 61. When column 74 is empty,
// the first leaves the text of H as it stands and the second keeps its box unticked; change them
// together.
constexpr RestoreOverride kNonStandardOverrides[] = {
    {62, RestoreRule::KeepWhenEmpty, nullptr, 74},
    {66, RestoreRule::ItemForText, u"9", 0},
    {67, RestoreRule::ItemForText, u"9", 0},
    {68, RestoreRule::ItemForText, u"9", 0},
};
// The two values of the flag stand for the shells of the insulated tee. sButton24Click treats both
// alike.
constexpr CallMode kShellModes[] = {{u"TolUTr", 1}, {u"TolUTr", 2}};
const ButtonName kRefreshPictures[] = {ButtonName{u"sButton53"}};

// After a run for the user the lengths are worked out again next time, unless ticked anew.
void untickLengths(Calculation& run)
{
    // Only the ticks are removed; the texts of L and H stay in their fields.
    run[sCheckBox1].setChecked(false);
    run[sCheckBox2].setChecked(false);
}

// A tee whose branch is wider than its body has no saddle: refused also with the limits off.
void refuseWideBranch(const Calculation& run, bool wider, const QString& message)
{
    // The saddle formulas take the square root of D1² - D2², which has no real value when the
    // branch is wider, and the result would spread into area and price. Equal diameters are fine:
    // the root is 0 and the saddle is as deep as the body's radius.
    if (wider) run.refuse(message);
}

// Older estimates held "9" for an end with a condensate drain: the recalculation adds a round cap
// with the drain after the tee for each such end, of the end's diameter and the tee's material.
void condensateCaps(Workbench& w, const forms::StringGrid& copy, int row, const std::array<int, 3>& diameters,
                    const RoundTeeMaterial& material, EditName quantity, EditName discount)
{
    // The cap's list stops at 2 mm stainless.
    const QString text = material.metal == Metal::Stainless && material.thickness == 3
                             ? u"Нерж. 2 мм"_s
                             : QString::fromUtf16(material.text);
    // End 0, 1 or 2 is looked up in column 66, 67 or 68 of the copied row. The copy is needed
    // because the restore has already turned the "9" into item 0 of the list, so the controls no
    // longer show which ends had a drain.
    for (int end = 0; end < 3; ++end) {
        if (copy.cell(66 + end, row) != u"9"_s) continue;
        // `diameters` holds column numbers, not sizes: the diameter is read as text from the
        // copied row, while quantity and discount come from the panel.
        ducts::pressCondensateCap(w, copy.cell(diameters[static_cast<std::size_t>(end)], row), quantity.in(w).text(),
                                  discount.in(w).text(), text);
    }
}

// Column 56 appears twice because both body ends of the standard tee have the diameter D1. With no
// material chosen there is nothing to make the caps of, and none are added.
void standardCondensateCaps(Workbench& w, const forms::StringGrid& copy, int row)
{
    const int item = ComboBox36.in(w).itemIndex();
    if (item < 0) return;
    condensateCaps(w, copy, row, {56, 57, 56}, kStandardRoundTeeMaterials[item], LabeledEdit97, Edit31);
}

// Here each end has a column of its own, since the body may narrow from D1 in column 56 to D3 in
// column 58.
void nonStandardCondensateCaps(Workbench& w, const forms::StringGrid& copy, int row)
{
    const int item = sComboBox156.in(w).itemIndex();
    if (item < 0) return;
    condensateCaps(w, copy, row, {56, 57, 58}, kNonStandardRoundTeeMaterials[item], sEdit182, sEdit183);
}

}  // namespace

const ProductTab kRoundTeeTab{u"TabSheet15", u"sPanel4", kStandardControls};
// The zinc columns 69 and 71 lie just past the three ends, unlike 66 and 68 on the rectangular
// tee, where the ends stop at 65.
const Snapshot kRoundTeeSnapshot{kStandardSnapshotEntries, {ZincList::Fittings, 69, 71}};
const CalculatorDecl kRoundTee{
    .button = Button29,
    .firstInput = sComboBox151,
    .snapshot = &kRoundTeeSnapshot,
    .calculate = Button29Click,
    .productId = u"15",
    .productType = kProductType,
    .picture = u"trkrst90.jpg",
};
// The overrides and the step after recalculation work as a pair: the first replaces an old "9" by
// a plain end in the list, the second puts the drain back as a separate cap.
const RestoreDecl kRoundTeeRestore{.tab = &kRoundTeeTab,
                                   .calculator = &kRoundTee,
                                   .panel = PanelChoice::Standard,
                                   .radio = u"sRadioButton15",
                                   .overrides = kOldEnds,
                                   .afterRecalculation = standardCondensateCaps};

const ProductTab kRoundTeeNTab{u"TabSheet15", u"sPanel44", kControls};
// Without `computed` column 74 would not be declared, and the restore rules for H depend on it.
const Snapshot kRoundTeeNSnapshot{.entries = kSnapshotEntries, .zinc = {ZincList::Fittings, 69, 71}, .computed = kComputed};
// `picture` fits the 90 degrees the panel opens with, and the run passes its own choice with the
// main row. `callModes` lists the calls under which the same run makes a shell rather than a tee
// for the user.
const CalculatorDecl kRoundTeeN{
    .button = sButton24,
    .firstInput = sEdit176,
    .snapshot = &kRoundTeeNSnapshot,
    .calculate = sButton24Click,
    .productId = u"16",
    .productType = kProductType,
    .picture = u"trkr90.gif",
    .callModes = kShellModes,
    .finish = untickLengths,
};
const RestoreDecl kRoundTeeNRestore{.tab = &kRoundTeeNTab,
                                    .calculator = &kRoundTeeN,
                                    .panel = PanelChoice::NonStandard,
                                    .radio = u"sRadioButton16",
                                    .overrides = kNonStandardOverrides,
                                    .then = kRefreshPictures,
                                    .afterRecalculation = nonStandardCondensateCaps};

// Prices the standard tee. Once the input is accepted and the sheet chosen, the three ends are
// priced into one RoundFittingEnds; its sums then join the body's area in the labour, price and
// weight. Lengths are not asked for but follow from D1 and D2.
void Button29Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox36);
    const int ends[3] = {run.itemIndex(sComboBox153), run.itemIndex(sComboBox154), run.itemIndex(sComboBox155)};
    // The material list contains a separator line, which is refused like an empty choice. The
    // tables below are indexed without another test.
    if (run.text(LabeledEdit97).isEmpty() || item < 0 || item == kRoundTeeMaterialSeparator
        || std::any_of(std::begin(ends), std::end(ends), noRoundFittingEnd)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkGalvanisedPurchases(run);
    // The texts go into the row and the end pricing as chosen, the numbers into the formulas.
    const QString d1Text = run[sComboBox151].text(), d2Text = run[sComboBox152].text();
    const double d1 = run.number(sComboBox151), d2 = run.number(sComboBox152);
    const auto k = run.priceCoefficients(d1);
    // Stands outside the limits block because the saddle depth below cannot be calculated for a
    // branch wider than the body.
    refuseWideBranch(run, d1 < d2, u"D2 должен быть меньше или равен D1."_s);
    if (run.limitsOn()) {
        // Ordered by end: the body has D1 at both ends, with the branch between them.
        const double diameters[3] = {d1, d2, d1};
        for (int end = 0; end < 3; ++end) checkRoundFittingEnd(run, ends[end], end + 1, diameters[end]);
    }
    const RoundTeeMaterial& m = kStandardRoundTeeMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, d1);
    // Like the refusals above it, this comes before takeTargetRow, so a tee without a thickness is
    // stopped before a row is taken.
    requireThickness(run, sheet, d1);
    const double t = sheet.thickness;
    run.takeTargetRow();

    const int n = run.quantity();
    const RoundFittingEndsOrder order{.quantity = run.text(LabeledEdit97),
                                      .discount = run.text(Edit31),
                                      .thin = m.thin,
                                      .edgeRate = run.number(set::roundFlangingPerMetre)};
    RoundFittingEnds e;
    // The second number is the slot of the end, so the labels land in panel order although the
    // branch is priced last. All three calls add to the same `e`, which is read from the area
    // onwards.
    priceRoundFittingEnd(run, ends[0], 0, d1Text, d1, order, e);
    priceRoundFittingEnd(run, ends[2], 2, d1Text, d1, order, e);
    priceRoundFittingEnd(run, ends[1], 1, d2Text, d2, order, e);

    const double bd = d1 / 1000, sd = d2 / 1000;
    // The body is D2 plus 180 mm long: a branch of 100 gives 280 mm.
    const double lt = sd + 0.18;
    const auto rounded = util::roundHalfEven(d1);
    // The branch is 100 mm long for a body up to 800 mm and 130 mm for whole diameters from 801 to
    // 3000.
    const double lb = d1 <= 800 ? 0.1 : 0.03 + (rounded >= 801 && rounded <= 3000 ? 0.1 : 0);
    // How far the edge of the branch reaches down the side of the round body. For D1 200 and D2
    // 100: 0.1 - sqrt(0.01 - 0.0025) = 0.0134 m.
    const double h = bd / 2 - std::sqrt(bd * bd / 4 - sd * sd / 4);
    // Saddle, body, branch and caps of one piece. D1 200 with D2 100 gives 0.0021 + 0.1758 +
    // 0.0314, about 0.209 square metres without caps.
    const double area = 3.14 * sd / 2 * h + 3.14 * bd * lt + 3.14 * sd * lb + e.capArea;
    const int labour = e.sums.labour + run.labourCost(u"6"_s, d1, area, sheet.labourCoefficient);
    // The small-diameter work goes by the narrower of body and branch. Seals and flanging are
    // handed over as `beforeRetail`, flanges as `afterRetail`, so moving a sum from one to the
    // other changes the price. `extraCost` holds the cost side of flanges and seals.
    const RoundTeePrice p = priceRoundTee(run, {.metal = m.metal,
                                                .thickness = t,
                                                .coefficients = k,
                                                .area = area,
                                                .quantity = n,
                                                .k98 = run.smallDiameterWork(std::min(d1, d2)),
                                                .caps = e.caps,
                                                .labour = run.labourShare(labour, n),
                                                .beforeRetail = e.sums.sealPrice + e.sums.flangingCharge,
                                                .afterRetail = e.sums.flangePrice,
                                                .extraCost = e.sums.flangeCost + e.sums.sealCost});

    Row& row = run.mainRow();
    row.set(col::Name, run[Label66].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1] + u"/"_s + e.labels[2]);
    row.set(col::Size1, u"Ф"_s + d1Text);
    row.set(col::Size2, u"Ф"_s + d2Text);
    row.set(col::Material, standardMetalText(m.metal));
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, u"Lтр="_s + util::genText(lt * 1000) + u" Lвр="_s + util::genText(lb * 1000));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    e.sums.angles.write(row, false);
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // The box is D1 wide, D1 plus the branch deep and as long as the body, times the quantity. D1
    // 200 with D2 100 takes 0.3 * 0.2 * 0.28 = 0.0168 cubic metres per piece. The area stays per
    // piece.
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRoundFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.sums.flangeWeight,
                      .volume = (bd + lb) * bd * lt * n,
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour});
}

// Prices the non-standard tee, both for the user and as one shell of the insulated tee. A shell
// differs in three points: L and H always count as typed, the thickness may come from the call,
// and the sheet price is multiplied by the insulation coefficient.
void sButton24Click(Calculation& run)
{
    run.checkBan();
    // Any value other than 1 or 2 means an ordinary run for the user.
    const int mode = run.flag(u"TolUTr"_s);
    const bool shell = mode == 1 || mode == 2;
    const bool lengthTyped = shell || run.checked(sCheckBox1);
    const bool heightTyped = shell || run.checked(sCheckBox2);
    const int item = run.itemIndex(sComboBox156);
    const int ends[3] = {run.itemIndex(sComboBox157), run.itemIndex(sComboBox158), run.itemIndex(sComboBox159)};
    // L and H may be empty unless they are to be used. All three end lists have to hold a real
    // choice.
    if (run.text(sEdit176).isEmpty() || run.text(sEdit177).isEmpty() || run.text(sEdit178).isEmpty()
        || run.text(sEdit179).isEmpty() || (lengthTyped && run.text(sEdit180).isEmpty())
        || (heightTyped && run.text(sEdit181).isEmpty()) || run.text(sEdit182).isEmpty() || item < 0
        || std::any_of(std::begin(ends), std::end(ends), noRoundFittingEnd)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkGalvanisedPurchases(run);
    const double nonStandard = run.number(set::nonStandardCoefficient);
    const double angle = run.number(sEdit176);
    const double d1 = run.number(sEdit177), d2 = run.number(sEdit178), d3 = run.number(sEdit179);
    const auto k = run.priceCoefficients(d1);
    const QString picture = run.text(sEdit176) == u"90"_s ? u"trkr90.gif"_s : u"trkr45.gif"_s;
    // A slanted branch and a narrowing body each enlarge the whole area by a waste coefficient,
    // and a tee with both gets the product. At 90 degrees with D1 equal to D3 both factors are 1.
    const double angleFactor = angle != 90 ? run.coefficients().WasteRoundFitting : 1;
    const double coneFactor = d1 != d3 ? run.coefficients().WasteRectFitting : 1;
    const RoundTeeMaterial& m = kNonStandardRoundTeeMaterials[item];
    const double rad = angle * 0.017453292519943295;
    // Whole millimetres that the joint takes up at each end, looked up by diameter. They are added
    // to the shown length and kept out of the body length.
    const int e1 = roundFittingEndAllowance(d1), e2 = roundFittingEndAllowance(d2), e3 = roundFittingEndAllowance(d3);
    if (run.limitsOn()) {
        if (angle < 15 || angle > 90) run.refuse(u"Угол A должен быть в диапазоне значений от 15 до 90 градусов."_s);
        // The branch may go down to 60 mm where the material's minimum is 80; with another minimum
        // it follows the body.
        const int branchMinimum = m.minimum == 80 ? 60 : m.minimum;
        const std::pair<double, int> sizes[3] = {{d1, m.minimum}, {d2, branchMinimum}, {d3, m.minimum}};
        for (int i = 0; i < 3; ++i) {
            const QString name = u"D"_s + QString::number(i + 1) + u"="_s;
            if (sizes[i].first < sizes[i].second) {
                run.refuse(u"Минимальный диаметр "_s + name + QString::number(sizes[i].second) + u" мм."_s);
            }
            if (sizes[i].first > 3000) run.refuse(u"Максимальный диаметр "_s + name + u"3000 мм."_s);
        }
        // Together with the next check this enforces D2 <= D3 <= D1, so the branch fits even the
        // narrow end of the body.
        if (d1 < d2 || d1 < d3) run.refuse(u"Диаметр D1 не должен быть меньше D2 или D3."_s);
        if (d2 > d3) run.refuse(u"Диаметр D2 должен быть меньше или равен D3."_s);
        const double diameters[3] = {d1, d2, d3};
        for (int end = 0; end < 3; ++end) checkRoundFittingEnd(run, ends[end], end + 1, diameters[end]);
        if (lengthTyped) {
            // The trace of the slanted branch, its lean and 60 mm, plus the allowances of both
            // body ends, rounded to the nearest ten. With D2 100, 45 degrees and allowances of 0:
            // 141.4 + 21.2 + 60 = 222.6, which gives 220. Rounding can go down as well as up.
            const double minimum = 10.0 * static_cast<double>(util::roundHalfEven(
                                              (d2 / std::sin(rad) + std::cos(rad) * (30 + e2) + 60 + e1 + e3) / 10));
            if (run.number(sEdit180) < minimum) {
                run.refuse(u"Минимальная длина тройника L = "_s + util::genText(minimum) + u" мм."_s);
            }
        }
        if (heightTyped && run.number(sEdit181) < 30 + e2) {
            run.refuse(u"Минимальная длина врезки H = "_s + QString::number(30 + e2) + u" мм."_s);
        }
    }
    // Without the limits a branch wider than the body, or an angle of 0 or 180, has no shape; the keys
    // give whole degrees from 1, and a row's fraction of a degree below that makes a tee kilometres long.
    // The angle itself is compared: the sine of 180 degrees is not quite 0 in floating point.
    refuseWideBranch(run, d1 < d2, u"Диаметр D1 не должен быть меньше D2 или D3."_s);
    // Must precede the lengths below, which divide by the sine and tangent of the angle.
    if (angle < 1 || angle >= 180) run.refuse(u"Угол A должен быть не меньше 1 и меньше 180 градусов."_s);
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d1);
    requireThickness(run, sheet, d1);
    // Judged by the chosen sheet, before a call may replace `t`; the labour coefficient is the
    // sheet's too.
    const RoundTeeGauge gauge = nonStandardGauge(run, m, sheet.thickness);
    double t = sheet.thickness;
    double insulation = 1;
    if (shell) {
        // For a shell the call's caption carries the thickness as text. It replaces the sheet's
        // thickness in the price, the weight and the row; an empty caption leaves the sheet's own.
        if (!run.call().caption.isEmpty()) t = util::toFloat(run.call().caption);
        insulation = run.coefficients().InsulAreaCoefTee;
    }
    run.takeTargetRow();

    const int n = run.quantity();
    // Compared with the standard tee the ends also get a weld rate and the non-standard mark;
    // whether the sheet counts as thin comes from the gauge and not straight from the table.
    const RoundFittingEndsOrder order{.quantity = run.text(sEdit182),
                                      .discount = run.text(sEdit183),
                                      .thin = gauge.thin,
                                      .nonStandard = true,
                                      .weldRate = gauge.weldRate,
                                      .edgeRate = run.number(set::roundFlangingPerMetre)};
    const QString texts[3] = {run.text(sEdit177), run.text(sEdit178), run.text(sEdit179)};
    const double diameters[3] = {d1, d2, d3};
    RoundFittingEnds e;
    for (int end = 0; end < 3; ++end) priceRoundFittingEnd(run, ends[end], end, texts[end], diameters[end], order, e);

    // A typed L is the overall length, so the end allowances are taken off to get the body. The
    // other branch works out the body directly: D2 100 at 90 degrees gives 160 mm.
    double lb = lengthTyped ? run.number(sEdit180) - e1 - e3
                            : 10.0 * static_cast<double>(util::roundHalfEven(
                                         (d2 / std::sin(rad) + 60 + std::cos(rad) * (e2 + 30)) / 10));
    // Height of the branch on its long side, the slant included. A typed H of 60 with D2 100 at 45
    // degrees becomes 60 + 100 = 160 mm; worked out by the run it is 100 + 30 = 130 mm. At 90
    // degrees the slant adds nothing.
    double hb = heightTyped ? run.number(sEdit181) + d2 * std::sin((90 - angle) * 0.017453292519943295) / std::sin(rad)
                            : 10.0 * static_cast<double>(util::roundHalfEven((d2 / std::tan(rad) + 30) / 10));
    // The row shows H without the slant, so this value is kept apart from `hb`.
    const double hs = heightTyped ? run.number(sEdit181) : e2 + 30;
    // Puts the allowances back, so a typed L appears in the row as typed. It has to be taken while
    // `lb` is still in millimetres.
    const double shownLength = lb + e1 + e3;
    // The allowances are whole numbers: dividing them by 1000.0 and not 1000 keeps them from being
    // cut to 0.
    const double a1 = d1 / 1000, a2 = d2 / 1000, a3 = d3 / 1000, m1 = e1 / 1000.0, m2 = e2 / 1000.0, m3 = e3 / 1000.0;
    // From here on `lb` and `hb` are in metres, as the seam, area and volume formulas expect.
    lb /= 1000;
    hb /= 1000;
    // The tee's own seams: the body, the branch, and 1,1 times round the branch; stainless under 1 mm
    // is not welded.
    const double seamRate = m.metal == Metal::Stainless && t < 1 ? 0 : gauge.weldRate;
    const double welding = e.welding + seamRate * (lb + hb + 3.14 * a2 * 1.1);
    // The body is the side of a cut cone: pi times the slant length times the sum of the two
    // radii. D1 200, D3 100 and a body of 160 mm give 3.14 * 0.1676 * 0.15 = 0.079 square metres;
    // with D3 equal to D1 it becomes a plain cylinder. Saddle, branch, the collars at both body
    // ends and the caps follow.
    double area = 3.14 * std::sqrt(lb * lb + std::pow((a1 - a3) / 2, 2)) * (a1 / 2 + a3 / 2)
                  + 3.14 * a2 / 2 * (a1 / 2 - std::sqrt(a1 * a1 / 4 - a2 * a2 / 4)) + 3.14 * a2 * (0.03 + hb)
                  + 3.14 * a1 * m1 + 3.14 * a3 * m3 + e.capArea;
    // Must stand before the labour and the price, which both take the enlarged area. The caps are
    // enlarged with it.
    area *= angleFactor * coneFactor;
    const int labour = e.sums.labour + run.labourCost(u"6"_s, d1, area, sheet.labourCoefficient);
    // The non-standard and insulation factors are joined into one factor on the sheet; for an
    // ordinary tee the insulation part is 1. The small-diameter work goes by the narrowest of the
    // three diameters.
    const RoundTeePrice p = priceRoundTee(run, {.metal = m.metal,
                                                .thickness = t,
                                                .coefficients = k,
                                                .area = area,
                                                .quantity = n,
                                                .sheetFactor = nonStandard * insulation,
                                                .k98 = run.smallDiameterWork(std::min({d1, d2, d3})),
                                                .caps = e.caps,
                                                .labour = run.labourShare(labour, n),
                                                .beforeRetail = e.sums.sealPrice + e.sums.flangingCharge,
                                                .afterRetail = e.sums.flangePrice,
                                                .extraCost = e.sums.flangeCost + e.sums.sealCost,
                                                .welding = welding,
                                                .stainlessWorkFromGrid = true});

    Row& row = run.mainRow();
    row.set(col::Name, run[Label16].caption() + u" "_s + util::genText(angle) + u"° "_s + e.labels[0] + u"/"_s
                           + e.labels[1] + u"/"_s + e.labels[2]);
    row.set(col::Size1, u"Ф"_s + texts[0]);
    row.set(col::Size2, u"Ф"_s + texts[1] + u"xФ"_s + texts[2]);
    // The automatic items are named without a full stop, the stainless sheets of fixed thickness with one.
    const bool fixedStainless = m.metal == Metal::Stainless && m.thickness != 0;
    row.set(col::Material, fixedStainless ? u"Нерж."_s : QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, u"Lтр="_s + util::genText(shownLength) + u" Hвр="_s + util::genText(hs));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    // Marks the row as coming from the non-standard panel.
    row.set(col::PanelKind, u"n"_s);
    // Written on each run, whether H was typed or not. A filled column 74 tells the restore that
    // the stored tick and text of H can be used.
    run.keep(kLeastH, QString::number(30 + e2));
    e.sums.angles.write(row, false);
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // The depth of the box is D1 plus the branch with its allowance plus D1 * sin of the lean,
    // with 1.572 as a rounded quarter turn. At 45 degrees the last part is about 0.71 of D1, at 90
    // degrees close to 0. The length includes both end allowances.
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRoundFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.sums.flangeWeight,
                      .volume = n * a1 * (a1 + hb + m2 + a1 * std::sin(1.572 - rad)) * (lb + m1 + m3),
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour,
                      .picture = picture});
}

// Makes one shell of the insulated tee by filling in the non-standard panel and running its
// calculator, since sButton24Click takes its input from those controls. The returned row is the
// one produced by that run.
Row& runRoundTeeShell(Calculation& caller, const RoundTeeShellOrder& order, const Call& call)
{
    // Created before the first control is overwritten and alive until the function returns, so it
    // spans both the filling in and the run. Keep it as the first statement.
    const KeptTab kept(caller, kRoundTeeN);
    caller[sEdit176].setText(order.angle);
    caller[sEdit177].setText(order.d1);
    caller[sEdit178].setText(order.d2);
    caller[sEdit179].setText(order.d3);
    // Both lengths of a shell are given by the order, so the boxes are ticked to match the texts
    // set below.
    caller[sCheckBox1].setChecked(true);
    caller[sCheckBox2].setChecked(true);
    caller[sEdit180].setText(order.length);
    caller[sEdit181].setText(order.height);
    caller[sEdit182].setText(order.quantity);
    caller[sComboBox156].setItemIndex(order.material);
    caller[sEdit183].setText(order.discount);
    // Ends in panel order: body, branch, body. The order holds item positions of the same list the
    // user sees.
    caller[sComboBox157].setItemIndex(order.ends[0]);
    caller[sComboBox158].setItemIndex(order.ends[1]);
    caller[sComboBox159].setItemIndex(order.ends[2]);
    // `call` brings what the controls cannot hold: the `TolUTr` flag, by which the run recognises
    // a shell, and the caption with the thickness.
    return caller.runSub(kRoundTeeN, call);
}

}  // namespace calc::tees

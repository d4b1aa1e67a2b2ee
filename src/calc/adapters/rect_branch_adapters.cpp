// Adapters with a rectangular branch: a rectangular sheet A x B with a body of length L
// (`sTabSheet49`, also priced as a plain plate) or a disc D with a collar of length L (`sTabSheet71`),
// carrying a rectangular branch let in at the angle k, or (the sheet only) a plain hole.
#include "calc/adapters/branch_hole_parts.h"
#include "calc/adapters/branch_and_hole_adapters.h"
#include "calc/adapters/controls.h"
#include "calc/common/calculators.h"
#include "calc/common/fitting_lists.h"
#include "calc/common/limits.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace calc::adapters {

namespace col = estimate::col;

namespace {

// The order of a rectangular end of the adapter: the flange goes round the sheet, its weld at the
// flange rate of the metal.
RectEndsOrder rectEndOrder(const Calculation& run, Metal metal, double t, int n, const QString& quantity,
                           const QString& discount)
{
    // Anything that is not stainless, galvanised included, takes the steel flange rate. Both
    // calculators below build their orders here, so the stainless flag and the rate cannot
    // disagree.
    return {.quantity = n,
            .quantityText = quantity,
            .discountText = discount,
            .thickness = t,
            .stainless = metal == Metal::Stainless,
            .flangeWeldRate = run.number(metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                   : set::flangeWeldSteelPerMetre)};
}

// --- The rectangular adapter with a rectangular branch ---

// The adapter material list: the sheet's metal and thickness (0: by the size).
constexpr SheetMaterial kRectAdapterMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},     {u"Нерж.(Авто.)", Metal::Stainless, 0},   {u"Сталь 2 мм", Metal::Steel, 2},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},     {u"Сталь 0,7 мм", Metal::Steel, 0.7},     {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},         {u"Сталь 1,5 мм", Metal::Steel, 1.5},     {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5}, {u"Нерж. 1 мм", Metal::Stainless, 1},     {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5}, {u"Нерж. 2 мм", Metal::Stainless, 2},     {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2},     {u"Сталь 4 мм", Metal::Steel, 4},         {u"Сталь 5 мм", Metal::Steel, 5},
    {u"Сталь 6 мм", Metal::Steel, 6},
};
// The list texts are made from the table, so an item index is also a table row. Saved rows keep
// that index, so new materials belong at the end: one inserted in the middle would turn old rows
// into another material.
constexpr auto kRectAdapterMaterialItems = itemTexts(kRectAdapterMaterials);
// The index matters beyond this list: 0 is compared with kPlateKind, and the picture refresh uses
// the same index to choose between plate and adapter sketches.
constexpr const char16_t* kRectAdapterKinds[] = {u"Пластина", u"Адаптер"};
constexpr int kPlateKind = 0;

// The kind list and the length check box are hidden, yet sButton55Click reads both: the kind
// decides between plate and adapter, the box whether L counts at all. The kind starts at 1, the
// adapter.
const ControlDecl kRectBranchControls[] = {
    edit(sEdit354, u"k, град.", u"45", {Keys::Digits, {sEdit348}}, {190, 4, 100, -1}),
    edit(sEdit348, u"A, мм", u"400", {Keys::Digits, {sEdit349}}, {190, 28, 100, -1}),
    edit(sEdit349, u"B, мм", u"400", {Keys::Digits, {sEdit356}}, {190, 52, 100, -1}),
    edit(sEdit356, u"C, мм", u"200", {Keys::Digits, {sEdit350}}, {190, 76, 100, -1}),
    edit(sEdit350, u"D, мм", u"200", {Keys::Digits, {sEdit353}}, {190, 100, 100, -1}),
    edit(sEdit353, u"H, мм", u"100", {Keys::Digits, {sEdit355, sEdit351}}, {190, 124, 100, -1}),
    edit(sEdit355, u"L, мм", u"100", {Keys::Digits, {sEdit351}}, {190, 148, 100, -1}),
    edit(sEdit351, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox248}}, {190, 172, 100, -1}),
    list(sComboBox248, u"Материал", kRectAdapterMaterialItems, 0, {Keys::List, {sEdit352}}, {190, 196, 170, -1}),
    edit(sEdit352, u"Скидка, %", u"", {Keys::Discount, {sButton55}}, {190, 220, 100, -1}),
    list(sComboBox247, u"Вид соединения 1", kRectSpigotConnectionItems, 0, {Keys::Locked, {}}, {560, 192, 140, -1}),
    list(sComboBox246, u"Вид соединения врезки 2", kRectSpigotConnectionItems, 0, {Keys::Locked, {}},
         {560, 218, 140, -1}),
    button(sButton55, u"Расчет", {296, 220, 80, -1}),
    hidden(list(sComboBox249, u"Вид изделия", kRectAdapterKinds, 1, {Keys::List, {sEdit354}}, {380, 230, 120, -1})),
    hidden(namedInMessages(u"Адаптер с длиной L", checkBox(sCheckBox45, u"", {380, 260, 20, -1}))),
    label(sLabelInWork, u"В стадии разработки", {630, 10, 100, 32}),
    image(Image83, u"adprpr45.gif", {380, 10, 240, 180}),
};
// L takes three entries: the check box, whether the edit is enabled, and its text. The enabled
// state has to come back as well, because the calculator demands a value for L only while the edit
// is enabled. The branch's connection (68) is stored before the body's (69), the reverse of their
// end numbers in the calculation.
constexpr SnapshotEntry kRectBranchEntries[] = {
    {55, Field::ItemIndex, sComboBox249},
    {56, Field::Text, sEdit354},
    {57, Field::Text, sEdit348},
    {58, Field::Text, sEdit349},
    {59, Field::Text, sEdit356},
    {60, Field::Text, sEdit350},
    {61, Field::Text, sEdit353},
    {62, Field::Checked, sCheckBox45},
    {63, Field::Enabled, sEdit355},
    {64, Field::Text, sEdit355},
    {65, Field::Text, sEdit351, Mark::Quantity},
    {66, Field::ItemIndex, sComboBox248},
    {67, Field::Text, sEdit352, Mark::Discount},
    {68, Field::ItemIndex, sComboBox246},
    {69, Field::ItemIndex, sComboBox247},
};
// The zinc part starts at 70, right after the last entry.
const Snapshot kRectBranchSnapshot{kRectBranchEntries, {ZincList::Fittings, 70, 72}};

// The least body length L for the body end's connection, 0 for none.
int leastBodyLength(RectEnd end, double a, double b)
{
    // Both sides are rounded first, so the thresholds below compare whole millimetres.
    const auto m = std::max(util::roundHalfEven(a), util::roundHalfEven(b));
    switch (end) {
    // For the default rail 1000 mm still allows L = 25, 1001 mm asks for 35, and above 9000 mm
    // there is no least length here.
    case RectEnd::DefaultRail: return m <= 1000 ? 25 : m <= 9000 ? 35 : 0;
    case RectEnd::Rail20:
    case RectEnd::Rail20Stainless: return 25;
    case RectEnd::Rail30: return 35;
    // Covers the remaining connections, no connection and the flanged edge among them.
    default: return 10;
    }
}

// The largest plain plate (no spigot) by metal: B and A, or none beyond the general 6000 mm.
struct PlateMaximum {
    // B comes first, so {1500, 5000} means B up to 1500 and A up to 5000.
    double b, a;
};
std::optional<PlateMaximum> plateMaximum(const SheetMaterial& m)
{
    if (m.metal == Metal::Galvanised) return PlateMaximum{1500, 5000};
    if (m.metal == Metal::Stainless) return PlateMaximum{1000, 2000};
    // Only steel gets this far, and each steel item in the table has its own thickness: 3 mm is
    // held to 1250 x 2500, while 4 mm and more has no limit of its own.
    if (m.thickness < 4) return PlateMaximum{1250, 2500};
    return std::nullopt;
}

// --- The round adapter with a rectangular branch ---

const ControlDecl kRoundBranchControls[] = {
    edit(sEdit481, u"k, град.", u"45", {Keys::Digits, {sEdit482}}, {190, 6, 100, -1}),
    edit(sEdit482, u"D, мм", u"400", {Keys::Digits, {sEdit483}}, {190, 33, 100, -1}),
    edit(sEdit483, u"A, мм", u"200", {Keys::Digits, {sEdit484}}, {190, 60, 100, -1}),
    edit(sEdit484, u"B, мм", u"200", {Keys::Digits, {sEdit485}}, {190, 87, 100, -1}),
    edit(sEdit485, u"H, мм", u"100", {Keys::Digits, {sEdit488}}, {190, 114, 100, -1}),
    edit(sEdit488, u"L, мм", u"100", {Keys::Digits, {sEdit486}}, {190, 141, 100, -1}),
    edit(sEdit486, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox290}}, {190, 168, 100, -1}),
    list(sComboBox290, u"Материал", kShortMaterialItems, 0, {Keys::List, {sEdit487}}, {190, 195, 170, -1}),
    edit(sEdit487, u"Скидка, %", u"", {Keys::Discount, {sButton78}}, {190, 222, 100, -1}),
    list(sComboBox291, u"Вид соединения 1", kSpigotConnectionItems, kNoSpigotConnection, {Keys::Locked, {}},
         {560, 192, 140, -1}),
    list(sComboBox289, u"Вид соединения врезки 2", kRectSpigotConnectionItems, 0, {Keys::Locked, {}},
         {560, 218, 140, -1}),
    button(sButton78, u"Расчет", {296, 222, 80, -1}),
    image(Image101, u"plastin\\adkrpr45.gif", {380, 10, 240, 180}),
};
// The angle opens the list and both connections close it, here the round end (64) before the
// branch (65).
constexpr SnapshotEntry kRoundBranchEntries[] = {
    {55, Field::Text, sEdit481},
    {56, Field::Text, sEdit482},
    {57, Field::Text, sEdit483},
    {58, Field::Text, sEdit484},
    {59, Field::Text, sEdit485},
    {60, Field::Text, sEdit488},
    {61, Field::Text, sEdit486, Mark::Quantity},
    {62, Field::ItemIndex, sComboBox290},
    {63, Field::Text, sEdit487, Mark::Discount},
    {64, Field::ItemIndex, sComboBox291},
    {65, Field::ItemIndex, sComboBox289},
};
const Snapshot kRoundBranchSnapshot{kRoundBranchEntries, {ZincList::Fittings, 66, 68}};

}  // namespace

const ProductTab kRectAdapterRectBranchTab{u"sTabSheet49", u"sPanel63", kRectBranchControls};
const ProductTab kRoundAdapterRectBranchTab{u"sTabSheet71", u"sPanel171", kRoundBranchControls};

const CalculatorDecl kRoundAdapterRectBranch{.button = sButton78,
                                             .firstInput = sEdit481,
                                             .snapshot = &kRoundBranchSnapshot,
                                             .calculate = sButton78Click,
                                             .productId = u"106",
                                             .productType = code::RoundAdapterRectBranch,
                                             .picture = u"",
                                             .form = {.prices = PlainForm::Gen}};
// The restored angle alone decides this tab's sketch, and the refresh run afterwards reads it from
// the edit.
const RestoreDecl kRoundAdapterRectBranchRestore{.tab = &kRoundAdapterRectBranchTab,
                                                 .calculator = &kRoundAdapterRectBranch,
                                                 .then = kRefreshPictures};

const CalculatorDecl kRectAdapterRectBranch{.button = sButton55,
                                            .firstInput = sEdit354,
                                            .snapshot = &kRectBranchSnapshot,
                                            .calculate = sButton55Click,
                                            .productId = u"88",
                                            .productType = code::RectAdapterRectBranch,
                                            .picture = u"",
                                            .form = {.prices = PlainForm::Gen}};
// The refresh works out the sketch from the restored kind, H, C, D and angle, so it can run only
// once all of them are in place.
const RestoreDecl kRectAdapterRectBranchRestore{.tab = &kRectAdapterRectBranchTab,
                                                .calculator = &kRectAdapterRectBranch,
                                                .then = kRefreshPictures};

// Prices a plate or an adapter, each with a branch, a plain hole or neither. A plate without a
// branch is priced by weight and cutting; all other cases go through the fitting prices. Both
// paths fill the same price, cost and purchase, and the row is then written once for all.
void sButton55Click(Calculation& run)
{
    run.checkBan();
    // Compares the text, so only an edit holding exactly "0" counts as zero.
    const auto zero = [&run](EditName e) { return run.text(e) == u"0"_s; };
    // All input faults are gathered in one flag and reported with one message. The index ranges
    // must hold, because the tables below are read with these indexes directly.
    bool complete = run.itemIndex(sComboBox249) >= 0 && run.itemIndex(sComboBox249) <= 1
                    && run.itemIndex(sComboBox248) >= 0 && run.itemIndex(sComboBox248) < static_cast<int>(std::size(kRectAdapterMaterials));
    for (ListName connection : {sComboBox246, sComboBox247}) {
        complete = complete && run.itemIndex(connection) >= 0
                   && run.itemIndex(connection) < static_cast<int>(std::size(kRectSpigotConnections));
    }
    for (EditName e : {sEdit354, sEdit348, sEdit349, sEdit356, sEdit350, sEdit353, sEdit351}) {
        complete = complete && !run.text(e).isEmpty();
    }
    // A disabled L may be empty, and so may the discount, which is not checked here at all.
    if (run[sEdit355].enabled()) complete = complete && !run.text(sEdit355).isEmpty();
    // The hole or spigot has both sides or neither; a spigot needs both.
    complete = complete && zero(sEdit356) == zero(sEdit350) && !(zero(sEdit356) && !zero(sEdit353));
    if (!complete) run.refuse(u"Проверьте введенные данные!"_s);
    const bool plate = run.itemIndex(sComboBox249) == kPlateKind;
    const RectConnection& body = kRectSpigotConnections[run.itemIndex(sComboBox247)];
    const RectConnection& spigot = kRectSpigotConnections[run.itemIndex(sComboBox246)];
    // The plain plate's price below takes in nothing from the body end, so a connection there
    // would go unpaid; it is refused even with the limits off.
    if (plate && body.end != RectEnd::None) run.refuse(u"У Пластины Вид соединения 1 должен быть Без соединения."_s);

    const double k = run.number(sEdit354), a = run.number(sEdit348), b = run.number(sEdit349);
    const double c = run.number(sEdit356), d = run.number(sEdit350), h = run.number(sEdit353);
    // Without the tick L counts as 0, which removes the walls from the area and the body seams
    // from the welding.
    const bool bodied = run.checked(sCheckBox45);
    const double l = bodied ? run.number(sEdit355) : 0;
    const int n = run.quantity();
    const int size = util::roundedInt(std::max(a, b));
    const auto coefficients = run.priceCoefficients(size);
    const SheetMaterial& m = kRectAdapterMaterials[run.itemIndex(sComboBox248)];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    if (run.limitsOn()) {
        if (k < 45 || k > 90) run.refuse(u"Угол должен быть в пределах 45-90 градусов."_s);
        // H = 0 means no branch and passes; values between 0 and 50 are refused.
        if (h != 0 && h < 50) run.refuse(u"Минимальная длина H = 50."_s);
        // The least length follows the body's connection: a default rail on a 1200 x 400 adapter
        // needs L = 35, on 400 x 400 only 25.
        const int least = leastBodyLength(body.end, a, b);
        if (bodied && l < least) {
            run.refuse(u"Минимальная длина L = "_s + QString::number(least) + u" мм при данном соединении."_s);
        }
        // C lies along A and D along B, each leaving 30 mm of sheet: C = 200 needs A of at least
        // 230.
        if (c + 30 > a) run.refuse(u"Минимальный размер A = "_s + util::genText(c + 30) + u" мм."_s);
        if (d + 30 > b) run.refuse(u"Минимальный размер B = "_s + util::genText(d + 30) + u" мм."_s);
        // The metal's own maximum applies only to a plate without a branch. Other products, and
        // thick steel plates, have just the 6000 mm limit below.
        const std::optional<PlateMaximum> most = plate && h == 0 ? plateMaximum(m) : std::nullopt;
        if (most && (b > most->b || a > most->a)) {
            run.refuse(u"Максимальные размеры B = "_s + util::genText(most->b) + u" мм, A = "_s + util::genText(most->a)
                       + u" мм."_s);
        }
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B 6000 мм."_s);
        // The completeness check has already made C and D zero together or not at all, so a plain
        // hole is either absent or at least 10 x 10 mm.
        if (h == 0 && !(c == 0 || d == 0 || (c >= 10 && d >= 10))) {
            run.refuse(u"При Н = 0 мм, минимальный размер C,D = 0 мм или 10 мм."_s);
        }
        if (h != 0 && (a < 100 || b < 100)) run.refuse(u"Минимальный размер A,B 100 мм."_s);
    }
    // Stands outside the limits because the area divides by the tangent of k and the seams by its
    // sine. A zero angle would spoil the result even with the limits off, and even for a plate
    // without a branch, whose area uses the same formula.
    refuseZeroAngle(run, k, u"Угол должен быть больше 0 градусов."_s);
    requireThickness(run, sheet, size);

    // The row is taken only after the refusals above, so a refused product leaves no half-filled
    // row.
    run.takeTargetRow();
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    const bool hasSpigot = h != 0;
    // True for a branch as well, since that has C and D too. The code that names the product
    // therefore asks for the branch first and for the hole second.
    const bool hole = !zero(sEdit356);
    const double am = a / 1000, bm = b / 1000, cm = c / 1000, dm = d / 1000, hm = h / 1000, lm = l / 1000;
    const RectEndsOrder order = rectEndOrder(run, m.metal, t, n, run.text(sEdit351), run.text(sEdit352));
    RectEnds ends;
    // The body is end 0 and the branch end 1, in one shared RectEnds that adds up prices, weights
    // and rails and keeps a label for each. The order matters: for thin sheet the seams take the
    // rate left by the end priced last.
    priceRectEnd(run, ends, 0, body, {a, b}, order);
    if (hasSpigot) priceRectEnd(run, ends, 1, spigot, {c, d}, order);
    // Looks at the body's end only; a rail or flanged edge on the branch does not widen the
    // packing.
    const bool railed = body.end == RectEnd::DefaultRail || body.end == RectEnd::Rail20 || body.end == RectEnd::Rail30
                        || body.end == RectEnd::Rail20Stainless || body.end == RectEnd::FlangedEdge;
    const double allowance = body.end == RectEnd::FlangedEdge ? 0.015 : 0;
    // An adapter pays for flanging its open end, 1.6 m for 400 x 400. A plate has no such end and
    // pays only what its connections bring.
    double flanging = ends.flangingPrice;
    if (!plate) flanging += run.number(set::rectFlangingPerSide) * 2 * (am + bm);

    // The size text stays empty without a hole or branch, and the length text stays empty for a
    // plate without a branch.
    QString name, length, size2;
    if (plate) {
        name = hasSpigot ? u"Пластина с врезкой "_s + run.text(sEdit354) + u"° "_s + ends.labels[1]
                         : hole ? u"Пластина с отверстием"_s : u"Пластина"_s;
        if (hasSpigot) length = u"Hвр="_s + run.text(sEdit353);
    } else {
        name = hasSpigot ? u"Адаптер с врезкой "_s + run.text(sEdit354) + u"° "_s + ends.labels[0] + u'/' + ends.labels[1]
                         : (hole ? u"Адаптер с отверстием "_s : u"Адаптер без отверстия "_s) + ends.labels[0];
        length = (hasSpigot ? u"Hвр="_s + run.text(sEdit353) + u' ' : QString()) + u"Lад="_s + run.text(sEdit355);
    }
    if (hole) size2 = run.text(sEdit356) + u'x' + run.text(sEdit350);

    // Sheet, branch walls and body walls. The branch is longer by C / tan k because it leans, plus
    // 20 mm: 400 x 400, C = D = 200, H = L = 100 and k = 45 give about 0.16 + 0.8 * 0.32 + 0.16 =
    // 0.576 m2. At 90 degrees the leaning part is almost nothing, and with C = D = 0 the middle
    // term vanishes.
    const double area = am * bm + 2 * (cm + dm) * (hm + 0.02 + cm / std::tan(k * 3.14 / 180)) + 2 * (am + bm) * (lm + allowance);
    const int labour = ends.flangeLabour + run.labourCost(u"16"_s, size, ends.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const double waste = run.coefficients().WasteRectFitting;
    const double tax = run.coefficients().TaxPerM2 * area * n;
    const double k1 = coefficients.of(m.metal);
    double price = 0, cost = 0;
    Purchase purchase;
    // A plate with a plain hole is priced here as well.
    if (plate && !hasSpigot) {
        // A plain plate is cut from the sheet: priced by its weight and the cut.
        const GridName purchases = m.metal == Metal::Galvanised  ? set::galvanisedSheetPurchase
                                   : m.metal == Metal::Stainless ? set::stainlessSheetPurchase
                                                                 : set::steelSheetPurchase;
        purchase = purchaseRow(run, purchases, tt);
        // The cutting price is found by the thickness text, in column 2 for stainless and column 1
        // for the other metals.
        const double cut = gridPrice(run[set::plasmaCuttingPerMetre], tt, m.metal == Metal::Stainless ? 2 : 1);
        // The standard side is kept as text because it is compared with the text of A and B.
        // Stainless of 0,5 mm has its own setting, and steel uses a fixed 1250.
        const QString standard = m.metal == Metal::Galvanised  ? run.text(set::galvanisedSheetLength)
                                 : m.metal == Metal::Stainless ? run.text(tt == u"0,5"_s ? set::stainlessSheetLength0_5
                                                                                         : set::stainlessSheetLength)
                                                               : u"1250"_s;
        const bool standardSide = run.text(sEdit348) == standard || run.text(sEdit349) == standard;
        // A plate with one standard side and no hole pays for 1 m of cutting. Otherwise the whole
        // outline and the hole's are paid: 400 x 400 with a 200 x 200 hole gives 1.6 + 0.8 = 2.4
        // m.
        const double cutLength = standardSide && !hole ? 1 : 2 * (am + bm) + 2 * (cm + dm);
        // Multiplied by the thickness and doubled for a hole: a 2 mm steel plate with a hole adds
        // 6 * 2 * 2 = 24.
        const double surcharge = m.metal == Metal::Stainless ? 10 : 6;
        const double p1 = static_cast<double>(util::roundHalfEven(
            purchase.pricePerKg * area * 7.9 * t * 1.8 * (m.metal == Metal::Galvanised ? 1 : k1) + cutLength * cut
            + surcharge * t * (hole ? 2 : 1)));
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + share.inPrice));
        // Waste raises the cost but not the price, and labour and tax are added for the whole
        // quantity.
        cost = purchase.pricePerKg * area * n * waste * 7.9 * t + share.inCost + tax;
    } else {
        // The sheet prices come first because the branch work is derived from them for black
        // steel.
        const SheetPrices sp = fittingSheetPrices(run, m.metal, tt, false);
        const double spigotWork = branchWork(run, m.metal, tt, sp);
        purchase = sheetPurchase(run, m.metal, tt);
        // The seams at the welding grid's rate, below its thicknesses at the last flange's rate.
        const bool lookUp = m.metal == Metal::Stainless ? t >= 1.0 : t > 1.2;
        // The limit differs by metal: stainless uses the grid from 1 mm on, the others only above
        // 1.2 mm, so 1.2 mm steel still takes the flange's rate.
        const double rate = lookUp ? thickSheetWeldRate(run, m.metal, t) : ends.weldRate;
        // Round the branch, the two C sides grow by 1 / sin k. Then come two seams along the
        // branch, two along the body, and one round the sheet if there is a body. With 400 x 400,
        // C = D = 200, H = L = 100 and k = 45 this is about 0.97 + 0.2 + 0.2 + 1.6 = 2.97 m.
        const double seams = (hasSpigot ? 2 * cm / std::sin(k * 3.14 / 180) + 2 * dm : 0) + 2 * hm + 2 * lm
                             + (lm != 0 ? 2 * (am + bm) : 0);
        // Galvanised sheet pays for no welding, not even what the connections asked for.
        const double welding = m.metal == Metal::Galvanised ? 0 : ends.weld + seams * rate;
        // The two works are separate: an adapter with a branch pays both, a plate with a branch
        // only the branch's, an adapter without one only its own.
        const double p1 = static_cast<double>(util::roundHalfEven(area * sp.perM2 * k1 + ends.railPrice / n
                                                                  + (hasSpigot ? spigotWork : 0) + (plate ? 0 : sp.work)
                                                                  + flanging + welding));
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + share.inPrice));
        cost = purchase.pricePerKg * area * n * waste * sheetDensity(m.metal) * t + ends.flangeCost + ends.railCost
               + share.inCost + tax;
    }

    Row& row = run.mainRow();
    row.set(col::Name, name);
    row.set(col::Size1, run.text(sEdit348) + u'x' + run.text(sEdit349));
    row.set(col::Size2, size2);
    row.set(col::Length, length);
    writeAdapterSheet(row, m.metal, tt, Family::RectFitting, purchase);
    writeRectEnds(row, ends, n);
    const double packing = railed ? 0.05 : 0;
    // The packed height is L plus H plus the rise of a leaning branch: C = 200 at 45 degrees adds
    // about 142 mm, at 90 degrees nothing. The factor 0.0175 turns degrees into radians.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = ends.flangeWeight + 0.6 * ends.railMetres + 0.07 * ends.corners,
                      .volume = (lm + hm + cm * std::sin((90 - k) * 0.0175)) * (am + packing) * (bm + packing) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = run.text(sEdit354) == u"90"_s ? u"adprpr90.gif"_s : u"adprpr45.gif"_s});
}

// Combines two kinds of ends: the collar's round end is priced into RoundEnds, the branch's
// rectangular end into RectEnds. Whatever is summed later, such as weld, flanges, labour, weight
// and angle flanges, has to take from both.
void sButton78Click(Calculation& run)
{
    run.checkBan();
    requireAdapterInputs(run, {sEdit481, sEdit482, sEdit483, sEdit484, sEdit485, sEdit488, sEdit486},
                         {{sComboBox290, static_cast<int>(std::size(kShortMaterials))},
                          {sComboBox291, static_cast<int>(std::size(kSpigotConnections))},
                          {sComboBox289, static_cast<int>(std::size(kRectSpigotConnections))}});
    const double k = run.number(sEdit481), d = run.number(sEdit482), a = run.number(sEdit483), b = run.number(sEdit484);
    const double h = run.number(sEdit485), l = run.number(sEdit488);
    const int n = run.quantity();
    const double am = a / 1000, bm = b / 1000, dm = d / 1000, hm = h / 1000, lm = l / 1000;
    const double diagonal = static_cast<double>(util::roundHalfEven(1000 * std::hypot(am, bm)));
    // The branch's longer side is used only for the labour on its rails; coefficients, sheet and
    // the remaining labour go by the diameter D.
    const int size = util::roundedInt(std::max(a, b));
    const auto coefficients = run.priceCoefficients(d);

    // The sheet first: a non-galvanised item unticks the manual zinc switch also when a limit refuses.
    const ShortMaterial& m = kShortMaterials[run.itemIndex(sComboBox290)];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    const RoundConnection& roundEnd = kSpigotConnections[run.itemIndex(sComboBox291)];
    if (run.limitsOn()) {
        if (k < 45 || k > 90) run.refuse(u"Угол врезки должен быть в пределах 45-90 градусов."_s);
        if (h < 50) run.refuse(u"Минимальная длина H = 50 мм."_s);
        if (l < 50) run.refuse(u"Минимальная длина L = 50 мм;"_s);
        if (a < 50 || b < 50) run.refuse(u"Минимальный размер А,В = 50 мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр D = 3000 мм."_s);
        // The branch must fit by its diagonal: 200 x 200 gives 283, so D must be at least 313 mm.
        if (diagonal + 30 > d) run.refuse(u"Слишком маленький диаметр D, при данных размерах A,B врезки."_s);
        refuseSpigotConnection(run, roundEnd, d);
    }
    // Checked with the limits off too, since the weld and the area divide by the sine and tangent
    // of k.
    refuseZeroAngle(run, k, u"Угол врезки должен быть больше 0 градусов."_s);
    requireThickness(run, sheet, d);

    run.takeTargetRow();
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    // Tells two things about the chosen sheet: whether the round end counts as thin, and whether
    // the branch joint is flanged and paid for below.
    const ShortSheet kind = shortSheet(m, t);
    const double rate = thickSheetWeldRate(run, m.metal, t);
    // The seams round the branch and along it, plus the one round the disc: A = B = 200, H = 100,
    // D = 400 and k = 45 give about 0.97 + 0.2 + 1.256 = 2.42 m.
    double weld = rate * (2 * am / std::sin(k * 3.14 / 180) + 2 * hm + 2 * bm + 3.14 * dm);

    // The round end's rows first, then the branch's.
    RoundEnds round;
    priceRoundEnd(run, roundEnd, 0,
                  {.diameter = run.text(sEdit482),
                   .quantity = run.text(sEdit486),
                   .discount = run.text(sEdit487),
                   .thinEnds = kind.thin,
                   .edgeRate = run.number(set::roundFlangingPerMetre),
                   .flangeWeldRate = roundEnd.flangeMaterial == 6 ? 0 : rate},
                  round);
    RectEnds branch;
    // The branch is end 1: its rail codes go into columns 35 and 36.
    priceRectEnd(run, branch, 1, kRectSpigotConnections[run.itemIndex(sComboBox289)], {a, b},
                 rectEndOrder(run, m.metal, t, n, run.text(sEdit486), run.text(sEdit487)));
    // Both ends add their flange welding to the seams before the price decides, by metal, whether
    // any of it is charged.
    weld += round.weldingCharge + branch.weld;
    double extras = round.flangingCharge + branch.flangingPrice;
    // A flanged joint also pays the round flanging rate along the branch's outline, 0.8 m for 200
    // x 200.
    if (kind.flangedJoint) extras += run.number(set::roundFlangingPerMetre) * 2 * (am + bm);

    // Branch walls, disc and collar: A = B = 200, H = L = 100, D = 400 and k = 45 give about 0.256
    // + 0.126 + 0.126 = 0.507 m2.
    const double area = 2 * (am + bm) * (hm + 0.02 + am / std::tan(k * 3.14 / 180)) + 3.14 * (dm / 2) * (dm / 2)
                        + 3.14 * dm * lm;
    const int labour = round.labour + branch.flangeLabour + run.labourCost(u"16"_s, size, branch.railMetres / n, 1)
                       + run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    // Sheet, branch work and fitting work by metal and thickness.
    const SheetPrices sp = fittingSheetPrices(run, m.metal, tt, true);
    const double spigotWork = branchWork(run, m.metal, tt, sp);
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    // Unlike the rectangular adapter, the sheet part is also multiplied by the non-standard
    // coefficient. The small-diameter factor applies to the branch work alone, not to the
    // adapter's own work.
    const double p1 = static_cast<double>(util::roundHalfEven(
        area * sp.perM2 * run.number(set::nonStandardCoefficient) * coefficients.of(m.metal) + branch.railPrice / n
        + spigotWork * run.smallDiameterWork(d) + sp.work + round.sealPrice + extras
        + (m.metal == Metal::Galvanised ? 0 : weld)));
    // The flanges of both ends are added after the retail coefficient, which therefore does not
    // raise them.
    const double price = static_cast<double>(
        util::roundHalfEven(p1 * run.retail() + round.flangePrice + branch.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    const double cost = purchase.pricePerKg * area * n * waste * density * t + round.flangeCost + branch.flangeCost
                        + branch.railCost + round.sealCost + share.inCost + run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    // Each label is read from the number its end was priced under: 0 for the round end, 1 for the
    // branch.
    row.set(col::Name, u"Адаптер с врезкой "_s + run.text(sEdit481) + u"° "_s + round.labels[0] + u'/' + branch.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit482));
    row.set(col::Size2, run.text(sEdit483) + u'x' + run.text(sEdit484));
    row.set(col::Length, u"Hвр="_s + run.text(sEdit485) + u" Lад="_s + run.text(sEdit488));
    writeAdapterSheet(row, m.metal, tt, Family::RoundFitting, purchase);
    // The angle flanges of both ends together.
    for (std::size_t i = 0; i < branch.angles.metres.size(); ++i) branch.angles.metres[i] += round.angles.metres[i];
    // Writes the branch's ends with the round end's angle metres already added. The loop must run
    // first, because the round end's metres are not written on their own.
    writeRectEnds(row, branch, n);
    // The volume takes the square round the disc, D x D, times L, H and the rise of the leaning
    // branch.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = round.flangeWeight + branch.flangeWeight + 0.6 * branch.railMetres
                                     + 0.07 * branch.corners,
                      .volume = dm * dm * (lm + hm + am * std::sin((90 - k) * 0.0175)) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = run.text(sEdit481) == u"90"_s ? u"plastin\\adkrpr90.gif"_s : u"plastin\\adkrpr45.gif"_s});
}

}  // namespace calc::adapters

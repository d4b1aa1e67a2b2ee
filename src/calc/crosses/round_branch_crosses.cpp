// The rectangular crosses with round branches: `sTabSheet47` "Крестовина прямоугольная Кр/Кр", a duct
// A x B with two round branches D2 and D3 on its faces B, and `sTabSheet48` "Крестовина прямоугольная
// Пр/Кр", a duct A x B with a rectangular branch C x D and a round branch D3. Each branch joins at its
// own angle (45 to 90 degrees); the duct length and the branch heights may be given.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/rails.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/crosses/controls.h"
#include "calc/crosses/cross_parts.h"
#include "calc/crosses/crosses.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::crosses {

namespace {

// Exact pi/180, used for the calculated duct length, the area, the volume and the seams. The limit
// checks turn degrees into radians with kPi instead, so the two paths differ slightly: 45 degrees
// is 0.785398 here and 0.785 there.
constexpr double kDegree = 0.017453292519943295;
// Rounded on purpose of the formulas below: circumferences, and through them areas, seams and
// prices, are built on 3.14. Putting a more exact pi here would shift the results and the minimum
// length in the checks.
constexpr double kPi = 3.14;

// The sizes, quantity and discount in the left column beside the sketch; the lengths, material, the
// four connection lists (as wide as their longest flange) and "Расчет" in the right one, at the page's
// edge.
constexpr ControlDecl kRoundControls[] = {
    image(Image81, u"11101101.gif", {10, 10, 240, 240}),
    edit(sEdit322, u"Введите u2, град", u"45", {Keys::Size, {sEdit323}}, {296, 6, 70, -1}),
    edit(sEdit323, u"Введите u3, град", u"45", {Keys::Size, {sEdit324}}, {296, 32, 70, -1}),
    edit(sEdit324, u"Введите A, мм", u"200", {Keys::Size, {sEdit325}}, {296, 58, 70, -1}),
    edit(sEdit325, u"Введите B, мм", u"200", {Keys::Size, {sEdit326}}, {296, 84, 70, -1}),
    edit(sEdit326, u"Введите D2, мм", u"200", {Keys::Size, {sEdit332}}, {296, 110, 70, -1}),
    edit(sEdit332, u"Введите D3, мм", u"200", {Keys::SizeAnyEnter, {sEdit327, sEdit328, sEdit329, sEdit330}},
         {296, 136, 70, -1}),
    namedInMessages(u"L, мм", checkBox(sCheckBox38, u"", {623, 6, 20, -1})),
    disabled(edit(sEdit327, u"L, мм", u"500", {Keys::SizeAnyEnter, {sEdit328, sEdit329, sEdit330}}, {548, 6, 70, -1})),
    namedInMessages(u"H2, мм", checkBox(sCheckBox39, u"", {623, 32, 20, -1})),
    disabled(edit(sEdit328, u"H2, мм", u"100", {Keys::SizeAnyEnter, {sEdit329, sEdit330}}, {548, 32, 70, -1})),
    namedInMessages(u"H3, мм", checkBox(sCheckBox40, u"", {623, 58, 20, -1})),
    disabled(edit(sEdit329, u"H3, мм", u"100", {Keys::Size, {sEdit330}}, {548, 58, 70, -1})),
    edit(sEdit330, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox236}}, {296, 162, 70, -1}),
    list(sComboBox236, u"Материал", kRoundCrossMaterialItems, 0, {Keys::List, {sEdit331}}, {548, 84, 110, -1}),
    edit(sEdit331, u"Скидка, %", u"", {Keys::Discount, {sButton49}}, {296, 188, 70, -1}),
    list(sComboBox237, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {548, 110, 145, -1}),
    list(sComboBox239, u"Вид соединения 2", kCrossRoundConnectionItems, 10, {Keys::Locked, {}}, {548, 136, 145, -1}),
    list(sComboBox238, u"Вид соединения 3", kCrossRoundConnectionItems, 10, {Keys::Locked, {}}, {548, 162, 145, -1}),
    list(sComboBox240, u"Вид соединения 4", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {548, 188, 145, -1}),
    button(sButton49, u"Расчет", {548, 214, 100, -1}),
};

// One entry for each control that takes input, in the order of the controls table, numbered
// without gaps from 55 to 73. Connection 2 is sComboBox239 and connection 3 is sComboBox238, so
// the names run against the positions here.
constexpr SnapshotEntry kRoundSnapshotEntries[] = {
    {55, Field::Text, sEdit322},
    {56, Field::Text, sEdit323},
    {57, Field::Text, sEdit324},
    {58, Field::Text, sEdit325},
    {59, Field::Text, sEdit326},
    {60, Field::Text, sEdit332},
    {61, Field::Checked, sCheckBox38},
    {62, Field::Text, sEdit327},
    {63, Field::Checked, sCheckBox39},
    {64, Field::Text, sEdit328},
    {65, Field::Checked, sCheckBox40},
    {66, Field::Text, sEdit329},
    {67, Field::Text, sEdit330, Mark::Quantity},
    {68, Field::ItemIndex, sComboBox236},
    {69, Field::Text, sEdit331, Mark::Discount},
    {70, Field::ItemIndex, sComboBox237},
    {71, Field::ItemIndex, sComboBox239},
    {72, Field::ItemIndex, sComboBox238},
    {73, Field::ItemIndex, sComboBox240},
};

// Differs from the round table by the extra branch side and by connection 2, which takes a
// rectangular list starting at item 0 instead of a round one starting at item 10. The three length
// edits start disabled, and that state is what optional() and missing() read.
constexpr ControlDecl kMixedControls[] = {
    image(Image82, u"11111101.gif", {10, 10, 240, 240}),
    edit(sEdit336, u"Введите u2, град", u"45", {Keys::Size, {sEdit337}}, {296, 6, 70, -1}),
    edit(sEdit337, u"Введите u3, град", u"45", {Keys::Size, {sEdit338}}, {296, 32, 70, -1}),
    edit(sEdit338, u"Введите A, мм", u"200", {Keys::Size, {sEdit339}}, {296, 58, 70, -1}),
    edit(sEdit339, u"Введите B, мм", u"200", {Keys::Size, {sEdit340}}, {296, 84, 70, -1}),
    edit(sEdit340, u"Введите C, мм", u"200", {Keys::Size, {sEdit346}}, {296, 110, 70, -1}),
    edit(sEdit346, u"Введите D, мм", u"200", {Keys::Size, {sEdit347}}, {296, 136, 70, -1}),
    edit(sEdit347, u"Введите D3, мм", u"200", {Keys::SizeAnyEnter, {sEdit341, sEdit342, sEdit343, sEdit344}},
         {296, 162, 70, -1}),
    namedInMessages(u"L, мм", checkBox(sCheckBox42, u"", {623, 6, 20, -1})),
    disabled(edit(sEdit341, u"L, мм", u"500", {Keys::SizeAnyEnter, {sEdit342, sEdit343, sEdit344}}, {548, 6, 70, -1})),
    namedInMessages(u"H2, мм", checkBox(sCheckBox43, u"", {623, 32, 20, -1})),
    disabled(edit(sEdit342, u"H2, мм", u"100", {Keys::SizeAnyEnter, {sEdit343, sEdit344}}, {548, 32, 70, -1})),
    namedInMessages(u"H3, мм", checkBox(sCheckBox44, u"", {623, 58, 20, -1})),
    disabled(edit(sEdit343, u"H3, мм", u"100", {Keys::Size, {sEdit344}}, {548, 58, 70, -1})),
    edit(sEdit344, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox241}}, {296, 188, 70, -1}),
    list(sComboBox241, u"Материал", kRoundCrossMaterialItems, 0, {Keys::List, {sEdit345}}, {548, 84, 110, -1}),
    edit(sEdit345, u"Скидка, %", u"", {Keys::Discount, {sButton50}}, {296, 214, 70, -1}),
    list(sComboBox242, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {548, 110, 145, -1}),
    list(sComboBox244, u"Вид соединения 2", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {548, 136, 145, -1}),
    list(sComboBox243, u"Вид соединения 3", kCrossRoundConnectionItems, 10, {Keys::Locked, {}}, {548, 162, 145, -1}),
    list(sComboBox245, u"Вид соединения 4", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {548, 188, 145, -1}),
    button(sButton50, u"Расчет", {548, 214, 100, -1}),
};

// The branch has two sides instead of one diameter, so from the seventh entry on the numbers are
// one higher than in the round table: the L box is 61 there and 62 here. A number therefore can't
// be carried over from one table to the other.
constexpr SnapshotEntry kMixedSnapshotEntries[] = {
    {55, Field::Text, sEdit336},
    {56, Field::Text, sEdit337},
    {57, Field::Text, sEdit338},
    {58, Field::Text, sEdit339},
    {59, Field::Text, sEdit340},
    {60, Field::Text, sEdit346},
    {61, Field::Text, sEdit347},
    {62, Field::Checked, sCheckBox42},
    {63, Field::Text, sEdit341},
    {64, Field::Checked, sCheckBox43},
    {65, Field::Text, sEdit342},
    {66, Field::Checked, sCheckBox44},
    {67, Field::Text, sEdit343},
    {68, Field::Text, sEdit344, Mark::Quantity},
    {69, Field::ItemIndex, sComboBox241},
    {70, Field::Text, sEdit345, Mark::Discount},
    {71, Field::ItemIndex, sComboBox242},
    {72, Field::ItemIndex, sComboBox244},
    {73, Field::ItemIndex, sComboBox243},
    {74, Field::ItemIndex, sComboBox245},
};

// The optional lengths: a disabled edit is not given.
double optional(const Calculation& run, EditName edit, double otherwise)
{
    // The enabled state of the edit decides, not its text: a disabled edit still holding "500" is
    // ignored. The callers pass 100 for the heights, which goes into the formulas as a real value,
    // and 0 for L, which is replaced before it is used.
    return run[edit].enabled() ? run.number(edit) : otherwise;
}
bool missing(const Calculation& run, EditName edit)
{
    // Empty text counts as missing only while the edit is enabled, so an unused optional length
    // never blocks the calculation.
    return run[edit].enabled() && run.text(edit).isEmpty();
}

// The length a branch of side or diameter `across` needs along the duct at angle u (radians), with
// the margin beyond it.
double branchLength(double across, double u, double height, double margin)
{
    // The slanted cut takes across / sin(u) of the duct and the lean of the branch shifts it by
    // cos(u) * height. For 200 mm at 45 degrees, height 100 and margin 200: 282.84 + 70.71 + 200 =
    // 553.55, rounded to 554. An angle of 0 divides by zero, so callers must rule it out first.
    return static_cast<double>(util::roundHalfEven(across / std::sin(u) + std::cos(u) * height + margin));
}

// Every run after the cross: the optional lengths switched off again, so that the next one is
// computed unless the user asks otherwise.
void untickRoundLengths(Calculation& run)
{
    for (BoxName box : {sCheckBox38, sCheckBox39, sCheckBox40}) run[box].setChecked(false);
}
void untickMixedLengths(Calculation& run)
{
    for (BoxName box : {sCheckBox42, sCheckBox43, sCheckBox44}) run[box].setChecked(false);
}

// A round branch's diameter against the material's smallest branch and the largest one.
void checkDiameters(const Calculation& run, const CrossMaterial& m, std::initializer_list<std::pair<double, const char16_t*>> branches,
                    const QString& names, const QString& maximumText)
{
    // At a minimum of 60 the message names the one branch that fails, as in "D2=60 мм."; at
    // another minimum it shows the shared `names` text with the number straight after it, which is
    // why callers put the equals sign into `names`.
    if (m.minimumDiameter == 60) {
        for (auto [d, name] : branches) {
            if (d < 60) run.refuse(u"Минимальный диаметр "_s + QString::fromUtf16(name) + u"=60 мм."_s);
        }
    } else {
        for (auto [d, name] : branches) {
            if (d < m.minimumDiameter) run.refuse(u"Минимальный диаметр "_s + names + QString::number(m.minimumDiameter) + u" мм."_s);
        }
    }
    // Runs after the minimum test of all the branches, so with one branch too small and another
    // too large the minimum is reported first. Exactly 3000 is accepted.
    for (auto [d, name] : branches) {
        if (d > 3000) run.refuse(maximumText);
    }
}

// The branch heights (H3 first) and the duct length the user gave against the branches' need.
void checkLengths(const Calculation& run, double h2, double h3, bool lengthGiven, double length, double minimum)
{
    // A height left to its default is 100 and passes, so only heights typed by the user can be
    // refused here.
    if (h3 < 50) run.refuse(u"Минимальная длина врезки H3 = 50 мм"_s, forms::MessageKind::Error);
    if (h2 < 50) run.refuse(u"Минимальная длина врезки H2 = 50 мм"_s, forms::MessageKind::Error);
    // A length that was not given is still 0 at this point and must not be compared. A given one
    // may equal the minimum: with 454 needed, 454 passes and 453 is refused.
    if (lengthGiven && minimum > length) {
        run.refuse(u"Минимальная длина крестовины L = "_s + util::genText(minimum) + u" мм."_s);
    }
}

// The initialiser is positional and begins with three texts of the same type, so swapping two of
// them would still compile. The diameter is read twice, as text for the order itself and as a
// number for the rim allowance.
RoundBranchOrder roundBranchOrder(const Calculation& run, const CrossSheet& s, EditName diameter, EditName quantity,
                                  EditName discount)
{
    return {run.text(diameter), run.text(quantity), run.text(discount), s.lightGauge, s.capWeldRate,
            rimAllowance(run.number(diameter))};
}

}  // namespace

const ProductTab kRoundBranchesCrossTab{u"sTabSheet47", u"RoundBranchesCrossPanel", kRoundControls};
const Snapshot kRoundBranchesCrossSnapshot{kRoundSnapshotEntries, {ZincList::Fittings, 74, 76}};
// Ties the button to its click function, its snapshot and the hook that unticks the lengths
// afterwards. The picture is the one the tab's image control shows and is also among the four
// names passed to crossPictureName.
const CalculatorDecl kRoundBranchesCross{
    .button = sButton49,
    .firstInput = sEdit322,
    .snapshot = &kRoundBranchesCrossSnapshot,
    .calculate = sButton49Click,
    .productId = u"86",
    .productType = 10059,
    .picture = u"11101101.gif",
    .form = {.prices = PlainForm::Gen},
    .finish = untickRoundLengths,
};
// Shared by both restore declarations, which put this button ahead of their own calculator.
const ButtonName kPicturesFirst[] = {ButtonName{u"sButton47"}};
const RestoreDecl kRoundBranchesCrossRestore{.tab = &kRoundBranchesCrossTab,
                                             .calculator = &kRoundBranchesCross,
                                             .beforeCalculator = kPicturesFirst};

const ProductTab kMixedBranchesCrossTab{u"sTabSheet48", u"MixedBranchesCrossPanel", kMixedControls};
const Snapshot kMixedBranchesCrossSnapshot{kMixedSnapshotEntries, {ZincList::Fittings, 75, 77}};
// Built like the round cross's declaration; the snapshot, the click function and the finishing
// hook must all belong to the mixed tab, since each of them names that tab's own controls.
const CalculatorDecl kMixedBranchesCross{
    .button = sButton50,
    .firstInput = sEdit336,
    .snapshot = &kMixedBranchesCrossSnapshot,
    .calculate = sButton50Click,
    .productId = u"87",
    .productType = 10060,
    .picture = u"11111101.gif",
    .form = {.prices = PlainForm::Gen},
    .finish = untickMixedLengths,
};
const RestoreDecl kMixedBranchesCrossRestore{.tab = &kMixedBranchesCrossTab,
                                             .calculator = &kMixedBranchesCross,
                                             .beforeCalculator = kPicturesFirst};

// Works in a fixed order: completeness, purchases, limits, zero angles and sheet thickness first,
// then the target row, then the ends and branches, and last the row itself, whose name, area and
// volume need the results of the ends.
void sButton49Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox236);
    // The indexing of the material and connection tables further down has no check of its own, so
    // a bad selection has to be stopped here. The material index must lie in 0 to 15.
    if (run.text(sEdit322).isEmpty() || run.text(sEdit323).isEmpty() || run.text(sEdit324).isEmpty()
        || run.text(sEdit325).isEmpty() || run.text(sEdit326).isEmpty() || run.text(sEdit332).isEmpty()
        || missing(run, sEdit327) || missing(run, sEdit328) || missing(run, sEdit329) || run.text(sEdit330).isEmpty()
        || item < 0 || item >= 16 || noRectEnd(run, sComboBox237) || noRoundEnd(run, sComboBox239)
        || noRoundEnd(run, sComboBox238) || noRectEnd(run, sComboBox240)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double u2 = run.number(sEdit322), u3 = run.number(sEdit323);
    const double sideA = run.number(sEdit324), sideB = run.number(sEdit325);
    const double d2 = run.number(sEdit326), d3 = run.number(sEdit332);
    // The larger duct side alone picks the price coefficients, the sheet and the thickness check;
    // the branch diameters play no part. A 200 x 400 duct has size 400.
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size);
    // Kept apart from `length`, which is overwritten later when the user gave none.
    const bool lengthGiven = run[sEdit327].enabled();
    double length = optional(run, sEdit327, 0);
    const double h2 = optional(run, sEdit328, 100), h3 = optional(run, sEdit329, 100);
    // The picture is chosen from the angles as typed text, not from the parsed numbers.
    const QString pictureName = crossPictureName(run.text(sEdit322), run.text(sEdit323), u"111010.gif", u"11101101.gif",
                                        u"1110110.gif", u"nopic.gif");
    const CrossMaterial& m = kRoundCrossMaterials[item];
    const CrossSheet s = crossSheet(run, m, size, true);
    // The list numbers cross over: sComboBox239 belongs to branch 2 and sComboBox238 to branch 3.
    // Exchanging them would pair each diameter with the other branch's connection.
    const RoundBranchConnection& branch2 = kCrossRoundConnections[run.itemIndex(sComboBox239)];
    const RoundBranchConnection& branch3 = kCrossRoundConnections[run.itemIndex(sComboBox238)];
    if (run.limitsOn()) {
        // One-sided rule: u2 = 90 with u3 = 60 is refused, while u2 = 60 with u3 = 90 goes
        // through.
        if (u2 == 90 && u3 != 90) {
            run.refuse(u"Угол u2 может принимать значение 90 градусов только одновременно с углом u3."_s);
        }
        if (u2 < 45 || u2 > 90) run.refuse(u"Угол u2 должен быть в диапазоне значений от 45 до 90 градусов."_s);
        if (u3 < 45 || u3 > 90) run.refuse(u"Угол u3 должен быть в диапазоне значений от 45 до 90 градусов."_s);
        checkSides(run, sideA, sideB, 100, 6000);
        checkDiameters(run, m, {{d2, u"D2"}, {d3, u"D3"}}, u"D2,D3 ="_s, u"Максимальный диаметр D2,D3=3000 мм."_s);
        checkRoundBranch(run, branch2, d2, 2);
        checkRoundBranch(run, branch3, d3, 3);
        // Both branches sit on faces B, so neither may be wider than that side; a diameter equal
        // to B is allowed.
        if (d2 > sideB) run.refuse(u"Диаметр D2 не должен быть больше стороны B!"_s);
        if (d3 > sideB) run.refuse(u"Диаметр D3 не должен быть больше стороны B!"_s);
        // The branch needing more duct sets the minimum, with a margin of 100 rather than the 200
        // used for a calculated length. With D2 = D3 = 200, both angles 45 and both heights 100 it
        // is 454, so the preset L of 500 passes.
        const double minimum = std::max(branchLength(d2, u2 * kPi / 180, h2, 100), branchLength(d3, u3 * kPi / 180, h3, 100));
        checkLengths(run, h2, h3, lengthGiven, length, minimum);
    }
    // With the limits off an angle of 0 would divide by zero further on.
    refuseZeroAngle(run, u2, u"Угол u2 должен быть больше 0 градусов."_s);
    refuseZeroAngle(run, u3, u"Угол u3 должен быть больше 0 градусов."_s);
    requireThickness(run, s.sheet, size);
    // Comes after the checks above, so input refused there does not get as far as taking a row.
    run.takeTargetRow();

    // Gathers what the ends contribute: the labels go into the name, capArea into the area and
    // `protrudes` into the volume. It must be filled before any of these is read.
    RectEnds e;
    const RoundBranch round2 = priceRoundBranch(run, e, branch2, roundBranchOrder(run, s, sEdit326, sEdit330, sEdit331));
    const RoundBranch round3 = priceRoundBranch(run, e, branch3, roundBranchOrder(run, s, sEdit332, sEdit330, sEdit331));
    const RectEndsOrder order = crossEndsOrder(run, s, sEdit330, sEdit331);
    // Slots 0 and 1 hold connections 1 and 4, the two ends of the duct, and the name below reads
    // the labels by these slots. The round branches return their labels separately.
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox237)), {sideA, sideB, true, s.capWeldRate}, order);
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox240)), {sideA, sideB, true, s.capWeldRate}, order);

    const double r2 = u2 * kDegree, r3 = u3 * kDegree;
    // With the default sizes and angles both branches need 553.55, so L becomes 554. This has to
    // happen before `l` is derived, because the area, volume and seam all use it.
    if (!lengthGiven) length = std::max(branchLength(d3, r3, h3, 200), branchLength(d2, r2, h2, 200));
    const int n = run.quantity();
    // The formulas work in metres, while the row's length, H2 and H3 stay in millimetres.
    const double a = sideA / 1000, b = sideB / 1000, dd2 = d2 / 1000, dd3 = d3 / 1000;
    const double l = length / 1000, hh2 = h2 / 1000, hh3 = h3 / 1000;
    // Adds 0.05 m to side B in the volume when the ends report that something protrudes.
    const double f = e.protrudes ? 1 : 0;
    CrossRow r;
    // Puts the labels in the order of connections 1 to 4: duct end, branch 2, branch 3, duct end.
    r.name = u"Крестовина Кр"_s + run.text(sEdit322) + u"°/Кр"_s + run.text(sEdit323) + u"° "_s + e.labels[0] + u"/"_s
             + round2.label + u"/"_s + round3.label + u"/"_s + e.labels[1];
    r.size1 = run.text(sEdit324) + u"x"_s + run.text(sEdit325);
    r.size2 = u"Ф"_s + run.text(sEdit326) + u"xФ"_s + run.text(sEdit332);
    r.length = length;
    r.h2 = h2;
    r.h3 = h3;
    // Each branch is its circumference times its height, plus 0.02 m and the D / tan(u) that the
    // slanted cut adds. For D = 0.2, 45 degrees and H = 0.1: 3.14 * 0.2 * (0.2 + 0.02 + 0.1) =
    // 0.201. At 90 degrees the tangent term all but vanishes. The quantity is not in this figure.
    r.area = kPi * dd2 * (dd2 / std::tan(r2) + 0.02 + hh2) + 2 * (a + b) * l
             + kPi * dd3 * (dd3 / std::tan(r3) + 0.02 + hh3) + e.capArea;
    r.material = QString::fromUtf16(metalText(s.metal));
    // The volume of the box around the cross, times the quantity. 1.572 is close to a right angle,
    // so sin(1.572 - r) is nearly cos(r), the reach a tilted branch end adds. The defaults, with
    // nothing protruding, give about 0.683 * 0.2 * 0.554 = 0.0757 for one piece.
    r.volume = (dd2 * std::sin(1.572 - r2) + a + hh2 + hh3 + dd3 * std::sin(1.572 - r3)) * (b + 0.05 * f) * l * n;
    r.picture = pictureName;
    // The seam counts the slanted joint of each branch, one seam along each branch height and two
    // along the duct; the defaults give about 1.776 + 0.2 + 1.108 = 3.084 m. The smaller diameter
    // decides the work coefficient: for 125 and 400 it is looked up for 125.
    writeCrossRow(run, s, size, e, r,
                  {.size = size,
                   .coefficients = k,
                   .sealPrice = round2.sealPrice + round3.sealPrice,
                   .sealCost = round2.sealCost + round3.sealCost,
                   .branchSeam = kPi * dd2 / std::sin(r2) + 2 * l + hh2 + hh3 + kPi * dd3 / std::sin(r3),
                   .roundCaps = (round2.cap ? 1 : 0) + (round3.cap ? 1 : 0),
                   .capExtraFactor = 0.46,
                   .workCoefficient = run.smallDiameterWork(std::min(d2, d3)),
                   .steelWorkDoubles = false});
}

// Follows the same steps as sButton49Click, but the rectangular branch is priced as a third
// rectangular end, and only branch 3 brings round seals and a round cap.
void sButton50Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox241);
    if (run.text(sEdit336).isEmpty() || run.text(sEdit337).isEmpty() || run.text(sEdit338).isEmpty()
        || run.text(sEdit339).isEmpty() || run.text(sEdit340).isEmpty() || run.text(sEdit346).isEmpty()
        || run.text(sEdit347).isEmpty() || missing(run, sEdit341) || missing(run, sEdit342) || missing(run, sEdit343)
        || run.text(sEdit344).isEmpty() || item < 0 || item >= 16 || noRectEnd(run, sComboBox242)
        || noRectEnd(run, sComboBox244) || noRoundEnd(run, sComboBox243) || noRectEnd(run, sComboBox245)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double u2 = run.number(sEdit336), u3 = run.number(sEdit337);
    const double sideA = run.number(sEdit338), sideB = run.number(sEdit339);
    const double sideC = run.number(sEdit340), sideD = run.number(sEdit346), d3 = run.number(sEdit347);
    // Here the branch sides count too: a 200 x 200 duct with a 500 x 200 branch has size 500. D3
    // is left out, as the diameters are in the round cross.
    const int size = util::roundedInt(std::max(std::max(sideA, sideB), std::max(sideC, sideD)));
    const bool lengthGiven = run[sEdit341].enabled();
    double length = optional(run, sEdit341, 0);
    const double h2 = optional(run, sEdit342, 100), h3 = optional(run, sEdit343, 100);
    const auto k = run.priceCoefficients(size);
    const QString pictureName = crossPictureName(run.text(sEdit336), run.text(sEdit337), u"111110.gif", u"11111101.gif",
                                        u"1111110.gif", u"1111101.gif");
    const CrossMaterial& m = kRoundCrossMaterials[item];
    const CrossSheet s = crossSheet(run, m, size, true);
    const RoundBranchConnection& branch3 = kCrossRoundConnections[run.itemIndex(sComboBox243)];
    if (run.limitsOn()) {
        if (u2 < 45 || u2 > 90) run.refuse(u"Угол u2 должен быть в диапазоне значений от 45 до 90 градусов."_s);
        if (u3 < 45 || u3 > 90) run.refuse(u"Угол u3 должен быть в диапазоне значений от 45 до 90 градусов."_s);
        checkSides(run, sideA, sideB, 100, 6000);
        // C and D have the same bounds, 100 to 6000, that checkSides is given for A and B.
        if (sideC < 100 || sideD < 100) run.refuse(u"Минимальный размер C,D 100 мм."_s);
        if (sideC > 6000 || sideD > 6000) run.refuse(u"Максимальный размер C,D 6000 мм."_s);
        checkDiameters(run, m, {{d3, u"D3"}}, u"D3="_s, u"Максимальный диаметр D3= 3000 мм."_s);
        checkRoundBranch(run, branch3, d3, 3);
        if (d3 > sideB) run.refuse(u"Диаметр D3 не должен быть больше стороны B!"_s);
        // D lies across face B and so is bounded by it. C runs along the duct and is not; it makes
        // the duct longer instead.
        if (sideD > sideB) run.refuse(u"Сторона D не должен быть больше стороны B!"_s);
        // C takes the place of the diameter for branch 2. With C = 400, u2 = 90 and H2 = 100 it
        // needs 500, which outweighs a D3 of 200 at 90 degrees with 300, so an L of 500 is just
        // enough.
        const double minimum = std::max(branchLength(sideC, u2 * kPi / 180, h2, 100), branchLength(d3, u3 * kPi / 180, h3, 100));
        checkLengths(run, h2, h3, lengthGiven, length, minimum);
    }
    // With the limits off an angle of 0 would divide by zero further on.
    refuseZeroAngle(run, u2, u"Угол u2 должен быть больше 0 градусов."_s);
    refuseZeroAngle(run, u3, u"Угол u3 должен быть больше 0 градусов."_s);
    requireThickness(run, s.sheet, size);
    run.takeTargetRow();

    RectEnds e;
    const RoundBranch round3 = priceRoundBranch(run, e, branch3, roundBranchOrder(run, s, sEdit347, sEdit344, sEdit345));
    // Ends 1, 4 and the rectangular branch: their rail codes in pairs 1, 3 and 2.
    const RectEndsOrder order = crossEndsOrder(run, s, sEdit344, sEdit345);
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox242)), {sideA, sideB, true, s.capWeldRate}, order);
    // Connection 4 goes to slot 2, not slot 1 as in the round cross, because slot 1 is kept for
    // the rectangular branch. The name below reads labels[1] as connection 2 and labels[2] as
    // connection 4, so the slots and the name must change together.
    priceRectEnd(run, e, 2, rectFittingConnection(run.itemIndex(sComboBox245)), {sideA, sideB, true, s.capWeldRate}, order);
    // Takes the branch's own sides, and its third value is false where both duct ends pass true.
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox244)), {sideC, sideD, false, s.capWeldRate}, order);

    const double r2 = u2 * kDegree, r3 = u3 * kDegree;
    // Same rule as in the checks but with the 200 margin and the exact angle, again measuring
    // branch 2 by C.
    if (!lengthGiven) length = std::max(branchLength(sideC, r2, h2, 200), branchLength(d3, r3, h3, 200));
    const int n = run.quantity();
    const double a = sideA / 1000, b = sideB / 1000, c = sideC / 1000, d = sideD / 1000, dd3 = d3 / 1000;
    const double l = length / 1000, hh2 = h2 / 1000, hh3 = h3 / 1000;
    const double f = e.protrudes ? 1 : 0;
    CrossRow r;
    r.name = u"Крестовина Пр"_s + run.text(sEdit336) + u"°/Кр"_s + run.text(sEdit337) + u"° "_s + e.labels[0] + u"/"_s
             + e.labels[1] + u"/"_s + round3.label + u"/"_s + e.labels[2];
    r.size1 = run.text(sEdit338) + u"x"_s + run.text(sEdit339);
    // The brackets keep the rectangular branch together in front of the round one, as in
    // "(200x200)xФ200".
    r.size2 = u"("_s + run.text(sEdit340) + u"x"_s + run.text(sEdit346) + u")xФ"_s + run.text(sEdit347);
    r.length = length;
    r.h2 = h2;
    r.h3 = h3;
    // The rectangular branch uses its perimeter where a round one uses its circumference. For C =
    // 0.3, D = 0.2, 45 degrees and H2 = 0.1: 2 * 0.5 * (0.3 + 0.02 + 0.1) = 0.42.
    r.area = 2 * (c + d) * (c / std::tan(r2) + 0.02 + hh2) + 2 * (a + b) * l
             + kPi * dd3 * (dd3 / std::tan(r3) + 0.02 + hh3) + e.capArea;
    r.material = QString::fromUtf16(metalText(s.metal));
    // Side C gives the tilted reach of branch 2; side D is absent because it lies along B, which
    // the box already covers.
    r.volume = (c * std::sin(1.572 - r2) + a + hh2 + hh3 + dd3 * std::sin(1.572 - r3)) * (b + 0.05 * f) * l * n;
    r.picture = pictureName;
    // Around the rectangular branch the two C edges are slanted and divided by sin(u2), while the
    // two D edges keep their length; its height is counted twice, that of the round branch once.
    // D3, the only diameter, sets the work coefficient.
    writeCrossRow(run, s, size, e, r,
                  {.size = size,
                   .coefficients = k,
                   .sealPrice = round3.sealPrice,
                   .sealCost = round3.sealCost,
                   .branchSeam = 2 * c / std::sin(r2) + 2 * hh2 + 2 * l + 2 * d + hh3 + kPi * dd3 / std::sin(r3),
                   .roundCaps = round3.cap ? 1 : 0,
                   .capExtraFactor = 0.46,
                   .workCoefficient = run.smallDiameterWork(d3),
                   .steelWorkDoubles = false});
}

}  // namespace calc::crosses

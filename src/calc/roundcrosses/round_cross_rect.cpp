// The round cross with a rectangular branch `sTabSheet45` "Крестовина круглая Кр/Пр": a run of
// diameter D (ends 1 and 4), a round branch D2 at the angle u2 (end 2) and a rectangular branch
// A x B at 90 degrees (end 3).
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/rails.h"
#include "calc/common/rect_ends.h"
#include "calc/common/rect_fitting.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/roundcrosses/controls.h"
#include "calc/roundcrosses/cross_parts.h"
#include "calc/roundcrosses/roundcrosses.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::roundcrosses {

namespace col = estimate::col;

namespace {

constexpr int kRoundCrossRectCode = 10057;
constexpr double kRadian = 0.017453292519943295;

// A reference to the shared table, not a copy. Column 67 of a saved row holds an index into it, so
// its order matters to saved rows as well as to kAutoStainless.
const auto& kMaterials = kBranchCrossMaterials;
const auto kMaterialItems = itemTexts(kBranchCrossMaterials);
// Has to match the position of the automatic stainless line in kBranchCrossMaterials; the thin
// flag for the round ends depends on it.
constexpr int kAutoStainless = 1;

// L, H2 and H3 start disabled, so the fields before them name several next fields, ending with the
// quantity, which starts enabled. The connection lists are not numbered in the order of the ends:
// sComboBox229 is end 2 and sComboBox228 is end 3, the rectangular one, which has its own set of
// items.
const ControlDecl kControls[] = {
    edit(sEdit295, u"Введите u2, град", u"45", {Keys::Size, {sEdit303}}, {124, 4, 90, -1}),
    edit(sEdit303, u"Введите D, мм", u"400", {Keys::Size, {sEdit304}}, {124, 30, 90, -1}),
    edit(sEdit304, u"Введите D2, мм", u"200", {Keys::Size, {sEdit305}}, {124, 56, 90, -1}),
    edit(sEdit305, u"Введите A, мм", u"200", {Keys::Size, {sEdit306}}, {124, 82, 90, -1}),
    edit(sEdit306, u"Введите B, мм", u"200", {Keys::SizeAnyEnter, {sEdit307, sEdit308, sEdit309, sEdit310}},
         {124, 108, 90, -1}),
    namedInMessages(u"L, мм", checkBox(sCheckBox32, u"", {294, 4, 20, -1})),
    disabled(edit(sEdit307, u"L, мм", u"500", {Keys::SizeAnyEnter, {sEdit308, sEdit309, sEdit310}}, {370, 4, 90, -1})),
    namedInMessages(u"H2, мм", checkBox(sCheckBox33, u"", {294, 30, 20, -1})),
    disabled(edit(sEdit308, u"H2, мм", u"100", {Keys::SizeAnyEnter, {sEdit309, sEdit310}}, {370, 30, 90, -1})),
    namedInMessages(u"H3, мм", checkBox(sCheckBox34, u"", {294, 56, 20, -1})),
    disabled(edit(sEdit309, u"H3, мм", u"100", {Keys::Size, {sEdit310}}, {370, 56, 90, -1})),
    edit(sEdit310, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox226}}, {370, 82, 90, -1}),
    list(sComboBox226, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit311}}, {370, 108, 150, -1}),
    edit(sEdit311, u"Скидка, %", u"", {Keys::Discount, {sButton45}}, {370, 134, 90, -1}),
    list(sComboBox227, u"Вид соединения 1", kCrossSealConnectionItems, kNoConnection, {Keys::Locked, {}}, {124, 134, 140, -1}),
    list(sComboBox229, u"Вид соединения 2", kCrossSealConnectionItems, kNoConnection, {Keys::Locked, {}}, {124, 160, 140, -1}),
    list(sComboBox228, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {124, 186, 140, -1}),
    list(sComboBox230, u"Вид соединения 4", kCrossSealConnectionItems, kNoConnection, {Keys::Locked, {}}, {124, 212, 140, -1}),
    button(sButton45, u"Расчет", {370, 168, 90, -1}),
    image(Image79, u"1010111.gif", {528, 10, 200, 170}),
};

// Columns 70 and 71 hold sComboBox229 and sComboBox228, following the ends rather than the control
// numbers. The H2 tick falls back on column 78; the H3 tick in column 64 has no such condition.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit295},
    {56, Field::Text, sEdit303},
    {57, Field::Text, sEdit304},
    {58, Field::Text, sEdit305},
    {59, Field::Text, sEdit306},
    {60, Field::Checked, sCheckBox32},
    {61, Field::Text, sEdit307},
    // An older row without column 78 has no H2 of its own: computed, the typed H2 left alone.
    {62, Field::Checked, sCheckBox33, Mark::None, 78, u"0"},
    {63, Field::Text, sEdit308},
    {64, Field::Checked, sCheckBox34},
    {65, Field::Text, sEdit309},
    {66, Field::Text, sEdit310, Mark::Quantity},
    {67, Field::ItemIndex, sComboBox226},
    {68, Field::Text, sEdit311, Mark::Discount},
    {69, Field::ItemIndex, sComboBox227},
    {70, Field::ItemIndex, sComboBox229},
    {71, Field::ItemIndex, sComboBox228},
    {72, Field::ItemIndex, sComboBox230},
};
// The least H2 of the branch's diameter, as priced: a row that has it is no older one.
constexpr ComputedColumn kLeastH2{78};
// Filled by run.keep in sButton45Click. Without that value a new row would be restored like an
// older one, with the H2 tick off.
constexpr ComputedColumn kComputed[] = {kLeastH2};
constexpr ButtonName kPictureRefresh[] = {sButton47};
// Column 63 is the typed H2. It depends on the same column 78 as the tick in column 62, and the
// two must change together.
constexpr RestoreOverride kRestoreOverrides[] = {{63, RestoreRule::KeepWhenEmpty, nullptr, 78}};

// The next cross starts with its lengths computed.
void clearLengthTicks(Calculation& run)
{
    // The texts of L, H2 and H3 are left as they are. sButton45Click does not look at these ticks:
    // it goes by whether the length fields are enabled.
    for (BoxName box : {sCheckBox32, sCheckBox33, sCheckBox34}) run[box].setChecked(false);
}

}  // namespace

const ProductTab kRoundCrossRectTab{u"sTabSheet45", u"sPanelKrPr", kControls};
// The zinc columns 73 and 75 and the computed 78 lie outside the 55 to 72 of the fields, and new
// fields have to avoid them too.
const Snapshot kRoundCrossRectSnapshot{.entries = kSnapshotEntries, .zinc = {ZincList::Fittings, 73, 75}, .computed = kComputed};
const CalculatorDecl kRoundCrossRect{
    .button = sButton45,
    .firstInput = sEdit295,
    .snapshot = &kRoundCrossRectSnapshot,
    .calculate = sButton45Click,
    .productId = u"84",
    .productType = kRoundCrossRectCode,
    .picture = u"1010111.gif",
    .finish = clearLengthTicks,
};
const RestoreDecl kRoundCrossRectRestore{.tab = &kRoundCrossRectTab,
                                         .calculator = &kRoundCrossRect,
                                         .overrides = kRestoreOverrides,
                                         .then = kPictureRefresh};

// Checks the input, works out the geometry in mm and the area in metres, and takes the target row
// only after the shape test. The round ends are priced first, then the rectangular branch on top
// of them, and both go into one sheet row. As the material index is used without another check,
// run.refuse must not return.
void sButton45Click(Calculation& run)
{
    run.checkBan();
    // roundEnds, endNumbers and the labels of the priced ends use this same order; changing one of
    // them alone would mix up ends 2 and 4.
    const ListName roundLists[3] = {sComboBox227, sComboBox230, sComboBox229};  // ends 1, 4, 2
    const auto missing = [&run, &roundLists] {
        for (EditName e : {sEdit295, sEdit303, sEdit304, sEdit305, sEdit306}) {
            if (run.text(e).isEmpty()) return true;
        }
        for (EditName e : {sEdit307, sEdit308, sEdit309}) {
            // An empty length matters only while its field is enabled, which is also the test that
            // the geometry uses.
            if (run[e].enabled() && run.text(e).isEmpty()) return true;
        }
        if (run.text(sEdit310).isEmpty() || run.itemIndex(sComboBox226) < 0) return true;
        // End 3 has a check of its own because its list holds rectangular connections, not the
        // round ones tested below.
        if (noCrossBranch(run.itemIndex(sComboBox228))) return true;
        return std::any_of(std::begin(roundLists), std::end(roundLists), [&run](ListName l) {
            return run.itemIndex(l) < 0 || run.itemIndex(l) == kSeparator;
        });
    };
    if (missing()) run.refuse(u"Введены не все данные!"_s);
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);

    const double u2 = run.number(sEdit295), d = run.number(sEdit303), d2 = run.number(sEdit304),
                 a = run.number(sEdit305), b = run.number(sEdit306);
    // typedL and typedH2 are used only where their fields are enabled, so the 0 given for them
    // does not reach the geometry. h3 is used without such a test, which is why it gets 100
    // instead.
    const double typedL = optionalLength(run, sEdit307, 0), typedH2 = optionalLength(run, sEdit308, 0),
                 h3 = optionalLength(run, sEdit309, 100);
    const int item = run.itemIndex(sComboBox226);
    const CrossMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    // Ends 1 and 4 belong to the same straight run and share D; only the branch has the diameter
    // D2.
    const std::array<CrossEnd, 3> roundEnds = {CrossEnd{run.itemIndex(sComboBox227), run.text(sEdit303), d},
                                               CrossEnd{run.itemIndex(sComboBox230), run.text(sEdit303), d},
                                               CrossEnd{run.itemIndex(sComboBox229), run.text(sEdit304), d2}};
    // The run has the same allowance s at both ends, hence the 2 * s further down; s2 belongs to
    // the round branch.
    const int s = roundFittingEndAllowance(d), s2 = roundFittingEndAllowance(d2);
    const double u = u2 * kRadian;

    if (run.limitsOn()) {
        if (u2 < 15 || u2 > 90) run.refuse(u"Угол u2 должен быть в диапазоне значений от 15 до 90 градусов."_s);
        // Materials with 130 in the table need it for both diameters; the others need 80 for the
        // run and 60 for the branch.
        if (m.minDiameter == 130) {
            if (d < 130 || d2 < 130) run.refuse(u"Минимальный диаметр D=130 мм."_s);
        } else {
            if (d < 80) run.refuse(u"Минимальный диаметр D=80 мм."_s);
            if (d2 < 60) run.refuse(u"Минимальный диаметр D2=60 мм."_s);
        }
        if (d > 3000 || d2 > 3000) run.refuse(u"Максимальный диаметр D=3000 мм."_s);
        checkSides(run, a, b, 100, 6000);
        const int endNumbers[3] = {1, 4, 2};
        for (std::size_t i = 0; i < roundEnds.size(); ++i) checkCrossEnd(run, endNumbers[i], roundEnds[i]);
        // B lies across the run and A along it, so B is held to the diameter, while A goes into
        // the least length. Equality is allowed and leaves the square root for this branch at 0.
        if (b > d) run.refuse(u"Сторона B не должна быть больше диаметра D!"_s);
        if (d2 > d) run.refuse(u"Диаметр D2 не должен быть больше диаметра D!"_s);
        if (h3 < 50) run.refuse(u"Минимальная длина врезки H3 = 50 мм"_s, forms::MessageKind::Error);
        if (run[sEdit308].enabled() && typedH2 < 30 + s2) {
            run.refuse(u"Минимальная длина врезки H2 = "_s + QString::number(30 + s2) + u" мм."_s);
        }
        if (run[sEdit307].enabled()) {
            // The round branch needs its slanting cut D2 / sin, the lean of its collar plus 30 mm,
            // 60 mm to spare and both end collars, rounded to tens.
            const auto l1 = 10 * util::roundHalfEven((d2 / std::sin(u) + (30 + s2) * std::cos(u) + 60 + 2 * s) / 10);
            // The rectangular branch needs its side A plus 60 mm, in whole mm: A = 200 gives 260.
            // The larger of the two needs is the least L.
            const auto l2 = util::roundHalfEven(a + 60);
            if (static_cast<double>(std::max(l1, l2)) > typedL) {
                run.refuse(u"Минимальная длина L = "_s + QString::number(std::max(l1, l2)) + u" мм."_s);
            }
        }
    }

    // Geometry (mm).
    const double body = run[sEdit307].enabled()
                            ? typedL - 2 * s
                            : std::max(10.0 * static_cast<double>(util::roundHalfEven(
                                                  (d2 / std::sin(u) + 60 + std::cos(u) * (30 + s2)) / 10)),
                                       static_cast<double>(util::roundHalfEven(a + 60)));
    const bool typedBranch = run[sEdit308].enabled();
    // Either way the slant adds D2 times the cotangent of the angle. With D2 = 200 at 45 degrees a
    // typed 100 becomes 100 + 200 = 300 mm, and a computed branch gets (200 + 30) / 10 = 23, so
    // 230 mm.
    const double h2 = typedBranch ? typedH2 + d2 * std::sin((90 - u2) * kRadian) / std::sin(u)
                                  : 10.0 * static_cast<double>(util::roundHalfEven((d2 * std::cos(u) / std::sin(u) + 30) / 10));
    // The row shows the typed H2 or the least one, without the slant that h2 contains.
    const double shownH2 = typedBranch ? typedH2 : 30 + s2;
    // Metres from here.
    const double D = d / 1000, D2 = d2 / 1000, A = a / 1000, B = b / 1000, Lb = body / 1000, H2 = h2 / 1000,
                 H3 = h3 / 1000, S = s / 1000.0, R = D / 2;
    // The terms with a square root cover the sides of the branches that reach down to the curved
    // run. For D = 400 and B = 200 the depth is 0.2 - 0.173 = 0.027 m, and over the two sides A =
    // 200 that makes about 0.011 square metres. The 0.03 and 0.02 lengthen H2 and H3 in metres.
    const double sheetArea = 3.14 * D * std::abs(Lb) + 3.14 * D2 / 2 * (R - std::sqrt(R * R - D2 * D2 / 4))
                             + 3.14 * D2 * (H2 + 0.03) + 2 * 3.14 * D * S + 2 * (A + B) * (H3 + 0.02)
                             + 2 * A * (R - std::sqrt(R * R - B * B / 4));
    // Without the limits a branch wider than the run or a flat angle has no shape: refused before
    // anything is written.
    if (!std::isfinite(sheetArea) || !std::isfinite(h2) || sheetArea <= 0) {
        // A D2 or B larger than D puts a negative number under a root; the resulting NaN would
        // pass a plain comparison with 0, so std::isfinite is tested first.
        run.refuse(u"Крестовину с такими размерами рассчитать нельзя: проверьте диаметры, стороны и угол."_s);
    }
    requireThickness(run, sheet, d);
    const double t = sheet.thickness;
    // All refusals written in this function come earlier, so a cross turned down by them has not
    // taken a row.
    run.takeTargetRow();

    const int n = run.quantity();
    const QString quantityText = run.text(sEdit310), discountText = run.text(sEdit311);
    const double roundWeld = weldRate(run, m, t);
    const CrossEnds e = priceCrossEnds(run, roundEnds,
                                       {.quantity = quantityText,
                                        .discount = discountText,
                                        .thin = item == kAutoStainless ? t <= 1 : m.thin,
                                        .nonStandard = true,
                                        .weldRate = roundWeld});
    const int rectKind = run.itemIndex(sComboBox228);
    // The copy goes through priceCrossBranches and finally to writeCrossRow, while e keeps the
    // round ends' own labels, welding, cap area and caps, which are read separately below.
    CrossEnds sums = e;
    const CrossBranch branch{rectKind, a, b};
    const RectEnds r = priceCrossBranches(run, sums, std::span(&branch, 1), m, t, quantityText, discountText);
    // Seam length in metres: along the run and both branches, plus the joints around them, the
    // full perimeter 2 * (A + B) for the rectangular one.
    const double seam = Lb + H2 + 1.1 * 3.14 * D2 + H3 + 2 * (A + B);
    const double weld = crossWeld(run, m, t, e.welding + r.weld, seam, r.weldRate);

    const QString u2Text = run.text(sEdit295);
    Row& row = run.mainRow();
    // The round labels are stored for ends 1, 4 and 2, so the indexes 0, 2, the rectangular label
    // and then 1 make the name read in the order of ends 1 to 4.
    row.set(col::Name, u"Крестовина Кр"_s + u2Text + u"°/Пр90° "_s + e.labels[0] + u'/' + e.labels[2] + u'/'
                           + r.labels[0] + u'/' + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit303));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit304) + u"x("_s + run.text(sEdit305) + u'x' + run.text(sEdit306) + u')');
    row.set(col::Material, QString::fromUtf16(m.word));
    // Adding both collars back makes a typed L of 500 appear as 500.
    row.set(col::Length, u"L="_s + util::genText(body + 2 * s) + u" H2="_s + util::genText(shownH2) + u" H3="_s
                             + util::genText(h3));
    row.set(col::PanelKind, u"n"_s);
    run.keep(kLeastH2, util::genText(30 + s2));
    // The larger side decides the rail: 200 x 250 gives 250.
    const int railSize = std::max(util::roundedInt(a), util::roundedInt(b));
    // Not const, because it passes through addCrossBranches before it is written. The volume
    // already covers all n pieces, and its 1.572 is close to a right angle in radians, so that
    // sine is nearly the cosine of u. The picture depends on the text "90", not on the number.
    CrossSheet sheetRow{.metal = m.metal,
                        .thickness = t,
                        .area = sheetArea + e.capArea + r.capArea,
                        .labourCoefficient = sheet.labourCoefficient,
                        .mainDiameter = d,
                        .sheetCoefficient = 1,
                        .smallWork = run.smallDiameterWork(std::min(d, d2)),
                        .volume = (Lb + 2 * S) * D * (D + H3 + H2 + D2 * std::sin(1.572 - u)) * n,
                        .picture = u2Text == u"90"_s ? u"101011.gif"_s : u"1010111.gif"_s,
                        .weld = weld,
                        .capWorks = e.caps + branchCaps(std::span(&branch, 1)),
                        .capWorkByStainlessCoefficient = false};
    addCrossBranches(run, row, e, r, railSize, sheetRow);
    // Takes sums rather than e, so that the row is written from the totals that went through the
    // rectangular branch's pricing.
    writeCrossRow(run, sums, sheetRow);
}

}  // namespace calc::roundcrosses

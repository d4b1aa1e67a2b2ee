// The round cross with rectangular branches `sTabSheet46` "Крестовина круглая Пр/Пр": a round run of
// diameter D (ends 1 and 4) with two rectangular branches at 90 degrees, A x B (end 2) and K x M
// (end 3); A and K run along the duct.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/rails.h"
#include "calc/common/rect_fitting.h"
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

constexpr int kRoundCrossBranchesCode = 10058;

// The list has no separator entry, so any index from 0 up is a material.
const auto kMaterialItems = itemTexts(kBranchCrossMaterials);

// The numbers of the two branch lists run against the ends: sComboBox234 is end 2 (A x B) and
// sComboBox233 end 3 (K x M). The length edits start disabled to agree with their unticked boxes,
// and their default texts count only after a tick.
const ControlDecl kControls[] = {
    edit(sEdit312, u"Введите D, мм", u"400", {Keys::Size, {sEdit313}}, {124, 4, 90, -1}),
    edit(sEdit313, u"Введите A, мм", u"400", {Keys::Size, {sEdit314}}, {124, 30, 90, -1}),
    edit(sEdit314, u"Введите B, мм", u"200", {Keys::Size, {sEdit315}}, {124, 56, 90, -1}),
    edit(sEdit315, u"Введите K, мм", u"200", {Keys::Size, {sEdit316}}, {124, 82, 90, -1}),
    edit(sEdit316, u"Введите M, мм", u"200", {Keys::SizeAnyEnter, {sEdit317, sEdit318, sEdit319, sEdit320}},
         {124, 108, 90, -1}),
    namedInMessages(u"L, мм", checkBox(sCheckBox35, u"", {294, 4, 20, -1})),
    disabled(edit(sEdit317, u"L, мм", u"500", {Keys::SizeAnyEnter, {sEdit318, sEdit319, sEdit320}}, {370, 4, 90, -1})),
    namedInMessages(u"H2, мм", checkBox(sCheckBox36, u"", {294, 30, 20, -1})),
    disabled(edit(sEdit318, u"H2, мм", u"100", {Keys::SizeAnyEnter, {sEdit319, sEdit320}}, {370, 30, 90, -1})),
    namedInMessages(u"H3, мм", checkBox(sCheckBox37, u"", {294, 56, 20, -1})),
    disabled(edit(sEdit319, u"H3, мм", u"100", {Keys::Size, {sEdit320}}, {370, 56, 90, -1})),
    edit(sEdit320, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox231}}, {370, 82, 90, -1}),
    list(sComboBox231, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit321}}, {370, 108, 150, -1}),
    edit(sEdit321, u"Скидка, %", u"", {Keys::Discount, {sButton48}}, {370, 134, 90, -1}),
    list(sComboBox232, u"Вид соединения 1", kCrossSealConnectionItems, kNoConnection, {Keys::Locked, {}}, {124, 134, 140, -1}),
    list(sComboBox234, u"Вид соединения 2", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {124, 160, 140, -1}),
    list(sComboBox233, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {124, 186, 140, -1}),
    list(sComboBox235, u"Вид соединения 4", kCrossSealConnectionItems, kNoConnection, {Keys::Locked, {}}, {124, 212, 140, -1}),
    button(sButton48, u"Расчет", {370, 168, 90, -1}),
    image(Image80, u"101111.gif", {528, 10, 200, 170}),
};

// For each optional length both the tick and the text are kept, since the text alone does not tell
// whether it was in use. Material and connections are kept as item indexes and so depend on the
// order of their lists.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit312},
    {56, Field::Text, sEdit313},
    {57, Field::Text, sEdit314},
    {58, Field::Text, sEdit315},
    {59, Field::Text, sEdit316},
    {60, Field::Checked, sCheckBox35},
    {61, Field::Text, sEdit317},
    {62, Field::Checked, sCheckBox36},
    {63, Field::Text, sEdit318},
    {64, Field::Checked, sCheckBox37},
    {65, Field::Text, sEdit319},
    {66, Field::Text, sEdit320, Mark::Quantity},
    {67, Field::ItemIndex, sComboBox231},
    {68, Field::Text, sEdit321, Mark::Discount},
    {69, Field::ItemIndex, sComboBox232},
    {70, Field::ItemIndex, sComboBox234},
    {71, Field::ItemIndex, sComboBox233},
    {72, Field::ItemIndex, sComboBox235},
};

// The next cross starts with its lengths computed.
void clearLengthTicks(Calculation& run)
{
    for (BoxName box : {sCheckBox35, sCheckBox36, sCheckBox37}) run[box].setChecked(false);
}

}  // namespace

const ProductTab kRoundCrossBranchesTab{u"sTabSheet46", u"sPanelPrPr", kControls};
const Snapshot kRoundCrossBranchesSnapshot{kSnapshotEntries, {ZincList::Fittings, 73, 75}};
const CalculatorDecl kRoundCrossBranches{
    .button = sButton48,
    .firstInput = sEdit312,
    .snapshot = &kRoundCrossBranchesSnapshot,
    .calculate = sButton48Click,
    .productId = u"85",
    .productType = kRoundCrossBranchesCode,
    .picture = u"101111.gif",
    .finish = clearLengthTicks,
};
const RestoreDecl kRoundCrossBranchesRestore{.tab = &kRoundCrossBranchesTab, .calculator = &kRoundCrossBranches};

// The input is read and checked in full before takeTargetRow, so that a refusal made here writes
// nothing. Pricing then goes from the round ends to the branches, and from both to the seams and
// the area, because welding and area need the results of the ends. As in the standard cross,
// `refuse` must not return.
void sButton48Click(Calculation& run)
{
    run.checkBan();
    const auto missing = [&run] {
        for (EditName e : {sEdit312, sEdit313, sEdit314, sEdit315, sEdit316}) {
            if (run.text(e).isEmpty()) return true;
        }
        // An empty length is an error only while its edit is enabled; a disabled one gets a
        // computed or fixed value later.
        for (EditName e : {sEdit317, sEdit318, sEdit319}) {
            if (run[e].enabled() && run.text(e).isEmpty()) return true;
        }
        if (run.text(sEdit320).isEmpty() || run.itemIndex(sComboBox231) < 0) return true;
        if (noCrossBranch(run.itemIndex(sComboBox234)) || noCrossBranch(run.itemIndex(sComboBox233))) return true;
        for (ListName l : {sComboBox232, sComboBox235}) {
            if (run.itemIndex(l) < 0 || run.itemIndex(l) == kSeparator) return true;
        }
        return false;
    };
    if (missing()) run.refuse(u"Введены не все данные!"_s);
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);

    const double d = run.number(sEdit312), a = run.number(sEdit313), b = run.number(sEdit314),
                 k = run.number(sEdit315), mSide = run.number(sEdit316);
    // H2 and H3 fall back to 100 mm. L gets 0 merely as a placeholder, because its computed value
    // depends on the branches and is worked out further down.
    const double typedL = optionalLength(run, sEdit317, 0), h2 = optionalLength(run, sEdit318, 100),
                 h3 = optionalLength(run, sEdit319, 100);
    const int item = run.itemIndex(sComboBox231);
    const CrossMaterial& m = kBranchCrossMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    // Only two ends are round, so index 1 of this array, and later of `e.labels`, means end 4.
    const std::array<CrossEnd, 2> roundEnds = {CrossEnd{run.itemIndex(sComboBox232), run.text(sEdit312), d},
                                               CrossEnd{run.itemIndex(sComboBox235), run.text(sEdit312), d}};
    // Only the sides along the duct count for the length: A = 400 and K = 200 need at least 460
    // mm, whatever B and M are.
    const auto longerSide = std::max(util::roundHalfEven(a), util::roundHalfEven(k));

    if (run.limitsOn()) {
        if (d < m.minDiameter) run.refuse(u"Минимальный диаметр D="_s + QString::number(m.minDiameter) + u" мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр D 3000 мм."_s);
        checkSides(run, a, b, 100, 6000);
        if (k < 100 || mSide < 100) run.refuse(u"Минимальный размер K,M 100 мм."_s);
        if (k > 6000 || mSide > 6000) run.refuse(u"Максимальный размер K,M 6000 мм."_s);
        checkCrossEnd(run, 1, roundEnds[0]);
        checkCrossEnd(run, 4, roundEnds[1]);
        if (b > d) run.refuse(u"Сторона B не должна быть больше диаметра D!"_s);
        if (mSide > d) run.refuse(u"Сторона M не должна быть больше диаметра D!"_s);
        if (h3 < 50) run.refuse(u"Минимальная длина врезки H3 = 50 мм"_s, forms::MessageKind::Error);
        if (h2 < 50) run.refuse(u"Минимальная длина врезки H2 = 50 мм"_s, forms::MessageKind::Error);
        // Only a typed length is tested, as the computed one starts from this same minimum. With A
        // = 400 a typed 450 is refused and 460 accepted.
        if (run[sEdit317].enabled() && typedL < static_cast<double>(longerSide + 60)) {
            run.refuse(u"Минимальная длина L = "_s + QString::number(longerSide + 60) + u" мм."_s);
        }
    }
    // Without the limits a branch wider than the run has no seam with it: refused before anything
    // is written.
    if (b > d || mSide > d) run.refuse(u"Сторона ответвления не должна быть больше диаметра D!"_s);
    // This waits until the size checks are over, so a diameter out of range is reported as such
    // and not as a problem with the sheet.
    requireThickness(run, sheet, d);
    const double t = sheet.thickness;
    run.takeTargetRow();

    const QString quantityText = run.text(sEdit320), discountText = run.text(sEdit321);
    // For the automatic stainless sheet, item 1, the table cannot tell whether it is thin, so the
    // thickness just chosen decides: 1 mm still counts as thin, 1,2 mm does not. The other items
    // take the table's flag.
    const CrossEnds e = priceCrossEnds(run, roundEnds,
                                       {.quantity = quantityText,
                                        .discount = discountText,
                                        .thin = item == 1 ? t <= 1 : m.thin,
                                        .nonStandard = true,
                                        .weldRate = weldRate(run, m, t)});
    // The order here fixes the meaning of the results: `r.labels[0]` is end 2 and `r.labels[1]`
    // end 3.
    const CrossBranch branches[2] = {{run.itemIndex(sComboBox234), a, b}, {run.itemIndex(sComboBox233), k, mSide}};
    // The branches' flanges are added to this copy, while `e` goes on holding the round ends
    // alone. writeCrossRow needs the combined sums; passing it `e` would lose the branch flanges
    // from price, cost and weight.
    CrossEnds sums = e;
    const RectEnds r = priceCrossBranches(run, sums, branches, m, t, quantityText, discountText);

    // The computed length adds the allowance of both round ends to the minimum: 400 + 60 + 2 x 40
    // = 540 mm for an allowance of 40. A typed length is taken as the full length, with nothing
    // added.
    const double length = run[sEdit317].enabled() ? typedL : static_cast<double>(longerSide + 60 + 2 * roundFittingEndAllowance(d));
    // Metres from here.
    const double D = d / 1000, A = a / 1000, B = b / 1000, K = k / 1000, M = mSide / 1000, L = length / 1000,
                 H2 = h2 / 1000, H3 = h3 / 1000, R = D / 2;
    // Counted are one seam along the run, one along each branch, and the perimeter where each
    // branch joins. For L = 0,54, both heights 0,1 and sections 0,4 x 0,2 and 0,2 x 0,2 that is
    // 0,54 + 0,1 + 1,2 + 0,1 + 0,8 = 2,74 m.
    const double seam = L + H2 + 2 * (A + B) + H3 + 2 * (K + M);
    // The welding of the round ends and of the branch ends is passed as one amount, so both follow
    // the same rule for the metal.
    const double weld = crossWeld(run, m, t, e.welding + r.weld, seam, r.weldRate);
    // Each branch is reckoned 20 mm higher than its H. The root terms add the two sides along the
    // duct that reach down to the curved run: D = 0,4 and B = 0,24 give a depth of 0,2 - 0,16 =
    // 0,04, and with A = 0,4 an area of 0,032 m2. B and M must not exceed D, or the value under
    // the root would be negative.
    const double area = 3.14 * D * L + 2 * (A + B) * (H2 + 0.02) + 2 * (K + M) * (H3 + 0.02)
                        + 2 * A * (R - std::sqrt(R * R - B * B / 4)) + 2 * K * (R - std::sqrt(R * R - M * M / 4))
                        + e.capArea + r.capArea;

    Row& row = run.mainRow();
    // The labels are interleaved so that the name lists the ends as 1, 2, 3, 4.
    row.set(col::Name, u"Крестовина Пр90°/Пр90° "_s + e.labels[0] + u'/' + r.labels[0] + u'/' + r.labels[1] + u'/'
                           + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit312));
    row.set(col::Size2, u"("_s + run.text(sEdit313) + u'x' + run.text(sEdit314) + u")x("_s + run.text(sEdit315) + u'x'
                            + run.text(sEdit316) + u')');
    row.set(col::Material, QString::fromUtf16(m.word));
    row.set(col::Length,
            u"L="_s + util::genText(length) + u" H2="_s + util::genText(h2) + u" H3="_s + util::genText(h3));
    row.set(col::PanelKind, u"n"_s);

    const int n = run.quantity();
    // Unlike `longerSide`, this takes in B and M as well, because the rail labour goes by the
    // largest side of either section, whichever way it lies.
    const int largest = std::max({util::roundedInt(a), util::roundedInt(b), util::roundedInt(k), util::roundedInt(mSide)});
    // The cap work is given outright, because the default in writeCrossRow would count the round
    // caps alone. The rail fields keep their zeros until addCrossBranches fills them in.
    CrossSheet sheetRow{.metal = m.metal,
                        .thickness = t,
                        .area = area,
                        .labourCoefficient = sheet.labourCoefficient,
                        .mainDiameter = d,
                        .sheetCoefficient = 1,
                        .smallWork = run.smallDiameterWork(d),
                        .volume = D * L * (D + H2 + H3) * n,
                        .weld = weld,
                        .capWorks = e.caps + branchCaps(branches),
                        .capWorkByStainlessCoefficient = false};
    // This has to run before writeCrossRow, which reads the rail price, cost, labour and weight
    // set here. It gets `e` to add the round ends' angles to those of the branches.
    addCrossBranches(run, row, e, r, largest, sheetRow);
    writeCrossRow(run, sums, sheetRow);
}

}  // namespace calc::roundcrosses

// The rectangular offset `TabSheet6` "Утка прямоугольная": an S-shaped fitting that moves a duct
// sideways by H over the length L, from the section A x B to C x D.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/elbows/controls.h"
#include "calc/elbows/elbow_parts.h"
#include "calc/elbows/elbows.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::elbows {

namespace col = estimate::col;

namespace {

constexpr int kRectOffsetCode = 10021;

// The two tables differ only in the text of the separator row. The list texts are built from the
// same tables, so the index selected in a list is the index in its table, and each list must be
// read through its own table.
constexpr RectConnection kConnections1[] = STAVLO_FITTING_CONNECTIONS(u"----------");
constexpr auto kConnectionItems1 = itemTexts(kConnections1);
constexpr RectConnection kConnections2[] = STAVLO_FITTING_CONNECTIONS(u"-----------");
constexpr auto kConnectionItems2 = itemTexts(kConnections2);

// The opening values keep to the rule that L is three times H (3 x 200 = 600), so an untouched
// form raises no question about the length. The hidden label holds the first word of the row's
// name.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit64, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit65}}, {110, 10, 100, -1}),
    edit(LabeledEdit65, u"Введите В, мм", u"400", {Keys::Size, {sEdit606}}, {110, 40, 100, -1}),
    edit(sEdit606, u"Введите C, мм", u"400", {Keys::Size, {sEdit607}}, {110, 70, 100, -1}),
    edit(sEdit607, u"Введите D, мм", u"400", {Keys::Size, {LabeledEdit66}}, {110, 100, 100, -1}),
    edit(LabeledEdit66, u"Введите Н, мм", u"200", {Keys::Size, {LabeledEdit67}}, {110, 130, 100, -1}),
    edit(LabeledEdit67, u"Введите L, мм", u"600", {Keys::Size, {LabeledEdit68}}, {110, 160, 100, -1}),
    edit(LabeledEdit68, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox25}}, {110, 190, 100, -1}),
    list(ComboBox25, u"Материал", kFittingMaterialItems, 0, {Keys::List, {Edit22, Button19}}, {340, 10, 170, -1}),
    edit(Edit22, u"Скидка, %", u"", {Keys::Discount, {Button19}}, {340, 40, 100, -1}),
    list(sComboBox42, u"Вид соединения 1", kConnectionItems1, 0, {Keys::Locked, {}}, {340, 70, 170, -1}),
    list(sComboBox43, u"Вид соединения 2", kConnectionItems2, 0, {Keys::Locked, {}}, {340, 100, 170, -1}),
    button(Button19, u"Расчет", {340, 140, 100, -1}),
    hidden(label(Label45, u"Утка", {})),
    image(Image22, u"utkapr.jpg", {528, 10, 200, 200}),
};

// Ties row columns to inputs. C and D sit in 71 and 72, apart from the run that starts at 55. The
// lists are kept by item index, so an item inserted in the middle of one changes what existing
// rows mean.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit64},
    {56, Field::Text, LabeledEdit65},
    {71, Field::Text, sEdit606},
    {72, Field::Text, sEdit607},
    {57, Field::Text, LabeledEdit66},
    {58, Field::Text, LabeledEdit67},
    {60, Field::Text, LabeledEdit68, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox25},
    {62, Field::Text, Edit22, Mark::Discount},
    {63, Field::ItemIndex, sComboBox42},
    {64, Field::ItemIndex, sComboBox43},
};

}  // namespace

const ProductTab kRectOffsetTab{u"TabSheet6", u"sPanel11", kControls};
const Snapshot kRectOffsetSnapshot{kSnapshotEntries, {ZincList::Fittings, 66, 68}};
const CalculatorDecl kRectOffset{
    .button = Button19,
    .firstInput = LabeledEdit64,
    .snapshot = &kRectOffsetSnapshot,
    .calculate = Button19Click,
    .productId = u"35",
    .productType = kRectOffsetCode,
    .picture = u"utkapr.jpg",
};
const RestoreDecl kRectOffsetRestore{.tab = &kRectOffsetTab, .calculator = &kRectOffset};

// Works in stages: read and check the inputs, choose the sheet, apply the limits, take the row,
// price the two ends, then work out area, labour and price. The later stages index tables with the
// selected items, so they count on a refusal ending the run.
void Button19Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox25);
    const int ends[2] = {run.itemIndex(sComboBox42), run.itemIndex(sComboBox43)};
    // A negative index means that nothing is selected. The index tests stand before the table
    // look-ups, so short-circuiting keeps a negative index away from kConnections1 and
    // kConnections2. A separator row is refused like a missing choice.
    if (anyEmpty(run, {LabeledEdit64, LabeledEdit65, sEdit606, sEdit607, LabeledEdit66, LabeledEdit67, LabeledEdit68}) || item < 0 || ends[0] < 0 || ends[1] < 0 || kConnections1[ends[0]].end == RectEnd::Separator
        || kConnections2[ends[1]].end == RectEnd::Separator) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double sideA = run.number(LabeledEdit64), sideB = run.number(LabeledEdit65);
    const double sideC = run.number(sEdit606), sideD = run.number(sEdit607);
    const double shift = run.number(LabeledEdit66);
    double length = run.number(LabeledEdit67);
    // The largest of the four sides drives the coefficients, the sheet choice and the labour: 400
    // x 300 to 250 x 500 counts as 500.
    const int size = util::roundedInt(std::max({sideA, sideB, sideC, sideD}));
    const auto k = run.priceCoefficients(size);

    const FittingMaterial& m = kFittingMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    // Stands outside the limits block, so it applies with the limits switched off too.
    if (m.metal == Metal::Stainless) refuseMissingStainless(run, sheet.thickness, size);
    const double t = sheet.thickness;

    if (run.limitsOn()) {
        if (std::min({sideA, sideB, sideC, sideD}) < 100) run.refuse(u"Минимальный размер A,B,C,D "_s + u"100"_s + u" мм."_s);
        if (std::max({sideA, sideB, sideC, sideD}) > 6000) run.refuse(u"Максимальный размер A,B,C,D "_s + u"6000"_s + u" мм."_s);
        if (sideA < sideC) run.refuse(u"А должно быть больше или равно С."_s);
        if (sideB < sideD) run.refuse(u"B должно быть больше или равно D."_s);
        // H = 250 gives 750. Any other L is put to the user, and an answer other than yes keeps it
        // as typed.
        const double standard = static_cast<double>(util::roundHalfEven(3 * shift));
        if (length != standard) {
            const bool yes = run.askYes(u"Стандартная длина утки = "_s + util::genText(standard)
                                        + u" мм.\nYes - (Принять стандартную длину), Cancel - (Оставить свою)."_s);
            if (yes) {
                // Both the box and the local value must change: L was read before the question,
                // and the box should show the length that is priced.
                run[LabeledEdit67].setText(util::genText(standard));
                length = standard;
            }
        }
        // Tested after the question, because accepting the standard length with H = 0 also yields
        // 0.
        if (length == 0) run.refuse(u"Введите длину"_s);
    }
    run.takeTargetRow();
    const int n = run.quantity();

    const double weldRate = m.metal == Metal::Galvanised
                                ? 0
                                : run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                         : set::flangeWeldSteelPerMetre);
    const RectEnds e = priceRectEnds(run, {&kConnections1[ends[0]], &kConnections2[ends[1]]},
                                     {.sideA = sideA,
                                      .sideB = sideB,
                                      .size = size,
                                      .quantity = n,
                                      .quantityText = run.text(LabeledEdit68),
                                      .discountText = run.text(Edit22),
                                      .thickness = t,
                                      .stainless = m.metal == Metal::Stainless,
                                      .flangeWeldRate = weldRate,
                                      .sideC = sideC,
                                      .sideD = sideD});
    constexpr Allowances kAllowances{30, 35, 30, 35, false};
    // The first end is measured on A x B and the second on C x D. The division turns millimetres
    // into metres, the unit of the area formulas below.
    const double allowance1 = endAllowance(e, kConnections1[ends[0]], 0, sideA, sideB, kAllowances) / 1000;
    const double allowance2 = endAllowance(e, kConnections2[ends[1]], 1, sideC, sideD, kAllowances) / 1000;

    const double a = sideA / 1000, b = sideB / 1000, c = sideC / 1000, d = sideD / 1000;
    const double h = shift / 1000, l = length / 1000;
    // The two end allowances are averaged into one collar, which is taken off L twice. With H =
    // 0.2, L = 0.6 and a collar of 0.03, straight is 0.54 and slope is sqrt(0.04 + 0.2916), about
    // 0.576.
    const double collar = (allowance1 + allowance2) / 2;
    const double straight = l - 2 * collar;
    const double slope = std::sqrt(h * h + straight * straight);
    // The area as if A x B ran the whole way: two walls follow the slope, the two offset walls
    // keep the area of their straight projection, the collars add their perimeter, and a strip
    // 0.17 wide follows the run. With A = B = 0.4 and the numbers above: 0.461 + 0.432 + 0.096 +
    // 0.108, about 1.097.
    const double areaAB = 2 * b * slope + 2 * a * straight + 4 * (a + b) * collar + 0.17 * (slope + 2 * collar);
    const double areaCD = 2 * d * slope + 2 * c * straight + 4 * (c + d) * collar + 0.17 * (slope + 2 * collar);
    // The change of section is priced as the mean of the two constant sections.
    const double area = (areaAB + areaCD) / 2;

    // The rail metres are divided by n to bring them to one piece; the area is already that of one
    // piece.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    const FittingSheet s = rectFittingSheet(run, m.metal, tt);
    const double sheetPrice = area * s.perM2 * k.of(m.metal) + e.railPrice / n + e.flangingPrice;
    double p1 = 0;
    // Galvanised takes the work twice and no weld. Steel takes it once below a size of 2000 and
    // twice from 2000 on, so 1999 and 2000 differ by a full work charge.
    switch (m.metal) {
    case Metal::Galvanised: p1 = sheetPrice + 2 * s.work; break;
    case Metal::Stainless: p1 = sheetPrice + s.work * run.coefficients().StainlessWorkCoef + e.weld; break;
    case Metal::Steel: p1 = sheetPrice + (size >= 2000 ? 2 : 1) * s.work + e.weld; break;
    }
    // Rounded twice, and the retail factor leaves out the flanges and the labour share. With p1 =
    // 1000.4, a factor of 1.2, flanges at 300 and a share of 50: 1000 x 1.2 + 350 = 1550.
    const double price = static_cast<double>(
        util::roundHalfEven(static_cast<double>(util::roundHalfEven(p1)) * run.retail() + e.flangePrice + share.inPrice));

    Row& row = run.mainRow();
    row.set(col::Name, run[Label45].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit64) + u"x"_s + run.text(LabeledEdit65));
    row.set(col::Size2, run.text(sEdit606) + u"x"_s + run.text(sEdit607));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    row.set(col::Length, u"H="_s + util::genText(shift) + u" L="_s + util::genText(length));
    // The volume is that of the enclosing box for the whole quantity: (0.2 + 0.4) x 0.4 x 0.6 =
    // 0.144 for one piece at the opening values.
    writeRectFittingRow(run, e, s, {m.metal, t, area, n, price, labour, (h + a) * b * l * n, {}, false});
}

}  // namespace calc::elbows

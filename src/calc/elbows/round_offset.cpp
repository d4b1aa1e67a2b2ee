// The round offset `TabSheet28` "Утка круглая": a round duct piece of diameter D whose parallel ends
// are moved apart by H over the length L, with a connection at each end.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/elbows/controls.h"
#include "calc/elbows/elbow_parts.h"
#include "calc/elbows/elbows.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::elbows {

namespace col = estimate::col;

namespace {

constexpr int kRoundOffsetCode = 10028;

// The common list as it stands, without the extra sheet of the non-standard elbow; the two indexes
// part from item 14 on.
constexpr const auto& kMaterials = kRoundFittingMaterials;
constexpr auto kMaterialItems = itemTexts(kMaterials);
// "Флан.(Оцин. 1 мм)" is not welded.
constexpr int kUnweldedFlange = 11;
// The opening item of both connection lists. It is a position in kRoundFittingConnections, so it
// must follow any reordering there.
constexpr int kNoConnection = 8;

// The opening L of 360 is not three times the opening H of 200, so with the limits on an untouched
// form already asks about the standard length of 600.
const ControlDecl kControls[] = {
    edit(LabeledEdit102, u"Введите D, мм", u"400", {Keys::Size, {LabeledEdit103}}, {190, 10, 100, -1}),
    edit(LabeledEdit103, u"Введите Н, мм", u"200", {Keys::Size, {LabeledEdit104}}, {190, 40, 100, -1}),
    edit(LabeledEdit104, u"Введите L, мм", u"360", {Keys::Size, {LabeledEdit105}}, {190, 70, 100, -1}),
    edit(LabeledEdit105, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox38}}, {190, 100, 100, -1}),
    list(ComboBox38, u"Материал", kMaterialItems, 0, {Keys::List, {Edit33, Button31}}, {190, 130, 170, -1}),
    edit(Edit33, u"Скидка, %", u"", {Keys::Discount, {Button31}}, {190, 160, 100, -1}),
    list(sComboBox137, u"Вид соединения 1", kRoundFittingConnectionItems, kNoConnection, {Keys::Locked, {}},
         {520, 10, 170, -1}),
    list(sComboBox138, u"Вид соединения 2", kRoundFittingConnectionItems, kNoConnection, {Keys::Locked, {}},
         {520, 40, 170, -1}),
    button(Button31, u"Расчет", {520, 80, 100, -1}),
    hidden(label(Label70, u"Утка", {})),
};

// The columns run without a gap from 55 to 62, so quantity, material and discount lie in other
// columns than in the rectangular offset and the round elbow. The two numbers in the snapshot
// below differ from theirs as well.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit102},
    {56, Field::Text, LabeledEdit103},
    {57, Field::Text, LabeledEdit104},
    {58, Field::Text, LabeledEdit105, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox38},
    {60, Field::Text, Edit33, Mark::Discount},
    {61, Field::ItemIndex, sComboBox137},
    {62, Field::ItemIndex, sComboBox138},
};

}  // namespace

const ProductTab kRoundOffsetTab{u"TabSheet28", u"sPanel17", kControls};
const Snapshot kRoundOffsetSnapshot{kSnapshotEntries, {ZincList::Fittings, 63, 65}};
const CalculatorDecl kRoundOffset{
    .button = Button31,
    .firstInput = LabeledEdit102,
    .snapshot = &kRoundOffsetSnapshot,
    .calculate = Button31Click,
    .productId = u"45",
    .productType = kRoundOffsetCode,
    .picture = u"utkakr.jpg",
};
const RestoreDecl kRoundOffsetRestore{.tab = &kRoundOffsetTab, .calculator = &kRoundOffset};

// Checks the inputs, settles the length, chooses the sheet, prices both ends into one object and
// then derives area, labour, price and volume. The table look-ups rely on a refusal ending the
// run.
void Button31Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox38);
    const int ends[2] = {run.itemIndex(sComboBox137), run.itemIndex(sComboBox138)};
    if (anyEmpty(run, {LabeledEdit102, LabeledEdit103, LabeledEdit104, LabeledEdit105}) || item < 0 || ends[0] < 0
        || ends[1] < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const QString diameterText = run.text(LabeledEdit102);
    const double diameter = run.number(LabeledEdit102);
    const double shift = run.number(LabeledEdit103);
    double length = run.number(LabeledEdit104);
    const auto k = run.priceCoefficients(diameter);
    const RoundFittingMaterial& m = kMaterials[item];

    // Switching the limits off skips the whole block, including the length question, the test for
    // a zero length and the connection checks.
    if (run.limitsOn()) {
        if (diameter < m.minDiameter) run.refuse(u"Минимальный диаметр "_s + QString::number(m.minDiameter) + u" мм."_s);
        if (diameter > 3000) run.refuse(u"Максимальный диаметр 3000 мм."_s);
        // H = 150 gives 450. An L that differs is kept unless the user accepts the standard one.
        const double standard = static_cast<double>(util::roundHalfEven(3 * shift));
        if (length != standard) {
            const bool yes = run.askYes(u"Стандартная длина утки = "_s + util::genText(standard)
                                        + u" мм.\nYes - (Принять стандартную длину), Cancel - (Оставить свою)."_s);
            if (yes) {
                // The new length goes to the box and to the local, which was read before the
                // question and is what the price uses.
                run[LabeledEdit104].setText(util::genText(standard));
                length = standard;
            }
        }
        // Comes after the question, so a standard length of 0, from H = 0, is caught even when it
        // has just been accepted.
        if (length == 0) run.refuse(u"Введите длину."_s);
        for (int end = 0; end < 2; ++end) {
            checkRoundConnection(run, kRoundFittingConnections[ends[end]], end + 1, diameter);
        }
    }

    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, diameter);
    const double t = sheet.thickness;
    const int size = util::roundedInt(diameter);
    // Checked before the row is taken, and regardless of the limits.
    if (m.metal == Metal::Stainless) refuseMissingStainless(run, t, size);
    run.takeTargetRow();
    const int n = run.quantity();

    RoundEnds e;
    for (int end = 0; end < 2; ++end) {
        // Made inside the loop because the two ends may differ in weld rate: the flange at
        // kUnweldedFlange gets 0, the others the rate of the material and thickness.
        const RoundEndsOrder order{.diameter = diameterText,
                                   .quantity = run.text(LabeledEdit105),
                                   .discount = run.text(Edit33),
                                   .thinEnds = thinEnds(m, t),
                                   .edgeRate = run.number(set::roundFlangingPerMetre),
                                   .flangeWeldRate = ends[end] == kUnweldedFlange ? 0 : weldRate(run, m, t)};
        priceRoundEnd(run, kRoundFittingConnections[ends[end]], end, order, e);
    }

    const double d = diameter / 1000, h = shift / 1000, l = length / 1000;
    const double allowance = roundAllowance(size);
    // A tube along the slanted line between the ends, with 0.06 taken off L, plus two collars as
    // wide as the allowance, and a tenth on top of it all. For D = 400, H = 200, L = 600 the slant
    // is sqrt(0.54 x 0.54 + 0.2 x 0.2), about 0.576, and the tube gives 1.1 x 3.14 x 0.4 x 0.576,
    // about 0.796 square metres.
    const double area = 1.1 * (3.14 * d * std::sqrt((l - 0.06) * (l - 0.06) + h * h) + 6.28 * d * allowance);
    const int labour = e.labour + run.labourCost(u"6"_s, diameter, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    const RoundFittingSheet s = roundFittingSheet(run, m.metal, tt);
    const double work = s.work * run.smallDiameterWork(diameter);
    // The seal, flanging and welding belong to p1 and take the retail factor on the next step; the
    // flanges and the labour share are added after it. Each step rounds, so merging the two can
    // change the result.
    const double p1 = static_cast<double>(util::roundHalfEven(area * s.perM2 * k.of(m.metal) + work + e.sealPrice
                                                              + e.flangingCharge + e.weldingCharge));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice));
    // The enclosing box for the whole quantity: the shift widens one side and the allowances
    // lengthen the piece at both ends. For D = 400, H = 200, L = 600 and one piece it is 0.6 x 0.6
    // x 0.4 = 0.144 before the allowances.
    const double volume = (d + h) * (l + 2 * allowance) * d * n;

    Row& row = run.mainRow();
    // The first word comes from the hidden label, followed by the labels of the two ends.
    row.set(col::Name, run[Label70].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + diameterText);
    row.set(col::Material, roundMaterialText(m));
    row.set(col::Thickness, tt);
    row.set(col::Length, u"H="_s + util::genText(shift) + u" L="_s + util::genText(length));
    writeRoundFittingRow(run, e, tt, {m.metal, t, area, n, price, labour, volume});
}

}  // namespace calc::elbows

// The rectangular tee with a round branch `TabSheet3` "Тройник с круглой врезкой": a duct A x B with
// a round branch of diameter D cut into its side B, on the standard panel straight and 100 mm high,
// on the non-standard panel at the angle k with a length and height of the user's choice.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/metal.h"
#include "calc/common/rect_fitting.h"
#include "calc/common/round_branch.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/tees/controls.h"
#include "calc/tees/tee_materials.h"
#include "calc/tees/tees.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace col = estimate::col;

namespace {

// Both calculators below share this type; the product ids 33 (standard) and 34 (non-standard) tell
// them apart.
constexpr int kProductType = 10020;
// Pi to two decimals enters the areas and, through `rad` in Button18Click, the angles. An angle of
// 90 degrees therefore becomes 1.57, whose cosine is about 0.0008 and not 0; the lengths worked
// out from it are rounded to whole millimetres, which absorbs the difference. A more exact value
// would shift the area, and with it the price, of both tees.
constexpr double kPi = 3.14;

// Connections 1 and 3 are the ends of the rectangular body and share one item list; connection 2
// is the round branch and has its own. The run indexes the material and connection tables with the
// item numbers of these lists, so list and table must keep the same order. The 9 is a position
// too: an item inserted before it changes what the branch starts with.
constexpr ControlDecl kStandardControls[] = {
    edit(LabeledEdit57, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit56}}, {150, 10, 80, -1}),
    edit(LabeledEdit56, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit55}}, {150, 40, 80, -1}),
    edit(LabeledEdit55, u"Введите D, мм", u"200", {Keys::Size, {LabeledEdit54}}, {150, 70, 80, -1}),
    edit(LabeledEdit54, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox23}}, {150, 100, 80, -1}),
    list(ComboBox23, u"Материал", kStandardTeeMaterialItems, 0, {Keys::List, {Edit20, Button17}}, {150, 130, 150, -1}),
    edit(Edit20, u"Скидка, %", u"", {Keys::Discount, {Button17}}, {150, 160, 80, -1}),
    list(sComboBox38, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 10, 150, -1}),
    list(sComboBox40, u"Вид соединения 2", kRoundBranchConnectionItems, 9, {Keys::List, {}}, {430, 40, 150, -1}),
    list(sComboBox39, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 70, 150, -1}),
    button(Button17, u"Расчет", {430, 110, 100, -1}),
    hidden(label(Label41, u"Тройник с врез.", {})),
    image(Image18, u"prkr90.gif", {600, 10, 200, 220}),
};

// The first number is the column of the estimate row that holds the value. Columns 58 and 59 are
// left out because L and H exist on the non-standard panel alone, so quantity, material, discount
// and connections have the same columns for both tees. Materials and connections are stored as
// item positions: reordering their lists changes what saved rows mean.
constexpr SnapshotEntry kStandardSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit57},
    {56, Field::Text, LabeledEdit56},
    {57, Field::Text, LabeledEdit55},
    {60, Field::Text, LabeledEdit54, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox23},
    {62, Field::Text, Edit20, Mark::Discount},
    {63, Field::ItemIndex, sComboBox38},
    {64, Field::ItemIndex, sComboBox40},
    {65, Field::ItemIndex, sComboBox39},
};

// L and H start disabled, each beside a check box without a caption, which is why those boxes are
// given a name for messages. Until a box is ticked the run ignores the text of its field: L is
// worked out from D, H and the angle, and H is 100 mm.
constexpr ControlDecl kControls[] = {
    edit(sEdit287, u"Угол врезки k", u"45", {Keys::Digits, {LabeledEdit58}}, {150, 10, 80, -1}),
    edit(LabeledEdit58, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit59}}, {150, 40, 80, -1}),
    edit(LabeledEdit59, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit60}}, {150, 70, 80, -1}),
    edit(LabeledEdit60, u"Введите D, мм", u"200", {Keys::SizeAnyEnter, {LabeledEdit61, LabeledEdit62, LabeledEdit63}},
         {150, 100, 80, -1}),
    disabled(edit(LabeledEdit61, u"Введите L, мм", u"350", {Keys::SizeAnyEnter, {LabeledEdit62, LabeledEdit63}},
                  {150, 130, 80, -1})),
    disabled(edit(LabeledEdit62, u"Введите Н, мм", u"100", {Keys::Size, {LabeledEdit63}}, {150, 160, 80, -1})),
    namedInMessages(u"Введите L, мм", checkBox(sCheckBox23, u"", {236, 132, 20, -1})),
    namedInMessages(u"Введите Н, мм", checkBox(sCheckBox25, u"", {236, 162, 20, -1})),
    edit(LabeledEdit63, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox24}}, {390, 10, 80, -1}),
    list(ComboBox24, u"Материал", kNonStandardTeeMaterialItems, 0, {Keys::List, {Edit21, Button18}}, {390, 40, 150, -1}),
    edit(Edit21, u"Скидка, %", u"", {Keys::Discount, {Button18}}, {390, 70, 80, -1}),
    list(sComboBox41, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::List, {}}, {390, 100, 150, -1}),
    list(sComboBox134, u"Вид соединения 2", kRoundBranchConnectionItems, 9, {Keys::List, {}}, {390, 130, 150, -1}),
    list(sComboBox135, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::List, {}}, {390, 160, 150, -1}),
    button(Button18, u"Расчет", {390, 192, 100, -1}),
    hidden(label(Label43, u"Тройник с врез.", {})),
    image(Image77, u"prkr45.gif", {560, 10, 220, 240}),
};

// Columns 55 to 65 match the standard tee, with L and H in 58 and 59; the angle and the two ticks
// sit in 71 to 73, clear of the 66 and 68 given to the zinc list. A row with nothing in column 71
// comes back with an angle of 90 degrees.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit58},
    {56, Field::Text, LabeledEdit59},
    {57, Field::Text, LabeledEdit60},
    {58, Field::Text, LabeledEdit61},
    {59, Field::Text, LabeledEdit62},
    {60, Field::Text, LabeledEdit63, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox24},
    {62, Field::Text, Edit21, Mark::Discount},
    {63, Field::ItemIndex, sComboBox41},
    {64, Field::ItemIndex, sComboBox134},
    {65, Field::ItemIndex, sComboBox135},
    {71, Field::Text, sEdit287, Mark::None, 71, u"90"},
    {72, Field::Checked, sCheckBox23},
    {73, Field::Checked, sCheckBox25},
};

// True when nothing is chosen or the chosen line is a separator of the list. The test for a
// negative item must stay first, since the item then indexes the table. Both runs index the same
// table again later without a check and rely on this one.
bool roundIncomplete(const Calculation& run, ListName list)
{
    const int item = run.itemIndex(list);
    return item < 0 || kRoundBranchConnections[item].end == RoundBranchEnd::Separator;
}

}  // namespace

const ProductTab kRectTeeRoundBranchTab{u"TabSheet3", u"Panel1", kStandardControls};
// The zinc columns 66 and 68 are the same for both tees and must not be used by a snapshot entry.
const Snapshot kRectTeeRoundBranchSnapshot{kStandardSnapshotEntries, {ZincList::Fittings, 66, 68}};
// The picture is fixed here because the standard branch is always straight; Button17Click passes
// none of its own.
const CalculatorDecl kRectTeeRoundBranch{
    .button = Button17,
    .firstInput = LabeledEdit57,
    .snapshot = &kRectTeeRoundBranchSnapshot,
    .calculate = Button17Click,
    .productId = u"33",
    .productType = kProductType,
    .picture = u"prkr90.gif",
    .form = {.prices = PlainForm::Gen},
};
// The panel and the radio button have to agree with the tab: Panel1 goes with RadioButton7 here,
// Panel2 with RadioButton8 in the non-standard declaration. Both tees live on the same TabSheet3,
// so the sheet name does not separate them.
const RestoreDecl kRectTeeRoundBranchRestore{.tab = &kRectTeeRoundBranchTab,
                                             .calculator = &kRectTeeRoundBranch,
                                             .panel = PanelChoice::Standard,
                                             .radio = u"RadioButton7"};

const ProductTab kRectTeeRoundBranchNTab{u"TabSheet3", u"Panel2", kControls};
const Snapshot kRectTeeRoundBranchNSnapshot{kSnapshotEntries, {ZincList::Fittings, 66, 68}};
// The 45 degree picture suits the angle the panel opens with. Button18Click hands over its own
// choice with the main row, because the angle may be 90 by then.
const CalculatorDecl kRectTeeRoundBranchN{
    .button = Button18,
    .firstInput = sEdit287,
    .snapshot = &kRectTeeRoundBranchNSnapshot,
    .calculate = Button18Click,
    .productId = u"34",
    .productType = kProductType,
    .picture = u"prkr45.gif",
    .form = {.prices = PlainForm::Gen},
};
// Named in `then` of the non-standard restore alone: that tee has two pictures depending on the
// angle, the standard one has a single picture.
const ButtonName kRefreshRoundTeePictures[] = {ButtonName{u"sButton53"}};
const RestoreDecl kRectTeeRoundBranchNRestore{.tab = &kRectTeeRoundBranchNTab,
                                              .calculator = &kRectTeeRoundBranchN,
                                              .panel = PanelChoice::NonStandard,
                                              .radio = u"RadioButton8",
                                              .then = kRefreshRoundTeePictures};

// Prices the standard tee. The input is checked and the sheet chosen first, and the refusals
// written here all come before takeTargetRow. After that the three connections are priced into one
// RectEnds, whose totals feed the area, labour, price and weight of the main row.
void Button17Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox23);
    // Item 2 of the standard material list is refused in the same way as no choice at all. The
    // code below uses `item` and the connection items as table indexes without testing them again,
    // so it depends on `refuse` not returning.
    if (run.text(LabeledEdit57).isEmpty() || run.text(LabeledEdit56).isEmpty() || run.text(LabeledEdit55).isEmpty()
        || run.text(LabeledEdit54).isEmpty() || item < 0 || item == 2 || noRectConnection(run, sComboBox38)
        || roundIncomplete(run, sComboBox40) || noRectConnection(run, sComboBox39)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit57), sideB = run.number(LabeledEdit56);
    const double diameter = run.number(LabeledEdit55);
    // The larger side, in whole millimetres, stands for the whole tee when the coefficients, the
    // sheet and the labour are looked up: 400 x 600 counts as 600. D plays no part in it.
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size);
    const TeeMaterial& m = kStandardTeeMaterials[item];
    // The table gives the wished thickness, the returned sheet the one to be used. Everything
    // below takes `t` from the sheet. The "s" is the standard counterpart of the "n" passed by
    // Button18Click.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, size);
    const double t = sheet.thickness;
    const RoundBranchConnection& branch = kRoundBranchConnections[run.itemIndex(sComboBox40)];
    // These checks are skipped when the user has switched the limits off, whereas missing data and
    // a missing thickness are refused in either case. A branch as wide as side B passes: 400 on
    // 400 is allowed, 401 is not.
    if (run.limitsOn()) {
        checkSides(run, sideA, sideB, 100, 6000);
        if (sideB < diameter) run.refuse(u"Диаметр D не должен быть больше стороны B!"_s);
        checkRoundBranch(run, branch, diameter);
    }
    // Has to precede takeTargetRow, so that a tee without a usable thickness is turned down before
    // a row is taken for it.
    refuseWithoutThickness(run, t, size);
    run.takeTargetRow();

    const int n = run.quantity();
    // Input is in millimetres; areas, volumes and seams are worked out in metres.
    const double a = sideA / 1000, b = sideB / 1000, d = diameter / 1000;
    // The end pricing receives the quantity both as a number and as the typed text, along with the
    // discount text. `flangingByThickness` is switched off here, while the non-standard order
    // leaves it at its default.
    const RectEndsOrder order{
        .quantity = n,
        .quantityText = run.text(LabeledEdit54),
        .discountText = run.text(Edit20),
        .thickness = t,
        .stainless = m.metal == Metal::Stainless,
        .flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                 : set::flangeWeldSteelPerMetre),
        .flangingByThickness = false};
    // One object serves all three connections. Its totals, such as `capArea`, `flangeLabour` and
    // `railMetres`, are read further down, so the three pricing calls must stay above those uses.
    RectEnds e;
    // Slot 0 is connection 1 and slot 1 is connection 3. The round branch, connection 2 on the
    // panel, has no slot here: it returns its own label and seal prices.
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox38)), {sideA, sideB, true}, order);
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox39)), {sideA, sideB, true}, order);
    // The closing 0 is the weld rate: the standard branch is priced without welding, where
    // Button18Click passes a rate for welded sheet.
    const RoundBranch round = priceRoundBranch(
        run, e, branch, {run.text(LabeledEdit55), run.text(LabeledEdit54), run.text(Edit20), m.lightGauge, 0});

    // The body is 200 mm longer than the branch is wide: D 200 gives 0.4 m, shown in the row as
    // Lтр=400.
    const double l = d + 0.2;
    Row& row = run.mainRow();
    // The labels follow the panel's numbering, body end, branch, body end, so `labels[1]` comes
    // last.
    row.set(col::Name, run[Label41].caption() + u" "_s + e.labels[0] + u"/"_s + round.label + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit57) + u"x"_s + run.text(LabeledEdit56));
    row.set(col::Size2, u"Ф"_s + run.text(LabeledEdit55));
    row.set(col::Material, standardMetalText(m.metal));
    row.set(col::Thickness, util::genText(t));
    // The branch height is fixed text here. It must agree with the 0.12 in the area and the 0.1 in
    // the volume below if the standard height ever changes.
    row.set(col::Length, u"Lтр="_s + util::genText(l * 1000) + u" Hвр=100"_s);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    writeRectEnds(row, e, n);

    // Square metres of one piece: four walls of the body, then the branch as a cylinder of 100 mm
    // plus 20 mm. For 400 x 400 with D 200 that is 2 * 0.8 * 0.4 = 0.64 and 3.14 * 0.2 * 0.12 =
    // 0.075, about 0.715 before any caps. The hole under the branch is not deducted.
    const double area = 2 * (a + b) * l + kPi * d * 0.12 + e.capArea;
    // `railMetres` covers the whole quantity and is divided by n to get the work on one piece; n
    // must not be 0. The rail work goes by metres, the work on the body by area.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The three stainless switches are set for the standard tee alone; the non-standard call
    // leaves them at their defaults and passes a coefficient and a seam length instead.
    const RectFittingPrice p = priceRectFitting(run, e,
                                                {.metal = m.metal,
                                                 .thickness = t,
                                                 .size = size,
                                                 .coefficients = k,
                                                 .quantity = n,
                                                 .area = area,
                                                 .labour = share,
                                                 .sealPrice = round.sealPrice,
                                                 .sealCost = round.sealCost,
                                                 .stainlessWorkFromGalvanised = true,
                                                 .weldingInStainlessPrice = false,
                                                 .stainlessWorkDoubles = true});
    // Without a matching purchase the material code is left unset.
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // Ends that protrude add 50 mm to both A and B of the packed size.
    const double f = e.protrudes ? 1 : 0;
    // Area is per piece, while the volume is multiplied by n. The branch stands on side B and so
    // sticks out along A, which gets the extra 0.1 m. For 400 x 400 with D 200 one piece takes 0.4
    // * 0.5 * 0.4 = 0.08 cubic metres, or 0.45 * 0.55 * 0.4 = 0.099 with protruding ends. The
    // extra weight counts 0.6 per metre of rail and 0.07 per corner.
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRectFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = (b + 0.05 * f) * (a + 0.05 * f + 0.1) * (d + 0.2) * n,
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour});
}

// Prices the non-standard tee in the same order as Button17Click, with the angle, L and H added. L
// is settled late: it depends on D, H and the angle, and may be worked out only once a zero angle
// has been refused.
void Button18Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox24);
    // An empty L is accepted as long as its box is not ticked, because the run then works the
    // length out.
    if (run.text(LabeledEdit58).isEmpty() || run.text(LabeledEdit59).isEmpty() || run.text(LabeledEdit60).isEmpty()
        || (run.checked(sCheckBox23) && run.text(LabeledEdit61).isEmpty()) || run.text(LabeledEdit62).isEmpty()
        || run.text(LabeledEdit63).isEmpty() || run.text(sEdit287).isEmpty() || roundIncomplete(run, sComboBox134)
        || item < 0 || noRectConnection(run, sComboBox41) || noRectConnection(run, sComboBox135)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit58), sideB = run.number(LabeledEdit59);
    const double diameter = run.number(LabeledEdit60);
    // The 0 is a placeholder for an unticked L. It is replaced after takeTargetRow and before
    // anything is priced.
    double length = run.checked(sCheckBox23) ? run.number(LabeledEdit61) : 0;
    // Fractions of a degree are cut off, not rounded: 60.7 is calculated as 60, and 0.5 becomes 0.
    const int angle = util::truncatedInt(run.number(sEdit287));
    const double height = run.checked(sCheckBox25) ? run.number(LabeledEdit62) : 100;
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size);
    // The choice goes by the text of the field: exactly "90" gives the straight picture, anything
    // else the slanted one.
    const QString picture = run.text(sEdit287) == u"90"_s ? u"prkr90.gif"_s : u"prkr45.gif"_s;
    const TeeMaterial& m = kNonStandardTeeMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;
    const double rad = angle * kPi / 180;
    const RoundBranchConnection& branch = kRoundBranchConnections[run.itemIndex(sComboBox134)];
    if (run.limitsOn()) {
        // The angle check comes first for a reason: the minimum length below divides by the sine,
        // which is 0 at 0 degrees.
        if (angle < 45 || angle > 90) run.refuse(u"Угол должен быть в пределах 45-90 градусов."_s);
        checkSides(run, sideA, sideB, 100, 6000);
        if (diameter < m.minimumDiameter) {
            run.refuse(u"Минимальный диаметр D="_s + QString::number(m.minimumDiameter) + u" мм."_s);
        }
        if (diameter > 3000) run.refuse(u"Максимальный диаметр D="_s + u"3000"_s + u" мм."_s);
        if (sideB < diameter) run.refuse(u"Диаметр D не должен быть больше стороны B!"_s);
        checkRoundBranch(run, branch, diameter);
        if (height < 50) run.refuse(u"Минимальная длина врезки 50 мм."_s);
        if (run.checked(sCheckBox23)) {
            // The slanted branch covers D / sin of the body, its lean adds H * cos, and 100 mm
            // remain for the ends. With D 200, H 100 and 45 degrees: 283 + 70.7 + 100 gives 454
            // mm. A length worked out by the run needs no such check, as it is 100 mm longer.
            const auto minimum = util::roundHalfEven(diameter / std::sin(rad) + height * std::cos(rad) + 100);
            if (length < static_cast<double>(minimum)) {
                run.refuse(u"Минимальная длина тройника "_s + QString::number(minimum) + u" мм"_s);
            }
        }
    }
    // Runs with the limits off as well. The length, area and seam below divide by the sine or
    // tangent of the angle.
    refuseZeroAngle(run, angle, u"Угол должен быть больше 0 градусов."_s);
    refuseWithoutThickness(run, t, size);
    run.takeTargetRow();

    // Same sum as the minimum, with 200 mm in place of 100. D 200, H 100 and 45 degrees give 554
    // mm; at 90 degrees the result is 400 mm, equal to the standard tee.
    if (!run.checked(sCheckBox23)) {
        length = static_cast<double>(util::roundHalfEven(diameter / std::sin(rad) + height * std::cos(rad) + 200));
    }
    const int n = run.quantity();
    const double a = sideA / 1000, b = sideB / 1000, d = diameter / 1000, l = length / 1000, h = height / 1000;
    const double weldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                   : set::flangeWeldSteelPerMetre);
    const RectEndsOrder order{.quantity = n,
                              .quantityText = run.text(LabeledEdit63),
                              .discountText = run.text(Edit21),
                              .thickness = t,
                              .stainless = m.metal == Metal::Stainless,
                              .flangeWeldRate = weldRate};
    // The caps on the body ends are charged for welding when the material's table entry is marked
    // as welded; otherwise the rate is 0.
    const double capWeld = m.welded ? weldRate : 0;
    RectEnds e;
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox41)), {sideA, sideB, true, capWeld}, order);
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox135)), {sideA, sideB, true, capWeld}, order);
    // The automatic stainless sheet is light up to 1 mm and welded from 1 mm.
    const bool automatic = m.metal == Metal::Stainless && m.thickness == 0;
    // A table thickness of 0 means the sheet is picked by the run, so lightness and welding can be
    // decided only now that `t` is known. At 0.8 mm the sheet is light and unwelded, at 1.2 mm
    // welded and not light, and at exactly 1 mm both hold.
    const bool light = automatic ? t <= 1.0 : m.lightGauge;
    const bool welded = automatic ? t >= 1.0 : m.welded;
    const RoundBranch round = priceRoundBranch(run, e, branch,
                                               {run.text(LabeledEdit60), run.text(LabeledEdit63), run.text(Edit21),
                                                light, welded ? weldRate : 0});

    Row& row = run.mainRow();
    row.set(col::Name, run[Label43].caption() + u" "_s + run.text(sEdit287) + u"° "_s + e.labels[0] + u"/"_s
                           + round.label + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit58) + u"x"_s + run.text(LabeledEdit59));
    row.set(col::Size2, u"Ф"_s + run.text(LabeledEdit60));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, u"Lтр="_s + util::genText(length) + u" Hвр="_s + util::genText(height));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    // Marks the row as non-standard; Button17Click leaves this column alone.
    row.set(col::PanelKind, u"n"_s);
    writeRectEnds(row, e, n);

    // The branch is unrolled to H plus 20 mm plus D / tan for the slant. With D 200, H 100 and 45
    // degrees that is 0.2 + 0.02 + 0.1 = 0.32 m, times 3.14 * 0.2 gives 0.2 square metres. Near 90
    // degrees the slant all but vanishes and 0.12 m is left, as on the standard tee.
    const double area = kPi * d * (d / std::tan(rad) + 0.02 + h) + 2 * (a + b) * l + e.capArea;
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The seam length is made up of the cut round the branch, stretched by 1 / sin because a
    // slanted cut is an ellipse, two seams along the body and one along the branch. The
    // non-standard coefficient comes from the settings.
    const RectFittingPrice p = priceRectFitting(run, e,
                                                {.metal = m.metal,
                                                 .thickness = t,
                                                 .size = size,
                                                 .coefficients = k,
                                                 .quantity = n,
                                                 .area = area,
                                                 .labour = share,
                                                 .nonStandard = run.number(set::nonStandardCoefficient),
                                                 .sealPrice = round.sealPrice,
                                                 .sealCost = round.sealCost,
                                                 .branchSeam = kPi * d / std::sin(rad) + 2 * l + h});
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    const double f = e.protrudes ? 1 : 0;
    // The packed depth is A plus H plus the overhang of the slanted branch, D * sin(90 - angle),
    // where 0.0175 turns degrees into radians. D 200 at 45 degrees adds 0.14 m, at 90 degrees
    // nothing. The picture chosen above goes along with the row.
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRectFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = (a + 0.05 * f + h + d * std::sin((90 - angle) * 0.0175)) * (b + 0.05 * f) * l * n,
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour,
                      .picture = picture});
}

}  // namespace calc::tees

// The round elbow `TabSheet10` "Отвод круглый": on the standard panel `sPanel12` a standard diameter
// at one of six angles, bent around a radius equal to the diameter; on the non-standard panel
// `sPanel37` a segmented elbow of any diameter, radius and angle up to 90 degrees. Each has a
// connection at each end; two radio buttons switch the panels. The insulated elbow runs either for
// its shells under `TolUOtv`.
#include "calc/common/call_protocol.h"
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

#include <QFileInfo>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::elbows {

namespace col = estimate::col;

// The order carries meaning. Items 0 and 9 are defined here, item 8 is the common table's entry 0,
// the common entry 8 is left out, and the common entries 9 to 20 land one place later, at 10 to
// 21. The constants 8 and 11 used for the connection lists, and the indexes kept in rows, depend
// on these positions.
const RoundConnection kRoundFittingConnections[22] = {
    {u"Стандартный(Звезд.)", RoundEnd::Star},
    kRoundConnections[1], kRoundConnections[2], kRoundConnections[3], kRoundConnections[4],
    kRoundConnections[5], kRoundConnections[6], kRoundConnections[7],
    kRoundConnections[0],
    {u"Рез. уплотнитель", RoundEnd::Seal},
    kRoundConnections[9],
    kRoundConnections[10], kRoundConnections[11], kRoundConnections[12], kRoundConnections[13],
    kRoundConnections[14], kRoundConnections[15], kRoundConnections[16], kRoundConnections[17],
    kRoundConnections[18], kRoundConnections[19], kRoundConnections[20],
};
// Built from the table above, so a list index can be used directly in kRoundFittingConnections.
// The round offset's lists use it as well.
const std::array<const char16_t*, 22> kRoundFittingConnectionItems = itemTexts(kRoundFittingConnections);

namespace {

constexpr int kRoundElbowCode = 10022;

// One standard angle with what depends on it. The divisor is 90 / degrees, the share of a quarter
// bend: 15 degrees gives 6 and 60 gives 1.5. Both fields must be changed together, since the area
// uses the divisor and the volume uses the degrees.
struct RoundAngle {
    const char16_t* text;
    const char16_t* coefficientId;
    double divisor;
    int degrees;
    double workFactor;
};
constexpr RoundAngle kAngles[] = {
    {u"15°", u"36", 6, 15, 0.9},   {u"30°", u"125", 3, 30, 0.9}, {u"45°", u"127", 2, 45, 0.9},
    {u"60°", u"129", 1.5, 60, 0.9}, {u"75°", u"131", 1.2, 75, 0.9}, {u"90°", u"133", 1, 90, 1.0},
};
constexpr auto kAngleItems = itemTexts(kAngles);
// The position of 90° in kAngles. It selects both the opening item and the right-angle sketch, so
// it must follow any change in the order of the table.
constexpr int k90 = 5;

// Serves as the list's items and as the test in isStandardElbowDiameter, so a diameter added here
// becomes standard for both.
constexpr const char16_t* kDiameters[] = {u"100", u"110", u"125", u"140", u"150", u"160", u"180", u"200",
                                          u"225", u"250", u"280", u"315", u"355", u"400", u"450", u"500",
                                          u"560", u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};

// The material items; `joints` marks the sheets on which the star, the seal and the flanged edge
// are made.
struct RoundMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool joints;
};
// Rows keep the item index and insulated elbows pass one in, so the order must stay stable.
// Galvanised and plain stainless carry thickness 0, which goes to chooseSheet as it is. The dashed
// row must stay at kMaterialSeparator, where the calculation refuses it.
constexpr RoundMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, true},     {u"Нержавейка", Metal::Stainless, 0, true},
    {u"----------------", Metal::Galvanised, -1, false},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, true},     {u"Сталь 0,7 мм", Metal::Steel, 0.7, true},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, true},     {u"Сталь 1 мм", Metal::Steel, 1, true},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, false},    {u"Сталь 1,5 мм", Metal::Steel, 1.5, false},
    {u"Сталь 2 мм", Metal::Steel, 2, false},        {u"Сталь 3 мм", Metal::Steel, 3, false},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, true}, {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, true},
    {u"Нерж. 1 мм", Metal::Stainless, 1, true},     {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, false},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, false}, {u"Нерж. 2 мм", Metal::Stainless, 2, false},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
constexpr int kMaterialSeparator = 2;

const ControlDecl kControls[] = {
    list(ComboBox13, u"Угол отвода", kAngleItems, k90, {Keys::List, {sComboBox93}}, {190, 10, 100, -1}),
    list(sComboBox93, u"Диаметр, мм", kDiameters, 0, {Keys::List, {LabeledEdit21}}, {190, 40, 100, -1}),
    edit(LabeledEdit21, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox12}}, {190, 70, 100, -1}),
    list(ComboBox12, u"Материал", kMaterialItems, 0, {Keys::List, {Edit12, Button9}}, {190, 100, 170, -1}),
    edit(Edit12, u"Скидка, %", u"", {Keys::Discount, {Button9}}, {190, 130, 100, -1}),
    list(sComboBox95, u"Вид соединения 1", kRoundFittingConnectionItems, 8, {Keys::Locked, {}}, {420, 10, 160, -1}),
    list(sComboBox94, u"Вид соединения 2", kRoundFittingConnectionItems, 8, {Keys::Locked, {}}, {420, 40, 160, -1}),
    button(Button9, u"Расчет", {420, 80, 100, -1}),
    image(Image9, u"otkr90.gif", {720, 10, 200, 200}),
};

constexpr ControlDecl kSwitchControls[] = {
    radio(sRadioButton1, u"Стандартный", true, {10, 4, 110, -1}),
    radio(sRadioButton2, u"Нестандартный", false, {130, 4, 130, -1}),
    hidden(button(sButton51, u"", {270, 4, 20, -1})),
};

// The non-standard elbow's sheets: the round offset's list with "Нерж. 3 мм" after "Нерж. 2 мм".
constexpr const auto& kRf = kRoundFittingMaterials;
// Up to item 13 the indexes match kRoundFittingMaterials. The inserted sheet takes 14 and moves
// the last two to 15 and 16, so an index from this list must not be used in the round offset's
// list, or the other way round.
constexpr RoundFittingMaterial kNsMaterials[] = {
    kRf[0], kRf[1], kRf[2], kRf[3], kRf[4], kRf[5], kRf[6], kRf[7], kRf[8], kRf[9], kRf[10], kRf[11], kRf[12], kRf[13],
    {u"Нерж. 3 мм", Metal::Stainless, 3, 130, Weld::Stainless, false},
    kRf[14], kRf[15],
};
constexpr auto kNsMaterialItems = itemTexts(kNsMaterials);
// "Флан.(Оцин. 1 мм)" is not welded.
constexpr int kUnweldedFlange = 11;
constexpr int kNoConnection = 8;

// The radius starts disabled and equal to the diameter, in line with the unticked box beside it.
constexpr ControlDecl kNsControls[] = {
    edit(sEdit119, u"Угол отвода (a), град.", u"90", {Keys::Quantity, {sEdit120}}, {190, 10, 100, -1}),
    edit(sEdit120, u"Диаметр (D), мм", u"100", {Keys::Size, {sEdit121, sEdit114}}, {190, 40, 100, -1}),
    disabled(edit(sEdit121, u"Радиус (R), мм", u"100", {Keys::Size, {sEdit114}}, {190, 70, 100, -1})),
    namedInMessages(u"Радиус (R), мм", checkBox(sCheckBox46, u"", {295, 70, 20, -1})),
    edit(sEdit114, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox97}}, {190, 100, 100, -1}),
    list(sComboBox97, u"Материал", kNsMaterialItems, 0, {Keys::List, {sEdit118, sButton16}}, {190, 130, 170, -1}),
    noSelectAll(edit(sEdit118, u"Скидка, %", u"", {Keys::Discount, {sButton16}}, {190, 160, 100, -1})),
    list(sComboBox99, u"Вид соединения 1", kRoundFittingConnectionItems, kNoConnection, {Keys::Locked, {}}, {420, 10, 160, -1}),
    list(sComboBox100, u"Вид соединения 2", kRoundFittingConnectionItems, kNoConnection, {Keys::Locked, {}}, {420, 40, 160, -1}),
    button(sButton16, u"Расчет", {420, 80, 100, -1}),
    image(Image40, u"otkr90.gif", {720, 10, 200, 200}),
};

// The diameter is kept as text although it comes from a list, so adding sizes to the list does not
// disturb existing rows. The angle, material and connections are kept by index and do depend on
// the order of their lists.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::ItemIndex, ComboBox13},
    {56, Field::Text, sComboBox93},
    {60, Field::Text, LabeledEdit21, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox12},
    {62, Field::Text, Edit12, Mark::Discount},
    {63, Field::ItemIndex, sComboBox95},
    {64, Field::ItemIndex, sComboBox94},
};
// Column 58 empty (an older row): the radius box is ticked.
constexpr SnapshotEntry kNsSnapshotEntries[] = {
    {55, Field::Text, sEdit119},
    {56, Field::Text, sEdit120},
    {58, Field::Checked, sCheckBox46, Mark::None, 58, u"-1"},
    {57, Field::Text, sEdit121},
    {60, Field::Text, sEdit114, Mark::Quantity},
    {61, Field::ItemIndex, sComboBox97},
    {62, Field::Text, sEdit118, Mark::Discount},
    {63, Field::ItemIndex, sComboBox99},
    {64, Field::ItemIndex, sComboBox100},
};
constexpr CallMode kCallModes[] = {{u"TolUOtv", 1}, {u"TolUOtv", 2}};
// Both restore declarations name this button as their follow-up, and its handler redraws the
// sketches from the current angle inputs.
constexpr ButtonName kPictureButton[] = {sButton51};

QString pictureOf(int angleItem)
{
    return angleItem == k90 ? u"otkr90.gif"_s : u"otkr45.gif"_s;
}

// Only the very text "90" is the right-angle sketch (and its full work); "090" is not.
QString nsPictureOf(const QString& angle)
{
    return angle == u"90"_s ? u"otkr90.gif"_s : u"otkr45.gif"_s;
}

// The coefficient id of a free angle, by 15-degree bands.
QString nsCoefficientId(int degrees)
{
    // Each band ends on its multiple of 15: 15 gives 14 / 15 = 0 and "37", 16 gives 1 and "124",
    // 90 gives 89 / 15 = 5 and "132". The clamp keeps the index inside the table for an angle
    // outside 1 to 90.
    constexpr const char16_t* kIds[] = {u"37", u"124", u"126", u"128", u"130", u"132"};
    return QString::fromUtf16(kIds[std::clamp((degrees - 1) / 15, 0, 5)]);
}

// The seams of a segmented elbow by its angle.
int seamCount(int degrees)
{
    // The bounds are inclusive: 30 has one seam, 31 and 74 have two, 75 has three. The count
    // multiplies the circumference in the seam weld of the non-standard elbow.
    if (degrees <= 30) return 1;
    if (degrees <= 74) return 2;
    return 3;
}

// Falls back to the common placeholder when the named picture does not exist on disk.
void showPicture(Workbench& w, forms::Image& image, const QString& name)
{
    QString file = w.dataPath(u"Data\\Pict\\"_s + name);
    if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\nopic2.gif"_s);
    image.setPictureFile(file);
}

}  // namespace

// The switch strip and both panels share one tab. The panel names here must match those given to
// installPanelSwitch, or the radio buttons would address other panels.
const ProductTab kRoundElbowSwitch{u"TabSheet10", u"sPanelRoundElbowSwitch", kSwitchControls, forms::Align::Top, 28};
const ProductTab kRoundElbowTab{u"TabSheet10", u"sPanel12", kControls};
const ProductTab kRoundElbowNsTab{u"TabSheet10", u"sPanel37", kNsControls};
const Snapshot kRoundElbowNsSnapshot{kNsSnapshotEntries, {ZincList::Fittings, 66, 68}};
// Shares its product type and call modes with the standard elbow; the product id, inputs and
// snapshot differ.
const CalculatorDecl kRoundElbowNs{
    .button = sButton16,
    .firstInput = sEdit119,
    .snapshot = &kRoundElbowNsSnapshot,
    .calculate = sButton16Click,
    .productId = u"37",
    .productType = kRoundElbowCode,
    .picture = u"otkr90.gif",
    .callModes = kCallModes,
};
const Snapshot kRoundElbowSnapshot{kSnapshotEntries, {ZincList::Fittings, 66, 68}};
const CalculatorDecl kRoundElbow{
    .button = Button9,
    .firstInput = ComboBox13,
    .snapshot = &kRoundElbowSnapshot,
    .calculate = Button9Click,
    .productId = u"36",
    .productType = kRoundElbowCode,
    .picture = u"otkr90.gif",
    .callModes = kCallModes,
};
const RestoreDecl kRoundElbowRestore{.tab = &kRoundElbowTab,
                                     .calculator = &kRoundElbow,
                                     .panel = PanelChoice::Standard,
                                     .radio = sRadioButton1,
                                     .then = kPictureButton};
const RestoreDecl kRoundElbowNsRestore{.tab = &kRoundElbowNsTab,
                                       .calculator = &kRoundElbowNs,
                                       .panel = PanelChoice::NonStandard,
                                       .radio = sRadioButton2,
                                       .then = kPictureButton};

// Prices a standard elbow: look up the angle row, check and price the ends, choose the sheet, then
// derive area, labour, price and volume. The bend radius is the diameter throughout, which is why
// the formulas have no separate radius.
void Button9Click(Calculation& run)
{
    run.checkBan();
    const int angleItem = run.itemIndex(ComboBox13);
    const int item = run.itemIndex(ComboBox12);
    const int ends[2] = {run.itemIndex(sComboBox95), run.itemIndex(sComboBox94)};
    // The material separator is refused by its index, since it is a selectable item of the list.
    // The refusal must end the run: the code below uses these indexes on the tables unchecked.
    if (run.text(LabeledEdit21).isEmpty() || item < 0 || item == kMaterialSeparator || angleItem < 0 || ends[0] < 0
        || ends[1] < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const RoundAngle& angle = kAngles[angleItem];
    // The text goes to the connections and the row as selected, while the number serves the
    // arithmetic.
    const QString diameterText = run[sComboBox93].text();
    const double diameter = run.number(sComboBox93);
    const auto k = run.priceCoefficients(diameter, QString::fromUtf16(angle.coefficientId));
    if (run.limitsOn()) {
        for (int end = 0; end < 2; ++end) checkRoundConnection(run, kRoundFittingConnections[ends[end]], end + 1, diameter);
    }
    const RoundMaterial& m = kMaterials[item];
    run.takeTargetRow();
    const int n = run.quantity();

    RoundEnds e;
    const RoundEndsOrder order{.diameter = diameterText,
                               .quantity = run.text(LabeledEdit21),
                               .discount = run.text(Edit12),
                               .thinEnds = m.joints,
                               .edgeRate = run.number(set::roundFlangingPerMetre)};
    // Both ends are priced into the same object, so labour, charges and labels of the two are
    // complete after the loop.
    for (int end = 0; end < 2; ++end) priceRoundEnd(run, kRoundFittingConnections[ends[end]], end, order, e);

    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, diameter);
    double t = sheet.thickness;
    // A thickness given for an insulated elbow's shell replaces the chosen one in the price, the
    // stainless check and the row. The labour coefficient stays that of the chosen sheet.
    if (const auto given = shellThickness(run)) t = *given;
    if (m.metal == Metal::Stainless) refuseMissingStainless(run, t, util::roundedInt(diameter));

    const double d = diameter / 1000;
    const double allowance = roundAllowance(util::roundedInt(diameter));
    // The first term is a quarter bend of radius d, pi squared x d x d / 2, cut down by the angle.
    // The second is two circumferences, each 0.02 plus the allowance wide. For d = 0.2 at 45
    // degrees the bend gives 9.86 x 0.04 / 2 / 2 = 0.0986 square metres.
    const double area = 9.86 * d * d / 2 / angle.divisor + 6.28 * d * (0.02 + allowance);
    const double kz = shellAreaFactor(run);
    const int labour = e.labour + run.labourCost(u"6"_s, diameter, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    double perM2 = 0;
    // This rate stays in force for steel and stainless; galvanised replaces it by the rate of its
    // own thickness.
    double work = run.number(set::roundFittingWork0_9To1);
    if (m.metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(tt);
        // When the look-up finds no entry for the thickness, both the sheet and the work are
        // counted as 0.
        perM2 = g ? run.number(g->roundPerM2) : 0;
        work = g ? run.number(g->roundWork) : 0;
    } else {
        perM2 = gridPrice(fittingsPriceGrid(run, m.metal), tt, 1);
    }
    const double workFactor = angle.workFactor * (m.metal == Metal::Stainless ? run.coefficients().StainlessWorkCoef : 1);
    // The shell factor scales the sheet's price only: the labour above and the area written to the
    // row use the plain area. The seal and the flanging are inside p1 and so take the retail
    // factor, while the flanges and the labour share are added after it.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * kz * k.of(m.metal) + work * workFactor
                                                              + e.sealPrice + e.flangingCharge));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice));
    // The square of side 1.5 d plus the allowance, times d, holds a quarter bend. Dividing by 90 /
    // degrees and by the inverse of the packing factor scales it: with d = 0.2 and the allowance
    // left out, 0.09 x 0.2 = 0.018 at 90 degrees and 0.009 at 45, before packing.
    const double volume = std::pow(d + allowance + d / 2, 2) * d * n / ((90.0 / angle.degrees) / roundPackingFactor(angle.degrees));

    Row& row = run.mainRow();
    row.set(col::Name, u"Отвод "_s + QString::fromUtf16(angle.text) + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + diameterText);
    // Steel is written bare; the other two metals get a full stop after the text.
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Steel ? u""_s : u"."_s));
    row.set(col::Thickness, tt);
    writeRoundFittingRow(run, e, tt, {m.metal, t, area, n, price, labour, volume, pictureOf(angleItem)});
}

// Follows the standard elbow but with a free diameter, radius and angle, which adds the radius
// surcharge, the non-standard coefficient and the welding of the seams. With radius equal to
// diameter the area and volume formulas come down to the standard ones, apart from 9.87 in place
// of 9.86.
void sButton16Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox97);
    const int ends[2] = {run.itemIndex(sComboBox99), run.itemIndex(sComboBox100)};
    // The radius box must be filled even when it is unticked and its value is not used.
    if (anyEmpty(run, {sEdit119, sEdit120, sEdit121, sEdit114}) || item < 0 || ends[0] < 0 || ends[1] < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const QString diameterText = run.text(sEdit120);
    const double diameter = run.number(sEdit120);
    const QString angleText = run.text(sEdit119);
    const int degrees = run.whole(sEdit119);
    // This message depends on the limits, while the range check after it runs with the limits off
    // too. Both must come before the divisions by degrees further down, which an angle of 0 would
    // break.
    if (run.limitsOn() && degrees > 90) run.refuse(u"Максимальный угол 90°."_s);
    // No price or area rule covers an angle outside 1 to 90 degrees (0 has no bend at all).
    refuseAngleOutside(run, degrees);
    const auto k = run.priceCoefficients(diameter, nsCoefficientId(degrees));
    const double radius = run.checked(sCheckBox46) ? run.number(sEdit121) : diameter;
    // Tight bends cost more work: 300 with radius 300 gives 1, with 250 gives 1.5 and with 200
    // gives 2. A radius above the diameter or above 990 leaves the work unchanged, so the factor
    // does not fall below 1.
    const double radiusFactor = radius <= diameter && radius <= 990 ? (diameter / 100 + 1) - radius / 100 : 1.0;
    const RoundFittingMaterial& m = kNsMaterials[item];
    if (run.limitsOn()) {
        if (diameter < m.minDiameter) run.refuse(u"Минимальный диаметр "_s + QString::number(m.minDiameter) + u" мм."_s);
        if (diameter > 3000) run.refuse(u"Максимальный диаметр 3000 мм."_s);
        for (int end = 0; end < 2; ++end) checkRoundConnection(run, kRoundFittingConnections[ends[end]], end + 1, diameter);
        // The smallest radius is two thirds of the diameter, rounded: 100 gives 67, so 66 is
        // refused and 67 passes.
        const double least = static_cast<double>(util::roundHalfEven(2 * diameter / 3));
        if (radius < least) run.refuse(u"Минимальный радиус "_s + util::genText(least) + u" мм."_s);
    }

    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, diameter);
    const int size = util::roundedInt(diameter);
    if (m.metal == Metal::Stainless) refuseMissingStainless(run, sheet.thickness, size);
    run.takeTargetRow();
    const int n = run.quantity();

    // The ends follow the material's own sheet; a shell's thickness changes only the sheet priced.
    RoundEnds e;
    for (int end = 0; end < 2; ++end) {
        // Built anew for each end, because the weld rate depends on that end's connection.
        const RoundEndsOrder order{.diameter = diameterText,
                                   .quantity = run.text(sEdit114),
                                   .discount = run.text(sEdit118),
                                   .thinEnds = thinEnds(m, sheet.thickness),
                                   .edgeRate = run.number(set::roundFlangingPerMetre),
                                   .flangeWeldRate = ends[end] == kUnweldedFlange ? 0 : weldRate(run, m, sheet.thickness)};
        priceRoundEnd(run, kRoundFittingConnections[ends[end]], end, order, e);
    }
    double t = sheet.thickness;
    if (const auto given = shellThickness(run)) t = *given;

    const double d = diameter / 1000, r = radius / 1000;
    const double allowance = roundAllowance(size);
    // Stainless seams are welded from 1 mm, also when a shell's thickness replaces the sheet's.
    const double seamRate = m.metal == Metal::Stainless && t < 1 ? 0 : weldRate(run, m, t);
    // The welded length is one arc along the bend plus a circumference for each seam. For r = d =
    // 0.1 at 90 degrees: 0.157 + 3 x 0.314 = 1.099 metres.
    const double seamWeld = seamRate * (6.28 * r / (360.0 / degrees) + 3.14 * d * seamCount(degrees));
    // The bend's area grows with the radius as well as the diameter. For r = 0.15 and d = 0.2 at
    // 90 degrees it is 9.87 x 0.03 / 2, about 0.148, before the two collars.
    const double area = 9.87 * r * d / 2 / (90.0 / degrees) + 6.28 * d * (0.02 + allowance);
    const double kz = shellAreaFactor(run);
    const int labour = e.labour + run.labourCost(u"6"_s, diameter, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    const RoundFittingSheet s = roundFittingSheet(run, m.metal, tt);
    const double workFactor = angleText == u"90"_s ? 1.0 : 0.9;
    const double work = s.work * workFactor * run.smallDiameterWork(diameter) * radiusFactor;
    // The non-standard coefficient raises the sheet's price but not the work or the welding. The
    // weld charges are inside p1 and so take the retail factor.
    const double p1 = static_cast<double>(
        util::roundHalfEven(area * s.perM2 * run.number(set::nonStandardCoefficient) * kz * k.of(m.metal) + work
                            + e.sealPrice + e.flangingCharge + e.weldingCharge + seamWeld));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice));
    // The distance from the bend's centre to the inner wall is r - d / 2; the absolute value keeps
    // the box from shrinking when the radius is under half the diameter, which can happen with the
    // limits off.
    const double volume = std::pow(std::abs(r - d / 2) + d + allowance, 2) * d * n
                          / ((90.0 / degrees) / roundPackingFactor(degrees));

    Row& row = run.mainRow();
    row.set(col::Name, u"Отвод "_s + angleText + u"° "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + diameterText);
    row.set(col::Material, roundMaterialText(m));
    row.set(col::Thickness, tt);
    row.set(col::Length, u"R="_s + util::genText(radius));
    // Marks the row as coming from the non-standard panel; the standard calculation does not set
    // this column.
    row.set(col::PanelKind, u"n"_s);
    writeRoundFittingRow(run, e, tt, {m.metal, t, area, n, price, labour, volume, nsPictureOf(angleText)});
}

bool isStandardElbowDiameter(const QString& diameter)
{
    // Compares text, not numbers: "100" is standard, "100.0" and "0100" are not.
    return std::any_of(std::begin(kDiameters), std::end(kDiameters), [&](const char16_t* d) { return QStringView(d) == diameter; });
}

// Prices a shell by filling in the elbow's own inputs and running its calculator. The material
// index must belong to the list of the panel chosen by order.standard, as the two lists differ;
// the connection lists are the same for both. The radius is used on the non-standard path alone.
Row& runRoundElbowShell(Calculation& caller, const RoundElbowShellOrder& order, const Call& call)
{
    if (order.standard) {
        // A named local, so that it lives until runSub has returned; the inputs overwritten below
        // are read during that run.
        const KeptTab kept(caller, kRoundElbow);
        caller[ComboBox13].setItemIndex(order.angle);
        auto& diameter = caller[sComboBox93];
        // A text that is not in the list gives -1 and selects nothing, so order.standard calls for
        // a diameter that isStandardElbowDiameter accepts.
        diameter.setItemIndex(static_cast<int>(diameter.items().indexOf(order.diameter)));
        caller[LabeledEdit21].setText(order.quantity);
        caller[ComboBox12].setItemIndex(order.material);
        caller[Edit12].setText(order.discount);
        caller[sComboBox95].setItemIndex(order.ends[0]);
        caller[sComboBox94].setItemIndex(order.ends[1]);
        return caller.runSub(kRoundElbow, call);
    }
    const KeptTab kept(caller, kRoundElbowNs);
    // The angle arrives as an index into kAngles in both cases. Here it becomes plain digits: 2
    // turns into "45", and 5 into the exact "90" that earns the full work factor.
    caller[sEdit119].setText(QString::number(kAngles[order.angle].degrees));
    caller[sEdit120].setText(order.diameter);
    // Without the tick the calculation would ignore order.radius and use the diameter.
    caller[sCheckBox46].setChecked(true);
    caller[sEdit121].setEnabled(true);
    caller[sEdit121].setText(order.radius);
    caller[sEdit114].setText(order.quantity);
    caller[sComboBox97].setItemIndex(order.material);
    caller[sEdit118].setText(order.discount);
    caller[sComboBox99].setItemIndex(order.ends[0]);
    caller[sComboBox100].setItemIndex(order.ends[1]);
    return caller.runSub(kRoundElbowNs, call);
}

// Redraws the sketches of both panels, whichever is in view, so that switching panels needs no
// redraw of its own.
void sButton51Click(Workbench& w)
{
    showPicture(w, Image9.in(w), pictureOf(ComboBox13.in(w).itemIndex()));
    showPicture(w, Image40.in(w), nsPictureOf(sEdit119.in(w).text()));
}

// The handlers hold the workbench by reference, so it must outlive them. Angle changes on either
// panel click the hidden button, which gives them the same redraw path as a restored row.
void installRoundElbowHandlers(Workbench& w)
{
    sButton51.in(w).onClick = [&w] { sButton51Click(w); };
    ComboBox13.in(w).onChange = [&w] { sButton51.in(w).click(); };
    sEdit119.in(w).onKeyUp = [&w] { sButton51.in(w).click(); };
    installPanelSwitch(w, sRadioButton1, sRadioButton2, u"sPanel12", u"sPanel37");
    sCheckBox46.in(w).onClick = [&w] { sEdit121.in(w).setEnabled(sCheckBox46.in(w).checked()); };
    // An unticked radius is the diameter last left.
    sEdit120.in(w).onExit = [&w] { sEdit121.in(w).setText(sEdit120.in(w).text()); };
}

}  // namespace calc::elbows

// The rectangular elbow `TabSheet2` "Отвод прямоугольный": the standard elbow of six angles around a
// radius or with two legs (`Panel13`), and the elbow of any angle up to 90 degrees whose ends may
// differ in width, with legs L1 and L2 (`Panel14`). Two radio buttons switch the panels.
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

#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::elbows {

namespace col = estimate::col;

namespace {

// The standard angles: the name, the share of the bend in the area, the work share and the
// coefficient id of the prices.
struct Angle {
    const char16_t* text;
    // Equals 90 / degrees: 30° gives 3 and 60° gives 1.5. The area uses this value while the
    // volume works from degrees, so the two must be changed together.
    double divisor;
    // The part of the sheet's work price that is charged: half for the smaller bends, the whole
    // for 90°.
    double workShare;
    int degrees;
    const char16_t* coefficientId;
};
// The order is fixed. The item index of ComboBox10 picks the row here, k90 names the last one, and
// saved estimate rows keep the index in column 55, so a row inserted in the middle would change
// the angle of saved elbows.
constexpr Angle kAngles[] = {
    {u"15°", 6, 0.5, 15, u"1"},    {u"30°", 3, 0.5, 30, u"114"},  {u"45°", 2, 0.5, 45, u"116"},
    {u"60°", 1.5, 0.5, 60, u"118"}, {u"75°", 1.2, 0.5, 75, u"120"}, {u"90°", 1, 1, 90, u"122"},
};
constexpr auto kAngleItems = itemTexts(kAngles);
constexpr int k90 = 5;

// The standard elbow's materials; item 2 separates the automatic from the fixed sheets.
constexpr FittingMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},    {u"Нерж.(Авто.)", Metal::Stainless, 0},
    {u"----------------", Metal::Galvanised, -1},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},    {u"Сталь 0,7 мм", Metal::Steel, 0.7},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8},    {u"Сталь 1 мм", Metal::Steel, 1},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2},    {u"Сталь 1,5 мм", Metal::Steel, 1.5},
    {u"Сталь 2 мм", Metal::Steel, 2},        {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Сталь 4 мм", Metal::Steel, 4},        {u"Сталь 5 мм", Metal::Steel, 5},
    {u"Сталь 6 мм", Metal::Steel, 6},        {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8}, {u"Нерж. 1 мм", Metal::Stainless, 1},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2}, {u"Нерж. 1,5 мм", Metal::Stainless, 1.5},
    {u"Нерж. 2 мм", Metal::Stainless, 2},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
// Button2Click refuses this item, so the thickness of -1 in its row never reaches the choice of
// sheet.
constexpr int kMaterialSeparator = 2;

// The two connection lists differ in the text of their separator line. The item index of a
// connection box is used directly as the index into its array, so the list and the array must stay
// in step; both come from the same table for that reason.
constexpr RectConnection kConnections[] = STAVLO_FITTING_CONNECTIONS(u"---------------");
constexpr auto kConnectionItems = itemTexts(kConnections);
constexpr RectConnection kNsConnections[] = STAVLO_FITTING_CONNECTIONS(u"----------");
constexpr auto kNsConnectionItems = itemTexts(kNsConnections);

// The hidden button is the single entry point for redrawing the sketches: the tab's handlers click
// it, and both restore declarations name it.
constexpr ControlDecl kSwitchControls[] = {
    radio(RadioButton11, u"Стандартный", true, {10, 4, 110, -1}),
    radio(RadioButton12, u"Нестандартный", false, {130, 4, 130, -1}),
    hidden(button(sButton52, u"", {270, 4, 20, -1})),
};

// The initial state has to agree with the handlers: the radius button starts checked, so the
// radius box is enabled and the H1 and H2 boxes are disabled until sRadioButton28 is clicked.
constexpr ControlDecl kControls[] = {
    list(ComboBox10, u"Угол k отвода (град.)", kAngleItems, k90, {Keys::List, {LabeledEdit4}}, {190, 10, 100, -1}),
    onRelease(Release::StripZeros, edit(LabeledEdit4, u"Введите A, мм", u"100", {Keys::Size, {LabeledEdit5}}, {190, 40, 100, -1}), true),
    onRelease(Release::StripZeros, edit(LabeledEdit5, u"Введите B, мм", u"100", {Keys::Size, {LabeledEdit6}}, {190, 70, 100, -1}), true),
    onRelease(Release::Quantity, edit(LabeledEdit6, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox4}}, {190, 100, 100, -1}), true),
    keepWhenEmpty(list(ComboBox4, u"Материал", kMaterialItems, 0, {Keys::List, {Edit6, Button2}}, {190, 130, 170, -1})),
    onRelease(Release::StripZeros, edit(Edit6, u"Скидка, %", u"", {Keys::Discount, {Button2}}, {190, 160, 100, -1})),
    list(sComboBox12, u"Вид соединения 1", kConnectionItems, 0, {Keys::Locked, {}}, {420, 70, 160, -1}),
    list(sComboBox98, u"Вид соединения 2", kConnectionItems, 0, {Keys::Locked, {}}, {420, 100, 160, -1}),
    button(Button2, u"Расчет", {420, 140, 100, -1}),
    radio(sRadioButton27, u"R, мм", true, {310, 10, 95, -1}),
    edit(sEdit527, u"", u"150", {Keys::DigitsOnly, {}}, {420, 10, 60, -1}),
    radio(sRadioButton28, u"H1, H2, мм", false, {310, 40, 95, -1}),
    namedInMessages(u"H1, мм", disabled(edit(sEdit530, u"", u"80", {Keys::DigitsOnly, {}}, {420, 40, 60, -1}))),
    namedInMessages(u"H2, мм", disabled(edit(sEdit531, u"", u"80", {Keys::DigitsOnly, {}}, {485, 40, 60, -1}))),
    image(Image2, u"Otvpr90Rad.jpg", {720, 10, 200, 200}),
};

// The radius box starts disabled because its check box starts clear. Its text of 100 is then not
// read as the radius; Button33Click takes 100 or 200 mm by the size of the elbow.
constexpr ControlDecl kNsControls[] = {
    edit(sEdit115, u"Угол отвода C (град.)", u"90", {Keys::Quantity, {LabeledEdit148}}, {190, 10, 100, -1}),
    onRelease(Release::StripZeros, edit(LabeledEdit148, u"Введите A, мм", u"100", {Keys::Size, {sEdit250}}, {190, 40, 100, -1}), true),
    edit(sEdit250, u"Введите H, мм", u"100", {Keys::Size, {LabeledEdit150}}, {190, 70, 100, -1}),
    edit(LabeledEdit150, u"Введите B, мм", u"100", {Keys::SizeAnyEnter, {sEdit532, LabeledEdit153}}, {190, 100, 100, -1}),
    onRelease(Release::StripZeros, edit(LabeledEdit153, u"Введите L1, мм", u"130", {Keys::Size, {LabeledEdit152}}, {190, 130, 100, -1}), true),
    onRelease(Release::StripZeros, edit(LabeledEdit152, u"Введите L2, мм", u"130", {Keys::Size, {LabeledEdit151}}, {190, 160, 100, -1}), true),
    onRelease(Release::Quantity, edit(LabeledEdit151, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox41}}, {190, 190, 100, -1}), true),
    namedInMessages(u"Введите R, мм", checkBox(sCheckBox41, u"", {296, 10, 20, -1})),
    disabled(edit(sEdit532, u"Введите R, мм", u"100", {Keys::Size, {LabeledEdit153}}, {450, 10, 60, -1})),
    keepWhenEmpty(list(ComboBox41, u"Материал", kFittingMaterialItems, 0, {Keys::List, {Edit35, Button33}}, {420, 40, 160, -1})),
    onRelease(Release::StripZeros, edit(Edit35, u"Скидка, %", u"", {Keys::DecimalDiscount, {Button33}}, {420, 70, 60, -1})),
    list(sComboBox3, u"Вид соединения 1", kNsConnectionItems, 0, {Keys::Locked, {}}, {420, 100, 160, -1}),
    list(sComboBox2, u"Вид соединения 2", kNsConnectionItems, 0, {Keys::Locked, {}}, {420, 130, 160, -1}),
    button(Button33, u"Расчет", {420, 170, 100, -1}),
    image(Image39, u"otpr90n.gif", {720, 10, 200, 200}),
};

// Older rows keep no radius or legs: the radius choice with R 100 and legs of 80.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::ItemIndex, ComboBox10},
    {56, Field::Text, LabeledEdit4},
    {57, Field::Text, LabeledEdit5},
    {60, Field::Text, LabeledEdit6, Mark::Quantity},
    {70, Field::Checked, sRadioButton27, Mark::None, 70, u"-1"},
    {71, Field::Text, sEdit527, Mark::None, 70, u"100"},
    {72, Field::Checked, sRadioButton28, Mark::None, 70, u"0"},
    {73, Field::Text, sEdit530, Mark::None, 70, u"80"},
    {74, Field::Text, sEdit531, Mark::None, 70, u"80"},
    {61, Field::ItemIndex, ComboBox4},
    {62, Field::Text, Edit6, Mark::Discount},
    {63, Field::ItemIndex, sComboBox12},
    {64, Field::ItemIndex, sComboBox98},
};

// The column numbers overlap those of the standard elbow but do not hold the same things. Column
// 55 is the typed angle here and a list index there, and column 70 is H here and the state of the
// radius button there. A row must therefore be restored through the declaration of its own panel.
constexpr SnapshotEntry kNsSnapshotEntries[] = {
    {55, Field::Text, sEdit115},
    {56, Field::Text, LabeledEdit148},
    {57, Field::Text, LabeledEdit150},
    {70, Field::Text, sEdit250},
    {73, Field::Text, sEdit532},
    {72, Field::Checked, sCheckBox41},
    {58, Field::Text, LabeledEdit153},
    {59, Field::Text, LabeledEdit152},
    {60, Field::Text, LabeledEdit151, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox41},
    {62, Field::Text, Edit35, Mark::Discount},
    {63, Field::ItemIndex, sComboBox3},
    {64, Field::ItemIndex, sComboBox2},
};

// Older rows of the non-standard elbow kept B in column 56 and H in column 57.
constexpr RestoreOverride kNsOverrides[] = {
    {57, RestoreRule::ColumnWhenEmpty, nullptr, 70, 56},
    {70, RestoreRule::ColumnWhenEmpty, nullptr, 70, 57},
};
// The sketch depends on several controls at once, so it is redrawn through the button as the step
// that follows a restore.
constexpr ButtonName kPictureButton[] = {sButton52};

// The flange of a steel or stainless elbow is welded on; a galvanised one is not.
double flangeWeldRate(const Calculation& run, Metal metal)
{
    if (metal == Metal::Galvanised) return 0;
    return run.number(metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre : set::flangeWeldSteelPerMetre);
}

// There are only two drawings for each way of bending: one for 90° and one shared by all the
// smaller angles.
QString pictureOf(bool radius, bool at90)
{
    if (radius) return at90 ? u"Otvpr90Rad.jpg"_s : u"Otvpr45Rad.jpg"_s;
    return at90 ? u"Otvpr90H.jpg"_s : u"Otvpr45H.jpg"_s;
}

// The typed texts are compared, not their numbers, so only exactly "90" and "0" match. The
// sharp-cornered picture needs the radius box ticked as well; with the box clear the radius text
// is ignored, because the calculation then uses a default radius that is not zero.
QString nsPictureOf(bool typedRadius, const QString& radius, const QString& angle)
{
    const bool at90 = angle == u"90"_s;
    if (typedRadius && radius == u"0"_s) return at90 ? u"kotv90n.gif"_s : u"kotv45n.gif"_s;
    return at90 ? u"otpr90n.gif"_s : u"otpr45n.gif"_s;
}

// A missing picture file is replaced by the "no picture" image, so the panel does not keep showing
// the sketch of an earlier choice.
void showPicture(Workbench& w, forms::Image& image, const QString& name)
{
    QString file = w.dataPath(u"Data\\Pict\\"_s + name);
    if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\nopic2.gif"_s);
    image.setPictureFile(file);
}

// The coefficient id of a free angle, by 15-degree bands.
QString nsCoefficientId(int degrees)
{
    // Whole division puts the upper edge of a band inside it: 15 gives 14 / 15 = 0 and "2", 16
    // gives 1 and "115", 50 gives 49 / 15 = 3 and "119". The clamp keeps angles above 90, possible
    // with the limits off, in the last band instead of past the end of the array.
    constexpr const char16_t* kIds[] = {u"2", u"115", u"117", u"119", u"121", u"123"};
    const int band = std::clamp((degrees - 1) / 15, 0, 5);
    return QString::fromUtf16(kIds[band]);
}

}  // namespace

const ProductTab kRectElbowSwitch{u"TabSheet2", u"sPanelElbowSwitch", kSwitchControls, forms::Align::Top, 28};
const ProductTab kRectElbowTab{u"TabSheet2", u"Panel13", kControls};
const ProductTab kRectElbowNsTab{u"TabSheet2", u"Panel14", kNsControls};
const Snapshot kRectElbowSnapshot{kSnapshotEntries, {ZincList::Fittings, 65, 67}};
const Snapshot kRectElbowNsSnapshot{kNsSnapshotEntries, {ZincList::Fittings, 65, 67}};
// Both rectangular elbows carry the same product type, so the type alone does not tell their rows
// apart. They differ in productId, and each restore declaration ties its calculator to one panel
// and one radio button.
const CalculatorDecl kRectElbow{
    .button = Button2,
    .firstInput = ComboBox10,
    .snapshot = &kRectElbowSnapshot,
    .calculate = Button2Click,
    .productId = u"1",
    .productType = estimate::product::RectElbow,
    .picture = u"Otvpr90Rad.jpg",
};
const CalculatorDecl kRectElbowNs{
    .button = Button33,
    .firstInput = sEdit115,
    .snapshot = &kRectElbowNsSnapshot,
    .calculate = Button33Click,
    .productId = u"2",
    .productType = estimate::product::RectElbow,
    .picture = u"otpr90n.gif",
};
const RestoreDecl kRectElbowRestore{.tab = &kRectElbowTab,
                                    .calculator = &kRectElbow,
                                    .panel = PanelChoice::Standard,
                                    .radio = RadioButton11,
                                    .then = kPictureButton};
const RestoreDecl kRectElbowNsRestore{.tab = &kRectElbowNsTab,
                                      .calculator = &kRectElbowNs,
                                      .panel = PanelChoice::NonStandard,
                                      .radio = RadioButton12,
                                      .overrides = kNsOverrides,
                                      .then = kPictureButton};

// Prices the standard elbow in a fixed order: check the input, choose the sheet, apply the size
// limits, price the two ends, then work out area, labour and price and fill the row. Its own
// refusals all come before takeTargetRow, so input refused here leaves the method before a row is
// taken.
void Button2Click(Calculation& run)
{
    run.checkBan();
    const int angleItem = run.itemIndex(ComboBox10);
    const int item = run.itemIndex(ComboBox4);
    const int ends[2] = {run.itemIndex(sComboBox12), run.itemIndex(sComboBox98)};
    const bool radius = run[sRadioButton27].checked();
    // The negative indices are tested before kConnections is read, and the arrays below are
    // indexed without another test, so this relies on refuse not returning. Only the fields of the
    // chosen way are required: with the radius chosen, H1 and H2 may be empty, and the other way
    // round.
    if (anyEmpty(run, {LabeledEdit4, LabeledEdit5, LabeledEdit6}) || item < 0 || item == kMaterialSeparator
        || angleItem < 0 || ends[0] < 0 || ends[1] < 0 || kConnections[ends[0]].end == RectEnd::Separator
        || kConnections[ends[1]].end == RectEnd::Separator || (radius && run.text(sEdit527).isEmpty())
        || (!radius && anyEmpty(run, {sEdit530, sEdit531}))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const Angle& angle = kAngles[angleItem];
    const QString picture = pictureOf(radius, angleItem == k90);
    const double sideA = run.number(LabeledEdit4);
    const double sideB = run.number(LabeledEdit5);
    const double radiusMm = radius ? run.number(sEdit527) : 0;
    // A radius elbow gets two straight ends of 30 mm. They match the 0.06 m of legs in the area
    // below and are the H1 and H2 written to the row when the radius is 0.
    const double leg1 = radius ? 30 : run.number(sEdit530);
    const double leg2 = radius ? 30 : run.number(sEdit531);
    // The larger side stands for the whole elbow wherever a size is needed: price coefficients,
    // sheet, labour and the surcharge on big fittings. For 400x250 it is 400.
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size, QString::fromUtf16(angle.coefficientId));

    const FittingMaterial& m = kMaterials[item];
    // From here on the thickness of the chosen sheet counts, not that of the list entry, because
    // the automatic materials carry 0 there.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, size);
    if (m.metal == Metal::Stainless) refuseMissingStainless(run, sheet.thickness, size);
    const double t = sheet.thickness;

    if (run.limitsOn()) {
        // These checks apply only while the limits are on; 100 and 6000 mm themselves are allowed.
        // With the limits off, a radius of 0 passes and the elbow is priced with its two 30 mm
        // ends.
        if (radius && radiusMm == 0) run.refuse(u"Если Вам нужен отвод без радиуса, то выберите H1,H2."_s);
        if (!radius && (leg1 < 30 || leg2 < 30)) run.refuse(u"Минимальный размер H1 и H2 30 мм."_s);
        if (sideA < 100 || sideB < 100) run.refuse(u"Минимальный размер A,B "_s + u"100"_s + u" мм."_s);
        if (sideA > 6000 || sideB > 6000) run.refuse(u"Максимальный размер A,B "_s + u"6000"_s + u" мм."_s);
    }
    run.takeTargetRow();
    const int n = run.quantity();

    // The weld rate is 0 for galvanised sheet, which is why the price formula below can add e.weld
    // without a separate case for each metal.
    const RectEnds e = priceRectEnds(run, {&kConnections[ends[0]], &kConnections[ends[1]]},
                                     {.sideA = sideA,
                                      .sideB = sideB,
                                      .size = size,
                                      .quantity = n,
                                      .quantityText = run.text(LabeledEdit6),
                                      .discountText = run.text(Edit6),
                                      .thickness = t,
                                      .stainless = m.metal == Metal::Stainless,
                                      .flangeWeldRate = flangeWeldRate(run, m.metal),
                                      .flangingByThickness = false});
    constexpr Allowances kAllowances{25, 30, 25, 30, true};
    const double a = sideA / 1000, b = sideB / 1000, r = radiusMm / 1000;
    // The allowances of the two ends are turned from millimetres into metres. They enlarge the
    // volume only; the sheet area does not use them.
    const double allowance1 = endAllowance(e, kConnections[ends[0]], 0, sideA, sideB, kAllowances) / 1000;
    const double allowance2 = endAllowance(e, kConnections[ends[1]], 1, sideA, sideB, kAllowances) / 1000;

    // Straight length of both ends together in metres, later multiplied by the perimeter 2 * (a +
    // b).
    const double legs = radius ? 0.06 : (leg1 + leg2) / 1000;
    const double kd = angle.divisor;
    // Square metres of one elbow. The factor 1.57 is half of pi: two quarter rings for the flat
    // sides, and a quarter turn for the curved walls. The last term adds a 14 mm strip around each
    // end. With the default 100x100, R 150 and 90° the terms are 0.0628 + 0.03925 + 0.02355 +
    // 0.024 + 0.0112, about 0.161.
    const double area = 1.57 * ((a + r) * (a + r) - r * r) / kd + 1.57 * b * (a + r) / kd + 1.57 * r * b
                        + 2 * (a + b) * legs + 2 * 0.014 * 2 * (a + b);
    // The volume is for the whole quantity, unlike the area, which is for one piece. It is a box
    // around the full 90° bend, scaled down by the angle and corrected by volumeAngleFactor.
    const double volume = (0.1 + allowance1 + a) * (0.1 + allowance2 + a) * b * n
                          / ((90.0 / angle.degrees) / volumeAngleFactor(angle.degrees));

    // The rail metres cover the whole quantity, so they are divided by n to get the labour of one
    // piece; the rail price is divided in the same way below.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    FittingSheet s = rectFittingSheet(run, m.metal, tt);
    // The stainless elbow takes the galvanised work of the thickest sheets.
    if (m.metal == Metal::Stainless) s.work = run.number(set::rectFittingWork0_9To1);
    // Must stay after the stainless replacement above, which would otherwise overwrite the doubled
    // value. A side of 1999 mm still has the single work price, 2000 mm the double one.
    if (size >= 2000) s.work *= 2;
    const double workFactor = m.metal == Metal::Stainless ? run.coefficients().StainlessWorkCoef : 1;
    // Cost of one piece, rounded to a whole number before the retail factor is applied. The
    // angle's share and the stainless factor act on the work alone, not on the sheet.
    const double p1 = static_cast<double>(util::roundHalfEven(area * s.perM2 * k.of(m.metal) + e.railPrice / n
                                                              + s.work * angle.workShare * workFactor
                                                              + e.flangingPrice + e.weld));
    // Flanges and the labour share are added after the retail factor, so they are not raised by
    // it. For example, a p1 of 100, a factor of 1.2, flanges of 30 and a share of 5 give 155.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice));

    Row& row = run.mainRow();
    row.set(col::Name, u"Отвод "_s + QString::fromUtf16(angle.text) + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit4) + u"x"_s + run.text(LabeledEdit5));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Steel ? u""_s : u"."_s));
    row.set(col::Thickness, tt);
    // With legs chosen radiusMm is 0, so this one test covers both ways of bending.
    row.set(col::Length, radiusMm != 0 ? u"R="_s + util::genText(radiusMm)
                                       : u"R=0 H1="_s + util::genText(leg1) + u" H2="_s + util::genText(leg2));
    writeRectFittingRow(run, e, s, {m.metal, t, area, n, price, labour, volume, picture});
}

// Follows the same order as Button2Click, but takes any whole angle and three sizes: A and B are
// the widths of the two ends, and H is the depth they share.
void Button33Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox41);
    const int ends[2] = {run.itemIndex(sComboBox3), run.itemIndex(sComboBox2)};
    const bool typedRadius = run.checked(sCheckBox41);
    // As in the standard elbow, an index is tested before it is used, and the radius text is
    // required only when its box is ticked.
    if (anyEmpty(run, {LabeledEdit148, LabeledEdit150, LabeledEdit153, LabeledEdit152}) || item < 0
        || anyEmpty(run, {sEdit115, LabeledEdit151, sEdit250}) || (typedRadius && run.text(sEdit532).isEmpty())
        || ends[0] < 0 || kNsConnections[ends[0]].end == RectEnd::Separator || ends[1] < 0
        || kNsConnections[ends[1]].end == RectEnd::Separator) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const QString picture = nsPictureOf(typedRadius, run.text(sEdit532), run.text(sEdit115));
    const double sideA = run.number(LabeledEdit148);
    const double sideB = run.number(LabeledEdit150);
    const double depth = run.number(sEdit250);
    const double leg1 = run.number(LabeledEdit153);
    const double leg2 = run.number(LabeledEdit152);
    const int degrees = run.whole(sEdit115);
    // H counts too, so a flat but deep elbow is priced by its depth.
    const int size = util::roundedInt(std::max({sideA, sideB, depth}));
    if (run.limitsOn()) {
        if (degrees > 90) run.refuse(u"Максимальный угол 90°"_s);
        if (degrees < 15) run.refuse(u"Минимальный угол 15°"_s);
    }
    // An angle of 0 has no bend at all; past 90 degrees, with the limits off, the formulas hold.
    if (degrees < 1) run.refuse(u"Угол отвода должен быть не меньше 1°."_s);
    // Comes after the angle checks, so degrees is at least 1 here and the division 90.0 / degrees
    // below is defined.
    const auto k = run.priceCoefficients(size, nsCoefficientId(degrees));

    const FittingMaterial& m = kFittingMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    if (m.metal == Metal::Stainless) refuseMissingStainless(run, sheet.thickness, size);
    const double t = sheet.thickness;
    // For stainless the thickness of the chosen sheet decides: 0.8 mm is not welded, 1 mm is. The
    // other metals follow the flag of their list entry.
    const bool welded = m.metal == Metal::Stainless ? t >= 1.0 : m.welded;

    // Without a typed radius the elbow gets 100 mm below a size of 1000 and 200 mm from there on.
    // A typed 0 is kept and means a sharp inner corner.
    const double radiusMm = typedRadius ? run.number(sEdit532) : size < 1000 ? 100 : 200;
    if (run.limitsOn()) {
        if (std::min({sideA, sideB, depth}) < 100) run.refuse(u"Минимальный размер A,B,H "_s + u"100"_s + u" мм."_s);
        if (std::max({sideA, sideB, depth}) > 6000) run.refuse(u"Максимальный размер A,B,H "_s + u"6000"_s + u" мм."_s);
        // Each leg includes the radius and must leave at least 30 mm straight, so a typed R of 150
        // needs legs of 180.
        const double shorter = std::min(leg1, leg2);
        if (typedRadius) {
            if (shorter < radiusMm + 30) {
                run.refuse(u"При R = "_s + util::genText(radiusMm) + u" мм, минимальная длина L1, L2 = "_s
                           + util::genText(radiusMm + 30) + u" мм."_s);
            }
        } else if (shorter < 130) {
            // The default radius of 100 needs 130 mm. Below that even R = 100 does not fit, so the
            // message offers only 0. This test must come before the next one.
            run.refuse(u"При данных значениях L1, L2 введите радиус R = 0 мм."_s);
        } else if (size >= 1000 && shorter < 230) {
            // Large elbows default to a radius of 200 and need 230 mm. Legs from 130 to 229 still
            // fit a radius of 100, so the message offers that as well.
            run.refuse(u"При данных значениях L1, L2 введите радиус R = 0 мм или R = 100 мм."_s);
        }
    }
    run.takeTargetRow();
    const int n = run.quantity();

    // The first end is A by H and the second B by H, so the field sideB takes the depth and B
    // itself goes into sideC. The steel weld rate is passed for galvanised sheet too; the
    // galvanised price below simply leaves out e.weld.
    const RectEnds e = priceRectEnds(
        run, {&kNsConnections[ends[0]], &kNsConnections[ends[1]]},
        {.sideA = sideA,
         .sideB = depth,
         .size = size,
         .quantity = n,
         .quantityText = run.text(LabeledEdit151),
         .discountText = run.text(Edit35),
         .thickness = t,
         .stainless = m.metal == Metal::Stainless,
         .flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                  : set::flangeWeldSteelPerMetre),
         .sideC = sideB,
         .sideD = depth});

    const double a = sideA / 1000, b = sideB / 1000, h = depth / 1000;
    const double l1 = leg1 / 1000, l2 = leg2 / 1000, r = radiusMm / 1000;
    const double kd = 90.0 / degrees;
    // Outer radius of the bend, using the mean width of the two ends. With A equal to B it becomes
    // a + r, as in the standard elbow.
    const double mid = a / 2 + b / 2 + r;
    // The legs include the radius, so l1 - r and l2 - r are the straight parts; L2 belongs to the
    // A end and L1 to the B end. With the defaults (all sides 100, legs 130, radius 100, 90°) the
    // result is about 0.129 square metres: 0.0471 for the flat sides, 0.024 straight, 0.0471 for
    // the curved walls and 0.0112 for the end strips.
    const double area = 1.57 * mid * mid / kd - 1.57 * r * r / kd + 2 * (a + h) * (l2 - r) + 2 * (b + h) * (l1 - r)
                        + 1.57 * h * mid / kd + 1.57 * r * h + 0.014 * 2 * (a + h) + 0.014 * 2 * (b + h);
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    FittingSheet s = rectFittingSheet(run, m.metal, tt);
    if (size >= 2000) s.work *= 2;
    // The surcharge depends on the typed text being exactly "90". The steel price below does not
    // use this factor.
    const double workFactor = run.text(sEdit115) == u"90"_s ? 1.5 : 1.0;
    const double weldRate = m.metal == Metal::Stainless ? run.number(set::flangeWeldStainlessPerMetre)
                                                        : run.number(set::flangeWeldSteelPerMetre);
    // A sheet that is not welded gives 0, so the stainless and steel prices can add the seam
    // without testing again.
    const double seamWeld = welded ? weldRate * 2 * (2 * l1 + 2 * l2 + 3.14 * (a + b) / 4 * kd) : 0;
    // The non-standard coefficient raises the sheet cost only; work, rails and welding stay
    // outside it.
    const double sheetPrice = area * s.perM2 * run.number(set::nonStandardCoefficient) * k.of(m.metal);
    double p1 = 0;
    // The metals differ in what they add to the sheet: galvanised takes no welding, stainless
    // multiplies the work by its own coefficient as well, and steel takes the plain work price. A
    // new metal needs its own case, or p1 stays 0.
    switch (m.metal) {
    case Metal::Galvanised: p1 = sheetPrice + s.work * workFactor + e.flangingPrice + e.railPrice / n; break;
    case Metal::Stainless:
        p1 = sheetPrice + s.work * workFactor * run.coefficients().StainlessWorkCoef + e.flangingPrice
             + e.railPrice / n + e.weld + seamWeld;
        break;
    case Metal::Steel: p1 = sheetPrice + s.work + e.weld + seamWeld + e.flangingPrice + e.railPrice / n; break;
    }
    // Rounded twice, as in Button2Click: first the cost, then the price after the retail factor,
    // the flanges and the labour share.
    const double price = static_cast<double>(
        util::roundHalfEven(static_cast<double>(util::roundHalfEven(p1)) * run.retail() + e.flangePrice + share.inPrice));
    // The box follows the same pairing of legs and ends as the area: L1 runs along the width of A
    // and L2 along the width of B. It covers all n pieces.
    const double volume = (l1 + a) * (l2 + b) * h * n / (kd / volumeAngleFactor(degrees));

    Row& row = run.mainRow();
    row.set(col::Name, u"Отвод "_s + run.text(sEdit115) + u"° "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit148) + u"x"_s + run.text(sEdit250));
    row.set(col::Size2, run.text(LabeledEdit150) + u"x"_s + run.text(sEdit250));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Steel ? u""_s : u"."_s));
    row.set(col::Thickness, tt);
    // Writes the radius that was really used, so a default of 100 or 200 shows in the row although
    // nobody typed it.
    row.set(col::Length, u"L1="_s + util::genText(leg1) + u" L2="_s + util::genText(leg2) + u" R="_s
                             + util::genText(radiusMm));
    // Button2Click does not write this cell, so it marks the row as coming from the non-standard
    // panel.
    row.set(col::PanelKind, u"n"_s);
    writeRectFittingRow(run, e, s, {m.metal, t, area, n, price, labour, volume, picture});
}

// Redraws both panels, whichever is visible, so switching panels needs no redraw. It reads the
// controls without checking them, as it also runs while an angle or radius is half typed; anything
// other than 90° shows the picture of the smaller angles.
void sButton52Click(Workbench& w)
{
    showPicture(w, Image2.in(w), pictureOf(sRadioButton27.in(w).checked(), ComboBox10.in(w).itemIndex() == k90));
    showPicture(w, Image39.in(w), nsPictureOf(sCheckBox41.in(w).checked(), sEdit532.in(w).text(), sEdit115.in(w).text()));
}

void installRectElbowHandlers(Workbench& w)
{
    // The handlers keep a reference to the workbench, which must therefore outlive them. They look
    // the controls up on each call.
    const auto refresh = [&w] { sButton52.in(w).click(); };
    sButton52.in(w).onClick = [&w] { sButton52Click(w); };
    installPanelSwitch(w, RadioButton11, RadioButton12, u"Panel13", u"Panel14");
    // The boxes of the way not chosen are disabled but keep their texts, so switching back brings
    // the earlier values into use again.
    sRadioButton27.in(w).onClick = [&w, refresh] {
        sEdit527.in(w).setEnabled(true);
        sEdit530.in(w).setEnabled(false);
        sEdit531.in(w).setEnabled(false);
        refresh();
    };
    sRadioButton28.in(w).onClick = [&w, refresh] {
        sEdit527.in(w).setEnabled(false);
        sEdit530.in(w).setEnabled(true);
        sEdit531.in(w).setEnabled(true);
        refresh();
    };
    sCheckBox41.in(w).onClick = [&w, refresh] {
        sEdit532.in(w).setEnabled(sCheckBox41.in(w).checked());
        refresh();
    };
    // Besides the radio buttons and the check box, only the two angles and the typed radius affect
    // the choice of sketch, so the size fields need no handler here.
    ComboBox10.in(w).onChange = refresh;
    sEdit115.in(w).onKeyUp = refresh;
    sEdit532.in(w).onKeyUp = refresh;
}

}  // namespace calc::elbows

// The rectangular tee with a rectangular branch `TabSheet18` "Тройник с квадратной врезкой",
// non-standard panel: a straight duct A x B of length L with a branch C x D of height H set into its
// side at the angle k (45 to 90 degrees).
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/metal.h"
#include "calc/common/rect_fitting.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/tees/controls.h"
#include "calc/tees/tee_materials.h"
#include "calc/tees/tees.h"
#include "util/numbers.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace col = estimate::col;

namespace {

// Shared by the standard and the non-standard calculator, which are told apart by productId, 20
// and 21.
constexpr int kProductType = 10012;

// Button16Click indexes this table with the position in ComboBox22, whose texts come from
// kNonStandardTeeMaterialItems, so both must keep the same order.
const auto& kMaterials = kNonStandardTeeMaterials;

// L and H start disabled, each beside a check box that decides in Button16Click whether the typed
// value counts. That is why D and L name several following controls and not just one. The check
// boxes have empty captions and so borrow the field texts for messages.
constexpr ControlDecl kControls[] = {
    edit(sEdit285, u"Угол врезки k", u"45", {Keys::Size, {LabeledEdit47}}, {150, 10, 80, -1}),
    edit(LabeledEdit47, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit48}}, {150, 40, 80, -1}),
    edit(LabeledEdit48, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit49}}, {150, 70, 80, -1}),
    edit(LabeledEdit49, u"Введите С, мм", u"200", {Keys::Size, {LabeledEdit50}}, {150, 100, 80, -1}),
    edit(LabeledEdit50, u"Введите D, мм", u"200", {Keys::SizeAnyEnter, {LabeledEdit52, LabeledEdit53, LabeledEdit51}},
         {150, 130, 80, -1}),
    disabled(edit(LabeledEdit52, u"Введите L, мм", u"270", {Keys::SizeAnyEnter, {LabeledEdit53, LabeledEdit51}},
                  {150, 160, 80, -1})),
    disabled(edit(LabeledEdit53, u"Введите Н, мм", u"100", {Keys::Size, {LabeledEdit51}}, {150, 190, 80, -1})),
    namedInMessages(u"Введите L, мм", checkBox(sCheckBox22, u"", {236, 162, 20, -1})),
    namedInMessages(u"Введите Н, мм", checkBox(sCheckBox24, u"", {236, 192, 20, -1})),
    edit(LabeledEdit51, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox22}}, {390, 10, 80, -1}),
    list(ComboBox22, u"Материал", kNonStandardTeeMaterialItems, 0, {Keys::List, {Edit19, Button16}}, {390, 40, 150, -1}),
    edit(Edit19, u"Скидка, %", u"", {Keys::Discount, {Button16}}, {390, 70, 80, -1}),
    list(sComboBox29, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::List, {}}, {390, 100, 150, -1}),
    list(sComboBox30, u"Вид соединения 2", kRectFittingConnectionItems, 0, {Keys::List, {}}, {390, 130, 150, -1}),
    list(sComboBox31, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::List, {}}, {390, 160, 150, -1}),
    button(Button16, u"Расчет", {390, 192, 100, -1}),
    hidden(label(Label38, u"Тройник с врез.", {})),
    image(Image13, u"prpr45.gif", {560, 10, 220, 240}),
};

// Besides the typed values, both check boxes are stored, because L and H mean nothing without
// knowing whether they were switched on. Materials and connections are stored by list position, so
// their lists can't be reordered freely.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit47},
    {56, Field::Text, LabeledEdit48},
    {57, Field::Text, LabeledEdit49},
    {58, Field::Text, LabeledEdit50},
    {59, Field::Text, LabeledEdit52},
    {60, Field::Text, LabeledEdit53},
    {61, Field::Text, LabeledEdit51, Mark::Quantity},
    {62, Field::ItemIndex, ComboBox22},
    {63, Field::Text, Edit19, Mark::Discount},
    {64, Field::ItemIndex, sComboBox29},
    {65, Field::ItemIndex, sComboBox30},
    {66, Field::ItemIndex, sComboBox31},
    {72, Field::Text, sEdit285, Mark::None, 72, u"90"},
    {73, Field::Checked, sCheckBox22},
    {74, Field::Checked, sCheckBox24},
};

const auto& kStandardMaterials = kStandardTeeMaterials;

// This panel has no angle, L or H field: Button15Click works with a straight branch, a branch
// height of 100 mm and a length derived from C.
constexpr ControlDecl kStandardControls[] = {
    edit(LabeledEdit42, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit43}}, {150, 10, 80, -1}),
    edit(LabeledEdit43, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit44}}, {150, 40, 80, -1}),
    edit(LabeledEdit44, u"Введите С, мм", u"200", {Keys::Size, {LabeledEdit45}}, {150, 70, 80, -1}),
    edit(LabeledEdit45, u"Введите D, мм", u"200", {Keys::Size, {LabeledEdit46}}, {150, 100, 80, -1}),
    edit(LabeledEdit46, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox21}}, {150, 130, 80, -1}),
    list(ComboBox21, u"Материал", kStandardTeeMaterialItems, 0, {Keys::List, {Edit18, Button15}}, {150, 160, 150, -1}),
    edit(Edit18, u"Скидка, %", u"", {Keys::Discount, {Button15}}, {150, 190, 80, -1}),
    list(sComboBox26, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 10, 150, -1}),
    list(sComboBox27, u"Вид соединения 2", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 40, 150, -1}),
    list(sComboBox28, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::List, {}}, {430, 70, 150, -1}),
    button(Button15, u"Расчет", {430, 110, 100, -1}),
    hidden(label(Label37, u"Тройник с врез.", {})),
    image(Image76, u"prpr90.gif", {600, 10, 200, 220}),
};

// Fields shared with the non-standard panel keep the same numbers as in kSnapshotEntries, for
// instance 55 to 58 for A to D and 61 for the quantity. The numbers for L and H, 59 and 60, are
// left out.
constexpr SnapshotEntry kStandardSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit42},
    {56, Field::Text, LabeledEdit43},
    {57, Field::Text, LabeledEdit44},
    {58, Field::Text, LabeledEdit45},
    {61, Field::Text, LabeledEdit46, Mark::Quantity},
    {62, Field::ItemIndex, ComboBox21},
    {63, Field::Text, Edit18, Mark::Discount},
    {64, Field::ItemIndex, sComboBox26},
    {65, Field::ItemIndex, sComboBox27},
    {66, Field::ItemIndex, sComboBox28},
};

// The rounding shows in the results: 90 degrees becomes 1.57 radians, whose tangent is about 1256
// and not infinite, so c / tan stays finite and nearly 0. A more exact value would shift areas,
// lengths and prices slightly.
constexpr double kPi = 3.14;

// Compares the angle as text, so just the exact string 90 selects the first picture; 60 and 45
// share the other one.
QString teePicture(const QString& angle, const char16_t* ninety, const char16_t* other)
{
    return QString::fromUtf16(angle == u"90"_s ? ninety : other);
}

}  // namespace

// Both calculators live on the same tab sheet and differ by panel, Panel10 here and Panel9 for the
// standard one. The restore declarations therefore also name the panel and its radio button.
const ProductTab kRectTeeRectBranchNTab{u"TabSheet18", u"Panel10", kControls};
const Snapshot kRectTeeRectBranchNSnapshot{kSnapshotEntries, {ZincList::Fittings, 67, 69}};
const CalculatorDecl kRectTeeRectBranchN{
    .button = Button16,
    .firstInput = sEdit285,
    .snapshot = &kRectTeeRectBranchNSnapshot,
    .calculate = Button16Click,
    .productId = u"21",
    .productType = kProductType,
    .picture = u"prpr45.gif",
    .form = {.prices = PlainForm::Gen},
};
// A restored angle may be 90 while the panel is declared with the 45 degree picture. Naming
// sButton53 here ties the restore to sButton53Click, which picks the picture from the angle field.
const ButtonName kRefreshPictures[] = {ButtonName{u"sButton53"}};
const RestoreDecl kRectTeeRectBranchNRestore{.tab = &kRectTeeRectBranchNTab,
                                             .calculator = &kRectTeeRectBranchN,
                                             .panel = PanelChoice::NonStandard,
                                             .radio = u"RadioButton6",
                                             .then = kRefreshPictures};

const ProductTab kRectTeeRectBranchTab{u"TabSheet18", u"Panel9", kStandardControls};
const Snapshot kRectTeeRectBranchSnapshot{kStandardSnapshotEntries, {ZincList::Fittings, 67, 69}};
const CalculatorDecl kRectTeeRectBranch{
    .button = Button15,
    .firstInput = LabeledEdit42,
    .snapshot = &kRectTeeRectBranchSnapshot,
    .calculate = Button15Click,
    .productId = u"20",
    .productType = kProductType,
    .picture = u"prpr90.gif",
    .form = {.prices = PlainForm::Gen},
};
// Needs no follow-up button, since the picture of the standard panel doesn't depend on any input.
const RestoreDecl kRectTeeRectBranchRestore{.tab = &kRectTeeRectBranchTab,
                                            .calculator = &kRectTeeRectBranch,
                                            .panel = PanelChoice::Standard,
                                            .radio = u"RadioButton5"};

// The fixed-shape counterpart of Button16Click, with the same sequence of checks, sheet, ends,
// area and price. Branch height and extra length are constants here, so no trigonometry or minimum
// length check is needed.
void Button15Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox21);
    // Index 2 of this list is not accepted as a material. The index must be tested before it is
    // used on kStandardMaterials below.
    if (run.text(LabeledEdit42).isEmpty() || run.text(LabeledEdit43).isEmpty() || run.text(LabeledEdit44).isEmpty()
        || run.text(LabeledEdit45).isEmpty() || run.text(LabeledEdit46).isEmpty() || item < 0 || item == 2
        || noRectConnection(run, sComboBox26) || noRectConnection(run, sComboBox27) || noRectConnection(run, sComboBox28)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit42), sideB = run.number(LabeledEdit43);
    const double sideC = run.number(LabeledEdit44), sideD = run.number(LabeledEdit45);
    const int size = util::roundedInt(std::max({sideA, sideB, sideC, sideD}));
    const auto k = run.priceCoefficients(size);
    const TeeMaterial& m = kStandardMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, size);
    const double t = sheet.thickness;
    if (run.limitsOn()) {
        checkSizes(run, {sideA, sideB, sideC, sideD}, u"A,B,C,D"_s);
        // The branch side D lies across side B of the duct, so it may be as wide as B but not
        // wider.
        if (sideB < sideD) run.refuse(u"Сторона B, не должна быть меньше стороны D."_s);
    }
    refuseWithoutThickness(run, t, size);
    run.takeTargetRow();

    const int n = run.quantity();
    const double a = sideA / 1000, b = sideB / 1000, c = sideC / 1000, d = sideD / 1000;
    const RectEndsOrder order{
        .quantity = n,
        .quantityText = run.text(LabeledEdit46),
        .discountText = run.text(Edit18),
        .thickness = t,
        .stainless = m.metal == Metal::Stainless,
        .flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                 : set::flangeWeldSteelPerMetre),
        .flangingByThickness = false};
    RectEnds e;
    // Ends 0 and 2 are the two A x B ends of the duct, end 1 is the C x D branch. The fourth
    // value, where Button16Click may pass a weld rate, is 0 for all three ends.
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox26)), {sideA, sideB, true, 0, 0.03}, order);
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox27)), {sideC, sideD, false, 0, 0.03}, order);
    priceRectEnd(run, e, 2, rectFittingConnection(run.itemIndex(sComboBox28)), {sideA, sideB, true, 0, 0.03}, order);

    // The duct is 200 mm longer than the branch side C: C 200 gives 0.4 m. Button16Click arrives
    // at the same 400 mm for 90 degrees and a height of 100.
    const double l = c + 0.2;
    Row& row = run.mainRow();
    row.set(col::Name, run[Label37].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1] + u"/"_s + e.labels[2]);
    row.set(col::Size1, run.text(LabeledEdit42) + u"x"_s + run.text(LabeledEdit43));
    row.set(col::Size2, run.text(LabeledEdit44) + u"x"_s + run.text(LabeledEdit45));
    row.set(col::Material, standardMetalText(m.metal));
    row.set(col::Thickness, util::genText(t));
    // The branch height is a fixed text here. The same 100 mm is also built into the 0.12 of the
    // area and the 0.1 of the volume, so a change has to touch all three.
    row.set(col::Length, u"Lтр="_s + util::genText(l * 1000) + u" Hвр=100"_s);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    writeRectEnds(row, e, n);

    // Duct walls plus branch walls for one piece; the opening under the branch is not subtracted.
    // The preset sizes give 2 x 0.8 x 0.4 + 2 x 0.4 x 0.12 = 0.736 square metres before caps. The
    // 0.12 is the 100 mm branch plus the 20 mm that Button16Click adds as 0.02.
    const double area = 2 * (a + b) * l + 2 * (c + d) * 0.12 + e.capArea;
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // Neither a non-standard coefficient nor a branch seam is passed here; Button16Click supplies
    // both.
    const RectFittingPrice p = priceRectFitting(run, e,
                                                {.metal = m.metal,
                                                 .thickness = t,
                                                 .size = size,
                                                 .coefficients = k,
                                                 .quantity = n,
                                                 .area = area,
                                                 .labour = share,
                                                 .stainlessWorkFromGalvanised = true,
                                                 .weldingInStainlessPrice = false,
                                                 .stainlessWorkDoubles = true});
    // Without a matching purchase the cell is left as it was and no code is written.
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    const double f = e.protrudes ? 1 : 0;
    // The branch sticks out along A, hence a + 0.1. For the preset sizes without protruding ends
    // one piece takes 0.4 x 0.5 x 0.4 = 0.08 cubic metres; the quantity is multiplied in here,
    // unlike in the area.
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRectFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = (b + 0.05 * f) * (a + 0.1 + 0.05 * f) * l * n,
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour});
}

// Refreshes the pictures of three angle fields in one go, two of which are not declared among the
// controls above and are reached by name.
void sButton53Click(Workbench& w)
{
    const auto show = [&w](EditName angle, ImageName image, const char16_t* ninety, const char16_t* other,
                           const char16_t* fallback) {
        // A workbench that lacks either control of a pair just skips that pair, so the other
        // pictures are still updated.
        if (!angle.heldBy(w) || !image.heldBy(w)) return;
        QString file = w.dataPath(u"Data\\Pict\\"_s + teePicture(angle.in(w).text(), ninety, other));
        // Reached when the picture chosen by angle is not on disk; the fallback is given per call
        // because the third pair uses a different one.
        if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\"_s + QString::fromUtf16(fallback));
        image.in(w).setPictureFile(file);
    };
    show(sEdit285, Image13, u"prpr90.gif", u"prpr45.gif", u"nopic.gif");
    show(EditName{u"sEdit287"}, ImageName{u"Image77"}, u"prkr90.gif", u"prkr45.gif", u"nopic.gif");
    show(EditName{u"sEdit176"}, ImageName{u"Image16"}, u"trkr90.gif", u"trkr45.gif", u"nopic2.gif");
}

// Extends the fixed tee by an angle and by optional L and H. The length is final after the
// refusals and before any geometry; then the ends are priced, because the area needs their cap
// area and the labour their flange and rail figures.
void Button16Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox22);
    // L must be filled in just when its check box is set, since otherwise it is computed. H has to
    // hold some text in both cases, although 100 replaces it when its box is clear.
    if (run.text(LabeledEdit47).isEmpty() || run.text(LabeledEdit48).isEmpty() || run.text(LabeledEdit49).isEmpty()
        || run.text(LabeledEdit50).isEmpty() || (run.checked(sCheckBox22) && run.text(LabeledEdit52).isEmpty())
        || run.text(LabeledEdit53).isEmpty() || run.text(LabeledEdit51).isEmpty() || run.text(sEdit285).isEmpty()
        || item < 0 || noRectConnection(run, sComboBox29) || noRectConnection(run, sComboBox30) || noRectConnection(run, sComboBox31)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit47), sideB = run.number(LabeledEdit48);
    const double sideC = run.number(LabeledEdit49), sideD = run.number(LabeledEdit50);
    // The 0 is a placeholder for an unticked box and is replaced below, before the length is used
    // in any formula.
    double length = run.checked(sCheckBox22) ? run.number(LabeledEdit52) : 0;
    const double height = run.checked(sCheckBox24) ? run.number(LabeledEdit53) : 100;
    // Fractions are cut off, not rounded: 45.9 is calculated as 45, and 44.9 becomes 44 and falls
    // below the lower limit.
    const int angle = util::truncatedInt(run.number(sEdit285));
    const int size = util::roundedInt(std::max({sideA, sideB, sideC, sideD}));
    const auto k = run.priceCoefficients(size);
    // Taken from the typed text, as in sButton53Click, so the row and the panel choose by the same
    // rule. It is handed to writeMainRow at the end.
    const QString picture = teePicture(run.text(sEdit285), u"prpr90.gif", u"prpr45.gif");

    const TeeMaterial& m = kMaterials[item];
    // The last letter is "n", the same one written to the PanelKind cell below; Button15Click
    // passes "s" instead.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;
    const double rad = angle * kPi / 180;

    if (run.limitsOn()) {
        if (angle < 45 || angle > 90) run.refuse(u"Угол должен быть в пределах 45-90 градусов."_s);
        checkSizes(run, {sideA, sideB, sideD, sideC}, u"A,B,C,D"_s);
        if (sideB < sideD) run.refuse(u"Сторона B, не должна быть меньше стороны D."_s);
        if (height < 50) run.refuse(u"Минимальная длина врезки 50 мм"_s);
        if (run.checked(sCheckBox22)) {
            // A slanted branch cuts a slot of C / sin into the duct and leans over by H x cos; 100
            // mm is added for the duct itself. With C 200, H 100 and 45 degrees: 282.96 + 70.74 +
            // 100 rounds to 454 mm. The angle check above has already turned away 0, which would
            // make the sine 0.
            const auto minimum = util::roundHalfEven(sideC / std::sin(rad) + height * std::cos(rad) + 100);
            if (static_cast<double>(minimum) > length) {
                run.refuse(u"Минимальная длина тройника "_s + QString::number(minimum) + u" мм"_s);
            }
        }
    }
    // Stands outside the limits block because the divisions by sine and tangent below can't take a
    // zero angle even when limits are off.
    refuseZeroAngle(run, angle, u"Угол должен быть больше 0 градусов."_s);
    refuseWithoutThickness(run, t, size);
    run.takeTargetRow();

    if (!run.checked(sCheckBox22)) {
        // Uses the same formula as the minimum but with 200 mm in place of 100, so a computed
        // length clears the minimum without being checked. For C 200, H 100 and 45 degrees it is
        // 554 mm, for 90 degrees 400 mm.
        length = static_cast<double>(util::roundHalfEven(sideC / std::sin(rad) + height * std::cos(rad) + 200));
    }
    const int n = run.quantity();
    const double a = sideA / 1000, b = sideB / 1000, c = sideC / 1000, d = sideD / 1000;
    const double l = length / 1000, h = height / 1000;

    // Read once because it serves twice: for the flanges through the order, and as the extra rate
    // of the ends below.
    const double weldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                    : set::flangeWeldSteelPerMetre);
    const RectEndsOrder order{.quantity = n,
                              .quantityText = run.text(LabeledEdit51),
                              .discountText = run.text(Edit19),
                              .thickness = t,
                              .stainless = m.metal == Metal::Stainless,
                              .flangeWeldRate = weldRate};
    RectEnds e;
    // The extra weld rate depends on the material row: the first end follows capWeldFirst, the
    // other two follow welded, and 0 is passed when the flag is off.
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox29)),
                 {sideA, sideB, true, m.capWeldFirst ? weldRate : 0}, order);
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox30)),
                 {sideC, sideD, false, m.welded ? weldRate : 0}, order);
    priceRectEnd(run, e, 2, rectFittingConnection(run.itemIndex(sComboBox31)),
                 {sideA, sideB, true, m.welded ? weldRate : 0}, order);

    Row& row = run.mainRow();
    // The angle appears as typed, while the calculation uses its whole part.
    row.set(col::Name, run[Label38].caption() + u" "_s + run.text(sEdit285) + u"° "_s + e.labels[0] + u"/"_s
                           + e.labels[1] + u"/"_s + e.labels[2]);
    row.set(col::Size1, run.text(LabeledEdit47) + u"x"_s + run.text(LabeledEdit48));
    row.set(col::Size2, run.text(LabeledEdit49) + u"x"_s + run.text(LabeledEdit50));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, u"Lтр="_s + util::genText(l * 1000) + u" Hвр="_s + util::genText(h * 1000));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    row.set(col::PanelKind, u"n"_s);
    writeRectEnds(row, e, n);

    // The slant makes the branch walls longer by c / tan, which fades to almost 0 at 90 degrees.
    // With the preset sizes, 45 degrees and the computed length of 554 mm: 1.6 x 0.554 + 0.8 x
    // (0.2002 + 0.02 + 0.1) is about 1.14 square metres for one piece, before caps.
    const double area = 2 * (a + b) * l + 2 * (d + c) * (c / std::tan(rad) + 0.02 + h) + e.capArea;
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The seam length is in metres: the slanted outline where the branch meets the duct, 2 c / sin
    // + 2 d, plus twice the branch height and twice the duct length. For the same 45 degree
    // example it is 0.566 + 0.4 + 0.2 + 1.108, about 2.27 m.
    const RectFittingPrice p = priceRectFitting(
        run, e,
        {.metal = m.metal,
         .thickness = t,
         .size = size,
         .coefficients = k,
         .quantity = n,
         .area = area,
         .labour = share,
         .nonStandard = run.number(set::nonStandardCoefficient),
         .branchSeam = 2 * c / std::sin(rad) + 2 * h + 2 * l + 2 * d});
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    const double f = e.protrudes ? 1 : 0;
    // The leaning branch reaches further out by c x sin(90 - angle), with 0.0175 turning degrees
    // into radians; at 90 degrees this term is 0. In the 45 degree example without protruding
    // ends, (0.4 + 0.1 + 0.142) x 0.4 x 0.554 gives about 0.142 cubic metres per piece.
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRectFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = (a + 0.05 * f + h + c * std::sin((90 - angle) * 0.0175)) * (b + 0.05 * f) * l * n,
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour,
                      .picture = picture});
}

}  // namespace calc::tees

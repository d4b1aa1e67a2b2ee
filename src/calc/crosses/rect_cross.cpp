// The rectangular cross `TabSheet51` "Крестовина прямоугольная Пр/Пр": a straight duct A x B with two
// rectangular branches C x D and K x M. The standard panel sets both branches straight, 100 mm high,
// into a duct 200 mm longer than the wider branch; the non-standard panel takes each branch's angle
// (45 to 90 degrees) and, on request, the duct length and the branch heights.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/rails.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/crosses/controls.h"
#include "calc/crosses/cross_parts.h"
#include "calc/crosses/crosses.h"
#include "calc/tees/tee_materials.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::crosses {

namespace col = estimate::col;

namespace {

// Both panels share this type; their calculators differ by product id, 54 and 55.
constexpr int kProductType = 10034;
// With this value 90 degrees becomes 1.57 radians, slightly short of a right angle, so the tangent
// is about 1256 and a side divided by it nearly vanishes. A more exact value would shift the
// computed areas, seams and lengths.
constexpr double kPi = 3.14;

// The captions number the connections 1, 2, 3, 4 for sComboBox1, sComboBox52, sComboBox54 and
// sComboBox53. Connections 1 and 4 are the ends of the duct, 2 and 3 those of the branches C x D
// and K x M.
constexpr ControlDecl kStandardControls[] = {
    edit(LabeledEdit227, u"Введите А, мм", u"500", {Keys::Size, {LabeledEdit228}}, {150, 4, 80, -1}),
    edit(LabeledEdit228, u"Введите В, мм", u"500", {Keys::Size, {LabeledEdit229}}, {150, 31, 80, -1}),
    edit(LabeledEdit229, u"Введите С, мм", u"300", {Keys::Size, {LabeledEdit230}}, {150, 58, 80, -1}),
    edit(LabeledEdit230, u"Введите D, мм", u"300", {Keys::Size, {LabeledEdit231}}, {150, 85, 80, -1}),
    edit(LabeledEdit231, u"Введите К, мм", u"400", {Keys::Size, {LabeledEdit232}}, {150, 112, 80, -1}),
    edit(LabeledEdit232, u"Введите М, мм", u"400", {Keys::Size, {LabeledEdit233}}, {150, 139, 80, -1}),
    edit(LabeledEdit233, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox54}}, {150, 166, 80, -1}),
    list(ComboBox54, u"Материал", tees::kStandardTeeMaterialItems, 0, {Keys::List, {LabeledEdit234, Button44}},
         {390, 4, 150, -1}),
    edit(LabeledEdit234, u"Скидка, %", u"", {Keys::Discount, {Button44}}, {390, 31, 80, -1}),
    list(sComboBox1, u"Вид соединения 1", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {390, 58, 150, -1}),
    list(sComboBox52, u"Вид соединения 2", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {390, 85, 150, -1}),
    list(sComboBox54, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {390, 112, 150, -1}),
    list(sComboBox53, u"Вид соединения 4", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {390, 139, 150, -1}),
    button(Button44, u"Расчет", {390, 170, 100, -1}),
    hidden(label(Label111, u"Крестовина", {})),
    image(Image54, u"krestprst90.jpg", {580, 10, 220, 220}),
};

// The columns agree with those of the non-standard panel; 61 to 63 are left out because L, H2 and
// H3 are not entered here. Lists are kept by item index, so the order of their items is part of
// the stored data.
constexpr SnapshotEntry kStandardSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit227},
    {56, Field::Text, LabeledEdit228},
    {57, Field::Text, LabeledEdit229},
    {58, Field::Text, LabeledEdit230},
    {59, Field::Text, LabeledEdit231},
    {60, Field::Text, LabeledEdit232},
    {64, Field::Text, LabeledEdit233, Mark::Quantity},
    {65, Field::ItemIndex, ComboBox54},
    {66, Field::Text, LabeledEdit234, Mark::Discount},
    {67, Field::ItemIndex, sComboBox1},
    {68, Field::ItemIndex, sComboBox52},
    {69, Field::ItemIndex, sComboBox54},
    {70, Field::ItemIndex, sComboBox53},
};

// Connection 1 of the non-standard panel offers no flange.
constexpr auto kFirstEndItems = [] {
    // Copying the leading 12 items keeps their indexes equal to those of the full list, which is
    // why the calculation can pass this list's index to rectFittingConnection like the others. A
    // source list shorter than 12 would fail at compile time.
    std::array<const char16_t*, 12> items{};
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = kRectFittingConnectionItems[i];
    return items;
}();

// The edits for L, H2 and H3 start disabled to match their unticked boxes. The 100 shown for H2
// and H3 equals the height used while the box is off, but the 500 shown for L does not count then:
// the length is derived from the branches and angles. The boxes have empty captions, so they are
// given names for messages.
constexpr ControlDecl kControls[] = {
    edit(sEdit288, u"Введите u2, мм", u"45", {Keys::Digits, {sEdit289}}, {124, 2, 70, -1}),
    edit(sEdit289, u"Введите u3, мм", u"45", {Keys::Digits, {sEdit155}}, {124, 26, 70, -1}),
    edit(sEdit155, u"Введите А, мм", u"500", {Keys::Size, {sEdit156}}, {124, 50, 70, -1}),
    edit(sEdit156, u"Введите В, мм", u"500", {Keys::Size, {sEdit157}}, {124, 74, 70, -1}),
    edit(sEdit157, u"Введите С, мм", u"300", {Keys::Size, {sEdit158}}, {124, 98, 70, -1}),
    edit(sEdit158, u"Введите D, мм", u"300", {Keys::Size, {sEdit159}}, {124, 122, 70, -1}),
    edit(sEdit159, u"Введите К, мм", u"400", {Keys::Size, {sEdit160}}, {124, 146, 70, -1}),
    edit(sEdit160, u"Введите М, мм", u"400", {Keys::SizeAnyEnter, {sEdit163, sEdit174, sEdit175, sEdit161}},
         {124, 170, 70, -1}),
    namedInMessages(u"L, мм", checkBox(sCheckBox26, u"", {398, 2, 20, -1})),
    disabled(edit(sEdit163, u"L, мм", u"500", {Keys::SizeAnyEnter, {sEdit174, sEdit175, sEdit161}}, {322, 2, 70, -1})),
    namedInMessages(u"H2, мм", checkBox(sCheckBox27, u"", {398, 26, 20, -1})),
    disabled(edit(sEdit174, u"H2, мм", u"100", {Keys::SizeAnyEnter, {sEdit175, sEdit161}}, {322, 26, 70, -1})),
    namedInMessages(u"H3, мм", checkBox(sCheckBox28, u"", {398, 50, 20, -1})),
    disabled(edit(sEdit175, u"H3, мм", u"100", {Keys::Size, {sEdit161}}, {322, 50, 70, -1})),
    edit(sEdit161, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox140}}, {124, 194, 70, -1}),
    list(sComboBox140, u"Материал", kRectCrossMaterialItems, 0, {Keys::List, {sEdit162, sButton22}},
         {322, 74, 120, -1}),
    edit(sEdit162, u"Скидка, %", u"", {Keys::Discount, {sButton22}}, {322, 98, 70, -1}),
    button(sButton22, u"Расчет", {398, 98, 80, -1}),
    list(sComboBox141, u"Вид соединения 1", kFirstEndItems, 0, {Keys::Locked, {}}, {322, 122, 140, -1}),
    list(sComboBox142, u"Вид соединения 2", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {322, 146, 140, -1}),
    list(sComboBox144, u"Вид соединения 3", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {322, 170, 140, -1}),
    list(sComboBox143, u"Вид соединения 4", kRectFittingConnectionItems, 0, {Keys::Locked, {}}, {322, 194, 140, -1}),
    hidden(label(Label12, u"Крестовина", {})),
    image(Image15, u"krpr45pr45.gif", {486, 5, 220, 220}),
};

// Columns 78 to 80 carry the ticks that decide whether the texts in 61 to 63 count, so the two
// groups belong together. Connection 4 sits in column 70 although its list is sComboBox143.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit155},
    {56, Field::Text, sEdit156},
    {57, Field::Text, sEdit157},
    {58, Field::Text, sEdit158},
    {59, Field::Text, sEdit159},
    {60, Field::Text, sEdit160},
    {61, Field::Text, sEdit163},
    {62, Field::Text, sEdit174},
    {63, Field::Text, sEdit175},
    {64, Field::Text, sEdit161, Mark::Quantity},
    {65, Field::ItemIndex, sComboBox140},
    {66, Field::Text, sEdit162, Mark::Discount},
    // Rows of older files without the angles and switches: a right angle, the switches off.
    {76, Field::Text, sEdit288, Mark::None, 76, u"90"},
    {77, Field::Text, sEdit289, Mark::None, 77, u"90"},
    {78, Field::Checked, sCheckBox26, Mark::None, 78, u"0"},
    {79, Field::Checked, sCheckBox27, Mark::None, 79, u"0"},
    {80, Field::Checked, sCheckBox28, Mark::None, 80, u"0"},
    {67, Field::ItemIndex, sComboBox141},
    {68, Field::ItemIndex, sComboBox142},
    {69, Field::ItemIndex, sComboBox144},
    {70, Field::ItemIndex, sComboBox143},
};

}  // namespace

// Both panels live on the same page, TabSheet51; the radio buttons choose between sPanel21 and
// sPanel42.
const ProductTab kRectCrossTab{u"TabSheet51", u"sPanel21", kStandardControls};
const Snapshot kRectCrossSnapshot{kStandardSnapshotEntries, {ZincList::Fittings, 71, 73}};
const CalculatorDecl kRectCross{
    .button = Button44,
    .firstInput = LabeledEdit227,
    .snapshot = &kRectCrossSnapshot,
    .calculate = Button44Click,
    .productId = u"54",
    .productType = kProductType,
    .picture = u"krestprst90.jpg",
    .form = {.prices = PlainForm::Gen},
};
// The radio named here belongs to the standard panel and must match the pair given to the panel
// switch at installation.
const RestoreDecl kRectCrossRestore{.tab = &kRectCrossTab,
                                    .calculator = &kRectCross,
                                    .panel = PanelChoice::Standard,
                                    .radio = u"sRadioButton11"};

const ProductTab kRectCrossNTab{u"TabSheet51", u"sPanel42", kControls};
const Snapshot kRectCrossNSnapshot{kSnapshotEntries, {ZincList::Fittings, 71, 73}};
const CalculatorDecl kRectCrossN{
    .button = sButton22,
    .firstInput = sEdit288,
    .snapshot = &kRectCrossNSnapshot,
    .calculate = sButton22Click,
    .productId = u"55",
    .productType = kProductType,
    .picture = u"krpr45pr45.gif",
    .form = {.prices = PlainForm::Gen},
};
// The sketch otherwise follows key presses in the angle edits, so a restored row names the refresh
// button as a further step.
const ButtonName kRefreshCrossPictures[] = {ButtonName{u"sButton47"}};
const RestoreDecl kRectCrossNRestore{.tab = &kRectCrossNTab,
                                     .calculator = &kRectCrossN,
                                     .panel = PanelChoice::NonStandard,
                                     .radio = u"sRadioButton12",
                                     .then = kRefreshCrossPictures};

// Prices the standard cross: it checks the input, chooses the sheet by the largest side, applies
// the limits, prices the four ends, then works out length, area and volume for writeCrossRow. The
// code after a refusal relies on run.refuse not returning, since an item of -1 would otherwise
// index the material table.
void Button44Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox54);
    // Item 2 of the material list is refused like an empty choice, so it must not become a real
    // material without changing this test.
    if (run.text(LabeledEdit227).isEmpty() || run.text(LabeledEdit228).isEmpty() || run.text(LabeledEdit229).isEmpty()
        || run.text(LabeledEdit230).isEmpty() || run.text(LabeledEdit231).isEmpty()
        || run.text(LabeledEdit232).isEmpty() || run.text(LabeledEdit233).isEmpty() || item < 0 || item == 2
        || noRectEnd(run, sComboBox1) || noRectEnd(run, sComboBox52) || noRectEnd(run, sComboBox54)
        || noRectEnd(run, sComboBox53)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit227), sideB = run.number(LabeledEdit228);
    const double sideC = run.number(LabeledEdit229), sideD = run.number(LabeledEdit230);
    const double sideK = run.number(LabeledEdit231), sideM = run.number(LabeledEdit232);
    // The largest of the six sides governs the coefficients, the sheet and the labour. With the
    // default sides that is 500, from A and B.
    const int size = util::roundedInt(std::max({sideA, sideB, sideC, sideD, sideK, sideM}));
    const auto k = run.priceCoefficients(size);
    const tees::TeeMaterial& m = tees::kStandardTeeMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, size);
    const double t = sheet.thickness;
    // C and K run along the duct, as the length below shows, so D and M lie across side B and may
    // not exceed it. With the limits off these comparisons are skipped.
    if (run.limitsOn()) {
        tees::checkSizes(run, {sideA, sideB, sideD, sideC, sideK, sideM}, u"A,B,C,D,K,M"_s);
        if (sideB < sideD) run.refuse(u"Сторона B, не должна быть меньше стороны D."_s);
        if (sideB < sideM) run.refuse(u"Сторона B, не должна быть меньше стороны M."_s);
    }
    tees::refuseWithoutThickness(run, t, size);
    // The row is taken after the refusals above, so a refused input does not get that far.
    run.takeTargetRow();

    const int n = run.quantity();
    // Unlike the non-standard panel's order, this one switches flangingByThickness off. The weld
    // rate follows the metal, and galvanised falls under the steel rate.
    const RectEndsOrder order{
        .quantity = n,
        .quantityText = run.text(LabeledEdit233),
        .discountText = run.text(LabeledEdit234),
        .thickness = t,
        .stainless = m.metal == Metal::Stainless,
        .flangeWeldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                 : set::flangeWeldSteelPerMetre),
        .flangingByThickness = false};
    // Ends 1, 2, 4, 3: their flange rows stand in that order, their rail codes in pairs 1 to 4.
    RectEnds e;
    // The calls build up one shared `e`, from which the labels, cap area, rails and flange figures
    // are read below. Indexes 0 and 2 are the duct's ends A x B; 1 and 3 are the branches. The
    // flag in the braces tells the two kinds apart.
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox1)), {sideA, sideB, true}, order);
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox52)), {sideC, sideD, false}, order);
    priceRectEnd(run, e, 2, rectFittingConnection(run.itemIndex(sComboBox53)), {sideA, sideB, true}, order);
    priceRectEnd(run, e, 3, rectFittingConnection(run.itemIndex(sComboBox54)), {sideK, sideM, false}, order);

    // The duct runs 200 mm beyond the wider branch; that branch also decides whether the work doubles.
    const int branchSize = std::max(util::roundedInt(sideK), util::roundedInt(sideC));
    // For the default branches of 300 and 400 mm, branchSize is 400 and the duct is 0.4 + 0.2 =
    // 0.6 m long.
    const double l = branchSize / 1000.0 + 0.2;
    const double a = sideA / 1000, b = sideB / 1000, c = sideC / 1000, d = sideD / 1000;
    const double kk = sideK / 1000, mm = sideM / 1000;
    // A protruding end adds 50 mm to side B in the volume below; it does not change the area.
    const double f = e.protrudes ? 1 : 0;
    CrossRow r;
    // Labels are stored by pricing index, where connection 4 is at 2 and connection 3 at 3, so the
    // last two are swapped to make the name read 1/2/3/4.
    r.name = run[Label111].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1] + u"/"_s + e.labels[3] + u"/"_s
             + e.labels[2];
    r.size1 = u"("_s + run.text(LabeledEdit227) + u"x"_s + run.text(LabeledEdit228) + u")"_s;
    r.size2 = u"("_s + run.text(LabeledEdit229) + u"x"_s + run.text(LabeledEdit230) + u")x("_s
              + run.text(LabeledEdit231) + u"x"_s + run.text(LabeledEdit232) + u")"_s;
    r.material = tees::standardMetalText(m.metal);
    r.nonStandard = false;
    r.length = l * 1000;
    r.h2 = r.h3 = 100;
    // The 0.12 is the 100 mm branch height plus 20 mm, matching the non-standard formula at a
    // right angle. The defaults give 2 * 1.0 * 0.6 + 2 * 0.6 * 0.12 + 2 * 0.8 * 0.12 = 1.536 m2
    // for one piece, before caps.
    r.area = 2 * (a + b) * l + 2 * (c + d) * 0.12 + 2 * (kk + mm) * 0.12 + e.capArea;
    // The 0.2 added to side A is the two branch heights of 100 mm. One default piece without
    // protruding ends takes 0.5 * 0.7 * 0.6 = 0.21 m3; unlike the area, the volume covers the
    // whole quantity.
    r.volume = (b + 0.05 * f) * (a + 0.2) * l * n;
    // The weld rates can be 0 here because the ends are already priced and writeCrossRow reads
    // just the metal and the sheet from this structure. The labour goes by the largest side, but
    // the price by branchSize.
    writeCrossRow(run, {m.metal, sheet, 0, 0, true}, size, e, r,
                  {.size = branchSize,
                   .coefficients = k,
                   .weldingInStainlessPrice = false,
                   .stainlessWorkDoubles = true});
}

// Follows the same course as Button44Click, with angles, an optional length and optional heights
// added. The sketch and sheet are settled before the limits, while the derived length waits until
// the angles are known to be usable.
void sButton22Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox140);
    const bool lengthGiven = run.checked(sCheckBox26), h2Given = run.checked(sCheckBox27),
               h3Given = run.checked(sCheckBox28);
    // L, H2 and H3 are required just when their box is ticked; an empty text under an unticked box
    // does not stop the run.
    if (run.text(sEdit155).isEmpty() || run.text(sEdit156).isEmpty() || run.text(sEdit157).isEmpty()
        || run.text(sEdit158).isEmpty() || run.text(sEdit159).isEmpty() || run.text(sEdit160).isEmpty()
        || (lengthGiven && run.text(sEdit163).isEmpty()) || (h2Given && run.text(sEdit174).isEmpty())
        || (h3Given && run.text(sEdit175).isEmpty()) || run.text(sEdit288).isEmpty() || run.text(sEdit289).isEmpty()
        || run.text(sEdit161).isEmpty() || item < 0 || noRectEnd(run, sComboBox141) || noRectEnd(run, sComboBox142)
        || noRectEnd(run, sComboBox143) || noRectEnd(run, sComboBox144)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(sEdit155), sideB = run.number(sEdit156), sideC = run.number(sEdit157);
    const double sideD = run.number(sEdit158), sideK = run.number(sEdit159), sideM = run.number(sEdit160);
    // Without a tick the length stays 0 until it is derived after the checks, so nothing before
    // that point may use it. The heights get their 100 mm at once, because the length depends on
    // them.
    double length = lengthGiven ? run.number(sEdit163) : 0;
    const double h2 = h2Given ? run.number(sEdit174) : 100, h3 = h3Given ? run.number(sEdit175) : 100;
    // Angles are cut to whole degrees for the geometry: 67.9 counts as 67, and 0.9 becomes 0 and
    // is caught by the zero test. The name and the sketch use the typed text instead.
    const int u2 = util::truncatedInt(run.number(sEdit288)), u3 = util::truncatedInt(run.number(sEdit289));
    const int size = util::roundedInt(std::max({sideA, sideB, sideC, sideD, sideK, sideM}));
    const auto k = run.priceCoefficients(size);
    const QString picture = crossPictureName(run.text(sEdit288), run.text(sEdit289), u"krpr90pr90.gif", u"krpr45pr45.gif",
                                             u"krpr45pr90.gif", u"krpr90pr45.gif");
    // With `false` the automatic stainless item keeps the flags of its table entry, so its caps
    // carry no weld rate whatever thickness is chosen.
    const CrossSheet s = crossSheet(run, kRectCrossMaterials[item], size, false);

    // The shallower angle is used for the length because it stretches the opening along the duct
    // the most.
    const double r2 = u2 * kPi / 180, r3 = u3 * kPi / 180, smaller = std::min(u2, u3) * kPi / 180;
    // Adds the slanted opening of the longer of C and K, the lean of the higher branch and a
    // margin, rounded to whole millimetres. With the defaults (45 degrees, K 400, heights 100) and
    // margin 200 this is 565.9 + 70.7 + 200, or 837. It divides by the sine of the angle, so it
    // must not be called before a zero angle is refused.
    const auto lengthFor = [&](double margin) {
        return static_cast<double>(util::roundHalfEven(std::max(sideC, sideK) / std::sin(smaller)
                                                       + std::cos(smaller) * std::max(h2, h3) + margin));
    };
    if (run.limitsOn()) {
        if (u2 < 45 || u2 > 90) run.refuse(u"Угол u2 должен быть в пределах 45-90 градусов."_s);
        if (u3 < 45 || u3 > 90) run.refuse(u"Угол u3 должен быть в пределах 45-90 градусов."_s);
        tees::checkSizes(run, {sideA, sideB, sideD, sideC, sideK, sideM}, u"A,B,C,D,K,M"_s);
        if (sideB < sideD) run.refuse(u"Сторона B, не должна быть меньше стороны D."_s);
        if (sideB < sideM) run.refuse(u"Сторона B, не должна быть меньше стороны M."_s);
        // A typed length is held to a margin of 100, less than the 200 used when it is derived:
        // with the defaults 737 mm is accepted, while the derived length would be 837. The angle
        // tests above have already kept zero out of lengthFor.
        if (lengthGiven) {
            const double minimum = lengthFor(100);
            if (minimum > length) run.refuse(u"Минимальная длина L = "_s + util::genText(minimum) + u" мм."_s);
            if (length > 2500) run.refuse(u"Максимальная длина L = 2500 мм."_s);
        }
        if (h2 < 50 || h3 < 50) run.refuse(u"Минимальная длина H2 или H3 = 50 мм."_s);
        if (h2 > 1000 || h3 > 1000) run.refuse(u"Максимальная длина H2 или H3 = 1000 мм."_s);
    }
    // With the limits off an angle of 0 would divide by zero further on.
    refuseZeroAngle(run, u2, u"Угол u2 должен быть больше 0 градусов."_s);
    refuseZeroAngle(run, u3, u"Угол u3 должен быть больше 0 градусов."_s);
    requireThickness(run, s.sheet, size);
    run.takeTargetRow();
    // Comes after the zero-angle refusals, which also run with the limits off.
    if (!lengthGiven) length = lengthFor(200);

    // Ends 1, 2, 4, 3: their flange rows stand in that order, their rail codes in pairs 1 to 4.
    const RectEndsOrder order = crossEndsOrder(run, s, sEdit161, sEdit162);
    RectEnds e;
    // Here the ends also receive the cap weld rate of the material item, which is 0 for an item
    // not marked as welded. The index order is that of the standard panel, with connection 4 at
    // index 2.
    priceRectEnd(run, e, 0, rectFittingConnection(run.itemIndex(sComboBox141)), {sideA, sideB, true, s.capWeldRate}, order);
    priceRectEnd(run, e, 1, rectFittingConnection(run.itemIndex(sComboBox142)), {sideC, sideD, false, s.capWeldRate}, order);
    priceRectEnd(run, e, 2, rectFittingConnection(run.itemIndex(sComboBox143)), {sideA, sideB, true, s.capWeldRate}, order);
    priceRectEnd(run, e, 3, rectFittingConnection(run.itemIndex(sComboBox144)), {sideK, sideM, false, s.capWeldRate}, order);

    const int n = run.quantity();
    const double a = sideA / 1000, b = sideB / 1000, c = sideC / 1000, d = sideD / 1000;
    const double kk = sideK / 1000, mm = sideM / 1000, l = length / 1000, hh2 = h2 / 1000, hh3 = h3 / 1000;
    const double f = e.protrudes ? 1 : 0;
    CrossRow r;
    r.name = run[Label12].caption() + u" "_s + run.text(sEdit288) + u"°/"_s + run.text(sEdit289) + u"° "_s
             + e.labels[0] + u"/"_s + e.labels[1] + u"/"_s + e.labels[3] + u"/"_s + e.labels[2];
    r.size1 = u"("_s + run.text(sEdit155) + u"x"_s + run.text(sEdit156) + u")"_s;
    r.size2 = u"("_s + run.text(sEdit157) + u"x"_s + run.text(sEdit158) + u")x("_s + run.text(sEdit159) + u"x"_s
              + run.text(sEdit160) + u")"_s;
    r.length = length;
    r.h2 = h2;
    r.h3 = h3;
    // Each branch wall is its height plus 20 mm plus a slant of side / tan(angle), which almost
    // disappears at 90 degrees. With the defaults and l = 0.837 the parts are about 1.674, 0.504
    // and 0.833, together 3.01 m2 before caps.
    r.area = 2 * (a + b) * l + 2 * (c + d) * (c / std::tan(r2) + 0.02 + hh2)
             + 2 * (kk + mm) * (kk / std::tan(r3) + 0.02 + hh3) + e.capArea;
    r.material = QString::fromUtf16(metalText(s.metal));
    // The sine terms add how far the slanted branches reach sideways, using 0.0175 as radians per
    // degree; at 90 degrees they are zero. The defaults give a width of about 1.196 m, and 1.196 *
    // 0.5 * 0.837 is about 0.5 m3 a piece without protruding ends.
    r.volume = (a + hh2 + hh3 + c * std::sin((90 - u2) * 0.0175) + kk * std::sin((90 - u3) * 0.0175))
               * (b + 0.05 * f) * l * n;
    r.picture = picture;
    // The price goes by the largest side here, not by the branch size as on the standard panel.
    // The seam sums two slanted and two straight sides of both openings, two edges along each
    // branch height and two along the duct: about 5.45 m with the defaults. The sines need the
    // non-zero angles ensured above.
    writeCrossRow(run, s, size, e, r,
                  {.size = size,
                   .coefficients = k,
                   .nonStandard = run.number(set::nonStandardCoefficient),
                   .branchSeam = 2 * c / std::sin(r2) + 2 * d + 2 * hh2 + 2 * kk / std::sin(r3) + 2 * mm + 2 * hh3 + 2 * l});
}

}  // namespace calc::crosses

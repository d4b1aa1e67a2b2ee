// The rectangular transition `TabSheet9` "Переход квадрат - квадрат": from A x B to C x D, on the
// standard panel with a fixed length of 300 mm in five shapes, on the non-standard one over a free
// length in six shapes; a connection at each end.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/elbows/elbow_parts.h"
#include "calc/transitions/controls.h"
#include "calc/transitions/rect_sheet.h"
#include "calc/transitions/transitions.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::transitions {

namespace col = estimate::col;

namespace {

constexpr auto& kStandardMaterials = kStandardRectMaterials;
// The list texts come from the table that the calculator indexes, so an item and its material
// cannot drift apart.
constexpr auto kStandardMaterialItems = itemTexts(kStandardMaterials);

// The non-standard panel's materials, in their own order.
constexpr TransitionMaterial kNsMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},
    {u"Нерж.(Авто.)", Metal::Stainless, 0},
    {u"Сталь 2 мм", Metal::Steel, 2},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5},
    {u"Сталь 3 мм", Metal::Steel, 3},
    {u"Сталь 4 мм", Metal::Steel, 4},
    {u"Сталь 5 мм", Metal::Steel, 5},
    {u"Сталь 6 мм", Metal::Steel, 6},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 1 мм", Metal::Stainless, 1},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5},
    {u"Нерж. 2 мм", Metal::Stainless, 2},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2},
};
// The index means different things on the two panels: item 7 is steel of 1.5 mm here and of 1.2 mm
// on the standard panel. The snapshot stores the index, so reordering the table would change what
// a stored number selects.
constexpr auto kNsMaterialItems = itemTexts(kNsMaterials);

constexpr const char16_t* kFiveTypes[] = {u"Тип 1", u"Тип 2", u"Тип 3", u"Тип 4", u"Тип 5"};
// The index selects the formula in shapeArea, and index plus one the sketch. The last item, index
// 5, is the one that opens the offsets E and F.
constexpr const char16_t* kSixTypes[] = {u"Тип 1", u"Тип 2", u"Тип 3", u"Тип 4", u"Тип 5", u"Тип 6"};

// The sides A, B, C, D are LabeledEdit27, 28, 30 and 31; LabeledEdit29, in between by number, is
// the quantity. The length has no edit because this panel fixes it at 300 mm.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit27, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit28}}, {150, 6, 90, -1}),
    edit(LabeledEdit28, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit30}}, {150, 30, 90, -1}),
    edit(LabeledEdit30, u"Введите C, мм", u"200", {Keys::Size, {LabeledEdit31}}, {150, 54, 90, -1}),
    edit(LabeledEdit31, u"Введите D, мм", u"200", {Keys::Size, {LabeledEdit29}}, {150, 78, 90, -1}),
    edit(LabeledEdit29, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox18}}, {150, 102, 90, -1}),
    list(ComboBox18, u"Материал", kStandardMaterialItems, 0, {Keys::List, {Edit15, Button12}}, {150, 126, 150, -1}),
    edit(Edit15, u"Скидка, %", u"", {Keys::Discount, {Button12}}, {150, 150, 90, -1}),
    list(sComboBox15, u"Вид соединения 1", kTransitionConnectionItems, 0, {Keys::Locked, {}}, {150, 174, 150, -1}),
    list(sComboBox16, u"Вид соединения 2", kTransitionConnectionItems, 0, {Keys::Locked, {}}, {150, 198, 150, -1}),
    button(Button12, u"Расчет", {150, 222, 90, -1}),
    hidden(label(Label31, u"Переход", {})),
};

// The offsets and their labels start disabled to agree with sComboBox87, which starts at its first
// item. LabeledEdit35 therefore names two followers, sEdit104 and, past the offsets,
// LabeledEdit37.
constexpr ControlDecl kNsControls[] = {
    edit(LabeledEdit32, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit33}}, {150, 6, 90, -1}),
    edit(LabeledEdit33, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit34}}, {150, 30, 90, -1}),
    edit(LabeledEdit34, u"Введите С, мм", u"200", {Keys::Size, {LabeledEdit35}}, {150, 54, 90, -1}),
    edit(LabeledEdit35, u"Введите D, мм", u"200", {Keys::Size, {sEdit104, LabeledEdit37}}, {150, 78, 90, -1}),
    disabled(label(sLabel549, u"Введите E, мм", {250, 10, 90, -1})),
    disabled(edit(sEdit104, u"", u"50", {Keys::Digits, {sEdit105}}, {340, 10, 60, -1})),
    disabled(label(sLabel550, u"Введите F, мм", {250, 36, 90, -1})),
    disabled(edit(sEdit105, u"", u"50", {Keys::Digits, {LabeledEdit37}}, {340, 36, 60, -1})),
    edit(LabeledEdit37, u"Введите L, мм", u"500", {Keys::Size, {LabeledEdit36}}, {150, 102, 90, -1}),
    edit(LabeledEdit36, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox19}}, {150, 126, 90, -1}),
    list(ComboBox19, u"Материал", kNsMaterialItems, 0, {Keys::List, {Edit16, Button13}}, {150, 150, 150, -1}),
    edit(Edit16, u"Скидка, %", u"", {Keys::Discount, {Button13}}, {150, 174, 90, -1}),
    list(sComboBox17, u"Вид соединения 1", kTransitionConnectionItems, 0, {Keys::Locked, {}}, {150, 198, 150, -1}),
    list(sComboBox18, u"Вид соединения 2", kTransitionConnectionItems, 0, {Keys::Locked, {}}, {150, 222, 150, -1}),
    button(Button13, u"Расчет", {320, 222, 90, -1}),
    hidden(label(Label33, u"Переход", {})),
};

// The starting values must agree with what switchPanel sets for the standard panel: RadioButton3
// on, sComboBox86 enabled, sComboBox87 disabled, the first sketch shown.
constexpr ControlDecl kSwitchControls[] = {
    radio(RadioButton3, u"Стандартный", true, {10, 6, 120, -1}),
    list(sComboBox86, u"", kFiveTypes, 0, {Keys::Locked, {}}, {10, 30, 100, -1}),
    radio(RadioButton4, u"Нестандартный", false, {140, 6, 130, -1}),
    disabled(list(sComboBox87, u"", kSixTypes, 0, {Keys::Locked, {}}, {140, 30, 100, -1})),
    image(Image11, u"kvkvbtip1.gif", {10, 58, 260, 150}),
    hidden(button(kRectTransitionPictureButton[0], u"обнов", {})),
    hidden(button(kRectTransitionNsPictureButton[0], u"обнов", {})),
};

// An input that both panels have uses the same key in both snapshots, such as 66 for the quantity
// and 71 for the type. Keys 59 to 65 are left out here, as they belong to the offsets and the
// length of the other panel.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit27},
    {56, Field::Text, LabeledEdit28},
    {57, Field::Text, LabeledEdit30},
    {58, Field::Text, LabeledEdit31},
    {66, Field::Text, LabeledEdit29, Mark::Quantity},
    {67, Field::ItemIndex, ComboBox18},
    {68, Field::Text, Edit15, Mark::Discount},
    {69, Field::ItemIndex, sComboBox15},
    {70, Field::ItemIndex, sComboBox16},
    {71, Field::ItemIndex, sComboBox86},
};

// The offsets are stored with their enabled state as well as their text, because Button13Click
// decides by that state whether they count.
constexpr SnapshotEntry kNsSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit32},
    {56, Field::Text, LabeledEdit33},
    {57, Field::Text, LabeledEdit34},
    {58, Field::Text, LabeledEdit35},
    {71, Field::ItemIndex, sComboBox87},
    {59, Field::Enabled, sLabel549},
    {60, Field::Enabled, sEdit104},
    {61, Field::Text, sEdit104},
    {62, Field::Enabled, sLabel550},
    {63, Field::Enabled, sEdit105},
    {64, Field::Text, sEdit105},
    {65, Field::Text, LabeledEdit37},
    {66, Field::Text, LabeledEdit36, Mark::Quantity},
    {67, Field::ItemIndex, ComboBox19},
    {68, Field::Text, Edit16, Mark::Discount},
    {69, Field::ItemIndex, sComboBox17},
    {70, Field::ItemIndex, sComboBox18},
};

// What both panels read alike: the four sides with their texts, the quantity, the two ends.
struct Sides {
    double a, b, c, d;  // mm
    int size;           // the largest side rounded
};

// Both calculators call this after testing the texts for emptiness. For 400 x 400 to 200 x 200 the
// size is 400; it then drives the choice of sheet, the price coefficient, the labour and the
// doubling of the work.
Sides readSides(const Calculation& run, EditName a, EditName b, EditName c, EditName d)
{
    Sides s{run.number(a), run.number(b), run.number(c), run.number(d), 0};
    s.size = util::roundedInt(std::max({s.a, s.b, s.c, s.d}));
    return s;
}

// The shape rule holds also with the limits off: one end must be larger in at least one direction.
void checkShape(const Calculation& run, const Sides& s)
{
    // Refuses only when both sides grow: 200 x 200 to 400 x 400 is refused, while 200 x 300 to 400
    // x 300 passes because B equals D.
    if (s.a < s.c && s.b < s.d) {
        run.refuse(u"Не выполняется следующее условие: ( A>C или B>D )"_s, forms::MessageKind::Error);
    }
}

void checkSideLimits(const Calculation& run, const Sides& s)
{
    if (!run.limitsOn()) return;
    // The bounds themselves are allowed: sides of exactly 100 and 6000 mm pass.
    if (std::min({s.a, s.b, s.c, s.d}) < 100) run.refuse(u"Минимальный размер A,B,C,D "_s + u"100"_s + u" мм."_s);
    if (std::max({s.a, s.b, s.c, s.d}) > 6000) run.refuse(u"Максимальный размер A,B,C,D "_s + u"6000"_s + u" мм."_s);
}

// A list without a choice gives a negative index. The upper test keeps the later indexing of
// kTransitionConnections inside its 19 entries, 0 to 18.
bool missingEnd(int item)
{
    return item < 0 || item >= static_cast<int>(std::size(kTransitionConnections));
}

// Developed area of the shapes that do not depend on the panel, for a sloped part of length h (m):
// sym is the centred transition's four faces, ends the collars and caps.
double shapeArea(int type, const Sides& s, double h, double ends)
{
    const double a = s.a / 1000, b = s.b / 1000, c = s.c / 1000, d = s.d / 1000;
    // The slant height of the two faces that run from A to C; they lean by half the difference of
    // B and D. Evaluated from left to right, the product is (b - d) squared over 4. For 400 x 400
    // to 200 x 200 with h = 0.24 it is the root of 0.0576 + 0.01, that is 0.26.
    const double s1 = std::sqrt(h * h + (b - d) / 2 * (b - d) / 2);
    const double s2 = std::sqrt(h * h + (a - c) / 2 * (a - c) / 2);
    switch (type) {
    case 3: {  // one face flush across A - C
        // One face stands upright with height h and the opposite one takes the whole difference of
        // A and C, not half of it. Their mean width is (b + d) / 2, while the other two faces keep
        // the centred slant s1.
        const double slope = std::sqrt(h * h + (a - c) * (a - c));
        return (slope + h) * (b + d) / 2 + (a + c) * s1 + ends + 0.16 * slope;
    }
    case 4: {  // one face flush across B - D
        // The mirror of case 3 with the pairs of sides exchanged; a change to one of the cases
        // normally belongs in both.
        const double slope = std::sqrt(h * h + (b - d) * (b - d));
        return (slope + h) * (a + c) / 2 + (b + d) * s2 + ends + 0.16 * slope;
    }
    // Two equal trapezoids of mean width (a + c) / 2 give (a + c) * s1, and likewise for the other
    // pair. With both slants 0.26 and sides of 400 and 200 mm this is 0.312 m2 before the ends.
    case 0: return (a + c) * s1 + (b + d) * s2 + ends;
    // Indices 1, 2 and 5 come here: the centred area and its ends plus 15 percent, so 0.384
    // becomes 0.4416. A new type without a case of its own would also get this formula without any
    // warning.
    default: return 1.15 * ((a + c) * s1 + (b + d) * s2 + ends);
    }
}

// The main row of both panels once the area is known.
struct RectTransitionRun {
    // The first four members are references to the caller's locals, so the struct must not outlive
    // the call it is built for. Callers fill it by position, which makes the order of the members
    // part of its use.
    const TransitionMaterial& material;
    const Sheet& sheet;
    const Sides& sides;
    const RectEnds& ends;
    double area;
    double lengthMm;  // the volume's length
    int type;
    bool nonStandard;
};

// Expects the target row to be taken and the Length column to be written by the caller, since the
// two panels word the length differently. The labour and the price are per piece, the cost and the
// volume for the whole quantity.
void writeRectTransition(Calculation& run, const RectTransitionRun& r, EditName a, EditName b, EditName c, EditName d,
                         LabelName nameLabel, ListName types)
{
    const Metal metal = r.material.metal;
    const double t = r.sheet.thickness;
    const QString tt = util::genText(t);
    const int n = run.quantity();
    Row& row = run.mainRow();
    row.set(col::Name, run[nameLabel].caption() + u" "_s + run[types].text() + u" "_s + r.ends.labels[0] + u"/"_s
                           + r.ends.labels[1]);
    row.set(col::Size1, run.text(a) + u"x"_s + run.text(b));
    row.set(col::Size2, run.text(c) + u"x"_s + run.text(d));
    // The standard panel writes "Оцин." and "Нерж." with a full stop, "Сталь" without.
    const QString metalName = QString::fromUtf16(metalText(metal));
    row.set(col::Material, r.nonStandard || metal == Metal::Steel ? metalName : metalName + u"."_s);
    row.set(col::Thickness, tt);
    writeRectEndsByEnd(row, r.ends, n, false);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, metal)));
    // Written for the non-standard panel alone; the standard one leaves this column untouched
    // here.
    if (r.nonStandard) row.set(col::PanelKind, u"n"_s);

    // Uses the same thickness text that refuseWithoutPurchase has looked up, so the purchase
    // tested there is the one priced here.
    const RectSheetPrice p = rectSheetPrice(run, metal, tt, r.sides.size, r.nonStandard);
    row.set(col::MaterialCode, p.purchase.materialCode);
    // Scales only the sheet part of the price; work, rails, flanging and welding are added without
    // it.
    const double k = r.nonStandard ? run.number(set::nonStandardCoefficient) : 1.0;
    const double coefficient = run.priceCoefficients(r.sides.size).of(metal);
    // priceEnds gives galvanised ends the steel welding rate, as it tells only stainless apart, so
    // the charge is dropped here for galvanised sheet.
    const double welding = metal == Metal::Galvanised ? 0 : r.ends.weld;
    // The rail metres are those of the whole order and are divided by `n` to get the labour of one
    // piece.
    const int labour = r.ends.flangeLabour + run.labourCost(u"16"_s, r.sides.size, r.ends.railMetres / n, 1)
                       + run.labourCost(u"5"_s, r.sides.size, r.area, r.sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const double p1 = static_cast<double>(util::roundHalfEven(r.area * p.perM2 * k * coefficient + p.work
                                                              + r.ends.railPrice / n + r.ends.flangingPrice + welding));
    // Flanges and labour stay outside the retail factor. With p1 = 1000, a factor of 1.2, flanges
    // of 300 and a labour share of 50 the price is 1550. p1 is already rounded, so the price is
    // rounded twice, and merging the two steps could change it.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + r.ends.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(metal);
    // Area times thickness times density gives the weight that the price per kg applies to,
    // enlarged by the waste factor. Rail, flange and labour amounts are added as they come,
    // without another factor `n`.
    const double cost = p.purchase.pricePerKg * r.area * n * waste * density * t + r.ends.railCost + r.ends.flangeCost
                        + share.inCost + run.coefficients().TaxPerM2 * r.area * n;
    // The volume is that of the enclosing box: the larger of A and C by the larger of B and D by
    // the length. Two pieces of 400 x 400 to 200 x 200, 300 mm long, take 0.4 * 0.4 * 0.3 * 2 =
    // 0.096 m3.
    const double volume = std::max(r.sides.a, r.sides.c) / 1000 * std::max(r.sides.b, r.sides.d) / 1000 * r.lengthMm / 1000 * n;
    run.writeMainRow({.area = r.area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = r.ends.flangeWeight + 0.6 * r.ends.railMetres + 0.07 * r.ends.corners,
                      .volume = volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = u"kvkvbtip"_s + QString::number(r.type + 1) + u".gif"_s});
}

// Both end indices must have passed missingEnd, because they index kTransitionConnections
// directly.
RectEnds priceEnds(Calculation& run, const Sides& s, int end1, int end2, const TransitionMaterial& m, double t,
                   EditName quantity, EditName discount, bool flangingByThickness)
{
    const bool stainless = m.metal == Metal::Stainless;
    RectEndsOrder order{s.a, s.b, s.size, run.quantity(), run.text(quantity), run.text(discount), t, stainless, 0,
                        run.number(stainless ? set::flangeWeldStainlessPerMetre : set::flangeWeldSteelPerMetre)};
    // The order is created with the first end's A x B; C and D describe the second end, so leaving
    // them out would lose the size of that end.
    order.sideC = s.c;
    order.sideD = s.d;
    order.flangingByThickness = flangingByThickness;
    order.capMargin = 0;
    return priceRectEnds(run, {&kTransitionConnections[end1], &kTransitionConnections[end2]}, order);
}

}  // namespace

// The switch and the two panels name the same TabSheet9; the radio buttons, type lists and sketch
// belong to the switch, so they stay visible whichever panel is open.
const ProductTab kRectTransitionSwitch{u"TabSheet9", u"sPanelKvKv", kSwitchControls, forms::Align::Left, 280};
const ProductTab kRectTransitionTab{u"TabSheet9", u"Panel6", kControls};
const ProductTab kRectTransitionNsTab{u"TabSheet9", u"Panel7", kNsControls};
const Snapshot kRectTransitionSnapshot{kSnapshotEntries, {ZincList::Fittings, 72, 74}};
const Snapshot kRectTransitionNsSnapshot{kNsSnapshotEntries, {ZincList::Fittings, 72, 74}};
const CalculatorDecl kRectTransition{
    .button = Button12,
    .firstInput = LabeledEdit27,
    .snapshot = &kRectTransitionSnapshot,
    .calculate = Button12Click,
    .productId = u"9",
    .productType = kRectTransitionCode,
    .picture = u"kvkvbtip1.gif",
};
// Shares the product type with the standard calculator and differs from it in the product id, 10
// instead of 9. Both start with the first sketch.
const CalculatorDecl kRectTransitionNs{
    .button = Button13,
    .firstInput = LabeledEdit32,
    .snapshot = &kRectTransitionNsSnapshot,
    .calculate = Button13Click,
    .productId = u"10",
    .productType = kRectTransitionCode,
    .picture = u"kvkvbtip1.gif",
};
// `then` names the hidden picture button, whose click loads the sketch for the type in
// sComboBox86. The radio button and the panel choice have to name the same panel as the
// calculator.
const RestoreDecl kRectTransitionRestore{.tab = &kRectTransitionTab,
                                         .calculator = &kRectTransition,
                                         .panel = PanelChoice::Standard,
                                         .radio = RadioButton3,
                                         .then = kRectTransitionPictureButton};
const RestoreDecl kRectTransitionNsRestore{.tab = &kRectTransitionNsTab,
                                           .calculator = &kRectTransitionNs,
                                           .panel = PanelChoice::NonStandard,
                                           .radio = RadioButton4,
                                           .then = kRectTransitionNsPictureButton};

// Checks the inputs, chooses the sheet, prices the ends, computes the area and writes the row. The
// checks stand before takeTargetRow, so a refusal by one of them comes before a row is taken.
void Button12Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox18);
    const int end1 = run.itemIndex(sComboBox15), end2 = run.itemIndex(sComboBox16);
    const int type = run.itemIndex(sComboBox86);
    for (EditName e : {LabeledEdit27, LabeledEdit28, LabeledEdit30, LabeledEdit31, LabeledEdit29}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    // The test for a negative item must stand first, because the next one indexes the table with
    // it. A thickness below 0 marks the separator line, which counts as no choice.
    if (item < 0 || kStandardMaterials[item].thickness < 0 || type < 0 || missingEnd(end1) || missingEnd(end2)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const Sides s = readSides(run, LabeledEdit27, LabeledEdit28, LabeledEdit30, LabeledEdit31);
    const TransitionMaterial& m = kStandardMaterials[item];
    // A material thickness of 0, as in "Оцинковка", leaves the choice to the size. The code below
    // must therefore use sheet.thickness, not m.thickness.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, s.size);
    checkShape(run, s);
    checkSideLimits(run, s);
    // Can run only now: with an automatic material the thickness is not known until the sheet has
    // been chosen.
    elbows::refuseMissingStainless(run, sheet.thickness, s.size);
    refuseWithoutPurchase(run, m.metal, sheet.thickness);
    run.takeTargetRow();

    const RectEnds e = priceEnds(run, s, end1, end2, m, sheet.thickness, LabeledEdit29, Edit15, false);
    // The sloped part in metres: the fixed 300 mm less a collar of 30 mm at each end.
    const double l = 0.24;
    // Each collar is the perimeter of its end times 0.03 m. For 400 x 400 to 200 x 200 that is
    // 0.048 + 0.024 = 0.072 m2, to which the area of any caps is added.
    const double ends = 2 * 0.03 * (s.a + s.b) / 1000 + 2 * 0.03 * (s.c + s.d) / 1000 + e.capArea;
    const double area = shapeArea(type, s, l, ends);
    run.mainRow().set(col::Length, u"300"_s);
    writeRectTransition(run, {m, sheet, s, e, area, 300, type, false}, LabeledEdit27, LabeledEdit28, LabeledEdit30,
                        LabeledEdit31, Label31, sComboBox86);
}

// Follows the course of Button12Click with a length, collars and offsets of its own. Again the
// checks come before takeTargetRow.
void Button13Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox19);
    const int end1 = run.itemIndex(sComboBox17), end2 = run.itemIndex(sComboBox18);
    const int type = run.itemIndex(sComboBox87);
    for (EditName e : {LabeledEdit32, LabeledEdit33, LabeledEdit34, LabeledEdit35, LabeledEdit37, LabeledEdit36}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    // The enabled state of the edits, not the type, decides whether an offset is required and
    // read; a disabled edit may be empty and its offset counts as 0.
    const bool withE = run[sEdit104].enabled(), withF = run[sEdit105].enabled();
    if ((withE && run.text(sEdit104).isEmpty()) || (withF && run.text(sEdit105).isEmpty()) || type < 0 || item < 0
        || missingEnd(end1) || missingEnd(end2)) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const Sides s = readSides(run, LabeledEdit32, LabeledEdit33, LabeledEdit34, LabeledEdit35);
    // The offsets go only into the Length text of type 6; the area does not depend on them.
    const double offsetE = withE ? run.number(sEdit104) : 0;
    const double offsetF = withF ? run.number(sEdit105) : 0;
    const TransitionMaterial& m = kNsMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, s.size);
    checkSideLimits(run, s);
    checkShape(run, s);
    // The straight collars: 35 mm on an end with a side over 1000 mm, else 30 mm.
    double allowance[2] = {s.a > 1000 || s.b > 1000 ? 35.0 : 30.0, s.c > 1000 || s.d > 1000 ? 35.0 : 30.0};
    const double lengthMm = run.number(LabeledEdit37);
    // Leaves at least 40 mm for the sloped part: 100 mm with two small ends, 105 with one side
    // over 1000 mm at one end, 110 with such sides at both. The test applies only while the limits
    // are on.
    const double minimum = 40 + allowance[0] + allowance[1];
    if (run.limitsOn() && lengthMm < minimum) {
        run.refuse(u"Минимальная длина перехода "_s + util::genText(minimum) + u" мм."_s);
    }
    elbows::refuseMissingStainless(run, sheet.thickness, s.size);
    refuseWithoutPurchase(run, m.metal, sheet.thickness);
    run.takeTargetRow();

    const RectEnds e = priceEnds(run, s, end1, end2, m, sheet.thickness, LabeledEdit36, Edit16, true);
    // An end without a rail frame has its collar 35 mm from a side of 1000 mm on.
    const double endSides[2][2] = {{s.a, s.b}, {s.c, s.d}};
    for (int end : {0, 1}) {
        // Differs from the first choice only at exactly 1000 mm: an end of 1000 x 400 keeps 30 mm
        // with a rail and gets 35 mm without one. This has to precede the lines below, which take
        // both the collar area and the sloped length from `allowance`.
        if (!isRail(kTransitionConnections[end == 0 ? end1 : end2].end)) {
            allowance[end] = endSides[end][0] >= 1000 || endSides[end][1] >= 1000 ? 35 : 30;
        }
    }
    const double a1 = allowance[0] / 1000, a2 = allowance[1] / 1000;
    // What the collars leave of the length, in metres: 500 mm with two collars of 30 mm gives
    // 0.44.
    const double h = (lengthMm - allowance[0] - allowance[1]) / 1000;
    const double ends = 2 * (s.a + s.b) / 1000 * a1 + 2 * (s.c + s.d) / 1000 * a2 + e.capArea;
    const double area = shapeArea(type, s, h, ends);
    // Type index 5 writes all three figures, for example "L=500 E=50 F=50"; the other types write
    // the bare length, "500".
    run.mainRow().set(col::Length, type == 5 ? u"L="_s + util::genText(lengthMm) + u" E="_s + util::genText(offsetE)
                                                   + u" F="_s + util::genText(offsetF)
                                             : util::genText(lengthMm));
    writeRectTransition(run, {m, sheet, s, e, area, lengthMm, type, true}, LabeledEdit32, LabeledEdit33, LabeledEdit34,
                        LabeledEdit35, Label33, sComboBox87);
}

}  // namespace calc::transitions

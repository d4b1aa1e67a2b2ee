// The square-to-round transition's non-standard panel `Panel12`: from A x B to D over a free length
// in six types, with a least length by material and type and the welding of thick sheet.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/elbows/elbow_parts.h"
#include "calc/transitions/controls.h"
#include "calc/transitions/rect_sheet.h"
#include "calc/transitions/transition_ends.h"
#include "calc/transitions/transitions.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace calc::transitions {

namespace col = estimate::col;

namespace {

// How the least length is found: fixed for thick sheet, from the straight part of the rectangular
// end, or from the faces' slope.
enum class LengthRule { Thick, Medium, Geometry };
// Which welding rate a sheet's flanges and seams take: none, the steel one or the stainless one.
enum class Weld { None, Steel, Stainless };

// A material item. Thickness 0: by the size. The automatic stainless item takes its joints, length
// rule and welding from its thickness: thin up to 1 mm, welded from 1 mm.
struct NsMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    int minimumD;
    LengthRule length;
    bool joints;  // the rubber seal and the flanged edge of the round end are made
    bool starNamed;  // the round end's star is named "зв."
    Weld weld;
};

constexpr NsMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, 80, LengthRule::Geometry, true, true, Weld::None},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, 80, LengthRule::Geometry, true, true, Weld::None},
    {u"Сталь 2 мм", Metal::Steel, 2, 130, LengthRule::Thick, false, false, Weld::Steel},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, 80, LengthRule::Geometry, true, true, Weld::None},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, 80, LengthRule::Geometry, true, true, Weld::None},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, 80, LengthRule::Geometry, true, true, Weld::None},
    {u"Сталь 1 мм", Metal::Steel, 1, 80, LengthRule::Medium, true, true, Weld::Steel},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 80, LengthRule::Geometry, true, true, Weld::None},
    {u"Нерж. 1 мм", Metal::Stainless, 1, 80, LengthRule::Medium, true, true, Weld::Stainless},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, 80, LengthRule::Geometry, true, true, Weld::None},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 80, LengthRule::Medium, false, true, Weld::Stainless},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, 130, LengthRule::Thick, false, false, Weld::Steel},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, 80, LengthRule::Medium, false, true, Weld::Steel},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, 80, LengthRule::Thick, false, false, Weld::Stainless},
    {u"Нерж. 2 мм", Metal::Stainless, 2, 80, LengthRule::Thick, false, false, Weld::Stainless},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
constexpr int kAutoStainless = 1;

constexpr const char16_t* kSixTypes[] = {u"Тип 1", u"Тип 2", u"Тип 3", u"Тип 4", u"Тип 5", u"Тип 6"};

constexpr ControlDecl kControls[] = {
    edit(LabeledEdit198, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit199}}, {150, 6, 90, -1}),
    edit(LabeledEdit199, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit200}}, {150, 30, 90, -1}),
    edit(LabeledEdit200, u"Введите D, мм", u"315", {Keys::Size, {LabeledEdit201}}, {150, 54, 90, -1}),
    edit(LabeledEdit201, u"Введите L, мм", u"500", {Keys::Size, {sEdit102, LabeledEdit202}}, {150, 78, 90, -1}),
    disabled(label(sLabel547, u"Введите E, мм", {250, 6, 90, -1})),
    disabled(edit(sEdit102, u"", u"50", {Keys::Digits, {sEdit103, LabeledEdit202}}, {340, 6, 60, -1})),
    label(sLabel548, u"Введите F, мм", {250, 30, 90, -1}),
    edit(sEdit103, u"", u"50", {Keys::Digits, {LabeledEdit202}}, {340, 30, 60, -1}),
    edit(LabeledEdit202, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox48}}, {150, 102, 90, -1}),
    list(ComboBox48, u"Материал", kMaterialItems, 0, {Keys::List, {Edit42, Button40}}, {150, 126, 150, -1}),
    edit(Edit42, u"Скидка, %", u"", {Keys::Discount, {Button40}}, {150, 150, 90, -1}),
    list(sComboBox112, u"Вид соединения 1", kSquareRoundRectEndItems, 0, {Keys::Locked, {}}, {150, 174, 150, -1}),
    list(sComboBox113, u"Вид соединения 2", kSquareRoundEndItems, kNoRoundTransitionEnd, {Keys::Locked, {}},
         {150, 198, 160, -1}),
    button(Button40, u"Расчет", {150, 222, 90, -1}),
    hidden(label(Label102, u"Переход", {})),
};

// The type goes back before the option edits, whose states the row keeps apart from the type.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit198},
    {56, Field::Text, LabeledEdit199},
    {57, Field::Text, LabeledEdit200},
    {58, Field::Text, LabeledEdit201},
    {70, Field::ItemIndex, sComboBox91},
    {59, Field::Enabled, sLabel547},
    {60, Field::Enabled, sEdit102},
    {61, Field::Text, sEdit102},
    {62, Field::Enabled, sLabel548},
    {63, Field::Enabled, sEdit103},
    {64, Field::Text, sEdit103},
    {65, Field::Text, LabeledEdit202, Mark::Quantity},
    {66, Field::ItemIndex, ComboBox48},
    {67, Field::Text, Edit42, Mark::Discount},
    {68, Field::ItemIndex, sComboBox112},
    {69, Field::ItemIndex, sComboBox113},
};

// The straight part of the rectangular end (mm) that the least length adds, by the end's connection:
// 30, or 35 for a 30 mm rail or, on the rail, no-connection and flanged-edge items, a side over
// 1000 mm; the medium rule has none for no connection and the flanged edge.
double rectStraight(const RectConnection& c, LengthRule rule, double a, double b)
{
    switch (c.end) {
    case RectEnd::DefaultRail: return a > 1000 || b > 1000 ? 35 : 30;
    case RectEnd::None:
    case RectEnd::FlangedEdge: return rule == LengthRule::Medium ? 0 : a > 1000 || b > 1000 ? 35 : 30;
    case RectEnd::Rail30: return 35;
    default: return 30;
    }
}

// The least length in mm and the straight part c it includes.
struct LeastLength {
    double minimum = 0;
    double straight = 0;
};
LeastLength leastLength(LengthRule rule, const RectConnection& c, double a, double b, double d, int type)
{
    if (rule == LengthRule::Thick) return {40, 0};
    const double straight = rectStraight(c, rule, a, b);
    if (rule == LengthRule::Medium) return {40 + straight, straight};
    const double g1 = (std::sqrt(a * a + b * b) - d) / 2 / std::tan(std::numbers::pi / 6);
    const double g2 = (d - std::min(a, b)) / (2 * std::tan(std::numbers::pi / 9));
    const double faces = static_cast<double>(util::roundHalfEven(type == 3 ? std::max(g1, g2) : std::max(2 * g1, 2 * g2)));
    return {faces + straight, straight};
}

QString lengthText(int type, const QString& length, const QString& e, const QString& f)
{
    if (type == 0) return u"L="_s + length + u" F="_s + f;
    if (type == 5) return u"L="_s + length + u" E="_s + e + u" F="_s + f;
    return length;
}

}  // namespace

const ProductTab kSquareRoundNsTab{u"TabSheet8", u"Panel12", kControls};
const Snapshot kSquareRoundNsSnapshot{kSnapshotEntries, {ZincList::Fittings, 71, 73}};
const CalculatorDecl kSquareRoundNs{
    .button = Button40,
    .firstInput = LabeledEdit198,
    .snapshot = &kSquareRoundNsSnapshot,
    .calculate = Button40Click,
    .productId = u"8",
    .productType = kSquareToRoundCode,
    .picture = u"kvkrbtip1.gif",
};
const RestoreDecl kSquareRoundNsRestore{.tab = &kSquareRoundNsTab,
                                        .calculator = &kSquareRoundNs,
                                        .panel = PanelChoice::NonStandard,
                                        .radio = RadioButton10,
                                        .then = kSquareRoundNsPictureButton};

void sComboBox91Change(Workbench& w)
{
    const int item = w.combo(sComboBox91.str()).itemIndex();
    showTypePicture(w, u"Image12", u"kvkrbtip", item);
    if (item < 0) return;
    for (const QString& name : {sLabel547.str(), sEdit102.str()}) w.control(name).setEnabled(item == 5);
    for (const QString& name : {sLabel548.str(), sEdit103.str()}) w.control(name).setEnabled(item == 0 || item == 5);
}

void Button40Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox48);
    const int rectItem = run.itemIndex(sComboBox112), roundItem = run.itemIndex(sComboBox113);
    const int type = run.itemIndex(sComboBox91);
    const bool withE = run[sEdit102].enabled(), withF = run[sEdit103].enabled();
    for (EditName e : {LabeledEdit198, LabeledEdit199, LabeledEdit200, LabeledEdit201, LabeledEdit202}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    if ((withE && run.text(sEdit102).isEmpty()) || (withF && run.text(sEdit103).isEmpty()) || type < 0
        || item < 0 || item >= static_cast<int>(std::size(kMaterials)) || rectItem < 0
        || rectItem >= static_cast<int>(std::size(kSquareRoundRectEnds))
        || kSquareRoundRectEnds[rectItem].end == RectEnd::Separator || roundItem < 0
        || roundItem >= static_cast<int>(kSquareRoundEnds.size())) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double a = run.number(LabeledEdit198), b = run.number(LabeledEdit199), d = run.number(LabeledEdit200);
    const double length = run.number(LabeledEdit201);
    const int size = std::max(util::roundedInt(a), util::roundedInt(b));
    const NsMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;
    // The automatic stainless sheet is thin up to 1 mm and welded from 1 mm.
    NsMaterial rules = m;
    if (item == kAutoStainless) {
        rules.length = t < 1 ? LengthRule::Geometry : LengthRule::Medium;
        rules.joints = rules.starNamed = t <= 1;
        rules.weld = t >= 1 ? Weld::Stainless : Weld::None;
    }
    const RectConnection& rectEnd = kSquareRoundRectEnds[rectItem];
    const RoundConnection& roundEnd = kSquareRoundEnds[static_cast<std::size_t>(roundItem)];
    // The straight part of the rectangular end belongs to the product also with the limits off, so
    // that a recalculation (which switches them off) prices the same transition again.
    const LeastLength least = leastLength(rules.length, rectEnd, a, b, d, type);
    if (run.limitsOn()) {
        if (a < 100 || b < 100) run.refuse(u"Минимальный размер A,B "_s + u"100"_s + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B "_s + u"6000"_s + u" мм."_s);
        if (d < m.minimumD) run.refuse(u"Минимальный диаметр "_s + QString::number(m.minimumD) + u" мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр "_s + u"3000"_s + u" мм."_s);
        checkRoundConnection(run, roundEnd, 2, d);
        if (length < least.minimum) {
            run.refuse(u"Минимальная длина перехода "_s + util::genText(least.minimum)
                       + u" мм.\r\nЕсли Вам нужна длина меньше минимальной, используйте расчет \"Адаптера\"."_s);
        }
    }
    const double straight = least.straight;
    if (m.metal == Metal::Stainless) elbows::refuseMissingStainless(run, t, size);
    refuseWithoutPurchase(run, m.metal, t);
    run.takeTargetRow();

    // The round end's row stands first, the rectangular end's flange after it.
    const int n = run.quantity();
    const double weldRate = rules.weld == Weld::None
                                ? 0
                                : run.number(rules.weld == Weld::Stainless ? set::flangeWeldStainlessPerMetre
                                                                           : set::flangeWeldSteelPerMetre);
    RoundEnds round;
    RoundEndsOrder roundOrder{run.text(LabeledEdit200), run.text(LabeledEdit202), run.text(Edit42), rules.joints};
    roundOrder.edgeRate = run.number(set::roundFlangingPerMetre);
    // The 1 mm galvanised flange is not welded on.
    roundOrder.flangeWeldRate = roundEnd.label ? 0 : weldRate;
    priceRoundEnd(run, roundEnd, 0, roundOrder, round);
    // The name tells only what is made: a thick sheet has neither seal nor flanged edge, though the
    // star keeps its name on the sheets up to 1,2 mm.
    if (roundEnd.end == RoundEnd::Star && rules.starNamed) round.labels[0] = u"зв."_s;
    RectEndsOrder rectOrder{a, b, size, n, run.text(LabeledEdit202), run.text(Edit42), t, m.metal == Metal::Stainless,
                            0,
                            run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                   : set::flangeWeldSteelPerMetre)};
    RectEnds rect;
    priceRectEnd(run, rect, 0, rectEnd, {a, b, true, 0, 0}, rectOrder);

    const double spigot = roundCollar(d);
    const double area = squareRoundArea(a, b, d, length - straight, straight, spigot);
    const Metal metal = m.metal;
    const QString tt = util::genText(t);
    // Seams are welded on thick sheet; a thickness without a welding row adds nothing.
    double welding = round.weldingCharge + rect.weld;
    if (rules.weld != Weld::None) {
        const double rate = gridPrice(run[set::weldingPerMetre], tt, rules.weld == Weld::Stainless ? 2 : 1);
        welding += 3.14 * d / 1000 * rate + (length / 1000 + 0.15) * rate;
    }

    Row& row = run.mainRow();
    row.set(col::Name, run[Label102].caption() + u" "_s + run[sComboBox91].text() + u" "_s + rect.labels[0] + u"/"_s
                           + round.labels[0]);
    row.set(col::Size1, run.text(LabeledEdit198) + u"x"_s + run.text(LabeledEdit199));
    row.set(col::Size2, u"Ф"_s + run.text(LabeledEdit200));
    row.set(col::Material, QString::fromUtf16(metalText(metal)));
    row.set(col::Thickness, tt);
    row.set(col::Length, lengthText(type, util::genText(length), withE ? util::genText(run.number(sEdit102)) : QString(),
                                    withF ? util::genText(run.number(sEdit103)) : QString()));
    row.set(col::PanelKind, u"n"_s);
    const double am = a / 1000, bm = b / 1000, dm = d / 1000;
    writeSquareRound(run, rect, round,
                     {metal, t, sheet.labourCoefficient, size, area, run.number(set::nonStandardCoefficient),
                      metal == Metal::Galvanised ? 0 : welding, true,
                      std::max(am, dm) * std::max(bm, dm) * (length / 1000 + spigot) * n, type});
}

}  // namespace calc::transitions

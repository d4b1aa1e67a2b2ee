// The square-to-round transition `TabSheet8` "Переход квадрат - круг": from a rectangular end A x B
// to a round end D over a fixed height, in five types that differ only in sketch and name; one
// connection at each end. The standard panel; the non-standard one takes `Panel12` beside it.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/elbows/elbow_parts.h"
#include "calc/transitions/controls.h"
#include "calc/transitions/rect_sheet.h"
#include "calc/transitions/transition_ends.h"
#include "calc/transitions/transitions.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::transitions {

namespace col = estimate::col;

namespace {

// The texts are taken from kStandardRectMaterials in table order, so the item number of ComboBox39
// is also the index Button32Click uses in that table.
constexpr auto kMaterialItems = itemTexts(kStandardRectMaterials);

constexpr const char16_t* kFiveTypes[] = {u"Тип 1", u"Тип 2", u"Тип 3", u"Тип 4", u"Тип 5"};
constexpr const char16_t* kSixTypes[] = {u"Тип 1", u"Тип 2", u"Тип 3", u"Тип 4", u"Тип 5", u"Тип 6"};

constexpr ControlDecl kControls[] = {
    edit(LabeledEdit145, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit146}}, {150, 6, 90, -1}),
    edit(LabeledEdit146, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit147}}, {150, 30, 90, -1}),
    edit(LabeledEdit147, u"Введите D, мм", u"200", {Keys::Size, {sEdit605, LabeledEdit149}}, {150, 54, 90, -1}),
    checkBox(sCheckBox57, u"Введите F, мм", {250, 54, 110, -1}),
    disabled(edit(sEdit605, u"", u"200", {Keys::Size, {LabeledEdit149}}, {360, 54, 60, -1})),
    edit(LabeledEdit149, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox39}}, {150, 78, 90, -1}),
    list(ComboBox39, u"Материал", kMaterialItems, 0, {Keys::List, {Edit34, Button32}}, {150, 102, 150, -1}),
    edit(Edit34, u"Скидка, %", u"", {Keys::Discount, {Button32}}, {150, 126, 90, -1}),
    list(sComboBox20, u"Вид соединения 1", kSquareRoundRectEndItems, 0, {Keys::Locked, {}}, {150, 150, 150, -1}),
    list(sComboBox89, u"Вид соединения 2", kSquareRoundEndItems, kNoRoundTransitionEnd, {Keys::Locked, {}},
         {150, 174, 160, -1}),
    button(Button32, u"Расчет", {150, 198, 90, -1}),
    hidden(label(Label82, u"Переход", {})),
};

// The band beside the panels: a radio button and a type list for each panel.
constexpr ControlDecl kSwitchControls[] = {
    radio(RadioButton9, u"Стандартный", true, {10, 6, 120, -1}),
    list(sComboBox90, u"", kFiveTypes, 0, {Keys::Locked, {}}, {10, 30, 100, -1}),
    radio(RadioButton10, u"Нестандартный", false, {140, 6, 130, -1}),
    disabled(list(sComboBox91, u"", kSixTypes, 0, {Keys::Locked, {}}, {140, 30, 100, -1})),
    image(Image12, u"kvkrbtip1.gif", {10, 58, 260, 150}),
    hidden(button(kSquareRoundPictureButton[0], u"обнов", {})),
    hidden(button(kSquareRoundNsPictureButton[0], u"обнов", {})),
};

// The type goes back before the F option: the option is open only for "Тип 1".
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit145},
    {56, Field::Text, LabeledEdit146},
    {57, Field::Text, LabeledEdit147},
    {70, Field::ItemIndex, sComboBox90},
    {58, Field::Checked, sCheckBox57},
    {59, Field::Text, sEdit605},
    {65, Field::Text, LabeledEdit149, Mark::Quantity},
    {66, Field::ItemIndex, ComboBox39},
    {67, Field::Text, Edit34, Mark::Discount},
    {68, Field::ItemIndex, sComboBox20},
    {69, Field::ItemIndex, sComboBox89},
};

// Steel from 2 mm (but 2,5) and stainless 2 mm take no star, seal or flanged edge on the round end.
bool thinEnds(const TransitionMaterial& m)
{
    // The test reads the thickness of the chosen item, not of the sheet found later, so an item
    // with thickness 0 passes whatever sheet chooseSheet gives. 0.7 and 2.5 give true, 2 gives
    // false.
    return m.thickness == 0 || m.thickness == 2.5 || m.thickness <= 1.5;
}

}  // namespace

const ProductTab kSquareRoundSwitch{u"TabSheet8", u"sPanelKvKr", kSwitchControls, forms::Align::Left, 280};
const ProductTab kSquareRoundTab{u"TabSheet8", u"Panel11", kControls};
// The two panels of the tab use some of the same numbers for different fields: 58 holds the F tick
// here and the length on the non-standard panel, so a row has to be read back with the snapshot of
// its own panel.
const Snapshot kSquareRoundSnapshot{kSnapshotEntries, {ZincList::Fittings, 71, 73}};
// The non-standard calculator shares productType with this one; productId, 7 here and 8 there,
// tells them apart.
const CalculatorDecl kSquareRound{
    .button = Button32,
    .firstInput = LabeledEdit145,
    .snapshot = &kSquareRoundSnapshot,
    .calculate = Button32Click,
    .productId = u"7",
    .productType = kSquareToRoundCode,
    .picture = u"kvkrbtip1.gif",
};
// The picture is not part of the snapshot, so the hidden button loads the sketch once the type is
// back.
const RestoreDecl kSquareRoundRestore{.tab = &kSquareRoundTab,
                                      .calculator = &kSquareRound,
                                      .panel = PanelChoice::Standard,
                                      .radio = RadioButton9,
                                      .then = kSquareRoundPictureButton};

void sCheckBox57Click(Workbench& w)
{
    forms::CheckBox& box = w.check(sCheckBox57.str());
    // Item 0 is "Тип 1". The tick is taken back before the next line reads the box, so with
    // another type the F edit ends up disabled.
    if (box.checked() && w.combo(sComboBox90.str()).itemIndex() != 0) box.setChecked(false);
    w.edit(sEdit605.str()).setEnabled(box.checked());
}

// Checks the input, chooses the sheet, prices the two ends and then writes the main row, whose
// name needs the labels found with the ends. The code after each refuse call relies on it not
// returning: the item numbers then serve as table indexes without another check.
void Button32Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox39);
    const int rectItem = run.itemIndex(sComboBox20), roundItem = run.itemIndex(sComboBox89);
    const int type = run.itemIndex(sComboBox90);
    const bool withF = run.checked(sCheckBox57);
    for (EditName e : {LabeledEdit145, LabeledEdit146, LabeledEdit147, LabeledEdit149}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    // An item number below 0 means no choice; the separator of the first connection list and
    // materials with a negative thickness are refused as well. 22 is the length of
    // kSquareRoundEnds. F is required only while its box is ticked.
    if (item < 0 || item >= static_cast<int>(std::size(kStandardRectMaterials)) || kStandardRectMaterials[item].thickness < 0
        || type < 0 || rectItem < 0 || rectItem >= static_cast<int>(std::size(kSquareRoundRectEnds))
        || kSquareRoundRectEnds[rectItem].end == RectEnd::Separator || roundItem < 0 || roundItem >= 22
        || (withF && run.text(sEdit605).isEmpty())) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double a = run.number(LabeledEdit145), b = run.number(LabeledEdit146), d = run.number(LabeledEdit147);
    const int size = std::max(util::roundedInt(a), util::roundedInt(b));
    const TransitionMaterial& m = kStandardRectMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, size);
    const RoundConnection& roundEnd = kSquareRoundEnds[roundItem];
    const RectConnection& rectEnd = kSquareRoundRectEnds[rectItem];
    // The bounds themselves pass: 100 and 6000 are accepted. Here D is tested only through
    // checkRoundConnection. With the limits off this block is skipped, but the two refusal calls
    // after it still run.
    if (run.limitsOn()) {
        if (a < 100 || b < 100) run.refuse(u"Минимальный размер A,B "_s + u"100"_s + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B "_s + u"6000"_s + u" мм."_s);
        checkRoundConnection(run, roundEnd, 2, d);
    }
    elbows::refuseMissingStainless(run, sheet.thickness, size);
    refuseWithoutPurchase(run, m.metal, sheet.thickness);
    run.takeTargetRow();

    // The round end's row stands first, the rectangular end's flange after it.
    const int n = run.quantity();
    RoundEnds round;
    RoundEndsOrder roundOrder{run.text(LabeledEdit147), run.text(LabeledEdit149), run.text(Edit34), thinEnds(m)};
    roundOrder.edgeRate = run.number(set::roundFlangingPerMetre);
    priceRoundEnd(run, roundEnd, 0, roundOrder, round);
    // The welding rate is the steel one whatever the metal; rect.weld is passed on to
    // writeSquareRound only for steel.
    RectEndsOrder rectOrder{a, b, size, n, run.text(LabeledEdit149), run.text(Edit34), sheet.thickness,
                            m.metal == Metal::Stainless, 0, run.number(set::flangeWeldSteelPerMetre)};
    rectOrder.flangingByThickness = false;
    RectEnds rect;
    priceRectEnd(run, rect, 0, rectEnd, {a, b, true, 0, 0}, rectOrder);

    // For the area the 300 mm are split into 30 straight at the rectangular end and the remaining
    // 270, so the three numbers have to change together.
    const double length = 300;
    const double z = roundCollar(d);
    // Units are mixed: the sides, the diameter and both lengths are in mm, the collar z in metres.
    const double area = squareRoundArea(a, b, d, 270, 30, z);
    const Metal metal = m.metal;
    Row& row = run.mainRow();
    row.set(col::Name, run[Label82].caption() + u" "_s + run[sComboBox90].text() + u" "_s + rect.labels[0] + u"/"_s
                           + round.labels[0]);
    row.set(col::Size1, run.text(LabeledEdit145) + u"x"_s + run.text(LabeledEdit146));
    row.set(col::Size2, u"Ф"_s + run.text(LabeledEdit147));
    const QString metalName = QString::fromUtf16(metalText(metal));
    // Metals other than steel get a full stop after the name; the non-standard panel writes the
    // bare name.
    row.set(col::Material, metal == Metal::Steel ? metalName : metalName + u"."_s);
    row.set(col::Thickness, util::genText(sheet.thickness));
    // F changes only this text, not the area or the volume: with F 200 the column reads "L=300
    // F=200", without it "300".
    row.set(col::Length, withF ? u"L="_s + util::genText(length) + u" F="_s + util::genText(run.number(sEdit605))
                               : util::genText(length));
    const double am = a / 1000, bm = b / 1000, dm = d / 1000;
    // The volume is that of the box around the piece, collar included, times the quantity, in
    // cubic metres: A = B = 400, D = 200 and one piece give 0.4 * 0.4 * (0.08 + 0.3) = 0.0608. The
    // 1.0 stands where the non-standard panel passes its coefficient.
    writeSquareRound(run, rect, round,
                     {metal, sheet.thickness, sheet.labourCoefficient, size, area, 1.0,
                      metal == Metal::Steel ? rect.weld : 0, false,
                      std::max(am, dm) * std::max(bm, dm) * (z + length / 1000) * n, type});
}

}  // namespace calc::transitions

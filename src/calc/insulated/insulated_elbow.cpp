// The insulated elbow `sTabSheet13` "Отвод утепл.": an inner round elbow D1 bent on the radius D2
// inside an outer elbow D2, 50 mm of insulation between them, fasteners and up to two flanges.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/elbows/elbows.h"
#include "calc/insulated/controls.h"
#include "calc/insulated/insulated.h"
#include "calc/insulated/insulated_parts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::insulated {

namespace col = estimate::col;

namespace {

// The index goes to the elbow calculation and into column 55, the text into the product name.
// Reordering would change both the angle calculated and the meaning of stored rows.
constexpr const char16_t* kAngleItems[] = {u"15°", u"30°", u"45°", u"60°", u"75°", u"90°"};

constexpr int kLeft = 230, kRight = 510;
// The angle starts on item 5, 90°. The wall lists stay disabled until
// installInsulatedElbowHandlers links them to their boxes.
constexpr ControlDecl kControls[] = {
    list(sComboBox55, u"Угол отвода", kAngleItems, 5, {Keys::ListText, {sEdit51}}, {kLeft, 6, 100, -1}),
    edit(sEdit51, u"Dв - внутр. диаметр, мм", u"100", {Keys::Size, {sEdit52}}, {kLeft, 33, 100, -1}),
    edit(sEdit52, u"Dн - наруж. диаметр, мм", u"200", {Keys::Size, {sComboBox56}}, {kLeft, 60, 100, -1}),
    list(sComboBox56, u"Материал внутр. отвода", kInnerMaterialItems, 1, {Keys::ListText, {sComboBox57}}, {kLeft, 87, 150, -1}),
    list(sComboBox57, u"Материал наруж. отвода", kOuterMaterialItems, 0, {Keys::ListText, {sEdit53}}, {kLeft, 114, 150, -1}),
    checkBox(sCheckBox98, u"", {kLeft - 25, 141, 20, -1}),
    disabled(label(sLabel468, u"Толщ. внутр. отвода", {kLeft - 185, 143, -1, -1})),
    disabled(list(sComboBox58, u"", kWallItems, 1, {Keys::Locked, {}}, {kLeft, 141, 100, -1})),
    checkBox(sCheckBox99, u"", {kLeft - 25, 168, 20, -1}),
    disabled(label(sLabel469, u"Толщ. наруж. отвода", {kLeft - 185, 170, -1, -1})),
    disabled(list(sComboBox59, u"", kWallItems, 1, {Keys::Locked, {}}, {kLeft, 168, 100, -1})),
    onRelease(Release::Quantity, edit(sEdit53, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit54, sButton6}}, {kLeft, 195, 100, -1})),
    edit(sEdit54, u"Скидка, %", u"", {Keys::Discount, {sComboBox173}}, {kLeft, 222, 100, -1}),
    list(sComboBox60, u"Тип соединения 1", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kRight, 10, 170, -1}),
    list(sComboBox61, u"Тип соединения 2", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kRight, 40, 170, -1}),
    list(sComboBox173, u"Утеплитель", kInsulationItems, 1, {Keys::List, {sButton6}}, {kRight, 70, 170, -1}),
    button(sButton6, u"Расчет", {kRight, 110, 100, 30}),
    label(sLabelElbowNote,
          u"Если толщина и вид фланца не заданы, они выбираются автоматически.\r\nНестандартные диаметры делают "
          u"изделие дороже.",
          {kRight - 110, 160, 300, 80}),
};

// Columns 68 and 70 are left to the zinc part. As in the duct, the insulation entry carries the
// tab's starting item, "1".
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::ItemIndex, sComboBox55},
    {56, Field::Text, sEdit51},
    {57, Field::Text, sEdit52},
    {58, Field::ItemIndex, sComboBox56},
    {59, Field::ItemIndex, sComboBox57},
    {60, Field::Checked, sCheckBox98},
    {61, Field::ItemIndex, sComboBox58},
    {62, Field::Checked, sCheckBox99},
    {63, Field::ItemIndex, sComboBox59},
    {64, Field::Text, sEdit53, Mark::Quantity},
    {65, Field::Text, sEdit54, Mark::Discount},
    {66, Field::ItemIndex, sComboBox60},
    {67, Field::ItemIndex, sComboBox61},
    {73, Field::ItemIndex, sComboBox173, Mark::None, 73, u"1"},
};

// The finish step of the calculator: it resets both manual walls so that they do not carry over to
// the next elbow, then shows this tab's page.
void finish(Calculation& run)
{
    resetManualInputs(run, {sCheckBox98, sCheckBox99}, {sComboBox58, sLabel468, sComboBox59, sLabel469});
    showOwnPage(run, kInsulatedElbowTab.page);
}

// Unlike the duct's function of the same name, this one goes by the material alone, not by the
// wall. An inner diameter of 125 is refused for item 7 but passes for item 0.
int leastInner(int item)
{
    switch (item) {
    case 2: case 7: case 8: case 12: case 13: case 14: return 130;
    default: return 80;
    }
}

// Holds the same caps as the duct's mostInner, but as a separate copy local to this file: a new
// cap has to be entered in both.
int mostInner(int item)
{
    if (item == 1 || item == 15) return 800;
    if (item == 9) return 297;
    return 3000;
}

}  // namespace

const ProductTab kInsulatedElbowTab{u"sTabSheet13", u"sPanelInsulatedElbow", kControls};
// There is no computed column: every stored value comes straight from a control.
const Snapshot kInsulatedElbowSnapshot{kSnapshotEntries, {ZincList::Fittings, 68, 70}};
// The product type and picture are repeated in the last call of sButton6Click and have to be
// changed together.
const CalculatorDecl kInsulatedElbow{
    .button = sButton6,
    .firstInput = sComboBox55,
    .snapshot = &kInsulatedElbowSnapshot,
    .calculate = sButton6Click,
    .productId = u"62",
    .productType = 99998,
    .picture = u"otvutepl.jpg",
    .fitFirst = 0,
    .fitLast = 29,
    .finish = finish,
};
// No overrides are needed beyond the fallback that the insulation entry itself carries.
const RestoreDecl kInsulatedElbowRestore{.tab = &kInsulatedElbowTab, .calculator = &kInsulatedElbow};

// Works like the duct's handler: check everything, price the two shells, add insulation, fasteners
// and flanges to the sums, then write the main row. The differences lie in the bend radius, the
// panel chosen for each shell and the codes for the ends.
void sButton6Click(Calculation& run)
{
    run.checkBan();
    const int angle = run.itemIndex(sComboBox55);
    const int inner = run.itemIndex(sComboBox56), outer = run.itemIndex(sComboBox57);
    const int ends[2] = {run.itemIndex(sComboBox60), run.itemIndex(sComboBox61)};
    // Completeness is tested before any number is read. An unticked wall box makes its list
    // irrelevant, so an empty choice there is accepted.
    if (angle < 0 || run.text(sEdit51).isEmpty() || run.text(sEdit52).isEmpty() || run.itemIndex(sComboBox173) < 0
        || inner < 0 || outer < 0 || run.text(sEdit53).isEmpty() || (run.checked(sCheckBox98) && run.itemIndex(sComboBox58) < 0)
        || (run.checked(sCheckBox99) && run.itemIndex(sComboBox59) < 0) || ends[0] < 0 || ends[1] < 0) {
        run.refuse(u"Не все данные."_s);
    }
    const double dIn = run.number(sEdit51), dOut = run.number(sEdit52);
    // One coefficient for the whole elbow, taken from the inner diameter and the galvanised column
    // even for other metals.
    const double k = run.priceCoefficients(dIn).galvanised;
    const FlangeChoice flanges[2] = {flangeChoice(ends[0]), flangeChoice(ends[1])};
    // The size limits can be switched off; the completeness check above cannot.
    if (run.limitsOn()) {
        const int least = leastInner(inner), most = mostInner(inner);
        if (dIn < least) run.refuse(u"Минимальный внутренний диаметр из данного материала "_s + QString::number(least) + u" мм."_s);
        if (dIn > most) run.refuse(u"Максимальный внутренний диаметр из данного материала "_s + QString::number(most) + u" мм."_s);
        // The outer elbow may be exactly as large as this, but not smaller.
        const double needed = dIn + shellGap(inner, dIn);
        if (dOut < needed) {
            run.refuse(u"Минимальный диаметр наружного отвода из данного материала "_s + util::intText(needed) + u" мм."_s);
        }
        if (dOut < 80) run.refuse(u"Минимальный наружный диаметр из данного материала "_s + u"80"_s + u" мм."_s);
        if (dOut > 3000) run.refuse(u"Максимальный наружный диаметр из данного материала "_s + u"3000"_s + u" мм."_s);
        // Checked on the outer diameter, because the inner shell carries no flanges.
        for (int end = 0; end < 2; ++end) {
            if (flanges[end].flange) checkFlangeLimits(run, end + 1, flanges[end].material, dOut);
        }
    }
    // From here on rows are written, so any new refusal of the user's input belongs above this
    // line.
    run.takeTargetRow();

    // The same quantity and discount texts go to both shells and to the rows written here.
    const OwnRows own{run.text(sEdit53), run.text(sEdit54), run.retail()};
    const int q = run.quantity();
    const Wall innerMetal = innerWall(inner), outerMetal = outerWall(outer);
    // Collects the parts as they are priced; nothing added after writeInsulatedMainRow would reach
    // the main row.
    Sums s;

    // The inner shell always on the non-standard panel, bent on the outer diameter; the outer one on
    // the standard panel where its diameter is a catalogue one. Flanges come later, stars on the outer.
    const QString innerWallText = run.checked(sCheckBox98) ? run[sComboBox58].text() : QString();
    // The radius is the outer diameter text, not the inner one: with 100 in 200 the inner elbow is
    // bent on 200, like the outer one, which keeps the two shells running together through the
    // bend. The row is read again for the insulation and the thickness, so the reference must stay
    // valid until then.
    const Row& innerShell = elbows::runRoundElbowShell(run,
                                                        {.standard = false,
                                                         .angle = angle,
                                                         .diameter = run.text(sEdit51),
                                                         .radius = run.text(sEdit52),
                                                         .quantity = own.quantity,
                                                         .material = innerShellItem(inner, dIn),
                                                         .discount = own.discount,
                                                         .ends = {0, 0}},
                                                        {u"TolUOtv"_s, 1, innerWallText});
    addShell(s, innerShell, false);
    // Uses the area of one piece and the factor of the inner metal; the outer shell gets its own
    // call with its own values.
    s.labour += run.labourCost(u"7"_s, dIn, innerShell.number(col::AreaOne), labourFactor(run, innerMetal));

    const QString outerWallText = run.checked(sCheckBox99) ? run[sComboBox59].text() : QString();
    // The end codes differ from the duct's: here 0 is a star and 8 an end without one, while
    // runSeamDuct takes 1 for a star and 0 otherwise. Do not copy them between the two handlers.
    const Row& outerShell = elbows::runRoundElbowShell(run,
                                                        {.standard = elbows::isStandardElbowDiameter(run.text(sEdit52)),
                                                         .angle = angle,
                                                         .diameter = run.text(sEdit52),
                                                         .radius = run.text(sEdit52),
                                                         .quantity = own.quantity,
                                                         .material = outer,
                                                         .discount = own.discount,
                                                         .ends = {ends[0] == kStar ? 0 : 8, ends[1] == kStar ? 0 : 8}},
                                                        {u"TolUOtv"_s, 2, outerWallText});
    addShell(s, outerShell, true);
    s.labour += run.labourCost(u"7"_s, dOut, outerShell.number(col::AreaOne), labourFactor(run, outerMetal));

    // The inner shell is passed whatever the insulation item, whereas the duct does so for item 0
    // only.
    writeInsulationRows(run, s, run.itemIndex(sComboBox173), innerShell, outerShell, own);
    // Eight per elbow, so 2 elbows take 16. The material is steel here and stainless in the duct.
    writeFastenerRow(run, s, 8 * q, u"Сталь"_s, own);

    QString labels[2];
    for (int end = 0; end < 2; ++end) {
        if (flanges[end].flange) {
            // Galvanised flanges are labelled by thickness here, by item in the duct.
            labels[end] = priceFlange(run, s, u"TolUOtv"_s, run.text(sEdit52), flanges[end], ends[end] == 9,
                                      GalvanisedLabel::ByThickness, own);
        } else {
            // This end adds nothing to the sums in this loop: a star was already passed to the
            // outer shell as its end.
            labels[end] = ends[end] == kStar ? u"зв."_s : u"-"_s;
        }
    }

    Row& row = run.mainRow();
    // A 90° elbow with a star on the first end and nothing on the second reads "Отвод утепл. 90°
    // зв./-".
    row.set(col::Name, u"Отвод утепл. "_s + run[sComboBox55].text() + u" "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit51));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit52));
    row.set(col::Material, wallLabel(innerMetal) + u"/"_s + wallLabel(outerMetal));
    // Taken from the shell rows, because a wall left to automatic choice is known only after its
    // shell has been calculated.
    row.set(col::Thickness, util::genText(innerShell.number(col::Thickness)) + u"\\"_s
                                + util::genText(outerShell.number(col::Thickness)));
    // The areas come from the sums here, while the duct asks for them per piece. Assembly work
    // grows with the quantity: 3 elbows cost three times the setting.
    writeInsulatedMainRow(run, row, s, own,
                          {Areas::Sums, k, setting(run, set::insulatedAssemblyWork) * q, 9998, 99998, u"otvutepl.jpg"});
}

// Links the two wall boxes to their lists and captions. The tab must exist before this runs.
void installInsulatedElbowHandlers(Workbench& w)
{
    bindWallBox(w, {sCheckBox98, sComboBox56, 1, 15, sComboBox58, sLabel468});
    bindWallBox(w, {sCheckBox99, sComboBox57, 1, 1, sComboBox59, sLabel469});
}

}  // namespace calc::insulated

// The insulated transition `sTabSheet14` "Переход утепл.": an inner round transition Dв to dв inside an
// outer one Dн to dн, 50 mm of insulation between them, fasteners and up to two flanges.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/insulated/controls.h"
#include "calc/insulated/insulated.h"
#include "calc/insulated/insulated_parts.h"
#include "calc/transitions/transitions.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::insulated {

namespace col = estimate::col;

namespace {

// Two columns of inputs beside their captions fill the width the page shows in a window of the least
// size but for a strip on the right, which the sketch (250 x 170) takes, shrunk to it; the note goes
// below the second column.
constexpr int kLeft = 145, kRight = 375;
// The inputs for length and both wall thicknesses start disabled together with their labels, each
// beside a checkbox 25 px to the left of its column. The installer at the end of the file binds
// those boxes to the inputs. Captions of these three rows are separate labels, so that they can be
// greyed with the input; the other rows carry their caption in the declaration itself.
constexpr ControlDecl kControls[] = {
    edit(sEdit55, u"Dв - внутр. диам, мм", u"125", {Keys::Size, {sEdit56}}, {kLeft, 4, 100, -1}),
    edit(sEdit56, u"dв - внутр. диам, мм", u"100", {Keys::Size, {sEdit57}}, {kLeft, 29, 100, -1}),
    edit(sEdit57, u"Dн - наруж. диам, мм", u"250", {Keys::Size, {sEdit58}}, {kLeft, 54, 100, -1}),
    edit(sEdit58, u"dн - наруж. диам, мм", u"200", {Keys::Size, {sEdit59, sComboBox62}}, {kLeft, 79, 100, -1}),
    checkBox(sCheckBox116, u"", {kLeft - 25, 104, 20, -1}),
    disabled(label(sLabel485, u"Длина, мм", {kLeft - 140, 106, 110, -1})),
    disabled(edit(sEdit59, u"", u"200", {Keys::Size, {sComboBox62}}, {kLeft, 104, 100, -1})),
    list(sComboBox62, u"Матер. внутр. перех.", kInnerMaterialItems, 1, {Keys::ListText, {sComboBox63}}, {kLeft, 129, 150, -1}),
    list(sComboBox63, u"Матер. наруж. перех.", kOuterMaterialItems, 0, {Keys::ListText, {sEdit60}}, {kLeft, 154, 150, -1}),
    checkBox(sCheckBox104, u"", {kLeft - 25, 179, 20, -1}),
    disabled(label(sLabel483, u"Толщ. внутр.", {kLeft - 140, 181, 110, -1})),
    disabled(list(sComboBox64, u"", kWallItems, 1, {Keys::Locked, {}}, {kLeft, 179, 100, -1})),
    checkBox(sCheckBox105, u"", {kLeft - 25, 204, 20, -1}),
    disabled(label(sLabel484, u"Толщ. наруж.", {kLeft - 140, 206, 110, -1})),
    disabled(list(sComboBox65, u"", kWallItems, 1, {Keys::Locked, {}}, {kLeft, 204, 100, -1})),
    onRelease(Release::Quantity, edit(sEdit60, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit61, sButton7}}, {kRight, 4, 100, -1})),
    edit(sEdit61, u"Скидка, %", u"", {Keys::Discount, {sComboBox174}}, {kRight, 29, 100, -1}),
    list(sComboBox66, u"Вид соединения 1", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kRight, 54, 150, -1}),
    list(sComboBox67, u"Вид соединения 2", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kRight, 79, 150, -1}),
    list(sComboBox174, u"Утеплитель", kInsulationItems, 1, {Keys::List, {sButton7}}, {kRight, 104, 150, -1}),
    button(sButton7, u"Расчет", {kRight, 129, 100, 30}),
    label(sLabelTransitionNote,
          u"ПРИМЕЧАНИЕ:\r\n1) Если длина не задана, то она\r\nвыбирается автоматически.\r\n\r\n2) Если толщина не задана, то она "
          u"\r\nвыбирается автоматически.",
          {kRight - 65, 161, 260, -1}),
    image(InsulatedTransitionImage, u"perehutepl.jpg", {kRight + 158, 6, 250, 170}),
};

// The numbers run from 55 to 70 and then jump to 76, while 71 and 73 go to the zinc list in the
// snapshot declared further down. A new entry must not take a number already used in either place.
// The insulation entry also carries the text "1", the same index the list starts with.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit55},
    {56, Field::Text, sEdit56},
    {57, Field::Text, sEdit57},
    {58, Field::Text, sEdit58},
    {59, Field::Checked, sCheckBox116},
    {60, Field::Text, sEdit59},
    {61, Field::ItemIndex, sComboBox62},
    {62, Field::ItemIndex, sComboBox63},
    {63, Field::Checked, sCheckBox104},
    {64, Field::ItemIndex, sComboBox64},
    {65, Field::Checked, sCheckBox105},
    {66, Field::ItemIndex, sComboBox65},
    {67, Field::Text, sEdit60, Mark::Quantity},
    {68, Field::Text, sEdit61, Mark::Discount},
    {69, Field::ItemIndex, sComboBox66},
    {70, Field::ItemIndex, sComboBox67},
    {76, Field::ItemIndex, sComboBox174, Mark::None, 76, u"1"},
};

// The standard lengths of transitions, mm, by the larger and the smaller diameter.
struct StandardLength {
    int big;
    int small;
    int length;
};
// Rows are grouped by the larger diameter, and within a group the smaller one rises. Not every
// pair is listed: 280 to 225 and 710 to 280 are absent and fall to the formula in
// insulatedTransitionLength. Lengths below 100, such as 64 for 125 to 100, are raised by the
// lookup, so the table value is not what the caller gets.
constexpr StandardLength kLengths[] = {
    {125, 100, 64},
    {160, 100, 112}, {160, 125, 78},
    {200, 100, 167}, {200, 125, 133}, {200, 160, 85},
    {225, 100, 200}, {225, 125, 166}, {225, 160, 118}, {225, 200, 63},
    {250, 100, 236}, {250, 125, 202}, {250, 160, 154}, {250, 200, 99}, {250, 225, 66},
    {280, 125, 243}, {280, 160, 195}, {280, 200, 140}, {280, 250, 71},
    {315, 100, 314}, {315, 125, 291}, {315, 160, 243}, {315, 200, 188}, {315, 225, 155}, {315, 250, 119}, {315, 280, 78},
    {355, 100, 372}, {355, 125, 336}, {355, 160, 298}, {355, 200, 243}, {355, 225, 210}, {355, 250, 174}, {355, 280, 133},
    {355, 315, 85},
    {400, 125, 401}, {400, 160, 365}, {400, 200, 310}, {400, 225, 277}, {400, 250, 241}, {400, 280, 200}, {400, 315, 152},
    {400, 355, 97},
    {450, 160, 423}, {450, 200, 378}, {450, 225, 346}, {450, 250, 310}, {450, 280, 269}, {450, 315, 221}, {450, 355, 166},
    {450, 400, 109},
    {500, 160, 496}, {500, 200, 447}, {500, 225, 414}, {500, 250, 378}, {500, 280, 337}, {500, 315, 289}, {500, 355, 234},
    {500, 400, 177}, {500, 450, 109},
    {560, 200, 525}, {560, 250, 461}, {560, 280, 420}, {560, 315, 371}, {560, 355, 317}, {560, 400, 260}, {560, 450, 191},
    {560, 500, 122},
    {630, 200, 628}, {630, 250, 557}, {630, 280, 516}, {630, 315, 468}, {630, 355, 413}, {630, 400, 356}, {630, 450, 287},
    {630, 500, 219}, {630, 560, 136},
    {710, 200, 745}, {710, 250, 672}, {710, 315, 577}, {710, 355, 528}, {710, 400, 471}, {710, 450, 402}, {710, 500, 333},
    {710, 560, 251}, {710, 630, 155},
    {800, 250, 803}, {800, 315, 708}, {800, 355, 650}, {800, 400, 594}, {800, 450, 526}, {800, 500, 457}, {800, 560, 375},
    {800, 630, 279}, {800, 710, 174},
    {900, 315, 854}, {900, 355, 795}, {900, 400, 730}, {900, 450, 663}, {900, 500, 594}, {900, 560, 512}, {900, 630, 416},
    {900, 710, 311}, {900, 800, 187},
    {1000, 355, 941}, {1000, 400, 876}, {1000, 450, 803}, {1000, 500, 732}, {1000, 560, 649}, {1000, 630, 553},
    {1000, 710, 448}, {1000, 800, 325}, {1000, 900, 187},
    {1250, 500, 1095}, {1250, 560, 1007}, {1250, 630, 897}, {1250, 710, 792}, {1250, 800, 668}, {1250, 900, 531},
    {1250, 1000, 393},
};
// Catches a row dropped or doubled while the table is edited. It checks the count alone, so a
// mistyped length still compiles.
static_assert(std::size(kLengths) == 119);

// Registered as the finish step of the calculator below. The boxes and the inputs with their
// labels must be the same ones the installer binds, or a manual input would be left out of the
// reset.
void finish(Calculation& run)
{
    resetManualInputs(run, {sCheckBox116, sCheckBox104, sCheckBox105},
                      {sEdit59, sLabel485, sComboBox64, sLabel483, sComboBox65, sLabel484});
    showOwnPage(run, kInsulatedTransitionTab.page);
}

// Takes the index in the inner material list, not a material code, so reordering that list means
// changing these cases too. Any index not named gets the 60 mm limit.
int leastInner(int item)
{
    switch (item) {
    case 2: case 7: case 8: case 12: case 13: case 14: return 130;
    default: return 60;
    }
}

// Indexes the same list as leastInner, and together they give the allowed range: item 9 may run
// from 60 to 297 mm, item 2 from 130 to 3000 mm. Both ends of the range are accepted by the
// caller.
int mostInner(int item)
{
    if (item == 1 || item == 15) return 800;
    if (item == 9) return 297;
    return 3000;
}

}  // namespace

// Gives the automatic length for one shell, in mm, and at least 100. A pair missing from the
// table, or text that does not join into a whole number, such as a diameter with a decimal point,
// goes to the formula.
int insulatedTransitionLength(const QString& big, const QString& small)
{
    // The pair is looked up as the two texts written one after the other ("315" and "200": 315200).
    bool whole = false;
    const long long key = (big + small).toLongLong(&whole);
    for (const StandardLength& l : kLengths) {
        // The shift must match the number of digits in the smaller diameter, because the key is
        // joined text. For 1250 and 1000 the key is 12501000, which needs the factor 10000; for
        // 315 and 200 it is 315200, which needs 1000.
        if (whole && key == static_cast<long long>(l.big) * (l.small >= 1000 ? 10000 : 1000) + l.small) {
            return std::max(100, l.length);
        }
    }
    // One and a half times the difference of the diameters: 710 to 280 gives 430 * 1.5 = 645. A
    // small or negative difference ends at 100.
    return std::max(100, util::roundedInt((util::toFloat(big) - util::toFloat(small)) * 1.5));
}

const ProductTab kInsulatedTransitionTab{u"sTabSheet14", u"sPanelInsulatedTransition", kControls};
const Snapshot kInsulatedTransitionSnapshot{kSnapshotEntries, {ZincList::Fittings, 71, 73}};
// The product type and the picture are written again into the main row at the end of
// sButton7Click, and the picture also appears in the controls, so a change here has to be made
// there as well.
const CalculatorDecl kInsulatedTransition{
    .button = sButton7,
    .firstInput = sEdit55,
    .snapshot = &kInsulatedTransitionSnapshot,
    .calculate = sButton7Click,
    .productId = u"63",
    .productType = 99997,
    .picture = u"perehutepl.jpg",
    .fitFirst = 0,
    .fitLast = 29,
    .finish = finish,
};
const RestoreDecl kInsulatedTransitionRestore{.tab = &kInsulatedTransitionTab, .calculator = &kInsulatedTransition};

// Checks the input, prices both shells, then insulation, fasteners and flanges, and writes the
// main row last, since that row needs the sums, labels and thicknesses gathered before it. No
// return follows a refusal, so the later steps rely on run.refuse leaving the calculation.
void sButton7Click(Calculation& run)
{
    run.checkBan();
    const int inner = run.itemIndex(sComboBox62), outer = run.itemIndex(sComboBox63);
    // Index 0 is the large end and index 1 the small one; flanges, labels and diameters below
    // follow the same order.
    const int ends[2] = {run.itemIndex(sComboBox66), run.itemIndex(sComboBox67)};
    const bool manualLength = run.checked(sCheckBox116);
    // These checks hold even with limits off. The manual inputs are required only when their box
    // is ticked, and the discount may stay empty.
    if (run.text(sEdit55).isEmpty() || run.text(sEdit56).isEmpty() || run.text(sEdit57).isEmpty()
        || run.text(sEdit58).isEmpty() || inner < 0 || outer < 0 || run.itemIndex(sComboBox174) < 0
        || (manualLength && run.text(sEdit59).isEmpty()) || (run.checked(sCheckBox104) && run.itemIndex(sComboBox64) < 0)
        || (run.checked(sCheckBox105) && run.itemIndex(sComboBox65) < 0) || run.text(sEdit60).isEmpty() || ends[0] < 0
        || ends[1] < 0) {
        run.refuse(u"Не все данные."_s);
    }
    const double bigIn = run.number(sEdit55), smallIn = run.number(sEdit56);
    const double bigOut = run.number(sEdit57), smallOut = run.number(sEdit58);
    const FlangeChoice flanges[2] = {flangeChoice(ends[0]), flangeChoice(ends[1])};
    // With limits off, none of these size checks run. Their order decides which message appears
    // when several limits are broken.
    if (run.limitsOn()) {
        const int least = leastInner(inner), most = mostInner(inner);
        if (bigIn < least || smallIn < least) {
            run.refuse(least == 60 ? u"Минимальный диаметр из данного материала Dв/dв=60 мм."_s
                                   : u"Минимальный диаметр из данного материала  Dв/dв="_s + QString::number(least) + u" мм."_s);
        }
        if (bigIn > most || smallIn > most) {
            run.refuse(u"Максимальный диаметр из данного материала Dв/dв="_s + QString::number(most) + u" мм."_s);
        }
        // The gap is found once, from the larger inner diameter, and applied to both ends. If it
        // came to 100, an inner 125 to 100 would need at least 225 to 200 outside, and exactly
        // those sizes would pass.
        const int gap = shellGap(inner, bigIn);
        if (bigIn + gap > bigOut) {
            run.refuse(u"Минимальный диаметр из данного материала Dн = "_s + util::genText(bigIn + gap) + u" мм."_s);
        }
        if (smallOut < smallIn + gap) {
            run.refuse(u"Минимальный диаметр из данного материала dн = "_s + util::genText(smallIn + gap) + u" мм."_s);
        }
        // Both shells must narrow, so equal diameters are refused too.
        if (smallIn >= bigIn) run.refuse(u"Уменьшите диаметр dв."_s);
        if (smallOut >= bigOut) run.refuse(u"Уменьшите диаметр dн."_s);
        if (flanges[0].flange) checkFlangeLimits(run, 1, flanges[0].material, bigOut);
        if (flanges[1].flange) checkFlangeLimits(run, 2, flanges[1].material, smallOut);
        // Exactly 100 passes. The automatic length needs no such check, as the lookup already
        // keeps it from falling below 100.
        if (manualLength && run.number(sEdit59) < 100) run.refuse(u"Минимальная длина перехода"_s + u"100"_s + u" мм."_s);
    }
    // The refusals written in this function all stand above this line, so input they reject does
    // not get as far as taking a row.
    run.takeTargetRow();

    // Both shells share one length, the longer of the two automatic ones. An inner 200 to 100
    // gives 167 and an outer 315 to 200 gives 188, so both are made 188 long.
    const double length = manualLength ? run.number(sEdit59)
                                       : std::max(insulatedTransitionLength(run.text(sEdit55), run.text(sEdit56)),
                                                  insulatedTransitionLength(run.text(sEdit57), run.text(sEdit58)));
    const OwnRows own{run.text(sEdit60), run.text(sEdit61), run.retail()};
    const int q = run.quantity();
    const Wall innerMetal = innerWall(inner), outerMetal = outerWall(outer);
    Sums s;

    // Both shells with the transition's own limits off; flanges come later, stars on the outer one.
    transitions::TransitionShellOrder order{run.text(sEdit55), run.text(sEdit56), util::genText(length), own.quantity,
                                            innerShellItem(inner, bigIn), own.discount, {0, 0}};
    if (run.checked(sCheckBox104)) order.thickness = run[sComboBox64].text();
    const Row& innerShell = transitions::runRoundTransitionShell(run, 1, order);
    addShell(s, innerShell, false);
    // Labour is priced for each shell by its larger diameter, its own area and the factor of its
    // metal, so the shell's row must be filled first.
    s.labour += run.labourCost(u"7"_s, bigIn, innerShell.number(col::AreaOne), labourFactor(run, innerMetal));

    // The same order is reused for the outer shell: length, quantity and discount carry over, and
    // everything that differs must be overwritten here.
    order.big = run.text(sEdit57);
    order.small = run.text(sEdit58);
    // The outer index is passed on as it is, while the inner one goes through innerShellItem. The
    // outer list must therefore keep the order the shell calculation expects.
    order.material = outer;
    // Only a star gets 0; a flanged end gets 8 like an unconnected one, because its flange is
    // priced in the loop below.
    order.ends = {ends[0] == kStar ? 0 : 8, ends[1] == kStar ? 0 : 8};
    // The empty text is needed when the box is not ticked, or a manual thickness of the inner
    // shell would carry over to the outer one.
    order.thickness = run.checked(sCheckBox105) ? run[sComboBox65].text() : QString();
    const Row& outerShell = transitions::runRoundTransitionShell(run, 2, order);
    addShell(s, outerShell, true);
    s.labour += run.labourCost(u"7"_s, bigOut, outerShell.number(col::AreaOne), labourFactor(run, outerMetal));

    writeInsulationRows(run, s, run.itemIndex(sComboBox174), innerShell, outerShell, own);
    // Eight per piece whatever the connections are, so a quantity of 3 gives 24.
    writeFastenerRow(run, s, 8 * q, u"Сталь"_s, own);

    QString labels[2];
    const EditName diameters[2] = {sEdit57, sEdit58};
    for (int end = 0; end < 2; ++end) {
        if (flanges[end].flange) {
            labels[end] = priceFlange(run, s, u"TolUPer"_s, run.text(diameters[end]), flanges[end], ends[end] == 9,
                                      GalvanisedLabel::ByItem, own);
        } else {
            // A star on the large end and nothing on the small one make the name end in "зв./-".
            labels[end] = ends[end] == kStar ? u"зв."_s : u"-"_s;
        }
    }

    Row& row = run.mainRow();
    row.set(col::Name, u"Переход утепл. "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit55) + u"xФ"_s + run.text(sEdit56));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit57) + u"xФ"_s + run.text(sEdit58));
    row.set(col::Material, wallLabel(innerMetal) + u"/"_s + wallLabel(outerMetal));
    // Taken from the shells' rows and not from the inputs, so the text is right for automatic
    // thicknesses as well.
    row.set(col::Thickness, util::genText(innerShell.number(col::Thickness)) + u"\\"_s
                                + util::genText(outerShell.number(col::Thickness)));
    row.set(col::Length, util::genText(length));
    // No price coefficient: the shells' rows carry their own.
    writeInsulatedMainRow(
        run, row, s, own,
        {Areas::PerPiece, 1, setting(run, set::insulatedAssemblyWork) * q, 9997, 99997, u"perehutepl.jpg"});
}

// Each wall box is also given its material list, while the length box needs just its input and
// label.
void installInsulatedTransitionHandlers(Workbench& w)
{
    bindWallBox(w, {sCheckBox104, sComboBox62, 1, 14, sComboBox64, sLabel483});
    bindWallBox(w, {sCheckBox105, sComboBox63, 1, 1, sComboBox65, sLabel484});
    bindOptionalInput(w, sCheckBox116, {sEdit59, sLabel485});
}

}  // namespace calc::insulated

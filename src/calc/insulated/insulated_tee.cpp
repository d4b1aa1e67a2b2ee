// The insulated tee `sTabSheet12` "Тройник утепл.": an inner round tee D1в with the branch D2в inside an
// outer one D1н / D2н, 50 mm of insulation between them, fasteners and up to three flanges.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/insulated/controls.h"
#include "calc/insulated/insulated.h"
#include "calc/insulated/insulated_parts.h"
#include "calc/tees/tees.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::insulated {

namespace col = estimate::col;

namespace {

// The tee's connection lists: the 20 kinds with two separator rows before "Без соединения".
constexpr const char16_t* kTeeConnectionItems1[] = {
    u"Звездочка",           u"Флан.(по умолчанию)", u"Флан.(Полоса 30х4)",  u"Флан.(Полоса 40х4)",
    u"Флан.(Сталь 2 мм)",   u"Флан.(Сталь 3 мм)",   u"Флан.(Нерж. 2 мм)",   u"Флан.(Оцин. 2 мм)",
    u"-------------------", u"-------------------", u"Без соединения",      u"Флан.(Оцин. 1 мм)",
    u"Флан.(Сталь 4 мм)",   u"Флан.(Сталь 5 мм)",   u"Флан.(Сталь 2,5 мм)", u"Флан.(Нерж. 1 мм)",
    u"Флан.(Нерж. 3 мм)",   u"Флан.(Нерж. 1,2 мм)", u"Флан.(Уголок 32x32)", u"Флан.(Уголок 40x40)",
    u"Флан.(Уголок 45x45)", u"Флан.(Уголок 25x25)",
};
// Apart from longer separator lines this matches the list of connection 1 item for item, so kindOf
// serves all three lists.
constexpr const char16_t* kTeeConnectionItems[] = {
    u"Звездочка",            u"Флан.(по умолчанию)",  u"Флан.(Полоса 30х4)",  u"Флан.(Полоса 40х4)",
    u"Флан.(Сталь 2 мм)",    u"Флан.(Сталь 3 мм)",    u"Флан.(Нерж. 2 мм)",   u"Флан.(Оцин. 2 мм)",
    u"--------------------", u"--------------------", u"Без соединения",      u"Флан.(Оцин. 1 мм)",
    u"Флан.(Сталь 4 мм)",    u"Флан.(Сталь 5 мм)",    u"Флан.(Сталь 2,5 мм)", u"Флан.(Нерж. 1 мм)",
    u"Флан.(Нерж. 3 мм)",    u"Флан.(Нерж. 1,2 мм)",  u"Флан.(Уголок 32x32)", u"Флан.(Уголок 40x40)",
    u"Флан.(Уголок 45x45)",  u"Флан.(Уголок 25x25)",
};
// Two places after kNoConnection, because of the separators. The shells receive the same number
// for an end that is not a star.
constexpr int kTeeNoConnection = 10;

// The item of the 20-kind list that a tee item stands for (the separators are no kind).
int kindOf(int teeItem)
{
    // Item 10 becomes 8, "Без соединения", and 11 becomes 9, "Флан.(Оцин. 1 мм)". The separators 8
    // and 9 would turn into the flanges 6 and 7, so sButton10Click refuses them before it calls
    // this.
    return teeItem <= 7 ? teeItem : teeItem - 2;
}

// Horizontal positions of the two input columns; boxes and captions of optional inputs are placed
// relative to them.
constexpr int kLeft = 230, kRight = 560;
// Optional inputs and their captions start disabled to match their unticked boxes, and
// sButton10Click relies on that state for the angle and lengths. The starting branch length of 80
// equals the length derived for the starting D2н of 200.
constexpr ControlDecl kControls[] = {
    edit(sEdit75, u"D1в - внутр. диам., мм", u"125", {Keys::Size, {sEdit76}}, {kLeft, 4, 100, -1}),
    edit(sEdit76, u"D2в - внутр. диам., мм", u"100", {Keys::Size, {sEdit77}}, {kLeft, 30, 100, -1}),
    edit(sEdit77, u"D1н - наруж. диам., мм", u"250", {Keys::Size, {sEdit78}}, {kLeft, 56, 100, -1}),
    edit(sEdit78, u"D2н - наруж. диам., мм", u"200", {Keys::Size, {sEdit184, sEdit79, sEdit80, sEdit81}}, {kLeft, 82, 100, -1}),
    checkBox(sCheckBox3, u"", {kLeft - 25, 108, 20, -1}),
    disabled(label(sLabel745, u"Угол врезки, град.", {kLeft - 160, 110, 130, -1})),
    disabled(edit(sEdit184, u"", u"90", {Keys::Size, {sEdit79, sEdit80, sEdit81}}, {kLeft, 108, 100, -1})),
    checkBox(sCheckBox122, u"", {kLeft - 25, 134, 20, -1}),
    disabled(label(sLabel512, u"Длина тройника, мм", {kLeft - 160, 136, 130, -1})),
    disabled(edit(sEdit79, u"", u"660", {Keys::Size, {sEdit80, sEdit81}}, {kLeft, 134, 100, -1})),
    checkBox(sCheckBox123, u"", {kLeft - 25, 160, 20, -1}),
    disabled(label(sLabel513, u"Длина врезки, мм", {kLeft - 160, 162, 130, -1})),
    disabled(edit(sEdit80, u"", u"80", {Keys::Size, {sEdit81}}, {kLeft, 160, 100, -1})),
    onRelease(Release::Quantity, edit(sEdit81, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox75}}, {kLeft, 186, 100, -1})),
    list(sComboBox75, u"Материал внутрен.", kInnerMaterialItems, 1, {Keys::ListText, {sComboBox76}}, {kLeft, 212, 150, -1}),
    list(sComboBox76, u"Материал наруж.", kOuterMaterialItems, 0, {Keys::List, {sEdit82, sButton10}}, {kRight, 4, 150, -1}),
    checkBox(sCheckBox124, u"", {kRight - 25, 30, 20, -1}),
    disabled(label(sLabel517, u"Толщ. внутр.", {kRight - 160, 32, 130, -1})),
    disabled(list(sComboBox77, u"", kWallItems, 1, {Keys::Locked, {}}, {kRight, 30, 100, -1})),
    checkBox(sCheckBox125, u"", {kRight - 25, 56, 20, -1}),
    disabled(label(sLabel518, u"Толщ. наруж.", {kRight - 160, 58, 130, -1})),
    disabled(list(sComboBox78, u"", kWallItems, 1, {Keys::Locked, {}}, {kRight, 56, 100, -1})),
    edit(sEdit82, u"Скидка, %", u"", {Keys::Discount, {sComboBox172}}, {kRight, 82, 100, -1}),
    list(sComboBox79, u"Вид соединения 1", kTeeConnectionItems1, kTeeNoConnection, {Keys::Locked, {}}, {kRight, 108, 170, -1}),
    list(sComboBox80, u"Вид соединения 2", kTeeConnectionItems, kTeeNoConnection, {Keys::Locked, {}}, {kRight, 134, 170, -1}),
    list(sComboBox81, u"Вид соединения 3", kTeeConnectionItems, kTeeNoConnection, {Keys::Locked, {}}, {kRight, 160, 170, -1}),
    list(sComboBox172, u"Утеплитель", kInsulationItems, 1, {Keys::List, {sButton10}}, {kRight, 186, 170, -1}),
    button(sButton10, u"Расчет", {kRight, 212, 100, 30}),
    hidden(label(DlTr, u"DlTr", {})),
    hidden(label(DlVr, u"DlVr", {})),
};

// The list entries keep the item number, not the text, so reordering a list changes the meaning of
// stored rows. Both a box and its input are kept, which lets a restored row tell a manual value
// from the text of an unused input.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit75},
    {56, Field::Text, sEdit76},
    {57, Field::Text, sEdit77},
    {58, Field::Text, sEdit78},
    {59, Field::Checked, sCheckBox3},
    {60, Field::Text, sEdit184},
    {61, Field::Checked, sCheckBox122},
    {62, Field::Text, sEdit79},
    // An older row without the branch length (column 82) unticks its box and keeps the edit.
    {63, Field::Checked, sCheckBox123, Mark::None, 82, u"0"},
    {64, Field::Text, sEdit80},
    {65, Field::Text, sEdit81, Mark::Quantity},
    {66, Field::ItemIndex, sComboBox75},
    {67, Field::ItemIndex, sComboBox76},
    {68, Field::Checked, sCheckBox124},
    {69, Field::ItemIndex, sComboBox77},
    {70, Field::Checked, sCheckBox125},
    {71, Field::ItemIndex, sComboBox78},
    {72, Field::Text, sEdit82, Mark::Discount},
    {73, Field::ItemIndex, sComboBox79},
    {74, Field::ItemIndex, sComboBox80},
    {75, Field::ItemIndex, sComboBox81},
    {81, Field::ItemIndex, sComboBox172, Mark::None, 81, u"1"},
};
// The outer branch length as priced.
constexpr ComputedColumn kBranchLength{82};
// Unlike the entries above, this value comes from the calculation: sButton10Click hands it over
// through run.keep, whether the branch length was typed or derived.
constexpr ComputedColumn kComputed[] = {kBranchLength};
// Works together with entry 63: an empty column 82 both unticks the box and leaves the branch
// length edit alone.
constexpr RestoreOverride kRestoreOverrides[] = {{64, RestoreRule::KeepWhenEmpty, nullptr, 82}};

// Lists the five boxes with each input and caption they enable. An optional input added to
// installInsulatedTeeHandlers belongs here too, otherwise it stays enabled after a run and is
// taken as manual next time.
void finish(Calculation& run)
{
    resetManualInputs(run, {sCheckBox122, sCheckBox123, sCheckBox3, sCheckBox124, sCheckBox125},
                      {sEdit79, sLabel512, sEdit80, sLabel513, sEdit184, sLabel745, sComboBox77, sLabel517, sComboBox78,
                       sLabel518});
}

// The allowance of an end for its connection, mm, by the diameter rounded.
int endAllowance(double diameter)
{
    // The bands have whole-number bounds with gaps between them, so rounding is needed: 159.6
    // becomes 160 and gets 40, where unrounded it would match no band. Diameters outside 1 to 3000
    // get 0.
    const long long d = util::roundHalfEven(diameter);
    if (d >= 1 && d <= 159) return 30;
    if (d >= 160 && d <= 314) return 40;
    if (d >= 315 && d <= 399) return 50;
    if (d >= 400 && d <= 559) return 80;
    if (d >= 560 && d <= 800) return 90;
    if (d >= 801 && d <= 3000) return 100;
    return 0;
}

// Rounds to a multiple of ten: 344 gives 340. A tie goes to the even ten, so 345 gives 340 but 355
// gives 360.
double tens(double x)
{
    return 10.0 * static_cast<double>(util::roundHalfEven(x / 10));
}

// The least values differ for D1в and D2в, while the greatest one holds for both.
struct Limits {
    int leastMain;
    int leastBranch;
    int most;
};
Limits innerLimits(int item)
{
    // The 297 of item 9 ends just below the 298 at which innerShellItem moves "Нерж.(Авто.)" to
    // item 15. Item 1 can resolve to either sheet and therefore shares the wider limit of 15.
    switch (item) {
    case 1: case 15: return {80, 60, 800};
    case 9: return {80, 60, 297};
    case 2: case 7: case 8: case 12: case 13: case 14: return {130, 130, 3000};
    default: return {80, 60, 3000};
    }
}

// The lengths of the two tees, as texts for their panels.
struct TeeLengths {
    QString outerLength, outerHeight, innerLength, innerHeight;
};
// A typed length is used as it stands for the outer tee and extended for the inner one; otherwise
// both are derived. With D1в 125, D1н 250, D2н 200 and 90 degrees, k1 and k2 are 40, the outer tee
// is 350 long with a branch of 80, and the inner one is 390 with a branch of 170.
TeeLengths teeLengths(const Calculation& run, double angle)
{
    const double d1In = run.number(sEdit75), d1Out = run.number(sEdit77), d2Out = run.number(sEdit78);
    const double k1 = endAllowance(d1Out), k2 = endAllowance(d2Out);
    // Degrees to radians. The sine is a divisor below, which is why sButton10Click refuses angles
    // up to 0 and from 180 before calling.
    const double rad = angle * 0.017453292519943295;
    // Half the difference of the main diameters measured along the branch, the extra way the inner
    // branch runs to its smaller main pipe: for 125 and 250 it is 62.5 at 90 degrees and 125 at
    // 30.
    const double shift = (d1Out - d1In) / (2 * std::sin(rad));
    TeeLengths l;
    // The enabled state of the edit, not the box itself, decides whether the length is manual; the
    // minimum check in sButton10Click uses the same test.
    if (run[sEdit79].enabled()) {
        l.outerLength = run.text(sEdit79);
        l.innerLength = util::intText(static_cast<double>(util::roundHalfEven(run.number(sEdit79) + 40)));
    } else {
        const double body = d2Out / std::sin(rad) + std::cos(rad) * (30 + k2) + 70 + 2 * k1;
        // The 40 mm are added before rounding to tens, so the inner length is derived from the
        // exact body length.
        l.outerLength = util::intText(tens(body));
        l.innerLength = util::intText(tens(body + 40));
    }
    if (run[sEdit80].enabled()) {
        l.outerHeight = run.text(sEdit80);
        // The typed branch length of 80 gives 80 + 40 + 62.5 = 182.5 for the diameters above,
        // rounded to 180.
        l.innerHeight = util::intText(tens(run.number(sEdit80) + 40 + shift));
    } else {
        l.outerHeight = util::intText(k2 + 40);
        l.innerHeight = util::intText(tens(d2Out / std::tan(rad) + 70 + k2 + shift));
    }
    return l;
}

}  // namespace

const ProductTab kInsulatedTeeTab{u"sTabSheet12", u"sPanelInsulatedTee", kControls};
const Snapshot kInsulatedTeeSnapshot{.entries = kSnapshotEntries, .zinc = {ZincList::Fittings, 76, 78}, .computed = kComputed};
// The product type and picture are repeated in the order for writeInsulatedMainRow at the end of
// sButton10Click, so a change has to be made in both places.
const CalculatorDecl kInsulatedTee{
    .button = sButton10,
    .firstInput = sEdit75,
    .snapshot = &kInsulatedTeeSnapshot,
    .calculate = sButton10Click,
    .productId = u"61",
    .productType = 99996,
    .picture = u"trutepl.jpg",
    .fitFirst = 0,
    .fitLast = 29,
    .finish = finish,
};
// Joins the tab, the calculator and the override for column 64, so that a stored row can be
// brought back into this tab's inputs.
const RestoreDecl kInsulatedTeeRestore{.tab = &kInsulatedTeeTab, .calculator = &kInsulatedTee, .overrides = kRestoreOverrides};

// Checks come first, then the outer shell, inner shell, insulation, fasteners, flanges and finally
// the main row from the sums. The code after each refusal relies on refuse not returning: kindOf,
// for one, would otherwise be given separators.
void sButton10Click(Calculation& run)
{
    run.checkBan();
    const int inner = run.itemIndex(sComboBox75), outer = run.itemIndex(sComboBox76);
    const int ends[3] = {run.itemIndex(sComboBox79), run.itemIndex(sComboBox80), run.itemIndex(sComboBox81)};
    // Optional inputs count as missing only while their box is ticked.
    bool missing = run.text(sEdit75).isEmpty() || run.text(sEdit76).isEmpty() || run.text(sEdit77).isEmpty()
                   || run.text(sEdit78).isEmpty() || inner < 0 || outer < 0 || run.itemIndex(sComboBox172) < 0
                   || run.text(sEdit81).isEmpty() || (run.checked(sCheckBox122) && run.text(sEdit79).isEmpty())
                   || (run.checked(sCheckBox123) && run.text(sEdit80).isEmpty())
                   || (run.checked(sCheckBox3) && run.text(sEdit184).isEmpty())
                   || (run.checked(sCheckBox124) && run[sComboBox77].text().isEmpty())
                   || (run.checked(sCheckBox125) && run[sComboBox78].text().isEmpty());
    for (int end : ends) missing = missing || end < 0 || end == 8 || end == 9;
    if (missing) run.refuse(u"Не все данные."_s);

    const double d1In = run.number(sEdit75), d2In = run.number(sEdit76);
    const double d1Out = run.number(sEdit77), d2Out = run.number(sEdit78);
    // One coefficient, looked up by D1в, later multiplies the summed prices of all rows and the
    // assembly.
    const double k = run.priceCoefficients(d1In).galvanised;
    // A disabled edit may still show another angle, so its text is ignored and 90 used.
    const double angle = run[sEdit184].enabled() ? run.number(sEdit184) : 90;
    // kindOf must come first because flangeChoice expects the numbering without separators.
    const FlangeChoice flanges[3] = {flangeChoice(kindOf(ends[0])), flangeChoice(kindOf(ends[1])), flangeChoice(kindOf(ends[2]))};
    if (run.limitsOn()) {
        if (angle < 15 || angle > 90) run.refuse(u"Угол A должен быть в диапазоне значений от 15 до 90 градусов."_s);
        const Limits l = innerLimits(inner);
        const auto least = [&run](const QString& name, int value) {
            // Materials with the 130 limit have it for both diameters, so this message names
            // neither; the other one says which diameter is too small.
            if (value == 130) run.refuse(u"Минимальный диаметр внутреннего из данного материала "_s + u"130"_s + u" мм."_s);
            run.refuse(u"Минимальный диаметр из данного материала "_s + name + u"="_s + QString::number(value) + u" мм."_s);
        };
        if (d1In < l.leastMain) least(u"D1в"_s, l.leastMain);
        if (d2In < l.leastBranch) least(u"D2в"_s, l.leastBranch);
        if (d1In > l.most || d2In > l.most) {
            run.refuse(u"Максимальный диаметр внутреннего из данного материала "_s + QString::number(l.most) + u" мм."_s);
        }
        // The branch may equal the main pipe in diameter, but an inner pipe equal to its outer one
        // leaves no room for insulation and is refused.
        if (d2In > d1In || d2Out > d1Out || d2In >= d2Out || d1In >= d1Out) run.refuse(u"Проверьте диаметры!!!"_s);
        // The gap is chosen by D1в and applied to the branch as well. For "Нерж.(Авто.)" with D1в
        // 125 and D2в 100 it is 80, so D1н must be at least 205 and D2н at least 180.
        const int gap = shellGap(inner, static_cast<double>(util::roundHalfEven(d1In)));
        if (d1Out < d1In + gap) {
            run.refuse(u"Минимальный диаметр из данного материала D1н = "_s + util::genText(d1In + gap) + u" мм."_s);
        }
        if (d2Out < d2In + gap) {
            run.refuse(u"Минимальный диаметр из данного материала D2н = "_s + util::genText(d2In + gap) + u" мм."_s);
        }
        if (d1Out < 80 || d2Out < 80) run.refuse(u"Минимальный диаметр наружного из данного материала "_s + u"80"_s + u" мм."_s);
        if (d1Out > 3000 || d2Out > 3000) {
            run.refuse(u"Максимальный диаметр наружного из данного материала "_s + u"3000"_s + u" мм."_s);
        }
        const double rad = angle * 0.017453292519943295;
        const double k1 = endAllowance(d1Out), k2 = endAllowance(d2Out);
        if (run[sEdit79].enabled()) {
            // Same formula as the derived length in teeLengths; the two must change together, or a
            // derived length could be refused when typed in.
            const double least = tens(d2Out / std::sin(rad) + std::cos(rad) * (30 + k2) + 70 + 2 * k1);
            if (run.number(sEdit79) < least) run.refuse(u"Минимальная длина тройника L = "_s + util::genText(least) + u" мм."_s);
        }
        // Equals the branch length teeLengths derives, so that value itself is accepted: 80 for
        // D2н 200.
        if (run[sEdit80].enabled() && run.number(sEdit80) < 30 + k2 + 10) {
            run.refuse(u"Минимальная длина врезки H = "_s + util::genText(30 + k2 + 10) + u" мм."_s);
        }
        // Ends 1 and 3 lie on the main pipe and end 2 on the branch; the flange loop further down
        // uses the same order.
        const double diameters[3] = {d1Out, d2Out, d1Out};
        for (int end = 0; end < 3; ++end) {
            if (flanges[end].flange) checkFlangeLimits(run, end + 1, flanges[end].material, diameters[end]);
        }
    }
    // No tee has a shape at an angle of 0 or 180 degrees, also with the limits off (the angle itself is
    // compared: the sine of 180 degrees is not quite 0 in floating point).
    if (angle <= 0 || angle >= 180) {
        run.refuse(u"Угол A должен быть больше 0 и меньше 180 градусов."_s);
    }
    // Taken only after this function's own checks have passed, so an input refused above never
    // gets this far.
    run.takeTargetRow();

    const TeeLengths lengths = teeLengths(run, angle);
    const OwnRows own{run.text(sEdit81), run.text(sEdit82), run.retail()};
    const int q = run.quantity();
    const Wall innerMetal = innerWall(inner), outerMetal = outerWall(outer);
    Sums s;

    // The outer tee first, with stars where the tee has them; the inner one 40 mm longer, stars on all
    // three ends. Flanges come later.
    tees::RoundTeeShellOrder order{.angle = util::genText(angle),
                                   .d1 = run.text(sEdit77),
                                   .d2 = run.text(sEdit78),
                                   .d3 = run.text(sEdit77),
                                   .length = lengths.outerLength,
                                   .height = lengths.outerHeight,
                                   .quantity = own.quantity,
                                   .material = outer,
                                   .discount = own.discount,
                                   .ends = {ends[0] == kStar ? 0 : kTeeNoConnection, ends[1] == kStar ? 0 : kTeeNoConnection,
                                            ends[2] == kStar ? 0 : kTeeNoConnection}};
    // The disabled list still shows an item, so its text is passed only while the box is ticked.
    const QString outerWallText = run.checked(sCheckBox125) ? run[sComboBox78].text() : QString();
    // The number after the flag tells the runs of this product apart: 1 for the outer shell, 2 for
    // the inner one, and 3 in priceFlange.
    const Row& outerShell = tees::runRoundTeeShell(run, order, {u"TolUTr"_s, 1, outerWallText});
    addShell(s, outerShell, true);
    // The area of one piece is used because s.labour is per piece; the main row multiplies it by
    // the quantity.
    s.labour += run.labourCost(u"7"_s, d1Out, outerShell.number(col::AreaOne), labourFactor(run, outerMetal));

    // The order is reused, so angle, quantity and discount carry over and each field that differs
    // for the inner tee must be set again.
    order.d1 = run.text(sEdit75);
    order.d2 = run.text(sEdit76);
    order.d3 = run.text(sEdit75);
    order.length = lengths.innerLength;
    order.height = lengths.innerHeight;
    order.material = innerShellItem(inner, static_cast<double>(util::roundHalfEven(d1In)));
    order.ends = {0, 0, 0};
    const QString innerWallText = run.checked(sCheckBox124) ? run[sComboBox77].text() : QString();
    const Row& innerShell = tees::runRoundTeeShell(run, order, {u"TolUTr"_s, 2, innerWallText});
    addShell(s, innerShell, false);
    s.labour += run.labourCost(u"7"_s, d1In, innerShell.number(col::AreaOne), labourFactor(run, innerMetal));

    // The outer shell serves as both source rows, so the first insulation row shows the outer size
    // and actual area, while its own area is still the mean of both shells, which must be in s by
    // now.
    writeInsulationRows(run, s, run.itemIndex(sComboBox172), outerShell, outerShell, own);
    // Twelve sets go into each tee, so 3 tees need 36.
    writeFastenerRow(run, s, 12 * q, u"Сталь"_s, own);

    QString labels[3];
    const EditName diameters[3] = {sEdit77, sEdit78, sEdit77};
    for (int end = 0; end < 3; ++end) {
        // The shells were run without flanges, so each flanged end is priced here as a separate
        // row on its outer diameter. An end without a flange adds no row and only gets its label.
        if (flanges[end].flange) {
            labels[end] = priceFlange(run, s, u"TolUTr"_s, run.text(diameters[end]), flanges[end], kindOf(ends[end]) == 9,
                                      GalvanisedLabel::ByThickness, own);
        } else {
            labels[end] = ends[end] == kStar ? u"зв."_s : u"-"_s;
        }
    }

    run[DlTr].setCaption(lengths.outerLength);
    run[DlVr].setCaption(lengths.outerHeight);
    // Parsed from the texts the outer shell was ordered with, so the main row shows the lengths
    // that were priced, typed or derived.
    const double outerLength = util::toFloat(lengths.outerLength), outerHeight = util::toFloat(lengths.outerHeight);
    Row& row = run.mainRow();
    // The labels follow the order of ends 1, 2 and 3, giving for instance "90° зв./-/ф(о1)".
    row.set(col::Name, u"Тройник утепл.  "_s + util::genText(angle) + u"° "_s + labels[0] + u"/"_s + labels[1] + u"/"_s + labels[2]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit75) + u"xФ"_s + run.text(sEdit76));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit77) + u"xФ"_s + run.text(sEdit78));
    // Material and thickness both put the inner shell before the outer one; the thicknesses are
    // read back from the shell rows, as the shells may have chosen them.
    row.set(col::Material, wallLabel(innerMetal) + u"/"_s + wallLabel(outerMetal));
    row.set(col::Thickness, util::genText(innerShell.number(col::Thickness)) + u"\\"_s
                                + util::genText(outerShell.number(col::Thickness)));
    row.set(col::Length, u"Lтр="_s + util::genText(outerLength) + u" Lвр="_s + util::genText(outerHeight));
    // The assembly work is multiplied by the quantity because writeInsulatedMainRow divides the
    // whole sum by it again. Areas::Sums writes the added areas of both shells without averaging
    // them.
    writeInsulatedMainRow(run, row, s, own,
                          {Areas::Sums, k, setting(run, set::insulatedAssemblyWork) * q, 9996, 99996, u"trutepl.jpg"});
    run.keep(kBranchLength, util::genText(outerHeight));
}

// Each box is bound together with the input and the caption it controls, the same groups that
// finish resets.
void installInsulatedTeeHandlers(Workbench& w)
{
    bindOptionalInput(w, sCheckBox3, {sEdit184, sLabel745});
    bindOptionalInput(w, sCheckBox122, {sEdit79, sLabel512});
    bindOptionalInput(w, sCheckBox123, {sEdit80, sLabel513});
    bindWallBox(w, {sCheckBox124, sComboBox75, 1, 15, sComboBox77, sLabel517});
    // Stainless is the only outer material that excludes a manual wall, so the blocked range
    // starts and ends at item 1.
    bindWallBox(w, {sCheckBox125, sComboBox76, 1, 1, sComboBox78, sLabel518});
}

}  // namespace calc::insulated

// The non-standard round cross, panel `sPanel58` of `TabSheet52`: a run from D1 (end 1) to D4 (end 4)
// and two round branches D2 and D3 at the angles A2 and A3, with the lengths computed or typed.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/roundcrosses/controls.h"
#include "calc/roundcrosses/cross_parts.h"
#include "calc/roundcrosses/roundcrosses.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::roundcrosses {

namespace col = estimate::col;

namespace {

constexpr int kRoundCrossCode = 10040;
// Turns degrees into radians. The limit checks compare a2 and a3 in degrees, while std::sin,
// std::cos and branch() need the converted value.
constexpr double kRadian = 0.017453292519943295;

using W = Weld;
// A line's position is its identity: the material list is built from this table, column 68 of a
// saved row holds the item index, and kAutoStainless points at the second line. Inserting or
// moving a line would restore saved rows with another material. A thickness of 0 fixes none, so
// pricing works with the thickness that chooseSheet returns.
constexpr CrossMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, 80, W::None, true, u"Оцин"},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, 80, W::ByThickness, true, u"Нерж"},
    {u"Сталь 2 мм", Metal::Steel, 2, 130, W::Steel, false, u"Сталь"},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, 80, W::None, true, u"Сталь"},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, 80, W::None, true, u"Сталь"},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, 80, W::None, true, u"Сталь"},
    {u"Сталь 1 мм", Metal::Steel, 1, 80, W::Steel, true, u"Сталь"},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, 130, W::Steel, false, u"Сталь"},
    {u"Сталь 3 мм", Metal::Steel, 3, 130, W::Steel, false, u"Сталь"},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 80, W::None, true, u"Нерж."},
    {u"Нерж. 1 мм", Metal::Stainless, 1, 80, W::Stainless, true, u"Нерж."},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 80, W::Stainless, false, u"Нерж."},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, 130, W::Stainless, false, u"Нерж."},
    {u"Нерж. 2 мм", Metal::Stainless, 2, 130, W::Stainless, false, u"Нерж."},
    {u"Нерж. 3 мм", Metal::Stainless, 3, 130, W::Stainless, false, u"Нерж."},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, 80, W::None, true, u"Нерж."},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, 80, W::Steel, false, u"Сталь"},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
// Index of the automatic stainless line in kMaterials. Its thin flag in the table is not used: the
// flag is taken from the sheet's thickness once that is known.
constexpr int kAutoStainless = 1;

// The second column stands clear of the first one's connection lists at their widest item; the sketch
// takes the room above the connection lists, beside the second column, where the view shrinks it.
const ControlDecl kControls[] = {
    edit(sEdit254, u"Угол   A2, град.", u"45", {Keys::Size, {sEdit262}}, {124, 4, 90, -1}),
    edit(sEdit262, u"Угол   A3, град.", u"45", {Keys::Size, {sEdit255}}, {124, 30, 90, -1}),
    edit(sEdit255, u"D1, мм", u"630", {Keys::Size, {sEdit256}}, {124, 56, 90, -1}),
    edit(sEdit256, u"D2, мм", u"500", {Keys::Size, {sEdit257}}, {124, 82, 90, -1}),
    edit(sEdit257, u"D3, мм", u"500", {Keys::Size, {sEdit263}}, {124, 108, 90, -1}),
    edit(sEdit263, u"D4, мм", u"560", {Keys::Size, {sEdit258, sEdit259, sEdit264, sEdit260}}, {124, 134, 90, -1}),
    namedInMessages(u"L, мм", checkBox(sCheckBox16, u"", {338, 4, 20, -1})),
    disabled(edit(sEdit258, u"L, мм", u"800", {Keys::Size, {sEdit259, sEdit264, sEdit260}}, {420, 4, 90, -1})),
    namedInMessages(u"H2, мм", checkBox(sCheckBox17, u"", {338, 30, 20, -1})),
    disabled(edit(sEdit259, u"H2, мм", u"540", {Keys::Size, {sEdit264, sEdit260}}, {420, 30, 90, -1})),
    namedInMessages(u"H3, мм", checkBox(sCheckBox18, u"", {338, 56, 20, -1})),
    disabled(edit(sEdit264, u"H3, мм", u"540", {Keys::Size, {sEdit260}}, {420, 56, 90, -1})),
    edit(sEdit260, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox204}}, {420, 82, 90, -1}),
    list(sComboBox204, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit261}}, {420, 108, 150, -1}),
    edit(sEdit261, u"Скидка, %", u"", {Keys::Discount, {sButton39}}, {420, 134, 90, -1}),
    list(sComboBox205, u"Вид соединения 1", kCrossConnectionItems, kNoConnection, {Keys::Locked, {}},
         {124, 160, 130, -1}),
    list(sComboBox206, u"Вид соединения 2", kCrossConnectionItems, kNoConnection, {Keys::Locked, {}},
         {124, 186, 130, -1}),
    list(sComboBox207, u"Вид соединения 3", kCrossConnectionItems, kNoConnection, {Keys::Locked, {}},
         {420, 160, 130, -1}),
    list(sComboBox208, u"Вид соединения 4", kCrossConnectionItems, kNoConnection, {Keys::Locked, {}},
         {420, 186, 130, -1}),
    button(sButton39, u"Расчет", {600, 186, 90, -1}),
    image(Image71, u"kr45kr45.gif", {580, 10, 200, 170}),
};

// The first number is the column in the saved row, so it must stay with its field or saved rows
// are read into the wrong inputs. The fields take 55 to 73; the fifth value of an entry names the
// column whose absence calls for the text after it.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit254},
    {56, Field::Text, sEdit262},
    {57, Field::Text, sEdit255},
    {58, Field::Text, sEdit256},
    {59, Field::Text, sEdit257},
    {60, Field::Text, sEdit263},
    {61, Field::Checked, sCheckBox16},
    {62, Field::Text, sEdit258},
    // Older rows without columns 79 and 80 have no H2 and H3 of their own: computed, the typed ones
    // left alone.
    {63, Field::Checked, sCheckBox17, Mark::None, 79, u"0"},
    {64, Field::Text, sEdit259},
    {65, Field::Checked, sCheckBox18, Mark::None, 80, u"0"},
    {66, Field::Text, sEdit264},
    {67, Field::Text, sEdit260, Mark::Quantity},
    {68, Field::ItemIndex, sComboBox204},
    {69, Field::Text, sEdit261, Mark::Discount},
    {70, Field::ItemIndex, sComboBox205},
    {71, Field::ItemIndex, sComboBox206},
    {72, Field::ItemIndex, sComboBox207},
    {73, Field::ItemIndex, sComboBox208},
};
// The least H2 and H3 of the branches' diameters, as priced: a row that has them is no older one.
constexpr ComputedColumn kLeastH2{79}, kLeastH3{80};
// sButton39Click fills both columns with run.keep. If one were no longer written, new rows would
// look like older ones: the tick would come back off and the typed length would not be treated as
// the row's own.
constexpr ComputedColumn kComputed[] = {kLeastH2, kLeastH3};
constexpr ButtonName kPictureRefresh[] = {sButton47};
// Columns 64 and 66 are the typed H2 and H3, tied to 79 and 80 in the same pairs as the ticks in
// columns 63 and 65. A renumbered column has to change in the entries, in kLeastH2 or kLeastH3 and
// here.
constexpr RestoreOverride kRestoreOverrides[] = {{64, RestoreRule::KeepWhenEmpty, nullptr, 79},
                                                 {66, RestoreRule::KeepWhenEmpty, nullptr, 80}};

// The drawing of the two branch angles: only the text "90" is a right angle.
QString crossPicture(const QString& a2, const QString& a3)
{
    // A2 "90" with A3 "60" gives kr90kr45.gif. The texts are compared, not the numbers, so "90.0"
    // gets the 45 drawing. The fields' first values, 45 and 45, give the same picture that the
    // calculator and the panel declare.
    return u"kr"_s + (a2 == u"90"_s ? u"90"_s : u"45"_s) + u"kr"_s + (a3 == u"90"_s ? u"90"_s : u"45"_s) + u".gif"_s;
}

// The next cross starts with its lengths computed.
void clearLengthTicks(Calculation& run)
{
    // The typed L, H2 and H3 stay in their fields. With the ticks off, sButton39Click neither
    // requires nor reads them.
    for (BoxName box : {sCheckBox16, sCheckBox17, sCheckBox18}) run[box].setChecked(false);
}

// A branch: its length in the sheet (mm) and the length the row shows.
struct Branch {
    // Used for the area, the weld seam and the volume. It includes the extra length of the
    // slanting cut.
    double length;
    // Used only for the H2 or H3 text in the row's length column.
    double shown;
};
// The angle is in radians and must not be 0, because its sine is a divisor. The collar is the end
// allowance of the same branch, in mm.
Branch branch(const Calculation& run, BoxName tick, EditName typed, double diameter, double angle, double collar)
{
    // A tube cut at a slant is longer on one side by its diameter times the cotangent of the
    // angle. That is the full diameter at 45 degrees and practically nothing at 90.
    const double cot = std::cos(angle) / std::sin(angle);
    // A typed length is the short side of the branch. With D2 = 500 at 45 degrees and 540 typed,
    // the sheet needs 540 + 500 = 1040 mm, while the row still shows 540.
    if (run.checked(tick)) return {run.number(typed) + diameter * cot, run.number(typed)};
    // The computed sheet length is rounded to tens: D2 = 500 at 45 degrees gives (500 + 30) / 10 =
    // 53, so 530 mm. The shown length is the least one allowed, the collar plus 30.
    return {10.0 * static_cast<double>(util::roundHalfEven((diameter * cot + 30) / 10)), collar + 30};
}

}  // namespace

const ProductTab kRoundCrossNsTab{u"TabSheet52", u"sPanel58", kControls};
// The zinc columns 74 and 76 lie outside the 55 to 73 of the fields and the 79 and 80 of the
// computed values. A new field needs a number that none of them uses.
const Snapshot kRoundCrossNsSnapshot{.entries = kSnapshotEntries, .zinc = {ZincList::Fittings, 74, 76}, .computed = kComputed};
const CalculatorDecl kRoundCrossNs{
    .button = sButton39,
    .firstInput = sEdit254,
    .snapshot = &kRoundCrossNsSnapshot,
    .calculate = sButton39Click,
    .productId = u"57",
    .productType = kRoundCrossCode,
    .picture = u"kr45kr45.gif",
    .finish = clearLengthTicks,
};
const RestoreDecl kRoundCrossNsRestore{.tab = &kRoundCrossNsTab,
                                       .calculator = &kRoundCrossNs,
                                       .panel = PanelChoice::NonStandard,
                                       .radio = u"sRadioButton23",
                                       .overrides = kRestoreOverrides,
                                       .then = kPictureRefresh};

// Runs in a fixed order: required input, limits, geometry in mm, area in metres, the shape test,
// the sheet, then the target row and the prices. The code relies on run.refuse not coming back,
// since kMaterials is indexed without a second check. In the arrays, index i stands for end i + 1,
// so the lists, diameters and allowances must keep the same order.
void sButton39Click(Calculation& run)
{
    run.checkBan();
    const ListName ends[4] = {sComboBox205, sComboBox206, sComboBox207, sComboBox208};
    const auto missing = [&run, &ends] {
        for (EditName e : {sEdit254, sEdit262, sEdit255, sEdit256, sEdit257, sEdit263}) {
            if (run.text(e).isEmpty()) return true;
        }
        const std::pair<BoxName, EditName> lengths[] = {{sCheckBox16, sEdit258}, {sCheckBox17, sEdit259},
                                                        {sCheckBox18, sEdit264}};
        // A length is required only when its tick is set; an empty field beside a cleared tick is
        // fine because that length is computed.
        for (const auto& [tick, length] : lengths) {
            if (run.checked(tick) && run.text(length).isEmpty()) return true;
        }
        if (run.text(sEdit260).isEmpty() || run.itemIndex(sComboBox204) < 0) return true;
        // The separator is an entry of the list but names no connection, so it counts as nothing
        // chosen.
        return std::any_of(std::begin(ends), std::end(ends), [&run](ListName l) {
            return run.itemIndex(l) < 0 || run.itemIndex(l) == kSeparator;
        });
    };
    if (missing()) run.refuse(u"Введены не все данные!"_s);

    const EditName diameterEdits[4] = {sEdit255, sEdit256, sEdit257, sEdit263};
    std::array<CrossEnd, 4> crossEnds;
    std::array<double, 4> d{};
    for (std::size_t i = 0; i < 4; ++i) {
        d[i] = run.number(diameterEdits[i]);
        // The diameter is kept both as text and as a number: the row's size columns repeat what
        // was typed, the checks and the pricing calculate.
        crossEnds[i] = {run.itemIndex(ends[i]), run.text(diameterEdits[i]), d[i]};
    }
    const double a2 = run.number(sEdit254), a3 = run.number(sEdit262);
    const int item = run.itemIndex(sComboBox204);
    const CrossMaterial& m = kMaterials[item];
    std::array<int, 4> s{};
    for (std::size_t i = 0; i < 4; ++i) s[i] = roundFittingEndAllowance(d[i]);

    // With the limits off, none of these bounds can be counted on further down. The test after the
    // area applies in both modes.
    if (run.limitsOn()) {
        const std::pair<double, const char16_t*> angles[] = {{a2, u"A2"}, {a3, u"A3"}};
        for (const auto& [a, name] : angles) {
            // Both bounds are allowed values. At 15 degrees 1/sin is already about 3.86, so a 500
            // mm branch takes up about 1932 mm of the run.
            if (a < 15 || a > 90) {
                run.refuse(u"Угол "_s + QString::fromUtf16(name)
                           + u" должен быть в диапазоне значений от 15 до 90 градусов."_s);
            }
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const QString which = u"D"_s + QString::number(i + 1) + u'=';
            // Materials with 130 in the table need 130 mm at all four ends. For the others the
            // run's ends D1 and D4 need 80 and the branches D2 and D3 need 60; the table's number
            // itself is not used then.
            const int minimum = m.minDiameter == 130 ? 130 : (i == 1 || i == 2 ? 60 : 80);
            if (d[i] < minimum) run.refuse(u"Минимальный диаметр "_s + which + QString::number(minimum) + u" мм."_s);
            if (d[i] > 3000) run.refuse(u"Максимальный диаметр "_s + which + u"3000 мм."_s);
        }
        // Equal diameters pass. With the next check this gives D1 >= D4 >= D2 and D3, which keeps
        // the square roots of the area formula from going negative.
        if (d[0] < d[3]) run.refuse(u"D1 должен быть больше D2,D3,D4."_s);
        if (d[3] < d[1] || d[3] < d[2]) run.refuse(u"D4 должен быть больше D2,D3."_s);
        // Three ends of 400 need a D1 of at least 600, and exactly 600 passes. If one of the three
        // differs, the rule does not apply.
        if (d[1] == d[2] && d[2] == d[3] && 1.5 * d[3] > d[0]) {
            run.refuse(u"При D2=D3=D4, D1 минимум "_s + QString::number(util::roundHalfEven(1.5 * d[3])) + u" мм."_s);
        }
        for (std::size_t i = 0; i < 4; ++i) checkCrossEnd(run, static_cast<int>(i) + 1, crossEnds[i]);
        if (run.checked(sCheckBox16)) {
            // Room the branch takes along the run: its slanting cut is D2 / sin long, and its
            // collar plus 30 mm leans over by the cosine. At 90 degrees just D2 remains.
            const double x2 = d[1] / std::sin(a2 * kRadian) + (30 + s[1]) * std::cos(a2 * kRadian);
            const double x3 = d[2] / std::sin(a3 * kRadian) + (30 + s[2]) * std::cos(a3 * kRadian);
            // A typed L includes the collars of ends 1 and 4, so they are added here. The computed
            // body further down leaves them out.
            const auto least = 10 * util::roundHalfEven((std::max(x2, x3) + 60 + s[0] + s[3]) / 10);
            if (run.number(sEdit258) < static_cast<double>(least)) {
                run.refuse(u"Минимальная длина крестовины L = "_s + QString::number(least) + u" мм."_s);
            }
        }
        // The same collar plus 30 is shown for a computed branch and kept in kLeastH2 and
        // kLeastH3, so a change to the 30 belongs in all these places.
        const std::tuple<BoxName, EditName, int, const char16_t*> branches[] = {
            {sCheckBox17, sEdit259, s[1], u"H2"}, {sCheckBox18, sEdit264, s[2], u"H3"}};
        for (const auto& [tick, length, collar, name] : branches) {
            if (run.checked(tick) && run.number(length) < 30 + collar) {
                run.refuse(u"Минимальная длина врезки "_s + QString::fromUtf16(name) + u" = "_s
                           + QString::number(30 + collar) + u" мм."_s);
            }
        }
    }

    // Geometry (mm, angles in radians).
    const double r2 = a2 * kRadian, r3 = a3 * kRadian;
    // Length of the run between its end collars, in mm.
    double body = 0;
    if (run.checked(sCheckBox16)) {
        body = run.number(sEdit258) - s[0] - s[3];
    } else {
        const double x2 = d[1] / std::sin(r2) + std::cos(r2) * (s[1] + 30);
        const double x3 = d[2] / std::sin(r3) + std::cos(r3) * (s[2] + 30);
        // The branch that needs more room decides. With both angles at 90, D2 = 500 and D3 = 400,
        // this is (500 + 60) / 10 = 56, so 560 mm.
        body = 10.0 * static_cast<double>(util::roundHalfEven((std::max(x2, x3) + 60) / 10));
    }
    const Branch h2 = branch(run, sCheckBox17, sEdit259, d[1], r2, s[1]);
    const Branch h3 = branch(run, sCheckBox18, sEdit264, d[2], r3, s[2]);

    // Metres from here.
    const double D1 = d[0] / 1000, D2 = d[1] / 1000, D3 = d[2] / 1000, D4 = d[3] / 1000, S1 = s[0] / 1000.0,
                 S2 = s[1] / 1000.0, S3 = s[2] / 1000.0, S4 = s[3] / 1000.0, L = body / 1000, H2 = h2.length / 1000,
                 H3 = h3.length / 1000, R1 = D1 / 2;
    // The terms with a square root are the saddles where the branches meet the run: half the
    // branch's circumference times the depth its sides drop. For D1 = 630 and D2 = 500 the depth
    // is 0.315 - 0.192 = 0.123 m and the saddle about 0.097 square metres. The run is taken at D1
    // over its whole length.
    const double area = 3.14 * D2 / 2 * (R1 - std::sqrt(R1 * R1 - D2 * D2 / 4)) + 3.14 * D1 * L + 3.14 * D2 * H2
                        + 3.14 * D1 * S1 + 3.14 * D4 * S4 + 3.14 * D3 * H3
                        + 3.14 * D3 / 2 * (R1 - std::sqrt(R1 * R1 - D3 * D3 / 4));
    // Without the limits a branch wider than the run or a flat angle has no shape: refused before
    // anything is written.
    if (!std::isfinite(area) || area <= 0 || body <= 0) {
        // A branch wider than D1 makes the root's argument negative and the area NaN, which
        // std::isfinite rejects. A typed L no longer than the two collars is caught by the test on
        // body.
        run.refuse(u"Крестовину с такими размерами рассчитать нельзя: проверьте диаметры и углы."_s);
    }

    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d[0]);
    requireThickness(run, sheet, d[0]);
    // From here on t counts, not m.thickness, which is 0 for the first two materials.
    const double t = sheet.thickness;
    // Comes after the last refuse in this function, so a cross turned down by those checks has not
    // taken a row.
    run.takeTargetRow();

    const double rate = weldRate(run, m, t);
    // For automatic stainless the ends count as thin up to and including 1 mm of the chosen sheet;
    // 1.2 mm is not thin.
    const CrossEnds e = priceCrossEnds(run, crossEnds,
                                       {.quantity = run.text(sEdit260),
                                        .discount = run.text(sEdit261),
                                        .thin = item == kAutoStainless ? t <= 1 : m.thin,
                                        .nonStandard = true,
                                        .weldRate = rate});
    // The ends' welding and the body seams of a welded sheet.
    const double weld = e.welding + rate * (L + H2 + H3 + 1.1 * 3.14 * D2 + 1.1 * 3.14 * D3);

    const QString a2Text = run.text(sEdit254), a3Text = run.text(sEdit262);
    Row& row = run.mainRow();
    row.set(col::Name, u"Крестовина "_s + a2Text + u"°/"_s + a3Text + u"° "_s + endLabels(e));
    row.set(col::Size1, u"Ф"_s + crossEnds[0].diameterText);
    row.set(col::Size2, u"Ф"_s + crossEnds[1].diameterText + u"xФ"_s + crossEnds[2].diameterText + u"xФ"_s
                            + crossEnds[3].diameterText);
    row.set(col::Material, QString::fromUtf16(m.word));
    // The collars taken off body go back on, so a typed L of 800 is shown as 800 again.
    row.set(col::Length, u"L="_s + util::genText(body + s[0] + s[3]) + u" H2="_s + util::genText(h2.shown)
                             + u" H3="_s + util::genText(h3.shown));
    row.set(col::PanelKind, u"n"_s);
    // Kept even when H2 or H3 was typed, because the presence of the value is what marks the row
    // on restoring.
    run.keep(kLeastH2, util::genText(s[1] + 30));
    run.keep(kLeastH3, util::genText(s[2] + 30));

    const int n = run.quantity();
    // Cubic metres for all n pieces, so it must not be multiplied by the quantity again. As 1.572
    // is close to a right angle in radians, the sines are nearly the cosines of the branch angles:
    // about 0.71 at 45 degrees and almost 0 at 90.
    const double volume = n * D1 * (L + S1 + S4)
                          * (D1 + H2 + S2 + H3 + S3 + D1 * std::sin(1.572 - r2) + D1 * std::sin(1.572 - r3));
    writeCrossRow(run, e,
                  {.metal = m.metal,
                   .thickness = t,
                   .area = area + e.capArea,
                   .labourCoefficient = sheet.labourCoefficient,
                   .mainDiameter = d[0],
                   .sheetCoefficient = run.number(set::nonStandardCoefficient),
                   .smallWork = run.smallDiameterWork(*std::min_element(d.begin(), d.end())),
                   .volume = volume,
                   .picture = crossPicture(a2Text, a3Text),
                   .weld = weld});
}

}  // namespace calc::roundcrosses

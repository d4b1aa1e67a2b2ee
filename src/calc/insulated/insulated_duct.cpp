// The insulated duct `sTabSheet11` "Воздуховод утепл.": an inner straight-seam duct Dв in an outer one
// Dн, 50 mm of insulation between them, fasteners and up to two flanges on the outer ends.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/ducts/ducts.h"
#include "calc/insulated/controls.h"
#include "calc/insulated/insulated.h"
#include "calc/insulated/insulated_parts.h"
#include "forms/number_keys.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::insulated {

namespace col = estimate::col;

namespace {

// The left edges of the two input columns. Boxes and wall captions are placed relative to them
// (230 - 25 = 205, 230 - 185 = 45), so a column moves as a whole.
constexpr int kLeft = 230, kRight = 510;
// The wall lists and their captions start disabled; installInsulatedDuctHandlers ties them to
// their check boxes.
constexpr ControlDecl kControls[] = {
    edit(sEdit62, u"Dв - внутр. диаметр, мм", u"100", {Keys::Size, {sEdit63}}, {kLeft, 6, 100, -1}),
    edit(sEdit63, u"Dн - наруж. диаметр, мм", u"200", {Keys::Size, {sEdit66}}, {kLeft, 33, 100, -1}),
    edit(sEdit66, u"Длина, мм", u"3000", {Keys::Digits, {sEdit64}}, {kLeft, 60, 100, -1}),
    onRelease(Release::Quantity, edit(sEdit64, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox68}}, {kLeft, 87, 100, -1})),
    list(sComboBox68, u"Материал внутр. воздух.", kInnerMaterialItems, 1, {Keys::ListText, {sComboBox69}}, {kLeft, 114, 150, -1}),
    list(sComboBox69, u"Материал наруж. воздух.", kOuterMaterialItems, 0, {Keys::List, {sEdit65, sButton8}}, {kLeft, 141, 150, -1}),
    checkBox(sCheckBox110, u"", {kLeft - 25, 168, 20, -1}),
    disabled(label(sLabel495, u"Толщ. внутр. (оцин.)", {kLeft - 185, 170, -1, -1})),
    disabled(list(sComboBox70, u"", kWallItems, 1, {Keys::Locked, {}}, {kLeft, 168, 100, -1})),
    checkBox(sCheckBox111, u"", {kLeft - 25, 195, 20, -1}),
    disabled(label(sLabel496, u"Толщ. наруж. (оцин.)", {kLeft - 185, 197, -1, -1})),
    disabled(list(sComboBox71, u"", kWallItems, 1, {Keys::Locked, {}}, {kLeft, 195, 100, -1})),
    edit(sEdit65, u"Скидка, %", u"", {Keys::Discount, {sComboBox171}}, {kLeft, 222, 100, -1}),
    list(sComboBox105, u"Тип соединения 1", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kRight, 10, 170, -1}),
    list(sComboBox106, u"Тип соединения 2", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kRight, 40, 170, -1}),
    list(sComboBox171, u"Утеплитель", kInsulationItems, 1, {Keys::List, {sButton8}}, {kRight, 70, 170, -1}),
    button(sButton8, u"Расчет", {kRight, 110, 100, 30}),
    label(sLabel488,
          u"Если толщина не задана, она выбирается автоматически.\r\nРекомендуются длины 1000, 2000, 3000 мм и "
          u"стандартные диаметры:\r\nдругие размеры делают изделие дороже.",
          {kRight - 110, 160, 300, 80}),
};

// The typed length sits in column 74, because 57 holds the length in metres. Columns 68 and 70
// belong to the zinc part. The insulation entry carries "1", the same item the tab starts with.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit62},
    {56, Field::Text, sEdit63},
    {74, Field::Text, sEdit66},
    {58, Field::Text, sEdit64, Mark::Quantity},
    {59, Field::ItemIndex, sComboBox68},
    {60, Field::ItemIndex, sComboBox69},
    {61, Field::ItemIndex, sComboBox105},
    {62, Field::ItemIndex, sComboBox106},
    {63, Field::Text, sEdit65, Mark::Discount},
    {64, Field::Checked, sCheckBox110},
    {65, Field::ItemIndex, sComboBox70},
    {66, Field::Checked, sCheckBox111},
    {67, Field::ItemIndex, sComboBox71},
    {73, Field::ItemIndex, sComboBox171, Mark::None, 73, u"1"},
};
// The length in metres as priced. Older rows keep the length in metres only.
constexpr ComputedColumn kMetres{57};
// Filled by the run.keep call at the end of sButton8Click.
constexpr ComputedColumn kComputed[] = {kMetres};
// With column 74 empty, the length comes from column 57, so 3 there means 3000 mm.
constexpr RestoreOverride kRestoreOverrides[] = {{74, RestoreRule::MetresWhenEmpty, nullptr, 57}};

// Registered as the calculator's finish step, not called by sButton8Click. It puts the manual wall
// inputs back, so that a wall set for one duct is not left over for the next.
void finish(Calculation& run)
{
    resetManualInputs(run, {sCheckBox110, sCheckBox111}, {sComboBox70, sComboBox71, sLabel495, sLabel496});
    showOwnPage(run, kInsulatedDuctTab.page);
}

// The least inner diameter by the inner material; for galvanised by the wall that will be used.
int leastInner(const Calculation& run, int item, double d)
{
    // Items without a case of their own share the general minimum of 100.
    switch (item) {
    case 0: {
        // Walls are compared as text with a decimal comma, so the list items and genText must
        // spell them alike. A wall of 0,8 raises the minimum to 115 and a 110 duct is refused;
        // with 0,7 it passes.
        const QString wall = run.checked(sCheckBox110) ? run[sComboBox70].text() : util::genText(DefaultSheetThickness(d));
        const bool thick = wall == u"0,8"_s || wall == u"0,9"_s || wall == u"1"_s || wall == u"1,2"_s;
        return thick ? 115 : 100;
    }
    case 2: case 12: case 13: return 120;
    case 8: case 14: return 250;
    default: return 100;
    }
}

// The largest inner diameter by the inner material. Items with no limit of their own get 3000, the
// same cap as the outer duct.
int mostInner(int item)
{
    if (item == 1 || item == 15) return 800;
    if (item == 9) return 297;
    return 3000;
}

}  // namespace

const ProductTab kInsulatedDuctTab{u"sTabSheet11", u"sPanelInsulatedDuct", kControls};
const Snapshot kInsulatedDuctSnapshot{.entries = kSnapshotEntries, .zinc = {ZincList::Fittings, 68, 70}, .computed = kComputed};
// The product type and the picture appear again in the writeInsulatedMainRow call of
// sButton8Click; change them in both places.
const CalculatorDecl kInsulatedDuct{
    .button = sButton8,
    .firstInput = sEdit62,
    .snapshot = &kInsulatedDuctSnapshot,
    .calculate = sButton8Click,
    .productId = u"60",
    .productType = 99995,
    .picture = u"vozutepl.jpg",
    .fitFirst = 0,
    .fitLast = 29,
    .finish = finish,
};
const RestoreDecl kInsulatedDuctRestore{.tab = &kInsulatedDuctTab, .calculator = &kInsulatedDuct, .overrides = kRestoreOverrides};

// Builds the product from parts: the inner shell, the outer shell, insulation, fasteners and
// flanges each add to one Sums, and the main row is written from it last. Input is checked before
// takeTargetRow, and refuse must not return, since the code below uses the indexes without testing
// them again.
void sButton8Click(Calculation& run)
{
    run.checkBan();
    const int inner = run.itemIndex(sComboBox68), outer = run.itemIndex(sComboBox69);
    const int ends[2] = {run.itemIndex(sComboBox105), run.itemIndex(sComboBox106)};
    // An index below 0 means nothing is chosen. "No connection" is an item of its own, so it
    // passes, and a wall list is checked only while its box is ticked.
    if (run.text(sEdit62).isEmpty() || run.text(sEdit63).isEmpty() || run.text(sEdit64).isEmpty()
        || run.text(sEdit66).isEmpty() || run.itemIndex(sComboBox171) < 0 || inner < 0 || outer < 0 || ends[0] < 0
        || ends[1] < 0 || (run.checked(sCheckBox110) && run.itemIndex(sComboBox70) < 0)
        || (run.checked(sCheckBox111) && run.itemIndex(sComboBox71) < 0)) {
        run.refuse(u"Не все данные."_s);
    }
    const double dIn = run.number(sEdit62), dOut = run.number(sEdit63), length = run.number(sEdit66);
    // The galvanised coefficient of the inner diameter serves the whole product, whatever the two
    // materials are.
    const double k = run.priceCoefficients(dIn).galvanised;
    const FlangeChoice flanges[2] = {flangeChoice(ends[0]), flangeChoice(ends[1])};
    // With the limits switch off none of these checks run, and any complete input goes on to be
    // priced.
    if (run.limitsOn()) {
        const int least = leastInner(run, inner, dIn), most = mostInner(inner);
        if (dIn < least) run.refuse(u"Минимальный внутренний диаметр из данного материала "_s + QString::number(least) + u" мм."_s);
        if (dIn > most) run.refuse(u"Максимальный внутренний диаметр из данного материала "_s + QString::number(most) + u" мм."_s);
        // The outer diameter must leave room for the gap, which depends on the inner material and
        // diameter. Equality passes: if the gap were 100, an inner 100 would fit an outer 200 but
        // not 199.
        const double needed = dIn + shellGap(inner, dIn);
        if (needed > dOut) {
            run.refuse(u"Минимальный наружный диаметр воздуховода из данного материала "_s + util::intText(needed) + u" мм."_s);
        }
        if (dOut > 3000) run.refuse(u"Максимальный наружный диаметр воздуховода "_s + u"3000"_s + u" мм."_s);
        // Both ends of the range are allowed: 200 and 4000 mm pass.
        if (length > 4000) run.refuse(u"Максимальная длина наружного воздуховода 4000 мм."_s);
        if (length < 200) run.refuse(u"Минимальная длина наружного воздуховода 200 мм."_s);
        // Flanges sit on the outer shell, so they are checked against dOut. Ends are numbered from
        // 1 in the call and from 0 in the array.
        for (int end = 0; end < 2; ++end) {
            if (flanges[end].flange) checkFlangeLimits(run, end + 1, flanges[end].material, dOut);
        }
    }
    run.takeTargetRow();

    // Quantity, discount and retail factor are taken once and shared by the insulation, fastener,
    // flange and main rows, so the parts cannot disagree.
    const OwnRows own{run.text(sEdit64), run.text(sEdit65), run.retail()};
    const int q = run.quantity();
    const Wall innerMetal = innerWall(inner), outerMetal = outerWall(outer);
    Sums s;

    // The shells are priced with the duct's own limits off; the flanges come later, so neither shell
    // has any but a star end.
    const QString innerWallText = run.checked(sCheckBox110) ? run[sComboBox70].text() : QString();
    // The reference is read again after the outer shell and further rows are written, so this row
    // must stay in place until the main row is done.
    const Row& innerShell = ducts::runSeamDuct(
        run, {run.text(sEdit62), run.text(sEdit66), own.quantity, innerShellItem(inner, dIn), own.discount, {1, 0}},
        {u"TolUVoz"_s, 1, innerWallText, true});
    addShell(s, innerShell, false);
    // Labour is added per shell, by its own diameter, the area of one piece and the factor of its
    // own metal.
    s.labour += run.labourCost(u"4"_s, dIn, innerShell.number(col::AreaOne), labourFactor(run, innerMetal));

    const QString outerWallText = run.checked(sCheckBox111) ? run[sComboBox71].text() : QString();
    // The outer material index is passed on unchanged, while the inner one is translated by
    // innerShellItem. The order of kOuterMaterialItems therefore has to match what runSeamDuct
    // expects.
    const Row& outerShell = ducts::runSeamDuct(
        run,
        {run.text(sEdit63), run.text(sEdit66), own.quantity, outer, own.discount,
         {ends[0] == kStar ? 1 : 0, ends[1] == kStar ? 1 : 0}},
        {u"TolUVoz"_s, 2, outerWallText, true});
    addShell(s, outerShell, true);
    s.labour += run.labourCost(u"4"_s, dOut, outerShell.number(col::AreaOne), labourFactor(run, outerMetal));

    const int brand = run.itemIndex(sComboBox171);
    // Item 0 of the insulation list works with both shells; for the other items the outer row is
    // passed in both places.
    writeInsulationRows(run, s, brand, brand == 0 ? innerShell : outerShell, outerShell, own);
    // Eight per duct: 3 ducts give 24.
    writeFastenerRow(run, s, 8 * q, u"Нерж."_s, own);

    QString labels[2];
    for (int end = 0; end < 2; ++end) {
        if (flanges[end].flange) {
            // Prices the flange into the sums and returns its label for the product name.
            labels[end] = priceFlange(run, s, u"TolUVoz"_s, run.text(sEdit63), flanges[end], ends[end] == 9,
                                      GalvanisedLabel::ByItem, own);
        } else {
            // An end without a flange is named by its star or a dash; a star on the first end
            // alone gives "Воздух. утепл. зв./-".
            labels[end] = ends[end] == kStar ? u"зв."_s : u"-"_s;
        }
    }

    Row& row = run.mainRow();
    row.set(col::Name, u"Воздух. утепл. "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit62));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit63));
    row.set(col::Material, wallLabel(innerMetal) + u"/"_s + wallLabel(outerMetal));
    // Read back from the finished shell rows, so the column shows the walls really used, whether
    // typed or chosen automatically.
    row.set(col::Thickness, util::genText(innerShell.number(col::Thickness)) + u"\\"_s
                                + util::genText(outerShell.number(col::Thickness)));
    row.set(col::Length, run.text(sEdit66));
    // Must come after the last addition to the sums. Assembly work is charged per piece, hence the
    // factor q.
    writeInsulatedMainRow(
        run, row, s, own,
        {Areas::PerPiece, k, setting(run, set::insulatedAssemblyWork) * q, 9995, 99995, u"vozutepl.jpg"});
    run.keep(kMetres, util::genText(length / 1000));
}

// Ties each wall box to its material list, wall list and caption, then extends the keys of the
// length edit.
void installInsulatedDuctHandlers(Workbench& w)
{
    bindWallBox(w, {sCheckBox110, sComboBox68, 1, 15, sComboBox70, sLabel495});
    bindWallBox(w, {sCheckBox111, sComboBox69, 1, 1, sComboBox71, sLabel496});
    // The length may hold one decimal comma ("." typed gives it too).
    auto& length = sEdit66.in(w);
    // The capture copies the old handler before the assignment replaces it, so digits does not
    // call itself. The separator is tried first, and any other key falls through to the digit
    // filter.
    length.onKeyPress = [&length, digits = length.onKeyPress](QChar c) -> std::optional<QChar> {
        if (const auto separator = forms::separatorKey(c, forms::Separator::OneComma, length.text())) return separator;
        return digits(c);
    };
}

}  // namespace calc::insulated

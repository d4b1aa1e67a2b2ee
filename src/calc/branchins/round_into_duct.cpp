// The round branch-in into a round duct `TabSheet23` "Врезка круглая в диаметр", standard panel
// `Panel21`: a round spigot of diameter d cut to the curve of a duct of diameter D (a saddle),
// flanged onto the duct or set on a curved patch plate.
#include "calc/branchins/branch_ends.h"
#include "calc/branchins/branchins.h"
#include "calc/branchins/controls.h"
#include "calc/branchins/round_body.h"
#include "calc/branchins/sketches.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace col = estimate::col;

namespace {

using Material = RoundBranchMaterial;
// A reference to the shared table, not a copy. The 17 is part of the type, so a table of another
// size stops the build here. The press indexes this table with the list's item number, so the list
// texts below are taken from the same table.
constexpr const RoundBranchMaterial (&kMaterials)[17] = kRoundBranchMaterials;
constexpr auto kMaterialItems = itemTexts(kRoundBranchMaterials);
// The one list item that is no material. The press refuses it together with an empty choice,
// before the item can index kMaterials.
constexpr int kSeparator = kRoundBranchSeparator;

// Label47 is hidden but still needed: the press reads its caption as the first word of the row's
// name when there is no patch.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit69, u"Введите D, мм", u"100", {Keys::Size, {LabeledEdit70}}, {190, 10, 100, -1}),
    edit(LabeledEdit70, u"Диаметр воздух., мм", u"200", {Keys::Size, {LabeledEdit71}}, {190, 40, 100, -1}),
    edit(LabeledEdit71, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox26}}, {190, 70, 100, -1}),
    list(ComboBox26, u"Материал", kMaterialItems, 0, {Keys::List, {Edit23, Button20}}, {190, 100, 170, -1}),
    edit(Edit23, u"Скидка, %", u"", {Keys::Discount, {Button20}}, {190, 130, 100, -1}),
    list(sComboBox114, u"Вид соединения", kFirstEndItems, kNoConnectionItem, {Keys::List, {}}, {190, 160, 170, -1}),
    checkBox(sCheckBox50, u"Врезка с накладкой", {380, 190, 160, -1}),
    button(Button20, u"Расчет", {545, 190, 100, -1}),
    hidden(label(Label47, u"Врезка", {})),
    hidden(button(sButton81, u"обн.изобр", {})),
    image(Image23, u"vrvoz\\vrkrvozd.gif", {380, 4, 240, 180}),
};

// Entry 57 is left out on purpose of the numbering: the non-standard panel uses it for the typed
// length, and the other numbers mean the same input on both panels.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit69},
    {56, Field::Text, LabeledEdit70},
    {58, Field::Text, LabeledEdit71, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox26},
    {60, Field::Text, Edit23, Mark::Discount},
    {61, Field::ItemIndex, sComboBox114},
    {67, Field::Checked, sCheckBox50},
};

// The non-standard panel `Panel22`: D, the duct and the spigot's length L typed.
constexpr const FreeRoundMaterial (&kFreeMaterials)[16] = kFreeRoundMaterials;

// Differs from the standard panel by the typed length, LabeledEdit186. The hidden caption of
// Label93 plays the part that Label47 plays there.
constexpr ControlDecl kFreeControls[] = {
    edit(LabeledEdit184, u"Введите D, мм", u"100", {Keys::Size, {LabeledEdit185}}, {190, 10, 100, -1}),
    edit(LabeledEdit185, u"Диаметр воздух., мм", u"200", {Keys::Size, {LabeledEdit186}}, {190, 40, 100, -1}),
    edit(LabeledEdit186, u"Длина L, мм", u"150", {Keys::Size, {LabeledEdit187}}, {190, 70, 100, -1}),
    edit(LabeledEdit187, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox45}}, {190, 100, 100, -1}),
    list(ComboBox45, u"Материал", kFreeRoundMaterialItems, 0, {Keys::List, {Edit39, Button37}}, {190, 130, 170, -1}),
    edit(Edit39, u"Скидка, %", u"", {Keys::Discount, {Button37}}, {190, 160, 100, -1}),
    list(sComboBox115, u"Вид соединения", kFirstEndItems, kNoConnectionItem, {Keys::List, {}}, {190, 190, 170, -1}),
    checkBox(sCheckBox49, u"Врезка с накладкой", {380, 190, 160, -1}),
    button(Button37, u"Расчет", {545, 190, 100, -1}),
    hidden(label(Label93, u"Врезка", {})),
    image(Image44, u"vrvoz\\vrkrvozd.gif", {380, 4, 240, 180}),
};

constexpr SnapshotEntry kFreeSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit184},
    {56, Field::Text, LabeledEdit185},
    {57, Field::Text, LabeledEdit186},
    {58, Field::Text, LabeledEdit187, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox45},
    {60, Field::Text, Edit39, Mark::Discount},
    {61, Field::ItemIndex, sComboBox115},
    {67, Field::Checked, sCheckBox49},
};

// The refresh routine and both presses take the file name from here, so the sketch on the tab and
// the picture written to the row agree for the same state of the box.
const char16_t* patchPicture(bool patch)
{
    return patch ? u"vrvoz\\vrkrvoznakl.gif" : u"vrvoz\\vrkrvozd.gif";
}

}  // namespace

const ProductTab kRoundIntoDuctTab{u"TabSheet23", u"Panel21", kControls};
const Snapshot kRoundIntoDuctSnapshot{kSnapshotEntries, {ZincList::Fittings, 62, 64}};
// The picture named here is the one without a patch; the press chooses the row's own picture again
// from the patch box.
const CalculatorDecl kRoundIntoDuct{
    .button = Button20,
    .firstInput = LabeledEdit69,
    .snapshot = &kRoundIntoDuctSnapshot,
    .calculate = Button20Click,
    .productId = u"42",
    .productType = 10026,
    .picture = u"vrvoz\\vrkrvozd.gif",
};
const RestoreDecl kRoundIntoDuctRestore{.tab = &kRoundIntoDuctTab,
                                        .calculator = &kRoundIntoDuct,
                                        .panel = PanelChoice::Standard,
                                        .radio = u"RadioButton19"};

// The same tab sheet as the standard product but another panel, so the two differ in product
// number and share the product type 10026.
const ProductTab kRoundIntoDuctFreeTab{u"TabSheet23", u"Panel22", kFreeControls};
const Snapshot kRoundIntoDuctFreeSnapshot{kFreeSnapshotEntries, {ZincList::Fittings, 62, 64}};
const CalculatorDecl kRoundIntoDuctFree{
    .button = Button37,
    .firstInput = LabeledEdit184,
    .snapshot = &kRoundIntoDuctFreeSnapshot,
    .calculate = Button37Click,
    .productId = u"43",
    .productType = 10026,
    .picture = u"vrvoz\\vrkrvozd.gif",
};
const RestoreDecl kRoundIntoDuctFreeRestore{.tab = &kRoundIntoDuctFreeTab,
                                            .calculator = &kRoundIntoDuctFree,
                                            .panel = PanelChoice::NonStandard,
                                            .radio = u"RadioButton20"};

// Reloads both sketches whichever panel is in use, as it does not ask which one is active.
void sButton81Click(Workbench& w)
{
    // The non-standard panel's sketch first; each follows its own patch box.
    loadSketch(w, Image44, QString::fromUtf16(patchPicture(sCheckBox49.in(w).checked())));
    loadSketch(w, Image23, QString::fromUtf16(patchPicture(sCheckBox50.in(w).checked())));
}

// Gives the sheet area in square metres and the volume in cubic metres of the spigot, with the
// patch plate if there is one. Needs d no larger than the duct, or the root below is taken of a
// negative number; both presses refuse that case first.
SaddleGeometry saddle(double d, double duct, double spigot, bool patch)
{
    // d, the duct and the spigot height in metres; 3,14 as the workshop rounds it.
    const double h = std::sqrt(duct / 2 * duct / 2 - d / 2 * d / 2);
    // How deep the curve of the duct cuts into the spigot. For d = 0.1 and a duct of 0.2, h is
    // about 0.0866, so the depth is about 0.0134.
    const double depth = duct / 2 - h;
    SaddleGeometry g;
    // Half the spigot's girth times the depth allows for the curved edge, and the full girth times
    // the height gives the straight wall. With the same sizes and a height of 0.12 this is about
    // 0.0021 + 0.0377 = 0.0398.
    g.area = 3.14 * (d / 2) * depth + 3.14 * d * spigot;
    if (!patch) {
        // A square box around the spigot, from the lowest line of the curved edge to the top: (0.1
        // + 0.12 - 0.0866) * 0.01, about 0.00133.
        g.volume = (duct / 2 + spigot - h) * d * d;
        return g;
    }
    // The plate is 60 mm wider than the spigot across the duct only where the duct has that much
    // to spare; a 100 mm spigot in a 120 mm duct keeps a chord of 100 mm. The small tolerance lets
    // a difference of exactly 60 mm count as enough despite rounding in the subtraction.
    const double chord = duct - d >= 0.06 - 1e-9 ? d + 0.06 : d;
    // The angle the plate spans on the duct. The cap at 1 keeps asin within its range when
    // rounding puts the chord a hair above the duct's diameter.
    const double angle = 2 * std::asin(std::min(1.0, chord / duct));
    // Arc length times the size along the duct, which has the 60 mm added whatever the chord is.
    // For d = 0.1 and a duct of 0.2 the chord is 0.16, the angle about 1.855, the arc about 0.185
    // and the plate about 0.0297.
    g.area += duct / 2 * angle * (d + 0.06);
    g.volume = (duct / 2 + spigot - h) * (d + 0.06) * chord;
    return g;
}

// Reads and checks the inputs, takes the row, prices the one connection, picks the sheet, then
// hands the geometry to writeRoundBodyRow. Its own refusals all stand before takeTargetRow.
void Button20Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox26);
    const int end = run.itemIndex(sComboBox114);
    if (run.text(LabeledEdit69).isEmpty() || run.text(LabeledEdit70).isEmpty() || run.text(LabeledEdit71).isEmpty()
        || item < 0 || item == kSeparator || end < 0) {
        // The lines below rely on refuse not returning: item and end go on to index their tables
        // with no further check.
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(LabeledEdit69);
    const double duct = run.number(LabeledEdit70);
    const auto k = run.priceCoefficients(d);
    const bool patch = run.checked(sCheckBox50);
    // Without the limits a spigot wider than its duct has no saddle: it is refused all the same.
    if (d > duct) run.refuse(u"Диаметр врезки не должен превышать диаметр воздуховода."_s);
    // The end number is the position in the connection list, used directly as the index of
    // kFirstEnds.
    if (run.limitsOn()) checkRoundConnection(run, kFirstEnds[end], 0, d);
    const auto rounded = util::roundHalfEven(d);
    const Material& m = kMaterials[item];
    refuseWithoutZincThickness(run, m.metal, d, run.text(LabeledEdit69));
    run.takeTargetRow();

    // Only one end is priced, since the other side is the duct itself. Diameter, quantity and
    // discount are handed over as the typed texts.
    const RoundEnds ends = priceOneRoundEnd(run, end, run.text(LabeledEdit69), run.text(LabeledEdit71), run.text(Edit23),
                                            {.capable = m.capable}, {u"TolUVoz"_s, 3});
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, d);
    // The length follows from the rounded diameter, so 630.5 becomes 630 and still gets 100 mm,
    // while 631 gets 120 mm.
    const double length = rounded >= 1 && rounded <= 630 ? 100 : rounded >= 631 && rounded <= 3000 ? 120 : 0;
    // Sheet added to the length for the geometry only: 100 + 20 = 120 mm or 120 + 17 = 137 mm. The
    // row's length column shows 100 or 120.
    const double allowance = length == 100 ? 20 : length == 120 ? 17 : 0;
    const SaddleGeometry g = saddle(d / 1000, duct / 1000, (length + allowance) / 1000, patch);

    Row& row = run.mainRow();
    row.set(col::Material, m.metal == Metal::Galvanised ? u"Оцин."_s : m.metal == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s);
    row.set(col::Size1, u"Ф"_s + run.text(LabeledEdit69));
    row.set(col::Size2, u"Ф"_s + run.text(LabeledEdit70));
    row.setGen(col::Length, length);
    // With a patch the name is built from fixed words and the hidden caption is not used. In both
    // cases the connection's label comes before the slash and the duct side after it.
    row.set(col::Name, patch ? u"Врезка накладка "_s + ends.labels[0] + u"/нак."_s
                             : run[Label47].caption() + u" "_s + ends.labels[0] + u"/отб."_s);
    writeRoundBodyRow(run, m.metal, sheet, d, k, ends,
                      {.area = g.area, .volume = g.volume, .picture = QString::fromUtf16(patchPicture(patch))});
}

// The same course as the standard press, with the length typed and the free materials' own
// diameter check. Their list is not tested for a separator item.
void Button37Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox45);
    const int end = run.itemIndex(sComboBox115);
    if (run.text(LabeledEdit184).isEmpty() || run.text(LabeledEdit185).isEmpty() || run.text(LabeledEdit186).isEmpty()
        || run.text(LabeledEdit187).isEmpty() || item < 0 || end < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(LabeledEdit184);
    const double duct = run.number(LabeledEdit185);
    const double length = run.number(LabeledEdit186);
    const auto k = run.priceCoefficients(d);
    const bool patch = run.checked(sCheckBox49);
    const FreeRoundMaterial& m = kFreeMaterials[item];
    checkFreeRoundDiameter(run, m, d);
    // Without the limits a spigot wider than its duct has no saddle: it is refused all the same.
    if (d > duct) run.refuse(u"Диаметр врезки не должен превышать диаметр воздуховода."_s);
    if (run.limitsOn()) checkRoundConnection(run, kFirstEnds[end], 0, d);
    // Asked only while the limits are on; a length of exactly 50 mm passes.
    if (run.limitsOn() && length < 50) run.refuse(u"Минимальная длина L = 50 мм."_s);
    refuseWithoutZincThickness(run, m.metal, d, run.text(LabeledEdit184));
    run.takeTargetRow();

    // Chosen before the end is priced, because the pricing takes the thin flag and the welding
    // rate from this result.
    const FreeRoundSheet s = chooseFreeRoundSheet(run, m, d);
    const RoundEnds ends = priceOneRoundEnd(run, end, run.text(LabeledEdit184), run.text(LabeledEdit187), run.text(Edit39),
                                            {.capable = s.thin, .otherLabel = u"-", .weldingPerMetre = s.weldingRate},
                                            {u"TolUVoz"_s, 3});
    Row& row = run.mainRow();
    row.set(col::Material, freeMaterialWord(m));
    row.set(col::PanelKind, u"n"_s);
    row.set(col::Name, patch ? u"Врезка накладка "_s + ends.labels[0] + u"/нак."_s
                             : run[Label93].caption() + u" "_s + ends.labels[0] + u"/отб."_s);
    row.set(col::Size1, u"Ф"_s + run.text(LabeledEdit184));
    row.set(col::Size2, u"Ф"_s + run.text(LabeledEdit185));
    row.setGen(col::Length, length);
    // A fixed 15 mm is added at every diameter, unlike the two allowances of the standard panel: L
    // = 150 is reckoned as 0.165 m, and the row still shows 150.
    const SaddleGeometry g = saddle(d / 1000, duct / 1000, (length + 15) / 1000, patch);
    writeRoundBodyRow(run, m.metal, s.sheet, d, k, ends,
                      {.area = g.area,
                       .volume = g.volume,
                       .picture = QString::fromUtf16(patchPicture(patch)),
                       .nonStandard = run.number(set::nonStandardCoefficient),
                       .stainlessWorkFromGrid = true});
}

}  // namespace calc::branchins

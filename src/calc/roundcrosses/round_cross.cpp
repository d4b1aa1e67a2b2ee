// The standard round cross, panel `sPanel33` of `TabSheet52`: a run of diameter D1 through ends 1
// and 4 and two opposite branches d2 and d3, all from the catalogue list.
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

// D1 starts at index 2 (125) and both branches at index 0 (100), so the tab opens with a
// combination that passes the D1 checks.
constexpr const char16_t* kDiameters[] = {u"100", u"110", u"125", u"140", u"150", u"160", u"180", u"200",
                                          u"225", u"250", u"280", u"315", u"355", u"400", u"450", u"500",
                                          u"560", u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};

using W = Weld;
// sButton9Click reads only the metal, thickness, `thin` and the word from an entry, so the zero
// minimum diameters and Weld::None have no effect on this cross. The -1 of the separator does not
// get as far as the choice of sheet, because that item is refused as missing data.
constexpr CrossMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, 0, W::None, true, u"Оцин."},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, 0, W::None, true, u"Нерж."},
    {u"----------------", Metal::Galvanised, -1, 0, W::None, false, u""},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, 0, W::None, true, u"Сталь"},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, 0, W::None, true, u"Сталь"},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, 0, W::None, true, u"Сталь"},
    {u"Сталь 1 мм", Metal::Steel, 1, 0, W::None, true, u"Сталь"},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, 0, W::None, false, u"Сталь"},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, 0, W::None, false, u"Сталь"},
    {u"Сталь 2 мм", Metal::Steel, 2, 0, W::None, false, u"Сталь"},
    {u"Сталь 3 мм", Metal::Steel, 3, 0, W::None, false, u"Сталь"},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 0, W::None, true, u"Нерж."},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, 0, W::None, true, u"Нерж."},
    {u"Нерж. 1 мм", Metal::Stainless, 1, 0, W::None, true, u"Нерж."},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 0, W::None, false, u"Нерж."},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, 0, W::None, false, u"Нерж."},
    {u"Нерж. 2 мм", Metal::Stainless, 2, 0, W::None, false, u"Нерж."},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
// This has to follow the position of the dashed entry in kMaterials: an entry inserted above it
// would make a real material count as not chosen.
constexpr int kMaterialSeparator = 2;

const ControlDecl kControls[] = {
    list(sComboBox164, u"Выберите D1, мм", kDiameters, 2, {Keys::ListText, {sComboBox165}}, {124, 4, 90, -1}),
    list(sComboBox165, u"Выберите d2, мм", kDiameters, 0, {Keys::ListText, {sComboBox166}}, {124, 30, 90, -1}),
    list(sComboBox166, u"Выберите d3, мм", kDiameters, 0, {Keys::ListText, {sEdit73}}, {124, 56, 90, -1}),
    edit(sEdit73, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox74}}, {124, 82, 90, -1}),
    list(sComboBox74, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit74, sButton9}}, {124, 108, 150, -1}),
    edit(sEdit74, u"Скидка, %", u"", {Keys::Discount, {sButton9}}, {124, 134, 90, -1}),
    list(sComboBox160, u"Вид соединения 1", kCrossConnectionItems20, kNoConnection, {Keys::Locked, {}},
         {340, 4, 130, -1}),
    list(sComboBox161, u"Вид соединения 2", kCrossConnectionItems21, kNoConnection, {Keys::Locked, {}},
         {340, 30, 130, -1}),
    list(sComboBox162, u"Вид соединения 3", kCrossConnectionItems21, kNoConnection, {Keys::Locked, {}},
         {340, 56, 130, -1}),
    list(sComboBox163, u"Вид соединения 4", kCrossConnectionItems21, kNoConnection, {Keys::Locked, {}},
         {340, 82, 130, -1}),
    button(sButton9, u"Расчет", {340, 116, 90, -1}),
    image(Image65, u"krestkrst90.jpg", {486, 10, 240, 185}),
};

// Diameters are kept as text, the material and the connections as item indexes. A diameter can
// therefore be added to its list without harm to saved rows, but moving a material or connection
// would make old rows restore as another one.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sComboBox164},
    {56, Field::Text, sComboBox165},
    {57, Field::Text, sComboBox166},
    {58, Field::Text, sEdit73, Mark::Quantity},
    {59, Field::ItemIndex, sComboBox74},
    {60, Field::Text, sEdit74, Mark::Discount},
    {61, Field::ItemIndex, sComboBox160},
    {62, Field::ItemIndex, sComboBox161},
    {63, Field::ItemIndex, sComboBox162},
    {64, Field::ItemIndex, sComboBox163},
};

}  // namespace

const ProductTab kRoundCrossTab{u"TabSheet52", u"sPanel33", kControls};
const Snapshot kRoundCrossSnapshot{kSnapshotEntries, {ZincList::Fittings, 65, 67}};
const CalculatorDecl kRoundCross{
    .button = sButton9,
    .firstInput = sComboBox164,
    .snapshot = &kRoundCrossSnapshot,
    .calculate = sButton9Click,
    .productId = u"56",
    .productType = kRoundCrossCode,
    .picture = u"krestkrst90.jpg",
};
// The panel shares its tab with the non-standard one, so a restore also has to name the panel and
// the radio button that belong to it.
const RestoreDecl kRoundCrossRestore{.tab = &kRoundCrossTab,
                                     .calculator = &kRoundCross,
                                     .panel = PanelChoice::Standard,
                                     .radio = u"sRadioButton24"};

// Every refusal that this method makes itself stands before takeTargetRow, so refused input leaves
// the estimate untouched. The code relies on `refuse` not returning: with nothing chosen, the item
// index -1 would otherwise reach kMaterials. After that the ends are priced, the descriptive cells
// filled in, and writeCrossRow finishes the row.
void sButton9Click(Calculation& run)
{
    run.checkBan();
    const ListName ends[4] = {sComboBox160, sComboBox161, sComboBox162, sComboBox163};
    const int item = run.itemIndex(sComboBox74);
    const auto missing = [&run, &ends, item] {
        if (run.itemIndex(sComboBox164) < 0 || run.itemIndex(sComboBox165) < 0 || run.itemIndex(sComboBox166) < 0)
            return true;
        if (item < 0 || run.text(sEdit73).isEmpty() || item == kMaterialSeparator) return true;
        return std::any_of(std::begin(ends), std::end(ends), [&run](ListName l) {
            return run.itemIndex(l) < 0 || run.itemIndex(l) == kSeparator;
        });
    };
    if (missing()) run.refuse(u"Не все данные."_s);

    const QString d1Text = run[sComboBox164].text(), d2Text = run[sComboBox165].text(),
                  d3Text = run[sComboBox166].text();
    const double d1 = run.number(sComboBox164), d2 = run.number(sComboBox165), d3 = run.number(sComboBox166);
    // Ends 1 and 4 close the run and carry D1, end 2 carries d2 and end 3 d3. This order is also
    // that of the labels in the name.
    const std::array<CrossEnd, 4> crossEnds = {CrossEnd{run.itemIndex(ends[0]), d1Text, d1},
                                               CrossEnd{run.itemIndex(ends[1]), d2Text, d2},
                                               CrossEnd{run.itemIndex(ends[2]), d3Text, d3},
                                               CrossEnd{run.itemIndex(ends[3]), d1Text, d1}};
    if (run.limitsOn()) {
        // A branch may be as wide as the run, but not both of them: 200/200/160 passes,
        // 200/200/200 is refused. These two rules and the end checks are skipped when the limits
        // are off.
        if (d1 < d2 || d1 < d3) run.refuse(u"D1 должен быть больше d2 и d3."_s);
        if (d1 == d2 && d2 == d3) run.refuse(u"При данной конфигурации d3 должно быть меньше d2."_s);
        for (int end = 0; end < 4; ++end) checkCrossEnd(run, end + 1, crossEnds[static_cast<std::size_t>(end)]);
    }
    // A branch wider than the run has no seam with it.
    if (d2 > d1 || d3 > d1) run.refuse(u"D1 должен быть больше d2 и d3."_s);

    const CrossMaterial& m = kMaterials[item];
    // The sheet is chosen by the run's diameter, even though the branches are smaller or equal,
    // and the whole cross is made of it.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, d1);
    requireThickness(run, sheet, d1);
    run.takeTargetRow();

    // No welding rate is passed, as the catalogue cross is not charged for welding. The edge rate
    // is filled in by priceCrossEnds.
    const CrossEnds e = priceCrossEnds(run, crossEnds, {.quantity = run.text(sEdit73), .discount = run.text(sEdit74),
                                                        .thin = m.thin});
    const double s1 = roundFittingEndAllowance(d1), s2 = roundFittingEndAllowance(d2), s3 = roundFittingEndAllowance(d3);
    // The body reaches 30 mm past the wider branch on both sides: d2 = 200 and d3 = 160 give 260
    // mm.
    const double body = std::max(d2, d3) + 60;
    // The main row is fetched after the ends are priced, since the flange and seal rows they
    // produce stand before it.
    Row& row = run.mainRow();
    row.set(col::Name, u"Крестовина "_s + endLabels(e));
    row.set(col::Size1, u"Ф"_s + d1Text);
    row.set(col::Size2, u"Ф"_s + d2Text + u"xФ"_s + d3Text);
    row.set(col::Material, QString::fromUtf16(m.word));
    // The lengths shown include the end allowances: a 260 mm body with an allowance of 40 at each
    // end reads L=340, and a branch with the same allowance H2=70.
    row.set(col::Length, u"L="_s + util::genText(body + 2 * s1) + u" H2="_s + util::genText(30 + s2) + u" H3="_s
                             + util::genText(30 + s3));

    // Metres from here: the run, its two collars, the branches and the strips where they meet the run.
    const double D1 = d1 / 1000, D2 = d2 / 1000, D3 = d3 / 1000, S1 = s1 / 1000, S2 = s2 / 1000, S3 = s3 / 1000,
                 Lb = body / 1000, R = D1 / 2;
    // The root terms give the depth of the strip where a branch meets the curved run. For D1 = 0,2
    // and D2 = 0,12 the root is 0,08, the depth 0,02 and the strip 3.14 x 0,06 x 0,02 = 0,0038 m2.
    // The refusal of branches wider than D1 keeps the value under the root from going negative.
    // The factor 3.14 is part of the calculated result, so a more exact pi would shift existing
    // prices.
    const double area = 3.14 * D2 / 2 * (R - std::sqrt(R * R - D2 * D2 / 4)) + 3.14 * D1 * Lb
                        + 3.14 * D2 * (0.03 + S2) + 3.14 * D1 * 2 * S1 + 3.14 * D3 * (0.03 + S3)
                        + 3.14 * D3 / 2 * (R - std::sqrt(R * R - D3 * D3 / 4)) + e.capArea;
    const int n = run.quantity();
    // The area is that of one piece, the volume that of the whole order: a box as long as the
    // cross and as high as the run with both branches. With D1 = 0,2, a body of 0,26 and
    // allowances of 0,04 it is 0,34 x 0,2 x 0,34 = 0,023 m3 a piece. The smallest of the three
    // diameters decides the extra for small work.
    writeCrossRow(run, e,
                  {.metal = m.metal,
                   .thickness = sheet.thickness,
                   .area = area,
                   .labourCoefficient = sheet.labourCoefficient,
                   .mainDiameter = d1,
                   .sheetCoefficient = 1,
                   .smallWork = run.smallDiameterWork(std::min({d1, d2, d3})),
                   .volume = (2 * S1 + Lb) * D1 * (D1 + 0.03 + S2 + 0.03 + S3) * n});
}

}  // namespace calc::roundcrosses

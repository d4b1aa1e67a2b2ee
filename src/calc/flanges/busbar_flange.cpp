// The bus-bar flange `sTabSheet18` "Фланец из шинки": a rectangular frame of four bus-bar pieces
// joined by four corners, priced per metre of bar and per corner.
#include "calc/common/calculators.h"
#include "calc/common/connections.h"
#include "calc/common/limits.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/rails.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/flanges/controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::flanges {

namespace col = estimate::col;

namespace {

// A bar kind: the rail frame it is (purchase prices, codes and columns), its own prices of a metre of
// bar and of a corner, whether the stainless coefficient applies, and the material text.
struct Kind {
    const RailKind* rail;
    EditName barPrice;
    EditName cornerPrice;
    bool stainless;
    const char16_t* text;
};
// kindOf reaches this kind through the automatic choice alone. The list offers galvanised bar 20
// with the 95 corner, so choosing that item for a 300 mm flange prices 95 corners, where the
// automatic choice takes 65.
constexpr Kind kGalvanised20Corner65{&kRail20Corner65, set::consumableRail20GalvanisedPerMetre,
                                     set::consumableCorner65GalvanisedEach, false, u"Шин.20 Оцин."};
constexpr Kind kGalvanised20Corner95{&kRail20Corner95, set::consumableRail20GalvanisedPerMetre,
                                     set::consumableCorner95GalvanisedEach, false, u"Шин.20 Оцин."};
constexpr Kind kGalvanised30{&kRail30Corner105, set::consumableRail30GalvanisedPerMetre,
                             set::consumableCorner105GalvanisedEach, false, u"Шин.30 Оцин."};
constexpr Kind kStainless20{&kStainlessRail20Corner65, set::consumableRail20StainlessPerMetre,
                            set::consumableCorner65StainlessEach, true, u"Шин.20 Нерж."};

// The kinds the user may choose.
struct KindItem {
    const char16_t* text;
    const Kind* kind;
};
// The position in this array is the list's item index, which kindOf uses as a subscript and the
// snapshot stores under 59. Reordering the entries would change the kind that a saved row brings
// back.
constexpr KindItem kKinds[] = {
    {u"Оцин.  №20", &kGalvanised20Corner95},
    {u"Оцин.  №30", &kGalvanised30},
    {u"Нерж. №20", &kStainless20},
};
constexpr auto kKindItems = itemTexts(kKinds);

constexpr Ctl<forms::TabSheet> sTabSheet18{u"sTabSheet18"};

// The kind list and its label start disabled, and sCheckBox135Click enables them. The check box
// has an empty caption, so namedInMessages supplies the words for it.
constexpr ControlDecl kControls[] = {
    edit(sEdit88, u"Введите А, мм", u"100", {Keys::Size, {sEdit89}}, {190, 10, 100, -1}),
    edit(sEdit89, u"Введите В, мм", u"100", {Keys::Size, {sEdit90}}, {190, 40, 100, -1}),
    edit(sEdit90, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox84, sEdit91, sButton12}},
         {190, 70, 100, -1}),
    namedInMessages(u"Вид шинки", checkBox(sCheckBox135, u"", {10, 102, 20, -1})),
    disabled(label(sLabel532, u"Вид шинки", {110, 103, -1, -1})),
    disabled(list(sComboBox84, u"", kKindItems, 0, {Keys::ListText, {sEdit91, sButton12}}, {190, 100, 130, -1})),
    edit(sEdit91, u"Скидка, %", u"", {Keys::Discount, {sButton12}}, {190, 130, 100, -1}),
    button(sButton12, u"Расчет", {190, 165, 100, -1}),
    label(BusBarFlangeNote, u"Если вид шинки не выбран, оцинкованная шинка выбирается автоматически.",
          {10, 200, -1, -1}),
    image(Image66, u"flanshina.jpg", {380, 10, 240, 180}),
};

// The box under 58 stands before the list under 59, which has a meaning only when the box is
// checked.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit88},
    {56, Field::Text, sEdit89},
    {57, Field::Text, sEdit90, Mark::Quantity},
    {58, Field::Checked, sCheckBox135},
    {59, Field::ItemIndex, sComboBox84},
    {60, Field::Text, sEdit91, Mark::Discount},
};
// Restoring a row ends with "Принять" of the zinc-thickness dialog.
constexpr const char16_t* kThenClick[] = {u"TOKBottomDlg1.OKBtn"};

// The kind the user chose, or by the larger side: corner 65 up to 399 mm, corner 95 up to 999 mm,
// bar 30 up to 9000 mm; none beyond.
const Kind* kindOf(bool chosen, int item, std::int64_t larger)
{
    // A chosen kind ignores the size. An index outside the table, such as -1 for no selection,
    // gives no kind instead of reading past the array.
    if (chosen) return item >= 0 && item < static_cast<int>(std::size(kKinds)) ? kKinds[item].kind : nullptr;
    // The side arrives already rounded to whole millimetres, so the bands leave no gap: 399.4
    // becomes 399 and takes corner 65, 399.6 becomes 400 and takes corner 95.
    if (larger >= 1 && larger <= 399) return &kGalvanised20Corner65;
    if (larger >= 400 && larger <= 999) return &kGalvanised20Corner95;
    if (larger >= 1000 && larger <= 9000) return &kGalvanised30;
    return nullptr;
}

// The bar kind returns to automatic after every run, and the manual zinc thickness is off.
void finish(Calculation& run)
{
    // The list and the label are disabled here directly, so they match the cleared box without
    // relying on sCheckBox135Click.
    run[sCheckBox135].setChecked(false);
    run[sComboBox84].setEnabled(false);
    run[sLabel532].setEnabled(false);
    clearAndHideZincSwitch(run);
}

}  // namespace

const ProductTab kBusBarFlangeTab{sTabSheet18, u"sPanel34", kControls};
const Snapshot kBusBarFlangeSnapshot{kSnapshotEntries, {}, kThenClick};
const CalculatorDecl kBusBarFlange{
    .button = sButton12,
    .firstInput = sEdit88,
    .snapshot = &kBusBarFlangeSnapshot,
    .calculate = sButton12Click,
    .productId = u"65",
    .productType = estimate::product::BusBarFlange,
    .picture = u"flanshina.jpg",
    .form = {.prices = PlainForm::Gen, .areas = false, .ratios = Ratios::CostOnly},
    .fitLast = estimate::kColumnCount - 1,
    .finish = finish,
};
const RestoreDecl kBusBarFlangeRestore{.tab = &kBusBarFlangeTab, .calculator = &kBusBarFlange};

// Only the enabled state changes; the selected item stays, so checking the box again offers the
// previous kind.
void sCheckBox135Click(forms::Form& w)
{
    const bool chosen = sCheckBox135.in(w).checked();
    sComboBox84.in(w).setEnabled(chosen);
    sLabel532.in(w).setEnabled(chosen);
}

// Checks the input, picks the bar kind, prices bars and corners, adds the labour and writes the
// main row. The price is for one flange, while purchase, metres, corners and volume cover the
// whole quantity.
void sButton12Click(Calculation& run)
{
    const bool kindChosen = run.checked(sCheckBox135);
    run.checkBan();
    // The kind text is required only when the box is checked; otherwise kindOf decides by size.
    if (run.text(sEdit88).isEmpty() || run.text(sEdit89).isEmpty() || run.text(sEdit90).isEmpty()
        || (kindChosen && run[sComboBox84].text().isEmpty())) {
        run.refuse(u"Не хватает данных!!!"_s, forms::MessageKind::Error);
    }
    const double sideA = run.number(sEdit88);
    const double sideB = run.number(sEdit89);
    // This rounded side drives the price coefficients, the automatic kind and the labour alike, so
    // they cannot fall into different size bands.
    const std::int64_t larger = std::max(util::roundHalfEven(sideA), util::roundHalfEven(sideB));
    const auto k = run.priceCoefficients(static_cast<double>(larger));
    // The sides are checked unrounded, and before the target row is taken.
    checkSides(run, sideA, sideB, 100, 6000);
    run.takeTargetRow();

    const int n = run.quantity();
    const double a = sideA / 1000;
    const double b = sideB / 1000;
    // Two bars of each side per flange: 500 x 300 mm, 2 pieces, gives (0.5 + 0.3) * 2 * 2 = 3.2 m
    // of bar and 8 corners.
    const double barMetres = (a + b) * 2 * n;
    const double corners = 4.0 * n;
    Row& row = run.mainRow();

    const Kind* kind = kindOf(kindChosen, run.itemIndex(sComboBox84), larger);
    // These stay 0 when no kind fits; the row is still written, with labour as its only price and
    // cost.
    double price0 = 0, purchase = 0;
    if (kind) {
        row.set(col::Material, QString::fromUtf16(kind->text));
        writeRailColumns(row, *kind->rail, 33, barMetres, barMetres, corners);
        const double coefficient = kind->stainless ? k.stainless : k.galvanised;
        // Sum for the whole quantity; the division by n comes in the next step.
        const double bars = run.number(kind->barPrice) * barMetres + run.number(kind->cornerPrice) * corners;
        // Rounds twice, to whole units per piece before the retail factor and again after it. With
        // 1985.5 for 2 pieces and a factor of 1.5, 992.75 becomes 993, then 1489.5 becomes 1490; a
        // single rounding would give 1489.
        price0 = static_cast<double>(
            util::roundHalfEven(static_cast<double>(util::roundHalfEven(ratio(coefficient * bars, n))) * run.retail()));
        purchase = railCost(run, *kind->rail, barMetres, corners);
    }
    // Set outside the branch, so a row without a kind carries this code too.
    row.set(col::MaterialCode, u"33333333"_s);

    // The labour measure is the bar length of one flange, 1.6 m in the example above, not of the
    // order.
    const int labour = run.labourCost(u"16"_s, static_cast<double>(larger), ratio(barMetres, n), 1);
    const LabourShare l = run.labourShare(labour, n);

    row.set(col::Name, run[sTabSheet18].caption());
    row.set(col::Size1, run.text(sEdit88) + u"x"_s + run.text(sEdit89));
    row.setFixed(col::RailMetres, barMetres, 4, 2);
    row.setGen(col::Corners, corners);
    row.set(col::MaterialClass, QString::number(estimate::material::BusBarFlange));
    // Weight is counted from 0.6 per metre and 0.07 per corner: 3.2 m and 8 corners give 1.92 +
    // 0.56 = 2.48. The volume adds 30 mm to each side and takes a depth of 30 mm: 0.53 * 0.33 *
    // 0.03 * 2 = 0.010494 m3.
    run.writeMainRow({.extraWeight = kind ? 0.6 * barMetres + 0.07 * corners : 0,
                      .volume = (a + 0.03) * (b + 0.03) * 0.03 * n, .price = price0 + l.inPrice,
                      .cost = purchase + l.inCost, .labour = labour});
}

}  // namespace calc::flanges

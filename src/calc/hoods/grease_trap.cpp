// The grease trap `sTabSheet42` "Жироуловитель": a rectangular box A x B of galvanised or stainless
// sheet, priced by its area like a grille, its work doubled.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/hoods.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace col = estimate::col;

namespace {

// A material item: its metal and thickness (0: by the size, 0,5 mm up to 1200 mm, then `thicker`).
struct TrapMaterial {
    // `thicker` matters only while `thickness` is 0; an item with a fixed thickness keeps it at
    // any size.
    const char16_t* text;
    Metal metal;
    double thickness;
    double thicker = 0;
};
// The position in this table is the combo box index, which the click handler uses to pick the
// entry and the snapshot stores. Reordering or inserting in the middle would make stored indexes
// point to another material, so new items belong at the end.
constexpr TrapMaterial kMaterials[] = {
    {u"Оцин.(Авто)", Metal::Galvanised, 0, 0.7}, {u"Оцин. 0,5 мм", Metal::Galvanised, 0.5},
    {u"Оцин. 0,7 мм", Metal::Galvanised, 0.7},   {u"Нерж.(Авто)", Metal::Stainless, 0, 0.8},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Оцин. 0,45 мм", Metal::Galvanised, 0.45}, {u"Оцин. 0,55 мм", Metal::Galvanised, 0.55},
    {u"Оцин. 0,6 мм", Metal::Galvanised, 0.6},   {u"Оцин. 0,9 мм", Metal::Galvanised, 0.9},
    {u"Оцин. 1 мм", Metal::Galvanised, 1},
};
// The list texts come from the same table, so a list index and its entry can't drift apart.
constexpr auto kMaterialItems = itemTexts(kMaterials);

// Galvanised sheet by thickness: its price per m2, the work (doubled in the price) and where its
// purchase price comes from.
struct TrapSheet {
    // Compared as text with the formatted thickness, so it needs the decimal comma and no trailing
    // zeros: "0,5", not "0,50".
    const char16_t* thickness;
    EditName perM2;
    EditName work;
    PurchaseSource purchase;
};
constexpr TrapSheet kSheets[] = {
    {u"0,45", set::rectFittingGalvanised0_45PerM2, set::grilleWork0_5, fromGrid(set::galvanisedSheetPurchase, u"0,45")},
    {u"0,5", set::grilleGalvanised0_5PerM2, set::grilleWork0_5,
     fromEdit(set::galvanisedSheet0_5PurchasePerKg, u"00002075")},
    {u"0,55", set::rectFittingGalvanised0_55PerM2, set::grilleWork0_5, fromGrid(set::galvanisedSheetPurchase, u"0,55")},
    {u"0,6", set::rectFittingGalvanised0_6PerM2, set::grilleWork0_7, fromGrid(set::galvanisedSheetPurchase, u"0,6")},
    {u"0,7", set::grilleGalvanised0_7PerM2, set::grilleWork0_7,
     fromEdit(set::galvanisedSheet0_7PurchasePerKg, u"00002074")},
    {u"0,8", set::rectFittingGalvanised0_8PerM2, set::grilleWork1, fromGrid(set::galvanisedSheetPurchase, u"0,8")},
    {u"0,9", set::rectFittingGalvanised0_9PerM2, set::grilleWork1, fromGrid(set::galvanisedSheetPurchase, u"0,9")},
    {u"1", set::rectFittingGalvanised1PerM2, set::grilleWork1, fromGrid(set::galvanisedSheetPurchase, u"1")},
    {u"1,2", set::rectFittingGalvanised1_2PerM2, set::grilleWork1, fromGrid(set::galvanisedSheetPurchase, u"1,2")},
};

// Each input names the control that follows it, from side A through to the button; a new input has
// to be linked into this chain.
constexpr ControlDecl kControls[] = {
    image(Image74, u"giroulav.jpg", {10, 6, 200, 180}),
    edit(sEdit270, u"Введите А, мм", u"100", {Keys::Size, {sEdit278}}, {330, 6, 90, -1}),
    edit(sEdit278, u"Введите В, мм", u"100", {Keys::Size, {sEdit279}}, {330, 30, 90, -1}),
    edit(sEdit279, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox215}}, {330, 54, 90, -1}),
    list(sComboBox215, u"Материал", kMaterialItems, 3, {Keys::List, {sEdit280}}, {330, 78, 150, -1}),
    edit(sEdit280, u"Скидка, %", u"", {Keys::Discount, {sButton42}}, {330, 102, 90, -1}),
    button(sButton42, u"Расчет", {330, 130, 90, -1}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit270},
    {56, Field::Text, sEdit278},
    {57, Field::Text, sEdit279, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox215},
    {59, Field::Text, sEdit280, Mark::Discount},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};

}  // namespace

const ProductTab kGreaseTrapTab{u"sTabSheet42", u"sPanel61", kControls};
const CalculatorDecl kGreaseTrap{
    .button = sButton42,
    .firstInput = sEdit270,
    .snapshot = &kSnapshot,
    .calculate = sButton42Click,
    .productId = u"82",
    .productType = kGreaseTrapCode,
    .picture = u"giroulav.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kGreaseTrapRestore{.tab = &kGreaseTrapTab, .calculator = &kGreaseTrap};

// Checks the inputs, settles thickness and sheet prices, and only then takes the row and works out
// area, labour, price and cost.
void sButton42Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox215);
    for (EditName e : {sEdit270, sEdit278, sEdit279}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    // The index is -1 when nothing is selected. `refuse` has to end the run here, because the
    // index is used on `kMaterials` further down.
    if (item < 0 || item >= static_cast<int>(std::size(kMaterials))) run.refuse(u"Введены не все данные!"_s);
    const double a = run.number(sEdit270), b = run.number(sEdit278);
    checkSides(run, a, b, 100, 6000);
    // Every material clears the manual zinc thickness: the trap has thicknesses of its own.
    run[set::manualZincThickness].setChecked(false);
    // The larger side alone decides the automatic thickness and is also the size given to the
    // price coefficients and the labour cost.
    const int size = std::max(util::roundedInt(a), util::roundedInt(b));
    const TrapMaterial& m = kMaterials[item];
    // An automatic item at 1200 x 800 gets 0.5 mm; at 1201 x 800 it gets 0.7 galvanised or 0.8
    // stainless. A fixed item skips the size test.
    const double t = m.thickness != 0 ? m.thickness : size >= 1 && size <= 1200 ? 0.5 : size <= 9000 ? m.thicker : 0;
    // This text is the key for the price grid, the purchase row and `kSheets`, and is also shown
    // in the row, so its format must match all of them.
    const QString tt = util::genText(t);
    const bool stainless = m.metal == Metal::Stainless;
    // The prices and the purchase of the sheet are read before the row is begun.
    double perM2 = 0, work = 0;
    Purchase purchase;
    if (stainless) {
        perM2 = 1.9 * gridPrice(run[set::stainlessFittingPrices], tt, 1);
        // Stainless work uses one rate for every thickness, raised by its own coefficient; only
        // galvanised work follows the thickness.
        work = 2 * run.number(set::grilleWork0_6) * run.coefficients().StainlessWorkCoef;
        purchase = purchaseRow(run, set::stainlessSheetPurchase, tt);
    } else {
        const auto sheet = std::find_if(std::begin(kSheets), std::end(kSheets),
                                        [&tt](const TrapSheet& s) { return tt == QStringView(s.thickness); });
        if (sheet != std::end(kSheets)) {
            perM2 = run.number(sheet->perM2);
            work = 2 * run.number(sheet->work);
            purchase = purchaseOf(run, sheet->purchase);
        }
    }
    const double labourCoefficient = stainless ? run.number(set::stainlessPayrollCoefficient) : 1;
    run.takeTargetRow();

    const int n = run.quantity();
    const auto k = run.priceCoefficients(size);
    const double am = a / 1000, bm = b / 1000;
    // Area of one piece in m2: two faces, each side lengthened by 60 mm. For 500 x 500 that is 2 *
    // 0.56 * 0.56 = 0.6272.
    const double area = 2 * (am + 0.06) * (bm + 0.06);
    const int labour = run.labourCost(u"5"_s, size, area, labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // Sheet and work of one piece, rounded to a whole amount before the retail factor is applied.
    // The coefficient acts on the sheet alone: 0.6272 m2 at 1000 with coefficient 1 and work 200
    // gives 827.2, so 827.
    const double sheetPart = static_cast<double>(util::roundHalfEven(area * perM2 * (stainless ? k.stainless : k.galvanised) + work));
    // Labour is added after the retail factor, so it isn't marked up by it, and the result is
    // rounded again. With 827, a factor of 1.2 and a labour share of 50, the price is 1042.
    const double price = static_cast<double>(util::roundHalfEven(sheetPart * run.retail() + share.inPrice));
    const double waste = run.coefficients().WasteRectFitting;
    // Unlike the price, this covers all `n` pieces. Area in m2 times thickness in mm times 7.85 is
    // the weight in kg: 0.6272 m2 at 0.5 mm weighs about 2.46 kg, before waste. The labour share
    // isn't multiplied here, since `labourShare` was already given `n`.
    const double cost = purchase.pricePerKg * area * n * waste * 7.85 * t + share.inCost + run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    row.set(col::Name, u"Жироуловитель"_s);
    row.set(col::Size1, run.text(sEdit270) + u"x"_s + run.text(sEdit278));
    row.set(col::Material, stainless ? u"Нерж"_s : u"Оцин"_s);
    row.set(col::Thickness, tt);
    row.set(col::Length, u"35"_s);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    row.set(col::MaterialCode, purchase.materialCode);
    // Area and price go in for one piece, while volume and cost are for the whole quantity. The
    // volume takes the plain sides without the 60 mm and a depth of 0.04 m: 500 x 500 gives 0.01
    // m3 a piece.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = 7.85,
                      .volume = am * bm * 0.04 * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::hoods

// The nipple `TabSheet12` "Ниппель": a sheet band 100 mm long that joins two round ducts of diameter D.
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/zinc_thickness.h"
#include "calc/ducts/controls.h"
#include "calc/ducts/ducts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::ducts {

namespace col = estimate::col;

namespace {

// Thickness 0 leaves the sheet to be chosen by diameter; any other value is a fixed thickness in
// mm. An entry's position is the ComboBox9 index that Button6Click looks up and the snapshot keeps
// in column 57, so reordering would point stored rows at another material.
constexpr SheetMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},    {u"Нерж.(Авто.)", Metal::Stainless, 0}, {u"Сталь 2,5 мм", Metal::Steel, 2.5},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7},    {u"Сталь 1 мм", Metal::Steel, 1},       {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2},    {u"Сталь 1,5 мм", Metal::Steel, 1.5},   {u"Сталь 2 мм", Metal::Steel, 2},
    {u"Сталь 3 мм", Metal::Steel, 3},        {u"Нерж. 0,5 мм", Metal::Stainless, 0.5}, {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Нерж. 1 мм", Metal::Stainless, 1},    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2}, {u"Нерж. 1,5 мм", Metal::Stainless, 1.5},
    {u"Нерж. 2 мм", Metal::Stainless, 2},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
constexpr const char16_t* kNoConnection[] = {u"---", u"Без соединения", u"---"};

// Label17 is hidden but needed: Button6Click takes the name of the estimate row from its caption.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit14, u"Диаметр, мм", u"100", {Keys::Size, {LabeledEdit15}}, {190, 10, 100, -1}),
    edit(LabeledEdit15, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox9}}, {190, 40, 100, -1}),
    list(ComboBox9, u"Материал", kMaterialItems, 0, {Keys::List, {Edit10, Button6}}, {190, 70, 170, -1}),
    edit(Edit10, u"Скидка, %", u"", {Keys::Discount, {Button6}}, {190, 100, 100, -1}),
    button(Button6, u"Расчет", {190, 135, 100, -1}),
    hidden(label(Label17, u"Ниппель", {})),
    hidden(list(sComboBox167, u"Вид соединения 1", kNoConnection, 1, {Keys::List, {}}, {190, 170, 170, -1})),
    hidden(list(sComboBox168, u"Вид соединения 2", kNoConnection, 1, {Keys::List, {}}, {190, 200, 170, -1})),
    image(Image6, u"nipmuf.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit14},
    {56, Field::Text, LabeledEdit15, Mark::Quantity},
    {57, Field::ItemIndex, ComboBox9},
    {58, Field::Text, Edit10, Mark::Discount},
};

}  // namespace

const ProductTab kNippleTab{u"TabSheet12", u"sPanel3", kControls};
const Snapshot kNippleSnapshot{kSnapshotEntries, {ZincList::Fittings, 59, 61}};
const CalculatorDecl kNipple{
    .button = Button6,
    .firstInput = LabeledEdit14,
    .snapshot = &kNippleSnapshot,
    .calculate = Button6Click,
    .productId = u"12",
    .productType = estimate::product::Nipple,
    .picture = u"nipmuf.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kNippleRestore{.tab = &kNippleTab, .calculator = &kNipple};

// Checks the input, takes the row, chooses the sheet, then works out a price for one nipple and a
// cost for the whole quantity.
void Button6Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox9);
    // A negative item means that no material is selected. The kMaterials lookup below relies on
    // refuse not returning.
    if (run.text(LabeledEdit14).isEmpty() || run.text(LabeledEdit15).isEmpty() || item < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(LabeledEdit14);
    const auto k = run.priceCoefficients(d);
    const SheetMaterial& m = kMaterials[item];
    // The standard zinc thickness is known for 1 to 9000 mm only; the nipple has no other limit.
    const auto rounded = util::roundHalfEven(d);
    // Rounding goes half to even, so 9000.5 becomes 9000 and passes, while 0.5 becomes 0 and is
    // refused. Steel, stainless and a manual zinc thickness skip the test.
    if (m.metal == Metal::Galvanised && !run.checked(set::manualZincThickness) && (rounded < 1 || rounded > 9000)) {
        run.refuse(u"Нет стандартной толщины оцинковки для диаметра "_s + run.text(LabeledEdit14) + u" мм."_s);
    }
    // The refusals above come before the row is taken; a new input check belongs above this line
    // too.
    run.takeTargetRow();
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, d);
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    const int n = run.quantity();

    Row& row = run.mainRow();
    row.set(col::Name, run[Label17].caption());
    row.set(col::Size1, u"Ф"_s + run.text(LabeledEdit14));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    row.set(col::Length, u"100"_s);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));

    const double dm = d / 1000;
    // For a diameter of 200 mm this is 0.2 * 3.14 * 0.1 = 0.0628 m2, the area of one nipple.
    const double area = dm * 3.14 * 0.1;
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    const int labour = run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    // Both stay 0 when galvanisedPrices has no entry for the thickness text, and the price is then
    // only the labour share.
    double perM2 = 0, work = 0;
    if (m.metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->roundPerM2);
            work = run.number(g->nippleWork) * run.number(g->spigotWork);
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, m.metal);
        perM2 = gridPrice(grid, tt, 1);
        // Steel reads its work from the grid row of its thickness; stainless uses one product of
        // settings for every thickness.
        work = m.metal == Metal::Steel ? gridPrice(grid, tt, 2)
                                       : run.number(set::nippleWorkCoefficientStainless0_5)
                                             * run.number(set::branchInWork1) * run.coefficients().StainlessWorkCoef;
    }
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // The coefficient scales the sheet only, not the work. With area 0.0628, a price of 500 per
    // m2, coefficient 1 and 50 of work in all, 31.4 + 50 = 81.4 becomes 81 before the retail
    // factor is applied.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * k.of(m.metal) + work * run.smallDiameterWork(d)));
    // The labour share is added after the retail factor, so it is not marked up.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + share.inPrice));
    // Unlike the price, the cost covers all n pieces: share.inCost is added without multiplying by
    // n.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + share.inCost
                        + run.coefficients().TaxPerM2 * area * n;
    // The area is that of one piece, but the volume is for all n: diameter 200 mm and 10 pieces
    // give 0.2 * 0.2 * 0.1 * 10 = 0.04 m3.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .volume = dm * dm * 0.1 * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::ducts

// The round grille `TabSheet30` "Решетка круглая": a disc of diameter D with a rim, with a star
// connection, none, or a rubber seal (a hidden row of its own).
#include "calc/common/accessory_rows.h"
#include "calc/common/calculators.h"
#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/controls.h"
#include "calc/grilles/grille_materials.h"
#include "calc/grilles/grilles.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

namespace col = estimate::col;

namespace {

// A material: thickness (0: by the diameter), the minimum D and whether it is thin (a seal and the
// star fit it).
struct Material {
    const char16_t* text;
    Metal metal;
    double thickness;
    int minimum;
    // For the automatic stainless, item 1, this flag is not used: its thickness is known only
    // after the sheet is chosen.
    bool thin;
};
using M = Metal;
// The position in this table is the list's item index, which the snapshot stores in column 57, and
// `sButton14Click` tests for item 1. Moving or inserting an entry would change the material of
// saved rows.
constexpr Material kMaterials[] = {
    {u"Оцинковка", M::Galvanised, 0, 60, true},     {u"Нерж.(Авто.)", M::Stainless, 0, 60, true},
    {u"Нерж. 0,5 мм", M::Stainless, 0.5, 60, true}, {u"Нерж. 0,8 мм", M::Stainless, 0.8, 60, true},
    {u"Нерж. 1 мм", M::Stainless, 1, 60, true},     {u"Нерж. 1,2 мм", M::Stainless, 1.2, 60, false},
    {u"Нерж. 1,5 мм", M::Stainless, 1.5, 130, false}, {u"Нерж. 2 мм", M::Stainless, 2, 130, false},
    {u"Сталь 2,5 мм", M::Steel, 2.5, 60, true},     {u"Сталь 0,7 мм", M::Steel, 0.7, 60, true},
    {u"Сталь 0,8 мм", M::Steel, 0.8, 60, true},     {u"Сталь 1 мм", M::Steel, 1, 60, true},
    {u"Сталь 1,2 мм", M::Steel, 1.2, 60, false},    {u"Сталь 1,5 мм", M::Steel, 1.5, 130, false},
    {u"Сталь 2 мм", M::Steel, 2, 130, false},       {u"Сталь 3 мм", M::Steel, 3, 130, false},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The connections: the label each gives the name of a thin grille (a thick one has none).
enum class Seal { Star, None, Rubber };
struct Connection {
    const char16_t* text;
    Seal seal;
    const char16_t* label;
};
// The order is fixed here too: the index is saved in column 64, the restore falls back to 0 and
// the list starts at 1.
constexpr Connection kConnections[] = {
    {u"Стандартный(Звезд.)", Seal::Star, u"зв."},
    {u"Без соединения", Seal::None, u"-"},
    {u"Рез. уплотнитель", Seal::Rubber, u"упл."},
};
constexpr auto kConnectionItems = itemTexts(kConnections);

// The hidden label is not decoration: its caption begins the name written to the estimate row.
constexpr ControlDecl kControls[] = {
    edit(sEdit92, u"Диаметр, мм", u"100", {Keys::Size, {sEdit93}}, {190, 10, 100, -1}),
    edit(sEdit93, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox85}}, {190, 40, 100, -1}),
    list(sComboBox85, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit94, sButton14}}, {190, 70, 170, -1}),
    edit(sEdit94, u"Скидка, %", u"", {Keys::Discount, {sButton14}}, {190, 100, 100, -1}),
    list(sComboBox170, u"Вид соединения", kConnectionItems, 1, {Keys::List, {}}, {190, 130, 170, -1}),
    button(sButton14, u"Расчет", {190, 165, 100, -1}),
    hidden(label(sLabel230, u"Решетка жалюзийная", {})),
    image(Image67, u"reshkr.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit92},
    {56, Field::Text, sEdit93, Mark::Quantity},
    {57, Field::ItemIndex, sComboBox85},
    {58, Field::Text, sEdit94, Mark::Discount},
    {64, Field::ItemIndex, sComboBox170},
};

}  // namespace

const ProductTab kRoundGrilleTab{u"TabSheet30", u"sPanel35", kControls};
const Snapshot kRoundGrilleSnapshot{kSnapshotEntries, {ZincList::Fittings, 59, 61}};
const CalculatorDecl kRoundGrille{
    .button = sButton14,
    .firstInput = sEdit92,
    .snapshot = &kRoundGrilleSnapshot,
    .calculate = sButton14Click,
    .productId = u"47",
    .productType = 10042,
    .picture = u"reshkr.jpg",
    .form = {.prices = PlainForm::Gen},
};
// Older rows have no connection column: the standard star connection.
constexpr RestoreOverride kRestoreOverrides[] = {{64, RestoreRule::FallbackWhenEmpty, u"0"}};
const RestoreDecl kRoundGrilleRestore{.tab = &kRoundGrilleTab, .calculator = &kRoundGrille, .overrides = kRestoreOverrides};

// Reads and checks the input, takes the row, chooses the sheet, adds the seal row if one applies,
// then prices and writes the main row. Area, labour and price are for one piece, while cost and
// volume cover all n.
void sButton14Click(Calculation& run)
{
    const int item = run.itemIndex(sComboBox85);
    const int connectionItem = run.itemIndex(sComboBox170);
    run.checkBan();
    // An empty material selection must be refused here, since `item` indexes `kMaterials` below. A
    // missing connection is let through and counts as none.
    if (run.text(sEdit92).isEmpty() || run.text(sEdit93).isEmpty() || item < 0) run.refuse(u"Не все данные."_s);
    const double diameter = run.number(sEdit92);
    const auto k = run.priceCoefficients(diameter);
    const Material& m = kMaterials[item];
    const Seal seal = connectionItem >= 0 ? kConnections[connectionItem].seal : Seal::None;
    // With the limits switched off, none of these diameter checks applies.
    if (run.limitsOn()) {
        // The minimum belongs to the material: D 100 passes for steel 1.2 mm (60) but is refused
        // for steel 1.5 mm (130).
        if (diameter < m.minimum) {
            run.refuse(m.minimum == 60 ? u"Минимальный диаметр 60 мм."_s
                                       : u"Минимальный диаметр "_s + util::genText(m.minimum) + u" мм."_s);
        }
        if (diameter > 3000) run.refuse(u"Максимальный диаметр "_s + util::genText(3000) + u" мм."_s);
        if (seal == Seal::Rubber && diameter < run.number(set::rubberSealMinDiameter)) {
            run.refuse(u"Минимальный диаметр Резинового уплотнения "_s + run.text(set::rubberSealMinDiameter)
                       + u" мм."_s);
        }
    }
    // Taken after the input and limit checks, so a diameter refused above claims no row.
    run.takeTargetRow();

    checkGalvanisedPurchases(run);
    // D 315 gives 0.06 m, 630 gives 0.08 and 1000 gives 0.1. Above 1600 mm the rim is 0, and the
    // area below is the disc alone.
    const double h = rimHeight(diameter, 10, 1600);

    // Material and thickness; the automatic stainless is thin up to 1 mm.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, diameter);
    const double t = sheet.thickness;
    // Item 1 is judged by the thickness just chosen, the others by their table flag. The result
    // decides both the seal row and the label in the name.
    const bool thin = item == 1 ? t <= 1.0 : m.thin;
    const int n = run.quantity();

    // The rubber seal row, for the thin materials only.
    SealPrice sealPrice;
    // Quantity and discount go over as typed, so the seal's row follows those of the grille.
    // Without a seal, `sealPrice` keeps its defaults in the sums below.
    if (seal == Seal::Rubber && thin) sealPrice = AddRubberSealLine(run, run.text(sEdit92), run.text(sEdit93), run.text(sEdit94));

    const double smallWork = run.smallDiameterWork(diameter);
    // A thick grille is named with "-" even when the star or the seal is selected.
    const QString connectionLabel = thin && connectionItem >= 0 ? QString::fromUtf16(kConnections[connectionItem].label) : u"-"_s;
    // Metres from here on. D 200 with a 0.06 rim: the disc is 3.14 x 0.1025 x 0.1025 = 0.0330 and
    // the rim 3.14 x 0.2 x 0.06 = 0.0377, together about 0.0707 m2 a piece.
    const double d = diameter / 1000;

    // Geometry: the disc with a 5 mm allowance and the rim.
    const double area = 3.14 * ((d + 0.005) / 2) * ((d + 0.005) / 2) + 3.14 * d * h;
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);

    // Labour is per piece; `labourShare` then takes n and yields one part for the price and one
    // for the cost.
    const int labour = sealPrice.labourPerPiece + run.labourCost(u"6"_s, diameter, area, sheet.labourCoefficient);
    const LabourShare l = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    // Turns false only for a galvanised thickness missing from the price table. Price and cost
    // then both stay 0, leaving out even the seal and the labour, but the row is still written.
    bool priced = true;
    double perM2 = 0, work = 0, coefficient = k.galvanised;
    Purchase purchase;
    if (m.metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(tt);
        priced = g != nullptr;
        if (g) {
            work = run.number(g->grilleWork);
            perM2 = run.number(g->roundPerM2);
            purchase = galvanisedPurchase(run, tt);
        }
    } else {
        // The face price is 1.9 times the sheet's grid price, the same factor as in the louvre
        // grille's `sheetPrices`; the two should change together.
        perM2 = gridPrice(fittingsPriceGrid(run, m.metal), tt, 1) * 1.9;
        work = run.number(m.metal == Metal::Stainless ? set::grilleWork0_6 : set::roundFittingWork0_9To1);
        purchase = sheetPurchase(run, m.metal, tt);
        coefficient = k.of(m.metal);
    }
    double price = 0, cost = 0;
    if (priced) {
        // Rounded to a whole number before the retail factor and again after it, so merging the
        // steps can change the price. A sum of 812.5 becomes 812; with a retail factor of 1.3 and
        // labour of 40 that is 1095.6, so 1096. The seal is inside the retail factor, the labour
        // outside.
        const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + work * smallWork + sealPrice.unitPrice));
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + l.inPrice));
        // For all pieces and unrounded. The seal's and labour's costs are added without n, unlike
        // the sheet and the tax. Thickness stays in mm here, although the area is in m2.
        cost = purchase.pricePerKg * area * n * waste * density * t + sealPrice.cost + l.inCost
               + run.coefficients().TaxPerM2 * area * n;
    }

    Row& row = run.mainRow();
    row.set(col::Name, run[sLabel230].caption() + u" "_s + connectionLabel);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit92));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    // Stays unwritten when no purchase was found, as with an unpriced galvanised thickness.
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // The volume is a square box with 10 mm added to D and 5 mm to the rim: D 200 with a 0.06 rim
    // gives 0.21 x 0.21 x 0.065, about 0.00287 m3 a piece, times n.
    run.writeMainRow({.area = area, .waste = waste, .thickness = t, .density = density,
                      .volume = (d + 0.01) * (d + 0.01) * (h + 0.005) * n, .price = price, .cost = cost,
                      .labour = labour});
}

}  // namespace calc::grilles

// The adjustable grille `sTabSheet43` "Регулируемая решетка": a rectangular grille A x B with a
// spigot of length L behind it (none at L = 0) and one connection on the spigot's end.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/metal.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/common/settings_texts.h"
#include "calc/grilles/controls.h"
#include "calc/grilles/grille_connection.h"
#include "calc/grilles/grille_materials.h"
#include "calc/grilles/grilles.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::grilles {

namespace col = estimate::col;

namespace {

// The spigot's connections, with a shorter separator line.
constexpr std::array<const char16_t*, 19> kConnections = [] {
    // Only the text at index 3 changes, so item indexes still line up with kRectConnections, which
    // sButton43Click reads with the selected index.
    auto items = kRectConnectionItems;
    items[3] = u"---------";
    return items;
}();

constexpr Ctl<forms::TabSheet> sTabSheet43{u"sTabSheet43"};

constexpr ControlDecl kControls[] = {
    edit(sEdit281, u"Введите А, мм", u"100", {Keys::Size, {sEdit282}}, {190, 6, 100, -1}),
    edit(sEdit282, u"Введите В, мм", u"100", {Keys::Size, {sEdit286}}, {190, 34, 100, -1}),
    edit(sEdit286, u"Введите L, мм", u"0", {Keys::Digits, {sEdit283}}, {190, 62, 100, -1}),
    edit(sEdit283, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox216}}, {190, 90, 100, -1}),
    list(sComboBox216, u"Материал", kGrilleMaterialItems, 0, {Keys::List, {sEdit284}}, {190, 118, 170, -1}),
    edit(sEdit284, u"Скидка, %", u"", {Keys::Discount, {sButton43}}, {190, 146, 100, -1}),
    list(sComboBox217, u"На патрубке 1", kConnections, 1, {Keys::List, {}}, {190, 174, 170, -1}),
    button(sButton43, u"Расчет", {190, 206, 100, -1}),
    image(Image75, u"reshreg.jpg", {380, 6, 240, 180}),
};

// Slots 65 and 66 are named again in kRestoreOverrides, so a renumbered slot has to change in both
// places.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit281},
    {56, Field::Text, sEdit282},
    {57, Field::Text, sEdit283, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox216},
    {59, Field::Text, sEdit284, Mark::Discount},
    {65, Field::Text, sEdit286},
    {66, Field::ItemIndex, sComboBox217},
};

// The work prices of every fittings-grid row of that thickness, summed.
double gridWork(const forms::StringGrid& grid, const QString& thicknessText)
{
    // Row 0 is skipped and column 0 is compared as text, so the thickness must be spelled as the
    // grid spells it. Two matching rows of 5 and 7 give 12; no match gives 0.
    double work = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == thicknessText) work += settingCell(grid, 2, r);
    }
    return work;
}

}  // namespace

const ProductTab kAdjustableGrilleTab{sTabSheet43, u"sPanel62", kControls};
const Snapshot kAdjustableGrilleSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};
const CalculatorDecl kAdjustableGrille{
    .button = sButton43,
    .firstInput = sEdit281,
    .snapshot = &kAdjustableGrilleSnapshot,
    .calculate = sButton43Click,
    .productId = u"83",
    .productType = 10056,
    .picture = u"reshreg.jpg",
    .form = {.prices = PlainForm::Gen},
};
// Older rows: no spigot (L "0") and no connection on it.
constexpr RestoreOverride kRestoreOverrides[] = {
    {65, RestoreRule::FallbackWhenEmpty, u"0"},
    {66, RestoreRule::FallbackWhenEmpty, u"1"},
};
const RestoreDecl kAdjustableGrilleRestore{
    .tab = &kAdjustableGrilleTab,
    .calculator = &kAdjustableGrille,
    .overrides = kRestoreOverrides,
};

// Checks the input, picks the sheet, prices the connection and then the grille, and fills the main
// row. The price is for one piece, while the cost, rails, corners and volume are for the whole
// quantity, so each amount must be brought to the right basis before it is added.
void sButton43Click(Calculation& run)
{
    // Held by reference because the selection may be moved to index 1 below; the index is read
    // afresh at each use for the same reason.
    forms::ComboBox& connections = run[sComboBox217];
    const int materialItem = run.itemIndex(sComboBox216);
    run.checkBan();
    // The order matters: both indexes are known to be non-negative before the connection's index
    // picks an entry of kRectConnections. A chosen separator line counts as missing data.
    if (run.text(sEdit281).isEmpty() || run.text(sEdit282).isEmpty() || run.text(sEdit283).isEmpty()
        || run.text(sEdit286).isEmpty() || materialItem < 0 || connections.itemIndex() < 0
        || kRectConnections[connections.itemIndex()].end == RectEnd::Separator || connections.text() == u"---"_s) {
        run.refuse(u"Введены не все данные!"_s);
    }
    // Without a spigot there is nothing to connect.
    if (run.text(sEdit286) == u"0"_s) connections.setItemIndex(1);  // "Без соединения"

    checkGalvanisedPurchases(run);
    checkRailPurchases(run);
    double a = run.number(sEdit281);
    double b = run.number(sEdit282);
    const double length = run.number(sEdit286);
    // The larger side alone drives the coefficients, the sheet and the labour, so 400 x 200 and
    // 200 x 400 share the size 400.
    const int size = util::roundedInt(std::max(a, b));
    const auto k = run.priceCoefficients(size);

    // Material before the limits: a non-galvanised item unticks the manual zinc thickness even when
    // the run stops there.
    const GrilleMaterial& m = kGrilleMaterials[materialItem];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;

    checkSides(run, a, b, 100, 6000);
    // L = 0 passes as a grille without a spigot; with the limits on, 20 is refused and 30 goes
    // through.
    if (run.limitsOn() && length > 0 && length < 30) run.refuse(u"Минимальный размер L = 0 мм или L = 30 мм."_s);
    run.takeTargetRow();

    // The flange must fit round the sheet, so each side grows by two thicknesses and 2 mm. This
    // needs a and b still in millimetres: 400 with 0.7 mm sheet gives 403.4, rounded to 403.
    const double flangeA = static_cast<double>(util::roundHalfEven(2 * t + a + 2));
    const double flangeB = static_cast<double>(util::roundHalfEven(2 * t + b + 2));
    const int n = run.quantity();
    // From here the sides are in metres, while L and the thickness stay in millimetres; formulas
    // below divide L by 1000 themselves.
    a /= 1000;
    b /= 1000;

    ConnectionPrice c;
    if (length != 0) {
        // The perimeter is in metres over all pieces: 400 x 200 and 3 pieces give 2 * 0.66 * 3 =
        // 3.96. writeGrilleRails repeats this formula, so the two must change together.
        c = priceGrilleConnection(run, kRectConnections[connections.itemIndex()], 2 * (a + b + 0.06) * n,
                                  {a, b, size, t, m.metal == Metal::Stainless, flangeA, flangeB, run.text(sEdit283),
                                   run.text(sEdit284)});
    }

    // Geometry: the face counted twice with its allowance, and the spigot.
    const double area = 2 * (a + 0.08) * (b + 0.08) + 2 * (a + b) * length / 1000;
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(m.metal);

    // Labour is counted per piece. The rails cover the whole quantity and are divided by n, while
    // the flange already brings its labour per piece.
    const int labour = c.flange.labourPerPiece + run.labourCost(u"16"_s, size, c.rails / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare l = run.labourShare(labour, n);

    // Price and cost.
    const QString tt = util::genText(t);
    // When no galvanised prices are found for the thickness, both stay 0 and the row is still
    // written.
    double price = 0, cost = 0;
    Purchase purchase;
    bool priced = true;
    // The rail price covers the whole quantity, hence the division; the flanged edge is already an
    // amount per piece.
    double perM2 = 0, work = 0, coefficient = k.galvanised, extras = c.price / n + c.flangedEdge;
    if (m.metal == Metal::Galvanised) {
        const GalvanisedGrille g = galvanisedGrille(run, tt);
        priced = g.found;
        perM2 = g.grillePrice;
        work = g.grilleWork + (length != 0 ? g.spigotWork : 0);
        purchase = g.purchase;
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, m.metal);
        perM2 = gridPrice(grid, tt, 1) * 1.9;
        // The black-steel work price counts once for the grille and once more for a spigot.
        work = m.metal == Metal::Stainless ? ((length != 0 ? gridWork(grid, tt) : 0) + run.number(set::grilleWork0_6))
                                                 * run.coefficients().StainlessWorkCoef
                                           : gridWork(grid, tt) * (length != 0 ? 2 : 1);
        purchase = sheetPurchase(run, m.metal, tt);
        coefficient = k.of(m.metal);
        extras += c.welding;
    }
    if (priced) {
        // A 400 x 200 grille with L = 100 has an area of 2 * 0.48 * 0.28 + 2 * 0.6 * 0.1 = 0.3888.
        // The base price is rounded before the retail factor and the result once more, so merging
        // the two steps would shift prices. The flange and the labour share are added after the
        // factor and are not multiplied by it.
        const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + work + extras));
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + c.flange.unitPrice + l.inPrice));
        // The sheet and the tax are multiplied by n, but the connection's costs are not: the rails
        // were priced over the total perimeter and the flange was run with the full quantity.
        cost = purchase.pricePerKg * area * n * waste * density * t + c.cost + c.flange.cost + l.inCost
               + run.coefficients().TaxPerM2 * area * n;
    }

    Row& row = run.mainRow();
    row.set(col::Name, run[sTabSheet43].caption() + u" "_s + c.label.value_or(QString()));
    row.set(col::Size1, run.text(sEdit281) + u"x"_s + run.text(sEdit282));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Steel ? u""_s : u"."_s));
    row.set(col::Thickness, tt);
    row.set(col::Length, length != 0 ? util::genText(length) : QString());
    row.setFixed(col::RailMetres, c.rails, 4, 2);
    row.set(col::Corners, QString::number(c.corners));
    c.angles.write(row, true);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    writeGrilleRails(row, c, a, b, n);
    // The volume adds 0.01 m to the depth, so a grille without a spigot still takes up space: 400
    // x 200 gives 0.48 * 0.28 * 0.01 = 0.001344 per piece.
    run.writeMainRow({.area = area, .waste = waste, .thickness = t, .density = density,
                      .extraWeight = 0.6 * c.rails + c.flange.weight + 0.07 * c.corners,
                      .volume = (a + 0.08) * (b + 0.08) * (length / 1000 + 0.01) * n, .price = price, .cost = cost,
                      .labour = labour});
}

}  // namespace calc::grilles

// The adjustable grille `sTabSheet43` "Регулируемая решетка": a rectangular grille A x B with a
// spigot of length L behind it (none at L = 0) and one connection on the spigot's end.
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/grille_connection.h"
#include "calc/grilles/grille_materials.h"
#include "calc/grilles/grilles.h"
#include "calc/grilles/sheet_prices.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::grilles {

namespace col = estimate::col;

namespace {

constexpr std::array<const char16_t*, 19> kConnections = {
    u"Шинка(по умолч.)",  u"Без соединения",      u"Отбортовка",         u"---------",        u"Шина 20 оц.",
    u"Шина 30 оц.",       u"Шина 20 нер.",        u"Уголок 25х25",       u"Уголок 32х32",     u"Уголок 45х45",
    u"Уголок 40х40",      u"Флан.(по умолч.)",    u"Флан.(Сталь 2 мм)",  u"Флан.(Сталь 3 мм)", u"Флан.(Сталь 4 мм)",
    u"Флан.(Сталь 5 мм)", u"Флан.(Нерж. 1,2 мм)", u"Флан.(Нерж. 2 мм)", u"Флан.(Нерж. 3 мм)",
};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit281", u"Введите А, мм", u"100", {Keys::Size, {u"sEdit282"}}, {190, 10, 100, -1}),
    edit(u"sEdit282", u"Введите В, мм", u"100", {Keys::Size, {u"sEdit286"}}, {190, 40, 100, -1}),
    edit(u"sEdit286", u"Введите L, мм", u"0", {Keys::Digits, {u"sEdit283"}}, {190, 70, 100, -1}),
    edit(u"sEdit283", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox216"}}, {190, 100, 100, -1}),
    list(u"sComboBox216", u"Материал", kMaterialItems, 0, {Keys::List, {u"sEdit284"}}, {190, 130, 170, -1}),
    edit(u"sEdit284", u"Скидка, %", u"", {Keys::Discount, {u"sButton43"}}, {190, 160, 100, -1}),
    list(u"sComboBox217", u"На патрубке 1", kConnections, 1, {Keys::List, {}}, {190, 190, 170, -1}),
    button(u"sButton43", u"Расчет", {190, 225, 100, -1}),
    image(u"Image75", u"reshreg.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit281"},
    {56, Field::Text, u"sEdit282"},
    {57, Field::Text, u"sEdit283", Mark::Quantity},
    {58, Field::ItemIndex, u"sComboBox216"},
    {59, Field::Text, u"sEdit284", Mark::Discount},
    {65, Field::Text, u"sEdit286"},
    {66, Field::ItemIndex, u"sComboBox217"},
};

// The work prices of every fittings-grid row of that thickness, summed.
double gridWork(const forms::StringGrid& grid, const QString& thicknessText)
{
    double work = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == thicknessText) work += util::toFloat(grid.cell(2, r));
    }
    return work;
}

}  // namespace

const ProductTab kAdjustableGrilleTab{u"sTabSheet43", u"sPanel62", kControls};
const Snapshot kAdjustableGrilleSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};
const CalculatorDecl kAdjustableGrille{u"sButton43", u"sEdit281", &kAdjustableGrilleSnapshot, {}, sButton43Click};
// Older rows: no spigot (L "0") and no connection on it.
constexpr RestoreOverride kRestoreOverrides[] = {
    {65, RestoreRule::FallbackWhenEmpty, u"0"},
    {66, RestoreRule::FallbackWhenEmpty, u"1"},
};
const RestoreDecl kAdjustableGrilleRestore{10056, &kAdjustableGrilleTab, &kAdjustableGrille, PanelChoice::Single, nullptr,
                                           kRestoreOverrides};

void sButton43Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    forms::ComboBox& connections = w.combo(u"sComboBox217"_s);
    const int materialItem = w.combo(u"sComboBox216"_s).itemIndex();
    run.checkBan(u"83"_s);
    if (run.text(u"sEdit281"_s).isEmpty() || run.text(u"sEdit282"_s).isEmpty() || run.text(u"sEdit283"_s).isEmpty()
        || run.text(u"sEdit286"_s).isEmpty() || materialItem < 0 || connections.itemIndex() < 0
        || connections.itemIndex() == Separator || connections.text() == u"---"_s) {
        run.refuse(u"Введены не все данные!"_s);
    }
    // Without a spigot there is nothing to connect.
    if (run.text(u"sEdit286"_s) == u"0"_s) connections.setItemIndex(NoConnection);

    for (const char* name : {"l055", "l06", "l07", "ll1", "sh20", "sh30", "ug200", "ug201", "ug30"}) {
        run.number(QLatin1String(name));
    }
    double a = run.number(u"sEdit281"_s);
    double b = run.number(u"sEdit282"_s);
    const double length = run.number(u"sEdit286"_s);
    const int size = static_cast<int>(util::roundHalfEven(std::max(a, b)));
    const auto k = run.priceCoefficients(u"83"_s, size);

    // Material before the limits: a non-galvanised item unticks the manual zinc thickness even when
    // the run stops there.
    const Material& m = kMaterials[materialItem];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;
    const double labourCoefficient = sheet.labourCoefficient;

    if (run.limitsOn()) {
        if (a < 100 || b < 100) run.refuse(u"Минимальный размер A,B "_s + util::genText(100) + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B "_s + util::genText(6000) + u" мм."_s);
        if (length > 0 && length < 30) run.refuse(u"Минимальный размер L = 0 мм или L = 30 мм."_s);
    }
    run.takeTargetRow();

    const double flangeA = static_cast<double>(util::roundHalfEven(2 * t + a + 2));
    const double flangeB = static_cast<double>(util::roundHalfEven(2 * t + b + 2));
    const int n = util::toInt(run.text(u"sEdit283"_s));
    a /= 1000;
    b /= 1000;

    ConnectionPrice c;
    if (length != 0) {
        c = priceGrilleConnection(run, connections.itemIndex(), 2 * (a + b + 0.06) * n,
                                  {a, b, size, t, m.metal == Metal::Stainless, flangeA, flangeB, run.text(u"sEdit283"_s),
                                   run.text(u"sEdit284"_s)});
    }

    // Geometry: the face counted twice with its allowance, and the spigot.
    const double area = 2 * (a + 0.08) * (b + 0.08) + 2 * (a + b) * length / 1000;
    const double waste = w.coefficients.WasteRectFitting;
    const double density = sheetDensity(m.metal);
    Row& row = run.mainRow();
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, area * n, 4, 3);
    row.setFixed(col::AreaActual, area * n * waste, 4, 3);
    row.set(col::Volume, volumeText((a + 0.08) * (b + 0.08) * (length / 1000 + 0.01) * n));
    row.setFixed(col::NetWeight, t * area * n * density, 8, 3);
    row.setFixed(col::ActualWeight, t * area * n * waste * density, 8, 3);
    row.setFixed(col::TotalWeight, row.number(col::NetWeight) + 0.6 * c.rails + c.flange.weight + 0.07 * c.corners, 8, 3);

    const int labour = c.flange.labourPerPiece + run.labourCost(u"16"_s, size, c.rails / n, 1)
                       + run.labourCost(u"5"_s, size, area, labourCoefficient);
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;

    // Price and cost.
    const QString tt = util::genText(t);
    double price = 0, cost = 0;
    Purchase purchase;
    bool priced = true;
    double perM2 = 0, work = 0, coefficient = k.galvanised, extras = c.price / n + c.flangedEdge;
    if (m.metal == Metal::Galvanised) {
        const GalvanisedGrillePrices g = galvanisedGrillePrices(run, tt);
        priced = g.found;
        perM2 = g.grillePrice;
        work = g.grilleWork + (length != 0 ? g.spigotWork : 0);
        purchase = g.purchase;
    } else if (m.metal == Metal::Stainless) {
        const forms::StringGrid& grid = w.grid(u"TabStNerFas"_s);
        perM2 = gridPrice(grid, tt, 1) * 1.9;
        work = ((length != 0 ? gridWork(grid, tt) : 0) + run.number(u"sEdit39"_s)) * w.coefficients.StainlessWorkCoef;
        purchase = purchaseRow(w.grid(u"TabMatNer"_s), tt);
        coefficient = k.stainless;
        extras += c.welding;
    } else {
        // The black-steel work price counts once for the grille and once more for a spigot.
        const forms::StringGrid& grid = w.grid(u"TabStStFas"_s);
        perM2 = gridPrice(grid, tt, 1) * 1.9;
        work = gridWork(grid, tt) * (length != 0 ? 2 : 1);
        purchase = purchaseRow(w.grid(u"TabMatSt"_s), tt);
        coefficient = k.steel;
        extras += c.welding;
    }
    if (priced) {
        const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + work + extras));
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + c.flange.unitPrice + labourInPrice));
        cost = purchase.pricePerKg * area * n * waste * density * t + c.cost + c.flange.cost + labourInCost
               + w.coefficients.TaxPerM2 * area * n;
    }

    row.set(col::Name, w.tabSheet(u"sTabSheet43"_s).caption() + u" "_s + c.label.value_or(QString()));
    row.set(col::Size1, run.text(u"sEdit281"_s) + u"x"_s + run.text(u"sEdit282"_s));
    row.set(col::Material, m.metal == Metal::Galvanised ? u"Оцин."_s : m.metal == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s);
    row.set(col::Thickness, tt);
    row.set(col::Quantity, run.text(u"sEdit283"_s));
    row.set(col::Unit, u"шт."_s);
    row.set(col::Length, length != 0 ? util::genText(length) : QString());
    row.setFixed(col::RailMetres, c.rails, 4, 2);
    row.set(col::Corners, QString::number(c.corners));
    writeAngleColumns(row, c);
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, price * n);
    writeSaleColumns(row, {price, n, run.text(u"sEdit284"_s), cost, labour, area * n, PlainForm::Gen}, w.coefficients.VatPercent);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    row.set(col::ProductType, u"10056"_s);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    writeRailColumns(row, c, a, b, n);
    row.set(col::Picture, u"reshreg.jpg"_s);
    run.writeSnapshot(kAdjustableGrilleSnapshot);
    run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace calc::grilles

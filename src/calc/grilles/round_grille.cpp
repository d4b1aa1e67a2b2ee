// The round grille `TabSheet30` "Решетка круглая": a disc of diameter D with a rim, with a star
// connection, none, or a rubber seal (a hidden row of its own).
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/grilles.h"
#include "calc/grilles/sheet_prices.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

namespace col = estimate::col;

namespace {

constexpr const char16_t* kMaterialItems[] = {
    u"Оцинковка",    u"Нерж.(Авто.)", u"Нерж. 0,5 мм", u"Нерж. 0,8 мм", u"Нерж. 1 мм",   u"Нерж. 1,2 мм",
    u"Нерж. 1,5 мм", u"Нерж. 2 мм",   u"Сталь 2,5 мм", u"Сталь 0,7 мм", u"Сталь 0,8 мм", u"Сталь 1 мм",
    u"Сталь 1,2 мм", u"Сталь 1,5 мм", u"Сталь 2 мм",   u"Сталь 3 мм",
};
constexpr const char16_t* kConnections[] = {u"Стандартный(Звезд.)", u"Без соединения", u"Рез. уплотнитель"};
enum Connection { Star = 0, NoSeal = 1, RubberSeal = 2 };

constexpr ControlDecl kControls[] = {
    edit(u"sEdit92", u"Диаметр, мм", u"100", {Keys::Size, {u"sEdit93"}}, {190, 10, 100, -1}),
    edit(u"sEdit93", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox85"}}, {190, 40, 100, -1}),
    list(u"sComboBox85", u"Материал", kMaterialItems, 0, {Keys::List, {u"sEdit94", u"sButton14"}}, {190, 70, 170, -1}),
    edit(u"sEdit94", u"Скидка, %", u"", {Keys::Discount, {u"sButton14"}}, {190, 100, 100, -1}),
    list(u"sComboBox170", u"Вид соединения", kConnections, 1, {Keys::List, {}}, {190, 130, 170, -1}),
    button(u"sButton14", u"Расчет", {190, 165, 100, -1}),
    hidden(label(u"sLabel230", u"Решетка жалюзийная", {})),
    image(u"Image67", u"reshkr.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit92"},
    {56, Field::Text, u"sEdit93", Mark::Quantity},
    {57, Field::ItemIndex, u"sComboBox85"},
    {58, Field::Text, u"sEdit94", Mark::Discount},
    {64, Field::ItemIndex, u"sComboBox170"},
};

// A material: thickness (0: by the diameter), the minimum D and whether it is thin (a seal and the
// star fit it).
struct Material {
    Metal metal;
    double thickness;
    int minimum;
    bool thin;
};
using M = Metal;
constexpr Material kMaterials[] = {
    {M::Galvanised, 0, 60, true},    {M::Stainless, 0, 60, true},     {M::Stainless, 0.5, 60, true},
    {M::Stainless, 0.8, 60, true},   {M::Stainless, 1, 60, true},     {M::Stainless, 1.2, 60, false},
    {M::Stainless, 1.5, 130, false}, {M::Stainless, 2, 130, false},   {M::Steel, 2.5, 60, true},
    {M::Steel, 0.7, 60, true},       {M::Steel, 0.8, 60, true},       {M::Steel, 1, 60, true},
    {M::Steel, 1.2, 60, false},      {M::Steel, 1.5, 130, false},     {M::Steel, 2, 130, false},
    {M::Steel, 3, 130, false},
};

// Galvanised work price and price per m2 by thickness text.
constexpr std::array<const char16_t*, 3> kGalvanised[] = {
    {u"0,45", u"sEdit36", u"LabeledEdit123"}, {u"0,55", u"sEdit36", u"LabeledEdit121"},
    {u"0,5", u"sEdit36", u"LabeledEdit118"},  {u"0,6", u"sEdit37", u"sEdit556"},
    {u"0,7", u"sEdit37", u"LabeledEdit120"},  {u"0,9", u"sEdit38", u"sEdit557"},
    {u"1", u"sEdit38", u"LabeledEdit122"},    {u"0,8", u"sEdit38", u"sEdit571"},
    {u"1,2", u"sEdit38", u"sEdit572"},
};

}  // namespace

const ProductTab kRoundGrilleTab{u"TabSheet30", u"sPanel35", kControls};
const Snapshot kRoundGrilleSnapshot{kSnapshotEntries, {ZincList::Fittings, 59, 61}};
const CalculatorDecl kRoundGrille{u"sButton14", u"sEdit92", &kRoundGrilleSnapshot, {}, sButton14Click};
// Older rows have no connection column: the standard star connection.
constexpr RestoreOverride kRestoreOverrides[] = {{64, RestoreRule::FallbackWhenEmpty, u"0"}};
const RestoreDecl kRoundGrilleRestore{10042, &kRoundGrilleTab, &kRoundGrille, PanelChoice::Single, nullptr, kRestoreOverrides};

void sButton14Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const int item = w.combo(u"sComboBox85"_s).itemIndex();
    const int connection = w.combo(u"sComboBox170"_s).itemIndex();
    run.checkBan(u"47"_s);
    if (run.text(u"sEdit92"_s).isEmpty() || run.text(u"sEdit93"_s).isEmpty() || item < 0) run.refuse(u"Не все данные."_s);
    double diameter = run.number(u"sEdit92"_s);
    const auto k = run.priceCoefficients(u"47"_s, diameter);
    const Material& m = kMaterials[item];
    if (run.limitsOn()) {
        if (diameter < m.minimum) {
            run.refuse(m.minimum == 60 ? u"Минимальный диаметр 60 мм."_s
                                       : u"Минимальный диаметр "_s + util::genText(m.minimum) + u" мм."_s);
        }
        if (diameter > 3000) run.refuse(u"Максимальный диаметр "_s + util::genText(3000) + u" мм."_s);
        if (connection == RubberSeal && diameter < run.number(u"sEdit72"_s)) {
            run.refuse(u"Минимальный диаметр Резинового уплотнения "_s + run.text(u"sEdit72"_s) + u" мм."_s);
        }
    }
    run.takeTargetRow();

    for (const char* name : {"l055", "l06", "l07", "ll1"}) run.number(QLatin1String(name));
    double h = 0;
    const std::int64_t rounded = util::roundHalfEven(diameter);
    if (rounded >= 10 && rounded <= 499) h = 0.06;
    else if (rounded >= 500 && rounded <= 800) h = 0.08;
    else if (rounded >= 801 && rounded <= 1600) h = 0.1;

    // Material and thickness; the automatic stainless is thin up to 1 mm.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, diameter);
    const double t = sheet.thickness;
    const double labourCoefficient = sheet.labourCoefficient;
    const bool thin = item == 1 ? t <= 1.0 : m.thin;
    const QString quantityText = run.text(u"sEdit93"_s);
    const int n = util::toInt(quantityText);

    // The rubber seal row, for the thin materials only.
    double sealPrice = 0, sealCost = 0;
    int sealLabour = 0;
    if (connection == RubberSeal && thin) {
        Row& seal = run.accessoryRow();
        const QString discount = run.text(u"sEdit94"_s);
        seal.set(col::Name, u"Рез. уплотнитель"_s);
        seal.set(col::Size1, u"Ф"_s + run.text(u"sEdit92"_s));
        seal.set(col::Material, u"Резина"_s);
        seal.set(col::Quantity, quantityText);
        seal.set(col::Unit, u"шт."_s);
        seal.setGen(col::Length, n * 3.14 * diameter);
        const std::int64_t unit = util::roundHalfEven(run.number(u"sEdit68"_s) * 3.14 * diameter / 1000);
        seal.set(col::UnitPrice, QString::number(unit));
        seal.set(col::TotalPrice, QString::number(unit * n));
        seal.set(col::Discount, discount);
        if (discount.isEmpty() || discount == u"0"_s) {
            seal.set(col::DiscountedUnit, seal.text(col::UnitPrice));
            seal.set(col::DiscountedTotal, seal.text(col::TotalPrice));
        } else {
            const double d = util::toFloat(discount);
            const double u = static_cast<double>(unit);
            seal.setFixed(col::DiscountedUnit, u - u * d / 100, 8, 2);
            seal.setFixed(col::DiscountedTotal, u * n - u * n * d / 100, 8, 2);
        }
        seal.setFixed(col::Cost, run.number(u"sEdit69"_s) * seal.number(col::Length) / 1000, 8, 2);
        seal.setFixed(col::Coefficient, ratio(seal.number(col::DiscountedTotal), seal.number(col::Cost)), 3, 2);
        seal.set(col::MaterialClass, QString::number(estimate::material::RubberSeal));
        seal.set(col::ProductType, QString::number(estimate::product::RubberSeal));
        seal.set(col::MaterialCode, u"11223344"_s);
        sealLabour = run.labourCost(u"15"_s, diameter, seal.number(col::Length) / seal.number(col::Quantity) / 1000, 1);
        sealPrice += seal.number(col::UnitPrice);
        sealCost += seal.number(col::Cost);
    }

    const double smallDiameterWork = diameter < 98 ? run.number(u"sEdit98"_s) : 1;
    const QString connectionLabel = !thin                   ? u"-"_s
                                    : connection == Star       ? u"зв."_s
                                    : connection == RubberSeal ? u"упл."_s
                                                               : u"-"_s;
    const double diameterMm = diameter;
    diameter /= 1000;

    // Geometry: the disc with a 5 mm allowance and the rim.
    const double area = 3.14 * ((diameter + 0.005) / 2) * ((diameter + 0.005) / 2) + 3.14 * diameter * h;
    const double waste = w.coefficients.WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    Row& row = run.mainRow();
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, area * n, 4, 3);
    row.setFixed(col::AreaActual, area * n * waste, 4, 3);
    row.set(col::Volume, volumeText((diameter + 0.01) * (diameter + 0.01) * (h + 0.005) * n));
    row.setFixed(col::NetWeight, t * area * n * density, 8, 3);
    row.setFixed(col::TotalWeight, t * area * n * density, 8, 3);
    row.setFixed(col::ActualWeight, t * area * n * waste * density, 8, 3);

    const int labour = sealLabour + run.labourCost(u"6"_s, diameterMm, area, labourCoefficient);
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;

    const QString tt = util::genText(t);
    bool priced = true;
    double perM2 = 0, work = 0, coefficient = k.galvanised;
    Purchase purchase;
    if (m.metal == Metal::Galvanised) {
        priced = false;
        for (const auto& g : kGalvanised) {
            if (tt != QString::fromUtf16(g[0])) continue;
            work = run.number(QString::fromUtf16(g[1]));
            perM2 = run.number(QString::fromUtf16(g[2]));
            purchase = galvanisedPurchase(run, tt);
            priced = true;
        }
    } else {
        const bool stainless = m.metal == Metal::Stainless;
        perM2 = gridPrice(w.grid(stainless ? u"TabStNerFas"_s : u"TabStStFas"_s), tt, 1) * 1.9;
        work = run.number(stainless ? u"sEdit39"_s : u"LabeledEdit161"_s);
        purchase = purchaseRow(w.grid(stainless ? u"TabMatNer"_s : u"TabMatSt"_s), tt);
        coefficient = stainless ? k.stainless : k.steel;
    }
    double price = 0, cost = 0;
    if (priced) {
        const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + work * smallDiameterWork + sealPrice));
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + labourInPrice));
        cost = purchase.pricePerKg * area * n * waste * density * t + sealCost + labourInCost
               + w.coefficients.TaxPerM2 * area * n;
    }

    row.set(col::Name, w.label(u"sLabel230"_s).caption() + u" "_s + connectionLabel);
    row.set(col::Size1, u"Ф"_s + run.text(u"sEdit92"_s));
    row.set(col::Material, m.metal == Metal::Galvanised ? u"Оцин"_s : m.metal == Metal::Stainless ? u"Нерж"_s : u"Сталь"_s);
    row.set(col::Thickness, tt);
    row.set(col::Quantity, quantityText);
    row.set(col::Unit, u"шт."_s);
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, price * n);
    writeSaleColumns(row, {price, n, run.text(u"sEdit94"_s), cost, labour, area * n, PlainForm::Gen}, w.coefficients.VatPercent);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    row.set(col::ProductType, u"10042"_s);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    row.set(col::Picture, u"reshkr.jpg"_s);
    run.writeSnapshot(kRoundGrilleSnapshot);
    run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace calc::grilles

// The semi-rigid ducts: round `TabSheet47` "П/ж круг." and oval `TabSheet46` "П/ж овал.", corrugated
// strip ducts of a size from a fixed list, priced by the running metre.
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/inserts/inserts.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::inserts {

namespace col = estimate::col;

namespace {

constexpr const char16_t* kDiameters[] = {u"60",  u"80",  u"100", u"125", u"132",
                                          u"160", u"200", u"250", u"315", u"355"};
constexpr const char16_t* kMaterials[] = {u"Оцинковка", u"Нержавейка"};

struct OvalSize {
    const char16_t* item;
    double a, b, perimeter;
};
// The perimeter is two half circles of diameter b joined by two flat sides: 3,14 b + 2 (a - b).
constexpr OvalSize kOvalSizes[] = {
    {u"--- 136x40 ---", 0.136, 0.04, 0.3176}, {u"124x60", 0.124, 0.06, 0.3164}, {u"152x80", 0.152, 0.08, 0.3952},
    {u"191x80", 0.191, 0.08, 0.4732},         {u"180x100", 0.18, 0.1, 0.474},   {u"207x80", 0.207, 0.08, 0.5052},
    {u"196x100", 0.196, 0.1, 0.506},          {u"272x80", 0.272, 0.08, 0.6352}, {u"260x100", 0.26, 0.1, 0.634},
    {u"339x100", 0.339, 0.1, 0.792},          {u"--- 441x100 ---", 0.441, 0.1, 0.996},
};
constexpr const char16_t* kOvalItems[] = {
    kOvalSizes[0].item, kOvalSizes[1].item, kOvalSizes[2].item, kOvalSizes[3].item,
    kOvalSizes[4].item, kOvalSizes[5].item, kOvalSizes[6].item, kOvalSizes[7].item,
    kOvalSizes[8].item, kOvalSizes[9].item, kOvalSizes[10].item,
};

constexpr ControlDecl kRoundControls[] = {
    list(u"ComboBox49", u"Выберите диаметр", kDiameters, 0, {Keys::List, {u"LabeledEdit211"}}, {190, 10, 100, -1}),
    edit(u"LabeledEdit211", u"Длина, мм", u"1000", {Keys::None, {}}, {190, 40, 100, -1}),
    edit(u"sEdit357", u"Количество, шт.", u"1", {Keys::Quantity, {u"ComboBox50"}}, {190, 70, 100, -1}),
    list(u"ComboBox50", u"Материал", kMaterials, 0, {Keys::List, {u"LabeledEdit212", u"Button42"}}, {190, 100, 170, -1}),
    edit(u"LabeledEdit212", u"Скидка, %", u"", {Keys::Discount, {u"Button42"}}, {190, 130, 100, -1}),
    button(u"Button42", u"Расчет", {190, 165, 100, -1}),
    hidden(label(u"Label107", u"Воздух. п/ж круг.", {})),
    image(u"Image62", u"gibkkrug.jpg", {380, 10, 240, 180}),
};
constexpr ControlDecl kOvalControls[] = {
    list(u"ComboBox51", u"Размер axb", kOvalItems, 1, {Keys::List, {u"LabeledEdit213"}}, {190, 10, 130, -1}),
    edit(u"LabeledEdit213", u"Длина, мм", u"1000", {Keys::None, {}}, {190, 40, 100, -1}),
    edit(u"sEdit358", u"Количество, шт.", u"1", {Keys::Quantity, {u"ComboBox52"}}, {190, 70, 100, -1}),
    list(u"ComboBox52", u"Материал", kMaterials, 0, {Keys::List, {u"LabeledEdit214", u"Button43"}}, {190, 100, 170, -1}),
    edit(u"LabeledEdit214", u"Скидка, %", u"", {Keys::Discount, {u"Button43"}}, {190, 130, 100, -1}),
    button(u"Button43", u"Расчет", {190, 165, 100, -1}),
    hidden(label(u"Label109", u"Воздух. п/ж овал.", {})),
    image(u"Image63", u"gibkoval.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kRoundEntries[] = {
    {55, Field::ItemIndex, u"ComboBox49"},
    {57, Field::ItemIndex, u"ComboBox50"},
    {58, Field::Text, u"LabeledEdit212", Mark::Discount},
    {64, Field::Text, u"LabeledEdit211"},
    {65, Field::Text, u"sEdit357", Mark::Quantity},
};
constexpr SnapshotEntry kOvalEntries[] = {
    {55, Field::ItemIndex, u"ComboBox51"},
    {57, Field::ItemIndex, u"ComboBox52"},
    {58, Field::Text, u"LabeledEdit214", Mark::Discount},
    {64, Field::Text, u"LabeledEdit213"},
    {65, Field::Text, u"sEdit358", Mark::Quantity},
};

// The galvanised strip is 0,12 mm over the whole range of round sizes.
double galvanisedRoundThickness(double d)
{
    if ((d >= 40 && d <= 60) || d == 80 || (d >= 100 && d <= 200) || d == 250 || (d >= 315 && d <= 560)) return 0.12;
    return 0;
}

// What the two calculators differ in, once their inputs are read.
struct Duct {
    const char16_t* quantity;
    const char16_t* lengthEdit;
    const char16_t* discount;
    bool stainless;
    double thickness;
    double perimeter;      // m
    double volumeSection;  // m2 for the volume
    double labourSize;     // mm
    double pricePerMetre;  // before the coefficients
    double waste;
    double coefficient;
    double labourCoefficient;
    const Snapshot* snapshot;
};

// Writes the main row of a semi-rigid duct of n pieces of the given length.
void writeDuct(Calculation& run, const Duct& duct)
{
    app::MainWindow& w = run.window();
    const int n = util::toInt(run.text(QString::fromUtf16(duct.quantity)));
    const double length = run.number(QString::fromUtf16(duct.lengthEdit)) / 1000;
    const double area = duct.perimeter * length;
    const double areaTotal = area * n;
    const double areaActual = areaTotal * duct.waste;
    const double t = duct.thickness;
    const int labour = run.labourCost(u"3"_s, duct.labourSize, area, duct.labourCoefficient);
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;
    const double price = static_cast<double>(
        util::roundHalfEven(duct.pricePerMetre * length * duct.coefficient * run.retail() + labourInPrice));
    const double total = static_cast<double>(util::roundHalfEven(price * n));
    const double purchase = run.number(duct.stainless ? u"g01"_s : u"g012"_s);
    // The waste enters the cost twice: in the actual area and as a factor of its own.
    const double cost = purchase * areaActual * 7.85 * t * duct.waste + labourInCost + w.coefficients.TaxPerM2 * areaTotal;

    Row& row = run.mainRow();
    row.set(col::Material, duct.stainless ? u"Нерж."_s : u"Оцин."_s);
    row.setGen(col::Thickness, t);
    row.set(col::Quantity, run.text(QString::fromUtf16(duct.quantity)));
    row.set(col::Unit, u"шт."_s);
    row.set(col::Length, run.text(QString::fromUtf16(duct.lengthEdit)));
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, areaTotal, 4, 3);
    row.setFixed(col::AreaActual, areaActual, 4, 3);
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, total);
    const Discounted d = writeDiscount(row, price, n, run.text(QString::fromUtf16(duct.discount)), w.coefficients.VatPercent);
    row.setFixed(col::Cost, cost, 8, 2);
    row.setGen(col::Labour, static_cast<double>(labour) * n);
    if (areaTotal != 0) row.setFixed(col::PerSquareMetre, d.total / areaTotal, 8, 2);
    if (cost != 0) row.setFixed(col::Coefficient, d.total / cost, 3, 2);
    row.set(col::Volume, volumeText(duct.volumeSection * length * n));
    row.setFixed(col::NetWeight, t * areaTotal * 7.85, 8, 3);
    row.setFixed(col::TotalWeight, t * areaTotal * 7.85, 8, 3);
    row.setFixed(col::ActualWeight, t * areaActual * 7.85, 8, 3);
    row.set(col::MaterialClass, duct.stainless ? u"1005"_s : u"1004"_s);
    row.set(col::MaterialCode, duct.stainless ? u"00003341"_s : u"00003518"_s);
    row.setGen(56, length);
    run.writeSnapshot(*duct.snapshot);
    run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace

const ProductTab kRoundSemiRigidTab{u"TabSheet47", u"Panel47", kRoundControls};
const Snapshot kRoundSemiRigidSnapshot{kRoundEntries, {ZincList::FlexibleDuct, 59, 66}};
const CalculatorDecl kRoundSemiRigid{u"Button42", u"ComboBox49", &kRoundSemiRigidSnapshot, {}, Button42Click};
// Both ducts: older rows keep the length in metres only (column 56) and may lack a quantity (one
// piece, also for an order); a client's discount on ducts applies.
constexpr RestoreOverride kRestoreOverrides[] = {
    {64, RestoreRule::MetresWhenEmpty, nullptr, 56},
    {65, RestoreRule::FallbackWhenEmpty, u"1"},
    {58, RestoreRule::DuctDiscount},
};
const RestoreDecl kRoundSemiRigidRestore{10033, &kRoundSemiRigidTab, &kRoundSemiRigid, PanelChoice::Single, nullptr,
                                         kRestoreOverrides};

const ProductTab kOvalSemiRigidTab{u"TabSheet46", u"Panel46", kOvalControls};
const Snapshot kOvalSemiRigidSnapshot{kOvalEntries, {ZincList::FlexibleDuct, 59, 66}};
const CalculatorDecl kOvalSemiRigid{u"Button43", u"ComboBox51", &kOvalSemiRigidSnapshot, {}, Button43Click};
const RestoreDecl kOvalSemiRigidRestore{10032, &kOvalSemiRigidTab, &kOvalSemiRigid, PanelChoice::Single, nullptr,
                                        kRestoreOverrides};

void Button42Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const forms::ComboBox& sizes = w.combo(u"ComboBox49"_s);
    const int material = w.combo(u"ComboBox50"_s).itemIndex();
    run.checkBan(u"51"_s);
    if (sizes.itemIndex() < 0 || run.text(u"LabeledEdit211"_s).isEmpty() || run.text(u"sEdit357"_s).isEmpty()
        || material < 0) {
        run.refuse(u"Не все данные."_s);
    }
    run.number(u"g012"_s);
    run.number(u"g01"_s);
    const double diameter = util::toFloat(sizes.text());
    const auto k = run.priceCoefficients(u"51"_s, diameter);
    const bool stainless = material == 1;
    // The strip cannot be rolled narrower, whatever the limits switch says.
    if (!stainless && diameter < 60) run.refuse(u"Минимальный диаметр для оцинковки 60 мм."_s);
    if (stainless && diameter < 80) run.refuse(u"Минимальный диаметр для нержавейки 80 мм."_s);
    run.takeTargetRow();

    if (stainless) w.check(u"CheckBox55"_s).setChecked(false);
    const double d = diameter / 1000;
    const double perM2 = run.number(stainless ? u"LabeledEdit209"_s : diameter <= 100 ? u"LabeledEdit217"_s : u"LabeledEdit218"_s);
    // Diameters up to 100 mm cost as much as 100 mm.
    const double pricePerMetre = static_cast<double>(util::roundHalfEven((diameter <= 100 ? 0.314 : 3.14 * d) * perM2));
    Row& row = run.mainRow();
    row.set(col::Name, w.label(u"Label107"_s).caption());
    row.set(col::Size1, u"Ф"_s + sizes.text());
    row.set(col::ProductType, u"10033"_s);
    row.set(col::Picture, u"gibkkrug.jpg"_s);
    writeDuct(run, {u"sEdit357", u"LabeledEdit211", u"LabeledEdit212", stainless,
                    stainless ? 0.1 : galvanisedRoundThickness(diameter), 3.14 * d, d * d, diameter, pricePerMetre,
                    w.coefficients.WasteSemiRigidDuct, stainless ? k.stainless : k.galvanised,
                    stainless ? run.number(u"sEdit554"_s) : 1.0, &kRoundSemiRigidSnapshot});
}

void Button43Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const forms::ComboBox& sizes = w.combo(u"ComboBox51"_s);
    const int material = w.combo(u"ComboBox52"_s).itemIndex();
    run.checkBan(u"50"_s);
    if (sizes.itemIndex() < 0 || run.text(u"LabeledEdit213"_s).isEmpty() || run.text(u"sEdit358"_s).isEmpty()
        || material < 0) {
        run.refuse(u"Не все данные."_s);
    }
    if (sizes.itemIndex() == 0) run.refuse(u"Овальный воздуховод 136*40 не доступен для расчета!"_s);
    if (sizes.itemIndex() == 10) run.refuse(u"Овальный воздуховод 441*100 не доступен для расчета!"_s);
    run.number(u"g012"_s);
    run.number(u"g01"_s);
    const OvalSize& s = kOvalSizes[sizes.itemIndex()];
    const double size = static_cast<double>(std::max(util::roundHalfEven(s.a * 1000), util::roundHalfEven(s.b * 1000)));
    const auto k = run.priceCoefficients(u"50"_s, size);
    run.takeTargetRow();

    const bool stainless = material == 1;
    const double perM2 = run.number(stainless ? u"LabeledEdit223"_s : u"LabeledEdit222"_s);
    Row& row = run.mainRow();
    row.set(col::Name, w.label(u"Label109"_s).caption());
    row.set(col::Size1, sizes.text());
    row.set(col::ProductType, u"10032"_s);
    row.set(col::Picture, u"gibkoval.jpg"_s);
    writeDuct(run, {u"sEdit358", u"LabeledEdit213", u"LabeledEdit214", stainless, stainless ? 0.1 : 0.12, s.perimeter,
                    s.a * s.b, static_cast<double>(util::roundHalfEven(s.a * 1000)),
                    static_cast<double>(util::roundHalfEven(s.perimeter * perM2)), w.coefficients.WasteOvalDuct,
                    stainless ? k.stainless : k.galvanised, stainless ? run.number(u"sEdit554"_s) : 1.0,
                    &kOvalSemiRigidSnapshot});
}

}  // namespace calc::inserts

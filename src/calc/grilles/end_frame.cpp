// The end frame `sTabSheet19` "Торцевое обрамление": a flat ring of outer diameter D with a hole d
// and a collar, cut from sheet. Round ducts and transitions also run it for an end of theirs.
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
    u"Оцинковка",    u"Нерж.(Авто.)", u"Сталь 2 мм",   u"Сталь 2,5 мм", u"Сталь 0,7 мм", u"Сталь 0,8 мм",
    u"Сталь 1 мм",   u"Сталь 1,5 мм", u"Сталь 3 мм",   u"Нерж. 0,5 мм", u"Нерж. 1 мм",   u"Нерж. 1,2 мм",
    u"Нерж. 1,5 мм", u"Нерж. 2 мм",   u"Нерж. 3 мм",   u"Нерж. 0,8 мм", u"Сталь 1,2 мм",
};
constexpr const char16_t* kConnections[] = {u"Стандартный(Звезд.)", u"Без соединения"};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit107", u"D, мм", u"160", {Keys::Digits, {u"sEdit110"}}, {190, 10, 100, -1}),
    edit(u"sEdit110", u"d, мм", u"100", {Keys::Digits, {u"sEdit189", u"sEdit108"}}, {190, 40, 100, -1}),
    checkBox(u"sCheckBox4", u"", {10, 72, 20, -1}),
    disabled(label(u"sLabel774", u"L, мм", {40, 73, 140, -1})),
    disabled(edit(u"sEdit189", u"", u"100", {Keys::Digits, {u"sEdit108"}}, {190, 70, 100, -1})),
    edit(u"sEdit108", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox92"}}, {190, 100, 100, -1}),
    list(u"sComboBox92", u"Материал", kMaterialItems, 0, {Keys::List, {u"sEdit109", u"sButton15"}}, {190, 130, 170, -1}),
    edit(u"sEdit109", u"Скидка, %", u"", {Keys::Discount, {u"sButton15"}}, {190, 160, 100, -1}),
    list(u"sComboBox209", u"Вид соединения", kConnections, 1, {Keys::List, {}}, {190, 190, 170, -1}),
    button(u"sButton15", u"Расчет", {190, 225, 100, -1}),
    label(u"sLabel775", u"Если вводится длина L, то изделие нестандартное (удорожание).", {10, 260, 400, -1}),
    hidden(label(u"Label2", u"Торцевое обрамление", {})),
    image(u"Image37", u"torzobram.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit107"},
    {56, Field::Text, u"sEdit110"},
    {57, Field::Text, u"sEdit108", Mark::Quantity},
    {58, Field::ItemIndex, u"sComboBox92"},
    {59, Field::Text, u"sEdit109", Mark::Discount},
    {65, Field::Checked, u"sCheckBox4"},
    {66, Field::Text, u"sEdit189"},
    {67, Field::ItemIndex, u"sComboBox209"},
};

// Round ducts and transitions run it for a connection end.
constexpr CallMode kCallModes[] = {{u"TolUTr", 3}};

// A material: thickness (0: by the diameter), the minimum D, whether it is thick (no star
// connection), whether the hole is cut at the "1" row of the cutting grid, and whether it is welded.
struct Material {
    Metal metal;
    double thickness;
    int minimum;
    bool thick;
    bool cutAtOne;
    bool welded;
};
using M = Metal;
constexpr Material kMaterials[] = {
    {M::Galvanised, 0, 60, false, true, false}, {M::Stainless, 0, 60, false, false, false},
    {M::Steel, 2, 130, true, false, true},      {M::Steel, 2.5, 60, false, true, false},
    {M::Steel, 0.7, 60, false, true, false},    {M::Steel, 0.8, 60, false, true, false},
    {M::Steel, 1, 60, false, false, true},      {M::Steel, 1.5, 130, true, false, true},
    {M::Steel, 3, 130, true, false, true},      {M::Stainless, 0.5, 60, false, true, false},
    {M::Stainless, 1, 60, false, false, false}, {M::Stainless, 1.2, 60, true, false, false},
    {M::Stainless, 1.5, 130, true, false, false}, {M::Stainless, 2, 130, true, false, false},
    {M::Stainless, 3, 130, true, false, false}, {M::Stainless, 0.8, 60, false, true, false},
    {M::Steel, 1.2, 60, true, false, true},
};

// Galvanised round fittings: work price and price per m2 by thickness text.
constexpr std::array<const char16_t*, 3> kGalvanised[] = {
    {u"0,45", u"LabeledEdit159", u"LabeledEdit123"}, {u"0,55", u"sEdit508", u"LabeledEdit121"},
    {u"0,5", u"LabeledEdit159", u"LabeledEdit118"},  {u"0,6", u"LabeledEdit160", u"sEdit556"},
    {u"0,7", u"LabeledEdit160", u"LabeledEdit120"},  {u"0,9", u"LabeledEdit161", u"sEdit557"},
    {u"1", u"LabeledEdit161", u"LabeledEdit122"},    {u"0,8", u"LabeledEdit161", u"sEdit571"},
    {u"1,2", u"LabeledEdit161", u"sEdit572"},
};

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// After a run for the user the collar length goes back to the standard one.
void finish(Calculation& run)
{
    run.window().check(u"sCheckBox4"_s).setChecked(false);
}

}  // namespace

const ProductTab kEndFrameTab{u"sTabSheet19", u"sPanel36", kControls};
const Snapshot kEndFrameSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};
const CalculatorDecl kEndFrame{u"sButton15", u"sEdit107", &kEndFrameSnapshot, kCallModes, sButton15Click, finish};
// Older rows: no length given (the length edit keeps its text), no connection.
constexpr RestoreOverride kRestoreOverrides[] = {
    {65, RestoreRule::FallbackWhenEmpty, u"0"},
    {66, RestoreRule::KeepWhenEmpty, nullptr, 65},
    {67, RestoreRule::FallbackWhenEmpty, u"1"},
};
const RestoreDecl kEndFrameRestore{10044, &kEndFrameTab, &kEndFrame, PanelChoice::Single, nullptr, kRestoreOverrides};

void sCheckBox4Click(app::MainWindow& w)
{
    const bool on = w.check(u"sCheckBox4"_s).checked();
    w.edit(u"sEdit189"_s).setEnabled(on);
    w.control(u"sLabel774"_s).setEnabled(on);
}

void sButton15Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const int item = w.combo(u"sComboBox92"_s).itemIndex();
    run.checkBan(u"66"_s);
    if (run.text(u"sEdit107"_s).isEmpty() || run.text(u"sEdit108"_s).isEmpty() || run.text(u"sEdit110"_s).isEmpty()
        || item < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    for (const char* name : {"l055", "l06", "l07", "ll1"}) run.number(QLatin1String(name));
    double diameter = run.number(u"sEdit107"_s);
    const double hole = run.number(u"sEdit110"_s);
    const auto k = run.priceCoefficients(u"66"_s, diameter);
    const Material& m = kMaterials[item];

    if (run.limitsOn()) {
        if (diameter < m.minimum) {
            run.refuse(m.minimum == 60 ? u"Минимальный диаметр D=60 мм."_s
                                       : u"Минимальный диаметр "_s + util::genText(m.minimum) + u" мм."_s);
        }
        if (diameter > 3000) run.refuse(u"Максимальный диаметр "_s + util::genText(3000) + u" мм."_s);
    }
    // The hole is checked always: a frame without a ring cannot be made.
    if (hole < 20) run.refuse(u"Минимальный диаметр d=20 мм."_s);
    if (diameter <= hole) run.refuse(u"Диаметр (D) должен быть больше чем диаметр (d)."_s);
    run.takeTargetRow();

    const int n = util::toInt(run.text(u"sEdit108"_s));
    Row& row = run.mainRow();

    // Material and thickness.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, diameter);
    const double t = sheet.thickness;
    const double labourCoefficient = sheet.labourCoefficient;
    // The automatic stainless thickness is thin up to 1 mm.
    const bool thick = item == 1 ? t > 1 : m.thick;
    const QString tt = util::genText(t);

    // Collar height: the user's length (a non-standard product) or the standard by D.
    double h = 0;
    if (run.checked(u"sCheckBox4"_s)) {
        run.number(u"sEdit106"_s);
        h = run.number(u"sEdit189"_s) / 1000;
        row.set(col::Length, run.text(u"sEdit189"_s));
    } else {
        row.set(col::Length, QString());
        const std::int64_t d = util::roundHalfEven(diameter);
        if (d >= 1 && d <= 499) h = 0.06;
        else if (d >= 500 && d <= 800) h = 0.08;
        else if (d >= 801 && d <= 3000) h = 0.1;
    }
    const int connection = w.combo(u"sComboBox209"_s).itemIndex();
    const QString connectionLabel = !thick && connection == 0 ? u"зв."_s : u"-"_s;

    const double smallDiameterWork = diameter < 98 ? run.number(u"sEdit98"_s) : 1;
    const double diameterMm = diameter;
    diameter /= 1000;

    // Geometry; the hole does not enter the area.
    const double area = 3.2 * ((diameter / 2) * (diameter / 2) + diameter * h);
    const double waste = w.coefficients.WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, area * n, 4, 3);
    row.setFixed(col::AreaActual, area * n * waste, 4, 3);
    row.set(col::Volume, volumeText(diameter * diameter * h * n));
    row.setFixed(col::NetWeight, t * area * n * density, 8, 3);
    row.setFixed(col::TotalWeight, t * area * n * density, 8, 3);
    row.setFixed(col::ActualWeight, t * area * n * waste * density, 8, 3);

    // A caller's end frame keeps its labour in its price and cost like a product of its own.
    const int labour = run.labourCost(u"6"_s, diameterMm, area, labourCoefficient);
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;

    // Cutting the hole and welding the collar.
    const int cutColumn = m.metal == Metal::Stainless ? 2 : 1;
    const bool cutAtOne = item == 1 ? t < 1 : m.cutAtOne;
    const double cutting = gridPrice(w.grid(u"PlazmaRez"_s), cutAtOne ? u"1"_s : tt, cutColumn);
    const double weldingPrice = m.welded ? gridPrice(w.grid(u"RoboSvar"_s), tt, 1) : 0;
    const double extras = 3.14 * cutting * hole / 1000 + h * weldingPrice + 3.14 * diameter * weldingPrice;

    double price = 0, cost = 0;
    bool priced = true;
    double perM2 = 0, work = 0, coefficient = k.galvanised;
    Purchase purchase;
    if (m.metal == Metal::Galvanised) {
        priced = false;
        for (const auto& g : kGalvanised) {
            if (tt != str(g[0])) continue;
            work = run.number(str(g[1]));
            perM2 = run.number(str(g[2]));
            purchase = galvanisedPurchase(run, tt);
            priced = true;
        }
    } else {
        const bool stainless = m.metal == Metal::Stainless;
        const forms::StringGrid& prices = w.grid(stainless ? u"TabStNerFas"_s : u"TabStStFas"_s);
        perM2 = gridPrice(prices, tt, 1);
        work = gridPrice(prices, tt, 2);
        if (stainless) work *= w.coefficients.StainlessWorkCoef;
        purchase = purchaseRow(w.grid(stainless ? u"TabMatNer"_s : u"TabMatSt"_s), tt);
        coefficient = stainless ? k.stainless : k.steel;
    }
    if (priced) {
        const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + work * smallDiameterWork + extras));
        price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + labourInPrice));
        cost = purchase.pricePerKg * area * n * waste * density * t + labourInCost + w.coefficients.TaxPerM2 * area * n;
    }

    row.set(col::Name, w.label(u"Label2"_s).caption() + u" "_s + connectionLabel);
    row.set(col::Size1, u"Ф"_s + run.text(u"sEdit107"_s));
    row.set(col::Size2, u"Ф"_s + run.text(u"sEdit110"_s));
    row.set(col::Material, m.metal == Metal::Galvanised ? u"Оцин"_s
                           : m.metal == Metal::Steel    ? u"Сталь"_s
                           : item == 1                  ? u"Нерж"_s
                                                        : u"Нерж."_s);
    row.set(col::Thickness, tt);
    row.set(col::Quantity, run.text(u"sEdit108"_s));
    row.set(col::Unit, u"шт."_s);
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, price * n);
    writeSaleColumns(row, {price, n, run.text(u"sEdit109"_s), cost, labour, area * n, PlainForm::Gen}, w.coefficients.VatPercent);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    row.set(col::ProductType, QString::number(estimate::product::EndFrame));
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    row.set(col::Picture, u"torzobram.jpg"_s);
    run.writeSnapshot(kEndFrameSnapshot);
    if (!run.isSub()) run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace calc::grilles

// The cone `sTabSheet50` "Конус" (one panel `sPanel64`): the lateral surface of a frustum from D1 to
// d2 over the height H, of a sheet chosen with its thickness, each end plain, with a flanged edge or
// with a round flange.
#include "calc/transitions/cone.h"

#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"
#include "calc/elbows/elbow_parts.h"
#include "calc/transitions/controls.h"
#include "calc/transitions/transitions.h"
#include "util/numbers.h"

#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::transitions {

using elbows::writeRoundFittingRow;
namespace col = estimate::col;

namespace {

// A sheet of the list: its metal and thickness, and whether its seams are welded.
struct ConeMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool welded;
};
constexpr ConeMaterial kMaterials[] = {
    {u"Оцин. 0,45 мм", Metal::Galvanised, 0.45, false}, {u"Оцин. 0,5 мм", Metal::Galvanised, 0.5, false},
    {u"Оцин. 0,55 мм", Metal::Galvanised, 0.55, false}, {u"Оцин. 0,6 мм", Metal::Galvanised, 0.6, false},
    {u"Оцин. 0,7 мм", Metal::Galvanised, 0.7, false},   {u"Оцин. 0,9 мм", Metal::Galvanised, 0.9, false},
    {u"Оцин. 1 мм", Metal::Galvanised, 1, false},       {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, false},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, false},    {u"Нерж. 1 мм", Metal::Stainless, 1, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, true},     {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, true},
    {u"Нерж. 2 мм", Metal::Stainless, 2, true},         {u"Нерж. 3 мм", Metal::Stainless, 3, true},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, false},        {u"Сталь 0,7 мм", Metal::Steel, 0.7, false},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, false},        {u"Сталь 1 мм", Metal::Steel, 1, false},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, true},         {u"Сталь 1,5 мм", Metal::Steel, 1.5, true},
    {u"Сталь 2 мм", Metal::Steel, 2, true},             {u"Сталь 3 мм", Metal::Steel, 3, true},
    {u"Сталь 4 мм", Metal::Steel, 4, true},             {u"Сталь 5 мм", Metal::Steel, 5, true},
    {u"Сталь 6 мм", Metal::Steel, 6, true},             {u"Оцин. 0,8 мм", Metal::Galvanised, 0.8, false},
    {u"Оцин. 1,2 мм", Metal::Galvanised, 1.2, false},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The ends: none, a flanged edge, then the round flanges of the round inserts' list. A flange from
// "Флан.(по умолчанию)" to "Флан.(Нерж. 3 мм)" is welded along the end's circumference.
const RoundConnection kConnections[] = {
    kRoundConnections[0],  kRoundConnections[9],  kRoundConnections[1],  kRoundConnections[2],
    kRoundConnections[3],  kRoundConnections[4],  kRoundConnections[5],  kRoundConnections[6],
    kRoundConnections[7],  kRoundConnections[10], kRoundConnections[11], kRoundConnections[12],
    kRoundConnections[13], kRoundConnections[14], kRoundConnections[15], kRoundConnections[16],
    kRoundConnections[17], kRoundConnections[18], kRoundConnections[19], kRoundConnections[20],
};
const auto kConnectionItems = itemTexts(kConnections);
constexpr int kNoConnection = 0;
constexpr int kLastWeldedFlange = 14;

// One column of inputs beside their captions and the sketch (221 x 168) right of it: beside the
// connection lists' captions no second column and the sketch fit into the width the page shows in a
// window of the least size.
constexpr int kLeft = 125;
const ControlDecl kControls[] = {
    edit(sEdit383, u"D1, мм", u"200", {Keys::Digits, {sEdit384}}, {kLeft, 4, 90, -1}),
    edit(sEdit384, u"d2, мм", u"100", {Keys::Digits, {sEdit385}}, {kLeft, 29, 90, -1}),
    edit(sEdit385, u"H, мм", u"100", {Keys::Digits, {sEdit386}}, {kLeft, 54, 90, -1}),
    edit(sEdit386, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox253}}, {kLeft, 79, 90, -1}),
    list(sComboBox253, u"Материал", kMaterialItems, 1, {Keys::List, {sEdit387}}, {kLeft, 104, 150, -1}),
    edit(sEdit387, u"Скидка, %", u"", {Keys::Discount, {sButton59}}, {kLeft, 129, 90, -1}),
    list(sComboBox254, u"Вид соединения 1", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kLeft, 154, 170, -1}),
    list(sComboBox255, u"Вид соединения 2", kConnectionItems, kNoConnection, {Keys::Locked, {}}, {kLeft, 179, 170, -1}),
    button(sButton59, u"Расчет", {kLeft, 204, 100, -1}),
    hidden(button(sButton60, u"обнов\r\nизобр", {kLeft + 110, 204, 40, -1})),
    image(Image84, u"konus\\konnflnfl.gif", {kLeft + 185, 10, 221, 168}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit383},
    {56, Field::Text, sEdit384},
    {57, Field::Text, sEdit385},
    {58, Field::Text, sEdit386, Mark::Quantity},
    {59, Field::ItemIndex, sComboBox253},
    {60, Field::Text, sEdit387, Mark::Discount},
    {61, Field::ItemIndex, sComboBox254},
    {62, Field::ItemIndex, sComboBox255},
};
constexpr ButtonName kPictureButton[] = {sButton60};

// "konus\kon" + "nfl" or "fl" for each end, by whether it has a connection.
QString sketchOf(int end1, int end2)
{
    const auto part = [](int end) { return end == kNoConnection ? u"nfl"_s : u"fl"_s; };
    return u"konus\\kon"_s + part(end1) + part(end2) + u".gif"_s;
}

// The price per m2 and the work on one cone of the sheet, by its thickness text.
struct ConeSheet {
    double perM2 = 0;
    double work = 0;
};
ConeSheet coneSheet(const Calculation& run, Metal metal, const QString& thicknessText)
{
    if (metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(thicknessText);
        if (!g) return {};
        return {run.number(g->roundPerM2), run.number(g->roundWork)};
    }
    const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
    const double stainless = metal == Metal::Stainless ? run.coefficients().StainlessWorkCoef : 1;
    return {gridPrice(grid, thicknessText, 1), gridPrice(grid, thicknessText, 2) * stainless};
}

}  // namespace

const ProductTab kConeTab{u"sTabSheet50", u"sPanel64", kControls};
const Snapshot kConeSnapshot{kSnapshotEntries, {ZincList::Fittings, 63, 65}};
const CalculatorDecl kCone{
    .button = sButton59,
    .firstInput = sEdit383,
    .snapshot = &kConeSnapshot,
    .calculate = sButton59Click,
    .productId = u"89",
    .productType = kConeCode,
    .picture = u"konus\\konnflnfl.gif",
};
// Every cone row is marked "n" and comes back without a panel choice.
const RestoreDecl kConeRestore{.tab = &kConeTab, .calculator = &kCone, .then = kPictureButton};

void sButton59Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox253);
    const int ends[2] = {run.itemIndex(sComboBox254), run.itemIndex(sComboBox255)};
    if (run.text(sEdit383).isEmpty() || run.text(sEdit384).isEmpty() || run.text(sEdit385).isEmpty()
        || run.text(sEdit386).isEmpty() || item < 0 || ends[0] < 0 || ends[1] < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    // The cone takes the thickness of its list, never the manual zinc thickness.
    run[set::manualZincThickness].setChecked(false);
    const double big = run.number(sEdit383);
    const double small = run.number(sEdit384);
    const double height = run.number(sEdit385);
    const auto k = run.priceCoefficients(big);
    if (run.limitsOn()) {
        if (big <= small) run.refuse(u"D1 должен быть больше d2."_s);
        if (big > 3000 || small > 3000) run.refuse(u"Максимальный диаметр 3000 мм."_s);
        if (height < 10) run.refuse(u"Минимальная высота H = 10 мм."_s);
        checkRoundConnection(run, kConnections[ends[0]], 1, big);
        checkRoundConnection(run, kConnections[ends[1]], 2, small);
    }
    run.takeTargetRow();
    const int n = run.quantity();

    RoundEnds e;
    const QString diameters[2] = {run.text(sEdit383), run.text(sEdit384)};
    for (int end = 0; end < 2; ++end) {
        const RoundEndsOrder order{.diameter = diameters[end],
                                   .quantity = run.text(sEdit386),
                                   .discount = run.text(sEdit387),
                                   .edgeRate = run.number(set::roundFlangingPerMetre)};
        priceRoundEnd(run, kConnections[ends[end]], end, order, e);
    }

    const ConeMaterial& m = kMaterials[item];
    const double t = m.thickness;
    const QString tt = util::genText(t);
    const double d1 = big / 1000, d2 = small / 1000, h = height / 1000;
    const double slant = std::sqrt(std::pow((d1 - d2) / 2, 2) + h * h);
    double seam = 0;
    double weldRate = 0;
    if (m.welded) {
        weldRate = gridPrice(run[set::weldingPerMetre], tt, m.metal == Metal::Stainless ? 2 : 1);
        seam = slant;
        // A flange from the default to the 3 mm stainless one is welded on along its end.
        if (ends[0] >= 2 && ends[0] <= kLastWeldedFlange) seam += 3.14 * d1;
        if (ends[1] >= 2 && ends[1] <= kLastWeldedFlange) seam += 3.14 * d2;
    }
    const double area = 3.14 * slant * (d1 / 2 + d2 / 2);
    const double labourCoefficient = m.metal == Metal::Galvanised ? 1.0
                                     : m.metal == Metal::Stainless ? run.number(set::stainlessPayrollCoefficient)
                                                                   : run.number(set::steelPayrollCoefficient);
    const int labour = e.labour + run.labourCost(u"6"_s, big, area, labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const ConeSheet s = coneSheet(run, m.metal, tt);
    const double smallWork = big < 98 || small < 98 ? run.number(set::smallDiameterWorkCoefficient) : 1.0;
    const double p1 = static_cast<double>(
        util::roundHalfEven(area * s.perM2 * k.of(m.metal) + s.work * smallWork + e.flangingCharge + seam * weldRate));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice));

    Row& row = run.mainRow();
    row.set(col::Name, u"Конус "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit383));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit384));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    row.set(col::Length, run.text(sEdit385));
    row.set(col::PanelKind, u"n"_s);
    writeRoundFittingRow(run, e, tt, {m.metal, t, area, n, price, labour, d1 * d1 * h * n, sketchOf(ends[0], ends[1])});
}

void sButton60Click(Workbench& w)
{
    const int end1 = sComboBox254.in(w).itemIndex();
    const int end2 = sComboBox255.in(w).itemIndex();
    if (end1 < 0 || end2 < 0) return;
    QString file = w.dataPath(u"Data\\Pict\\"_s + sketchOf(end1, end2));
    if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\nopic2.gif"_s);
    Image84.in(w).setPictureFile(file);
}

void installCone(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    buildProductTab(w, kConeTab);
    sButton60.in(w).onClick = [&w] { sButton60Click(w); };
    for (ListName end : {sComboBox254, sComboBox255}) end.in(w).onChange = [&w] { sButton60.in(w).click(); };
    calculators.add(kCone);
    calculators.addRestore(kConeRestore);
}

}  // namespace calc::transitions

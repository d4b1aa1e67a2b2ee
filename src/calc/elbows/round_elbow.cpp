// The round elbow `TabSheet10` "Отвод круглый", standard panel `sPanel12`: a standard diameter at one
// of six angles, bent around a radius equal to the diameter, with a connection at each end. The
// insulated elbow runs it for its shells under `TolUOtv`.
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/zinc_thickness.h"
#include "calc/elbows/elbow_parts.h"
#include "calc/elbows/elbows.h"
#include "util/numbers.h"

#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::elbows {

namespace col = estimate::col;

const RoundConnection kRoundFittingConnections[22] = {
    {u"Стандартный(Звезд.)", RoundEnd::Star},
    kRoundConnections[1], kRoundConnections[2], kRoundConnections[3], kRoundConnections[4],
    kRoundConnections[5], kRoundConnections[6], kRoundConnections[7],
    kRoundConnections[0],
    {u"Рез. уплотнитель", RoundEnd::Seal},
    kRoundConnections[9],
    kRoundConnections[10], kRoundConnections[11], kRoundConnections[12], kRoundConnections[13],
    kRoundConnections[14], kRoundConnections[15], kRoundConnections[16], kRoundConnections[17],
    kRoundConnections[18], kRoundConnections[19], kRoundConnections[20],
};
const std::array<const char16_t*, 22> kRoundFittingConnectionItems = itemTexts(kRoundFittingConnections);

namespace {

constexpr int kRoundElbowCode = 10022;

constexpr ListName ComboBox13{u"ComboBox13"}, sComboBox93{u"sComboBox93"}, ComboBox12{u"ComboBox12"},
    sComboBox95{u"sComboBox95"}, sComboBox94{u"sComboBox94"};
constexpr EditName LabeledEdit21{u"LabeledEdit21"}, Edit12{u"Edit12"};
constexpr ButtonName Button9{u"Button9"}, sButton51{u"sButton51"};
constexpr ImageName Image9{u"Image9"};

struct RoundAngle {
    const char16_t* text;
    const char16_t* coefficientId;
    double divisor;
    int degrees;
    double workFactor;
};
constexpr RoundAngle kAngles[] = {
    {u"15°", u"36", 6, 15, 0.9},   {u"30°", u"125", 3, 30, 0.9}, {u"45°", u"127", 2, 45, 0.9},
    {u"60°", u"129", 1.5, 60, 0.9}, {u"75°", u"131", 1.2, 75, 0.9}, {u"90°", u"133", 1, 90, 1.0},
};
constexpr auto kAngleItems = itemTexts(kAngles);
constexpr int k90 = 5;

constexpr const char16_t* kDiameters[] = {u"100", u"110", u"125", u"140", u"150", u"160", u"180", u"200",
                                          u"225", u"250", u"280", u"315", u"355", u"400", u"450", u"500",
                                          u"560", u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};

// The material items; `joints` marks the sheets on which the star, the seal and the flanged edge
// are made.
struct RoundMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool joints;
};
constexpr RoundMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, true},     {u"Нержавейка", Metal::Stainless, 0, true},
    {u"----------------", Metal::Galvanised, -1, false},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, true},     {u"Сталь 0,7 мм", Metal::Steel, 0.7, true},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, true},     {u"Сталь 1 мм", Metal::Steel, 1, true},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, false},    {u"Сталь 1,5 мм", Metal::Steel, 1.5, false},
    {u"Сталь 2 мм", Metal::Steel, 2, false},        {u"Сталь 3 мм", Metal::Steel, 3, false},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, true}, {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, true},
    {u"Нерж. 1 мм", Metal::Stainless, 1, true},     {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, false},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, false}, {u"Нерж. 2 мм", Metal::Stainless, 2, false},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
constexpr int kMaterialSeparator = 2;


const ControlDecl kControls[] = {
    list(ComboBox13, u"Угол отвода", kAngleItems, k90, {Keys::List, {sComboBox93}}, {190, 10, 100, -1}),
    list(sComboBox93, u"Диаметр, мм", kDiameters, 0, {Keys::List, {LabeledEdit21}}, {190, 40, 100, -1}),
    edit(LabeledEdit21, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox12}}, {190, 70, 100, -1}),
    list(ComboBox12, u"Материал", kMaterialItems, 0, {Keys::List, {Edit12, Button9}}, {190, 100, 170, -1}),
    edit(Edit12, u"Скидка, %", u"", {Keys::Discount, {Button9}}, {190, 130, 100, -1}),
    list(sComboBox95, u"Вид соединения 1", kRoundFittingConnectionItems, 8, {Keys::Locked, {}}, {190, 160, 170, -1}),
    list(sComboBox94, u"Вид соединения 2", kRoundFittingConnectionItems, 8, {Keys::Locked, {}}, {190, 190, 170, -1}),
    button(Button9, u"Расчет", {190, 225, 100, -1}),
    hidden(button(sButton51, u"", {10, 10, 20, -1})),
    image(Image9, u"otkr90.gif", {400, 10, 240, 240}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::ItemIndex, ComboBox13},
    {56, Field::Text, sComboBox93},
    {60, Field::Text, LabeledEdit21, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox12},
    {62, Field::Text, Edit12, Mark::Discount},
    {63, Field::ItemIndex, sComboBox95},
    {64, Field::ItemIndex, sComboBox94},
};
constexpr CallMode kCallModes[] = {{u"TolUOtv", 1}, {u"TolUOtv", 2}};
constexpr ButtonName kPictureButton[] = {sButton51};

double packingFactor(int degrees)
{
    if (degrees <= 35) return 1.5;
    if (degrees <= 55) return 1.3;
    if (degrees <= 65) return 1.2;
    if (degrees <= 80) return 1.1;
    return 1;
}

QString pictureOf(int angleItem)
{
    return angleItem == k90 ? u"otkr90.gif"_s : u"otkr45.gif"_s;
}

// A shell of the insulated elbow takes the thickness its caller chose, where the caller says so.
bool shellThicknessGiven(const Calculation& run, int mode)
{
    const QString box = mode == 1 ? u"sCheckBox98"_s : mode == 2 ? u"sCheckBox99"_s : QString();
    return !box.isEmpty() && run.form().has(box) && run.form().check(box).checked();
}

}  // namespace

const ProductTab kRoundElbowTab{u"TabSheet10", u"sPanel12", kControls};
const Snapshot kRoundElbowSnapshot{kSnapshotEntries, {ZincList::Fittings, 66, 68}};
const CalculatorDecl kRoundElbow{
    .button = Button9,
    .firstInput = ComboBox13,
    .snapshot = &kRoundElbowSnapshot,
    .calculate = Button9Click,
    .productId = u"36",
    .productType = kRoundElbowCode,
    .picture = u"otkr90.gif",
    .callModes = kCallModes,
};
const RestoreDecl kRoundElbowRestore{.tab = &kRoundElbowTab,
                                     .calculator = &kRoundElbow,
                                     .panel = PanelChoice::Standard,
                                     .then = kPictureButton};

void Button9Click(Calculation& run)
{
    run.checkBan();
    const int angleItem = run.itemIndex(ComboBox13);
    const int item = run.itemIndex(ComboBox12);
    const int ends[2] = {run.itemIndex(sComboBox95), run.itemIndex(sComboBox94)};
    if (run.text(LabeledEdit21).isEmpty() || item < 0 || item == kMaterialSeparator || angleItem < 0 || ends[0] < 0
        || ends[1] < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const RoundAngle& angle = kAngles[angleItem];
    const QString diameterText = run[sComboBox93].text();
    const double diameter = util::toFloat(diameterText);
    const auto k = run.priceCoefficients(diameter, QString::fromUtf16(angle.coefficientId));
    if (run.limitsOn()) {
        for (int end = 0; end < 2; ++end) checkRoundConnection(run, kRoundFittingConnections[ends[end]], end + 1, diameter);
    }
    const RoundMaterial& m = kMaterials[item];
    const int mode = run.flag(u"TolUOtv"_s);
    run.takeTargetRow();
    const int n = run.quantity();

    RoundEnds e;
    const RoundEndsOrder order{.diameter = diameterText,
                               .quantity = run.text(LabeledEdit21),
                               .discount = run.text(Edit12),
                               .thinEnds = m.joints,
                               .edgeRate = run.number(set::sEdit188)};
    for (int end = 0; end < 2; ++end) priceRoundEnd(run, kRoundFittingConnections[ends[end]], end, order, e);

    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, diameter);
    double t = sheet.thickness;
    if (shellThicknessGiven(run, mode)) t = util::toFloat(run.form().label(u"TolUOtv"_s).caption());
    if (m.metal == Metal::Stainless) refuseMissingStainless(run, t, static_cast<int>(util::roundHalfEven(diameter)));

    const double d = diameter / 1000;
    const double allowance = roundAllowance(static_cast<int>(util::roundHalfEven(diameter)));
    const double area = 9.86 * d * d / 2 / angle.divisor + 6.28 * d * (0.02 + allowance);
    const double kz = mode == 1 && run.form().has(u"sEdit48"_s) ? util::toFloat(run.form().edit(u"sEdit48"_s).text()) : 1.0;
    const int labour = e.labour + run.labourCost(u"6"_s, diameter, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    double perM2 = 0;
    double work = run.number(set::LabeledEdit161);
    if (m.metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(tt);
        perM2 = g ? run.number(g->roundPerM2) : 0;
        work = g ? run.number(g->roundWork) : 0;
    } else {
        perM2 = gridPrice(fittingsPriceGrid(run, m.metal), tt, 1);
    }
    const double workFactor = angle.workFactor * (m.metal == Metal::Stainless ? run.coefficients().StainlessWorkCoef : 1);
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * kz * k.of(m.metal) + work * workFactor
                                                              + e.sealPrice + e.flangingCharge));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + e.flangePrice + share.inPrice));
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    const double cost = purchase.pricePerKg * area * n * waste * density * t + e.flangeCost + e.sealCost + share.inCost
                        + run.coefficients().TaxPerM2 * area * n;
    const double volume = std::pow(d + allowance + d / 2, 2) * d * n / ((90.0 / angle.degrees) / packingFactor(angle.degrees));

    Row& row = run.mainRow();
    row.set(col::Name, u"Отвод "_s + QString::fromUtf16(angle.text) + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + diameterText);
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Steel ? u""_s : u"."_s));
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    e.angles.write(row, false);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = e.flangeWeight,
                      .volume = volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = pictureOf(angleItem)});
}

void sButton51Click(app::MainWindow& w)
{
    QString file = w.session().dataPath(u"Data\\Pict\\"_s + pictureOf(ComboBox13.in(w).itemIndex()));
    if (!QFileInfo::exists(file)) file = w.session().dataPath(u"Data\\Pict\\nopic2.gif"_s);
    Image9.in(w).setPictureFile(file);
}

void installRoundElbowHandlers(app::MainWindow& w)
{
    sButton51.in(w).onClick = [&w] { sButton51Click(w); };
    ComboBox13.in(w).onChange = [&w] { sButton51.in(w).click(); };
}

}  // namespace calc::elbows

// The round tee with a rectangular branch `TabSheet16` "Тройник круглый с квадратной врезкой": a round
// body of diameter D with a branch A x B cut into its side; on the standard panel D is a catalogue
// diameter and the lengths follow from the sizes, on the non-standard panel both lengths are typed.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/rect_ends.h"
#include "calc/common/rect_fitting.h"
#include "calc/common/round_fitting_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/tees/controls.h"
#include "calc/tees/round_tee_parts.h"
#include "calc/tees/tee_materials.h"
#include "calc/tees/tees.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace col = estimate::col;

namespace {

constexpr int kProductType = 10010;

// The branch's ends: the rectangular fittings' list without the cap.
constexpr RectConnection kBranchConnections[19] = {
    kRectDuctConnections[0],  kRectDuctConnections[1],  kRectDuctConnections[2],  kRectDuctConnections[3],
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
constexpr auto kBranchItems = itemTexts(kBranchConnections);

bool noBranch(const Calculation& run, ListName list)
{
    const int item = run.itemIndex(list);
    return item < 0 || item >= 19 || kBranchConnections[item].end == RectEnd::Separator || run[list].text() == u"---"_s;
}

constexpr ControlDecl kStandardControls[] = {
    edit(sEdit136, u"Введите А, мм", u"200", {Keys::Size, {sEdit137}}, {150, 10, 80, -1}),
    edit(sEdit137, u"Введите В, мм", u"200", {Keys::Size, {sComboBox119}}, {150, 40, 80, -1}),
    list(sComboBox119, u"Выберите D, мм", kRoundTeeDiameters, 9, {Keys::ListText, {sEdit138}}, {150, 70, 80, -1}),
    edit(sEdit138, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox118}}, {150, 100, 80, -1}),
    list(sComboBox118, u"Материал", kStandardRoundTeeMaterialItems, 0, {Keys::List, {sEdit139, sButton19}},
         {150, 130, 150, -1}),
    edit(sEdit139, u"Скидка, %", u"", {Keys::Discount, {sButton19}}, {150, 160, 80, -1}),
    list(sComboBox120, u"Вид соединения 1", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {410, 10, 170, -1}),
    list(sComboBox121, u"Вид соединения 2", kBranchItems, 0, {Keys::Locked, {}}, {410, 40, 170, -1}),
    list(sComboBox122, u"Вид соединения 3", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {410, 70, 170, -1}),
    button(sButton19, u"Расчет", {410, 110, 100, -1}),
    hidden(label(Label6, u"Тройник с врез.", {})),
    image(Image17Tee, u"trkrprvr90.jpg", {620, 10, 220, 200}),
};

constexpr SnapshotEntry kStandardSnapshotEntries[] = {
    {55, Field::Text, sEdit136},
    {56, Field::Text, sEdit137},
    {57, Field::Text, sComboBox119},
    {60, Field::Text, sEdit138, Mark::Quantity},
    {61, Field::ItemIndex, sComboBox118},
    {62, Field::Text, sEdit139, Mark::Discount},
    {63, Field::ItemIndex, sComboBox120},
    {64, Field::ItemIndex, sComboBox121},
    {65, Field::ItemIndex, sComboBox122},
};

constexpr ControlDecl kControls[] = {
    edit(LabeledEdit98, u"Введите А, мм", u"200", {Keys::Size, {LabeledEdit99}}, {150, 10, 80, -1}),
    edit(LabeledEdit99, u"Введите В, мм", u"200", {Keys::Size, {LabeledEdit100}}, {150, 40, 80, -1}),
    edit(LabeledEdit100, u"Введите D, мм", u"400", {Keys::Size, {LabeledEdit221}}, {150, 70, 80, -1}),
    edit(LabeledEdit221, u"Длина тройника, мм", u"280", {Keys::Size, {LabeledEdit224}}, {150, 100, 80, -1}),
    edit(LabeledEdit224, u"Длина врезки, мм", u"100", {Keys::Size, {LabeledEdit101}}, {150, 130, 80, -1}),
    edit(LabeledEdit101, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox37}}, {150, 160, 80, -1}),
    list(ComboBox37, u"Материал", kNonStandardRoundTeeMaterialItems, 0, {Keys::List, {Edit32, Button30}},
         {410, 10, 150, -1}),
    edit(Edit32, u"Скидка, %", u"", {Keys::Discount, {Button30}}, {410, 40, 80, -1}),
    list(sComboBox22, u"Вид соединения 1", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {410, 70, 170, -1}),
    list(sComboBox117, u"Вид соединения 2", kBranchItems, 0, {Keys::Locked, {}}, {410, 100, 170, -1}),
    list(sComboBox116, u"Вид соединения 3", kRoundFittingEndItems, kRoundFittingEndNone, {Keys::Locked, {}},
         {410, 130, 170, -1}),
    button(Button30, u"Расчет", {410, 165, 100, -1}),
    hidden(label(Label68, u"Тройник с врез.", {})),
    image(Image17TeeN, u"trkrprvr90.jpg", {620, 10, 220, 200}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit98},
    {56, Field::Text, LabeledEdit99},
    {57, Field::Text, LabeledEdit100},
    {58, Field::Text, LabeledEdit221},
    {59, Field::Text, LabeledEdit224},
    {60, Field::Text, LabeledEdit101, Mark::Quantity},
    {61, Field::ItemIndex, ComboBox37},
    {62, Field::Text, Edit32, Mark::Discount},
    {63, Field::ItemIndex, sComboBox22},
    {64, Field::ItemIndex, sComboBox117},
    {65, Field::ItemIndex, sComboBox116},
};

// What the two panels read and give, beside their own checks and lengths.
struct Panel {
    EditName a, b, quantity, discount;
    QString diameter;  // text
    ListName end1, branch, end3;
    LabelName name;
    bool nonStandard;
};

struct Body {
    double length;        // m, the body
    double branchLength;  // m of branch wall
    double volume;        // m3, one piece
};

// Both ends, the branch and the main row of a round tee with a rectangular branch.
void priceTee(Calculation& run, const Panel& panel, const RoundTeeMaterial& m, const Sheet& sheet,
              const Calculation::PriceCoefficients& k, const Body& body, const QString& lengths)
{
    const double sideA = run.number(panel.a), sideB = run.number(panel.b);
    const double diameter = util::toFloat(panel.diameter);
    const int maxAB = util::roundedInt(std::max(sideA, sideB));
    const double t = sheet.thickness;
    const RoundTeeGauge gauge = panel.nonStandard ? nonStandardGauge(run, m, t) : RoundTeeGauge{m.thin, 0};
    run.takeTargetRow();

    const int n = run.quantity();
    const RoundFittingEndsOrder order{.quantity = run.text(panel.quantity),
                                      .discount = run.text(panel.discount),
                                      .thin = gauge.thin,
                                      .nonStandard = panel.nonStandard,
                                      .weldRate = gauge.weldRate,
                                      .edgeRate = run.number(set::roundFlangingPerMetre)};
    RoundFittingEnds e;
    priceRoundFittingEnd(run, run.itemIndex(panel.end1), 0, panel.diameter, diameter, order, e);
    priceRoundFittingEnd(run, run.itemIndex(panel.end3), 2, panel.diameter, diameter, order, e);
    const bool stainless = m.metal == Metal::Stainless;
    RectEnds r;
    priceRectEnd(
        run, r, 1, kBranchConnections[run.itemIndex(panel.branch)], {sideA, sideB, true},
        {.quantity = n,
         .quantityText = run.text(panel.quantity),
         .discountText = run.text(panel.discount),
         .thickness = t,
         .stainless = stainless,
         .flangeWeldRate = run.number(stainless ? set::flangeWeldStainlessPerMetre : set::flangeWeldSteelPerMetre),
         .flangingByThickness = panel.nonStandard});
    for (std::size_t i = 0; i < r.angles.metres.size(); ++i) r.angles.metres[i] += e.sums.angles.metres[i];

    const double a = sideA / 1000, b = sideB / 1000, d = diameter / 1000;
    const double h = d / 2 - std::sqrt(d * d / 4 - b * b / 4);
    const double area = 2 * a * h + 3.14 * d * body.length + 2 * (a + b) * body.branchLength + e.capArea;
    const int labour = e.sums.labour + r.flangeLabour + run.labourCost(u"16"_s, maxAB, r.railMetres / n, 1)
                       + run.labourCost(u"6"_s, diameter, area, sheet.labourCoefficient);
    const RoundTeePrice p =
        priceRoundTee(run, {.metal = m.metal,
                            .thickness = t,
                            .coefficients = k,
                            .area = area,
                            .quantity = n,
                            .sheetFactor = panel.nonStandard ? run.number(set::nonStandardCoefficient) : 1,
                            .k98 = run.smallDiameterWork(diameter),
                            .caps = e.caps,
                            .labour = run.labourShare(labour, n),
                            .beforeRetail = r.railPrice / n + r.flangingPrice + e.sums.flangingCharge + e.sums.sealPrice,
                            .afterRetail = e.sums.flangePrice + r.flangePrice,
                            .extraCost = r.railCost + r.flangeCost + e.sums.flangeCost + e.sums.sealCost,
                            // The standard panel pays the branch flange's welding on black steel only.
                            .welding = panel.nonStandard ? e.welding + r.weld : r.weld,
                            .weldingOnStainless = panel.nonStandard,
                            .stainlessWorkFromGrid = panel.nonStandard,
                            .stainlessCapWithWorkCoefficient = false,
                            .steelWorkFromGrid = true,
                            .steelWorkDoubles = maxAB >= 2000});

    Row& row = run.mainRow();
    row.set(col::Name,
            run[panel.name].caption() + u" "_s + e.labels[0] + u"/"_s + r.labels[1] + u"/"_s + e.labels[2]);
    row.set(col::Size1, u"Ф"_s + panel.diameter);
    row.set(col::Size2, run.text(panel.a) + u"x"_s + run.text(panel.b));
    row.set(col::Material,
            panel.nonStandard ? QString::fromUtf16(metalText(m.metal)) : standardMetalText(m.metal));
    row.set(col::Thickness, util::genText(t));
    row.set(col::Length, lengths);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    if (panel.nonStandard) row.set(col::PanelKind, u"n"_s);
    writeRectEnds(row, r, n);
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    run.writeMainRow({.area = area,
                      .waste = run.coefficients().WasteRoundFitting,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.sums.flangeWeight + r.flangeWeight + 0.6 * r.railMetres + 0.07 * r.corners,
                      .volume = body.volume * n,
                      .price = p.price,
                      .cost = p.cost,
                      .labour = labour});
}

// A branch side B over D leaves no saddle: refused also with the limits off.
void refuseWideBranch(const Calculation& run, double sideB, double diameter)
{
    if (sideB > diameter) run.refuse(u"Сторона B не должна быть больше диаметра D!"_s);
}

}  // namespace

const ProductTab kRoundTeeRectBranchTab{u"TabSheet16", u"sPanel39", kStandardControls};
const Snapshot kRoundTeeRectBranchSnapshot{kStandardSnapshotEntries, {ZincList::Fittings, 66, 68}};
const CalculatorDecl kRoundTeeRectBranch{
    .button = sButton19,
    .firstInput = sEdit136,
    .snapshot = &kRoundTeeRectBranchSnapshot,
    .calculate = sButton19Click,
    .productId = u"17",
    .productType = kProductType,
    .picture = u"trkrprvr90.jpg",
};
const RestoreDecl kRoundTeeRectBranchRestore{.tab = &kRoundTeeRectBranchTab,
                                             .calculator = &kRoundTeeRectBranch,
                                             .panel = PanelChoice::Standard,
                                             .radio = u"sRadioButton5"};

const ProductTab kRoundTeeRectBranchNTab{u"TabSheet16", u"sPanel5", kControls};
const Snapshot kRoundTeeRectBranchNSnapshot{kSnapshotEntries, {ZincList::Fittings, 66, 68}};
const CalculatorDecl kRoundTeeRectBranchN{
    .button = Button30,
    .firstInput = LabeledEdit98,
    .snapshot = &kRoundTeeRectBranchNSnapshot,
    .calculate = Button30Click,
    .productId = u"18",
    .productType = kProductType,
    .picture = u"trkrprvr90.jpg",
};
const RestoreDecl kRoundTeeRectBranchNRestore{.tab = &kRoundTeeRectBranchNTab,
                                              .calculator = &kRoundTeeRectBranchN,
                                              .panel = PanelChoice::NonStandard,
                                              .radio = u"sRadioButton6"};

void sButton19Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox118);
    if (run.text(sEdit136).isEmpty() || run.text(sEdit137).isEmpty() || run.text(sEdit138).isEmpty()
        || run.itemIndex(sComboBox119) < 0 || item < 0 || item == kRoundTeeMaterialSeparator
        || noRoundFittingEnd(run.itemIndex(sComboBox120)) || noBranch(run, sComboBox121)
        || noRoundFittingEnd(run.itemIndex(sComboBox122))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(sEdit136), sideB = run.number(sEdit137);
    const QString diameterText = run[sComboBox119].text();
    const double diameter = run.number(sComboBox119);
    const auto k = run.priceCoefficients(diameter);
    const RoundTeeMaterial& m = kStandardRoundTeeMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"s"_s, diameter);
    if (run.limitsOn()) {
        checkSides(run, sideA, sideB, 100, 6000);
        checkRoundFittingEnd(run, run.itemIndex(sComboBox120), 1, diameter);
        checkRoundFittingEnd(run, run.itemIndex(sComboBox122), 3, diameter);
    }
    refuseWideBranch(run, sideB, diameter);
    requireThickness(run, sheet, diameter);
    const double e = roundFittingEndAllowance(diameter) / 1000.0, d = diameter / 1000;
    const double length = sideA / 1000 + 0.06 + 2 * e;
    priceTee(run,
             {sEdit136, sEdit137, sEdit138, sEdit139, diameterText, sComboBox120, sComboBox121, sComboBox122, Label6,
              false},
             m, sheet, k, {length, 0.12, (d + 0.12 - 0.02) * d * length},
             u"Lтр="_s + util::genText(length * 1000) + u" Lвр=100"_s);
}

void Button30Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox37);
    if (run.text(LabeledEdit98).isEmpty() || run.text(LabeledEdit99).isEmpty() || run.text(LabeledEdit100).isEmpty()
        || run.text(LabeledEdit221).isEmpty() || run.text(LabeledEdit224).isEmpty()
        || run.text(LabeledEdit101).isEmpty() || item < 0 || noRoundFittingEnd(run.itemIndex(sComboBox22))
        || noBranch(run, sComboBox117) || noRoundFittingEnd(run.itemIndex(sComboBox116))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit98), sideB = run.number(LabeledEdit99);
    const double diameter = run.number(LabeledEdit100);
    const double teeLength = run.number(LabeledEdit221), branchLength = run.number(LabeledEdit224);
    const auto k = run.priceCoefficients(diameter);
    const RoundTeeMaterial& m = kNonStandardRoundTeeMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, diameter);
    if (run.limitsOn()) {
        checkSides(run, sideA, sideB, 100, 6000);
        if (diameter < m.minimum) {
            run.refuse(u"Минимальный диаметр D="_s + QString::number(m.minimum) + u" мм."_s);
        }
        if (diameter > 3000) run.refuse(u"Максимальный диаметр D="_s + u"3000"_s + u" мм."_s);
        checkRoundFittingEnd(run, run.itemIndex(sComboBox22), 1, diameter);
        checkRoundFittingEnd(run, run.itemIndex(sComboBox116), 3, diameter);
        refuseWideBranch(run, sideB, diameter);
        if (teeLength < sideA + 60) {
            run.refuse(u"Минимальная длина тройника "_s + util::genText(sideA + 60) + u" мм"_s,
                       forms::MessageKind::Error);
        }
        if (branchLength < 50) run.refuse(u"Минимальная длина врезки 50 мм"_s, forms::MessageKind::Error);
    }
    refuseWideBranch(run, sideB, diameter);
    requireThickness(run, sheet, diameter);
    const double d = diameter / 1000, l = teeLength / 1000, lb = branchLength / 1000;
    priceTee(run,
             {LabeledEdit98, LabeledEdit99, LabeledEdit101, Edit32, run.text(LabeledEdit100), sComboBox22, sComboBox117,
              sComboBox116, Label68, true},
             m, sheet, k, {l, lb + 0.02, (d + lb) * d * l},
             u"Lтр="_s + util::genText(teeLength) + u" Lвр="_s + util::genText(branchLength));
}

}  // namespace calc::tees

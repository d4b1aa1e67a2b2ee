// The single-wall chimney pipe `sTabSheet62` "Труба однослойная": one stainless pipe of diameter D
// and length L joined by a socket or by a round flange at each end.
#include "calc/chimneys/chimneys.h"
#include "calc/chimneys/controls.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::chimneys {

namespace col = estimate::col;

namespace {

constexpr const char16_t* kConnectionItems[] = {u"Раструб", u"Фланец"};
// Position of the socket in kConnectionItems. Any other selected item is calculated as flanges, so
// reordering the list means changing this too.
constexpr int kSocket = 0;
constexpr const char16_t* kLengthItems[] = {u"250", u"500", u"1000", u"1250"};

// The length list starts at item 3, which is 1250. H is declared as worked out, so checkInputs
// refuses it when a restored row leaves it empty, although the user does not type it.
constexpr ControlDecl kControls[] = {
    list(sComboBox270, u"Выберите вид топлива котла", kFuelItems, 0, {Keys::List, {sComboBox271}}, {190, 10, 220, -1}),
    list(sComboBox271, u"D - диам., мм", kDiameterItems, 0, {Keys::List, {sComboBox272}}, {190, 40, 100, -1}),
    list(sComboBox272, u"Матер. внут,мм", kStainlessItems, 0, {Keys::List, {sComboBox273}}, {190, 70, 120, -1}),
    list(sComboBox273, u"L, мм", kLengthItems, 3, {Keys::List, {sEdit433}}, {190, 100, 100, -1}),
    workedOut(edit(sEdit432, u"H, мм", u"950", {}, {190, 130, 100, -1})),
    // The second column under the fuel list's row and the sketch, shrunk, right of it: all within the
    // page of a window of the least size.
    edit(sEdit433, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit434}}, {420, 40, 100, -1}),
    edit(sEdit434, u"Скидка, %", u"", {Keys::Discount, {sButton69}}, {420, 70, 100, -1}),
    list(sComboBox274, u"Вид соединения", kConnectionItems, 0, {Keys::Locked, {}}, {420, 100, 120, -1}),
    button(sButton69, u"Расчет", {420, 140, 100, -1}),
    scaled(image(Image92, u"odnosl\\odrastrno.gif", {560, 10, 170, 170})),
};

// The length box is stored twice, as a position in column 58 and as text in column 62, and
// kRestoreOverrides gives column 62 its own restore rule.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::ItemIndex, sComboBox270},
    {56, Field::ItemIndex, sComboBox271},
    {57, Field::ItemIndex, sComboBox272},
    {58, Field::ItemIndex, sComboBox273},
    {59, Field::Text, sEdit433, Mark::Quantity},
    {60, Field::Text, sEdit434, Mark::DuctDiscount},
    {61, Field::ItemIndex, sComboBox274},
    {62, Field::Text, sComboBox273},
    {63, Field::Text, sEdit432},
};
const Snapshot kSnapshot{kSnapshotEntries};

// The keys are snapshot columns: 56 is the diameter, 57 the material and 58 the length.
// Renumbering kSnapshotEntries means renumbering these and the override below.
constexpr RestoreCall kRestoreCalls[] = {
    {56, RefreshSingleWallPipeThickness},
    {57, RefreshSingleWallPipeLengths},
    {58, RefreshSingleWallPipeInputs},
};
constexpr RestoreOverride kRestoreOverrides[] = {{62, RestoreRule::TextOverItem}};
constexpr ButtonName kThen[] = {sButton68};
// H follows the length the row put back.
constexpr TabRoutine kWorkOut[] = {RefreshSingleWallPipeInputs};

constexpr double kMaxLength = 2000;

}  // namespace

const ProductTab kSingleWallPipeTab{u"sTabSheet62", u"SingleWallPipePanel", kControls};
// Both the ban check and the price coefficients use this productId, since sButton69Click calls
// them without another id. The picture here shows the socket; the calculation passes the one that
// fits the chosen connection.
const CalculatorDecl kSingleWallPipe{
    .button = sButton69,
    .firstInput = sComboBox271,
    .snapshot = &kSnapshot,
    .calculate = sButton69Click,
    .productId = u"97",
    .productType = kSingleWallPipeType,
    .picture = u"odnosl\\odrastrno.gif",
    .form = {.prices = PlainForm::Gen},
    .finish = untickZincSwitch,
};
const RestoreDecl kSingleWallPipeRestore{.tab = &kSingleWallPipeTab,
                                         .calculator = &kSingleWallPipe,
                                         .overrides = kRestoreOverrides,
                                         .then = kThen,
                                         .calls = kRestoreCalls,
                                         .workOut = kWorkOut};

void sButton69Click(Calculation& run)
{
    run.checkBan();
    const forms::ComboBox& lengthList = run[sComboBox273];
    // The length is tested by its text and not by its position, so a text that matches no list
    // item still passes this check.
    if (run.text(sEdit433).isEmpty() || run.itemIndex(sComboBox270) < 0 || run.itemIndex(sComboBox271) < 0
        || run.itemIndex(sComboBox272) < 0 || lengthList.text().isEmpty() || run.itemIndex(sComboBox274) < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const int d = run.whole(sComboBox271);
    const int n = run.quantity();
    const double length = pipeLength(run, sComboBox273, 0);
    // The least allowed thickness is read from a label's caption, so whatever last set that
    // caption decides the limit. The text itself is kept for the message.
    const QString& minimumText = run[TDymOdn].caption();
    const double minimum = util::toFloat(minimumText);
    const double kN = run.priceCoefficients(d).stainless;
    const int item = run.itemIndex(sComboBox272);
    const double t = stainlessThickness(item);
    const QString tt = util::genText(t);
    const bool socket = run.itemIndex(sComboBox274) == kSocket;
    const double k = run.number(set::stainlessPayrollCoefficient);
    const int standardLength = standardSheetLength(run, tt);
    const double height = run.number(sEdit432);
    if (run.limitsOn()) {
        // The bounds themselves are allowed: a thickness equal to the minimum, a socket at D = 250
        // and a length of 2000 pass.
        if (minimum > t) run.refuse(u"Минимальная толщина металла при данных параметрах дымохода = "_s + minimumText + u" мм."_s);
        if (socket && d > 250) run.refuse(u"Для данного диаметра выберите соединение фланец."_s);
        if (length > kMaxLength) {
            run.refuse(u"Максимальная длина трубы из данного металла = "_s + util::genText(kMaxLength) + u" мм."_s);
        }
    }
    // Comes after the pipe's own refusals and before the flanges are calculated, so a pipe that
    // breaks its limits never gets as far as its parts.
    run.takeTargetRow();

    // The ends: a socket's charge per metre of the circumference, or two flanges.
    double socketCharge = 0, flangeWeight = 0, flangePrice = 0, flangeCost = 0;
    int flangeLabour = 0;
    QString labels;
    if (socket) {
        // One charge covers the pipe, not one for each end. D = 200 gives 0.628 m of circumference
        // times the price per metre.
        socketCharge = run.number(set::starEndPerMetre) * d / 1000 * 3.14;
    } else {
        for (int end = 0; end < 2; ++end) {
            // Each pass makes a flange row of its own with the pipe's diameter and quantity texts,
            // so a pipe with flanges carries two such rows.
            const Row& flange = flanges::runRoundFlangeRow(
                run, {run[sComboBox271].text(), run.text(sEdit433), chimneyFlangeMaterial(d)}, {u"TolUVoz"_s, 3});
            // A flange without a label adds nothing to the name; the second label is preceded by a
            // slash.
            if (const auto label = chimneyFlangeLabel(flange.text(col::MaterialCode))) labels += (end ? u"/"_s : QString()) + *label;
            const FlangeRow f = readFlangeRow(flange);
            // The four sums feed different results: weight goes to the main row, price is added
            // per piece, cost is added without a factor n, and labour joins the pipe's own before
            // it is shared out.
            flangeWeight += f.weight;
            flangePrice += f.unitPrice;
            flangeCost += f.cost;
            flangeLabour += f.labourPerPiece;
        }
    }

    // Multiplying by 3.14 first keeps this in floating point. Starting with d / 1000 would divide
    // whole numbers and give 0 for D = 200. With L = 1250 the result is 0.785 m2.
    const double area = 3.14 * d / 1000 * length / 1000;
    const double waste = run.coefficients().WasteRoundFitting;
    // The pipe is counted as a square box with side D, for all n pieces: D = 200 and L = 1250 give
    // 0.05 m3 each. The 1000.0 prevents a whole-number division.
    const double volume = (d / 1000.0) * (d / 1000.0) * length / 1000 * n;
    // Flange labour is per piece, like the pipe's, so it has to be added before labourShare
    // multiplies the cost part by n.
    const int labour = flangeLabour + run.labourCost(u"11"_s, d, area, k);
    const LabourShare share = run.labourShare(labour, n);

    // The sheet's price per m2 and the work of a pipe of other than the standard sheet length.
    const forms::StringGrid& prices = run[set::chimneyStainlessPrices];
    double perM2 = 0, work = 0;
    for (int r = 1; r < prices.rowCount(); ++r) {
        if (prices.cell(0, r) != tt) continue;
        perM2 = settingCell(prices, 1, r);
        work += settingCell(prices, 2, r);
    }
    // A pipe of exactly the standard sheet length needs no extra work, so the amount found in the
    // table is dropped. Otherwise it is a flat sum per pipe, independent of the area.
    if (length == standardLength) work = 0;
    const Purchase purchase = purchaseRow(run, set::stainlessSheetPurchase, tt);

    // The coefficient kN applies to the sheet only, not to the work or the socket charge. With
    // 0.785 m2 at 1000 per m2, kN = 1 and neither extra, p1 is 785.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * kN + work + socketCharge));
    // Retail raises the pipe alone: p1 = 785 at a coefficient of 1.2 gives 942. Flanges and labour
    // are added afterwards, so the coefficient is not applied to them here.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + flangePrice + share.inPrice));
    // Covers all n pieces, with waste included in the sheet's weight. The socket charge and the
    // extra work enter the price only.
    const double cost = purchase.pricePerKg * area * n * waste * 7.85 * t + flangeCost + share.inCost
                        + run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    row.set(col::Name, run.form().tabSheet(u"sTabSheet62"_s).caption() + u" "_s + labels);
    row.set(col::Size1, u"Ф"_s + run[sComboBox271].text());
    row.set(col::Material, u"Нерж"_s);
    row.set(col::Thickness, tt);
    row.set(col::Length, u"L="_s + lengthList.text() + u" H="_s + util::genText(height));
    row.set(col::MaterialClass, u"1001"_s);
    // A thickness with no purchase row leaves the code empty, and the run is then refused before
    // its main row joins the group.
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    row.set(col::PanelKind, u"n"_s);
    // The flange weight is handed over separately because area, thickness and density describe the
    // pipe's sheet alone.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = 7.85,
                      .extraWeight = flangeWeight,
                      .volume = volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = socket ? u"odnosl\\odrastrno.gif"_s : u"odnosl\\odflfl.gif"_s});
}

}  // namespace calc::chimneys

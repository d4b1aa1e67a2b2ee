// The insulated chimney pipe `sTabSheet60` "Труба утепленная": an inner stainless pipe of diameter d
// and an outer one of D = d + 2 x insulation, the insulation between them, a galvanised mesh, studs
// with nuts and washers, and a connection at each end. Its hidden rows stand above the main row.
#include "calc/chimneys/chimneys.h"
#include "calc/chimneys/controls.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace calc::chimneys {

namespace col = estimate::col;

namespace {

// The positions count, not the texts: kFlange, kStar and the rows of the picture table follow this
// order, so a new or moved item must change them too.
constexpr const char16_t* kEnd1Items[] = {u"Фланец", u"Без соединения", u"Звездочка"};
constexpr const char16_t* kEnd2Items[] = {u"Фланец", u"Без соединения"};
// Position 1 has no constant because "Без соединения" adds neither a row nor a charge. kStar is
// tested for the first end only, since the second list has no such item.
constexpr int kFlange = 0, kStar = 2;
constexpr const char16_t* kInsulationItems[] = {u"50", u"100"};
// The starting list is what a standard sheet of 1000 gives: S/4 = 250, S/2 = 500, S = 1000 and the
// fixed 1250.
constexpr const char16_t* kLengthItems[] = {u"250", u"500", u"1000", u"1250"};

// Three inputs here are results rather than choices: D, H and the disabled outer sheet. The
// calculation reads them back from the form, so the option routines must have set them before a
// press.
constexpr ControlDecl kControls[] = {
    list(sComboBox261, u"Выберите вид топлива котла", kFuelItems, 0, {Keys::List, {sComboBox262}}, {190, 10, 220, -1}),
    list(sComboBox262, u"d - внут, мм", kDiameterItems, 0, {Keys::List, {sComboBox263, sComboBox264}}, {190, 40, 100, -1}),
    list(sComboBox263, u"Изоляция, мм", kInsulationItems, 0, {Keys::List, {sComboBox264}}, {190, 70, 100, -1}),
    workedOut(edit(sEdit413, u"D - наруж, мм", u"180", {}, {190, 100, 100, -1})),
    list(sComboBox264, u"Матер. внут,мм", kStainlessItems, 0, {Keys::List, {sComboBox266}}, {190, 130, 120, -1}),
    disabled(list(sComboBox265, u"Матер. наруж,мм", kStainlessItems, 0, {Keys::List, {}}, {190, 160, 120, -1})),
    // The length ends the first column, the second starts under the fuel list's row, and the sketch,
    // shrunk, stands right of it: all within the page of a window of the least size.
    list(sComboBox266, u"L, мм", kLengthItems, 3, {Keys::List, {sEdit415}}, {190, 190, 100, -1}),
    workedOut(edit(sEdit414, u"H, мм", u"1200", {}, {430, 40, 100, -1})),
    edit(sEdit415, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit416}}, {430, 70, 100, -1}),
    edit(sEdit416, u"Скидка, %", u"", {Keys::Discount, {sButton67}}, {430, 100, 100, -1}),
    list(sComboBox267, u"Вид соединения 1", kEnd1Items, 1, {Keys::Locked, {}}, {430, 130, 150, -1}),
    list(sComboBox268, u"Вид соединения 2", kEnd2Items, 1, {Keys::Locked, {}}, {430, 160, 150, -1}),
    button(sButton67, u"Расчет", {430, 192, 100, -1}),
    hidden(button(sButton68, u"обновл\nизобр", {540, 192, 40, -1})),
    scaled(image(Image91, u"utepldym\\nosnos.gif", {590, 10, 140, 140})),
    hidden(label(InsulationLayers, u"", {})),
};

// The first number of an entry is the column it is kept in. Rows already priced carry their inputs
// under these numbers, and the restore calls and the override below refer to them too, so a number
// can't be changed on its own.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::ItemIndex, sComboBox261},
    {56, Field::ItemIndex, sComboBox262},
    {57, Field::ItemIndex, sComboBox263},
    {58, Field::Enabled, sComboBox263},
    {59, Field::ItemIndex, sComboBox264},
    {60, Field::ItemIndex, sComboBox266},
    // The length as it was priced: a list made again from a changed standard length would put
    // another length at the same position.
    {68, Field::Text, sComboBox266},
    {61, Field::Text, sEdit415, Mark::Quantity},
    {62, Field::Text, sEdit413},
    {63, Field::Text, sEdit414},
    {64, Field::ItemIndex, sComboBox265},
    {65, Field::Text, sEdit416, Mark::Discount},
    {66, Field::ItemIndex, sComboBox267},
    {67, Field::ItemIndex, sComboBox268},
};
// What the price list reads of the row: the length and H as priced.
constexpr ComputedColumn kHeight{69};
// Unlike the entries above, this column isn't copied from a control: sButton67Click fills it with
// run.keep at its end.
constexpr ComputedColumn kComputed[] = {kHeight};
const Snapshot kSnapshot{.entries = kSnapshotEntries, .computed = kComputed};

// The numbers are columns of kSnapshotEntries: 56 is d, 58 the enabled state of the insulation
// list, 59 the inner sheet and 68 the length text. Each is paired with the routine that brings the
// inputs depending on it up to date.
constexpr RestoreCall kRestoreCalls[] = {
    {56, RefreshInsulatedPipeThickness},
    {58, RefreshInsulatedPipeOuter},
    {59, RefreshInsulatedPipeLengths},
    {68, RefreshInsulatedPipeInputs},
};
// Position 2 of the length list means S. A row priced at S = 1000 would come back as 1250 if the
// standard length were 1250 now; the kept text holds it at 1000.
constexpr RestoreOverride kRestoreOverrides[] = {{68, RestoreRule::TextOverItem}};
// The handler of this hidden button redraws the sketch from the two connection lists, which a
// restored row may have changed.
constexpr ButtonName kThen[] = {sButton68};
// The outer D follows the inner d and the insulation, H the length.
constexpr TabRoutine kWorkOut[] = {RefreshInsulatedPipeOuter, RefreshInsulatedPipeInputs};
// The insulated pipe fits the columns up to the weights only.
constexpr int kFits[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                         15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// The sketch by the two connections; none while either shows nothing.
QString pictureName(int end1, int end2)
{
    // Rows go by the first connection and columns by the second, in the order of kEnd1Items and
    // kEnd2Items. A star with a flange is [2][0], "zvfl.gif".
    static constexpr const char16_t* kNames[3][2] = {
        {u"utepldym\\flfl.gif", u"utepldym\\flnos.gif"},
        {u"utepldym\\nosfl.gif", u"utepldym\\nosnos.gif"},
        {u"utepldym\\zvfl.gif", u"utepldym\\zvnos.gif"},
    };
    // A list without a chosen item gives -1, which must not reach the table. On the empty name
    // sButton68Click keeps the sketch it has, and the calculation leaves the row's picture empty.
    if (end1 < 0 || end1 > 2 || end2 < 0 || end2 > 1) return {};
    return QString::fromUtf16(kNames[end1][end2]);
}

void loadPicture(Workbench& w, ImageName image, const QString& name)
{
    QString file = w.dataPath(u"Data\\Pict\\"_s + name);
    // A sketch file that isn't there is replaced by the common "no picture" file.
    if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\nopic2.gif"_s);
    image.in(w).setPictureFile(file);
}

// The sums of the row group as its rows are made.
struct Sums {
    // These sums cover all n pieces. Pipes and flanges add to every one of them, while insulation,
    // mesh and fasteners add only to price, cost and w29, so the areas and the weights w27 and w28
    // are those of the sheet metal.
    double netArea = 0, actualArea = 0, price = 0, cost = 0, w27 = 0, w28 = 0, w29 = 0;
    // Flanges add to netArea but not here, because the work charge is taken on the two pipes
    // alone.
    double pipeArea = 0;  // one piece of each pipe
    double work = 0;      // work charges per m2 of the matching price rows
    // For one piece, and kept apart from price so that the price coefficient doesn't multiply it.
    double endCharge = 0;
    int labour = 0;  // of one piece
};

// t is in mm and area in m2. labourSize is the pipe's diameter in mm, which the labour rate is
// looked up by.
struct Pipe {
    double t;
    QString name, size, length;
    double area;  // one piece
    double labourSize;
};

// Prices one of the two pipes, writes its hidden row and adds the row to the sums. n and quantity
// are the same number, once for the arithmetic and once as the text the row shows.
void addPipe(Calculation& run, const Pipe& p, int n, const QString& quantity, Sums& s)
{
    // This text is the key into both the price table and the purchase table. The price cell must
    // read exactly the same, as texts are compared and not numbers.
    const QString tt = util::genText(p.t);
    const double netArea = n * p.area;
    // Waste raises only the actual area, and with it the cost and the actual weight. The selling
    // price is worked out from the net area of a piece.
    const double actualArea = netArea * run.coefficients().WasteRoundFitting;
    const forms::StringGrid& prices = run[set::chimneyStainlessPrices];
    double perM2 = 0;
    // Row 0 is skipped. The loop doesn't stop at a match, and with no match perM2 stays 0 and so
    // does the unit price, which the check after the row is written looks at.
    for (int r = 1; r < prices.rowCount(); ++r) {
        if (prices.cell(0, r) != tt) continue;
        perM2 = settingCell(prices, 1, r);
        s.work += settingCell(prices, 2, r);
    }
    const Purchase purchase = purchaseRow(run, set::stainlessSheetPurchase, tt);
    // The price of a piece is rounded to a whole number before it is multiplied, so the row's
    // total is always n times the unit price shown: 450.4 becomes 450, and three pieces make 1350,
    // not 1351.2.
    const double unit = static_cast<double>(util::roundHalfEven(p.area * perM2 * run.retail()));
    const double total = n * unit;
    // The purchase price is per kg, so the area is turned into weight first: 1 m2 of 1 mm sheet
    // counts as 7.85 kg, 2 m2 of 0.5 mm sheet the same.
    const double cost = purchase.pricePerKg * actualArea * 7.85 * p.t;
    const Row& row = run.writeAccessoryRow({.name = p.name,
                                            .size = p.size,
                                            .material = u"Нерж"_s,
                                            .thickness = tt,
                                            .quantity = quantity,
                                            .length = p.length,
                                            .areas = AccessoryAreas::fixed(p.area, netArea, actualArea),
                                            .unitPrice = unit,
                                            .totalPrice = total,
                                            .cost = cost,
                                            .perSquareMetreArea = netArea,
                                            .exactCostRatio = true,
                                            .weights = AccessoryWeights{p.t * netArea * 7.85, p.t * actualArea * 7.85,
                                                                        p.t * netArea * 7.85},
                                            .materialClass = u"1001"_s,
                                            .productType = QString::number(kSingleWallPipeType),
                                            .materialCode = purchase.found ? purchase.materialCode : QString(),
                                            .panelKind = u"n"_s});
    run.refuseUnpricedSize(row);
    s.netArea += netArea;
    s.actualArea += actualArea;
    s.price += total;
    s.cost += cost;
    s.pipeArea += p.area;
    // The weights are read back from the written row, so the main row adds up the figures its
    // hidden rows carry.
    s.w27 += row.number(col::NetWeight);
    s.w28 += row.number(col::ActualWeight);
    s.w29 += row.number(col::TotalWeight);
    // Uses the area of one piece, so the labour sum stays per piece; sButton67Click multiplies it
    // by n later.
    s.labour
        += run.labourCost(u"4"_s, p.labourSize, row.number(col::AreaOne), run.number(set::stainlessPayrollCoefficient));
}

// price and cost name the settings inputs with the selling and purchase price per m2; addLayer
// reads their values. Only the selling price gets the retail coefficient.
struct Layer {
    const char16_t* name;
    const char16_t* material;
    QString size;
    const char16_t* thickness;
    double area;  // one piece
    double weightPerM2;
    EditName price, cost;
    const char16_t* materialClass;
    const char16_t* materialCode;
};

// Works as addPipe does, but without waste: net and actual area are equal, and the cost is taken
// per m2 instead of per kg.
void addLayer(Calculation& run, const Layer& l, int n, const QString& quantity, Sums& s)
{
    const double area = n * l.area;
    const double unit = static_cast<double>(util::roundHalfEven(l.area * run.number(l.price) * run.retail()));
    const double total = n * unit;
    const double cost = run.number(l.cost) * area;
    const Row& row = run.writeAccessoryRow({.name = QString::fromUtf16(l.name),
                                            .size = l.size,
                                            .material = QString::fromUtf16(l.material),
                                            .thickness = QString::fromUtf16(l.thickness),
                                            .quantity = quantity,
                                            .areas = AccessoryAreas::fixed(l.area, area, area),
                                            .unitPrice = unit,
                                            .totalPrice = total,
                                            .cost = cost,
                                            .perSquareMetreArea = area,
                                            .exactCostRatio = true,
                                            .weights = AccessoryWeights{area * l.weightPerM2, area * l.weightPerM2, area * l.weightPerM2},
                                            .materialClass = QString::fromUtf16(l.materialClass),
                                            .materialCode = QString::fromUtf16(l.materialCode)});
    // The layer's area is left out of the sums on purpose of the totals: the main row's area, and
    // the tax charged per m2 of it, count sheet metal only.
    s.price += total;
    s.cost += cost;
    s.w29 += row.number(col::TotalWeight);
}

// The members use different bases. unitPrice is for one fastener, while cost and weight must
// already cover all n x perPipe of them, because addFastener adds them unchanged.
struct Fastener {
    const char16_t* name;
    const char16_t* material;
    int perPipe;
    double unitPrice;  // before the retail coefficient
    double cost;       // of all pieces
    double weight;     // of all pieces
    QString length;
    bool marked;
    const char16_t* materialCode;
};

void addFastener(Calculation& run, const Fastener& f, int n, Sums& s)
{
    const double unit = static_cast<double>(util::roundHalfEven(f.unitPrice * run.retail()));
    // With n = 3 and 16 nuts per pipe the row shows 48 nuts, and the total is 48 times the rounded
    // unit price.
    const double total = n * unit * f.perPipe;
    run.writeAccessoryRow({.name = QString::fromUtf16(f.name),
                           .size = u"Ф8"_s,
                           .material = QString::fromUtf16(f.material),
                           .quantity = QString::number(n * f.perPipe),
                           .length = f.length,
                           .unitPrice = unit,
                           .totalPrice = total,
                           .cost = f.cost,
                           .exactCostRatio = true,
                           .weights = AccessoryWeights{f.weight, f.weight, f.weight},
                           .materialClass = u"1112"_s,
                           .materialCode = QString::fromUtf16(f.materialCode),
                           .panelKind = f.marked ? u"n"_s : QString()});
    s.price += total;
    s.cost += f.cost;
    s.w29 += f.weight;
}

// A flanged end: the flange row of the outer diameter, summed into the group.
QString addFlange(Calculation& run, int outer, Sums& s)
{
    // The flange row takes the same D and quantity texts as the pipe, so its areas, price, cost
    // and weights already cover all pieces and are added below without n.
    const Row& flange = flanges::runRoundFlangeRow(run, {run.text(sEdit413), run.text(sEdit415), chimneyFlangeMaterial(outer)},
                                                   {u"TolUVoz"_s, 3});
    // The flange row's labour is for its whole quantity, but the sum is per piece, so it is
    // divided first: 100 for 3 flanges adds 33.
    s.labour += util::roundedInt(flange.number(col::Labour) / flange.number(col::Quantity));
    s.netArea += flange.number(col::AreaTotal);
    s.actualArea += flange.number(col::AreaActual);
    s.price += flange.number(col::TotalPrice);
    s.cost += flange.number(col::Cost);
    s.w27 += flange.number(col::NetWeight);
    s.w28 += flange.number(col::ActualWeight);
    s.w29 += flange.number(col::TotalWeight);
    return chimneyFlangeLabel(flange.text(col::MaterialCode)).value_or(u"-"_s);
}

}  // namespace

const ProductTab kInsulatedPipeTab{u"sTabSheet60", u"InsulatedPipePanel", kControls};
// Connects the button to sButton67Click and to the snapshot that keeps the inputs with the priced
// row.
const CalculatorDecl kInsulatedPipe{
    .button = sButton67,
    .firstInput = sComboBox262,
    .snapshot = &kSnapshot,
    .calculate = sButton67Click,
    .productId = u"96",
    .productType = kInsulatedPipeType,
    .picture = u"",
    .fitColumns = kFits,
    .finish = untickZincSwitch,
};
const RestoreDecl kInsulatedPipeRestore{.tab = &kInsulatedPipeTab,
                                        .calculator = &kInsulatedPipe,
                                        .overrides = kRestoreOverrides,
                                        .then = kThen,
                                        .calls = kRestoreCalls,
                                        .workOut = kWorkOut};

void sButton68Click(Workbench& w)
{
    // Serves both chimney tabs in one go, so the list handlers of either tab can click the same
    // button. Each sketch depends only on its own tab's lists.
    const QString own = pictureName(sComboBox267.in(w).itemIndex(), sComboBox268.in(w).itemIndex());
    if (!own.isEmpty()) loadPicture(w, Image91, own);
    // Any other position, also -1 for nothing chosen, leaves the single-wall sketch as it is.
    const int joint = sComboBox274.in(w).itemIndex();
    if (joint == 0) loadPicture(w, Image92, u"odnosl\\odrastrno.gif"_s);
    else if (joint == 1) loadPicture(w, Image92, u"odnosl\\odflfl.gif"_s);
}

// Checks the inputs, writes the hidden rows while their figures gather in s, then fills the main
// row from s. The main row comes last because its price, areas, cost and weights are made of those
// sums.
void sButton67Click(Calculation& run)
{
    run.checkBan();
    // The length is tested by its text and not by its position like the other lists, since a
    // restored row may show a length the list no longer offers.
    const forms::ComboBox& lengthList = run[sComboBox266];
    // The outer sheet, which the routines set, must show one to be priced.
    if (run.itemIndex(sComboBox261) < 0 || run.itemIndex(sComboBox262) < 0 || run.itemIndex(sComboBox263) < 0
        || run.itemIndex(sComboBox264) < 0 || run.itemIndex(sComboBox265) < 0 || lengthList.text().isEmpty()
        || run.text(sEdit415).isEmpty()) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const int d = run.whole(sComboBox262);
    // D is read from the form and not worked out from d here, so it is only as current as the last
    // run of the option routines.
    const int D = run.whole(sEdit413);
    const int n = run.quantity();
    const QString& quantity = run.text(sEdit415);
    // The outer pipe is 50 mm shorter.
    const double L = pipeLength(run, sComboBox266, 50);
    // The limit is kept as text too, so that the refusal quotes it exactly as the routines left
    // it.
    const QString& minimumText = run[TDym].caption();
    const double minimum = util::toFloat(minimumText);
    const double t1 = stainlessThickness(run.itemIndex(sComboBox264));
    const double t2 = stainlessThickness(run.itemIndex(sComboBox265));
    const double kN = run.priceCoefficients(d).stainless;
    // Neither connection has to be chosen: -1 matches no case below, which leaves the label "-"
    // and the picture empty.
    const int end1 = run.itemIndex(sComboBox267), end2 = run.itemIndex(sComboBox268);
    const QString picture = pictureName(end1, end2);
    const double height = run.number(sEdit414);
    // Only the inner wall is held to the minimum, and an equal thickness passes: with a minimum of
    // 0.8 a wall of 0.5 is refused and 0.8 is accepted.
    if (run.limitsOn() && minimum > t1) {
        run.refuse(u"Минимальная толщина металла при данных параметрах дымохода = "_s + minimumText + u" мм."_s);
    }
    run.takeTargetRow();

    Sums s;
    // 1 for 50 mm of insulation and 2 for 100 mm. It multiplies the area of the first insulation
    // layer only.
    const double layers = insulationLayers(run.form());
    const QString inner = u"Ф"_s + run[sComboBox262].text(), outer = u"Ф"_s + run.text(sEdit413);
    const double dm = d / 1000.0, Dm = D / 1000.0, lm = L / 1000;
    // The inner pipe has the full length: d = 200 and L = 1000 give 0.2 x 3.14 x 1 = 0.628 m2.
    addPipe(run, {t1, u"Труба однослойная -/зв."_s, inner, lengthList.text(), dm * 3.14 * lm, static_cast<double>(d)}, n,
            quantity, s);
    // With D = 300 and L = 1000 the area is 0.3 x 3.14 x 0.95 = 0.8949 m2. A length of 50 or less
    // would leave no outer pipe, which is why pipeLength is given 50 as its bound.
    addPipe(run, {t2, u"Труба однослойная -/-"_s, outer, util::genText(L - 50), D * 3.14 / 1000 * (lm - 0.05), static_cast<double>(D)},
            n, quantity, s);
    // The area is taken at the mean of both diameters, once per layer: d = 200, D = 400, L = 1000
    // and 2 layers give 3.14 x 2 x 0.95 x 0.3 = 1.7898 m2.
    addLayer(run,
             {u"Батиз", u"Батиз", inner, u"50", 3.14 * layers * (lm - 0.05) * (dm + Dm) / 2, 2.0, set::batizPerM2,
              set::batizPurchasePerM2, u"1111", u"11111111"},
             n, quantity, s);
    // One wrap at the outer diameter whatever the insulation thickness, so the layer count is not
    // a factor here.
    addLayer(run,
             {u"Изовер", u"Изовер", outer, u"50", 3.14 * (lm - 0.05) * Dm, 2.0, set::knaufPerM2,
              set::knaufPurchasePerM2, u"1111", u"11100111"},
             n, quantity, s);
    addLayer(run,
             {u"Сетка ЦПВ", u"Оцин.", u"1x1"_s, u"0,3", 3.14 * (lm - 0.05) * (dm + Dm) / 2, 0.4, set::chimneyMeshPerM2,
              set::chimneyMeshPurchasePerM2, u"1081", u"10100855"},
             n, quantity, s);
    // The gap between the pipes plus 30 mm: d = 200 and D = 300 give 0.05 + 0.03 = 0.08 m, shown
    // as 80 in the row.
    const double stud = (Dm - dm) / 2 + 0.03;  // m
    // The fixed 10 is added to each stud's selling price before the retail coefficient; the
    // purchase cost goes by the length alone.
    addFastener(run,
                {u"Шпилька", u"Нерж.", 8, stud * run.number(set::stud8StainlessPerMetre) + 10,
                 run.number(set::stud8StainlessPurchasePerMetre) * stud * n * 8, 0.298 * stud * n * 8,
                 util::genText(stud * 1000), true, u"28222228"},
                n, s);
    // 16 nuts, and 16 washers below, make two of each for every one of the 8 studs.
    addFastener(run,
                {u"Гайка", u"Нерж.", 16, run.number(set::nutM8StainlessEach),
                 n * run.number(set::nutM8StainlessPurchaseEach) * 16, n * 0.0045 * 16, {}, false, u"22822282"},
                n, s);
    addFastener(run,
                {u"Шайба", u"Оцин.", 16, run.number(set::washer8GalvanisedEach),
                 n * run.number(set::washer8GalvanisedPurchaseEach) * 16, n * 0.0028 * 16, {}, false, u"22282822"},
                n, s);

    QString label1 = u"-"_s, label2 = u"-"_s;
    if (end1 == kFlange) label1 = addFlange(run, D, s);
    if (end1 == kStar) {
        label1 = u"зв."_s;
        // The star end has no row of its own. Its charge goes by the outer circumference in metres
        // and reaches the main row's unit price through endCharge.
        s.endCharge += run.number(set::starEndPerMetre) * Dm * 3.14;
    }
    // Flanges at both ends give two flange rows, each added to the sums separately.
    if (end2 == kFlange) label2 = addFlange(run, D, s);

    Row& row = run.mainRow();
    row.set(col::Name, run.form().tabSheet(u"sTabSheet60"_s).caption() + u" "_s + label1 + u"/"_s + label2);
    row.set(col::Picture, picture);
    row.set(col::Size1, inner);
    row.set(col::Size2, outer);
    row.set(col::Material, u"Нерж/Нерж"_s);
    // Inner wall, insulation and outer wall, as in 1\50\2.
    row.set(col::Thickness, util::genText(t1) + u"\\"_s + run[sComboBox263].text() + u"\\"_s + util::genText(t2));
    row.set(col::Quantity, quantity);
    row.set(col::Unit, u"шт."_s);
    row.set(col::Length, u"L="_s + lengthList.text() + u" H="_s + util::genText(height));
    row.set(col::MaterialClass, u"9995"_s);
    row.set(col::ProductType, QString::number(kInsulatedPipeType));
    row.set(col::MaterialCode, u"99999999"_s);
    row.setFixed(col::AreaOne, s.netArea / n, 8, 3);
    // Multiplies the rounded area of a piece, so the two columns agree: a net area of 1 for 3
    // pieces gives 0.333 and then 0.999.
    row.setFixed(col::AreaTotal, row.number(col::AreaOne) * n, 8, 3);
    row.setFixed(col::AreaActual, s.actualArea, 8, 3);

    const bool labourInPrice = run.checked(set::payrollInPrice), labourInCost = run.checked(set::payrollInCost);
    const double labourTotal = static_cast<double>(s.labour) * n;
    row.setGen(col::Labour, labourTotal);
    // s.work holds the charges of both pipes, so half of it is their mean: charges of 100 and 200
    // on 1.5 m2 make 1.5 x 300 / 2 = 225.
    const double work = s.pipeArea * s.work / 2;
    // kN multiplies the materials only. A sum of 3000 for 3 pieces, kN = 1.2, work 225, end charge
    // 50 and labour 100 give 1200 + 225 + 50 + 100 = 1575.
    row.setInt(col::UnitPrice, static_cast<double>(util::roundHalfEven(kN * s.price / n + work + s.endCharge
                                                                       + (labourInPrice ? s.labour : 0))));
    row.setInt(col::TotalPrice, static_cast<double>(util::roundHalfEven(row.number(col::UnitPrice) * n)));
    const QString& discount = run.text(sEdit416);
    row.set(col::Discount, discount);
    // Without a discount the texts are copied as they stand; otherwise 10 % off 1575 gives
    // 1417.50, and the total is made from that rounded unit price.
    if (discount.isEmpty() || discount == u"0"_s) {
        row.set(col::DiscountedUnit, row.text(col::UnitPrice));
        row.set(col::DiscountedTotal, row.text(col::TotalPrice));
    } else {
        const double g = util::toFloat(discount);
        refuseDiscount(g);
        const double p = row.number(col::UnitPrice);
        row.setFixed(col::DiscountedUnit, p - p * g / 100, 8, 2);
        row.setFixed(col::DiscountedTotal, row.number(col::DiscountedUnit) * n, 8, 2);
    }
    // The volume is that of the square box around the pipe, at its full length: D = 300, L = 1000
    // and 2 pieces take 0.3 x 0.3 x 1 x 2 = 0.18 m3.
    row.set(col::Volume, volumeText(Dm * Dm * lm * n));
    const double vat = run.coefficients().VatPercent;
    const double x = row.number(col::DiscountedUnit);
    // The price includes VAT, so the tax is taken out of it and not added on: at 20 %, 1200
    // becomes 1000.
    row.setFixed(col::NetUnit, x - x * vat / (100 + vat), 8, 2);
    row.setFixed(col::NetTotal, row.number(col::NetUnit) * row.number(col::Quantity), 8, 2);
    // Everything here is for all n pieces, hence labourTotal and not s.labour. Labour enters the
    // cost and the price by two separate switches.
    row.setFixed(col::Cost, (labourInCost ? labourTotal : 0) + s.cost + run.coefficients().TaxPerM2 * s.netArea, 8, 2);
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), row.number(col::AreaTotal)), 8, 2);
    // Reads the cost and the discounted total back from the row, so it has to follow the lines
    // that set them.
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
    row.setFixed(col::NetWeight, s.w27, 8, 3);
    // The only weight that includes insulation, mesh and fasteners; the net and actual weights are
    // of pipes and flanges.
    row.setFixed(col::TotalWeight, s.w29, 8, 3);
    row.setFixed(col::ActualWeight, s.w28, 8, 3);
    run.keep(kHeight, util::genText(height));
}

}  // namespace calc::chimneys

// The spiral duct of the round duct tab's panel `sPanel38`: a duct wound from strip, of a standard
// diameter and any length, priced per running metre, with a connection at each end.
#include "calc/branchins/branchins.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/ducts/controls.h"
#include "calc/ducts/ducts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::ducts {

namespace col = estimate::col;

namespace {

// The chosen text is used twice: parsed by run.whole for the arithmetic, and passed on unchanged
// to the Size1 column, the end pricing and the spigot's branch-in. Each size listed falls in one
// of the two waste ranges of sButton17Click; 450 is the last of the small range and 500 the first
// of the large.
constexpr const char16_t* kDiameters[] = {u"100", u"110", u"125", u"140", u"150", u"160", u"180", u"200",
                                          u"225", u"250", u"280", u"315", u"355", u"400", u"450", u"500",
                                          u"560", u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};
constexpr const char16_t* kLengths[] = {u"1000", u"2000", u"3000", u"4000", u"5000",
                                        u"6000", u"7000", u"8000", u"9000", u"10000"};

// A strip of one thickness: its price per m2, purchase price per kg and material code.
struct Strip {
    // Matched as text against util::genText of the chosen thickness, so it must be spelled exactly
    // as that function writes the number: "0,5", not "0,50".
    const char16_t* thickness;
    // The settings field behind the selling price; perKg below it feeds only the cost.
    EditName perM2;
    EditName perKg;
    const char16_t* code;
};
// Thickness texts must stay unique, because the lookup runs through the whole table and a later
// match would overwrite an earlier one.
constexpr Strip kGalvanised[] = {
    {u"0,45", set::spiralStripGalvanised0_45PerM2, set::spiralStripGalvanised0_45PurchasePerKg, u"04002173"},
    {u"0,5", set::spiralStripGalvanised0_5PerM2, set::spiralStripGalvanised0_5PurchasePerKg, u"00002173"},
    {u"0,55", set::spiralStripGalvanised0_55PerM2, set::spiralStripGalvanised0_55PurchasePerKg, u"05502173"},
    {u"0,6", set::spiralStripGalvanised0_6PerM2, set::spiralStripGalvanised0_6PurchasePerKg, u"06502173"},
    {u"0,7", set::spiralStripGalvanised0_7PerM2, set::spiralStripGalvanised0_7PurchasePerKg, u"00002174"},
    {u"0,8", set::spiralStripGalvanised0_8PerM2, set::spiralStripGalvanised0_8PurchasePerKg, u"00002175"},
    {u"0,9", set::spiralStripGalvanised0_9PerM2, set::spiralStripGalvanised0_9PurchasePerKg, u"09002175"},
    {u"1", set::spiralStripGalvanised1PerM2, set::spiralStripGalvanised1PurchasePerKg, u"00002179"},
    {u"1,1", set::spiralStripGalvanised1_1PerM2, set::spiralStripGalvanised1_1PurchasePerKg, u"00007645"},
    {u"1,2", set::spiralStripGalvanised1_2PerM2, set::spiralStripGalvanised1_2PurchasePerKg, u"00002177"},
};
constexpr Strip kStainless[] =
    {{u"0,5", set::spiralStripStainless0_5PerM2, set::spiralStripStainless0_5PurchasePerKg, u"00002208"}};
// The three black steel items share this table, and the thickness text picks the strip, so an item
// of a new thickness needs its own line here.
constexpr Strip kSteel[] = {
    {u"0,5", set::spiralStripSteel0_5PerM2, set::spiralStripSteel0_5PurchasePerKg, u"95012173"},
    {u"0,7", set::spiralStripSteel0_7PerM2, set::spiralStripSteel0_7PurchasePerKg, u"97012173"},
    {u"1", set::spiralStripSteel1PerM2, set::spiralStripSteel1PurchasePerKg, u"91012173"},
};

// A material item: its metal and strip (0: by the diameter), and the branch-in's material item that
// the spigot of a flanged end is made of (-1: the branch-in has no such sheet).
struct SpiralMaterial {
    // Shown in the material list and quoted in the refusal of a flange without a spigot.
    const char16_t* text;
    Metal metal;
    // Read only for metals other than galvanised; the galvanised thickness comes from the zinc
    // list of the spiral duct.
    double thickness;
    std::span<const Strip> strips;
    int spigot;
};
// The item index of sComboBox101 picks the entry directly, so list order and table order are one
// and the same. The snapshot also keeps that index, so inserting or moving an entry changes what
// saved rows mean; a new material belongs at the end.
constexpr SpiralMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, kGalvanised, 0},   // "Оцинковка"
    {u"Нержавейка", Metal::Stainless, 0.5, kStainless, 1},  // "Нерж.(Авто.)"
    {u"Сталь 0,5 мм", Metal::Steel, 0.5, kSteel, -1},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, kSteel, 4},  // "Сталь 0,7 мм"
    {u"Сталь 1 мм", Metal::Steel, 1, kSteel, 6},      // "Сталь 1 мм"
};
// Built from the table itself, so the list on the form cannot drift from the entries it indexes.
constexpr auto kMaterialItems = itemTexts(kMaterials);

// Label5 is hidden but still needed: its caption begins the Name column of every row this
// calculator writes. The two connection lists share one item list, whose index also selects from
// kSpiralDuctConnections.
constexpr ControlDecl kControls[] = {
    list(ComboBox53, u"Диаметр воздуховода", kDiameters, 0, {Keys::List, {sComboBox104}}, {145, 10, 90, -1}),
    list(sComboBox104, u"Длина, мм", kLengths, 2, {Keys::Digits, {sEdit124}}, {145, 40, 90, -1}),
    edit(sEdit124, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox101}}, {145, 70, 90, -1}),
    list(sComboBox101, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit125, sButton17}}, {145, 100, 140, -1}),
    edit(sEdit125, u"Скидка, %", u"", {Keys::Discount, {sButton17}}, {145, 130, 90, -1}),
    button(sButton17, u"Расчет", {145, 165, 100, -1}),
    list(sComboBox102, u"Тип соединения 1", kSpiralDuctConnectionItems, 0, {Keys::List, {}}, {380, 10, 150, -1}),
    list(sComboBox103, u"Тип соединения 2", kSpiralDuctConnectionItems, 0, {Keys::List, {}}, {380, 40, 150, -1}),
    hidden(label(Label5, u"Воздуховод спирал.", {})),
    image(Image33, u"vozkrspir.jpg", {300, 75, 250, 150}),
};

// Material and connections are kept as item indexes, the other inputs as text. The discount may be
// kept empty, since the calculation does not demand one.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, ComboBox53},
    {67, Field::Text, sComboBox104},
    {57, Field::Text, sEdit124, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox101},
    {59, Field::Text, sEdit125, Mark::DuctDiscount},
    {60, Field::ItemIndex, sComboBox102},
    {61, Field::ItemIndex, sComboBox103},
};

// The length in metres as priced. Older rows keep the length in metres only.
constexpr ComputedColumn kMetres{56};
// Its value comes from run.keep during the calculation, as no control holds it.
constexpr ComputedColumn kComputed[] = {kMetres};
// Entry 67 is the length text in millimetres and 56 the same length in metres, for example 3000
// and 3.
constexpr RestoreOverride kRestoreOverrides[] = {{67, RestoreRule::MetresWhenEmpty, nullptr, 56}};

}  // namespace

const ProductTab kSpiralDuctTab{u"TabSheet5", u"sPanel38", kControls};
const Snapshot kSpiralDuctSnapshot{.entries = kSnapshotEntries, .zinc = {ZincList::SpiralDuct, 62, 66}, .computed = kComputed};
const CalculatorDecl kSpiralDuct{
    .button = sButton17,
    .firstInput = ComboBox53,
    .snapshot = &kSpiralDuctSnapshot,
    .calculate = sButton17Click,
    .productId = u"3",
    .productType = estimate::product::RoundDuct,
    .picture = u"vozkrspir.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kSpiralDuctRestore{.tab = &kSpiralDuctTab,
                                     .calculator = &kSpiralDuct,
                                     .panel = PanelChoice::Standard,
                                     .radio = u"sRadioButton3",
                                     .overrides = kRestoreOverrides};

// Works in a fixed order: check the inputs, take the target row, price both ends, choose the
// sheet, then build price and cost. The ends come first because their labels, labour and charges
// go into the row's name, the labour share and the price.
void sButton17Click(Calculation& run)
{
    run.checkBan();
    const QString& diameterText = run[ComboBox53].text();
    const QString& lengthText = run[sComboBox104].text();
    const int item = run.itemIndex(sComboBox101);
    const int endItems[2] = {run.itemIndex(sComboBox102), run.itemIndex(sComboBox103)};
    // An index below 0 means nothing is chosen and would read before the start of a table.
    if (run.text(sEdit124).isEmpty() || diameterText.isEmpty() || lengthText.isEmpty() || item < 0 || endItems[0] < 0
        || endItems[1] < 0) {
        // The refusal has to leave the calculation, as the lines below index the tables without
        // another check.
        run.refuse(u"Не хватает данных."_s);
    }
    const std::array<const RoundConnection*, 2> ends = {&kSpiralDuctConnections[endItems[0]],
                                                       &kSpiralDuctConnections[endItems[1]]};
    refuseRoundMesh(run, ends);
    const int d = run.whole(ComboBox53);
    const auto k = run.priceCoefficients(d);
    const SpiralMaterial& m = kMaterials[item];
    // The connection limits apply only while limits are on. checkRoundConnection is given ends
    // numbered from 1, priceRoundEnd from 0.
    if (run.limitsOn()) {
        for (int end = 0; end < 2; ++end) checkRoundConnection(run, *ends[end], end + 1, d);
    }
    // One flanged end is enough to need a spigot. This refusal stands outside the limits check,
    // because without it -1 would be passed to the branch-in as its material item.
    const bool flanged = ends[0]->end == RoundEnd::Flange || ends[1]->end == RoundEnd::Flange;
    if (flanged && m.spigot < 0) {
        run.refuse(u"Для материала «"_s + QString::fromUtf16(m.text)
                   + u"» нет патрубка под фланец. Выберите другой материал или соединение без фланца."_s);
    }
    // Comes after the input checks above, so an input they refuse does not get as far as taking a
    // row.
    run.takeTargetRow();

    const int n = run.quantity();
    const double l = run.number(sComboBox104) / 1000;
    // The circumference in metres with 3.14 for pi: diameter 200 gives 0.628. A more exact pi
    // would shift prices.
    const double circumference = 3.14 * d / 1000;
    RoundEndsOrder order{diameterText, run.text(sEdit124), run.text(sEdit125), true, run.number(set::starEndPerMetre),
                         run.number(set::starEndPerMetre)};
    // A flanged end: its flange sits on a spigot, and the end is flanged at 1,9 times the rate.
    order.flangeEdgeRate = run.number(set::roundFlangingPerMetre) * 1.9;
    // The spigot: a standard round branch-in of the duct's metal, star into the duct, flanged edge
    // under the flange.
    order.spigot = [&](Calculation& caller) {
        // Prices the spigot as a branch-in of the same diameter, quantity and discount. The lambda
        // captures this function's locals by reference, so the order must not outlive the call.
        const branchins::BranchInRow s = branchins::runRoundBranchIn(
            caller, {diameterText, run.text(sEdit124), m.spigot, run.text(sEdit125), 0, 0});
        FlangeRow f;
        f.unitPrice = s.unitPrice;
        f.cost = s.cost;
        f.weight = s.netWeight;
        f.labourPerPiece = s.labourPerPiece;
        return f;
    };
    // Both passes of the loop add to this one object, so its sums are complete only after the
    // second end.
    RoundEnds e;
    for (int end = 0; end < 2; ++end) priceRoundEnd(run, *ends[end], end, order, e);

    const Sheet sheet = m.metal == Metal::Galvanised
                            ? Sheet{run.galvanisedThickness(d, ZincList::SpiralDuct), 1}
                            : chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    const double t = sheet.thickness;
    // Serves both as the row's thickness and as the key into the strip table.
    const QString tt = util::genText(t);
    Row& row = run.mainRow();
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::SpiralDuct, m.metal)));
    row.set(col::Name, run[Label5].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + diameterText);
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Length, lengthText);
    run.keep(kMetres, util::genText(l));
    e.angles.write(row, false);

    const double area = circumference * l;
    // A diameter outside both ranges gets 0, which drops the strip from the cost but leaves the
    // price unchanged.
    const double waste = d >= 100 && d <= 450    ? run.coefficients().WasteSpiralDuctSmall
                         : d >= 500 && d <= 1600 ? run.coefficients().WasteSpiralDuctLarge
                                                 : 0;
    // Labour for one piece, ends included, left unrounded.
    const double labour = e.labour + run.labourCostExact(u"3"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    // Both stay 0, and the material code is left unset, when no strip has the chosen thickness.
    double perM2 = 0, perKg = 0;
    for (const Strip& strip : m.strips) {
        if (tt != QString::fromUtf16(strip.thickness)) continue;
        perM2 = run.number(strip.perM2);
        perKg = run.number(strip.perKg);
        row.set(col::MaterialCode, QString::fromUtf16(strip.code));
    }
    // The price of one metre is rounded before the length is applied. With circumference 0.628 and
    // 510 per m2, 320.28 becomes 320, so 3 m come to 960 and not 960.84.
    const double metre = static_cast<double>(util::roundHalfEven(circumference * perM2));
    // The material coefficient scales only the duct itself; star, seal, flanging and labour are
    // added after it.
    const double b = static_cast<double>(util::roundHalfEven(metre * l * k.of(m.metal) + e.starCharge + e.sealPrice
                                                             + e.flangingCharge + share.inPrice));
    // Flanges are added after the retail factor and are not raised by it: 1000 at a factor of 1.2
    // with flanges of 150 gives 1350.
    const double price = static_cast<double>(util::roundHalfEven(b * run.retail() + e.flangePrice));
    // The strip is bought by weight at the galvanised density, whatever the metal.
    const double cost = perKg * area * n * waste * 7.85 * t + e.flangeCost + e.sealCost + share.inCost
                        + run.coefficients().TaxPerM2 * area * n;
    // Area is for one piece, while volume covers all n as square-section boxes: diameter 200, 3 m
    // and 2 pieces give 0.2 * 0.2 * 3 * 2 = 0.24 m3. The density here follows the metal, unlike
    // the fixed one in the cost.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = sheetDensity(m.metal),
                      .extraWeight = e.flangeWeight,
                      .volume = d / 1000.0 * d / 1000.0 * l * n,
                      .price = price,
                      .cost = cost});
    // Rounded only after multiplying, so 12.4 for 5 pieces gives 62 and not 60.
    row.setGen(col::Labour, static_cast<double>(util::roundHalfEven(labour * n)));
}

}  // namespace calc::ducts

// The four clamps of round ducts, made of a sheet or flat-bar strip: the tension clamp `sTabSheet31`,
// the split clamp `sTabSheet40`, the guy-wire clamp `sTabSheet32` and the hanging clamp `sTabSheet33`.
// Each writes its fastener rows (the hanging clamp also its two rivet nuts) and the clamp.
#include "calc/common/calculators.h"
#include "calc/common/price_list_press.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/supports/controls.h"
#include "calc/supports/support_parts.h"
#include "calc/supports/supports.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::supports {

namespace col = estimate::col;

namespace {

enum class Work { Stainless, Steel, One };  // the labour coefficient: `sEdit554`, `sEdit590` or 1

// An item of a clamp's material list: the metal, the sheet or strip thickness (0: galvanised by the
// size), the strip width in metres, the labour coefficient, column 4 and the diameters it is made for
// (0: no bound of its own), with the messages of those bounds.
struct ClampMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    double width;
    Work work;
    const char16_t* column4;
    int minDiameter;
    int maxDiameter;
    const char16_t* minMessage;
    // Null where maxDiameter is 0, so priceClamp tests the bound before it reads the message.
    const char16_t* maxMessage;
};

// The position of an entry is the item index of the material list, and the bits of
// Clamp::stainlessSetItems, the start item 5 of two lists and the copies in kGuyWireMaterials
// count by it. Inserting or moving an entry shifts them without a compile error; an addition at
// the end keeps them.
constexpr ClampMaterial kMaterials[] = {
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 0.055, Work::Stainless, u"Нерж.", 50, 500,
     u"Минимальный диаметр из Нержавейки 0,5 мм = 50 мм.", u"Максимальный диаметр из Нержавейки 0,5 мм = 500 мм."},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 0.03, Work::Stainless, u"Нерж.", 100, 800,
     u"Минимальный диаметр из Нержавейки 1,2 мм = 100 мм.", u"Максимальный диаметр из Нержавейки 1,2 мм = 800 мм."},
    {u"Сталь 2 мм", Metal::Steel, 2, 0.03, Work::Steel, u"Сталь", 100, 710, u"Минимальный диаметр из Стали 2 мм = 100 мм.",
     u"Максимальный диаметр из Стали 2 мм = 710 мм."},
    {u"Полоса 30х4", Metal::Steel, 4, 0.03, Work::One, u"Полоса 30х4", 160, 1000,
     u"Минимальный диаметр из Полосы 30х4 мм = 160 мм.", u"Максимальный диаметр из Полосы 30х4 мм = 1000 мм."},
    {u"Полоса 40х4", Metal::Steel, 4, 0.04, Work::One, u"Полоса 40х4", 160, 0,
     u"Минимальный диаметр из Полосы 40х4 мм = 160 мм.", nullptr},
    {u"Оцинковка", Metal::Galvanised, 0, 0.055, Work::One, u"Оцин", 50, 500, u"Минимальный диаметр из Оцинковки = 50 мм.",
     u"Максимальный диаметр из Оцинковки = 500 мм."},
    {u"Нерж. 2 мм", Metal::Stainless, 2, 0.03, Work::Stainless, u"Нерж.", 100, 800,
     u"Минимальный диаметр из Нержавейки 2 мм = 100 мм.", u"Максимальный диаметр из Нержавейки 2 мм = 800 мм."},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The guy-wire clamp has neither galvanised steel nor "Сталь 2 мм", and its thin stainless strip
// bounds of its own.
constexpr ClampMaterial kGuyWireMaterials[] = {
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 0.055, Work::Stainless, u"Нерж.", 80, 400,
     u"Минимальный диаметр из Нержавейки 0,5 мм = 80 мм.", u"Максимальный диаметр из Нержавейки 0,5 мм = 400 мм."},
    kMaterials[1],
    kMaterials[3],
    kMaterials[4],
    kMaterials[6],
};
// These positions are not those of kMaterials: item 2 is "Полоса 30х4" here and "Сталь 2 мм"
// there, so an index has a meaning only together with its own table.
constexpr auto kGuyWireItems = itemTexts(kGuyWireMaterials);

// The hanging clamp is always of stainless 0,5 mm strip, 55 mm wide, from 80 to 400 mm.
constexpr ClampMaterial kHangingMaterial{u"", Metal::Stainless, 0.5, 0.055, Work::Stainless, u"Нерж.", 80, 400,
                                         u"Минимальный диаметр 80 мм.", u"Максимальный диаметр 400 мм."};

struct Clamp {
    EditName diameter, quantity, discount;
    ListName material;  // none for the hanging clamp
    std::span<const ClampMaterial> materials;
    const char16_t* name;  // column 1: the tab's caption
    int sets;              // fastener sets per clamp, each 0,06 m of strip
    // Bit i stands for item i of this clamp's own materials; 0b1000011 means items 0, 1 and 6. A
    // clear bit gives the set that galvanisedSetFor picks by diameter.
    unsigned stainlessSetItems;  // the material items that take the stainless M6 set
    double volumeMargin;         // m added to the diameter for the volume
    // Switches priceClamp to kHangingMaterial, to the two diameter bounds without the common 1600
    // mm one, and to the three fastener rows.
    bool hanging;
};

constexpr Clamp kTension{sEdit205, sEdit206, sEdit207, sComboBox178, kMaterials, u"Хомут стяжной", 1, 0b0000011, 0, false};
constexpr Clamp kSplit{sEdit251, sEdit252, sEdit253, sComboBox199, kMaterials, u"Хомут разборный", 2, 0b1000011, 0.03, false};
// The mask is read against kGuyWireMaterials: items 0, 1 and 4 are its three stainless strips, of
// which the last is item 6 in kMaterials.
constexpr Clamp kGuyWire{sEdit208, sEdit209, sEdit210, sComboBox179, kGuyWireMaterials, u"Хомут под растяжку", 3, 0b10011,
                         0.03, false};
constexpr Clamp kHanging{sEdit211, sEdit212, sEdit213, {}, {}, u"Хомут подвесной", 2, 0, 0.03, true};

// Checks the inputs first, then takes the target row, writes the fastener rows and last fills the
// main row. Prices are worked out for one clamp and costs for the whole quantity, so n multiplies
// the cost terms and not the price terms.
void priceClamp(Calculation& run, const Clamp& c)
{
    run.checkBan();
    const int item = c.hanging ? 0 : run.itemIndex(c.material);
    // A negative index means that nothing is chosen in the list. The refusal has to leave the
    // function, because the index is cast to an unsigned type and used on the table right after.
    if (run.text(c.diameter).isEmpty() || run.text(c.quantity).isEmpty() || item < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const ClampMaterial& m = c.hanging ? kHangingMaterial : c.materials[static_cast<std::size_t>(item)];
    const double d = run.number(c.diameter);
    const int n = run.quantity();
    const auto k = run.priceCoefficients(d);
    checkGalvanisedPurchases(run);
    if (run.limitsOn()) {
        if (c.hanging) {
            if (d > m.maxDiameter) run.refuse(QString::fromUtf16(m.maxMessage));
            if (d < m.minDiameter) run.refuse(QString::fromUtf16(m.minMessage));
        } else {
            // The common bound comes first, so D 1700 gives this message whatever the material. D
            // 1200 passes it and is then refused for "Полоса 30х4" by its own 1000 mm, but
            // accepted for "Полоса 40х4", which has no upper bound of its own.
            if (d > 1600) run.refuse(u"Максимальный диаметр 1600 мм."_s);
            if (d < m.minDiameter) run.refuse(QString::fromUtf16(m.minMessage));
            if (m.maxDiameter != 0 && d > m.maxDiameter) run.refuse(QString::fromUtf16(m.maxMessage));
        }
    }
    run.takeTargetRow();

    // Fasteners: the hanging clamp's set and rivet nuts, or one kind of set by the material and size.
    double fastenersPrice = 0, fastenersCost = 0;
    if (c.hanging) {
        const FastenerSet set = stainlessM6Set(run);
        const FastenerSet m6{u"Ф6", u"Нерж.", u"1935", u"23223223", run.number(set::rivetNutM6Each),
                             run.number(set::rivetNutM6PurchaseEach)};
        const FastenerSet m8{u"Ф8", u"Нерж.", u"1936", u"23323223", run.number(set::rivetNutM8Each),
                             run.number(set::rivetNutM8PurchaseEach)};
        // The sets go by c.sets and the rivet nuts by one of each kind per clamp: for 5 clamps the
        // rows get 10 sets, 5 nuts M6 and 5 nuts M8.
        addFastenerRow(run, u"Крепежи на хомут"_s, set, c.sets * n);
        addFastenerRow(run, u"Вытяжная гайка М6"_s, m6, n);
        addFastenerRow(run, u"Вытяжная гайка М8"_s, m8, n);
        // For one clamp, as it enters the unit price below; the next line is for n clamps, as it
        // enters the cost of the whole order.
        fastenersPrice = c.sets * set.price + m6.price + m8.price;
        fastenersCost = n * (c.sets * set.cost + m6.cost + m8.cost);
    } else {
        const FastenerSet set = ((c.stainlessSetItems >> item) & 1u) != 0 ? stainlessM6Set(run) : galvanisedSetFor(run, d);
        addFastenerRow(run, u"Крепеж"_s, set, c.sets * n);
        fastenersPrice = c.sets * set.price;
        fastenersCost = c.sets * set.cost * n;
    }

    // A side effect on the shared settings: the tick is cleared for the other metals, whose
    // thickness comes from the material table. It could otherwise stay set from an earlier
    // galvanised calculation.
    if (m.metal != Metal::Galvanised) run[set::manualZincThickness].setChecked(false);
    const double t = m.metal == Metal::Galvanised ? run.galvanisedThickness(d) : m.thickness;
    const double labourCoefficient = m.work == Work::Stainless ? run.number(set::stainlessPayrollCoefficient)
                                     : m.work == Work::Steel   ? run.number(set::steelPayrollCoefficient)
                                                               : 1.0;
    const double small = run.smallDiameterWork(d);
    const double flanging = run.number(set::roundFlangingPerMetre) * (d * 3.14 / 1000);
    // The developed strip: the circumference plus 0,06 m for each set, times the width. A split
    // clamp of D 100 in "Сталь 2 мм" takes (0,314 + 2 * 0,06) * 0,03 = 0,01302 m2; the tension
    // clamp with its one set takes 0,01122 m2.
    const double area = (d / 1000 * 3.14 + c.sets * 0.06) * m.width;
    const double waste = run.coefficients().WasteRoundFitting;
    const double tax = run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    // The text is also the key for the price and purchase lookups below, so it must keep the form
    // in which the tables spell a thickness.
    const QString tt = util::genText(t);
    row.set(col::Name, QString::fromUtf16(c.name));
    row.set(col::Material, QString::fromUtf16(m.column4));
    row.set(col::Thickness, tt);
    row.set(col::Size1, u"Ф"_s + run.text(c.diameter));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));

    const int labour = run.labourCost(u"12"_s, d, area, labourCoefficient);
    // Splits the labour into a part for the unit price and a part for the cost; the first is added
    // after retail() has been applied, so that factor does not touch it.
    const LabourShare share = run.labourShare(labour, n);

    // Stays 0 when the galvanised thickness has no entry in the prices; the clamp is then priced
    // by its work, fasteners and flanging alone.
    double perM2 = 0;
    double work = run.number(set::roundFlangeWorkPrice) * small;
    if (m.metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) perM2 = run.number(g->roundPerM2);
    } else {
        perM2 = gridPrice(fittingsPriceGrid(run, m.metal), tt, 1);
        if (m.metal == Metal::Stainless) work *= run.coefficients().StainlessWorkCoef;
    }
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // Rounded once before the retail factor and once after it, with halves going to the even
    // number: 100,5 becomes 100 and 101,5 becomes 102. Merging the two steps could change the last
    // unit of the price.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * k.of(m.metal) + work + fastenersPrice + flanging));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + share.inPrice));
    const double density = sheetDensity(m.metal);
    // Area in m2 times thickness in mm times density gives the mass in kg, here with the waste
    // added and for n clamps. The fasteners and the tax already include n and must not be
    // multiplied again.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + fastenersCost + share.inCost + tax;
    // The volume is a box with a square face and the depth of the strip: a split clamp of D 100 in
    // a 30 mm strip gives 0,13 * 0,13 * 0,03 = 0,000507 m3.
    const double size = d / 1000 + c.volumeMargin;
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .volume = size * size * m.width * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

constexpr int kLeft = 300;  // one column of inputs under their captions

constexpr ControlDecl kTensionControls[] = {
    edit(sEdit205, u"Диаметр, мм", u"100", {Keys::Size, {sEdit206}}, {kLeft, 20, 121, -1}),
    edit(sEdit206, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox178}}, {kLeft, 62, 121, -1}),
    list(sComboBox178, u"Материал", kMaterialItems, 5, {Keys::List, {sEdit207, sButton30}}, {kLeft, 104, 121, -1}),
    edit(sEdit207, u"Скидка, %", u"", {Keys::Discount, {sButton30}}, {kLeft, 146, 121, -1}),
    button(sButton30, u"Расчет", {kLeft, 190, 121, 30}),
    image(TensionClampImage, u"homutstag.jpg", kSketchPlace),
};
constexpr ControlDecl kSplitControls[] = {
    edit(sEdit251, u"Диаметр, мм", u"100", {Keys::Size, {sEdit252}}, {kLeft, 20, 121, -1}),
    edit(sEdit252, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox199}}, {kLeft, 62, 121, -1}),
    list(sComboBox199, u"Материал", kMaterialItems, 5, {Keys::List, {sEdit253, sButton38}}, {kLeft, 104, 121, -1}),
    edit(sEdit253, u"Скидка, %", u"", {Keys::Discount, {sButton38}}, {kLeft, 146, 121, -1}),
    button(sButton38, u"Расчет", {kLeft, 190, 121, 30}),
    image(SplitClampImage, u"homutrasbor.jpg", kSketchPlace),
};
// This list has no galvanised steel, so it starts at item 0, "Нерж. 0,5 мм", whose range of 80 to
// 400 mm takes the initial D 100.
constexpr ControlDecl kGuyWireControls[] = {
    edit(sEdit208, u"Диаметр, мм", u"100", {Keys::Size, {sEdit209}}, {kLeft, 20, 121, -1}),
    edit(sEdit209, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox179}}, {kLeft, 62, 121, -1}),
    list(sComboBox179, u"Материал", kGuyWireItems, 0, {Keys::List, {sEdit210, sButton31}}, {kLeft, 104, 121, -1}),
    edit(sEdit210, u"Скидка, %", u"", {Keys::Discount, {sButton31}}, {kLeft, 146, 121, -1}),
    button(sButton31, u"Расчет", {kLeft, 190, 121, 30}),
    image(GuyWireClampImage, u"homutrastag.jpg", kSketchPlace),
};
constexpr ControlDecl kHangingControls[] = {
    edit(sEdit211, u"Диаметр, мм", u"100", {Keys::Size, {sEdit212}}, {kLeft, 20, 121, -1}),
    edit(sEdit212, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit213, sButton32}}, {kLeft, 62, 121, -1}),
    edit(sEdit213, u"Скидка, %", u"", {Keys::Discount, {sButton32}}, {kLeft, 104, 121, -1}),
    button(sButton32, u"Расчет", {kLeft, 148, 121, 30}),
    image(HangingClampImage, u"homutpodves.jpg", kSketchPlace),
};

// The material is kept by index, so a snapshot reads back correctly only while the order of
// kMaterials stays as it was.
constexpr SnapshotEntry kTensionEntries[] = {
    {55, Field::Text, sEdit205},
    {56, Field::Text, sEdit206, Mark::Quantity},
    {57, Field::ItemIndex, sComboBox178},
    {58, Field::Text, sEdit207, Mark::Discount},
};
constexpr SnapshotEntry kSplitEntries[] = {
    {55, Field::Text, sEdit251},
    {56, Field::Text, sEdit252, Mark::Quantity},
    {57, Field::ItemIndex, sComboBox199},
    {58, Field::Text, sEdit253, Mark::Discount},
};
constexpr SnapshotEntry kGuyWireEntries[] = {
    {55, Field::Text, sEdit208},
    {56, Field::Text, sEdit209, Mark::Quantity},
    {57, Field::ItemIndex, sComboBox179},
    {58, Field::Text, sEdit210, Mark::Discount},
};
// There is no material entry, so the discount takes number 57 and the numbers in kHangingSnapshot
// are one lower than in the other three.
constexpr SnapshotEntry kHangingEntries[] = {
    {55, Field::Text, sEdit211},
    {56, Field::Text, sEdit212, Mark::Quantity},
    {57, Field::Text, sEdit213, Mark::Discount},
};
const Snapshot kTensionSnapshot{kTensionEntries, {ZincList::Fittings, 59, 61}};
const Snapshot kSplitSnapshot{kSplitEntries, {ZincList::Fittings, 59, 61}};
const Snapshot kGuyWireSnapshot{kGuyWireEntries, {ZincList::Fittings, 59, 61}};
const Snapshot kHangingSnapshot{kHangingEntries, {ZincList::Fittings, 58, 60}};

}  // namespace

const ProductTab kTensionClampTab{u"sTabSheet31", u"TensionClampPanel", kTensionControls};
const ProductTab kSplitClampTab{u"sTabSheet40", u"SplitClampPanel", kSplitControls};
const ProductTab kGuyWireClampTab{u"sTabSheet32", u"GuyWireClampPanel", kGuyWireControls};
const ProductTab kHangingClampTab{u"sTabSheet33", u"HangingClampPanel", kHangingControls};

const CalculatorDecl kTensionClamp{.button = sButton30, .firstInput = sEdit205, .snapshot = &kTensionSnapshot,
                                   .calculate = sButton30Click, .productId = u"71", .productType = kTensionClampType,
                                   .picture = u"homutstag.jpg", .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kSplitClamp{.button = sButton38, .firstInput = sEdit251, .snapshot = &kSplitSnapshot,
                                 .calculate = sButton38Click, .productId = u"80", .productType = kSplitClampType,
                                 .picture = u"homutrasbor.jpg", .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kGuyWireClamp{.button = sButton31, .firstInput = sEdit208, .snapshot = &kGuyWireSnapshot,
                                   .calculate = sButton31Click, .productId = u"72", .productType = kGuyWireClampType,
                                   .picture = u"homutrastag.jpg", .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kHangingClamp{.button = sButton32, .firstInput = sEdit211, .snapshot = &kHangingSnapshot,
                                   .calculate = sButton32Click, .productId = u"73", .productType = kHangingClampType,
                                   .picture = u"homutpodves.jpg", .form = {.prices = PlainForm::Gen}};

const RestoreDecl kTensionClampRestore{.tab = &kTensionClampTab, .calculator = &kTensionClamp};
const RestoreDecl kSplitClampRestore{.tab = &kSplitClampTab, .calculator = &kSplitClamp};
const RestoreDecl kGuyWireClampRestore{.tab = &kGuyWireClampTab, .calculator = &kGuyWireClamp};
const RestoreDecl kHangingClampRestore{.tab = &kHangingClampTab, .calculator = &kHangingClamp};

// The four click handlers differ only in the Clamp they pass on.
void sButton30Click(Calculation& run)
{
    priceClamp(run, kTension);
}

void sButton38Click(Calculation& run)
{
    priceClamp(run, kSplit);
}

void sButton31Click(Calculation& run)
{
    priceClamp(run, kGuyWire);
}

void sButton32Click(Calculation& run)
{
    priceClamp(run, kHanging);
}

// Works through the real controls: it sets quantity 1, no discount and the diameter, then has the
// button pressed, so the price list follows the calculator. What was typed in the three inputs is
// overwritten.
std::optional<QStringList> priceListHangingClamp(Workbench& w, const QString& diameter)
{
    sEdit212.in(w).setText(u"1"_s);
    sEdit213.in(w).setText(QString());
    sEdit211.in(w).setText(diameter);
    return pressForPriceList(w, sButton32);
}

}  // namespace calc::supports

// The round hood `TabSheet20` "Зонт круглый": a cap standing on strips over a round duct end, each
// stand fixed with a set of fasteners, riveted and screwed, with one connection at the duct end.
#include "calc/common/accessory_rows.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/fasteners.h"
#include "calc/hoods/hoods.h"
#include "calc/hoods/spigot_ends.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace col = estimate::col;

namespace {

// A material item: rivets (and screws) of steel or stainless or none; whether the duct end takes the
// star, seal and flanged edge ("extras"); the least diameter (0: none).
enum class Rivets { None, Steel, Stainless };
// The final thickness comes from the chosen sheet, because the first two materials hold 0 here.
// The other fields are fixed by the item and do not change with that thickness.
struct HoodMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    Rivets rivets;
    bool extras;
    int minimumD;
};
// The position is the item index that column 57 saves and that priceListRoundHood receives as its
// material, so a new entry belongs at the end.
constexpr HoodMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, Rivets::Steel, true, 80},
    {u"Нерж.(Авто)", Metal::Stainless, 0, Rivets::Stainless, true, 80},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, Rivets::Steel, true, 80},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, Rivets::Steel, true, 80},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, Rivets::Steel, true, 80},
    {u"Сталь 1 мм", Metal::Steel, 1, Rivets::Steel, true, 80},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, Rivets::Stainless, true, 80},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, Rivets::Stainless, true, 80},
    {u"Нерж. 1 мм", Metal::Stainless, 1, Rivets::None, true, 80},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, Rivets::None, false, 130},
    {u"Сталь 2 мм", Metal::Steel, 2, Rivets::None, false, 130},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, Rivets::None, false, 0},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

constexpr const char16_t* kDiameters[] = {u"100", u"125", u"160", u"200", u"250", u"315", u"355", u"400",
                                          u"450", u"500", u"560", u"630", u"710", u"800", u"900", u"1000"};

constexpr ControlDecl kControls[] = {
    image(Image29, u"zontkr.jpg", {10, 6, 200, 180}),
    edit(sEdit360, u"Введите D, мм", u"100", {Keys::Digits, {LabeledEdit88}}, {330, 6, 90, -1}),
    // The diameter as older rows keep it (column 55): named in messages by the diameter it stands for.
    namedInMessages(u"Введите D, мм", hidden(list(ComboBox34, u"", kDiameters, 0, {Keys::ListText, {LabeledEdit88}}, {}))),
    edit(LabeledEdit88, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox35}}, {330, 30, 90, -1}),
    list(ComboBox35, u"Материал", kMaterialItems, 0, {Keys::List, {Edit30, Button27}}, {330, 54, 150, -1}),
    edit(Edit30, u"Скидка, %", u"", {Keys::Discount, {Button27}}, {330, 78, 90, -1}),
    list(sComboBox123, u"Вид соединения", kSpigotEndItems, kNoSpigotEnd, {Keys::Locked, {}}, {330, 102, 160, -1}),
    button(Button27, u"Расчет", {330, 130, 90, -1}),
    hidden(label(Label63, u"Зонт", {})),
};

// The calculation reads the diameter from the box of column 65; the hidden list of column 55 takes
// no part in it.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, ComboBox34},
    {65, Field::Text, sEdit360},
    {56, Field::Text, LabeledEdit88, Mark::Quantity},
    {57, Field::ItemIndex, ComboBox35},
    {58, Field::Text, Edit30, Mark::Discount},
    {59, Field::ItemIndex, sComboBox123},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};
// Rows of older versions keep the diameter in column 55 only.
constexpr RestoreOverride kOverrides[] = {{65, RestoreRule::ColumnWhenEmpty, nullptr, 65, 55}};

// The stands by the diameter rounded: their number and width (m); the table ends at 3000 mm.
struct Stands {
    int count;
    double width;
};
// The upper bounds are inclusive: 160 mm has 3 stands, 161 mm has 4. The width does not grow
// steadily: it drops to 0.03 above 550 mm and returns to 0.04 above 650. Nothing here stops at
// 3000 mm, so with the limits off a larger hood also gets 8 stands.
Stands standsFor(std::int64_t r)
{
    if (r <= 160) return {3, 0.05};
    if (r <= 200) return {4, 0.05};
    if (r <= 300) return {5, 0.05};
    if (r <= 550) return {6, 0.05};
    if (r <= 650) return {6, 0.03};
    if (r <= 890) return {6, 0.04};
    return {8, 0.04};
}

}  // namespace

const ProductTab kRoundHoodTab{u"TabSheet20", u"sPanel7", kControls};
const CalculatorDecl kRoundHood{
    .button = Button27,
    .firstInput = sEdit360,
    .snapshot = &kSnapshot,
    .calculate = Button27Click,
    .productId = u"22",
    .productType = kRoundHoodCode,
    .picture = u"zontkr.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kRoundHoodRestore{.tab = &kRoundHoodTab, .calculator = &kRoundHood, .overrides = kOverrides};

// Reads the sheet, fastener and edge prices first, then takes the target row and writes the
// fasteners, rivets and screws. The duct end is priced after them, and the main row gathers the
// sums at the end.
void Button27Click(Calculation& run)
{
    run.checkBan();
    // Both indexes are negative when nothing is chosen. They are checked before the tables are
    // read, which relies on run.refuse not returning.
    const int item = run.itemIndex(ComboBox35), connectionItem = run.itemIndex(sComboBox123);
    if (run.text(LabeledEdit88).isEmpty() || run.text(sEdit360).isEmpty() || item < 0
        || item >= static_cast<int>(std::size(kMaterials)) || connectionItem < 0
        || connectionItem >= static_cast<int>(std::size(kSpigotEnds))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(sEdit360);
    const HoodMaterial& m = kMaterials[item];
    const RoundConnection& connection = kSpigotEnds[connectionItem];
    // This whole block is skipped for the price lists, which switch the limits off for their
    // press.
    if (run.limitsOn()) {
        // A minimum of 0 switches the test off for that material. A 100 mm hood passes in
        // galvanised sheet but is refused in 1.5 mm steel, whose minimum is 130.
        if (m.minimumD != 0 && d < m.minimumD) {
            run.refuse(u"Минимальный диаметр D="_s + QString::number(m.minimumD) + u" мм."_s);
        }
        // The stands are tabled up to 3000 mm: a larger hood is not made.
        if (d > 3000) run.refuse(u"Максимальный диаметр D="_s + u"3000"_s + u" мм."_s);
        checkRoundConnection(run, connection, 0, d);
    }
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    requireThickness(run, sheet, d);
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    // Everything the rows take from the settings is read before the first row is begun.
    const FastenerSet set = galvanisedM8(run);
    double perM2 = 0, work = 0;
    Purchase purchase;
    // Scales the work of galvanised and stainless hoods only; the steel branch leaves it out.
    const double k98 = run.smallDiameterWork(d);
    // The sheet price, the work and the purchase are each found by the thickness text or by a
    // setting, with a different source for each metal.
    switch (m.metal) {
    case Metal::Galvanised:
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->roundPerM2);
            work = run.number(g->roundWork) * k98;
            purchase = galvanisedPurchase(run, tt);
        }
        break;
    case Metal::Stainless:
        perM2 = gridPrice(run[set::stainlessFittingPrices], tt, 1);
        // Stainless and steel start from the same work setting whatever their thickness; stainless
        // then multiplies it by its own coefficient.
        work = run.number(set::roundFittingWork0_9To1) * run.coefficients().StainlessWorkCoef * k98;
        purchase = purchaseRow(run, set::stainlessSheetPurchase, tt);
        break;
    case Metal::Steel:
        perM2 = gridPrice(run[set::steelFittingPrices], tt, 1);
        work = run.number(set::roundFittingWork0_9To1);
        purchase = purchaseRow(run, set::steelSheetPurchase, tt);
        break;
    }
    const double edgeRate = run.number(set::roundFlangingPerMetre);
    run.takeTargetRow();

    const int q = run.quantity();
    const auto r = util::roundHalfEven(d);
    const Stands stands = standsFor(r);
    const int n = stands.count;
    // One fastener set for each stand: two hoods of 100 mm have 3 stands each and take 6 sets.
    writeFastenerRow(run, set, q * n);
    double fixingsPrice = 0, fixingsCost = 0;
    // Unlike the rectangular hood, rivets and screws go together here with no test of the
    // thickness, so the 2.5 mm steel item gets both.
    if (m.rivets != Rivets::None) {
        const Row& rivets = AddRivetLine(run, m.rivets == Rivets::Steel ? u"Stal"_s : u"Nerg"_s, n, q);
        // Prices are summed for one hood and costs for the whole order, which is why fixingsCost
        // enters the cost below without q.
        fixingsPrice += n * rivets.number(col::UnitPrice);
        fixingsCost += rivets.number(col::Cost);
        const Row& screws = AddScrewLine(run, n, q);
        fixingsPrice += n * screws.number(col::UnitPrice);
        fixingsCost += screws.number(col::Cost);
    }
    // The duct end: on the thick sheets the star, seal and flanged edge are neither made nor named.
    RoundEnds end;
    // Emptied so that a default text cannot reach the name of a hood on thick sheet. Where the
    // extras are allowed, a hood without a connection gets a dash instead.
    end.labels[0].clear();
    RoundEndsOrder order{run.text(sEdit360), run.text(LabeledEdit88), run.text(Edit30), m.extras};
    order.edgeRate = edgeRate;
    priceRoundEnd(run, connection, 0, order, end);
    if (m.extras && connection.end == RoundEnd::None) end.labels[0] = u"-"_s;

    const double dm = d / 1000;
    // Three parts: the cap as a disc of 1.8 D, the duct end as a cylinder D / 1.8 high, and the
    // stands as strips 0.6 D long. For D = 100 mm with 3 stands of 0.05 m this is 0.0254 + 0.0174
    // + 0.0090 = 0.052 m2.
    const double area = 3.14 * (1.8 * dm / 2) * (1.8 * dm / 2) + 3.14 * dm * dm / 1.8 + 0.6 * dm * stands.width * n;
    const int labour = end.labour + run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, q);
    const double coefficient = run.priceCoefficients(d).of(m.metal);
    // Sums for one hood that the retail factor will raise but the sheet coefficient will not. The
    // flange price is kept apart and added after the retail factor.
    const double extras = end.sealPrice + end.flangingCharge + n * set.price + fixingsPrice;
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + work + extras));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + end.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    // The sheet, the fastener sets and the tax are multiplied by q here; the flange, seal and
    // fixings costs are taken as totals of the order.
    const double cost = purchase.pricePerKg * area * q * waste * density * t + end.flangeCost + end.sealCost
                        + n * set.cost * q + fixingsCost + share.inCost + run.coefficients().TaxPerM2 * area * q;

    Row& row = run.mainRow();
    // The name starts with the caption of a hidden label, so changing that caption changes the
    // rows written.
    row.set(col::Name, run[Label63].caption() + u" "_s + end.labels[0]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit360));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    end.angles.write(row, false);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    row.set(col::MaterialCode, purchase.materialCode);
    // The volume is a box with a 1.5 D square base, as high as a stand and the duct end together:
    // for D = 100 mm, 0.15 x 0.15 x 0.116 = 0.0026 m3 a hood, times q.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = end.flangeWeight,
                      .volume = (1.5 * dm) * (1.5 * dm) * (0.6 * dm + dm / 1.8) * q,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::hoods

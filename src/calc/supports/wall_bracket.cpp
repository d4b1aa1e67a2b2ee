// The wall bracket `TabSheet21` "Кронштейн" that carries a round duct: on the standard panel `sPanel15`
// a diameter of the standard list at a fixed height of 50 mm, on the non-standard panel `sPanel41`
// a typed diameter and height H. A hidden row of stainless fastener sets goes before it.
#include "calc/common/calculators.h"
#include "calc/common/price_list_press.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/supports/controls.h"
#include "calc/supports/support_parts.h"
#include "calc/supports/supports.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::supports {

namespace col = estimate::col;

namespace {

// The texts serve both as list entries and as input: `run.number(ComboBox6)` turns the chosen one
// into the diameter, so an entry has to stay a plain number of millimetres.
constexpr const char16_t* kDiameters[] = {u"100", u"110", u"125", u"140", u"150", u"160", u"180", u"200",
                                          u"225", u"250", u"280", u"315", u"355", u"400", u"450", u"500",
                                          u"560", u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};

constexpr int kLeft = 300;  // one column of inputs under their captions
constexpr ControlDecl kControls[] = {
    list(ComboBox6, u"Выберите диаметр", kDiameters, 0, {Keys::ListText, {LabeledEdit11}}, {kLeft, 14, 121, -1}),
    edit(LabeledEdit11, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox8, Edit8, Button4}}, {kLeft, 52, 121, -1}),
    list(ComboBox8, u"Материал", kBracketMaterialItems, 1, {Keys::List, {Edit8, Button4}}, {kLeft, 90, 121, -1}),
    edit(Edit8, u"Скидка, %", u"", {Keys::Discount, {Button4}}, {kLeft, 128, 121, -1}),
    button(Button4, u"Расчет", {kLeft, 166, 121, 30}),
    image(WallBracketImage, u"kronstand.jpg", kSketchPlace),
    hidden(label(Label13, u"Кронштейн", {})),
};
// The diameter is typed here, not picked, so `priceBracket` tests this panel for empty fields and,
// while the limits are on, for sizes out of range. H starts at 50, the height that the standard
// panel has fixed.
constexpr ControlDecl kNsControls[] = {
    edit(sEdit147, u"Диаметр , мм", u"100", {Keys::Size, {sEdit148}}, {kLeft, 12, 121, -1}),
    edit(sEdit148, u"H, мм", u"50", {Keys::Size, {sEdit149}}, {kLeft, 46, 121, -1}),
    edit(sEdit149, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox136, sEdit150, sButton21}}, {kLeft, 80, 121, -1}),
    list(sComboBox136, u"Материал", kBracketMaterialItems, 1, {Keys::List, {sEdit150, sButton21}}, {kLeft, 114, 121, -1}),
    edit(sEdit150, u"Скидка, %", u"", {Keys::Discount, {sButton21}}, {kLeft, 148, 121, -1}),
    button(sButton21, u"Расчет", {kLeft, 182, 121, 30}),
    image(WallBracketNsImage, u"kronstand.jpg", kSketchPlace),
    hidden(label(Label9, u"Кронштейн", {})),
};

// Column 56 is left out because this panel has no height input. The other columns hold the same
// kind of value for both panels, with the diameter in 55 as list text here and as typed text
// there.
constexpr SnapshotEntry kEntries[] = {
    {55, Field::Text, ComboBox6},
    {57, Field::Text, LabeledEdit11, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox8},
    {59, Field::Text, Edit8, Mark::Discount},
};
constexpr SnapshotEntry kNsEntries[] = {
    {55, Field::Text, sEdit147},
    {56, Field::Text, sEdit148},
    {57, Field::Text, sEdit149, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox136},
    {59, Field::Text, sEdit150, Mark::Discount},
};
const Snapshot kSnapshot{kEntries, {ZincList::Fittings, 60, 62}};
const Snapshot kNsSnapshot{kNsEntries, {ZincList::Fittings, 60, 62}};

// The band length of a bracket by its diameter in whole millimetres; 0 beyond 3000.
double bandLength(double diameterMm)
{
    // Rounding first closes the gaps between the whole-number ranges: 250.6 becomes 251 and takes
    // 0.25. A tie goes to the even neighbour, so 250.5 still takes 0.2 while 355.5 becomes 356 and
    // takes 0.3. The results are in metres.
    const auto d = util::roundHalfEven(diameterMm);
    if (d >= 1 && d <= 250) return 0.2;
    if (d >= 251 && d <= 355) return 0.25;
    if (d >= 356 && d <= 400) return 0.3;
    if (d >= 401 && d <= 3000) return 0.35;
    // Diameters from 3001 to 9000 pass the range check in `priceBracket` and end here; on the
    // non-standard panel `std::max` then takes the leg from the radius plus H.
    return 0;
}

// Names the controls of one panel so that a single `priceBracket` serves both; `nonStandard`
// selects the inputs, the limits, the formulas and the extra coefficient.
struct Panel {
    EditName quantity, discount, diameter, height;  // diameter and height on the non-standard panel only
    ListName material;
    LabelName name;
    bool nonStandard;
};
// Diameter and height stay empty names here, so `priceBracket` may read them only behind
// `nonStandard`. The standard diameter has no field and comes from `ComboBox6` directly.
constexpr Panel kStandard{LabeledEdit11, Edit8, {}, {}, ComboBox8, Label13, false};
constexpr Panel kNonStandard{sEdit149, sEdit150, sEdit147, sEdit148, sComboBox136, Label9, true};

// Checks the inputs, adds the fastener row, then fills the main row. Price amounts are worked out
// for one piece, while volume, tax and cost cover all `n` pieces; mixing the two would charge the
// quantity twice or not at all.
void priceBracket(Calculation& run, const Panel& p)
{
    run.checkBan();
    const int item = run.itemIndex(p.material);
    // `item` later indexes `kBracketMaterials`, so a list without a selection has to be refused
    // here. An empty discount is accepted.
    if (p.nonStandard ? run.text(p.diameter).isEmpty() || run.text(p.height).isEmpty() || run.text(p.quantity).isEmpty() || item < 0
                      : run.text(p.quantity).isEmpty() || run.itemIndex(ComboBox6) < 0 || item < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const QString diameterText = p.nonStandard ? run.text(p.diameter) : run[ComboBox6].text();
    const double d = p.nonStandard ? run.number(p.diameter) : run.number(ComboBox6);
    // The fixed height also stands as 0.05 in the standard area and volume and as the text "50" in
    // the length column; all of these have to change together.
    const double h = p.nonStandard ? run.number(p.height) : 50;
    const auto k = run.priceCoefficients(d);
    if (p.nonStandard && run.limitsOn()) {
        const double minD = run.number(set::bracketMinDiameter), maxD = run.number(set::bracketMaxDiameter);
        // The upper limit of H shrinks as the diameter grows: with a setting of 1000 and a
        // diameter of 300, H may be at most 700.
        const double minH = run.number(set::bracketMinHeight), maxH = run.number(set::bracketMaxHeight) - d;
        if (d < minD) run.refuse(u"Минимальный диаметр "_s + util::genText(minD) + u" мм."_s);
        if (d > maxD) run.refuse(u"Максимальный диаметр "_s + util::genText(maxD) + u" мм."_s);
        if (h < minH) run.refuse(u"Минимальный размер H = "_s + util::genText(minH) + u" мм."_s);
        if (h > maxH) run.refuse(u"Максимальный размер H = "_s + util::genText(maxH) + u" мм."_s);
    }
    // The fastener row counts its sets only for a diameter the workshop makes brackets for.
    const auto whole = util::roundHalfEven(d);
    // This range holds even with the limits switched off, and for both panels. It tests the
    // rounded value, so 0.5 becomes 0 and is refused.
    if (whole < 1 || whole > 9000) run.refuse(u"Диаметр кронштейна должен быть от 1 до 9000 мм."_s);
    const int n = run.quantity();
    const int sets = settingWhole(run[set::bracketFastenerSets]);
    const FastenerSet set = stainlessM6Set(run);
    const double nonStandard = p.nonStandard ? run.number(set::nonStandardCoefficient) : 1;
    run.takeTargetRow();

    const BracketMaterial& m = kBracketMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    // From here on the thickness is the one of the chosen sheet, not `m.thickness`, so the row,
    // the price lookups and the cost agree with each other.
    const double t = sheet.thickness;
    const double small = run.smallDiameterWork(d);
    addFastenerRow(run, u"Крепежи на кроншт."_s, set, n * sets);
    // The price share is for one bracket, the cost share for the whole quantity: with 2 sets and 3
    // brackets the price holds 2 sets and the cost 6.
    const double fastenersPrice = sets * set.price;
    const double fastenersCost = sets * set.cost * n;

    const double dm = d / 1000, hm = h / 1000;
    const double band = bandLength(d);
    double leg = 0, area = 0, volume = 0;
    // For diameter 100 and H 50 the leg is max(0.05 + 0.05, 0.2) = 0.2 and the area 0.034 + 0.044
    // + 0.03038 = 0.10838 m². The standard formula gives 0.2 * 0.37 + 0.03038 = 0.10438 m², so
    // equal sizes differ between the panels.
    if (p.nonStandard) {
        leg = std::max(dm / 2 + hm, band);
        area = (0.1 + hm + dm / 2) * (0.07 + dm) + (0.12 + hm + dm / 2) * leg + (3.14 * dm + 0.12) * 0.07;
        volume = (hm + dm) * (0.12 + dm) * (dm + leg + 0.07) * n;
    } else {
        area = (0.1 + 0.05 + dm / 2) * (dm + band + 0.07) + (3.14 * dm + 0.12) * 0.07;
        volume = (0.05 + dm) * (0.12 + dm) * (dm + band + 0.07) * n;
    }
    const double waste = run.coefficients().WasteRectFitting;
    const double tax = run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    // This text, with its decimal comma, is also the key for the price and purchase lookups below,
    // so its format has to match theirs.
    const QString tt = util::genText(t);
    row.set(col::Name, run[p.name].caption());
    row.set(col::Size1, u"Ф"_s + diameterText);
    // Steel from the non-standard panel gets a trailing space, so a comparison of this column has
    // to allow for it.
    row.set(col::Material, QString::fromUtf16(m.column4) + (p.nonStandard && m.metal == Metal::Steel ? u" "_s : u""_s));
    row.set(col::Thickness, tt);
    row.set(col::Length, p.nonStandard ? util::genText(h) : u"50"_s);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    if (p.nonStandard) row.set(col::PanelKind, u"n"_s);

    const int labour = run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    double perM2 = 0, work = 0;
    Purchase purchase;
    if (m.metal == Metal::Galvanised) {
        // Without an entry for the thickness, `perM2` and `work` stay 0, and the price is left
        // with the fasteners and the labour share.
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->roundPerM2);
            const bool thin = tt == u"0,45"_s || tt == u"0,5"_s || tt == u"0,55"_s || tt == u"0,6"_s || tt == u"0,7"_s;
            work = run.number(thin ? set::bracketWork0_5To0_8 : set::bracketWork0_9To2) * small;
        }
        purchase = purchaseRow(run, set::galvanisedSheetPurchase, tt);
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, m.metal);
        perM2 = gridPrice(grid, tt, 1);
        work = gridPrice(grid, tt, 2);
        // The small-diameter factor reaches the work of galvanised and stainless brackets only;
        // other metals take the grid value as it is.
        if (m.metal == Metal::Stainless) work *= run.coefficients().StainlessWorkCoef * small;
        purchase = sheetPurchase(run, m.metal, tt);
    }
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // The non-standard coefficient raises only the sheet part, not work or fasteners. The sum is
    // rounded to a whole number before the retail factor and again after it, so merging the two
    // steps would shift some prices.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * k.of(m.metal) * nonStandard + work + fastenersPrice));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + share.inPrice));
    const double density = sheetDensity(m.metal);
    // Square metres times density times thickness in millimetres gives kilograms, which the
    // purchase price per kilogram turns into money. Fasteners and tax already include the
    // quantity.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + fastenersCost + share.inCost + tax;
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .volume = volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace

const ProductTab kWallBracketTab{u"TabSheet21", u"sPanel15", kControls};
const ProductTab kWallBracketNsTab{u"TabSheet21", u"sPanel41", kNsControls};
// Both calculators share the product type, so the product id, 40 or 41, tells the panels apart.
// The declaration keeps the address of the snapshot, which therefore has to stay at namespace
// scope.
const CalculatorDecl kWallBracket{.button = Button4, .firstInput = ComboBox6, .snapshot = &kSnapshot,
                                  .calculate = Button4Click, .productId = u"40", .productType = kWallBracketType,
                                  .picture = u"kronstand.jpg", .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kWallBracketNs{.button = sButton21, .firstInput = sEdit147, .snapshot = &kNsSnapshot,
                                    .calculate = sButton21Click, .productId = u"41", .productType = kWallBracketType,
                                    .picture = u"kronstand.jpg", .form = {.prices = PlainForm::Gen}};
const RestoreDecl kWallBracketRestore{.tab = &kWallBracketTab, .calculator = &kWallBracket,
                                      .panel = PanelChoice::Standard, .radio = sRadioButton9};
const RestoreDecl kWallBracketNsRestore{.tab = &kWallBracketNsTab, .calculator = &kWallBracketNs,
                                        .panel = PanelChoice::NonStandard, .radio = sRadioButton10};

void Button4Click(Calculation& run)
{
    priceBracket(run, kStandard);
}

void sButton21Click(Calculation& run)
{
    priceBracket(run, kNonStandard);
}

// Fills the standard panel as a user would and presses its button, so the list price comes from
// the same calculation as an ordinary estimate row.
std::optional<QStringList> priceListBracket(Workbench& w, const QString& diameter)
{
    LabeledEdit11.in(w).setText(u"1"_s);
    ComboBox8.in(w).setItemIndex(1);
    Edit8.in(w).setText(QString());
    // The run needs a selected item in this list, so a diameter that selects none is refused and
    // gives no price.
    ComboBox6.in(w).setText(diameter);
    return pressForPriceList(w, Button4);
}

}  // namespace calc::supports

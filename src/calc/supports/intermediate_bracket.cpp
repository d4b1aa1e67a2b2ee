// The intermediate bracket `sTabSheet34` "Промежуточный кронштейн" of a round duct: a sheet base and a
// tension clamp joined with fastener sets, optionally on two stands of rectangular tube. It writes the
// fastener row, the stands row (with stands), the base row and the clamp row hidden, then its own row.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/settings_texts.h"
#include "calc/supports/controls.h"
#include "calc/supports/support_parts.h"
#include "calc/supports/supports.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::supports {

namespace col = estimate::col;

namespace {

// The inputs in one column beside their captions and the stands switch right of its input, all left
// of the sketch, as on the other support tabs.
constexpr int kLeft = 300;
// The length input starts disabled because the box beside it starts unticked; sCheckBox11Click
// keeps the two in step. The box has no caption of its own, so namedInMessages gives it one for
// messages.
constexpr ControlDecl kControls[] = {
    edit(sEdit218, u"Диаметр, мм", u"100", {Keys::Size, {sEdit219}}, {kLeft, 14, 121, -1}),
    edit(sEdit219, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox180}}, {kLeft, 52, 121, -1}),
    list(sComboBox180, u"Материал", kBracketMaterialItems, 1, {Keys::List, {sEdit536, sEdit220}}, {kLeft, 90, 121, -1}),
    namedInMessages(u"Длина стоек, мм", checkBox(sCheckBox11, u"", {kLeft + 127, 130, 18, -1})),
    disabled(edit(sEdit536, u"Длина стоек, мм", u"1000", {Keys::Digits, {sEdit220}}, {kLeft, 128, 121, -1})),
    edit(sEdit220, u"Скидка, %", u"", {Keys::Discount, {sButton33}}, {kLeft, 166, 121, -1}),
    button(sButton33, u"Расчет", {kLeft, 204, 121, 30}),
    hidden(label(sLabel820, u"Промежуточный кронштейн", {})),
    image(Image49, u"KronProm.gif", kSketchPlace),
};

constexpr SnapshotEntry kEntries[] = {
    {55, Field::Text, sEdit218},
    {56, Field::Text, sEdit219, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox180},
    {65, Field::Checked, sCheckBox11},
    {66, Field::Text, sEdit536},
    {59, Field::Text, sEdit220, Mark::Discount},
};
const Snapshot kSnapshot{kEntries, {ZincList::Fittings, 60, 62}};

// A sheet of the base or the clamp: its price per m2 (with the product's coefficient), the work of
// the base, and its purchase.
struct PartSheet {
    double perM2 = 0;
    double work = 0;
    Purchase purchase;
};
// Looks up one thickness of one metal. Galvanised steel has its prices by thickness and its work
// from two settings; the other metals read both from a grid, the price in column 1 and the work in
// column 2. The coefficient goes into perM2 alone, so callers must not apply it again.
PartSheet partSheet(const Calculation& run, Metal metal, const QString& tt, double coefficient)
{
    PartSheet s;
    if (metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            s.perM2 = run.number(g->roundPerM2) * coefficient;
            // The comparison is by text, so it depends on genText writing a decimal comma.
            const bool thin = tt == u"0,45"_s || tt == u"0,5"_s || tt == u"0,55"_s || tt == u"0,6"_s || tt == u"0,7"_s;
            s.work = run.number(thin ? set::bracketWork0_5To0_8 : set::bracketWork0_9To2);
        }
        s.purchase = purchaseRow(run, set::galvanisedSheetPurchase, tt);
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
        s.perM2 = gridPrice(grid, tt, 1) * coefficient;
        s.work = gridPrice(grid, tt, 2);
        s.purchase = sheetPurchase(run, metal, tt);
    }
    return s;
}

}  // namespace

const ProductTab kIntermediateBracketTab{u"sTabSheet34", u"sPanel52", kControls};
const CalculatorDecl kIntermediateBracket{.button = sButton33, .firstInput = sEdit218, .snapshot = &kSnapshot,
                                          .calculate = sButton33Click, .productId = u"74",
                                          .productType = kIntermediateBracketType, .picture = u"KronProm.gif"};
const RestoreDecl kIntermediateBracketRestore{.tab = &kIntermediateBracketTab, .calculator = &kIntermediateBracket};

// Only the state of the input and the picture change. The length typed earlier stays in the
// disabled input, and sButton33Click leaves it out while the box is unticked.
void sCheckBox11Click(Workbench& w)
{
    const bool on = sCheckBox11.in(w).checked();
    sEdit536.in(w).setEnabled(on);
    Image49.in(w).setPictureFile(w.dataPath(on ? u"Data\\Pict\\KronPromS.gif"_s : u"Data\\Pict\\KronProm.gif"_s));
}

// Writes the parts as accessory rows and then the main row, whose price is worked out anew from
// the areas and rates and not by adding up those rows. Unit prices are for one bracket, costs for
// the whole quantity.
void sButton33Click(Calculation& run)
{
    run.checkBan();
    const bool stands = run.checked(sCheckBox11);
    const int item = run.itemIndex(sComboBox180);
    // An empty or "0" length is refused only with stands; without them the input is disabled and
    // its text does not count.
    if (run.text(sEdit218).isEmpty() || run.text(sEdit219).isEmpty() || item < 0
        || (stands && (run.text(sEdit536).isEmpty() || run.text(sEdit536) == u"0"_s))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    // The calculation uses the rounded whole diameter, while the rows show the text as typed.
    const int d = util::roundedInt(run.number(sEdit218));
    // All three coefficients under the product's own id, so that stainless and black steel carry theirs.
    const auto k = run.priceCoefficients(d);
    if (run.limitsOn()) {
        const double minD = run.number(set::bracketMinDiameter), maxD = run.number(set::bracketMaxDiameter);
        if (d < minD) run.refuse(u"Минимальный диаметр "_s + util::genText(minD) + u" мм."_s);
        if (d > maxD) run.refuse(u"Максимальный диаметр "_s + util::genText(maxD) + u" мм."_s);
    }
    const int typedLength = stands ? util::roundedInt(run.number(sEdit536)) : 0;
    run.takeTargetRow();

    const double small = run.smallDiameterWork(d);
    const double retail = run.retail();
    const double wasteRect = run.number(set::rectFittingWasteCoefficient);
    const double wasteRound = run.coefficients().WasteRoundFitting;
    const int n = run.quantity();
    const int sets = stands ? 10 : 2;
    const QString discount = run.text(sEdit220);
    const BracketMaterial& m = kBracketMaterials[item];

    // Fasteners: the stainless M6 set for stainless, the galvanised M10 set otherwise.
    const FastenerSet set = m.metal == Metal::Stainless ? stainlessM6Set(run) : galvanisedM10Set(run);
    addFastenerRow(run, u"Крепеж"_s, set, n * sets);
    // For one bracket; the cost on the next line already covers n.
    const double fastenersPrice = sets * set.price;
    const double fastenersCost = sets * set.cost * n;

    // Stands: two of 3 mm steel tube, 50 x 25 up to D 400 and 60 x 30 above, 200 mm longer than typed.
    double standPrice = 0, standsCost = 0, standsArea = 0, a = 0, b = 0, standLength = 0;
    // These values stay 0 without stands, so the sums for labour, price, cost, volume and weight
    // below need no branch of their own.
    int standLabour = 0;
    if (stands) {
        const bool small400 = d <= 400;
        a = small400 ? 50 : 60;
        b = small400 ? 25 : 30;
        standLength = typedLength + 200;
        // Both stands in metres: a typed 1000 becomes 1200, which gives 2 * 1200 / 1000 = 2,4.
        standLabour = run.labourCost(u"19"_s, d, 2 * standLength / 1000, 1.0);
        // The two sides written together, "5025" or "6030", are the key in both the price grid and
        // the purchase lookup.
        const QString key = QString::number(a) + QString::number(b);
        int perMetre = 0;
        const forms::StringGrid& prices = run[set::bracketPostPrices];
        // The search starts below row 0 and does not stop at a match, so the last matching row
        // counts; without one the price per metre stays 0. Fractions of the price are cut off, not
        // rounded.
        for (int r = 1; r < prices.rowCount(); ++r) {
            if (prices.cell(0, r) == key) perMetre = util::truncatedInt(settingCell(prices, 1, r));
        }
        const Purchase purchase = purchaseRow(run, set::bracketPostPurchase, key);
        standPrice = static_cast<double>(util::roundHalfEven(perMetre * standLength / 1000));
        // The field pricePerKg is multiplied by metres here and not by a mass, so for the tubes it
        // acts as a price per metre.
        standsCost = standLength / 1000 * purchase.pricePerKg * n * 2;
        // The outer surface of one stand, the perimeter times the length: (50 + 25) / 1000 * 2 *
        // 1,2 = 0,18 m2. The next line takes it for both stands of n brackets, 1,08 m2 for 3.
        const double area = (a + b) / 1000 * 2 * (standLength / 1000);
        standsArea = area * n * 2;
        run.writeAccessoryRow({.name = u"Стойки на промежут. кроншт."_s,
                               .size = QString::number(a) + u"x"_s + QString::number(b),
                               .material = u"Сталь"_s,
                               .thickness = u"3"_s,
                               .quantity = QString::number(2 * n),
                               .length = util::intText(standLength),
                               .areas = AccessoryAreas::fixed(area, standsArea, standsArea),
                               .unitPrice = standPrice,
                               .totalPrice = standPrice * (2 * n),
                               .unitForm = PlainForm::Int,
                               .totalForm = PlainForm::Int,
                               .discountRule = AccessoryDiscount::OfUnit,
                               .discount = discount,
                               .count = 2 * n,
                               .cost = standsCost,
                               .perSquareMetreArea = standsArea,
                               .weights = AccessoryWeights{standsArea * 3 * 8, standsArea * 3 * 8, standsArea * 3 * 8},
                               .materialClass = u"1012"_s,
                               .materialCode = purchase.found ? purchase.materialCode : QString(),
                               .panelKind = u"n"_s});
    }

    // The base and the clamp, of the chosen material ("Сталь 2,5 мм" clamps with 0,5 mm).
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    const double tb = sheet.thickness;
    // The index is a position in kBracketMaterials, so moving the entries there would give the
    // thinner clamp to another material.
    const double tc = item == 8 ? 0.5 : tb;
    const double coefficient = k.of(m.metal);
    const PartSheet base = partSheet(run, m.metal, util::genText(tb), coefficient);
    const PartSheet clamp = partSheet(run, m.metal, util::genText(tc), coefficient);
    const double hrab = run.number(set::roundFlangeWorkPrice);
    const double dm = d / 1000.0;
    // D 200 gives 0,3 * 0,27 + 0,27 * 0,1 = 0,108 m2. The area with waste is used for prices and
    // costs, the one without it for labour and tax.
    const double baseArea = (dm + 0.1) * (dm / 2 + 0.17) + (dm / 2 + 0.17) * 0.1, baseActual = baseArea * wasteRect;
    // The circumference and two ends of 60 mm, on a strip 30 mm wide: D 200 gives (0,12 + 0,628) *
    // 0,03 = 0,02244 m2.
    const double clampArea = (2 * 0.06 + dm * 3.14) * 0.03, clampActual = clampArea * wasteRound;
    const double basePrice = static_cast<double>(util::roundHalfEven(baseActual * base.perM2 * retail));
    // Rounded before and after the retail factor. The fasteners are part of the clamp's price here
    // although they also have a row of their own.
    const double clampPrice = static_cast<double>(
        util::roundHalfEven(static_cast<double>(util::roundHalfEven(clampActual * clamp.perM2 + hrab * small + fastenersPrice)) * retail));
    // Square metres times millimetres times 8 give kilograms, which the price per kg needs; the
    // same factor returns in the weights.
    const double baseCost = baseActual * base.purchase.pricePerKg * n * tb * 8;
    const double clampCost = clampActual * clamp.purchase.pricePerKg * n * tc * 8 + fastenersCost;
    const QString materialClassText = QString::number(materialClass(Family::RoundFitting, m.metal));

    struct Part {
        const char16_t* name;
        double thickness, area, actual, price, cost;
        const Purchase& purchase;
        const char16_t* type;
    };
    for (const Part& part : {Part{u"Основа кроншт.", tb, baseArea, baseActual, basePrice, baseCost, base.purchase, u"99999"},
                             Part{u"Хомут стяжной", tc, clampArea, clampActual, clampPrice, clampCost, clamp.purchase, u"10046"}}) {
        run.writeAccessoryRow({.name = QString::fromUtf16(part.name),
                               .size = u"Ф"_s + run.text(sEdit218),
                               .material = QString::fromUtf16(m.column4),
                               .thickness = util::genText(part.thickness),
                               .quantity = run.text(sEdit219),
                               .areas = AccessoryAreas::fixed(part.area, n * part.area, n * part.actual),
                               .unitPrice = part.price,
                               .totalPrice = part.price * n,
                               .unitForm = PlainForm::Int,
                               .totalForm = PlainForm::Int,
                               .discountRule = AccessoryDiscount::OfUnit,
                               .discount = discount,
                               .count = n,
                               .cost = part.cost,
                               .perSquareMetreArea = n * part.actual,
                               .weights = AccessoryWeights{n * part.thickness * part.area * 8, n * part.thickness * part.actual * 8,
                                                           n * part.thickness * part.actual * 8},
                               .materialClass = materialClassText,
                               .productType = QString::fromUtf16(part.type),
                               .materialCode = part.purchase.found ? part.purchase.materialCode : QString()});
    }

    const double tax = (clampArea + baseArea) * run.coefficients().TaxPerM2 * n;
    const int labour = standLabour + run.labourCost(u"6"_s, d, baseArea, sheet.labourCoefficient)
                       + run.labourCost(u"6"_s, d, clampArea, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The work of the clamp and of the base enters at half its rate, and standPrice twice since it
    // is for one stand. The labour share is added after the retail factor, and the whole is
    // rounded once.
    const double price = static_cast<double>(util::roundHalfEven(
        (clampActual * clamp.perM2 + hrab / 2 + baseActual * base.perM2 + base.work / 2 + fastenersPrice + 2 * standPrice)
            * retail
        + share.inPrice));
    // Of these terms n multiplies the sheet alone; the fasteners, the stands and the tax already
    // include it.
    const double cost = (clampActual * clamp.purchase.pricePerKg * tc + baseActual * base.purchase.pricePerKg * tb) * n * 8
                        + fastenersCost + standsCost + share.inCost + tax;
    // D 200 without stands gives 0,3 * 0,17 * 0,37 = 0,01887 m3 per bracket.
    const double volume = ((0.1 + dm) * 0.17 * (0.17 + dm) + a / 1000 * (b / 1000) * (standLength / 1000)) * n;

    Row& row = run.mainRow();
    row.set(col::Name, stands ? u"Промежут. кроншт. со стойками"_s : run[sLabel820].caption());
    row.set(col::Size1, u"Ф"_s + run.text(sEdit218));
    row.set(col::Material, QString::fromUtf16(m.column4));
    row.set(col::Thickness, util::genText(tb));
    if (stands) {
        // The row shows the length as typed, without the 200 mm added above.
        row.set(col::Length, u"Lст="_s + QString::number(typedLength));
        row.set(col::PanelKind, u"n"_s);
    }
    row.set(col::MaterialClass, u"9995"_s);
    row.set(col::MaterialCode, u"99999999"_s);
    const double actual = n * (clampActual + baseActual);
    run.writeMainRow({.area = clampArea + baseArea,
                      .volume = volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = stands ? u"KronPromS.gif"_s : u"KronProm.gif"_s,
                      .actualArea = actual});
    // DiscountedTotal is read back from the row and is not set in this function, so this has to
    // follow writeMainRow.
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), actual), 8, 2);
    row.setFixed(col::NetWeight, n * (clampArea * tc + baseArea * tb) * 8, 8, 3);
    row.setFixed(col::ActualWeight, n * (clampActual * tc + baseActual * tb) * 8, 8, 3);
    // ActualWeight is read back from the line above, so the order matters; the total adds the
    // stands of 3 mm, which the other two weights leave out.
    row.setFixed(col::TotalWeight, row.number(col::ActualWeight) + standsArea * 3 * 8, 8, 3);
}

}  // namespace calc::supports

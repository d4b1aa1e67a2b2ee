// The roof apron `sTabSheet41` "Фартук": a truncated cone of sheet round a pipe of diameter d, down to
// the diameter D over the height H, fixed with two fastener sets a piece.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/fasteners.h"
#include "calc/hoods/hoods.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace col = estimate::col;

namespace {

// Column 61 saves the position in this table, and the limit messages test for item 3 by number, so
// the order matters. A thickness of 0 lets the calculation grade the sheet by D.
constexpr SheetMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},
    {u"Нерж.(Авто.)", Metal::Stainless, 0},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The starting D 300 and H 50 are what the rules give for the starting d of 100. Computed sizes
// are not written back to these boxes by the calculation, so a disabled box may show a value that
// was not used.
constexpr ControlDecl kControls[] = {
    image(Image72, u"fartuk.jpg", {10, 6, 200, 180}),
    edit(sEdit265, u" d, мм", u"100", {Keys::Size, {sEdit266, sEdit267, sEdit268}}, {330, 6, 90, -1}),
    namedInMessages(u"D, мм", checkBox(sCheckBox19, u"", {426, 32, 20, -1})),
    disabled(edit(sEdit266, u"D, мм", u"300", {Keys::Size, {sEdit267, sEdit268}}, {330, 30, 90, -1})),
    namedInMessages(u"H, мм", checkBox(sCheckBox20, u"", {426, 56, 20, -1})),
    disabled(edit(sEdit267, u"H, мм", u"50", {Keys::Size, {sEdit268}}, {330, 54, 90, -1})),
    edit(sEdit268, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox210}}, {330, 78, 90, -1}),
    list(sComboBox210, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit269}}, {330, 102, 150, -1}),
    edit(sEdit269, u"Скидка, %", u"", {Keys::Discount, {sButton40}}, {330, 126, 90, -1}),
    button(sButton40, u"Расчет", {330, 154, 90, -1}),
};

// Each tick is saved next to its text, since the text alone does not tell whether the size was
// typed or computed.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit265},
    {56, Field::Checked, sCheckBox19},
    {57, Field::Text, sEdit266},
    {58, Field::Checked, sCheckBox20},
    {59, Field::Text, sEdit267},
    {60, Field::Text, sEdit268, Mark::Quantity},
    {61, Field::ItemIndex, sComboBox210},
    {62, Field::Text, sEdit269, Mark::Discount},
};
const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 63, 65}};

// After a run for the user the sizes go back to being computed.
void clearSizeBoxes(Calculation& run)
{
    run[sCheckBox19].setChecked(false);
    run[sCheckBox20].setChecked(false);
}

}  // namespace

const ProductTab kRoofApronTab{u"sTabSheet41", u"sPanel59", kControls};
const CalculatorDecl kRoofApron{
    .button = sButton40,
    .firstInput = sEdit265,
    .snapshot = &kSnapshot,
    .calculate = sButton40Click,
    .productId = u"81",
    .productType = kRoofApronCode,
    .picture = u"fartuk.jpg",
    .form = {.prices = PlainForm::Gen},
    .finish = clearSizeBoxes,
};
const RestoreDecl kRoofApronRestore{.tab = &kRoofApronTab, .calculator = &kRoofApron};

// Copies the tick to the box in both directions. The text stays when the box closes and is ignored
// by the calculation while unticked.
void sCheckBox19Click(Workbench& w)
{
    w.edit(sEdit266.str()).setEnabled(w.check(sCheckBox19.str()).checked());
}

void sCheckBox20Click(Workbench& w)
{
    w.edit(sEdit267.str()).setEnabled(w.check(sCheckBox20.str()).checked());
}

// Settles D and H first, because the sheet, its price and the labour depend on D. All settings are
// read before the target row is taken; the fastener row is written before the main row.
void sButton40Click(Calculation& run)
{
    run.checkBan();
    const bool ownD = run.checked(sCheckBox19), ownH = run.checked(sCheckBox20);
    const int item = run.itemIndex(sComboBox210);
    // An empty D or H matters only when its box is ticked. The table lookup further down relies on
    // the item being checked here.
    if (run.text(sEdit265).isEmpty() || (ownD && run.text(sEdit266).isEmpty()) || (ownH && run.text(sEdit267).isEmpty())
        || run.text(sEdit268).isEmpty() || item < 0 || item >= static_cast<int>(std::size(kMaterials))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(sEdit265);
    // The rounded d only picks the band, while the sizes are computed from d itself. D is 300 for
    // d = 100, 350 for 150 and 500 for 250; d = 100.5 rounds to the even 100 and gives 301.5. H
    // stays 50 up to 500 and is 60 for d = 600.
    const auto n = util::roundHalfEven(d);
    // D and H follow from d unless typed; above 3000 mm (limits off) there is no rule.
    const double bigD = ownD ? run.number(sEdit266) : n <= 100 ? 3 * d : n <= 200 ? d + 200 : n <= 3000 ? d + 2 * (d / 10 + 100) : 0;
    const double h = ownH ? run.number(sEdit267) : n <= 500 ? 50 : n <= 3000 ? d / 10 : 0;
    if (run.limitsOn()) {
        if (d < 30) run.refuse(item == 3 ? u"Минимальный диаметр d = 30 мм"_s : u"Минимальный диаметр d = 30 мм."_s);
        if (d > 3000) {
            run.refuse(item == 3 ? u"Максимальный диаметр "_s + u"3000"_s + u" мм."_s
                                 : u"Максимальный диаметр d="_s + u"3000"_s + u" мм."_s);
        }
        // D equal to d passes and gives a straight tube whose slant is H.
        if (ownD && bigD < d) run.refuse(u"D не может быть меньше d."_s);
        // Only a typed D has a limit: a computed one passes 3000 mm from d = 2334 mm and is priced.
        if (ownD && bigD > 3000) run.refuse(u"Максимальный диаметр D="_s + u"3000"_s + u" мм."_s);
        // Only a typed H needs this test: the computed one is 50 or, above 500 mm, a tenth of d.
        if (ownH && h < 50) run.refuse(u"Минимальная H = 50 мм."_s);
    }
    // No rule gives D or H for a d above 3000 mm (the limits off): such an apron is refused unless they
    // are typed, rather than priced with a D or an H of 0 (a flat ring).
    if (!ownD && n > 3000) run.refuse(u"Нет диаметра D для диаметра d="_s + QString::number(n) + u" мм."_s);
    if (!ownH && n > 3000) run.refuse(u"Нет высоты H для диаметра d="_s + QString::number(n) + u" мм."_s);
    const SheetMaterial& m = kMaterials[item];
    const bool stainless = m.metal == Metal::Stainless;
    // Changes a control of the settings, and nothing in this function ticks it again afterwards.
    if (stainless) run[set::manualZincThickness].setChecked(false);
    const auto roundD = util::roundHalfEven(bigD);
    // The sheet follows D, not d: d = 250 gives D = 500 and 0.5 mm for automatic stainless, d =
    // 600 gives D = 920 and 0.8 mm. At d = 2400 the computed D is 3080, which automatic stainless
    // has no sheet for, while the fixed stainless items keep their own thickness.
    const double t = !stainless           ? run.galvanisedThickness(bigD)
                     : m.thickness != 0   ? m.thickness
                     : roundD >= 1 && roundD <= 800  ? 0.5
                     : roundD >= 801 && roundD <= 3000 ? 0.8
                                                       : 0;
    // The automatic stainless sheet ends at D = 3000 mm.
    if (t == 0) run.refuse(u"Нет толщины листа для диаметра D="_s + QString::number(roundD) + u" мм."_s);
    // This text is also the key of the price and purchase lookups, so its format has to match the
    // thickness texts in those tables.
    const QString tt = util::genText(t);
    // Prices and purchase of the sheet and of the fasteners, read before the row is begun.
    double perM2 = 0, work = 0;
    Purchase purchase;
    if (stainless) {
        const forms::StringGrid& grid = run[set::stainlessFittingPrices];
        perM2 = gridPrice(grid, tt, 1);
        work = gridPrice(grid, tt, 2) * run.coefficients().StainlessWorkCoef;
        purchase = purchaseRow(run, set::stainlessSheetPurchase, tt);
    } else if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
        perM2 = run.number(g->roundPerM2);
        work = run.number(g->roundWork);
        purchase = galvanisedPurchase(run, tt);
    }
    // The galvanised M8 set is used for stainless aprons too.
    const FastenerSet fasteners = galvanisedM8(run);
    const double fastenerPrice = fasteners.price, fastenerCost = fasteners.cost;
    const double labourCoefficient = stainless ? run.number(set::stainlessPayrollCoefficient) : 1;
    run.takeTargetRow();

    const int q = run.quantity();
    // Two sets a piece, the same count as in the price and the cost below; the three have to
    // change together.
    writeFastenerRow(run, fasteners, 2 * q);

    // The price coefficients are chosen by the pipe diameter d, whereas the labour goes by D.
    const auto k = run.priceCoefficients(d);
    const double dm = d / 1000, bm = bigD / 1000, hm = h / 1000;
    const double slant = std::sqrt(hm * hm + (bm - dm) / 2 * (bm - dm) / 2);
    // The side of a truncated cone, pi times slant times the sum of the radii, plus a strip 0.12 m
    // wide along the slant. For d 100, D 300, H 50 the slant is 0.112 m and the area 0.070 + 0.013
    // = 0.084 m2.
    const double area = 3.14 * slant * (bm / 2 + dm / 2) + 0.12 * slant;
    const int labour = run.labourCost(u"6"_s, bigD, area, labourCoefficient);
    const LabourShare share = run.labourShare(labour, q);
    const double sheetPart = static_cast<double>(
        util::roundHalfEven(area * perM2 * (stainless ? k.stainless : k.galvanised) + work + 2 * fastenerPrice));
    // The retail factor raises sheet, work and fasteners, already rounded to a whole number; the
    // labour share is added after it.
    const double price = static_cast<double>(util::roundHalfEven(sheetPart * run.retail() + share.inPrice));
    const double waste = run.coefficients().WasteRoundFitting;
    // Cost covers all q pieces. Both metals are weighed at 7.85, the density also given to the
    // main row, so the two figures have to stay equal.
    const double cost = purchase.pricePerKg * area * q * waste * 7.85 * t + 2 * fastenerCost * q + share.inCost
                        + run.coefficients().TaxPerM2 * area * q;

    Row& row = run.mainRow();
    row.set(col::Name, u"Фартук"_s);
    // D is shown rounded, while d below is shown as it was typed.
    row.set(col::Size1, u"Ф"_s + QString::number(roundD));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit265));
    row.set(col::Material, stainless ? u"Нерж"_s : u"Оцин"_s);
    row.set(col::Thickness, tt);
    row.set(col::Length, QString::number(util::roundHalfEven(h)));
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    row.set(col::MaterialCode, purchase.materialCode);
    // The volume is the box round the apron, D x D x H, for all q pieces; the area is for one.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = 7.85,
                      .volume = bm * bm * hm * q,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::hoods

/*
 * Supplies the sheet prices, end allowances, angle rules, refusals and row writing that the elbow
 * and offset calculators share. A calculator looks up its sheet by metal and thickness text, works
 * out area, price and labour itself, and hands these with its priced ends to one of the two row
 * writers, which add purchase cost, labour share and tax. Thickness texts act as lookup keys, so
 * their spelling must match the tables. Apart from installPanelSwitch, which leaves click handlers
 * on the form, nothing here keeps state between calls.
 */
#include "calc/elbows/elbow_parts.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/settings_texts.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::elbows {

namespace {

// Ties a galvanised thickness to the settings fields that hold its price per m2 and its work per
// piece.
struct GalvanisedFitting {
    const char16_t* thickness;
    EditName perM2;
    EditName work;
};
// Several thicknesses share a work setting: 0,45 with 0,5, 0,6 with 0,7, and 0,8 through 1,2.
// Changing one such setting therefore moves the work of its whole group.
constexpr GalvanisedFitting kGalvanised[] = {
    {u"0,45", set::rectFittingGalvanised0_45PerM2, set::rectFittingWork0_45To0_5},
    {u"0,5", set::rectFittingGalvanised0_5PerM2, set::rectFittingWork0_45To0_5},
    {u"0,55", set::rectFittingGalvanised0_55PerM2, set::rectFittingWork0_55},
    {u"0,6", set::rectFittingGalvanised0_6PerM2, set::rectFittingWork0_6To0_7},
    {u"0,7", set::rectFittingGalvanised0_7PerM2, set::rectFittingWork0_6To0_7},
    {u"0,8", set::rectFittingGalvanised0_8PerM2, set::rectFittingWork0_9To1},
    {u"0,9", set::rectFittingGalvanised0_9PerM2, set::rectFittingWork0_9To1},
    {u"1", set::rectFittingGalvanised1PerM2, set::rectFittingWork0_9To1},
    {u"1,2", set::rectFittingGalvanised1_2PerM2, set::rectFittingWork0_9To1},
};

}  // namespace

// An unlisted galvanised thickness leaves price and work at 0 without a refusal. The purchase data
// are looked up for every metal, apart from the selling price.
FittingSheet rectFittingSheet(const Calculation& run, Metal metal, const QString& thicknessText)
{
    FittingSheet s;
    if (metal == Metal::Galvanised) {
        for (const GalvanisedFitting& g : kGalvanised) {
            if (thicknessText == QString::fromUtf16(g.thickness)) {
                s.perM2 = run.number(g.perM2);
                s.work = run.number(g.work);
            }
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
        // Column 1 of the grid is the price per m2, column 2 the work.
        s.perM2 = gridPrice(grid, thicknessText, 1);
        s.work = gridPrice(grid, thicknessText, 2);
    }
    s.purchase = sheetPurchase(run, metal, thicknessText);
    return s;
}

// Expects area and labour for one piece and multiplies by the quantity itself. Rail and flange
// costs are added as they stand, so they must already cover the whole quantity.
void writeRectFittingRow(Calculation& run, const RectEnds& ends, const FittingSheet& sheet, const RectFittingRow& r)
{
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(r.metal);
    const LabourShare share = run.labourShare(r.labour, r.quantity);
    // Density times thickness in mm gives kg per m2: 7.85 * 0.5 = 3.925. At 100 per kg, 2 m2, 3
    // pieces and a waste of 1.1, the sheet costs 2590.5.
    const double cost = sheet.purchase.pricePerKg * r.area * r.quantity * waste * density * r.thickness + ends.railCost
                        + ends.flangeCost + share.inCost + run.coefficients().TaxPerM2 * r.area * r.quantity;
    Row& row = run.mainRow();
    writeRectEndsByEnd(row, ends, r.quantity, r.firstEndToCD);
    row.set(estimate::col::MaterialClass, QString::number(materialClass(Family::RectFitting, r.metal)));
    if (sheet.purchase.found) row.set(estimate::col::MaterialCode, sheet.purchase.materialCode);
    // Rails and corners add to the flange weight: 4 m of rail and 8 corners give 2.4 + 0.56 =
    // 2.96.
    run.writeMainRow({.area = r.area,
                      .waste = waste,
                      .thickness = r.thickness,
                      .density = density,
                      .extraWeight = ends.flangeWeight + 0.6 * ends.railMetres + 0.07 * ends.corners,
                      .volume = r.volume,
                      .price = r.price,
                      .cost = cost,
                      .labour = r.labour,
                      .picture = r.picture});
}

void refuseMissingStainless(const Calculation& run, double thickness, int size)
{
    // Exactly 0 is the mark of a missing thickness; other values pass.
    if (thickness != 0) return;
    run.refuse(u"Нет толщины нержавеющей стали для размера "_s + QString::number(size) + u" мм в таблице стандартов."_s);
}

// Reads the rails already found for the ends, so `ends` must be filled in before this is called.
double endAllowance(const RectEnds& ends, const RectConnection& c, int end, double sideA, double sideB,
                    const Allowances& a)
{
    switch (c.end) {
    case RectEnd::DefaultRail:
    case RectEnd::Rail20:
    case RectEnd::Rail30:
    case RectEnd::Rail20Stainless:
        // A rail end outside its rail's sizes adds no collar.
        if (!ends.rails[end]) return 0;
        // The rail actually found decides the allowance, not the connection's own enumerator.
        return ends.rails[end]->railColumn == 42 ? a.rail30 : a.rail20;
    default: {
        const double larger = std::max(sideA, sideB);
        // The flag matters only at exactly 1000 mm, which is large for one caller and small for
        // the other; 1001 is large for both.
        return (a.largeFromBound ? larger >= 1000 : larger > 1000) ? a.large : a.small;
    }
    }
}

double volumeAngleFactor(int degrees)
{
    // Upper bounds are inclusive and tested in rising order, so 35 gives 1.5, 36 gives 1.4 and 90
    // gives 1.
    if (degrees <= 35) return 1.5;
    if (degrees <= 55) return 1.4;
    if (degrees <= 65) return 1.2;
    if (degrees <= 80) return 1.1;
    return 1;
}

bool anyEmpty(const Calculation& run, std::initializer_list<EditName> edits)
{
    // An empty list of edits yields false.
    return std::any_of(edits.begin(), edits.end(), [&run](EditName e) { return run.text(e).isEmpty(); });
}

void refuseAngleOutside(const Calculation& run, int degrees)
{
    if (degrees >= 1 && degrees <= 90) return;
    run.refuse(u"Угол отвода должен быть от 1° до 90°."_s);
}

// The straight collar at each end by the rounded diameter (m).
double roundAllowance(int diameter)
{
    // The bands meet without gaps because the diameter is a whole number: 159 gives 0.03 and 160
    // gives 0.04. Outside 1 to 3000 there is no collar.
    if (diameter >= 1 && diameter <= 159) return 0.03;
    if (diameter >= 160 && diameter <= 314) return 0.04;
    if (diameter >= 315 && diameter <= 399) return 0.05;
    if (diameter >= 400 && diameter <= 559) return 0.08;
    if (diameter >= 560 && diameter <= 800) return 0.09;
    if (diameter >= 801 && diameter <= 3000) return 0.1;
    return 0;
}

double weldRate(const Calculation& run, const RoundFittingMaterial& m, double t)
{
    switch (m.weld) {
    case Weld::None: return 0;
    case Weld::Steel: return run.number(set::flangeWeldSteelPerMetre);
    case Weld::Stainless: return run.number(set::flangeWeldStainlessPerMetre);
    // The automatic stainless sheet is welded from 1 mm on: 0.8 costs nothing here, 1 takes the
    // stainless rate.
    case Weld::ByThickness: return t >= 1 ? run.number(set::flangeWeldStainlessPerMetre) : 0;
    }
    return 0;
}

bool thinEnds(const RoundFittingMaterial& m, double t)
{
    // At exactly 1 mm the automatic sheet is both welded and allowed thin ends, since both bounds
    // include 1.
    return m.weld == Weld::ByThickness ? t <= 1 : m.thinEnds;
}

QString roundMaterialText(const RoundFittingMaterial& m)
{
    // ByThickness doubles as the mark of the automatic stainless item, so giving it to another
    // material would change that material's text too.
    if (m.weld == Weld::ByThickness) return u"Нерж"_s;
    return QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Stainless ? u"."_s : u""_s);
}

RoundFittingSheet roundFittingSheet(const Calculation& run, Metal metal, const QString& thicknessText)
{
    switch (metal) {
    case Metal::Galvanised: {
        const GalvanisedPrices* g = galvanisedPrices(thicknessText);
        // A thickness without galvanised prices gives a sheet of zero price and zero work.
        if (!g) return {};
        return {run.number(g->roundPerM2), run.number(g->roundWork)};
    }
    case Metal::Stainless: {
        const auto& grid = fittingsPriceGrid(run, metal);
        // The coefficient raises the work only; the price per m2 is taken straight from the grid.
        return {gridPrice(grid, thicknessText, 1), gridPrice(grid, thicknessText, 2) * run.coefficients().StainlessWorkCoef};
    }
    case Metal::Steel:
        return {gridPrice(fittingsPriceGrid(run, metal), thicknessText, 1), run.number(set::roundFittingWork0_9To1)};
    }
    return {};
}

// Unlike the rectangular writer it looks up the purchase itself, from the thickness text. That
// text and r.thickness must therefore describe the same sheet.
void writeRoundFittingRow(Calculation& run, const RoundEnds& ends, const QString& thicknessText, const RoundFittingRow& r)
{
    const Purchase purchase = sheetPurchase(run, r.metal, thicknessText);
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(r.metal);
    const LabourShare share = run.labourShare(r.labour, r.quantity);
    const double cost = purchase.pricePerKg * r.area * r.quantity * waste * density * r.thickness + ends.flangeCost
                        + ends.sealCost + share.inCost + run.coefficients().TaxPerM2 * r.area * r.quantity;
    Row& row = run.mainRow();
    row.set(estimate::col::MaterialClass, QString::number(materialClass(Family::RoundFitting, r.metal)));
    ends.angles.write(row, false);
    // Without a purchase record the code column is left untouched.
    if (purchase.found) row.set(estimate::col::MaterialCode, purchase.materialCode);
    run.writeMainRow({.area = r.area,
                      .waste = waste,
                      .thickness = r.thickness,
                      .density = density,
                      .extraWeight = ends.flangeWeight,
                      .volume = r.volume,
                      .price = r.price,
                      .cost = cost,
                      .labour = r.labour,
                      .picture = r.picture});
}

// Differs from volumeAngleFactor only from 36 to 55 degrees, where it gives 1.3 instead of 1.4;
// the two are not interchangeable.
double roundPackingFactor(int degrees)
{
    if (degrees <= 35) return 1.5;
    if (degrees <= 55) return 1.3;
    if (degrees <= 65) return 1.2;
    if (degrees <= 80) return 1.1;
    return 1;
}

// Both handlers hold references to the panels and the radio button, so these must live as long as
// the handlers can fire. Any onClick set earlier on either radio button is replaced.
void installPanelSwitch(Workbench& w, RadioName standardRadio, RadioName nonStandardRadio,
                        const char16_t* standardPanel, const char16_t* nonStandardPanel)
{
    forms::Panel& standard = w.panel(QString::fromUtf16(standardPanel));
    forms::Panel& other = w.panel(QString::fromUtf16(nonStandardPanel));
    forms::RadioButton& otherRadio = nonStandardRadio.in(w);
    other.setVisible(false);
    // The form draws "Нестандартный" red until "Стандартный" is first clicked.
    otherRadio.setFontColor(0xFF0000u);
    standardRadio.in(w).onClick = [&standard, &other, &otherRadio] {
        other.setVisible(false);
        standard.setVisible(true);
        // Clearing the colour returns the button to its default look.
        otherRadio.setFontColor(std::nullopt);
    };
    otherRadio.onClick = [&standard, &other, &otherRadio] {
        standard.setVisible(false);
        other.setVisible(true);
        otherRadio.setFontColor(0xFF0000u);
    };
}

std::optional<double> shellThickness(const Calculation& run)
{
    const int mode = run.flag(u"TolUOtv"_s);
    // An empty result tells the elbow to choose its own thickness, as happens outside both shell
    // modes or when the call carries no caption.
    if ((mode != 1 && mode != 2) || run.call().caption.isEmpty()) return std::nullopt;
    return util::toFloat(run.call().caption);
}

double shellAreaFactor(const Calculation& run)
{
    // A hidden setting of the coefficients tab, looked up there also from a batch's workbench.
    if (run.flag(u"TolUOtv"_s) != 1) return 1.0;
    return settingNumber(set::insulatedElbowAreaCoefficient.in(run.form().settings));
}

}  // namespace calc::elbows

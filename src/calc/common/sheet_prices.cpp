/*
 * Turns a sheet thickness, given as text, into a price, a purchase or the names of the settings
 * edits that hold the prices. Stainless and black steel go through settings grids, galvanised
 * sheet through a fixed table of edit names and three purchase edits. Thicknesses are compared
 * here as exact text with a decimal comma, never as numbers, so "0,50" does not find the table row
 * "0,5".
 */
#include "calc/common/sheet_prices.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

double gridPrice(const forms::StringGrid& grid, const QString& thicknessText, int column)
{
    double value = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        // Only matching rows are read, so a bad price in another row does not stop the run. With
        // duplicate rows each match is judged, and a refused text in an earlier one stops the run
        // although the last would win.
        if (grid.cell(0, r) == thicknessText) value = settingCell(grid, column, r);
    }
    return value;
}

Purchase galvanisedPurchase(const Calculation& run, const QString& thicknessText)
{
    if (thicknessText == u"0,5"_s) return {run.number(set::galvanisedSheet0_5PurchasePerKg), u"00002075"_s, true};
    if (thicknessText == u"0,7"_s) return {run.number(set::galvanisedSheet0_7PurchasePerKg), u"00002074"_s, true};
    if (thicknessText == u"1"_s) return {run.number(set::galvanisedSheet1PurchasePerKg), u"00002487"_s, true};
    return purchaseRow(run, set::galvanisedSheetPurchase, thicknessText);
}

const forms::StringGrid& fittingsPriceGrid(const Calculation& run, Metal metal)
{
    // Every metal but stainless gets the steel grid, galvanised included, so callers must take
    // galvanised prices from galvanisedPrices instead.
    return run[metal == Metal::Stainless ? set::stainlessFittingPrices : set::steelFittingPrices];
}

Purchase sheetPurchase(const Calculation& run, Metal metal, const QString& thicknessText)
{
    // Galvanised has to leave first: the choice below treats whatever is not stainless as black
    // steel.
    if (metal == Metal::Galvanised) return galvanisedPurchase(run, thicknessText);
    return purchaseRow(run, metal == Metal::Stainless ? set::stainlessSheetPurchase : set::steelSheetPurchase, thicknessText);
}

void checkGalvanisedPurchases(const Calculation& run)
{
    for (EditName e : {set::galvanisedSheet0_5PurchasePerKg, set::stainlessSheet0_7PurchasePerKg,
                       set::galvanisedSheet0_7PurchasePerKg, set::galvanisedSheet1PurchasePerKg}) {
        // The number is dropped; the call is made for its conversion alone, in the order listed.
        run.number(e);
    }
}

namespace {

using namespace set;
// The values are positional and the edit names share one type, so two swapped names still compile.
// Only 0,5, 0,7 and 1 have a grille price of their own; the other rows repeat the rectangular
// fitting price as the face price. Work edits are shared by bands: 0,8 and 1,2 take the same ones
// as 0,9 and 1.
constexpr GalvanisedPrices kGalvanised[] = {
    {u"0,45", roundFittingGalvanised0_45PerM2, roundFittingWork0_45To0_5, grilleWork0_5, branchInWork0_5,
     rectFittingGalvanised0_45PerM2, rectFittingGalvanised0_45PerM2, rectDuctGalvanised0_45PerM2,
     rectFittingWork0_45To0_5, nippleWorkCoefficientGalvanised0_5},
    {u"0,55", roundFittingGalvanised0_55PerM2, roundFittingWork0_55, grilleWork0_5, branchInWork0_5,
     rectFittingGalvanised0_55PerM2, rectFittingGalvanised0_55PerM2, rectDuctGalvanised0_55PerM2,
     rectFittingWork0_45To0_5, nippleWorkCoefficientGalvanised0_5},
    {u"0,5", roundFittingGalvanised0_5PerM2, roundFittingWork0_45To0_5, grilleWork0_5, branchInWork0_5,
     rectFittingGalvanised0_5PerM2, grilleGalvanised0_5PerM2, rectDuctGalvanised0_5PerM2, rectFittingWork0_45To0_5,
     nippleWorkCoefficientGalvanised0_5},
    {u"0,6", roundFittingGalvanised0_6PerM2, roundFittingWork0_6To0_7, grilleWork0_7, branchInWork0_7,
     rectFittingGalvanised0_6PerM2, rectFittingGalvanised0_6PerM2, rectDuctGalvanised0_6PerM2, rectFittingWork0_6To0_7,
     nippleWorkCoefficientGalvanised0_7To0_8},
    {u"0,7", roundFittingGalvanised0_7PerM2, roundFittingWork0_6To0_7, grilleWork0_7, branchInWork0_7,
     rectFittingGalvanised0_7PerM2, grilleGalvanised0_7PerM2, rectDuctGalvanised0_7PerM2, rectFittingWork0_6To0_7,
     nippleWorkCoefficientGalvanised0_7To0_8},
    {u"0,9", roundFittingGalvanised0_9PerM2, roundFittingWork0_9To1, grilleWork1, branchInWork1,
     rectFittingGalvanised0_9PerM2, rectFittingGalvanised0_9PerM2, rectDuctGalvanised0_9PerM2, rectFittingWork0_9To1,
     nippleWorkCoefficientGalvanised1To1_2},
    {u"1", roundFittingGalvanised1PerM2, roundFittingWork0_9To1, grilleWork1, branchInWork1,
     rectFittingGalvanised1PerM2, grilleGalvanised1PerM2, rectDuctGalvanised1PerM2, rectFittingWork0_9To1,
     nippleWorkCoefficientGalvanised1To1_2},
    {u"0,8", roundFittingGalvanised0_8PerM2, roundFittingWork0_9To1, grilleWork1, branchInWork1,
     rectFittingGalvanised0_8PerM2, rectFittingGalvanised0_8PerM2, rectDuctGalvanised0_8PerM2, rectFittingWork0_9To1,
     nippleWorkCoefficientGalvanised1To1_2},
    {u"1,2", roundFittingGalvanised1_2PerM2, roundFittingWork0_9To1, grilleWork1, branchInWork1,
     rectFittingGalvanised1_2PerM2, rectFittingGalvanised1_2PerM2, rectDuctGalvanised1_2PerM2, rectFittingWork0_9To1,
     nippleWorkCoefficientGalvanised1To1_2},
};

}  // namespace

const GalvanisedPrices* galvanisedPrices(const QString& thicknessText)
{
    for (const GalvanisedPrices& g : kGalvanised) {
        // The table is constant and lives as long as the program, so the returned pointer stays
        // valid.
        if (thicknessText == QString::fromUtf16(g.thickness)) return &g;
    }
    return nullptr;
}

EditName rectFittingWork(const GalvanisedPrices& g)
{
    // The view compares characters, not pointers. The 0,55 row itself holds the shared 0,45 to 0,5
    // work in rectWork, so reading that field directly would miss the separate edit.
    return QStringView(g.thickness) == u"0,55" ? set::rectFittingWork0_55 : g.rectWork;
}

}  // namespace calc

/*
 * Checks that the inputs of an adapter are filled in, finds its sheet and branch prices, and
 * writes the sheet into the estimate row. For steel, branchWork returns the work price of the
 * SheetPrices it is given, so that argument must come from the same metal and thickness text.
 */
#include "calc/adapters/branch_hole_parts.h"

#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "estimate/estimate_grid.h"

using namespace Qt::StringLiterals;

namespace calc::adapters {

namespace col = estimate::col;

void requireAdapterInputs(const Calculation& run, std::initializer_list<EditName> edits,
                          std::initializer_list<std::pair<ListName, int>> lists)
{
    bool complete = true;
    for (EditName e : edits) complete = complete && !run.text(e).isEmpty();
    for (const auto& [list, count] : lists) {
        const int i = run.itemIndex(list);
        // An index of -1, meaning no choice, fails here, as does one at or past the count: with a
        // count of 2, only 0 and 1 pass.
        complete = complete && i >= 0 && i < count;
    }
    if (!complete) run.refuse(u"Введены не все данные!"_s);
}

SheetPrices fittingSheetPrices(const Calculation& run, Metal metal, const QString& thicknessText, bool round)
{
    if (metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(thicknessText);
        // A thickness without a galvanised price entry yields default prices here, not a refusal.
        if (!g) return {};
        return round ? SheetPrices{run.number(g->roundPerM2), run.number(g->roundWork)}
                     : SheetPrices{run.number(g->spigotPrice), run.number(rectFittingWork(*g))};
    }
    const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
    return {gridPrice(grid, thicknessText, 1), gridPrice(grid, thicknessText, 2)};
}

double branchWork(const Calculation& run, Metal metal, const QString& thicknessText, const SheetPrices& sheet)
{
    if (metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(thicknessText);
        return g ? run.number(g->spigotWork) : 0;
    }
    if (metal == Metal::Steel) return sheet.work;
    return run.number(set::branchInWork1) * run.coefficients().StainlessWorkCoef;
}

void writeAdapterSheet(Row& row, Metal metal, const QString& thicknessText, Family family, const Purchase& purchase)
{
    row.set(col::Material, QString::fromUtf16(metalText(metal)) + (metal == Metal::Steel ? u""_s : u"."_s));
    row.set(col::Thickness, thicknessText);
    row.set(col::MaterialClass, QString::number(materialClass(family, metal)));
    // When no purchase was found, the material code cell is left as the row already had it.
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    row.set(col::PanelKind, u"n"_s);
}

}  // namespace calc::adapters

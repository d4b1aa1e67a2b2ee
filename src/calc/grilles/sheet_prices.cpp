/*
 * Finds galvanised sheet prices by the exact thickness text, decimal comma included, and reads the
 * figures from the form at the moment of the call. galvanisedGrillePrices picks the table row for
 * the text, reads four edits through the run and adds what galvanisedPurchase returns for the same
 * text. gridPrice is independent of both and searches just the grid it is given. Nothing is kept
 * between calls.
 */
#include "calc/grilles/sheet_prices.h"

#include "app/main_window.h"
#include "calc/common/calculation.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

double gridPrice(const forms::StringGrid& grid, const QString& thicknessText, int column)
{
    double value = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        // Cells are addressed column first. The loop goes on after a hit, so a duplicate further
        // down replaces the value.
        if (grid.cell(0, r) == thicknessText) value = util::toFloat(grid.cell(column, r));
    }
    return value;
}

Purchase galvanisedPurchase(const Calculation& run, const QString& thicknessText)
{
    if (thicknessText == u"0,5"_s) return {run.number(u"l055"_s), u"00002075"_s, true};
    if (thicknessText == u"0,7"_s) return {run.number(u"l07"_s), u"00002074"_s, true};
    if (thicknessText == u"1"_s) return {run.number(u"ll1"_s), u"00002487"_s, true};
    // The comparison is by text, so a thickness spelled 0,50 also ends up here, not at the 0,5
    // line.
    return purchaseRow(run.window().grid(u"TabMatOz"_s), thicknessText);
}

}  // namespace calc::grilles

namespace calc::grilles {

namespace {

struct GalvanisedRow {
    const char16_t* thickness;
    const char16_t* spigotWork;
    const char16_t* spigotPrice;
    const char16_t* grilleWork;
    const char16_t* grillePrice;
};
// At 0,5 mm the spigot price comes from LabeledEdit112 but the grille price from sEdit30; at 0,45
// mm both come from LabeledEdit117.
constexpr GalvanisedRow kGalvanisedGrille[] = {
    {u"0,45", u"LabeledEdit193", u"LabeledEdit117", u"sEdit36", u"LabeledEdit117"},
    {u"0,55", u"LabeledEdit193", u"LabeledEdit115", u"sEdit36", u"LabeledEdit115"},
    {u"0,5", u"LabeledEdit193", u"LabeledEdit112", u"sEdit36", u"sEdit30"},
    {u"0,6", u"LabeledEdit194", u"sEdit524", u"sEdit37", u"sEdit524"},
    {u"0,7", u"LabeledEdit194", u"LabeledEdit114", u"sEdit37", u"sEdit32"},
    {u"0,9", u"LabeledEdit195", u"sEdit523", u"sEdit38", u"sEdit523"},
    {u"1", u"LabeledEdit195", u"LabeledEdit116", u"sEdit38", u"sEdit34"},
    {u"0,8", u"LabeledEdit195", u"sEdit569", u"sEdit38", u"sEdit569"},
    {u"1,2", u"LabeledEdit195", u"sEdit570", u"sEdit38", u"sEdit570"},
};

}  // namespace

GalvanisedGrillePrices galvanisedGrillePrices(const Calculation& run, const QString& thicknessText)
{
    const auto number = [&run](const char16_t* name) { return run.number(QString::fromUtf16(name)); };
    for (const GalvanisedRow& g : kGalvanisedGrille) {
        if (thicknessText != QString::fromUtf16(g.thickness)) continue;
        return {true, number(g.spigotWork), number(g.spigotPrice), number(g.grilleWork), number(g.grillePrice),
                galvanisedPurchase(run, thicknessText)};
    }
    return {};
}

}  // namespace calc::grilles

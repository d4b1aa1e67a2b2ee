#include "calc/common/sheet_prices.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

double gridPrice(const forms::StringGrid& grid, const QString& thicknessText, int column)
{
    double value = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == thicknessText) value = util::toFloat(grid.cell(column, r));
    }
    return value;
}

Purchase galvanisedPurchase(const Calculation& run, const QString& thicknessText)
{
    if (thicknessText == u"0,5"_s) return {run.number(set::l055), u"00002075"_s, true};
    if (thicknessText == u"0,7"_s) return {run.number(set::l07), u"00002074"_s, true};
    if (thicknessText == u"1"_s) return {run.number(set::ll1), u"00002487"_s, true};
    return purchaseRow(run[set::TabMatOz], thicknessText);
}

const forms::StringGrid& fittingsPriceGrid(const Calculation& run, Metal metal)
{
    return run[metal == Metal::Stainless ? set::TabStNerFas : set::TabStStFas];
}

Purchase sheetPurchase(const Calculation& run, Metal metal, const QString& thicknessText)
{
    if (metal == Metal::Galvanised) return galvanisedPurchase(run, thicknessText);
    return purchaseRow(run[metal == Metal::Stainless ? set::TabMatNer : set::TabMatSt], thicknessText);
}

void checkGalvanisedPurchases(const Calculation& run)
{
    for (EditName e : {set::l055, set::l06, set::l07, set::ll1}) run.number(e);
}

namespace {

using namespace set;
constexpr GalvanisedPrices kGalvanised[] = {
    {u"0,45", LabeledEdit123, LabeledEdit159, sEdit36, LabeledEdit193, LabeledEdit117, LabeledEdit117, LabeledEdit111, LabeledEdit156, sEdit365},
    {u"0,55", LabeledEdit121, sEdit508, sEdit36, LabeledEdit193, LabeledEdit115, LabeledEdit115, LabeledEdit109, LabeledEdit156, sEdit365},
    {u"0,5", LabeledEdit118, LabeledEdit159, sEdit36, LabeledEdit193, LabeledEdit112, sEdit30, LabeledEdit106, LabeledEdit156, sEdit365},
    {u"0,6", sEdit556, LabeledEdit160, sEdit37, LabeledEdit194, sEdit524, sEdit524, sEdit519, LabeledEdit157, sEdit366},
    {u"0,7", LabeledEdit120, LabeledEdit160, sEdit37, LabeledEdit194, LabeledEdit114, sEdit32, LabeledEdit108, LabeledEdit157, sEdit366},
    {u"0,9", sEdit557, LabeledEdit161, sEdit38, LabeledEdit195, sEdit523, sEdit523, sEdit520, LabeledEdit158, sEdit367},
    {u"1", LabeledEdit122, LabeledEdit161, sEdit38, LabeledEdit195, LabeledEdit116, sEdit34, LabeledEdit110, LabeledEdit158, sEdit367},
    {u"0,8", sEdit571, LabeledEdit161, sEdit38, LabeledEdit195, sEdit569, sEdit569, sEdit567, LabeledEdit158, sEdit367},
    {u"1,2", sEdit572, LabeledEdit161, sEdit38, LabeledEdit195, sEdit570, sEdit570, sEdit568, LabeledEdit158, sEdit367},
};

}  // namespace

const GalvanisedPrices* galvanisedPrices(const QString& thicknessText)
{
    for (const GalvanisedPrices& g : kGalvanised) {
        if (thicknessText == QString::fromUtf16(g.thickness)) return &g;
    }
    return nullptr;
}

EditName rectFittingWork(const GalvanisedPrices& g)
{
    return QStringView(g.thickness) == u"0,55" ? set::sEdit507 : g.rectWork;
}

}  // namespace calc

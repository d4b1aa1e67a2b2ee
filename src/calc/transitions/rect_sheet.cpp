#include "calc/transitions/rect_sheet.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::transitions {

namespace {

// The galvanised price per m2 and work of rectangular fittings by thickness.
struct GalvanisedFitting {
    const char16_t* thickness;
    EditName perM2;
    EditName work;
};
constexpr GalvanisedFitting kGalvanised[] = {
    {u"0,45", set::LabeledEdit117, set::LabeledEdit156}, {u"0,5", set::LabeledEdit112, set::LabeledEdit156},
    {u"0,55", set::LabeledEdit115, set::sEdit507},       {u"0,6", set::sEdit524, set::LabeledEdit157},
    {u"0,7", set::LabeledEdit114, set::LabeledEdit157},  {u"0,8", set::sEdit569, set::LabeledEdit158},
    {u"0,9", set::sEdit523, set::LabeledEdit158},        {u"1", set::LabeledEdit116, set::LabeledEdit158},
    {u"1,2", set::sEdit570, set::LabeledEdit158},
};

}  // namespace

RectSheetPrice rectSheetPrice(const Calculation& run, Metal metal, const QString& thicknessText, int size,
                              bool nonStandard)
{
    RectSheetPrice p;
    const double doubling = size >= 2000 ? 2 : 1;
    p.purchase = sheetPurchase(run, metal, thicknessText);
    if (metal == Metal::Galvanised) {
        for (const GalvanisedFitting& g : kGalvanised) {
            if (thicknessText != QString::fromUtf16(g.thickness)) continue;
            p.perM2 = run.number(g.perM2);
            p.work = run.number(g.work) * doubling;
        }
        return p;
    }
    const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
    p.perM2 = gridPrice(grid, thicknessText, 1);
    if (metal == Metal::Steel) {
        p.work = gridPrice(grid, thicknessText, 2) * doubling;
    } else {
        const double work = nonStandard ? gridPrice(grid, thicknessText, 2) : run.number(set::LabeledEdit158);
        p.work = work * doubling * run.coefficients().StainlessWorkCoef;
    }
    return p;
}

void refuseWithoutPurchase(const Calculation& run, Metal metal, double thickness)
{
    const QString t = util::genText(thickness);
    if (!sheetPurchase(run, metal, t).found) {
        run.refuse(u"Нет закупочной цены и кода материала для листа "_s + QString::fromUtf16(metalText(metal))
                   + u". толщиной "_s + t + u" мм (\"Мат. затраты\")."_s);
    }
}

}  // namespace calc::transitions

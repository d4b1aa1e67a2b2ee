#include "calc/transitions/rect_sheet.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/elbows/elbow_parts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::transitions {

RectSheetPrice rectSheetPrice(const Calculation& run, Metal metal, const QString& thicknessText, int size,
                              bool nonStandard)
{
    const elbows::FittingSheet sheet = elbows::rectFittingSheet(run, metal, thicknessText);
    RectSheetPrice p{sheet.perM2, sheet.work, sheet.purchase};
    if (metal == Metal::Stainless) {
        if (!nonStandard) p.work = run.number(set::LabeledEdit158);
        p.work *= run.coefficients().StainlessWorkCoef;
    }
    if (size >= 2000) p.work *= 2;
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

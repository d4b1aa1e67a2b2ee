/*
 * Compares diameters, sides and angles with their limits and refuses the run with a Russian
 * message on failure. The size checks first ask limitsOn() and do nothing while limits are off;
 * refuseZeroAngle skips that question. The flange and seal bounds are read from settings through
 * the run, except the fixed maximum for angle flanges, while checkSides gets its bounds from the
 * caller.
 */
#include "calc/common/limits.h"

#include "calc/common/calculation.h"
#include "util/numbers.h"
#include "calc/common/settings_controls.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace {

const QString kCrLf = u"\r\n"_s;

// "Фланца 1", or "Фланца" alone for a product with one end (0).
QString connectionWord(const QString& word, int connection)
{
    return connection == 0 ? word : word + u' ' + QString::number(connection);
}

// Starts with a line break so that it can be appended straight to a finished sentence. Only the
// sheet flange messages use it.
QString advice()
{
    return kCrLf + u"1) Выберите Флан.(по умолчанию) (Рекомендуется)."_s + kCrLf + u"2) Выберите другой материал Фланца."_s;
}

}  // namespace

void checkSheetFlangeConnection(const Calculation& run, int connection, double diameter, EditName maximumEdit)
{
    if (!run.limitsOn()) return;
    const QString flange = connectionWord(u"Фланца"_s, connection);
    if (diameter < run.number(set::flangeSheetMinDiameter)) {
        run.refuse(u"Минимальный диаметр "_s + flange + u" из выбранного материала "_s
                   + run.text(set::flangeSheetMinDiameter) + u" мм."_s + advice());
    }
    // The number decides and the setting's text is quoted, so both must come from the same
    // maximumEdit, or the message would name a limit that was not applied.
    if (diameter > run.number(maximumEdit)) {
        run.refuse(u"Максимальный диаметр "_s + flange + u" из выбранного материала "_s + run.text(maximumEdit)
                   + u" мм."_s + advice());
    }
}

void checkAngleFlangeConnection(const Calculation& run, int connection, double diameter)
{
    if (!run.limitsOn()) return;
    const QString flange = connectionWord(u"Фланца"_s, connection);
    // Angle flanges share their minimum with sheet flanges, so changing that setting moves both.
    if (diameter < run.number(set::flangeSheetMinDiameter)) {
        run.refuse(u"Минимальный диаметр "_s + flange + u" для этого материала "_s
                   + run.text(set::flangeSheetMinDiameter) + u" мм."_s);
    }
    // The 3000 stands both in the comparison and inside the message text; change them together.
    if (diameter > 3000) run.refuse(u"Максимальный диаметр "_s + flange + u" для этого материала 3000 мм."_s);
}

void checkSides(const Calculation& run, double a, double b, int minimum, int maximum)
{
    if (!run.limitsOn()) return;
    // One side out of range is enough, and the minimum is tested first: with bounds 100 and 6000,
    // sides 50 and 7000 meet the minimum message before the maximum one.
    if (a < minimum || b < minimum) run.refuse(u"Минимальный размер A,B "_s + util::genText(minimum) + u" мм."_s);
    if (a > maximum || b > maximum) run.refuse(u"Максимальный размер A,B "_s + util::genText(maximum) + u" мм."_s);
}

void checkRubberSealConnection(const Calculation& run, int connection, double diameter)
{
    if (!run.limitsOn()) return;
    if (diameter < run.number(set::rubberSealMinDiameter)) {
        // "уплотнения 1, 150 мм.", or "уплотнения 150 мм." for a product with one end.
        const QString which = connection == 0 ? QString() : QString::number(connection) + u", "_s;
        run.refuse(u"Минимальный диаметр Резинового уплотнения "_s + which + run.text(set::rubberSealMinDiameter)
                   + u" мм."_s);
    }
}

void refuseZeroAngle(const Calculation& run, double degrees, const QString& message)
{
    // Written as a negated comparison so that a NaN is refused as well; degrees <= 0 would let it
    // through.
    if (!(degrees > 0)) run.refuse(message);
}

}  // namespace calc

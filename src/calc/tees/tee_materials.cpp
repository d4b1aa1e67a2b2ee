#include "calc/tees/tee_materials.h"

#include "calc/common/calculation.h"
#include "calc/common/rect_fitting.h"

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace {
constexpr Metal G = Metal::Galvanised, N = Metal::Stainless, S = Metal::Steel;
}  // namespace

const TeeMaterial kStandardTeeMaterials[20] = {
    {u"Оцинковка", G, 0},
    {u"Нерж.(Авто.)", N, 0},
    {u"----------------", G, -1},
    {u"Сталь 2,5 мм", S, 2.5},
    {u"Сталь 0,7 мм", S, 0.7},
    {u"Сталь 0,8 мм", S, 0.8},
    {u"Сталь 1 мм", S, 1},
    {u"Сталь 1,2 мм", S, 1.2},
    {u"Сталь 1,5 мм", S, 1.5},
    {u"Сталь 2 мм", S, 2, false, false, false},
    {u"Сталь 3 мм", S, 3, false, false, false},
    {u"Сталь 4 мм", S, 4, false, false, false},
    {u"Сталь 5 мм", S, 5, false, false, false},
    {u"Сталь 6 мм", S, 6, false, false, false},
    {u"Нерж. 0,5 мм", N, 0.5},
    {u"Нерж. 0,8 мм", N, 0.8},
    {u"Нерж. 1 мм", N, 1},
    {u"Нерж. 1,2 мм", N, 1.2},
    {u"Нерж. 1,5 мм", N, 1.5},
    {u"Нерж. 2 мм", N, 2, false, false, false},
};
const std::array<const char16_t*, 20> kStandardTeeMaterialItems = itemTexts(kStandardTeeMaterials);

const TeeMaterial kNonStandardTeeMaterials[20] = {
    {u"Оцинковка", G, 0},
    {u"Нерж.(Авто.)", N, 0},
    {u"Сталь 2 мм", S, 2, true, true, false, 130},
    {u"Сталь 2,5 мм", S, 2.5},
    {u"Сталь 0,7 мм", S, 0.7},
    {u"Сталь 0,8 мм", S, 0.8},
    {u"Сталь 1 мм", S, 1, true, true},
    {u"Сталь 1,5 мм", S, 1.5, true, true, false, 130},
    {u"Сталь 3 мм", S, 3, true, true, false, 130},
    {u"Сталь 4 мм", S, 4, true, true, false, 130},
    {u"Сталь 5 мм", S, 5, true, true, false, 130},
    {u"Сталь 6 мм", S, 6, true, true, false, 130},
    {u"Нерж. 0,5 мм", N, 0.5},
    {u"Нерж. 1 мм", N, 1, true, true},
    {u"Нерж. 1,2 мм", N, 1.2, true, true, false},
    {u"Нерж. 1,5 мм", N, 1.5, true, true, false, 130},
    {u"Нерж. 2 мм", N, 2, true, true, false, 130},
    {u"Нерж. 3 мм", N, 3, false, true, false, 130},
    {u"Нерж. 0,8 мм", N, 0.8},
    {u"Сталь 1,2 мм", S, 1.2, true, true, false},
};
const std::array<const char16_t*, 20> kNonStandardTeeMaterialItems = itemTexts(kNonStandardTeeMaterials);

bool noRectConnection(const Calculation& run, ListName list)
{
    const int item = run.itemIndex(list);
    return item < 0 || rectFittingConnection(item).end == RectEnd::Separator || run[list].text() == u"---"_s;
}

QString standardMetalText(Metal metal)
{
    return metal == Metal::Steel ? u"Сталь"_s : QString::fromUtf16(metalText(metal)) + u"."_s;
}

void checkSizes(const Calculation& run, std::initializer_list<double> sizes, const QString& names)
{
    if (!run.limitsOn()) return;
    for (double size : sizes) {
        if (size < 100) run.refuse(u"Минимальный размер "_s + names + u" 100 мм."_s);
    }
    for (double size : sizes) {
        if (size > 6000) run.refuse(u"Максимальный размер "_s + names + u" 6000 мм."_s);
    }
}

void refuseWithoutThickness(const Calculation& run, double thickness, int size)
{
    if (thickness == 0) {
        run.refuse(u"Нет толщины нержавеющей стали для размера "_s + QString::number(size)
                   + u" мм в таблице стандартов."_s);
    }
}

}  // namespace calc::tees

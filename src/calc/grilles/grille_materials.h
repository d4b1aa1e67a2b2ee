#pragma once

// The material list of the louvre and the adjustable grille and what each item means.
#include "calc/common/metal.h"

namespace calc::grilles {

inline constexpr const char16_t* kMaterialItems[] = {
    u"Оцинковка",    u"Нерж.(Авто)",  u"Сталь 2 мм",   u"Сталь 2,5 мм", u"Сталь 0,7 мм", u"Сталь 0,8 мм",
    u"Сталь 1 мм",   u"Сталь 1,2 мм", u"Сталь 1,5 мм", u"Сталь 3 мм",   u"Нерж. 0,5 мм", u"Нерж. 0,8 мм",
    u"Нерж. 1 мм",   u"Нерж. 1,2 мм", u"Нерж. 1,5 мм", u"Нерж. 2 мм",
};

struct Material {
    Metal metal;
    double thickness;  // 0: by the size
};
inline constexpr Material kMaterials[] = {
    {Metal::Galvanised, 0}, {Metal::Stainless, 0}, {Metal::Steel, 2},       {Metal::Steel, 2.5},
    {Metal::Steel, 0.7},    {Metal::Steel, 0.8},   {Metal::Steel, 1},       {Metal::Steel, 1.2},
    {Metal::Steel, 1.5},    {Metal::Steel, 3},     {Metal::Stainless, 0.5}, {Metal::Stainless, 0.8},
    {Metal::Stainless, 1},  {Metal::Stainless, 1.2}, {Metal::Stainless, 1.5}, {Metal::Stainless, 2},
};

}  // namespace calc::grilles

/*
 * Holds the round end connections of the spigots and of the deflector as two tables of 22 rows,
 * and derives a list of item texts from each table. The deflector's table copies its rows from the
 * first one except row 9, so an edit to any other spigot row reaches both. Row 8 must stay the one
 * without a connection, because kNoSpigotEnd in the header refers to it by position.
 */
#include "calc/hoods/spigot_ends.h"

#include "calc/common/settings_controls.h"

namespace calc::hoods {

using R = RoundEnd;
using L = FlangeLimit;

// The number after R::Flange is the flange material and not the row's position: row 12,
// "Флан.(Сталь 4 мм)", carries 7. A row inserted in the middle therefore shifts positions but not
// materials.
const RoundConnection kSpigotEnds[22] = {
    {u"Стандартный(Звезд.)", R::Star},
    {u"Флан.(по умолчанию)", R::Flange},
    {u"Флан.(Полоса 30х4)", R::Flange, 0},
    {u"Флан.(Полоса 40х4)", R::Flange, 1},
    {u"Флан.(Сталь 2 мм)", R::Flange, 2, L::Sheet, set::flangeMaxDiameterSteel2},
    {u"Флан.(Сталь 3 мм)", R::Flange, 3, L::Sheet, set::flangeMaxDiameterSteel3},
    {u"Флан.(Нерж. 2 мм)", R::Flange, 4, L::Sheet, set::flangeMaxDiameterStainless2},
    {u"Флан.(Оцин. 2 мм)", R::Flange, 5, L::Sheet, set::flangeMaxDiameterGalvanised2},
    {u"Без соединения", R::None},
    {u"Рез. уплотнение", R::Seal},
    {u"Отбортовка", R::FlangedEdge},
    {u"Флан.(Оцин. 1 мм)", R::Flange, 6, L::Sheet, set::flangeMaxDiameterGalvanised1, u"ф(о1)"},
    {u"Флан.(Сталь 4 мм)", R::Flange, 7, L::Sheet, set::flangeMaxDiameterSteel4},
    {u"Флан.(Сталь 5 мм)", R::Flange, 8, L::Sheet, set::flangeMaxDiameterSteel5},
    {u"Флан.(Сталь 2,5 мм)", R::Flange, 9, L::Sheet, set::flangeMaxDiameterSteel2_5},
    {u"Флан.(Нерж. 1 мм)", R::Flange, 10, L::Sheet, set::flangeMaxDiameterStainless1},
    {u"Флан.(Нерж. 3 мм)", R::Flange, 11, L::Sheet, set::flangeMaxDiameterStainless3},
    {u"Флан.(Нерж. 1,2 мм)", R::Flange, 12, L::Sheet, set::flangeMaxDiameterStainless1_2},
    {u"Флан.(Уголок 32x32)", R::Flange, 13, L::Angle},
    {u"Флан.(Уголок 40x40)", R::Flange, 14, L::Angle},
    {u"Флан.(Уголок 45x45)", R::Flange, 15, L::Angle},
    {u"Флан.(Уголок 25x25)", R::Flange, 16, L::Angle},
};
const std::array<const char16_t*, 22> kSpigotEndItems = itemTexts(kSpigotEnds);

// Copies rows of kSpigotEnds, which has to stay defined above it, as objects of one source file
// are initialised in order of definition.
const RoundConnection kDeflectorEnds[22] = {
    kSpigotEnds[0],  kSpigotEnds[1],  kSpigotEnds[2],  kSpigotEnds[3],  kSpigotEnds[4],  kSpigotEnds[5],
    kSpigotEnds[6],  kSpigotEnds[7],  kSpigotEnds[8],  {u"Рез. уплотнитель", R::Seal},      kSpigotEnds[10],
    kSpigotEnds[11], kSpigotEnds[12], kSpigotEnds[13], kSpigotEnds[14], kSpigotEnds[15], kSpigotEnds[16],
    kSpigotEnds[17], kSpigotEnds[18], kSpigotEnds[19], kSpigotEnds[20], kSpigotEnds[21],
};
const std::array<const char16_t*, 22> kDeflectorEndItems = itemTexts(kDeflectorEnds);

}  // namespace calc::hoods

/*
 * Declares the material cost tab as constant tables: its sub-tabs, the groups on them, its grids,
 * and its controls in the order of the 126 lines of the settings file. An entry of kFile refers to
 * a Place, which holds a zero-based index into kSubTabs, while a gridColumn entry refers to a grid
 * of kGrids by name. The position in kFile decides which line a control gets, so inserting,
 * dropping or moving an entry shifts the values of the controls after it in files already saved.
 * materialCostTab() joins the tables into one shared object.
 */
#include "settings/tabs.h"

// The controls of the tab in the order of the lines of its settings file.
namespace settings {

namespace {

// The position in this table, counted from 0, is what the first member of a Place refers to: 3
// means CostSheet4. Inserting or moving a row therefore means adjusting the indexes in the kPage
// constants. The settings file is not affected, since kFile alone sets its line order.
constexpr SubTab kSubTabs[] = {
    {u"CostSheet1", u"Лента полу-жесткая"},
    {u"CostSheet2", u"Лента жесткая"},
    {u"CostSheet3", u"Лист оцин./нерж."},
    {u"CostSheet4", u"Сталь черная"},
    {u"CostSheet5", u"Шинка, уголок"},
    {u"CostSheet6", u"Гибкая вставка"},
    {u"CostSheet7", u"Утепленные и крепежи"},
    {u"CostSheet8", u"Резиновое уплотнение, сектор управления дросселя"},
    {u"CostSheet9", u"Шумоглушитель"},
    {u"CostSheet10", u"Расходные материалы"},
};

// The first number in a kPage name counts sub-tabs from 1, while the stored index counts from 0,
// so kPage1_1 holds 0. The second number tells apart the groups of one sub-tab.
constexpr Place kPage1_1{0, u"Закупочная стоимость руб. за 1 кг.", u""};  // Лента полу-жесткая
constexpr Place kPage2_1{1, u"Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)", u""};  // Лента жесткая
constexpr Place kPage3_1{2, u"Закупочная стоимость руб. за 1 кг.", u""};  // Лист оцин./нерж.
constexpr Place kPage3_2{2, u"Нержавейка", u""};  // Лист оцин./нерж.
constexpr Place kPage3_3{2, u"Оцинковка", u""};  // Лист оцин./нерж.
constexpr Place kPage4_1{3, u"Закупочная стоимость руб. за 1 кг.", u""};  // Сталь черная
constexpr Place kPage4_2{3, u"Черная сталь", u""};  // Сталь черная
// MatUg35 is captioned 45x45 and precedes MatUg40, which is 40x40, so go by the caption and not by
// the number in the name.
constexpr Place kPage4_3{3, u"Закупочная стоимость руб. 1 п.м.", u""};  // Сталь черная
constexpr Place kPage5_1{4, u"Закупочная стоимость шинки руб. за 1 п.м.,\nуголков руб. за 1 шт.", u"ОЦИНКОВКА"};  // Шинка, уголок
// Has the same group title as kPage5_1, so only the second title tells the two metals apart.
constexpr Place kPage5_2{4, u"Закупочная стоимость шинки руб. за 1 п.м.,\nуголков руб. за 1 шт.", u"НЕЖАВЕЙКА"};  // Шинка, уголок
constexpr Place kPage6_1{5, u"Закупочная стоимость руб. за 1 п.м.", u""};  // Гибкая вставка
constexpr Place kPage7_1{6, u"Утепленные", u""};  // Утепленные и крепежи
// Besides its edits from kFile this group takes sEdit97 from kExtras, which has no settings line.
constexpr Place kPage7_2{6, u"Закупочная стоимость", u""};  // Утепленные и крепежи
constexpr Place kPage7_3{6, u"Стойки на промежут. кроншт. руб./1м", u""};  // Утепленные и крепежи
constexpr Place kPage8_1{7, u"Закупочная стоимость руб./1м", u""};  // Резиновое уплотнение, сектор управления дросселя
constexpr Place kPage8_2{7, u"Сектор управления дросселя", u""};  // Резиновое уплотнение, сектор управления дросселя
constexpr Place kPage9_1{8, u"Закупка", u""};  // Шумоглушитель
constexpr Place kPage10_1{9, u"", u""};  // Расходные материалы

constexpr const char16_t* kTabMatSt0[] = {u"2,5", u"0,7", u"0,8", u"1", u"1,5", u"2", u"3", u"4", u"5", u"6", u"1,2"};
// Runs parallel to kTabMatSt0: the code at an index belongs to the thickness at the same index, so
// change both arrays together.
constexpr const char16_t* kTabMatSt2[] = {u"05013691", u"07013691", u"08013691", u"10013691", u"15013691", u"00013691", u"30013691", u"40013691", u"50013691", u"60013691", u"12013691"};
constexpr const char16_t* kTabMatNer0[] = {u"0,5", u"0,7", u"1", u"1,2", u"1,5", u"2", u"3", u"0,8"};
constexpr const char16_t* kTabMatNer2[] = {u"05000739", u"06000739", u"10000739", u"12000739", u"15000739", u"20000739", u"30000739", u"08000739"};
// Nine texts for a grid with 16 rows below its titles, so seven rows get no preset thickness,
// though their prices still take settings lines.
constexpr const char16_t* kTabMatOz0[] = {u"0,45", u"0,5", u"0,55", u"0,7", u"1", u"1,2", u"0,6", u"0,9", u"0,8"};
constexpr const char16_t* kTabMatOz2[] = {u"04002075", u"00002075", u"05502075", u"00002074", u"00002487", u"12002487", u"06502487", u"09002487", u"08002487"};

constexpr GridDecl kGrids[] = {
    {u"TabMatSt", kPage4_2, 3, 14, {u"Толщ.,мм", u"1кг/руб.", u"код мат."}, kTabMatSt0, kTabMatSt2, false, kColumn1},
    {u"TabMatNer", kPage3_2, 3, 11, {u"Толщ.,мм", u"1кг/руб.", u"код мат."}, kTabMatNer0, kTabMatNer2, false, kColumn1},
    {u"TabMatOz", kPage3_3, 3, 17, {u"Толщ.,мм", u"1кг/руб.", u"код мат."}, kTabMatOz0, kTabMatOz2, false, kColumn1},
    {u"TabMatTrub", kPage7_3, 3, 5, {u"размер(AB)", u"стоимость", u"Код"}, {}, {}, false, kColumn1, RowKey::Section},
};

// The line order of Data\setzak.inf.
constexpr Entry kFile[] = {
    edit(u"g008", kPage1_1, u"Лента оцин. 0,08 мм"),  // 1
    edit(u"g01", kPage1_1, u"Лента нерж. 0,1 мм"),  // 2
    edit(u"g012", kPage1_1, u"Лента оцин. 0,12 мм"),  // 3
    edit(u"g013", kPage1_1, u"Лента оцин. 0,13 мм"),  // 4
    edit(u"g015", kPage1_1, u"Лента оцин. 0,15 мм"),  // 5
    edit(u"v055", kPage2_1, u"Лента оцин. 0,5 мм"),  // 6
    edit(u"v06", kPage2_1, u"Лента нерж. 0,5 мм"),  // 7
    edit(u"v07", kPage2_1, u"Лента оцин. 0,7 мм"),  // 8
    edit(u"v08", kPage2_1, u"Лента оцин. 0,8 мм"),  // 9
    edit(u"v1", kPage2_1, u"Лента оцин. 1,0 мм"),  // 10
    edit(u"v12", kPage2_1, u"Лента оцин. 1,2 мм"),  // 11
    hiddenEdit(u"l055", kPage3_1, u"Лист оцин. 0,55 мм"),  // 12
    hiddenEdit(u"l06", kPage3_1, u"Лист нерж. 0,6 мм"),  // 13
    hiddenEdit(u"l07", kPage3_1, u"Лист оцин. 0,7 мм"),  // 14
    hiddenEdit(u"ll1", kPage3_1, u"Лист оцин. 1,0 мм"),  // 15
    hiddenEdit(u"h4", kPage4_1, u"Лист черн. сталь 3 мм"),  // 16
    edit(u"h2", kPage4_1, u"Полоса 30х4 мм"),  // 17
    edit(u"h3", kPage4_1, u"Полоса 40х4 мм"),  // 18
    edit(u"sh20", kPage5_1, u"Шинка 20"),  // 19
    edit(u"sh30", kPage5_1, u"Шинка 30"),  // 20
    edit(u"ug200", kPage5_1, u"Уголок 65"),  // 21
    edit(u"ug201", kPage5_1, u"Уголок 95"),  // 22
    edit(u"ug30", kPage5_1, u"Уголок 105"),  // 23
    hiddenEdit(u"ll08", kPage3_1, u"Лист нерж. 1,5 мм"),  // 24
    hiddenEdit(u"ll12", kPage3_1, u"Лист оцин. 1,2 мм"),  // 25
    edit(u"gib150", kPage6_1, u"Ширина 150 мм"),  // 26
    edit(u"gib240", kPage6_1, u"Ширина 240 мм"),  // 27
    edit(u"sEdit9", kPage5_2, u"Шинка 20"),  // 28
    hiddenEdit(u"sEdit10", kPage5_2, u"Шинка 30"),  // 29
    edit(u"sEdit11", kPage5_2, u"Уголок 65"),  // 30
    hiddenEdit(u"sEdit12", kPage5_2, u"Уголок 95"),  // 31
    hiddenEdit(u"h42", kPage4_1, u"Лист черн. сталь 2 мм"),  // 32
    hiddenEdit(u"Mnerg", kPage4_1, u"Лист нерж. 2 мм"),  // 33
    edit(u"v11", kPage2_1, u"Лента оцин. 1,1 мм"),  // 34
    edit(u"sEdit46", kPage7_1, u"Батиз, руб. 1 кв.м."),  // 35
    edit(u"sEdit47", kPage7_2, u"Крепления М8 нержав.\nруб., за 1 комплект у\nутепленных"),  // 36
    maskEdit(u"sMaskEdit2", kPage7_2, u"Стоимость 1 комплекта крепежей, руб.\nМ6 нержав. кроншт"),  // 37
    edit(u"sEdit69", kPage8_1, u"Резиновое уплотнение"),  // 38
    edit(u"sEdit71", kPage7_1, u"Knauf, руб. 1 кв.м."),  // 39
    gridColumn(u"TabMatSt", 1),  // 40-52
    gridColumn(u"TabMatNer", 1),  // 53-62
    edit(u"sEdit216", kPage7_2, u"Вытяж. гайка М6 1шт/руб."),  // 63
    edit(u"sEdit217", kPage7_2, u"Вытяж. гайка М8 1шт/руб."),  // 64
    gridColumn(u"TabMatOz", 1),  // 65-80
    gridColumn(u"TabMatTrub", 0),  // 81-84
    gridColumn(u"TabMatTrub", 1),  // 85-88
    gridColumn(u"TabMatTrub", 2),  // 89-92
    edit(u"sEdit224", kPage7_2, u"Крепеж оцин. М8,\nруб. за комплект"),  // 93
    edit(u"sEdit225", kPage7_2, u"Крепеж оцин. М10,\nруб. за комплект"),  // 94
    edit(u"sEdit229", kPage9_1, u"Сетка 10х10х1,2 мм,\nруб. 1 кв.м."),  // 95
    edit(u"sEdit230", kPage9_1, u"Сетка 10х10х0,8 мм,\nруб. 1 кв.м."),  // 96
    edit(u"sEdit231", kPage9_1, u"Стеклоткань,\nруб. 1 кв.м."),  // 97
    edit(u"sEdit232", kPage7_2, u"Шпилька Ф10 руб./1 м"),  // 98
    edit(u"sEdit372", kPage8_2, u"R20, руб./1 шт."),  // 99
    edit(u"sEdit373", kPage8_2, u"R30, руб./1 шт."),  // 100
    edit(u"sEdit374", kPage8_2, u"R60, руб./1 шт."),  // 101
    edit(u"sEdit379", kPage10_1, u"Заклепка сталь, руб./1шт."),  // 102
    edit(u"sEdit380", kPage10_1, u"Заклепка нерж., руб./1шт."),  // 103
    edit(u"sEdit381", kPage10_1, u"Саморез сталь, руб./1шт."),  // 104
    edit(u"sEdit382", kPage10_1, u"Скоба стяжная, руб./1шт."),  // 105
    edit(u"sEdit390", kPage10_1, u"Скотч алюмин., руб./1шт."),  // 106
    edit(u"sEdit391", kPage10_1, u"Перфолента, руб./1шт."),  // 107
    edit(u"sEdit400", kPage10_1, u"Лента уплотнит., руб./1шт."),  // 108
    edit(u"sEdit424", kPage10_1, u"Сетка ЦПВ оцин руб./1кв.м"),  // 109
    edit(u"sEdit425", kPage10_1, u"Шпилька Ф6 нерж, руб./1м"),  // 110
    edit(u"sEdit426", kPage10_1, u"Шпилька Ф8 нерж, руб./1м"),  // 111
    edit(u"sEdit427", kPage10_1, u"Гайка М6 нерж, руб./1шт"),  // 112
    edit(u"sEdit428", kPage10_1, u"Гайка М8 нерж, руб./1шт"),  // 113
    edit(u"sEdit429", kPage10_1, u"Шайба Ф6 Оцин, руб./1шт"),  // 114
    edit(u"sEdit430", kPage10_1, u"Шайба Ф8 Оцин, руб./1шт"),  // 115
    edit(u"sEdit504", kPage2_1, u"Лента оцин. 0,45 мм"),  // 116
    edit(u"sEdit505", kPage2_1, u"Лента оцин. 0,55 мм"),  // 117
    edit(u"sEdit517", kPage2_1, u"Лента оцин. 0,6"),  // 118
    edit(u"sEdit518", kPage2_1, u"Лента оцин. 0,9 мм"),  // 119
    edit(u"MatUg25", kPage4_3, u"Уголок 25x25"),  // 120
    edit(u"MatUg32", kPage4_3, u"Уголок 32x32"),  // 121
    edit(u"MatUg35", kPage4_3, u"Уголок 45x45"),  // 122
    edit(u"MatUg40", kPage4_3, u"Уголок 40x40"),  // 123
    edit(u"sEdit540", kPage2_1, u"Лента сталь 0,5 мм"),  // 124
    edit(u"sEdit541", kPage2_1, u"Лента сталь 0,7 мм"),  // 125
    edit(u"sEdit542", kPage2_1, u"Лента сталь 1 мм"),  // 126
};

// Controls of the tab that are not part of kFile and so take no settings line. Adding one here
// leaves the file layout as it is.
constexpr ExtraDecl kExtras[] = {
    {forms::Kind::Edit, u"sEdit97", kPage7_2, u"Количество комплектов\nна 1 кронштейн, шт.", false},
    {forms::Kind::Button, u"Button45", Place{}, u"Сохранить", false},
};

}  // namespace

const TabDecl& materialCostTab()
{
    // Built on the first call and then shared by later ones, so the returned reference stays valid
    // until the program ends. The tables it is built from have static storage as well.
    static const TabDecl tab{u"sPageControl1", kSubTabs, kFile, kGrids, kExtras};
    return tab;
}

}  // namespace settings

/*
 * Declares the price settings tab as constant tables: 21 sub-tabs, the groups on them, twelve
 * grids, and the controls in the order of the 566 lines of the settings file. Each entry of kFile
 * is an edit, which takes one line, or a grid column, which takes one line per row below the
 * titles. Edits and grids name a Place, and the Place gives the sub-tab by its zero-based
 * position. Since a value is tied to its control by position alone, new entries belong at the end
 * of kFile, where they leave the existing lines in place. priceSettingsTab() hands out the joined
 * tables.
 */
#include "settings/tabs.h"

// The controls of the tab in the order of the lines of its settings file.
namespace settings {

namespace {

// Places refer to these rows by position, not by name. The row named sTabSheet10 is the fourteenth
// and has index 13, while PriceSheet10 has index 9. A new sub-tab added at the end leaves the
// existing indexes valid; one added in the middle shifts those after it.
constexpr SubTab kSubTabs[] = {
    {u"PriceSheet1", u"Стоимость воздуховодов 1"},
    {u"PriceSheet2", u"Стоимость воздуховодов 2"},
    {u"PriceSheet3", u"Стоимость фасонины прям/круг 1"},
    {u"PriceSheet4", u"Стоимость фасонины прям/круг 2"},
    {u"PriceSheet5", u"Стоим. шинки и уголка"},
    {u"PriceSheet6", u"Стоим. Дефлектора"},
    {u"PriceSheet7", u"Кронштейн"},
    {u"PriceSheet8", u"Стоим. Дросселя"},
    {u"PriceSheet9", u"Стоимость врезок и ниппеля"},
    {u"PriceSheet10", u"Стоим. п/ж воздух."},
    {u"PriceSheet11", u"Гибкая вставка"},
    {u"PriceSheet12", u"Стоим. фланцев Круглых"},
    {u"PriceSheet13", u"Стоим. Флан. Прямоуг."},
    {u"sTabSheet10", u"Стоим. решетки"},
    {u"PriceSheet15", u"Утеплен. изделия,шпильки"},
    {u"PriceSheet16", u"Доп. услуги"},
    {u"PriceSheet17", u"Резка, сварка"},
    {u"PriceSheet18", u"Глушитель"},
    {u"PriceSheet19", u"Расходные материалы"},
    {u"PriceSheet20", u"ДЫМОХОДЫ"},
    {u"PriceSheet21", u"Свободная форма"},
};

constexpr Place kPage1_1{0, u"Стоимость ОЦИНКОВКИ прямоугольных\nвоздуховодов станд. длины, руб. 1 кв.м.", u""};  // Стоимость воздуховодов 1
constexpr Place kPage1_2{0, u"Оцинковка для Круглых\nпрямошовных воздуховодов, руб. 1 кв.м.", u""};  // Стоимость воздуховодов 1
constexpr Place kPage2_1{1, u"Штрипс для стандартных круглых\nвоздуховодов(спиральных), руб. 1 кв.м.", u""};  // Стоимость воздуховодов 2
constexpr Place kPage2_2{1, u"", u""};  // Стоимость воздуховодов 2
constexpr Place kPage2_3{1, u"Черная сталь для воздуховодов", u""};  // Стоимость воздуховодов 2
constexpr Place kPage2_4{1, u"Нержавейка для воздуховодов", u""};  // Стоимость воздуховодов 2
constexpr Place kPage3_1{2, u"Стоимость ОЦИНКОВКИ\nПРЯМОУГОЛЬНОЙ\nфасонины, руб. 1 кв.м.", u""};  // Стоимость фасонины прям/круг 1
constexpr Place kPage3_2{2, u"", u""};  // Стоимость фасонины прям/круг 1
constexpr Place kPage3_3{2, u"Работа прямоуг. фасонины", u""};  // Стоимость фасонины прям/круг 1
// One grid, TabStStFas, serves rectangular and round fittings alike, so a price changed there
// counts for both shapes.
constexpr Place kPage3_4{2, u"Стоимость ЧЕРНОЙ стали\nдля прямоугольной и круглой\nфасонины, руб. 1 кв.м.", u""};  // Стоимость фасонины прям/круг 1
constexpr Place kPage4_1{3, u"Стоимость ОЦИНКОВКИ\nКРУГЛОЙ фасонины, руб./м2", u""};  // Стоимость фасонины прям/круг 2
constexpr Place kPage4_2{3, u"", u""};  // Стоимость фасонины прям/круг 2
constexpr Place kPage4_3{3, u"Работа круглой фасонины", u""};  // Стоимость фасонины прям/круг 2
constexpr Place kPage4_4{3, u"Стоимость нержавейки прямоугольной\nи круглой фасонины, руб. 1 кв.м.", u""};  // Стоимость фасонины прям/круг 2
constexpr Place kPage5_1{4, u"Стоимость шинки и уголка в прямоугольных изделиях", u"ОЦИНКОВКА"};  // Стоим. шинки и уголка
constexpr Place kPage5_2{4, u"Стоимость шинки и уголка в прямоугольных изделиях", u"НЕРЖАВЕЙКА"};  // Стоим. шинки и уголка
constexpr Place kPage6_1{5, u"Стоимость метала Дефлектора", u""};  // Стоим. Дефлектора
constexpr Place kPage6_2{5, u"Стоимость работы дефлектора", u""};  // Стоим. Дефлектора
constexpr Place kPage7_1{6, u"На Кронштейн", u""};  // Кронштейн
constexpr Place kPage7_2{6, u"", u""};  // Кронштейн
constexpr Place kPage7_3{6, u"Стоимость работы", u""};  // Кронштейн
constexpr Place kPage7_4{6, u"Стойки на промежут.\nкронштейн руб./1м", u""};  // Кронштейн
constexpr Place kPage8_1{7, u"Стоимость метала Дросселя", u""};  // Стоим. Дросселя
constexpr Place kPage8_2{7, u"Стоимость работы Дросселя", u""};  // Стоим. Дросселя
constexpr Place kPage8_3{7, u"Узел управления дросселем", u""};  // Стоим. Дросселя
constexpr Place kPage9_1{8, u"Стоимость работы врезок и ниппеля", u"Стоимость работы"};  // Стоимость врезок и ниппеля
constexpr Place kPage9_2{8, u"Стоимость работы врезок и ниппеля", u"Коэфициент на работу ниппеля"};  // Стоимость врезок и ниппеля
constexpr Place kPage10_1{9, u"Стоимость метала п/ж воздуховодов", u""};  // Стоим. п/ж воздух.
constexpr Place kPage11_1{10, u"Стоимость материала для гибкой вставки", u""};  // Гибкая вставка
// Prices per kilogram. In the names, sth4 is the 3 mm steel and sth42 the 2 mm one, while 4 mm is
// sEdit333, so look the thickness up in the caption.
constexpr Place kPage12_1{11, u"Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.", u""};  // Стоим. фланцев Круглых
// The one edit here, hrab, has an empty caption, so the group title is what tells the user its
// meaning and unit.
constexpr Place kPage12_2{11, u"Работа фланца, руб.", u""};  // Стоим. фланцев Круглых
// A group of its own for sEdit126, whose price is per square metre, while those of kPage12_1 are
// per kilogram.
constexpr Place kPage12_3{11, u"", u""};  // Стоим. фланцев Круглых
constexpr Place kPage13_1{12, u"Стоимость прямоугольных фланцев, руб. 1КГ", u""};  // Стоим. Флан. Прямоуг.
constexpr Place kPage14_1{13, u"Стоимость метала решетки с жалюзями", u""};  // Стоим. решетки
constexpr Place kPage14_2{13, u"Стоимость работы решетки", u""};  // Стоим. решетки
constexpr Place kPage15_1{14, u"Настройки цен на утепленные изделия и шпильки", u"Утеплитель"};  // Утеплен. изделия,шпильки
constexpr Place kPage15_2{14, u"Настройки цен на утепленные изделия и шпильки", u""};  // Утеплен. изделия,шпильки
constexpr Place kPage16_1{15, u"Средняя стоимость\nплазменной резки", u""};  // Доп. услуги
// The unit differs within the group: two captions give a price per metre, the one of sEdit127
// gives none.
constexpr Place kPage16_2{15, u"Круглые изделия", u""};  // Доп. услуги
constexpr Place kPage16_3{15, u"Отбортовка", u""};  // Доп. услуги
constexpr Place kPage16_4{15, u"Стоим.сварки для фланцев", u""};  // Доп. услуги
constexpr Place kPage16_5{15, u"Резиновое уплотнение", u""};  // Доп. услуги
constexpr Place kPage17_1{16, u"Резка на плазме, руб./1 м", u""};  // Резка, сварка
constexpr Place kPage17_2{16, u"Сварка, руб./1 м", u""};  // Резка, сварка
constexpr Place kPage18_1{17, u"Стоимость", u""};  // Глушитель
constexpr Place kPage19_1{18, u"", u""};  // Расходные материалы
// Strips and corners already appear on the fifth sub-tab; these are separate edits with separate
// settings lines (315-321), so a price changed there does not change here.
constexpr Place kPage19_2{18, u"Для фланцев из шинки и расходных материалов", u""};  // Расходные материалы
constexpr Place kPage20_1{19, u"Нержавейка", u""};  // ДЫМОХОДЫ
constexpr Place kPage20_2{19, u"", u""};  // ДЫМОХОДЫ
// One of three grids of equal shape, each with 19 rows and three stored columns, which makes 57
// settings lines: 364-420 here, 421-477 for stainless and 478-534 for steel.
constexpr Place kPage21_1{20, u"Оцинковка", u""};  // Свободная форма
constexpr Place kPage21_2{20, u"Нержавейка", u""};  // Свободная форма
constexpr Place kPage21_3{20, u"Сталь", u""};  // Свободная форма

constexpr const char16_t* kTabStStFas0[] = {u"2,5", u"0,7", u"0,8", u"1", u"1,5", u"2", u"3", u"4", u"5", u"6", u"1,2"};
// The same texts as kTabStStFas0, but its grid has one row more, 13 below the titles against 12.
// Eleven thicknesses thus leave two rows without a preset text here and one there.
constexpr const char16_t* kTabStStVoz0[] = {u"2,5", u"0,7", u"0,8", u"1", u"1,5", u"2", u"3", u"4", u"5", u"6", u"1,2"};
// Eight texts for nine rows, so the last row has a price and a work cost in the file but no preset
// thickness.
constexpr const char16_t* kTabStNerVoz0[] = {u"0,5", u"0,7", u"1", u"1,2", u"1,5", u"2", u"3", u"0,8"};
constexpr const char16_t* kTabStNerFas0[] = {u"0,5", u"0,7", u"1", u"1,2", u"1,5", u"2", u"3", u"0,8"};
// Eleven texts for eleven rows, so no row is left over. One more thickness needs a larger row
// count in kGrids, which adds a settings line to each of the two stored columns and moves what
// follows them.
constexpr const char16_t* kPlazmaRez0[] = {u"1", u"1,2", u"1,5", u"2", u"3", u"4", u"5", u"2,5", u"0,5", u"0,7", u"0,8"};
constexpr const char16_t* kRoboSvar0[] = {u"1", u"1,2", u"1,5", u"2", u"3", u"4", u"5", u"2,5", u"0,5", u"0,7", u"0,8"};
constexpr const char16_t* kTabStOzVoz0[] = {u"0,45", u"0,5", u"0,55", u"0,7", u"1", u"1,2", u"0,6", u"0,9", u"0,8"};

// Rows are counted with the titles, so a grid of 20 rows stores 19 values per column. Grids with
// preset texts for column 0 store only columns 1 and 2; those without them store column 0 as well,
// since the file is then the source of the thickness or size. A grid's name must match the one in
// its gridColumn entries in kFile. TabStTrub has two columns, so its third heading stays empty.
constexpr GridDecl kGrids[] = {
    {u"TabStStFas", kPage3_4, 3, 13, {u"Толщ.,мм", u"1кв.м/руб.", u"работа,руб."}, kTabStStFas0, {}, false, kColumns12},
    {u"TabStStVoz", kPage2_3, 3, 14, {u"Толщ.,мм", u"1кв.м/руб.", u"работа,руб."}, kTabStStVoz0, {}, false, kColumns12},
    {u"TabStNerVoz", kPage2_4, 3, 10, {u"Толщ.,мм", u"1кв.м/руб.", u"работа,руб."}, kTabStNerVoz0, {}, false, kColumns12},
    {u"TabStNerFas", kPage4_4, 3, 10, {u"Толщ.,мм", u"1кв.м/руб.", u"работа,руб."}, kTabStNerFas0, {}, false, kColumns12},
    {u"PlazmaRez", kPage17_1, 3, 12, {u"Толщ.", u"Сталь", u"Нерж."}, kPlazmaRez0, {}, false, kColumns12},
    {u"RoboSvar", kPage17_2, 3, 12, {u"Толщ.", u"Сталь", u"Нерж."}, kRoboSvar0, {}, false, kColumns12},
    {u"TabStOzVoz", kPage1_2, 3, 17, {u"Толщ.,мм", u"1кв.м/руб.", u"работа,руб."}, kTabStOzVoz0, {}, false, kColumns12},
    {u"TabStTrub", kPage7_4, 2, 5, {u"размер(AB)", u"стоимость", u""}, {}, {}, false, kColumn1, RowKey::Section, kColumn1},
    {u"DymNergTrub", kPage20_1, 3, 11, {u"Толщ,мм", u"руб./1кв.м", u"работа,руб."}, {}, {}, false, kColumns12},
    {u"SvobFormaOzin", kPage21_1, 3, 20, {u"Толщ,мм", u"руб./1кв.м", u"работа,руб."}, {}, {}, false, kColumns12},
    {u"SvobFormaNerg", kPage21_2, 3, 20, {u"Толщ,мм", u"руб./1кв.м", u"работа,руб."}, {}, {}, false, kColumns12},
    {u"SvobFormaStal", kPage21_3, 3, 20, {u"Толщ,мм", u"руб./1кв.м", u"работа,руб."}, {}, {}, false, kColumns12},
};

// The line order of Data\setkos.inf.
constexpr Entry kFile[] = {
    edit(u"LabeledEdit89", kPage2_1, u"ОЦИН. 0,5 мм"),  // 1
    edit(u"LabeledEdit90", kPage2_1, u"НЕРЖ. 0,5 мм"),  // 2
    edit(u"LabeledEdit91", kPage2_1, u"ОЦИН. 0,7 мм"),  // 3
    edit(u"LabeledEdit92", kPage2_1, u"ОЦИН. 0,8 мм"),  // 4
    edit(u"LabeledEdit93", kPage2_1, u"ОЦИН. 1 мм"),  // 5
    edit(u"LabeledEdit94", kPage2_1, u"ОЦИН. 1,2 мм"),  // 6
    edit(u"LabeledEdit106", kPage1_1, u"ОЦИН. 0,5 мм"),  // 7
    hiddenEdit(u"LabeledEdit107", kPage1_1, u"НЕРЖ. 0,5 мм"),  // 8
    edit(u"LabeledEdit108", kPage1_1, u"ОЦИН. 0,7 мм"),  // 9
    edit(u"LabeledEdit109", kPage1_1, u"ОЦИН. 0,55 мм"),  // 10
    edit(u"LabeledEdit110", kPage1_1, u"ОЦИН. 1 мм"),  // 11
    edit(u"LabeledEdit111", kPage1_1, u"ОЦИН. 0,45 мм"),  // 12
    edit(u"LabeledEdit112", kPage3_1, u"ОЦИН. 0,5 мм"),  // 13
    hiddenEdit(u"LabeledEdit113", kPage3_2, u"НЕРЖ. 0,5 мм"),  // 14
    edit(u"LabeledEdit114", kPage3_1, u"ОЦИН. 0,7 мм"),  // 15
    edit(u"LabeledEdit115", kPage3_1, u"ОЦИН. 0,55 мм"),  // 16
    edit(u"LabeledEdit116", kPage3_1, u"ОЦИН. 1 мм"),  // 17
    edit(u"LabeledEdit117", kPage3_1, u"ОЦИН. 0,45 мм"),  // 18
    edit(u"LabeledEdit118", kPage4_1, u"ОЦИН. 0,5 мм"),  // 19
    hiddenEdit(u"LabeledEdit119", kPage4_2, u"НЕРЖ. 0,5 мм"),  // 20
    edit(u"LabeledEdit120", kPage4_1, u"ОЦИН. 0,7 мм"),  // 21
    edit(u"LabeledEdit121", kPage4_1, u"ОЦИН. 0,55 мм"),  // 22
    edit(u"LabeledEdit122", kPage4_1, u"ОЦИН. 1 мм"),  // 23
    edit(u"LabeledEdit123", kPage4_1, u"ОЦИН. 0,45 мм"),  // 24
    edit(u"LabeledEdit124", kPage5_1, u"Шинка 20, руб. 1 м"),  // 25
    edit(u"LabeledEdit125", kPage5_1, u"Уголок 65, руб. 1 шт"),  // 26
    hiddenEdit(u"LabeledEdit126", kPage6_1, u"0,5 мм (руб. 1 кв.м.) (Оцин.)"),  // 27
    hiddenEdit(u"LabeledEdit127", kPage6_1, u"0,5 мм (руб. 1 кв.м.) (Нерж.)"),  // 28
    hiddenEdit(u"LabeledEdit128", kPage6_1, u"0,7 мм (руб. 1 кв.м.) (Оцин.)"),  // 29
    hiddenEdit(u"LabeledEdit129", kPage6_1, u"0,8 мм (руб. 1 кв.м.) (Оцин.)"),  // 30
    hiddenEdit(u"LabeledEdit130", kPage6_1, u"1 мм (руб. 1 кв.м.) (Оцин.)"),  // 31
    hiddenEdit(u"LabeledEdit131", kPage6_1, u"1,2 мм (руб. 1 кв.м.) (Оцин.)"),  // 32
    edit(u"LabeledEdit132", kPage7_1, u"Крепеж оцин. М8,\nруб. за 1 комплект"),  // 33
    hiddenEdit(u"LabeledEdit133", kPage7_2, u"0,5 мм (Нерж.)\n(руб. 1 кв.м.)"),  // 34
    edit(u"LabeledEdit134", kPage7_1, u"Крепеж оцин. М10,\nруб. за 1 комплект"),  // 35
    hiddenEdit(u"LabeledEdit135", kPage7_2, u"1,2 мм (Нерж.)\n(руб. 1 кв.м.)"),  // 36
    hiddenEdit(u"LabeledEdit136", kPage7_2, u"1 мм (Нерж.)\n(руб. 1 кв.м.)"),  // 37
    hiddenEdit(u"LabeledEdit137", kPage7_2, u"0,8 мм (Нерж.)\n(руб. 1 кв.м.)"),  // 38
    hiddenEdit(u"LabeledEdit138", kPage8_1, u"0,5 мм (руб. 1 кв.м.) (Оцин.)"),  // 39
    hiddenEdit(u"LabeledEdit139", kPage8_1, u"0,5 мм (руб. 1 кв.м.) (Нерж.)"),  // 40
    hiddenEdit(u"LabeledEdit140", kPage8_1, u"0,7 мм (руб. 1 кв.м.) (Оцин.)"),  // 41
    hiddenEdit(u"LabeledEdit141", kPage8_1, u"0,8 мм (руб. 1 кв.м.) (Оцин.)"),  // 42
    hiddenEdit(u"LabeledEdit142", kPage8_1, u"1 мм (руб. 1 кв.м.) (Оцин.)"),  // 43
    hiddenEdit(u"LabeledEdit143", kPage8_1, u"1,2 мм (руб. 1 кв.м.) (Оцин.)"),  // 44
    edit(u"LabeledEdit154", kPage5_1, u"Шинка 30, руб. 1 м"),  // 45
    edit(u"LabeledEdit155", kPage5_1, u"Уголок 105, руб. 1 шт"),  // 46
    edit(u"LabeledEdit156", kPage3_3, u"метал 0,45-0,5 мм, руб."),  // 47
    edit(u"LabeledEdit157", kPage3_3, u"метал 0,6-0,7 мм, руб."),  // 48
    edit(u"LabeledEdit158", kPage3_3, u"метал 0,9-1 мм, руб."),  // 49
    edit(u"LabeledEdit159", kPage4_3, u"метал 0,45-0,5 мм, руб."),  // 50
    edit(u"LabeledEdit160", kPage4_3, u"метал 0,6-0,7 мм, руб."),  // 51
    edit(u"LabeledEdit161", kPage4_3, u"метал 0,9-1 мм, руб."),  // 52
    edit(u"LabeledEdit162", kPage6_2, u"метал 0,5 мм, руб."),  // 53
    edit(u"LabeledEdit163", kPage6_2, u"метал 0,7 мм, руб."),  // 54
    edit(u"LabeledEdit164", kPage6_2, u"метал 1 мм, руб."),  // 55
    hiddenEdit(u"LabeledEdit165", kPage7_2, u"2 мм (Нерж.)\n(руб. 1 кв.м.)"),  // 56
    edit(u"LabeledEdit166", kPage7_3, u"Оцин 0,5-0,8 мм, руб."),  // 57
    edit(u"LabeledEdit167", kPage7_3, u"Оцин 0,9-2 мм, руб."),  // 58
    edit(u"LabeledEdit168", kPage8_2, u"метал 0,5 мм, руб."),  // 59
    edit(u"LabeledEdit169", kPage8_2, u"метал 0,7 мм, руб."),  // 60
    edit(u"LabeledEdit170", kPage8_2, u"метал 1 мм, руб."),  // 61
    edit(u"LabeledEdit171", kPage5_1, u"Уголок 95, руб. 1 шт"),  // 62
    edit(u"LabeledEdit193", kPage9_1, u"метал 0,5 мм, руб."),  // 63
    edit(u"LabeledEdit194", kPage9_1, u"метал 0,7 мм, руб."),  // 64
    edit(u"LabeledEdit195", kPage9_1, u"метал 1 мм, руб."),  // 65
    edit(u"LabeledEdit208", kPage10_1, u"0,15 мм (руб. 1 кв.м.) (Оцинк.)"),  // 66
    edit(u"LabeledEdit209", kPage10_1, u"0,1 мм (руб. 1 кв.м.) (Нержав.)"),  // 67
    edit(u"LabeledEdit217", kPage10_1, u"0,08 мм (руб. 1 кв.м.) (Оцинк.)"),  // 68
    edit(u"LabeledEdit218", kPage10_1, u"0,12 мм (руб. 1 кв.м.) (Оцинк.)"),  // 69
    edit(u"LabeledEdit219", kPage10_1, u"0,13 мм (руб. 1 кв.м.) (Оцинк.)"),  // 70
    edit(u"LabeledEdit222", kPage10_1, u"Овальные оцинковка"),  // 71
    edit(u"LabeledEdit223", kPage10_1, u"Овальные нержавейка"),  // 72
    edit(u"st150", kPage11_1, u"Ширина 150 мм"),  // 73
    edit(u"st240", kPage11_1, u"Ширина 240 мм"),  // 74
    edit(u"strab", kPage11_1, u"Стоимость работы"),  // 75
    edit(u"sEdit5", kPage5_2, u"Шинка 20, руб. 1 м"),  // 76
    hiddenEdit(u"sEdit6", kPage5_2, u"Шинка 30, руб. 1 м"),  // 77
    edit(u"sEdit7", kPage5_2, u"Уголок 65, руб. 1 шт"),  // 78
    hiddenEdit(u"sEdit8", kPage5_2, u"Уголок 30, руб. 1 шт"),  // 79
    edit(u"sth2", kPage12_1, u"Полоса 30х4"),  // 80
    edit(u"sth3", kPage12_1, u"Полоса 40х4"),  // 81
    edit(u"sth4", kPage12_1, u"Сталь 3 мм"),  // 82
    edit(u"sth42", kPage12_1, u"Сталь 2 мм"),  // 83
    edit(u"hrab", kPage12_2, u""),  // 84
    edit(u"Stnerg", kPage12_1, u"Нерж. 2 мм"),  // 85
    hiddenEdit(u"sEdit30", kPage14_1, u"0,5 мм (руб. 1 кв.м.) (Оцин.)"),  // 86
    hiddenEdit(u"sEdit31", kPage14_1, u"0,5 мм (руб. 1 кв.м.) (Нерж.)"),  // 87
    hiddenEdit(u"sEdit32", kPage14_1, u"0,7 мм (руб. 1 кв.м.) (Оцин.)"),  // 88
    hiddenEdit(u"sEdit33", kPage14_1, u"2 мм (руб. 1 кв.м.) (Сталь)"),  // 89
    hiddenEdit(u"sEdit34", kPage14_1, u"1 мм (руб. 1 кв.м.) (Оцин.)"),  // 90
    hiddenEdit(u"sEdit35", kPage14_1, u"1,2 мм (руб. 1 кв.м.) (Оцин.)"),  // 91
    edit(u"sEdit36", kPage14_2, u"метал 0,5 мм, руб."),  // 92
    edit(u"sEdit37", kPage14_2, u"метал 0,7 мм, руб."),  // 93
    edit(u"sEdit38", kPage14_2, u"метал 1 мм, руб."),  // 94
    edit(u"sEdit39", kPage14_2, u"метал 0,6 мм, руб."),  // 95
    edit(u"sEdit40", kPage2_1, u"ОЦИН. 1,1 мм"),  // 96
    edit(u"sEdit41", kPage15_1, u"Батиз, руб. 1 кв.м."),  // 97
    edit(u"sEdit42", kPage15_2, u"Крепления нержав. М8\nруб., за 1 комплект"),  // 98
    edit(u"sEdit43", kPage15_2, u"Работа по сборке\nутепленных изделий, руб."),  // 99
    hiddenEdit(u"sEdit44", kPage15_2, u"К2-коэф. работы нер/оц"),  // 100
    hiddenEdit(u"sEdit45", kPage15_2, u"К3-коэф. работы нер/нер"),  // 101
    maskEdit(u"sMaskEdit1", kPage7_2, u"Стоимость 1 комплекта\nкрепежей M6 нержав., руб."),  // 102
    edit(u"sEdit96", kPage7_2, u"Количество комплектов\nна 1 кронштейн, шт."),  // 103
    hiddenEdit(u"sEdit99", kPage2_2, u"СТАЛЬ 2 мм"),  // 104
    hiddenEdit(u"sEdit100", kPage3_2, u"СТАЛЬ 2 мм"),  // 105
    hiddenEdit(u"sEdit101", kPage4_2, u"СТАЛЬ 2 мм"),  // 106
    edit(u"sEdit111", kPage16_1, u"Оцинковка руб./1м"),  // 107
    edit(u"sEdit112", kPage16_1, u"Нержавейка руб./1м"),  // 108
    edit(u"sEdit113", kPage16_1, u"Сталь 2 мм руб./1м"),  // 109
    edit(u"sEdit116", kPage16_2, u"Резка воздух. руб./1м"),  // 110
    edit(u"sEdit117", kPage16_2, u"Звездочка руб./1 метр"),  // 111
    edit(u"sEdit122", kPage16_3, u"Прямоуг. руб./1 стор."),  // 112
    edit(u"sEdit126", kPage12_3, u"Стоимость Оцин. 1 мм,\nруб. 1 КВ.М."),  // 113
    edit(u"sEdit127", kPage16_2, u"Конденсатоотвод"),  // 114
    edit(u"sEdit67", kPage16_4, u"Сталь, руб./1м"),  // 115
    edit(u"sEdit68", kPage16_5, u"Стоимость руб./1м"),  // 116
    edit(u"sEdit70", kPage15_1, u"Knauf, руб. 1 кв.м."),  // 117
    gridColumn(u"TabStStFas", 1),  // 118-129
    gridColumn(u"TabStStFas", 2),  // 130-141
    gridColumn(u"TabStStVoz", 1),  // 142-154
    gridColumn(u"TabStStVoz", 2),  // 155-167
    edit(u"sEdit187", kPage16_4, u"Нержавейка, руб./1м"),  // 168
    gridColumn(u"TabStNerVoz", 1),  // 169-177
    gridColumn(u"TabStNerVoz", 2),  // 178-186
    gridColumn(u"TabStNerFas", 1),  // 187-195
    gridColumn(u"TabStNerFas", 2),  // 196-204
    edit(u"sEdit188", kPage16_3, u"Круглые руб./1 метр"),  // 205
    gridColumn(u"PlazmaRez", 1),  // 206-216
    gridColumn(u"PlazmaRez", 2),  // 217-227
    gridColumn(u"RoboSvar", 1),  // 228-238
    gridColumn(u"RoboSvar", 2),  // 239-249
    edit(u"sEdit214", kPage7_1, u"Вытяж. гайка М6 1шт/руб."),  // 250
    edit(u"sEdit215", kPage7_1, u"Вытяж. гайка М8 1шт/руб."),  // 251
    gridColumn(u"TabStOzVoz", 1),  // 252-267
    gridColumn(u"TabStOzVoz", 2),  // 268-283
    gridColumn(u"TabStTrub", 0),  // 284-287
    gridColumn(u"TabStTrub", 1),  // 288-291
    edit(u"sEdit226", kPage18_1, u"Сетка метал.\n10х10х1,2 мм,\nруб. 1 кв.м."),  // 292
    edit(u"sEdit227", kPage18_1, u"Сетка метал.\n10х10х0,8 мм,\nруб. 1 кв.м."),  // 293
    edit(u"sEdit228", kPage18_1, u"Стеклоткань,\nруб. 1 кв.м."),  // 294
    edit(u"sEdit223", kPage15_2, u"Шпилька Ф10 руб./1 м"),  // 295
    edit(u"sEdit333", kPage12_1, u"Сталь 4 мм"),  // 296
    edit(u"sEdit334", kPage12_1, u"Сталь 5 мм"),  // 297
    edit(u"sEdit335", kPage12_1, u"Сталь 2,5 мм"),  // 298
    edit(u"sEdit361", kPage12_1, u"Нерж. 1 мм"),  // 299
    edit(u"sEdit362", kPage12_1, u"Нерж. 3 мм"),  // 300
    hiddenEdit(u"sEdit365", kPage9_2, u"на оцин. 0,5 мм"),  // 301
    hiddenEdit(u"sEdit366", kPage9_2, u"на оцин. 0,7-0,8 мм"),  // 302
    hiddenEdit(u"sEdit367", kPage9_2, u"на оцин. 1-1,2 мм"),  // 303
    hiddenEdit(u"sEdit368", kPage9_2, u"на нерж. 0,5 мм"),  // 304
    edit(u"sEdit369", kPage8_3, u"R20, руб./1 шт."),  // 305
    edit(u"sEdit370", kPage8_3, u"R30, руб./1 шт."),  // 306
    edit(u"sEdit371", kPage8_3, u"R60, руб./1 шт."),  // 307
    edit(u"sEdit375", kPage19_1, u"Заклепка стальная, руб./1шт."),  // 308
    edit(u"sEdit376", kPage19_1, u"Заклепка нержав., руб./1шт."),  // 309
    edit(u"sEdit377", kPage19_1, u"Саморез сталь, руб./1шт."),  // 310
    edit(u"sEdit378", kPage19_1, u"Скоба стяжная, руб./1шт."),  // 311
    edit(u"sEdit388", kPage19_1, u"Скотч алюмин., руб./1шт."),  // 312
    edit(u"sEdit389", kPage19_1, u"Перфолента, руб./1шт."),  // 313
    edit(u"sEdit399", kPage19_1, u"Лента уплотнит., руб./1шт."),  // 314
    edit(u"sEdit405", kPage19_2, u"Шинка 20, Оцин. руб./1м"),  // 315
    edit(u"sEdit406", kPage19_2, u"Шинка 30, Оцин. руб./1м"),  // 316
    edit(u"sEdit407", kPage19_2, u"Шинка 20, Нерж. руб./1м"),  // 317
    edit(u"sEdit408", kPage19_2, u"Уголок 65, Нерж. руб./1шт"),  // 318
    edit(u"sEdit409", kPage19_2, u"Уголок 65, Оцин. руб./1шт"),  // 319
    edit(u"sEdit410", kPage19_2, u"Уголок 95, Оцин. руб./1шт"),  // 320
    edit(u"sEdit411", kPage19_2, u"Уголок 105, Оцин. руб./1шт"),  // 321
    edit(u"sEdit412", kPage12_1, u"Нерж. 1,2 мм"),  // 322
    gridColumn(u"DymNergTrub", 0),  // 323-332
    gridColumn(u"DymNergTrub", 1),  // 333-342
    gridColumn(u"DymNergTrub", 2),  // 343-352
    edit(u"sEdit417", kPage20_2, u"Сетка ЦПВ оцин, 1кв.м/руб."),  // 353
    edit(u"sEdit418", kPage20_2, u"Шпилька Ф6 нерж, руб./1м"),  // 354
    edit(u"sEdit419", kPage20_2, u"Шпилька Ф8 нерж, руб./1м"),  // 355
    edit(u"sEdit420", kPage20_2, u"Гайка М6 нерж, руб./1шт"),  // 356
    edit(u"sEdit421", kPage20_2, u"Гайка М8 нерж, руб./1шт"),  // 357
    edit(u"sEdit422", kPage20_2, u"Шайба Ф6 Оцин, руб./1шт"),  // 358
    edit(u"sEdit423", kPage20_2, u"Шайба Ф8 Оцин, руб./1шт"),  // 359
    edit(u"sEdit502", kPage2_1, u"ОЦИН. 0,45 мм"),  // 360
    edit(u"sEdit503", kPage2_1, u"ОЦИН. 0,55 мм"),  // 361
    edit(u"sEdit507", kPage3_3, u"метал 0,55 мм, руб."),  // 362
    edit(u"sEdit508", kPage4_3, u"метал 0,55 мм, руб."),  // 363
    gridColumn(u"SvobFormaOzin", 0),  // 364-382
    gridColumn(u"SvobFormaOzin", 1),  // 383-401
    gridColumn(u"SvobFormaOzin", 2),  // 402-420
    gridColumn(u"SvobFormaNerg", 0),  // 421-439
    gridColumn(u"SvobFormaNerg", 1),  // 440-458
    gridColumn(u"SvobFormaNerg", 2),  // 459-477
    gridColumn(u"SvobFormaStal", 0),  // 478-496
    gridColumn(u"SvobFormaStal", 1),  // 497-515
    gridColumn(u"SvobFormaStal", 2),  // 516-534
    edit(u"sEdit519", kPage1_1, u"ОЦИН. 0,6 мм"),  // 535
    edit(u"sEdit520", kPage1_1, u"ОЦИН. 0,9 мм"),  // 536
    edit(u"sEdit521", kPage2_1, u"ОЦИН. 0,6 мм"),  // 537
    edit(u"sEdit522", kPage2_1, u"ОЦИН. 0,9 мм"),  // 538
    edit(u"sEdit524", kPage3_1, u"ОЦИН. 0,6 мм"),  // 539
    edit(u"sEdit523", kPage3_1, u"ОЦИН. 0,9 мм"),  // 540
    edit(u"StUg25", kPage13_1, u"Уголок 25x25"),  // 541
    edit(u"StUg32", kPage13_1, u"Уголок 32x32"),  // 542
    edit(u"StUg35", kPage13_1, u"Уголок 45x45"),  // 543
    edit(u"StUg40", kPage13_1, u"Уголок 40x40"),  // 544
    edit(u"sEdit537", kPage2_1, u"СТАЛЬ 0,5 мм"),  // 545
    edit(u"sEdit538", kPage2_1, u"СТАЛЬ 0,7 мм"),  // 546
    edit(u"sEdit539", kPage2_1, u"СТАЛЬ 1 мм"),  // 547
    edit(u"sEdit556", kPage4_1, u"ОЦИН. 0,6 мм"),  // 548
    edit(u"sEdit557", kPage4_1, u"ОЦИН. 0,9 мм"),  // 549
    edit(u"Ug32FlKr", kPage12_1, u"Угол. 32х32"),  // 550
    edit(u"Ug40FlKr", kPage12_1, u"Угол. 40х40"),  // 551
    edit(u"Ug45FlKr", kPage12_1, u"Угол. 45х45"),  // 552
    edit(u"sEdit567", kPage1_1, u"ОЦИН. 0,8 мм"),  // 553
    edit(u"sEdit568", kPage1_1, u"ОЦИН. 1,2 мм"),  // 554
    edit(u"sEdit569", kPage3_1, u"ОЦ. 0,8"),  // 555
    edit(u"sEdit570", kPage3_1, u"ОЦ. 1,2"),  // 556
    edit(u"sEdit571", kPage4_1, u"ОЦ. 0,8"),  // 557
    edit(u"sEdit572", kPage4_1, u"ОЦ. 1,2"),  // 558
    edit(u"Ug25FlKr", kPage12_1, u"Угол. 25х25"),  // 559
    edit(u"sEdit601", kPage13_1, u"Сталь 2 мм"),  // 560
    edit(u"sEdit600", kPage13_1, u"Сталь 3 мм"),  // 561
    edit(u"sEdit599", kPage13_1, u"Сталь 4 мм"),  // 562
    edit(u"sEdit598", kPage13_1, u"Сталь 5 мм"),  // 563
    edit(u"sEdit604", kPage13_1, u"Нерж. 1,2 мм"),  // 564
    edit(u"sEdit603", kPage13_1, u"Нерж. 2 мм"),  // 565
    edit(u"sEdit602", kPage13_1, u"Нерж. 3 мм"),  // 566
};

// Buttons hold no value, so they stand here and not in kFile, where an entry would claim a
// settings line.
constexpr ExtraDecl kExtras[] = {
    {forms::Kind::Button, u"sButton25", kPage3_2, u"+", true},
    {forms::Kind::Button, u"BitBtn2", Place{}, u"Сохранить", false},
};

}  // namespace

const TabDecl& priceSettingsTab()
{
    // One object for the whole run, created at the first call; C++ makes this initialisation safe
    // when several threads call at once. It is const, so callers can read it but not alter the
    // layout.
    static const TabDecl tab{u"PageControl2", kSubTabs, kFile, kGrids, kExtras};
    return tab;
}

}  // namespace settings

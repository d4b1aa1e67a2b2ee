/*
 * Holds a fixed table of the page control's pages and gives it out in two ways: whole, as a
 * read-only view, or one entry at a time, found by page name. The table is built into the program
 * and nothing here changes it, so the two lookups share no mutable state and can be called in any
 * order. Two compile-time checks guard it, one on the number of rows and one on each row's stored
 * index matching its position. A row that is added, dropped or moved without renumbering therefore
 * stops the build instead of shifting pages at run time.
 */
#include "app/shell_pages.h"

namespace app {

namespace {

// The pages in the order of the page control. Indexes that no description fixes (the product pages
// reached only through a reopened estimate row, the pages never shown and the standards tab) keep
// the pages in the order of their names, between the pages whose indexes are fixed.
constexpr PageInfo kPages[] = {
    {u"TabSheet2", u"Отвод прямоугольный", 0},
    {u"TabSheet5", u"Воздуховод круглый", 1},
    {u"TabSheet7", u"Переход круглый", 2},
    {u"TabSheet8", u"Переход квадрат - круг", 3},
    {u"TabSheet9", u"Переход квадрат - квадрат", 4},
    {u"TabSheet11", u"Заглушка прямоугольная", 5},
    {u"TabSheet12", u"Ниппель", 6},
    {u"TabSheet13", u"Врезка круглая прямая", 7},
    {u"TabSheet15", u"Тройник круглый", 8},
    {u"TabSheet16", u"Тройник круглый с квадратной врезкой", 9},
    {u"TabSheet17", u"Тройник квадратный", 10},
    {u"TabSheet18", u"Тройник с квадратной врезкой", 11},
    {u"TabSheet20", u"Зонт круглый", 12},
    {u"TabSheet22", u"Шибер круглый", 13},
    {u"TabSheet24", u"Дроссель круглый", 14},
    {u"TabSheet25", u"Дефлектор", 15},
    {u"TabSheet26", u"Дроссель прямоугольный", 16},
    {u"TabSheet4", u"Врезки прямоугольная прямая", 17},
    {u"TabSheet1", u"Врезка прямоугольная в диаметр", 18},
    {u"TabSheet3", u"Тройник с круглой врезкой", 19},
    {u"TabSheet6", u"Утка прямоугольная", 20},
    {u"TabSheet10", u"Отвод круглый", 21},
    {u"TabSheet14", u"Воздуховод прямоугольный", 22},
    {u"TabSheet19", u"Заглушка круглая", 23},
    {u"TabSheet21", u"Кронштейн", 24},
    {u"TabSheet23", u"Врезка круглая в диаметр", 25},
    {u"TabSheet27", u"Шибер прямоугольный", 26},
    {u"TabSheet28", u"Утка круглая", 27},
    {u"TabSheet29", u"Зонт прямоугольный", 28},
    {u"TabSheet30", u"Решетка круглая", 29},
    {u"TabSheet31", u"Приветсвие", 30},
    {u"TabSheet32", u"Сортировка", 31},
    {u"TabSheet33", u"Настройки", 32},
    {u"TabSheet42", u"Вытяжной зонт", 33},
    {u"TabSheet44", u"Коэфициенты", 34},
    {u"TabSheet46", u"П/ж овал.", 35},
    {u"TabSheet47", u"П/ж круг.", 36},
    {u"TabSheet48", u"Мат. затраты", 37},
    {u"TabSheet49", u"Гибкая вставка круглая", 38},
    {u"TabSheet50", u"Фланец круглый", 39},
    {u"TabSheet51", u"Крестовина прямоугольная Пр/Пр", 40},
    {u"TabSheet52", u"Крестовина круглая Кр/Кр", 41},
    {u"TabSheet53", u"Гибкая вставка прямоугольная", 42},
    {u"sTabSheet9", u"Решетка", 43},
    {u"sTabSheet11", u"Воздуховод утепл.", 44},
    {u"sTabSheet12", u"Тройник утепл.", 45},
    {u"sTabSheet13", u"Отвод утепл.", 46},
    {u"sTabSheet14", u"Переход утепл.", 47},
    {u"sTabSheet15", u"Конич. окончание", 48},
    {u"sTabSheet18", u"Фланец из шинки", 49},
    {u"sTabSheet19", u"Торцевое обрамление", 50},
    {u"sTabSheet21", u"Настройки стандартов", 51},
    {u"sTabSheet24", u"Последние изменения", 52},
    {u"sTabSheet29", u"Кронштейн опорный", 53},
    {u"sTabSheet30", u"Пластина опорная", 54},
    {u"sTabSheet31", u"Хомут стяжной", 55},
    {u"sTabSheet32", u"Хомут под растяжку", 56},
    {u"sTabSheet33", u"Хомут подвесной", 57},
    {u"sTabSheet34", u"Промежуточный кронштейн", 58},
    {u"sTabSheet35", u"Шумоглушитель круглый", 59},
    {u"sTabSheet38", u"Адаптер прям. с круг. врезкой", 60},
    {u"sTabSheet39", u"Адаптер круг. с круг. врезкой", 61},
    {u"sTabSheet40", u"Хомут разборный", 62},
    {u"sTabSheet41", u"Фартук", 63},
    {u"sTabSheet42", u"Жироуловитель", 64},
    {u"sTabSheet43", u"Регулируемая решетка", 65},
    {u"sTabSheet44", u"Крестовина универсальная", 66},
    {u"sTabSheet45", u"Крестовина круглая Кр/Пр", 67},
    {u"sTabSheet46", u"Крестовина круглая Пр/Пр", 68},
    {u"sTabSheet47", u"Крестовина прямоугольная Кр/Кр", 69},
    {u"sTabSheet48", u"Крестовина прямоугольная Пр/Кр", 70},
    {u"sTabSheet49", u"Адаптер прям. с прям. врезкой", 71},
    {u"sTabSheet50", u"Конус", 72},
    {u"sTabSheet53", u"Уголок", 73},
    {u"sTabSheet54", u"Шинка", 74},
    {u"sTabSheet55", u"Скоба стяжная", 75},
    {u"sTabSheet56", u"Лента", 76},
    {u"sTabSheet57", u"Скотч", 77},
    {u"sTabSheet58", u"Свободная форма", 78},
    {u"sTabSheet60", u"Труба утепленная", 79},
    {u"sTabSheet62", u"Труба однослойная", 80},
    {u"sTabSheet63", u"Пластина круглая простая", 81},
    {u"sTabSheet64", u"Пластина круглая с отверстием", 82},
    {u"sTabSheet65", u"Пластина прямоугольная простая", 83},
    {u"sTabSheet66", u"Пластина прямоугольная с отверстием", 84},
    {u"sTabSheet67", u"Пластина прям. с прям. врезкой", 85},
    {u"sTabSheet68", u"Пластина прям. с круг. врезкой", 86},
    {u"sTabSheet69", u"Пластина круг. с круг. врезкой", 87},
    {u"sTabSheet70", u"Пластина круг. с прям. врезкой", 88},
    {u"sTabSheet71", u"Адаптер круг. с прям. врезкой", 89},
    {u"sTabSheet72", u"Адаптер прям. с отверстием", 90},
    {u"sTabSheet73", u"Адаптер круг. с отверстием", 91},
    {u"sTabSheet74", u"Фланец прямоугольный", 92},
    {u"sTabSheet75", u"Доступ юзеров", 93},
    {u"sTabSheet77", u"Оборудование", 94},
    {u"sTabSheet81", u"Шумоглушитель ГП", 95},
    {u"sTabSheet82", u"Шумоглушитель RSA", 96},
    {u"sTabSheet83", u"Шумоглушитель ГТП", 97},
    {u"sTabSheet84", u"Клиенты", 98},
    {u"sTabSheet85", u"Таблица флан.из шинки", 99},
    {u"sTabSheet86", u"Доступ к изделиям", 100},
    {u"sTabSheet90", u"Узел прохода(круглый)", 101},
    {u"sTabSheet91", u"Шумоглушитель ГТПи", 102},
};

// Indexes start at 0, so 103 rows end at index 102. The order check below cannot notice a row
// missing from the end, because the remaining rows would still match their positions; this count
// does. Adding a page means raising the number here too.
static_assert(std::size(kPages) == 103);

// Compares each row's stored index with its position and stops at the first mismatch. With the
// rows of TabSheet3 (19) and TabSheet6 (20) swapped, position 19 would hold 20 and the result
// would be false. It is constexpr so that the assertion below can run it during compilation.
constexpr bool indexesInOrder()
{
    for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
        if (kPages[i].index != i) return false;
    }
    return true;
}
// Thanks to this, an index can be used directly as a subscript: position 30 holds TabSheet31, the
// page that kStartPageIndex names.
static_assert(indexesInOrder(), "a page's index is its position in the page control");

}  // namespace

// The span refers to the static table and copies nothing, so it stays valid for the whole run and
// the caller owns nothing.
std::span<const PageInfo> shellPages()
{
    return kPages;
}

// Searches from the first row and compares names exactly, including case and prefix: "TabSheet9"
// gives index 4, while "sTabSheet9" gives index 43. Captions are not searched. The result points
// into the static table, so it must not be deleted and may be kept.
const PageInfo* pageInfo(const QString& name)
{
    // The loop variable has to be a reference: the address returned below must be that of the
    // table row, and a copy would be gone after the return.
    for (const PageInfo& p : kPages) {
        // The view finds the length from the terminating null and compares in place, without
        // building a QString for each row.
        if (name == QStringView(p.name)) return &p;
    }
    // Reached when no row matches, so callers must test the result before reading through it.
    return nullptr;
}

}  // namespace app

/*
 * Builds the main and pop-up menus from one constant table and attaches the shell's commands to
 * their items. createMenus must run before wireShellCommands, because the wiring looks items up by
 * the names the table gave them. A click goes through menuCommand, which asks commandAllowed and
 * then runs the handler with the main window as its argument. The two switches keep their state in
 * the check marks of their items, and the handlers read it back from there. Twin items share one
 * command, and one reachable twin is enough to allow it.
 */
#include "app/main_menus.h"

#include "app/edit_mode.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "forms/status_bar.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Items hidden at design; only the menu rights show them.
enum ItemFlag : unsigned { Plain = 0, Hidden = 1 };

// One row of the menu table. The parent is the name of a menu or of an item from an earlier row,
// so a sub-menu has to stand above its own items.
struct ItemDecl {
    const char16_t* parent;
    const char16_t* name;
    // A key written inside a caption is only text. N24 shows "(F3)" but has an empty shortcut,
    // while F3 itself belongs to N76.
    const char16_t* caption;
    const char16_t* shortcut;
    unsigned flags;
};

// Both menus in menu order. The sub-menus that carry no name of their own are named here.
constexpr ItemDecl kItems[] = {
    {u"MainMenu1", u"mnFile", u"Файл", u"", Plain},
    {u"mnFile", u"N11", u"Новая таблица", u"", Plain},
    {u"mnFile", u"N14", u"Сохранить таблицу в файл", u"F2", Plain},
    {u"mnFile", u"N46", u"Сохранить и переименовать таблицу(файл)", u"", Plain},
    {u"mnFile", u"N18", u"Открыть таблицу из файла", u"", Plain},
    {u"mnFile", u"N23", u"Добавить в таблицу  из файла", u"", Plain},
    {u"mnFile", u"N32", u"Проверить обновления", u"", Plain},
    {u"mnFile", u"N6", u"Выход", u"", Plain},

    {u"MainMenu1", u"mnService", u"Сервис", u"", Plain},
    {u"mnService", u"N5", u"Создать прайс", u"", Plain},
    {u"mnService", u"N47", u"Эквивалентное сечение", u"", Plain},
    {u"mnService", u"N76", u"Калькулятор", u"F3", Plain},
    {u"mnService", u"N24", u"Монитор заказов(F3)", u"", Hidden},
    {u"mnService", u"N9", u"Конвертер", u"", Plain},
    {u"mnService", u"N13101", u"Загрузить \"Аварийное сохранение\"", u"", Plain},

    {u"MainMenu1", u"N4", u"Настройки", u"", Plain},
    {u"N4", u"mnProducts", u"Изделия", u"", Plain},
    {u"mnProducts", u"N10", u"Настройка стоимости изделий", u"", Plain},
    {u"mnProducts", u"N26", u"Настройка себестоимости изделий", u"", Plain},
    {u"mnProducts", u"N19", u"Коэффициенты отходов и др.", u"", Plain},
    {u"mnProducts", u"N22", u"Настройки стандартов", u"", Plain},
    {u"N4", u"mnGoods", u"Товары\\услуги", u"", Plain},
    {u"mnGoods", u"N55", u"Добавить, редактировать товары\\услуги", u"", Plain},
    {u"N4", u"mnNonStandard", u"Нестандартные изделия", u"", Plain},
    {u"mnNonStandard", u"N65", u"Добавить/редактировать изделия", u"", Plain},
    {u"N4", u"mnAccess", u"Доступ", u"", Plain},
    {u"mnAccess", u"N61", u"Пользователи", u"", Plain},
    {u"mnAccess", u"N62", u"Изделия", u"", Plain},
    {u"N4", u"R1", u"Клиенты", u"", Plain},
    {u"N4", u"N12", u"Отключить ограничения", u"", Plain},
    {u"N4", u"N15", u"Расчет по ценам \"Розница\"", u"", Plain},

    {u"MainMenu1", u"N20", u"Empty", u"", Plain},
    {u"N20", u"N21", u"----", u"", Plain},

    {u"MainMenu1", u"N7", u"Таблица", u"", Plain},
    {u"N7", u"N36", u"Посмотреть сумму", u"F5", Plain},
    {u"N7", u"N33", u"Пересчитать", u"", Plain},
    {u"N7", u"N41", u"Редактировать таблицу", u"F9", Plain},
    {u"N7", u"N48", u"Отчеты", u"", Plain},
    {u"N48", u"N74", u"Заказ на производство", u"", Plain},
    {u"N48", u"N60", u"Компред Организация", u"", Plain},
    {u"N48", u"N58", u"Счет Организация", u"", Plain},
    {u"N48", u"N70", u"Компред ИП", u"", Plain},
    {u"N48", u"N71", u"Счет ИП", u"", Hidden},
    {u"N48", u"N17", u"Учет материалов", u"", Plain},
    {u"N48", u"N50", u"Учет материалов(НЕИСП)", u"", Hidden},
    {u"N48", u"N29", u"Учет материалов (Подробно)", u"", Hidden},
    {u"N48", u"N31", u"Бланк(НЕИСП)", u"", Hidden},
    {u"N48", u"N38", u"Отправить в Excel", u"", Plain},
    {u"N48", u"N43", u"Быстрая печать", u"F10", Hidden},
    {u"N48", u"N78", u"Сохранить таблицу в файл", u"", Plain},
    {u"N7", u"N52", u"Применить Скидку/Наценку", u"", Plain},
    {u"N7", u"N63", u"Сохранить в базу(F5)", u"", Hidden},
    {u"N7", u"N1C1", u"Экспорт для 1C", u"F8", Plain},
    {u"N7", u"N66", u"База", u"", Hidden},
    {u"N66", u"N67", u"Отправить в базу", u"", Plain},
    {u"N66", u"N68", u"Запустить базу", u"", Plain},
    {u"N66", u"N69", u"Редактировать заказы", u"", Plain},

    {u"MainMenu1", u"mnHelp", u"Справка", u"", Plain},
    {u"mnHelp", u"N39", u"О программе", u"", Plain},
    {u"mnHelp", u"N28", u"---", u"", Hidden},
    {u"mnHelp", u"N13", u"Стандартные диаметры", u"", Plain},
    {u"mnHelp", u"N8", u"Последние обновления", u"", Hidden},
    {u"mnHelp", u"ss1", u"Условные обозначения", u"", Plain},

    {u"PopupMenu1", u"N1", u"Удалить строку", u"", Plain},
    {u"PopupMenu1", u"N42", u"Добавить строку", u"", Plain},
    {u"PopupMenu1", u"N35", u"Посмотреть сумму", u"F5", Plain},
    {u"PopupMenu1", u"N34", u"Пересчитать", u"", Plain},
    {u"PopupMenu1", u"N44", u"Редактировать таблицу", u"", Plain},
    {u"PopupMenu1", u"N49", u"Отчеты", u"", Plain},
    {u"N49", u"N75", u"Заказ на производство", u"", Plain},
    {u"N49", u"N59", u"Компред Организация", u"", Plain},
    {u"N49", u"N57", u"Счет Организация", u"", Plain},
    {u"N49", u"N73", u"Компред ИП", u"", Plain},
    {u"N49", u"N72", u"Счет ИП", u"", Hidden},
    {u"N49", u"N16", u"Учет материалов", u"", Plain},
    {u"N49", u"G1", u"Учет материалов(НЕИСП)", u"", Hidden},
    {u"N49", u"N25", u"Учет мат. (НЕ использ)", u"", Hidden},
    {u"N49", u"N30", u"Бланк(НЕИСП)", u"", Hidden},
    {u"N49", u"N37", u"Отправить в Excel", u"", Plain},
    {u"N49", u"N45", u"Быстрая печать          F10", u"", Hidden},
    {u"N49", u"N77", u"Сохранить таблицу в файл", u"", Plain},
    {u"PopupMenu1", u"N51", u"Применить Скидку/Наценку", u"", Plain},
    {u"PopupMenu1", u"N40", u"Сохранить в базу(F5)", u"", Hidden},
    {u"PopupMenu1", u"N110", u"Экспорт для 1C", u"F8", Plain},
};

// Items of the two menus that run one command.
const QStringList kTwins[] = {
    {u"N14"_s, u"N77"_s, u"N78"_s}, {u"N36"_s, u"N35"_s}, {u"N33"_s, u"N34"_s}, {u"N41"_s, u"N44"_s},
    {u"N52"_s, u"N51"_s},           {u"N63"_s, u"N40"_s}, {u"N1C1"_s, u"N110"_s}, {u"N74"_s, u"N75"_s},
    {u"N60"_s, u"N59"_s},           {u"N58"_s, u"N57"_s}, {u"N70"_s, u"N73"_s}, {u"N71"_s, u"N72"_s},
    {u"N17"_s, u"N16"_s},           {u"N50"_s, u"G1"_s},  {u"N29"_s, u"N25"_s}, {u"N31"_s, u"N30"_s},
    {u"N38"_s, u"N37"_s},           {u"N43"_s, u"N45"_s},
};

// For each command listed here that has a twin, both twins are listed, such as N52 with N51:
// commandAllowed accepts any reachable twin, so hiding one alone would leave the command running.
// N4 and N66 stand for their whole sub-menus, which takes the switches N12 and N15 out of reach
// too.
constexpr const char16_t* kLimitedHidden[] = {
    u"N4",  u"N20", u"N5",  u"N24", u"N52", u"N63", u"N1C1", u"N66", u"N74", u"N60",
    u"N58", u"N70", u"N71", u"N17", u"N50", u"N31", u"N29",  u"N51", u"N40", u"N110",
    u"N75", u"N59", u"N57", u"N73", u"N72", u"N16", u"G1",   u"N30", u"N25",
};
// Twelve twin pairs and the five single items N4, N20, N5, N24 and N66 make 29. The check counts
// entries and does not look at the names.
static_assert(std::size(kLimitedHidden) == 29);

// A switch's check mark changes with each click, before its command looks at it.
void toggle(MainWindow& w, const QString& name)
{
    auto& item = w.menuItem(name);
    item.setChecked(!item.checked());
}

// Goes through control() rather than menuItem(), because a parent may be one of the two menus as
// well as an item.
forms::Control* menuParent(MainWindow& w, const QString& name)
{
    return &w.control(name);
}

}  // namespace

void createMenus(MainWindow& w)
{
    // Both roots exist before the loop, since the first rows of each menu name them as parent.
    w.add<forms::Menu>(u"MainMenu1"_s, nullptr, false);
    w.add<forms::Menu>(u"PopupMenu1"_s, nullptr, true);
    for (const ItemDecl& d : kItems) {
        // The name is the key for everything later: the wiring, the twins, the limited mode and
        // the check marks all find the item by it.
        auto& item = w.add<forms::MenuItem>(QString::fromUtf16(d.name), menuParent(w, QString::fromUtf16(d.parent)));
        item.setCaption(QString::fromUtf16(d.caption));
        item.setShortcut(QString::fromUtf16(d.shortcut));
        if (d.flags & Hidden) item.setVisible(false);
    }
}

// Gives the first group that contains the name: N77 yields N14, N77 and N78. A name in no group,
// such as N6, yields itself alone, so the result is never empty.
QStringList commandTwins(const QString& itemName)
{
    for (const QStringList& twins : kTwins) {
        if (twins.contains(itemName)) return twins;
    }
    return {itemName};
}

bool commandAllowed(const MainWindow& w, const QString& itemName)
{
    for (const QString& name : commandTwins(itemName)) {
        // has() is asked first, so a name without a control just counts as not reachable. For N35
        // the answer is yes as soon as either N36 or N35 can be reached.
        if (w.has(name) && w.control(name).reachable()) return true;
    }
    return false;
}

// The span views a constant array that lives as long as the program, so a caller may keep it.
std::span<const char16_t* const> limitedModeHiddenItems()
{
    return kLimitedHidden;
}

// The handler changes only the check mark and panel 2 of the status bar. The warning comes when
// the limits are switched off, not when they are switched back on.
void N12Click(MainWindow& w)
{
    toggle(w, u"N12"_s);
    auto& status = shellStatusBar(w);
    // Reads the state after the toggle: checked means the limits have just been switched off.
    if (w.menuItem(u"N12"_s).checked()) {
        w.ui().information(u"Внимание, Вы отключили технологические ограничения!\nБудьте внимательны при расчете изделий!"_s);
        status.setPanelText(2, u"Ограничения: Выкл."_s);
    } else {
        status.setPanelText(2, u"Ограничения: Вкл."_s);
    }
}

// The mark is changed first and taken back if the user refuses. The rest of the method then
// follows the mark, whichever way it ended up.
void N15Click(MainWindow& w)
{
    toggle(w, u"N15"_s);
    auto& retail = w.menuItem(u"N15"_s);
    // The question is asked only when retail is being switched on while the limits are in force.
    // With N12 checked, or when retail is switched off, the change goes through unasked.
    if (!w.menuItem(u"N12"_s).checked() && retail.checked()) {
        const auto answer = w.ui().question(u"Внимание, данная функция увеличивает стоимость изделий.\n"
                                            u"Расчет производится по ценам РОЗНИЦА.\n"
                                            u"OK - Принять, Cancel - Отменить."_s,
                                            forms::Ok | forms::Cancel);
        // Any answer but Ok takes the mark back. The method still runs to its end: edit mode is
        // left, and setSkin returns early if the light skin is already set.
        if (answer != forms::Ok) retail.setChecked(false);
    }
    leaveEditMode(w);
    auto& status = shellStatusBar(w);
    // The mark is read again instead of the answer, so a refusal and a switch-off share the
    // wholesale branch.
    if (retail.checked()) {
        w.setSkin(kDarkSkin);
        status.setPanelText(3, u"Расчет: \"Розница\""_s);
    } else {
        w.setSkin(kLightSkin);
        status.setPanelText(3, u"Расчет: \"Опт\""_s);
    }
    // Comes last, so that the hook finds the mark, the skin and the panel already agreeing.
    if (w.followPriceMode) w.followPriceMode();
}

void N5Click(MainWindow& w)
{
    // The lists are priced on an estimate of their own: the user's estimate and its file stay.
    leaveEditMode(w);
    ShowPriceListWindow(w);
}

// The closing rules may refuse; close() then returns false, and the program simply goes on.
void N6Click(MainWindow& w)
{
    w.close();
}

// N8 is hidden in the table and has no twin, so a click does nothing until the item has been made
// visible.
void N8Click(MainWindow& w)
{
    openPage(w, u"sTabSheet24"_s);
}

void N10Click(MainWindow& w)
{
    openPage(w, u"TabSheet33"_s);
}

void N26Click(MainWindow& w)
{
    openPage(w, u"TabSheet48"_s);
}

void N22Click(MainWindow& w)
{
    openPage(w, u"sTabSheet21"_s);
}

void N13Click(MainWindow& w)
{
    w.ui().information(u"Стандартные диаметры:\n"
                       u"100,110,125,140,150,160,180,200,225,250,280,315,355,400,450,500,560,630,710,800,900,1000,1120,1250."_s);
}

void N39Click(MainWindow& w)
{
    // The about window is shown without showModal, so the main window is blocked by hand here.
    // AboutBoxFormClose has to undo this, or the main window would stay without input.
    w.setEnabled(false);
    w.window(u"TAboutBox1"_s).setVisible(true);
}

// Unlike the about window, the legend leaves the main window enabled.
void ss1Click(MainWindow& w)
{
    w.window(u"TForm10"_s).show();
}

void N47Click(MainWindow& w)
{
#ifdef Q_OS_WIN
    // The two branches differ only in the extension. The path is relative and goes through the
    // session's dataPath before the start.
    const QString tool = u"Data\\pict\\Ductsec.exe"_s;
#else
    const QString tool = u"Data\\pict\\Ductsec"_s;
#endif
    // Whether it starts is not looked at: a missing tool goes unreported.
    if (w.startProgram) w.startProgram(w.session().dataPath(tool));
}

void N76Click(MainWindow& w)
{
    auto& calculator = w.window(u"sCalculator1"_s);
    // Without a showModal hook the click has no effect; the calculator is not shown in some other
    // way instead.
    if (w.showModal) w.showModal(calculator);
}

void N40Click(MainWindow& w)
{
    // Clicking N63 runs whatever handler that item carries, so the command is kept in one place.
    // The two are twins, so the check made for N40 gives the same answer for N63.
    w.menuItem(u"N63"_s).click();
}

// Needs the items of createMenus. The constructor of MainWindow calls this before it wraps the
// handlers of all menu items.
void wireShellCommands(MainWindow& w)
{
    const std::pair<const char16_t*, void (*)(MainWindow&)> commands[] = {
        {u"N12", N12Click}, {u"N15", N15Click}, {u"N5", N5Click},   {u"N6", N6Click},   {u"N8", N8Click},
        {u"N10", N10Click}, {u"N26", N26Click}, {u"N22", N22Click}, {u"N13", N13Click}, {u"N39", N39Click},
        {u"ss1", ss1Click}, {u"N47", N47Click}, {u"N76", N76Click}, {u"N40", N40Click},
    };
    for (const auto& [name, handler] : commands) {
        // The function pointer is copied into the lambda because the table is local and ends with
        // this call. The window is held by reference.
        w.menuCommand(QString::fromUtf16(name), [&w, h = handler] { h(w); });
    }
    // These commands are members of MainWindow, so they do not fit the table of free functions
    // above.
    w.menuCommand(u"N1"_s, [&w] { w.N1Click(); });
    w.menuCommand(u"N42"_s, [&w] { w.N42Click(); });
    w.menuCommand(u"N35"_s, [&w] { w.N35Click(); });
    // N36 and N35 are twins and run the same member.
    w.menuCommand(u"N36"_s, [&w] { w.N35Click(); });
    wireEditMode(w);
}

}  // namespace app

#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The menus of the main window: the main menu `MainMenu1` and the estimate's pop-up menu
// `PopupMenu1`, the switches `N12` and `N15`, and the small commands of the shell.
namespace app {

class MainWindow;

// Creates every item of both menus with its name, caption, shortcut, check mark and visibility.
void createMenus(MainWindow& w);
// Attaches the shell's own commands to their items.
void wireShellCommands(MainWindow& w);

// Whether the user may run the command of the item now: the item, or one of its twins (the same
// command in the other menu), can be seen and used, with every menu above it. An item hidden by
// the menu rights or the limited mode, and its twins hidden with it, run nothing, however reached.
bool commandAllowed(const MainWindow& w, const QString& itemName);
// The items that carry the same command as the item, the item included.
QStringList commandTwins(const QString& itemName);

// The 29 menu items that the limited mode hides after `Data\pict\man.inf`.
std::span<const char16_t* const> limitedModeHiddenItems();

// The captions of the retail switch's look.
inline const QString kLightSkin = QStringLiteral("BlueIce (internal)");
inline const QString kDarkSkin = QStringLiteral("iOS dark (internal)");

// `N12` "Отключить ограничения": the product calculators skip the product bans and the limits.
void N12Click(MainWindow& w);
// `N15` "Расчет по ценам "Розница"": the calculators price at retail.
void N15Click(MainWindow& w);
// `N5` "Создать прайс": the price-list window.
void N5Click(MainWindow& w);
// `N6` "Выход".
void N6Click(MainWindow& w);
// `N8`, `N10`, `N26`: open the page "Последние изменения", "Настройки", "Мат. затраты".
void N8Click(MainWindow& w);
void N10Click(MainWindow& w);
void N26Click(MainWindow& w);
// `N22` "Настройки стандартов": opens the standards page.
void N22Click(MainWindow& w);
// `N13` "Стандартные диаметры".
void N13Click(MainWindow& w);
// `N39` "О программе": the about window, with the main window disabled while it is open.
void N39Click(MainWindow& w);
// `ss1` "Условные обозначения": the legend window.
void ss1Click(MainWindow& w);
// `N47` "Эквивалентное сечение": starts the cross-section tool Data\pict\Ductsec.
void N47Click(MainWindow& w);
// `N76` "Калькулятор": the calculator window, modally.
void N76Click(MainWindow& w);
// `N40`: passes the click on to `N63`.
void N40Click(MainWindow& w);

}  // namespace app

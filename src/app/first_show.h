#pragma once

#include <QString>

// What the main window does when it is first shown.
namespace app {

class MainWindow;

enum class Login { Asked, Skipped };

// The first show in its order: the mode check, the databases, the login and the menu rights (full
// mode) or the limited mode's menus, the clock, the hidden page tabs, the row variables, the status
// bar, the start page, the titles, the settings files, the chimney options, the log and the
// settings watch (full mode) and the registry value.
void RunFirstShow(MainWindow& w, Login login);

// Applies the `MenuDostup` rows of a rights level: each named menu item takes the row's visibility;
// a name that is no menu item of the window is skipped. A level without rows changes nothing.
// Throws util::Error naming the database when the rows cannot be read.
void ApplyMenuRights(MainWindow& w, bool rightsLevel);

// The limited mode's menus: the pairs of `Data\pict\man.inf` (a menu item's name, its visibility),
// then the 29 items of the fixed list hidden. A missing or faulty file ends the step where it is:
// the pairs before stay applied and the fixed list is not hidden.
void ApplyLimitedModeMenus(MainWindow& w);

// Takes the tab away from every page of `PageControl1` (the pages stay usable).
void HidePageTabs(MainWindow& w);

}  // namespace app

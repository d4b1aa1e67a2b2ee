#pragma once

#include <memory>

namespace app {
class MainWindow;
}
namespace calc {
class Calculators;
}

namespace orders {

// Puts the send window and the unprocessed-orders window in place of their empty forms and attaches
// the commands of the "База" submenu: `N67` "Отправить в базу", `N68` "Запустить базу" and `N69`
// "Редактировать заказы"; the goods catalogue editor and the order journal monitor take their places too.
void installOrders(app::MainWindow& w, calc::Calculators& calculators);

}  // namespace orders

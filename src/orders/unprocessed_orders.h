#pragma once

#include "forms/form.h"

namespace app {
class MainWindow;
}
namespace forms {
class DataGrid;
}

// The window `TMonEditZakaz` "Неоформленные заказы": the unprocessed orders of the orders database
// with the lines of the current one; an order's saved estimate can be loaded back into the estimate
// grid, or the whole order deleted with its reserved material returned to stock.
namespace orders {

class UnprocessedOrdersForm : public forms::Form {
public:
    explicit UnprocessedOrdersForm(app::MainWindow& main);

    // `N69Click`: shows the window modally, the lists refreshed first.
    void N69Click();
    void FormShow();
    void sButton1Click();
    void QallZakEditAfterScroll();
    // Loads the current order's file into the estimate (asking first when the estimate has lines).
    void sSpeedButton1Click();
    // Deletes the current order after a question, then refreshes.
    void sSpeedButton2Click();

    forms::DataGrid& orders() const;
    forms::DataGrid& lines() const;

private:
    app::MainWindow& m_main;
};

// `N68Click` "Запустить базу": starts the separate order program when it is installed beside the
// program (ViDuvo.exe or ViDuvo), else says that it is not.
void N68Click(app::MainWindow& main);

}  // namespace orders

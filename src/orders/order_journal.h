#pragma once

#include "forms/form.h"

#include <optional>

namespace app {
class MainWindow;
}
namespace forms {
class DataGrid;
}

// The order journal monitor `TfmZakMon` "Монитор заказов": the local order journal of TovarBase
// (`ZakazTabl`), filtered by number, company and state, sorted by date, number or company. No
// command of the program shows it; the scenario runner reaches it by name.
namespace orders {

class OrderJournal : public forms::Form {
public:
    explicit OrderJournal(app::MainWindow& main);

    void FormShow();
    // Rebuilds and reopens the list, keeping the current row number (or the last row).
    void sButton1Click();
    // A click on a state box: at least one box stays ticked.
    void stateClick(const QString& box);
    // A click on a column title: sorts by date, number or company, flipping that column's direction.
    void DBGridZakazTitleClick(int field);
    // The background of an order row by its state; none for another state.
    std::optional<quint32> rowColor(int row) const;
    // The context menu's commands on the current order.
    void setState(int state);
    void N5Click();
    // Loads the current order's file into the estimate (the title row of the grid does nothing).
    void DBGridZakazDblClick(bool overDataCell = true);

    forms::DataGrid& list() const;
    const QString& sortText() const { return m_sort; }

private:
    app::MainWindow& m_main;
    QString m_sort = QStringLiteral("ORDER BY ZakazTabl.DatOpen");
    bool m_dateDescending = false;
    bool m_numberDescending = true;
    bool m_companyDescending = true;
};

}  // namespace orders

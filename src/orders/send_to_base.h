#pragma once

#include "forms/form.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

namespace app {
class MainWindow;
}
namespace calc {
class Calculators;
struct KeptRow;
}

// The send window `TSendToBaseForm` "Отправить таблицу в базу": an operator of the workshop
// authorises the sending of the estimate as an order into the orders database.
namespace orders {

class SendToBaseForm : public forms::Form {
public:
    SendToBaseForm(app::MainWindow& main, calc::Calculators& calculators);

    // `N67Click`: checks the estimate, reads the operators and shows the window modally.
    void N67Click();
    void FormShow();
    // "Отправить": checks the operator, then merges, recalculates and writes the order. The window
    // stays open after a missing operator or password or a wrong password, with the note kept, and
    // after a failure of a database, which leaves nothing written, with all that was typed.
    void OKButtonClick();
    // "Отмена": closes; nothing is written.
    void sButton1Click();

private:
    void send();
    void close();
    std::vector<calc::KeptRow> rowsKept(const std::vector<calc::KeptRow>& lines, const std::vector<QList<int>>& rows,
                                        const forms::StringGrid& original);
    std::optional<std::vector<int>> priceRowsAlone(const forms::StringGrid& original, const QSet<int>& wanted,
                                                   std::vector<calc::KeptRow>& kept);
    QHash<int, QString> rowsMoneyNow(const forms::StringGrid& original, const std::vector<QList<int>>& rows);
    app::MainWindow& m_main;
    calc::Calculators& m_calculators;
    // The messages of the send's recalculations that stopped, not yet told.
    QStringList m_told;
};

}  // namespace orders

/*
 * Builds the order windows, hands them over to the main window and binds the menu commands, two of
 * which call straight into forms created here.
 */
#include "orders/orders.h"

#include "app/main_window.h"
#include "orders/catalogue_editor.h"
#include "orders/order_journal.h"
#include "orders/send_to_base.h"
#include "orders/unprocessed_orders.h"

using namespace Qt::StringLiterals;

namespace orders {

void installOrders(app::MainWindow& w, calc::Calculators& calculators)
{
    auto send = std::make_unique<SendToBaseForm>(w, calculators);
    // Read before the move, which leaves `send` empty.
    SendToBaseForm* sendForm = send.get();
    w.adoptWindow(std::move(send));
    auto list = std::make_unique<UnprocessedOrdersForm>(w);
    UnprocessedOrdersForm* listForm = list.get();
    w.adoptWindow(std::move(list));
    w.adoptWindow(std::make_unique<CatalogueEditor>(w));
    w.adoptWindow(std::make_unique<OrderJournal>(w));
    // The commands hold bare pointers and a reference, so the forms and the window must outlive
    // them.
    w.menuCommand(u"N67"_s, [sendForm] { sendForm->N67Click(); });
    w.menuCommand(u"N68"_s, [&w] { N68Click(w); });
    w.menuCommand(u"N69"_s, [listForm] { listForm->N69Click(); });
}

}  // namespace orders

#include "main/program.h"

#include "admin/administration.h"
#include "documents/documents.h"
#include "orders/orders.h"
#include "pricelists/generator.h"
#include "workbench/main_window_workbench.h"

namespace program {

Installed::Installed() = default;
Installed::Installed(Installed&&) noexcept = default;
Installed& Installed::operator=(Installed&&) noexcept = default;
Installed::~Installed() = default;

Installed installProgram(app::MainWindow& w)
{
    Installed installed;
    installed.administration = admin::installAdministration(w);
    // The product tabs and their calculators, and the zinc-thickness dialog.
    installed.calculators = app::installCalculators(w);
    // The estimate's documents and their organisation dialog.
    installed.documents = documents::installDocuments(w);
    // Sending the estimate into the orders database and the unprocessed orders.
    orders::installOrders(w, *installed.calculators);
    // The price lists of the window "Создание прайсов".
    installed.priceLists = pricelists::installPriceLists(w);
    return installed;
}

}  // namespace program

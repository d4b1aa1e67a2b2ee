#pragma once

#include "admin/services.h"
#include "admin/table_editor.h"
#include "app/main_window.h"
#include "forms/form.h"

#include <memory>

namespace admin {

// The clients `stClient` of the orders database on the page "Клиенты" (`sTabSheet84`), edited in
// place in `GridComp`; the rows with id 1, 2, 3 and 14 are never listed.
class ClientsPage {
public:
    ClientsPage(app::MainWindow& window, forms::TabSheet& page, const Services& services);

    void R1Click();

    TableEditor& clients() { return *m_clients; }

private:
    app::MainWindow& m_window;
    forms::TabSheet& m_page;
    const Services& m_services;
    std::unique_ptr<TableEditor> m_clients;
};

// The dialog "Применить Скидку/Наценку" (`TAboutBox`): recalculates the estimate with the two
// discounts of a chosen client. While it is shown the main window is disabled.
class DiscountDialog : public forms::Form {
public:
    DiscountDialog(app::MainWindow& window, const Services& services);

    // Disables the main window and shows the dialog (`N51Click`, also run by `N52`).
    void N51Click();
    // Runs whenever the dialog is shown.
    void FormShow();
    // The chosen client's discounts into the hidden edits.
    void QueryCompAfterScroll();
    // "Применить": the recalculation `N34` runs with the discount flag (the Tag of `sButton1`) at 1.
    void sButton1Click();
    // "Отмена", and the close box.
    void sButton2Click() { FormClose(); }
    void FormClose();

private:
    app::MainWindow& m_window;
    const Services& m_services;
    forms::DataGrid& m_grid;
    bool m_shown = false;
};

}  // namespace admin

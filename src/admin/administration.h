#pragma once

#include "admin/clients.h"
#include "admin/coefficient_editors.h"
#include "admin/converter.h"
#include "admin/goods.h"
#include "admin/product_access_page.h"
#include "admin/services.h"
#include "admin/users_page.h"
#include "app/main_window.h"

#include <memory>

// The administration of the main window: the database editors of the coefficients page, the
// users, product access, clients and goods pages, and the windows TForm17, TKonvForm and TAboutBox.
namespace admin {

// Holds the state of the pages it builds; it must live as long as the main window. The pages
// themselves exist already (the shell makes them): each builder fills the page it is given.
class Administration {
public:
    Administration(app::MainWindow& window, Services services);
    ~Administration();
    Administration(const Administration&) = delete;
    Administration& operator=(const Administration&) = delete;

    const Services& services() const { return m_services; }

    // "Коэфициенты" `TabSheet44`, after its file-held part is built (its sub-tabs).
    CoefficientEditors& buildCoefficientDatabaseEditors(forms::TabSheet& coefficientsPage);
    UsersPage& buildUsersPage(forms::TabSheet& page);                  // "Доступ юзеров" `sTabSheet75`
    ProductAccessPage& buildProductAccessPage(forms::TabSheet& page);  // "Доступ к изделиям" `sTabSheet86`
    ClientsPage& buildClientsPage(forms::TabSheet& page);              // "Клиенты" `sTabSheet84`
    GoodsPage& buildGoodsPage(forms::TabSheet& page);                  // "Оборудование" `sTabSheet77`

    // The windows, for the main window to own; this object keeps a reference to each.
    std::unique_ptr<GoodsInfoForm> createForm17();
    std::unique_ptr<ConverterForm> createKonvForm();
    std::unique_ptr<DiscountDialog> createAboutBox();

    // Built pages and created windows; nullptr before.
    CoefficientEditors* coefficients() const { return m_coefficients.get(); }
    UsersPage* users() const { return m_users.get(); }
    ProductAccessPage* productAccess() const { return m_productAccess.get(); }
    ClientsPage* clients() const { return m_clients.get(); }
    GoodsPage* goods() const { return m_goods.get(); }
    GoodsInfoForm* form17() const { return m_form17; }
    ConverterForm* konvForm() const { return m_konvForm; }
    DiscountDialog* aboutBox() const { return m_aboutBox; }

    // `N9Click`: shows the converter (not modally).
    void N9Click();

    // Keeps a window that the main window has no place for.
    void keep(std::unique_ptr<forms::Form> window) { m_kept.push_back(std::move(window)); }

private:
    app::MainWindow& m_window;
    Services m_services;
    std::unique_ptr<CoefficientEditors> m_coefficients;
    std::unique_ptr<UsersPage> m_users;
    std::unique_ptr<ProductAccessPage> m_productAccess;
    std::unique_ptr<ClientsPage> m_clients;
    std::unique_ptr<GoodsPage> m_goods;
    GoodsInfoForm* m_form17 = nullptr;
    ConverterForm* m_konvForm = nullptr;
    DiscountDialog* m_aboutBox = nullptr;
    std::vector<std::unique_ptr<forms::Form>> m_kept;
};

// Everything at once, as the program starts: builds the editors onto the pages of `PageControl1`
// that exist (by name), gives the main window the three windows in place of its empty ones (or
// keeps them when it has none of that class), and attaches the commands. Unset services are
// taken from the main window's own (its databases, focus, text selection, modal windows, URLs).
// Keep the result as long as the main window.
std::unique_ptr<Administration> installAdministration(app::MainWindow& window, Services services = {});

// Attaches the commands of the built pages and created windows to the menu items of the main
// window that exist: N19, N61, N62, R1, N51, N52, N55, N65, N9. A command runs only while its
// item is reachable (the item and its menus visible and enabled), so the rights that hide an item
// also keep its command from running another way. Also makes the goods nodes of the product tree
// fill the goods page (`openGoodsPage`).
void wireAdministrationCommands(app::MainWindow& window, Administration& administration);

}  // namespace admin

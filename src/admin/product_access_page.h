#pragma once

#include "admin/services.h"
#include "admin/table_editor.h"
#include "app/main_window.h"

#include <memory>

namespace admin {

// The product bans `TabZapretIzdel` on the page "Доступ к изделиям" (`sTabSheet86`): only the ban
// of each product can be changed, by its check box; rows are neither added nor deleted here.
class ProductAccessPage {
public:
    ProductAccessPage(app::MainWindow& window, forms::TabSheet& page, const Services& services);

    void N62Click();
    void sButton90Click();  // loads the bans

    TableEditor& bans() { return *m_bans; }

private:
    // `DBCheckBox1` shows the ban of the current product and changes it.
    void showCurrentBan();

    app::MainWindow& m_window;
    forms::TabSheet& m_page;
    const Services& m_services;
    std::unique_ptr<TableEditor> m_bans;
    forms::CheckBox* m_check = nullptr;
    bool m_showing = false;
};

}  // namespace admin

#pragma once

#include "admin/services.h"
#include "app/main_window.h"
#include "forms/data_grid.h"
#include "forms/form.h"

namespace admin {

// The goods page "Оборудование" (`sTabSheet77`): the categories of a catalogue group, the items of
// the current category and the current item's unit price, unit and picture. Its "Расчет" and
// "Спецификация" buttons belong to the catalogue item line.
class GoodsPage {
public:
    GoodsPage(app::MainWindow& window, forms::TabSheet& page, const Services& services);

    // What the product tree does for its goods nodes before it shows the page: kind 1 goods and
    // services (catalogue group "3"), 2 non-standard products (group "4"). Does nothing while
    // TovarBase is not open.
    void OpenGoodsPage(int kind);
    void ADOQueryKatAfterScroll();
    void ADOQueryTovAfterScroll();
    // The catalogue editor for goods and services (N55) and for non-standard products (N65).
    void N55Click() { showCatalogueEditor(1); }
    void N65Click() { showCatalogueEditor(2); }

private:
    void showCatalogueEditor(int kind);
    // Shows the item's picture, or the blank one when it has none or it cannot be found.
    void showPicture(const QString& pictureName);

    app::MainWindow& m_window;
    forms::TabSheet& m_page;
    const Services& m_services;
    forms::DataGrid& m_categories;
    forms::DataGrid& m_items;
};

// The goods information dialog `TForm17` "Информация о товаре": the comment of the item whose id
// the caller puts into `sLabel3`, and its document under Data\PDF. Each showing refills it.
class GoodsInfoForm : public forms::Form {
public:
    GoodsInfoForm(app::MainWindow& window, const Services& services);

    // Runs whenever the dialog is shown.
    void FormShow();
    void sSpeedButton1Click();  // "Открыть"
    void sSpeedButton2Click();  // closes

private:
    app::MainWindow& m_window;
    const Services& m_services;
    bool m_shown = false;
};

// The document of a goods item: Data\PDF\ + name, or an empty text when the name leads outside
// that folder (an absolute path or a ".." part).
QString GoodsDocumentPath(const QString& programFolder, const QString& name);

}  // namespace admin

#pragma once

#include "admin/services.h"
#include "admin/table_editor.h"
#include "app/main_window.h"

#include <array>
#include <memory>

namespace admin {

// The database part of the coefficients page "Коэфициенты": the price-coefficient ranges of
// galvanised, stainless and black-steel products (sub-tabs `sTabSheet79`, `sTabSheet88`,
// `sTabSheet87`) and the labour categories with their ranges (sub-tab `sTabSheet80`). The sub-tabs
// come with the page's file-held part; where one is missing its editor goes onto the page itself.
class CoefficientEditors {
public:
    enum Material { Galvanised, Stainless, Steel };

    CoefficientEditors(app::MainWindow& window, forms::TabSheet& coefficientsPage, const Services& services);

    // Loads the product lists and the labour tables, then shows the page.
    void N19Click();
    // After the current product of a list changed: that product's ranges.
    void QAllIzdKofAfterScroll() { productScrolled(Galvanised); }
    void QAllIzdKofNergAfterScroll() { productScrolled(Stainless); }
    void QAllIzdKofStalAfterScroll() { productScrolled(Steel); }
    // Add, overwrite and delete a range (sBitBtn1/2/3, sSpeedButton5/4/8, sSpeedButton6/7/9).
    void addRange(Material m);
    void overwriteRange(Material m);
    void deleteRange(Material m);

    TableEditor& ranges(Material m) { return *m_editors[m].ranges; }
    TableEditor& labourCategories() { return *m_categories; }
    TableEditor& labourRanges() { return *m_labourRanges; }

private:
    struct Editor {
        forms::DataGrid* products = nullptr;
        std::unique_ptr<TableEditor> ranges;
        std::array<forms::Edit*, 3> edits{};  // lower bound, upper bound, coefficient
    };

    void buildPriceEditor(Material m, forms::Control& parent);
    void buildLabourEditor(forms::Control& parent);
    void productScrolled(Material m);
    void loadLabourRanges();
    // The checks shared by add and overwrite; false after a message.
    bool rangeInputsValid(Material m, double* coefficient);

    app::MainWindow& m_window;
    forms::TabSheet& m_page;
    const Services& m_services;
    std::array<Editor, 3> m_editors;
    std::unique_ptr<TableEditor> m_categories;
    std::unique_ptr<TableEditor> m_labourRanges;
};

}  // namespace admin

#pragma once

#include "forms/form.h"

namespace app {
class MainWindow;
}
namespace forms {
class DataGrid;
}

// The goods and services catalogue editor `TForm8` "Добавить товары": categories on the left, the
// items of the current category on the right with the item panel. The group (3 goods and services,
// 4 products) comes from the Tag of `IdTovNizdEdit` at every opening; closing mirrors the group's
// items into the orders database.
namespace orders {

class CatalogueEditor : public forms::Form {
public:
    explicit CatalogueEditor(app::MainWindow& main);

    void FormShow();
    // Mirrors the group into the orders database and closes. A failed mirror is reported and the
    // window stays open; when the next closing fails too, the window closes after the message. Once closed,
    // the goods page follows what was changed.
    void FormClose();
    void addKatQAfterScroll();
    void addTovQAfterScroll();
    void KatAddClick();
    void KatEditClick();
    void KatDelClick();
    void KatFindClick();
    void sSpeedButton1Click();  // add an item
    void sSpeedButton2Click();  // change the item
    void sSpeedButton3Click();  // delete the item
    void sSpeedButton4Click();  // search items
    void sSpeedButton5Click();  // choose a picture
    void sSpeedButton6Click();  // choose a document
    void sSpeedButton7Click();  // empty picture
    void sComboBox2Change();

    forms::DataGrid& categories() const;
    forms::DataGrid& items() const;
    int group() const { return m_group; }

private:
    void refreshCategories();
    void fillCategoryCombo();
    void selectCategoryInCombo(int categoryId);
    void fillUnitCombo();
    void selectUnitInCombo(int unitId);
    void openItems(int categoryId);
    void emptyItemPanel();
    bool panelComplete(bool areaRequired) const;
    void writePicture(const QString& article);
    void caption4(const QString& unit);
    QString folder(const QString& relative) const;

    app::MainWindow& m_main;
    int m_group = 3;
    int m_groupShown = 0;  // the group of the last opening; 0 before the first
    bool m_shown = false;
    bool m_mirrorFailed = false;
};

}  // namespace orders

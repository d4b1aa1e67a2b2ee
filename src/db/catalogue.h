#pragma once

#include "db/databases.h"

#include <QString>
#include <optional>

namespace forms {
class DataGrid;
class Edit;
class Label;
}

// The goods catalogue of TovarBase as the goods tab and the catalogue editor show it. Each loader
// opens the grid on its result; a database error throws util::Error naming TovarBase.
namespace db {

// The categories of one catalogue group ("3" goods and services, "4" non-standard products), by name.
void LoadSubcategories(Databases& dbs, forms::DataGrid& grid, const QString& groupId);
// The items of one category with their unit and category columns (item, unit, category columns in
// table order), by item name. Items whose unit row is missing are not listed.
void LoadMaterialsOfCategory(Databases& dbs, forms::DataGrid& grid, const QString& categoryId);
// Every unit of measure, by id.
void LoadUnitsOfMeasure(Databases& dbs, forms::DataGrid& grid);
// The items carrying the temporary article "TempArtik2" (an item just appended by the editor).
void FindMaterialByArticle(Databases& dbs, forms::DataGrid& grid);

// One item of the catalogue with its unit and category, as an estimate line takes it.
struct CatalogueItem {
    int id = 0;
    QString name;          // NaimSpis
    int unitCode = 0;      // EdinIzmId.IdEd (5503 pieces)
    QString unitName;      // NaimEd
    double unitPrice = 0;  // StoimZaEdin
    double unitCost = 0;   // SebestZaEdin
    int labour = 0;        // DopIdInt, roubles per unit
    QString picture;       // ImgTov
    QString document;      // PDFname
    double area = 0;       // PlObshNizd, m2 of one unit
    QString materialCode;  // KodMat
    double weight = 0;     // VesObh
    double volume = 0;     // ObEmDet
    QString article;       // ArtikMat
    int category = 0;      // idKat
    int group = 0;         // DopIdKat
};
// The item of that id; nothing when there is none (or its unit or category row is missing).
std::optional<CatalogueItem> FindCatalogueItem(Databases& dbs, int id);

// An item's unit price as the goods tab shows it, in the price mode of the moment: times the retail
// coefficient while the retail prices are on (`retailCoefficient` is then the edit `sEdit123`,
// nullptr while they are off). Empty while the coefficient does not read as a number: no price is
// known then, and the press refuses the coefficient by its field.
QString CataloguePrice(double unitPrice, const forms::Edit* retailCoefficient);
// The same at a coefficient already read (1 while the retail prices are off).
QString CataloguePrice(double unitPrice, double retailCoefficient);

// The unit price edit of the goods tab (`sEdit534`). The program puts the chosen item's catalogue
// price into it in the price mode of the moment, and that price follows the mode until the user
// types over it. The edit's text alone cannot tell who wrote it, so the hidden label beside it keeps
// the price the program put there last (its caption) and whether the edit holds a price of the
// user's that no longer tells itself apart from a catalogue price (Tag 1: one a row kept, or one
// kept through a switch of the mode).
class CataloguePriceEdit {
public:
    static constexpr char16_t kShownLabel[] = u"TovPriceShown";

    CataloguePriceEdit(forms::Edit& edit, forms::Label& shown) : m_edit(edit), m_shown(shown) {}

    // The chosen item's catalogue price, as the program's.
    void show(const QString& cataloguePrice);
    // A price of the user's, as a row kept it.
    void showUsers(const QString& price);
    // Whether the edit holds a price of the user's: one kept as the user's, or any but the program's
    // (however it is written; before the program put any, any but the item's catalogue price). An empty
    // box beside no price of the program's is nobody's.
    bool holdsUsers(const QString& cataloguePrice) const;
    // After the price mode has switched, with the item's catalogue price in the new mode: the program's
    // price becomes it; a price of the user's stays, and stays the user's in every mode. No price known
    // (empty) changes nothing.
    void followMode(const QString& cataloguePrice);

private:
    forms::Edit& m_edit;
    forms::Label& m_shown;
};

}  // namespace db

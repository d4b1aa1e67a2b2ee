#pragma once

#include "db/databases.h"

#include <QString>
#include <optional>

namespace forms {
class DataGrid;
class Edit;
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
// nullptr while they are off).
QString CataloguePrice(double unitPrice, const forms::Edit* retailCoefficient);

}  // namespace db

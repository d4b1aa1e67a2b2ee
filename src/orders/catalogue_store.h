#pragma once

#include "db/databases.h"

#include <QString>
#include <functional>
#include <optional>

namespace forms {
class DataGrid;
}

// The goods catalogue of TovarBase as its editor changes it, and the mirror of its items into the
// orders database. Values are bound; an item and its article are written in one transaction.
namespace orders {

// The captions under which the catalogue editor shows the texts it stores, so that a text refused here
// is named as the user sees its field.
inline constexpr char16_t kCategoryCaption[] = u"Категория товара";
inline constexpr char16_t kItemNameCaption[] = u"Наименование товара";
inline constexpr char16_t kDescriptionCaption[] = u"Описание";
inline constexpr char16_t kDocumentCaption[] = u"PDF";

// The catalogue groups: 3 goods and services ("T", 20100), 4 products ("N", 40400).
QString CatalogueArticle(int group, int itemId);
// The material code of an item: 600000100 + its id, in both groups.
int CatalogueMaterialCode(int itemId);

struct CatalogueItem {
    QString name;
    double price = 0;
    double cost = 0;
    double weight = 0;
    double volume = 0;
    double area = 0;
    int labour = 0;
    int categoryId = 0;
    int unitId = 0;
    QString description;
    QString pdfName;
};

// Adds the item with its article, material code and picture name at once; returns the article.
QString AddCatalogueItem(db::Databases& dbs, int group, const CatalogueItem& item);
// Changes an item; its article and material code stay.
void UpdateCatalogueItem(db::Databases& dbs, int itemId, const CatalogueItem& item);
void DeleteCatalogueItem(db::Databases& dbs, int itemId);

void AddCategory(db::Databases& dbs, int group, const QString& name);
void RenameCategory(db::Databases& dbs, int categoryId, const QString& name);
// Deletes the category with its items, in one transaction.
void DeleteCategory(db::Databases& dbs, int categoryId);

// The pattern of LIKE that finds the text anywhere, its own wildcards taken literally ('\' escapes).
QString ContainsPattern(const QString& text);
// The group's categories whose name contains the text, by name.
void FindCategories(db::Databases& dbs, forms::DataGrid& grid, int group, const QString& text);
// The category's items whose name contains the text, with their unit and category columns, by name.
void FindItems(db::Databases& dbs, forms::DataGrid& grid, int categoryId, const QString& text);

// The product the orders database keeps of a catalogue item: the first of its article, or, for an item
// without one, the first of its name that has no article ('' and NULL alike, since a NULL equals
// nothing). The mirror and the send both find it here, so that neither writes a second one.
std::optional<int> CatalogueProduct(db::Databases& dbs, const QString& article, const QString& name);

// Mirrors every item of the group into the orders database: a product row per item (added with its
// article and kind, else brought up to date) and a stock row for each product without one, all in one
// transaction. `progress(max, position)` follows it.
void MirrorCatalogue(db::Databases& dbs, int group, const std::function<void(int, int)>& progress = {});

}  // namespace orders

#pragma once

#include "db/databases.h"

#include <QString>

namespace forms {
class DataGrid;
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

}  // namespace db

#pragma once

#include "db/databases.h"

#include <QString>
#include <vector>

namespace forms {
class DataGrid;
}

// The access tables of TovarBase: the users Quemlin and the menu rights MenuDostup.
namespace db {

// One row of MenuDostup: the menu item NamMenu and its visibility MenVis.
struct MenuRight {
    QString menuName;
    bool visible = false;
};

// The menu rights rows of a rights level (true = full rights), in the order they were added.
// Throws util::Error naming TovarBase on a database error.
std::vector<MenuRight> MenuRights(Databases& dbs, bool rightsLevel);

// Opens the grid on every user of Quemlin (id, FamName, PasParol, Dostup, Primech, idVers), as the
// login list and the users tab show them. PasParol holds the password's hash (see password.h).
void LoadUsers(Databases& dbs, forms::DataGrid& grid);

}  // namespace db

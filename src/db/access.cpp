/*
 * Reads the menu rights of one rights level into a vector and opens a grid on the users.
 */
#include "db/access.h"

namespace db {

std::vector<MenuRight> MenuRights(Databases& dbs, bool rightsLevel)
{
    QSqlQuery q = dbs.exec(Base::TovarBase,
                           QStringLiteral("SELECT NamMenu, MenVis FROM MenuDostup WHERE idDostup = ? ORDER BY id"),
                           {rightsLevel});
    // A read error throws from next, so an empty vector means that no row matched.
    std::vector<MenuRight> rights;
    while (dbs.next(Base::TovarBase, q)) rights.push_back({q.value(0).toString(), q.value(1).toBool()});
    return rights;
}

void LoadUsers(Databases& dbs, forms::DataGrid& grid)
{
    openGrid(dbs, Base::TovarBase, grid, QStringLiteral("SELECT Quemlin.* FROM Quemlin ORDER BY Quemlin.id"));
}

}  // namespace db

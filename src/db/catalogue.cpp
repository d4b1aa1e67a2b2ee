#include "db/catalogue.h"

#include "util/error.h"
#include "util/numbers.h"

namespace db {

namespace {

int idValue(Databases& dbs, const QString& id)
{
    try {
        return util::toInt(id);
    } catch (const util::ConversionError&) {
        dbs.fail(Base::TovarBase, QStringLiteral("код \"%1\" не является числом").arg(id));
    }
}

}  // namespace

void LoadSubcategories(Databases& dbs, forms::DataGrid& grid, const QString& groupId)
{
    openGrid(dbs, Base::TovarBase, grid,
             QStringLiteral("SELECT SpisKateg.* FROM SpisKateg WHERE SpisKateg.DopIdKat = ? ORDER BY SpisKateg.NaimKat"),
             {idValue(dbs, groupId)});
}

void LoadMaterialsOfCategory(Databases& dbs, forms::DataGrid& grid, const QString& categoryId)
{
    openGrid(dbs, Base::TovarBase, grid,
             QStringLiteral("SELECT AllSpisMatJob.*, EdinIzmId.*, SpisKateg.*"
                            " FROM SpisKateg INNER JOIN (EdinIzmId INNER JOIN AllSpisMatJob"
                            " ON EdinIzmId.id = AllSpisMatJob.idEdIz) ON SpisKateg.idKat = AllSpisMatJob.idK"
                            " WHERE SpisKateg.idKat = ? ORDER BY AllSpisMatJob.NaimSpis"),
             {idValue(dbs, categoryId)});
}

void LoadUnitsOfMeasure(Databases& dbs, forms::DataGrid& grid)
{
    openGrid(dbs, Base::TovarBase, grid, QStringLiteral("SELECT EdinIzmId.* FROM EdinIzmId ORDER BY EdinIzmId.id"));
}

void FindMaterialByArticle(Databases& dbs, forms::DataGrid& grid)
{
    openGrid(dbs, Base::TovarBase, grid, QStringLiteral("SELECT AllSpisMatJob.* FROM AllSpisMatJob WHERE AllSpisMatJob.ArtikMat = ?"),
             {QStringLiteral("TempArtik2")});
}

}  // namespace db

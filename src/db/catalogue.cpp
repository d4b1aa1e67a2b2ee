/*
 * Runs the catalogue queries of TovarBase and keeps track of who wrote the price in the goods
 * tab's edit. The loaders hand their rows to a grid, those that take an id as text passing it
 * through idValue first, while FindCatalogueItem copies one joined row into a struct.
 * CataloguePrice makes the price text that CataloguePriceEdit stores and later compares, so both
 * must format with the same 8 and 2.
 */
#include "db/catalogue.h"

#include "forms/control.h"
#include "util/error.h"
#include "util/numbers.h"

#include <QSqlQuery>
#include <QVariant>

namespace db {

namespace {

// Turns an id given as text into the integer that the query binds. A text that is no number is
// reported through fail, which throws, so the caller sees the same kind of error as from a failed
// query.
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
    // The id is converted while the arguments are built, so a bad one throws before the grid is
    // touched.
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

// The article is bound as a constant. Every row that carries it is listed, in no set order.
void FindMaterialByArticle(Databases& dbs, forms::DataGrid& grid)
{
    openGrid(dbs, Base::TovarBase, grid, QStringLiteral("SELECT AllSpisMatJob.* FROM AllSpisMatJob WHERE AllSpisMatJob.ArtikMat = ?"),
             {QStringLiteral("TempArtik2")});
}

std::optional<CatalogueItem> FindCatalogueItem(Databases& dbs, int id)
{
    QSqlQuery q = dbs.exec(Base::TovarBase,
                           QStringLiteral("SELECT AllSpisMatJob.idSpis, AllSpisMatJob.NaimSpis, EdinIzmId.IdEd, EdinIzmId.NaimEd,"
                                          " AllSpisMatJob.StoimZaEdin, AllSpisMatJob.SebestZaEdin, AllSpisMatJob.DopIdInt,"
                                          " AllSpisMatJob.ImgTov, AllSpisMatJob.PDFname, AllSpisMatJob.PlObshNizd, AllSpisMatJob.KodMat,"
                                          " AllSpisMatJob.VesObh, AllSpisMatJob.ObEmDet, AllSpisMatJob.ArtikMat, SpisKateg.idKat,"
                                          " SpisKateg.DopIdKat"
                                          " FROM SpisKateg INNER JOIN (EdinIzmId INNER JOIN AllSpisMatJob"
                                          " ON EdinIzmId.id = AllSpisMatJob.idEdIz) ON SpisKateg.idKat = AllSpisMatJob.idK"
                                          " WHERE AllSpisMatJob.idSpis = ?"),
                           {id});
    if (!dbs.next(Base::TovarBase, q)) return std::nullopt;
    CatalogueItem item;
    // The numbers follow the order of the SELECT list, so a column added or moved there means
    // renumbering here. A NULL in a numeric column reads as 0.
    item.id = q.value(0).toInt();
    item.name = q.value(1).toString();
    item.unitCode = q.value(2).toInt();
    item.unitName = q.value(3).toString();
    item.unitPrice = q.value(4).toDouble();
    item.unitCost = q.value(5).toDouble();
    item.labour = q.value(6).toInt();
    item.picture = q.value(7).toString();
    item.document = q.value(8).toString();
    item.area = q.value(9).toDouble();
    item.materialCode = q.value(10).isNull() ? QString() : q.value(10).toString();
    item.weight = q.value(11).toDouble();
    item.volume = q.value(12).toDouble();
    item.article = q.value(13).toString();
    item.category = q.value(14).toInt();
    item.group = q.value(15).toInt();
    q.finish();
    return item;
}

QString CataloguePrice(double unitPrice, const forms::Edit* retailCoefficient)
{
    // Going through the same function at 1.0 keeps the text in one format in both price modes.
    if (!retailCoefficient) return CataloguePrice(unitPrice, 1.0);
    const std::optional<double> coefficient = util::tryFloat(retailCoefficient->text());
    return coefficient ? CataloguePrice(unitPrice, *coefficient) : QString();
}

QString CataloguePrice(double unitPrice, double retailCoefficient)
{
    return util::fixedText(unitPrice * retailCoefficient, 8, 2);
}

void CataloguePriceEdit::show(const QString& cataloguePrice)
{
    // Kept before the edit changes, so that the edit's OnChange finds the price the program's.
    m_shown.setCaption(cataloguePrice);
    // Cleared before setText too: a change handler asking holdsUsers would otherwise still find 1
    // and take this price for the user's.
    m_shown.setTag(0);
    m_edit.setText(cataloguePrice);
}

void CataloguePriceEdit::showUsers(const QString& price)
{
    // The caption stays as it was, so the Tag alone marks the price as the user's when its amount
    // equals the program's.
    m_shown.setTag(1);
    m_edit.setText(price);
}

bool CataloguePriceEdit::holdsUsers(const QString& cataloguePrice) const
{
    if (m_shown.tag() == 1) return true;
    // A box the program left empty (no price was known) holds nobody's price.
    if (m_edit.text().isEmpty() && m_shown.caption().isEmpty()) return false;
    const QString& programs = m_shown.caption().isEmpty() ? cataloguePrice : m_shown.caption();
    const std::optional<double> value = util::tryFloat(m_edit.text());
    // Compared after formatting: beside a program price of 300.00, a typed 300 is still the
    // program's, while 310 or a text that is no number is the user's.
    return !value || util::fixedText(*value, 8, 2) != programs;
}

void CataloguePriceEdit::followMode(const QString& cataloguePrice)
{
    if (cataloguePrice.isEmpty()) return;
    // The Tag fixes the answer for later switches. With no caption yet and 100 typed, a switch to
    // a catalogue price of 120 sets it; without it, switching back to 100 would find equal prices
    // and hand the edit to the program.
    if (holdsUsers(cataloguePrice)) m_shown.setTag(1);
    else show(cataloguePrice);
}

}  // namespace db

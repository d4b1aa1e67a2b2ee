#include "orders/catalogue_store.h"

#include "forms/data_grid.h"
#include "util/error.h"

using namespace Qt::StringLiterals;

namespace orders {

using db::Base;

QString CatalogueArticle(int group, int itemId)
{
    return group == 4 ? u"N"_s + QString::number(40400 + itemId) : u"T"_s + QString::number(20100 + itemId);
}

int CatalogueMaterialCode(int itemId) { return 600000100 + itemId; }

namespace {

QVariantList itemValues(const CatalogueItem& item)
{
    return {item.name, item.price, item.cost, item.weight, item.volume, item.area, item.labour,
            item.categoryId, item.unitId, item.description, item.pdfName};
}

void checkItemTexts(db::Databases& dbs, const CatalogueItem& item)
{
    dbs.checkTextLengths(Base::TovarBase, u"AllSpisMatJob"_s, {u"NaimSpis"_s, u"DopIdStr"_s, u"PDFname"_s},
                         {item.name, item.description, item.pdfName},
                         {QString::fromUtf16(kItemNameCaption), QString::fromUtf16(kDescriptionCaption),
                          QString::fromUtf16(kDocumentCaption)});
}

void checkCategoryName(db::Databases& dbs, const QString& name)
{
    dbs.checkTextLengths(Base::TovarBase, u"SpisKateg"_s, {u"NaimKat"_s}, {name}, {QString::fromUtf16(kCategoryCaption)});
}

}  // namespace

QString AddCatalogueItem(db::Databases& dbs, int group, const CatalogueItem& item)
{
    checkItemTexts(dbs, item);
    db::Transaction transaction(dbs, Base::TovarBase);
    QSqlQuery q = dbs.exec(Base::TovarBase,
                           u"INSERT INTO AllSpisMatJob (NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, PlObshNizd,"
                           " DopIdInt, idK, idEdIz, DopIdStr, PDFname) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING idSpis"_s,
                           itemValues(item));
    if (!dbs.next(Base::TovarBase, q)) dbs.fail(Base::TovarBase, u"нет номера новой записи"_s);
    const int id = q.value(0).toInt();
    q.finish();
    const QString article = CatalogueArticle(group, id);
    dbs.exec(Base::TovarBase, u"UPDATE AllSpisMatJob SET KodMat = ?, ArtikMat = ?, ImgTov = ? WHERE idSpis = ?"_s,
             {CatalogueMaterialCode(id), article, article + u".jpg"_s, id});
    transaction.commit();
    return article;
}

void UpdateCatalogueItem(db::Databases& dbs, int itemId, const CatalogueItem& item)
{
    checkItemTexts(dbs, item);
    QVariantList values = itemValues(item);
    values << itemId;
    dbs.exec(Base::TovarBase,
             u"UPDATE AllSpisMatJob SET NaimSpis = ?, StoimZaEdin = ?, SebestZaEdin = ?, VesObh = ?, ObEmDet = ?,"
             " PlObshNizd = ?, DopIdInt = ?, idK = ?, idEdIz = ?, DopIdStr = ?, PDFname = ?,"
             " ImgTov = ArtikMat || '.jpg' WHERE idSpis = ?"_s,
             values);
}

void DeleteCatalogueItem(db::Databases& dbs, int itemId)
{
    dbs.exec(Base::TovarBase, u"DELETE FROM AllSpisMatJob WHERE idSpis = ?"_s, {itemId});
}

void AddCategory(db::Databases& dbs, int group, const QString& name)
{
    checkCategoryName(dbs, name);
    dbs.exec(Base::TovarBase, u"INSERT INTO SpisKateg (NaimKat, DopIdKat) VALUES (?, ?)"_s, {name, group});
}

void RenameCategory(db::Databases& dbs, int categoryId, const QString& name)
{
    checkCategoryName(dbs, name);
    dbs.exec(Base::TovarBase, u"UPDATE SpisKateg SET NaimKat = ? WHERE idKat = ?"_s, {name, categoryId});
}

void DeleteCategory(db::Databases& dbs, int categoryId)
{
    db::Transaction transaction(dbs, Base::TovarBase);
    dbs.exec(Base::TovarBase, u"DELETE FROM SpisKateg WHERE idKat = ?"_s, {categoryId});
    dbs.exec(Base::TovarBase, u"DELETE FROM AllSpisMatJob WHERE idK = ?"_s, {categoryId});
    transaction.commit();
}

QString ContainsPattern(const QString& text)
{
    QString escaped;
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

void FindCategories(db::Databases& dbs, forms::DataGrid& grid, int group, const QString& text)
{
    db::openGrid(dbs, Base::TovarBase, grid,
                 u"SELECT SpisKateg.* FROM SpisKateg WHERE SpisKateg.DopIdKat = ? AND SpisKateg.NaimKat LIKE ? ESCAPE '\\'"
                 " ORDER BY SpisKateg.NaimKat"_s,
                 {group, ContainsPattern(text)});
}

void FindItems(db::Databases& dbs, forms::DataGrid& grid, int categoryId, const QString& text)
{
    db::openGrid(dbs, Base::TovarBase, grid,
                 u"SELECT AllSpisMatJob.*, EdinIzmId.*, SpisKateg.*"
                 " FROM SpisKateg INNER JOIN (EdinIzmId INNER JOIN AllSpisMatJob ON EdinIzmId.id = AllSpisMatJob.idEdIz)"
                 " ON SpisKateg.idKat = AllSpisMatJob.idK"
                 " WHERE SpisKateg.idKat = ? AND AllSpisMatJob.NaimSpis LIKE ? ESCAPE '\\' ORDER BY AllSpisMatJob.NaimSpis"_s,
                 {categoryId, ContainsPattern(text)});
}

std::optional<int> CatalogueProduct(db::Databases& dbs, const QString& article, const QString& name)
{
    QSqlQuery q = article.isEmpty()
                      ? dbs.exec(Base::ViDuvo,
                                 u"SELECT id FROM stProduct WHERE COALESCE(Articul, '') = '' AND stName = ? ORDER BY id"_s, {name})
                      : dbs.exec(Base::ViDuvo, u"SELECT id FROM stProduct WHERE Articul = ? ORDER BY id"_s, {article});
    if (!dbs.next(Base::ViDuvo, q)) return std::nullopt;
    return q.value(0).toInt();
}

void MirrorCatalogue(db::Databases& dbs, int group, const std::function<void(int, int)>& progress)
{
    struct Item {
        QString article, name, unit, picture, pdf;
        double area, weight, volume;
    };
    std::vector<Item> items;
    {
        QSqlQuery q = dbs.exec(Base::TovarBase,
                               u"SELECT AllSpisMatJob.ArtikMat, AllSpisMatJob.NaimSpis, AllSpisMatJob.PlObshNizd,"
                               " AllSpisMatJob.VesObh, AllSpisMatJob.ObEmDet, AllSpisMatJob.ImgTov, AllSpisMatJob.PDFname,"
                               " EdinIzmId.NaimEd"
                               " FROM (SpisKateg INNER JOIN AllSpisMatJob ON SpisKateg.idKat = AllSpisMatJob.idK)"
                               " LEFT JOIN EdinIzmId ON EdinIzmId.id = AllSpisMatJob.idEdIz"
                               " WHERE SpisKateg.DopIdKat = ? ORDER BY AllSpisMatJob.idSpis"_s,
                               {group});
        while (dbs.next(Base::TovarBase, q)) {
            items.push_back({q.value(0).toString(), q.value(1).toString(), q.value(7).toString(), q.value(5).toString(),
                             q.value(6).toString(), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble()});
        }
    }
    const int max = static_cast<int>(items.size());
    if (progress) progress(max, 0);
    if (items.empty()) return;
    db::Transaction transaction(dbs, Base::ViDuvo);
    int done = 0;
    for (const Item& item : items) {
        const QVariantList always = {item.name, item.area, item.weight, item.weight, item.volume, item.unit, item.picture, item.pdf};
        int productId = 0;
        if (const std::optional<int> found = CatalogueProduct(dbs, item.article, item.name)) {
            productId = *found;
            QVariantList values = always;
            values << productId;
            dbs.exec(Base::ViDuvo,
                     u"UPDATE stProduct SET stName = ?, PloshadFakt = ?, VesFakt = ?, VesObh = ?, ObEmDet = ?, idEdIzm = ?,"
                     " ImageIzd = ?, PDFizd = ? WHERE id = ?"_s,
                     values);
        } else {
            QVariantList values = always;
            values << item.article << group;
            QSqlQuery added = dbs.exec(Base::ViDuvo,
                                       u"INSERT INTO stProduct (stName, PloshadFakt, VesFakt, VesObh, ObEmDet, idEdIzm, ImageIzd,"
                                       " PDFizd, Articul, TipIzdel) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"_s,
                                       values);
            if (!dbs.next(Base::ViDuvo, added)) dbs.fail(Base::ViDuvo, u"нет номера новой записи"_s);
            productId = added.value(0).toInt();
        }
        QSqlQuery stock = dbs.exec(Base::ViDuvo, u"SELECT id FROM stSklad WHERE idProduct = ?"_s, {productId});
        const bool hasStock = dbs.next(Base::ViDuvo, stock);
        stock.finish();
        if (!hasStock) dbs.exec(Base::ViDuvo, u"INSERT INTO stSklad (idProduct) VALUES (?)"_s, {productId});
        if (progress) progress(max, ++done);
    }
    transaction.commit();
}

}  // namespace orders

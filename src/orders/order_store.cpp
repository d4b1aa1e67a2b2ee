#include "orders/order_store.h"

#include "db/password.h"
#include "estimate/estimate_grid.h"
#include "estimate/table_file.h"
#include "forms/data_grid.h"
#include "orders/catalogue_store.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;

namespace orders {

namespace col = estimate::col;
using db::Base;

namespace {

// Material codes whose product names leave out the sheet thickness.
const QStringList kCodesWithoutThickness = {u"00010993"_s, u"00010994"_s, u"323213691"_s,
                                            u"404013691"_s, u"353513691"_s, u"252513691"_s};

QString cell(const forms::StringGrid& grid, int c, int r) { return grid.rowCells(r).at(c); }

// A number of a cell as the send reads it: the first "." as a comma, an empty cell 0.
double number(const forms::StringGrid& grid, int c, int r, int line)
{
    try {
        return util::commaToFloat(cell(grid, c, r));
    } catch (const util::ConversionError&) {
        throw util::Error(u"Строка %1: «%2» в столбце %3 не является числом."_s.arg(line).arg(
            util::TextExcerpt(cell(grid, c, r)), QString::number(c)));
    }
}

// A quotient as the orders database keeps it: through its general text, 15 significant digits.
double perUnit(double amount, double qty) { return util::commaToFloat(util::genText(amount / qty)); }

// The new row's counter.
int insertReturningId(db::Databases& dbs, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = dbs.exec(Base::ViDuvo, sql + u" RETURNING id"_s, values);
    if (!dbs.next(Base::ViDuvo, q)) dbs.fail(Base::ViDuvo, u"нет номера новой записи"_s);
    return q.value(0).toInt();
}

std::optional<int> firstInt(db::Databases& dbs, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = dbs.exec(Base::ViDuvo, sql, values);
    if (!dbs.next(Base::ViDuvo, q)) return std::nullopt;
    return q.value(0).toInt();
}

// A material code of a cell, read as a whole number before it reaches any statement.
qint64 materialCode(const QString& text, int line)
{
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (!ok) throw util::Error(u"Строка %1: код материала «%2» не является числом."_s.arg(line).arg(util::TextExcerpt(text)));
    return code;
}

struct Material {
    int id;
    int column;  // the estimate column that holds a row's amount of it
};

std::optional<Material> findMaterial(db::Databases& dbs, qint64 code)
{
    QSqlQuery q = dbs.exec(Base::ViDuvo, u"SELECT id, idsl FROM stMatRas WHERE KodMatRas = ? ORDER BY id"_s, {code});
    if (!dbs.next(Base::ViDuvo, q)) return std::nullopt;
    return Material{q.value(0).toInt(), q.value(1).toInt()};
}

// The material that norms use in place of this one: its recorded analogue, else itself.
int analogue(db::Databases& dbs, int materialId)
{
    return firstInt(dbs, u"SELECT AnalogKod FROM stAnalogMat WHERE idm = ? ORDER BY id"_s, {materialId}).value_or(materialId);
}

double amountIn(const forms::StringGrid& grid, int column, int r, int line)
{
    if (column < 0 || column >= grid.colCount()) {
        throw util::Error(u"Строка %1: у материала указан столбец %2, которого в таблице нет."_s.arg(line).arg(column));
    }
    return number(grid, column, r, line);
}

void addNorm(db::Databases& dbs, int productId, int materialId, double norm)
{
    dbs.exec(Base::ViDuvo, u"INSERT INTO lkProdMatRas (idProduct, idMatRas, Norma) VALUES (?, ?, ?)"_s,
             {productId, materialId, norm});
}

// A product of the orders file is known by its article and its name together: two products can share
// an article, and a later one of another name is a product of its own. A catalogue line's article is the
// catalogue's own, whose editor keeps one product of it under the item's name: it is known by the article
// alone; a catalogue item without an article by the name the catalogue gives it (not the padded product
// name), as the editor's mirror knows it (CatalogueProduct).
struct ProductKey {
    enum By { ArticleAndName, Article, CatalogueName } by;
    QString article;
    QString name;  // empty when known by the article alone
    bool operator==(const ProductKey&) const = default;
};

size_t qHash(const ProductKey& key, size_t seed = 0) { return qHashMulti(seed, static_cast<int>(key.by), key.article, key.name); }

ProductKey productKey(const QStringList& cells)
{
    const QString& article = cells.at(col::Article);
    if (!estimate::isCatalogueLine(cells)) return {ProductKey::ArticleAndName, article, ProductName(cells)};
    if (article.isEmpty()) return {ProductKey::CatalogueName, article, cells.at(col::Name)};
    return {ProductKey::Article, article, QString()};
}

// The name a product new to the orders file is written under: a catalogue item without an article
// under the catalogue's, so that the next mirror and send find it.
QString newProductName(const ProductKey& key, const QStringList& cells)
{
    return key.by == ProductKey::Article ? ProductName(cells) : key.name;
}

std::optional<int> knownProduct(db::Databases& dbs, const ProductKey& key)
{
    if (key.by != ProductKey::ArticleAndName) return CatalogueProduct(dbs, key.article, key.name);
    return firstInt(dbs, u"SELECT id FROM stProduct WHERE Articul = ? AND stName = ? ORDER BY id"_s, {key.article, key.name});
}

// Every text the order would write fits its column, or the send is refused before anything is
// written, naming the field and its size: a server refuses a longer text, SQLite would keep it.
// Returns the products already known by the rows' articles and names, which need no texts of their own.
QHash<ProductKey, std::optional<int>> checkTextLengths(db::Databases& dbs, const forms::StringGrid& grid,
                                                       const OrderHeader& header, const QString& note)
{
    QHash<ProductKey, std::optional<int>> known;
    dbs.checkTextLengths(Base::ViDuvo, u"stZakaz"_s, {u"DateTransf"_s, u"TimeTrasf"_s, u"Opisanie"_s},
                         {header.date, header.time, note}, {u"Дата"_s, u"Время"_s, u"Примечание"_s});
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (grid.rowHeight(r) <= 1) continue;
        const QStringList& cells = grid.rowCells(r);
        const int line = estimate::visibleNumber(grid, r);
        try {
            dbs.checkTextLengths(Base::ViDuvo, u"stProduct"_s, {u"Articul"_s}, {cells.at(col::Article)}, {u"Артикул"_s});
            const ProductKey key = productKey(cells);
            if (!known.contains(key)) known.insert(key, knownProduct(dbs, key));
            if (known.value(key)) continue;  // a known product is not written
            dbs.checkTextLengths(Base::ViDuvo, u"stProduct"_s,
                                 {u"stName"_s, u"idEdIzm"_s, u"ImageIzd"_s, u"PDFizd"_s},
                                 {newProductName(key, cells), cells.at(col::Unit), cells.at(col::Picture), cells.at(col::Document)},
                                 {u"Наименование изделия"_s, u"Ед. изм."_s, u"Рисунок"_s, u"Документ"_s});
        } catch (const util::Error& e) {
            throw util::Error(u"Строка %1 («%2»): %3 Заказ не отправлен."_s.arg(line).arg(
                util::TextExcerpt(cells.at(col::Name)), e.text()));
        }
    }
    return known;
}

}  // namespace

std::vector<Operator> ReadOperators(db::Databases& dbs)
{
    std::vector<Operator> result;
    QSqlQuery q = dbs.exec(Base::ViDuvo,
                           u"SELECT id, Familia, Name FROM stRabotniki WHERE idOtdel = ? AND DelRab = ? ORDER BY id"_s,
                           {3, false});
    while (dbs.next(Base::ViDuvo, q)) {
        result.push_back({q.value(0).toInt(), q.value(1).toString() + u", "_s + q.value(2).toString()});
    }
    return result;
}

bool OperatorPasswordMatches(db::Databases& dbs, int operatorId, const QString& typed)
{
    if (typed.isEmpty()) return false;
    QSqlQuery q = dbs.exec(Base::ViDuvo, u"SELECT Parol FROM stRabotniki WHERE id = ?"_s, {operatorId});
    const QString stored = dbs.next(Base::ViDuvo, q) ? q.value(0).toString() : QString();
    // The read ends before the hash is checked, which takes a while: another workstation's commit
    // waits for every reader of the orders file to go.
    q.finish();
    if (stored.isEmpty()) return false;
    // The order program keeps its employees' passwords as typed; ours are hashes.
    return db::isPasswordHash(stored) ? db::verifyPassword(stored, typed) : db::plainPasswordMatches(stored, typed);
}

QString OrderFileName(int orderId) { return u"FZLBXB"_s + QString::number(orderId) + u".ini"_s; }

int ProductKind(int code)
{
    switch (code) {
    case 10002: case 10023: case 10032: case 10033: return 1;
    case 10064: case 10065: case 10066: case 10067: case 10068: case 20100: return 3;
    case 40400: return 4;
    default: return 2;
    }
}

QString ProductName(const QStringList& rowCells)
{
    // The cells as they are stored, so that a size of control characters only counts as no size.
    QStringList cells = rowCells;
    for (QString& c : cells) c = util::WithoutControlCharacters(c);
    QString a = cells.at(col::Size1);
    QString b = cells.at(col::Size2);
    if (a.size() >= 2 && a.startsWith(u'(')) {
        a += u'-';
    } else if (!b.isEmpty()) {
        a = u'(' + a + u")-"_s;
        b = u'(' + b + u')';
    }
    const QString m = kCodesWithoutThickness.contains(cells.at(col::MaterialCode))
                          ? u' ' + cells.at(col::Material)
                          : u' ' + cells.at(col::Material) + u' ' + cells.at(col::Thickness);
    QString l;
    const QString& length = cells.at(col::Length);
    if (!length.isEmpty()) {
        try {
            util::commaToFloat(length);
            l = u"L="_s + length;
        } catch (const util::ConversionError&) {
            l = length;
        }
    }
    return cells.at(col::Name) + u' ' + a + b + m + u' ' + l;
}

void CheckOrderRows(const forms::StringGrid& grid)
{
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (!estimate::isVisibleRow(grid, r)) continue;
        const int line = estimate::visibleNumber(grid, r);
        if (number(grid, col::Quantity, r, line) <= 0) {
            throw util::Error(u"Строка %1 («%2»): количество должно быть больше нуля. Заказ не отправлен."_s.arg(line).arg(
                cell(grid, col::Name, r)));
        }
    }
}

int WriteOrder(db::Databases& dbs, const forms::StringGrid& grid, const OrderHeader& header, const QString& orderFolder,
               const std::function<void()>& advance)
{
    CheckOrderRows(grid);
    db::Transaction transaction(dbs, Base::ViDuvo);
    // The note as it is stored, without control characters: one of nothing else is no note.
    const QString typedNote = util::WithoutControlCharacters(header.note);
    QString note;
    for (const QString& line : typedNote.split(u'\n')) {
        if (!typedNote.isEmpty()) note += QString(line).remove(u'\r') + u"\r\n"_s;
    }
    QHash<ProductKey, std::optional<int>> products = checkTextLengths(dbs, grid, header, note);
    const int orderId = insertReturningId(
        dbs, u"INSERT INTO stZakaz (idClient, KodOp, DateTransf, TimeTrasf, Opisanie) VALUES (?, ?, ?, ?, ?)"_s,
        {1, header.operatorId, header.date, header.time, note});
    const QString fileName = OrderFileName(orderId);
    dbs.exec(Base::ViDuvo, u"UPDATE stZakaz SET idKartum = ? WHERE id = ?"_s, {fileName, orderId});

    if (!QDir().mkpath(orderFolder)) {
        throw util::FileError(u"Не удалось создать папку %1"_s.arg(QDir::toNativeSeparators(orderFolder)));
    }
    const QString path = QDir(orderFolder).filePath(fileName);
    // The file belongs to the order: it goes again when the order is not written whole.
    struct FileGuard {
        QString path;
        bool keep = false;
        ~FileGuard()
        {
            if (!keep) QFile::remove(path);
        }
    } file{path};
    estimate::SaveTableFile(grid, path);

    for (int r = grid.rowCount() - 2; r >= 1; --r) {
        if (advance) advance();
        if (grid.rowHeight(r) <= 1) continue;
        const int line = estimate::visibleNumber(grid, r);
        const QStringList& cells = grid.rowCells(r);
        const ProductKey key = productKey(cells);
        const int type = cells.at(col::ProductType).isEmpty() ? 0 : util::toInt(cells.at(col::ProductType));
        const double qty = number(grid, col::Quantity, r, line);
        // The price per piece that makes the line's "Со ск.общ.": the one the grid shows is rounded to
        // kopecks, and the quantity times it would be kopecks, or roubles, off the estimate.
        const double discounted = perUnit(number(grid, col::DiscountedTotal, r, line), qty);
        const double unitPrice = number(grid, col::UnitPrice, r, line);
        const double unitCost = number(grid, col::Cost, r, line) / qty;

        std::optional<int> productId = products.value(key);
        const bool known = productId.has_value();
        if (!known) {
            productId = insertReturningId(
                dbs,
                u"INSERT INTO stProduct (Articul, stName, PloshadFakt, VesObh, VesFakt, ObEmDet, TipIzdel, idEdIzm,"
                " ImageIzd, PDFizd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {key.article, newProductName(key, cells), perUnit(number(grid, col::AreaActual, r, line), qty),
                 perUnit(number(grid, col::TotalWeight, r, line), qty),
                 perUnit(number(grid, col::ActualWeight, r, line), qty), perUnit(number(grid, col::Volume, r, line), qty),
                 ProductKind(type), cells.at(col::Unit), cells.at(col::Picture), cells.at(col::Document)});
            products.insert(key, productId);  // a later row of the same product finds it
            // The norms of the row's own materials, one per material.
            for (int c = col::MaterialCode; c <= 40; ++c) {
                if (cells.at(c).isEmpty()) continue;
                const auto material = findMaterial(dbs, materialCode(cells.at(c), line));
                if (!material) continue;
                const int used = analogue(dbs, material->id);
                if (firstInt(dbs, u"SELECT id FROM lkProdMatRas WHERE idProduct = ? AND idMatRas = ?"_s,
                             {*productId, used})) {
                    continue;
                }
                addNorm(dbs, *productId, used, perUnit(amountIn(grid, material->column, r, line), qty));
            }
        }
        // The hidden rows above belong to this product; a known product takes nothing from them.
        while (r > 1 && grid.rowHeight(r - 1) == 0) {
            --r;
            if (advance) advance();
            const QString code = grid.rowCells(r).at(col::MaterialCode);
            if (known || code.isEmpty()) continue;
            const auto material = findMaterial(dbs, materialCode(code, line));
            if (!material) continue;
            double amount = 0;
            try {
                if (material->column < 0 || material->column >= grid.colCount()) throw util::ConversionError(QString());
                amount = util::commaToFloat(grid.rowCells(r).at(material->column));
            } catch (const util::ConversionError&) {
                amount = number(grid, col::Length, r, line) * number(grid, col::Quantity, r, line);
            }
            addNorm(dbs, *productId, analogue(dbs, material->id), perUnit(amount, qty));
        }

        const int lineId = insertReturningId(
            dbs,
            u"INSERT INTO lkZakProd (idZakaz, idProduct, Kol, Stoimost, StoimNoSkid, Sebestoim) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {orderId, *productId, qty, discounted, static_cast<double>(util::roundHalfEven(unitPrice)), unitCost});
        for (const char16_t* table : {u"stOKZakProd", u"stOtgrugProd", u"stBron"}) {
            dbs.exec(Base::ViDuvo, u"INSERT INTO %1 (idZakProd) VALUES (?)"_s.arg(QString::fromUtf16(table)), {lineId});
        }
        QSqlQuery materials = dbs.exec(
            Base::ViDuvo, u"SELECT idMatRas FROM lkProdMatRas WHERE idProduct = ? GROUP BY idMatRas ORDER BY idMatRas"_s,
            {*productId});
        QVariantList reserved;
        while (dbs.next(Base::ViDuvo, materials)) reserved << materials.value(0);
        materials.finish();
        for (const QVariant& m : reserved) {
            dbs.exec(Base::ViDuvo, u"INSERT INTO BronMaterial (idMRas, idZakProd) VALUES (?, ?)"_s, {m, lineId});
        }
        if (!firstInt(dbs, u"SELECT id FROM stSklad WHERE idProduct = ?"_s, {*productId})) {
            dbs.exec(Base::ViDuvo, u"INSERT INTO stSklad (idProduct) VALUES (?)"_s, {*productId});
        }
    }
    transaction.commit();
    file.keep = true;
    return orderId;
}

void DeleteOrderCascade(db::Databases& dbs, int orderId, const std::function<void(int, int)>& progress)
{
    db::Transaction transaction(dbs, Base::ViDuvo);
    if (!firstInt(dbs, u"SELECT id FROM stZakaz WHERE id = ?"_s, {orderId})) {
        throw util::Error(u"Заказ уже удален."_s);
    }
    dbs.exec(Base::ViDuvo, u"DELETE FROM stZakaz WHERE id = ?"_s, {orderId});
    QSqlQuery lines = dbs.exec(Base::ViDuvo, u"SELECT id FROM lkZakProd WHERE idZakaz = ? ORDER BY id"_s, {orderId});
    QVariantList ids;
    while (dbs.next(Base::ViDuvo, lines)) ids << lines.value(0);
    lines.finish();
    const int max = 3 * static_cast<int>(ids.size());
    int done = 0;
    if (progress && !ids.isEmpty()) progress(max, done);
    done += static_cast<int>(ids.size());
    if (progress && !ids.isEmpty()) progress(max, done);
    dbs.exec(Base::ViDuvo, u"DELETE FROM lkZakProd WHERE idZakaz = ?"_s, {orderId});
    done += static_cast<int>(ids.size());
    if (progress && !ids.isEmpty()) progress(max, done);
    for (const QVariant& id : ids) {
        for (const char16_t* table : {u"stBron", u"stOKZakProd", u"stOtgrugProd"}) {
            dbs.exec(Base::ViDuvo, u"DELETE FROM %1 WHERE idZakProd = ?"_s.arg(QString::fromUtf16(table)), {id});
        }
        // The reserved material goes back to stock.
        QSqlQuery reserved = dbs.exec(
            Base::ViDuvo, u"SELECT idMRas, Kol FROM BronMaterial WHERE idZakProd = ? ORDER BY id"_s, {id});
        std::vector<std::pair<QVariant, double>> back;
        while (dbs.next(Base::ViDuvo, reserved)) {
            if (reserved.value(1).toDouble() > 0) back.emplace_back(reserved.value(0), reserved.value(1).toDouble());
        }
        reserved.finish();
        for (const auto& [material, amount] : back) {
            dbs.exec(Base::ViDuvo, u"UPDATE stMatRas SET KolSkMat = KolSkMat + ? WHERE id = ?"_s, {amount, material});
        }
        dbs.exec(Base::ViDuvo, u"DELETE FROM BronMaterial WHERE idZakProd = ?"_s, {id});
        if (progress) progress(max, ++done);
    }
    transaction.commit();
}

const QStringList OrdersListLayout = {
    u"№ Заказа"_s, u"-1"_s, u""_s,  u"№ Счета"_s, u"-1"_s, u""_s,   u"Заказчик"_s, u"-1"_s, u""_s,
    u"Дата"_s,     u"-1"_s, u""_s,  u"Время"_s,   u"0"_s,  u""_s,   u"Оператор"_s, u"-1"_s, u""_s,
    u"Примечание"_s, u"-1"_s, u""_s, u"Ид зак"_s, u"0"_s,  u""_s,   u"Отправ"_s,   u"0"_s,  u""_s,
    u"Закрыт"_s,   u"0"_s,  u""_s,
};

const QStringList OrderLinesLayout = {
    u"Наименование"_s, u"-1"_s, u""_s,     u"Колич."_s, u"-1"_s, u"0.##"_s,     u"Ед."_s,        u"-1"_s, u""_s,
    u"1 ед. руб."_s,   u"-1"_s, u"0.00"_s, u"Общ. руб."_s, u"-1"_s, u"0.00"_s,  u"N Заказа"_s,   u"-1"_s, u""_s,
    u"N Счета"_s,      u"-1"_s, u""_s,     u"Заказчик"_s, u"-1"_s, u""_s,       u"id"_s,         u"0"_s,  u""_s,
    u"КодОпер"_s,      u"0"_s,  u""_s,     u"Отправ"_s, u"0"_s,  u""_s,         u"ид закпрод"_s, u"0"_s,  u""_s,
    u"ИдПрод"_s,       u"0"_s,  u""_s,     u"Внутр"_s,  u"0"_s,  u""_s,         u"На складе всего"_s, u"-1"_s, u"0.##"_s,
    u"Ед."_s,          u"0"_s,  u""_s,     u"Тип Изд"_s, u"0"_s, u""_s,         u"Bron"_s,       u"0"_s,  u"0.##"_s,
    u"исх.кол"_s,      u"0"_s,  u"0.##"_s, u"idClient"_s, u"0"_s, u""_s,        u"Закрытый"_s,   u"0"_s,  u""_s,
    u"Отгруж"_s,       u"0"_s,  u""_s,     u"Артикул"_s, u"0"_s, u""_s,         u"Выпол"_s,      u"0"_s,  u""_s,
    u"Копия"_s,        u"0"_s,  u""_s,     u"Artic"_s,  u"0"_s,  u""_s,
};

void OpenUnprocessedOrders(db::Databases& dbs, forms::DataGrid& grid)
{
    db::openGrid(dbs, Base::ViDuvo, grid,
                 u"SELECT stZakaz.Number, stZakaz.Schet, stClient.stName, stZakaz.DateZak, stZakaz.TimeZak,"
                 " stRabotniki.Familia || ', ' || stRabotniki.Name AS Operat, stZakaz.Opisanie, stZakaz.id AS id,"
                 " stZakaz.StatOtpr, stZakaz.CloseZak"
                 " FROM stRabotniki INNER JOIN (stClient INNER JOIN stZakaz ON stClient.id = stZakaz.idClient)"
                 " ON stRabotniki.id = stZakaz.KodOp"
                 " WHERE stZakaz.StatOform = ? AND stZakaz.CloseZak = ? ORDER BY stZakaz.id"_s,
                 {false, false});
}

void OpenOrderLines(db::Databases& dbs, forms::DataGrid& grid, int orderId, LineQuantity variant)
{
    QString q = u"lkZakProd.Kol"_s;
    QString c;
    if (variant == LineQuantity::ToProduce) {
        q = u"lkZakProd.Kol - stOKZakProd.Kol - stBron.Kol"_s;
        c = u" AND (lkZakProd.Kol - stOKZakProd.Kol - stBron.Kol) > 0"_s;
    } else if (variant == LineQuantity::ToShip) {
        q = u"stOKZakProd.Kol + stBron.Kol - stOtgrugProd.Kol"_s;
        c = u" AND (stOKZakProd.Kol + stBron.Kol - stOtgrugProd.Kol) > 0"_s;
    }
    const QString reserved = u"(SELECT SUM(b.Kol) FROM lkZakProd l2 INNER JOIN stBron b ON l2.id = b.idZakProd"
                             " WHERE l2.idProduct = stProduct.id)"_s;
    db::openGrid(
        dbs, Base::ViDuvo, grid,
        u"SELECT stProduct.stName, "_s + q + u" AS KolObsh, stProduct.idEdIzm, lkZakProd.Stoimost, lkZakProd.Stoimost * ("_s
            + q + u") AS StoimObsh, stZakaz.Number, stZakaz.Schet, stClient.stName, stZakaz.id,"
                  " stZakaz.KodOp, stZakaz.StatOtpr, lkZakProd.id, stProduct.id, stZakaz.isVnutr,"
                  " stSklad.kol - COALESCE("_s
            + reserved
            + u", 0) AS NaSklade, stProduct.idEdIzm, stProduct.TipIzdel, stBron.Kol AS KolBron, lkZakProd.Kol AS IshKol,"
              " stClient.id AS IdClZak, stZakaz.CloseZak, stOtgrugProd.Kol AS KolOtgr, stProduct.Articul,"
              " stOKZakProd.Kol AS GotKol, stProduct.NormTime, stProduct.Articul"
              " FROM ((((stClient INNER JOIN (stZakaz INNER JOIN (stProduct INNER JOIN lkZakProd"
              " ON stProduct.id = lkZakProd.idProduct) ON stZakaz.id = lkZakProd.idZakaz) ON stClient.id = stZakaz.idClient)"
              " INNER JOIN stOKZakProd ON lkZakProd.id = stOKZakProd.idZakProd)"
              " INNER JOIN stOtgrugProd ON lkZakProd.id = stOtgrugProd.idZakProd)"
              " INNER JOIN stSklad ON stProduct.id = stSklad.idProduct)"
              " INNER JOIN stBron ON lkZakProd.id = stBron.idZakProd"
              " WHERE stZakaz.id = ?"_s
            + c + u" ORDER BY lkZakProd.id"_s,
        {orderId});
}

QString OrderFileOf(db::Databases& dbs, int orderId)
{
    QSqlQuery q = dbs.exec(Base::ViDuvo, u"SELECT idKartum FROM stZakaz WHERE id = ?"_s, {orderId});
    return dbs.next(Base::ViDuvo, q) ? q.value(0).toString() : QString();
}

}  // namespace orders

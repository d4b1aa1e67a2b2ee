/*
 * Looks up bans, price coefficients and labour costs in KofBase for a product or category id that
 * arrives as text. Each lookup converts the id to an integer, binds it to a prepared statement,
 * reads the first column of the first row and finishes the query before its result is used. Sizes
 * pass through sizeValue before they are compared with the range bounds. What a missing row gives
 * differs: a ban, the neutral coefficient 1.0, or a labour cost of 0.
 */
#include "db/pricing.h"

#include "util/error.h"
#include "util/numbers.h"

#include <QVariant>

namespace db {

namespace {

// Sizes are compared as numbers; the bound is cast so that a server types the parameter as a
// fraction even though the bounds are integer columns.
const QString kBanSql = QStringLiteral("SELECT Zapret FROM TabZapretIzdel WHERE id = ?");
// The %1 is filled with a table name below, while the question marks stay for binding. ORDER BY id
// settles which row is read when ranges share a bound: a size of 500 lies in both 100 to 500 and
// 500 to 900, and the row with the lower id is taken.
const QString kCoefficientSql = QStringLiteral(
    "SELECT KofStoim FROM %1 WHERE idIzd = ? AND RazmOt <= CAST(? AS DOUBLE PRECISION)"
    " AND RazmDo >= CAST(? AS DOUBLE PRECISION) ORDER BY id");
// Built from kCoefficientSql, so these three must stay below it: constants of one source file are
// initialised in the order they are written.
const QString kGalvanisedSql = kCoefficientSql.arg(QStringLiteral("KofAllIzd"));
const QString kStainlessSql = kCoefficientSql.arg(QStringLiteral("KofAllIzdNerg"));
const QString kSteelSql = kCoefficientSql.arg(QStringLiteral("KofAllIzdStal"));
const QString kLabourRateSql = QStringLiteral("SELECT StoimFotM2 FROM KategFot WHERE id = ?");
const QString kLabourCoefficientSql = QStringLiteral(
    "SELECT KofFot FROM KofFotKateg WHERE id = ? AND RazmOt <= CAST(? AS DOUBLE PRECISION)"
    " AND RazmDo >= CAST(? AS DOUBLE PRECISION) ORDER BY idKof");

// The first column of the first row, or `none` when there is no row. A missing value reads as 0.
double firstValue(Databases& dbs, QSqlQuery& q, double none)
{
    dbs.run(Base::KofBase, q);
    const double value = dbs.next(Base::KofBase, q) ? q.value(0).toDouble() : none;
    q.finish();
    return value;
}

double rangeValue(Databases& dbs, const QString& sql, int id, double size, double none)
{
    QSqlQuery& q = dbs.prepared(Base::KofBase, sql);
    const double s = sizeValue(size);
    q.bindValue(0, id);
    q.bindValue(1, s);
    q.bindValue(2, s);
    return firstValue(dbs, q, none);
}

double coefficient(Databases& dbs, const QString& sql, const QString& productId, double size)
{
    return rangeValue(dbs, sql, idValue(dbs, productId), size, 1.0);
}

}  // namespace

int idValue(Databases& dbs, const QString& id)
{
    // The catch relies on dbs.fail throwing, since there is no id to return after it.
    try {
        return util::toInt(id);
    } catch (const util::ConversionError&) {
        dbs.fail(Base::KofBase, QStringLiteral("код \"%1\" не является числом").arg(id));
    }
}

double sizeValue(double size)
{
    // The way through text drops binary noise past the fifteenth digit: 0.1 + 0.2 becomes 0.3, so
    // a size computed that way still meets a bound of 0.3.
    return util::toFloat(util::genText(size));
}

bool IsProductBanned(Databases& dbs, const QString& productId)
{
    const int id = idValue(dbs, productId);
    QSqlQuery& q = dbs.prepared(Base::KofBase, kBanSql);
    q.bindValue(0, id);
    dbs.run(Base::KofBase, q);
    const bool banned = dbs.next(Base::KofBase, q) ? q.value(0).toBool() : true;
    q.finish();
    return banned;
}

double PriceCoefficient(Databases& dbs, const QString& productId, double size)
{
    return coefficient(dbs, kGalvanisedSql, productId, size);
}

double StainlessPriceCoefficient(Databases& dbs, const QString& productId, double size)
{
    return coefficient(dbs, kStainlessSql, productId, size);
}

double SteelPriceCoefficient(Databases& dbs, const QString& productId, double size)
{
    return coefficient(dbs, kSteelSql, productId, size);
}

double LabourCostExact(Databases& dbs, const QString& category, double size, double factor1, double factor2)
{
    const int id = idValue(dbs, category);
    QSqlQuery& rateQuery = dbs.prepared(Base::KofBase, kLabourRateSql);
    rateQuery.bindValue(0, id);
    // The rate is a whole number of roubles per square metre.
    const double rate = static_cast<double>(util::roundHalfEven(firstValue(dbs, rateQuery, 0)));
    const double k = rangeValue(dbs, kLabourCoefficientSql, id, size, 0);
    // With a rate of 250.4 read as 250, a coefficient of 1.2, factor1 of 2 and factor2 of 1 the
    // cost is 600. A missing rate or range puts a 0 into the product and so makes the whole cost
    // 0.
    return factor1 * rate * k * factor2;
}

int LabourCost(Databases& dbs, const QString& category, double size, double factor1, double factor2)
{
    return util::roundedInt(LabourCostExact(dbs, category, size, factor1, factor2));
}

}  // namespace db

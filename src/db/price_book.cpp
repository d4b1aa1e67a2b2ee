#include "db/price_book.h"

#include "db/databases.h"
#include "db/pricing.h"
#include "util/numbers.h"

#include <QVariant>
#include <limits>

namespace db {

namespace {

// The tables the book holds, and how each is read, in the order their lookups take rows (the first
// range that holds a size wins).
struct TableRead {
    const char* table;
    const char* query;  // %1 is the table
};
constexpr TableRead kTables[] = {
    {"TabZapretIzdel", "SELECT id, Zapret FROM %1"},
    {"KofAllIzd", "SELECT idIzd, RazmOt, RazmDo, KofStoim FROM %1 ORDER BY id"},
    {"KofAllIzdNerg", "SELECT idIzd, RazmOt, RazmDo, KofStoim FROM %1 ORDER BY id"},
    {"KofAllIzdStal", "SELECT idIzd, RazmOt, RazmDo, KofStoim FROM %1 ORDER BY id"},
    {"KategFot", "SELECT id, StoimFotM2 FROM %1"},
    {"KofFotKateg", "SELECT id, RazmOt, RazmDo, KofFot FROM %1 ORDER BY idKof"},
};

QString tableSql(int table)
{
    const TableRead& t = kTables[table];
    return QString::fromLatin1(t.query).arg(QLatin1StringView(t.table));
}

// What changes whenever another connection commits a change to the tables above. SQLite counts the
// commits to the file in its header; where that cannot be read, the commits of other connections. On
// a server, every table's row count and the sum of the transactions that wrote its rows: an insert or
// delete changes the count, an update puts a new transaction in place of an older one (also when
// transactions commit out of order). The server's snapshot would move with every write anywhere on
// it, so each order sent from any workstation would make every workstation read the tables again. A
// table that is gone counts as a change and fails only the lookups that need it.
const QString kDataVersionSql = QStringLiteral("PRAGMA data_version");
const QString kServerSignatureSql = [] {
    QStringList parts;
    for (const TableRead& t : kTables) {
        parts << QStringLiteral("CASE WHEN to_regclass('%1') IS NULL THEN '-' ELSE CAST(query_to_xml("
                                "'SELECT COUNT(*) AS n, SUM(CAST(CAST(xmin AS TEXT) AS BIGINT)) AS s FROM %1', "
                                "false, false, '') AS TEXT) END")
                     .arg(QLatin1StringView(t.table));
    }
    return QStringLiteral("SELECT ") + parts.join(QStringLiteral(" || ")) + QStringLiteral(" AS signature");
}();

// A range bound as the database compares it with a number: a missing one holds nothing, a text
// (SQLite keeps what does not read as a number) sorts above every number.
double bound(const QVariant& v)
{
    if (v.isNull()) return std::numeric_limits<double>::quiet_NaN();
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        return std::numeric_limits<double>::infinity();
    }
    return v.toDouble();
}

}  // namespace

PriceBook::PriceBook(Databases& dbs) : m_dbs(dbs) {}

void PriceBook::renew()
{
    // This program's own writes count at once; those of other connections from the next command.
    if (!m_recheck && m_dbs.writes(Base::KofBase) == m_writes) return;
    QString version;
    if (const std::optional<std::uint32_t> counter = m_dbs.fileChangeCounter(Base::KofBase)) {
        // The file's own count of commits: no statement and no lock before every press.
        version = QStringLiteral("file %1").arg(*counter);
    } else {
        QSqlQuery& q = m_dbs.prepared(Base::KofBase, m_dbs.settings().embedded() ? kDataVersionSql : kServerSignatureSql);
        m_dbs.run(Base::KofBase, q);
        version = m_dbs.next(Base::KofBase, q) ? q.value(0).toString() : QString();
        q.finish();
    }
    const std::uint64_t writes = m_dbs.writes(Base::KofBase);
    if (version != m_dataVersion || writes != m_writes) {
        for (bool& loaded : m_loaded) loaded = false;
        m_dataVersion = version;
        m_writes = writes;
    }
    m_recheck = false;
}

void PriceBook::load(Table table)
{
    renew();
    if (m_loaded[table]) return;
    QSqlQuery q = m_dbs.exec(Base::KofBase, tableSql(table));
    switch (table) {
    case Bans:
        m_bans.clear();
        while (m_dbs.next(Base::KofBase, q)) m_bans.insert(q.value(0).toInt(), q.value(1).toBool());
        break;
    case LabourRates:
        m_labourRates.clear();
        while (m_dbs.next(Base::KofBase, q)) m_labourRates.insert(q.value(0).toInt(), q.value(1).toDouble());
        break;
    default: {
        Ranges& ranges = table == LabourRanges ? m_labourRanges : m_coefficients[table - Galvanised];
        ranges.clear();
        while (m_dbs.next(Base::KofBase, q)) {
            ranges[q.value(0).toInt()].push_back({bound(q.value(1)), bound(q.value(2)), q.value(3).toDouble()});
        }
    }
    }
    m_loaded[table] = true;
}

std::optional<double> PriceBook::inRange(const Ranges& ranges, int id, double size)
{
    const auto it = ranges.constFind(id);
    if (it == ranges.cend()) return std::nullopt;
    const double s = sizeValue(size);
    for (const Range& r : *it) {
        if (r.from <= s && r.to >= s) return r.value;
    }
    return std::nullopt;
}

bool PriceBook::isProductBanned(const QString& productId)
{
    const int id = idValue(m_dbs, productId);
    load(Bans);
    return m_bans.value(id, true);
}

double PriceBook::priceCoefficient(Coefficients table, const QString& productId, double size)
{
    const int id = idValue(m_dbs, productId);
    const int t = static_cast<int>(table);
    load(static_cast<Table>(Galvanised + t));
    return inRange(m_coefficients[t], id, size).value_or(1.0);
}

double PriceBook::labourCostExact(const QString& category, double size, double factor1, double factor2)
{
    const int id = idValue(m_dbs, category);
    load(LabourRates);
    // The rate is a whole number of roubles per square metre.
    const double rate = static_cast<double>(util::roundHalfEven(m_labourRates.value(id, 0)));
    load(LabourRanges);
    const double k = inRange(m_labourRanges, id, size).value_or(0);
    return factor1 * rate * k * factor2;
}

int PriceBook::labourCost(const QString& category, double size, double factor1, double factor2)
{
    return util::roundedInt(labourCostExact(category, size, factor1, factor2));
}

}  // namespace db

#pragma once

#include "db/connection_settings.h"
#include "util/error.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

struct sqlite3_file;

namespace forms {
class DataGrid;
}

namespace db {

class PriceBook;

// What the databases throw when a database refuses or fails a statement (a lock that another
// workstation held past the wait among them), or is not open; the message names the database. A
// transaction that it ends has written nothing.
class DatabaseError : public util::Error {
public:
    using util::Error::Error;
};

// The connections to ViDuvo, TovarBase and KofBase, opened once when the main window is first shown
// and kept for the life of the program. Opening never throws: a database that cannot be opened is
// only recorded (isOpen false, openError why); whatever later uses it fails with a message that
// names it. With the embedded driver a database file that is missing is created from its script
// Data\sql\<name>.sql (an empty file of 0 bytes counts as missing); a file that exists is never touched.
class Databases {
public:
    // Reads Data\dbconnect.inf under programFolder and opens ViDuvo, TovarBase and KofBase in that order.
    explicit Databases(const QString& programFolder);
    ~Databases();
    Databases(const Databases&) = delete;
    Databases& operator=(const Databases&) = delete;

    bool isOpen(Base base) const { return conn(base).open; }
    // Why the database is not open; empty when it is.
    const QString& openError(Base base) const { return conn(base).error; }
    const ConnectionSettings& settings() const { return m_settings; }

    // Runs one statement with the values bound to its '?' placeholders in order and returns the
    // query before its first row. A text value is bound without its control characters but tab and
    // line breaks (util::WithoutControlCharacters), so that every engine stores the same text. The
    // query must be gone before this object is.
    QSqlQuery exec(Base base, const QString& sql, const QVariantList& values = {});

    // A statement prepared once and kept for the life of the connection (the lookups that every
    // calculation makes). Bind its values, then run() it; finish() it after reading.
    QSqlQuery& prepared(Base base, const QString& sql);
    void run(Base base, QSqlQuery& query);
    // Moves to the next row; false at the end. A failure while reading throws.
    bool next(Base base, QSqlQuery& query);

    // The number of characters a text column holds (its VARCHAR size), read from the database's own
    // schema the first time; 0 for a column without a limit.
    int textLimit(Base base, const QString& table, const QString& column);
    // Refuses (util::Error naming the field and its size) a text longer than its column holds (as exec
    // binds it, without control characters), before anything is written, so that SQLite, which would
    // store it, and a server, which would refuse it, answer alike. The values are given by column name; the message names the field by its
    // name in `shown` where given (a grid's title), else by the column's.
    void checkTextLengths(Base base, const QString& table, const QStringList& columns, const QVariantList& values,
                          const QStringList& shown = {});

    // How many statements that change data (any that returns no rows) ran on the base through this
    // object, so that what is kept in memory knows it is out of date.
    std::uint64_t writes(Base base) const { return conn(base).writes; }
    // SQLite's count of the commits to the base's file, from any connection (its header's change
    // counter), read without a statement or a lock. Empty where it cannot be read so: a server, a
    // file in WAL mode (commits there leave the counter as it is), a database in memory.
    std::optional<std::uint32_t> fileChangeCounter(Base base) const;

    // The price coefficients, labour costs and product bans of KofBase as the calculators read them.
    PriceBook& priceBook();

    // A transaction on the base: what runs between begin and commit lands whole or not at all. Each
    // throws util::Error naming the base when the database refuses; rollback never throws. On an
    // SQLite file begin takes the write lock at once, waiting a bounded time for other writers.
    void begin(Base base);
    void commit(Base base);
    void rollback(Base base) noexcept;

    // How many statements this object has run, for the benchmarks that count a command's statements.
    std::uint64_t statementsRun() const { return m_statementsRun; }

    // Throws DatabaseError "Ошибка базы данных <name>: <detail>".
    [[noreturn]] void fail(Base base, const QString& detail) const;

private:
    struct Connection {
        QString name;  // the QSqlDatabase connection name, unique in the process
        bool open = false;
        QString error;
        std::unordered_map<QString, std::unique_ptr<QSqlQuery>> prepared;
        std::unordered_map<QString, int> textLimits;  // by "table.column", lower case
        std::uint64_t writes = 0;
        sqlite3_file* file = nullptr;  // SQLite's own handle of the file, while the connection is open
    };
    const Connection& conn(Base b) const { return m_connections[static_cast<size_t>(b)]; }
    Connection& conn(Base b) { return m_connections[static_cast<size_t>(b)]; }
    void openBase(Base base, const QString& settingsError);
    void requireOpen(Base base) const;

    QString m_dataFolder;
    ConnectionSettings m_settings;
    std::array<Connection, 3> m_connections;
    std::uint64_t m_statementsRun = 0;
    std::unique_ptr<PriceBook> m_priceBook;
};

// Begins a transaction on the base and rolls it back when it goes uncommitted (an error on the way).
class Transaction {
public:
    Transaction(Databases& dbs, Base base) : m_dbs(dbs), m_base(base) { dbs.begin(base); }
    ~Transaction()
    {
        if (!m_done) m_dbs.rollback(m_base);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        m_done = true;
        m_dbs.commit(m_base);
    }

private:
    Databases& m_dbs;
    Base m_base;
    bool m_done = false;
};

// Opens a data grid on the result of one statement (values bound in order), as the program's
// data-bound grids show a query. Boolean columns come back as Booleans whatever the driver stores.
void openGrid(Databases& dbs, Base base, forms::DataGrid& grid, const QString& sql, const QVariantList& values = {});

// Runs one statement (values bound in order) on the database of that name ("KofBase", letter case
// ignored) and returns its rows, each as the grid shows its values, separated by tabs; none for a
// statement without rows. Throws util::Error naming the database on failure (the scenario runner's
// "sql" line).
QStringList runStatement(Databases& dbs, const QString& databaseName, const QString& sql,
                         const QVariantList& values = {});

// What a database error box shows of an error: the server's own words, without the lines that
// quote the statement or the failing row and without the values bound to the statement (a new
// user's password hash among them).
QString ServerErrorText(const QSqlError& e, const QVariantList& boundValues);

// The statements of an SQL script: split at ';' outside quoted texts, "--" comments dropped.
QStringList splitSqlScript(const QString& script);

}  // namespace db

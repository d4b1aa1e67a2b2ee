#include "db/databases.h"

#include "db/price_book.h"
#include "forms/data_grid.h"
#include "util/error.h"
#include "util/paths.h"
#include "util/text_routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QRegularExpression>
#include <QSqlRecord>
#include <atomic>
#include <dlfcn.h>
#include <sqlite3.h>

namespace db {

namespace {

// How long a statement on an SQLite file waits for another connection's write to end.
constexpr int kBusyTimeoutMs = 10000;

// Connection names are unique in the process, so that several program instances (tests make many)
// never share a connection.
std::atomic<int> g_connectionCount{0};

// A line of a server's message that quotes the statement or the row rather than saying what went
// wrong: PostgreSQL's "DETAIL: Failing row contains (...)", its "LINE 1: EXECUTE ... ('...')" with
// the caret under it, and the context of a function (in English or in Russian).
bool quotesTheStatement(const QString& line)
{
    static const QRegularExpression re(QStringLiteral(
        "^(?:(?:DETAIL|ПОДРОБНОСТИ|CONTEXT|КОНТЕКСТ|QUERY|ЗАПРОС)\\s*:|(?:LINE|СТРОКА)\\s+\\d+\\s*:|\\^$)"));
    return re.match(line).hasMatch();
}

// SQLite's handle of the connection's main file. Only through the SQLite library the driver itself
// loaded: a driver with a copy of its own gives handles that another copy cannot read, and then the
// library is not loaded and nothing is read this way.
sqlite3_file* sqliteFile(const QSqlDatabase& db)
{
    using FileControl = int (*)(sqlite3*, const char*, int, void*);
    static const FileControl fileControl = []() -> FileControl {
        void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<FileControl>(dlsym(library, "sqlite3_file_control")) : nullptr;
    }();
    const QVariant handle = db.driver()->handle();
    if (!fileControl || !handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3_file* file = nullptr;
    if (!connection || fileControl(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK) return nullptr;
    return file && file->pMethods ? file : nullptr;
}

}  // namespace

QString ServerErrorText(const QSqlError& e, const QVariantList& boundValues)
{
    QStringList kept;
    for (const QString& line : e.text().split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (!t.isEmpty() && !quotesTheStatement(t)) kept << t;
    }
    QString text = kept.join(QLatin1Char(' '));
    // A value the server quotes in its message ("invalid input syntax for type integer: "..."")
    // is left out, and so is any piece of a long one (a server may quote a hash from its second
    // character on); a short value only where it stands quoted, so that a number like 1 does not
    // take the digits out of the rest of the message.
    const QString hidden = QStringLiteral("...");
    constexpr qsizetype kPiece = 8;
    for (const QVariant& value : boundValues) {
        const QString v = value.toString();
        if (v.isEmpty()) continue;
        for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')}) text.replace(quote + v + quote, quote + hidden + quote);
        if (v.size() >= 4) text.replace(v, hidden);
        if (v.size() < kPiece) continue;
        for (qsizetype i = 0; i + kPiece <= text.size();) {
            qsizetype n = 0;
            while (i + n < text.size() && v.contains(QStringView(text).mid(i, n + 1))) ++n;
            if (n >= kPiece) {
                text.replace(i, n, hidden);
                i += hidden.size();
            } else {
                ++i;
            }
        }
    }
    return text.isEmpty() ? QStringLiteral("неизвестная ошибка") : text;
}

namespace {

QString errorText(const QSqlError& e)
{
    return ServerErrorText(e, {});
}

// The values as every statement binds them: a text without control characters but tab and line
// breaks, since a server refuses a NUL that SQLite would keep, so that both store the same text.
QVariantList storable(const QVariantList& values)
{
    QVariantList out = values;
    for (QVariant& v : out) {
        if (v.typeId() == QMetaType::QString) v = util::WithoutControlCharacters(v.toString());
    }
    return out;
}

bool isEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() == 0;
}

QString readScript(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("нет сценария создания %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

// Fills a database file that was missing or empty from its script, as one transaction under the
// file's exclusive lock: workstations that start at once on a missing file make it once (the others
// wait for the lock and then find the tables), and a failure or a crash on the way leaves the file
// empty again, which counts as missing, never half made. Nothing else ever replaces or removes the
// file, which another workstation may already hold open.
QString fillFromScript(const QSqlDatabase& db, const QString& script, const QString& scriptPath)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) return errorText(q.lastError());
    QString error;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !q.next()) {
        error = errorText(q.lastError());
    } else if (q.value(0).toInt() == 0) {
        for (const QString& statement : splitSqlScript(script)) {
            if (!q.exec(statement)) {
                error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(scriptPath), errorText(q.lastError()));
                break;
            }
        }
    }
    q.finish();
    if (error.isEmpty() && !q.exec(QStringLiteral("COMMIT"))) error = errorText(q.lastError());
    if (!error.isEmpty()) q.exec(QStringLiteral("ROLLBACK"));
    return error;
}

}  // namespace

Databases::Databases(const QString& programFolder)
{
    m_dataFolder = util::resolvePath(programFolder, QStringLiteral("Data"));
    QString settingsError;
    try {
        m_settings = readConnectionSettings(util::resolvePath(programFolder, kConnectionFile));
    } catch (const util::Error& e) {
        settingsError = e.text();
    }
    for (Base b : kBases) openBase(b, settingsError);
}

Databases::~Databases()
{
    for (Connection& c : m_connections) {
        c.prepared.clear();
        c.file = nullptr;
        if (c.name.isEmpty()) continue;
        {
            QSqlDatabase db = QSqlDatabase::database(c.name, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(c.name);
    }
}

void Databases::openBase(Base base, const QString& settingsError)
{
    Connection& c = conn(base);
    c.name = QStringLiteral("stavlo-%1-%2").arg(baseName(base)).arg(++g_connectionCount);
    if (!settingsError.isEmpty()) {
        c.error = settingsError;
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(m_settings.driver, c.name);
    if (!db.isValid()) {
        c.error = QStringLiteral("драйвер %1 недоступен").arg(m_settings.driver);
        return;
    }
    const QString& name = m_settings.name(base);
    const QString scriptPath = util::resolvePath(m_dataFolder, QStringLiteral("sql\\") + baseName(base) + QStringLiteral(".sql"));
    QString script;
    if (m_settings.embedded()) {
        const QString path = QDir::isAbsolutePath(name) ? name : util::resolvePath(m_dataFolder, name);
        // Read before opening, which makes the file: without its script no file is made.
        if (!QFileInfo::exists(path) || isEmptyFile(path)) {
            script = readScript(scriptPath, &c.error);
            if (!c.error.isEmpty()) return;
        }
        db.setDatabaseName(path);
        // Another workstation's write holds the file for a moment: every statement, from the first
        // on, waits for it the same bounded time.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    } else {
        db.setHostName(m_settings.host);
        if (m_settings.port > 0) db.setPort(m_settings.port);
        db.setDatabaseName(name);
        db.setUserName(m_settings.user);
        db.setPassword(m_settings.password);
    }
    if (!db.open()) {
        c.error = errorText(db.lastError());
        return;
    }
    if (m_settings.embedded()) {
        // SQLite opens any file lazily; reading its schema finds a file that is no database, and
        // its size one that is empty: missing, or left so by a creation cut short (SQLite takes
        // back what such a creation wrote when the file is first read again).
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) ||
            !probe.exec(QStringLiteral("PRAGMA page_count")) || !probe.next()) {
            c.error = errorText(probe.lastError());
        } else if (probe.value(0).toLongLong() == 0) {
            probe.finish();
            if (script.isEmpty()) script = readScript(scriptPath, &c.error);
            if (c.error.isEmpty()) c.error = fillFromScript(db, script, scriptPath);
        }
        probe = QSqlQuery();
        if (!c.error.isEmpty()) {
            db.close();
            return;
        }
        c.file = sqliteFile(db);
    }
    c.open = true;
}

std::optional<std::uint32_t> Databases::fileChangeCounter(Base base) const
{
    sqlite3_file* file = conn(base).file;
    if (!file || !file->pMethods) return std::nullopt;
    unsigned char header[28] = {};
    const int rc = file->pMethods->xRead(file, header, sizeof header, 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return std::nullopt;
    if (header[18] == 2 || header[19] == 2) return std::nullopt;  // WAL mode
    return std::uint32_t{header[24]} << 24 | std::uint32_t{header[25]} << 16 | std::uint32_t{header[26]} << 8 | header[27];
}

void Databases::fail(Base base, const QString& detail) const
{
    throw DatabaseError(QStringLiteral("Ошибка базы данных %1: %2").arg(baseName(base), detail));
}

void Databases::requireOpen(Base base) const
{
    if (!isOpen(base)) fail(base, QStringLiteral("база данных не открыта (%1)").arg(openError(base)));
}

void Databases::begin(Base base)
{
    requireOpen(base);
    QSqlDatabase db = QSqlDatabase::database(conn(base).name, false);
    if (m_settings.embedded()) {
        // The write lock is taken at the start, waiting (the busy timeout) while another connection
        // writes: a transaction that read first and wrote later would be refused at once when another
        // writer came between, as SQLite cannot wait there without risking a deadlock.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) fail(base, errorText(q.lastError()));
        return;
    }
    if (!db.transaction()) fail(base, errorText(db.lastError()));
}

void Databases::commit(Base base)
{
    requireOpen(base);
    QSqlDatabase db = QSqlDatabase::database(conn(base).name, false);
    if (!db.commit()) {
        const QString why = errorText(db.lastError());
        db.rollback();
        fail(base, why);
    }
    ++conn(base).writes;
}

void Databases::rollback(Base base) noexcept
{
    if (!conn(base).open) return;
    QSqlDatabase db = QSqlDatabase::database(conn(base).name, false);
    db.rollback();
    ++conn(base).writes;
}

QSqlQuery Databases::exec(Base base, const QString& sql, const QVariantList& values)
{
    requireOpen(base);
    ++m_statementsRun;
    QSqlQuery q(QSqlDatabase::database(conn(base).name, false));
    q.setForwardOnly(true);
    // A statement without values is run as it is: a server prepares only queries, not DDL.
    if (values.isEmpty()) {
        if (!q.exec(sql)) fail(base, errorText(q.lastError()));
    } else {
        if (!q.prepare(sql)) fail(base, errorText(q.lastError()));
        const QVariantList bound = storable(values);
        for (qsizetype i = 0; i < bound.size(); ++i) q.bindValue(static_cast<int>(i), bound[i]);
        if (!q.exec()) fail(base, ServerErrorText(q.lastError(), bound));
    }
    if (!q.isSelect()) ++conn(base).writes;
    return q;
}

QSqlQuery& Databases::prepared(Base base, const QString& sql)
{
    requireOpen(base);
    auto& cache = conn(base).prepared;
    if (auto it = cache.find(sql); it != cache.end()) return *it->second;
    auto q = std::make_unique<QSqlQuery>(QSqlDatabase::database(conn(base).name, false));
    q->setForwardOnly(true);
    if (!q->prepare(sql)) fail(base, errorText(q->lastError()));
    return *cache.emplace(sql, std::move(q)).first->second;
}

void Databases::run(Base base, QSqlQuery& query)
{
    ++m_statementsRun;
    if (!query.exec()) {
        const QString text = ServerErrorText(query.lastError(), query.boundValues());
        query.finish();
        fail(base, text);
    }
    if (!query.isSelect()) ++conn(base).writes;
}

PriceBook& Databases::priceBook()
{
    if (!m_priceBook) m_priceBook = std::make_unique<PriceBook>(*this);
    return *m_priceBook;
}

bool Databases::next(Base base, QSqlQuery& query)
{
    if (query.next()) return true;
    if (query.lastError().isValid()) {
        const QString text = ServerErrorText(query.lastError(), query.boundValues());
        query.finish();
        fail(base, text);
    }
    return false;
}

int Databases::textLimit(Base base, const QString& table, const QString& column)
{
    const QString key = (table + QLatin1Char('.') + column).toLower();
    auto& limits = conn(base).textLimits;
    if (auto it = limits.find(key); it != limits.end()) return it->second;
    int limit = 0;
    if (m_settings.embedded()) {
        QSqlQuery q = exec(base, QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE lower(name) = lower(?)"),
                           {table, column});
        if (next(base, q)) {
            const QString type = q.value(0).toString();
            const qsizetype open = type.indexOf(QLatin1Char('('));
            if (open >= 0) limit = type.mid(open + 1, type.indexOf(QLatin1Char(')')) - open - 1).toInt();
        }
    } else {
        QSqlQuery q = exec(base,
                           QStringLiteral("SELECT character_maximum_length FROM information_schema.columns "
                                          "WHERE table_schema = current_schema() AND table_name = lower(?) "
                                          "AND column_name = lower(?)"),
                           {table, column});
        if (next(base, q)) limit = q.value(0).toInt();
    }
    limits.emplace(key, limit);
    return limit;
}

void Databases::checkTextLengths(Base base, const QString& table, const QStringList& columns, const QVariantList& values,
                                 const QStringList& shown)
{
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i) {
        if (values[i].typeId() != QMetaType::QString) continue;
        const int limit = textLimit(base, table, columns[i]);
        if (limit > 0 && util::WithoutControlCharacters(values[i].toString()).size() > limit) {
            const QString field = i < shown.size() && !shown[i].isEmpty() ? shown[i] : columns[i];
            throw util::Error(QStringLiteral("Текст в поле «%1» длиннее %2 знаков: сократите его.").arg(field).arg(limit));
        }
    }
}

void openGrid(Databases& dbs, Base base, forms::DataGrid& grid, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = dbs.exec(base, sql, values);
    const QSqlRecord record = q.record();
    QStringList fields;
    std::vector<bool> boolean;
    for (int i = 0; i < record.count(); ++i) {
        fields << record.fieldName(i);
        boolean.push_back(record.field(i).metaType().id() == QMetaType::Bool);
    }
    std::vector<QVariantList> rows;
    while (dbs.next(base, q)) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i) {
            QVariant v = q.value(i);
            if (boolean[static_cast<size_t>(i)] && !v.isNull()) v = QVariant(v.toBool());
            row << v;
        }
        rows.push_back(std::move(row));
    }
    q.finish();
    grid.open(fields, std::move(rows));
}

QStringList runStatement(Databases& dbs, const QString& databaseName, const QString& sql, const QVariantList& values)
{
    Base base;
    if (!baseFromName(databaseName, &base)) {
        throw util::Error(QStringLiteral("Нет базы данных %1").arg(databaseName));
    }
    forms::DataGrid result(QStringLiteral("result"));
    openGrid(dbs, base, result, sql, values);
    QStringList lines;
    for (int r = 0; r < result.rowCount(); ++r) {
        QStringList cells;
        for (int f = 0; f < result.fieldCount(); ++f) cells << result.displayText(r, f);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (quoted) {
            current += c;
            if (c == QLatin1Char('\'')) quoted = false;  // a doubled quote reopens at once
        } else if (c == QLatin1Char('\'')) {
            current += c;
            quoted = true;
        } else if (c == QLatin1Char('-') && i + 1 < script.size() && script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n')) ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

}  // namespace db

#include "db/access.h"
#include "db/databases.h"
#include "db/password.h"
#include "db/pricing.h"
#include "forms/scripted_ui.h"
#include "test_support/error_text.h"
#include "test_support/temp_data_folder.h"
#include "util/error.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using db::Base;

namespace {

int count(db::Databases& dbs, Base base, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q = dbs.exec(base, sql, values);
    return q.next() ? q.value(0).toInt() : -1;
}

TEST(Databases, CreatesMissingFilesFromTheScriptsWithTheirSeeds)
{
    TempDataFolder data;
    db::Databases dbs(data.programFolder());
    for (Base b : db::kBases) {
        EXPECT_TRUE(dbs.isOpen(b)) << db::baseName(b).toStdString() << ": " << dbs.openError(b).toStdString();
        if (!onServer()) {
            EXPECT_TRUE(QFileInfo::exists(data.data(db::baseName(b) + u".sqlite"_s)));
        }
    }
    EXPECT_TRUE(QDir(data.data(QString())).entryList({u"*.tmp"_s}).isEmpty());
    // Every product id of the program may be priced; no coefficient ranges, so coefficients are 1.
    EXPECT_EQ(count(dbs, Base::KofBase, u"SELECT COUNT(*) FROM TabZapretIzdel WHERE Zapret = ?"_s, {false}), 116);
    EXPECT_EQ(count(dbs, Base::KofBase, u"SELECT MIN(id) FROM TabZapretIzdel"_s), 1);
    EXPECT_EQ(count(dbs, Base::KofBase, u"SELECT MAX(id) FROM TabZapretIzdel"_s), 116);
    EXPECT_EQ(count(dbs, Base::KofBase, u"SELECT COUNT(*) FROM KofAllIzd"_s), 0);
    EXPECT_FALSE(db::IsProductBanned(dbs, u"53"_s));
    EXPECT_EQ(db::PriceCoefficient(dbs, u"53"_s, 250), 1.0);
    // The labour categories the calculators use have a rate and a range over every size.
    for (const char* category : {"1", "5", "6", "15", "16", "17", "18", "21"}) {
        EXPECT_GT(db::LabourCost(dbs, QString::fromLatin1(category), 250, 1, 1), 0) << category;
    }
    // The first user has full rights, works in the full mode and has a hashed password.
    QSqlQuery user = dbs.exec(Base::TovarBase, u"SELECT FamName, PasParol, Dostup, Primech, idVers FROM Quemlin"_s);
    ASSERT_TRUE(user.next());
    EXPECT_EQ(user.value(0).toString(), u"Администратор"_s);
    EXPECT_TRUE(user.value(1).toString().startsWith(u"$argon2id$"_s));
    EXPECT_TRUE(db::verifyPassword(user.value(1).toString(), u"stavlo"_s));
    EXPECT_TRUE(user.value(2).toBool());
    EXPECT_EQ(user.value(3).toString(), u"Полный доступ (Может менять цены)"_s);
    EXPECT_EQ(user.value(4).toString(), u"Marvek"_s);
    EXPECT_FALSE(user.next());
    // Both rights levels have their menu rows; the limited level loses the settings menu.
    const auto full = db::MenuRights(dbs, true);
    const auto limited = db::MenuRights(dbs, false);
    ASSERT_FALSE(full.empty());
    ASSERT_FALSE(limited.empty());
    EXPECT_EQ(full.front().menuName, u"N4"_s);
    EXPECT_TRUE(full.front().visible);
    EXPECT_EQ(limited.front().menuName, u"N4"_s);
    EXPECT_FALSE(limited.front().visible);
    // No client yet: only the four rows the order program keeps for itself.
    EXPECT_EQ(count(dbs, Base::ViDuvo, u"SELECT COUNT(*) FROM stClient"_s), 4);
}

TEST(Databases, NeverOverwritesAnExistingFile)
{
    TempDataFolder data;
    {
        db::Databases dbs(data.programFolder());
        dbs.exec(Base::KofBase, u"UPDATE TabZapretIzdel SET Zapret = ? WHERE id = ?"_s, {true, 53});
        dbs.exec(Base::TovarBase, u"DELETE FROM Quemlin"_s);
    }
    db::Databases again(data.programFolder());
    EXPECT_TRUE(db::IsProductBanned(again, u"53"_s));
    EXPECT_EQ(count(again, Base::TovarBase, u"SELECT COUNT(*) FROM Quemlin"_s), 0);
}

TEST(Databases, SeveralInstancesShareTheFilesWithoutCollidingConnections)
{
    TempDataFolder data;
    db::Databases first(data.programFolder());
    db::Databases second(data.programFolder());
    first.exec(Base::KofBase, u"UPDATE TabZapretIzdel SET Zapret = ? WHERE id = ?"_s, {true, 7});
    EXPECT_TRUE(db::IsProductBanned(second, u"7"_s));
}

// A database that cannot be opened is not reported while opening; the command that uses it later
// ends with a message naming it, and the other databases work.
TEST(Databases, ADatabaseThatCannotBeOpenedFailsOnlyTheCommandsThatUseIt)
{
    if (onServer()) GTEST_SKIP() << "database files";
    TempDataFolder data;
    data.write(u"KofBase.sqlite"_s, QByteArray("this is no database, just a text file that got this name\n").repeated(40));
    QFile::remove(data.data(u"sql/TovarBase.sql"_s));
    db::Databases dbs(data.programFolder());
    EXPECT_TRUE(dbs.isOpen(Base::ViDuvo));
    EXPECT_FALSE(dbs.isOpen(Base::KofBase));
    EXPECT_FALSE(dbs.openError(Base::KofBase).isEmpty());
    // No TovarBase file and no script to make one: the goods connection flag is 0.
    EXPECT_FALSE(dbs.isOpen(Base::TovarBase));
    EXPECT_TRUE(dbs.openError(Base::TovarBase).contains(u"TovarBase.sql"_s));
    EXPECT_FALSE(QFileInfo::exists(data.data(u"TovarBase.sqlite"_s)));

    forms::ScriptedUi ui;
    bool priced = false;
    forms::runCommand(ui, [&] {
        if (db::IsProductBanned(dbs, u"53"_s)) return;
        priced = db::PriceCoefficient(dbs, u"53"_s, 250) > 0;
    });
    EXPECT_FALSE(priced);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(ui.shown()[0].message.text.startsWith(u"Ошибка базы данных KofBase: база данных не открыта"_s));
    EXPECT_TRUE(errorOf([&] { db::MenuRights(dbs, true); }).startsWith(u"Ошибка базы данных TovarBase: "_s));
    // The garbage file is left as it was.
    EXPECT_GT(QFileInfo(data.data(u"KofBase.sqlite"_s)).size(), 1000);
}

// An empty file (a copy that failed, a full disk) is no database: it is made from its script.
TEST(Databases, AnEmptyFileIsCreatedFromItsScript)
{
    if (onServer()) GTEST_SKIP() << "database files";
    TempDataFolder data;
    data.write(u"KofBase.sqlite"_s, QByteArray());
    db::Databases dbs(data.programFolder());
    ASSERT_TRUE(dbs.isOpen(Base::KofBase)) << dbs.openError(Base::KofBase).toStdString();
    EXPECT_EQ(count(dbs, Base::KofBase, u"SELECT COUNT(*) FROM TabZapretIzdel"_s), 116);
    EXPECT_GT(QFileInfo(data.data(u"KofBase.sqlite"_s)).size(), 0);
}

// A script that fails half way leaves no half-made database: the file stays empty, which counts as
// missing, and the next start makes it from a sound script.
TEST(Databases, AScriptThatFailsLeavesNoDatabaseBehind)
{
    if (onServer()) GTEST_SKIP() << "database files";
    TempDataFolder data;
    QFile::copy(data.data(u"sql/ViDuvo.sql"_s), data.data(u"sound.sql"_s));
    data.write(u"sql/ViDuvo.sql"_s, "CREATE TABLE stClient (id INTEGER PRIMARY KEY);\nINSERT INTO nowhere VALUES (1);\n");
    {
        db::Databases dbs(data.programFolder());
        EXPECT_FALSE(dbs.isOpen(Base::ViDuvo));
        EXPECT_TRUE(dbs.openError(Base::ViDuvo).contains(u"nowhere"_s)) << dbs.openError(Base::ViDuvo).toStdString();
        EXPECT_TRUE(dbs.isOpen(Base::KofBase));
    }
    for (const QFileInfo& f : QDir(data.data(QString())).entryInfoList({u"ViDuvo*"_s})) {
        EXPECT_EQ(f.size(), 0) << f.fileName().toStdString();
    }
    QFile::remove(data.data(u"sql/ViDuvo.sql"_s));
    QFile::copy(data.data(u"sound.sql"_s), data.data(u"sql/ViDuvo.sql"_s));
    db::Databases again(data.programFolder());
    ASSERT_TRUE(again.isOpen(Base::ViDuvo)) << again.openError(Base::ViDuvo).toStdString();
    EXPECT_EQ(count(again, Base::ViDuvo, u"SELECT COUNT(*) FROM stClient"_s), 4);
}

// Another program opened the missing file first (SQLite leaves it empty) and keeps its connection:
// the database is made in that very file, whose tables the other program then reads, not in a new
// file put in its place.
TEST(Databases, AnEmptyFileHeldOpenByAnotherProgramIsMadeInPlace)
{
    if (onServer()) GTEST_SKIP() << "database files";
    TempDataFolder data;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"another-program"_s);
        other.setDatabaseName(data.data(u"ViDuvo.sqlite"_s));
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(u"SELECT COUNT(*) FROM sqlite_master"_s, other).isActive());
        ASSERT_EQ(QFileInfo(data.data(u"ViDuvo.sqlite"_s)).size(), 0);
        db::Databases dbs(data.programFolder());
        ASSERT_TRUE(dbs.isOpen(Base::ViDuvo)) << dbs.openError(Base::ViDuvo).toStdString();
        dbs.exec(Base::ViDuvo, u"INSERT INTO stClient (stName) VALUES (?)"_s, {u"Новый"_s});
        QSqlQuery seen(u"SELECT COUNT(*) FROM stClient WHERE stName = 'Новый'"_s, other);
        ASSERT_TRUE(seen.next()) << seen.lastError().text().toStdString();
        EXPECT_EQ(seen.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(u"another-program"_s);
}

// A creation cut short (the workstation went off half way, leaving SQLite's journal beside a file
// already partly written): SQLite takes the writing back, and the file, empty again, is made anew.
TEST(Databases, ACreationCutShortIsMadeAgain)
{
    if (onServer()) GTEST_SKIP() << "database files";
    TempDataFolder data;
    QTemporaryDir half;
    const QString file = half.filePath(u"ViDuvo.sqlite"_s);
    {
        QSqlDatabase creating = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"cut-short"_s);
        creating.setDatabaseName(file);
        ASSERT_TRUE(creating.open());
        QSqlQuery q(creating);
        ASSERT_TRUE(q.exec(u"PRAGMA cache_size = 10"_s));
        ASSERT_TRUE(q.exec(u"BEGIN EXCLUSIVE"_s));
        ASSERT_TRUE(q.exec(u"CREATE TABLE stClient (id INTEGER PRIMARY KEY, stName TEXT)"_s));
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(q.exec(u"INSERT INTO stClient (stName) VALUES ('%1')"_s.arg(QString(2000, u'x'))));
        // The files as a crash at this moment leaves them.
        ASSERT_TRUE(QFile::copy(file, data.data(u"ViDuvo.sqlite"_s)));
        ASSERT_TRUE(QFile::copy(file + u"-journal"_s, data.data(u"ViDuvo.sqlite-journal"_s)));
        q.exec(u"ROLLBACK"_s);
    }
    QSqlDatabase::removeDatabase(u"cut-short"_s);
    ASSERT_GT(QFileInfo(data.data(u"ViDuvo.sqlite"_s)).size(), 0);
    db::Databases dbs(data.programFolder());
    ASSERT_TRUE(dbs.isOpen(Base::ViDuvo)) << dbs.openError(Base::ViDuvo).toStdString();
    EXPECT_EQ(count(dbs, Base::ViDuvo, u"SELECT COUNT(*) FROM stClient"_s), 4);
    EXPECT_EQ(count(dbs, Base::ViDuvo, u"SELECT COUNT(*) FROM stRabotniki"_s), 1);
}

TEST(Databases, ConnectionFileChoosesDriverAndFiles)
{
    if (onServer()) GTEST_SKIP() << "the embedded connection";
    TempDataFolder data;
    data.write(u"dbconnect.inf"_s,
               "; our own names\r\nDriver=QSQLITE\r\nPassword=517090\r\nkofbase = prices.db\r\nPort=\r\n");
    db::Databases dbs(data.programFolder());
    EXPECT_TRUE(dbs.isOpen(Base::KofBase));
    EXPECT_TRUE(QFileInfo::exists(data.data(u"prices.db"_s)));
    EXPECT_FALSE(QFileInfo::exists(data.data(u"KofBase.sqlite"_s)));
    EXPECT_TRUE(QFileInfo::exists(data.data(u"TovarBase.sqlite"_s)));
    EXPECT_EQ(dbs.settings().password, u"517090"_s);
}

TEST(Databases, ABadConnectionFileOpensNothingAndSaysWhy)
{
    if (onServer()) GTEST_SKIP() << "the embedded connection";
    struct Case {
        QByteArray content;
        QString why;
    };
    const std::vector<Case> cases = {
        {"Driver=QSQLITE\r\nServer=db1\r\n", u"строка 2: неизвестный параметр \"Server\""_s},
        {"Driver QSQLITE\r\n", u"строка 1: ожидается"_s},
        {"Port=five\r\n", u"строка 1: \"five\" не является номером порта"_s},
        {"Driver=NODRIVER\r\n", u"драйвер NODRIVER недоступен"_s},
    };
    for (const Case& c : cases) {
        TempDataFolder data;
        data.write(u"dbconnect.inf"_s, c.content);
        db::Databases dbs(data.programFolder());
        for (Base b : db::kBases) {
            EXPECT_FALSE(dbs.isOpen(b));
            EXPECT_TRUE(dbs.openError(b).contains(c.why)) << dbs.openError(b).toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(data.data(u"KofBase.sqlite"_s)));
    }
}

TEST(Databases, AMissingConnectionFileGivesTheEmbeddedDefaults)
{
    if (onServer()) GTEST_SKIP() << "the embedded connection";
    TempDataFolder data;
    QFile::remove(data.data(u"dbconnect.inf"_s));
    db::Databases dbs(data.programFolder());
    for (Base b : db::kBases) EXPECT_TRUE(dbs.isOpen(b));
    EXPECT_TRUE(dbs.settings().embedded());
    EXPECT_EQ(dbs.settings().password, u"517090"_s);
}

TEST(Databases, RunStatementGivesRowsAsText)
{
    TempDataFolder data;
    db::Databases dbs(data.programFolder());
    EXPECT_EQ(db::runStatement(dbs, u"kofbase"_s, u"SELECT id, NameIzdel, Zapret FROM TabZapretIzdel WHERE id IN (1, 53) ORDER BY id"_s),
              (QStringList{u"1\tОтвод прямоугольный стандартный\tFalse"_s, u"53\tФланец круглый\tFalse"_s}));
    EXPECT_EQ(db::runStatement(dbs, u"ViDuvo"_s, u"INSERT INTO stClient (id, stName, SkidkaVozd) VALUES (20, 'ООО Ромашка', 2.5)"_s),
              QStringList());
    EXPECT_EQ(db::runStatement(dbs, u"ViDuvo"_s, u"SELECT stName, SkidkaVozd, SkidkaFason FROM stClient WHERE id = 20"_s),
              QStringList{u"ООО Ромашка\t2,5\t"_s});
    EXPECT_EQ(errorOf([&] { db::runStatement(dbs, u"Orders"_s, u"SELECT 1"_s); }), u"Нет базы данных Orders"_s);
    EXPECT_TRUE(errorOf([&] { db::runStatement(dbs, u"ViDuvo"_s, u"SELECT nothing FROM nowhere"_s); })
                    .startsWith(u"Ошибка базы данных ViDuvo: "_s));
}

TEST(Databases, SplitsScriptsAtSemicolonsOutsideTextsAndDropsComments)
{
    EXPECT_EQ(db::splitSqlScript(u"-- a; comment\nCREATE TABLE t (a INTEGER); -- b;\n"
                                 "INSERT INTO t VALUES ('x;y', 'it''s; fine');\n\n;"_s),
              (QStringList{u"CREATE TABLE t (a INTEGER)"_s, u"INSERT INTO t VALUES ('x;y', 'it''s; fine')"_s}));
}

TEST(Passwords, AreStoredHashedAndVerifiedExactly)
{
    const QString hash = db::hashPassword(u"Пароль1"_s);
    EXPECT_FALSE(hash.contains(u"Пароль1"_s));
    EXPECT_NE(db::hashPassword(u"Пароль1"_s), hash);  // salted
    EXPECT_TRUE(db::verifyPassword(hash, u"Пароль1"_s));
    EXPECT_FALSE(db::verifyPassword(hash, u"пароль1"_s));
    EXPECT_FALSE(db::verifyPassword(hash, u"Пароль1 "_s));
    EXPECT_FALSE(db::verifyPassword(hash, QString()));
    // An empty stored password matches only an empty password; a text that is no hash matches nothing.
    EXPECT_TRUE(db::verifyPassword(QString(), QString()));
    EXPECT_FALSE(db::verifyPassword(QString(), u"x"_s));
    EXPECT_FALSE(db::verifyPassword(u"Пароль1"_s, u"Пароль1"_s));
}

}  // namespace

// On both engines: the tables the program appends to number their rows themselves after the seeded
// ones, a text longer than its column is refused alike before anything is written, and an error
// never quotes the values of the row that failed.
TEST(Databases, AppendedRowsGetIdsLongTextsAreRefusedAndErrorsQuoteNoValues)
{
    TempDataFolder data;
    db::Databases dbs(data.programFolder());
    const struct {
        Base base;
        const char* insert;
        QVariant value;
    } tables[] = {
        {Base::TovarBase, "INSERT INTO Quemlin (FamName) VALUES (?) RETURNING id", u"Иванов"_s},
        {Base::ViDuvo, "INSERT INTO stClient (stName) VALUES (?) RETURNING id", u"ООО Ромашка"_s},
        {Base::KofBase, "INSERT INTO KofAllIzd (idIzd) VALUES (?) RETURNING id", 53},
        {Base::KofBase, "INSERT INTO KofAllIzdNerg (idIzd) VALUES (?) RETURNING id", 53},
        {Base::KofBase, "INSERT INTO KofAllIzdStal (idIzd) VALUES (?) RETURNING id", 53},
        {Base::KofBase, "INSERT INTO KofFotKateg (id) VALUES (?) RETURNING idKof", 1},
        {Base::TovarBase, "INSERT INTO MenuDostup (idDostup, NamMenu, MenVis) VALUES (TRUE, ?, TRUE) RETURNING id", u"N4"_s},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.insert);
        int ids[2] = {0, 0};
        for (int& id : ids) {
            QSqlQuery q = dbs.exec(t.base, QString::fromUtf8(t.insert), {t.value});
            ASSERT_TRUE(q.next());
            id = q.value(0).toInt();
        }
        EXPECT_GT(ids[0], 0);
        EXPECT_GT(ids[1], ids[0]);
    }
    // The id after the seeded rows of the order program.
    EXPECT_EQ(count(dbs, Base::ViDuvo, u"SELECT MIN(id) FROM stClient WHERE stName = ?"_s, {u"ООО Ромашка"_s}), 15);

    EXPECT_EQ(dbs.textLimit(Base::TovarBase, u"Quemlin"_s, u"FamName"_s), 255);
    EXPECT_EQ(dbs.textLimit(Base::TovarBase, u"MenuDostup"_s, u"NamMenu"_s), 50);
    EXPECT_EQ(errorOf([&] {
                  dbs.checkTextLengths(Base::TovarBase, u"Quemlin"_s, {u"FamName"_s, u"Dostup"_s},
                                       {QString(256, u'я'), true});
              }),
              u"Текст в поле «FamName» длиннее 255 знаков: сократите его."_s);
    dbs.checkTextLengths(Base::TovarBase, u"Quemlin"_s, {u"FamName"_s}, {QString(255, u'я')});

    const QString error = errorOf([&] {
        dbs.exec(Base::TovarBase, u"INSERT INTO MenuDostup (id, idDostup, NamMenu, MenVis) VALUES (?, ?, ?, ?)"_s,
                 {4242, true, QVariant(QMetaType::fromType<QString>()), true});
    });
    EXPECT_TRUE(error.startsWith(u"Ошибка базы данных TovarBase: "_s)) << error.toStdString();
    EXPECT_FALSE(error.contains(u"4242"_s)) << error.toStdString();
}

// What PostgreSQL says when a bound value does not fit the column's type: the value quoted in the
// message, the statement with every bound value on the LINE below it, and the caret. The error box
// keeps what went wrong and none of the values.
TEST(Databases, ServerErrorsLoseTheStatementAndTheBoundValues)
{
    const QString hash = u"$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo"_s;
    const QVariantList values = {u"Петров"_s, hash, true, u"Полный доступ"_s, 1};
    const QString line = u"LINE 1: EXECUTE qpsqlpstmt_3 ('Петров', '"_s + hash + u"', TRUE, 'Полный доступ', 1)"_s;
    struct Case {
        QString server;
        QString shown;
    } cases[] = {
        {u"ERROR:  invalid input syntax for type integer: \""_s + hash + u"\"\n"_s + line
             + u"\n                                          ^\n(22P02)"_s,
         u"ERROR:  invalid input syntax for type integer: \"...\" (22P02) QPSQL: Unable to create query"_s},
        {u"ОШИБКА:  неверный синтаксис для типа integer: \"1\"\nСТРОКА 1: EXECUTE qpsqlpstmt_3 ('Петров')\n ^\n(22P02)"_s,
         u"ОШИБКА:  неверный синтаксис для типа integer: \"...\" (22P02) QPSQL: Unable to create query"_s},
        {u"ERROR:  JSON path error near '"_s + hash.mid(1) + u"'"_s, u"ERROR:  JSON path error near '...' QPSQL: Unable to create query"_s},
        {u"ERROR:  value too long for type character varying(1)\n(22001)"_s,
         u"ERROR:  value too long for type character varying(1) (22001) QPSQL: Unable to create query"_s},
        {u"ERROR:  duplicate key value violates unique constraint \"quemlin_pkey\"\nDETAIL:  Key (FamName)=(Петров) "
         u"already exists.\n(23505)"_s,
         u"ERROR:  duplicate key value violates unique constraint \"quemlin_pkey\" (23505) QPSQL: Unable to create query"_s},
    };
    for (const Case& c : cases) {
        const QSqlError e(u"QPSQL: Unable to create query"_s, c.server, QSqlError::StatementError);
        EXPECT_EQ(db::ServerErrorText(e, values), c.shown);
    }
}

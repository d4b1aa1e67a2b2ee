#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <atomic>

// The test command runs the database tests and the scenarios a second time against a PostgreSQL
// server that it starts itself (STAVLO_TEST_POSTGRES set, the server in libpq's PGHOST, PGPORT,
// PGUSER and PGPASSWORD). Each Data folder of a test then gets three fresh databases of its own on
// that server, made by the workshop's own set-up script, and a dbconnect.inf that names them.
inline bool onServer()
{
    return qEnvironmentVariableIsSet("STAVLO_TEST_POSTGRES");
}

// Creates the databases and writes dbconnect.inf into the Data folder; returns what went wrong
// (empty when all went well).
inline QString useServerDatabases(const QString& dataFolder)
{
    static std::atomic<int> count{0};
    const QString prefix = QStringLiteral("t%1_%2_").arg(QCoreApplication::applicationPid()).arg(++count);
    const QStringList names = {prefix + QStringLiteral("ViDuvo"), prefix + QStringLiteral("TovarBase"),
                               prefix + QStringLiteral("KofBase")};
    QProcess setup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("STAVLO_SQL_DIR"), QStringLiteral(STAVLO_TEST_DATA "/sql"));
    setup.setProcessEnvironment(env);
    setup.start(QStringLiteral("sh"), QStringList{QStringLiteral(STAVLO_TEST_DATA "/../scripts/create-postgres-databases.sh")} + names);
    if (!setup.waitForFinished(120000) || setup.exitStatus() != QProcess::NormalExit || setup.exitCode() != 0) {
        return QStringLiteral("creating the databases failed: ") + QString::fromLocal8Bit(setup.readAllStandardError());
    }
    QFile f(dataFolder + QStringLiteral("/dbconnect.inf"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringLiteral("cannot write dbconnect.inf");
    const QString text = QStringLiteral("Driver=QPSQL\r\nHost=%1\r\nPort=%2\r\nUser=%3\r\nPassword=%4\r\n"
                                        "ViDuvo=%5\r\nTovarBase=%6\r\nKofBase=%7\r\n")
                             .arg(qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT"),
                                  qEnvironmentVariable("PGUSER"), qEnvironmentVariable("PGPASSWORD"), names[0],
                                  names[1], names[2]);
    f.write(text.toUtf8());
    return {};
}

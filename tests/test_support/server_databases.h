#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <atomic>

// The test command runs the database tests and the scenarios a second time against a PostgreSQL
// server that it starts itself (STAVLO_TEST_POSTGRES set, the server in libpq's PGHOST, PGPORT,
// PGUSER and PGPASSWORD), on which it has made ViDuvo, TovarBase and KofBase with the workshop's
// own set-up script. Each Data folder of a test then gets three fresh copies of those databases
// and a dbconnect.inf that names them.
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
    const QStringList templates = {QStringLiteral("ViDuvo"), QStringLiteral("TovarBase"), QStringLiteral("KofBase")};
    for (int i = 0; i < 3; ++i) {
        QProcess copy;
        copy.start(QStringLiteral("createdb"), {QStringLiteral("--template=") + templates[i], names[i]});
        if (!copy.waitForFinished(120000) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
            return QStringLiteral("creating %1 failed: ").arg(names[i]) + QString::fromLocal8Bit(copy.readAllStandardError());
        }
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

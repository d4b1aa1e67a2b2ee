#pragma once

#include "test_support/server_databases.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Copies the repository's database scripts and connection file into a Data folder, making the
// folder and its sql folder when missing. In the server pass of the test command the connection
// file names fresh databases on the server instead.
inline void copyDatabaseScripts(const QString& dataFolder)
{
    const QDir source(QStringLiteral(STAVLO_TEST_DATA));
    const QDir target(dataFolder);
    ASSERT_TRUE(target.mkpath(QStringLiteral("sql")));
    const QDir sql(source.filePath(QStringLiteral("sql")));
    for (const QString& f : sql.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(sql.filePath(f), target.filePath(QStringLiteral("sql/") + f)));
    }
    ASSERT_TRUE(QFile::copy(source.filePath(QStringLiteral("dbconnect.inf")), target.filePath(QStringLiteral("dbconnect.inf"))));
    if (onServer()) {
        ASSERT_TRUE(QFile::remove(target.filePath(QStringLiteral("dbconnect.inf"))));
        ASSERT_EQ(useServerDatabases(dataFolder), QString());
    }
}

// The settings files of the default Data folder, copied into a Data folder, as every installation
// has them (the first show reports missing ones).
inline void copySampleSettings(const QString& dataFolder)
{
    for (const char* name : {"setkos.inf", "setzak.inf", "setset.inf", "setkof.inf", "SetPrays.inf"}) {
        const QString target = dataFolder + u'/' + QLatin1String(name);
        QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/") + QLatin1String(name), target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

// A program folder in a temporary directory whose Data folder holds the repository's database
// scripts and connection file, and no database yet.
class TempDataFolder {
public:
    TempDataFolder() { copyDatabaseScripts(data(QString())); }

    QString programFolder() const { return m_dir.path() + QLatin1Char('/'); }
    QString data(const QString& relative) const { return m_dir.path() + QStringLiteral("/Data/") + relative; }

    void write(const QString& relative, const QByteArray& content) const
    {
        QFile f(data(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private:
    QTemporaryDir m_dir;
};

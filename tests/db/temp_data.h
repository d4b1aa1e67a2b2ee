#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder in a temporary directory whose Data folder holds the repository's database
// scripts and connection file, and no database yet.
class TempData {
public:
    TempData()
    {
        const QDir source(QStringLiteral(STAVLO_TEST_DATA));
        QDir(m_dir.path()).mkpath(QStringLiteral("Data/sql"));
        const QDir sql(source.filePath(QStringLiteral("sql")));
        for (const QString& f : sql.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
            EXPECT_TRUE(QFile::copy(sql.filePath(f), data(QStringLiteral("sql/") + f)));
        }
        EXPECT_TRUE(QFile::copy(source.filePath(QStringLiteral("dbconnect.inf")), data(QStringLiteral("dbconnect.inf"))));
    }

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

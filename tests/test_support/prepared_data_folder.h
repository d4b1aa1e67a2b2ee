#pragma once

#include "db/databases.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

// A program folder whose Data folder holds chosen files of the default Data folder and the databases
// already created from its scripts, made once and then copied into each test's own folder. Creating
// the databases and copying file by file cost most of a test's time; a copy of the prepared folder
// costs a few milliseconds.
//
// CTest starts every test in a process of its own, so the prepared folders are kept on disk (under
// STAVLO_TEST_CACHE, emptied at the start of each CTest run) under a key of the chosen files' names
// and contents: the first test that needs one makes it, the others copy it. A folder appears by a
// rename when it is complete, so tests running side by side never see half of one.
class PreparedDataFolder {
public:
    // `files` are paths under the default Data folder; a trailing "*" copies what matches it.
    explicit PreparedDataFolder(QStringList files) : m_files(std::move(files)) {}

    // Copies the prepared folder into `programFolder` (which exists); the copy's files are writable.
    void copyTo(const QString& programFolder) const
    {
        const QString prepared = preparedFolder();
        ASSERT_FALSE(prepared.isEmpty());
        std::error_code error;
        std::filesystem::copy(prepared.toStdString(), programFolder.toStdString(),
                              std::filesystem::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
    }

private:
    QStringList m_files;

    static QDir source() { return QDir(QStringLiteral(STAVLO_TEST_DATA)); }

    // The files to copy, relative to the Data folder, with the patterns expanded.
    QStringList expanded() const
    {
        QStringList out;
        for (const QString& f : m_files) {
            if (!f.endsWith(u'*') && !f.contains(u'*')) {
                out << f;
                continue;
            }
            const QFileInfo pattern(f);
            const QDir folder(source().filePath(pattern.path()));
            for (const QString& match : folder.entryList({pattern.fileName()}, QDir::Files, QDir::Name)) {
                out << (pattern.path() == u"." ? match : pattern.path() + u'/' + match);
            }
        }
        return out;
    }

    QString preparedFolder() const
    {
        const QStringList files = expanded();
        QCryptographicHash key(QCryptographicHash::Sha1);
        for (const QString& f : files) {
            QFile file(source().filePath(f));
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "no file " << f.toStdString() << " in the default Data folder";
                return {};
            }
            key.addData(f.toUtf8());
            key.addData(file.readAll());
        }
        const QString cache = QStringLiteral(STAVLO_TEST_CACHE);
        const QString folder = cache + u'/' + QString::fromLatin1(key.result().toHex().left(16));
        if (QFileInfo::exists(folder)) return folder;

        EXPECT_TRUE(QDir().mkpath(cache));
        QTemporaryDir making(cache + QStringLiteral("/making-XXXXXX"));
        making.setAutoRemove(true);
        const QDir data(making.path() + QStringLiteral("/Data"));
        if (!QDir().mkpath(data.filePath(QStringLiteral("Temp")))) return {};
        for (const QString& f : files) {
            const QString target = data.filePath(f);
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source().filePath(f), target)) {
                ADD_FAILURE() << "cannot copy " << f.toStdString();
                return {};
            }
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        {
            // Opening the databases creates them from their scripts.
            const db::Databases databases(making.path() + u'/');
        }
        // Another test may have made the same folder meanwhile: its folder stays, ours goes.
        if (!QDir().rename(making.path(), folder) && !QFileInfo::exists(folder)) {
            ADD_FAILURE() << "cannot keep the prepared folder " << folder.toStdString();
            return {};
        }
        return folder;
    }
};

#include "settings/registry_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>

using namespace Qt::StringLiterals;

namespace settings {

namespace {

const QString kValue = u"BrascoXLSX"_s;

std::unique_ptr<QSettings> brascoKey()
{
#ifdef Q_OS_WIN
    if (QSettings::defaultFormat() == QSettings::NativeFormat) {
        return std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\Software\\Brasco"_s, QSettings::NativeFormat);
    }
#endif
    return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope, u"Brasco"_s);
}

}  // namespace

QString readBrascoFolder()
{
    const auto key = brascoKey();
    // The key is made when missing. The registry makes it when it is opened for writing; a
    // settings file is made empty (a failure goes unreported, as reading does).
    bool registry = false;
#ifdef Q_OS_WIN
    registry = key->format() == QSettings::NativeFormat;
#endif
    if (!registry) {
        const QFileInfo file(key->fileName());
        if (!file.exists() && QDir().mkpath(file.absolutePath())) {
            QFile empty(file.absoluteFilePath());
            if (empty.open(QIODevice::WriteOnly)) empty.close();
        }
    }
    if (key->status() != QSettings::NoError) return {};
    return key->value(kValue).toString();
}

bool writeBrascoFolder(const QString& folder)
{
    const auto key = brascoKey();
    if (!key->isWritable()) return false;
    key->setValue(kValue, folder);
    key->sync();
    if (key->status() != QSettings::NoError) return false;
    // QSettings writes its file the way this Qt's QSaveFile does, which calls a write that failed on
    // a full disk a success and leaves an empty file: a file that holds a value is never empty.
#ifdef Q_OS_WIN
    if (key->format() == QSettings::NativeFormat) return true;
#endif
    const QFileInfo file(key->fileName());
    return file.isFile() && file.size() > 0;
}

}  // namespace settings

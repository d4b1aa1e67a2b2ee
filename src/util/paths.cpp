#include "util/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace util {

namespace {

QString joined(const QString& base, const QString& part)
{
    if (base.isEmpty())
        return part;
    if (base.endsWith(u'/'))
        return base + part;
    return base + u'/' + part;
}

// The entry of dir whose name equals part, preferring the exact name; empty when none. A name found
// in another letter case is remembered (while it stays there), so that a path asked for on every
// press ("Data\\Pict\\...") does not list its folders each time.
QString findEntry(const QString& dir, const QString& part)
{
    const QString lookIn = dir.isEmpty() ? QStringLiteral(".") : dir;
    if (QFileInfo::exists(joined(lookIn, part)))
        return part;
    static QMutex mutex;
    static QHash<QString, QString> found;  // "folder/name in lower case" -> the entry on disk
    const QString key = joined(lookIn, part.toLower());
    {
        QMutexLocker lock(&mutex);
        const auto it = found.constFind(key);
        if (it != found.cend()) {
            if (QFileInfo::exists(joined(lookIn, *it)))
                return *it;
            found.erase(it);
        }
    }
    const QStringList entries =
        QDir(lookIn).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
    for (const QString& entry : entries) {
        if (QString::compare(entry, part, Qt::CaseInsensitive) == 0) {
            QMutexLocker lock(&mutex);
            found.insert(key, entry);
            return entry;
        }
    }
    return {};
}

}  // namespace

QString resolvePath(const QString& folder, const QString& relativePath)
{
    // A path found is remembered while it stays there (and, when found in another letter case, while
    // no entry of the name as given appears): the calculators ask for their pictures on every press,
    // and each part looked up is a call to the file system.
    struct Found {
        QString path;
        QString asGiven;
    };
    static QMutex mutex;
    static QHash<QString, Found> resolved;
    const QString key = folder + QChar(u'\n') + relativePath;
    {
        QMutexLocker lock(&mutex);
        const auto it = resolved.constFind(key);
        if (it != resolved.cend()) {
            if (QFileInfo::exists(it->path) && (it->path == it->asGiven || !QFileInfo::exists(it->asGiven)))
                return it->path;
            resolved.erase(it);
        }
    }
    QString result = QDir::fromNativeSeparators(folder);
    // Drop trailing separators, but keep a root such as "/" or "C:/" whole.
    while (result.size() > 1 && result.endsWith(u'/') && !result.endsWith(QLatin1String(":/")))
        result.chop(1);

    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = relativePath.split(separators, Qt::SkipEmptyParts);

    bool found = true;
    QString asGiven = result;
    for (const QString& part : parts) {
        asGiven = joined(asGiven, part);
        if (found) {
            const QString entry = findEntry(result, part);
            if (entry.isEmpty()) {
                found = false;
                result = joined(result, part);
            } else {
                result = joined(result, entry);
            }
        } else {
            result = joined(result, part);
        }
    }
    if (found && !parts.isEmpty()) {
        QMutexLocker lock(&mutex);
        resolved.insert(key, {result, asGiven});
    }
    return result;
}

QString executableFolder()
{
    QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                  : QDir::currentPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

}  // namespace util

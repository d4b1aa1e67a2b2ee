#include "documents/counter_file.h"

#include "util/error.h"
#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::StringLiterals;

namespace documents {

namespace {

DocumentNumber withoutNumber(const QString& why)
{
    return {QString(), why + u" Документ создан без номера."_s};
}

}  // namespace

DocumentNumber TakeDocumentNumber(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QLockFile lock(path + u".lock"_s);
    // A lock left by a crashed program is taken over after half a minute.
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(10000)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return withoutNumber(u"Файл номеров документов занят другим рабочим местом: "_s + shown + u'.');
        case QLockFile::PermissionError:
            return withoutNumber(u"Нет прав на запись в папку "_s
                                 + QDir::toNativeSeparators(QFileInfo(path).absolutePath())
                                 + u": номер документа не выдан."_s);
        default:
            return withoutNumber(u"Не удалось занять файл номеров документов "_s + shown + u'.');
        }
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return withoutNumber(u"Не удалось прочитать номер документа из файла "_s + shown + u'.');
    const QString number = QString::fromLatin1(f.readLine()).trimmed();
    f.close();
    bool ok = false;
    const long long value = number.toLongLong(&ok);
    if (!ok || value < 0 || value >= 999999999999LL) {
        return withoutNumber(u"В файле "_s + shown + u" нет номера документа (первая строка должна быть целым числом)."_s);
    }
    try {
        util::writeFileBytes(path, QByteArray::number(value + 1) + "\r\n");
    } catch (const util::FileError&) {
        return withoutNumber(u"Не удалось записать номер документа в файл "_s + shown + u'.');
    }
    return {number, QString()};
}

}  // namespace documents

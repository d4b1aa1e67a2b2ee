#include "documents/counter_file.h"

#include "util/error.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace documents {

CounterFile::CounterFile(const QString& path) : m_path(path), m_lock(std::make_unique<QLockFile>(path + u".lock"_s))
{
    // A lock left by a crashed program is taken over after half a minute.
    m_lock->setStaleLockTime(30000);
    if (!m_lock->tryLock(10000))
        throw util::Error(u"Файл номеров документов занят другим рабочим местом: "_s + path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw util::Error(u"Не удалось прочитать номер документа из файла "_s + path);
    m_number = QString::fromLatin1(f.readLine()).trimmed();
    bool ok = false;
    m_value = m_number.toLongLong(&ok);
    if (!ok || m_value < 0 || m_value >= 999999999999LL)
        throw util::Error(u"В файле "_s + path + u" нет номера документа (первая строка должна быть целым числом)."_s);
}

CounterFile::~CounterFile() = default;

void CounterFile::advance()
{
    QSaveFile out(m_path);
    const QByteArray line = QByteArray::number(m_value + 1) + "\r\n";
    if (!out.open(QIODevice::WriteOnly) || out.write(line) != line.size() || !out.commit())
        throw util::Error(u"Не удалось записать номер документа в файл "_s + m_path);
}

}  // namespace documents

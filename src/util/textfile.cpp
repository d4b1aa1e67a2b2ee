#include "util/textfile.h"

#include "util/cp1251.h"
#include "util/disk_sync.h"
#include "util/error.h"

#include <QFile>
#include <QSaveFile>

namespace util {

namespace {

QString openError(const QString& path)
{
    return QStringLiteral("Не удалось открыть файл \"%1\"").arg(path);
}

QString readError(const QString& path)
{
    return QStringLiteral("Не удалось прочитать файл \"%1\"").arg(path);
}

QString writeError(const QString& path)
{
    return QStringLiteral("Не удалось записать файл \"%1\"").arg(path);
}

QByteArray encodeLine(const QString& line)
{
    QByteArray bytes = toCp1251(line);
    bytes.append("\r\n");
    return bytes;
}

}  // namespace

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(openError(path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(readError(path));
    return bytes;
}

QStringList readTextLines(const QString& path)
{
    const QByteArray bytes = readFileBytes(path);

    QStringList lines;
    ByteLines split(bytes);
    for (QByteArrayView line; split.next(line);)
        lines.append(fromCp1251(line));
    return lines;
}

// CR and LF are the same bytes in Windows-1251, so the split is done on bytes.
bool ByteLines::next(QByteArrayView& line)
{
    const qsizetype size = m_bytes.size();
    if (m_pos >= size)
        return false;
    const char* data = m_bytes.data();
    qsizetype i = m_pos;
    while (i < size && data[i] != '\r' && data[i] != '\n')
        ++i;
    line = m_bytes.sliced(m_pos, i - m_pos);
    if (i < size) {
        ++i;
        if (data[i - 1] == '\r' && i < size && data[i] == '\n')
            ++i;
    }
    m_pos = i;
    ++m_count;
    return true;
}

void writeTextLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        appendCp1251(bytes, line);
        bytes.append("\r\n");
    }
    writeFileBytes(path, bytes);
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(writeError(path));
    // commit() of this Qt reports success when a buffered write failed on a full disk and then puts
    // the short file in place. So the data is flushed, its size checked and synced first; any
    // failure cancels, and an uncommitted QSaveFile removes its temporary file, the target untouched.
    const bool whole = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError
                       && file.size() == bytes.size() && syncToDisk(file);
    if (!whole) {
        file.cancelWriting();
        throw FileError(writeError(path));
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        throw FileError(writeError(path));
}

void appendTextLine(const QString& path, const QString& line)
{
    QFile file(path);
    // Unbuffered: a write that fails fails here, not later when the file is closed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw FileError(writeError(path));
    const qint64 before = file.size();
    const QByteArray bytes = encodeLine(line);
    if (file.write(bytes) != bytes.size() || file.size() != before + bytes.size() || !syncToDisk(file)) {
        // Half a line is taken back, so the file stays as it was.
        file.resize(before);
        throw FileError(writeError(path));
    }
}

LineReader::LineReader(QStringList lines) : m_lines(std::move(lines)) {}

LineReader LineReader::fromFile(const QString& path)
{
    return LineReader(readTextLines(path));
}

QString LineReader::next()
{
    if (m_position >= m_lines.size())
        return {};
    return m_lines[m_position++];
}

bool LineReader::atEnd() const
{
    return m_position >= m_lines.size();
}

int LineReader::linesRead() const
{
    return static_cast<int>(m_position);
}

}  // namespace util

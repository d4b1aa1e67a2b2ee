#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace util {

// Reads a Windows-1251 text file into lines. A line ends at CR LF, LF or a lone CR;
// a last line without an ending still counts; an empty file has no lines.
// Throws FileError when the file cannot be read.
QStringList readTextLines(const QString& path);

// Writes each line followed by CR LF in Windows-1251. The text goes to a temporary
// file that replaces the target only when it is whole and on the disk (a full disk leaves the
// old file as it was). Creates no folders. Throws FileError when the file cannot be written.
void writeTextLines(const QString& path, const QStringList& lines);

// Writes the bytes through a temporary file as writeTextLines does. Throws FileError.
void writeFileBytes(const QString& path, const QByteArray& bytes);

// The whole file's bytes. Throws FileError when the file cannot be read.
QByteArray readFileBytes(const QString& path);

// Appends one line and CR LF, creating the file when it is missing (the log file). Throws
// FileError when the line cannot be written whole; the file then keeps its old length.
void appendTextLine(const QString& path, const QString& line);

// The lines of a file's bytes one at a time, split as readTextLines splits them, without copying:
// for readers of large files that decode only what they keep.
class ByteLines {
public:
    explicit ByteLines(QByteArrayView bytes) : m_bytes(bytes) {}
    // The next line without its ending; false at the end.
    bool next(QByteArrayView& line);
    // The number of lines handed out so far.
    qint64 count() const { return m_count; }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    qint64 m_count = 0;
};

// Hands out lines one at a time. Reading past the end gives empty texts, which the
// readers of settings files rely on when a file is shorter than expected.
class LineReader {
public:
    explicit LineReader(QStringList lines);
    // Throws FileError as readTextLines does.
    static LineReader fromFile(const QString& path);

    QString next();
    bool atEnd() const;
    // The number of real lines handed out so far; reads past the end are not counted.
    int linesRead() const;

private:
    QStringList m_lines;
    qsizetype m_position = 0;
};

}  // namespace util

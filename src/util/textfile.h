#pragma once

#include <QString>
#include <QStringList>

namespace util {

// Reads a Windows-1251 text file into lines. A line ends at CR LF, LF or a lone CR;
// a last line without an ending still counts; an empty file has no lines.
// Throws FileError when the file cannot be read.
QStringList readTextLines(const QString& path);

// Writes each line followed by CR LF in Windows-1251. The text goes to a temporary
// file that replaces the target only when complete. Creates no folders.
// Throws FileError when the file cannot be written.
void writeTextLines(const QString& path, const QStringList& lines);

// Appends one line and CR LF, creating the file when it is missing (the log file).
// Throws FileError when the file cannot be written.
void appendTextLine(const QString& path, const QString& line);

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

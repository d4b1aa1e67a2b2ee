#pragma once

#include "forms/string_grid.h"
#include "util/error.h"

#include <QString>
#include <QStringList>
#include <vector>

// Table files: the estimate saved as text, one cell a line, so that files written by the
// workshop's earlier program open here and the other way round.
//
//   kestum            marker
//   (three empty lines)
//   C                 column count (91)
//   R                 row count, the title row and the empty last row included
//   then for each column 1 .. C-1, for each row 1 .. R-1: the cell's text, then the row's height
//
// Windows-1251, lines ended by CR LF; column 0 and row 0 are not stored.
namespace estimate {

inline const QString kTableFileMarker = QStringLiteral("kestum");

// A table file read whole and checked; nothing of it has reached a grid yet.
struct TableFile {
    int columns = 0;  // C
    int rows = 0;     // R
    // Rows 1 .. R-1 of the file (index r - 1), each with C cells; cell 0 is empty (not stored).
    std::vector<QStringList> cells;
    std::vector<int> heights;  // of rows 1 .. R-1; the height written with the last column stands
};

// A file that is not a table file of this program, or one that is damaged.
class TableFileError : public util::Error {
public:
    enum Reason { WrongMarker, Damaged };
    TableFileError(Reason reason, const QString& path, const QString& detail);
    Reason reason() const { return m_reason; }
    const QString& path() const { return m_path; }
    // What is wrong, in words ("файл обрывается ..."); empty for a wrong marker.
    const QString& detail() const { return m_detail; }

private:
    Reason m_reason;
    QString m_path;
    QString m_detail;
};

// Reads and checks the whole file. The grid it is meant for has `columns` columns; a file of
// another column count, of fewer than 2 rows, cut short, with a height that is not a whole number
// of 0 or more, or with text in its last row is refused (TableFileError). Throws util::FileError
// when the file cannot be read.
TableFile ReadTableFile(const QString& path, int columns);

// Writes every cell of columns 1 .. ColCount-1 and rows 1 .. RowCount-1 with the row heights.
// The file is replaced only when it is written completely. A line break inside a cell, which the
// format cannot hold, is written as a blank. Throws util::FileError.
void SaveTableFile(const forms::StringGrid& grid, const QString& path);

// Replaces the grid's rows by the file's: RowCount := R, columns 1 .. C-1 and the heights of rows
// 1 .. R-1 from the file; row 0 and column 0 keep what they hold.
void LoadTableFile(forms::StringGrid& grid, const TableFile& file);

// Puts the file's rows after the estimate rows: its first row goes into the empty last row and its
// empty last row becomes the grid's.
void AppendTableFile(forms::StringGrid& grid, const TableFile& file);

// RowCount 2 and nothing numbered in row 1.
bool IsEmptyEstimate(const forms::StringGrid& grid);
// Some visible estimate row has no material code (column 32); such an estimate is not saved.
bool HasEmptyRow(const forms::StringGrid& grid);
// The first such row (a grid row), or 0 when there is none.
int FirstEmptyRow(const forms::StringGrid& grid);

}  // namespace estimate

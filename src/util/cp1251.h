#pragma once

#include <QByteArray>
#include <QString>

namespace util {

// Windows-1251, the code page of every text file the program reads and writes.
// Every UTF-16 unit becomes exactly one byte, so lengths and character positions
// agree between a text and its bytes. A character the code page lacks becomes '?'.
QByteArray toCp1251(const QString& text);

// Byte 0x98 has no character in the code page and decodes to U+FFFD.
QString fromCp1251(const QByteArray& bytes);

}  // namespace util

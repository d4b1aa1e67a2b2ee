#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace util {

// Windows-1251, the code page of every text file the program reads and writes.
// Every UTF-16 unit becomes exactly one byte, so lengths and character positions
// agree between a text and its bytes. A character the code page lacks becomes '?'.
QByteArray toCp1251(QStringView text);
// The same bytes appended to out.
void appendCp1251(QByteArray& out, QStringView text);

// Byte 0x98 has no character in the code page; it decodes to U+0098 and encodes back to 0x98, so
// a file's bytes survive being read and written again.
QString fromCp1251(QByteArrayView bytes);

}  // namespace util

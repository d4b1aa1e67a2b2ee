#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>

namespace util {

// The standard reflected CRC-32 (polynomial 0xEDB88320, as zlib and IEEE 802.3).

// The 256-entry lookup table.
const quint32* crc32Table();

// Folds bytes into crc with the lookup table. No initial value and no final complement:
// the caller sets both, so a long input can be folded in pieces.
void updateCrc32(const unsigned char* bytes, std::size_t count, quint32& crc);

// Checks a lookup table by taking the CRC of its own 1024 bytes (little-endian words),
// which for the correct table is a known constant. Guards against a damaged table.
bool crc32SelfTest(const quint32* table);

// The CRC-32 of the Windows-1251 bytes of text (0 for an empty text). Returns false and
// leaves crc as it was when the lookup table fails its self-test.
bool stringCrc32(const QString& text, quint32& crc);

// Upper-case hexadecimal without leading zeros: "0" for 0.
QString crc32Hex(quint32 crc);

namespace detail {
// stringCrc32 with a given lookup table, so a test can show what a damaged table does.
bool stringCrc32WithTable(const QString& text, quint32& crc, const quint32* table);
}  // namespace detail

}  // namespace util

#include "util/crc32.h"

#include "util/cp1251.h"

#include <array>

namespace util {

namespace {

constexpr quint32 kPolynomial = 0xEDB88320u;
constexpr quint32 kSelfTestResult = 0x6FCF9E13u;

constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (kPolynomial ^ (c >> 1)) : (c >> 1);
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kTable = makeTable();
static_assert(kTable[1] == 0x77073096u && kTable[255] == 0x2D02EF8Du);

inline void fold(const quint32* table, unsigned char b, quint32& crc)
{
    crc = table[(b ^ crc) & 0xFFu] ^ (crc >> 8);
}

}  // namespace

const quint32* crc32Table()
{
    return kTable.data();
}

void updateCrc32(const unsigned char* bytes, std::size_t count, quint32& crc)
{
    for (std::size_t i = 0; i < count; ++i)
        fold(kTable.data(), bytes[i], crc);
}

bool crc32SelfTest(const quint32* table)
{
    quint32 x = 0xFFFFFFFFu;
    // Bytes taken by shifting, so the result does not depend on the machine's byte order.
    for (std::size_t i = 0; i < 256; ++i) {
        const quint32 word = table[i];
        for (int shift = 0; shift < 32; shift += 8)
            fold(table, static_cast<unsigned char>(word >> shift), x);
    }
    return ~x == kSelfTestResult;
}

namespace {

quint32 textCrc32(const QString& text, const quint32* table)
{
    const QByteArray bytes = toCp1251(text);
    quint32 x = 0xFFFFFFFFu;
    for (const char c : bytes)
        fold(table, static_cast<unsigned char>(c), x);
    return ~x;
}

}  // namespace

bool detail::stringCrc32WithTable(const QString& text, quint32& crc, const quint32* table)
{
    if (!crc32SelfTest(table))
        return false;
    crc = textCrc32(text, table);
    return true;
}

bool stringCrc32(const QString& text, quint32& crc)
{
    // The built-in table never changes: it is tested once, not at every article code.
    static const bool sound = crc32SelfTest(kTable.data());
    if (!sound)
        return false;
    crc = textCrc32(text, kTable.data());
    return true;
}

QString crc32Hex(quint32 crc)
{
    return QString::number(crc, 16).toUpper();
}

}  // namespace util

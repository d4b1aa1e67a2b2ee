#include "util/crc32.h"

#include <QString>

#include <array>
#include <gtest/gtest.h>

namespace {

TEST(Crc32, KnownTexts)
{
    struct Case {
        const char* utf8;
        quint32 crc;
    };
    const Case cases[] = {
        {"123456789", 0xCBF43926u},  // the standard check value
        {"", 0u},
        {"Привет, №1 — «ёЁ»", 0x56E2B53Eu},  // over its Windows-1251 bytes
    };
    for (const Case& c : cases) {
        quint32 crc = 0x12345678u;
        ASSERT_TRUE(util::stringCrc32(QString::fromUtf8(c.utf8), crc)) << c.utf8;
        EXPECT_EQ(crc, c.crc) << c.utf8;
    }
}

TEST(Crc32, CyrillicTextHashesItsCp1251Bytes)
{
    const unsigned char bytes[] = {0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2};  // "Привет"
    quint32 expected = 0xFFFFFFFFu;
    util::updateCrc32(bytes, 3, expected);  // in two pieces, as a caller may fold
    util::updateCrc32(bytes + 3, 3, expected);
    expected = ~expected;

    quint32 crc = 0;
    ASSERT_TRUE(util::stringCrc32(QString::fromUtf8("Привет"), crc));
    EXPECT_EQ(crc, expected);
}

TEST(Crc32, SelfTestCatchesADamagedTable)
{
    EXPECT_TRUE(util::crc32SelfTest(util::crc32Table()));

    for (const int index : {0, 1, 128, 255}) {
        std::array<quint32, 256> damaged;
        std::copy_n(util::crc32Table(), 256, damaged.begin());
        damaged[index] ^= 0x00010000u;
        EXPECT_FALSE(util::crc32SelfTest(damaged.data())) << "entry " << index;

        quint32 crc = 0x12345678u;
        EXPECT_FALSE(util::detail::stringCrc32WithTable("123456789", crc, damaged.data()));
        EXPECT_EQ(crc, 0x12345678u) << "entry " << index;
    }
}

TEST(Crc32, Hex)
{
    EXPECT_EQ(util::crc32Hex(0x0ABCDEF0u), "ABCDEF0");
    EXPECT_EQ(util::crc32Hex(0u), "0");
    EXPECT_EQ(util::crc32Hex(0xFFFFFFFFu), "FFFFFFFF");
}

}  // namespace

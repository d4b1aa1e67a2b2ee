#include "util/text_routines.h"

#include <QString>

#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(TextRoutines, FindSubstringFrom)
{
    struct Case {
        int start;
        const char* text;
        const char* pattern;
        int expected;
    };
    const Case cases[] = {
        {1, "123+456+789", "+", 4},
        {5, "123+456+789", "+", 8},
        {9, "123+456+789", "+", 0},
        {4, "123+456+789", "+", 4},
        {1, "abcabdabc", "abd", 4},
        {1, "xbdabd", "abd", 4},  // last two characters agree, the first does not
        {1, "aaab", "aab", 2},
        {3, "abcabc", "abc", 4},
        {1, "abc", "abcd", 0},
        {1, "ABC", "abc", 0},
        {1, "отвод — врезка", "врезка", 9},
        {1, "Врезка", "врезка", 0},
        {1, "", "a", 0},
        {1, "ab", "", 0},
        {0, "ab", "a", 0},
        {50, "ab", "a", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(util::FindSubstringFrom(c.start, u(c.text), u(c.pattern)), c.expected)
            << c.start << " '" << c.text << "' '" << c.pattern << "'";
}

// Skipping ahead must never jump over a match: compare with a plain search on many small
// texts over an alphabet that mixes ASCII with Cyrillic (bytes above 0x7F).
TEST(TextRoutines, FindSubstringFromAgreesWithPlainSearch)
{
    const QString alphabet = u("abяЯ");
    std::mt19937 random(7);
    const auto randomText = [&](int maxLength) {
        QString text;
        const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
        for (int i = 0; i < length; ++i)
            text += alphabet[std::uniform_int_distribution<int>(0, alphabet.size() - 1)(random)];
        return text;
    };
    for (int n = 0; n < 3000; ++n) {
        const QString text = randomText(12);
        QString pattern = randomText(4);
        if (pattern.isEmpty())
            pattern = "a";
        for (int start = 1; start <= text.size() + 1; ++start) {
            const int expected = static_cast<int>(text.indexOf(pattern, start - 1)) + 1;
            ASSERT_EQ(util::FindSubstringFrom(start, text, pattern), expected)
                << start << " '" << text.toStdString() << "' '" << pattern.toStdString() << "'";
        }
    }
}

TEST(TextRoutines, LastPositionAndReverse)
{
    struct Case {
        const char* sub;
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"ab", "abxab", 4}, {"zz", "abxab", 0}, {"", "abc", 0},     {"abc", "abc", 1},
        {"aa", "aaa", 2},   {"abcd", "abc", 0}, {"з", "зазор", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(util::LastPosition(u(c.sub), u(c.text)), c.expected) << c.sub << " in " << c.text;

    EXPECT_EQ(util::ReverseText(u("Шов 1")), u("1 воШ"));
    EXPECT_EQ(util::ReverseText(u("a😀b")), u("b😀a"));
    EXPECT_EQ(util::ReverseText(""), "");
}

TEST(TextRoutines, Delimiters)
{
    struct Case {
        const char* text;
        const char* delimiter;
        const char* after;
        const char* before;
    };
    const Case cases[] = {
        {"a=b=c", "=", "b=c", "a"},
        {"abc", "=", "", ""},
        {"=x", "=", "x", ""},
        {"x=", "=", "", "x"},
        {"ключ: значение", ": ", "значение", "ключ"},
        {"abc", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(util::TextAfterDelimiter(u(c.text), u(c.delimiter)), u(c.after)) << c.text;
        EXPECT_EQ(util::TextBeforeDelimiter(u(c.text), u(c.delimiter)), u(c.before)) << c.text;
    }

    const QString longTail = QString(254, 'x') + "yz";
    EXPECT_EQ(util::TextAfterDelimiter("k=" + longTail, "="), QString(254, 'x') + "y");
}

TEST(TextRoutines, TextExcerptCutsLongTextsAndKeepsCharactersWhole)
{
    const QString forty(40, u'ж');
    EXPECT_EQ(util::TextExcerpt(QString()), QString());
    EXPECT_EQ(util::TextExcerpt(forty), forty);
    EXPECT_EQ(util::TextExcerpt(forty + u'x'), forty + QStringLiteral("..."));
    // A character outside the basic plane at the cut is left out whole, never halved.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(util::TextExcerpt(QString(39, u'a') + emoji + u'b'), QString(39, u'a') + QStringLiteral("..."));
}

TEST(TextRoutines, ControlCharactersButTabAndLineBreaksAreDropped)
{
    const std::pair<QString, QString> cases[] = {
        {u"До\u0000После"_s, u"ДоПосле"_s},
        {u"\u0001a\u001Fb\u007Fc\u0080d\u009F"_s, u"abcd"_s},
        {u"строка 1\r\nстрока\t2"_s, u"строка 1\r\nстрока\t2"_s},
        {u"Ёж № 5 \u00A0—"_s, u"Ёж № 5 \u00A0—"_s},
        {QString(), QString()},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(util::WithoutControlCharacters(text), kept) << text.toStdString();
}

TEST(TextRoutines, StripLeadingZeros)
{
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"}, {"000", ""}, {"0,5", ",5"}, {"100", "100"}, {"", ""}, {"a0", "a0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(util::StripLeadingZeros(text), expected) << text;
}

}  // namespace

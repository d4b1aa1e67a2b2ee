#include "util/error.h"
#include "util/numbers.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace util;
using namespace Qt::StringLiterals;

TEST(NumberTexts, IntRoundsHalfToEven)
{
    const struct { double x; const char* text; } cases[] = {
        {2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {1234.5, "1234"}, {1235.5, "1236"},
        {0.49999, "0"}, {2.51, "3"}, {-0.4, "0"}, {1e9 + 0.5, "1000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(intText(c.x), QString::fromUtf8(c.text)) << c.x;
}

TEST(NumberTexts, GeneralForm)
{
    const struct { double x; const char* text; } cases[] = {
        {0, "0"}, {1, "1"}, {-1.5, "-1,5"}, {12.3456, "12,3456"}, {0.1 + 0.2, "0,3"},
        {123456789, "123456789"}, {1.0 / 3, "0,333333333333333"}, {2.0 / 3, "0,666666666666667"},
        {999999999999999, "999999999999999"},
        {0.0001, "0,0001"}, {0.00001, "1E-5"}, {-0.000012, "-1,2E-5"}, {100, "100"}, {1520.4, "1520,4"},
    };
    for (const auto& c : cases) EXPECT_EQ(genText(c.x), QString::fromUtf8(c.text)) << c.x;
}

// No infinite, NaN or overflowed value becomes a number text: the texts and the rounding refuse it.
TEST(NumberTexts, ValuesNoCalculationCanHoldAreRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {1e15, -1e15, 9.3e18, 1e21, 1e308, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(util::isHoldable(x)) << x;
        EXPECT_THROW(intText(x), util::NumberRangeError) << x;
        EXPECT_THROW(genText(x), util::NumberRangeError) << x;
        EXPECT_THROW(fixedText(x, 8, 2), util::NumberRangeError) << x;
        EXPECT_THROW(util::roundHalfEven(x), util::NumberRangeError) << x;
    }
    EXPECT_EQ(intText(999999999999999.0), QStringLiteral("999999999999999"));
    EXPECT_EQ(fixedText(-999999999999999.0, 8, 2), QStringLiteral("-1E15"));
}

// Whole numbers for integer arithmetic: rounded or cut as asked, refused beyond their range, so a
// size or angle of ten digits never becomes an int that overflows.
TEST(NumberTexts, WholeNumbersWithinTheirRange)
{
    EXPECT_EQ(util::roundedInt(2.5), 2);
    EXPECT_EQ(util::roundedInt(-3.5), -4);
    EXPECT_EQ(util::truncatedInt(89.9), 89);
    EXPECT_EQ(util::truncatedInt(-89.9), -89);
    EXPECT_EQ(util::roundedInt(util::kLargestCounted), util::kLargestCounted);
    for (double x : {util::kLargestCounted + 1.0, -util::kLargestCounted - 1.0, 2147483648.0, 9999999999.0, 9007199254740992.0, 1e14, 1e300,
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(util::roundedInt(x), util::NumberRangeError) << x;
        EXPECT_THROW(util::truncatedInt(x), util::NumberRangeError) << x;
    }
}

TEST(NumberTexts, FixedForm)
{
    const struct { double x; int p, d; const char* text; } cases[] = {
        {12.3456, 4, 3, "12,350"}, {0.12345, 4, 3, "0,123"}, {0, 8, 2, "0,00"}, {5, 15, 0, "5"},
        {1234.5678, 15, 2, "1234,57"}, {-3.14159, 8, 3, "-3,142"}, {-0.0001, 8, 2, "0,00"},
        {0.7, 15, 1, "0,7"}, {99.996, 8, 2, "100,00"}, {123456.789, 4, 2, "1,235E5"}, {1234.5678, 4, 2, "1235,00"},
        {123456789, 8, 2, "1,2345679E8"}, {123456789, 8, 3, "1,2345679E8"}, {100000000, 8, 2, "1E8"},
        {99999999.6, 8, 2, "1E8"}, {12345678, 8, 2, "12345678,00"}, {0.0006, 8, 3, "0,001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedText(c.x, c.p, c.d), QString::fromUtf8(c.text)) << c.x << " " << c.p << " " << c.d;
}

// Figures written to their places add up to those places, whatever binary addition leaves over.
TEST(NumberTexts, SumsOfWrittenFiguresKeepTheirPlaces)
{
    const struct { const char* text; int places; } written[] = {
        {"12,50", 2}, {"3", 0}, {"1,068E4", 0}, {"1,5E-3", 4}, {"0.125", 3}, {" 7,0 ", 1},
    };
    for (const auto& w : written) EXPECT_EQ(placesOf(QString::fromUtf8(w.text)), w.places) << w.text;
    EXPECT_EQ(roundToPlaces(8812958.48999999, 2), 8812958.49);
    EXPECT_EQ(roundToPlaces(0.125, 2), 0.12);  // a true half goes to the even kopeck
    EXPECT_EQ(roundToPlaces(-0.001, 2), 0.0);

    WrittenSum cost, area;
    for (int i = 0; i < 600; ++i) {
        cost.add(u"14688,26"_s);
        area.add(u"1,049"_s);
    }
    cost.add(QString());
    EXPECT_EQ(genText(cost.value()), u"8812956"_s);
    EXPECT_EQ(genText(area.value()), u"629,4"_s);
    WrittenSum sum;
    for (const char* t : {"0,1", "0,2", "1234567,33", "7654321,87"}) sum.add(QString::fromUtf8(t));
    EXPECT_EQ(genText(sum.value()), u"8888889,5"_s);
    EXPECT_EQ(sum.places(), 2);
    EXPECT_THROW(sum.add(u"abc"_s), ConversionError);
    // In the form of its figures: kopecks where they show kopecks, whole roubles where they are whole.
    const struct { std::vector<const char*> terms; const char* text; } forms[] = {
        {{"2500,00", "2500,00"}, "5000,00"}, {{"3016", "4502"}, "7518"}, {{"1999,5", "0,25"}, "1999,75"}, {{}, "0"},
    };
    for (const auto& f : forms) {
        WrittenSum s;
        for (const char* t : f.terms) s.add(QString::fromUtf8(t));
        EXPECT_EQ(s.text(), QString::fromUtf8(f.text)) << f.text;
    }
}

TEST(NumberTexts, ParsesDecimalComma)
{
    const struct { const char* text; double x; } cases[] = {
        {"1,5", 1.5}, {"-2", -2}, {" 7 ", 7}, {"+3", 3}, {"1,5E-3", 0.0015}, {"0,8", 0.8}, {"12", 12}, {",5", 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(toFloat(QString::fromUtf8(c.text)), c.x) << c.text;
        // The path without the exception (the exports take each cell through it) reads the same.
        EXPECT_EQ(tryFloat(QString::fromUtf8(c.text)), std::optional<double>(c.x)) << c.text;
    }
}

TEST(NumberTexts, RefusesWhatIsNoNumberAndNamesIt)
{
    for (const char* bad : {"", " ", "1.5", "abc", "1,5,3", "1e", "e5", "inf", "nan", "0x10", "--1", "1 2", "1е5"}) {
        try {
            toFloat(QString::fromUtf8(bad));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ConversionError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(bad))) << e.what();
        }
        EXPECT_EQ(tryFloat(QString::fromUtf8(bad)), std::nullopt) << bad;
    }
    EXPECT_THROW(toInt(QStringLiteral("1,5")), ConversionError);
    EXPECT_THROW(toInt(QStringLiteral("9999999999")), ConversionError);
    EXPECT_EQ(toInt(QStringLiteral("-42")), -42);
    // A page of digits is quoted cut short; the whole text stays with the error for its caller.
    const QString page(10000, u'9');
    try {
        toFloat(page);
        ADD_FAILURE() << "accepted 10000 digits";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), u'"' + QString(40, u'9') + QStringLiteral("...\" не является правильным числом"));
        EXPECT_EQ(e.subject(), page);
    }
}

// What a number field takes as typed, and the form a number read in another one is put back in.
TEST(NumberTexts, PlainNumbersAsTheProgramWritesThem)
{
    for (const char* plain : {"0", "7", "007", "1,5", "-2", "-0,5", "12,", ",5", "10000000"}) {
        EXPECT_TRUE(isPlainNumber(QString::fromUtf8(plain))) << plain;
    }
    for (const char* other : {"", "-", ",", "1E5", "1e-7", "-0", "-0,00", "+3", " 7", "7 ", "1,5,3", "1.5", "abc", "1е5"}) {
        EXPECT_FALSE(isPlainNumber(QString::fromUtf8(other))) << other;
    }
    const struct { double x; const char* text; } cases[] = {
        {1e5, "100000"}, {1e-7, "0,0000001"}, {-0.0, "0"}, {-2.5, "-2,5"}, {123456789012, "123456789012"}, {0.1, "0,1"},
    };
    for (const auto& c : cases) EXPECT_EQ(plainText(c.x), QString::fromUtf8(c.text)) << c.x;
}

TEST(NumberTexts, CommaToFloatTakesThePointAndEmpty)
{
    EXPECT_DOUBLE_EQ(commaToFloat(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(commaToFloat(QString()), 0);
    EXPECT_THROW(commaToFloat(QStringLiteral("1.5.2")), ConversionError);
}

TEST(Booleans, TextsBothWays)
{
    EXPECT_EQ(boolText(true), QStringLiteral("-1"));
    EXPECT_EQ(boolText(false), QStringLiteral("0"));
    const struct { const char* text; bool value; } cases[] = {
        {"-1", true}, {"0", false}, {"1", true}, {"2", true}, {"TRUE", true}, {"false", false}, {"True", true},
    };
    for (const auto& c : cases) EXPECT_EQ(toBool(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_THROW(toBool(QStringLiteral("yes")), ConversionError);
    EXPECT_THROW(toBool(QString()), ConversionError);
}

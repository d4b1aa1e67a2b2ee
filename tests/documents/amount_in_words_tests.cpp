#include "documents/amount_in_words.h"
#include "test_support/error_text.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace documents;

namespace {

struct Row {
    const char* amount;  // as the documents print it
    const char16_t* text;
};

}  // namespace

TEST(SumInWords, RoublesWithKopecksInFigures)
{
    const Row rows[] = {
        {"0", u"Ноль рублей 00 копеек"},
        {"0,5", u"Ноль рублей 50 копеек"},
        {"0,01", u"Ноль рублей 01 копейка"},
        {"0,22", u"Ноль рублей 22 копейки"},
        {"1", u"Один рубль 00 копеек"},
        {"2,02", u"Два рубля 02 копейки"},
        {"5,05", u"Пять рублей 05 копеек"},
        {"8", u"Восемь рублей 00 копеек"},
        {"11,11", u"Одиннадцать рублей 11 копеек"},
        {"12,12", u"Двенадцать рублей 12 копеек"},
        {"19,19", u"Девятнадцать рублей 19 копеек"},
        {"20,20", u"Двадцать рублей 20 копеек"},
        {"21,21", u"Двадцать один рубль 21 копейка"},
        {"22,05", u"Двадцать два рубля 05 копеек"},
        {"68,99", u"Шестьдесят восемь рублей 99 копеек"},
        {"101,01", u"Сто один рубль 01 копейка"},
        {"111,14", u"Сто одиннадцать рублей 14 копеек"},
        {"600", u"Шестьсот рублей 00 копеек"},
        {"1000", u"Одна тысяча рублей 00 копеек"},
        {"1001,03", u"Одна тысяча один рубль 03 копейки"},
        {"2000", u"Две тысячи рублей 00 копеек"},
        {"5000,10", u"Пять тысяч рублей 10 копеек"},
        {"14000", u"Четырнадцать тысяч рублей 00 копеек"},
        {"21000,31", u"Двадцать одна тысяча рублей 31 копейка"},
        {"21345,67", u"Двадцать одна тысяча триста сорок пять рублей 67 копеек"},
        {"1000000", u"Один миллион рублей 00 копеек"},
        {"1000005", u"Один миллион пять рублей 00 копеек"},
        {"2000000,99", u"Два миллиона рублей 99 копеек"},
        {"1234567,89", u"Один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь рублей 89 копеек"},
        {"2000000000", u"Два миллиарда рублей 00 копеек"},
        {"12,3456", u"Двенадцать рублей 34 копейки"},
        {"922337203685477,58", u"Девятьсот двадцать два триллиона триста тридцать семь миллиардов двести три миллиона "
                               u"шестьсот восемьдесят пять тысяч четыреста семьдесят семь рублей 58 копеек"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SumInWords(AmountFromText(QString::fromLatin1(r.amount)), true, false), QString::fromUtf16(r.text))
            << r.amount;
    }
}

TEST(SumInWords, MinorUnitInWordsAndDollars)
{
    EXPECT_EQ(SumInWords(AmountFromText(u"0,21"_s), false, false), u"Ноль рублей двадцать одна копейка"_s);
    EXPECT_EQ(SumInWords(AmountFromText(u"3,02"_s), false, false), u"Три рубля две копейки"_s);
    EXPECT_EQ(SumInWords(0, false, false), u"Ноль рублей 00 копеек"_s);
    EXPECT_EQ(SumInWords(AmountFromText(u"21,01"_s), true, true), u"Двадцать один доллар 01 цент США"_s);
    EXPECT_EQ(SumInWords(AmountFromText(u"2"_s), false, true), u"Два доллара 00 центов США"_s);
}

TEST(MoneyText, TwoDecimalsEveryDigitNoExponent)
{
    const std::pair<double, const char*> rows[] = {
        {0, "0,00"},          {12345.5, "12345,50"},     {123456.789, "123456,79"},
        {1180, "1180,00"},    {1.005, "1,01"},           {0.125, "0,13"},
        {999999.995, "1000000,00"}, {1234567.89, "1234567,89"}, {123456789.12, "123456789,12"},
        {100000000, "100000000,00"},
    };
    for (const auto& [v, text] : rows) EXPECT_EQ(MoneyText(v), QString::fromLatin1(text)) << v;
    EXPECT_EQ(AmountFromText(MoneyText(1234567.89)), 12345678900LL);
    EXPECT_FALSE(errorOf([] { AmountFromText(u"1E8"_s); }).isEmpty());
    EXPECT_FALSE(errorOf([] { AmountFromText(QString()); }).isEmpty());
    // The top of the currency type is spelled; a sum past it is refused, not wrapped round.
    EXPECT_EQ(AmountFromText(u"922337203685477,5807"_s), std::numeric_limits<Amount>::max());
    EXPECT_FALSE(errorOf([] { AmountFromText(u"922337203685477,5808"_s); }).isEmpty());
    EXPECT_FALSE(errorOf([] { AmountFromText(u"999999999999999"_s); }).isEmpty());
}

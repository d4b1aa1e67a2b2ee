/*
 * Spells sums of money in Russian words and converts between numbers and plain decimal text.
 * SumInWords splits an amount into groups of three digits, has TriadInWords spell each non-zero
 * group with its noun, and adds the kopecks through CurrencyTail. The plural form of a noun
 * follows the last digit, except after 11 to 19, and thousands and kopecks take feminine numerals.
 * MoneyText and AmountFromText work on decimal digits instead of binary fractions, so that a half
 * such as 1,005 is treated as it is written.
 */
#include "documents/amount_in_words.h"

#include "util/error.h"
#include "util/text_routines.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace documents {

namespace {

// The values index Words::forms, so the order here and the order inside each noun table must
// agree.
enum Form { One, Few, Many };

// Indexed by the digit itself; slot 0 is empty because a zero digit is not spelled.
const char16_t* const kUnitsMasculine[] = {u"", u"один", u"два", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь", u"девять"};
const char16_t* const kUnitsFeminine[] = {u"", u"одна", u"две", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь", u"девять"};
const char16_t* const kTens[] = {u"", u"десять", u"двадцать", u"тридцать", u"сорок", u"пятьдесят", u"шестьдесят", u"семьдесят", u"восемьдесят", u"девяносто"};
// Indexed by the number less 10, so 11 is slot 1; ten itself comes from kTens.
const char16_t* const kTeens[] = {u"", u"одиннадцать", u"двенадцать", u"тринадцать", u"четырнадцать", u"пятнадцать", u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать"};
const char16_t* const kHundreds[] = {u"", u"сто", u"двести", u"триста", u"четыреста", u"пятьсот", u"шестьсот", u"семьсот", u"восемьсот", u"девятьсот"};

struct Words {
    const char16_t* forms[3];
};
const Words kRoubles{{u"рубль", u"рубля", u"рублей"}};
const Words kDollars{{u"доллар", u"доллара", u"долларов"}};
// Starts with thousands, so group 2 is found at index 0.
const Words kGroups[] = {
    {{u"тысяча", u"тысячи", u"тысяч"}},
    {{u"миллион", u"миллиона", u"миллионов"}},
    {{u"миллиард", u"миллиарда", u"миллиардов"}},
    {{u"триллион", u"триллиона", u"триллионов"}},
};
const Words kKopecks{{u"копейка", u"копейки", u"копеек"}};
const Words kCents{{u"цент США", u"цента США", u"центов США"}};

// Looks at one digit alone, so callers deal with 11 to 19 themselves: 21 takes the form of 1, but
// 11 takes Many.
Form formOfDigit(int d)
{
    return d == 1 ? One : (d >= 2 && d <= 4) ? Few : Many;
}

QString word(const char16_t* w)
{
    return QString::fromUtf16(w) + u' ';
}

}  // namespace

QString TriadInWords(int count, int group, bool minorUnit, bool usDollars)
{
    QString text;
    // Many holds unless a units digit changes it, which covers 10 to 20, round tens and round
    // hundreds: 21 gives One, while 20 and 100 keep Many.
    Form form = Many;
    const bool feminine = group == 2 || minorUnit;
    const auto& units = feminine ? kUnitsFeminine : kUnitsMasculine;
    const int h = count / 100;
    if (h > 0) text += word(kHundreds[h]);
    const int r = count - 100 * h;
    if (r >= 20) {
        text += word(kTens[r / 10]);
        const int d = r % 10;
        if (d != 0) {
            text += word(units[d]);
            form = formOfDigit(d);
        }
    } else if (r >= 1 && r <= 9) {
        text += word(units[r]);
        form = formOfDigit(r);
    } else if (r == 10) {
        text += word(kTens[1]);
    } else if (r >= 11) {
        text += word(kTeens[r - 10]);
    }
    if (group == 1) {
        const Words& w = minorUnit ? (usDollars ? kCents : kKopecks) : (usDollars ? kDollars : kRoubles);
        // The minor-unit words end the text: no blank after them.
        text += minorUnit ? QString::fromUtf16(w.forms[form]) : word(w.forms[form]);
    } else if (group >= 2 && group <= 5) {
        text += word(kGroups[group - 2].forms[form]);
    }
    return text;
}

QString CurrencyTail(int count, bool inFigures, bool usDollars)
{
    const Words& w = usDollars ? kCents : kKopecks;
    if (inFigures) {
        Form form = formOfDigit(count % 10);
        if (count >= 11 && count <= 19) form = Many;
        return u"%1 "_s.arg(count, 2, 10, QChar(u'0')) + QString::fromUtf16(w.forms[form]);
    }
    // TriadInWords would give the noun alone for 0, so zero is written in figures even when words
    // were asked for.
    if (count == 0) return u"00 "_s + QString::fromUtf16(w.forms[Many]);
    return TriadInWords(count, 1, true, usDollars);
}

QString SumInWords(Amount amount, bool minorInFigures, bool usDollars)
{
    QString text;
    const bool negative = amount < 0;
    // The most negative value has no positive twin; it is far beyond any estimate.
    std::uint64_t rest = negative ? static_cast<std::uint64_t>(-(amount + 1)) + 1 : static_cast<std::uint64_t>(amount);
    const std::uint64_t whole = rest / kAmountScale;
    static constexpr std::uint64_t kDivisors[] = {1000000000000ULL, 1000000000ULL, 1000000ULL, 1000ULL};
    std::uint64_t units = whole;
    // The whole part is at most 922337203685477, so the trillions count to 922 at most and each n
    // fits the three digits that TriadInWords takes. Each pass leaves the remainder for the next:
    // 21345 gives n = 21 for the thousands and leaves 345, which is spelled after the loop as
    // group 1.
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t n = units / kDivisors[i];
        if (n > 0) {
            text += TriadInWords(static_cast<int>(n), 5 - i, false, usDollars);
            units -= n * kDivisors[i];
        }
    }
    if (units > 0) {
        text += TriadInWords(static_cast<int>(units), 1, false, usDollars);
    } else {
        // A whole part such as 1000 has no last triad to bring the currency noun, so it is added
        // here: "одна тысяча рублей".
        text += word((usDollars ? kDollars : kRoubles).forms[Many]);
    }
    const int kopecks = static_cast<int>((rest % kAmountScale) / 100);
    text += CurrencyTail(kopecks, minorInFigures, usDollars);
    // The order matters: the sign has to stand before the zero, and the capital goes last to
    // whichever word then comes first. An amount of -5000 gives "Минус ноль рублей 50 копеек".
    if (whole == 0) text.prepend(u"ноль "_s);
    if (negative) text.prepend(u"минус "_s);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString MoneyText(double value)
{
    if (!std::isfinite(value)) throw util::ConversionError(u"Неверная сумма"_s);
    const bool negative = value < 0;
    const double a = std::fabs(value);
    // The value's own decimal digits (15 significant), then rounded in decimal, so that 1,005
    // gives 1,01 as on paper and large sums keep every digit.
    const int intDigits = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 1;
    // At least three decimals are asked for, since the third one decides the rounding below. 1.005
    // has one whole digit and so gets 14 decimals, 1.00500000000000: the cents are 00, the next
    // digit is 5, and the result is 1,01.
    const QString digits = QString::number(a, 'f', std::max(3, 15 - intDigits));
    const qsizetype dot = digits.indexOf(u'.');
    QString whole = digits.left(dot);
    const QString frac = digits.mid(dot + 1);
    int cents = frac.left(2).toInt();
    if (frac.at(2) >= u'5') ++cents;
    // 9.995 reaches 100 here: the 9 turns into 0, i falls below 0 and a 1 is put in front, which
    // gives 10,00.
    if (cents == 100) {
        cents = 0;
        // Carry into the whole part, digit by digit.
        int i = static_cast<int>(whole.size()) - 1;
        while (i >= 0 && whole[i] == u'9') whole[i--] = u'0';
        if (i < 0) whole.prepend(u'1');
        else whole[i] = QChar(whole[i].unicode() + 1);
    }
    const QString text = whole + u',' + u"%1"_s.arg(cents, 2, 10, QChar(u'0'));
    // A value such as -0.001 rounds to 0,00 and is printed without the sign.
    return negative && text != u"0,00"_s ? u'-' + text : text;
}

Amount AmountFromText(const QString& text)
{
    // Fifteen whole digits fit a 64-bit integer, so the conversions below cannot fail. A text with
    // more than four decimals does not match and is refused, not cut.
    static const QRegularExpression re(u"^\\s*(-?)(\\d{1,15})(?:[.,](\\d{0,4}))?\\s*$"_s);
    const auto m = re.match(text);
    if (!m.hasMatch()) throw util::ConversionError(u"\"%1\" не является правильным числом"_s.arg(util::TextExcerpt(text)), text);
    // Past the top of the currency type the count of ten-thousandths would wrap round.
    constexpr Amount kMax = std::numeric_limits<Amount>::max();
    const Amount whole = m.captured(2).toLongLong();
    // Padding on the right turns the decimals into ten-thousandths: "5" becomes 5000, so 12,5 is
    // stored as 125000.
    const Amount frac = (m.captured(3) + u"0000"_s).left(4).toLongLong();
    // The whole part is tested first, so the multiplication in the second test is known to fit.
    if (whole > kMax / kAmountScale || frac > kMax - whole * kAmountScale)
        throw util::ConversionError(u"\"%1\" не является правильным числом"_s.arg(util::TextExcerpt(text)), text);
    const Amount a = whole * kAmountScale + frac;
    return m.captured(1).isEmpty() ? a : -a;
}

}  // namespace documents

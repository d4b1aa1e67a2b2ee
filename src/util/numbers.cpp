#include "util/numbers.h"

#include "util/error.h"
#include "util/text_routines.h"

#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace util {

namespace {

// Decimal digits of |x| rounded to `digits` significant digits, and the position of the decimal
// point counted from the left of the first digit (0.1234e2 -> digits "1234", exponent 2).
struct Decimal {
    QString digits;
    int exponent = 0;
};

Decimal toDecimal(double x, int digits)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, digits - 1);
    *res.ptr = '\0';
    Decimal d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits += QLatin1Char(*p);
    }
    d.exponent = std::atoi(p + 1) + 1;
    while (d.digits.size() > 1 && d.digits.endsWith(QLatin1Char('0'))) d.digits.chop(1);
    return d;
}

// The exponent form of the general format: "1,2345679E8", "1E-5".
QString exponentForm(bool negative, const Decimal& d)
{
    QString s = negative ? QStringLiteral("-") : QString();
    s += d.digits.left(1);
    if (d.digits.size() > 1) s += QLatin1Char(',') + d.digits.mid(1);
    s += QLatin1Char('E') + QString::number(d.exponent - 1);
    return s;
}

QString generalForm(double x, int precision)
{
    if (x == 0) return QStringLiteral("0");
    const Decimal d = toDecimal(x, precision);
    const bool negative = x < 0;
    if (d.exponent > precision || d.exponent < -3) return exponentForm(negative, d);
    QString s = negative ? QStringLiteral("-") : QString();
    if (d.exponent <= 0) {
        s += QStringLiteral("0,") + QString(-d.exponent, QLatin1Char('0')) + d.digits;
    } else if (d.exponent >= d.digits.size()) {
        s += d.digits + QString(d.exponent - d.digits.size(), QLatin1Char('0'));
    } else {
        s += d.digits.left(d.exponent) + QLatin1Char(',') + d.digits.mid(d.exponent);
    }
    return s;
}

QString trimmedNumberText(const QString& text)
{
    return text.trimmed();
}

[[noreturn]] void conversionFailed(const QString& text, const char* what)
{
    throw ConversionError(QStringLiteral("\"%1\" %2").arg(TextExcerpt(text), QString::fromUtf8(what)), text);
}

}  // namespace

bool isHoldable(double x)
{
    return std::isfinite(x) && std::fabs(x) < kLargestNumber;
}

double holdable(double x)
{
    if (!isHoldable(x)) throw NumberRangeError(QStringLiteral("Число слишком велико для расчета."));
    return x;
}

std::int64_t roundHalfEven(double x)
{
    return static_cast<std::int64_t>(std::nearbyint(holdable(x)));
}

QString intText(double x)
{
    return QString::number(roundHalfEven(x));
}

QString genText(double x)
{
    return generalForm(holdable(x), 15);
}

QString fixedText(double x, int precision, int decimals)
{
    holdable(x);
    if (x != 0) {
        const Decimal d = toDecimal(x, precision);
        if (d.exponent > precision) return exponentForm(x < 0, d);
        // Never more than `precision` significant digits: the decimals past them are zeros.
        const int kept = std::max(0, std::min(decimals, precision - d.exponent));
        char buf[512];
        const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, kept);
        QString s = QString::fromLatin1(buf, res.ptr - buf);
        if (decimals > kept) {
            if (kept == 0) s += QLatin1Char('.');
            s += QString(decimals - kept, QLatin1Char('0'));
        }
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        bool allZero = true;
        for (QChar c : s) {
            if (c.isDigit() && c != QLatin1Char('0')) allZero = false;
        }
        return (x < 0 && !allZero) ? QLatin1Char('-') + s : s;
    }
    QString s = QStringLiteral("0");
    if (decimals > 0) s += QLatin1Char(',') + QString(decimals, QLatin1Char('0'));
    return s;
}

double toFloat(const QString& text)
{
    const QString t = trimmedNumberText(text);
    // Only the decimal comma is a separator; a point is not a number character here.
    QString c;
    c.reserve(t.size());
    bool ok = !t.isEmpty();
    for (QChar ch : t) {
        if (ch == QLatin1Char(',')) {
            c += QLatin1Char('.');
        } else if (ch == QLatin1Char('.') || !(ch.isDigit() || ch == QLatin1Char('+') || ch == QLatin1Char('-')
                                               || ch == QLatin1Char('e') || ch == QLatin1Char('E'))) {
            ok = false;
            break;
        } else {
            c += ch;
        }
    }
    double value = 0;
    if (ok) {
        QByteArray latin = c.toLatin1();
        if (latin.startsWith('+')) latin.remove(0, 1);
        // from_chars is independent of the C locale; the filter above already refused "inf" and "nan".
        const char* first = latin.constData();
        const char* last = first + latin.size();
        const auto res = std::from_chars(first, last, value);
        ok = res.ec == std::errc() && res.ptr == last && std::isfinite(value) && first != last
             && *first != 'e' && *first != 'E' && *first != '+';
    }
    if (!ok) conversionFailed(text, "не является правильным числом");
    return value;
}

int toInt(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const int value = t.toInt(&ok, 10);
    if (!ok) conversionFailed(text, "не является правильным целым числом");
    return value;
}

double commaToFloat(const QString& text)
{
    if (text.isEmpty()) return 0;
    QString t = text;
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point >= 0) t[point] = QLatin1Char(',');
    return toFloat(t);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool toBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    try {
        return toFloat(t) != 0;
    } catch (const ConversionError&) {
        conversionFailed(text, "не является правильным логическим значением");
    }
}

}  // namespace util

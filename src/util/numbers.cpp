#include "util/numbers.h"

#include "util/error.h"
#include "util/text_routines.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace util {

namespace {

// Decimal digits of |x| rounded to `digits` significant digits, and the position of the decimal
// point counted from the left of the first digit (0.1234e2 -> digits "1234", exponent 2). Kept in
// characters: the number texts are written for every cell of every row.
struct Decimal {
    char digits[64];
    int count = 0;
    int exponent = 0;
};

Decimal toDecimal(double x, int digits)
{
    char buf[80];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, digits - 1);
    *res.ptr = '\0';
    Decimal d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = *p;
    }
    d.exponent = std::atoi(p + 1) + 1;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// A number text put together in characters and made a string once.
class TextBuilder {
public:
    void add(char c) { m_text.push_back(c); }
    void add(const char* p, int n) { m_text.append(p, static_cast<std::size_t>(n)); }
    void repeat(char c, int n) { m_text.append(static_cast<std::size_t>(std::max(n, 0)), c); }
    void addInt(int v)
    {
        char buf[16];
        const auto res = std::to_chars(buf, buf + sizeof buf, v);
        add(buf, static_cast<int>(res.ptr - buf));
    }
    QString text() const { return QString::fromLatin1(m_text.data(), static_cast<qsizetype>(m_text.size())); }

private:
    std::string m_text;
};

// The exponent form of the general format: "1,2345679E8", "1E-5".
QString exponentForm(bool negative, const Decimal& d)
{
    TextBuilder s;
    if (negative) s.add('-');
    s.add(d.digits, 1);
    if (d.count > 1) {
        s.add(',');
        s.add(d.digits + 1, d.count - 1);
    }
    s.add('E');
    s.addInt(d.exponent - 1);
    return s.text();
}

QString generalForm(double x, int precision)
{
    if (x == 0) return QStringLiteral("0");
    const Decimal d = toDecimal(x, precision);
    const bool negative = x < 0;
    if (d.exponent > precision || d.exponent < -3) return exponentForm(negative, d);
    TextBuilder s;
    if (negative) s.add('-');
    if (d.exponent <= 0) {
        s.add("0,", 2);
        s.repeat('0', -d.exponent);
        s.add(d.digits, d.count);
    } else if (d.exponent >= d.count) {
        s.add(d.digits, d.count);
        s.repeat('0', d.exponent - d.count);
    } else {
        s.add(d.digits, d.exponent);
        s.add(',');
        s.add(d.digits + d.exponent, d.count - d.exponent);
    }
    return s.text();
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

namespace {

int wholeWithinRange(double x)
{
    if (!(std::fabs(x) <= kLargestCounted)) throw NumberRangeError(QStringLiteral("Число слишком велико для расчета."));
    return static_cast<int>(x);
}

}  // namespace

int truncatedInt(double x)
{
    return wholeWithinRange(std::trunc(holdable(x)));
}

int roundedInt(double x)
{
    return wholeWithinRange(std::nearbyint(holdable(x)));
}

QString intText(double x)
{
    return QString::number(roundHalfEven(x));
}

QString genText(double x)
{
    return generalForm(holdable(x), 15);
}

QString shownText(double x)
{
    if (std::isnan(x)) return QStringLiteral("NAN");
    if (std::isinf(x)) return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return generalForm(x, 15);
}

QString fixedText(double x, int precision, int decimals)
{
    holdable(x);
    TextBuilder s;
    if (x != 0) {
        // Never more than `precision` significant digits: the decimals past them are zeros. Below
        // 10^(precision - decimals - 1) all the decimals are kept whatever the rounding, so the
        // digits need not be counted (most prices and areas); the margin keeps clear of the bound.
        int kept = decimals;
        const int bound = precision - decimals - 1;
        if (bound < -300 || bound > 300 || !(std::fabs(x) < std::pow(10.0, bound) * 0.99)) {
            const Decimal d = toDecimal(x, precision);
            if (d.exponent > precision) return exponentForm(x < 0, d);
            kept = std::max(0, std::min(decimals, precision - d.exponent));
        }
        char buf[512];
        const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, kept);
        bool allZero = true;
        for (const char* p = buf; p != res.ptr; ++p) {
            if (*p >= '1' && *p <= '9') allZero = false;
        }
        if (x < 0 && !allZero) s.add('-');
        for (const char* p = buf; p != res.ptr; ++p) s.add(*p == '.' ? ',' : *p);
        if (decimals > kept) {
            if (kept == 0) s.add(',');
            s.repeat('0', decimals - kept);
        }
        return s.text();
    }
    s.add('0');
    if (decimals > 0) {
        s.add(',');
        s.repeat('0', decimals);
    }
    return s.text();
}

namespace {

// Reads a number with the decimal comma into `value`; from_chars's verdict, or invalid_argument for
// a text that is no number.
std::errc readFloat(const QString& text, double& value)
{
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty()) return std::errc::invalid_argument;
    // Only the decimal comma is a separator; a point is not a number character here.
    std::string c(static_cast<std::size_t>(t.size()), '\0');
    std::size_t n = 0;
    for (QChar ch : t) {
        const char16_t u = ch.unicode();
        if (u == u',') {
            c[n++] = '.';
        } else if ((u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'e' || u == u'E') {
            c[n++] = static_cast<char>(u);
        } else {
            return std::errc::invalid_argument;
        }
    }
    // from_chars is independent of the C locale; the filter above already refused "inf" and "nan".
    const char* first = c.data();
    const char* last = first + n;
    if (*first == '+') ++first;
    if (first == last || *first == 'e' || *first == 'E' || *first == '+') return std::errc::invalid_argument;
    const auto res = std::from_chars(first, last, value);
    if (res.ptr != last) return std::errc::invalid_argument;
    if (res.ec != std::errc()) return res.ec;
    return std::isfinite(value) ? std::errc() : std::errc::invalid_argument;
}

}  // namespace

std::optional<double> tryFloat(const QString& text)
{
    double value = 0;
    if (readFloat(text, value) != std::errc()) return std::nullopt;
    return value;
}

bool beyondDouble(const QString& text)
{
    double value = 0;
    return readFloat(text, value) == std::errc::result_out_of_range;
}

double toFloat(const QString& text)
{
    const std::optional<double> value = tryFloat(text);
    if (!value) conversionFailed(text, "не является правильным числом");
    return *value;
}

int placesOf(QStringView text)
{
    text = text.trimmed();
    qsizetype e = 0;
    while (e < text.size() && text[e] != u'e' && text[e] != u'E') ++e;
    int places = 0;
    bool afterPoint = false;
    for (qsizetype i = 0; i < e; ++i) {
        if (text[i] == u',' || text[i] == u'.') afterPoint = true;
        else if (afterPoint && text[i].isDigit()) ++places;
    }
    if (e < text.size()) {
        bool ok = false;
        const int exponent = text.mid(e + 1).toInt(&ok);
        if (ok) places -= std::clamp(exponent, -400, 400);
    }
    // A double holds no more decimals than these.
    return std::clamp(places, 0, 340);
}

double roundToPlaces(double x, int places)
{
    if (!isHoldable(x) || x == 0 || places > 17) return x;
    // The decimal rounding of the exact binary value, read back: the nearest double to that decimal.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, std::max(places, 0));
    double rounded = x;
    std::from_chars(buf, written.ptr, rounded);
    return rounded == 0 ? 0.0 : rounded;
}

void WrittenSum::add(const QString& text)
{
    if (text.isEmpty()) return;
    add(toFloat(text), placesOf(text));
}

void WrittenSum::add(double value, int places)
{
    m_sum += value;
    m_places = std::max(m_places, places);
    m_terms = true;
}

double WrittenSum::value() const
{
    return roundToPlaces(m_sum, m_places);
}

QString WrittenSum::text() const
{
    return fixedText(value(), 15, m_places);
}

bool isPlainNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'-') ++i;
    bool digits = false, comma = false, nonZero = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits = true;
            nonZero = nonZero || c != u'0';
        } else if (c == u',' && !comma) {
            comma = true;
        } else {
            return false;
        }
    }
    return digits && (nonZero || text[0] != u'-');
}

QString plainText(double x)
{
    holdable(x);
    if (x == 0) return QStringLiteral("0");
    char buf[400];
    // The shortest digits that read back as x, laid out without an exponent.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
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

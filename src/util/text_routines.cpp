#include "util/text_routines.h"

#include "util/cp1251.h"

#include <algorithm>
#include <array>

namespace util {

namespace {

constexpr qsizetype kMaxTextAfter = 255;

// Position (0-based) of the first occurrence, or -1. An empty delimiter never occurs.
qsizetype delimiterIndex(const QString& text, const QString& delimiter)
{
    return delimiter.isEmpty() ? -1 : text.indexOf(delimiter);
}

}  // namespace

QString TextAfterDelimiter(const QString& text, const QString& delimiter)
{
    const qsizetype at = delimiterIndex(text, delimiter);
    if (at < 0)
        return {};
    return text.mid(at + delimiter.size(), kMaxTextAfter);
}

QString TextBeforeDelimiter(const QString& text, const QString& delimiter)
{
    const qsizetype at = delimiterIndex(text, delimiter);
    if (at < 0)
        return {};
    return text.left(at);
}

QString StripLeadingZeros(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == u'0')
        ++n;
    return text.mid(n);
}

QString StripLeadingSeparators(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u',') ++i;
    return text.mid(i);
}

int FindSubstringFrom(int start, const QString& text, const QString& pattern)
{
    if (pattern.isEmpty() || start < 1)
        return 0;
    // One byte per character, so byte positions are character positions.
    const QByteArray t = toCp1251(text);
    const QByteArray p = toCp1251(pattern);
    const auto at = [](const QByteArray& bytes, qsizetype pos1) {  // 1-based access
        return static_cast<unsigned char>(bytes[pos1 - 1]);
    };
    const qsizetype m = p.size();
    const qsizetype n = t.size();

    // Shift by the distance of a character's last occurrence in the pattern from its end.
    std::array<qsizetype, 256> shift;
    shift.fill(m);
    for (qsizetype k = m; k >= 1; --k) {
        if (shift[at(p, k)] == m)
            shift[at(p, k)] = m - k;
    }

    const unsigned char last = at(p, m);
    qsizetype i = qsizetype(start) + m - 1;
    while (i <= n) {
        const unsigned char c = at(t, i);
        if (c != last) {
            i += shift[c];
            continue;
        }
        if (m == 1)
            return static_cast<int>(i);
        qsizetype k = 1;
        while (k < m && at(p, m - k) == at(t, i - k))
            ++k;
        if (k == m)
            return static_cast<int>(i - m + 1);
        i += 1;
    }
    return 0;
}

QString ReverseText(const QString& text)
{
    QString reversed;
    reversed.reserve(text.size());
    qsizetype i = text.size();
    while (i > 0) {
        --i;
        if (i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            reversed += text[i - 1];
            reversed += text[i];
            --i;
        } else {
            reversed += text[i];
        }
    }
    return reversed;
}

int LastPosition(const QString& sub, const QString& text)
{
    if (sub.isEmpty())
        return 0;
    const qsizetype p = ReverseText(text).indexOf(ReverseText(sub)) + 1;
    if (p == 0)
        return 0;
    return static_cast<int>(text.size() - sub.size() - p + 2);
}

QString TextExcerpt(const QString& text)
{
    constexpr qsizetype kLongest = 40;
    if (text.size() <= kLongest) return text;
    // A character outside the basic plane is not split in two.
    const qsizetype cut = text[kLongest - 1].isHighSurrogate() ? kLongest - 1 : kLongest;
    return text.left(cut) + QStringLiteral("...");
}

QString WithoutControlCharacters(const QString& text)
{
    const auto dropped = [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r';
    };
    if (std::none_of(text.begin(), text.end(), dropped)) return text;
    QString kept = text;
    kept.removeIf(dropped);
    return kept;
}

}  // namespace util

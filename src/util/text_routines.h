#pragma once

#include <QString>

namespace util {

// Small text routines of the key handlers and documents. Positions are 1-based
// character positions; 0 means "not found".

// The text after the first occurrence of delimiter, at most 255 characters;
// empty when the delimiter does not occur.
QString TextAfterDelimiter(const QString& text, const QString& delimiter);

// The text before the first occurrence of delimiter; empty when it does not occur.
QString TextBeforeDelimiter(const QString& text, const QString& delimiter);

// Removes every leading '0': "007" -> "7", "000" -> "", "0,5" -> ",5".
QString StripLeadingZeros(const QString& text);

// Removes every leading decimal comma: ",,5" -> "5", ",," -> "", "0,5" stays.
QString StripLeadingSeparators(const QString& text);

// The position of the first occurrence of pattern in text at or after start
// (case-sensitive, Boyer-Moore-Horspool); 0 when there is none, when pattern is
// empty or when start < 1.
int FindSubstringFrom(int start, const QString& text, const QString& pattern);

// The text in reverse character order (a surrogate pair stays one character).
QString ReverseText(const QString& text);

// The position of the last occurrence of sub in text; 0 when there is none or sub is empty.
int LastPosition(const QString& sub, const QString& text);

// A text as a message quotes it: at most 40 characters, a longer one cut there and followed by
// "...", so that a pasted page of text never fills a message box.
QString TextExcerpt(const QString& text);

// The text without its control characters (C0, DEL and C1) but tab, line feed and carriage return:
// what the databases keep of a text, alike on every engine.
QString WithoutControlCharacters(const QString& text);

}  // namespace util

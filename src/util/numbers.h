#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Numbers live as text with the decimal comma in the grid and the settings; these are the only
// conversions between numbers and texts that the program uses.
namespace util {

// The magnitude from which a number is refused: a double holds whole numbers exactly only up to
// about 9e15, and no price, size or amount of a workshop comes near it.
inline constexpr double kLargestNumber = 1e15;

// Finite and below kLargestNumber in magnitude.
bool isHoldable(double x);
// x itself; throws NumberRangeError for a value that is not holdable.
double holdable(double x);

// Round half to even on the full value: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. Throws NumberRangeError
// for a value that is not holdable.
std::int64_t roundHalfEven(double x);

// The largest size, angle, quantity or count a user types or a settings file holds: no workshop comes
// near it, and a number beyond it is refused where it is typed.
inline constexpr int kLargestWhole = 10'000'000;
// The largest price or cost of one line a user types: a large unit or the works of a building, still
// counted exactly in whole kopecks when multiplied out.
inline constexpr double kLargestMoney = 1'000'000'000;
// Whole numbers that the calculations do integer arithmetic with (what is typed, and what the formulas
// derive from it: a flange a few mm wider, twice the pieces) stay within this magnitude, so that sums
// of a few of them still fit an int.
inline constexpr int kLargestCounted = 1 << 28;

// x truncated toward zero, as a cast would; throws NumberRangeError for a value beyond kLargestCounted.
int truncatedInt(double x);
// roundHalfEven(x) as an int, with the same check.
int roundedInt(double x);

// The three number texts throw NumberRangeError for a value that is not holdable, so that no
// infinite, NaN or overflowed value ever reaches a cell or a file.

// `int`: the rounded value as an integer text.
QString intText(double x);

// `gen`: the shortest general form, up to 15 significant digits, no trailing zeros.
QString genText(double x);

// For showing a value that was read, never for a cell or a file: genText's form, and beyond the
// holdable range the same general form in exponent ("1E15", "-1,5E300"); "INF", "-INF" or "NAN" for
// what is no finite number. Throws nothing: a database or another workstation may hold any value.
QString shownText(double x);

// fixed(p, d): exactly d decimals after rounding to the lesser of p significant digits and d decimals;
// a value with more than p integer digits is written in exponent form.
QString fixedText(double x, int precision, int decimals);

// A text as a floating-point number with the decimal comma ("1,5", "-2", "1,5E-3"); leading and
// trailing blanks are allowed. Throws ConversionError naming the text otherwise.
double toFloat(const QString& text);
// toFloat without the error: empty where toFloat throws (an empty text among them).
std::optional<double> tryFloat(const QString& text);
// A number written out in digits that no double holds (a price of 10,000 digits): tryFloat refuses
// it, but it is a number too large (or too close to 0) to calculate with, not a text.
bool beyondDouble(const QString& text);

// A number as the program writes what is typed: digits with at most one decimal comma, a leading
// minus, no blanks and no exponent; "-0" is none (the program writes 0 as "0").
bool isPlainNumber(QStringView text);
// x in that form, however small or large: all its digits, never an exponent ("100000", "0,0000001").
QString plainText(double x);

// How many decimals a number text is written with, a decimal comma or point and an exponent read as
// such: "12,50" 2, "3" 0, "1,068E4" 0, "1,5E-3" 4. Only the form is looked at, not whether it is a number.
int placesOf(QStringView text);
// x rounded half to even at `places` decimals of the decimal it stands for, as the nearest double
// (8812958,489999995 -> 8812958,49). A value that is not holdable is given back as it is: the number
// texts refuse it where it is written.
double roundToPlaces(double x, int places);

// A sum of figures as they are written: the total is exact to the last decimal of its terms, the
// remainder that adding binary fractions leaves rounded off there, so that figures written in kopecks
// add up to kopecks and not to 8812958,48999999.
class WrittenSum {
public:
    // A number text; an empty one adds nothing, one that is no number throws ConversionError.
    void add(const QString& text);
    // A figure worked out exactly to `places` decimals (a length times a count).
    void add(double value, int places);
    double value() const;
    // The value in the form of its figures, with as many decimals as the most of them ("2500,00" and
    // "2500,00" are "5000,00"; "3016" and "4502" are "7518"), at most 15 significant digits.
    QString text() const;
    int places() const { return m_places; }
    bool empty() const { return !m_terms; }

private:
    double m_sum = 0;
    int m_places = 0;
    bool m_terms = false;
};

// A whole number (32-bit); throws ConversionError naming the text otherwise.
int toInt(const QString& text);

// Like toFloat, but the first "." becomes a comma and an empty text gives 0.
double commaToFloat(const QString& text);

// Booleans are written "-1" (true) and "0" (false).
QString boolText(bool value);

// A Boolean text: a number (0 = false, any other = true) or True/False in any letter case.
bool toBool(const QString& text);

}  // namespace util

#pragma once

#include <QString>
#include <cstdint>

// A sum of money in Russian words, as invoices and offers state their total.
namespace documents {

// A sum of money in ten-thousandths of the main unit (the fixed-point currency type).
using Amount = std::int64_t;
constexpr Amount kAmountScale = 10000;

// The count (1 to 999) in words followed by the word of its group (1 main unit, 2 thousands,
// 3 millions, 4 billions, 5 trillions) in the plural form the count asks for. With minorUnit the
// count is of kopecks (or cents) and the group is 1.
QString TriadInWords(int count, int group, bool minorUnit, bool usDollars);
// The kopecks (or cents) part: "05 копеек", "21 копейка", or in words.
QString CurrencyTail(int count, bool inFigures, bool usDollars);
// "Двадцать одна тысяча триста сорок пять рублей 67 копеек". The third and fourth decimals are
// dropped. A negative amount is spelled as its absolute value after "минус".
QString SumInWords(Amount amount, bool minorInFigures, bool usDollars);

// A sum of money as the documents print it: rounded to kopecks (halves away from zero), exactly
// two decimals, the decimal comma, no thousands separator, every digit of the whole part kept.
QString MoneyText(double value);
// The amount that a text of MoneyText (or any plain decimal text with a comma or point) stands
// for, exactly; throws util::ConversionError for anything else.
Amount AmountFromText(const QString& text);

}  // namespace documents

#pragma once

#include <QString>
#include <array>
#include <span>

#include "calc/common/product_tab.h"

// What a product tab's number fields may hold, judged alike for every calculator: their sign, which
// ceiling holds them (util::kLargestWhole, or util::kLargestMoney for money), and the one list of the
// fields whose 0 is no missing size.
namespace calc {

// What a number field of a product tab can hold, by the keys its rule lets through: a size (typed in
// digits, with or without a "0" first) is above 0, unless the list of zero meanings below gives its 0
// a meaning; an amount, a price or a number with a decimal comma is not negative. A list that offers
// only sizes holds one above 0 (a row put back may bring any text into it). Any: no number field.
enum class Sign { Any, NotNegative, Positive };
struct InputRule {
    Sign sign = Sign::Any;
    bool money = false;  // a price or cost: held to the ceiling of money
    // A size its tab works out and shows disabled (a chimney pipe's H): an input of every run, judged
    // while disabled, where a disabled input is otherwise one whose switch is off.
    bool workedOut = false;
};
InputRule inputRuleOf(const ControlDecl& control);

// What a 0 means in a field that is listed below; every other size field refuses 0 or below.
enum class ZeroIs {
    Priced,  // a 0 is priced with the meaning the list gives it
    Angle,   // an angle: its calculator refuses 0 with its own angle message, also with the limits off
};

struct ZeroMeaning {
    const char16_t* field;
    ZeroIs is;
    const char16_t* meaning;  // in the user's words, as the README repeats them
    // The fields that must be 0 with it for the meaning to hold (a plate's branch has both sides or
    // neither); its calculator refuses a 0 without them.
    std::array<const char16_t*, 2> together = {};
};

// The list, in the order of the product tree.
std::span<const ZeroMeaning> zeroMeanings();
// The entry of that field; nullptr for a field whose 0 means nothing.
const ZeroMeaning* zeroMeaningOf(const QString& field);

}  // namespace calc

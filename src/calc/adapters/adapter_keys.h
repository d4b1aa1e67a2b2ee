#pragma once

#include "calc/common/product_tab.h"

// The input key filter of the adapter tabs with a round branch, which the round cross with
// rectangular branches uses as well: one rule per kind of input, each naming where Enter sends the
// focus (the first enabled of the controls given).
namespace calc::adapters::keys {

// Sizes: digits, no leading "0"; Enter moves on unless the input is empty.
constexpr KeyRule size(const char16_t* next)
{
    return {Keys::Size, {next}};
}
// A size that may be 0 (no branch, no spigot): any digit; Enter moves on unless the input is empty.
constexpr KeyRule zeroAllowed(const char16_t* next, const char16_t* orElse = nullptr)
{
    return {Keys::Digits, {next, orElse}};
}
// The branch angle of the rectangular panel: as a size, but Enter moves on also when it is empty.
constexpr KeyRule angle(const char16_t* next)
{
    return {Keys::SizeAnyEnter, {next}};
}
// The quantity: "0" typed into an empty or "0" text starts it with "1".
constexpr KeyRule quantity(const char16_t* next)
{
    return {Keys::Quantity, {next}};
}
// The discount: digits and "-" anywhere; Enter always moves on (to "Расчет").
constexpr KeyRule discount(const char16_t* calculate)
{
    return {Keys::Discount, {calculate}};
}
// The material list: nothing is typed; Enter moves to the discount.
constexpr KeyRule material(const char16_t* discountInput)
{
    return {Keys::List, {discountInput}};
}
// Connection and kind lists: chosen with the mouse or arrows only, Enter included.
constexpr KeyRule listOnly()
{
    return {Keys::Locked, {}};
}

}  // namespace calc::adapters::keys

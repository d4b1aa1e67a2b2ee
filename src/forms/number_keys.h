#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The one rule for a decimal separator typed into a number field, whichever window holds it. A
// swallowed separator would join the digits around it ("1500,50" read as 150050), so a field either
// takes the separator as the decimal comma or refuses it in a way the user notices.
namespace forms {

// A key filter's answer that refuses the key so that the user notices: nothing is typed, and the view
// tells the user (Ui::refuseKey).
inline constexpr QChar kRefusedKey{7};

enum class Separator {
    Refused,   // a whole number (a count, a whole-millimetre size): "," and "." are refused
    Comma,     // money or a fractional number: "," and "." give the decimal comma
    OneComma,  // the same, once: a second separator is refused
};

// What the field makes of a typed "," or "." (the keypad's decimal key gives one of them, by the
// keyboard's layout); nothing for any other character, which the field's own rule decides.
inline std::optional<QChar> separatorKey(QChar c, Separator rule, const QString& text = {})
{
    if (c != u',' && c != u'.') return std::nullopt;
    if (rule == Separator::Refused || (rule == Separator::OneComma && text.contains(u','))) return kRefusedKey;
    return QChar(u',');
}

}  // namespace forms

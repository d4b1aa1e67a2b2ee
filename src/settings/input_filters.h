#pragma once

#include "forms/form.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>

// Small input handlers that keep the texts of the settings controls convertible: key filters
// (they return the character to insert, or nothing to swallow it), key-release repairs, a click
// that selects the whole text, and which grid columns may be edited in place. Each kind is written
// once here and bound to its controls by the tables of the settings tabs.
namespace settings {

inline constexpr QChar kBackspace{8};
inline constexpr QChar kEnter{13};

enum class InputRule {
    Digits,             // digits and Backspace; "," and "." are refused so that the user notices
    DecimalComma,       // digits, Backspace and ","; "." becomes ","
    DecimalSeparator,   // "." and "," become the separator, at most one; all else passes
    Count,              // a count that typing never leaves empty or "0" (key press and key release)
    Size,               // a size: no leading "0"; Enter moves on (to the same edit while empty)
    DigitsEnter,        // Digits, and Enter moves on
    DecimalCommaEnter,  // DecimalComma, and Enter moves on
    EnterToNext,        // Enter moves on; every character passes
    EnterClicks,        // Enter clicks the named button; every character passes
    PointToComma,       // "." becomes ","; every character passes
    Column,             // grids: the rule follows the last selected column (shared by these grids)
    NoTyping,           // nothing can be typed (a list to choose from)
    SelectAllClick,     // a click selects the whole text
    EditableColumns12,  // grids: only columns 1 and 2 can be edited in place
    EditableColumn1,    // grids: only column 1 can be edited in place
    EditableCells,      // grids: every cell below the titles can be edited
    WorkCoefficient,    // a coefficient that typing never leaves empty or "0"
};

// The pure filters.
std::optional<QChar> digitsFilter(QChar c);
std::optional<QChar> decimalCommaFilter(QChar c);
std::optional<QChar> pointToCommaFilter(QChar c);
std::optional<QChar> noTypingFilter(QChar c);

// Moves the keyboard focus to a control. The window model keeps no focus for edits, so whoever
// shows the window supplies this; tests record the calls.
using FocusMover = std::function<void(forms::Control&)>;

// Filters that look at or change their control's text.
forms::KeyFilter decimalSeparatorFilter(const forms::Edit& edit);
forms::KeyFilter countKeyPress(forms::Edit& edit);
void countKeyRelease(forms::Edit& edit);
forms::KeyFilter sizeFilter(forms::Edit& edit, forms::Control& next, FocusMover moveFocus);
// Enter moves the focus to next; other characters go through base (all pass when base is empty).
forms::KeyFilter enterMovesFocus(forms::KeyFilter base, forms::Control& next, FocusMover moveFocus);
forms::KeyFilter enterClicks(forms::Button& button);
forms::KeyFilter workCoefficientKeyPress(forms::Edit& edit);
void workCoefficientKeyRelease(forms::Edit& edit);

// Grids: which columns may be edited follows the selected cell.
void bindEditableColumns(forms::StringGrid& grid, QList<int> columns);
// The column filter: selecting a cell of any grid bound with the same lastColumn records its
// column; a key then acts as the digits filter in columns 0 and 1, as the decimal-comma filter
// in column 2 and lets everything pass in the others.
void bindColumnFilter(forms::StringGrid& grid, std::shared_ptr<int> lastColumn);

// One rule and the controls it is bound to; for the rules that move the focus or click a
// button, each control is followed by its target in `targets` (same position).
struct RuleMembers {
    InputRule rule;
    std::span<const char16_t* const> controls;
    std::span<const char16_t* const> targets = {};
};

// Binds the rules to the controls of the window. Rules of the Column kind share one last
// selected column per call.
void bindInputRules(forms::Form& window, std::span<const RuleMembers> rules, const FocusMover& moveFocus);

// Whether a click on the edit selects its whole text (the view asks; the model has no selection).
bool selectsAllOnClick(const QString& controlName);

// The rules of the four settings tabs.
std::span<const RuleMembers> priceSettingsRules();
std::span<const RuleMembers> materialCostRules();
std::span<const RuleMembers> standardsRules();
std::span<const RuleMembers> coefficientsRules();

}  // namespace settings

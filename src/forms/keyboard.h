#pragma once

#include "forms/control.h"

#include <optional>

// The one way a key reaches a control, for the view and for scripts alike: the control's key
// filter sees it, the text changes as the filter allows, Enter follows the filters' focus moves or
// presses a button, and pasted text goes through the filter character by character.
namespace forms {

struct Key {
    enum Kind { Enter, Tab, Escape, Backspace, Character, Paste };
    Kind kind = Character;
    QString text;  // the typed character, or the pasted text
};

// Where the cursor or the selection of an edit stands when the key arrives; start -1 keeps the
// edit's own.
struct Selection {
    int start = -1;
    int length = 0;
};

// A key by the name a script gives it: "Enter", "Tab", "Escape", "Backspace", "Ctrl+V" (pastes the
// clipboard text), "Space" or one character. Nothing for any other name.
std::optional<Key> keyNamed(const QString& name, const QString& clipboard);

// Delivers the key to the control, which takes the focus of its window:
// - the window's key preview (Form::onKeyPreview) sees Enter, Escape, Backspace and each typed
//   character first, and a key it takes goes no further;
// - Tab moves the focus to the next control of the same page (for scripts: the view keeps the
//   window's own tab order and tells the window model where the focus went);
// - Enter presses a button once and starts a new line in a memo; elsewhere it presses the window's
//   default button when there is one, and otherwise goes to the key filter, whose focus moves then
//   happen;
// - Escape presses the window's cancel button (closes a dialog, see pressCancel), or goes to the key
//   filter;
// - Backspace, a character and each character of pasted text (its first line) go through the key
//   filter and edit the text as the filter allows; a memo takes every pasted line at the end of its
//   text, as much as it holds; a disabled control or window takes nothing; a key the filter refuses so
//   that the user notices (kRefusedKey) types nothing and ends a paste there.
// True when a key was refused so: whoever shows the control tells the user (Ui::refuseKey).
bool deliverKey(Control& target, const Key& key, Selection selection = {});

// Escape that no control of the window took: presses the window's cancel button; a dialog without
// one is closed as by its close box. False when nothing of that happens (a main window without a
// cancel button, a window without a close box, or one that takes no input).
bool pressCancel(Form& form);

}  // namespace forms

#pragma once

#include <QString>
#include <ostream>

namespace scenario {

// The lines of a script, one a line ("#" starts a comment). A control is named as in its window;
// "TKonvForm.sEdit1" names one of another window, a bare name one of the main window (of Ductsec's).
//   mode Marvek|Zelvik        opens the main window in that mode with full rights
//   login USER [PASSWORD]     opens it in the full mode through the login window, with that user's rights
//   program Ductsec|Stavlo    works the Ductsec window instead (Stavlo, the default, changes nothing)
//   set EDIT|MEMO TEXT        types the text (in a memo "\n" ends a line)
//   check BOX|RADIO 0|1, select COMBO INDEX, cell GRID COL ROW TEXT
//   click BUTTON|MENUITEM|EDIT|RADIO   (an item the user cannot see or choose is an error)
//   pick ROW COL (a cell of the estimate), tree CAPTION/CAPTION/... (a node of the product tree)
//   close WINDOW (its close box), open WINDOW (shows a window no command shows), tick TIMER
//   key CONTROL KEY           a key through the keyboard's path: Enter, Tab, Escape, Backspace, Space,
//                             Ctrl+V or Shift+Insert (pastes the clipboard), or one character
//   clipboard TEXT            what the next pastes take
//   focus                     writes the control of the main window that has the keyboard focus
//   answer TEXT               the answer to the next question or file dialog (yes, no, cancel, a path;
//                             a bare name is taken in the dialog's folder, by default the desktop;
//                             "PATH|N" also picks the save dialog's file type N)
//   dump NAME... | dump grid | dump messages, show NAME|WINDOW... (visible and enabled)
//   sql BASE STATEMENT        runs the statement on that database and writes the rows it returns
//   cells FILE CELL...        the cells (B7, AG56) of a workbook written there, FILE as in "answer"
// Only a window the user can reach takes input: shown, enabled and not behind a modal window. A
// modal window that a line opens takes the next lines until it closes.
//
// Runs a script against the main window built on a copy of dataDir (a Data folder), or against
// the Ductsec window when the script starts with "program Ductsec", acting as a user does, and
// writes what the script dumps to out. Returns 0 on success; on a bad line, an unknown name, an
// unanswered question or a dataDir without the settings files writes the error to err and returns 1.
int run(const QString& dataDir, const QString& script, std::ostream& out, std::ostream& err);

}  // namespace scenario

#pragma once

class QString;

namespace gui {
class FormWindow;
}

namespace program {

// For the real-screen tests, which see the window only from outside: keeps the file at PATH telling
// what the main window shows and where the other windows' buttons are, rewritten whenever that changes.
// Lines, in screen pixels (x y width height):
//   look light|dark
//   main X Y W H                       the main window's inside, where the program takes it to be
//   tree X Y W H                       the product tree, "focus" added while it has the keyboard
//   node INDEX COUNT leaf|group PATH   the selected node of the tree, counted from 0 in the order shown
//   page NAME CAPTION                  the product page open
//   picture NAME X Y W H in X Y W H    each picture on the screen and the part of its page in view
//   grid NAME ROW                      each data grid on the screen and its current row, counted from 0
//                                      (-1: none)
//   window X Y W H TITLE               each other window on the screen (its inside), and after it
//   button X Y W H in X Y W H TITLE | CAPTION
//                                      each button of it and the part of the button in view
void keepScreenReport(const QString& path, gui::FormWindow& mainView);

}  // namespace program

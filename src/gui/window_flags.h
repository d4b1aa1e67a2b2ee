#pragma once

#include "forms/form.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <Qt>

class QWidget;

namespace gui {

// The title bar and frame a window model asks of the window manager. A window without a system
// menu gets no close box (a dialog frame, or a plain window where it can be minimised).
Qt::WindowFlags windowFlagsOf(const forms::Form& form);

// The main window stays under a window kept on top however it comes forward (restored from minimised,
// clicked): the price window is kept on top to be seen over it.
void staysUnderOnTopWindows(QWidget* window);

// Whether a window kept on top of the others is on the screen: shown and not minimised.
bool onTopWindowShown();

// Starts a program and does not wait for it. Started while a window kept on top is on the screen, it is
// told so in its environment alone, so that a program of ours (the cross-section tool) keeps its
// window on top too instead of opening under that window, but only for as long as a window of this
// program is kept on top: the word names a local connection that this program ends when the last such
// window goes (see OpenedOverOnTopWindows), or ends with it.
void startProgram(const QString& program);
// In a program started so, before its window is first shown: keeps the window on top while the program
// that started it keeps one on top, and stacks it as usual again once that one went (so that it never
// covers what that program brings forward after), or at once when it went before. The word is taken
// out of the program's environment, so that nothing it starts hears it.
void keepOnTopWhileToldSo(QWidget* window);

// A window kept on top of the others (the price lists) stays above the main window, but never above
// what the program brings forward while it is on the screen: a question, a message, a file dialog or a
// tool window that appears then, or that the program raises again (a tool window picked again) or that
// is restored from minimised, is kept on top too, for as long as a window kept on top is shown and not
// minimised, and so comes above it with the keyboard, as a desktop program's message boxes rise above
// its always-on-top windows. When the last window kept on top goes, the programs started while one was
// shown are told to stack their windows as usual again (see startProgram).
// Install it on the application.
class OpenedOverOnTopWindows : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOnTop(QWidget* window, bool onTop);

    QList<QPointer<QWidget>> m_kept;  // the windows kept on top for a window kept on top
};

}  // namespace gui

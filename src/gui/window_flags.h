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
// window on top too instead of opening under that window.
void startProgram(const QString& program);
// In a program started so: whether it was told to keep its window on top. The word is taken out of
// the program's environment, so that nothing it starts hears it.
bool startedOverOnTopWindow();

// A window kept on top of the others (the price lists) stays above the main window, but never above
// what the program brings forward while it is on the screen: a question, a message, a file dialog or a
// tool window that appears then, or that the program raises again (a tool window picked again) or that
// is restored from minimised, is kept on top too, for as long as a window kept on top is shown and not
// minimised, and so comes above it with the keyboard, as a desktop program's message boxes rise above
// its always-on-top windows.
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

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

// A window kept on top of the others (the price lists) stays above the main window, but never above
// what the program opens while it is shown: a question, a message, a file dialog or a tool window that
// appears then is kept on top too, for as long as a window kept on top is shown, and so comes above it
// with the keyboard, as a desktop program's message boxes rise above its always-on-top windows.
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

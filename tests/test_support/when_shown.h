#pragma once

// Answers the windows a test makes the program show at the moment they appear, never after a time:
// a timer may fire before the window is there, or after its keyboard focus has moved, as a busy
// machine decides.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

// While it lives, every window the program shows (not one the window system shows again, restored
// from minimised) is handed to `answer`, from the event loop that waits for it: the window is shown,
// laid out and modal by then, and whatever it answers ends that loop. Nothing of the window is
// touched from inside its own showing.
class WhenShown : public QObject {
public:
    explicit WhenShown(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~WhenShown() override { QApplication::instance()->removeEventFilter(this); }
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || event->spontaneous() || !window || !window->isWindow()) return false;
        QMetaObject::invokeMethod(this, [this, shown = QPointer<QWidget>(window)] {
            if (shown && shown->isVisible()) m_answer(shown);
        }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(QWidget*)> m_answer;
};

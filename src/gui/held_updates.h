#pragma once

// What the view holds while a command runs (kept by the bindings). Internal to the view.

#include <QObject>
#include <functional>

namespace gui::detail {

// While a command of the program runs (forms::runCommand), the widgets hold what they show: a
// command that works through many rows changes its controls again and again, and each change shown
// at once would lay the window out anew. What changed is shown once, when the command ends, before
// a message box, file dialog or window that waits for the user opens over it, and at the next pass of
// any other event loop the command runs. Only the progress strip (a gauge and its panel) follows at
// once, drawn as it appears and a few times a second as it moves.
bool holding();
// Brings every held widget in step with its control now, then runs what waited for them.
void showHeld();
// Runs `action` once the widgets are in step: at once when nothing is held, else after showHeld.
// A later action of the same owner and key takes the place of an earlier one still waiting.
void whenShown(QObject* owner, int key, std::function<void()> action);

// A window or dialog that waits for the user inside a command: the program shows what it stands at
// before it opens, and the commands the user runs in it show their outcome as they end, as outside.
class WaitingForUser {
public:
    WaitingForUser();
    ~WaitingForUser();
    WaitingForUser(const WaitingForUser&) = delete;
    WaitingForUser& operator=(const WaitingForUser&) = delete;

private:
    int m_outerBase;
};

}  // namespace gui::detail

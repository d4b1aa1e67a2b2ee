#pragma once

#include "forms/ui.h"

#include <QSize>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace forms {

// A failure of a scripted session itself (a question nobody answered); never shown as a box.
struct ScriptFailure {
    QString text;
};

// The Ui of tests and of the scenario runner: records every box, answers from a queue.
// Boxes with only an OK button are acknowledged without an answer; questions and file
// dialogs take the next queued answer ("ok", "yes", "no", "cancel", ... or a file name).
class ScriptedUi : public Ui {
public:
    struct Shown {
        Message message;
        MsgButton answer;
    };

    void queue(const QString& answer) { m_answers.push_back(answer); }
    bool answersLeft() const { return !m_answers.empty(); }
    void clearAnswers() { m_answers.clear(); }
    const std::deque<QString>& pendingAnswers() const { return m_answers; }

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList messageTexts() const;
    // One line per box: kind, caption and text with line breaks written as "\n".
    QStringList messageLines() const;
    void clearMessages() { m_shown.clear(); }
    // Run as each box is shown, before it is answered: a test looks at what the screen holds then.
    std::function<void(const Message&)> whileShown;

    void setNow(const QDateTime& t) { m_now = t; }
    // Fixed metrics: 7 px per character (8 bold), 14 px per line.
    static constexpr int kCharWidth = 7;
    static constexpr int kLineHeight = 14;

    MsgButton message(const Message& m) override;
    QDateTime now() const override { return m_now; }
    int textWidth(const QString& text, const Font& font) const override;
    int textHeight(const QString& text, const Font& font) const override;

    // The screen a box must fit on: 1024 x 768, the least the program is for, unless a test sets
    // another. As a message box does, a box wraps each line of its text at half the screen's width (at
    // most 500 px), at kCharWidth a character and kLineHeight a line, and takes 80 px more for its
    // frame, margins and buttons: 49 lines on 768.
    void setScreen(const QSize& size) { m_screen = size; }
    bool fitsOnScreen(const Message& m) const override;

    // The keys refused so that the user notices, counted.
    void refuseKey() override { ++m_refusedKeys; }
    int refusedKeys() const { return m_refusedKeys; }

    // The dialogs asked for, in order (their titles), and the folders they started in.
    const QStringList& dialogs() const { return m_dialogs; }
    const QStringList& dialogFolders() const { return m_dialogFolders; }

protected:
    std::optional<QString> showOpenDialog(const FileDialog& d) override;
    // A save answer "NAME|N" picks the dialog's file type N; without it the type whose pattern the
    // name ends in is picked, as a user typing "Смета.ods" picks the .ods type, else the first.
    std::optional<SaveChoice> showSaveDialog(const FileDialog& d) override;

private:
    std::optional<QString> fileAnswer(const FileDialog& d);
    QString takeAnswer(const QString& what);

    std::deque<QString> m_answers;
    std::vector<Shown> m_shown;
    QStringList m_dialogs;
    QStringList m_dialogFolders;
    QDateTime m_now = QDateTime(QDate(2026, 1, 15), QTime(10, 0));
    QSize m_screen{1024, 768};
    int m_refusedKeys = 0;
};

QString buttonName(MsgButton b);
std::optional<MsgButton> buttonFromName(const QString& name);

}  // namespace forms

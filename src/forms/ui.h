#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace forms {

struct Font {
    QString family = QStringLiteral("Arial");
    int pixelHeight = 11;
    bool bold = false;
};

enum class MessageKind { Plain, Information, Warning, Error, Confirmation };

// A command's refusal of what it was given (a calculator's of its inputs or of a settings text): not
// a fault of the program but the message box that says why, or none for a silent end. Whatever
// command it escapes, `runCommand` shows it as it stands.
struct Refusal {
    QString text;
    MessageKind kind = MessageKind::Information;
};

// Buttons of a message box, combined with |.
enum MsgButton : int { Ok = 1, Cancel = 2, Yes = 4, No = 8, Abort = 16, Retry = 32, Ignore = 64 };

struct Message {
    MessageKind kind = MessageKind::Plain;
    QString text;
    QString caption;
    int buttons = Ok;
};

// A file chosen in a save dialog with the file type picked beside it: 1 for the first type of the
// dialog's filter, 2 for the second, and so on.
struct SaveChoice {
    QString fileName;
    int fileType = 1;
};

struct FileDialog {
    QString title;
    QString filter;      // "Таблицы (*.inf)|*.inf|Все файлы (*.*)|*.*"
    // The folder the dialog starts in. Left empty, the dialog starts where the user last chose a
    // file in such a dialog, open or save, during this run; on the desktop the first time. A dialog
    // whose files live in a folder of their own (the autosaves, the catalogue's PDF documents) names
    // it: it starts there every time, and what is chosen there is not remembered for the others.
    QString folder;
    QString fileName;    // proposed name
    QString defaultExt;  // added when the typed name has none
    // The file a save writes for what was chosen, where the command adds to the name (an extension);
    // left empty, the name as chosen. A save dialog asks before that file is replaced.
    std::function<QString(const SaveChoice&)> writtenFile = {};
};

// Everything the program asks of the person at the screen, and of the screen itself.
class Ui {
public:
    virtual ~Ui() = default;

    // Shows a message box and returns the button pressed (one of Button).
    virtual MsgButton message(const Message& m) = 0;
    // The chosen file, or nothing when the dialog was cancelled. The dialog starts in the folder
    // its FileDialog::folder tells. A save over a file that exists asks first; "Нет" keeps the file
    // and gives nothing, as a cancelled dialog does.
    std::optional<QString> openFileName(const FileDialog& d);
    std::optional<SaveChoice> saveFileAndType(const FileDialog& d);
    std::optional<QString> saveFileName(const FileDialog& d)
    {
        auto chosen = saveFileAndType(d);
        return chosen ? std::optional<QString>(chosen->fileName) : std::nullopt;
    }
    virtual QDateTime now() const = 0;
    virtual int textWidth(const QString& text, const Font& font) const = 0;
    virtual int textHeight(const QString& text, const Font& font) const = 0;
    // Whether the message's box, as message() would show it, lies on the screen whole with its
    // buttons. A long message is fitted with it before it is shown (fitMessage).
    virtual bool fitsOnScreen(const Message& m) const = 0;
    // Lets the user notice a key that a field refused (forms::kRefusedKey); the screen beeps.
    virtual void refuseKey() {}

    void showMessage(const QString& text) { message({MessageKind::Plain, text, {}, Ok}); }
    void information(const QString& text, const QString& caption = {})
    {
        message({MessageKind::Information, text, caption, Ok});
    }
    void warning(const QString& text, const QString& caption = {})
    {
        message({MessageKind::Warning, text, caption, Ok});
    }
    void error(const QString& text, const QString& caption = {}) { message({MessageKind::Error, text, caption, Ok}); }
    MsgButton question(const QString& text, int buttons = Yes | No, const QString& caption = {})
    {
        return message({MessageKind::Confirmation, text, caption, buttons});
    }

protected:
    // The dialogs themselves, given the folder they start in.
    virtual std::optional<QString> showOpenDialog(const FileDialog& d) = 0;
    virtual std::optional<SaveChoice> showSaveDialog(const FileDialog& d) = 0;

private:
    FileDialog startingFolder(const FileDialog& d) const;
    void remember(const FileDialog& d, const std::optional<QString>& chosen);

    // The folder of the file last chosen in a dialog without a folder of its own.
    QString m_lastFolder;
};

// A line of a long message that may be left out, and how many things it stands for (rows of an
// estimate, or 1 for a plain line).
struct MessageLine {
    QString text;
    int weight = 1;
};
// A message made to fit the screen: `head` and `closing` (either may be empty or of several lines)
// always stay; of the lines between, as many as `fits` takes are kept from the first, and those left
// out are told by the line `more(n)`, n the sum of their weights. Fewer lines never take more room.
QString fitMessage(const QString& head, const std::vector<MessageLine>& lines, const QString& closing,
                   const std::function<QString(int)>& more, const std::function<bool(const QString&)>& fits);

// The user's desktop, created when missing; empty when the system names none or it cannot be made.
QString desktopFolder();

// Runs a user command: a refusal that escapes it is shown in its own message box, an error in an error
// box, as the program's default error report does, and the command ends there.
void runCommand(Ui& ui, const std::function<void()>& command);

// How many commands are running, one inside another. A view that follows the model can hold its
// widgets while a command works and bring them in step once, when it ends, rather than after each of
// its steps.
int commandDepth();
// Told after each command ends, with the depth left; one listener, the screen's view.
void setCommandEnded(std::function<void(int depthLeft)> listener);

}  // namespace forms

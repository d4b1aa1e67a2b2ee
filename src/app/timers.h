#pragma once

#include "forms/form.h"

#include <QDateTime>
#include <QString>
#include <memory>

// What the main window does by the clock, and how it ends: the settings watch of the shared Data
// folder, the forced close for updates with its countdown, the log and the closing rules.
namespace app {

class MainWindow;

// The watch tick of `FileOff` (every 60 s, full mode only): a first line other than "1" in
// Data\Off.inf starts the forced close; settings files that another workstation changed are
// reloaded and a recalculation is offered once. Any failure ends the tick without a message.
void FileOffTimer(MainWindow& w);
// The countdown tick of `FormOff` (every second once the forced close has started).
void FormOffTimer(MainWindow& w);
// The closing rules; true when the window may close. Run by MainWindow::close.
bool FormClose(MainWindow& w);

// The warning window `TForm11` of the forced close; its "Ok" only hides it.
std::unique_ptr<forms::Form> createForm11();

enum class LogEntry { Entered, Left };
// "dd.MM.yy - hh:mm:ss - computer - user - [ Зашел ]" (or "[ Вышел ]").
QString LogLine(const QDateTime& t, const QString& computer, const QString& user, LogEntry entry);
// Appends the line to Data\Temp\log.inf in the full mode; a line that cannot be written is lost.
void WriteLogLine(MainWindow& w, LogEntry entry);

// Appends the line and CR LF to the file, creating the file when missing; every failure is
// swallowed (the log is shared by the workstations and may be locked by another).
void AppendLineToFile(const QString& line, const QString& path);
// The name of the user the program runs as, and the computer's network name; "Не известный"
// when the system does not tell.
QString CurrentUserName();
QString CurrentComputerName();

}  // namespace app

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The file commands of the estimate: new, save (F2), save as, open, append, drop, the autosave
// and the loader of emergency saves.
namespace app {

class MainWindow;

enum class SaveResult {
    Saved,
    NothingToSave,  // an empty estimate
    Refused,        // a visible row without a material code
    Cancelled,      // the save dialog was cancelled
    Failed,         // the file could not be written; the user was told
};

// When a visible row of the estimate has no material code, shows the refusal text followed by the
// number of the first such row as the user sees it, and returns true.
bool refuseEmptyRows(MainWindow& w, const QString& text);

// `N14` "Сохранить таблицу в файл" (F2; `N77` and `N78` run it too): to `table file name`, or
// through the save dialog when there is none.
SaveResult N14Click(MainWindow& w);
// `N46` "Сохранить и переименовать таблицу(файл)": always through the save dialog.
void N46Click(MainWindow& w);
// `N18` "Открыть таблицу из файла".
void N18Click(MainWindow& w);
// `N11` "Новая таблица".
void N11Click(MainWindow& w);
// `N23` "Добавить в таблицу  из файла".
void N23Click(MainWindow& w);
// `N13101`: loads an emergency save from the autosave folder.
void N13101Click(MainWindow& w);
// Files dropped onto the main window are appended to the estimate.
void DropTableFiles(MainWindow& w, const QStringList& paths);
// `Timer1` (every 5 minutes, full mode): the autosave.
void Timer1Timer(MainWindow& w);

// Writes the estimate (even an empty one) to the autosave file, making `autosave name` when it is
// empty and the autosave folder when it is missing; false when it could not be written.
bool WriteAutosave(MainWindow& w);
// "Дата(dd.MM.yy) Время(hhчmmмssс)".
QString AutosaveName(const QDateTime& t);

// The folder under which the autosave folder "Marvek" lives: the user's own application data
// folder, which stands in for the machine's program-files folder of the Windows installation
// (that folder is not writable for a user). Empty when the system does not tell.
QString ReadProgramFilesDir();
constexpr int kDesktopFolder = 0;
// The user's desktop (folder id 0), created when missing; empty when it cannot be had. The open
// and save dialogs start there the first time (forms::FileDialog::folder).
QString SpecialFolderPath(int folderId);

// Attaches the file commands to the menu items of those names that the window has.
void wireTableFileCommands(MainWindow& w);

}  // namespace app

#include "app/table_file_commands.h"

#include "app/edit_mode.h"
#include "app/main_window.h"
#include "estimate/grid_routines.h"
#include "estimate/table_file.h"
#include "forms/status_bar.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

using namespace Qt::StringLiterals;

namespace app {

namespace {

using estimate::TableFile;
using estimate::TableFileError;

enum class Purpose { Open, Append };

const QString kTableFilter = u"Файлы Marvek *.inf|*.inf"_s;

// The table file a name chosen in the save dialog stands for: ".inf" is added unless the name ends in it.
QString tableFileOf(const QString& chosen)
{
    return chosen.endsWith(u".inf"_s) ? chosen : chosen + u".inf"_s;
}

forms::FileDialog saveDialog2()
{
    return {QString(), u"Marvek|*.inf"_s, {}, {}, {}, [](const forms::SaveChoice& c) { return tableFileOf(c.fileName); }};
}

forms::FileDialog openDialog1()
{
    return {QString(), kTableFilter, {}, {}, {}};
}

forms::FileDialog openDialog2()
{
    return {u"Добавить файл в таблицу"_s, kTableFilter, {}, {}, {}};
}

forms::FileDialog avarSave(const QString& folder)
{
    return {QString(), u"Открыть автосохранение Marvek|*.inf"_s, folder, {}, {}};
}

// The file's name (after its last separator) before the base caption.
void setCaptionFromFile(MainWindow& w)
{
    if (w.tableFileName.isEmpty()) {
        w.setCaption(w.baseCaption);
        return;
    }
    const qsizetype slash = std::max(w.tableFileName.lastIndexOf(u'\\'), w.tableFileName.lastIndexOf(u'/'));
    w.setCaption(w.tableFileName.mid(slash + 1) + u' ' + w.baseCaption);
}

// The progress gauge over the grid while files are appended: one step per file, hidden again
// when the command ends, also when it fails.
class FileProgress {
public:
    FileProgress(MainWindow& w, int files, const QString& suffix)
        : m_panel(w.panel(u"sPanel27"_s)), m_gauge(w.get<forms::Gauge>(u"sGauge1"_s))
    {
        m_gauge.setMaxValue(files - 1);
        m_gauge.setProgress(0);
        m_gauge.setSuffix(suffix);
        m_panel.setVisible(true);
    }
    ~FileProgress() { m_panel.setVisible(false); }
    FileProgress(const FileProgress&) = delete;
    FileProgress& operator=(const FileProgress&) = delete;

    void step() { m_gauge.setProgress(m_gauge.progress() + 1); }
    void setSuffix(const QString& suffix) { m_gauge.setSuffix(suffix); }

private:
    forms::Panel& m_panel;
    forms::Gauge& m_gauge;
};

// A new or opened estimate starts a new order.
void forgetOrder(MainWindow& w)
{
    if (w.setStatusPanel) w.setStatusPanel(1, QString());
    w.orderFileName.clear();
}

void clearEstimate(forms::StringGrid& grid)
{
    grid.setRowCount(1);
    grid.setRowCount(2);
    grid.setDefaultRowHeight(estimate::kDefaultRowHeight);
}

// Fits the columns to their texts; the columns the viewer may not see are hidden again at once.
void fitColumns(MainWindow& w, int from, int to)
{
    auto& grid = w.glavtab();
    for (int c = from; c <= to; ++c) estimate::FitColumnWidth(grid, c, w.ui());
    estimate::hideColumns(grid, w.viewer());
}

// Writes the estimate; a failure is told to the user and leaves everything as it was.
bool saveTo(MainWindow& w, const QString& path)
{
    try {
        estimate::SaveTableFile(w.glavtab(), path);
        return true;
    } catch (const util::Error& e) {
        w.ui().error(e.text());
        return false;
    }
}

// The save dialog, the ".inf" rule and the save; the box names the path as chosen.
SaveResult saveThroughDialog(MainWindow& w, const QString& doneText)
{
    const auto chosen = w.ui().saveFileName(saveDialog2());
    if (!chosen) return SaveResult::Cancelled;
    const QString target = tableFileOf(*chosen);
    if (!saveTo(w, target)) return SaveResult::Failed;
    w.tableFileName = target;
    setCaptionFromFile(w);
    w.ui().showMessage(doneText + *chosen);
    return SaveResult::Saved;
}

// Reads a table file whole; a refused or unreadable file is told to the user and gives nothing.
std::optional<TableFile> readTableFile(MainWindow& w, const QString& path, Purpose purpose)
{
    const QString refused = purpose == Purpose::Open ? u"Открыть не возможно."_s : u"Добавить не возможно."_s;
    try {
        return estimate::ReadTableFile(path, w.glavtab().colCount());
    } catch (const TableFileError& e) {
        if (e.reason() == TableFileError::WrongMarker) {
            w.ui().information(u"Этот файл не был создан в Вашей программе. "_s + refused, path);
        } else {
            w.ui().information(e.text() + u' ' + refused);
        }
    } catch (const util::Error& e) {
        w.ui().error(e.text());
    }
    return std::nullopt;
}

// Asks whether to save the estimate before it is replaced; false when the command should end.
bool offerToSave(MainWindow& w, const QString& question, const QString& emptyRowsText)
{
    const auto answer = w.ui().question(question, forms::Yes | forms::No | forms::Cancel);
    if (answer == forms::Cancel) return false;
    if (answer == forms::No) return true;
    if (refuseEmptyRows(w, emptyRowsText)) return false;
    // A save that was cancelled or failed ends the command: the estimate is not discarded.
    return N14Click(w) == SaveResult::Saved;
}

}  // namespace

bool refuseEmptyRows(MainWindow& w, const QString& text)
{
    const auto& grid = w.glavtab();
    const int row = estimate::FirstEmptyRow(grid);
    if (row == 0) return false;
    w.ui().information(text + u"\nПустая строка: № "_s + QString::number(estimate::visibleNumber(grid, row)) + u'.');
    return true;
}

SaveResult N14Click(MainWindow& w)
{
    const auto& grid = w.glavtab();
    if (estimate::IsEmptyEstimate(grid)) return SaveResult::NothingToSave;
    if (refuseEmptyRows(w, u"Удалите пустые строки перед сохранением!!!"_s)) return SaveResult::Refused;
    const QString done = u"Таблица сохранена в файл. "_s;
    if (w.tableFileName.isEmpty()) return saveThroughDialog(w, done);
    if (!saveTo(w, w.tableFileName)) return SaveResult::Failed;
    w.ui().showMessage(done + w.tableFileName);
    return SaveResult::Saved;
}

void N46Click(MainWindow& w)
{
    const auto& grid = w.glavtab();
    if (estimate::IsEmptyEstimate(grid)) return;
    if (refuseEmptyRows(w, u"Удалите пустые строки перед сохранением!!!"_s)) return;
    saveThroughDialog(w, u"Файл сохранен!!! "_s);
}

void N18Click(MainWindow& w)
{
    auto& grid = w.glavtab();
    if (grid.rowCount() > 2
        && !offerToSave(w, u"Хотите сохранить текущий документ, перед открытием нового?"_s,
                        u"Удалите пустые строки перед сохранением!!!"_s)) {
        return;
    }
    if (const auto path = w.ui().openFileName(openDialog1())) {
        // The file is read and checked before the estimate is touched: a refused file leaves the
        // estimate and `table file name` as they were.
        if (const auto file = readTableFile(w, *path, Purpose::Open)) {
            leaveEditMode(w);
            clearEstimate(grid);
            estimate::LoadTableFile(grid, *file);
            w.tableFileName = *path;
            w.autosaveName.clear();
            setCaptionFromFile(w);
            fitColumns(w, 0, grid.colCount() - 1);
        }
    }
    forgetOrder(w);
}

void N11Click(MainWindow& w)
{
    auto& grid = w.glavtab();
    if (estimate::IsEmptyEstimate(grid)) return;
    if (!offerToSave(w, u"Хотите сохранить текущий документ, перед созданием нового?"_s,
                     u"Удалите пустые строки перед сохранением!"_s)) {
        return;
    }
    leaveEditMode(w);
    clearEstimate(grid);
    w.tableFileName.clear();
    w.autosaveName.clear();
    w.setCaption(w.baseCaption);
    forgetOrder(w);
}

void N23Click(MainWindow& w)
{
    auto& grid = w.glavtab();
    if (refuseEmptyRows(w, u"Удалите пустые строки перед добавлением файла!!!"_s)) return;
    const auto path = w.ui().openFileName(openDialog2());
    if (!path) return;
    // A bad file appends nothing.
    const auto file = readTableFile(w, *path, Purpose::Append);
    if (!file) return;
    FileProgress progress(w, 1, u"% открытие файлов. Ждите..."_s);
    leaveEditMode(w);
    estimate::AppendTableFile(grid, *file);
    progress.step();
    progress.setSuffix(u"% Завершение открытия. Ждите..."_s);
    w.tableFileName.clear();
    w.autosaveName.clear();
    w.setCaption(w.baseCaption);
    fitColumns(w, 0, grid.colCount() - 1);
}

void DropTableFiles(MainWindow& w, const QStringList& paths)
{
    auto& grid = w.glavtab();
    const auto fit = [&] { fitColumns(w, 1, grid.colCount() - 2); };
    try {
        FileProgress progress(w, static_cast<int>(paths.size()), u"% Добавление файлов. Ждите..."_s);
        for (const QString& path : paths) {
            struct Step {
                FileProgress& progress;
                ~Step() { progress.step(); }
            } step{progress};
            const QFileInfo info(path);
            if (info.isDir()) {
                w.ui().information(u"Папки в таблицу добавлять нельзя, только файлы!"_s);
                continue;
            }
            if (info.suffix().toLower() != u"inf"_s) continue;
            try {
                estimate::AppendTableFile(grid, estimate::ReadTableFile(path, grid.colCount()));
            } catch (const TableFileError& e) {
                // A file of another program is skipped silently; a damaged one of ours is told.
                if (e.reason() == TableFileError::Damaged) {
                    w.ui().information(e.text() + u" Добавить не возможно."_s);
                }
            }
        }
    } catch (...) {
        fit();
        throw;
    }
    fit();
}

void N13101Click(MainWindow& w)
{
    leaveEditMode(w);
    const QString folder = w.autosaveFolder();
    if (QDir(folder).exists()) {
        if (const auto path = w.ui().openFileName(avarSave(folder))) {
            if (const auto file = readTableFile(w, *path, Purpose::Open)) {
                auto& grid = w.glavtab();
                // The estimate is replaced as it stands; column 0 is renumbered by the clock.
                estimate::LoadTableFile(grid, *file);
                fitColumns(w, 1, grid.colCount() - 1);
                w.tableFileName.clear();
                w.setCaption(w.baseCaption);
            }
        }
    }
    forgetOrder(w);
}

void Timer1Timer(MainWindow& w)
{
    if (w.closed()) return;
    if (w.commandRunning()) {
        // Never a grid half built: the autosave waits for the command to end.
        w.afterCommand(u"Timer1"_s, [&w] { Timer1Timer(w); });
        return;
    }
    w.guarded([&w] {
        if (estimate::IsEmptyEstimate(w.glavtab()) || !w.session().fullMode()) return;
        WriteAutosave(w);
    });
}

bool WriteAutosave(MainWindow& w)
{
    try {
        if (w.autosaveName.isEmpty()) w.autosaveName = AutosaveName(w.ui().now());
        const QString folder = w.autosaveFolder();
        // The user's data folder may not exist yet, unlike the program-files folder it stands for.
        if (!QDir().mkpath(folder)) return false;
        estimate::SaveTableFile(w.glavtab(), folder + u'/' + w.autosaveName + u".inf"_s);
        return true;
    } catch (const util::Error&) {
        return false;
    }
}

QString AutosaveName(const QDateTime& t)
{
    return u"Дата("_s + t.toString(u"dd.MM.yy"_s) + u") Время("_s + t.toString(u"HH"_s) + u'ч' + t.toString(u"mm"_s)
           + u'м' + t.toString(u"ss"_s) + u"с)"_s;
}

QString ReadProgramFilesDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SpecialFolderPath(int folderId)
{
    return folderId == kDesktopFolder ? forms::desktopFolder() : QString();
}

void wireTableFileCommands(MainWindow& w)
{
    const std::pair<const char16_t*, void (*)(MainWindow&)> commands[] = {
        {u"N11", N11Click},
        {u"N14", [](MainWindow& m) { N14Click(m); }},
        {u"N77", [](MainWindow& m) { N14Click(m); }},
        {u"N78", [](MainWindow& m) { N14Click(m); }},
        {u"N46", N46Click},
        {u"N18", N18Click},
        {u"N23", N23Click},
        {u"N13101", N13101Click},
    };
    for (const auto& [name, handler] : commands) {
        const QString itemName = QString::fromUtf16(name);
        if (!w.has(itemName)) continue;
        if (auto* item = dynamic_cast<forms::MenuItem*>(&w.control(itemName))) {
            item->onClick = w.command([&w, h = handler] { h(w); });
        }
    }
}

}  // namespace app

#include "app/timers.h"

#include "app/main_window.h"
#include "app/table_file_commands.h"
#include "estimate/table_file.h"
#include "forms/scripted_ui.h"
#include "util/numbers.h"
#include "util/textfile.h"

#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace app {

namespace {

const QString kUnknown = u"Не известный"_s;

void startForcedClose(MainWindow& w)
{
    w.timer(u"FileOff"_s).setEnabled(false);
    w.timer(u"FormOff"_s).setEnabled(true);
    w.forcedClose = 1;
    w.form11().setVisible(true);
    WriteAutosave(w);
}

// Reloads each settings file whose time differs from the one recorded in `TabIzm`; true when one
// was reloaded. A file whose time cannot be had ends the look-through (FileError).
bool reloadChangedSettings(MainWindow& w)
{
    const auto& watch = w.settingsWatch;
    if (!watch.fileTimeText || !w.has(u"TabIzm"_s)) return false;
    auto& tabIzm = w.grid(u"TabIzm"_s);
    bool changed = false;
    for (int row = 1; row <= 5 && row < tabIzm.rowCount(); ++row) {
        const QString time = watch.fileTimeText(tabIzm.cell(2, row));
        const auto& load = watch.loaders[static_cast<std::size_t>(row - 1)];
        if (tabIzm.cell(1, row) == time || !load) continue;
        load();
        tabIzm.setCell(1, row, time);
        changed = true;
    }
    return changed;
}

}  // namespace

void FileOffTimer(MainWindow& w)
{
    if (w.commandRunning() || w.closed()) return;
    bool recalculate = false;
    w.guarded([&] {
        try {
            const QStringList off = util::readTextLines(w.session().dataPath(u"Data\\Off.inf"_s));
            if (off.value(0) != u"1"_s) startForcedClose(w);
            if (reloadChangedSettings(w)) {
                recalculate = w.ui().question(u"Внимание, обновились настройки влияющие на стоимость изделия.\r\n"
                                              u"Рекомендуется пересчитать стоимость."_s,
                                              forms::Ok | forms::Cancel)
                              == forms::Ok;
            }
        } catch (const forms::ScriptFailure&) {
            throw;
        } catch (...) {
            // The shared folder may be unreachable for a while; the next tick tries again.
        }
        // The recalculation reports its own failures, as when the user starts it.
        if (recalculate && w.has(u"N34"_s)) forms::runCommand(w.ui(), [&] { w.menuItem(u"N34"_s).click(); });
    });
}

void FormOffTimer(MainWindow& w)
{
    if (w.commandRunning() || w.closed()) return;
    w.guarded([&] {
        // After the first close that did not happen the caption stays at 0 and the close is asked
        // again at every tick, one question at a time.
        w.countdown = std::max(w.countdown - 1, 0);
        w.setCaption(w.baseCaption + u" осталось "_s + util::intText(w.countdown) + u" сек."_s);
        if (w.countdown <= 0) w.close();
    });
}

bool FormClose(MainWindow& w)
{
    auto& grid = w.glavtab();
    if (grid.rowCount() == 2) return true;
    const auto answer = w.ui().question(u"Хотите сохранить перед выходом?"_s, forms::Yes | forms::No | forms::Cancel);
    if (answer == forms::Cancel) return false;
    bool saved = false;
    if (answer == forms::Yes) {
        if (refuseEmptyRows(w, u"Удалите пустые строки перед сохранением!!!"_s)) return false;
        // A save that was cancelled or failed leaves the estimate open rather than lost.
        const SaveResult result = N14Click(w);
        if (result != SaveResult::Saved && result != SaveResult::NothingToSave) return false;
        saved = true;
    }
    // A forced close ends with the estimate on disk: autosaved here, or the window stays open and
    // the countdown asks again.
    if (w.forcedClose == 1 && !WriteAutosave(w) && !saved) return false;
    w.timer(u"Timer2"_s).setEnabled(false);
    WriteLogLine(w, LogEntry::Left);
    return true;
}

std::unique_ptr<forms::Form> createForm11()
{
    auto form = std::make_unique<forms::Form>(u"TForm11"_s, u"ACHTUNG! ACHTUNG!"_s);
    form->setStaysOnTop(true);
    form->add<forms::Label>(u"sLabel1"_s, nullptr)
        .setCaption(u"Программа \"Stavlo\" будет закрыта для обновления. \nСохраните данные, у Вас меньше минуты."_s);
    auto& ok = form->add<forms::Button>(u"sButton1"_s, nullptr);
    ok.setCaption(u"Ok"_s);
    ok.onClick = [f = form.get()] { f->setVisible(false); };
    return form;
}

QString LogLine(const QDateTime& t, const QString& computer, const QString& user, LogEntry entry)
{
    return t.toString(u"dd.MM.yy"_s) + u" - "_s + t.toString(u"HH:mm:ss"_s) + u" - "_s + computer + u" - "_s + user
           + (entry == LogEntry::Entered ? u" - [ Зашел ]"_s : u" - [ Вышел ]"_s);
}

void WriteLogLine(MainWindow& w, LogEntry entry)
{
    if (!w.session().fullMode()) return;
    AppendLineToFile(LogLine(w.ui().now(), CurrentComputerName(), CurrentUserName(), entry),
                     w.session().dataPath(u"Data\\Temp\\log.inf"_s));
}

void AppendLineToFile(const QString& line, const QString& path)
{
    try {
        util::appendTextLine(path, line);
    } catch (const util::Error&) {
        // The log is shared: a workstation that finds it locked loses its line.
    }
}

QString CurrentUserName()
{
    for (const char* variable : {"USERNAME", "USER", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return name.left(254);
    }
    return kUnknown;
}

QString CurrentComputerName()
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? kUnknown : name.left(256);
}

}  // namespace app

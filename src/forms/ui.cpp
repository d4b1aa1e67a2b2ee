#include "forms/ui.h"

#include "forms/scripted_ui.h"
#include "util/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <exception>

namespace forms {

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QDir().mkpath(desktop)) return {};
    return desktop;
}

FileDialog Ui::startingFolder(const FileDialog& d) const
{
    FileDialog started = d;
    if (started.folder.isEmpty()) started.folder = m_lastFolder.isEmpty() ? desktopFolder() : m_lastFolder;
    return started;
}

void Ui::remember(const FileDialog& d, const std::optional<QString>& chosen)
{
    // A name without a folder tells none.
    if (d.folder.isEmpty() && chosen && QDir::isAbsolutePath(*chosen)) m_lastFolder = QFileInfo(*chosen).absolutePath();
}

std::optional<QString> Ui::openFileName(const FileDialog& d)
{
    auto chosen = showOpenDialog(startingFolder(d));
    remember(d, chosen);
    return chosen;
}

std::optional<SaveChoice> Ui::saveFileAndType(const FileDialog& d)
{
    auto chosen = showSaveDialog(startingFolder(d));
    remember(d, chosen ? std::optional<QString>(chosen->fileName) : std::nullopt);
    return chosen;
}

void runCommand(Ui& ui, const std::function<void()>& command)
{
    try {
        command();
    } catch (const ScriptFailure&) {
        throw;
    } catch (const Refusal& refusal) {
        if (!refusal.text.isEmpty()) ui.message({refusal.kind, refusal.text, {}, Ok});
    } catch (const util::Error& e) {
        ui.error(e.text());
    } catch (const std::exception& e) {
        ui.error(QString::fromUtf8(e.what()));
    }
}

}  // namespace forms

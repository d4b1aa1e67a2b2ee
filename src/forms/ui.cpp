#include "forms/ui.h"

#include "forms/scripted_ui.h"
#include "util/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <exception>

using namespace Qt::StringLiterals;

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
    if (!chosen) return chosen;
    // The file the command will write, which may not be the name typed: "Смета" saves "Смета.inf".
    const QString written = d.writtenFile ? d.writtenFile(*chosen) : chosen->fileName;
    if (QFileInfo::exists(written)
        && question(u"Файл «%1» уже существует. Заменить его?"_s.arg(QFileInfo(written).fileName())) != Yes) {
        return std::nullopt;
    }
    return chosen;
}

QString fitMessage(const QString& head, const std::vector<MessageLine>& lines, const QString& closing,
                   const std::function<QString(int)>& more, const std::function<bool(const QString&)>& fits)
{
    // The head, the first `kept` lines, the count of the rest and the closing line.
    const auto text = [&](std::size_t kept) {
        QStringList parts;
        if (!head.isEmpty()) parts << head;
        int left = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i < kept) parts << lines[i].text;
            else left += lines[i].weight;
        }
        if (kept < lines.size()) parts << more(left);
        if (!closing.isEmpty()) parts << closing;
        return parts.join(QLatin1Char('\n'));
    };
    const QString whole = text(lines.size());
    if (lines.empty() || fits(whole)) return whole;
    // The most lines that fit, looked for by halving; with none the head, the count and the closing stay.
    std::size_t low = 0, high = lines.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(text(middle))) low = middle;
        else high = middle - 1;
    }
    return text(low);
}

namespace {

int g_commandDepth = 0;
std::function<void(int)> g_commandEnded;

void runGuarded(Ui& ui, const std::function<void()>& command)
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

}  // namespace

int commandDepth()
{
    return g_commandDepth;
}

void setCommandEnded(std::function<void(int depthLeft)> listener)
{
    g_commandEnded = std::move(listener);
}

void runCommand(Ui& ui, const std::function<void()>& command)
{
    struct Depth {
        Depth() { ++g_commandDepth; }
        ~Depth() { --g_commandDepth; }
    };
    {
        Depth depth;
        runGuarded(ui, command);
    }
    if (g_commandEnded) g_commandEnded(g_commandDepth);
}

}  // namespace forms

#pragma once

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace test_support {

// Points the user's own folders (home, configuration, data, cache and state, and so the desktop,
// the autosave folder and the settings of the organisation "Brasco") at a folder of the caller
// while it lives, so that nothing a test does lands in the user's own settings or folders. The
// previous values come back when it goes.
class UserFoldersIn {
public:
    explicit UserFoldersIn(const QString& folder)
    {
        const QByteArray home = QDir(folder).absolutePath().toLocal8Bit();
        const std::pair<const char*, QByteArray> values[] = {
            {"HOME", home},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_DATA_HOME", home + "/.local/share"},
            {"XDG_CACHE_HOME", home + "/.cache"},
            {"XDG_STATE_HOME", home + "/.local/state"},
        };
        for (const auto& [name, value] : values) {
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            qputenv(name, value);
        }
        pointSettings();
    }
    ~UserFoldersIn()
    {
        for (const auto& [name, value] : m_saved) {
            if (value) qputenv(name, *value);
            else qunsetenv(name);
        }
        pointSettings();
    }
    UserFoldersIn(const UserFoldersIn&) = delete;
    UserFoldersIn& operator=(const UserFoldersIn&) = delete;

private:
    // Settings files read their folder once per process; they are told again each time.
    static void pointSettings()
    {
        const QString config = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                                   ? qEnvironmentVariable("XDG_CONFIG_HOME")
                                   : qEnvironmentVariable("HOME") + QStringLiteral("/.config");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    }

    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

}  // namespace test_support

#pragma once

#include <QString>
#include <array>

namespace db {

// The program's three databases, in the order the first show opens them.
enum class Base { ViDuvo, TovarBase, KofBase };
inline constexpr std::array<Base, 3> kBases = {Base::ViDuvo, Base::TovarBase, Base::KofBase};

// "ViDuvo", "TovarBase", "KofBase": the name in messages, in the settings file and of the script.
QString baseName(Base base);
// The base of that name, letter case ignored; false when there is none.
bool baseFromName(const QString& name, Base* base);

// The connection settings file under the Data folder.
inline const QString kConnectionFile = QStringLiteral("Data\\dbconnect.inf");

// How the program reaches its databases. The defaults are the embedded ones: one SQLite file per
// database in the Data folder. A server (QPSQL) takes the host, port, user and password, and the
// database names as names on the server.
struct ConnectionSettings {
    QString driver = QStringLiteral("QSQLITE");
    QString host;
    int port = -1;  // the driver's default
    QString user;
    QString password = QStringLiteral("517090");
    // For SQLite a file, relative to the Data folder unless absolute; for a server a database name.
    std::array<QString, 3> names = {QStringLiteral("ViDuvo.sqlite"), QStringLiteral("TovarBase.sqlite"),
                                    QStringLiteral("KofBase.sqlite")};

    bool embedded() const { return driver.compare(QLatin1String("QSQLITE"), Qt::CaseInsensitive) == 0; }
    const QString& name(Base base) const { return names[static_cast<size_t>(base)]; }
};

// Reads the settings file (Windows-1251, "Key=Value" lines, ';' starts a comment line). A missing
// file gives the defaults; an unknown key, a line without '=' or a port that is no number throws
// util::Error naming the file and the line.
ConnectionSettings readConnectionSettings(const QString& path);

}  // namespace db

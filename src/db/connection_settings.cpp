/*
 * Reads the settings file line by line over a struct that starts with the defaults, so a key left
 * out keeps its default and a repeated one takes its last value. The database names are accepted
 * as keys through baseFromName, and the first bad line ends the reading with an error.
 */
#include "db/connection_settings.h"

#include "util/error.h"
#include "util/textfile.h"

#include <QFileInfo>

namespace db {

QString baseName(Base base)
{
    switch (base) {
    case Base::ViDuvo: return QStringLiteral("ViDuvo");
    case Base::TovarBase: return QStringLiteral("TovarBase");
    case Base::KofBase: return QStringLiteral("KofBase");
    }
    // Reached only by a value without a case above. A new Base needs its own case, or baseFromName
    // would match it to an empty name.
    return {};
}

bool baseFromName(const QString& name, Base* base)
{
    for (Base b : kBases) {
        if (baseName(b).compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            *base = b;
            return true;
        }
    }
    return false;
}

ConnectionSettings readConnectionSettings(const QString& path)
{
    ConnectionSettings s;
    if (!QFileInfo::exists(path)) return s;
    const QStringList lines = util::readTextLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        // Builds the error and leaves the throw to the caller; i counts from 0, hence the + 1.
        const auto bad = [&](const QString& why) {
            return util::Error(QStringLiteral("Файл %1, строка %2: %3").arg(path).arg(i + 1).arg(why));
        };
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Position 0 means an empty key, as in "=x". Only the first '=' splits the line, so a
        // value may contain more of them.
        if (eq <= 0) throw bad(QStringLiteral("ожидается \"имя=значение\""));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        const auto is = [&](const char* k) { return key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
        Base base;
        if (is("Driver")) {
            if (value.isEmpty()) throw bad(QStringLiteral("не указан драйвер"));
            s.driver = value;
        } else if (is("Host")) {
            s.host = value;
        } else if (is("Port")) {
            if (value.isEmpty()) {
                // An empty port goes back to -1, and openBase then sets no port.
                s.port = -1;
            } else {
                bool ok = false;
                s.port = value.toInt(&ok);
                if (!ok || s.port <= 0) throw bad(QStringLiteral("\"%1\" не является номером порта").arg(value));
            }
        } else if (is("User")) {
            s.user = value;
        } else if (is("Password")) {
            s.password = value;
        } else if (baseFromName(key, &base)) {
            if (value.isEmpty()) throw bad(QStringLiteral("не указана база данных %1").arg(baseName(base)));
            s.names[static_cast<size_t>(base)] = value;
        } else {
            throw bad(QStringLiteral("неизвестный параметр \"%1\"").arg(key));
        }
    }
    return s;
}

}  // namespace db

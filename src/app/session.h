#pragma once

#include <QString>

namespace app {

// What the program knows about the run: where it lives, in which mode it runs and who works in it.
struct Session {
    // The folder of the executable with a trailing separator; every data path starts here.
    QString programFolder;
    // "Marvek" = full mode, "Zelvik" = limited mode.
    QString accessMode;
    // The logged-in user may change prices.
    bool rightsLevel = false;

    bool fullMode() const { return accessMode == QLatin1String("Marvek"); }
    // A path under the program folder, written the Windows way ("Data\\pict\\verid.inf").
    QString dataPath(const QString& relative) const;
};

inline const QString kFullMode = QStringLiteral("Marvek");
inline const QString kLimitedMode = QStringLiteral("Zelvik");

}  // namespace app

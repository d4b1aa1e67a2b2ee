/*
 * Looks up the qtbase catalogue for Russian in Qt's translations folder and installs it on the
 * application.
 */
#include "gui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gui {

void loadQtTranslation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Installing does not pass ownership; the application, its parent, deletes it.
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace gui

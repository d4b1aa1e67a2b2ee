/*
 * Puts a picture file into an image control, testing first the wanted file and then the fallback
 * before either is handed over.
 */
#include "calc/branchins/sketches.h"

#include "calc/common/workbench.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace {

bool readable(const QString& path)
{
    const QFileInfo info(path);
    // An empty file counts as unreadable, so it too gives way to the fallback.
    return info.isFile() && info.isReadable() && info.size() > 0;
}

}  // namespace

void loadSketch(Workbench& w, ImageName image, const QString& file, const QString& fallback)
{
    QString path = w.dataPath(u"Data\\Pict\\"_s + file);
    if (!readable(path)) path = w.dataPath(u"Data\\Pict\\"_s + fallback);
    image.in(w).setPictureFile(readable(path) ? path : QString());
}

}  // namespace calc::branchins

#include "calc/branchins/sketches.h"

#include "app/main_window.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace {

bool readable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.size() > 0;
}

}  // namespace

void loadSketch(app::MainWindow& w, ImageName image, const QString& file, const QString& fallback)
{
    QString path = w.session().dataPath(u"Data\\Pict\\"_s + file);
    if (!readable(path)) path = w.session().dataPath(u"Data\\Pict\\"_s + fallback);
    image.in(w).setPictureFile(readable(path) ? path : QString());
}

}  // namespace calc::branchins

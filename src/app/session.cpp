#include "app/session.h"

#include "util/paths.h"

namespace app {

QString Session::dataPath(const QString& relative) const
{
    return util::resolvePath(programFolder, relative);
}

}  // namespace app

#include "util/disk_sync.h"

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace util {

bool syncToDisk(QFileDevice& file)
{
    const int fd = file.handle();
    if (fd < 0) return false;
#ifdef Q_OS_WIN
    return _commit(fd) == 0;
#else
    // A file system that cannot sync (some network and special file systems) has nothing to flush.
    return ::fsync(fd) == 0 || errno == EINVAL;
#endif
}

}  // namespace util

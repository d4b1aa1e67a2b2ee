// Linked into every test program: before any test runs, the user's own folders point at a
// temporary folder of this process, removed when it ends.
#include "test_support/user_folders.h"

#include <QTemporaryDir>

namespace {

struct TemporaryUserFolders {
    QTemporaryDir folder;
    test_support::UserFoldersIn redirect{folder.path()};
};

[[maybe_unused]] const TemporaryUserFolders temporaryUserFolders;

}  // namespace

#pragma once

#include <QFileDevice>

namespace util {

// Asks the system to put the file's written data on the disk before returning, so that a file that
// replaces another is whole even after a power cut. False when the system reports a failure.
// The only place of the program that talks to the system's file calls directly.
bool syncToDisk(QFileDevice& file);

}  // namespace util

#pragma once

#include <QString>

namespace util {

// Finds relativePath under folder on a case-sensitive file system. relativePath is
// written Windows-style ("Data\\pict\\verid.inf"): '\\' and '/' both separate parts,
// and a part matches an entry of any letter case, an entry of the exact name first.
// From the first part that does not exist on, the parts are kept as given, so the
// result also names a file still to be created. The result uses '/' separators.
QString resolvePath(const QString& folder, const QString& relativePath);

// The folder of the executable (the current folder when no application object
// exists), ending in '/'.
QString executableFolder();

}  // namespace util

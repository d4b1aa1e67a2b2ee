#pragma once

#include <QString>
#include <ostream>

namespace scenario {

// Runs a script against the main window built on a copy of dataDir (a Data folder), or against
// the Ductsec window when the script starts with "program Ductsec", acting as a user does, and
// writes what the script dumps to out. Returns 0 on success; on a bad line, an
// unknown name or an unanswered question writes the error to err and returns 1.
int run(const QString& dataDir, const QString& script, std::ostream& out, std::ostream& err);

}  // namespace scenario

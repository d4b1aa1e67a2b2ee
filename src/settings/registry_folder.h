#pragma once

#include <QString>
#include <optional>

// The one registry value the program keeps: a folder path under the current user's key
// `Software\Brasco`, value `BrascoXLSX`. Elsewhere than on Windows, or when the default settings
// format is not the native one (tests), it lives in the user's settings file of the organisation.
namespace settings {

// The stored folder; empty when there is none or it cannot be read. Makes the key when it is missing.
QString readBrascoFolder();
// Stores the folder; false when the value could not be written.
bool writeBrascoFolder(const QString& folder);

}  // namespace settings

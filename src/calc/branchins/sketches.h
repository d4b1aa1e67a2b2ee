#pragma once

#include "calc/common/controls.h"
#include "calc/common/workbench.h"

#include <QString>

namespace calc::branchins {

// Shows a sketch under Data\Pict in the image. A file that is missing or cannot be read gives the
// fallback picture instead, without a message; a missing fallback leaves the image empty.
void loadSketch(Workbench& w, ImageName image, const QString& file, const QString& fallback = QStringLiteral("nopic2.gif"));

}  // namespace calc::branchins

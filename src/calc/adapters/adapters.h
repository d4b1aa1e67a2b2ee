#pragma once

#include "calc/common/workbench.h"
#include <QString>

// Adapters: rectangular and round adapters with a round or rectangular branch or a hole, and the
// sketches of the adapter and plate tabs.
namespace calc {

class Calculators;

namespace adapters {

// A picture file can be loaded: it is there and holds a GIF, PNG or JPEG picture.
bool readablePicture(const QString& path);

// `sButton54Click`: reloads the sketches of the twelve adapter and plate tabs from their inputs.
void sButton54Click(Workbench& w);

// Binds the picture refresh; builds the adapter tabs and adds their calculators.
void installAdapters(Calculators& calculators);

}  // namespace adapters
}  // namespace calc

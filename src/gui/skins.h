#pragma once

#include <QPalette>
#include <QString>

namespace gui {

// The look of the program's windows by the name of the skin the model asks for: "iOS dark
// (internal)" is a dark palette, any other name (the light "BlueIce (internal)") a light one.
QPalette skinPalette(const QString& skinName);
// Applies the skin to every window of the application.
void applySkin(const QString& skinName);

}  // namespace gui

#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace gui {

// The frame the window manager puts around a window of the program: that of a window on the screen
// (the window system tells it only once a window is there), a title bar's height over the window while
// none is.
QMargins expectedFrame(const QWidget& window);

// The part of the screen that windows may take (without task bars and docks), where the window is to
// appear.
QRect availableArea(const QWidget& window);

// A window about to appear, sized and placed so that it lies, with its frame, inside the screen's
// available area: one larger than that area is made as large as the area (what it holds then scrolls),
// one partly off the screen is moved onto it. A window that lies on the screen is left as it is.
void fitOnScreen(QWidget& window);

}  // namespace gui

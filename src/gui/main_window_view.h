#pragma once

namespace gui {

class FormWindow;

// The estimating program's main window on the screen: its least size, 940 x 700, and the band of
// the product tabs, 290 pixels high at that size, which takes half of what the window grows, so
// that a larger window shows more of a long tab and more rows of the estimate; and the progress panel
// of the long commands, over the middle of the estimate grid.
void shapeMainWindow(FormWindow& view);

}  // namespace gui

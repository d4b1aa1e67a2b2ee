#include "gui/main_window_view.h"

#include "gui/form_window.h"
#include "gui/window_flags.h"

namespace gui {

void shapeMainWindow(FormWindow& view)
{
    view.setMinimumSize(940, 700);
    view.growWithWindow(QStringLiteral("UpperBand"), 50);
    staysUnderOnTopWindows(&view);
}

}  // namespace gui

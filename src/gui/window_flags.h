#pragma once

#include "forms/form.h"

#include <Qt>

namespace gui {

// The title bar and frame a window model asks of the window manager. A window without a system
// menu gets no close box (a dialog frame, or a plain window where it can be minimised).
Qt::WindowFlags windowFlagsOf(const forms::Form& form);

}  // namespace gui

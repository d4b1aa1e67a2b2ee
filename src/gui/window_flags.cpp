#include "gui/window_flags.h"

namespace gui {

Qt::WindowFlags windowFlagsOf(const forms::Form& form)
{
    const QString& className = form.className();
    const Qt::WindowFlags onTop = form.staysOnTop() ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
    if (className == QLatin1String("TForm13") || className == QLatin1String("TOKBottomDlg1")) {
        // A dialog frame without title-bar buttons: the window is left by its own buttons.
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | onTop;
    }
    if (!(form.borderIcons() & forms::Form::SystemMenu)) {
        // No system menu, so no close box: the window is left by its own buttons, and minimised where
        // it has the box. A dialog frame has no minimise box, so only such a window is a plain one.
        if (!(form.borderIcons() & forms::Form::Minimize)) {
            return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | onTop;
        }
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | onTop;
    }
    if (className == QLatin1String("TForm11")) return Qt::Window | onTop;
    if (className == QLatin1String("TAboutBox1")) {
        // Closed only with its close box: the box must be there.
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | onTop;
    }
    return Qt::Dialog | onTop;
}

}  // namespace gui

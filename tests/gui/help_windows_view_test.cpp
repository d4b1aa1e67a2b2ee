#include "app/help_windows.h"
#include "gui/form_window.h"

#include "application.h"
#include "forms/scripted_ui.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The legend lies whole on the least screen the program is for, 1024 pixels across, with room for a
// window manager's frame: every line of both its columns shows whole, nothing of it scrolls.
TEST(HelpWindowsView, TheLegendShowsBothColumnsWholeOnA1024Screen)
{
    ensureApplication();
    forms::ScriptedUi ui;
    const auto legend = app::createLegendWindow();
    gui::FormWindow view(*legend, ui);
    EXPECT_LE(view.sizeHint().width(), 1024 - 2 * 12);
    EXPECT_LE(legend->geometry().width, 1024 - 2 * 12);
    int lines = 0;
    for (const auto& control : legend->controls()) {
        auto* label = qobject_cast<QLabel*>(view.widgetFor(control->name()));
        if (!label) continue;
        ++lines;
        const int right = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        EXPECT_LE(right, legend->geometry().width) << label->text().toStdString();
    }
    EXPECT_EQ(lines, 2 * 28);
}

}  // namespace

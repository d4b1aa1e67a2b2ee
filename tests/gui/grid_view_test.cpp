// The estimate grid on the screen: its row numbers show whole.
#include "gui/form_window.h"
#include "gui/grid_view.h"
#include "gui/qt_ui.h"
#include "gui/skins.h"

#include "application.h"
#include "estimate/estimate_grid.h"
#include "estimate/grid_routines.h"
#include "forms/form.h"

#include <QHeaderView>

#include <gtest/gtest.h>

namespace {

// A window with the estimate's grid, as the main window holds it, in the look asked for.
class RowNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        auto& band = form.add<forms::Panel>(QStringLiteral("LowerBand"), nullptr);
        band.setAlign(forms::Align::Client);
        estimate::setUpGrid(form.add<forms::StringGrid>(QStringLiteral("glavtab"), &band));
        grid().setAlign(forms::Align::Client);
    }
    void TearDown() override { gui::applySkin(QStringLiteral("BlueIce (internal)")); }

    forms::StringGrid& grid() { return form.grid(QStringLiteral("glavtab")); }

    // `rows` numbered rows, the number column fitted as the program's clock fits it.
    void number(int rows)
    {
        grid().setRowCount(rows + 2);
        for (int r = 1; r <= rows; ++r) grid().setCell(1, r, QStringLiteral("Воздуховод"));
        estimate::RenumberTableRows(grid());
        estimate::FitColumnWidth(grid(), 0, ui);
    }

    // How many pixels the widest number lacks of the room the header gives it (0: every number whole).
    static int lacking(const gui::GridView& view)
    {
        const QHeaderView* header = view.verticalHeader();
        const QFontMetrics fm(header->font());
        int widest = 0;
        for (int s = 0; s < header->count(); ++s) {
            widest = std::max(widest, fm.horizontalAdvance(view.model()->headerData(s, Qt::Vertical).toString()));
        }
        // The numbers are drawn 2 px in from the left edge and 1 px from the right.
        return std::max(0, widest - (header->width() - 3));
    }

    forms::Form form{QStringLiteral("TKolvane"), QStringLiteral("Stavlo")};
    gui::QtUi ui;
};

TEST_F(RowNumbers, TheHeaderIsAsWideAsItsWidestNumberInBothLooks)
{
    for (const char* skin : {"BlueIce (internal)", "iOS dark (internal)"}) {
        gui::applySkin(QLatin1String(skin));
        gui::FormWindow window(form, ui);
        window.resize(800, 500);
        window.show();
        auto* view = qobject_cast<gui::GridView*>(window.widgetFor(QStringLiteral("glavtab")));
        ASSERT_NE(view, nullptr);
        for (const int rows : {9, 99, 618, 999, 3200}) {
            SCOPED_TRACE(std::string(skin) + ", " + std::to_string(rows) + " rows");
            number(rows);
            QCoreApplication::processEvents();
            ASSERT_TRUE(view->verticalHeader()->isVisible());
            EXPECT_EQ(lacking(*view), 0);
        }
    }
}

}  // namespace

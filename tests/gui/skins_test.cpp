// The two looks of the program: a check box shows whether it is ticked against the window around it,
// on its own and in a grid, in the row the grid stands on too.
#include "gui/data_grid_view.h"
#include "gui/skins.h"

#include "application.h"
#include "forms/data_grid.h"
#include "forms/scripted_ui.h"

#include <QCheckBox>
#include <QImage>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace {

const char* const kSkins[] = {"BlueIce (internal)", "iOS dark (internal)"};

// The largest difference of lightness between a pixel of the rectangle and the colour around it.
int contrast(const QImage& image, const QRect& r, const QColor& around)
{
    int most = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) most = std::max(most, std::abs(qGray(image.pixel(x, y)) - qGray(around.rgb())));
    }
    return most;
}

// How many pixels of the rectangle differ clearly in lightness between the two pictures.
int changed(const QImage& a, const QImage& b, const QRect& r)
{
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 80;
    }
    return count;
}

// What "clearly" means here: the frame of an unticked box stands out from what is around it by a
// quarter of the scale from black to white, and a tick changes a tenth of the box.
constexpr int kStandsOut = 64;
int tickPixels(const QRect& box) { return box.width() * box.height() / 10; }

class Skins : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    void TearDown() override { gui::applySkin(QStringLiteral("BlueIce (internal)")); }
};

TEST_F(Skins, ACheckBoxShowsTickedAndUntickedInBothLooks)
{
    for (const char* skin : kSkins) {
        SCOPED_TRACE(skin);
        gui::applySkin(QLatin1String(skin));
        QCheckBox box(QStringLiteral("Ввести толщину вручную"));
        box.resize(box.sizeHint());
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        ASSERT_FALSE(indicator.isEmpty());
        const QImage unticked = box.grab().toImage();
        box.setChecked(true);
        const QImage ticked = box.grab().toImage();
        EXPECT_GE(contrast(unticked, indicator, box.palette().color(QPalette::Window)), kStandsOut);
        EXPECT_GE(changed(unticked, ticked, indicator), tickPixels(indicator));
    }
}

// The product bans are a grid of check cells: every cell shows its tick, the cells of the current
// (highlighted) row too.
TEST_F(Skins, AGridsCheckCellsShowTickedAndUntickedInEveryRowInBothLooks)
{
    forms::ScriptedUi ui;
    for (const char* skin : kSkins) {
        SCOPED_TRACE(skin);
        gui::applySkin(QLatin1String(skin));
        forms::DataGrid grid(QStringLiteral("DBGrid2"));
        grid.open({QStringLiteral("Naim"), QStringLiteral("Zapret")},
                  {{QStringLiteral("Воздуховод"), false}, {QStringLiteral("Отвод"), false}});
        grid.setColumnWidth(1, 80);
        gui::DataGridView view(grid, ui);
        view.resize(300, 120);
        view.show();
        QApplication::processEvents();
        ASSERT_EQ(grid.currentRow(), 0);
        const auto shot = [&] {
            QApplication::processEvents();
            return view.viewport()->grab().toImage();
        };
        const QImage unticked = shot();
        grid.setValue(0, 1, true);
        grid.setValue(1, 1, true);
        const QImage ticked = shot();
        for (const int row : {0, 1}) {
            SCOPED_TRACE(row == 0 ? "the current row" : "another row");
            const QRect cell = view.visualRect(view.model()->index(row, 1)).adjusted(2, 2, -2, -2);
            // The cell's own colour, at its edge.
            const QColor around = unticked.pixelColor(cell.topLeft());
            EXPECT_GE(contrast(unticked, cell, around), kStandsOut);
            const int side = std::min(cell.width(), cell.height());
            EXPECT_GE(changed(unticked, ticked, cell), side * side / 20);
        }
    }
}

}  // namespace

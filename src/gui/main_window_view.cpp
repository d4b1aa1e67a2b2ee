#include "gui/main_window_view.h"

#include "forms/string_grid.h"
#include "gui/form_window.h"
#include "gui/window_flags.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace gui {

namespace {

// The progress panel of the long commands lies over the middle of the estimate grid, taking none of
// its room: its top at half the grid's height, from the end of the grid's first column and 20 pixels
// to as far from the grid's right edge, 20 pixels high. Placed again whenever it appears or the grid
// moves or changes its size. It lies in the grid itself: coming and going beside the grid, in the
// window's layout, it would have the window laid out anew (its product pages measured again) each time.
class ProgressOverGrid : public QObject {
public:
    ProgressOverGrid(QWidget* panel, QWidget* grid, const forms::StringGrid& model)
        : QObject(panel), m_panel(panel), m_grid(grid), m_model(model)
    {
        const bool shown = !panel->isHidden();
        panel->setParent(grid);
        panel->setVisible(shown);
        panel->installEventFilter(this);
        grid->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((watched == m_panel && type == QEvent::Show)
            || (watched == m_grid && (type == QEvent::Resize || type == QEvent::Move))) {
            place();
        }
        return false;
    }

private:
    void place()
    {
        const QRect grid(m_grid->mapTo(m_panel->parentWidget(), QPoint(0, 0)), m_grid->size());
        const int first = m_model.colWidth(0);
        m_panel->setGeometry(grid.left() + first + 2 * m_model.gridLineWidth() + 20,
                             grid.top() + static_cast<int>(std::nearbyint(grid.height() / 2.0)),
                             std::max(0, grid.width() - 2 * first - 40), 20);
        m_panel->raise();
    }

    QWidget* m_panel;
    QWidget* m_grid;
    const forms::StringGrid& m_model;
};

}  // namespace

void shapeMainWindow(FormWindow& view)
{
    view.setMinimumSize(940, 700);
    view.growWithWindow(QStringLiteral("UpperBand"), 50);
    staysUnderOnTopWindows(&view);
    QWidget* panel = view.widgetFor(QStringLiteral("sPanel27"));
    QWidget* grid = view.widgetFor(QStringLiteral("glavtab"));
    auto* model = dynamic_cast<const forms::StringGrid*>(view.form().has(QStringLiteral("glavtab"))
                                                             ? &view.form().control(QStringLiteral("glavtab"))
                                                             : nullptr);
    if (panel && grid && model && panel->parentWidget()) new ProgressOverGrid(panel, grid, *model);
}

}  // namespace gui

#include "gui/screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace gui {

QMargins expectedFrame(const QWidget& window)
{
    // The active window first: the one a new window opens over.
    std::vector<const QWidget*> shown{QApplication::activeWindow()};
    for (const QWidget* w : QApplication::topLevelWidgets()) shown.push_back(w);
    for (const QWidget* w : shown) {
        if (!w || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip
            || w->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            continue;
        }
        const QRect frame = w->frameGeometry();
        const QRect inside = w->geometry();
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    }
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen) screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitOnScreen(QWidget& window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty()) return;
    const QMargins frame = expectedFrame(window);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    const QSize wanted = window.size();
    QSize size = wanted.boundedTo(room).expandedTo(window.minimumSize());
    // Cut across, what the window holds scrolls sideways: the scroll bar takes a strip of its height,
    // which it gets where the screen has the room (and a strip of its width for a bar down its side).
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    QSize grown = size;
    if (size.width() < wanted.width()) grown.rheight() += bar;
    if (size.height() < wanted.height()) grown.rwidth() += bar;
    size = grown.boundedTo(room).expandedTo(size);
    if (size != wanted) window.resize(size);
    // A window's position is that of its frame.
    const QSize outer = window.size().grownBy(frame);
    const QPoint at = window.pos();
    const QPoint inside(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (inside != at) window.move(inside);
}

}  // namespace gui

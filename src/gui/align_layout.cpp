#include "gui/align_layout.h"

#include <QWidget>

#include <algorithm>

namespace gui {

using forms::Align;

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AlignLayout::~AlignLayout()
{
    for (const Entry& e : m_items) delete e.item;
}

void AlignLayout::addAligned(QWidget* widget, Align align, int size)
{
    addChildWidget(widget);
    m_items.push_back({new QWidgetItem(widget), align, size, 0});
    invalidate();
}

void AlignLayout::growWithWindow(QWidget* widget, int percent)
{
    for (Entry& e : m_items) {
        if (e.item->widget() == widget) e.growth = std::clamp(percent, 0, 100);
    }
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item)
{
    m_items.push_back({item, Align::Top, -1, 0});
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<size_t>(index)].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = m_items[static_cast<size_t>(index)].item;
    m_items.erase(m_items.begin() + index);
    return item;
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect left = rect;
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    const int beyondLeast = window ? std::max(0, window->height() - window->minimumHeight()) : 0;
    for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (const Entry& e : m_items) {
            if (e.align != pass || e.item->isEmpty()) continue;
            const QSize hint = e.item->sizeHint();
            const int height = (e.size >= 0 ? e.size : hint.height()) + beyondLeast * e.growth / 100;
            switch (pass) {
            case Align::Top: {
                const int h = std::min(height, left.height());
                e.item->setGeometry(QRect(left.left(), left.top(), left.width(), h));
                left.setTop(left.top() + h);
                break;
            }
            case Align::Bottom: {
                const int h = std::min(height, left.height());
                e.item->setGeometry(QRect(left.left(), left.bottom() - h + 1, left.width(), h));
                left.setBottom(left.bottom() - h);
                break;
            }
            case Align::Left: {
                const int w = std::min(e.size >= 0 ? e.size : hint.width(), left.width());
                e.item->setGeometry(QRect(left.left(), left.top(), w, left.height()));
                left.setLeft(left.left() + w);
                break;
            }
            case Align::Right: {
                const int w = std::min(e.size >= 0 ? e.size : hint.width(), left.width());
                e.item->setGeometry(QRect(left.right() - w + 1, left.top(), w, left.height()));
                left.setRight(left.right() - w);
                break;
            }
            default: e.item->setGeometry(left); break;
            }
        }
    }
}

// Edges stack: the heights of Top and Bottom and the widths of Left and Right add up around the
// Client's own size.
QSize AlignLayout::total(bool minimum) const
{
    int width = 0, height = 0, across = 0, along = 0;
    for (const Entry& e : m_items) {
        if (e.item->isEmpty()) continue;
        const QSize s = minimum ? e.item->minimumSize() : e.item->sizeHint();
        switch (e.align) {
        case Align::Top:
        case Align::Bottom:
            height += e.size >= 0 ? e.size : s.height();
            width = std::max(width, s.width());
            break;
        case Align::Left:
        case Align::Right:
            across += e.size >= 0 ? e.size : s.width();
            along = std::max(along, s.height());
            break;
        default:
            across += s.width();
            along = std::max(along, s.height());
            break;
        }
    }
    return {std::max(width, across), height + along};
}

QSize AlignLayout::sizeHint() const
{
    m_toldHint = total(false);
    return *m_toldHint;
}

QSize AlignLayout::minimumSize() const
{
    m_toldMinimum = total(true);
    return *m_toldMinimum;
}

void AlignLayout::invalidate()
{
    // The clock's text changes twice a second; laying the window out for it measures every page.
    if (m_toldHint && m_toldMinimum && geometry().isValid() && total(false) == *m_toldHint
        && total(true) == *m_toldMinimum) {
        setGeometry(geometry());
        return;
    }
    QLayout::invalidate();
}

}  // namespace gui

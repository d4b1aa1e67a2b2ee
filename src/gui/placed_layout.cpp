#include "gui/placed_layout.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cmath>

namespace gui {

namespace {

// What a shrunk picture keeps free between itself and the controls beside it, and from the panel's
// right and bottom edges.
constexpr int kGap = 8;
constexpr int kMargin = 4;

}  // namespace

void PictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    const QRect room = contentsRect();
    const QSize natural = shown.deviceIndependentSize().toSize();
    if (shown.isNull() || hasScaledContents() || (natural.width() <= room.width() && natural.height() <= room.height())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), align, natural.scaled(room.size(), Qt::KeepAspectRatio), room), shown);
}

PlacedLayout::PlacedLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

PlacedLayout::~PlacedLayout() = default;

void PlacedLayout::addControl(QWidget* widget)
{
    m_controls.emplace_back(widget);
    invalidate();
}

void PlacedLayout::addPicture(QWidget* picture)
{
    m_pictures.push_back({picture, picture->geometry()});
    invalidate();
}

bool PlacedLayout::placePicture(QWidget* widget, const QRect& declared)
{
    const auto it = std::find_if(m_pictures.begin(), m_pictures.end(), [widget](const Picture& p) { return p.widget == widget; });
    if (it == m_pictures.end()) return false;
    const bool moved = it->declared != declared;
    it->declared = declared;
    // Until the panel has its size the picture waits at its declared place.
    widget->setGeometry(geometry().isEmpty() ? declared : fitted(*it));
    if (moved) invalidate();
    return true;
}

void PlacedLayout::addItem(QLayoutItem* item)
{
    // Nothing is laid out by items: the controls keep the places their bindings give them.
    delete item;
}

std::pair<int, int> PlacedLayout::room(const Picture& picture, int panelRight) const
{
    const QRect& place = picture.declared;
    int left = 0;
    int right = panelRight;
    for (const QWidget* control : m_controls) {
        if (!control || control->isHidden()) continue;
        const QRect g = control->geometry();
        if (g.isEmpty() || g.bottom() < place.top() || g.top() > place.bottom()) continue;
        // A control on the picture's rows bounds it on the side where it stands.
        if (g.center().x() < place.center().x()) left = std::max(left, g.right() + 1 + kGap);
        else right = std::min(right, g.left() - 1 - kGap);
    }
    return {left, right};
}

QRect PlacedLayout::fitted(const Picture& picture) const
{
    const QRect& place = picture.declared;
    const QRect inside = geometry();
    // A picture never lies under a control that shows: a sketch declared at its own size beside a
    // column of inputs gives way to their captions as it does to the panel's edge.
    const bool clear = std::none_of(m_controls.begin(), m_controls.end(), [&place](const QPointer<QWidget>& control) {
        return control && !control->isHidden() && control->geometry().intersects(place);
    });
    if (place.isEmpty() || (inside.contains(place) && clear)) return place;
    const auto [left, right] = room(picture, inside.right() - kMargin);
    const int bottom = inside.bottom() - kMargin;
    const double scale = std::clamp(std::min({double(right - left + 1) / place.width(), double(bottom - place.top() + 1) / place.height()}),
                                    kLeastScale, 1.0);
    const QSize size(int(std::floor(place.width() * scale)), int(std::floor(place.height() * scale)));
    // As near its declared place as the room allows; a picture that cannot shrink enough runs past
    // the right edge, where the page scrolls to it.
    const int x = std::max(left, std::min(place.left(), right - size.width() + 1));
    return {QPoint(x, place.top()), size};
}

void PlacedLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Picture& p : m_pictures) {
        if (p.widget) p.widget->setGeometry(fitted(p));
    }
}

QSize PlacedLayout::minimumSize() const
{
    QRect bounds(0, 0, 1, 1);
    // A hidden control takes no room until it shows (it tells its panel then).
    for (const QWidget* control : m_controls) {
        if (control && !control->isHidden()) bounds |= control->geometry();
    }
    const QMargins edges = parentWidget()->contentsMargins();
    int right = bounds.right() + 1;
    int bottom = bounds.bottom() + 1;
    for (const Picture& p : m_pictures) {
        if (!p.widget || p.declared.isEmpty()) continue;
        const int left = room(p, INT_MAX / 2).first;
        const QSize least(int(std::ceil(p.declared.width() * kLeastScale)), int(std::ceil(p.declared.height() * kLeastScale)));
        right = std::max(right, left + least.width() + kMargin + edges.right());
        bottom = std::max(bottom, p.declared.top() + least.height() + kMargin + edges.bottom());
    }
    return {right, bottom};
}

}  // namespace gui

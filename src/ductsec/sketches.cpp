/*
 * Draws both pictures in code on one 300 x 134 canvas. The two public functions differ in the
 * order they pass to sketch(), which sets up the painter and hands a box to each drawing function.
 * The drawing functions share the painter's pen and font; rectangle() and circle() set a brush for
 * their hatching and take it away again.
 */
#include "ductsec/sketches.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ductsec {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 134;

const QColor kInk(0, 0, 0);

QFont letterFont()
{
    QFont f(u"Verdana"_s);
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

// Builds the head as a triangle at the tip: two 7 pixel sides, turned 25 degrees to either side of
// the line back to `from`, which gives the direction.
void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    QLineF side1 = back;
    side1.setLength(7);
    side1.setAngle(back.angle() + 25);
    QLineF side2 = back;
    side2.setLength(7);
    side2.setAngle(back.angle() - 25);
    QPainterPath head(tip);
    head.lineTo(side1.p2());
    head.lineTo(side2.p2());
    head.closeSubpath();
    p.fillPath(head, kInk);
}

// A dimension line between a and b with arrow heads at both ends.
void dimension(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

// A rectangle in the box, hatched, with A along its left side and B under it.
void rectangle(QPainter& p, QRectF box)
{
    // The margins leave room for the dimension lines and letters. A box of 130 x 134 at 0,0 gives
    // a rectangle of 94 x 90 at 28,12, with the A line at x 18 and the B line at y 112.
    const QRectF r(box.left() + 28, box.top() + 12, box.width() - 36, box.height() - 44);
    p.setBrush(QBrush(kInk, Qt::BDiagPattern));
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    const qreal x = r.left() - 10;
    dimension(p, {x, r.top()}, {x, r.bottom()});
    const qreal y = r.bottom() + 10;
    dimension(p, {r.left(), y}, {r.right(), y});
    p.drawText(QRectF(x - 14, r.top(), 10, r.height()), Qt::AlignCenter, u"A"_s);
    p.drawText(QRectF(r.left(), y + 2, r.width(), 18), Qt::AlignCenter, u"B"_s);
}

// A circle in the box, hatched, with a diameter line through it and ⌀D under it.
void circle(QPainter& p, QRectF box)
{
    const qreal d = std::min(box.width(), box.height()) - 36;
    const QRectF c(box.center().x() - d / 2, box.top() + 12, d, d);
    p.setBrush(QBrush(kInk, Qt::FDiagPattern));
    p.drawEllipse(c);
    p.setBrush(Qt::NoBrush);
    QLineF diameter(c.center(), c.center() + QPointF(d / 2, 0));
    // Qt counts angles counter-clockwise, so this end lies at the upper right; the other end is
    // its mirror image through the centre.
    diameter.setAngle(35);
    const QPointF end = diameter.p2();
    const QPointF start = c.center() - (end - c.center());
    dimension(p, start, end);
    p.drawText(QRectF(c.left(), c.bottom() + 4, c.width(), 18), Qt::AlignCenter, u"\u2300D"_s);
}

// A thick arrow pointing right across the middle of the box.
void arrow(QPainter& p, QRectF box)
{
    // The figures sit high in their boxes to leave room for the letters, so the arrow is raised by
    // 10: in a box 134 high it runs at y 57, the middle of the rectangle.
    const qreal y = box.center().y() - 10;
    QPainterPath path;
    path.moveTo(box.left() + 4, y - 5);
    path.lineTo(box.right() - 16, y - 5);
    path.lineTo(box.right() - 16, y - 12);
    path.lineTo(box.right() - 2, y);
    path.lineTo(box.right() - 16, y + 12);
    path.lineTo(box.right() - 16, y + 5);
    path.lineTo(box.left() + 4, y + 5);
    path.closeSubpath();
    p.fillPath(path, QColor(40, 80, 160));
}

enum class Order { RectangleFirst, CircleFirst };

QPixmap sketch(Order order)
{
    QPixmap pixmap(kWidth, kHeight);
    // The pixels of a new pixmap are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    p.setFont(letterFont());
    const QRectF left(0, 0, 130, kHeight), middle(128, 0, 36, kHeight), right(170, 0, 130, kHeight);
    if (order == Order::RectangleFirst) {
        rectangle(p, left);
        circle(p, right);
    } else {
        circle(p, left);
        rectangle(p, right);
    }
    arrow(p, middle);
    return pixmap;
}

}  // namespace

QPixmap rectangleToCircleSketch()
{
    return sketch(Order::RectangleFirst);
}

QPixmap circleToRectangleSketch()
{
    return sketch(Order::CircleFirst);
}

}  // namespace ductsec

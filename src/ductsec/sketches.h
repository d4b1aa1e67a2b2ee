#pragma once

#include <QPixmap>

// The two explanatory drawings of the cross-section window, 300 x 134 pixels each.
namespace ductsec {

// A hatched rectangle with its sides A and B, an arrow, a hatched circle with its diameter.
QPixmap rectangleToCircleSketch();
// The same the other way round: the circle first, then the rectangle.
QPixmap circleToRectangleSketch();

}  // namespace ductsec

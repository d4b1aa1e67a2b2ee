#pragma once

#include <QString>
#include <cstdint>

// The arithmetic of the cross-section tool. Everything past the rectangle's area is done in the
// x86 extended type (long double, 64-bit significand): a double gives another whole millimetre in
// some cases (D 200 with A 80 held gives B 393, a double 392).
namespace ductsec {

// The rectangle's area A x B in mm²; util::Error when it leaves the 32-bit range.
int rectangleArea(int a, int b);

// The diameter of the circle of area p: round(sqrt(p / 3.14) x 2); util::Error for a negative p.
std::int64_t equivalentDiameter(int p);

// The area of the circle of diameter d, unrounded: (d / 2)² x 3.14.
long double circleArea(int d);

// Rounds to a whole number with ties to even; util::Error for a value that is no finite number
// or lies beyond 64 bits.
std::int64_t roundWhole(long double x);

// c / a rounded with ties to even; util::Error when a is 0.
std::int64_t sideForArea(long double c, int a);

// "Площадь сечения: <mm²> кв.мм. -> <m²> кв.м."
QString areaText(std::int64_t squareMillimetres);

}  // namespace ductsec

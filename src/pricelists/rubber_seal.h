#pragma once

#include <QString>
#include <optional>

namespace pricelists {

// The rubber seal for one circumference of a round duct: diameter / 1000 × 3.14 × price per metre,
// times the retail coefficient when there is one, in extended precision, rounded to whole roubles
// with halves to the even neighbour. Texts that are no numbers throw DataError.
QString rubberSealPrice(const QString& diameter, const QString& perMetre, const std::optional<QString>& coefficient);
// A whole number of roubles, halves to the even neighbour.
QString wholeRoubles(long double value);

}  // namespace pricelists

#pragma once

#include "calc/common/call_protocol.h"
#include "calc/common/connections.h"
#include "calc/common/rails.h"

#include <QString>
#include <optional>

namespace calc {

class Calculation;
class Row;

namespace grilles {

// What a grille's one end connection adds, for all n pieces unless said otherwise.
struct ConnectionPrice {
    std::optional<QString> label;  // none: the grille's own "no label"
    double rails = 0;              // rail metres
    double rail20 = 0;             // of them galvanised rail 20
    int corners = 0;
    const RailKind* railKind = nullptr;
    double price = 0;
    double cost = 0;
    double flangedEdge = 0;  // a piece
    double welding = 0;      // a piece
    FlangeRow flange;        // the rectangular flange's row, read back
    AngleMetres angles;
};

// The sizes and the material of the grille as its connection sees them: sides in m, the size class
// in mm, the flange sides in mm, and the quantity and discount texts passed on to the flange.
struct GrilleEnd {
    double a = 0;
    double b = 0;
    int size = 0;
    double thickness = 0;
    bool stainless = false;
    double flangeA = 0;
    double flangeB = 0;
    QString quantity;
    QString discount;
};

// Prices one connection of the list `kRectConnections`: a rail frame over the given perimeter
// (metres for all pieces), a flanged edge, or an angle or flange, which runs the rectangular flange
// with `TolUVoz` at 3.
ConnectionPrice priceGrilleConnection(Calculation& run, const RectConnection& connection, double perimeter,
                                      const GrilleEnd& end);

// Writes the rail codes and consumption (columns 33, 34, 41 to 48) of a rail frame; the rail 30 and
// stainless rail metres are counted over the frame with its allowance, 2 x (A + B + 0,06) x n.
void writeGrilleRails(Row& row, const ConnectionPrice& c, double a, double b, int n);

}  // namespace grilles
}  // namespace calc

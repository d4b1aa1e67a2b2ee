#pragma once

#include "calc/common/calculation.h"
#include "calc/common/call_protocol.h"
#include "calc/common/connections.h"

#include <QString>
#include <array>
#include <functional>
#include <span>

// The ends of round ducts and fittings: the star, the rubber seal row, the flanged edge and the
// round flanges priced by the round flange calculator, over the connection lists of the round
// ducts. A product states what its sheet allows (`RoundEndsOrder`) and takes the sums back.
namespace calc {

// The straight-seam duct's 23 ends: no connection, star, flanges with the round flange's material
// item, rubber seal, flanged edge, mesh (refused), the 1 mm galvanised flange and the rest of the
// flanges.
extern const RoundConnection kRoundDuctConnections[23];
extern const std::array<const char16_t*, 23> kRoundDuctConnectionItems;
// The spiral duct's 22: the same without the flanged edge.
extern const RoundConnection kSpiralDuctConnections[22];
extern const std::array<const char16_t*, 22> kSpiralDuctConnectionItems;

// "Сетка" at an end is refused, also with the limits off: a mesh is made as a cap.
void refuseRoundMesh(const Calculation& run, std::span<const RoundConnection* const> ends);

// What a product's sheet allows at its ends, and what each end adds. Rates are per metre of the
// circumference 3,14 x D.
struct RoundEndsOrder {
    QString diameter;  // texts of the product's tab, passed on to the seal and flange rows
    QString quantity;
    QString discount;
    bool thinEnds = true;  // the star, the seal and the flanged edge are made (else the end stays "-")
    double starRate = 0;   // a star end's charge (`sEdit117`)
    double sealStar = 0;   // a seal end's charge, once per piece (`sEdit117`)
    double edgeRate = 0;   // a flanged edge end's charge (`sEdit188`)
    double flangeEdgeRate = 0;  // a flange end's flanging charge
    double flangeWeldRate = 0;  // a flange end's welding charge
    Call flangeCall = {QStringLiteral("TolUVoz"), 3};
    // Run before each flange: a spigot that carries the flange (the spiral duct's branch-in row).
    std::function<FlangeRow(Calculation&)> spigot = {};
};

// The sums of both ends. Prices of one piece, costs and weights of all pieces.
struct RoundEnds {
    std::array<QString, 2> labels = {QStringLiteral("-"), QStringLiteral("-")};
    double starCharge = 0;
    double flangingCharge = 0;
    double weldingCharge = 0;
    double sealPrice = 0;
    double sealCost = 0;
    double flangePrice = 0;  // flanges and their spigots
    double flangeCost = 0;
    double flangeWeight = 0;
    int labour = 0;  // of one piece: seal rows, flanges and spigots
    AngleMetres angles;
};

// Prices end `end` (0 or 1) into the sums: its rows (seal, spigot, flange) stand before the
// product's main row in the order the ends are priced.
void priceRoundEnd(Calculation& run, const RoundConnection& c, int end, const RoundEndsOrder& order, RoundEnds& sums);

}  // namespace calc

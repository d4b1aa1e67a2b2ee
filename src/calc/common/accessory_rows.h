#pragma once

#include "calc/common/row.h"

#include <QString>

// The shared writers of accessory rows: screws, rivets, welded mesh and rubber seals that several
// products carry.
// Each adds one hidden row ("99999") to the running calculation's row group and returns it, so that
// the calculator reads back what its main row carries.
namespace calc {

class Calculation;

// Self-tapping screws: count per piece x quantity pieces at the screw price `sEdit377` and cost `sEdit381`.
Row& AddScrewLine(Calculation& run, int count, int quantity);

// Rivets of kind "Stal" (steel) or "Nerg" (stainless): count per piece x quantity pieces.
Row& AddRivetLine(Calculation& run, const QString& kind, int count, int quantity);

// Welded mesh 10x10 over a round (shape "Kr": the first size is the diameter) or rectangular face,
// one piece per product: 0.8 mm up to D 355 or A + B 750, 1.2 mm above. The sizes, quantity and
// discount are the texts typed in the calling tab.
Row& AddWeldedMeshLine(Calculation& run, const QString& firstSize, const QString& secondSize, const QString& quantity,
                       const QString& discount, const QString& shape);

// The rubber seal of a round connection of diameter D (the texts typed in the calling tab), one per
// piece: 3,14 x D of seal at `sEdit68` per metre, cost `sEdit69`, product type "10030". Returns what
// the product's main row takes from it: its unit price, its cost and its labour per piece.
struct SealPrice {
    double unitPrice = 0;
    double cost = 0;
    int labourPerPiece = 0;
};
SealPrice AddRubberSealLine(Calculation& run, const QString& diameter, const QString& quantity, const QString& discount);

}  // namespace calc

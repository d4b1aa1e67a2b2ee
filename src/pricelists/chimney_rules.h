#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace calc {
struct Workbench;
}

// The chimney list prices both chimney pipes for every size their tabs offer. Choosing a list item
// in code runs no change handler, so the list keeps the dependent inputs of the two tabs in step by
// rules of its own (the tabs' own rules build other length lists).
namespace pricelists {

class PriceListRun;

// Single-wall pipe: H = L less 50 mm for a socket, 65 mm for a flange.
void SingleWallEffectiveLength(calc::Workbench& w);
// Single-wall pipe: material and thickness by fuel and diameter, then the lengths from the standard
// sheet length of that thickness.
void SingleWallThicknessAndLengths(calc::Workbench& w);
// Single-wall pipe: the lengths by the chosen material and the diameter.
void SingleWallLengthsByMaterial(calc::Workbench& w);
// Insulated pipe: H = L less 50 mm, 15 mm for each flanged end and 40 mm for a star end.
void InsulatedEffectiveLength(calc::Workbench& w);
// Insulated pipe: inner material and thickness, lengths, insulation, outer diameter and material.
void InsulatedThicknessAndLengths(calc::Workbench& w);

// The two work tables, filled before anything goes into the sheet; "0" in every entry not reached.
struct ChimneyTables {
    static constexpr int kEntries = 100;
    // size, thickness, L, H and price with flanges, H and price with a socket
    std::vector<QStringList> singleWall = std::vector<QStringList>(kEntries, QStringList(7, QStringLiteral("0")));
    // inner/outer diameter, thickness, L, H, price
    std::vector<QStringList> insulated = std::vector<QStringList>(kEntries, QStringList(5, QStringLiteral("0")));
    int singleWallFilled = 0;
    int insulatedFilled = 0;
};

// Presses both pipes for every diameter and length (the run's maximum set from the diameter lists).
ChimneyTables calculateChimneys(PriceListRun& run);
// Writes the tables into the chimney sheet's blocks, with the two date cells.
void writeChimneys(PriceListRun& run, const ChimneyTables& tables);

}  // namespace pricelists

#pragma once

#include "calc/common/controls.h"
#include "calc/common/row.h"

#include <QString>

// The lining every silencer carries inside: welded mesh, glass fabric and insulation, each priced as
// a hidden accessory row of its own by area.
namespace calc {

class Calculation;

namespace silencers {

// The welded mesh 10x10 by the silencer's size: 0,8 mm wire up to 354 mm, 1,2 mm to 9000; none outside.
struct MeshGrade {
    double wire;
    double kgPerM2;
    EditName price;
    EditName cost;
    const char16_t* code;
};
const MeshGrade* meshGrade(int size);

struct LiningRow {
    QString name;
    QString size;
    QString material;
    QString thickness;
    double area = 0;  // m2 of one silencer
    EditName price;   // per m2
    EditName cost;    // purchase per m2
    double kgPerM2 = 0;  // the mesh's weight; 0: no weight columns
    int materialClass = 0;
    QString code;
    bool unit = false;  // "шт." in column 7
};
// Writes the row (quantity and discount as typed, the retail coefficient r on the price) and returns it.
Row& addLiningRow(Calculation& run, const LiningRow& lining, const QString& quantity, const QString& discount, double r);

}  // namespace silencers
}  // namespace calc

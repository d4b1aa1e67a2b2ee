/*
 * Prices what is fitted to a grille's end and records its rails in the estimate row.
 * priceGrilleConnection fills one ConnectionPrice by the kind of end: rails over the perimeter of
 * the whole quantity, flanges through flanges::runRectFlange, edge flanging and welding per
 * grille. The caller brings these to one basis and passes the structure on to writeGrilleRails,
 * which writes nothing unless a rail was chosen.
 */
#include "calc/grilles/grille_connection.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

ConnectionPrice priceGrilleConnection(Calculation& run, const RectConnection& connection, double perimeter,
                                      const GrilleEnd& end)
{
    ConnectionPrice c;
    const int n = util::toInt(end.quantity);
    switch (connection.end) {
    case RectEnd::DefaultRail:
    case RectEnd::Rail20:
    case RectEnd::Rail30:
    case RectEnd::Rail20Stainless: {
        c.rails = perimeter;
        c.corners = 4 * n;
        c.railKind = chooseRail(connection.end, end.size, end.stainless);
        if (c.railKind) {
            const RailPrice p = priceRail(run, *c.railKind, perimeter, 4 * n);
            c.price = p.price;
            c.cost = p.cost;
            c.label = QString::fromUtf16(c.railKind->label);
            if (c.railKind->galvanisedRail20) c.rail20 = perimeter;
        }
        break;
    }
    case RectEnd::FlangedEdge: {
        c.label = u"отб."_s;
        const double edge = run.number(set::rectFlangingPerSide);
        // Sheet above 1 mm costs in proportion to its thickness: a price of 50 becomes 75 at 1.5
        // mm and stays 50 at 0.8 mm.
        c.flangedEdge = end.thickness > 1 ? edge * end.thickness : edge;
        break;
    }
    case RectEnd::None: c.label = u"-"_s; break;
    case RectEnd::Separator:
    case RectEnd::Cap: break;  // not in the grilles' lists
    case RectEnd::Flange:
        c.welding = 2 * (end.a + end.b)
                    * run.number(end.stainless ? set::flangeWeldStainlessPerMetre : set::flangeWeldSteelPerMetre);
        c.flange = flanges::runRectFlange(
            run, {end.flangeA, end.flangeB, connection.flangeMaterial, end.quantity, end.discount}, {u"TolUVoz"_s, 3});
        c.label = c.flange.rectLabel;
        c.angles.add(c.flange);
        break;
    }
    return c;
}

void writeGrilleRails(Row& row, const ConnectionPrice& c, double a, double b, int n)
{
    // Sides are expected in metres, as in the perimeter that was priced.
    if (c.railKind) writeRailColumns(row, *c.railKind, 33, 2 * (a + b + 0.06) * n, c.rail20, 4.0 * n);
}

}  // namespace calc::grilles

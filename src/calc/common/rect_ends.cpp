#include "calc/common/rect_ends.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

RectEnds priceRectEnds(Calculation& run, const std::array<const RectConnection*, 2>& ends, const RectEndsOrder& order)
{
    RectEnds r;
    const int n = order.quantity;
    const bool ownSections = order.sideC > 0 || order.sideD > 0;
    for (int end = 0; end < 2; ++end) {
        const RectConnection& c = *ends[end];
        const double sideA = end == 1 && ownSections ? order.sideC : order.sideA;
        const double sideB = end == 1 && ownSections ? order.sideD : order.sideB;
        const double a = sideA / 1000, b = sideB / 1000;
        const double perimeter = 2 * (a + b);
        const int size = ownSections ? static_cast<int>(util::roundHalfEven(std::max(sideA, sideB))) : order.size;
        // Flange sizes: around the sheet with a millimetre to spare on each side.
        const double flangeA = static_cast<double>(util::roundHalfEven(sideA + 2 * order.thickness + 2));
        const double flangeB = static_cast<double>(util::roundHalfEven(sideB + 2 * order.thickness + 2));
        switch (c.end) {
        case RectEnd::DefaultRail:
        case RectEnd::Rail20:
        case RectEnd::Rail30:
        case RectEnd::Rail20Stainless: {
            r.protrudes = true;
            r.railMetres += perimeter * n;
            r.corners += 4 * n;
            ++r.railEnds;
            r.endRailMetres[end] = perimeter * n;
            const RailKind* kind = chooseRail(c.end, size, order.stainless);
            if (kind) {
                const RailPrice p = priceRail(run, *kind, perimeter * n, 4 * n);
                r.railPrice += p.price;
                r.railCost += p.cost;
                if (kind->galvanisedRail20) r.rail20Metres += perimeter * n;
                r.rails[end] = kind;
                r.labels[end] = QString::fromUtf16(kind->label);
            }
            if (c.label) r.labels[end] = QString::fromUtf16(c.label);
            break;
        }
        case RectEnd::FlangedEdge: {
            r.labels[end] = u"отб."_s;
            const double edge = run.number(set::sEdit122);
            r.flangingPrice += order.thickness > 1 && order.flangingByThickness ? edge * order.thickness : edge;
            r.protrudes = true;
            break;
        }
        case RectEnd::Cap:
            r.labels[end] = u"загл."_s;
            ++r.caps;
            r.capArea += (a + order.capMargin) * (b + order.capMargin);
            r.weld += perimeter * order.capWeldRate;
            break;
        case RectEnd::Flange: {
            r.protrudes = true;
            r.weldRate = order.flangeWeldRate;
            r.weld += perimeter * order.flangeWeldRate;
            // The flange's run switches the manual zinc thickness off; this product's run keeps it.
            auto& zinc = run[set::CheckBox55];
            const bool zincWasChecked = zinc.checked();
            const FlangeRow f = flanges::runRectFlange(
                run, {flangeA, flangeB, c.flangeMaterial, order.quantityText, order.discountText}, {u"TolUVoz"_s, 3});
            zinc.setChecked(zincWasChecked);
            if (f.rectLabel) r.labels[end] = *f.rectLabel + (c.sf ? u"сф"_s : QString());
            r.angles.add(f);
            r.flangeWeight += f.weight;
            r.flangePrice += f.unitPrice;
            r.flangeCost += f.cost;
            r.flangeLabour += f.labourPerPiece;
            break;
        }
        case RectEnd::None:
        case RectEnd::Separator: break;
        }
    }
    return r;
}

void writeRectEnds(Row& row, const RectEnds& ends, double perimeter, int quantity)
{
    RectEnds same = ends;
    for (double& metres : same.endRailMetres) metres = perimeter * quantity;
    writeRectEndsByEnd(row, same, quantity, false);
}

void writeRectEndsByEnd(Row& row, const RectEnds& ends, int quantity, bool firstEndToCD)
{
    const double n = quantity;
    const RailKind* first = ends.rails[0];
    const RailKind* second = ends.rails[1];
    const int firstColumn = firstEndToCD ? 35 : 33;
    const int secondColumn = firstEndToCD ? 33 : 35;
    if (ends.railEnds == 2 && first && first == second) {
        const double metres = ends.endRailMetres[0] + ends.endRailMetres[1];
        writeRailColumns(row, *first, 33, metres, ends.rail20Metres, 8 * n);
        writeRailColumns(row, *first, 35, metres, ends.rail20Metres, 8 * n);
    } else {
        if (second) writeRailColumns(row, *second, secondColumn, ends.endRailMetres[1], ends.rail20Metres, 4 * n);
        if (first) writeRailColumns(row, *first, firstColumn, ends.endRailMetres[0], ends.rail20Metres, 4 * n);
    }
    row.setFixed(col::RailMetres, ends.railMetres, 4, 2);
    row.set(col::Corners, QString::number(ends.corners));
    ends.angles.write(row, true);
}

}  // namespace calc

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

void priceRectEnd(Calculation& run, RectEnds& r, int end, const RectConnection& c, const RectEndSides& sides,
                  const RectEndsOrder& order)
{
    const double a = sides.sideA / 1000, b = sides.sideB / 1000;
    const double perimeter = 2 * (a + b);
    const int n = order.quantity;
    const auto i = static_cast<std::size_t>(end);
    r.perimeters[i] = perimeter;
    switch (c.end) {
    case RectEnd::DefaultRail:
    case RectEnd::Rail20:
    case RectEnd::Rail30:
    case RectEnd::Rail20Stainless: {
        if (sides.allowance) r.protrudes = true;
        r.railMetres += perimeter * n;
        r.corners += 4 * n;
        ++r.railEnds;
        const int size = util::roundedInt(std::max(sides.sideA, sides.sideB));
        const RailKind* kind = chooseRail(c.end, size, order.stainless);
        if (kind) {
            const RailPrice p = priceRail(run, *kind, perimeter * n, 4 * n);
            r.railPrice += p.price;
            r.railCost += p.cost;
            if (kind->galvanisedRail20) r.rail20Metres += perimeter * n;
            r.rails[i] = kind;
            r.labels[i] = QString::fromUtf16(kind->label);
        }
        if (c.label) r.labels[i] = QString::fromUtf16(c.label);
        break;
    }
    case RectEnd::FlangedEdge: {
        r.labels[i] = u"отб."_s;
        const double edge = run.number(set::rectFlangingPerSide);
        r.flangingPrice += order.flangingByThickness && order.thickness > 1 ? edge * order.thickness : edge;
        if (sides.allowance) r.protrudes = true;
        break;
    }
    case RectEnd::Cap:
        r.labels[i] = u"загл."_s;
        ++r.caps;
        r.capArea += (a + sides.capMargin) * (b + sides.capMargin);
        r.weld += perimeter * sides.capWeldRate;
        break;
    case RectEnd::Flange: {
        if (sides.allowance) r.protrudes = true;
        r.weldRate = order.flangeWeldRate;
        r.weld += perimeter * order.flangeWeldRate;
        // Flange sizes: around the sheet with a millimetre to spare on each side.
        const double flangeA = static_cast<double>(util::roundHalfEven(sides.sideA + 2 * order.thickness + 2));
        const double flangeB = static_cast<double>(util::roundHalfEven(sides.sideB + 2 * order.thickness + 2));
        const FlangeRow f = flanges::runRectFlange(
            run, {flangeA, flangeB, c.flangeMaterial, order.quantityText, order.discountText}, {u"TolUVoz"_s, 3});
        if (f.rectLabel) r.labels[i] = *f.rectLabel + (c.sf ? u"сф"_s : QString());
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

RectEnds priceRectEnds(Calculation& run, const std::array<const RectConnection*, 2>& ends, const RectEndsOrder& order)
{
    RectEnds r;
    const bool ownSections = order.sideC > 0 || order.sideD > 0;
    for (int end = 0; end < 2; ++end) {
        const bool second = end == 1 && ownSections;
        priceRectEnd(run, r, end, *ends[static_cast<std::size_t>(end)],
                     {second ? order.sideC : order.sideA, second ? order.sideD : order.sideB, true, order.capWeldRate, order.capMargin},
                     order);
    }
    return r;
}

void writeRailConsumption(Row& row, const RectEnds& ends, int quantity)
{
    const double n = quantity;
    // Metres by rail column and corners by corner column, over the ends in their order.
    std::array<double, kMaxRectEnds> metres = {};
    std::array<const RailKind*, kMaxRectEnds> groups = {};
    std::array<int, kMaxRectEnds> corners = {};
    std::array<const RailKind*, kMaxRectEnds> kinds = {};
    for (std::size_t i = 0; i < ends.rails.size(); ++i) {
        const RailKind* kind = ends.rails[i];
        if (!kind) continue;
        row.set(33 + 2 * static_cast<int>(i), QString::fromUtf16(kind->railCode));
        row.set(34 + 2 * static_cast<int>(i), QString::fromUtf16(kind->cornerCode));
        std::size_t g = 0;
        while (groups[g] && groups[g]->railColumn != kind->railColumn) ++g;
        groups[g] = kind;
        metres[g] += ends.perimeters[i] * n;
        std::size_t k = 0;
        while (kinds[k] && kinds[k] != kind) ++k;
        kinds[k] = kind;
        corners[k] += 4 * quantity;
    }
    for (std::size_t g = 0; g < groups.size() && groups[g]; ++g) {
        row.setGen(groups[g]->railColumn, groups[g]->galvanisedRail20 ? ends.rail20Metres : metres[g]);
    }
    for (std::size_t k = 0; k < kinds.size() && kinds[k]; ++k) row.setGen(kinds[k]->cornerColumn, corners[k]);
}

void writeRectEnds(Row& row, const RectEnds& ends, int quantity)
{
    writeRailConsumption(row, ends, quantity);
    row.setFixed(col::RailMetres, ends.railMetres, 4, 2);
    row.set(col::Corners, QString::number(ends.corners));
    ends.angles.write(row, true);
}

void writeRectEndsByEnd(Row& row, const RectEnds& ends, int quantity, bool firstEndToCD)
{
    if (!firstEndToCD) return writeRectEnds(row, ends, quantity);
    RectEnds swapped = ends;
    std::swap(swapped.rails[0], swapped.rails[1]);
    std::swap(swapped.perimeters[0], swapped.perimeters[1]);
    writeRectEnds(row, swapped, quantity);
}

}  // namespace calc

#include "documents/flange_list.h"

#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace documents {

namespace {

namespace col = estimate::col;

struct End {
    int railColumn;
    int size1;      // a size column, or the first of two input columns
    int size2 = 0;  // the second input column; 0 for a size column
};

// The ends with bus-bar flanges of each product type.
std::vector<End> endsOf(int type, const forms::StringGrid& g, int row)
{
    switch (type) {
    case 10010: case 10074: case 10077: case 10078:
        return {{35, col::Size2}};
    case 10004: case 10006: case 10018: case 10019: case 10029: case 10039: case 10051: case 10056: case 10079:
        return {{33, col::Size1}};
    case 10017: case 10020: case 10021: case 10023: case 10027: case 10035: case 10038: case 10059: case 10083:
    case 10084: case 10085: case 10087:
        return {{33, col::Size1}, {35, col::Size1}};
    case 10005: case 10012: case 10061:
        return {{33, col::Size1}, {35, col::Size2}, {37, col::Size1}};
    case 10057:
        return {{33, 58, 59}};
    case 10058:
        return {{33, 56, 57}, {35, 58, 59}};
    case 10060:
        return {{33, col::Size1}, {35, 59, 60}, {37, col::Size1}};
    case 10034:
        return {{33, 55, 56}, {35, 57, 58}, {37, 55, 56}, {39, 59, 60}};
    case 10001:
        if (g.cell(col::PanelKind, row) == u"n"_s) return {{33, col::Size2}, {35, col::Size1}};
        return {{33, col::Size1}, {35, col::Size1}};
    case 10011:
        return {{33, 55, 58}, {35, 56, 58}, {37, 57, 58}};
    default:
        return {};
    }
}

QString flangeName(int railCode)
{
    switch (railCode) {
    case 353: return u"Фланец из шины №20 Оцин."_s;
    case 2198: return u"Фланец из шины №30 Оцин."_s;
    case 12599: return u"Фланец из шины №20 Нерж."_s;
    case 98765432: return u"Фланец из шины №30 Нерж."_s;
    default: return {};
    }
}

int sizePart(const QString& text)
{
    return text.isEmpty() ? 0 : util::toInt(text);
}

}  // namespace

QStringList BuildFlangeList(const forms::StringGrid& source, forms::StringGrid& output, forms::StringGrid& work)
{
    QStringList problems;
    EmptyGrid(output);
    EmptyGrid(work);
    for (int r = 1; r < source.rowCount(); ++r) {
        const QString typeText = source.cell(col::ProductType, r);
        if (typeText.isEmpty()) continue;
        for (const End& e : endsOf(util::toInt(typeText), source, r)) {
            const QString rail = source.cell(e.railColumn, r);
            if (rail.isEmpty()) continue;
            const QString name = flangeName(util::toInt(rail));
            if (name.isEmpty()) {
                problems << u"Строка %1: неизвестный код шинки \"%2\", фланцы этого конца не посчитаны."_s.arg(r).arg(rail);
                continue;
            }
            const QString size = e.size2 ? source.cell(e.size1, r) + u'x' + source.cell(e.size2, r) : source.cell(e.size1, r);
            const int w = work.rowCount() - 1;
            work.setCell(0, w, name);
            work.setCell(1, w, size);
            work.setCell(2, w, source.cell(col::Quantity, r));
            work.setRowCount(work.rowCount() + 1);
        }
    }
    for (int r = 1; r <= work.rowCount() - 2; ++r) {
        QString size = work.cell(1, r);
        size.replace(u'х', u'x');
        const qsizetype x = size.indexOf(u'x');
        const int a = x < 0 ? 0 : sizePart(size.left(x).trimmed());
        const int b = x < 0 ? 0 : sizePart(size.mid(x + 1).trimmed());
        work.setCell(1, r, u"%1x%2"_s.arg(std::max(a, b)).arg(std::min(a, b)));
    }
    // Each flange of one bus-bar and size adds its quantity to the first of its kind, in their order:
    // the first is found by its text, not by comparing every pair of ends.
    QHash<QString, int> firstOfKind;
    for (int j = 1; j <= work.rowCount() - 2; ++j) {
        if (work.cell(0, j).isEmpty()) continue;
        const QString key = work.cell(0, j) + u' ' + work.cell(1, j);
        const auto first = firstOfKind.constFind(key);
        if (first == firstOfKind.constEnd()) {
            firstOfKind.insert(key, j);
            continue;
        }
        const int i = first.value();
        // Quantities may be fractional (1,5 pieces of a length-priced product); add them as numbers.
        work.setCell(2, i, util::genText(util::toFloat(work.cell(2, i)) + util::toFloat(work.cell(2, j))));
        work.clearRow(j);
    }
    for (int i = 1; i < work.rowCount(); ++i) {
        if (work.cell(0, i).isEmpty()) continue;
        const int o = output.rowCount() - 1;
        output.setCell(0, o, work.cell(0, i) + u' ' + work.cell(1, i));
        output.setCell(1, o, work.cell(2, i));
        output.setRowCount(output.rowCount() + 1);
    }
    return problems;
}

}  // namespace documents

#include "calc/grilles/grille_connection.h"

#include "app/main_window.h"
#include "calc/common/calculation.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

const std::array<const char16_t*, 19> kSpigotConnections = {
    u"Шинка(по умолч.)",  u"Без соединения",      u"Отбортовка",         u"----------",       u"Шина 20 оц.",
    u"Шина 30 оц.",       u"Шина 20 нер.",        u"Уголок 25х25",       u"Уголок 32х32",     u"Уголок 45х45",
    u"Уголок 40х40",      u"Флан.(по умолч.)",    u"Флан.(Сталь 2 мм)",  u"Флан.(Сталь 3 мм)", u"Флан.(Сталь 4 мм)",
    u"Флан.(Сталь 5 мм)", u"Флан.(Нерж. 1,2 мм)", u"Флан.(Нерж. 2 мм)", u"Флан.(Нерж. 3 мм)",
};

ConnectionPrice priceGrilleConnection(Calculation& run, int item, double perimeter, const GrilleEnd& end)
{
    ConnectionPrice c;
    app::MainWindow& w = run.window();
    const int n = util::toInt(end.quantity);
    if (item == DefaultRail || item == Rail20 || item == Rail30 || item == Rail20Stainless) {
        c.rails = perimeter;
        c.corners = 4 * n;
        if (item == DefaultRail) {
            c.railKind = !end.stainless ? defaultRail(end.size)
                         : end.size >= 1 && end.size <= 9000 ? &kStainlessRail20Corner65
                                                            : nullptr;
        }
        if (item == Rail20) c.railKind = galvanisedRail20(end.size);
        if (item == Rail30) c.railKind = &kRail30Corner105;
        if (item == Rail20Stainless) c.railKind = &kStainlessRail20Corner65;
        if (c.railKind) {
            const RailPrice p = priceRail(run, *c.railKind, perimeter, 4 * n);
            c.price = p.price;
            c.cost = p.cost;
            c.label = QString::fromUtf16(c.railKind->label);
            if (c.railKind->galvanisedRail20) c.rail20 = perimeter;
        }
    } else if (item == FlangedEdge) {
        c.label = u"отб."_s;
        const double edge = run.number(u"sEdit122"_s);
        c.flangedEdge = end.thickness > 1 ? edge * end.thickness : edge;
    } else if (item == NoConnection) {
        c.label = u"-"_s;
    } else if (item >= FirstFlange) {
        c.welding = 2 * (end.a + end.b) * run.number(end.stainless ? u"sEdit187"_s : u"sEdit67"_s);
        w.edit(u"sEdit525"_s).setText(util::genText(end.flangeA));
        w.edit(u"sEdit526"_s).setText(util::genText(end.flangeB));
        w.combo(u"sComboBox302"_s).setItemIndex(item - FirstFlange);
        w.check(u"sCheckBox56"_s).setChecked(false);
        w.edit(u"sEdit528"_s).setText(end.quantity);
        w.edit(u"sEdit529"_s).setText(end.discount);
        c.flange = readFlangeRow(run.runSub(u"sButton84"_s, {u"TolUVoz"_s, 3}));
        c.label = c.flange.rectLabel;
        if (c.flange.angleColumn) c.angles[static_cast<std::size_t>(c.flange.angleColumn - 51)] += c.flange.angleMetres;
    }
    return c;
}

void writeRailColumns(Row& row, const ConnectionPrice& c, double a, double b, int n)
{
    if (!c.railKind) return;
    const RailKind& kind = *c.railKind;
    row.set(33, QString::fromUtf16(kind.railCode));
    row.set(34, QString::fromUtf16(kind.cornerCode));
    row.setGen(kind.railColumn, kind.galvanisedRail20 ? c.rail20 : 2 * (a + b + 0.06) * n);
    row.setGen(kind.cornerColumn, 4.0 * n);
}

void writeAngleColumns(Row& row, const ConnectionPrice& c)
{
    row.setFixed(estimate::col::FlangeAngleMetres, c.angles[0] + c.angles[1] + c.angles[2] + c.angles[3], 4, 2);
    for (std::size_t i = 0; i < 4; ++i) {
        if (c.angles[i] != 0) row.setFixed(51 + static_cast<int>(i), c.angles[i], 4, 2);
    }
}

}  // namespace calc::grilles

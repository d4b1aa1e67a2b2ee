#include "calc/chimneys/chimneys.h"
#include "calc/chimneys/controls.h"
#include "calc/common/workbench.h"
#include "pricelists/chimney_rules.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"
#include "util/numbers.h"
#include "workbench/batch_estimate.h"

using namespace Qt::StringLiterals;

namespace pricelists {

using namespace calc::chimneys;

namespace {

QString rounded(double x)
{
    return QString::number(util::roundHalfEven(x));
}

bool inRange(int d)
{
    return d >= 1 && d <= 3000;
}

// The thickness by fuel and diameter: the material's item and the thickness caption; nothing
// outside the table.
void setMinimumWall(calc::Workbench& w, calc::ListName fuel, int diameter, calc::ListName material, calc::LabelName caption)
{
    if (const auto m = calc::chimneys::minimumWall(fuel.in(w).itemIndex(), diameter)) {
        material.in(w).setItemIndex(m->item);
        caption.in(w).setCaption(QString::fromUtf16(m->thickness));
    }
}

// A new length list, one of its items chosen.
void setLengths(forms::ComboBox& list, const QStringList& lengths, int chosen)
{
    list.setItems(lengths);
    list.setItemIndex(chosen);
}

// The short list of the small diameters, the three standard lengths, and these with 2 m.
QStringList shortLengths(int lst)
{
    return {u"250"_s, rounded(lst / 2.0), u"1000"_s};
}
QStringList sheetLengths(int lst)
{
    return {rounded(lst / 4.0), rounded(lst / 2.0), QString::number(lst)};
}
QStringList sheetAndTwoMetres(int lst)
{
    return sheetLengths(lst) << u"2000"_s;
}

void singleWallLengths(calc::Workbench& w, const QStringList& lengths)
{
    setLengths(sComboBox273.in(w), lengths, static_cast<int>(lengths.size()) - 1);
}

}  // namespace

void SingleWallEffectiveLength(calc::Workbench& w)
{
    const int l = util::toInt(sComboBox273.in(w).text());
    const int item = sComboBox274.in(w).itemIndex();
    const int allowance = item == 0 ? 50 : item == 1 ? 50 + 15 : 0;
    sEdit432.in(w).setText(QString::number(l - allowance));
}

void SingleWallThicknessAndLengths(calc::Workbench& w)
{
    const int d = util::toInt(sComboBox271.in(w).text());
    setMinimumWall(w, sComboBox270, d, sComboBox272, TDymOdn);
    const int lst = standardSheetLength(w, TDymOdn.in(w).caption());
    if (d >= 1 && d <= 129) singleWallLengths(w, shortLengths(lst));
    else if (d >= 130 && d <= 149) singleWallLengths(w, sheetLengths(lst));
    else if (d >= 150 && d <= 3000) singleWallLengths(w, sheetAndTwoMetres(lst));
    SingleWallEffectiveLength(w);
}

void SingleWallLengthsByMaterial(calc::Workbench& w)
{
    static constexpr const char16_t* kThicknesses[] = {u"0,5", u"0,8", u"1", u"1,2", u"1,5", u"2"};
    const int d = util::toInt(sComboBox271.in(w).text());
    const int item = sComboBox272.in(w).itemIndex();
    const QString t = item >= 0 && item < 6 ? QString::fromUtf16(kThicknesses[item]) : QString();
    const int thousandths = util::roundedInt(util::toFloat(t) * 1000);
    const int lst = standardSheetLength(w, t);
    if (thousandths == 500) {
        if (d >= 1 && d <= 129) singleWallLengths(w, shortLengths(lst));
        else if (d >= 130 && d <= 149) singleWallLengths(w, sheetLengths(lst));
        else if (d >= 150 && d <= 3000) singleWallLengths(w, sheetAndTwoMetres(lst));
    } else if (thousandths >= 800 && thousandths <= 2000) {
        if (d >= 1 && d <= 179) singleWallLengths(w, shortLengths(lst));
        else if (d >= 180 && d <= 3000) singleWallLengths(w, sheetAndTwoMetres(lst));
    }
    SingleWallEffectiveLength(w);
}

void InsulatedEffectiveLength(calc::Workbench& w)
{
    const int l = util::toInt(sComboBox266.in(w).text());
    const int end1 = sComboBox267.in(w).itemIndex();
    const int allowance = (end1 == 0 ? 15 : end1 == 2 ? 40 : 0) + (sComboBox268.in(w).itemIndex() == 0 ? 15 : 0);
    sEdit414.in(w).setText(QString::number(l - 50 - allowance));
}

void InsulatedThicknessAndLengths(calc::Workbench& w)
{
    const int d = util::toInt(sComboBox262.in(w).text());
    setMinimumWall(w, sComboBox261, d, sComboBox264, TDym);
    setLengths(sComboBox266.in(w), sheetAndTwoMetres(standardSheetLength(w, TDym.in(w).caption())), 3);
    InsulatedEffectiveLength(w);
    if (inRange(d)) {
        const bool thick = d >= 400;
        sComboBox263.in(w).setItemIndex(thick ? 1 : 0);
        InsulationLayers.in(w).setTag(thick ? 2 : 1);
    }
    RefreshInsulatedPipeOuter(w);
    const int outer = util::roundedInt(util::toFloat(sEdit413.in(w).text()));
    if (outer >= 1 && outer <= 600) sComboBox265.in(w).setItemIndex(0);
    else if (outer >= 601 && outer <= 3000) sComboBox265.in(w).setItemIndex(1);
}

ChimneyTables calculateChimneys(PriceListRun& run)
{
    ChimneyTables t;
    calc::Workbench& w = run.batch().workbench();
    forms::ComboBox& diameters = sComboBox271.in(w);
    forms::ComboBox& inner = sComboBox262.in(w);
    const int maximum = static_cast<int>(diameters.items().size()) + 200 + static_cast<int>(inner.items().size()) - 1;
    run.setRunMaximum(maximum);
    run.beginPage(u"Подготовка данных..."_s, maximum);

    // Single-wall pipes for gas boilers: flanged, and up to 250 mm also with a socket. A refused
    // size keeps its size text and leaves its values empty.
    run.setItem(sComboBox270.str(), 0);
    run.setText(sEdit433.str(), u"1"_s);
    run.setText(sEdit434.str(), QString());
    for (int i = 0; i < diameters.items().size(); ++i) {
        diameters.setItemIndex(i);
        const int d = util::toInt(diameters.text());
        SingleWallThicknessAndLengths(w);
        SingleWallLengthsByMaterial(w);
        forms::ComboBox& lengths = sComboBox273.in(w);
        for (int j = 0; j < lengths.items().size() && t.singleWallFilled < ChimneyTables::kEntries; ++j) {
            lengths.setItemIndex(j);
            sComboBox274.in(w).setItemIndex(1);
            SingleWallEffectiveLength(w);
            const QString size = u"Ф"_s + diameters.text() + u" L="_s + lengths.text();
            QStringList& e = t.singleWall[t.singleWallFilled++];
            if (const auto row = run.press(sButton69.str(), size)) {
                e = QStringList{row->value(2), row->value(5), row->value(62), row->value(63), row->value(15), e[5], e[6]};
            } else {
                e = QStringList{u"Ф"_s + diameters.text(), {}, {}, {}, {}, e[5], e[6]};
            }
            if (d <= 250) {
                sComboBox274.in(w).setItemIndex(0);
                SingleWallEffectiveLength(w);
                const auto row = run.press(sButton69.str(), size);
                e[5] = row ? row->value(63) : QString();
                e[6] = row ? row->value(15) : QString();
            } else {
                e[5] = e[6] = u"0"_s;
            }
        }
        run.step();
    }

    // Insulated pipes with a flange at both ends.
    run.setItem(sComboBox261.str(), 0);
    run.setText(sEdit415.str(), u"1"_s);
    run.setText(sEdit416.str(), QString());
    run.setItem(sComboBox267.str(), 0);
    run.setItem(sComboBox268.str(), 0);
    for (int i = 0; i < inner.items().size(); ++i) {
        inner.setItemIndex(i);
        InsulatedThicknessAndLengths(w);
        forms::ComboBox& lengths = sComboBox266.in(w);
        for (int j = 0; j < lengths.items().size() && t.insulatedFilled < ChimneyTables::kEntries; ++j) {
            lengths.setItemIndex(j);
            InsulatedEffectiveLength(w);
            const QString diameters = inner.text() + u"/"_s + sEdit413.in(w).text();
            QStringList& e = t.insulated[t.insulatedFilled++];
            if (const auto row = run.press(sButton67.str(), diameters + u" L="_s + lengths.text())) {
                e = QStringList{diameters, row->value(5), row->value(68), row->value(69), row->value(15)};
            } else {
                e = QStringList{diameters, {}, {}, {}, {}};
            }
        }
        run.step();
    }
    return t;
}

void writeChimneys(PriceListRun& run, const ChimneyTables& t)
{
    struct Block {
        int first, last, row;
        std::vector<QString> columns;  // field by field; the socket's two only in the first block
    };
    const auto write = [&run](const std::vector<QStringList>& table, std::initializer_list<Block> blocks) {
        for (const Block& b : blocks) {
            for (int entry = b.first; entry <= b.last; ++entry) {
                const QStringList& e = table[entry - 1];
                for (std::size_t f = 0; f < b.columns.size(); ++f) run.write(b.row + entry - b.first, b.columns[f], e[static_cast<int>(f)]);
                run.step();
            }
        }
    };

    run.setTitle(u"Труба одностенная (газ)"_s);
    write(t.singleWall, {{1, 35, 60, {u"A"_s, u"B"_s, u"C"_s, u"J"_s, u"L"_s, u"E"_s, u"G"_s}},
                         {36, 75, 60, {u"P"_s, u"Q"_s, u"R"_s, u"T"_s, u"V"_s}},
                         {76, 95, 60, {u"Z"_s, u"AA"_s, u"AB"_s, u"AD"_s, u"AF"_s}}});
    run.date(52, u"AB"_s);

    run.setTitle(u"Труба утепленная с фланцами"_s);
    write(t.insulated, {{1, 40, 112, {u"A"_s, u"B"_s, u"C"_s, u"E"_s, u"G"_s}},
                        {41, 80, 112, {u"M"_s, u"N"_s, u"O"_s, u"Q"_s, u"S"_s}},
                        {81, 100, 112, {u"Z"_s, u"AA"_s, u"AB"_s, u"AD"_s, u"AF"_s}}});
    run.date(103, u"AB"_s);
    run.step();
}

void priceChimneys(PriceListRun& run)
{
    // The template is already open: both tables are made, then written.
    writeChimneys(run, calculateChimneys(run));
}

}  // namespace pricelists

#include "calc/common/main_row.h"

#include "calc/common/snapshot.h"
#include "estimate/estimate_grid.h"
#include "forms/form.h"
#include "util/numbers.h"

namespace calc {

namespace col = estimate::col;

namespace {

const QString& markedText(const forms::Form& w, const Snapshot& snapshot, Mark a, Mark b)
{
    static const QString none;
    for (const SnapshotEntry& e : snapshot.entries) {
        if (e.mark != a && e.mark != b) continue;
        const forms::Control& c = w.control(QString::fromUtf16(e.control));
        if (auto* edit = dynamic_cast<const forms::Edit*>(&c)) return edit->text();
    }
    return none;
}

void writeNumber(Row& row, int column, double x, PlainForm form)
{
    if (form == PlainForm::Int) row.setInt(column, x);
    else row.setGen(column, x);
}

}  // namespace

const QString& quantityText(const forms::Form& w, const Snapshot& snapshot)
{
    return markedText(w, snapshot, Mark::Quantity, Mark::Quantity);
}

const QString& discountText(const forms::Form& w, const Snapshot& snapshot)
{
    return markedText(w, snapshot, Mark::Discount, Mark::DuctDiscount);
}

void writeFigures(Row& row, const Figures& f, const CalculatorDecl& decl, const QString& quantity,
                  const QString& discount, double vatPercent)
{
    const int n = util::toInt(quantity);
    const double areaTotal = f.area * n;
    const double areaActual = f.actualArea.value_or(areaTotal * f.waste);
    row.set(col::Quantity, quantity);
    row.set(col::Unit, QString::fromUtf16(decl.unit));
    if (decl.form.areas) {
        row.setFixed(col::AreaOne, f.area, 4, 3);
        row.setFixed(col::AreaTotal, areaTotal, 4, 3);
        row.setFixed(col::AreaActual, areaActual, 4, 3);
    }
    writeNumber(row, col::UnitPrice, f.price, decl.form.prices);
    writeNumber(row, col::TotalPrice, f.price * n, decl.form.prices);
    const Discounted d = writeDiscount(row, f.price, n, discount, vatPercent, decl.form.prices);
    row.setFixed(col::Cost, f.cost, 8, 2);
    row.setGen(col::Labour, static_cast<double>(f.labour) * n);
    switch (decl.form.ratios) {
    case Ratios::Always:
        row.setFixed(col::PerSquareMetre, ratio(d.total, areaTotal), 8, 2);
        row.setFixed(col::Coefficient, ratio(d.total, f.cost), 3, 2);
        break;
    case Ratios::WhereNonZero:
        if (areaTotal != 0) row.setFixed(col::PerSquareMetre, d.total / areaTotal, 8, 2);
        if (f.cost != 0) row.setFixed(col::Coefficient, d.total / f.cost, 3, 2);
        break;
    case Ratios::CostOnly: row.setFixed(col::Coefficient, ratio(d.total, f.cost), 3, 2); break;
    }
    row.set(col::Volume, volumeText(f.volume));
    if (f.density > 0) {
        row.setFixed(col::NetWeight, f.thickness * areaTotal * f.density, 8, 3);
        row.setFixed(col::ActualWeight, f.thickness * areaActual * f.density, 8, 3);
        row.setFixed(col::TotalWeight, row.number(col::NetWeight) + f.extraWeight, 8, 3);
    } else {
        for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, f.extraWeight, 8, 3);
    }
    row.set(col::ProductType, QString::number(decl.productType));
    row.set(col::Picture, f.picture.value_or(QString::fromUtf16(decl.picture)));
}

}  // namespace calc

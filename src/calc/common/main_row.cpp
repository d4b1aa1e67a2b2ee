/*
 * Turns the results of a calculation into the cells of estimate rows: writeFigures fills a
 * product's main row, and writeAccessoryLine fills one accessory row from its line. The writes are
 * not independent, since some cells are worked out from others already written and rounded, so
 * their order is part of the result. Quantity and discount travel as typed texts, which
 * quantityText and discountText find through the snapshot's marks, and they become numbers only
 * for the arithmetic.
 */
#include "calc/common/main_row.h"

#include "calc/common/snapshot.h"
#include "estimate/estimate_grid.h"
#include "forms/form.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

namespace {

// The first entry with either mark that is an edit wins; a marked control of another kind is
// passed over and the search goes on.
const QString& markedText(const forms::Form& w, const Snapshot& snapshot, Mark a, Mark b)
{
    // Static because the function returns a reference: the empty fallback has to outlive the call.
    static const QString none;
    for (const SnapshotEntry& e : snapshot.entries) {
        if (e.mark != a && e.mark != b) continue;
        const forms::Control& c = w.control(nameText(e.control));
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
    // A snapshot may mark its discount in either of two ways; whichever comes first in its entries
    // is taken.
    return markedText(w, snapshot, Mark::Discount, Mark::DuctDiscount);
}

void writeFigures(Row& row, const Figures& f, const CalculatorDecl& decl, const QString& quantity,
                  const QString& discount, double vatPercent)
{
    const int n = util::toInt(quantity);
    const double areaTotal = f.area * n;
    // An actual area given by the calculator is taken as it is. Otherwise the total is scaled by
    // the waste factor: area 1.5, 4 pieces and waste 1.1 give 6 and then 6.6.
    const double areaActual = f.actualArea.value_or(areaTotal * f.waste);
    // Must stay ahead of writeDiscount, which reads this cell back for the total without VAT.
    row.set(col::Quantity, quantity);
    row.set(col::Unit, QString::fromUtf16(decl.unit));
    if (decl.form.areas) {
        row.setFixed(col::AreaOne, f.area, 4, 3);
        row.setFixed(col::AreaTotal, areaTotal, 4, 3);
        row.setFixed(col::AreaActual, areaActual, 4, 3);
    }
    writeNumber(row, col::UnitPrice, f.price, decl.form.prices);
    // Multiplied from the exact price, not from the unit price cell: 10.4 for 3 pieces is 31.2
    // before formatting, even where the unit price is written as a whole number.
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
        // Unlike the case above, which writes 0 for a zero divisor, this one leaves the cell
        // untouched.
        if (areaTotal != 0) row.setFixed(col::PerSquareMetre, d.total / areaTotal, 8, 2);
        if (f.cost != 0) row.setFixed(col::Coefficient, d.total / f.cost, 3, 2);
        break;
    case Ratios::CostOnly: row.setFixed(col::Coefficient, ratio(d.total, f.cost), 3, 2); break;
    }
    row.set(col::Volume, volumeText(f.volume));
    // Thickness in millimetres times square metres times density gives kilograms: 0.5 * 6 * 7.85 =
    // 23.55.
    if (f.density > 0) {
        row.setFixed(col::NetWeight, f.thickness * areaTotal * f.density, 8, 3);
        row.setFixed(col::ActualWeight, f.thickness * areaActual * f.density, 8, 3);
        // Adds to the net weight as written, already rounded to three decimals, so that cell has
        // to be filled first.
        row.setFixed(col::TotalWeight, row.number(col::NetWeight) + f.extraWeight, 8, 3);
    } else {
        // Without a density there is no sheet to weigh, and the extra weight alone stands in the
        // three columns.
        for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, f.extraWeight, 8, 3);
    }
    row.set(col::ProductType, QString::number(decl.productType));
    row.set(col::Picture, f.picture.value_or(QString::fromUtf16(decl.picture)));
}

AccessoryAreas AccessoryAreas::fixed(double one, double total, double actual)
{
    // The same format as writeFigures gives the area columns, so accessory and main rows look
    // alike.
    return {util::fixedText(one, 4, 3), util::fixedText(total, 4, 3), util::fixedText(actual, 4, 3)};
}

void writeAccessoryLine(Row& row, const AccessoryLine& a)
{
    row.set(col::Name, a.name);
    row.set(col::Size1, a.size);
    row.set(col::Size2, a.size2);
    row.set(col::Material, a.material);
    row.set(col::Thickness, a.thickness);
    row.set(col::Quantity, a.quantity);
    if (a.unit) row.set(col::Unit, u"шт."_s);
    row.set(col::Length, a.length);
    if (a.areas) {
        row.set(col::AreaOne, a.areas->one);
        row.set(col::AreaTotal, a.areas->total);
        row.set(col::AreaActual, a.areas->actual);
    }
    writeNumber(row, col::UnitPrice, a.unitPrice, a.unitForm);
    writeNumber(row, col::TotalPrice, a.totalPrice, a.totalForm);

    // The total the ratios divide: as written, but for `OfUnit` with a discount before rounding.
    double discountedTotal = 0;
    if (a.discountRule != AccessoryDiscount::None) row.set(col::Discount, a.discount);
    // The test is on the text, not its value: "00" goes on to the calculation below and is written
    // with two decimals, while an empty text or "0" copies the price cells in their own form.
    if (a.discountRule == AccessoryDiscount::None || a.discount.isEmpty() || a.discount == u"0"_s) {
        row.set(col::DiscountedUnit, row.text(col::UnitPrice));
        row.set(col::DiscountedTotal, row.text(col::TotalPrice));
        discountedTotal = row.number(col::DiscountedTotal);
    } else {
        const double percent = util::toFloat(a.discount);
        refuseDiscount(percent);
        if (a.discountRule == AccessoryDiscount::OfUnit) {
            // Works from the exact price: 10.55 less 10 percent is 9.495, and 3 pieces make
            // 28.485. Rounding happens only in the cells.
            const double unit = a.unitPrice - a.unitPrice * percent / 100;
            discountedTotal = unit * a.count;
            row.setFixed(col::DiscountedUnit, unit, 8, 2);
            row.setFixed(col::DiscountedTotal, discountedTotal, 8, 2);
        } else {
            // Here each column is discounted from its own written figure: cells of 11 and 32 less
            // 10 percent give 9.90 and 28.80, so the total need not be the unit price times the
            // quantity.
            const double unit = row.number(col::UnitPrice), total = row.number(col::TotalPrice);
            row.setFixed(col::DiscountedUnit, unit - unit * percent / 100, 8, 2);
            row.setFixed(col::DiscountedTotal, total - total * percent / 100, 8, 2);
            discountedTotal = row.number(col::DiscountedTotal);
        }
    }

    row.setFixed(col::Cost, a.cost, 8, 2);
    if (a.perSquareMetreArea) row.setFixed(col::PerSquareMetre, ratio(discountedTotal, *a.perSquareMetreArea), 8, 2);
    // The cost cell is read back rounded unless the line asks for the exact cost, so it must be
    // written before this.
    row.setFixed(col::Coefficient, ratio(discountedTotal, a.exactCostRatio ? a.cost : row.number(col::Cost)), 3, 2);
    if (a.weights) {
        row.setFixed(col::NetWeight, a.weights->net, 8, 3);
        row.setFixed(col::ActualWeight, a.weights->actual, 8, 3);
        row.setFixed(col::TotalWeight, a.weights->total, 8, 3);
    }
    row.set(col::MaterialClass, a.materialClass);
    if (!a.productType.isEmpty()) row.set(col::ProductType, a.productType);
    row.set(col::MaterialCode, a.materialCode);
    row.set(col::PanelKind, a.panelKind);
}

}  // namespace calc

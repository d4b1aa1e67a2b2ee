// What the price lists press on the round hood and deflector tabs, as a user would: the tab filled,
// "Расчет" pressed, the new main row read.
#include "calc/common/settings_controls.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/hoods.h"

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace {

// The grid's row count tells whether the press worked: a refused calculation adds no row and gives
// nullopt. A press may add accessory rows as well; the main row is the second from the end, so a
// grid grown from 5 to 8 rows returns row 6, counted from 0.
std::optional<QStringList> pressForRow(Workbench& w, ButtonName button)
{
    forms::StringGrid& grid = w.glavtab;
    const int rows = grid.rowCount();
    button.in(w.form).click();
    if (grid.rowCount() <= rows) return std::nullopt;
    return grid.rowCells(grid.rowCount() - 2);
}

}  // namespace

std::optional<QStringList> priceListRoundHood(Workbench& w, const QString& diameter, int material, int connection)
{
    sEdit360.in(w.form).setText(diameter);
    LabeledEdit88.in(w.form).setText(u"1"_s);
    ComboBox35.in(w.form).setItemIndex(material);
    sComboBox123.in(w.form).setItemIndex(connection);
    Edit30.in(w.form).setText(QString());
    forms::MenuItem& limitsOff = set::limitsOff.in(w.form);
    const bool wasOff = limitsOff.checked();
    // With the limits off, Button27Click skips its diameter and connection checks. The user's own
    // tick is put back on both ways out, after a row and after an exception.
    limitsOff.setChecked(true);
    try {
        auto row = pressForRow(w, Button27);
        limitsOff.setChecked(wasOff);
        return row;
    } catch (...) {
        limitsOff.setChecked(wasOff);
        throw;
    }
}

std::optional<QStringList> priceListDeflector(Workbench& w, const QString& diameter, bool chosenMaterial, int material,
                                              int connection)
{
    // The limits stay as the user has them here, unlike in the round hood press.
    LabeledEdit87.in(w.form).setText(u"1"_s);
    ComboBox33.in(w.form).setItemIndex(material);
    sCheckBox47.in(w.form).setChecked(chosenMaterial);
    sComboBox130.in(w.form).setItemIndex(connection);
    Edit29.in(w.form).setText(QString());
    sEdit359.in(w.form).setText(diameter);
    return pressForRow(w, Button26);
}

}  // namespace calc::hoods

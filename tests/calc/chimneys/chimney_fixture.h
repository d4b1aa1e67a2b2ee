#pragma once

#include "calc/chimneys/chimneys.h"
#include "calc/flanges/flange_fixture.h"
#include "util/numbers.h"

// Chimney pipes priced from round figures: stainless 0,5 mm at 2600 a m2 with work 300, 1 mm at 3900
// with work 400; the sheet at 200 a kg; standard sheet length 2000; insulation, mesh and fasteners at
// small prices; a socket 100 a metre of circumference; waste 1,2.
class ChimneyTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        purchaseRows(set::DymNergTrub.in(w()), {{"0,5", "2600", "300"}, {"0,8", "3300", "350"}, {"1", "3900", "400"}});
        purchaseRows(set::TabMatNer.in(w()), {{"0,5", "200", "05000739"}, {"0,8", "210", "08000739"}, {"1", "220", "10000739"},
                                              {"1,2", "230", "12000739"}, {"2", "240", "20000739"}, {"3", "250", "30000739"}});
        purchaseRows(set::TabStStFas.in(w()), {{"1", "500", "200"}, {"1,2", "600", "220"}});
        purchaseRows(set::TabMatSt.in(w()), {{"1", "80", "00011691"}, {"1,2", "90", "00012691"}});
        standardLengths({{"0,5", "2000"}, {"0,8", "2000"}, {"1", "2000"}});
        set({{set::sEdit117, "100"}, {set::sEdit41, "100"}, {set::sEdit46, "50"},   {set::sEdit70, "120"},  {set::sEdit71, "60"},
             {set::sEdit417, "250"}, {set::sEdit424, "150"}, {set::sEdit419, "40"}, {set::sEdit426, "30"}, {set::sEdit421, "5"},
             {set::sEdit428, "3"},   {set::sEdit423, "2"},   {set::sEdit430, "1"},  {set::sEdit98, "2"}});
        w().coefficients.WasteRoundFitting = 1.2;
    }
    // `LstNerg` holding exactly these rows (thickness text, sheet length).
    void standardLengths(std::initializer_list<std::array<const char*, 2>> rows) const
    {
        forms::StringGrid& grid = set::LstNerg.in(w());
        for (int r = 1; r < grid.rowCount(); ++r) {
            for (int c = 0; c < 2; ++c) grid.setCell(c, r, QString());
        }
        int r = 1;
        for (const auto& row : rows) {
            for (int c = 0; c < 2; ++c) grid.setCell(c, r, QString::fromUtf8(row[c]));
            ++r;
        }
    }
    double number(int column, int row) const { return util::toFloat(cell(column, row)); }
    void emptyEstimate() const
    {
        grid().setRowCount(1);
        grid().setRowCount(2);
    }
    static std::string info(const char* message)
    {
        return *message ? "information: " + std::string(message) : std::string();
    }
    std::string text(calc::EditName e) const { return e.in(w()).text().toStdString(); }
    std::string caption(calc::LabelName l) const { return l.in(w()).caption().toStdString(); }
    std::string items(calc::ListName l) const
    {
        const forms::ComboBox& list = l.in(w());
        return (list.items().join(u' ') + QStringLiteral(" @") + QString::number(list.itemIndex())).toStdString();
    }
    // The names of the hidden rows above the last main row, joined by "; ".
    std::string accessories() const
    {
        QStringList out;
        for (int r = lastRow() - 1; r >= 1 && grid().rowHeight(r) == 0; --r) out.prepend(cell(1, r));
        return out.join(QStringLiteral("; ")).toStdString();
    }
};

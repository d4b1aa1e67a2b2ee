#pragma once

#include "calc/grilles/grille_fixture.h"

#include <vector>

// The insulated products priced from round figures: insulation Батиз 100 / Knauf 200 a m2 (cost 50 /
// 80), a fastening set 10 (cost 6), assembly 300 a piece; galvanised straight-seam duct 0,5 mm at 400
// a m2 and 50 of work; area factors 1; waste 1; labour of stainless shells 1,5 times.
class InsulatedTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        namespace p = calc::set;
        set({{p::sEdit41, "100"},   {p::sEdit70, "200"},     {p::sEdit46, "50"},     {p::sEdit71, "80"},    {p::sEdit42, "10"},
             {p::sEdit47, "6"},     {p::sEdit43, "300"},     {set::sEdit117, "20"},  {set::sEdit188, "30"}, {set::sEdit67, "40"},
             {set::sEdit98, "2"},   {set::sEdit50, "1"},     {p::sEdit48, "1"},      {set::sEdit106, "1"}});
        gridPrice(set::TabStOzVoz.in(w()), "0,5", 1, "400");
        gridPrice(set::TabStOzVoz.in(w()), "0,5", 2, "50");
        w().coefficients.WasteRoundFitting = 1;
        w().coefficients.WasteRectFitting = 1;
        w().coefficients.InsulAreaCoefTee = 1;
    }
    // The rows of the last row group: its hidden rows from the top, then the main row.
    std::vector<int> group() const
    {
        std::vector<int> rows{lastRow()};
        for (int r = lastRow() - 1; r >= 1 && grid().rowHeight(r) == 0; --r) rows.insert(rows.begin(), r);
        return rows;
    }
    // A column of every row of the last group, joined by "; ".
    std::string column(int col) const
    {
        QStringList out;
        for (int r : group()) out << cell(col, r);
        return out.join(u"; ").toStdString();
    }
    static std::string info(const char* message) { return *message ? "information: " + std::string(message) : std::string(); }
    // The sum of a column over the group's hidden rows.
    double hiddenSum(int col) const
    {
        double sum = 0;
        const std::vector<int> rows = group();
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) sum += grid().cell(col, rows[i]).replace(u',', u'.').toDouble();
        return sum;
    }
};

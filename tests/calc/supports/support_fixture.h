#pragma once

#include "calc/grilles/grille_fixture.h"

#include <array>
#include <string>
#include <vector>

// Supports and clamps priced from round figures: galvanised 0,5 mm sheet at 1000 a m2 (purchase 100 a
// kg), stainless and black steel at 2000 and 1500 a m2 with work 80 and 60 (purchase 300 and 90 a kg);
// fastener sets M6 17,5 (cost 9), M8 20 (12), M10 30 (18); rivet nuts M6 4 (2) and M8 6 (3); flanging
// 100 a metre; waste 1,1 (round) and 1,2 (rectangular); stainless work coefficient 1,5.
class SupportTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::sMaskEdit1, "10,00+05,00+02,50"}, {set::sMaskEdit2, "05,00+03,00+01,00"}, {set::LabeledEdit132, "20"},
             {set::sEdit224, "12"},  {set::LabeledEdit134, "30"}, {set::sEdit225, "18"},  {set::sEdit214, "4"},
             {set::sEdit216, "2"},   {set::sEdit215, "6"},         {set::sEdit217, "3"},   {set::sEdit188, "100"},
             {set::LabeledEdit118, "1000"}, {set::LabeledEdit120, "1100"}, {set::l055, "100"}, {set::l07, "110"},
             {set::sEdit98, "2"},    {set::sEdit96, "2"},          {set::LabeledEdit166, "40"}, {set::LabeledEdit167, "45"},
             {set::LabeledEdit206, "1,2"}, {set::sEdit106, "1,5"}, {set::sEdit151, "100"},
             {set::sEdit152, "1000"}, {set::sEdit153, "50"}, {set::sEdit154, "1500"}});
        w().coefficients.WasteRoundFitting = 1.1;
        w().coefficients.WasteRectFitting = 1.2;
        w().coefficients.StainlessWorkCoef = 1.5;
        const std::initializer_list<std::array<const char*, 3>> stainless = {
            {"0,5", "2000", "80"}, {"1,2", "2100", "85"}, {"2", "2200", "90"}, {"3", "2300", "95"}};
        const std::initializer_list<std::array<const char*, 3>> steel = {
            {"1", "1400", "55"}, {"2", "1500", "60"}, {"2,5", "1550", "62"}, {"3", "1600", "65"}, {"4", "1700", "70"}, {"5", "1800", "75"}};
        purchaseRows(set::TabStNerFas.in(w()), stainless);
        purchaseRows(set::TabStStFas.in(w()), steel);
        purchaseRows(set::TabMatNer.in(w()), {{"0,5", "300", "00003005"}, {"1,2", "310", "00003012"}, {"2", "320", "00003020"},
                                              {"3", "330", "00003030"}});
        purchaseRows(set::TabMatSt.in(w()), {{"1", "88", "00004010"}, {"2", "90", "00004020"}, {"2,5", "91", "00004025"}, {"3", "92", "00004030"},
                                             {"4", "94", "00004040"}, {"5", "95", "00004050"}});
        purchaseRows(set::TabMatOz.in(w()), {{"0,5", "100", "00002075"}, {"0,7", "110", "00002074"}});
    }
    static std::string info(const char* message) { return *message ? "information: " + std::string(message) : std::string(); }
    // The hidden rows of the last row group, each as columns 1 to 32.
    std::vector<std::string> accessories() const
    {
        std::vector<std::string> out;
        for (int r = lastRow() - 1; r >= 1 && grid().rowHeight(r) == 0; --r) out.insert(out.begin(), columns1to32(grid(), r));
        return out;
    }
    // Column `col` of the hidden rows of the last row group, joined by "; ".
    std::string accessoryColumn(int col) const
    {
        QStringList out;
        for (int r = lastRow() - 1; r >= 1 && grid().rowHeight(r) == 0; --r) out.prepend(cell(col, r));
        return out.join(QStringLiteral("; ")).toStdString();
    }
    std::string mainRow() const { return columns1to32(grid(), lastRow()); }
};

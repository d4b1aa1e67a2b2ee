#pragma once

#include "calc/grilles/grille_fixture.h"

// Dampers and slide gates priced from round figures: galvanised 0,5 mm sheet at 1000 a m2 (rectangular
// dampers `LabeledEdit138`, slide gates `LabeledEdit112`, round ones `LabeledEdit118`), work 50;
// control units at 200 / 300 / 600 (cost 100 / 150 / 300); rivets 2 a piece (cost 1); rails 100 a
// metre with corners 10 and 12; flanging 40 a side; waste 1.
class DamperTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{"LabeledEdit138", "1000"}, {"LabeledEdit112", "1000"}, {"LabeledEdit118", "1000"}, {"LabeledEdit168", "50"},
             {"LabeledEdit156", "50"},   {"LabeledEdit159", "50"},   {"l055", "100"},           {"sEdit369", "200"},
             {"sEdit370", "300"},        {"sEdit371", "600"},        {"sEdit372", "100"},       {"sEdit373", "150"},
             {"sEdit374", "300"},        {"sEdit375", "2"},          {"sEdit376", "3"},         {"sEdit379", "1"},
             {"sEdit380", "1"},          {"LabeledEdit124", "100"},  {"LabeledEdit125", "10"},  {"LabeledEdit171", "12"},
             {"LabeledEdit154", "120"},  {"LabeledEdit155", "15"},   {"sEdit122", "40"},        {"sEdit188", "100"},
             {"sEdit106", "1"},          {"sEdit67", "10"},          {"sEdit187", "20"},        {"sEdit98", "2"}});
        w().coefficients.WasteRectFitting = 1;
        w().coefficients.WasteRoundFitting = 1;
        w().coefficients.StainlessWorkCoef = 1;
    }
    // A refusal as the scripted window records it; nothing for no message.
    static std::string info(const char* message)
    {
        return *message ? "information: " + std::string(message) : std::string();
    }
    // The hidden rows of the last row group, by name, joined by "; ".
    std::string accessories() const
    {
        QStringList out;
        for (int r = lastRow() - 1; r >= 1 && grid().rowHeight(r) == 0; --r) out.prepend(cell(1, r));
        return out.join(QStringLiteral("; ")).toStdString();
    }
    // The row of the last group whose name begins with the text.
    int accessoryRow(const QString& name) const
    {
        for (int r = lastRow() - 1; r >= 1 && grid().rowHeight(r) == 0; --r) {
            if (cell(1, r).startsWith(name)) return r;
        }
        return -1;
    }
};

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
        set({{set::LabeledEdit138, "1000"}, {set::LabeledEdit112, "1000"}, {set::LabeledEdit118, "1000"}, {set::LabeledEdit168, "50"},
             {set::LabeledEdit156, "50"},   {set::LabeledEdit159, "50"},   {set::l055, "100"},           {set::sEdit369, "200"},
             {set::sEdit370, "300"},        {set::sEdit371, "600"},        {set::sEdit372, "100"},       {set::sEdit373, "150"},
             {set::sEdit374, "300"},        {set::sEdit375, "2"},          {set::sEdit376, "3"},         {set::sEdit379, "1"},
             {set::sEdit380, "1"},          {set::LabeledEdit124, "100"},  {set::LabeledEdit125, "10"},  {set::LabeledEdit171, "12"},
             {set::LabeledEdit154, "120"},  {set::LabeledEdit155, "15"},   {set::sEdit122, "40"},        {set::sEdit188, "100"},
             {set::sEdit106, "1"},          {set::sEdit67, "10"},          {set::sEdit187, "20"},        {set::sEdit98, "2"}});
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

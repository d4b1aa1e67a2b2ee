#pragma once

#include "calc/grilles/grille_fixture.h"

#include <string>

// The text of an information box as the scripted window records it; none for an empty text.
inline std::string info(const char* text)
{
    return *text ? "information: " + std::string(text) : std::string();
}

// Galvanised 0,5 mm at 200 a m2 with a work of 100 (purchase 10 a kg); rail 20 at 100 a metre with
// corners 10 (65) and 12 (95); rail 30 at 120 with corners 14; seal 50 a metre (cost 20); waste 1.
class TeeTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "200"}, {set::LabeledEdit156, "100"}, {set::LabeledEdit158, "150"}, {set::LabeledEdit124, "100"},
             {set::LabeledEdit125, "10"},  {set::LabeledEdit171, "12"},  {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "14"},
             {set::sEdit5, "200"},         {set::sEdit7, "20"},          {set::sEdit122, "25"},        {set::sEdit188, "50"},
             {set::sEdit67, "10"},         {set::sEdit187, "20"},        {set::l055, "10"},           {set::sEdit106, "1"},
             {set::sEdit68, "50"},         {set::sEdit69, "20"}});
        w().coefficients.WasteRectFitting = 1;
        w().coefficients.StainlessWorkCoef = 1;
    }
};

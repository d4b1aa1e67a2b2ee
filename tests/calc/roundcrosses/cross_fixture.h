#pragma once

#include "calc/grilles/grille_fixture.h"

// The round crosses with prices that make hand-worked figures easy: galvanised 0,5 and 0,7 mm sheet
// at 300 a m2 with 50 of work and 20 of branch work, rails 20 and 30 with their corners, seals and
// flanged edges.
class CrossTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit159, "50"}, {set::LabeledEdit193, "20"}, {set::l055, "10"},
             {set::LabeledEdit120, "300"}, {set::LabeledEdit160, "50"}, {set::LabeledEdit194, "20"}, {set::sEdit68, "100"},
             {set::sEdit69, "40"}, {set::sEdit188, "30"}, {set::sEdit67, "15"}, {set::sEdit187, "25"}, {set::sEdit106, "1"},
             {set::LabeledEdit124, "30"}, {set::LabeledEdit125, "5"}, {set::LabeledEdit171, "7"}, {set::LabeledEdit154, "40"},
             {set::LabeledEdit155, "9"}, {set::sEdit5, "60"}, {set::sEdit7, "11"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    // Presses "Расчет" and tells the message, or "+" and how many rows the estimate grew by.
    std::string priced(calc::ButtonName button)
    {
        ui.clearMessages();
        const int before = grid().rowCount();
        press(button);
        return messages().empty() ? "+" + std::to_string(grid().rowCount() - before) : messages();
    }
};

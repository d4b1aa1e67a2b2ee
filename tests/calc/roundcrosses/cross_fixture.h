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
        set({{"LabeledEdit118", "300"}, {"LabeledEdit159", "50"}, {"LabeledEdit193", "20"}, {"l055", "10"},
             {"LabeledEdit120", "300"}, {"LabeledEdit160", "50"}, {"LabeledEdit194", "20"}, {"sEdit68", "100"},
             {"sEdit69", "40"}, {"sEdit188", "30"}, {"sEdit67", "15"}, {"sEdit187", "25"}, {"sEdit106", "1"},
             {"LabeledEdit124", "30"}, {"LabeledEdit125", "5"}, {"LabeledEdit171", "7"}, {"LabeledEdit154", "40"},
             {"LabeledEdit155", "9"}, {"sEdit5", "60"}, {"sEdit7", "11"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    // Presses "Расчет" and tells the message, or "+" and how many rows the estimate grew by.
    std::string priced(const char* button)
    {
        ui.clearMessages();
        const int before = grid().rowCount();
        press(button);
        return messages().empty() ? "+" + std::to_string(grid().rowCount() - before) : messages();
    }
};

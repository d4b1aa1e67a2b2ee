#pragma once

#include "calc/common/row.h"

#include <QString>
#include <optional>

namespace app {
class MainWindow;
}

// What the calculators that run other calculators share: the hidden flag labels, and reading back
// the row a flange calculator wrote for its caller.
namespace calc {

// The flag labels `TolUVoz`, `TolUOtv`, `TolUPer`, `TolUTr`, `TolUKon` and `FlanTag`: hidden labels of
// the main window, each on the tab of the calculator that introduced it (on pages that exist), and the
// round silencer's hidden list `sComboBox183`.
void createFlagLabels(app::MainWindow& w);

// A flange row as its caller reads it: the price of one flange (the retail coefficient applied, no
// labour), the cost and the weight of all flanges, the labour of one flange, the label that names
// the connection in a round or rectangular caller's name (none for a code without one: the caller
// keeps "-"), and the angle metres with the column they are summed into (51 to 54; 0 for none).
struct FlangeRow {
    double unitPrice = 0;
    double cost = 0;
    double weight = 0;
    int labourPerPiece = 0;
    std::optional<QString> roundLabel;
    std::optional<QString> rectLabel;
    int angleColumn = 0;
    double angleMetres = 0;
};
FlangeRow readFlangeRow(const Row& row);

}  // namespace calc

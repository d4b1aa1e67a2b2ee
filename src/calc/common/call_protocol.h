#pragma once

#include "calc/common/row.h"
#include "calc/common/workbench.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace forms {
class Control;
}

// What the calculators that run other calculators share: the hidden flag labels, and reading back
// the row a flange calculator wrote for its caller.
namespace calc {

// The flag labels `TolUVoz`, `TolUOtv`, `TolUPer`, `TolUTr`, `TolUKon` and `FlanTag`: hidden labels of
// the main window, each on the tab of the calculator that introduced it (on pages that exist), and the
// round silencer's hidden list `sComboBox183`.
void createFlagLabels(Workbench& w);

// A flange row as its caller reads it: the price of one flange (the retail coefficient applied, no
// labour) and of all of them, the cost and the weight of all flanges, the labour of one flange, the label that names
// the connection in a round or rectangular caller's name (none for a code without one: the caller
// keeps "-"), and the angle metres with the column they are summed into (51 to 54; 0 for none).
struct FlangeRow {
    double unitPrice = 0;
    double totalPrice = 0;
    double cost = 0;
    double weight = 0;
    int labourPerPiece = 0;
    std::optional<QString> roundLabel;
    std::optional<QString> rectLabel;
    int angleColumn = 0;
    double angleMetres = 0;
};
FlangeRow readFlangeRow(const Row& row);

class Calculation;
struct CalculatorDecl;

// What a typed call promises: the callee prices the order alone, and the user finds the callee's tab
// as it was left. Made first thing in a typed call, before the order goes in: the whole page of the
// callee is noted, the inputs its snapshot keeps are set as the tab declares them at start (so that
// nothing the user or an earlier call left there gets into the row), and when the call ends, also by
// a refusal, the page is put back as noted without any handler running.
class KeptTab {
public:
    KeptTab(const Calculation& caller, const CalculatorDecl& callee);
    ~KeptTab();
    KeptTab(const KeptTab&) = delete;
    KeptTab& operator=(const KeptTab&) = delete;

private:
    // What of a control is noted, told by its kind: a page holds hundreds of controls, and a
    // composite notes its callees' pages on every press.
    enum class Noting { Text, List, Tick, Radio, Picture, Caption, Nothing };
    static Noting noting(const forms::Control& c);
    struct Noted {
        forms::Control* control;
        Noting what;
        bool enabled;
        bool visible;
        std::optional<quint32> color;
        QString text;  // an edit's or a list's text, a label's caption, an image's file
        int state;     // a list's position, a box's or radio button's tick
        QStringList items;
    };
    std::vector<Noted> m_noted;
};

}  // namespace calc

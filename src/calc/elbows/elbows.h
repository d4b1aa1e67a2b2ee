#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <array>

// Elbows and offsets: the rectangular elbow `TabSheet2` (standard panel `Panel13`, non-standard
// `Panel14`), the rectangular offset `TabSheet6`, the standard round elbow `TabSheet10` and the round offset `TabSheet28`.
namespace calc {

class Calculators;

namespace elbows {

// The rectangular elbow's tab: the switch band and its two panels.
extern const ProductTab kRectElbowSwitch;
extern const ProductTab kRectElbowTab;
extern const ProductTab kRectElbowNsTab;
extern const Snapshot kRectElbowSnapshot;
extern const Snapshot kRectElbowNsSnapshot;
extern const CalculatorDecl kRectElbow;
extern const CalculatorDecl kRectElbowNs;
extern const RestoreDecl kRectElbowRestore;
extern const RestoreDecl kRectElbowNsRestore;
void Button2Click(Calculation& run);
void Button33Click(Calculation& run);
// Shows the sketches of the elbow as chosen on both panels.
void sButton52Click(Workbench& w);
// The tab's handlers: panel switch, radius or legs, typed radius, picture refresh.
void installRectElbowHandlers(Workbench& w);

extern const ProductTab kRectOffsetTab;
extern const Snapshot kRectOffsetSnapshot;
extern const CalculatorDecl kRectOffset;
extern const RestoreDecl kRectOffsetRestore;
void Button19Click(Calculation& run);

// The round elbow `TabSheet10`: the switch band, the standard panel `sPanel12` and the non-standard
// panel `sPanel37`.
extern const ProductTab kRoundElbowSwitch;
extern const ProductTab kRoundElbowTab;
extern const ProductTab kRoundElbowNsTab;
extern const Snapshot kRoundElbowNsSnapshot;
extern const CalculatorDecl kRoundElbowNs;
extern const RestoreDecl kRoundElbowNsRestore;
void sButton16Click(Calculation& run);
extern const Snapshot kRoundElbowSnapshot;
extern const CalculatorDecl kRoundElbow;
extern const RestoreDecl kRoundElbowRestore;
void Button9Click(Calculation& run);
// A shell of the insulated elbow (`TolUOtv` 1 the inner shell, 2 the outer one; the call's caption,
// where given, is the shell's thickness): the standard panel for a catalogue diameter, else the
// non-standard one with its radius. Returns its hidden main row.
struct RoundElbowShellOrder {
    bool standard = false;
    int angle = 5;  // item of the angle list, "15°" to "90°"
    QString diameter;
    QString radius;  // the non-standard panel's
    QString quantity;
    int material = 0;  // item of the panel's material list
    QString discount;
    std::array<int, 2> ends = {8, 8};  // "Стандартный(Звезд.)" (0) or "Без соединения" (8)
};
Row& runRoundElbowShell(Calculation& caller, const RoundElbowShellOrder& order, const Call& call);
// Whether a diameter text is one of the standard panel's diameters.
bool isStandardElbowDiameter(const QString& diameter);

// Shows the sketches of the angle chosen on both panels.
void sButton51Click(Workbench& w);
void installRoundElbowHandlers(Workbench& w);

// The round offset `TabSheet28`.
extern const ProductTab kRoundOffsetTab;
extern const Snapshot kRoundOffsetSnapshot;
extern const CalculatorDecl kRoundOffset;
extern const RestoreDecl kRoundOffsetRestore;
void Button31Click(Calculation& run);

// Builds the tabs on their pages and adds their calculators.
void installElbows(Calculators& calculators);

}  // namespace elbows
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/call_protocol.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

namespace forms {
class Form;
}

// The grilles: the louvre grille `sTabSheet9`, the adjustable grille `sTabSheet43`, the round grille
// `TabSheet30`, and the end frame `sTabSheet19`, which also serves the round ducts and transitions
// as a part of their ends.
namespace calc {

class Calculators;

namespace grilles {

extern const ProductTab kLouvreGrilleTab;
extern const Snapshot kLouvreGrilleSnapshot;
extern const CalculatorDecl kLouvreGrille;
extern const RestoreDecl kLouvreGrilleRestore;
void sButton5Click(Calculation& run);
void sButton57Click(Workbench& w);
void sCheckBox48Click(forms::Form& w);

extern const ProductTab kAdjustableGrilleTab;
extern const Snapshot kAdjustableGrilleSnapshot;
extern const CalculatorDecl kAdjustableGrille;
extern const RestoreDecl kAdjustableGrilleRestore;
void sButton43Click(Calculation& run);

extern const ProductTab kRoundGrilleTab;
extern const Snapshot kRoundGrilleSnapshot;
extern const CalculatorDecl kRoundGrille;
extern const RestoreDecl kRoundGrilleRestore;
void sButton14Click(Calculation& run);

extern const ProductTab kEndFrameTab;
extern const Snapshot kEndFrameSnapshot;
extern const CalculatorDecl kEndFrame;
extern const RestoreDecl kEndFrameRestore;
void sButton15Click(Calculation& run);

// The end frame as a part of a round duct's or transition's end (the call protocol, `TolUTr` at 3):
// the tab is filled with the end's diameter (the hole 40 mm less), the standard collar, the caller's
// quantity, material list item and discount, and run; the caller reads the frame's unit price, cost
// and net weight. A refusal of the frame ends the caller. The tab is left as the user had it.
struct EndFrameOrder {
    QString diameter;
    QString quantity;
    int material = 0;
    QString discount;
};
struct EndFramePart {
    double unitPrice = 0;
    double cost = 0;
    double weight = 0;
};
EndFramePart runEndFrame(Calculation& caller, const EndFrameOrder& order, const Call& call);
void sCheckBox4Click(forms::Form& w);

// Builds the tabs on their pages, binds their input handlers and adds their calculators.
void installGrilles(Calculators& calculators);

}  // namespace grilles
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Stainless chimney pipes and the round pass-through unit: the single-wall pipe `sTabSheet62`, the
// insulated pipe `sTabSheet60` (inner and outer pipe, insulation, mesh, studs, nuts, washers and
// flanged ends) and the black-steel pass-through unit `sTabSheet90`.
namespace calc {

class Calculators;

namespace chimneys {

// Product type codes of their main rows (column 31).
inline constexpr int kSingleWallPipeType = 10069, kInsulatedPipeType = 99905, kPassThroughType = 10086;

// The lists both chimney tabs share.
extern const std::array<const char16_t*, 3> kFuelItems;
extern const std::array<const char16_t*, 24> kDiameterItems;
extern const std::array<const char16_t*, 6> kStainlessItems;
// The wall thickness of an item of the stainless list: 0,5 0,8 1 1,2 1,5 2 mm.
double stainlessThickness(int item);

// The minimum wall thickness by the boiler's fuel (an item of the fuel list) and the diameter: the
// stainless item it preselects and the thickness text the calculators check against. None for a
// diameter outside 1 to 3000 mm or no fuel chosen.
struct MinimumWall {
    int item;
    const char16_t* thickness;
};
std::optional<MinimumWall> minimumWall(int fuelItem, int diameter);

// The standard stainless sheet length for a thickness text from `LstNerg` (the last row whose
// thickness reads exactly so, its length rounded); 0 without one. The length of that row is read as
// the settings files judge it, by the tab's routines and a press alike: a Refusal naming the page, tab
// and cell otherwise.
int standardSheetLength(const Workbench& w, const QString& thicknessText);
int standardSheetLength(const Calculation& run, const QString& thicknessText);

// The insulated pipe's lengths from a standard sheet length S: S/4, S/2, S and 1250.
QStringList insulatedLengths(int standardLength);

// The option routines that keep the dependent inputs of the chimney tabs in step: the minimum wall
// thickness, the material preselection, the length lists, H and, on the insulated tab, the
// insulation, the outer diameter and the outer material. The tabs' change handlers, the first show
// of the window and the restore of a chimney row run them; the price list runs them too.
void RefreshSingleWallPipeInputs(Workbench& w);
void RefreshSingleWallPipeThickness(Workbench& w);
void RefreshSingleWallPipeLengths(Workbench& w);
void RefreshInsulatedPipeInputs(Workbench& w);
void RefreshInsulatedPipeOuter(Workbench& w);
void RefreshInsulatedPipeThickness(Workbench& w);
void RefreshInsulatedPipeLengths(Workbench& w);
// The six the window runs at its first show, in their order.
void runChimneyRoutinesAtFirstShow(Workbench& w);

// The length L of a pipe as its list shows it. The list offers only lengths of the sheet, but an
// older row put back may leave a text of its own there: a length not above `shortest` mm (the part
// of it the pipe loses) is refused, with the limits on or off, as a typed size of 0 or below is.
double pipeLength(const Calculation& run, ListName list, double shortest);

// The insulation layer count the routines last set.
int insulationLayers(const forms::Form& w);

extern const ProductTab kSingleWallPipeTab, kInsulatedPipeTab, kPassThroughTab;
extern const CalculatorDecl kSingleWallPipe, kInsulatedPipe, kPassThrough;
extern const RestoreDecl kSingleWallPipeRestore, kInsulatedPipeRestore, kPassThroughRestore;

void sButton69Click(Calculation& run);  // single-wall chimney pipe
void sButton67Click(Calculation& run);  // insulated chimney pipe
void sButton93Click(Calculation& run);  // round pass-through unit
// The sketches of both chimney tabs by their connections.
void sButton68Click(Workbench& w);
// The pass-through unit's D2 box enables the D2 edit.
void sCheckBox53Click(forms::Form& w);

// The flange label of a chimney pipe's flanged end by the flange row's material code ("-" kept by
// the caller for a code without one).
std::optional<QString> chimneyFlangeLabel(const QString& materialCode);

// The stainless sheet of a chimney pipe's flanges by the diameter: the round flange's item of
// "Лист нерж. 1,2 мм" up to 280 mm, "Лист нерж. 2 мм" up to 800, "Лист нерж. 3 мм" up to 3000; -1
// (the flange's own choice) beyond.
int chimneyFlangeMaterial(int diameter);

// The manual zinc thickness `CheckBox55` is off after every chimney pipe.
void untickZincSwitch(Calculation& run);

// Builds the tabs on their pages, binds their input handlers and adds the calculators.
void installChimneys(Calculators& calculators);

}  // namespace chimneys
}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <QStringList>
#include <optional>

// Hoods and the roof products: the exhaust hood `TabSheet42` (a standard and a non-standard panel).
namespace calc {
class Calculators;

namespace hoods {

// Product type codes of the tabs (column 31).
inline constexpr int kExhaustHoodCode = 10029;
inline constexpr int kRoundHoodCode = 10013;
inline constexpr int kDeflectorCode = 10016;
inline constexpr int kRectHoodCode = 10038;
inline constexpr int kRoofApronCode = 10054;
inline constexpr int kGreaseTrapCode = 10055;

// The exhaust hood: the band with the panel switch and the type lists, the standard panel
// (`Button38`) and the non-standard one (`sButton23`).
extern const ProductTab kExhaustHoodSwitch;
extern const ProductTab kExhaustHoodTab;
extern const ProductTab kExhaustHoodNsTab;
extern const CalculatorDecl kExhaustHood;
extern const CalculatorDecl kExhaustHoodNs;
extern const RestoreDecl kExhaustHoodRestore;
extern const RestoreDecl kExhaustHoodNsRestore;
void Button38Click(Calculation& run);
void sButton23Click(Calculation& run);
// The panel switch: the chosen panel shown, its type list enabled, the non-standard button red while
// its panel shows, and the sketch of the type ("Не найден файл изображения!" when it is missing).
void sRadioButton13Click(Workbench& w);
void sRadioButton14Click(Workbench& w);
// A type chosen: its sketch (the fallback when it is missing); "Тип 6" of the non-standard list opens E
// and F, the other types close them.
void sComboBox145Change(Workbench& w);
void sComboBox146Change(Workbench& w);
// The hidden buttons that load the sketch of a reopened or recalculated row's type; a missing file
// keeps the old picture without a message.
inline constexpr ButtonName kExhaustHoodPictureButton[] = {ButtonName{u"sButtonVitZontPict"}};
inline constexpr ButtonName kExhaustHoodNsPictureButton[] = {ButtonName{u"sButtonVitZontPictN"}};
void loadExhaustHoodPicture(Workbench& w, bool nonStandard);

// The deflector `TabSheet25` (`Button26`): the material chosen (`sCheckBox47` ticked) or graded by the
// size, in two parts from 811 mm.
extern const ProductTab kDeflectorTab;
extern const CalculatorDecl kDeflector;
extern const RestoreDecl kDeflectorRestore;
void Button26Click(Calculation& run);
void sCheckBox47Click(Workbench& w);

// The round hood `TabSheet20` (`Button27`): a cap on stands over a round duct end, with its fastener
// sets, rivets, screws and one connection.
extern const ProductTab kRoundHoodTab;
extern const CalculatorDecl kRoundHood;
extern const RestoreDecl kRoundHoodRestore;
void Button27Click(Calculation& run);

// The rectangular hood `TabSheet29` (`sButton4`): a base band round A x B under a hipped roof, with
// its fastener sets, rivets and screws, a top rail and a connection below.
extern const ProductTab kRectHoodTab;
extern const CalculatorDecl kRectHood;
extern const RestoreDecl kRectHoodRestore;
void sButton4Click(Calculation& run);

// The roof apron `sTabSheet41` (`sButton40`): a cone from the pipe d down to D over H; D and H follow
// from d unless their boxes are ticked.
extern const ProductTab kRoofApronTab;
extern const CalculatorDecl kRoofApron;
extern const RestoreDecl kRoofApronRestore;
void sButton40Click(Calculation& run);
void sCheckBox19Click(Workbench& w);
void sCheckBox20Click(Workbench& w);

// The grease trap `sTabSheet42` (`sButton42`): a rectangular box A x B, galvanised or stainless.
extern const ProductTab kGreaseTrapTab;
extern const CalculatorDecl kGreaseTrap;
extern const RestoreDecl kGreaseTrapRestore;
void sButton42Click(Calculation& run);

// The price lists' presses of the round hood and the deflector: one piece of the diameter with the
// material and connection items given and no discount (the round hood with `N12` ticked for the press,
// the deflector with `sCheckBox47` as `chosenMaterial` says). The main row written, or nothing.
std::optional<QStringList> priceListRoundHood(Workbench& w, const QString& diameter, int material, int connection);
std::optional<QStringList> priceListDeflector(Workbench& w, const QString& diameter, bool chosenMaterial, int material,
                                              int connection);

void installHoods(Calculators& calculators);

}  // namespace hoods
}  // namespace calc

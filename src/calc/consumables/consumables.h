#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/workbench.h"

// Consumables sold by the piece or by the metre from the price settings: the corner piece
// `sTabSheet53`, the bus-bar profile `sTabSheet54`, the tension clip `sTabSheet55`, the tape
// `sTabSheet56` and the aluminium tape `sTabSheet57`; and the free-form line `sTabSheet58`, a product
// typed in with its own price.
namespace calc {

class Calculators;

namespace consumables {

// Product type codes of their main rows (column 31).
inline constexpr int kBusBarType = 10064, kCornerType = 10065, kClipType = 10066, kTapeType = 10067,
                     kAluTapeType = 10068, kFreeFormType = 10081;

// The catalogue item line: goods and services, and non-standard catalogue products.
inline constexpr int kGoodsType = 20100, kNonStandardGoodsType = 40400;

extern const ProductTab kCornerTab, kBusBarTab, kClipTab, kTapeTab, kAluTapeTab, kFreeFormTab, kCatalogueTab;
extern const CalculatorDecl kCorner, kBusBar, kClip, kTape, kAluTape, kFreeForm, kCatalogueLine;
extern const RestoreDecl kCornerRestore, kBusBarRestore, kClipRestore, kTapeRestore, kAluTapeRestore,
    kFreeFormRestore, kCatalogueLineRestore;

void sButton61Click(Calculation& run);  // corner piece
void sButton63Click(Calculation& run);  // bus-bar profile
void sButton64Click(Calculation& run);  // tension clip
void sButton65Click(Calculation& run);  // tape
void sButton66Click(Calculation& run);  // aluminium tape
void sButton83Click(Calculation& run);  // free-form line
void sButton87Click(Calculation& run);  // catalogue item line

// The pictures of the corner piece, bus-bar profile and tape tabs for their chosen items.
void sButton62Click(Workbench& w);
// The thickness list of the free-form line for its chosen material.
void sButton82Click(Workbench& w);

// "Спецификация": the goods information window of the chosen item.
void sSpeedButton10Click(Workbench& w);
// The controls of the goods tab that the line reads (those the goods page has not made already).
void buildCatalogueTab(Workbench& w);
// After the retail switch `N15` has switched: the goods tab's price follows the new price mode, unless
// the user typed it.
void followPriceMode(Workbench& w);
// After the catalogue editor has closed: the goods tab shows its item as the catalogue now holds it (its
// lists loaded again, its name, unit and catalogue price in the mode of the moment); a price the user
// typed stays. An item gone leaves the tab on the one its list shows then.
void followCatalogue(Workbench& w);
// After the retail coefficient `sEdit123` has changed: while the retail prices are on, the goods tab's
// price follows it as it follows the mode, once it reads as a number.
void followRetailCoefficient(Workbench& w);

void installConsumables(Calculators& calculators);

}  // namespace consumables
}  // namespace calc

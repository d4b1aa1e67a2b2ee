#pragma once

#include "calc/common/calculation.h"

#include <QString>

namespace forms {
class Form;
}

// The row writers: what every calculator's main row carries alike, from its figures, and every
// accessory row from its line.
namespace calc {

struct Snapshot;

// The texts of the inputs the snapshot marks as the quantity and the discount (empty when none).
const QString& quantityText(const forms::Form& w, const Snapshot& snapshot);
const QString& discountText(const forms::Form& w, const Snapshot& snapshot);

// Columns 6 and 7, the areas 12 to 14 (where the product has them), the unit price and total 15 and
// 16, discount and VAT 17 to 21, cost 22, labour 23, ratios 24 and 25, volume 26, weights 27 to 29,
// product type 31 and picture 89.
void writeFigures(Row& row, const Figures& f, const CalculatorDecl& decl, const QString& quantity,
                  const QString& discount, double vatPercent);

// Every column of an accessory row that its line gives (see AccessoryLine).
void writeAccessoryLine(Row& row, const AccessoryLine& line);

}  // namespace calc

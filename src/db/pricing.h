#pragma once

#include "db/databases.h"

#include <QString>

// The lookups every product calculator makes in KofBase: the product ban, the price coefficients
// and the labour cost. Each runs a statement prepared once per connection. A database error (the
// database not open, a missing table, an id that is no number) throws util::Error naming KofBase,
// so the command that asked ends with that message instead of pricing with a made-up value.
namespace db {

// True when the product may not be priced: its row in TabZapretIzdel says so, or it has no row.
bool IsProductBanned(Databases& dbs, const QString& productId);

// KofStoim of the product's range RazmOt <= size <= RazmDo (bounds included), 1.0 when no range
// holds the size; where ranges overlap the one added first wins. Galvanised (KofAllIzd), stainless
// (KofAllIzdNerg) and black steel (KofAllIzdStal).
double PriceCoefficient(Databases& dbs, const QString& productId, double size);
double StainlessPriceCoefficient(Databases& dbs, const QString& productId, double size);
double SteelPriceCoefficient(Databases& dbs, const QString& productId, double size);

// factor1 x StoimFotM2 of the category x KofFot of its range holding the size x factor2, in whole
// roubles rounded half to even; a missing category or range gives 0.
int LabourCost(Databases& dbs, const QString& category, double size, double factor1, double factor2);
// The same without rounding.
double LabourCostExact(Databases& dbs, const QString& category, double size, double factor1, double factor2);

// A product or category id as the lookups read it; util::Error naming KofBase for a text that is
// no whole number.
int idValue(Databases& dbs, const QString& id);
// The size as the lookups have always seen it: its general text form, at most 15 significant digits.
double sizeValue(double size);

}  // namespace db

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/product_tab.h"

#include <QString>

// What the four adapters with a round branch share: their material lists and what a material gives
// the connections, the limits of the round connections, the plain plate's price and the spigot height.
namespace calc::adapters {

// A material item: its metal and thickness (0: by the size), and for the sheets that are not the
// automatic stainless one: whether the branch takes a seal, a flanged edge and the short labels
// (`thinBranch`), the thin-sheet flag of the round seam charge, the least branch diameter with a
// spigot and whether spigots and flanges are welded on. A separator item is refused as no choice.
struct AdapterMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool thinBranch = true;
    bool thinFlag = true;
    int minimumD = 60;
    bool welded = false;
    bool separator = false;
};

// The list of the non-standard panels of both tabs.
inline constexpr AdapterMaterial kAdapterMaterials[16] = {
    {u"Оцинковка", Metal::Galvanised, 0},
    {u"Нерж.(Авто.)", Metal::Stainless, 0},
    {u"Сталь 2 мм", Metal::Steel, 2, false, false, 130, true},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1, true, true, 60, true},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, false, false, 130, true},
    {u"Сталь 3 мм", Metal::Steel, 3, false, false, 130, true},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 1 мм", Metal::Stainless, 1, true, false, 60, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, false, false, 60, true},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, false, false, 130, true},
    {u"Нерж. 2 мм", Metal::Stainless, 2, false, false, 130, true},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, false, false, 60, true},
};

inline constexpr auto kAdapterMaterialItems = itemTexts(kAdapterMaterials);

// The hidden kind list of the panels that also price plates.
inline constexpr const char16_t* kKindItems[] = {u"Пластина", u"Адаптер"};
inline constexpr int kPlate = 0;

// The sheet of one run: its thickness (and the text the prices are looked up by), labour coefficient
// and what the material gives the connections.
struct AdapterSheet {
    Metal metal = Metal::Galvanised;
    double t = 0;
    QString tt;
    double labourCoefficient = 1;
    bool thinBranch = true;
    bool thinFlag = true;
    double weldRate = 0;  // per metre of a welded spigot or flange
};
// Chooses the sheet (the manual zinc thickness, or the stainless table with the kind and variant
// letters for the size). The automatic stainless sheet is thin up to 1 mm and welded from 1 mm,
// unless `autoStainlessThin` keeps it thin at any thickness (the standard panels).
AdapterSheet adapterSheet(Calculation& run, const AdapterMaterial& m, const QString& kind, const QString& variant,
                          double size, bool autoStainlessThin);

// The sheet prices of an adapter by metal and thickness text: per m2 of the adapter and of a plate,
// the branch work and the adapter (collar) work, and the purchase of the sheet. Galvanised sheet
// takes the rectangular or the round fittings' prices; the stainless branch work may carry the
// stainless work coefficient.
struct AdapterPrices {
    double perM2 = 0;
    double plateM2 = 0;
    double branchWork = 0;
    double adapterWork = 0;
    Purchase purchase;
};
AdapterPrices adapterPrices(const Calculation& run, const AdapterSheet& s, bool rectangular,
                            bool stainlessWorkCoefficient);

// A round connection's limits against its diameter: a flange's by its number (1 or 2), a seal's
// with the words that place it ("" or "на врезке 2 ").
void checkAdapterConnection(const Calculation& run, const RoundConnection& c, int flange, const QString& sealPlace,
                            double diameter);

// The spigot height of the standard adapters by the diameter in mm: 100 up to 450, 137 up to 3000,
// 0 outside.
double standardSpigotHeight(double diameter);

// A spigot cut at an angle of 0 would divide by zero: refused (only reachable with the limits off).
void refuseFlatSpigot(const Calculation& run, double angle);

// The unit price (before the retail coefficient) of a plain plate cut by plasma from a blank of that
// area: metal at 1,8 times its weight, the cut, and the handling (twice with a hole).
double plainPlateBase(double pricePerKg, double blankArea, double t, double k, double cutMetres, double cutRate,
                      Metal metal, bool hole);

// The metal as column 4 of the adapters writes it.
QString adapterMetalText(Metal m);

}  // namespace calc::adapters

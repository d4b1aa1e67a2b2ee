#include "calc/plates/spigot_plate.h"

#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"

using namespace Qt::StringLiterals;

namespace calc::plates {

namespace col = estimate::col;

void requireSpigotInputs(const Calculation& run, std::initializer_list<EditName> edits, ListName material,
                         int materials, ListName connection, int connections)
{
    const int m = run.itemIndex(material), c = run.itemIndex(connection);
    bool complete = m >= 0 && m < materials && c >= 0 && c < connections;
    for (EditName e : edits) complete = complete && !run.text(e).isEmpty();
    if (!complete) run.refuse(u"Введены не все данные!"_s);
}

SpigotSheetPrice spigotSheetPrice(const Calculation& run, Metal metal, const QString& thicknessText, bool roundPlate,
                                  bool stainlessWorkCoefficient)
{
    SpigotSheetPrice p;
    if (metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(thicknessText)) {
            p.perM2 = run.number(roundPlate ? g->roundPerM2 : g->spigotPrice);
            p.work = run.number(g->spigotWork);
        }
        return p;
    }
    const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
    p.perM2 = gridPrice(grid, thicknessText, 1);
    p.work = metal == Metal::Steel ? gridPrice(grid, thicknessText, 2)
                                   : run.number(set::branchInWork1)
                                         * (stainlessWorkCoefficient ? run.coefficients().StainlessWorkCoef : 1);
    return p;
}

void writeSpigotPlateNames(Row& row, const SpigotPlateNames& n, const Purchase& purchase)
{
    row.set(col::Name, n.name);
    row.set(col::Size1, n.size1);
    row.set(col::Size2, n.size2);
    row.set(col::Material, n.metal == Metal::Galvanised ? u"Оцин."_s : n.metal == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s);
    row.set(col::Thickness, n.thicknessText);
    row.set(col::Length, u"Hвр="_s + n.height);
    row.set(col::MaterialClass, QString::number(materialClass(n.family, n.metal)));
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    row.set(col::PanelKind, u"n"_s);
}

}  // namespace calc::plates

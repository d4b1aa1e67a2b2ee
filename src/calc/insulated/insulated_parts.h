#pragma once

#include "calc/common/calculation.h"
#include "calc/common/controls.h"
#include "calc/common/row.h"

#include <QString>
#include <array>

// What the four insulated products share: their lists, the shell gap, the running sums of the rows
// read back from the shells and flanges, the insulation and fastener rows they write themselves, the
// flanges on the outer ends and the columns of the main row.
namespace calc::insulated {

// The inner shell's material list (the order of the round calculators' own lists), the outer one,
// the manual wall thicknesses and the insulation brands.
extern const std::array<const char16_t*, 17> kInnerMaterialItems;
extern const std::array<const char16_t*, 2> kOuterMaterialItems;
extern const std::array<const char16_t*, 9> kWallItems;
extern const std::array<const char16_t*, 2> kInsulationItems;
// The connection list of the duct, elbow and transition (8 "Без соединения", 0 "Звездочка").
extern const std::array<const char16_t*, 20> kConnectionItems;
inline constexpr int kStar = 0;
inline constexpr int kNoConnection = 8;

// A setting of the settings tabs as a number (`set::insulatedAssemblyWork` ...).
double setting(const Calculation& run, EditName name);

enum class Wall { Galvanised, Stainless, Steel };
// Inner items: 0 galvanised, 1 and 9 to 15 stainless, the others steel; outer: 0 or 1 "Нержавейка".
Wall innerWall(int item);
Wall outerWall(int item);
// "оц.", "нер.", "ст." in the main row's material column.
QString wallLabel(Wall wall);
// The labour factor of a shell: "Коэф. ФОТ на НЕРЖ." for stainless, else 1.
double labourFactor(const Calculation& run, Wall wall);
// The round calculators' item for the inner material: "Нерж.(Авто.)" becomes "Нерж. 0,5 мм" below
// 298 mm and "Нерж. 0,8 мм" from there on; the others pass as they are.
int innerShellItem(int item, double diameter);
// The least difference between the outer and the inner diameter, by inner material and diameter.
int shellGap(int innerItem, double innerDiameter);

// What an item of the 20-item connection list asks of the round flange: whether it is a flange, and
// the flange material list's item (-1: the flange chooses its material itself).
struct FlangeChoice {
    bool flange = false;
    int material = -1;
};
FlangeChoice flangeChoice(int item);
// The limits of a flanged connection on the outer diameter (connection 1, 2 or 3), while the limits
// are on: sheet flanges from `Flist` to their material's maximum, angles from `Flist` to 3000.
void checkFlangeLimits(const Calculation& run, int connection, int flangeMaterial, double diameter);

// The running sums of the rows read back, the labour per piece and the angle metres of columns 51
// to 54.
struct Sums {
    double c12 = 0, c13 = 0, c14 = 0, c15 = 0, c16 = 0, c18 = 0, c19 = 0, c22 = 0, c26 = 0, c27 = 0, c28 = 0, c29 = 0;
    std::array<double, 4> angles = {};
    int labour = 0;
};
// A shell row: its areas, prices, cost and weights; its volume too where it is the outer one.
void addShell(Sums& s, const Row& shell, bool volume);

// The texts of the product's quantity and discount and the retail coefficient that its own rows use.
struct OwnRows {
    QString quantity;
    QString discount;
    double retail = 1;
};
// Columns 17 to 19 of a row from its columns 15 and 16: copied without a discount, else reduced.
void writeRowDiscount(Row& row, const QString& discount);

// The two insulation rows: the first of the brand chosen (item of `kInsulationItems`) over the mean
// area of the shells, its size, quantity and actual area from `first`; the second always of Knauf,
// a copy of the outer shell's areas.
void writeInsulationRows(Calculation& run, Sums& s, int brand, const Row& first, const Row& outer, const OwnRows& own);
// The fastener row: `sets` pieces of M8 sets of `material` ("Нерж." or "Сталь").
void writeFastenerRow(Calculation& run, Sums& s, int sets, const QString& material, const OwnRows& own);

// How a flange's connection label is read from its row.
enum class GalvanisedLabel {
    ByItem,       // the 1 mm galvanised item is "ф(о1)", the code 2487 otherwise "ф(о2)"
    ByThickness,  // the code 2487 is "ф(о2)" for a 2 mm flange, else "ф(о1)"
};
// One flanged connection on the outer end of that diameter, run through the round flange with the
// product's flag at 3; its row's figures are added and its label returned ("-" for a code without).
QString priceFlange(Calculation& run, Sums& s, const QString& flag, const QString& diameter, const FlangeChoice& choice,
                    bool galvanised1mm, GalvanisedLabel rule, const OwnRows& own);

// The main row's columns common to the four: quantity and unit, areas (per piece as the duct and
// the transition write them, or the plain sums), prices, discount and VAT, cost, labour, ratios,
// volume, weights, angles, codes and picture.
enum class Areas { PerPiece, Sums };
struct MainRowOrder {
    Areas areas;
    double coefficient = 1;  // the price coefficient of the product
    double assembly = 0;     // the assembly work of all pieces
    int materialClass;
    int productType;
    const char16_t* picture;
};
void writeInsulatedMainRow(Calculation& run, Row& row, const Sums& s, const OwnRows& own, const MainRowOrder& order);

// The finish of a user's run: the manual boxes unticked and their inputs disabled, `CheckBox55` hidden.
void resetManualInputs(Calculation& run, std::initializer_list<BoxName> boxes,
                       std::initializer_list<const char16_t*> inputs);
// The finish of a user's run that brings the product's own page to the front (the recalculation runs
// it from whatever page the user left).
void showOwnPage(Calculation& run, const char16_t* page);

// The manual wall boxes of a tab: ticking one is refused while its material excludes a hand-chosen
// galvanised wall (the box stays unticked and its list disabled), otherwise the list and its caption
// follow the box; choosing such a material unticks the box.
struct WallBox {
    BoxName box;
    ListName material;
    int firstBlocked;
    int lastBlocked;
    ListName wall;
    LabelName caption;
};
void bindWallBox(Workbench& w, const WallBox& b);
// An optional input enabled with its caption exactly while its box is ticked.
void bindOptionalInput(Workbench& w, BoxName box, std::initializer_list<const char16_t*> inputs);

}  // namespace calc::insulated

#pragma once

#include "calc/common/controls.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/row.h"
#include "calc/common/row_group.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"
#include "estimate/estimate_grid.h"
#include "forms/ui.h"
#include "settings/settings_tabs.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace calc {

class Calculators;
class Calculation;

// A calculator's refusal of its inputs: the message box it shows (none for the silent end of the
// edit mode). A sub-calculator's refusal ends its caller with the same message; one that escapes a
// command is shown where commands run.
using Refusal = forms::Refusal;

// A field's text as a refusal quotes it: as it stands, blanks and all, in «», cut short.
QString quotedText(const QString& text);

// The refusals of a field's text in the words of the rule it breaks, the field named as the screen
// names it and the text quoted: left empty, no number as the program writes one, a fraction where the
// field holds whole numbers, beyond the ceiling.
Refusal emptyField(const QString& field);
Refusal notPlainNumber(const QString& field, const QString& text);
Refusal notWholeNumber(const QString& field, const QString& text);
Refusal tooLargeNumber(const QString& field, const QString& text);

// The refusals of a quantity below 1 and of a discount above 100 % (a negative price); the
// writer of the discount columns applies them too, whatever path the numbers came by.
void refuseQuantity(double quantity);
void refuseDiscount(double percent);

// How a caller runs a sub-calculator (the calculator call protocol): the flag control whose Tag
// holds the mode while the sub-calculator runs (a hidden label such as `TolUVoz`, or the combo box
// `sComboBox183`), the mode, the shell thickness text the shell modes put into the label's Caption,
// and whether the limits are off (`N12` checked) for the run, as the insulated calculators ask.
struct Call {
    QString flag;
    int mode = 0;
    QString caption = {};
    bool limitsOff = false;
};

// A flag and mode under which a calculator may be run by another one.
struct CallMode {
    const char16_t* flag;
    int mode;
};

// How a product's main row writes its figures where products differ.
enum class Ratios {
    Always,        // columns 24 and 25 always, 0 where the area or the cost is 0
    WhereNonZero,  // each only where its divisor is not 0 (the flexible inserts, the semi-rigid ducts)
    CostOnly,      // column 25 only, 0 where the cost is 0 (the bus-bar flange)
};
struct MainRowForm {
    PlainForm prices = PlainForm::Int;  // columns 15 and 16, and 18 and 19 without a discount
    bool areas = true;                  // columns 12 to 14 (not for products priced by the piece)
    Ratios ratios = Ratios::Always;
};

// What is particular to one calculator beside its tab: its button and first input, its snapshot, its
// handler, and what every main row of it carries alike.
struct CalculatorDecl {
    const char16_t* button;      // its "Расчет" button
    const char16_t* firstInput;  // focused after a run for the user
    const Snapshot* snapshot;    // also names the quantity (column 6) and discount (column 17) inputs
    void (*calculate)(Calculation&);  // the handler (`sButton2Click`)
    const char16_t* productId;        // ban check and price coefficients
    int productType;                  // column 31
    const char16_t* picture;          // column 89, unless the run names another
    MainRowForm form = {};
    const char16_t* unit = u"шт.";  // column 7
    // Columns fitted after the run: the list, or columns fitFirst to fitLast.
    std::span<const int> fitColumns = {};
    int fitFirst = 1;
    int fitLast = estimate::kColumnCount - 2;
    bool fitAsSub = false;             // also when another calculator runs it
    bool labourOnlyForCaller = false;  // run by another one: its labour stays out of its price and cost
    std::span<const CallMode> callModes = {};  // how other calculators may run it
    // A line of the goods catalogue: its article code is the item's own (written by the handler)
    // and it has no sheet whose material code it needs.
    bool catalogueItem = false;
    // After a run for the user, once the rows stand in the grid: what it does to its tab and to
    // `CheckBox55` (before the new row is selected).
    void (*finish)(Calculation&) = nullptr;
};

// A calculator's figures for its main row. Weights: with a sheet density, net = t x S x n x density,
// actual the same over the actual area, total = net + the accessories' weight; without one all three
// are the accessories' weight.
struct Figures {
    double area = 0;   // S, one piece, m2
    double waste = 1;  // actual area = S x n x waste
    double thickness = 0;
    double density = 0;
    double extraWeight = 0;
    double volume = 0;  // m3
    double price = 0;   // unit price P (retail coefficient and labour in price included)
    double cost = 0;    // C (labour in cost included)
    int labour = 0;     // per piece
    std::optional<QString> picture = {};
    // The actual area of all pieces where it is not S x n x waste (a disc cut from a square blank).
    std::optional<double> actualArea = {};
};

// How an accessory row takes a discount.
enum class AccessoryDiscount {
    None,       // no column 17: columns 18 and 19 are 15 and 16 as written
    OfWritten,  // column 17 the text; with a discount 18 and 19 are 15 and 16 as written less it
    // The same for 18, from the unit price given; 19 is that times `count`, and the ratios divide
    // that total before it is rounded (the parts of supports).
    OfUnit,
};

// The areas of an accessory row as written in columns 12 to 14 (one piece, all pieces, actual).
struct AccessoryAreas {
    QString one, total, actual;
    // The usual form: three decimals.
    static AccessoryAreas fixed(double one, double total, double actual);
};

// The weights 27 to 29 of an accessory row: net, actual and total, kg.
struct AccessoryWeights {
    double net = 0, actual = 0, total = 0;
};

// One hidden accessory row, column by column in the order of the grid. Texts go in as given (an
// empty one leaves its column empty); the numbers are written in the forms below. Columns 18, 19, 24
// and 25 follow from the prices, the discount, the cost and the area.
struct AccessoryLine {
    QString name;
    QString size = {};
    QString size2 = {};
    QString material = {};
    QString thickness = {};
    QString quantity = {};
    bool unit = true;  // "шт." in column 7
    QString length = {};
    std::optional<AccessoryAreas> areas = {};
    double unitPrice = 0;   // 15
    double totalPrice = 0;  // 16
    PlainForm unitForm = PlainForm::Gen;
    PlainForm totalForm = PlainForm::Gen;
    AccessoryDiscount discountRule = AccessoryDiscount::None;
    QString discount = {};  // the text typed, for column 17
    int count = 0;          // the pieces 19 counts under `OfUnit`
    double cost = 0;        // 22, of all pieces
    // 24: the discounted total per m2 of this area; none where the row has no such column.
    std::optional<double> perSquareMetreArea = {};
    // 25 divides by the cost as given rather than as written (the insulated chimney's parts).
    bool exactCostRatio = false;
    std::optional<AccessoryWeights> weights = {};
    QString materialClass = {};
    QString productType = {};  // 31 where it is not the accessory's own "99999"
    QString materialCode = {};
    QString panelKind = {};  // 49
};

// The labour of a piece as it enters the unit price and the cost of all pieces, by "Включать ФОТ".
struct LabourShare {
    double inPrice = 0;
    double inCost = 0;
};

// One run of a calculator: what the run knows (the workbench, how it was started, the rows built so
// far) and the steps every calculator takes, named after what they do. A calculator is a function
// that reads its tab, calls these steps in order and writes its main row.
class Calculation {
public:
    Calculation(Calculators& calculators, const CalculatorDecl& decl, RowGroup& group, const Call& call,
                Calculation* caller);

    // Run by another calculator through the call protocol.
    bool isSub() const { return m_caller != nullptr; }
    const Call& call() const { return m_call; }
    // The mode the run was started with under that flag; 0 when it was not.
    int flag(const QString& name) const;

    // The program-wide coefficients (waste, VAT, tax per m2 ...).
    const settings::CoefficientVariables& coefficients() const;

    // The menu switches: limits on (`N12` unchecked), edit mode (`N41` checked), retail prices (`N15`).
    bool limitsOn() const;
    bool editMode() const;
    // The retail coefficient: `sEdit123` while `N15` is checked, otherwise 1.
    double retail() const;

    // The work coefficient of round products below 98 mm (`sEdit98`), else 1.
    double smallDiameterWork(double diameter) const;

    // A settings or input edit's text as a number. A settings field is first judged as its file judges
    // it (settings_texts.h); an input's text is judged before it becomes one: empty, no number, or too
    // large to count with, the press is refused by the input's caption.
    double number(EditName edit) const;
    // A list's text as the size it stands for (a row may have put any text there), judged alike.
    double number(ListName list) const;
    // The same for an input or list read as a whole number (an angle in whole degrees, a list of
    // diameters): a fraction is refused too.
    int whole(EditName edit) const;
    int whole(ListName list) const;
    const QString& text(EditName edit) const;
    bool checked(BoxName box) const;
    int itemIndex(ListName list) const;
    // A control of the workbench by its declared name.
    template <class T>
    T& operator[](Ctl<T> c) const
    {
        if (auto* control = dynamic_cast<T*>(&declared(c.name))) return *control;
        return c.in(form());  // reports the wrong kind
    }
    const Workbench& form() const;
    // The galvanised thickness of a product of that size: the manual zinc thickness while
    // `CheckBox55` is ticked (from the dialog's list of the product: the spiral duct has its own),
    // otherwise the default rule.
    double galvanisedThickness(double size, ZincList list = ZincList::Fittings) const;
    // The quantity n: the text of the snapshot's quantity input as a whole number.
    int quantity() const;

    // Ends the run with an information box (or the given kind); nothing is written.
    [[noreturn]] void refuse(const QString& text, forms::MessageKind kind = forms::MessageKind::Information) const;

    // A question with Yes and Cancel before anything is written; true for Yes. The sizes are judged
    // before it (see checkInputs), so that no question is asked of a size that will be refused, but
    // for the field whose value the question offers (`offered`): its answer comes first. What a Yes
    // writes is judged as typed, by the same rules and ceiling, before anything is written.
    bool askYes(const QString& text, EditName offered = {});
    // The same with Yes and No.
    bool askYesNo(const QString& text, EditName offered = {});

    // Ban check: unless the limits are off or the run is a sub-calculation, a banned product (or one
    // the ban table does not know) is refused with "Доступ к данному изделию запрещен!".
    void checkBan() const;
    // The same under another product id (a calculator that writes two kinds of line).
    void checkBan(const QString& productId) const;

    struct PriceCoefficients {
        double galvanised = 1;
        double stainless = 1;
        double steel = 1;
        // The one of the metal.
        double of(Metal metal) const
        {
            return metal == Metal::Galvanised ? galvanised : metal == Metal::Stainless ? stainless : steel;
        }
    };
    // The three price coefficients of the product for the size.
    PriceCoefficients priceCoefficients(double size) const;
    // The same under another coefficient id (a duct of other than the standard length).
    PriceCoefficients priceCoefficients(double size, const QString& coefficientId) const;
    // The labour of one piece in whole roubles.
    int labourCost(const QString& category, double size, double amount, double coefficient) const;
    // The same, not rounded (the round ducts' labour).
    double labourCostExact(const QString& category, double size, double amount, double coefficient) const;
    // What the labour of a piece adds to the unit price and to the cost of n pieces.
    LabourShare labourShare(double labourPerPiece, int n) const;

    // Target row. In normal mode the group goes in place of the empty last row. In edit mode it
    // replaces the selected row group; the run ends silently when there is none (an empty estimate,
    // the empty last row or an accessory row selected). A sub-calculation writes into its caller's group.
    void takeTargetRow();

    // A hidden accessory row, product type "99999", written from its line (screws, fasteners, parts
    // priced on their own ...). The calculator reads back what its main row carries from it.
    Row& writeAccessoryRow(const AccessoryLine& line);
    // Runs another calculator through the call protocol, after the caller has filled its tab: the
    // flag's Tag holds the mode during the run and is 0 again afterwards, also after an error.
    // Returns the sub-calculator's row, hidden, placed before this calculator's main row.
    Row& runSub(const CalculatorDecl& sub, const Call& call);

    // The main row, written last into the group. The handler writes its own columns (name, sizes,
    // material, thickness, length, rails and angles, material class and code) ...
    Row& mainRow();
    // ... and hands its figures to the main-row writer: quantity and unit, areas, prices, discount and
    // VAT, cost, labour, ratios, volume, weights, product type and picture.
    void writeMainRow(const Figures& f);
    // A computed column of the snapshot (a length as priced): its value, written with the snapshot.
    void keep(ComputedColumn column, const QString& text);

    // Runs the calculator: its handler, then its input snapshot, article code and columns to fit, and
    // its main row into the group. Returns the main row.
    Row& run();

    // Refuses a product row, also one run for another product, that no material or thickness rule could
    // price; a thickness missing from a sheet purchase grid is named with its grid.
    void refuseUnpricedSize(const Row& row) const;
    // A purchase grid looked up for a thickness it lacks (the last such look-up counts).
    void notePurchaseMiss(GridName grid, const QString& thicknessText) const;

private:
    friend class KeptTab;  // finds the callee's tab declaration among the calculators
    // A quantity below 1 and a discount above 100 % in the tab are refused before anything is priced,
    // however they got there (typed, pasted, put back from a row); so is a number not written as the
    // program writes numbers, a size of 0 or below (but where the list of zero meanings gives 0 a
    // meaning) and, while the limits are off, a number beyond its ceiling. With them on, the calculator's own least and largest sizes answer first, and the
    // sizes they let through are judged after them (checkSizesLeft): at the first question, at the
    // target row, at the latest when the run ends, before anything is written.
    enum class InputCheck { Before, SizesLeft };
    void checkInputs(InputCheck check, const char16_t* offered = nullptr) const;
    void checkSizesLeft(const char16_t* offered = nullptr);
    bool ask(const QString& text, int buttons, EditName offered);
    double judged(const forms::Captioned& input, const QString& text, bool whole) const;
    Row& accessoryRow();
    // The manual zinc thickness the row records: what priced it.
    ZincRecord recordedZinc() const;
    // Notes a part's row that records the switch on with the product, and makes the product's part rows
    // record it as the product does where the switch priced nothing.
    void recordPartsZinc(const ZincRecord& zinc, Row& placed);
    // The workbench itself stays with the skeleton: calculators reach it through the names they declare.
    Workbench& workbench() const;
    forms::Control& declared(const char16_t* name) const;

    Calculators& m_calculators;
    const CalculatorDecl& m_decl;
    RowGroup& m_group;
    Call m_call;
    Calculation* m_caller;
    Row m_main;
    std::vector<ComputedValue> m_computed;
    Row* m_placed = nullptr;
    struct PurchaseMiss {
        GridName grid;
        QString thickness;
    };
    mutable std::optional<PurchaseMiss> m_purchaseMiss;
    bool m_sizesChecked = false;
    // The manual zinc switch as the press found it, whether parts were run for the product, and whether
    // the manual thickness of the row's list priced a sheet of it or of its parts.
    bool m_zincAtPress = false;
    bool m_ranParts = false;
    mutable bool m_manualZincPriced = false;
    // The rows of the product's parts that record the switch on (in the product's run only).
    struct PartZinc {
        Row* row;
        const Snapshot* snapshot;
    };
    std::vector<PartZinc> m_partsZincOn;
};

}  // namespace calc

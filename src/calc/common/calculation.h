#pragma once

#include "calc/common/row.h"
#include "calc/common/row_group.h"
#include "forms/ui.h"

#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

namespace app {
class MainWindow;
}

namespace calc {

class Calculators;
class Calculation;
struct Snapshot;

// A calculator's refusal of its inputs: the message box it shows (none for the silent end of the
// edit mode). A sub-calculator's refusal ends its caller with the same message.
struct Refusal {
    QString text;
    forms::MessageKind kind = forms::MessageKind::Information;
};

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

// What is particular to one calculator beside its tab.
struct CalculatorDecl {
    const char16_t* button;      // its "Расчет" button
    const char16_t* firstInput;  // focused after a run for the user
    const Snapshot* snapshot;
    std::span<const CallMode> callModes;  // how other calculators may run it
    void (*calculate)(Calculation&);      // the handler (`sButton2Click`)
    // After a run for the user, once the rows stand in the grid: what it does to its tab and to
    // `CheckBox55` (before the new row is selected).
    void (*finish)(Calculation&) = nullptr;
};

// One run of a calculator: what the run knows (the window, how it was started, the rows built so
// far) and the steps every calculator takes, named after what they do. A calculator is a function
// that reads its tab, calls these steps in order and writes its main row.
class Calculation {
public:
    Calculation(Calculators& calculators, const CalculatorDecl& decl, RowGroup& group, const Call& call,
                Calculation* caller);

    app::MainWindow& window() const;
    forms::Ui& ui() const;
    // Run by another calculator through the call protocol.
    bool isSub() const { return m_caller != nullptr; }
    const Call& call() const { return m_call; }
    // The mode the run was started with under that flag; 0 when it was not.
    int flag(const QString& name) const;

    // The menu switches: limits on (`N12` unchecked), edit mode (`N41` checked), retail prices (`N15`).
    bool limitsOn() const;
    bool editMode() const;
    // The retail coefficient: `sEdit123` while `N15` is checked, otherwise 1.
    double retail() const;

    // A settings or input edit's text as a number (util::ConversionError naming the text otherwise).
    double number(const QString& editName) const;
    const QString& text(const QString& editName) const;
    bool checked(const QString& checkBoxName) const;

    // Ends the run with an information box (or the given kind); nothing is written.
    [[noreturn]] void refuse(const QString& text, forms::MessageKind kind = forms::MessageKind::Information) const;

    // Ban check: unless the limits are off or the run is a sub-calculation, a banned product (or one
    // the ban table does not know) is refused with "Доступ к данному изделию запрещен!".
    void checkBan(const QString& productId) const;

    struct PriceCoefficients {
        double galvanised = 1;
        double stainless = 1;
        double steel = 1;
    };
    // The three price coefficients of the product (or coefficient) id for the size.
    PriceCoefficients priceCoefficients(const QString& productId, double size) const;
    // The labour of one piece in whole roubles.
    int labourCost(const QString& category, double size, double amount, double coefficient) const;

    // Target row. In normal mode the group goes in place of the empty last row. In edit mode it
    // replaces the selected row group; the run ends silently when there is none (an empty estimate,
    // the empty last row or an accessory row selected). A sub-calculation writes into its caller's group.
    void takeTargetRow();

    // A hidden accessory row the calculator (or a shared writer) makes itself, product type "99999".
    Row& accessoryRow();
    // Runs another calculator through the call protocol, after the caller has filled its tab: the
    // flag's Tag holds the mode during the run and is 0 again afterwards, also after an error.
    // Returns the sub-calculator's row, hidden, placed before this calculator's main row.
    Row& runSub(const QString& button, const Call& call);

    // The main row, written last into the group.
    Row& mainRow();
    // Writes the input snapshot and the article code into the main row (after its other columns).
    void writeSnapshot(const Snapshot& snapshot);
    // Columns to fit to their texts once the row is written.
    void fitColumns(std::initializer_list<int> columns);
    void fitColumnRange(int first, int last);

    // Runs the calculator: its handler, then its main row into the group. Returns the main row.
    Row& run();

    // Refuses a product row that no material or thickness rule could price.
    void refuseUnpricedSize(const Row& row) const;

private:
    // A quantity below 1 or a discount above 100 % in the tab is refused before anything is priced,
    // however it got there (typed, pasted, put back from a row).
    void checkQuantityAndDiscount() const;

    Calculators& m_calculators;
    const CalculatorDecl& m_decl;
    RowGroup& m_group;
    Call m_call;
    Calculation* m_caller;
    Row m_main;
    Row* m_placed = nullptr;
    std::vector<int> m_fits;
};

}  // namespace calc

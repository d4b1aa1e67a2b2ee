#pragma once

#include "calc/common/calculation.h"
#include "calc/common/workbench.h"

#include <QString>
#include <QStringList>
#include <span>

namespace forms {
class StringGrid;
}

// Putting an estimate row back into its product tab: the reopening of a row selected in edit mode,
// and the recalculation, which restores every product row of a copy of the estimate and presses its
// calculator. Both read one table of restore declarations, one per product type code and panel,
// declared next to the calculator's snapshot: the snapshot gives the columns, the controls and their
// order; the declaration adds the tab, the panel and what the snapshot alone cannot say.
namespace calc {

struct ProductTab;

// Which rows of a code a declaration is for, by column 49 of the row.
enum class PanelChoice {
    Single,       // a tab with one panel: every row
    NonStandard,  // column 49 reads "n"
    Standard,     // anything else
};

// Restoring rules beyond the snapshot's own, by snapshot column.
enum class RestoreRule {
    FallbackWhenEmpty,  // the column empty: the control takes `text` (a check box "-1"/"0", a list a position)
    KeepWhenEmpty,      // column `other` empty: the control keeps what it holds
    MetresWhenEmpty,    // the column empty: the control takes column `other` (metres) times 1000
    DuctDiscount,       // the discount control takes a client's discount on ducts, not on fittings
    // Column `other` not empty (an older row's tick of a choice that is now a list): "-1" gives item
    // 1, "0" item 0, anything else keeps the list's item; the column itself is not read then.
    ItemFromOldTick,
    // Column `other` empty (an older row): the control takes column `from` instead.
    ColumnWhenEmpty,
    // The column holding `text` (an item an older list had): the list takes item `other` instead.
    ItemForText,
    // The column empty (an older row without this two-item list): item 0 when column `from` holds
    // item `other`, else item 1.
    ItemByColumnWhenEmpty,
    // A list takes the column's text, unless its chosen item already reads it (a list that holds a
    // text twice keeps its position); a text the list no longer offers stands as the list's text. An
    // empty column changes nothing.
    TextOverItem,
    // Before the column is put back the button named `text` is pressed (a list refilled for the
    // choice restored before it).
    ClickFirst,
};

struct RestoreOverride {
    int column;
    RestoreRule rule;
    const char16_t* text = nullptr;
    int other = 0;
    int from = 0;
};

// An option routine of a tab.
using TabRoutine = void (*)(Workbench& w);

// An option routine of the tab, run while a row is put back right after the control of the column
// has taken its value, so that the inputs that depend on it follow before the next columns go in.
struct RestoreCall {
    int afterColumn;
    TabRoutine routine;
};

enum class RestorePurpose { Reopen, Recalculate };

// Why a row that reads well cannot be put back (the catalogue item it names is gone): the
// recalculation keeps the row as it was and names it with this reason; the reopening tells it.
struct RestoreRefusal {
    QString reason;
};

struct RestoreDecl {
    const ProductTab* tab;             // the page the reopening shows
    const CalculatorDecl* calculator;  // its button, snapshot and product type code (column 31)
    PanelChoice panel = PanelChoice::Single;
    const char16_t* radio = nullptr;   // checked by the reopening to show the panel
    std::span<const RestoreOverride> overrides = {};
    // Buttons pressed once the inputs stand, before the calculator (the reopening presses them too).
    std::span<const ButtonName> beforeCalculator = {};
    // Buttons pressed after the calculator (the reopening presses them after the inputs).
    std::span<const ButtonName> then = {};
    // The calculator runs with the product bans and limits in force, although the recalculation
    // otherwise switches them off.
    bool limitsForCalculator = false;
    // What the recalculation adds after the row is rebuilt (row `row` of the estimate's copy).
    void (*afterRecalculation)(Workbench& w, const forms::StringGrid& copy, int row) = nullptr;
    // Option routines run between the restores.
    std::span<const RestoreCall> calls = {};
    // Further product type codes put back by this declaration (a calculator writing two kinds of line).
    std::span<const int> alsoCodes = {};
    // The tab's routines that work out the sizes it shows disabled (ControlDecl::workedOut) from its other
    // inputs, run once every column is back: such a size shows what the tab computes from the row's own
    // inputs, so that the row states what it priced. A tab with such a size in its snapshot needs them.
    std::span<const TabRoutine> workOut = {};
    // Puts the row back itself instead of through the snapshot (a catalogue line finds its item in the
    // catalogue); throws RestoreRefusal when it cannot.
    void (*putBack)(Workbench& w, const forms::StringGrid& source, int row, RestorePurpose purpose) = nullptr;
    // What the tab shows once a recalculation has put all its rows back, of the last of them, where
    // showing each row in full would cost the most of the run (the goods lists of a catalogue line).
    void (*afterRun)(Workbench& w) = nullptr;
};

// Why a row was not put back: the text the user is told.
struct RestoreFailure {
    QString text;
};

// The declaration for a row of that code with that text in column 49; nullptr when there is none.
const RestoreDecl* findRestore(std::span<const RestoreDecl* const> table, int code, const QString& panelText);

// What tells a row of the grid from others of its article code as a product made one way: its snapshot
// but the quantity and the discount, which the article leaves out. A row that no declaration puts back,
// or a catalogue item (whose article is the catalogue's, not its snapshot's), is known by its article
// alone: its key is empty.
QStringList ProductKey(std::span<const RestoreDecl* const> table, const forms::StringGrid& grid, int row);

// Puts row `row` of `source` into the declaration's controls, in the user's tabs. Every cell is read
// before any control changes: a list position, tick or state that is none (or a position past its list,
// found as the list is filled; "-1" in a list that always shows an item) throws a Refusal naming the
// control as messages name it, which refuses that row alone; a row shorter than its product's layout
// throws RestoreFailure. The recalculation takes
// the quantity of an order being sent (column 6) and a client's discount where their flags are set; the
// reopening always the row's own. The zinc dialog is not opened, and its suppression flag is cleared at
// the end, so the user's next tick of `CheckBox55` opens it.
// The values the tab itself holds in its inputs, and the zinc switch and what its dialog had chosen, are
// kept first, and those the user cannot mend go back by settleRow, so that nothing the row put there
// outlives it; a row refused part way leaves every input, the zinc switch and its dialog, and the page
// shown, as they were. What was kept of an earlier row goes back before. A declaration that puts its row
// back itself keeps its hidden inputs in step with what it shows. `number` is the row's number as the
// user sees it, which a message about what goes back names; a reopening, whose row is the one the tabs
// show, passes 0 and has it counted only when such a message comes.
void applyRestore(Calculators& calculators, const RestoreDecl& decl, const forms::StringGrid& source, int row,
                  RestorePurpose purpose, int number);

// Puts back what was kept by the last applyRestore in the inputs out of the user's reach (hidden ones,
// the sizes the tab works out) and in those the row left disabled or, a list, at no item of its own, the
// switches after the rest; and the zinc switch, which a recalculated row leaves as the page showed it;
// then works the worked-out sizes out again from the inputs as they stand. Called once the row's press
// has run (priced or refused), when edit mode ends, and before another row is put back; nothing is
// kept after it. The other inputs the user sees keep the row. An input whose handler refuses to go
// back is told to the user by the row's number.
void settleRow(Calculators& calculators);
// settleRow once a press has run, but for a press of the row the tab shows in edit mode: what that row put
// out of the user's reach stays until the tab shows another row or edit mode ends, so that each press of
// it prices it as the row holds it.
void settleAfterPress(Calculators& calculators, const CalculatorDecl& pressed);

// What is wrong with the table for the registered calculators: a declaration naming a control,
// page or button that does not exist or a column its snapshot does not hold, a code declared twice
// for a panel, a calculator with a product type code but no declaration. Empty when all is well.
QStringList checkRestoreTable(const Calculators& calculators);

// The selection handler's edit-mode part: reopens a visible row in its tab and notes it as the row the
// tabs show (Calculators::reopenedRow). The empty last row and the hidden accessory rows change
// nothing. A row no tab can show (no product code, or one without a tab) and a row whose reopening is
// refused leave the tab as it was and are told; they are noted so that no press replaces them. The
// refusal is told, not thrown: the row clicked becomes the current one all the same.
// `pressed`: the calculator whose press in edit mode has just written the row in place of the row the tab
// showed; the tab then shows the row written, as a reopening of it shows it.
void reopenRow(Calculators& calculators, int row, const CalculatorDecl* pressed = nullptr);

}  // namespace calc

#pragma once

#include "calc/common/calculation.h"
#include "calc/common/input_rules.h"
#include "calc/common/row_group.h"
#include "calc/common/workbench.h"
#include "util/error.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace calc {

struct RestoreDecl;
struct HeldInputs;

// The row of the estimate that the tabs show in edit mode: the row last reopened, with its cells (but
// the running number) as they then read, so that a row moved or changed since is not taken for it; or a
// row whose reopening was refused, which no tab shows. None (-1) while no row is reopened.
struct ReopenedRow {
    int row = -1;
    QStringList cells;
    std::uint64_t version = 0;  // the grid's version of the row (rows of one version hold equal texts)
    bool refused = false;

    // The row as it now stands in its tab.
    static ReopenedRow of(const forms::StringGrid& grid, int row);
    // Whether that row of the grid is the one the tab shows.
    bool shows(const forms::StringGrid& grid, int row) const;
};

// The calculators of a workbench by their buttons, and what a press of a button does: one run
// for the user whose row group is written into the estimate in one step.
class Calculators {
public:
    explicit Calculators(Workbench workbench) : m_workbench(std::move(workbench)) {}
    Calculators(const Calculators&) = delete;
    Calculators& operator=(const Calculators&) = delete;

    Workbench& workbench() { return m_workbench; }
    const Workbench& workbench() const { return m_workbench; }

    // Adds a calculator whose button is on the workbench: a press runs it as a command of its window.
    void add(const CalculatorDecl& decl);
    // The calculator of that button; util::Error for a button that runs none.
    const CalculatorDecl& byButton(const QString& button) const;

    // A press of the calculator's button: the run builds the row group; a refusal shows its message
    // and changes nothing; otherwise the group is written in place of the empty last row (or of the
    // selected row group in edit mode), the columns are fitted, and the new main row is selected.
    // An error (a text that is no number) passes to the command, which reports it; the grid stays.
    void press(const CalculatorDecl& decl);
    // The same press, with the refusal returned instead of shown (the recalculation gathers them).
    std::optional<Refusal> tryPress(const CalculatorDecl& decl);

    // Every calculator added, in the order added.
    const std::vector<const CalculatorDecl*>& all() const { return m_all; }

    // The restore declarations of the calculators (how a row goes back into its tab), one table
    // for the reopening and the recalculation.
    void addRestore(const RestoreDecl& decl);
    std::span<const RestoreDecl* const> restores() const { return m_restores; }
    // What the tab held in the inputs out of the user's reach that the row last put back overrode, until
    // that row's press has run (restore.h); none while no row is put back.
    std::shared_ptr<HeldInputs>& heldInputs() { return m_held; }
    // The row the tabs show in edit mode: a press in edit mode replaces that row and no other.
    ReopenedRow& reopenedRow() { return m_reopened; }
    // What a number field of a product tab can hold (input_rules.h); Any for what is no number field.
    using Sign = calc::Sign;
    using InputRule = calc::InputRule;
    InputRule inputRule(const QString& editName) const { return m_inputRules.value(editName); }
    Sign inputSign(const QString& editName) const { return inputRule(editName).sign; }
    // An input of a calculator that each press judges before pricing (the quantity, the discount and
    // every field with a rule), found once, so that a press reads its text and nothing more.
    struct JudgedInput {
        const char16_t* control;
        forms::Edit* edit;      // an edit,
        forms::ComboBox* list;  // or a list of sizes, whose text a row put back
        InputRule rule;
        Mark mark;
        const forms::Captioned& input() const { return edit ? static_cast<const forms::Captioned&>(*edit) : *list; }
        const QString& text() const { return edit ? edit->text() : list->text(); }
    };
    const std::vector<JudgedInput>& judgedInputs(const CalculatorDecl& decl);
    // How a message names an input, a press's and a row's put back alike: by the name its tab declares
    // where the screen does not tell it (two edits beside one caption, a hidden input, a tick named by
    // what it switches, the zinc dialog's lists), else by its caption on the screen (its own, else the
    // one beside it); the control's own name only where none is given.
    QString fieldName(const forms::Control& input) const;

    ColumnWidths& columnWidths() { return m_widths; }

    // The inputs a run reads (the tab's edits and lists, and the settings), so that a text that is no
    // number can be named by the field it was read from.
    void noteInput(const forms::Captioned& input);
    // What a message about a product that cannot be made of its sizes says of their cause: " (поле
    // «<caption>»: <text>)" for the field of the pressed tab whose number lies farthest from what a
    // workshop types (a fraction of a millimetre, or tens of thousands), or nothing where none does.
    QString likelyCause(const CalculatorDecl& pressed);

    // A control of the workbench by a declared name: found by its text the first time, then by the
    // name's address (declared names last as long as the program, and no control is ever removed).
    forms::Control& declared(const char16_t* name);

private:
    // No calculator prices with settings that did not load.
    static void refuseWithoutSettings(const Workbench& w);
    // The message for a result too large to count with: a typed number past its ceiling by its field,
    // else the product's sizes with their likely cause.
    QString tooLargeMessage(const CalculatorDecl& pressed);
    // A text that no rule judged before it was converted: refused by the field the run read it from.
    Refusal unreadable(const util::ConversionError& e) const;

    std::vector<const forms::Captioned*> m_inputsRead;
    QHash<const char16_t*, forms::Control*> m_declared;
    Workbench m_workbench;
    QHash<QString, const CalculatorDecl*> m_byButton;
    std::vector<const CalculatorDecl*> m_all;
    std::vector<const RestoreDecl*> m_restores;
    QHash<QString, InputRule> m_inputRules;
    QHash<const CalculatorDecl*, std::vector<JudgedInput>> m_judged;
    QHash<const forms::Control*, QString> m_messageNames;
    ColumnWidths m_widths;
    std::shared_ptr<HeldInputs> m_held;
    ReopenedRow m_reopened;
};

}  // namespace calc

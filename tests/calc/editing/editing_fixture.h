#pragma once

#include "calc/calc_fixture.h"
#include "calc/common/calculators.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/zinc_thickness.h"
#include "calc/editing/product_inputs.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

#include <QHash>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace editing {
// The price, cost and labour cells of the estimate that read as a number below zero, as
// "row:column=text" joined by "; ": empty when there are none.
inline std::string negativePrices(const forms::StringGrid& grid)
{
    namespace col = estimate::col;
    QStringList out;
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int c : {col::UnitPrice, col::TotalPrice, col::DiscountedUnit, col::DiscountedTotal, col::NetUnit, col::NetTotal,
                      col::Cost, col::Labour}) {
            const std::optional<double> value = util::tryFloat(grid.cell(c, r));
            if (value && *value < 0) out << QStringLiteral("%1:%2=%3").arg(r).arg(c).arg(grid.cell(c, r));
        }
    }
    return out.join(QStringLiteral("; ")).toStdString();
}
// A click on a cell of the row, also on the row already selected (as on another cell of it): one command,
// as the view runs it.
inline void select(forms::Ui& ui, forms::StringGrid& grid, int row)
{
    forms::runCommand(ui, [&] {
        if (grid.row() != row) return grid.setRow(row);
        grid.clickCurrentCell();
    });
}

}  // namespace editing

// The main window with every calculator, pricing from the fixture's prices, and what the editing
// tests look at: the whole estimate as text, and a way to put inputs into any tab.
class EditingTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        if (HasFatalFailure()) return;
        editing::addCatalogueItem(*w().databases());
    }

    // Every row after the title: its height and its cells but the running number.
    QStringList estimateRows() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount(); ++r) {
            QStringList cells = grid().rowCells(r);
            cells[0].clear();
            out << QString::number(grid().rowHeight(r)) + u'#' + cells.join(u'|');
        }
        return out;
    }
    // The names (column 1) of the visible rows, joined by "; ".
    std::string names() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount() - 1; ++r) {
            if (estimate::isVisibleRow(grid(), r)) out << grid().cell(estimate::col::Name, r);
        }
        return out.join(QStringLiteral("; ")).toStdString();
    }

    // The grid row of the n-th visible row (from 1).
    int visibleRow(int n) const
    {
        for (int r = 1; r < grid().rowCount() - 1; ++r) {
            if (estimate::isVisibleRow(grid(), r) && --n == 0) return r;
        }
        return -1;
    }

    // Sets an input as a user would leave it: an edit's text, a list's position ("#3"), a box or a radio
    // button ("+"/"-").
    void input(const QString& name, const QString& value) const
    {
        forms::Control& c = w().control(name);
        if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(value);
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(value.mid(1).toInt());
        if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(value == QStringLiteral("+"));
        if (auto* r = dynamic_cast<forms::RadioButton*>(&c)) r->setChecked(value == QStringLiteral("+"));
    }
    void input(AnyControl name, const QString& value) const { input(name.str(), value); }
    void inputs(std::initializer_list<std::pair<AnyControl, const char*>> values) const
    {
        for (const auto& [name, value] : values) input(name, QString::fromUtf8(value));
    }

    // Prices a product with these inputs, as a user does, and returns the estimate's rows after it.
    void price(calc::ButtonName button, std::initializer_list<std::pair<AnyControl, const char*>> values)
    {
        inputs(values);
        press(button);
    }

    // Switches edit mode on through the menu, answering the question with OK.
    void editModeOn()
    {
        ui.queue(QStringLiteral("ok"));
        set::N41.in(w()).click();
    }
    // A click on a cell of the row, also on the row already selected.
    void select(int row) { editing::select(ui, grid(), row); }
    void recalculate() const { w().menuItem(QStringLiteral("N34")).click(); }
    // Types the table's inputs of the product priced by the button.
    void enterProductInputs(const QString& button)
    {
        for (const auto& [name, value] : editing::productInputs().value(button)) input(name, QString::fromUtf8(value));
    }
    // Prices one of every product of the table, in the order the calculators were added.
    void priceEveryProduct()
    {
        for (const calc::CalculatorDecl* decl : calculators->all()) {
            const QString button = QString::fromUtf16(decl->button);
            enterProductInputs(button);
            w().button(button).click();
        }
    }
    // The number fields the calculator reads from its tab (not the quantity or the discount), once each.
    QStringList numberInputs(const calc::CalculatorDecl& decl) const
    {
        QStringList inputs;
        for (const calc::SnapshotEntry& e : decl.snapshot->entries) {
            const QString name = QString::fromUtf16(e.control);
            if (e.field == calc::Field::Text && e.mark == calc::Mark::None && calculators->inputSign(name) != calc::Sign::Any
                && !inputs.contains(name)) {
                inputs << name;
            }
        }
        return inputs;
    }
    // The check boxes and radio buttons of the calculator's tab.
    std::vector<forms::Control*> tabSwitches(const calc::CalculatorDecl& decl) const
    {
        std::vector<forms::Control*> switches;
        for (const calc::RestoreDecl* r : calculators->restores()) {
            if (r->calculator != &decl) continue;
            for (const calc::ControlDecl& c : r->tab->controls) {
                if (c.kind == forms::Kind::CheckBox || c.kind == forms::Kind::RadioButton) {
                    switches.push_back(&w().control(QString::fromUtf16(c.name)));
                }
            }
        }
        return switches;
    }
    // An input its tab shows disabled switched on as a user would, by the first check box or radio
    // button of the tab that enables it.
    static void switchOn(const forms::Control& input, const std::vector<forms::Control*>& switches)
    {
        for (forms::Control* s : switches) {
            if (input.enabled()) break;
            if (auto* box = dynamic_cast<forms::CheckBox*>(s); box && !box->checked()) {
                box->setChecked(true);
                if (!input.enabled()) box->setChecked(false);
            } else if (auto* radio = dynamic_cast<forms::RadioButton*>(s)) {
                radio->setChecked(true);
            }
        }
    }
    // Presses the button after `prepare`, answering Yes to a question (a length other than the standard
    // one, a recommended length) as often as it comes.
    void pressAnsweringYes(calc::ButtonName button, const std::function<void()>& prepare)
    {
        prepare();
        for (int answers = 1; answers <= 4; ++answers) {
            try {
                press(button);
                return;
            } catch (const forms::ScriptFailure&) {
                prepare();
                for (int i = 0; i < answers; ++i) ui.queue(QStringLiteral("yes"));
            }
        }
    }
    void emptyEstimate() const
    {
        grid().setRowCount(1);
        grid().setRowCount(2);
    }
    // Presses the button on an empty estimate, with the product's table inputs, one edit typed over
    // and the limits on or off; returns the messages of the press.
    std::string pressTypedOver(calc::ButtonName button, calc::EditName edit, const char* value, bool limitsOff)
    {
        emptyEstimate();
        enterProductInputs(button.str());
        menu(set::N12, limitsOff);
        set(edit, QString::fromUtf8(value));
        ui.clearMessages();
        press(button);
        return messages();
    }

    // Changes every control a snapshot keeps, so that a restore has to put each one back.
    void scramble(const calc::Snapshot& s) const
    {
        for (const calc::SnapshotEntry& e : s.entries) {
            forms::Control& c = w().control(QString::fromUtf16(e.control));
            switch (e.field) {
            case calc::Field::Text:
                if (auto* ed = dynamic_cast<forms::Edit*>(&c)) ed->setText(QStringLiteral("7"));
                break;
            case calc::Field::Checked:
                if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(!b->checked());
                break;
            case calc::Field::Enabled: c.setEnabled(!c.enabled()); break;
            case calc::Field::ItemIndex:
                if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->setItemIndex((l->itemIndex() + 1) % l->items().size());
                break;
            }
        }
    }
};

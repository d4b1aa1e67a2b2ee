#include "calc/common/zinc_thickness.h"
#include "fuzz/fuzz_fixture.h"

#include <cmath>
#include <map>

namespace col = estimate::col;

namespace {

struct Tally {
    int pressed = 0, changed = 0, unknown = 0;
};

// What the user sees of a group's rows: each row's height, name, sizes and figures (columns 1 to 30).
QStringList figures(const fuzz::Group& group)
{
    QStringList out;
    for (const fuzz::EstimateRow& row : group) {
        out << QString::number(row.height) + u'#' + row.cells.mid(col::Name, col::MaterialClass).join(u'|');
    }
    return out;
}

// A product of each calculator whose row keeps the manual zinc thickness, priced with the switch ticked
// and each list of the dialog at an item other than its first, by the list the row keeps: a list left at
// no item would have "Принять" untick the switch as a row of another list is put back, and the row
// priced at the automatic thickness. The switch and the dialog end as they were.
using ManualZinc = std::vector<std::vector<fuzz::Group>>;
ManualZinc manualZincGroups(FuzzTest& t)
{
    calc::ZincThicknessDialog& dialog = calc::zincDialog(t.calculators->workbench());
    forms::CheckBox& zinc = set::CheckBox55.in(t.w());
    const calc::ZincChoice before = calc::zincChoice(t.calculators->workbench());
    const bool ticked = zinc.checked();
    std::map<calc::ZincList, std::vector<fuzz::Group>> byList;
    for (const calc::CalculatorDecl* decl : t.calculators->all()) {
        const calc::ZincGroup& columns = decl->snapshot->zinc;
        if (columns.list == calc::ZincList::None) continue;
        t.grid().setRowCount(1);
        t.grid().setRowCount(2);
        zinc.setChecked(false);
        zinc.setChecked(true);
        for (const auto& [list, item] : {std::pair{u"ComboBox1"_s, u"0,8"_s}, {u"ComboBox2"_s, u"1"_s}, {u"sComboBox1"_s, u"0,15"_s}}) {
            forms::ComboBox& l = dialog.combo(list);
            l.setItemIndex(static_cast<int>(l.items().indexOf(item)));
        }
        dialog.button(u"OKBtn"_s).click();
        for (const auto& [name, value] : editing::productInputs().value(QString::fromUtf16(decl->button))) {
            forms::Control& c = name.in(t.w());
            const QString v = QString::fromUtf8(value);
            if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(v);
            if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(v.mid(1).toInt());
            if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(v == u"+"_s);
        }
        t.ui.clearMessages();
        t.press(calc::ButtonName{decl->button});
        const std::vector<fuzz::Group> priced = fuzz::groupsOf(t.grid());
        // A product that is not galvanised unticks the switch: its row is no manual-zinc row.
        if (t.messages().empty() && priced.size() == 1 && priced.front().back().cells[columns.checkedColumn] == u"-1"_s) {
            byList[columns.list].push_back(priced.front());
        }
    }
    // Set back as a restore sets it: the dialog kept shut.
    dialog.label(u"sLabel3"_s).setTag(1);
    zinc.setChecked(ticked);
    dialog.label(u"sLabel3"_s).setTag(0);
    calc::setZincChoice(t.calculators->workbench(), before);
    t.ui.clearMessages();
    ManualZinc groups;
    for (auto& [list, priced] : byList) groups.push_back(std::move(priced));
    return groups;
}

// A row whose snapshot and key columns hold anything, reopened in edit mode and priced again by its
// calculator with the limits on or off: a press ends with a message or with rows none of whose
// prices, costs or labour lies below zero, and the limits and the zinc dialog's flag end as they were.
// Then, out of edit mode, "Пересчитать" gives every other group, and a manual-zinc group of each list
// added after them, the figures it had: whatever the reopening refused or put back leaves nothing behind
// (a list of the zinc dialog at no item, once) that prices the sound rows otherwise.
void reopenDamagedRow(FuzzTest& t, fuzz::Random& random, Tally& tally, const ManualZinc& manualZinc)
{
    std::vector<fuzz::Group> groups = fuzz::someGroups(random, t.products, 4);
    const std::size_t target = static_cast<std::size_t>(random.below(static_cast<int>(groups.size())));
    QStringList& cells = groups[target].back().cells;
    for (int faults = 1 + random.below(4); faults > 0; --faults) fuzz::damageCell(random, cells, 85);
    int row = 0;  // the grid row of the target's main row
    for (std::size_t g = 0; g <= target; ++g) row += static_cast<int>(groups[g].size());
    // The calculator the reopening shows, by the row's code as it now reads.
    const calc::RestoreDecl* decl = nullptr;
    if (const std::optional<double> code = util::tryFloat(cells[col::ProductType]); code && *code == std::trunc(*code)
        && std::fabs(*code) < 1e9) {
        decl = calc::findRestore(t.calculators->restores(), static_cast<int>(*code), cells[col::PanelKind]);
    }
    const bool limitsOff = random.chance(50);
    // Drawn last, so that a run draws its target and damage as before.
    for (const std::vector<fuzz::Group>& list : manualZinc) {
        groups.push_back(list[static_cast<std::size_t>(random.below(static_cast<int>(list.size())))]);
    }
    forms::StringGrid& grid = t.grid();
    const QStringList before = t.onEstimate(groups, limitsOff, true, [&] {
        editing::select(t.ui, grid, row);
        if (decl) calc::ButtonName{decl->calculator->button}.in(t.w()).click();
    });
    EXPECT_EQ(set::N12.in(t.w()).checked(), limitsOff);
    EXPECT_EQ(calc::zincDialog(t.calculators->workbench()).label(u"sLabel3"_s).tag(), 0);
    ASSERT_GE(grid.rowCount(), 2);
    EXPECT_EQ(editing::negativePrices(grid), "") << t.messages();
    // The figures a calculator writes are numbers, whatever texts the row brought into the tab (the
    // discount is damaged in some rows as they were).
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int c = col::AreaOne; c <= col::TotalWeight; ++c) {
            if (c == col::Discount) continue;
            const QString& figure = grid.cell(c, r);
            EXPECT_TRUE(figure.isEmpty() || util::tryFloat(figure)) << r << ':' << c << '=' << figure.toStdString();
        }
    }
    if (!decl) {
        ++tally.unknown;
        EXPECT_EQ(fuzz::estimateText(grid), before);
    } else {
        ++tally.pressed;
        tally.changed += fuzz::estimateText(grid) != before ? 1 : 0;
    }

    // Out of edit mode, the user's "Пересчитать" of the estimate as the run left it.
    const std::vector<fuzz::Group> reopened = fuzz::groupsOf(grid);
    ASSERT_EQ(reopened.size(), groups.size());
    t.w().runCommand([&] { set::N41.in(t.w()).click(); });
    ASSERT_FALSE(set::N41.in(t.w()).checked());
    // Each list of the zinc dialog stands at an item, so that "Принять" keeps the switch ticked.
    for (const QString& list : {u"ComboBox1"_s, u"ComboBox2"_s, u"sComboBox1"_s}) {
        EXPECT_GE(calc::zincDialog(t.calculators->workbench()).combo(list).itemIndex(), 0) << list.toStdString();
    }
    t.answering(
        [&] {
            fuzz::setEstimate(grid, reopened);
            t.menu(set::N12, limitsOff);
        },
        [&] { t.w().menuItem(u"N34"_s).click(); });
    const std::vector<fuzz::Group> recalculated = fuzz::groupsOf(grid);
    ASSERT_EQ(recalculated.size(), groups.size()) << t.messages();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g == target) continue;
        EXPECT_EQ(figures(recalculated[g]), figures(groups[g])) << "group " << g << '\n' << t.messages();
    }
}

}  // namespace

TEST_F(FuzzTest, Reopening)
{
    Tally tally;
    const ManualZinc manualZinc = manualZincGroups(*this);
    ASSERT_EQ(manualZinc.size(), 3u);
    const int runs = eachRun(30, [&](fuzz::Random& random) { reopenDamagedRow(*this, random, tally, manualZinc); });
    std::printf("reopening: %d runs (%d pressed, %d of them priced again, %d without a calculator)\n", runs,
                tally.pressed, tally.changed, tally.unknown);
}

// Runs of longer trials that once priced a reopened row below zero, run every time: a plate with a
// spigot let in at 2^53 degrees with the limits off (seed 9104, run 2838), a spiral duct whose
// length came back as -250 mm (seed 9102, run 3281; seed 9104, run 141), and a pass-through whose
// plate of 840 mm came back round a sleeve of 10000001 mm with the limits off (seed 9212, run 1805;
// seed 9216, run 4615).
TEST_F(FuzzTest, ReopeningRunsFoundAtFault)
{
    const struct {
        unsigned seed;
        int run;
    } found[] = {{9104, 2838}, {9102, 3281}, {9104, 141}, {9212, 1805}, {9216, 4615}};
    Tally tally;
    const ManualZinc manualZinc = manualZincGroups(*this);
    ASSERT_EQ(manualZinc.size(), 3u);
    for (const auto& f : found) {
        oneRun(f.seed, f.run, [&](fuzz::Random& random) { reopenDamagedRow(*this, random, tally, manualZinc); });
    }
    // Each still draws the row it drew when found, and presses its calculator.
    EXPECT_EQ(tally.pressed, static_cast<int>(std::size(found)));
}

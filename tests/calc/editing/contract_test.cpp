// What every registered calculator promises the editing and the recalculation. A new calculator adds
// its inputs to the table below; the test fails for a calculator without them.
#include "calc/editing/editing_fixture.h"

#include <QSet>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace col = estimate::col;

namespace {

// Leaves out row 0, the title, and the last row, which is kept empty: with 5 rows it looks at 1 to
// 3. Gives -1 when no row is visible, so callers check for a result above 0 before reading cells.
int firstVisibleRow(const forms::StringGrid& grid)
{
    for (int r = 1; r < grid.rowCount() - 1; ++r) {
        if (estimate::isVisibleRow(grid, r)) return r;
    }
    return -1;
}

// The order of the snapshot decides, not the order of `marks`: the first entry bearing one of the
// marks wins. Null means that the calculator has no such input.
const char16_t* markedControl(const calc::Snapshot& s, std::initializer_list<calc::Mark> marks)
{
    for (const calc::SnapshotEntry& e : s.entries) {
        for (calc::Mark m : marks) {
            if (e.mark == m) return e.control;
        }
    }
    return nullptr;
}

}  // namespace

using Contract = EditingTest;

namespace {

// Matches by address, so `decl` has to be the registered declaration itself; a copy of it would
// throw.
const calc::RestoreDecl& restoreOf(const calc::Calculators& calculators, const calc::CalculatorDecl& decl)
{
    for (const calc::RestoreDecl* r : calculators.restores()) {
        if (r->calculator == &decl) return *r;
    }
    throw std::logic_error("no restore declaration");
}

}  // namespace

TEST_F(Contract, EveryRestoreDeclarationNamesRealControlsAndEveryCalculatorHasOne)
{
    EXPECT_EQ(calc::checkRestoreTable(*calculators).join(u'\n').toStdString(), "");
    EXPECT_EQ(calculators->restores().size(), calculators->all().size());
}

TEST_F(Contract, EveryCalculatorRestoresItsRowsAndKeepsTheGridOnARefusal)
{
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        SCOPED_TRACE(button.toStdString());
        ASSERT_TRUE(editing::productInputs().contains(button)) << "no inputs for the contract test";
        // Going down to the title row first drops row 1 as well; setting 2 directly would keep
        // what it held.
        grid().setRowCount(1);
        grid().setRowCount(2);
        // In edit mode the presses below would replace a row, while this part needs them to add
        // two groups.
        set::N41.in(w()).setChecked(false);
        ui.clearMessages();
        for (const auto& [name, value] : editing::productInputs().value(button)) input(name, QString::fromUtf8(value));

        // Priced twice: the first group then lies between others.
        w().button(button).click();
        w().button(button).click();
        ASSERT_EQ(messages(), "");
        const QStringList twice = estimateRows();
        const int main = firstVisibleRow(grid());
        ASSERT_GT(main, 0);
        const QString article = grid().cell(col::Article, main);

        // Reopened into a tab whose every input was changed, and priced again in edit mode.
        editModeOn();
        // Another page is put in front first, so that for a calculator outside TabSheet31 the page
        // check passes only if select(main) brought its tab forward.
        w().pageControl(u"PageControl1"_s).setActivePage(&w().tabSheet(u"TabSheet31"_s));
        // Edits become 7, ticks and enabled states flip, lists move on by one position. The rows
        // can then come out equal to `twice` only if the reopening put back the inputs they depend
        // on.
        scramble(*decl->snapshot);
        select(main);
        EXPECT_EQ(w().pageControl(u"PageControl1"_s).activePage()->name(), QString::fromUtf16(restoreOf(*calculators, *decl).tab->page));
        w().button(button).click();
        EXPECT_EQ(estimateRows(), twice);
        // The messages were last cleared before the first pricing, so this also shows that the
        // reopening and the press in edit mode told the user nothing: the one question is that of
        // editModeOn().
        EXPECT_EQ(messages(), "question: Внимание, Вы включаете режим редактирования таблицы.\\n"
                              "В этом режиме возможно только редактирование существующих строк.\\n"
                              "OK - включить. Cancel - не включать. -> ok");

        // Another quantity and discount make the same article: the row the tab shows, priced again in its
        // place without another click (what it put out of the user's reach serves all its presses).
        if (const char16_t* q = markedControl(*decl->snapshot, {calc::Mark::Quantity})) input(QString::fromUtf16(q), u"5"_s);
        // A calculator without the mark skips the input, and the press below then runs with the
        // value the tab already shows.
        if (const char16_t* d = markedControl(*decl->snapshot, {calc::Mark::Discount, calc::Mark::DuctDiscount})) {
            input(QString::fromUtf16(d), u"12"_s);
        }
        w().button(button).click();
        // Price cells may differ now, so only the article is compared. It is read at the same row
        // index, which also shows that the row kept its place.
        EXPECT_EQ(grid().cell(col::Article, main), article);
        // The click finds edit mode on and switches it off, so the refusal below is tried by a
        // press that would add rows.
        set::N41.in(w()).click();

        // A refusal: the first input emptied.
        const QStringList before = estimateRows();
        forms::Control& first = w().control(QString::fromUtf16(decl->firstInput));
        // An edit is emptied and a list set to no item. These are the two kinds handled, so a
        // first input of another kind would keep its value and the press would not be refused
        // here.
        if (auto* e = dynamic_cast<forms::Edit*>(&first)) e->setText(QString());
        if (auto* l = dynamic_cast<forms::ComboBox*>(&first)) l->setItemIndex(-1);
        ui.clearMessages();
        w().runCommand([&] { w().button(button).click(); });
        EXPECT_EQ(estimateRows(), before);
        EXPECT_NE(messages(), "");
    }
}

// Pieces are whole: a quantity of 1,5, typed or put back by a row, is refused by its field and never
// priced as 1 or 2 pieces, in every calculator that has a quantity.
TEST_F(Contract, EveryQuantityRefusesAFractionTypedOrPutBack)
{
    // Counts the calculators that reach the checks. Without the lower bound at the end, the test
    // would also pass if the mark were found nowhere and every calculator were skipped.
    int quantities = 0;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        // The entry itself is kept, not just the control's name as markedControl gives it, because
        // its column is needed further down to change the row.
        const calc::SnapshotEntry* quantity = nullptr;
        for (const calc::SnapshotEntry& e : decl->snapshot->entries) {
            if (e.mark == calc::Mark::Quantity) quantity = &e;
        }
        if (!quantity) continue;
        ++quantities;
        const QString button = QString::fromUtf16(decl->button);
        SCOPED_TRACE(button.toStdString());
        auto& field = dynamic_cast<forms::Captioned&>(w().control(QString::fromUtf16(quantity->control)));
        // The same sentence is expected from both ways in: alone after a press, and at the end of
        // a longer message after a recalculation.
        const std::string refusal =
            "В поле «" + calculators->fieldName(field).toStdString() + "» должно быть целое число, а записано «1,5».";
        set::N41.in(w()).setChecked(false);
        grid().setRowCount(1);
        grid().setRowCount(2);
        enterProductInputs(button);
        // Typed after the product's inputs, which may hold a quantity of their own and would
        // overwrite it.
        input(QString::fromUtf16(quantity->control), u"1,5"_s);
        ui.clearMessages();
        w().runCommand([&] { w().button(button).click(); });
        EXPECT_EQ(grid().rowCount(), 2);
        EXPECT_EQ(messages(), "information: " + refusal);

        enterProductInputs(button);
        input(QString::fromUtf16(quantity->control), u"1"_s);
        w().button(button).click();
        const int main = firstVisibleRow(grid());
        ASSERT_GT(main, 0) << messages();
        // The fraction now comes from the row: it goes straight into the cell that the snapshot
        // keeps the quantity in, past the field, and the recalculation has to meet it there.
        grid().setCell(quantity->column, main, u"1,5"_s);
        // Taken after the cell was changed, so the row is expected to keep its 1,5 and its old
        // figures.
        const QStringList before = estimateRows();
        ui.clearMessages();
        recalculate();
        EXPECT_EQ(estimateRows(), before);
        EXPECT_THAT(messages(), testing::EndsWith(" — " + refusal));
    }
    EXPECT_GT(quantities, 50);
}

namespace {

// What a control shows: its text, position or tick, and whether it is enabled and visible.
QString shown(const forms::Control& c)
{
    // An enabled, visible edit sEdit13 holding 250 gives "sEdit13=ev250", and "sEdit13=-v250" once
    // disabled. A list gives position and text, so a change of either one shows.
    QString s = c.name() + u'=' + (c.enabled() ? u'e' : u'-') + (c.visible() ? u'v' : u'-');
    if (auto* e = dynamic_cast<const forms::Edit*>(&c)) s += e->text();
    if (auto* l = dynamic_cast<const forms::ComboBox*>(&c)) s += QString::number(l->itemIndex()) + u'/' + l->text();
    if (auto* b = dynamic_cast<const forms::CheckBox*>(&c)) s += b->checked() ? u'+' : u'-';
    if (auto* r = dynamic_cast<const forms::RadioButton*>(&c)) s += r->checked() ? u'+' : u'-';
    if (auto* i = dynamic_cast<const forms::Image*>(&c)) s += i->pictureFile();
    return s;
}

// What differs between two lists of shown states, one "before -> after" a line.
std::string changes(const QStringList& before, const QStringList& after)
{
    QStringList out;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        // value() gives an empty string past the end, so rows that only the longer list has are
        // reported too. Rows are paired by position: one inserted row makes those after it differ
        // as well.
        const QString b = before.value(i), a = after.value(i);
        if (b != a) out << b + u" -> "_s + a;
    }
    return out.join(u'\n').toStdString();
}

void showAll(const forms::Control& c, QStringList& out)
{
    // A parent comes before its children, in a fixed order, so two calls on one page can be
    // compared line by line.
    out << shown(c);
    for (const forms::Control* child : c.children()) showAll(*child, out);
}

const forms::Control* pageOf(const forms::Control* c)
{
    while (c && c->kind() != forms::Kind::TabSheet) c = c->parent();
    return c;
}

// The snapshot controls' states as a restore would set them again.
QStringList noted(const app::MainWindow& w, const calc::Snapshot& s)
{
    // putBack() finds values by the entry's index, so each entry has to add exactly one. A Text
    // entry must therefore name an edit or a list; another kind would add nothing and shift all
    // the values after it.
    QStringList out;
    for (const calc::SnapshotEntry& e : s.entries) {
        const forms::Control& c = w.control(QString::fromUtf16(e.control));
        switch (e.field) {
        case calc::Field::Text:
            if (auto* ed = dynamic_cast<const forms::Edit*>(&c)) out << ed->text();
            if (auto* l = dynamic_cast<const forms::ComboBox*>(&c)) out << l->text();
            break;
        case calc::Field::Checked: {
            const auto* b = dynamic_cast<const forms::CheckBox*>(&c);
            const auto* r = dynamic_cast<const forms::RadioButton*>(&c);
            out << ((b && b->checked()) || (r && r->checked()) ? u"1"_s : u"0"_s);
            break;
        }
        case calc::Field::Enabled: out << (c.enabled() ? u"1"_s : u"0"_s); break;
        case calc::Field::ItemIndex: out << QString::number(dynamic_cast<const forms::ComboBox&>(c).itemIndex()); break;
        }
    }
    return out;
}

void putBack(const app::MainWindow& w, const calc::Snapshot& s, const QStringList& values)
{
    // `values` must come from noted() with the same snapshot. Entries are set in snapshot order,
    // so where setting one control changes another, the later entry has the last word.
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        const calc::SnapshotEntry& e = s.entries[i];
        const QString& v = values.at(static_cast<qsizetype>(i));
        forms::Control& c = w.control(QString::fromUtf16(e.control));
        switch (e.field) {
        case calc::Field::Text:
            if (auto* ed = dynamic_cast<forms::Edit*>(&c)) ed->setText(v);
            if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->setText(v);
            break;
        case calc::Field::Checked:
            if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(v == u"1"_s);
            if (auto* r = dynamic_cast<forms::RadioButton*>(&c)) r->setChecked(v == u"1"_s);
            break;
        case calc::Field::Enabled: c.setEnabled(v == u"1"_s); break;
        case calc::Field::ItemIndex: dynamic_cast<forms::ComboBox&>(c).setItemIndex(v.toInt()); break;
        }
    }
}

}  // namespace

// A calculator's rows follow from its own inputs alone: priced again after every other tab was used
// and left with odd inputs, it gives the same rows and codes. And using a tab leaves every other tab
// as it stood, also the tabs of the calculators it runs for its parts.
TEST_F(Contract, RowsFollowFromTheirOwnTabAndOtherTabsStayAsTheyWere)
{
    const auto& all = calculators->all();
    std::vector<const forms::Control*> pages;
    for (const calc::CalculatorDecl* decl : all) {
        const forms::Control* page = pageOf(&w().control(QString::fromUtf16(decl->button)));
        // Calculators can share a page, and each page is listed once. A button outside any tab
        // sheet would put a null here, which otherPages dereferences.
        if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    }
    const auto otherPages = [&](const forms::Control* own) {
        QStringList out;
        for (const forms::Control* p : pages) {
            if (p != own) showAll(*p, out);
        }
        return out;
    };
    set::N41.in(w()).setChecked(false);

    std::vector<QStringList> inputsOf, rowsOf;
    for (const calc::CalculatorDecl* decl : all) {
        const QString button = QString::fromUtf16(decl->button);
        SCOPED_TRACE(button.toStdString());
        emptyEstimate();
        ui.clearMessages();
        for (const auto& [name, value] : editing::productInputs().value(button)) input(name, QString::fromUtf8(value));
        // Noted before the press, because a press may clear ticks and sizes for the next product.
        // inputsOf and rowsOf are filled in the order of `all`, and the second loop reads them by
        // that index.
        inputsOf.push_back(noted(w(), *decl->snapshot));
        // Taken after the inputs are typed, so the comparison below shows only what the press
        // itself changed on other tabs.
        const QStringList others = otherPages(pageOf(&w().control(button)));
        w().button(button).click();
        ASSERT_EQ(messages(), "");
        rowsOf.push_back(estimateRows());
        EXPECT_EQ(changes(others, otherPages(pageOf(&w().control(button)))), "");
    }

    for (std::size_t x = 0; x < all.size(); ++x) {
        const calc::CalculatorDecl& decl = *all[x];
        SCOPED_TRACE(QString::fromUtf16(decl.button).toStdString());
        QSet<QString> own;
        for (const calc::SnapshotEntry& e : decl.snapshot->entries) own.insert(QString::fromUtf16(e.control));
        for (const calc::CalculatorDecl* other : all) {
            if (other == &decl) continue;
            std::vector<calc::SnapshotEntry> entries;
            for (const calc::SnapshotEntry& e : other->snapshot->entries) {
                // Controls that this calculator keeps too are left out, so that only inputs
                // foreign to it are made odd.
                if (!own.contains(QString::fromUtf16(e.control))) entries.push_back(e);
            }
            scramble(calc::Snapshot{entries});
        }
        // Has to follow all the scrambling: changing a foreign control may still reach this tab,
        // and the inputs must stand as they did at the first pricing.
        putBack(w(), *decl.snapshot, inputsOf[x]);
        emptyEstimate();
        ui.clearMessages();
        w().button(QString::fromUtf16(decl.button)).click();
        EXPECT_EQ(messages(), "");
        // Compares hidden rows and row heights along with the visible figures; only the running
        // number is left out.
        EXPECT_EQ(changes(rowsOf[x], estimateRows()), "");
    }
}

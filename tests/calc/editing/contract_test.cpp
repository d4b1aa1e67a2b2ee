// What every registered calculator promises the editing and the recalculation. A new calculator adds
// its inputs to the table below; the test fails for a calculator without them.
#include "calc/editing/editing_fixture.h"


using namespace Qt::StringLiterals;

namespace col = estimate::col;

namespace {

int firstVisibleRow(const forms::StringGrid& grid)
{
    for (int r = 1; r < grid.rowCount() - 1; ++r) {
        if (estimate::isVisibleRow(grid, r)) return r;
    }
    return -1;
}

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
        grid().setRowCount(1);
        grid().setRowCount(2);
        w().menuItem(u"N41"_s).setChecked(false);
        ui.clearMessages();
        for (const auto& [name, value] : editing::productInputs().value(button)) input(QString::fromUtf8(name), QString::fromUtf8(value));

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
        w().pageControl(u"PageControl1"_s).setActivePage(&w().tabSheet(u"TabSheet31"_s));
        scramble(*decl->snapshot);
        select(main);
        EXPECT_EQ(w().pageControl(u"PageControl1"_s).activePage()->name(), QString::fromUtf16(restoreOf(*calculators, *decl).tab->page));
        w().button(button).click();
        EXPECT_EQ(estimateRows(), twice);
        EXPECT_EQ(messages(), "question: Внимание, Вы включаете режим редактирования таблицы.\\n"
                              "В этом режиме возможно только редактирование существующих строк.\\n"
                              "OK - включить. Cancel - не включать. -> ok");
        w().menuItem(u"N41"_s).click();

        // Another quantity and discount make the same article.
        if (const char16_t* q = markedControl(*decl->snapshot, {calc::Mark::Quantity})) input(QString::fromUtf16(q), u"5"_s);
        if (const char16_t* d = markedControl(*decl->snapshot, {calc::Mark::Discount, calc::Mark::DuctDiscount})) {
            input(QString::fromUtf16(d), u"12"_s);
        }
        w().button(button).click();
        EXPECT_EQ(grid().cell(col::Article, grid().rowCount() - 2), article);

        // A refusal: the first input emptied.
        const QStringList before = estimateRows();
        forms::Control& first = w().control(QString::fromUtf16(decl->firstInput));
        if (auto* e = dynamic_cast<forms::Edit*>(&first)) e->setText(QString());
        if (auto* l = dynamic_cast<forms::ComboBox*>(&first)) l->setItemIndex(-1);
        ui.clearMessages();
        w().runCommand([&] { w().button(button).click(); });
        EXPECT_EQ(estimateRows(), before);
        EXPECT_NE(messages(), "");
    }
}

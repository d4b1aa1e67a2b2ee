// A batch run prices on an estimate of its own: a form with the product tabs, a grid and switches of
// its own, with the program's settings, price book and coefficients. The user's tabs and estimate
// stay as they are, and the rows are those the user's press makes.
#include "calc/editing/editing_fixture.h"

#include "calc/install.h"
#include "db/databases.h"
#include "db/price_book.h"
#include "util/error.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class BatchEstimate {
public:
    explicit BatchEstimate(app::MainWindow& program)
    {
        // The product tabs' pages, as the program names and captions them.
        auto& pages = form.add<forms::PageControl>(u"PageControl1"_s, nullptr);
        const forms::Control* programPages = &program.pageControl(u"PageControl1"_s);
        for (const auto& c : program.controls()) {
            const auto* page = dynamic_cast<const forms::TabSheet*>(c.get());
            if (page && page->parent() == programPages) form.add<forms::TabSheet>(page->name(), &pages).setCaption(page->caption());
        }
        // What the shell offers the tabs on their pages before they are built.
        for (const QString& name : {u"sButton54"_s, u"sButton82"_s, u"TDym"_s, u"TDymOdn"_s}) {
            const forms::Control& c = program.control(name);
            forms::Control& page = form.control(c.parent()->name());
            if (auto* b = dynamic_cast<const forms::Button*>(&c)) form.add<forms::Button>(name, &page).setCaption(b->caption());
            if (auto* l = dynamic_cast<const forms::Label*>(&c)) form.add<forms::Label>(name, &page).setCaption(l->caption());
            form.control(name).setVisible(false);
        }
        // The batch's own switches: limits on, no edit mode, list prices.
        for (const QString& n : {u"N12"_s, u"N15"_s, u"N41"_s}) form.add<forms::MenuItem>(n, nullptr);
        form.add<forms::CheckBox>(u"CheckBox55"_s, nullptr);
        grid = &form.add<forms::StringGrid>(u"glavtab"_s, nullptr);
        estimate::setUpGrid(*grid);

        calc::Workbench bench{.form = form,
                              .settings = program,
                              .glavtab = *grid,
                              .ui = program.ui(),
                              .currentRow = currentRow,
                              .selectedRow = selectedRow,
                              .coefficients = program.coefficients,
                              .loadedSettings = program.loadedSettings};
        bench.priceBook = [&program] { return &program.databases()->priceBook(); };
        bench.databases = [&program] { return program.databases(); };
        bench.dataPath = [&program](const QString& relative) { return program.session().dataPath(relative); };
        bench.window = [this](const QString& className) -> forms::Form& {
            for (const auto& w : windows) {
                if (w->className() == className) return *w;
            }
            throw util::Error(u"Нет окна "_s + className);
        };
        bench.adoptWindow = [this](std::unique_ptr<forms::Form> w) { windows.push_back(std::move(w)); };
        calculators = calc::installCalculators(std::move(bench));
    }

    void input(const QString& name, const QString& value) const
    {
        forms::Control& c = form.control(name);
        if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(value);
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(value.mid(1).toInt());
        if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(value == u"+"_s);
    }
    QStringList rows() const
    {
        QStringList out;
        for (int r = 1; r < grid->rowCount(); ++r) {
            QStringList cells = grid->rowCells(r);
            cells[0].clear();
            out << QString::number(grid->rowHeight(r)) + u'#' + cells.join(u'|');
        }
        return out;
    }

    forms::Form form{u"TBatchEstimate"_s};
    forms::StringGrid* grid = nullptr;
    int currentRow = 1;
    int selectedRow = 1;
    std::vector<std::unique_ptr<forms::Form>> windows;
    std::unique_ptr<calc::Calculators> calculators;
};

// What the user sees of the window: every edit's and list's text and every box's tick.
QStringList userInputs(const forms::Form& w)
{
    QStringList out;
    for (const auto& c : w.controls()) {
        if (auto* e = dynamic_cast<const forms::Edit*>(c.get())) out << c->name() + u'=' + e->text();
        if (auto* l = dynamic_cast<const forms::ComboBox*>(c.get())) out << c->name() + u'=' + l->text();
        if (auto* b = dynamic_cast<const forms::CheckBox*>(c.get())) out << c->name() + (b->checked() ? u"+"_s : u"-"_s);
    }
    return out;
}

}  // namespace

using BatchRun = EditingTest;

TEST_F(BatchRun, EveryCalculatorPricesIntoAnEstimateOfItsOwnAsTheUsersPressWould)
{
    inputs({{flanges::sEdit13, "250"}, {flanges::sEdit14, "3"}});
    press(flanges::sButton2);
    const QStringList userRows = estimateRows();
    const QStringList userTabs = userInputs(w());
    ASSERT_EQ(messages(), "");

    BatchEstimate batch(w());
    for (const calc::CalculatorDecl* decl : batch.calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        for (const auto& [name, value] : editing::productInputs().value(button)) {
            batch.input(name.str(), QString::fromUtf8(value));
        }
        batch.form.button(button).click();
    }
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(estimateRows(), userRows);
    EXPECT_EQ(userInputs(w()), userTabs);
    ASSERT_GT(batch.grid->rowCount(), static_cast<int>(batch.calculators->all().size()));

    // The same products pressed by the user give the same rows.
    emptyEstimate();
    priceEveryProduct();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(batch.rows(), estimateRows());
}

TEST_F(BatchRun, ARefusalLeavesTheBatchEstimateAndTheUsersAsTheyWere)
{
    BatchEstimate batch(w());
    batch.input(u"sEdit13"_s, u"250"_s);
    batch.input(u"sEdit14"_s, u"2"_s);
    batch.form.button(u"sButton2"_s).click();
    const QStringList before = batch.rows();
    const QStringList userRows = estimateRows();

    batch.input(u"sEdit13"_s, QString());
    batch.form.button(u"sButton2"_s).click();
    EXPECT_EQ(messages(), "information: Не все данные.");
    EXPECT_EQ(batch.rows(), before);
    EXPECT_EQ(estimateRows(), userRows);
}

#include "workbench/batch_estimate.h"

#include "app/main_window.h"
#include "calc/install.h"
#include "db/databases.h"
#include "db/price_book.h"
#include "estimate/estimate_grid.h"
#include "util/error.h"

using namespace Qt::StringLiterals;

namespace app {

forms::MsgButton BatchEstimate::QuietUi::message(const forms::Message& m)
{
    told << m.text;
    for (forms::MsgButton b : {forms::Yes, forms::Ok, forms::No, forms::Cancel}) {
        if (m.buttons & b) return b;
    }
    return forms::Ok;
}

BatchEstimate::BatchEstimate(MainWindow& program) : m_program(program), m_ui(program.ui())
{
    // The product tabs' pages, as the program names and captions them.
    auto& pages = m_form.add<forms::PageControl>(u"PageControl1"_s, nullptr);
    const forms::Control* programPages = &program.pageControl(u"PageControl1"_s);
    for (const auto& c : program.controls()) {
        const auto* page = dynamic_cast<const forms::TabSheet*>(c.get());
        if (page && page->parent() == programPages) m_form.add<forms::TabSheet>(page->name(), &pages).setCaption(page->caption());
    }
    // What the shell offers the tabs on their pages before they are built.
    for (const QString& name : {u"sButton54"_s, u"sButton82"_s, u"TDym"_s, u"TDymOdn"_s}) {
        const forms::Control& c = program.control(name);
        forms::Control& page = m_form.control(c.parent()->name());
        if (auto* b = dynamic_cast<const forms::Button*>(&c)) m_form.add<forms::Button>(name, &page).setCaption(b->caption());
        if (auto* l = dynamic_cast<const forms::Label*>(&c)) m_form.add<forms::Label>(name, &page).setCaption(l->caption());
        m_form.control(name).setVisible(false);
    }
    // The batch's own switches: limits on, no edit mode, list prices, automatic zinc thickness.
    for (const QString& n : {u"N12"_s, u"N15"_s, u"N41"_s}) m_form.add<forms::MenuItem>(n, nullptr);
    m_form.add<forms::CheckBox>(u"CheckBox55"_s, nullptr);
    m_grid = &m_form.add<forms::StringGrid>(u"glavtab"_s, nullptr);
    estimate::setUpGrid(*m_grid);

    calc::Workbench bench{.form = m_form,
                          .settings = program,
                          .glavtab = *m_grid,
                          .ui = m_ui,
                          .currentRow = m_currentRow,
                          .selectedRow = m_selectedRow,
                          .coefficients = program.coefficients,
                          .loadedSettings = program.loadedSettings};
    bench.priceBook = [&program]() -> db::PriceBook* { return program.databases() ? &program.databases()->priceBook() : nullptr; };
    bench.databases = [&program] { return program.databases(); };
    bench.dataPath = [&program](const QString& relative) { return program.session().dataPath(relative); };
    bench.window = [this](const QString& className) -> forms::Form& {
        for (const auto& w : m_windows) {
            if (w->className() == className) return *w;
        }
        throw util::Error(u"Нет окна "_s + className);
    };
    bench.adoptWindow = [this](std::unique_ptr<forms::Form> w) { m_windows.push_back(std::move(w)); };
    m_calculators = calc::installCalculators(std::move(bench));
    // One reading of the prices for the whole batch, not a test of the database before every press.
    if (program.databases()) program.databases()->priceBook().hold(true);
}

BatchEstimate::~BatchEstimate()
{
    if (m_program.databases()) m_program.databases()->priceBook().hold(false);
}

void BatchEstimate::setLimitsOff(bool off)
{
    m_form.get<forms::MenuItem>(u"N12"_s).setChecked(off);
}

void BatchEstimate::setRetail(bool retail)
{
    m_form.get<forms::MenuItem>(u"N15"_s).setChecked(retail);
}

std::variant<QStringList, calc::Refusal> BatchEstimate::press(const QString& button)
{
    const calc::CalculatorDecl& decl = m_calculators->byButton(button);
    if (std::optional<calc::Refusal> refusal = m_calculators->tryPress(decl)) {
        emptyGrid();
        return *refusal;
    }
    QStringList cells = m_grid->rowCells(m_grid->rowCount() - 2);
    emptyGrid();
    return cells;
}

void BatchEstimate::emptyGrid()
{
    for (int r = 1; r < m_grid->rowCount(); ++r) m_grid->clearRow(r);
    m_grid->setRowCount(2);
    m_currentRow = 1;
    m_selectedRow = 1;
}

}  // namespace app

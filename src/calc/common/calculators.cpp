#include "calc/common/calculators.h"

#include "app/main_window.h"
#include "calc/common/snapshot.h"
#include "estimate/grid_routines.h"
#include "util/error.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace {

// The controls a declaration names must be on the window: its button, first input and snapshot.
void checkDeclaration(const app::MainWindow& w, const CalculatorDecl& decl)
{
    QStringList missing;
    const auto need = [&](const char16_t* name) {
        if (!w.has(QString::fromUtf16(name))) missing << QString::fromUtf16(name);
    };
    need(decl.button);
    need(decl.firstInput);
    for (const SnapshotEntry& e : decl.snapshot->entries) need(e.control);
    if (!missing.isEmpty()) {
        throw util::Error(u"Расчету %1 не хватает элементов: %2"_s.arg(QString::fromUtf16(decl.button), missing.join(u", "_s)));
    }
}

}  // namespace

void Calculators::add(const CalculatorDecl& decl)
{
    checkDeclaration(m_window, decl);
    const QString button = QString::fromUtf16(decl.button);
    m_byButton.insert(button, &decl);
    m_all.push_back(&decl);
    m_window.button(button).onClick = m_window.command([this, &decl] { press(decl); });
}

const CalculatorDecl& Calculators::byButton(const QString& button) const
{
    const CalculatorDecl* decl = m_byButton.value(button);
    if (!decl) throw util::Error(u"Кнопка %1 не запускает расчет изделия"_s.arg(button));
    return *decl;
}

void Calculators::press(const CalculatorDecl& decl)
{
    const std::optional<Refusal> refusal = tryPress(decl);
    if (refusal && !refusal->text.isEmpty()) m_window.ui().message({refusal->kind, refusal->text, {}, forms::Ok});
}

std::optional<Refusal> Calculators::tryPress(const CalculatorDecl& decl)
{
    app::MainWindow& w = m_window;
    RowGroup group;
    Calculation run(*this, decl, group, Call{}, nullptr);
    try {
        run.run();
    } catch (const Refusal& refusal) {
        return refusal;
    }

    forms::StringGrid& grid = w.glavtab();
    const int mainRow = writeRowGroup(grid, group, m_widths, w.ui());
    w.currentRow = mainRow;
    // Columns fitted just now are hidden again at once where the viewer may not see them.
    estimate::hideColumns(grid, w.viewer());
    if (decl.finish) decl.finish(run);
    try {
        estimate::SelectGridCell(grid, mainRow, 1);
        if (w.moveFocus) w.moveFocus(w.control(QString::fromUtf16(decl.firstInput)));
    } catch (...) {
        // The row stands; a failure to select it or to move the focus is of no consequence.
    }
    return std::nullopt;
}

}  // namespace calc

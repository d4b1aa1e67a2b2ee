#include "calc/common/recalculation.h"

#include "calc/common/calculators.h"
#include "calc/common/restore.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "estimate/estimate_grid.h"
#include "estimate/grid_routines.h"
#include "forms/status_bar.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

namespace {

void copyRows(const forms::StringGrid& from, forms::StringGrid& to)
{
    to.setColCount(from.colCount());
    to.setRowCount(1);
    to.setRowCount(from.rowCount());
    for (int r = 1; r < from.rowCount() - 1; ++r) {
        to.setRowCells(r, from.rowCells(r));
        to.setRowHeight(r, from.rowHeight(r));
    }
    to.setRowHeight(to.rowCount() - 1, from.rowHeight(from.rowCount() - 1));
}

// The tabs that show only the last of a run's rows in full, once the run is over.
void showLastRows(Calculators& calculators)
{
    for (const RestoreDecl* d : calculators.restores()) {
        if (d->afterRun) d->afterRun(calculators.workbench());
    }
}

void emptyEstimate(forms::StringGrid& grid)
{
    grid.setRowCount(1);
    grid.setRowCount(2);
    grid.setDefaultRowHeight(estimate::kDefaultRowHeight);
}

// Puts rows first..last of the copy, as they were, before the estimate's empty last row.
void appendRows(forms::StringGrid& grid, const forms::StringGrid& copy, int first, int last)
{
    const int at = grid.rowCount() - 1;
    grid.insertRows(at, last - first + 1);
    for (int r = first; r <= last; ++r) {
        grid.setRowCells(at + r - first, copy.rowCells(r));
        grid.setRowHeight(at + r - first, copy.rowHeight(r));
    }
}

// What the run switches and puts back, however it ends.
class RunState {
public:
    explicit RunState(Workbench& w)
        : m_w(w), m_timer(w.timer(u"Timer2"_s)), m_timerOn(m_timer.enabled()), m_n12(set::limitsOff.in(w)),
          m_n12Checked(m_n12.checked()), m_panel(w.control(u"sPanel27"_s))
    {
    }
    ~RunState() { end(); }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    void beginProgress(int maximum)
    {
        m_timer.setEnabled(false);
        auto& gauge = m_w.get<forms::Gauge>(u"sGauge1"_s);
        gauge.setMaxValue(0);
        gauge.setProgress(0);
        gauge.setSuffix(u"% Пересчитываю ждите..."_s);
        gauge.setMaxValue(maximum);
        m_panel.setVisible(true);
    }
    void limitsOff() { m_n12.setChecked(true); }
    void end()
    {
        if (m_ended) return;
        m_ended = true;
        m_n12.setChecked(m_n12Checked);
        m_panel.setVisible(false);
        m_timer.setEnabled(m_timerOn);
    }

private:
    Workbench& m_w;
    forms::Timer& m_timer;
    bool m_timerOn;
    forms::MenuItem& m_n12;
    bool m_n12Checked;
    forms::Control& m_panel;
    bool m_ended = false;
};

// Row numbers as a user reads them: ascending, a run of three or more as "1–34".
QString rowNumbersText(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (j - i >= 2) {
            parts << u"%1–%2"_s.arg(numbers[i]).arg(numbers[j]);
        } else {
            for (qsizetype k = i; k <= j; ++k) parts << QString::number(numbers[k]);
        }
        i = j + 1;
    }
    return parts.join(u", "_s);
}

// "строка", "строки" or "строк", as the count asks.
QString rowsWord(int n)
{
    const int tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14) return u"строк"_s;
    if (units == 1) return u"строка"_s;
    if (units >= 2 && units <= 4) return u"строки"_s;
    return u"строк"_s;
}

}  // namespace

QString KeptRowsMessage(const std::vector<KeptRow>& kept, const forms::Ui& ui, forms::MessageKind kind,
                        const QString& closing)
{
    std::vector<forms::MessageLine> lines;
    for (auto k = kept.begin(); k != kept.end(); ++k) {
        const auto sameReason = [&](const KeptRow& other) { return other.reason == k->reason; };
        if (std::find_if(kept.begin(), k, sameReason) != k) continue;  // told with its first row
        // The rows of one name together, in the order the names first come.
        QStringList names;
        QList<QList<int>> numbers;
        int rows = 0;
        for (auto r = k; r != kept.end(); ++r) {
            if (!sameReason(*r)) continue;
            const QString name = r->name.isEmpty() ? u"(без наименования)"_s : r->name;
            qsizetype at = names.indexOf(name);
            if (at < 0) {
                at = names.size();
                names << name;
                numbers.append(QList<int>());
            }
            numbers[at] << r->numbers;
            rows += static_cast<int>(r->numbers.size());
        }
        QStringList named;
        for (qsizetype n = 0; n < names.size(); ++n) named << rowNumbersText(numbers[n]) + u". "_s + names[n];
        lines.push_back({u"%1 — %2"_s.arg(named.join(u"; "_s), k->reason), rows});
    }
    // Every row is named while the screen holds the message; only what it cannot hold is counted.
    return forms::fitMessage(
        u"Не пересчитаны и оставлены как были строки:"_s, lines, closing,
        [](int n) { return u"… и еще %1 %2"_s.arg(n).arg(rowsWord(n)); },
        [&ui, kind](const QString& text) { return ui.fitsOnScreen({kind, text, {}, forms::Ok}); });
}

void N34Click(Calculators& calculators)
{
    RecalculateEstimate(calculators);
}

bool RecalculateEstimate(Calculators& calculators, std::vector<KeptRow>* keptRows, QString* stopped)
{
    if (keptRows) keptRows->clear();
    if (stopped) stopped->clear();
    Workbench& w = calculators.workbench();
    const auto stop = [&w, stopped](const QString& text) {
        if (stopped) *stopped = text;
        else w.ui.information(text);
        return false;
    };
    forms::StringGrid& grid = w.glavtab;
    if (grid.rowCount() <= 2) return true;
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (grid.rowHeight(r) > 1 && grid.rowCells(r).at(col::MaterialCode).isEmpty())
            return stop(u"Удалите пустые строки!!!\nПервая пустая строка: %1."_s.arg(estimate::visibleNumber(grid, r)));
    }
    w.leaveEditMode();

    forms::StringGrid& copy = w.grid(u"CopyTab"_s);
    RunState state(w);
    state.beginProgress(grid.rowCount() - 1);
    copyRows(grid, copy);
    emptyEstimate(grid);
    state.limitsOff();
    auto& gauge = w.get<forms::Gauge>(u"sGauge1"_s);
    forms::MenuItem& n12 = set::limitsOff.in(w);
    forms::Label& suppress = zincDialog(w).label(u"sLabel3"_s);

    std::vector<KeptRow> kept;
    const int count = copy.rowCount() - 1;  // the empty last row is no product
    int groupStart = 1;  // the first hidden row above the row at hand
    int number = 0;
    int i = 1;
    std::optional<QString> failure;
    try {
        for (; i < count; ++i) {
            gauge.setProgress(i);
            if (copy.rowHeight(i) <= 1) continue;
            const int first = groupStart;
            groupStart = i + 1;
            ++number;
            const QStringList& cells = copy.rowCells(i);
            const auto keep = [&](const QString& reason) {
                appendRows(grid, copy, first, i);
                kept.push_back({{number}, cells.at(col::Name), reason});
            };
            const QString& codeText = cells.at(col::ProductType);
            if (codeText.isEmpty()) {
                keep(u"нет кода изделия"_s);
                continue;
            }
            const RestoreDecl* decl = nullptr;
            try {
                decl = findRestore(calculators.restores(), util::toInt(codeText), cells.at(col::PanelKind));
            } catch (const util::ConversionError&) {
                throw RestoreFailure{u"код изделия «%1» не является числом"_s.arg(util::TextExcerpt(codeText))};
            }
            if (!decl) {
                keep(u"пересчет этого изделия (код %1) еще не предусмотрен"_s.arg(codeText));
                continue;
            }
            try {
                applyRestore(calculators, *decl, copy, i, RestorePurpose::Recalculate, number);
            } catch (const RestoreRefusal& refusal) {
                keep(refusal.reason);
                continue;
            } catch (const Refusal& refusal) {
                // A settings text that the tab's routines read as the row goes back, refused as a press
                // refuses it: the rows that read it are kept, the others are priced.
                keep(refusal.text);
                continue;
            }
            std::optional<Refusal> refusal;
            {
                // The round flange is rebuilt with its own bans and limits in force.
                if (decl->limitsForCalculator) n12.setChecked(false);
                struct Relimit {
                    forms::MenuItem& n12;
                    bool on;
                    ~Relimit() { if (on) n12.setChecked(true); }
                } relimit{n12, decl->limitsForCalculator};
                refusal = calculators.tryPress(*decl->calculator);
            }
            if (!refusal) {
                for (const ButtonName& b : decl->then) b.in(w).click();
                if (decl->afterRecalculation) decl->afterRecalculation(w, copy, i);
            }
            suppress.setTag(0);
            if (refusal) keep(refusal->text.isEmpty() ? u"расчет изделия отказал"_s : refusal->text);
        }
    } catch (const util::Error& e) {
        failure = u"Строка %1: "_s.arg(estimate::visibleNumber(copy, i)) + e.text();
    } catch (const RestoreFailure& e) {
        failure = e.text;
    } catch (const std::exception& e) {
        failure = u"Строка %1: "_s.arg(estimate::visibleNumber(copy, i)) + QString::fromUtf8(e.what());
    } catch (...) {
        // Whatever ends the run, the estimate is not left half rebuilt.
        suppress.setTag(0);
        state.end();
        copyRows(copy, grid);
        throw;
    }
    try {
        showLastRows(calculators);
    } catch (const util::Error& e) {
        if (!failure) failure = e.text();
    }
    if (failure) {
        suppress.setTag(0);
        state.end();
        // Nothing is lost: the estimate is put back as it was before the run.
        copyRows(copy, grid);
        estimate::hideColumns(grid, w.viewer());
        return stop(u"Произошла ошибка. Возможно Вы попытались пересчитать файл старой версии программы.\n"_s
                    + *failure + u"\nТаблица оставлена такой, какой была до пересчета."_s);
    }
    state.end();
    if (!kept.empty()) {
        for (int c = 1; c < grid.colCount(); ++c) estimate::FitColumnWidth(grid, c, w.ui, &calculators.columnWidths());
        estimate::hideColumns(grid, w.viewer());
        if (keptRows) *keptRows = std::move(kept);
        else w.ui.information(KeptRowsMessage(kept, w.ui, forms::MessageKind::Information));
    }
    return true;
}

void ShowLastCatalogueLine(Calculators& calculators, const forms::StringGrid& estimate)
{
    for (int r = estimate.rowCount() - 2; r >= 1; --r) {
        if (!estimate::isVisibleRow(estimate, r)) continue;
        const QStringList& cells = estimate.rowCells(r);
        bool isCode = false;
        const int code = cells.at(col::ProductType).toInt(&isCode);
        const RestoreDecl* decl = isCode ? findRestore(calculators.restores(), code, cells.at(col::PanelKind)) : nullptr;
        if (!decl || !decl->calculator->catalogueItem) continue;
        try {
            applyRestore(calculators, *decl, estimate, r, RestorePurpose::Recalculate, estimate::visibleNumber(estimate, r));
        } catch (const RestoreRefusal&) {
            continue;  // "Пересчитать" keeps such a line and goes on: the line before it is the one left
        } catch (const Refusal&) {
            continue;
        }
        settleRow(calculators);
        break;
    }
    showLastRows(calculators);
}

void installEditing(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    if (!w.has(u"CopyTab"_s)) {
        auto& copy = w.add<forms::StringGrid>(u"CopyTab"_s, &w.tabSheet(u"TabSheet32"_s));
        copy.setColCount(w.glavtab.colCount());
        copy.setRowCount(2);
        copy.setVisible(false);
    }
    forms::Form& sending = w.window(u"TSendToBaseForm"_s);
    if (!sending.has(u"sLabel9"_s)) {
        auto& flag = sending.add<forms::Label>(u"sLabel9"_s, nullptr);
        flag.setCaption(u"для пересчета"_s);
        flag.setVisible(false);
    }

    w.menuCommand(u"N34"_s, [&calculators] { N34Click(calculators); });
    // Edit mode ends: a row reopened and not pressed leaves nothing out of the user's reach, and no tab
    // shows a row any more.
    forms::MenuItem& editMode = set::editMode.in(w);
    editMode.subscribe([&calculators, &editMode] {
        if (editMode.checked()) return;
        settleRow(calculators);
        calculators.reopenedRow() = {};
    });
    forms::StringGrid& grid = w.glavtab;
    grid.onSelectCell = [&w, &calculators, selected = std::move(grid.onSelectCell)](int c, int r, bool& can) {
        if (selected) selected(c, r, can);
        // A click on the row the tab shows keeps what the user has typed into the tab since.
        if (set::editMode.in(w).checked() && !calculators.reopenedRow().shows(w.glavtab, r)) reopenRow(calculators, r);
    };
}

}  // namespace calc

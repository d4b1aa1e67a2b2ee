#include "calc/common/calculators.h"

#include "calc/common/input_rules.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "db/price_book.h"
#include "estimate/grid_routines.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc {

namespace {

// The controls a declaration names must be on the window: its button, first input and snapshot.
void checkDeclaration(const Workbench& w, const CalculatorDecl& decl)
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

// What a column of a row holds, in a message's words, for the columns of numbers a product writes.
const char16_t* columnMeaning(int column)
{
    namespace col = estimate::col;
    switch (column) {
    case col::Thickness: return u"толщина";
    case col::Length: return u"длина";
    case col::RailMetres: return u"длина шинки";
    case col::Corners: return u"число уголков";
    case col::FlangeAngleMetres: return u"длина уголка фланцев";
    case col::AreaOne:
    case col::AreaTotal:
    case col::AreaActual: return u"площадь";
    case col::UnitPrice:
    case col::TotalPrice:
    case col::DiscountedUnit:
    case col::DiscountedTotal:
    case col::NetUnit:
    case col::NetTotal: return u"цена";
    case col::Cost: return u"себестоимость";
    case col::Labour: return u"ФОТ";
    case col::PerSquareMetre: return u"цена 1 м2";
    case col::Coefficient: return u"коэффициент цены к себестоимости";
    case col::Volume: return u"объем";
    case col::NetWeight:
    case col::ActualWeight:
    case col::TotalWeight: return u"вес";
    default: break;
    }
    if (column >= 33 && column <= 54 && column != col::PanelKind) return u"расход шинки или уголка";
    return nullptr;
}

// A product's rows reach the estimate only when no area, length, weight, price, cost or labour in
// them is below zero (a shape the formulas cannot measure, possible with the limits off): otherwise
// the product is refused whole. A figure in exponent form is the form its column gives a large order
// ("1E4" metres of rail) and says nothing wrong; one that is not finite never reaches a cell, as the
// number texts refuse it where it is computed. Only a text that starts with a minus can be below
// zero, so the others are not read again.
void refuseUnwritableRows(const RowGroup& group)
{
    if (group.size() == 0) return;
    for (int i = 0; i < group.size(); ++i) {
        const Row& row = group.at(i);
        for (int c = 0; c < estimate::kColumnCount; ++c) {
            const QString& text = row.text(c);
            if (text.isEmpty() || text.front() != u'-') continue;
            const char16_t* meaning = columnMeaning(c);
            if (!meaning) continue;
            const std::optional<double> value = util::tryFloat(text);
            if (!value || *value >= 0) continue;
            const QString product = group.at(group.size() - 1).text(estimate::col::Name).simplified();
            throw Refusal{u"Изделие «%1» не записано: %2 получается меньше нуля (%3). Проверьте размеры."_s.arg(
                              util::TextExcerpt(product), QString::fromUtf16(meaning), util::TextExcerpt(text)),
                          forms::MessageKind::Warning};
        }
    }
}

}  // namespace

void Calculators::add(const CalculatorDecl& decl)
{
    checkDeclaration(m_workbench, decl);
    const QString button = QString::fromUtf16(decl.button);
    m_byButton.insert(button, &decl);
    m_all.push_back(&decl);
    m_workbench.button(button).onClick = m_workbench.command([this, &decl] { press(decl); });
}

void Calculators::addRestore(const RestoreDecl& decl)
{
    m_restores.push_back(&decl);
    for (const ControlDecl& c : decl.tab->controls) {
        if (*c.messageName) m_messageNames.insert(&declared(c.name), QString::fromUtf16(c.messageName));
        if (c.kind != forms::Kind::Edit && c.kind != forms::Kind::ComboBox) continue;
        const InputRule rule = inputRuleOf(c);
        if (rule.sign != Sign::Any || rule.money) m_inputRules.insert(QString::fromUtf16(c.name), rule);
    }
    // The zinc dialog's list is reached by the switch that opens it, not by its paragraph.
    if (const Snapshot* s = decl.calculator->snapshot; s && s->zinc.list != ZincList::None) {
        m_messageNames.insert(&zincList(m_workbench, s->zinc.list), zincListName());
    }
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
    if (refusal && !refusal->text.isEmpty()) m_workbench.ui.message({refusal->kind, refusal->text, {}, forms::Ok});
}

std::optional<Refusal> Calculators::tryPress(const CalculatorDecl& decl)
{
    // A row put back serves its own presses, priced or refused: then the inputs out of the user's reach
    // hold what the tab itself would, and refuse no later press with what the row left there.
    const auto settle = qScopeGuard([this, &decl] { settleAfterPress(*this, decl); });
    Workbench& w = m_workbench;
    RowGroup group;
    Calculation run(*this, decl, group, Call{}, nullptr);
    m_inputsRead.clear();
    // Another workstation may have changed the prices since the last press.
    if (db::PriceBook* book = w.priceBook()) book->recheck();
    try {
        refuseWithoutSettings(w);
        run.run();
        refuseUnwritableRows(group);
    } catch (const Refusal& refusal) {
        return refusal;
    } catch (const util::NumberRangeError&) {
        return Refusal{tooLargeMessage(decl), forms::MessageKind::Warning};
    } catch (const util::ConversionError& e) {
        return unreadable(e);
    }

    forms::StringGrid& grid = w.glavtab;
    const int mainRow = writeRowGroup(grid, group, m_widths, w.ui);
    w.currentRow = mainRow;
    // Columns fitted just now are hidden again at once where the viewer may not see them.
    estimate::hideColumns(grid, w.viewer());
    if (decl.finish) decl.finish(run);
    // In edit mode the tab then shows the row it has just written, as a click on it would open it (the
    // switches the finish cleared, the zinc switch, what the row keeps out of the user's reach), so that
    // a press with nothing changed writes the same row again.
    if (group.target() && group.target()->replace) reopenRow(*this, mainRow, &decl);
    try {
        estimate::SelectGridCell(grid, mainRow, 1);
        if (w.moveFocus) w.moveFocus(w.control(nameText(decl.firstInput)));
    } catch (...) {
        // The row stands; a failure to select it or to move the focus is of no consequence.
    }
    return std::nullopt;
}

ReopenedRow ReopenedRow::of(const forms::StringGrid& grid, int row)
{
    if (row < 0 || row >= grid.rowCount()) return {row, {}, 0, false};
    // Shared with the grid, not copied: a reopening must not cost more as the estimate grows.
    return {row, grid.rowCells(row), grid.rowVersion(row), false};
}

bool ReopenedRow::shows(const forms::StringGrid& grid, int row) const
{
    if (refused || row != this->row || row < 0 || row >= grid.rowCount()) return false;
    if (grid.rowVersion(row) == version) return true;
    // The running number is written anew between commands; the rest only by the program's commands.
    const QStringList& now = grid.rowCells(row);
    if (now.size() != cells.size()) return false;
    for (qsizetype c = 0; c < now.size(); ++c) {
        if (c != estimate::col::Number && now[c] != cells[c]) return false;
    }
    return true;
}

void Calculators::refuseWithoutSettings(const Workbench& w)
{
    const QStringList missing = w.loadedSettings.missingForPricing();
    if (missing.isEmpty()) return;
    throw Refusal{u"Расчет невозможен: не загружены файлы настроек %1. Исправьте их и перезапустите программу "
                  u"или сохраните настройки заново."_s.arg(missing.join(u", "_s)),
                  forms::MessageKind::Warning};
}

forms::Control& Calculators::declared(const char16_t* name)
{
    if (forms::Control* c = m_declared.value(name)) return *c;
    forms::Control& c = m_workbench.control(nameText(name));
    m_declared.insert(name, &c);
    return c;
}

const std::vector<Calculators::JudgedInput>& Calculators::judgedInputs(const CalculatorDecl& decl)
{
    if (const auto found = m_judged.constFind(&decl); found != m_judged.cend()) return *found;
    std::vector<JudgedInput> judged;
    if (decl.snapshot) {
        for (const SnapshotEntry& e : decl.snapshot->entries) {
            if (e.field != Field::Text) continue;
            const InputRule rule = inputRule(nameText(e.control));
            if (e.mark == Mark::None && rule.sign == Sign::Any) continue;
            forms::Control& c = declared(e.control);
            auto* list = dynamic_cast<forms::ComboBox*>(&c);
            // Any kind but a list is read as an edit, and the lookup names the fault of another.
            forms::Edit* edit = list ? nullptr : &EditName{e.control}.in(m_workbench);
            judged.push_back({e.control, edit, list, rule, e.mark});
        }
    }
    return *m_judged.insert(&decl, std::move(judged));
}

void Calculators::noteInput(const forms::Captioned& input)
{
    if (std::find(m_inputsRead.begin(), m_inputsRead.end(), &input) == m_inputsRead.end()) m_inputsRead.push_back(&input);
}

QString Calculators::fieldName(const forms::Control& input) const
{
    if (const QString declared = m_messageNames.value(&input); !declared.isEmpty()) return declared;
    if (const QString shown = forms::shownCaption(input); !shown.isEmpty()) return shown;
    return input.name();
}

Refusal Calculators::unreadable(const util::ConversionError& e) const
{
    // The latest field read that holds the text is the one being converted.
    const auto textOf = [](const forms::Captioned& input) -> const QString& {
        if (const auto* list = dynamic_cast<const forms::ComboBox*>(&input)) return list->text();
        return static_cast<const forms::Edit&>(input).text();
    };
    for (auto it = m_inputsRead.crbegin(); it != m_inputsRead.crend(); ++it) {
        const forms::Captioned& input = **it;
        if (textOf(input) != e.subject()) continue;
        return e.subject().trimmed().isEmpty() ? emptyField(fieldName(input)) : notPlainNumber(fieldName(input), e.subject());
    }
    return Refusal{u"Изделие не рассчитано: вместо числа записано %1. Проверьте введенные данные."_s.arg(quotedText(e.subject())),
                   forms::MessageKind::Warning};
}

QString Calculators::tooLargeMessage(const CalculatorDecl& pressed)
{
    // A number past its ceiling that the calculator read before the ceiling was judged (with the
    // limits on its own limits come first) is named as the ceiling names it. Only what was typed
    // into the pressed tab is named: a part's sizes are the product's figures, not the user's.
    for (const JudgedInput& j : judgedInputs(pressed)) {
        const std::optional<double> value = util::tryFloat(j.text());
        const bool past = value ? std::fabs(*value) > (j.rule.money ? util::kLargestMoney : util::kLargestWhole)
                                : util::beyondDouble(j.text());
        if (past) return tooLargeNumber(fieldName(j.input()), j.text()).text;
    }
    // What was typed passed its ceiling: the product's own figures (the labour of a piece kilometres
    // long, an area divided by a fraction of a millimetre) outgrew what the program counts with.
    return u"Изделие таких размеров не рассчитать: результат слишком велик%1. Проверьте размеры."_s.arg(likelyCause(pressed));
}

QString Calculators::likelyCause(const CalculatorDecl& pressed)
{
    // The sizes first: a quantity is the cause only where the sizes alone are what a workshop types,
    // since the same sizes would be priced with one piece too.
    for (const bool quantity : {false, true}) {
        const JudgedInput* cause = nullptr;
        double causeValue = 0, farthest = 0;
        for (const JudgedInput& j : judgedInputs(pressed)) {
            if (j.mark == Mark::Discount || j.mark == Mark::DuctDiscount || !j.input().enabled()) continue;
            if ((j.mark == Mark::Quantity) != quantity) continue;
            const std::optional<double> value = util::tryFloat(j.text());
            if (!value || *value <= 0) continue;
            // Orders of magnitude from a millimetre (or one piece).
            const double distance = std::fabs(std::log10(*value));
            if (distance > farthest) cause = &j, causeValue = *value, farthest = distance;
        }
        // Sizes from 1 mm to 10 m and counts below ten thousand are what a workshop types every day.
        if (cause && (causeValue < 1 || farthest >= 4)) {
            return u" (поле «%1»: %2)"_s.arg(fieldName(cause->input()), quotedText(cause->text()));
        }
    }
    return {};
}

}  // namespace calc

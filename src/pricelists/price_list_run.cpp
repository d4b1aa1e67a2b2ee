/*
 * Carries sizes from the template into the calculators and their results back. The core loop,
 * pass(), reads the size cells of a row, puts them into the inputs, presses the button and writes
 * chosen cells of the main row into the same sheet row, each converted by valueText. A refused
 * size is noted and the loop goes on, while a cell that must be a number and is not throws
 * DataError and ends the run.
 */
#include "pricelists/price_list_run.h"

#include "forms/form.h"
#include "forms/status_bar.h"
#include "office/workbook.h"
#include "util/error.h"
#include "util/numbers.h"
#include "workbench/batch_estimate.h"

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

double number(const QString& text)
{
    try {
        return util::toFloat(text);
    } catch (const util::Error&) {
        throw DataError{u"не число: \""_s + text + u'"'};
    }
}

}  // namespace

QString valueText(const QString& cell, Value form)
{
    QString out;
    switch (form) {
    case Value::Area:
        out = cell;
        return out.replace(u',', u'.');
    case Value::Price:
    case Value::Text:
        return cell;
    case Value::Length:
        return util::genText(number(cell));
    case Value::HalfArea:
        out = util::genText(number(cell) / 2);
        return out.replace(u',', u'.');
    case Value::HalfPrice:
        // A price of 503 halves to 251.5 and one of 505 to 252.5; both are written as 252.
        return util::intText(static_cast<double>(util::roundHalfEven(number(cell) / 2)));
    }
    return cell;
}

PriceListRun::PriceListRun(app::BatchEstimate& batch, office::Workbook& sheet, forms::Form& window, const QString& date)
    : m_batch(batch),
      m_sheet(sheet),
      m_page(window.get<forms::Gauge>(u"Gauge1"_s)),
      m_run(window.get<forms::Gauge>(u"Gauge2"_s)),
      m_title(window.label(u"Label1"_s)),
      m_date(date)
{
}

void PriceListRun::setText(const QString& control, const QString& text)
{
    forms::Control& c = m_batch.workbench().control(control);
    if (auto* e = dynamic_cast<forms::Edit*>(&c)) return e->setText(text);
    if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) {
        // A list's own item when the text is one of them, as choosing it would leave the list.
        const int index = static_cast<int>(l->items().indexOf(text));
        // indexOf gives -1 for a text that is not in the list; only then is it put in as typed
        // text.
        if (index >= 0) return l->setItemIndex(index);
        return l->setText(text);
    }
    throw util::Error(u"Нет поля ввода "_s + control);
}

void PriceListRun::setItem(const QString& list, int index)
{
    m_batch.workbench().get<forms::ComboBox>(list).setItemIndex(index);
}

void PriceListRun::setChecked(const QString& box, bool checked)
{
    m_batch.workbench().get<forms::CheckBox>(box).setChecked(checked);
}

QString PriceListRun::text(const QString& control) const
{
    forms::Control& c = m_batch.workbench().control(control);
    if (auto* e = dynamic_cast<forms::Edit*>(&c)) return e->text();
    if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) return l->text();
    if (auto* l = dynamic_cast<forms::Label*>(&c)) return l->caption();
    return {};
}

void PriceListRun::setBasics(const QString& quantity, const QString& discount, const QString& material, int materialItem)
{
    setText(quantity, u"1"_s);
    setText(discount, QString());
    if (!material.isEmpty()) setItem(material, materialItem);
}

std::optional<QStringList> PriceListRun::press(const QString& button, const QString& size)
{
    ++m_presses;
    const auto start = std::chrono::steady_clock::now();
    auto result = m_batch.press(button);
    m_pressSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (auto* row = std::get_if<QStringList>(&result)) return std::move(*row);
    // The title is read from the label at this moment, so a family has to set its title before it
    // presses.
    m_refused << m_title.caption() + u": "_s + size + u" — "_s + std::get<calc::Refusal>(result).text;
    return std::nullopt;
}

QString PriceListRun::size(int row, const QString& column) const
{
    return m_sheet.text(row, column);
}

void PriceListRun::write(int row, const QString& column, const QString& text)
{
    m_sheet.setValue(row, column, text);
}

void PriceListRun::write(int row, const QStringList& mainRow, std::initializer_list<ValueTo> values)
{
    // QStringList::value gives an empty string for a missing cell, so a short main row causes no
    // access out of range.
    for (const ValueTo& v : values) write(row, v.column, valueText(mainRow.value(v.gridColumn), v.form));
}

void PriceListRun::beginPage(const QString& title, int maximum)
{
    setTitle(title);
    m_page.setMaxValue(0);
    m_page.setProgress(0);
    m_page.setMaxValue(maximum);
}

void PriceListRun::setTitle(const QString& title)
{
    m_title.setCaption(title);
}

void PriceListRun::step()
{
    // Capped at the maximum: a gauge at 40 of 40 stays at 40 on a further step.
    for (forms::Gauge* g : {&m_page, &m_run}) g->setProgress(std::min(g->progress() + 1, g->maxValue()));
}

void PriceListRun::date(int row, const QString& column)
{
    write(row, column, m_date);
    step();
}

void PriceListRun::setRunMaximum(int maximum)
{
    m_run.setMaxValue(maximum);
    // Steps already made are kept, but not beyond the new maximum: progress 12 with a maximum of
    // 10 becomes 10.
    m_run.setProgress(std::min(m_run.progress(), maximum));
}

void PriceListRun::pass(const QString& button, int first, int last, std::initializer_list<SizeFrom> sizes,
                        std::initializer_list<ValueTo> values, int every)
{
    // `every` must be above zero, or row would not pass last and the loop would not end.
    for (int row = first; row <= last; row += every) {
        QStringList shown;
        for (const SizeFrom& s : sizes) {
            const QString text = size(row, s.column);
            for (const QString& input : s.inputs) setText(input, text);
            shown << text;
        }
        // Sizes 200 and 100 appear as "200 x 100" in a refusal. A refused row is not written but
        // still takes its step below, so the gauges count rows and not results.
        if (const auto mainRow = press(button, shown.join(u" x "_s))) write(row, *mainRow, values);
        step();
    }
}

QString PriceListRun::setting(const QString& name) const
{
    return m_batch.workbench().get<forms::Edit>(name).text();
}

bool PriceListRun::retail() const
{
    // Asks the form of the run's estimate, whose mode can differ from the user's own switch in the
    // main window.
    return m_batch.form().get<forms::MenuItem>(u"N15"_s).checked();
}

}  // namespace pricelists

#include "calc/common/calculation.h"

#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/snapshot.h"
#include "db/databases.h"
#include "db/pricing.h"
#include "estimate/estimate_grid.h"
#include "util/error.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace {

db::Databases& databases(const app::MainWindow& w)
{
    db::Databases* dbs = w.databases();
    if (!dbs) throw util::Error(u"Базы данных не открыты"_s);
    return *dbs;
}

// Keeps a flag's Tag at its mode (and `N12` as the call asks) while a sub-calculator runs, and puts
// the Tag back to 0 and `N12` back as it was when the run ends, by an error too.
class CallState {
public:
    CallState(app::MainWindow& w, const Call& call)
        : m_flag(w.control(call.flag)), m_n12(w.menuItem(u"N12"_s)), m_n12Checked(m_n12.checked())
    {
        m_flag.setTag(call.mode);
        if (!call.caption.isEmpty()) {
            if (auto* label = dynamic_cast<forms::Label*>(&m_flag)) label->setCaption(call.caption);
        }
        if (call.limitsOff) m_n12.setChecked(true);
    }
    ~CallState()
    {
        m_flag.setTag(0);
        m_n12.setChecked(m_n12Checked);
    }
    CallState(const CallState&) = delete;
    CallState& operator=(const CallState&) = delete;

private:
    forms::Control& m_flag;
    forms::MenuItem& m_n12;
    bool m_n12Checked;
};

}  // namespace

void refuseQuantity(double quantity)
{
    if (quantity < 1) throw Refusal{u"Количество должно быть не меньше 1."_s};
}

void refuseDiscount(double percent)
{
    if (percent > 100) throw Refusal{u"Скидка не может быть больше 100 %: цена стала бы отрицательной."_s};
}

Calculation::Calculation(Calculators& calculators, const CalculatorDecl& decl, RowGroup& group, const Call& call,
                         Calculation* caller)
    : m_calculators(calculators), m_decl(decl), m_group(group), m_call(call), m_caller(caller)
{
}

app::MainWindow& Calculation::window() const
{
    return m_calculators.window();
}

forms::Ui& Calculation::ui() const
{
    return window().ui();
}

int Calculation::flag(const QString& name) const
{
    return isSub() && m_call.flag == name ? m_call.mode : 0;
}

bool Calculation::limitsOn() const
{
    return !window().menuItem(u"N12"_s).checked();
}

bool Calculation::editMode() const
{
    return window().menuItem(u"N41"_s).checked();
}

double Calculation::retail() const
{
    return window().menuItem(u"N15"_s).checked() ? number(u"sEdit123"_s) : 1.0;
}

double Calculation::number(const QString& editName) const
{
    m_calculators.noteInput(editName);
    return util::toFloat(window().edit(editName).text());
}

const QString& Calculation::text(const QString& editName) const
{
    m_calculators.noteInput(editName);
    return window().edit(editName).text();
}

bool Calculation::checked(const QString& checkBoxName) const
{
    return window().check(checkBoxName).checked();
}

void Calculation::refuse(const QString& text, forms::MessageKind kind) const
{
    throw Refusal{text, kind};
}

void Calculation::refuseUnpricedSize(const Row& row) const
{
    // No material or thickness rule covers the size (possible while the limits are off): such a row
    // would be priced at 0 and the estimate could not be saved with it.
    using namespace estimate;
    if (row.text(col::MaterialCode).isEmpty() || row.text(col::Thickness) == u"0"_s) {
        refuse(u"Для таких размеров изделия нет материала или толщины металла. Проверьте размеры."_s);
    }
}

void Calculation::checkBan(const QString& productId) const
{
    if (!limitsOn() || isSub()) return;
    if (db::IsProductBanned(databases(window()), productId)) refuse(u"Доступ к данному изделию запрещен!"_s);
}

Calculation::PriceCoefficients Calculation::priceCoefficients(const QString& productId, double size) const
{
    db::Databases& dbs = databases(window());
    return {db::PriceCoefficient(dbs, productId, size), db::StainlessPriceCoefficient(dbs, productId, size),
            db::SteelPriceCoefficient(dbs, productId, size)};
}

int Calculation::labourCost(const QString& category, double size, double amount, double coefficient) const
{
    return db::LabourCost(databases(window()), category, size, amount, coefficient);
}

void Calculation::takeTargetRow()
{
    if (isSub()) return;
    const forms::StringGrid& grid = window().glavtab();
    const int last = grid.rowCount() - 1;
    if (!editMode()) {
        m_group.setTarget({false, last, last});
        return;
    }
    const int selected = window().selectedRow;
    if (grid.rowCount() <= 2 || selected < 1 || selected >= last || grid.rowHeight(selected) == 0) throw Refusal{};
    int first = selected;
    while (first > 1 && grid.rowHeight(first - 1) == 0) --first;
    m_group.setTarget({true, first, selected});
}

Row& Calculation::accessoryRow()
{
    Row& row = m_group.add();
    row.setHidden(true);
    row.set(estimate::col::ProductType, QString::number(estimate::product::Accessory));
    return row;
}

Row& Calculation::runSub(const QString& button, const Call& call)
{
    const CalculatorDecl& sub = m_calculators.byButton(button);
    bool honoured = false;
    for (const CallMode& m : sub.callModes) honoured = honoured || (call.flag == QString::fromUtf16(m.flag) && call.mode == m.mode);
    if (!honoured) {
        throw util::Error(u"Расчет %1 не выполняется как часть изделия при %2 = %3"_s.arg(button, call.flag).arg(call.mode));
    }
    CallState state(window(), call);
    Calculation run(m_calculators, sub, m_group, call, this);
    return run.run();
}

Row& Calculation::mainRow()
{
    return m_placed ? *m_placed : m_main;
}

void Calculation::writeSnapshot(const Snapshot& snapshot)
{
    calc::writeSnapshot(window(), snapshot, mainRow());
}

void Calculation::fitColumns(std::initializer_list<int> columns)
{
    m_fits.insert(m_fits.end(), columns.begin(), columns.end());
}

void Calculation::fitColumnRange(int first, int last)
{
    for (int c = first; c <= last; ++c) m_fits.push_back(c);
}

void Calculation::checkQuantityAndDiscount() const
{
    if (!m_decl.snapshot) return;
    for (const SnapshotEntry& e : m_decl.snapshot->entries) {
        if (e.field != Field::Text || e.mark == Mark::None) continue;
        const QString& typed = text(QString::fromUtf16(e.control));
        double value = 0;
        try {
            value = util::toFloat(typed);
        } catch (const util::ConversionError&) {
            continue;  // empty or no number: the calculator's own checks answer it
        }
        if (e.mark == Mark::Quantity) refuseQuantity(value);
        else refuseDiscount(value);
    }
}

Row& Calculation::run()
{
    checkQuantityAndDiscount();
    m_decl.calculate(*this);
    if (!isSub() && !m_group.target()) throw util::Error(u"Расчет не выбрал строку для записи"_s);
    if (!isSub()) refuseUnpricedSize(m_main);
    Row& placed = m_group.add();
    placed = std::move(m_main);
    placed.setHidden(isSub());
    m_placed = &placed;
    for (int c : m_fits) m_group.fitColumn(c);
    return placed;
}

}  // namespace calc

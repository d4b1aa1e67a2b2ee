#include "calc/common/calculation.h"

#include "calc/common/calculators.h"
#include "calc/common/input_rules.h"
#include "calc/common/main_row.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "db/price_book.h"
#include "estimate/estimate_grid.h"
#include "settings/tabs.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace calc {

namespace {

db::PriceBook& priceBook(const Workbench& w)
{
    db::PriceBook* book = w.priceBook();
    if (!book) throw util::Error(u"Базы данных не открыты"_s);
    return *book;
}

// An edit's text as a number, read again only when the text changed: every press reads the same
// settings. The number depends on the text alone, so an entry is right for whatever edit it meets.
double numberOf(const forms::Edit& edit)
{
    thread_local QHash<const forms::Edit*, std::pair<QString, double>> numbers;
    const auto it = numbers.constFind(&edit);
    if (it != numbers.cend() && it->first == edit.text()) return it->second;
    const double value = util::toFloat(edit.text());
    numbers.insert(&edit, {edit.text(), value});
    return value;
}

// Keeps a flag's Tag at its mode (and `N12` as the call asks) while a sub-calculator runs, and puts
// the Tag back to 0 and `N12` back as it was when the run ends, by an error too.
class CallState {
public:
    CallState(Workbench& w, const Call& call)
        : m_flag(w.control(call.flag)), m_n12(set::limitsOff.in(w)), m_n12Checked(m_n12.checked())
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

QString quotedText(const QString& text)
{
    return u"«"_s + util::TextExcerpt(text) + u"»"_s;
}

Refusal emptyField(const QString& field)
{
    return Refusal{u"Поле «%1» не заполнено."_s.arg(field)};
}

Refusal notPlainNumber(const QString& field, const QString& text)
{
    return Refusal{u"В поле «%1» должно быть число из цифр с одной десятичной запятой, а записано %2."_s.arg(field, quotedText(text))};
}

Refusal notWholeNumber(const QString& field, const QString& text)
{
    return Refusal{u"В поле «%1» должно быть целое число, а записано %2."_s.arg(field, quotedText(text))};
}

Refusal tooLargeNumber(const QString& field, const QString& text)
{
    return Refusal{u"Число в поле «%1» слишком велико для расчета: %2."_s.arg(field, quotedText(text)),
                   forms::MessageKind::Warning};
}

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

Workbench& Calculation::workbench() const
{
    return m_calculators.workbench();
}

forms::Control& Calculation::declared(const char16_t* name) const
{
    return m_calculators.declared(name);
}

const Workbench& Calculation::form() const
{
    return workbench();
}

const settings::CoefficientVariables& Calculation::coefficients() const
{
    return workbench().coefficients;
}

int Calculation::flag(const QString& name) const
{
    return isSub() && m_call.flag == name ? m_call.mode : 0;
}

bool Calculation::limitsOn() const
{
    return !set::limitsOff.in(workbench()).checked();
}

bool Calculation::editMode() const
{
    return set::editMode.in(workbench()).checked();
}

double Calculation::retail() const
{
    return set::retailPrices.in(workbench()).checked() ? number(set::retailCoefficient) : 1.0;
}

double Calculation::smallDiameterWork(double diameter) const
{
    return diameter < 98 ? number(set::smallDiameterWorkCoefficient) : 1;
}

double Calculation::galvanisedThickness(double size, ZincList list) const
{
    // The manual thickness prices this sheet: the product and each part above it whose row keeps that
    // list record the switch as the press found it.
    if (checked(set::manualZincThickness)) {
        for (const Calculation* run = this; run; run = run->m_caller) {
            if (run->m_decl.snapshot->zinc.list == list) run->m_manualZincPriced = true;
        }
    }
    return calc::galvanisedThickness(workbench(), size, list);
}

double Calculation::number(EditName edit) const
{
    const forms::Edit& e = (*this)[edit];
    m_calculators.noteInput(e);
    if (isSettingsControl(e.name())) {
        judgeSetting(e);
        return numberOf(e);
    }
    return judged(e, e.text(), false);
}

double Calculation::number(ListName list) const
{
    const forms::ComboBox& l = (*this)[list];
    m_calculators.noteInput(l);
    return judged(l, l.text(), false);
}

int Calculation::whole(EditName edit) const
{
    const forms::Edit& e = (*this)[edit];
    m_calculators.noteInput(e);
    return static_cast<int>(judged(e, e.text(), true));
}

int Calculation::whole(ListName list) const
{
    const forms::ComboBox& l = (*this)[list];
    m_calculators.noteInput(l);
    return static_cast<int>(judged(l, l.text(), true));
}

double Calculation::judged(const forms::Captioned& input, const QString& text, bool whole) const
{
    // Typed, pasted or put back from a row, the text is the user's: what is wrong with it is said in
    // the words of the rule, by the field it is in, never by the conversion.
    const auto field = [&] { return m_calculators.fieldName(input); };
    const std::optional<double> value = util::tryFloat(text);
    // A whole number beyond what is counted with is past the ceiling whatever the calculator's own
    // largest size, which it could not be compared with; so is a fraction of one past the ceiling.
    const bool pastCounted = value ? whole && (std::fabs(*value) > util::kLargestCounted
                                               || (*value != std::trunc(*value) && std::fabs(*value) > util::kLargestWhole))
                                   : util::beyondDouble(text);
    if (pastCounted) {
        if (isSub()) throw util::NumberRangeError(text);
        throw tooLargeNumber(field(), text);
    }
    if (text.trimmed().isEmpty()) throw emptyField(field());
    if (!value) throw notPlainNumber(field(), text);
    if (whole && *value != std::trunc(*value)) throw notWholeNumber(field(), text);
    return *value;
}

const QString& Calculation::text(EditName edit) const
{
    const forms::Edit& e = (*this)[edit];
    m_calculators.noteInput(e);
    judgeSetting(e);
    return e.text();
}

bool Calculation::checked(BoxName box) const
{
    return (*this)[box].checked();
}

int Calculation::itemIndex(ListName list) const
{
    return (*this)[list].itemIndex();
}

int Calculation::quantity() const
{
    for (const SnapshotEntry& e : m_decl.snapshot->entries) {
        if (e.mark == Mark::Quantity) return whole(EditName{e.control});
    }
    return util::toInt(quantityText(workbench(), *m_decl.snapshot));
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
    const QString unpriced = u"Для таких размеров изделия нет материала или толщины металла. Проверьте размеры."_s;
    if (row.text(col::Thickness) == u"0"_s) refuse(unpriced);
    // A part run for another product (a flange on a duct's end) answers for its size only; the product's
    // own row answers for its purchase.
    if (isSub() || !row.text(col::MaterialCode).isEmpty()) return;
    // The size is right but the settings lack the sheet's purchase row: the user is sent there.
    if (m_purchaseMiss && !m_purchaseMiss->thickness.isEmpty() && m_purchaseMiss->thickness != u"0"_s) {
        struct Table {
            GridName grid;
            const char16_t* tab;
            const char16_t* caption;
        };
        for (const Table& t : {Table{set::galvanisedSheetPurchase, u"Лист оцин./нерж.", u"Оцинковка"},
                               Table{set::stainlessSheetPurchase, u"Лист оцин./нерж.", u"Нержавейка"},
                               Table{set::steelSheetPurchase, u"Сталь черная", u"Черная сталь"}}) {
            if (t.grid.str() != m_purchaseMiss->grid.str()) continue;
            refuse(u"На странице %1 на вкладке «%2» в таблице закупочных цен «%3» нет толщины %4 мм. Добавьте ее цену и код "
                   u"материала."_s.arg(settings::shownPage(settings::materialCostTab()), QString::fromUtf16(t.tab),
                                      QString::fromUtf16(t.caption), m_purchaseMiss->thickness));
        }
    }
    refuse(unpriced);
}

void Calculation::notePurchaseMiss(GridName grid, const QString& thicknessText) const
{
    m_purchaseMiss = PurchaseMiss{grid, thicknessText};
}

bool Calculation::askYes(const QString& text, EditName offered)
{
    return ask(text, forms::Yes | forms::Cancel, offered);
}

bool Calculation::askYesNo(const QString& text, EditName offered)
{
    return ask(text, forms::Yes | forms::No, offered);
}

bool Calculation::ask(const QString& text, int buttons, EditName offered)
{
    checkSizesLeft(offered.name);
    const bool yes = workbench().ui.question(text, buttons) == forms::Yes;
    // A Yes writes the value offered into its field: it is judged as a typed one at the next check, so
    // that no row is written that its own edit or a recalculation would refuse.
    m_sizesChecked = false;
    return yes;
}

void Calculation::checkBan() const
{
    checkBan(QString::fromUtf16(m_decl.productId));
}

void Calculation::checkBan(const QString& productId) const
{
    if (!limitsOn() || isSub()) return;
    if (priceBook(workbench()).isProductBanned(productId)) refuse(u"Доступ к данному изделию запрещен!"_s);
}

Calculation::PriceCoefficients Calculation::priceCoefficients(double size) const
{
    return priceCoefficients(size, QString::fromUtf16(m_decl.productId));
}

Calculation::PriceCoefficients Calculation::priceCoefficients(double size, const QString& id) const
{
    using enum db::PriceBook::Coefficients;
    db::PriceBook& book = priceBook(workbench());
    return {book.priceCoefficient(Galvanised, id, size), book.priceCoefficient(Stainless, id, size),
            book.priceCoefficient(Steel, id, size)};
}

int Calculation::labourCost(const QString& category, double size, double amount, double coefficient) const
{
    return priceBook(workbench()).labourCost(category, size, amount, coefficient);
}

double Calculation::labourCostExact(const QString& category, double size, double amount, double coefficient) const
{
    return priceBook(workbench()).labourCostExact(category, size, amount, coefficient);
}

LabourShare Calculation::labourShare(double labourPerPiece, int n) const
{
    if (isSub() && m_decl.labourOnlyForCaller) return {};
    return {checked(set::payrollInPrice) ? labourPerPiece : 0, checked(set::payrollInCost) ? labourPerPiece * n : 0};
}

void Calculation::takeTargetRow()
{
    // The calculator's own limits are behind it: what they let through of the sizes is judged before
    // anything is priced.
    checkSizesLeft();
    if (isSub()) return;
    const forms::StringGrid& grid = workbench().glavtab;
    const int last = grid.rowCount() - 1;
    if (!editMode()) {
        m_group.setTarget({false, last, last});
        return;
    }
    const int selected = workbench().selectedRow;
    // Only the row the tab shows is replaced: reopened since it was selected, and not moved or changed
    // since. What the tab holds otherwise is another row's, or the tab's own. The empty last row (the
    // reopened last row deleted) is no product row, and no tab shows it.
    const bool estimateRow = grid.rowCount() > 2 && selected >= 1 && selected < last;
    const bool productRow = estimateRow && grid.rowHeight(selected) != 0;
    const ReopenedRow& shown = m_calculators.reopenedRow();
    // Nothing a tab could show was selected (the empty last row or a hidden row clicked): nothing to say.
    if (!productRow && shown.row != selected) throw Refusal{};
    if (!productRow || !shown.shows(grid, selected)) {
        // The reopened row deleted above a group leaves a hidden part row of it in its place: the user sees
        // there the row the group ends with, another row, which the tab does not show.
        int seen = selected;
        while (estimateRow && seen < last && grid.rowHeight(seen) == 0) ++seen;
        const int number = std::max(1, estimate::visibleNumber(grid, seen));
        if (!estimateRow || (productRow && shown.refused && shown.row == selected)) {
            throw Refusal{u"Строка %1 не заменена: она не открылась для редактирования, и вкладка показывает не ее."_s.arg(number)};
        }
        throw Refusal{u"Строка %1 не заменена: вкладка показывает не ее. Щелкните строку, чтобы открыть ее для "
                      u"редактирования."_s.arg(number)};
    }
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

Row& Calculation::writeAccessoryRow(const AccessoryLine& line)
{
    Row& row = accessoryRow();
    writeAccessoryLine(row, line);
    return row;
}

Row& Calculation::runSub(const CalculatorDecl& sub, const Call& call)
{
    const QString button = QString::fromUtf16(sub.button);
    bool honoured = false;
    for (const CallMode& m : sub.callModes) honoured = honoured || (call.flag == QString::fromUtf16(m.flag) && call.mode == m.mode);
    if (!honoured) {
        throw util::Error(u"Расчет %1 не выполняется как часть изделия при %2 = %3"_s.arg(button, call.flag).arg(call.mode));
    }
    m_ranParts = true;
    CallState state(workbench(), call);
    Calculation run(m_calculators, sub, m_group, call, this);
    return run.run();
}

Row& Calculation::mainRow()
{
    return m_placed ? *m_placed : m_main;
}

void Calculation::keep(ComputedColumn column, const QString& text)
{
    if (!m_decl.snapshot->computes(column.column)) {
        throw util::Error(u"Расчет %1: столбец %2 не объявлен в снимке"_s.arg(QString::fromUtf16(m_decl.button)).arg(column.column));
    }
    for (ComputedValue& v : m_computed) {
        if (v.column == column.column) {
            v.text = text;
            return;
        }
    }
    m_computed.push_back({column.column, text});
}

void Calculation::writeMainRow(const Figures& f)
{
    writeFigures(mainRow(), f, m_decl, quantityText(workbench(), *m_decl.snapshot),
                 discountText(workbench(), *m_decl.snapshot), workbench().coefficients.VatPercent);
}

void Calculation::checkInputs(InputCheck check, const char16_t* offered) const
{
    for (const Calculators::JudgedInput& j : m_calculators.judgedInputs(m_decl)) {
        if (check == InputCheck::SizesLeft && (j.mark != Mark::None || j.control == offered)) continue;
        const forms::Captioned& input = j.input();
        if (j.edit) m_calculators.noteInput(*j.edit);
        const QString& typed = j.text();
        const auto refuseAs = [&](const QString& what) {
            refuse(what.arg(m_calculators.fieldName(input)) + u", а записано %1."_s.arg(quotedText(typed)));
        };
        // What the user typed or a row put back, once: a sub-calculator's inputs are its caller's figures.
        const bool ownInput = check == InputCheck::Before && !isSub();
        // A number is written into the row as it stands, so it is taken only as the program writes
        // numbers. A text that is no number at all is judged where the formula reads it, so that the
        // calculator's own checks come first, unless the input is disabled or hidden (only a row puts
        // a text there) and would be copied into the row unread.
        if (ownInput && !typed.isEmpty() && !util::isPlainNumber(typed)
            && (util::tryFloat(typed) || util::beyondDouble(typed) || !input.enabled() || !input.visible())) {
            throw notPlainNumber(m_calculators.fieldName(input), typed);
        }
        // A size its tab works out cannot be typed: left empty by a row, it is named, not converted.
        if (ownInput && typed.isEmpty() && j.rule.workedOut) throw emptyField(m_calculators.fieldName(input));
        // With the limits on, each calculator's own least and largest sizes answer first, in their own words.
        const bool sizes = check == InputCheck::SizesLeft || !limitsOn();
        const Calculators::Sign sign = sizes ? j.rule.sign : Calculators::Sign::Any;
        if (j.mark == Mark::None && sign == Calculators::Sign::Any) continue;
        // A disabled edit is no input of this run (a radius while its switch is off), unless its tab
        // works it out.
        if (j.mark == Mark::None && !input.enabled() && !j.rule.workedOut) continue;
        const std::optional<double> read = util::tryFloat(typed);
        if (read && j.mark == Mark::Quantity) {
            refuseQuantity(*read);
            // Pieces are whole: a row may bring any number back into the quantity.
            if (*read != std::trunc(*read) && std::fabs(*read) <= util::kLargestWhole) {
                throw notWholeNumber(m_calculators.fieldName(input), typed);
            }
        } else if (read && j.mark != Mark::None) {
            refuseDiscount(*read);
        } else if (read && (*read < 0 || (*read == 0 && sign == Calculators::Sign::Positive))) {
            // A part's size is the product's figure, derived from what was typed: the message names
            // what the user typed into the product's own tab, not the part's field.
            if (isSub()) {
                const Calculation* pressed = this;
                while (pressed->m_caller) pressed = pressed->m_caller;
                refuse(u"Изделие таких размеров не рассчитать: размер его части получается %1%2. Проверьте размеры."_s.arg(
                           *read < 0 ? u"меньше нуля"_s : u"равным нулю"_s, m_calculators.likelyCause(pressed->m_decl)),
                       forms::MessageKind::Warning);
            }
            refuseAs(sign == Calculators::Sign::Positive ? u"Размер в поле «%1» должен быть больше нуля"_s
                                                         : u"Число в поле «%1» не может быть отрицательным"_s);
        }
        // No size, count or price of a workshop comes near these; a number beyond one is a slip of the
        // keyboard, not an order. Empty or no number, the calculator's own checks answer it.
        const double ceiling = j.rule.money ? util::kLargestMoney : util::kLargestWhole;
        if (!isSub() && ((read && std::fabs(*read) > ceiling) || (!read && util::beyondDouble(typed)))) {
            throw tooLargeNumber(m_calculators.fieldName(input), typed);
        }
    }
}

void Calculation::checkSizesLeft(const char16_t* offered)
{
    if (m_sizesChecked || !limitsOn()) return;
    // A question that offers a value for a field leaves that field to its answer: it is judged at
    // the next check, once the answer stands.
    if (offered) return checkInputs(InputCheck::SizesLeft, offered);
    m_sizesChecked = true;
    checkInputs(InputCheck::SizesLeft);
}

ZincRecord Calculation::recordedZinc() const
{
    const ZincList list = m_decl.snapshot->zinc.list;
    // A part whose product's row does not keep the part's list of the zinc dialog (a chimney pipe's
    // flange, which keeps none; a spiral duct's spigot, which keeps the spiral duct's list) is not
    // priced from it: the row records it out of force, not whatever the dialog held at the press.
    const Calculation* product = this;
    while (product->m_caller) product = product->m_caller;
    if (product->m_decl.snapshot->zinc.list != list) return {};
    // The parts run for a product share the switch, and a part's sheet may untick it (a stainless
    // shell's) after another part was priced with it: the row records it as the user set it. Where the
    // manual thickness priced nothing, the switch is recorded as it stands, as every single-sheet
    // product records it, so that the same product keeps one article.
    const bool priced = m_ranParts && m_zincAtPress && m_manualZincPriced;
    return {priced || checked(set::manualZincThickness), zincListPosition(workbench(), list)};
}

void Calculation::recordPartsZinc(const ZincRecord& zinc, Row& placed)
{
    if (m_decl.snapshot->zinc.list == ZincList::None) return;
    if (isSub()) {
        Calculation* product = this;
        while (product->m_caller) product = product->m_caller;
        if (zinc.checked) product->m_partsZincOn.push_back({&placed, m_decl.snapshot});
        return;
    }
    // A part priced while the switch was on, of a product that records it off (the manual thickness priced
    // nothing of it before a stainless sheet unticked the switch), records it off as well: the product
    // priced again from its row prices the part with the switch off, and so writes the same rows.
    if (zinc.checked) return;
    for (const PartZinc& part : m_partsZincOn) {
        part.row->set(part.snapshot->zinc.checkedColumn, util::boolText(false));
        writeArticleCode(*part.snapshot, *part.row);
    }
}

Row& Calculation::run()
{
    if (m_decl.snapshot->zinc.list != ZincList::None) m_zincAtPress = checked(set::manualZincThickness);
    checkInputs(InputCheck::Before);
    m_decl.calculate(*this);
    if (!isSub() && !m_group.target()) throw util::Error(u"Расчет не выбрал строку для записи"_s);
    // A size of 0 or below, or one too large, that the calculator's own limits let through is refused
    // as it is with the limits off (at the latest here, for a calculator that took no target row).
    checkSizesLeft();
    if (!m_decl.catalogueItem) refuseUnpricedSize(m_main);
    const QString article = m_main.text(estimate::col::Article);
    const ZincRecord zinc = m_decl.snapshot->zinc.list != ZincList::None ? recordedZinc() : ZincRecord{};
    calc::writeSnapshot(workbench(), *m_decl.snapshot, m_computed, zinc, m_main);
    if (m_decl.catalogueItem) m_main.set(estimate::col::Article, article);
    Row& placed = m_group.add();
    placed = std::move(m_main);
    placed.setHidden(isSub());
    m_placed = &placed;
    recordPartsZinc(zinc, placed);
    if (!isSub() || m_decl.fitAsSub) {
        if (!m_decl.fitColumns.empty()) {
            for (int c : m_decl.fitColumns) m_group.fitColumn(c);
        } else {
            for (int c = m_decl.fitFirst; c <= m_decl.fitLast; ++c) m_group.fitColumn(c);
        }
    }
    return placed;
}

}  // namespace calc

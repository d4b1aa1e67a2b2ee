#include "orders/send_to_base.h"

#include "app/edit_mode.h"
#include "app/main_window.h"
#include "calc/common/recalculation.h"
#include "db/databases.h"
#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "forms/keyboard.h"
#include "forms/status_bar.h"
#include "orders/order_store.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

constexpr int kNoteLength = 100;

void copyGrid(const forms::StringGrid& from, forms::StringGrid& to)
{
    to.setColCount(from.colCount());
    to.setRowCount(1);
    to.setRowCount(from.rowCount());
    for (int r = 1; r < from.rowCount(); ++r) {
        to.setRowCells(r, from.rowCells(r));
        to.setRowHeight(r, from.rowHeight(r));
    }
}

void emptyGrid(forms::StringGrid& grid)
{
    grid.setRowCount(1);
    grid.setRowCount(2);
}

// The lines with a name, in order with their heights; the merged (emptied) ones go.
// Rows of a grid, each its cells and its height.
using GridRows = std::vector<std::pair<QStringList, int>>;

// The grid holds those rows alone, and after them its empty last row at that height.
void setRows(forms::StringGrid& grid, const GridRows& rows, int lastHeight)
{
    emptyGrid(grid);
    grid.setRowCount(static_cast<int>(rows.size()) + 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        grid.setRowCells(static_cast<int>(i) + 1, rows[i].first);
        grid.setRowHeight(static_cast<int>(i) + 1, rows[i].second);
    }
    grid.setRowHeight(grid.rowCount() - 1, lastHeight);
}

// "Пересчитать" over the grid as the send prices it: with the order's quantities, which the flag asks for
// while it runs. The message of a run that stops is added to `told`, to be shown once the grid holds the
// user's estimate again.
bool recalculateForOrder(calc::Calculators& calculators, forms::Label& flag, std::vector<calc::KeptRow>* kept,
                         QStringList& told)
{
    flag.setTag(1);
    const auto lower = qScopeGuard([&flag] { flag.setTag(0); });
    QString stopped;
    const bool done = calc::RecalculateEstimate(calculators, kept, &stopped);
    if (!stopped.isEmpty()) told << stopped;
    return done;
}

void compact(forms::StringGrid& grid)
{
    GridRows kept;
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (!grid.rowCells(r).at(estimate::col::Name).isEmpty()) kept.emplace_back(grid.rowCells(r), grid.rowHeight(r));
    }
    setRows(grid, kept, grid.rowHeight(grid.rowCount() - 1));
}

// The rows of the user's estimate, by their numbers among its visible rows, that each line of the
// merged table stands for: a line takes in the later rows it merged (of its product and discount), and
// a row without a name is no line.
std::vector<QList<int>> rowsOfLines(const forms::StringGrid& original, const forms::StringGrid& merged,
                                    const documents::ProductKey& productKey)
{
    std::vector<QList<int>> lines;
    // A merged row went into the first line of its identity, found by that identity.
    QHash<QStringList, std::size_t> lineOf;
    int number = 0;
    for (int r = 1; r <= original.rowCount() - 2; ++r) {
        if (!estimate::isVisibleRow(original, r)) continue;
        ++number;
        if (original.cell(estimate::col::Name, r).isEmpty()) continue;
        const QStringList identity = documents::LineIdentity(original, r, documents::LineKey::ArticleAndDiscount, productKey);
        if (!merged.cell(estimate::col::Name, r).isEmpty()) {
            if (!identity.isEmpty() && !lineOf.contains(identity)) lineOf.insert(identity, lines.size());
            lines.push_back({number});
            continue;
        }
        if (const auto line = lineOf.constFind(identity); !identity.isEmpty() && line != lineOf.constEnd()) lines[*line].append(number);
    }
    return lines;
}

// A merged line whose rows each, priced again on their own, give their own money (nothing changed since
// they were priced) carries the sum of their "Со ск.общ.": priced once for the summed quantity it can be
// off that sum, by a kopeck of rounding or by a price per piece that depends on the quantity, and the
// order carries the estimate the customer was given. A line with a row priced otherwise now (a setting or
// a price changed since) keeps its own, as the order carries what is priced now.
void carryRowsMoney(forms::StringGrid& merged, const forms::StringGrid& original, const std::vector<QList<int>>& rowsOfLine,
                    const QHash<int, QString>& rowsMoneyNow)
{
    std::vector<int> originalRows;  // the original's rows by their numbers among its visible rows
    for (int r = 1; r <= original.rowCount() - 2; ++r) {
        if (estimate::isVisibleRow(original, r)) originalRows.push_back(r);
    }
    std::size_t line = 0;
    for (int r = 1; r <= merged.rowCount() - 2 && line < rowsOfLine.size(); ++r) {
        if (!estimate::isVisibleRow(merged, r)) continue;
        const QList<int>& numbers = rowsOfLine[line++];
        if (numbers.size() < 2) continue;
        const std::optional<double> own = util::tryFloat(merged.cell(estimate::col::DiscountedTotal, r));
        if (!own) continue;
        double sum = 0;
        bool pricedAlike = true;
        for (const int n : numbers) {
            const int o = originalRows[static_cast<std::size_t>(n - 1)];
            const std::optional<double> total = util::tryFloat(original.cell(estimate::col::DiscountedTotal, o));
            const std::optional<double> now = util::tryFloat(rowsMoneyNow.value(n));
            if (!total || !now || util::fixedText(*now, 15, 2) != util::fixedText(*total, 15, 2)) {
                pricedAlike = false;
                break;
            }
            sum += *total;
        }
        // Every kopeck of the sum, which may have more digits than the eight a row's total is written with;
        // a line whose kopecks already agree keeps its text.
        const QString rowsMoney = util::fixedText(sum, 15, 2);
        if (pricedAlike && rowsMoney != util::fixedText(*own, 15, 2)) {
            merged.setCell(estimate::col::DiscountedTotal, r, rowsMoney);
        }
    }
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

SendToBaseForm::SendToBaseForm(app::MainWindow& main, calc::Calculators& calculators)
    : forms::Form(u"TSendToBaseForm"_s, u"Отправить таблицу в базу"_s), m_main(main), m_calculators(calculators)
{
    // A fixed dialog of 402 x 230: the operator's list across the top, the password and the note side
    // by side under their captions, the gauge across, the two buttons at the bottom right.
    setGeometry({-1, -1, 402, 230});
    add<forms::Label>(u"sLabel1"_s, nullptr).setCaption(u"Фамилия, Имя - Оператора"_s);
    label(u"sLabel1"_s).setGeometry({8, 6, -1, -1});
    auto& operators = add<forms::ComboBox>(u"sComboBox1"_s, nullptr);
    operators.setDropDownList(true);
    operators.setGeometry({8, 24, 386, -1});
    add<forms::Label>(u"sLabel2"_s, nullptr).setCaption(u"Пароль оператора"_s);
    label(u"sLabel2"_s).setGeometry({8, 56, -1, -1});
    auto& password = add<forms::Edit>(u"PasEd"_s, nullptr);
    password.setPasswordChar(u'*');
    password.setGeometry({8, 74, 170, -1});
    add<forms::Label>(u"sLabel3"_s, nullptr).setCaption(u"Примечание"_s);
    label(u"sLabel3"_s).setGeometry({190, 56, -1, -1});
    auto& note = add<forms::Memo>(u"sMemo1"_s, nullptr);
    note.setMaxLength(kNoteLength);
    note.setGeometry({190, 74, 204, 66});
    auto& gauge = add<forms::Gauge>(u"sGauge1"_s, nullptr);
    gauge.setMaxValue(0);
    gauge.setGeometry({8, 150, 386, -1});
    auto& ok = add<forms::Button>(u"OKButton"_s, nullptr);
    ok.setCaption(u"Отправить"_s);
    ok.setFontBold(true);
    ok.setGeometry({204, 188, 92, 30});
    auto& cancel = add<forms::Button>(u"sButton1"_s, nullptr);
    cancel.setCaption(u"Отмена"_s);
    cancel.setCancel(true);
    cancel.setGeometry({302, 188, 92, 30});
    // State that the user never sees.
    auto& sgop = add<forms::StringGrid>(u"SGOp"_s, nullptr);
    sgop.setColCount(2);
    sgop.setRowCount(1);
    sgop.setVisible(false);
    add<forms::Edit>(u"sEdit2"_s, nullptr).setVisible(false);
    add<forms::Edit>(u"sEdit3"_s, nullptr).setVisible(false);
    auto& original = add<forms::StringGrid>(u"GridForOrigGlav"_s, nullptr);
    original.setRowCount(2);
    original.setVisible(false);
    auto& flag = add<forms::Label>(u"sLabel9"_s, nullptr);
    flag.setCaption(u"для пересчета"_s);
    flag.setVisible(false);

    // The operator is chosen from the list only; Enter walks on to the password, the note, the button.
    operators.onKeyPress = [this](QChar c) -> std::optional<QChar> {
        if (c == QChar(13)) setFocus(edit(u"PasEd"_s));
        return std::nullopt;
    };
    password.onKeyPress = [this](QChar c) -> std::optional<QChar> {
        if (c == QChar(13)) {
            setFocus(memo(u"sMemo1"_s));
            return std::nullopt;
        }
        return c;
    };
    note.onKeyPress = [this](QChar c) -> std::optional<QChar> {
        if (c == QChar(13)) {
            setFocus(button(u"OKButton"_s));
            return std::nullopt;
        }
        return c;
    };
    ok.onClick = [this] { OKButtonClick(); };
    button(u"sButton1"_s).onClick = [this] { sButton1Click(); };
    onClose = [this] { sButton1Click(); };
}

void SendToBaseForm::N67Click()
{
    forms::StringGrid& glavtab = m_main.glavtab();
    if (glavtab.rowCount() <= 2) return;
    for (int r = 1; r <= glavtab.rowCount() - 2; ++r) {
        if (glavtab.rowHeight(r) > 1 && glavtab.rowCells(r).at(estimate::col::MaterialCode).isEmpty()) {
            m_main.ui().information(u"Удалите пустые строки!!!"_s);
            return;
        }
    }
    app::leaveEditMode(m_main);
    auto& sgop = grid(u"SGOp"_s);
    emptyGrid(sgop);
    sgop.setRowCount(1);
    auto& operators = combo(u"sComboBox1"_s);
    operators.setItems({});
    edit(u"PasEd"_s).setText(QString());
    memo(u"sMemo1"_s).setLines({});
    db::Databases* dbs = m_main.databases();
    if (!dbs) throw util::Error(u"Нет связи с базой ViDuvo."_s);
    const std::vector<Operator> list = ReadOperators(*dbs);
    QStringList names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int row = static_cast<int>(i);
        sgop.setCell(0, row, QString::number(list[i].id));
        sgop.setCell(1, row, list[i].name);
        names << list[i].name;
        sgop.setRowCount(row + 2);
    }
    operators.setItems(names);
    operators.setItemIndex(names.isEmpty() ? -1 : 0);
    const QDateTime now = m_main.ui().now();
    const QDate d = now.date();
    const QTime t = now.time();
    edit(u"sEdit2"_s).setText(twoDigits(d.day()) + u'.' + twoDigits(d.month()) + u'.' + QString::number(d.year()));
    edit(u"sEdit3"_s).setText(twoDigits(t.hour()) + u':' + twoDigits(t.minute()) + u':' + twoDigits(t.second()));
    FormShow();
    // The modal loop shows the window, modal from its first appearance.
    if (m_main.showModal) m_main.showModal(*this);
    else setVisible(true);
    setVisible(false);
    get<forms::Gauge>(u"sGauge1"_s).setProgress(0);
}

void SendToBaseForm::FormShow() { setFocus(combo(u"sComboBox1"_s)); }

void SendToBaseForm::sButton1Click() { close(); }

void SendToBaseForm::close() { setVisible(false); }

void SendToBaseForm::OKButtonClick()
{
    forms::Ui& ui = m_main.ui();
    const int index = combo(u"sComboBox1"_s).itemIndex();
    if (index < 0 || combo(u"sComboBox1"_s).items().isEmpty()) {
        ui.information(u"Выберите оператора."_s);
        return;
    }
    const QString typed = edit(u"PasEd"_s).text();
    if (typed.isEmpty()) {
        ui.information(u"Введите пароль оператора."_s);
        setFocus(edit(u"PasEd"_s));
        return;
    }
    db::Databases* dbs = m_main.databases();
    if (!dbs) throw util::Error(u"Нет связи с базой ViDuvo."_s);
    const int operatorId = grid(u"SGOp"_s).cell(0, index).toInt();
    if (!OperatorPasswordMatches(*dbs, operatorId, typed)) {
        edit(u"PasEd"_s).setText(QString());
        ui.error(u"Неверный пароль оператора."_s);
        setFocus(edit(u"PasEd"_s));
        return;
    }
    // Whatever happens from here, the user gets the estimate back as it was and the window closes;
    // but a database that failed (another workstation's write outlasted the wait) wrote nothing, so
    // the window stays open with what was typed, to be sent again.
    struct Closing {
        SendToBaseForm& form;
        bool stay = false;
        ~Closing()
        {
            if (stay) return;
            form.edit(u"PasEd"_s).setText(QString());
            form.close();
        }
    } closing{*this};
    try {
        send();
    } catch (const db::DatabaseError&) {
        closing.stay = true;
        throw;
    }
}

// Those rows of the user's estimate (by their numbers there) alone, each with the hidden rows above it, in
// the estimate's order, priced in the estimate grid as the send prices: returns the estimate's number of
// each row put in, in order, or none when the recalculation stopped. The rows it kept as they were are
// handed back by their numbers in the estimate.
std::optional<std::vector<int>> SendToBaseForm::priceRowsAlone(const forms::StringGrid& original, const QSet<int>& wanted,
                                                               std::vector<calc::KeptRow>& kept)
{
    std::vector<int> numbers;
    GridRows put;
    int number = 0;
    int groupStart = 1;
    for (int r = 1; r <= original.rowCount() - 2; ++r) {
        if (!estimate::isVisibleRow(original, r)) continue;
        const int first = std::exchange(groupStart, r + 1);
        if (!wanted.contains(++number)) continue;
        numbers.push_back(number);
        for (int g = first; g <= r; ++g) put.emplace_back(original.rowCells(g), original.rowHeight(g));
    }
    setRows(m_main.glavtab(), put, original.rowHeight(original.rowCount() - 1));
    kept.clear();
    const bool priced = recalculateForOrder(m_calculators, label(u"sLabel9"_s), &kept, m_told);
    for (calc::KeptRow& k : kept) {
        for (int& n : k.numbers) {
            if (n >= 1 && n <= std::ssize(numbers)) n = numbers[static_cast<std::size_t>(n - 1)];
        }
    }
    if (!priced) return std::nullopt;
    return numbers;
}

// The "Со ск.общ." of each row of a merged line priced again on its own, as the send prices it, by the
// row's number in the estimate; a row that did not price (kept as it was) has none. The merged lines
// stay in the estimate grid.
QHash<int, QString> SendToBaseForm::rowsMoneyNow(const forms::StringGrid& original, const std::vector<QList<int>>& rows)
{
    QSet<int> wanted;
    for (const QList<int>& numbers : rows) {
        if (numbers.size() >= 2) wanted.unite(QSet<int>(numbers.begin(), numbers.end()));
    }
    QHash<int, QString> money;
    if (wanted.isEmpty()) return money;
    forms::StringGrid& glavtab = m_main.glavtab();
    forms::StringGrid lines(u"MergedLines"_s);
    copyGrid(glavtab, lines);
    std::vector<calc::KeptRow> kept;
    const std::optional<std::vector<int>> numbers = priceRowsAlone(original, wanted, kept);
    if (numbers) {
        QSet<int> unpriced;
        for (const calc::KeptRow& k : kept) unpriced.unite(QSet<int>(k.numbers.begin(), k.numbers.end()));
        std::size_t i = 0;
        for (int r = 1; r <= glavtab.rowCount() - 2 && i < numbers->size(); ++r) {
            if (!estimate::isVisibleRow(glavtab, r)) continue;
            const int n = (*numbers)[i++];
            if (!unpriced.contains(n)) money.insert(n, glavtab.cell(estimate::col::DiscountedTotal, r));
        }
    }
    copyGrid(lines, glavtab);
    return money;
}

// The rows of the user's estimate behind the lines kept, by their numbers there, each with its own reason.
// A line merged from several rows was priced from the first of them: those rows are priced again each on
// its own, as "Пересчитать" prices them, and named with what refuses each. A line whose rows each price
// well alone is refused for what they make together (their summed quantity): its rows share its reason.
std::vector<calc::KeptRow> SendToBaseForm::rowsKept(const std::vector<calc::KeptRow>& lines,
                                                    const std::vector<QList<int>>& rows,
                                                    const forms::StringGrid& original)
{
    std::vector<calc::KeptRow> result;
    std::vector<calc::KeptRow> merged;
    QSet<int> wanted;
    for (const calc::KeptRow& k : lines) {
        calc::KeptRow byRows = k;
        const int line = k.numbers.front();
        if (line >= 1 && line <= std::ssize(rows)) byRows.numbers = rows[static_cast<std::size_t>(line - 1)];
        if (byRows.numbers.size() < 2) {
            result.push_back(std::move(byRows));
            continue;
        }
        for (const int n : byRows.numbers) wanted.insert(n);
        merged.push_back(std::move(byRows));
    }
    if (!merged.empty()) {
        std::vector<calc::KeptRow> own;
        const bool priced = priceRowsAlone(original, wanted, own).has_value();
        for (const calc::KeptRow& line : merged) {
            const auto ofLine = [&line](const calc::KeptRow& k) { return line.numbers.contains(k.numbers.front()); };
            if (!priced || std::none_of(own.begin(), own.end(), ofLine)) {
                result.push_back(line);
                continue;
            }
            std::copy_if(own.begin(), own.end(), std::back_inserter(result), ofLine);
        }
    }
    // In the estimate's order, as "Пересчитать" names its rows.
    std::stable_sort(result.begin(), result.end(),
                     [](const calc::KeptRow& a, const calc::KeptRow& b) { return a.numbers.front() < b.numbers.front(); });
    return result;
}

void SendToBaseForm::send()
{
    forms::Ui& ui = m_main.ui();
    forms::StringGrid& glavtab = m_main.glavtab();
    forms::StringGrid& original = grid(u"GridForOrigGlav"_s);
    auto& gauge = get<forms::Gauge>(u"sGauge1"_s);
    forms::Label& flag = label(u"sLabel9"_s);
    gauge.setSuffix(u"% Подготовка данных, ожидайте"_s);
    copyGrid(glavtab, original);
    // The send works in the estimate grid (the recalculation prices there); the user's estimate is put
    // back before any message of the send is shown, and however the send ends.
    struct Restore {
        forms::StringGrid& glavtab;
        forms::StringGrid& original;
        forms::Label& flag;
        std::vector<int> widths;
        bool back = false;
        void putBack()
        {
            if (std::exchange(back, true)) return;
            flag.setTag(0);
            copyGrid(original, glavtab);
            emptyGrid(original);
            // The recalculation fits the columns to the merged lines; the user's estimate gets its own.
            for (int c = 0; c < glavtab.colCount() && c < std::ssize(widths); ++c) glavtab.setColWidth(c, widths[c]);
        }
        ~Restore() { putBack(); }
    } restore{glavtab, original, flag, {}};
    for (int c = 0; c < glavtab.colCount(); ++c) restore.widths.push_back(glavtab.colWidth(c));
    m_told.clear();
    // The messages of the recalculations that stopped, told with the estimate back on screen.
    const auto tellStopped = [this, &ui] {
        for (const QString& text : std::exchange(m_told, {})) ui.information(text);
    };

    forms::StringGrid& copyTab = m_main.grid(u"CopyTab"_s);
    copyTab.setColCount(glavtab.colCount());
    emptyGrid(copyTab);
    documents::BlankHiddenRows(glavtab);
    // Rows of one article at different discounts stay lines of their own: a merged line is priced again
    // at one discount, and the order must carry the estimate's money.
    documents::ConsolidateLines(glavtab, documents::Consolidation::ClassList, documents::LineKey::ArticleAndDiscount,
                                m_main.productKey);
    const std::vector<QList<int>> rows = rowsOfLines(original, glavtab, m_main.productKey);
    compact(glavtab);

    // Merged lines are priced anew for their summed quantities; a recalculation that stops sends nothing.
    std::vector<calc::KeptRow> kept;
    const bool recalculated = recalculateForOrder(m_calculators, flag, &kept, m_told);
    if (!recalculated) {
        restore.putBack();
        tellStopped();
        ui.error(u"Пересчет таблицы не удался. Таблица не отправлена в базу."_s);
        return;
    }
    // An order carries only what is priced now: a line kept at its old figures (a quantity that is no
    // whole number, a product banned since) would go to the workshop at a price nobody stands by. Either
    // way the merged lines, and then the rows of some each alone, went through the goods page: it is left
    // as "Пересчитать" of the estimate leaves it.
    if (!kept.empty()) {
        const QString refusal = calc::KeptRowsMessage(rowsKept(kept, rows, original), ui, forms::MessageKind::Error,
                                                      u"Таблица не отправлена в базу: исправьте или удалите эти строки."_s);
        calc::ShowLastCatalogueLine(m_calculators, original);
        restore.putBack();
        tellStopped();
        ui.error(refusal);
        return;
    }

    carryRowsMoney(glavtab, original, rows, rowsMoneyNow(original, rows));
    // The order is written from the send's own lines; the grid shows the estimate from here on.
    forms::StringGrid lines(u"OrderLines"_s);
    copyGrid(glavtab, lines);
    calc::ShowLastCatalogueLine(m_calculators, original);
    restore.putBack();
    tellStopped();

    OrderHeader header;
    header.operatorId = grid(u"SGOp"_s).cell(0, combo(u"sComboBox1"_s).itemIndex()).toInt();
    header.date = edit(u"sEdit2"_s).text();
    header.time = edit(u"sEdit3"_s).text();
    header.note = memo(u"sMemo1"_s).text();
    gauge.setProgress(0);
    gauge.setMaxValue(lines.rowCount() - 2);
    gauge.setSuffix(u"% Отправка в базу"_s);
    const QString folder = util::resolvePath(m_main.session().programFolder, u"Data\\zakaz"_s);
    WriteOrder(*m_main.databases(), lines, header, folder, [&gauge] { gauge.setProgress(gauge.progress() + 1); });
    ui.information(u"Таблица отправлена в базу."_s);
}

}  // namespace orders

#include "settings/settings_tab.h"

#include "settings/tabs.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace settings {

namespace {

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Creates the heading panels and group boxes of a tab as its controls ask for them.
class Layout {
public:
    Layout(forms::Form& window, forms::TabSheet& page, std::vector<forms::TabSheet*> subTabs)
        : m_window(window), m_page(page), m_subTabs(std::move(subTabs))
    {
    }

    forms::Control* parentFor(const Place& place)
    {
        forms::Control* parent = place.page < 0 ? static_cast<forms::Control*>(&m_page) : m_subTabs.at(place.page);
        const QString heading = text(place.heading);
        const QString group = text(place.group);
        if (!heading.isEmpty()) parent = panel(parent, heading, u"Heading"_s);
        if (!group.isEmpty()) parent = panel(parent, group, u"Group"_s);
        return parent;
    }

    // A heading or group whose every control is hidden would show as an empty frame.
    void hideEmptyPanels()
    {
        for (auto it = m_panels.rbegin(); it != m_panels.rend(); ++it) {
            forms::Panel* p = *it;
            bool anyShown = false;
            for (const forms::Control* c : p->children()) anyShown = anyShown || c->visible();
            if (!anyShown) p->setVisible(false);
        }
    }

private:
    forms::Panel* panel(forms::Control* parent, const QString& caption, const QString& kind)
    {
        const QString key = parent->name() + u'\x1f' + caption;
        if (auto* p = m_byKey.value(key)) return p;
        const QString name = parent->name() + kind + QString::number(++m_counts[parent->name() + kind]);
        auto& p = m_window.add<forms::Panel>(name, parent);
        p.setCaption(caption);
        m_byKey.insert(key, &p);
        m_panels.push_back(&p);
        return &p;
    }

    forms::Form& m_window;
    forms::TabSheet& m_page;
    std::vector<forms::TabSheet*> m_subTabs;
    QHash<QString, forms::Panel*> m_byKey;
    QHash<QString, int> m_counts;
    std::vector<forms::Panel*> m_panels;
};

void setUpGrid(forms::StringGrid& grid, const GridDecl& g)
{
    grid.setColCount(g.cols);
    grid.setRowCount(g.rows);
    grid.setFixedRows(1);
    // The thickness column can be selected: only which columns may be edited differs.
    grid.setFixedCols(0);
    for (int c = 0; c < g.cols && c < int(g.titles.size()); ++c) grid.setCell(c, 0, text(g.titles[c]));
    for (int r = 0; r < int(g.column0.size()); ++r) grid.setCell(0, r + 1, text(g.column0[r]));
    for (int r = 0; r < int(g.column2.size()); ++r) grid.setCell(2, r + 1, text(g.column2[r]));
    grid.setVisible(!g.hidden);
}

const GridDecl* findGrid(const TabDecl& tab, const char16_t* name)
{
    for (const GridDecl& g : tab.grids) {
        if (std::u16string_view(g.name) == std::u16string_view(name)) return &g;
    }
    return nullptr;
}

int linesOf(const forms::Form& window, const Entry& e)
{
    switch (e.kind) {
    case Stored::Edit:
    case Stored::CheckBox: return 1;
    case Stored::GridColumn: return window.grid(text(e.name)).rowCount() - 1;
    case Stored::GridRows: {
        const auto& g = window.grid(text(e.name));
        return (g.rowCount() - 1) * g.colCount();
    }
    }
    return 0;
}

}  // namespace

void buildTab(forms::Form& window, forms::TabSheet& page, const TabDecl& tab)
{
    auto& pages = window.add<forms::PageControl>(text(tab.pageControl), &page);
    std::vector<forms::TabSheet*> subTabs;
    for (const SubTab& s : tab.subTabs) {
        auto& sheet = window.add<forms::TabSheet>(text(s.name), &pages);
        sheet.setCaption(text(s.caption));
        subTabs.push_back(&sheet);
    }
    if (!subTabs.empty()) pages.setActivePage(subTabs.front());

    Layout layout(window, page, subTabs);
    auto addGrid = [&](const GridDecl& g) {
        if (window.has(text(g.name))) return;
        setUpGrid(window.add<forms::StringGrid>(text(g.name), layout.parentFor(g.place)), g);
    };
    for (const Entry& e : tab.file) {
        switch (e.kind) {
        case Stored::Edit: {
            auto& edit = window.add<forms::Edit>(text(e.name), layout.parentFor(e.place));
            edit.setCaption(text(e.caption));
            edit.setText(text(e.initialText));
            edit.setEditMask(text(e.editMask));
            edit.setVisible(!e.hidden);
            break;
        }
        case Stored::CheckBox: {
            auto& check = window.add<forms::CheckBox>(text(e.name), layout.parentFor(e.place));
            check.setCaption(text(e.caption));
            check.setVisible(!e.hidden);
            break;
        }
        case Stored::GridColumn:
        case Stored::GridRows: {
            const GridDecl* g = findGrid(tab, e.name);
            if (!g) throw util::Error(u"Таблица настроек не объявлена: "_s + text(e.name));
            addGrid(*g);
            break;
        }
        }
    }
    for (const GridDecl& g : tab.grids) addGrid(g);
    for (const ExtraDecl& x : tab.extras) {
        forms::Control* parent = layout.parentFor(x.place);
        forms::Control* c = nullptr;
        switch (x.kind) {
        case forms::Kind::Edit: c = &window.add<forms::Edit>(text(x.name), parent); break;
        case forms::Kind::Button: c = &window.add<forms::Button>(text(x.name), parent); break;
        case forms::Kind::Label: c = &window.add<forms::Label>(text(x.name), parent); break;
        case forms::Kind::CheckBox: c = &window.add<forms::CheckBox>(text(x.name), parent); break;
        default: throw util::Error(u"Неизвестный вид элемента настроек: "_s + text(x.name));
        }
        static_cast<forms::Captioned*>(c)->setCaption(text(x.caption));
        c->setVisible(!x.hidden);
    }
    layout.hideEmptyPanels();
}

int lineCount(const forms::Form& window, std::span<const Entry> file)
{
    int n = 0;
    for (const Entry& e : file) n += linesOf(window, e);
    return n;
}

QStringList fileLines(const forms::Form& window, std::span<const Entry> file)
{
    QStringList lines;
    for (const Entry& e : file) {
        const QString name = text(e.name);
        switch (e.kind) {
        case Stored::Edit: lines << window.edit(name).text(); break;
        case Stored::CheckBox: lines << util::boolText(window.check(name).checked()); break;
        case Stored::GridColumn: {
            const auto& g = window.grid(name);
            for (int r = 1; r < g.rowCount(); ++r) lines << g.cell(e.column, r);
            break;
        }
        case Stored::GridRows: {
            const auto& g = window.grid(name);
            for (int r = 1; r < g.rowCount(); ++r) {
                for (int c = 0; c < g.colCount(); ++c) lines << g.cell(c, r);
            }
            break;
        }
        }
    }
    return lines;
}

void applyLines(forms::Form& window, std::span<const Entry> file, util::LineReader& lines)
{
    for (const Entry& e : file) {
        const QString name = text(e.name);
        switch (e.kind) {
        case Stored::Edit: window.edit(name).setText(lines.next()); break;
        case Stored::CheckBox: window.check(name).setChecked(util::toBool(lines.next())); break;
        case Stored::GridColumn: {
            auto& g = window.grid(name);
            for (int r = 1; r < g.rowCount(); ++r) g.setCell(e.column, r, lines.next());
            break;
        }
        case Stored::GridRows: {
            auto& g = window.grid(name);
            for (int r = 1; r < g.rowCount(); ++r) {
                for (int c = 0; c < g.colCount(); ++c) g.setCell(c, r, lines.next());
            }
            break;
        }
        }
    }
}

namespace {

// A line of a settings file that the loading refuses.
struct LineFault {
    int line = 0;  // 0-based
    const Entry* entry = nullptr;
    int row = 0;   // the grid cell of a grid block
    int column = 0;
    QString what;
    int firstLine = -1;  // a key that stands twice: the line and row where it stands first
    int firstRow = 0;
};

// The fault's words, ending with the line of the file (or the row of the table) that a key repeats.
QString faultText(const LineFault& f, bool inFile)
{
    if (f.firstLine < 0) return f.what;
    return f.what + u' ' + QString::number(inFile ? f.firstLine + 1 : f.firstRow);
}

// The three amounts joined by "+" of a masked edit ("07,20+02,50+01,20"), as the calculators add
// them; empty when the text is not that.
std::optional<QList<double>> threeAmounts(const QString& text)
{
    const QStringList pieces = text.split(u'+');
    if (pieces.size() != 3) return std::nullopt;
    QList<double> amounts;
    for (const QString& piece : pieces) {
        const std::optional<double> x = util::tryFloat(piece);
        if (!x) return std::nullopt;
        amounts << *x;
    }
    return amounts;
}

// A section as the calculators write it when they look its row up: digits only, no sign, no comma.
bool sectionDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Every number a settings file holds is a price, size, coefficient or count of a workshop; beyond this
// the calculations would refuse every product, blaming its sizes.
bool beyondCeiling(double x)
{
    return !util::isHoldable(x) || std::fabs(x) > util::kLargestWhole;
}

std::optional<LineFault> findLineFault(const forms::Form& window, const TabDecl& tab, const QStringList& lines)
{
    // Where each grid column's block starts, so that a cell can find the text of its row's column 0.
    QHash<QString, int> blockStart;
    {
        int line = 0;
        for (const Entry& e : tab.file) {
            if (e.kind == Stored::GridColumn) blockStart.insert(text(e.name) + u'|' + QString::number(e.column), line);
            line += linesOf(window, e);
        }
    }
    const auto cellLine = [&](const Entry& e, int start, int row, int column) {
        if (e.kind == Stored::GridRows) return start + (row - 1) * window.grid(text(e.name)).colCount() + column;
        const auto it = blockStart.constFind(text(e.name) + u'|' + QString::number(column));
        return it == blockStart.constEnd() ? -1 : *it + row - 1;
    };

    int start = 0;
    for (const Entry& e : tab.file) {
        const int n = linesOf(window, e);
        const QString name = text(e.name);
        const GridDecl* grid = e.kind == Stored::GridColumn || e.kind == Stored::GridRows ? findGrid(tab, e.name) : nullptr;
        const int columns = e.kind == Stored::GridRows ? window.grid(name).colCount() : 1;
        // The keys met so far in this block, by value, with their line and row.
        QList<std::tuple<double, int, int>> keys;
        for (int i = 0; i < n; ++i) {
            const int line = start + i;
            const int row = grid ? i / columns + 1 : 0;
            const int column = e.kind == Stored::GridRows ? i % columns : e.column;
            const bool numberCell = grid && (grid->numberColumns >> column & 1u);
            // A row's key that the file holds (a thickness, a section): the calculators look the row up
            // by it, so a key that reads as no number would leave the row's prices unread.
            const bool keyCell = grid && column == 0 && !numberCell;
            const bool threeSums = e.kind == Stored::Edit && *e.editMask;
            bool used = true;
            if (numberCell) {
                // Column 0 names the row: the program's fixed text or the file's own line.
                const int nameLine = cellLine(e, start, row, 0);
                used = !(nameLine >= 0 ? lines[nameLine] : window.grid(name).cell(0, row)).isEmpty();
            } else if (keyCell) {
                // A row is used when the file gives it anything besides its key.
                used = false;
                for (int c = 1; c < window.grid(name).colCount(); ++c) {
                    const int valueLine = cellLine(e, start, row, c);
                    if (valueLine >= 0 && !lines[valueLine].isEmpty()) used = true;
                }
            }
            const QString& value = lines[line];
            const auto fault = [&](const QString& what) { return LineFault{line, &e, row, column, what}; };
            const auto quoted = [&](const QString& what) { return fault(what.arg(util::TextExcerpt(value))); };
            if (threeSums) {
                if (const auto f = numberFault(value, NumberForm::ThreeAmounts)) return fault(*f);
                continue;
            }
            // Every edit holds a price, coefficient, size or count, and a grid its number columns and keys.
            // What else a grid holds (a material code such as 40201111) is text: it has no ceiling, only
            // what a double holds.
            const bool number = e.kind == Stored::Edit || numberCell || keyCell;
            if (!number) {
                const std::optional<double> x = util::tryFloat(value);
                if (x ? !util::isHoldable(*x) : util::beyondDouble(value)) return quoted(u"число слишком велико для расчета: «%1»"_s);
                continue;
            }
            // A cell of an unused row may stay empty.
            if (value.isEmpty() && !used) continue;
            const bool whole = numberCell && (grid->wholeColumns >> column & 1u);
            if (const auto f = numberFault(value, whole ? NumberForm::Whole : NumberForm::Number)) return fault(*f);
            if (!keyCell) continue;
            const double x = *util::tryFloat(value);
            // The calculators find a row by comparing its key with the text they write the number in
            // ("5025", "0,5"), so "05025", "0,50" or " 0,5" would never be found.
            const QString written = util::genText(x);
            if (grid->rowKey == RowKey::Section) {
                if (!sectionDigits(value) || x == 0) return quoted(u"размер должен быть целым числом больше нуля, а записано «%1»"_s);
                if (value != written) return quoted(u"размер должен быть записан как «"_s + written + u"», а записано «%1»"_s);
            } else {
                if (x == 0) return quoted(u"толщина должна быть больше нуля, а записано «%1»"_s);
                if (value != written) return quoted(u"толщина должна быть записана как «"_s + written + u"», а записано «%1»"_s);
            }
            for (const auto& [key, keyLine, keyRow] : keys) {
                if (key == x) {
                    LineFault f = quoted(u"«%1» повторяет строку"_s);
                    f.firstLine = keyLine;
                    f.firstRow = keyRow;
                    return f;
                }
            }
            keys.append({x, line, row});
        }
        start += n;
    }
    return std::nullopt;
}

QString oneLine(const char16_t* s)
{
    return text(s).replace(u'\n', u' ');
}

}  // namespace

std::optional<QString> numberFault(const QString& text, NumberForm form)
{
    const auto fault = [&text](const QString& what) { return what.arg(util::TextExcerpt(text)); };
    const std::optional<double> x = util::tryFloat(text);
    if (form == NumberForm::ThreeAmounts) {
        if (x ? !util::isHoldable(*x) : util::beyondDouble(text)) return fault(u"число слишком велико для расчета: «%1»"_s);
        const auto amounts = threeAmounts(text);
        if (!amounts) return fault(u"должны быть три суммы через «+», а записано «%1»"_s);
        for (double a : *amounts) {
            if (beyondCeiling(a)) return fault(u"число слишком велико для расчета: «%1»"_s);
            if (a < 0) return fault(u"число не может быть отрицательным: «%1»"_s);
        }
        return std::nullopt;
    }
    // Their keys let no "-" be typed, and a negative price would price products below nothing.
    if (x ? beyondCeiling(*x) : util::beyondDouble(text)) return fault(u"число слишком велико для расчета: «%1»"_s);
    if (!x) return fault(u"должно быть число, а записано «%1»"_s);
    if (*x < 0) return fault(u"число не может быть отрицательным: «%1»"_s);
    if (form == NumberForm::Whole && *x != std::trunc(*x)) return fault(u"должно быть целое число, а записано «%1»"_s);
    return std::nullopt;
}

std::optional<NumberForm> storedNumberForm(const TabDecl& tab, const QString& name, int column)
{
    for (const Entry& e : tab.file) {
        if (text(e.name) != name) continue;
        switch (e.kind) {
        case Stored::Edit: return *e.editMask ? NumberForm::ThreeAmounts : NumberForm::Number;
        case Stored::CheckBox: return std::nullopt;
        case Stored::GridColumn:
            if (e.column != column) continue;
            [[fallthrough]];
        case Stored::GridRows: {
            const GridDecl* g = findGrid(tab, e.name);
            if (!g) return std::nullopt;
            if (g->numberColumns >> column & 1u) return g->wholeColumns >> column & 1u ? NumberForm::Whole : NumberForm::Number;
            // Column 0 names the row by a number (a thickness, a section); the other columns are text.
            if (column == 0) return NumberForm::Number;
            return std::nullopt;
        }
        }
    }
    return std::nullopt;
}

void checkLines(const forms::Form& window, const TabDecl& tab, const QStringList& lines, const QString& path)
{
    const auto refuse = [&path](const QString& what) {
        throw util::ConversionError(u"Файл настроек \"%1\" не загружен: %2."_s.arg(path, what));
    };
    const int count = lineCount(window, tab.file);
    if (lines.size() < count) {
        refuse(u"файл обрывается, строки %1 нет (строк должно быть %2)"_s.arg(lines.size() + 1).arg(count));
    }
    if (const auto f = findLineFault(window, tab, lines)) refuse(u"в строке %1 %2"_s.arg(f->line + 1).arg(faultText(*f, true)));
}

namespace {

// Where a refused save points the user: the sub-tab, the field or the table, row and column.
QString placeOfEdit(const forms::Form& window, const TabDecl& tab, const Entry& e)
{
    QStringList where;
    if (e.place.page >= 0) where << u"на вкладке «%1»"_s.arg(oneLine(tab.subTabs[e.place.page].caption));
    // A field on none of the sub-tabs (a hidden one of the coefficients) is named with its page.
    else if (const QString page = shownPage(tab); !page.isEmpty()) where << u"на странице "_s + page;
    const QString section = oneLine(*e.place.group ? e.place.group : e.place.heading);
    // A field without a caption of its own is named by what the tab shows beside it or above it, never
    // by its control's name, which the user never sees.
    QString field = oneLine(e.caption);
    if (const forms::Control* c = window.find(text(e.name)); field.isEmpty() && c) field = forms::shownCaption(*c);
    if (!section.isEmpty() && !field.isEmpty()) where << u"раздел «%1»"_s.arg(section);
    if (field.isEmpty()) field = section.isEmpty() ? text(e.name) : section;
    where << u"поле «%1»"_s.arg(field);
    return where.join(u", "_s);
}

QString placeOfCell(const forms::Form& window, const TabDecl& tab, const GridDecl& g, int column, int row)
{
    QStringList where;
    const auto& grid = window.grid(text(g.name));
    if (g.place.page >= 0) where << u"на вкладке «%1»"_s.arg(oneLine(tab.subTabs[g.place.page].caption));
    where << u"таблица «%1»"_s.arg(oneLine(*g.place.heading ? g.place.heading : g.name));
    const QString rowName = column == 0 ? QString() : grid.cell(0, row);
    where << (rowName.isEmpty() ? u"строка %1"_s.arg(row) : u"строка «%1»"_s.arg(rowName));
    where << u"столбец «%1»"_s.arg(grid.cell(column, 0));
    return where.join(u", "_s);
}

[[noreturn]] void refuseSaving(const QString& place, const QString& what)
{
    throw util::ConversionError(u"Настройки не сохранены: %1: %2."_s.arg(place, what));
}

}  // namespace

void checkBeforeSaving(const forms::Form& window, const TabDecl& tab)
{
    const auto f = findLineFault(window, tab, fileLines(window, tab.file));
    if (!f) return;
    const Entry& e = *f->entry;
    const QString place = e.kind == Stored::Edit || e.kind == Stored::CheckBox
                              ? placeOfEdit(window, tab, e)
                              : placeOfCell(window, tab, *findGrid(tab, e.name), f->column, f->row);
    refuseSaving(place, faultText(*f, false));
}

void refuseSavingCell(const forms::Form& window, const TabDecl& tab, const char16_t* grid, int column, int row,
                      const QString& what)
{
    const GridDecl* g = findGrid(tab, grid);
    if (!g) throw util::Error(u"Таблица настроек не объявлена: "_s + text(grid));
    refuseSaving(placeOfCell(window, tab, *g, column, row), what);
}

int lineOf(const forms::Form& window, std::span<const Entry> file, const QString& name)
{
    int line = 1;
    for (const Entry& e : file) {
        if ((e.kind == Stored::Edit || e.kind == Stored::CheckBox) && text(e.name) == name) return line;
        line += linesOf(window, e);
    }
    return 0;
}

}  // namespace settings

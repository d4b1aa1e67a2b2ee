#include "calc/common/settings_texts.h"

#include "calc/common/calculation.h"
#include "settings/tabs.h"
#include "util/numbers.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace calc {

namespace {

thread_local SettingsReadLog* t_log = nullptr;

void noteRead(const SettingsReadLog::Read& read)
{
    if (t_log) t_log->note(read);
}

// The form in which a settings file holds the edit, or the cells of the grid's column (column >= 0);
// none for a control no settings file holds as a number. Looked up in the tables of the four tabs once.
std::optional<settings::NumberForm> storedForm(const QString& name, int column = -1)
{
    thread_local QHash<std::pair<QString, int>, std::optional<settings::NumberForm>> known;
    const std::pair<QString, int> key{name, column};
    if (const auto it = known.constFind(key); it != known.cend()) return *it;
    std::optional<settings::NumberForm> form;
    for (const settings::TabDecl* tab : settings::settingsTabs()) {
        form = settings::storedNumberForm(*tab, name, std::max(column, 0));
        if (form) break;
    }
    known.insert(key, form);
    return form;
}

// The files' verdict on a text, kept: the verdict depends on the text and its form alone.
std::optional<QString> faultOf(const QString& text, settings::NumberForm form)
{
    thread_local QHash<QString, std::optional<QString>> verdicts[3];
    auto& kept = verdicts[static_cast<int>(form)];
    if (const auto it = kept.constFind(text); it != kept.cend()) return *it;
    // Every text typed over a long session is not worth keeping.
    if (kept.size() > 4096) kept.clear();
    const std::optional<QString> fault = settings::numberFault(text, form);
    kept.insert(text, fault);
    return fault;
}

// Where the user finds a control: the settings page it lies on, as the user reaches it; the tabs it lies
// on, outermost first; and the headings and groups around it on the innermost tab, outermost first.
struct Place {
    QString page;
    QStringList tabs;
    QStringList sections;
};

Place placeOf(const forms::Control& control)
{
    Place place;
    for (const forms::Control* up = control.parent(); up; up = up->parent()) {
        const auto* captioned = dynamic_cast<const forms::Captioned*>(up);
        const QString caption = captioned ? captioned->caption().simplified() : QString();
        if (caption.isEmpty()) continue;
        if (up->kind() == forms::Kind::TabSheet) {
            place.tabs.prepend(caption);
        } else if (up->kind() == forms::Kind::Panel && place.tabs.isEmpty()) {
            place.sections.prepend(caption);
        }
    }
    // The main window shows no tabs of its pages: a settings page is named by the menu item that opens it.
    if (const settings::TabDecl* tab = settings::tabHolding(control.name()); tab && !place.tabs.isEmpty()) {
        place.tabs.removeFirst();
        place.page = settings::shownPage(*tab);
    }
    return place;
}

QString quoted(const QStringList& captions)
{
    QStringList out;
    for (const QString& c : captions) out << u"«"_s + c + u"»"_s;
    return out.join(u" / "_s);
}

[[noreturn]] void refuse(const Place& place, const QString& what, const QString& fault)
{
    QStringList where;
    if (!place.page.isEmpty()) where << u"На странице "_s + place.page;
    if (!place.tabs.isEmpty()) where << (where.isEmpty() ? u"На вкладке "_s : u"на вкладке "_s) + quoted(place.tabs);
    if (where.isEmpty()) where << u"В настройках"_s;
    throw Refusal{where.join(u' ') + u' ' + what + u' ' + fault + u'.', forms::MessageKind::Warning};
}

// An edit is named by its caption, else by the caption its tab shows beside it, else by its heading or
// group: the one on the screen that tells it from the others.
[[noreturn]] void refuseEdit(const forms::Edit& edit, const QString& fault)
{
    Place place = placeOf(edit);
    QString field = forms::shownCaption(edit);
    if (field.isEmpty() && !place.sections.isEmpty()) field = place.sections.takeLast();
    QString what = u"в поле «"_s + field + u"»"_s;
    if (!place.sections.isEmpty()) what += u" (раздел "_s + quoted(place.sections) + u")"_s;
    refuse(place, what, fault);
}

// A cell is named by its table (the heading above the grid), its row (the row's key in column 0) and
// its column's title.
[[noreturn]] void refuseCell(const forms::StringGrid& grid, int column, int row, const QString& fault)
{
    Place place = placeOf(grid);
    QString what = place.sections.isEmpty() ? u"в таблице"_s : u"в таблице «"_s + place.sections.takeLast() + u"»"_s;
    const QString key = column == 0 ? QString() : grid.cell(0, row).simplified();
    what += key.isEmpty() ? u" в строке %1"_s.arg(row) : u" в строке «%1»"_s.arg(key);
    what += u" в столбце «%1»"_s.arg(grid.cell(column, 0).simplified());
    refuse(place, what, fault);
}

}  // namespace

void judgeSetting(const forms::Edit& edit)
{
    // Every press reads the same edits: their forms are found by the control, without hashing its name
    // (which is checked, as another control may take the place of one that is gone).
    thread_local QHash<const forms::Edit*, std::pair<QString, std::optional<settings::NumberForm>>> known;
    auto it = known.find(&edit);
    if (it == known.end() || it->first != edit.name()) it = known.insert(&edit, {edit.name(), storedForm(edit.name())});
    const std::optional<settings::NumberForm> form = it->second;
    if (!form) return;
    noteRead({&edit});
    if (const std::optional<QString> fault = faultOf(edit.text(), *form)) refuseEdit(edit, *fault);
}

double settingNumber(const forms::Edit& edit)
{
    judgeSetting(edit);
    return util::toFloat(edit.text());
}

int settingWhole(const forms::Edit& edit)
{
    judgeSetting(edit);
    if (const std::optional<QString> fault = faultOf(edit.text(), settings::NumberForm::Whole)) refuseEdit(edit, *fault);
    return util::truncatedInt(util::toFloat(edit.text()));
}

double settingCell(const forms::StringGrid& grid, int column, int row)
{
    noteRead({&grid, column, row});
    const QString& text = grid.cell(column, row);
    const settings::NumberForm form = storedForm(grid.name(), column).value_or(settings::NumberForm::Number);
    if (const std::optional<QString> fault = faultOf(text, form)) refuseCell(grid, column, row, *fault);
    return util::toFloat(text);
}

SettingsReadLog::SettingsReadLog() : m_outer(t_log)
{
    t_log = this;
}

SettingsReadLog::~SettingsReadLog()
{
    t_log = m_outer;
}

void SettingsReadLog::note(const Read& read)
{
    if (std::find(m_reads.begin(), m_reads.end(), read) == m_reads.end()) m_reads.push_back(read);
}

}  // namespace calc

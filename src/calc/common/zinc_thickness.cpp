/*
 * Picks sheet thicknesses, either by rule from the product size or by hand through a dialog.
 * Ticking `CheckBox55` disables the main window and shows the dialog; accepting copies the list
 * texts into hidden labels, and cancelling clears the tick. Calculators then ask
 * galvanisedThickness, which reads those labels while the box is ticked and falls back to the size
 * rule otherwise. The dialog is found by its class name through the workbench, so
 * installZincThickness has to run before anything here that uses it.
 */
#include "calc/common/zinc_thickness.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_controls.h"

#include "calc/common/calculation.h"
#include "calc/common/settings_texts.h"
#include "calc/common/workbench.h"
#include "util/error.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

double DefaultSheetThickness(double size)
{
    // The classes are compared after rounding, so a size slightly over a limit can stay in the
    // lower class: 500.5 rounds to the even 500 and gives 0.5, while 500.6 becomes 501 and gives
    // 0.7.
    const std::int64_t n = util::roundHalfEven(size);
    if (n <= 500) return 0.5;
    if (n <= 1000) return 0.7;
    return 1.0;
}

double StainlessThicknessForSize(const Workbench& w, const QString& kind, const QString& variant, double size)
{
    QString gridName;
    if (kind == u"k"_s) gridName = set::roundStainlessThickness.str();
    else if (kind == u"p"_s) gridName = set::rectStainlessThickness.str();
    else return 0;
    if (variant != u"s"_s && variant != u"n"_s) return 0;

    // An unknown kind or variant has returned by now, so the grid is looked up only for a valid
    // request.
    const forms::StringGrid& grid = w.grid(gridName);
    double t = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        // A row without its least size is not in use.
        if (grid.cell(0, r).isEmpty()) continue;
        // There is no break, so a later match replaces an earlier one. With rows 100–300 at 0.5
        // and 300–600 at 0.7, size 300 fits both and gets 0.7. The thickness cell is read only
        // when both bounds hold.
        if (settingCell(grid, 0, r) <= size && settingCell(grid, 1, r) >= size) t = settingCell(grid, 2, r);
    }
    if (variant == u"s"_s && t >= 0.8) t = 0.8;
    return t;
}

namespace {

// Positions in these lists are what ZincChoice stores, so reordering or inserting items changes
// what a stored position means. The lists also differ from each other: position 5 is 0,9 here but
// 0,8 in the spiral list.
const QStringList kFittingThicknesses = {u"0,45"_s, u"0,5"_s, u"0,55"_s, u"0,6"_s, u"0,7"_s,
                                         u"0,9"_s,  u"1"_s,   u"0,8"_s,  u"1,2"_s};
const QStringList kSpiralThicknesses = {u"0,45"_s, u"0,5"_s, u"0,55"_s, u"0,6"_s, u"0,7"_s,
                                        u"0,8"_s,  u"0,9"_s, u"1"_s,    u"1,1"_s, u"1,2"_s};
const QStringList kFlexibleThicknesses = {u"0,08"_s, u"0,12"_s, u"0,13"_s, u"0,15"_s};

// The lists and the labels that receive their texts, in the order "Принять" copies them.
constexpr std::pair<const char16_t*, const char16_t*> kListLabels[] = {
    {u"ComboBox1", u"Label1"}, {u"ComboBox2", u"sLabel2"}, {u"sComboBox1", u"sLabel3"}};
// Only the count is checked here. The order of the pairs must also match the order in which the
// constructor fills m_lists, because zincChoice pairs list and label by index.
static_assert(std::size(kListLabels) == ZincThicknessDialog::kLists);

}  // namespace

ZincThicknessDialog::ZincThicknessDialog(Workbench& main)
    : forms::Form(u"TOKBottomDlg1"_s, u"Выбор толщины оцинковки"_s), m_main(main)
{
    setGeometry({-1, -1, 470, 330});
    auto& info = add<forms::Memo>(u"Memo1"_s, nullptr);
    info.setLines({u"Выберите толщину оцинковки в списке и нажмите \"Принять\"."_s,
                   u"Нажмите \"Отменить\", чтобы толщина выбиралась автоматически."_s});
    info.setReadOnly(true);
    info.setGeometry({10, 10, 450, 60});
    auto& warning = add<forms::Label>(u"Label4"_s, nullptr);
    warning.setCaption(u"Применяется только для оцинковки!!!"_s);
    warning.setGeometry({10, 80, -1, -1});

    const auto addList = [this](const QString& name, const QString& caption, const QStringList& items,
                                forms::Geometry g) -> forms::ComboBox& {
        auto& list = add<forms::ComboBox>(name, nullptr);
        list.setCaption(caption);
        list.setItems(items);
        // Each list starts with an item chosen, so accepting an untouched dialog yields 0,45 for
        // the first two lists and 0,08 for the hidden third.
        list.setItemIndex(0);
        list.setGeometry(g);
        list.onKeyPress = [](QChar) -> std::optional<QChar> { return std::nullopt; };
        return list;
    };
    m_lists[0] = &addList(u"ComboBox1"_s,
                          u"Фасанина круглая, прямоугольная.\nВоздуховод прямоугольный.\nВоздуховод круглый прямошовный."_s,
                          kFittingThicknesses, {320, 115, 80, -1});
    m_lists[1] = &addList(u"ComboBox2"_s, u"Воздуховод круглый\nспирально-навивной"_s, kSpiralThicknesses, {320, 195, 80, -1});
    m_lists[2] = &addList(u"sComboBox1"_s, u"Воздуховоды гибкие"_s, kFlexibleThicknesses, {320, 235, 80, -1});
    m_lists[2]->setVisible(false);

    for (std::size_t i = 0; i < kLists; ++i) {
        const QString labelName = QString::fromUtf16(kListLabels[i].second);
        auto& result = add<forms::Label>(labelName, nullptr);
        // Until a choice is accepted or put back, the label holds its own name, not a thickness.
        result.setCaption(labelName);
        result.setVisible(false);
        m_received[i] = &result;
    }
    for (const QString& name : {u"RadioButton1"_s, u"RadioButton2"_s}) add<forms::RadioButton>(name, nullptr).setVisible(false);

    auto& cancel = add<forms::Button>(u"CancelBtn"_s, nullptr);
    cancel.setCaption(u"Отмена"_s);
    cancel.setGeometry({270, 285, 90, -1});
    cancel.onClick = [this] { CancelBtnClick(); };
    auto& ok = add<forms::Button>(u"OKBtn"_s, nullptr);
    ok.setCaption(u"Принять"_s);
    ok.setGeometry({370, 285, 90, -1});
    ok.onClick = [this] { OKBtnClick(); };
    onClose = [this] { FormClose(); };
}

void ZincThicknessDialog::OKBtnClick()
{
    for (const auto& [listName, labelName] : kListLabels) {
        const forms::ComboBox& list = combo(QString::fromUtf16(listName));
        // A list with nothing chosen switches manual thickness off but does not stop the loop: the
        // other labels still receive their texts, and this one keeps its old text.
        if (list.itemIndex() < 0 || list.text().isEmpty()) {
            m_main.check(u"CheckBox55"_s).setChecked(false);
        } else {
            label(QString::fromUtf16(labelName)).setCaption(list.text());
        }
    }
    m_main.setEnabled(true);
    setVisible(false);
}

void ZincThicknessDialog::CancelBtnClick()
{
    // CheckBox55Click disabled the main window, so each way out of the dialog must enable it
    // again. The labels are left alone; clearing the box is enough to return to the size rule.
    m_main.setEnabled(true);
    setVisible(false);
    m_main.check(u"CheckBox55"_s).setChecked(false);
}

void ZincThicknessDialog::FormClose()
{
    // Closing the window counts as cancelling; otherwise the main window would stay disabled.
    CancelBtnClick();
}

void CheckBox55Click(Workbench& w)
{
    forms::Label& suppress = zincDialog(w).label(u"sLabel3"_s);
    // The dialog opens only for a ticked box, so clearing the box from the dialog's own handlers
    // cannot reopen it.
    if (suppress.tag() == 0 && w.check(u"CheckBox55"_s).checked()) {
        w.setEnabled(false);
        zincDialog(w).setVisible(true);
    }
    // A nonzero Tag therefore holds back one click only, and whoever restores a row must set it
    // before each click to be ignored.
    suppress.setTag(0);
}

void installZincThickness(Workbench& w)
{
    // Both the dialog and the click handler keep a reference to the workbench, which must outlive
    // them.
    w.adoptWindow(std::make_unique<ZincThicknessDialog>(w));
    w.check(u"CheckBox55"_s).onClick = w.command([&w] { CheckBox55Click(w); });
}

ZincThicknessDialog& zincDialog(const Workbench& w)
{
    // The cast also rejects a plain form registered under the same class name.
    auto* dialog = dynamic_cast<ZincThicknessDialog*>(&w.window(u"TOKBottomDlg1"_s));
    if (!dialog) throw util::Error(u"Окно выбора толщины оцинковки не создано"_s);
    return *dialog;
}

int zincListPosition(const Workbench& w, ZincList list)
{
    // None is answered here because zincList throws for it.
    return list == ZincList::None ? -1 : zincList(w, list).itemIndex();
}

forms::ComboBox& zincList(const Workbench& w, ZincList list)
{
    switch (list) {
    case ZincList::Fittings: return zincDialog(w).combo(u"ComboBox1"_s);
    case ZincList::SpiralDuct: return zincDialog(w).combo(u"ComboBox2"_s);
    case ZincList::FlexibleDuct: return zincDialog(w).combo(u"sComboBox1"_s);
    case ZincList::None: break;
    }
    throw util::Error(u"Нет списка толщин оцинковки"_s);
}

QString zincListName()
{
    return u"Ввести толщину вручную для оцинковки"_s;
}

ZincChoice zincChoice(const Workbench& w)
{
    const ZincThicknessDialog& dialog = zincDialog(w);
    ZincChoice choice;
    for (std::size_t i = 0; i < ZincThicknessDialog::kLists; ++i) {
        // Position and label text are kept separately because they can differ: after a cancel the
        // list may stand on a new item while the label still holds the last accepted text.
        choice.positions[i] = dialog.list(i).itemIndex();
        choice.received[i] = dialog.received(i).caption();
    }
    return choice;
}

void setZincChoice(const Workbench& w, const ZincChoice& choice)
{
    // Most rows leave the choice as it was: only what changed is set.
    const ZincThicknessDialog& dialog = zincDialog(w);
    for (std::size_t i = 0; i < ZincThicknessDialog::kLists; ++i) {
        forms::ComboBox& list = dialog.list(i);
        if (list.itemIndex() != choice.positions[i]) list.setItemIndex(choice.positions[i]);
        forms::Label& label = dialog.received(i);
        if (label.caption() != choice.received[i]) label.setCaption(choice.received[i]);
    }
}

double galvanisedThickness(const Workbench& w, double size, ZincList list)
{
    if (!w.check(u"CheckBox55"_s).checked()) return DefaultSheetThickness(size);
    // From here the size plays no part: 800 gives 0.7 with the box clear, but the accepted text
    // decides once it is ticked.
    const QString label = list == ZincList::SpiralDuct ? u"sLabel2"_s : u"Label1"_s;
    return util::toFloat(zincDialog(w).label(label).caption());
}

void hideZincSwitch(Calculation& run)
{
    // Only the visibility changes, so a box left ticked still makes galvanisedThickness use the
    // manual value.
    run[set::manualZincThickness].setVisible(false);
}

void clearAndHideZincSwitch(Calculation& run)
{
    run[set::manualZincThickness].setChecked(false);
    hideZincSwitch(run);
}

}  // namespace calc

// The conical ending `sTabSheet15` "Конич. окончание": a stainless cone from the duct's D down to d,
// priced as a round transition (the standard one without a length, the non-standard one with it) and
// written as a product of its own.
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/transitions/controls.h"
#include "calc/transitions/transitions.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::transitions {

namespace col = estimate::col;

namespace {

// The ending's connection of its D end and the item of the round transitions' list it stands for.
struct EndingConnection {
    const char16_t* text;
    int transitionItem;
};
constexpr EndingConnection kConnections[] = {
    {u"Стандартный(Звезд.)", 0}, {u"Флан.(по умолчанию)", 1}, {u"Флан.(Полоса 30х4)", 2},
    {u"Флан.(Полоса 40х4)", 3},  {u"Флан.(Сталь 2 мм)", 4},   {u"Флан.(Сталь 3 мм)", 5},
    {u"Флан.(Нерж. 2 мм)", 6},   {u"Флан.(Оцин. 2 мм)", 7},   {u"Без соединения", 8},
    {u"Флан.(Оцин. 1 мм)", 12},  {u"Флан.(Сталь 4 мм)", 13},  {u"Флан.(Сталь 5 мм)", 14},
    {u"Флан.(Сталь 2,5 мм)", 15}, {u"Флан.(Нерж. 1 мм)", 16}, {u"Флан.(Нерж. 3 мм)", 17},
    {u"Флан.(Нерж. 1,2 мм)", 18}, {u"Флан.(Уголок 32x32)", 19}, {u"Флан.(Уголок 40x40)", 20},
    {u"Флан.(Уголок 45x45)", 21}, {u"Флан.(Уголок 25x25)", 22},
};
constexpr auto kConnectionItems = itemTexts(kConnections);
constexpr const char16_t* kMaterials[] = {u"-------------", u"Нерж.(Авто.)", u"-------------", u"Нерж. 0,5",
                                          u"Нерж. 0,8",     u"Нерж. 1",      u"Нерж. 1,2",     u"Нерж. 1,5",
                                          u"Нерж. 2",       u"Нерж. 3"};
constexpr int kAutoStainless = 1;  // "Нерж.(Авто.)"
constexpr const char16_t* kThicknesses[] = {u"0,45", u"0,5", u"0,55", u"0,6", u"0,7", u"0,9", u"1"};

constexpr ControlDecl kControls[] = {
    edit(sEdit83, u"Диаметр D, мм", u"250", {Keys::Size, {sEdit84}}, {150, 6, 90, -1}),
    edit(sEdit84, u"Диаметр d, мм", u"160", {Keys::Size, {sEdit85, sEdit86}}, {150, 30, 90, -1}),
    namedInMessages(u"Длина, мм", checkBox(sCheckBox133, u"", {20, 56, 20, -1})),
    disabled(label(sLabel522, u"Длина, мм", {44, 56, 100, -1})),
    disabled(edit(sEdit85, u"", u"150", {Keys::Size, {sEdit86}}, {150, 54, 90, -1})),
    edit(sEdit86, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit87}}, {150, 78, 90, -1}),
    edit(sEdit87, u"Скидка, %", u"", {Keys::Discount, {sButton11}}, {150, 102, 90, -1}),
    list(sComboBox111, u"Вид соединения D", kConnectionItems, 8, {Keys::Locked, {}}, {150, 126, 170, -1}),
    hidden(disabled(list(sComboBox82, u"Материал", kMaterials, 1, {Keys::List, {sEdit87}}, {150, 150, 150, -1}))),
    hidden(namedInMessages(u"Толщина вручную", checkBox(sCheckBox134, u"", {20, 206, 20, -1}))),
    hidden(disabled(label(sLabel526, u"Толщина, мм", {44, 206, 100, -1}))),
    hidden(disabled(namedInMessages(u"Толщина, мм", list(sComboBox83, u"", kThicknesses, 1, {Keys::Locked, {}}, {150, 198, 90, -1})))),
    button(sButton11, u"Расчет", {150, 174, 90, -1}),
    label(LabelName{u"sLabelKonL"}, u"Длина изделия без ниппеля.", {250, 56, 200, -1}),
    image(sImageKon, u"konichokon.jpg", {470, 6, 260, 150}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit83},
    {56, Field::Text, sEdit84},
    {57, Field::Checked, sCheckBox133},
    {58, Field::Text, sEdit85},
    {59, Field::Text, sEdit86, Mark::Quantity},
    {60, Field::ItemIndex, sComboBox82},
    {61, Field::Text, sEdit87, Mark::Discount},
    {62, Field::Checked, sCheckBox134},
    {63, Field::ItemIndex, sComboBox83},
    {64, Field::ItemIndex, sComboBox111},
};

// Every run for the user leaves the length and the manual thickness off, so that the next starts
// without them.
void finishConicalEnding(Calculation& run)
{
    run[sCheckBox133].setChecked(false);
    run[sCheckBox134].setChecked(false);
    for (const QString& name : {sEdit85.str(), sLabel522.str(), sComboBox83.str(), sLabel526.str()}) {
        run.form().control(name).setEnabled(false);
    }
    hideZincSwitch(run);
}

// The end's label in the ending's name, by the flange row's material code: both galvanised flanges
// carry the galvanised sheet's code, so the 1 mm one reads as "ф(о2)" here; an unknown code none.
QString endName(const EndingConnection& c, const RoundEnds& ends)
{
    if (c.transitionItem == 0) return u"со зв."_s;
    if (c.transitionItem == 8) return u"без соед."_s;
    const QString& label = ends.labels[0];
    if (label == u"ф(о1)"_s) return u"ф(о2)"_s;
    return label == u"-"_s ? QString() : label;
}

void setItem(Calculation& run, const char16_t* list, int item)
{
    run.form().combo(QString::fromUtf16(list)).setItemIndex(item);
}

void setText(Calculation& run, const char16_t* edit, const QString& text)
{
    run.form().edit(QString::fromUtf16(edit)).setText(text);
}

}  // namespace

const ProductTab kConicalEndingTab{u"sTabSheet15", u"sPanel32", kControls};
const Snapshot kConicalEndingSnapshot{kSnapshotEntries, {ZincList::Fittings, 65, 67}};
const CalculatorDecl kConicalEnding{
    .button = sButton11,
    .firstInput = sEdit83,
    .snapshot = &kConicalEndingSnapshot,
    .calculate = sButton11Click,
    .productId = u"64",
    .productType = kConicalEndingCode,
    .picture = u"konichokon.jpg",
    .finish = finishConicalEnding,
};
const RestoreDecl kConicalEndingRestore{.tab = &kConicalEndingTab, .calculator = &kConicalEnding};

void sCheckBox133Click(Workbench& w)
{
    const bool on = w.check(sCheckBox133.str()).checked();
    for (const QString& name : {sEdit85.str(), sLabel522.str(), sComboBox82.str()}) w.control(name).setEnabled(on);
}

namespace {

void enableThicknessList(Workbench& w, bool on)
{
    for (const QString& name : {sComboBox83.str(), sLabel526.str()}) w.control(name).setEnabled(on);
}

}  // namespace

void sCheckBox134Click(Workbench& w)
{
    auto& box = sCheckBox134.in(w);
    if (sComboBox82.in(w).itemIndex() == kAutoStainless) box.setChecked(false);
    enableThicknessList(w, box.checked());
}

void sComboBox82Change(Workbench& w)
{
    const int item = sComboBox82.in(w).itemIndex();
    if (item != kAutoStainless && item != kAutoStainless + 1) return;
    sCheckBox134.in(w).setChecked(false);
    enableThicknessList(w, false);
}

void sButton11Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox111);
    const bool withLength = run.checked(sCheckBox133);
    if (run.text(sEdit83).isEmpty() || run.text(sEdit84).isEmpty() || run.text(sEdit86).isEmpty() || item < 0
        || (withLength && run.text(sEdit85).isEmpty())) {
        run.refuse(u"Не все данные."_s);
    }
    const EndingConnection& c = kConnections[item];
    const double big = run.number(sEdit83), small = run.number(sEdit84);
    double length = withLength ? run.number(sEdit85) : 0;
    if (run.limitsOn()) {
        if (big < 60) run.refuse(u"Минимальный диаметр D=60 мм."_s);
        if (big > 3000) run.refuse(u"Максимальный диаметр D="_s + u"3000"_s + u" мм."_s);
        if (small < 60) run.refuse(u"Минимальный диаметр d=60 мм."_s);
        if (small > 3000) run.refuse(u"Максимальный диаметр d="_s + u"3000"_s + u" мм."_s);
        if (big <= small) run.refuse(u"Уменьшите диаметр d."_s);
    }
    const auto least = util::roundHalfEven(1.5 * (big - small));
    if (withLength && run.limitsOn()) {
        const double minimum = static_cast<double>(std::max<decltype(least)>(least, 50));
        if (length < minimum) run.refuse(u"Минимальная длина L="_s + util::genText(minimum) + u" мм."_s);
        if (length > minimum
            && run.askYesNo(u"Рекомендуемая длина L="_s + util::genText(minimum)
                          + u" мм.\nYes - принять рекомендуемую\nNo - оставить свою"_s)) {
            run[sEdit85].setText(QString::number(util::truncatedInt(minimum)));
            length = minimum;
        }
    }
    if (run.limitsOn()) checkRoundConnection(run, roundTransitionConnection(c.transitionItem), 0, big);

    // The round transition prices it in this run, without its own ban and limits: a refusal there
    // ends this run with its message, and only the row this run writes is ever rewritten.
    RoundEnds ends;
    ConicalCall call{u"Конич. окончание", std::nullopt, &ends};
    if (run.checked(sCheckBox134)) call.thickness = run.number(sComboBox83);
    const QString quantity = run.text(sEdit86), discount = run.text(sEdit87);
    const bool standard = !withLength && least != 0;
    const KeptTab kept(run, standard ? kRoundTransition : kRoundTransitionNs);
    if (standard) {
        run.form().radio(u"RadioButton1"_s).setChecked(true);
        setItem(run, u"sComboBox72", 0);
        run.form().combo(u"ComboBox14"_s).setText(run.text(sEdit83));
        run.form().combo(u"ComboBox15"_s).setText(run.text(sEdit84));
        setText(run, u"LabeledEdit22", quantity);
        setItem(run, u"ComboBox16", 1);
        setText(run, u"Edit13", discount);
        setItem(run, u"sComboBox107", c.transitionItem);
        setItem(run, u"sComboBox108", 0);
        priceStandardRoundTransition(run, call);
    } else {
        run.form().radio(u"RadioButton2"_s).setChecked(true);
        setItem(run, u"sComboBox73", 0);
        setText(run, u"LabeledEdit23", run.text(sEdit83));
        setText(run, u"LabeledEdit24", run.text(sEdit84));
        setText(run, u"LabeledEdit25", util::genText(length));
        setText(run, u"LabeledEdit26", quantity);
        setItem(run, u"ComboBox17", 1);
        setText(run, u"Edit14", discount);
        setItem(run, u"sComboBox109", c.transitionItem);
        setItem(run, u"sComboBox110", 0);
        priceNsRoundTransition(run, call);
    }
    Row& row = run.mainRow();
    row.set(col::Name, u"Конич. оконч. "_s + endName(c, ends));
    row.set(col::Picture, u"konichokon.jpg"_s);
}

}  // namespace calc::transitions

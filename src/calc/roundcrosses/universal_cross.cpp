// The universal cross tab `sTabSheet44` "Крестовина универсальная": the chosen kinds of base and
// branches name the size inputs, switch the fifth size and the angles, refill the connection lists
// and show the sketch of the combination. It prices nothing.
#include "calc/common/product_tab.h"
#include "calc/common/workbench.h"
#include "calc/roundcrosses/controls.h"
#include "calc/roundcrosses/roundcrosses.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace calc::roundcrosses {

namespace {

// apply selects item 0 of this list or of kRectEnds at each refill, so the first entry is the
// connection a newly chosen cross starts with. The two lists hold 14 and 8 items in different
// orders, so an index carried over from one shape could mean another connection or point past the
// end.
constexpr const char16_t* kRoundEnds[] = {
    u"Стандартный(Звезд.)", u"Флан.(по умолчанию)", u"Флан.(Полоса 30х4)", u"Флан.(Полоса 40х4)",
    u"Флан.(Сталь 2 мм)",   u"Флан.(Сталь 3 мм)",   u"Флан.(Нерж. 2 мм)",  u"Флан.(Оцин. 2 мм)",
    u"Заглушка",            u"Конденсатоотвод",     u"Без соединения",     u"Рез. уплотнитель",
    u"Отбортовка",          u"Флан.(Оцин. 1 мм)"};
constexpr const char16_t* kRectEnds[] = {u"Шинка(по умолч.)", u"Без соедин.", u"Отбортовка",   u"Фланец",
                                         u"Шина 20 оц.",      u"Шина 30 оц.", u"Шина 20 нер.", u"Заглушка"};
constexpr const char16_t* kMaterials[] = {
    u"Оцинковка",    u"Нерж.(Авто.)", u"Сталь 2 мм",   u"Сталь 2,5 мм", u"Сталь 0,7 мм", u"Сталь 0,8 мм", u"Сталь 1 мм",
    u"Сталь 1,5 мм", u"Сталь 3 мм",   u"Сталь 4 мм",   u"Сталь 5 мм",   u"Сталь 6 мм",   u"Нерж. 0,5 мм", u"Нерж. 1 мм",
    u"Нерж. 1,2 мм", u"Нерж. 1,5 мм", u"Нерж. 2 мм",   u"Нерж. 0,8 мм", u"Сталь 1,2 мм"};
constexpr const char16_t* kBases[] = {u"Круглое", u"Прямоугольное"};
// Under a round base the position here is itself the index into kCombinations, 0 to 2, so
// reordering the texts means reordering the first three entries there.
constexpr const char16_t* kRoundBaseBranches3[] = {u"Круглая прямая", u"Круглая под углом", u"Прямоугольная прямая"};
// Here the position picks a row of kRectCombinations. The first two texts equal those under a
// round base but lead elsewhere: position 0 is combination 0 there and combination 3 or 4 here.
constexpr const char16_t* kRectBaseBranches3[] = {u"Круглая прямая", u"Круглая под углом", u"Прямоугольная под углом"};
constexpr const char16_t* kRectStraight[] = {u"Прямоугольная прямая"};
// Branch 2's kinds under a rectangular base, by branch 3's position.
constexpr const char16_t* kBranches2AfterRound[] = {u"Круглая прямая", u"Прямоугольная прямая"};
// The one branch 2 list with three kinds, and so the one row of kRectCombinations without a -1.
constexpr const char16_t* kBranches2AfterAngled[] = {u"Круглая прямая", u"Круглая под углом", u"Прямоугольная прямая"};
constexpr const char16_t* kBranches2AfterRect[] = {u"Круглая прямая", u"Круглая под углом"};

// One combination: the names of the five sizes, whether size 5 and the angles are typed, the shape of
// ends 2 and 3 (ends 1 and 4 take the base's), the sketch.
struct Combination {
    // Caption letters for sEdit290 to sEdit294 in that order. The inputs stay and their meaning
    // moves: sEdit291 is A in combination 0, K in 2 and B in 3.
    std::array<const char16_t*, 5> sizes;
    // size5 governs sEdit294 alone. Where it is false the input still gets its caption M but is
    // disabled.
    bool size5, u2, u3;
    bool end2Round, end3Round;
    const char16_t* picture;
};
// Entries 0 to 2 belong to the round base, 3 to 9 to the rectangular one. Entry 7 reads: size 5
// (D3) typed, u2 off, u3 on, end 2 rectangular, end 3 round.
constexpr Combination kCombinations[10] = {
    {{u"D", u"A", u"B", u"D3", u"M"}, false, false, false, false, true, u"101011.gif"},
    {{u"D", u"A", u"B", u"D3", u"M"}, false, false, true, false, true, u"1010111.gif"},
    {{u"D", u"K", u"M", u"A", u"B"}, true, false, false, false, false, u"101111.gif"},
    {{u"A", u"B", u"D2", u"D3", u"M"}, false, false, false, true, true, u"111010.gif"},
    {{u"A", u"B", u"C", u"D", u"D3"}, true, false, false, false, true, u"111011.gif"},
    {{u"A", u"B", u"D2", u"D3", u"M"}, false, false, true, true, true, u"1110110.gif"},
    {{u"A", u"B", u"D2", u"D3", u"M"}, false, true, true, true, true, u"11101101.gif"},
    {{u"A", u"B", u"C", u"D", u"D3"}, true, false, true, false, true, u"1110111.gif"},
    {{u"A", u"B", u"D2", u"C", u"D"}, true, false, true, true, false, u"1111110.gif"},
    {{u"A", u"B", u"D2", u"C", u"D"}, true, true, true, true, false, u"11111101.gif"},
};
// The combination of a rectangular base by the positions of branch 3 and branch 2 (-1: none).
constexpr int kRectCombinations[3][3] = {{3, 4, -1}, {5, 6, 7}, {8, 9, -1}};

constexpr KeyRule kNoKeys{Keys::Locked, {}};
// The starting choices (round base, branch 3 at position 2, branch 2 at 0) are combination 2,
// hence the round ends 1 and 4, the rectangular ends 2 and 3, both angles disabled and its sketch.
// Where the next input can be disabled, the key rule names further ones after it, up to one that
// is enabled.
const ControlDecl kControls[] = {
    disabled(edit(sEdit301, u"Введите u2, мм", u"45", {Keys::SizeAnyEnter, {sEdit302, sEdit290}}, {122, 4, 70, -1})),
    disabled(edit(sEdit302, u"Введите u3, мм", u"45", {Keys::Size, {sEdit290}}, {122, 29, 70, -1})),
    edit(sEdit290, u"Введите D, мм", u"400", {Keys::Size, {sEdit291}}, {122, 54, 70, -1}),
    edit(sEdit291, u"Введите A, мм", u"200", {Keys::Size, {sEdit292}}, {122, 79, 70, -1}),
    edit(sEdit292, u"Введите B, мм", u"200", {Keys::Size, {sEdit293}}, {122, 104, 70, -1}),
    edit(sEdit293, u"Введите K, мм", u"200", {Keys::SizeAnyEnter, {sEdit294, sEdit298, sEdit299, sEdit300, sEdit296}},
         {122, 129, 70, -1}),
    edit(sEdit294, u"Введите M, мм", u"200", {Keys::SizeAnyEnter, {sEdit298, sEdit299, sEdit300, sEdit296}},
         {122, 154, 70, -1}),
    checkBox(sCheckBox29, u"", {228, 4, 20, -1}),
    disabled(edit(sEdit298, u"L, мм", u"500", {Keys::SizeAnyEnter, {sEdit299, sEdit300, sEdit296}}, {306, 4, 60, -1})),
    checkBox(sCheckBox30, u"", {228, 29, 20, -1}),
    disabled(edit(sEdit299, u"H2, мм", u"100", {Keys::SizeAnyEnter, {sEdit300, sEdit296}}, {306, 29, 60, -1})),
    checkBox(sCheckBox31, u"", {228, 54, 20, -1}),
    disabled(edit(sEdit300, u"H3, мм", u"100", {Keys::Size, {sEdit296}}, {306, 54, 60, -1})),
    edit(sEdit296, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox218}}, {306, 79, 60, -1}),
    list(sComboBox218, u"Материал", kMaterials, 0, {Keys::List, {sEdit297}}, {306, 104, 130, -1}),
    edit(sEdit297, u"Скидка, %", u"", {Keys::DigitsAnyEnter, {sButton44}}, {306, 129, 60, -1}),
    // The connection lists take the two rows under the inputs, wide enough for "Стандартный(Звезд.)".
    list(sComboBox219, u"Вид соединения 1", kRoundEnds, 0, kNoKeys, {122, 184, 170, -1}),
    list(sComboBox220, u"Вид соединения 2", kRectEnds, 0, kNoKeys, {122, 209, 170, -1}),
    list(sComboBox222, u"Вид соединения 3", kRectEnds, 0, kNoKeys, {421, 184, 170, -1}),
    list(sComboBox221, u"Вид соединения 4", kRoundEnds, 0, kNoKeys, {421, 209, 170, -1}),
    button(sButton44, u"Расчет", {306, 154, 90, -1}),
    image(Image78, u"101111.gif", {600, 108, 172, 160}),
    label(LabelName{u"sGroupBox19"}, u"Выберите вид крестовины", {560, 4, 170, -1}),
    list(sComboBox223, u"Основание крестовины", kBases, 0, kNoKeys, {554, 29, 178, -1}),
    list(sComboBox224, u"Врезка 3 крестовины", kRoundBaseBranches3, 2, kNoKeys, {554, 54, 178, -1}),
    list(sComboBox225, u"Врезка 2 крестовины", kRectStraight, 0, kNoKeys, {554, 79, 178, -1}),
};

// The items go in before the index, because the index counts in the new list. It must lie inside
// that list.
void fill(forms::ComboBox& list, std::span<const char16_t* const> items, int chosen)
{
    QStringList texts;
    for (const char16_t* item : items) texts << QString::fromUtf16(item);
    list.setItems(texts);
    list.setItemIndex(chosen);
}

// A sketch that is not on disk is replaced by nopic.gif, so the image does not keep the sketch of
// the previous combination.
void showPicture(Workbench& w, const char16_t* file)
{
    QString path = w.dataPath(u"Data\\Pict\\"_s + QString::fromUtf16(file));
    if (!QFileInfo::exists(path)) path = w.dataPath(u"Data\\Pict\\nopic.gif"_s);
    Image78.in(w).setPictureFile(path);
}

// Brings everything that depends on the combination in line with it, but leaves the three kind
// lists alone; the handlers refill those first. roundBase has to match the number: true for 0 to
// 2, false from 3 on.
void apply(Workbench& w, int number, bool roundBase)
{
    const Combination& c = kCombinations[number];
    sEdit301.in(w).setEnabled(c.u2);
    sEdit302.in(w).setEnabled(c.u3);
    const EditName sizeEdits[5] = {sEdit290, sEdit291, sEdit292, sEdit293, sEdit294};
    for (std::size_t i = 0; i < 5; ++i) {
        auto& e = sizeEdits[i].in(w);
        e.setCaption(u"Введите "_s + QString::fromUtf16(c.sizes[i]) + u", мм"_s);
        // The first four sizes are typed in every combination; i = 4 is sEdit294, which follows
        // size5.
        e.setEnabled(i < 4 || c.size5);
    }
    // Every list is refilled, so each connection starts again at its first item.
    const auto ends = [](bool round) { return round ? std::span<const char16_t* const>(kRoundEnds) : kRectEnds; };
    fill(sComboBox219.in(w), ends(roundBase), 0);
    fill(sComboBox220.in(w), ends(c.end2Round), 0);
    fill(sComboBox222.in(w), ends(c.end3Round), 0);
    fill(sComboBox221.in(w), ends(roundBase), 0);
    showPicture(w, c.picture);
}

}  // namespace

const ProductTab kUniversalCrossTab{u"sTabSheet44", u"sPanelUniversal", kControls};

// A new base resets both branch lists, since their texts and positions mean something else under
// the other base. Round restarts at combination 2, rectangular at 3, matching the positions chosen
// here. No selection (-1) changes nothing.
void sComboBox223Change(Workbench& w)
{
    switch (sComboBox223.in(w).itemIndex()) {
    case 0:
        fill(sComboBox224.in(w), kRoundBaseBranches3, 2);
        fill(sComboBox225.in(w), kRectStraight, 0);
        apply(w, 2, true);
        break;
    case 1:
        fill(sComboBox224.in(w), kRectBaseBranches3, 0);
        fill(sComboBox225.in(w), kBranches2AfterRound, 0);
        apply(w, 3, false);
        break;
    default: break;
    }
}

void sComboBox224Change(Workbench& w)
{
    const int base = sComboBox223.in(w).itemIndex(), branch3 = sComboBox224.in(w).itemIndex();
    // branch3 indexes arrays of three below, so an empty selection or a larger position must leave
    // here.
    if (base < 0 || branch3 < 0 || branch3 > 2) return;
    if (base == 0) {
        fill(sComboBox225.in(w), kRectStraight, 0);
        apply(w, branch3, true);
        return;
    }
    // Indexed by branch 3's position, like the rows of kRectCombinations. Branch 2 restarts at its
    // first kind, so column 0 is the matching combination: branch 3 at position 1 gives 5.
    const std::span<const char16_t* const> branches2[3] = {kBranches2AfterRound, kBranches2AfterAngled, kBranches2AfterRect};
    fill(sComboBox225.in(w), branches2[branch3], 0);
    apply(w, kRectCombinations[branch3][0], false);
}

void sComboBox225Change(Workbench& w)
{
    const int base = sComboBox223.in(w).itemIndex(), branch3 = sComboBox224.in(w).itemIndex(),
              branch2 = sComboBox225.in(w).itemIndex();
    // The upper bounds are those of kRectCombinations, three rows of three columns.
    if (base < 0 || branch3 < 0 || branch3 > 2 || branch2 < 0 || branch2 > 2) return;
    // Under a round base only the sketch follows.
    if (base == 0) {
        if (branch2 == 0) showPicture(w, kCombinations[branch3].picture);
        return;
    }
    // Branch 3 at 1 and branch 2 at 2 give combination 7. A -1 marks a position that the shorter
    // lists do not have. The branch 2 list is not refilled on this path, so the user's choice
    // stands.
    const int number = kRectCombinations[branch3][branch2];
    if (number >= 0) apply(w, number, false);
}

void installUniversalCross(Workbench& w)
{
    buildProductTab(w, kUniversalCrossTab);
    // The handlers keep a reference to the workbench, which therefore has to outlive the controls
    // that hold them.
    sComboBox223.in(w).onChange = [&w] { sComboBox223Change(w); };
    sComboBox224.in(w).onChange = [&w] { sComboBox224Change(w); };
    sComboBox225.in(w).onChange = [&w] { sComboBox225Change(w); };
    for (auto [box, length] : {std::pair{sCheckBox29, sEdit298}, std::pair{sCheckBox30, sEdit299},
                               std::pair{sCheckBox31, sEdit300}}) {
        // b and e are references to the controls themselves, so the click handler remains valid
        // after the loop's own variables are gone. Each box switches the length input on its row:
        // L, H2 or H3.
        auto& b = box.in(w);
        auto& e = length.in(w);
        b.onClick = [&b, &e] { e.setEnabled(b.checked()); };
    }
    // It prices nothing.
    sButton44.in(w).onClick = [] {};
}

}  // namespace calc::roundcrosses

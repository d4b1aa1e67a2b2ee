#include "app/product_tree.h"

#include "app/main_window.h"
#include "app/shell.h"
#include "forms/status_bar.h"
#include "forms/tree_view.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

using Z = ZincSwitch;
using P = NodePreparation;

constexpr TreeLeaf kLeaves[] = {
    {u"Адаптеры > Круглый > С врезкой > Круглой", u"sTabSheet39", 61, Z::Shown, P::RoundAdapterRoundSpigot},
    {u"Адаптеры > Круглый > С врезкой > Прямоугольной", u"sTabSheet71", 89, Z::Shown, P::None},
    {u"Адаптеры > Круглый > С отверстием", u"sTabSheet73", 91, Z::Shown, P::None},
    {u"Адаптеры > Прямоугольный > С врезкой > Круглой", u"sTabSheet38", 60, Z::Shown, P::RectAdapterRoundSpigot},
    {u"Адаптеры > Прямоугольный > С врезкой > Прямоугольной", u"sTabSheet49", 71, Z::Shown, P::RectAdapterRectSpigot},
    {u"Адаптеры > Прямоугольный > С отверстием", u"sTabSheet72", 90, Z::Shown, P::None},
    {u"Воздуховоды > Круглые", u"TabSheet5", 1, Z::Shown, P::None},
    {u"Воздуховоды > Прямоугольные", u"TabSheet14", 22, Z::Shown, P::None},
    {u"Врезки > Круг. в диаметр", u"TabSheet23", 25, Z::Shown, P::None},
    {u"Врезки > Круг. прямая", u"TabSheet13", 7, Z::Shown, P::None},
    {u"Врезки > Прямоуг. в диаметр", u"TabSheet1", 18, Z::Shown, P::None},
    {u"Врезки > Прямоуг. прямая", u"TabSheet4", 17, Z::Shown, P::None},
    {u"Отводы > Круглые", u"TabSheet10", 21, Z::Shown, P::None},
    {u"Отводы > Прямоугольные", u"TabSheet2", 0, Z::Shown, P::None},
    {u"Переходы > Комбинированные", u"TabSheet8", 3, Z::Shown, P::None},
    {u"Переходы > Круглые", u"TabSheet7", 2, Z::Shown, P::None},
    {u"Переходы > Прямоугольные", u"TabSheet9", 4, Z::Shown, P::None},
    {u"Заглушки > Круглые", u"TabSheet19", 23, Z::Shown, P::None},
    {u"Заглушки > Прямоугольные", u"TabSheet11", 5, Z::Shown, P::None},
    {u"Тройники > Круглый", u"TabSheet15", 8, Z::Shown, P::None},
    {u"Тройники > Круглый с прям. врезкой", u"TabSheet16", 9, Z::Shown, P::None},
    {u"Тройники > Прямоуг. с круг. врезкой", u"TabSheet3", 19, Z::Shown, P::None},
    {u"Тройники > Прямоуг. с прям. врезкой", u"TabSheet18", 11, Z::Shown, P::None},
    {u"Тройники > Прямоугольный", u"TabSheet17", 10, Z::Shown, P::None},
    {u"Крестовины > Круглая Кр/Кр", u"TabSheet52", 41, Z::Shown, P::None},
    {u"Крестовины > Круглая Кр/Пр", u"sTabSheet45", 67, Z::Shown, P::None},
    {u"Крестовины > Круглая Пр/Пр", u"sTabSheet46", 68, Z::Shown, P::None},
    {u"Крестовины > Прямоугольная Кр/Кр", u"sTabSheet47", 69, Z::Shown, P::None},
    {u"Крестовины > Прямоугольная Кр/Пр", u"sTabSheet48", 70, Z::Shown, P::None},
    {u"Крестовины > Прямоугольная Пр/Кр", u"sTabSheet48", 70, Z::Shown, P::None},
    {u"Крестовины > Прямоугольная Пр/Пр", u"TabSheet51", 40, Z::Shown, P::None},
    {u"Утки > Круглые", u"TabSheet28", 27, Z::Shown, P::None},
    {u"Утки > Прямоугольные", u"TabSheet6", 20, Z::Shown, P::None},
    {u"Фланцы > Из шинки", u"sTabSheet18", 49, Z::UntickedAndHidden, P::None},
    {u"Фланцы > Круглый", u"TabSheet50", 39, Z::UntickedAndHidden, P::None},
    {u"Фланцы > Прямоугольный", u"sTabSheet74", 92, Z::UntickedAndHidden, P::None},
    {u"Шибера > Круглый", u"TabSheet22", 13, Z::Shown, P::None},
    {u"Шибера > Прямоугольный", u"TabSheet27", 26, Z::Shown, P::None},
    {u"Шумоглушители > Круглый", u"sTabSheet35", 59, Z::UntickedAndHidden, P::None},
    {u"Шумоглушители > Прямоугольный RSA", u"sTabSheet82", 96, Z::UntickedAndHidden, P::None},
    {u"Шумоглушители > Прямоугольный ГП", u"sTabSheet81", 95, Z::UntickedAndHidden, P::None},
    {u"Шумоглушители > Прямоугольный ГТП", u"sTabSheet83", 97, Z::UntickedAndHidden, P::None},
    {u"Шумоглушители > Прямоугольный ГТПи", u"sTabSheet91", 102, Z::UntickedAndHidden, P::None},
    {u"Дроссель-клапан > Круглый", u"TabSheet24", 14, Z::Shown, P::None},
    {u"Дроссель-клапан > Прямоугольный", u"TabSheet26", 16, Z::Shown, P::None},
    {u"Ниппель", u"TabSheet12", 6, Z::Shown, P::None},
    {u"Дефлектор", u"TabSheet25", 15, Z::Shown, P::None},
    {u"Узел прохода", u"sTabSheet90", 101, Z::UntickedAndHidden, P::None},
    {u"Жироуловитель", u"sTabSheet42", 64, Z::UntickedAndHidden, P::None},
    {u"Зонты > Вытяжные зонты", u"TabSheet42", 33, Z::Shown, P::None},
    {u"Зонты > Круглые", u"TabSheet20", 12, Z::Shown, P::None},
    {u"Зонты > Прямоугольные", u"TabSheet29", 28, Z::Shown, P::None},
    {u"Гибкие вставки > Круглая вставка", u"TabSheet49", 38, Z::UntickedAndHidden, P::None},
    {u"Гибкие вставки > Прямоугольная вставка", u"TabSheet53", 42, Z::UntickedAndHidden, P::None},
    {u"Дымоходы > Однослойные > Труба", u"sTabSheet62", 80, Z::UntickedAndHidden, P::None},
    {u"Дымоходы > Утепленные > Труба", u"sTabSheet60", 79, Z::UntickedAndHidden, P::None},
    {u"Утепленные изделия > Воздуховод", u"sTabSheet11", 44, Z::UntickedAndHidden, P::None},
    {u"Утепленные изделия > Отвод", u"sTabSheet13", 46, Z::UntickedAndHidden, P::None},
    {u"Утепленные изделия > Переход", u"sTabSheet14", 47, Z::UntickedAndHidden, P::None},
    {u"Утепленные изделия > Тройник", u"sTabSheet12", 45, Z::UntickedAndHidden, P::None},
    {u"Хомуты > Хомут под растяжку", u"sTabSheet32", 56, Z::UntickedAndHidden, P::None},
    {u"Хомуты > Хомут подвесной", u"sTabSheet33", 57, Z::UntickedAndHidden, P::None},
    {u"Хомуты > Хомут разборный", u"sTabSheet40", 62, Z::Shown, P::None},
    {u"Хомуты > Хомут стяжной", u"sTabSheet31", 55, Z::Shown, P::None},
    {u"Решетки > Круглая", u"TabSheet30", 29, Z::Shown, P::None},
    {u"Решетки > Прямоугольная", u"sTabSheet9", 43, Z::Shown, P::None},
    {u"Пластина/Лист > Круглая > Простая", u"sTabSheet63", 81, Z::UntickedAndHidden, P::None},
    {u"Пластина/Лист > Круглая > С врезкой > Круглой", u"sTabSheet69", 87, Z::Shown, P::None},
    {u"Пластина/Лист > Круглая > С врезкой > Прямоугольной", u"sTabSheet70", 88, Z::Shown, P::None},
    {u"Пластина/Лист > Круглая > С отверстием", u"sTabSheet64", 82, Z::UntickedAndHidden, P::None},
    {u"Пластина/Лист > Прямоугольная > Простая", u"sTabSheet65", 83, Z::UntickedAndHidden, P::None},
    {u"Пластина/Лист > Прямоугольная > С врезкой > Круглой", u"sTabSheet68", 86, Z::Shown, P::None},
    {u"Пластина/Лист > Прямоугольная > С врезкой > Прямоугольной", u"sTabSheet67", 85, Z::Shown, P::None},
    {u"Пластина/Лист > Прямоугольная > С отверстием", u"sTabSheet66", 84, Z::UntickedAndHidden, P::None},
    {u"Свободная форма", u"sTabSheet58", 78, Z::UntickedAndHidden, P::None},
    {u"Товары\\услуги", u"sTabSheet77", 94, Z::UntickedAndHidden, P::Goods},
    {u"Нестандартные изделия", u"sTabSheet77", 94, Z::UntickedAndHidden, P::NonStandard},
    {u"Торцевое обрамление", u"sTabSheet19", 50, Z::Shown, P::None},
    {u"Фартук", u"sTabSheet41", 63, Z::Shown, P::None},
    {u"Коническое окончание", u"sTabSheet15", 48, Z::UntickedAndHidden, P::None},
    {u"Конус", u"sTabSheet50", 72, Z::UntickedAndHidden, P::None},
};
static_assert(std::size(kLeaves) == 81);

// The adapter tabs with a spigot open as adapters: their kind check box ticked, the spigot length
// enabled and the kind lists on "Адаптер"; then the sketches are refreshed. Those controls belong
// to the adapter tabs and are set once the tabs have them.
struct AdapterPreparation {
    NodePreparation node;
    const char16_t* checkBox;
    const char16_t* edit;
    std::initializer_list<const char16_t*> combos;
};
const AdapterPreparation kAdapters[] = {
    {P::RoundAdapterRoundSpigot, u"sCheckBox21", u"sEdit277", {u"sComboBox214"}},
    {P::RectAdapterRoundSpigot, u"sCheckBox15", u"sEdit249", {u"sComboBox197", u"sComboBox196"}},
    {P::RectAdapterRectSpigot, u"sCheckBox45", u"sEdit355", {u"sComboBox249"}},
};

template <class T>
T* find(MainWindow& w, const char16_t* name)
{
    const QString n = QString::fromUtf16(name);
    return w.has(n) ? dynamic_cast<T*>(&w.control(n)) : nullptr;
}

void prepareAdapter(MainWindow& w, NodePreparation node)
{
    for (const AdapterPreparation& a : kAdapters) {
        if (a.node != node) continue;
        if (auto* box = find<forms::CheckBox>(w, a.checkBox)) box->setChecked(true);
        if (auto* edit = find<forms::Edit>(w, a.edit)) edit->setEnabled(true);
        for (const char16_t* combo : a.combos) {
            if (auto* c = find<forms::ComboBox>(w, combo)) c->setItemIndex(1);
        }
        w.button(u"sButton54"_s).click();
    }
}

}  // namespace

std::span<const TreeLeaf> treeLeaves()
{
    return kLeaves;
}

const TreeLeaf* treeLeaf(const QString& path)
{
    for (const TreeLeaf& leaf : kLeaves) {
        if (path == QStringView(leaf.path)) return &leaf;
    }
    return nullptr;
}

void buildProductTree(forms::TreeView& tree)
{
    for (const TreeLeaf& leaf : kLeaves) {
        const QStringList texts = QString::fromUtf16(leaf.path).split(u" > "_s);
        forms::TreeNode* parent = nullptr;
        for (int i = 0; i < texts.size(); ++i) {
            const bool last = i == texts.size() - 1;
            const auto& siblings = parent ? parent->children() : tree.topNodes();
            forms::TreeNode* node = nullptr;
            if (!last) {
                for (const auto& s : siblings) {
                    if (s->text() == texts[i] && s->page().isEmpty()) node = s.get();
                }
            }
            if (!node) node = &tree.addNode(parent, texts[i], last ? QString::fromUtf16(leaf.page) : QString());
            parent = node;
        }
    }
}

void TreeView1Change(MainWindow& w)
{
    const forms::TreeNode* node = productTree(w).selected();
    const TreeLeaf* leaf = node ? treeLeaf(node->path()) : nullptr;
    if (!leaf) return;  // a group node only unfolds
    switch (leaf->preparation) {
    case P::Goods:
    case P::NonStandard:
        // Without the goods database the goods nodes do nothing at all.
        if (!goodsConnected(w)) return;
        if (w.openGoodsPage) w.openGoodsPage(leaf->preparation == P::Goods ? 1 : 2);
        break;
    case P::None: break;
    default: prepareAdapter(w, leaf->preparation); break;
    }
    auto& page = w.tabSheet(QString::fromUtf16(leaf->page));
    w.pageControl(u"PageControl1"_s).setActivePage(&page);
    shellStatusBar(w).setPanelText(0, page.caption());
    auto& zinc = w.check(u"CheckBox55"_s);
    if (leaf->zinc == Z::Shown) {
        zinc.setVisible(true);
    } else {
        zinc.setChecked(false);
        zinc.setVisible(false);
    }
}

void markShownPage(MainWindow& w, int goodsKind)
{
    forms::TreeView& tree = productTree(w);
    const forms::TabSheet* page = w.pageControl(u"PageControl1"_s).activePage();
    const bool knownKind = goodsKind == 1 || goodsKind == 2;
    const auto opensShownPage = [&](const TreeLeaf& leaf) {
        if (!page || page->name() != QStringView(leaf.page)) return false;
        if (leaf.preparation == P::Goods) return !knownKind || goodsKind == 1;
        if (leaf.preparation == P::NonStandard) return !knownKind || goodsKind == 2;
        return true;
    };
    const forms::TreeNode* node = tree.selected();
    if (const TreeLeaf* marked = node ? treeLeaf(node->path()) : nullptr; marked && opensShownPage(*marked)) return;
    for (const TreeLeaf& leaf : kLeaves) {
        if (opensShownPage(leaf)) return tree.mark(tree.find(QString::fromUtf16(leaf.path)));
    }
    tree.mark(nullptr);
}

}  // namespace app

// The tabs of the grilles, end frame, inserts and semi-rigid ducts as the user meets them: reached
// from the product tree, their lists and defaults, and the keys.
#include "app/product_tree.h"
#include "calc/grilles/grille_fixture.h"
#include "forms/number_keys.h"
#include "forms/tree_view.h"

using namespace Qt::StringLiterals;
using GrilleTabs = CalcTest;

// Each path is looked up in the tree and selected as a user would, and the page control is read
// straight after, so the page switch has to happen within select().
TEST_F(GrilleTabs, ReachedFromTheProductTree)
{
    auto& tree = w().get<forms::TreeView>(u"TreeView1"_s);
    // A path joins the captions from the root down with " > ", so renaming any caption on it
    // breaks the lookup. The second value is the page's control name, not its title.
    const std::pair<const char*, const char*> nodes[] = {
        {"Решетки > Прямоугольная", "sTabSheet9"},
        {"Решетки > Круглая", "TabSheet30"},
        {"Торцевое обрамление", "sTabSheet19"},
        {"Гибкие вставки > Круглая вставка", "TabSheet49"},
        {"Гибкие вставки > Прямоугольная вставка", "TabSheet53"},
    };
    for (const auto& [path, page] : nodes) {
        forms::TreeNode* node = tree.find(QString::fromUtf8(path));
        // ASSERT rather than EXPECT, because select() is given this node next; a missing path ends
        // the test and is named in the output.
        ASSERT_NE(node, nullptr) << path;
        tree.select(node);
        // The five pages all differ, so a node that leaves the previous one's page open fails
        // here.
        EXPECT_EQ(w().pageControl(u"PageControl1"_s).activePage()->name(), nameOf(page));
    }
}

// Reads the tabs as they stand after SetUp, before any box is ticked or size typed.
TEST_F(GrilleTabs, ListsAndDefaults)
{
    struct Case {
        calc::ListName list;
        int count;
        const char* text;
        bool enabled;
    };
    // The count covers every item, separators too: item 3 of sComboBox48 is one. Tests that choose
    // by index rely on these positions. A list that starts disabled is one that a tick box
    // unlocks, as sCheckBox48 does for sComboBox48.
    const Case cases[] = {
        {grilles::sComboBox47, 16, "Оцинковка", true},        {grilles::sComboBox49, 6, "Без соединения", true},
        {grilles::sComboBox48, 19, "Шинка(по умолч.)", false}, {grilles::sComboBox216, 16, "Оцинковка", true},
        {grilles::sComboBox217, 19, "Без соединения", true},   {grilles::sComboBox85, 16, "Оцинковка", true},
        {grilles::sComboBox170, 3, "Без соединения", true},    {grilles::sComboBox92, 17, "Оцинковка", true},
        {grilles::sComboBox209, 2, "Без соединения", true},    {inserts::sComboBox11, 21, "Без соединения", true},
        {inserts::sComboBox9, 2, "150", false},               {inserts::sComboBox50, 6, "Шинка(по умолч.)", true},
        {inserts::sComboBox6, 2, "150", false},               {inserts::ComboBox49, 10, "60", true},
        {inserts::ComboBox51, 11, "124x60", true},            {inserts::ComboBox52, 2, "Оцинковка", true},
    };
    for (const Case& c : cases) {
        const auto& list = w().combo(nameOf(c.list));
        EXPECT_EQ(list.items().size(), c.count) << c.list;
        EXPECT_EQ(list.text(), QString::fromUtf8(c.text)) << c.list;
        EXPECT_EQ(list.enabled(), c.enabled) << c.list;
    }
    for (const auto edit : {grilles::sEdit25, grilles::sEdit26, grilles::sEdit27, grilles::sEdit281, grilles::sEdit282, grilles::sEdit92, inserts::sEdit1, inserts::sEdit2}) {
        EXPECT_EQ(w().edit(nameOf(edit)).text(), u"100"_s) << edit;
    }
    EXPECT_EQ(grilles::sEdit286.in(w()).text(), u"0"_s);
    EXPECT_EQ(inserts::sEdit18.in(w()).text(), u"315"_s);
    EXPECT_EQ(grilles::sEdit107.in(w()).text(), u"160"_s);
    EXPECT_EQ(inserts::LabeledEdit211.in(w()).text(), u"1000"_s);
    // These controls must exist on the form but stay hidden, since they are looked up by name and
    // then asked for their visibility.
    for (const AnyControl hiddenControl : std::initializer_list<AnyControl>{inserts::sComboBox8, inserts::sLabel364, inserts::sLabel390, grilles::Label2, grilles::sLabel230, inserts::Label107, inserts::Label109, grilles::sButton57}) {
        EXPECT_FALSE(w().control(nameOf(hiddenControl)).visible()) << hiddenControl;
    }
}

// Character 13 is Enter, which moves the focus on; `focused` holds the name of the control that
// received it.
TEST_F(GrilleTabs, Keys)
{
    auto& b = grilles::sEdit26.in(w());
    b.setText(u"100"_s);
    b.onKeyPress(QChar(13));
    EXPECT_EQ(focused, grilles::sEdit28.str());
    // The spigot length sEdit27 is disabled until this box is ticked. Enter from sEdit26 therefore
    // goes straight to the quantity at first, and stops at the length once the box is on.
    tick(grilles::sCheckBox48);
    b.onKeyPress(QChar(13));
    EXPECT_EQ(focused, grilles::sEdit27.str());
    // In an empty size field a leading zero is dropped just as a letter is: both give nullopt,
    // unlike the comma in the discount below, which gives kRefusedKey.
    b.setText(QString());
    EXPECT_EQ(b.onKeyPress(u'0'), std::nullopt);
    EXPECT_EQ(b.onKeyPress(u'x'), std::nullopt);

    auto& quantity = inserts::sEdit19.in(w());
    quantity.setText(u"5"_s);
    quantity.onKeyPress(QChar(13));
    EXPECT_EQ(focused, inserts::sEdit20.str());
    // The same detour as for the grille: with the box ticked, sComboBox9 comes before sEdit20.
    tick(inserts::sCheckBox10);
    quantity.onKeyPress(QChar(13));
    EXPECT_EQ(focused, inserts::sComboBox9.str());

    auto& discount = inserts::sEdit4.in(w());
    EXPECT_EQ(discount.onKeyPress(u','), forms::kRefusedKey);  // whole per cent, and the user is told
    EXPECT_EQ(discount.onKeyPress(u'-'), std::optional<QChar>(u'-'));

    tick(grilles::sCheckBox4);
    EXPECT_TRUE(grilles::sEdit189.in(w()).enabled());
    EXPECT_TRUE(w().control(grilles::sLabel774.str()).enabled());
    tick(inserts::sCheckBox8);
    EXPECT_TRUE(inserts::sComboBox6.in(w()).enabled());
}

// A connection list turns red while it names a connection and white for none; a list with no item
// chosen keeps its colour.
TEST_F(GrilleTabs, ConnectionListsColourTheirChoice)
{
    constexpr quint32 red = 0xFF0000, white = 0xFFFFFF;
    // The item that stands for no connection differs by list: item 1 in sComboBox49 and
    // sComboBox170, item 0 in sComboBox50 and sComboBox51.
    const std::tuple<calc::ListName, int, quint32> cases[] = {
        {grilles::sComboBox49, 0, red}, {grilles::sComboBox49, 1, white}, {grilles::sComboBox49, 2, red}, {grilles::sComboBox49, 5, red},
        {grilles::sComboBox170, 0, red}, {grilles::sComboBox170, 1, white}, {grilles::sComboBox170, 2, red},
        {inserts::sComboBox50, 0, white}, {inserts::sComboBox50, 3, red}, {inserts::sComboBox51, 4, red}, {inserts::sComboBox51, 0, white},
    };
    for (const auto& [name, item, colour] : cases) {
        forms::ComboBox& list = w().combo(nameOf(name));
        list.userSelect(item);
        // The colour is optional, so a list whose colour was never set fails even where white is
        // expected.
        EXPECT_EQ(list.color(), std::optional<quint32>(colour)) << name << " item " << item;
    }
    // This relies on the table above: the last case for sComboBox50 chose item 3 and left it red.
    // With index -1 the handler must leave that red alone, so reordering those cases to end on
    // item 0 would break the check.
    forms::ComboBox& list = inserts::sComboBox50.in(w());
    list.setItemIndex(-1);
    list.onChange();
    EXPECT_EQ(list.color(), std::optional<quint32>(red));
}

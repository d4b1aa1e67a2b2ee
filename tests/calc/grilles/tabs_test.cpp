// The tabs of the grilles, end frame, inserts and semi-rigid ducts as the user meets them: reached
// from the product tree, their lists and defaults, and the keys.
#include "app/product_tree.h"
#include "calc/grilles/grille_fixture.h"
#include "forms/tree_view.h"

using namespace Qt::StringLiterals;
using GrilleTabs = CalcTest;

TEST_F(GrilleTabs, ReachedFromTheProductTree)
{
    auto& tree = w().get<forms::TreeView>(u"TreeView1"_s);
    const std::pair<const char*, const char*> nodes[] = {
        {"Решетки > Прямоугольная", "sTabSheet9"},
        {"Решетки > Круглая", "TabSheet30"},
        {"Торцевое обрамление", "sTabSheet19"},
        {"Гибкие вставки > Круглая вставка", "TabSheet49"},
        {"Гибкие вставки > Прямоугольная вставка", "TabSheet53"},
    };
    for (const auto& [path, page] : nodes) {
        forms::TreeNode* node = tree.find(QString::fromUtf8(path));
        ASSERT_NE(node, nullptr) << path;
        tree.select(node);
        EXPECT_EQ(w().pageControl(u"PageControl1"_s).activePage()->name(), QLatin1String(page));
    }
}

TEST_F(GrilleTabs, ListsAndDefaults)
{
    struct Case {
        const char* list;
        int count;
        const char* text;
        bool enabled;
    };
    const Case cases[] = {
        {"sComboBox47", 16, "Оцинковка", true},        {"sComboBox49", 6, "Без соединения", true},
        {"sComboBox48", 19, "Шинка(по умолч.)", false}, {"sComboBox216", 16, "Оцинковка", true},
        {"sComboBox217", 19, "Без соединения", true},   {"sComboBox85", 16, "Оцинковка", true},
        {"sComboBox170", 3, "Без соединения", true},    {"sComboBox92", 17, "Оцинковка", true},
        {"sComboBox209", 2, "Без соединения", true},    {"sComboBox11", 21, "Без соединения", true},
        {"sComboBox9", 2, "150", false},               {"sComboBox50", 6, "Шинка(по умолч.)", true},
        {"sComboBox6", 2, "150", false},               {"ComboBox49", 10, "60", true},
        {"ComboBox51", 11, "124x60", true},            {"ComboBox52", 2, "Оцинковка", true},
    };
    for (const Case& c : cases) {
        const auto& list = w().combo(QLatin1String(c.list));
        EXPECT_EQ(list.items().size(), c.count) << c.list;
        EXPECT_EQ(list.text(), QString::fromUtf8(c.text)) << c.list;
        EXPECT_EQ(list.enabled(), c.enabled) << c.list;
    }
    for (const char* edit : {"sEdit25", "sEdit26", "sEdit27", "sEdit281", "sEdit282", "sEdit92", "sEdit1", "sEdit2"}) {
        EXPECT_EQ(w().edit(QLatin1String(edit)).text(), u"100"_s) << edit;
    }
    EXPECT_EQ(w().edit(u"sEdit286"_s).text(), u"0"_s);
    EXPECT_EQ(w().edit(u"sEdit18"_s).text(), u"315"_s);
    EXPECT_EQ(w().edit(u"sEdit107"_s).text(), u"160"_s);
    EXPECT_EQ(w().edit(u"LabeledEdit211"_s).text(), u"1000"_s);
    for (const char* hiddenControl : {"sComboBox8", "sLabel364", "sLabel390", "Label2", "sLabel230", "Label107", "Label109", "sButton57"}) {
        EXPECT_FALSE(w().control(QLatin1String(hiddenControl)).visible()) << hiddenControl;
    }
}

TEST_F(GrilleTabs, Keys)
{
    auto& b = w().edit(u"sEdit26"_s);
    b.setText(u"100"_s);
    b.onKeyPress(QChar(13));
    EXPECT_EQ(focused, u"sEdit28"_s);
    tick("sCheckBox48");
    b.onKeyPress(QChar(13));
    EXPECT_EQ(focused, u"sEdit27"_s);
    b.setText(QString());
    EXPECT_EQ(b.onKeyPress(u'0'), std::nullopt);
    EXPECT_EQ(b.onKeyPress(u'x'), std::nullopt);

    auto& quantity = w().edit(u"sEdit19"_s);
    quantity.setText(u"5"_s);
    quantity.onKeyPress(QChar(13));
    EXPECT_EQ(focused, u"sEdit20"_s);
    tick("sCheckBox10");
    quantity.onKeyPress(QChar(13));
    EXPECT_EQ(focused, u"sComboBox9"_s);

    auto& discount = w().edit(u"sEdit4"_s);
    EXPECT_EQ(discount.onKeyPress(u','), std::nullopt);
    EXPECT_EQ(discount.onKeyPress(u'-'), std::optional<QChar>(u'-'));

    tick("sCheckBox4");
    EXPECT_TRUE(w().edit(u"sEdit189"_s).enabled());
    EXPECT_TRUE(w().control(u"sLabel774"_s).enabled());
    tick("sCheckBox8");
    EXPECT_TRUE(w().combo(u"sComboBox6"_s).enabled());
}

// A connection list turns red while it names a connection and white for none; a list with no item
// chosen keeps its colour.
TEST_F(GrilleTabs, ConnectionListsColourTheirChoice)
{
    constexpr quint32 red = 0xFF0000, white = 0xFFFFFF;
    const std::tuple<const char*, int, quint32> cases[] = {
        {"sComboBox49", 0, red}, {"sComboBox49", 1, white}, {"sComboBox49", 2, red}, {"sComboBox49", 5, red},
        {"sComboBox170", 0, red}, {"sComboBox170", 1, white}, {"sComboBox170", 2, red},
        {"sComboBox50", 0, white}, {"sComboBox50", 3, red}, {"sComboBox51", 4, red}, {"sComboBox51", 0, white},
    };
    for (const auto& [name, item, colour] : cases) {
        forms::ComboBox& list = w().combo(QLatin1String(name));
        list.userSelect(item);
        EXPECT_EQ(list.color(), std::optional<quint32>(colour)) << name << " item " << item;
    }
    forms::ComboBox& list = w().combo(u"sComboBox50"_s);
    list.setItemIndex(-1);
    list.onChange();
    EXPECT_EQ(list.color(), std::optional<quint32>(red));
}

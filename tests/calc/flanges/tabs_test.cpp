// The three tabs as the user meets them: reached from the product tree, their lists and defaults,
// the input handlers and the keys.
#include "app/product_tree.h"
#include "calc/flanges/flange_fixture.h"
#include "calc/flanges/flanges.h"
#include "forms/tree_view.h"

using Tabs = CalcTest;

TEST_F(Tabs, ReachedFromTheProductTree)
{
    auto& tree = w().get<forms::TreeView>(QStringLiteral("TreeView1"));
    for (const auto& [path, page] : {std::pair{"Фланцы > Круглый", "TabSheet50"}, std::pair{"Фланцы > Прямоугольный", "sTabSheet74"},
                                     std::pair{"Фланцы > Из шинки", "sTabSheet18"}}) {
        forms::TreeNode* node = tree.find(QString::fromUtf8(path));
        ASSERT_NE(node, nullptr) << path;
        tree.select(node);
        EXPECT_EQ(w().pageControl(QStringLiteral("PageControl1")).activePage()->name(), QLatin1String(page));
    }
}

TEST_F(Tabs, ListsAndDefaults)
{
    const auto& round = w().combo(QStringLiteral("sComboBox7"));
    EXPECT_EQ(round.items().size(), 17);
    EXPECT_EQ(round.text(), QStringLiteral("Полоса 30х4"));
    EXPECT_FALSE(round.enabled());
    EXPECT_EQ(w().edit(QStringLiteral("sEdit13")).text(), QStringLiteral("315"));
    EXPECT_EQ(w().edit(QStringLiteral("sEdit596")).text(), QStringLiteral("30"));
    EXPECT_FALSE(w().edit(QStringLiteral("sEdit596")).enabled());
    const auto& rect = w().combo(QStringLiteral("sComboBox302"));
    EXPECT_EQ(rect.items().size(), 12);
    EXPECT_EQ(rect.text(), QStringLiteral("По умолчанию"));
    EXPECT_EQ(w().edit(QStringLiteral("sEdit597")).text(), QStringLiteral("25"));
    const auto& kind = w().combo(QStringLiteral("sComboBox84"));
    EXPECT_EQ(kind.items(), QStringList({QStringLiteral("Оцин.  №20"), QStringLiteral("Оцин.  №30"), QStringLiteral("Нерж. №20")}));
    EXPECT_FALSE(kind.enabled());
    for (const char* hiddenLabel : {"sLabel365", "sLabel1373", "TolUVoz", "FlanTag"}) {
        EXPECT_FALSE(w().label(QLatin1String(hiddenLabel)).visible()) << hiddenLabel;
    }
}

TEST_F(Tabs, CheckBoxesEnableTheirInputs)
{
    const std::tuple<const char*, const char*> pairs[] = {
        {"sCheckBox9", "sComboBox7"}, {"sCheckBox55", "sEdit596"}, {"sCheckBox56", "sEdit597"}, {"sCheckBox135", "sComboBox84"}};
    for (const auto& [box, input] : pairs) {
        tick(box);
        EXPECT_TRUE(w().control(QLatin1String(input)).enabled()) << box;
        tick(box, false);
        EXPECT_FALSE(w().control(QLatin1String(input)).enabled()) << box;
    }
}

TEST_F(Tabs, Keys)
{
    const auto type = [this](const char* edit, QChar c) { w().edit(QLatin1String(edit)).typeChar(c); };
    const auto text = [this](const char* edit) { return w().edit(QLatin1String(edit)).text().toStdString(); };
    const QChar enter{13};

    set("sEdit13", QString());
    type("sEdit13", u'0');  // no leading zero
    type("sEdit13", u'a');
    type("sEdit13", enter);  // empty: stays
    EXPECT_EQ(focused, QStringLiteral("sEdit13"));
    type("sEdit13", u'2');
    type("sEdit13", u'0');
    EXPECT_EQ(text("sEdit13"), "20");
    type("sEdit13", enter);
    EXPECT_EQ(focused, QStringLiteral("sEdit14"));

    set("sEdit14", QString());
    type("sEdit14", u'0');  // an empty quantity becomes one piece, not ten
    EXPECT_EQ(text("sEdit14"), "1");
    type("sEdit14", enter);  // the width and the material are disabled: on to the discount
    EXPECT_EQ(focused, QStringLiteral("sEdit17"));
    tick("sCheckBox9");
    type("sEdit14", enter);
    EXPECT_EQ(focused, QStringLiteral("sComboBox7"));

    type("sEdit17", u',');
    type("sEdit17", u'-');
    type("sEdit17", u'5');
    EXPECT_EQ(text("sEdit17"), "-5");
    type("sEdit17", enter);
    EXPECT_EQ(focused, QStringLiteral("sButton2"));

    auto& material = w().combo(QStringLiteral("sComboBox7"));
    EXPECT_FALSE(material.onKeyPress(u'a').has_value());
    material.onKeyPress(enter);
    EXPECT_EQ(focused, QStringLiteral("sEdit17"));

    set("sEdit525", QString());
    type("sEdit525", u'0');  // the sides of the rectangular flange take any digit
    EXPECT_EQ(text("sEdit525"), "0");
    type("sEdit526", enter);  // the width is disabled: on to the quantity
    EXPECT_EQ(focused, QStringLiteral("sEdit528"));

    type("sEdit90", enter);
    EXPECT_EQ(focused, QStringLiteral("sEdit91"));
    tick("sCheckBox135");
    type("sEdit90", enter);
    EXPECT_EQ(focused, QStringLiteral("sComboBox84"));
    auto& kind = w().combo(QStringLiteral("sComboBox84"));
    kind.setItemIndex(-1);
    kind.onKeyPress(enter);  // no text: stays
    EXPECT_EQ(focused, QStringLiteral("sComboBox84"));
    kind.setItemIndex(1);
    kind.onKeyPress(enter);
    EXPECT_EQ(focused, QStringLiteral("sEdit91"));
}

// Each snapshot names controls of its tab of the kind its columns hold, and marks the quantity and
// discount the article code leaves out.
TEST_F(Tabs, SnapshotsNameTheirTabsControls)
{
    using calc::Field;
    const std::tuple<const calc::Snapshot*, int, int> snapshots[] = {
        {&calc::flanges::kRoundFlangeSnapshot, 56, 60},
        {&calc::flanges::kRectFlangeSnapshot, 59, 61},
        {&calc::flanges::kBusBarFlangeSnapshot, 57, 60},
    };
    for (const auto& [snapshot, quantity, discount] : snapshots) {
        EXPECT_EQ(snapshot->quantityColumn(), quantity);
        EXPECT_EQ(snapshot->discountColumn(), discount);
        for (const calc::SnapshotEntry& e : snapshot->entries) {
            const QString name = QString::fromUtf16(e.control);
            ASSERT_TRUE(w().has(name)) << name.toStdString();
            const forms::Kind kind = w().control(name).kind();
            const bool fits = e.field == Field::Enabled
                              || (e.field == Field::Text && (kind == forms::Kind::Edit || kind == forms::Kind::ComboBox))
                              || (e.field == Field::Checked && kind == forms::Kind::CheckBox)
                              || (e.field == Field::ItemIndex && kind == forms::Kind::ComboBox);
            EXPECT_TRUE(fits) << e.column;
            EXPECT_TRUE(e.column >= 55 && e.column <= 83);
        }
    }
}

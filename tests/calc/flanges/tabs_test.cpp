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
        // Stops the test here, since select() below would otherwise be given the null node.
        ASSERT_NE(node, nullptr) << path;
        tree.select(node);
        EXPECT_EQ(w().pageControl(QStringLiteral("PageControl1")).activePage()->name(), nameOf(page));
    }
}

TEST_F(Tabs, ListsAndDefaults)
{
    // Nothing is set beforehand, so these are the values of a newly built window, before any input
    // handler has run.
    const auto& round = flanges::sComboBox7.in(w());
    EXPECT_EQ(round.items().size(), 17);
    EXPECT_EQ(round.text(), QStringLiteral("Полоса 30х4"));
    EXPECT_FALSE(round.enabled());
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), QStringLiteral("315"));
    EXPECT_EQ(flanges::sEdit596.in(w()).text(), QStringLiteral("30"));
    EXPECT_FALSE(flanges::sEdit596.in(w()).enabled());
    const auto& rect = flanges::sComboBox302.in(w());
    EXPECT_EQ(rect.items().size(), 12);
    EXPECT_EQ(rect.text(), QStringLiteral("По умолчанию"));
    EXPECT_EQ(flanges::sEdit597.in(w()).text(), QStringLiteral("25"));
    const auto& kind = flanges::sComboBox84.in(w());
    // The order matters as well as the texts: the kind is chosen and stored by item index, so
    // index 2 has to remain the stainless bar. Inserting an item before it would change what a
    // stored 2 means.
    EXPECT_EQ(kind.items(), QStringList({QStringLiteral("Оцин.  №20"), QStringLiteral("Оцин.  №30"), QStringLiteral("Нерж. №20")}));
    EXPECT_FALSE(kind.enabled());
    // These labels are not for the user. The tag of `TolUVoz`, for instance, is the flag under
    // which one calculator runs another, and it returns to 0 after the run.
    for (const QString& hiddenLabel :
         {flanges::sLabel365.str(), QStringLiteral("sLabel1373"), QStringLiteral("TolUVoz"), QStringLiteral("FlanTag")}) {
        EXPECT_FALSE(w().label(hiddenLabel).visible()) << hiddenLabel.toStdString();
    }
}

TEST_F(Tabs, CheckBoxesEnableTheirInputs)
{
    // Each box is paired with the one input it controls, an edit or a list.
    const std::tuple<calc::BoxName, AnyControl> pairs[] = {
        {flanges::sCheckBox9, flanges::sComboBox7}, {flanges::sCheckBox55, flanges::sEdit596}, {flanges::sCheckBox56, flanges::sEdit597}, {flanges::sCheckBox135, flanges::sComboBox84}};
    for (const auto& [box, input] : pairs) {
        tick(box);
        EXPECT_TRUE(w().control(nameOf(input)).enabled()) << box;
        // Unticking has to disable the input again; testing only the tick would miss a handler
        // that enables and never disables.
        tick(box, false);
        EXPECT_FALSE(w().control(nameOf(input)).enabled()) << box;
    }
}

TEST_F(Tabs, Keys)
{
    // Keys go in one character at a time, so that a handler can refuse or replace each of them.
    // The steps below build on each other: texts and ticks left by one are the starting point of
    // the next.
    const auto type = [this](calc::EditName edit, QChar c) { w().edit(nameOf(edit)).typeChar(c); };
    const auto text = [this](calc::EditName edit) { return w().edit(nameOf(edit)).text().toStdString(); };
    const QChar enter{13};

    set(flanges::sEdit13, QString());
    type(flanges::sEdit13, u'0');  // no leading zero
    type(flanges::sEdit13, u'a');
    type(flanges::sEdit13, enter);  // empty: stays
    EXPECT_EQ(focused, flanges::sEdit13.str());
    // A zero is refused only in first place. After the 2 it is accepted, and the result "20" also
    // shows that the earlier 0 and the letter left nothing behind.
    type(flanges::sEdit13, u'2');
    type(flanges::sEdit13, u'0');
    EXPECT_EQ(text(flanges::sEdit13), "20");
    type(flanges::sEdit13, enter);
    EXPECT_EQ(focused, flanges::sEdit14.str());

    set(flanges::sEdit14, QString());
    type(flanges::sEdit14, u'0');  // an empty quantity becomes one piece, not ten
    EXPECT_EQ(text(flanges::sEdit14), "1");
    type(flanges::sEdit14, enter);  // the width and the material are disabled: on to the discount
    EXPECT_EQ(focused, flanges::sEdit17.str());
    // The same key in the same edit now leads elsewhere: once its box is ticked, the material list
    // is enabled and comes before the discount.
    tick(flanges::sCheckBox9);
    type(flanges::sEdit14, enter);
    EXPECT_EQ(focused, flanges::sComboBox7.str());

    // A comma in first place leaves no trace, while a minus is kept, so a discount below zero can
    // be entered.
    type(flanges::sEdit17, u',');
    type(flanges::sEdit17, u'-');
    type(flanges::sEdit17, u'5');
    EXPECT_EQ(text(flanges::sEdit17), "-5");
    type(flanges::sEdit17, enter);
    EXPECT_EQ(focused, flanges::sButton2.str());

    auto& material = flanges::sComboBox7.in(w());
    // No value returned means the key is swallowed, so typing a letter does nothing in the list;
    // Enter moves on to the discount.
    EXPECT_FALSE(material.onKeyPress(u'a').has_value());
    material.onKeyPress(enter);
    EXPECT_EQ(focused, flanges::sEdit17.str());

    set(flanges::sEdit525, QString());
    type(flanges::sEdit525, u'0');  // the sides of the rectangular flange take any digit
    EXPECT_EQ(text(flanges::sEdit525), "0");
    type(flanges::sEdit526, enter);  // the width is disabled: on to the quantity
    EXPECT_EQ(focused, flanges::sEdit528.str());

    // The bus bar tab branches in the same way: to the discount while the kind list is disabled,
    // to the list once its box is ticked.
    type(flanges::sEdit90, enter);
    EXPECT_EQ(focused, flanges::sEdit91.str());
    tick(flanges::sCheckBox135);
    type(flanges::sEdit90, enter);
    EXPECT_EQ(focused, flanges::sComboBox84.str());
    auto& kind = flanges::sComboBox84.in(w());
    // Index -1 leaves the list without text. The focus is already on the list, so the check below
    // shows that Enter did not move it.
    kind.setItemIndex(-1);
    kind.onKeyPress(enter);  // no text: stays
    EXPECT_EQ(focused, flanges::sComboBox84.str());
    kind.setItemIndex(1);
    kind.onKeyPress(enter);
    EXPECT_EQ(focused, flanges::sEdit91.str());
}

// Each snapshot names controls of its tab of the kind its columns hold, and marks the quantity and
// discount the article code leaves out.
TEST_F(Tabs, SnapshotsNameTheirTabsControls)
{
    using calc::Field;
    // The numbers are the expected quantity and discount columns. The article code omits both, so
    // rows that differ only in these share one code; a wrong column here would split them.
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
            // The control is looked up by this name on the next line, so an unknown name has to
            // end the test first.
            ASSERT_TRUE(w().has(name)) << name.toStdString();
            const forms::Kind kind = w().control(name).kind();
            // Enabled suits a control of any kind, while the other fields need one that has them:
            // Checked on an edit fails, and so does ItemIndex on a check box.
            const bool fits = e.field == Field::Enabled
                              || (e.field == Field::Text && (kind == forms::Kind::Edit || kind == forms::Kind::ComboBox))
                              || (e.field == Field::Checked && kind == forms::Kind::CheckBox)
                              || (e.field == Field::ItemIndex && kind == forms::Kind::ComboBox);
            EXPECT_TRUE(fits) << e.column;
            // The upper bound keeps the inputs clear of the columns behind them: a round flange
            // row holds its article code in 84 and its picture in 89.
            EXPECT_TRUE(e.column >= 55 && e.column <= 83);
        }
    }
}

// The keys of the adapter tabs as the user meets them.
#include "calc/plates/plate_fixture.h"

using namespace Qt::StringLiterals;

using AdapterTabs = PlateTest;

TEST_F(AdapterTabs, KeysAndEnterChains)
{
    const auto type = [this](calc::EditName edit, QChar c) { w().edit(nameOf(edit)).typeChar(c); };
    const auto text = [this](calc::EditName edit) { return w().edit(nameOf(edit)).text().toStdString(); };
    const QChar enter{13};
    // A size takes digits only; Enter stays while it is empty.
    set(adapters::sEdit489, QString());
    type(adapters::sEdit489, enter);
    EXPECT_EQ(focused, adapters::sEdit489.str());
    for (QChar c : {u'1', u'2', u',', u'5', u'-', u'x'}) type(adapters::sEdit489, c);
    EXPECT_EQ(text(adapters::sEdit489), "125");
    // B moves on to C, or past it to D while a round hole has disabled C.
    type(adapters::sEdit490, enter);
    EXPECT_EQ(focused, adapters::sEdit491.str());
    choose(adapters::sComboBox292, 1);
    type(adapters::sEdit490, enter);
    EXPECT_EQ(focused, adapters::sEdit494.str());
    // The same on the round adapter with a hole: A moves past B to L.
    choose(adapters::sComboBox295, 1);
    type(adapters::sEdit497, enter);
    EXPECT_EQ(focused, adapters::sEdit501.str());
    // On the rectangular adapter with a branch H moves past the plate's disabled L.
    type(adapters::sEdit353, enter);
    EXPECT_EQ(focused, adapters::sEdit355.str());
    adapters::sCheckBox45.in(w()).setChecked(false);
    type(adapters::sEdit353, enter);
    EXPECT_EQ(focused, adapters::sEdit351.str());
    // A quantity: "0" into an empty text makes it "1" and goes no further; after a digit it stays.
    set(adapters::sEdit486, QString());
    type(adapters::sEdit486, u'0');
    EXPECT_EQ(text(adapters::sEdit486), "1");
    set(adapters::sEdit486, u"2"_s);
    type(adapters::sEdit486, u'0');
    EXPECT_EQ(text(adapters::sEdit486), "20");
    type(adapters::sEdit486, enter);
    EXPECT_EQ(focused, adapters::sComboBox290.str());
    adapters::sComboBox290.in(w()).onKeyPress(enter);
    EXPECT_EQ(focused, adapters::sEdit487.str());
    // The discount takes a minus; Enter goes to "Расчет" without running it.
    set(adapters::sEdit487, QString());
    type(adapters::sEdit487, u'-');
    type(adapters::sEdit487, u'5');
    EXPECT_EQ(text(adapters::sEdit487), "-5");
    const int rows = grid().rowCount();
    type(adapters::sEdit487, enter);
    EXPECT_EQ(focused, adapters::sButton78.str());
    EXPECT_EQ(grid().rowCount(), rows);
    // A connection list takes no key, Enter included.
    for (const auto list : {adapters::sComboBox289, adapters::sComboBox291, adapters::sComboBox246, adapters::sComboBox247, adapters::sComboBox294, adapters::sComboBox297}) {
        EXPECT_FALSE(w().combo(nameOf(list)).onKeyPress(u'a').has_value()) << list;
        EXPECT_FALSE(w().combo(nameOf(list)).onKeyPress(enter).has_value()) << list;
        EXPECT_EQ(focused, adapters::sButton78.str()) << list;
    }
}

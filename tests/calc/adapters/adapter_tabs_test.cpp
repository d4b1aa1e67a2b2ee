// The keys of the adapter tabs as the user meets them.
#include "calc/plates/plate_fixture.h"

using namespace Qt::StringLiterals;

using AdapterTabs = PlateTest;

TEST_F(AdapterTabs, KeysAndEnterChains)
{
    const auto type = [this](const char* edit, QChar c) { w().edit(QLatin1String(edit)).typeChar(c); };
    const auto text = [this](const char* edit) { return w().edit(QLatin1String(edit)).text().toStdString(); };
    const QChar enter{13};
    // A size takes digits only; Enter stays while it is empty.
    set("sEdit489", QString());
    type("sEdit489", enter);
    EXPECT_EQ(focused, u"sEdit489"_s);
    for (QChar c : {u'1', u'2', u',', u'5', u'-', u'x'}) type("sEdit489", c);
    EXPECT_EQ(text("sEdit489"), "125");
    // B moves on to C, or past it to D while a round hole has disabled C.
    type("sEdit490", enter);
    EXPECT_EQ(focused, u"sEdit491"_s);
    choose("sComboBox292", 1);
    type("sEdit490", enter);
    EXPECT_EQ(focused, u"sEdit494"_s);
    // The same on the round adapter with a hole: A moves past B to L.
    choose("sComboBox295", 1);
    type("sEdit497", enter);
    EXPECT_EQ(focused, u"sEdit501"_s);
    // On the rectangular adapter with a branch H moves past the plate's disabled L.
    type("sEdit353", enter);
    EXPECT_EQ(focused, u"sEdit355"_s);
    w().check(u"sCheckBox45"_s).setChecked(false);
    type("sEdit353", enter);
    EXPECT_EQ(focused, u"sEdit351"_s);
    // A quantity: "0" into an empty text makes it "1" and goes no further; after a digit it stays.
    set("sEdit486", QString());
    type("sEdit486", u'0');
    EXPECT_EQ(text("sEdit486"), "1");
    set("sEdit486", u"2"_s);
    type("sEdit486", u'0');
    EXPECT_EQ(text("sEdit486"), "20");
    type("sEdit486", enter);
    EXPECT_EQ(focused, u"sComboBox290"_s);
    w().combo(u"sComboBox290"_s).onKeyPress(enter);
    EXPECT_EQ(focused, u"sEdit487"_s);
    // The discount takes a minus; Enter goes to "Расчет" without running it.
    set("sEdit487", QString());
    type("sEdit487", u'-');
    type("sEdit487", u'5');
    EXPECT_EQ(text("sEdit487"), "-5");
    const int rows = grid().rowCount();
    type("sEdit487", enter);
    EXPECT_EQ(focused, u"sButton78"_s);
    EXPECT_EQ(grid().rowCount(), rows);
    // A connection list takes no key, Enter included.
    for (const char* list : {"sComboBox289", "sComboBox291", "sComboBox246", "sComboBox247", "sComboBox294", "sComboBox297"}) {
        EXPECT_FALSE(w().combo(QLatin1String(list)).onKeyPress(u'a').has_value()) << list;
        EXPECT_FALSE(w().combo(QLatin1String(list)).onKeyPress(enter).has_value()) << list;
        EXPECT_EQ(focused, u"sButton78"_s) << list;
    }
}

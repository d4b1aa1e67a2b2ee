// The four tabs as the user meets them: the panel switches and the keys of their inputs.
#include "calc/dampers/damper_fixture.h"

using namespace Qt::StringLiterals;

using DamperTabs = CalcTest;

TEST_F(DamperTabs, PanelSwitches)
{
    for (const auto& [standardRadio, otherRadio, standard, other] :
         {std::tuple{"RadioButton21", "RadioButton22", "Panel24", "Panel25"},
          std::tuple{"sRadioButton7", "sRadioButton8", "sPanel10", "sPanel40"}}) {
        const auto visible = [this](const char* name) { return w().control(QLatin1String(name)).visible(); };
        auto& otherButton = w().radio(QLatin1String(otherRadio));
        EXPECT_TRUE(visible(standard)) << standard;
        EXPECT_FALSE(visible(other)) << other;
        EXPECT_FALSE(otherButton.color().has_value());
        otherButton.setChecked(true);
        EXPECT_FALSE(visible(standard)) << standard;
        EXPECT_TRUE(visible(other)) << other;
        EXPECT_EQ(otherButton.color(), std::optional<quint32>(0xFF0000u));
        EXPECT_FALSE(w().radio(QLatin1String(standardRadio)).checked());
        w().radio(QLatin1String(standardRadio)).setChecked(true);
        EXPECT_TRUE(visible(standard)) << standard;
        EXPECT_FALSE(visible(other)) << other;
        EXPECT_FALSE(otherButton.color().has_value());
    }
}

TEST_F(DamperTabs, Keys)
{
    const auto type = [this](const char* edit, QChar c) { w().edit(QLatin1String(edit)).typeChar(c); };
    const auto text = [this](const char* edit) { return w().edit(QLatin1String(edit)).text().toStdString(); };
    const QChar enter{13};
    // A size: no leading zero, digits only; Enter stays while empty.
    set("LabeledEdit72", QString());
    type("LabeledEdit72", u'0');
    type("LabeledEdit72", u',');
    type("LabeledEdit72", u'-');
    type("LabeledEdit72", enter);
    EXPECT_EQ(focused, u"LabeledEdit72"_s);
    type("LabeledEdit72", u'7');
    type("LabeledEdit72", u'0');
    EXPECT_EQ(text("LabeledEdit72"), "70");
    type("LabeledEdit72", enter);
    EXPECT_EQ(focused, u"LabeledEdit74"_s);
    // A quantity: "0" typed into an empty or "0" text gives "1".
    for (const char* start : {"", "0"}) {
        set("LabeledEdit74", QString::fromUtf8(start));
        type("LabeledEdit74", u'0');
        EXPECT_EQ(text("LabeledEdit74"), "1") << start;
    }
    type("LabeledEdit74", u'0');
    EXPECT_EQ(text("LabeledEdit74"), "10");
    // The non-standard rectangular panel: Enter goes A, B, L, quantity, material, discount, button.
    for (const auto& [from, to] : {std::pair{"sEdit142", "sEdit143"}, std::pair{"sEdit143", "sEdit146"},
                                   std::pair{"sEdit146", "sEdit144"}, std::pair{"sEdit144", "sComboBox131"}}) {
        type(from, enter);
        EXPECT_EQ(focused, QLatin1String(to)) << from;
    }
    w().combo(u"sComboBox131"_s).onKeyPress(enter);
    EXPECT_EQ(focused, u"sEdit145"_s);
    // A discount takes minus signs and digits; a connection list takes nothing, Enter included.
    set("sEdit145", QString());
    for (QChar c : {u'-', u'0', u'5', u',', u'-'}) type("sEdit145", c);
    EXPECT_EQ(text("sEdit145"), "-05-");
    type("sEdit145", enter);
    EXPECT_EQ(focused, u"sButton20"_s);
    w().combo(u"sComboBox132"_s).onKeyPress(enter);
    EXPECT_EQ(focused, u"sButton20"_s);
}

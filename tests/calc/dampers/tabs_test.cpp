// The four tabs as the user meets them: the panel switches and the keys of their inputs.
#include "calc/dampers/damper_fixture.h"

using namespace Qt::StringLiterals;

using DamperTabs = CalcTest;

TEST_F(DamperTabs, PanelSwitches)
{
    for (const auto& [standardRadio, otherRadio, standard, other] :
         {std::tuple{"RadioButton21", "RadioButton22", "Panel24", "Panel25"},
          std::tuple{"sRadioButton7", "sRadioButton8", "sPanel10", "sPanel40"}}) {
        const auto visible = [this](auto name) { return w().control(nameOf(name)).visible(); };
        auto& otherButton = w().radio(nameOf(otherRadio));
        EXPECT_TRUE(visible(standard)) << standard;
        EXPECT_FALSE(visible(other)) << other;
        EXPECT_FALSE(otherButton.color().has_value());
        otherButton.setChecked(true);
        EXPECT_FALSE(visible(standard)) << standard;
        EXPECT_TRUE(visible(other)) << other;
        EXPECT_EQ(otherButton.color(), std::optional<quint32>(0xFF0000u));
        EXPECT_FALSE(w().radio(nameOf(standardRadio)).checked());
        w().radio(nameOf(standardRadio)).setChecked(true);
        EXPECT_TRUE(visible(standard)) << standard;
        EXPECT_FALSE(visible(other)) << other;
        EXPECT_FALSE(otherButton.color().has_value());
    }
}

TEST_F(DamperTabs, Keys)
{
    const auto type = [this](calc::EditName edit, QChar c) { w().edit(nameOf(edit)).typeChar(c); };
    const auto text = [this](calc::EditName edit) { return w().edit(nameOf(edit)).text().toStdString(); };
    const QChar enter{13};
    // A size: no leading zero, digits only; Enter stays while empty.
    set(dampers::LabeledEdit72, QString());
    type(dampers::LabeledEdit72, u'0');
    type(dampers::LabeledEdit72, u',');
    type(dampers::LabeledEdit72, u'-');
    type(dampers::LabeledEdit72, enter);
    EXPECT_EQ(focused, dampers::LabeledEdit72.str());
    type(dampers::LabeledEdit72, u'7');
    type(dampers::LabeledEdit72, u'0');
    EXPECT_EQ(text(dampers::LabeledEdit72), "70");
    type(dampers::LabeledEdit72, enter);
    EXPECT_EQ(focused, dampers::LabeledEdit74.str());
    // A quantity: "0" typed into an empty or "0" text gives "1".
    for (const char* start : {"", "0"}) {
        set(dampers::LabeledEdit74, QString::fromUtf8(start));
        type(dampers::LabeledEdit74, u'0');
        EXPECT_EQ(text(dampers::LabeledEdit74), "1") << start;
    }
    type(dampers::LabeledEdit74, u'0');
    EXPECT_EQ(text(dampers::LabeledEdit74), "10");
    // The non-standard rectangular panel: Enter goes A, B, L, quantity, material, discount, button.
    const std::pair<calc::EditName, AnyControl> steps[] = {{dampers::sEdit142, dampers::sEdit143}, {dampers::sEdit143, dampers::sEdit146},
                                                           {dampers::sEdit146, dampers::sEdit144}, {dampers::sEdit144, dampers::sComboBox131}};
    for (const auto& [from, to] : steps) {
        type(from, enter);
        EXPECT_EQ(focused, nameOf(to)) << from;
    }
    dampers::sComboBox131.in(w()).onKeyPress(enter);
    EXPECT_EQ(focused, dampers::sEdit145.str());
    // A discount takes minus signs and digits; a connection list takes nothing, Enter included.
    set(dampers::sEdit145, QString());
    for (QChar c : {u'-', u'0', u'5', u',', u'-'}) type(dampers::sEdit145, c);
    EXPECT_EQ(text(dampers::sEdit145), "-05-");
    type(dampers::sEdit145, enter);
    EXPECT_EQ(focused, dampers::sButton20.str());
    dampers::sComboBox132.in(w()).onKeyPress(enter);
    EXPECT_EQ(focused, dampers::sButton20.str());
}

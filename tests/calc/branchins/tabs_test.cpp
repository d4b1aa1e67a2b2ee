// The branch-in tabs as the user meets them: the panel switch, the sketches and the keys.
#include "calc/branchins/branchin_fixture.h"
#include "forms/keyboard.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Tabs = BranchInTest;

struct TabPanels {
    const char* standardRadio;
    const char* nonStandardRadio;
    const char* standardPanel;
    const char* nonStandardPanel;
    const char* input;  // an input of the standard panel
};
const TabPanels kTabs[] = {
    {"RadioButton13", "RadioButton14", "Panel15", "Panel16", "LabeledEdit9"},
    {"RadioButton15", "RadioButton16", "Panel17", "Panel18", "LabeledEdit17"},
};

TEST_F(Tabs, PanelSwitchKeepsInputsAndMarksNonStandardRed)
{
    for (const TabPanels& t : kTabs) {
        auto& standard = w().panel(QLatin1String(t.standardPanel));
        auto& nonStandard = w().panel(QLatin1String(t.nonStandardPanel));
        auto& radio = w().radio(QLatin1String(t.nonStandardRadio));
        EXPECT_TRUE(standard.visible()) << t.standardPanel;
        EXPECT_FALSE(nonStandard.visible()) << t.nonStandardPanel;
        set(t.input, u"315"_s);
        radio.setChecked(true);
        EXPECT_FALSE(standard.visible());
        EXPECT_TRUE(nonStandard.visible());
        EXPECT_EQ(radio.color(), std::optional<quint32>(0xFF0000));
        w().radio(QLatin1String(t.standardRadio)).setChecked(true);
        EXPECT_TRUE(standard.visible());
        EXPECT_FALSE(nonStandard.visible());
        EXPECT_FALSE(radio.color().has_value());
        EXPECT_EQ(w().edit(QLatin1String(t.input)).text(), u"315"_s);
    }
}

TEST_F(Tabs, SketchesFollowTheFirstConnectionWithFallbacks)
{
    const auto shown = [this](const char* image) {
        return QFileInfo(w().image(QLatin1String(image)).pictureFile()).fileName().toStdString();
    };
    choose("sComboBox21", 10);  // the flanged edge shows the flange sketch
    EXPECT_EQ(shown("Image7"), "vrkrflfl.gif");
    choose("sComboBox88", 9);
    EXPECT_EQ(shown("Image35"), "vrkruplfl.gif");
    choose("sComboBox252", 5);  // the second connection changes no sketch
    EXPECT_EQ(shown("Image7"), "vrkrflfl.gif");
    // A missing sketch gives the fallback; a missing fallback an empty picture, and no message.
    QFile::remove(data(u"pict/vrkrzvfl.gif"_s));
    choose("sComboBox21", 0);
    EXPECT_EQ(shown("Image7"), "nopic2.gif");
    QFile::remove(data(u"pict/nopic2.gif"_s));
    choose("sComboBox88", 0);
    EXPECT_EQ(shown("Image35"), "");
    EXPECT_EQ(messages(), "");
    // The rectangular tab refreshes only the sketch of the panel shown.
    w().radio(u"RadioButton16"_s).setChecked(true);
    choose("sComboBox34", 2);
    EXPECT_EQ(shown("Image30"), "otbotb.gif");
    choose("sComboBox35", 1);
    EXPECT_EQ(shown("Image42"), "shinotb.gif");
    w().radio(u"RadioButton15"_s).setChecked(true);
    choose("sComboBox35", 3);  // the separator leaves the sketch
    EXPECT_EQ(shown("Image42"), "shinotb.gif");
    choose("sComboBox35", 1);
    EXPECT_EQ(shown("Image42"), "notsoedotb.gif");
    EXPECT_EQ(shown("Image30"), "otbotb.gif");
}

// A key sent to a control as the user types it (its panel shown first).
void key(forms::Control& c, QChar ch)
{
    static const QHash<QString, QString> radios{{u"Panel15"_s, u"RadioButton13"_s}, {u"Panel16"_s, u"RadioButton14"_s},
                                                {u"Panel17"_s, u"RadioButton15"_s}, {u"Panel18"_s, u"RadioButton16"_s}};
    if (auto* panel = dynamic_cast<forms::Panel*>(c.parent()); panel && !panel->visible()) {
        c.form()->get<forms::RadioButton>(radios.value(panel->name())).setChecked(true);
    }
    using K = forms::Key;
    if (ch == u'\r') forms::deliverKey(c, {K::Enter, {}});
    else forms::deliverKey(c, {K::Character, QString(ch)});
}

TEST_F(Tabs, TypingTable)
{
    struct Case {
        const char* control;
        const char* before;
        const char* typed;
        const char* after;
    };
    // Sizes take no leading zero, quantities turn a first zero into 1, discounts take digits and
    // "-", lists take nothing.
    const Case cases[] = {
        {"LabeledEdit9", "", "0", ""},       {"LabeledEdit9", "", "2a0,.0", "200"}, {"LabeledEdit9", "0", "0", "0"},
        {"LabeledEdit16", "", "0", "1"},     {"LabeledEdit16", "0", "0", "1"},      {"LabeledEdit16", "1", "0", "10"},
        {"LabeledEdit172", "", "0", ""},     {"LabeledEdit173", "", "05", "5"},     {"LabeledEdit174", "", "0", "1"},
        {"Edit7", "", "-1,5a", "-15"},       {"Edit36", "", "0", "0"},             {"LabeledEdit17", "", "0", ""},
        {"LabeledEdit19", "", "0", "1"},     {"LabeledEdit177", "", "0", ""},      {"LabeledEdit178", "0", "0", "1"},
    };
    for (const Case& c : cases) {
        auto& edit = w().edit(QLatin1String(c.control));
        edit.setText(QString::fromUtf8(c.before));
        for (QChar ch : QString::fromUtf8(c.typed)) key(edit, ch);
        EXPECT_EQ(edit.text().toStdString(), c.after) << c.control << " " << c.typed;
    }
    auto& list = w().combo(u"sComboBox21"_s);
    const int item = list.itemIndex();
    for (QChar ch : u"1a\r"_s) key(list, ch);
    EXPECT_EQ(list.itemIndex(), item);
    EXPECT_EQ(grid().rowCount(), 2);
}

TEST_F(Tabs, EnterWalksThePanelAndCalculatesOnce)
{
    struct Step {
        const char* control;
        const char* text;  // put in before Enter (nullptr: the control keeps its own)
        const char* focus;
    };
    const Step steps[] = {
        {"LabeledEdit9", "", "LabeledEdit9"},  // empty: stays
        {"LabeledEdit9", "250", "LabeledEdit16"},  {"LabeledEdit16", "", "LabeledEdit16"},
        {"LabeledEdit16", "2", "ComboBox5"},       {"ComboBox5", nullptr, "Edit7"},
        {"Edit7", "", "Button7"},
        {"LabeledEdit172", "200", "LabeledEdit173"}, {"LabeledEdit173", "300", "LabeledEdit174"},
        {"LabeledEdit174", "1", "ComboBox42"},     {"ComboBox42", nullptr, "Edit36"},
        {"Edit36", "5", "Button34"},
        {"LabeledEdit17", "200", "LabeledEdit18"}, {"LabeledEdit18", "200", "LabeledEdit19"},
        {"LabeledEdit19", "1", "ComboBox11"},      {"ComboBox11", nullptr, "Edit11"},
        {"LabeledEdit175", "200", "LabeledEdit176"}, {"LabeledEdit176", "200", "LabeledEdit177"},
        {"LabeledEdit177", "", "LabeledEdit177"},  {"LabeledEdit177", "300", "LabeledEdit178"},
        {"LabeledEdit178", "1", "ComboBox43"},     {"ComboBox43", nullptr, "Edit37"},
        {"Edit37", "", "Button35"},
    };
    for (const Step& s : steps) {
        focused.clear();
        auto& c = w().control(QLatin1String(s.control));
        if (s.text) w().edit(QLatin1String(s.control)).setText(QString::fromUtf8(s.text));
        key(c, u'\r');
        EXPECT_EQ(focused.toStdString(), s.focus) << s.control;
    }
    EXPECT_EQ(grid().rowCount(), 2);  // nothing calculated on the way
    // A disabled discount is passed by.
    w().edit(u"Edit7"_s).setEnabled(false);
    key(w().control(u"ComboBox5"_s), u'\r');
    EXPECT_EQ(focused, u"Button7"_s);
    key(w().control(u"Button7"_s), u'\r');
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(cell(2, 1), u"Ф250"_s);
    EXPECT_EQ(messages(), "");
}

}  // namespace

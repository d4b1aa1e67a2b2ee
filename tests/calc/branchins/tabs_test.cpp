// The branch-in tabs as the user meets them: the panel switch, the sketches and the keys.
#include "calc/branchins/branchin_fixture.h"
#include "forms/keyboard.h"

#include <QFile>
#include <array>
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
    {"RadioButton17", "RadioButton18", "Panel19", "Panel20", "LabeledEdit83"},
    {"RadioButton19", "RadioButton20", "Panel21", "Panel22", "LabeledEdit69"},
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

TEST_F(Tabs, PatchBoxesRefreshBothSketchesOfTheRoundIntoDuctTab)
{
    const auto shown = [this](const char* image) {
        return QFileInfo(w().image(QLatin1String(image)).pictureFile()).fileName().toStdString();
    };
    tick("sCheckBox49");
    EXPECT_EQ(shown("Image44"), "vrkrvoznakl.gif");
    EXPECT_EQ(shown("Image23"), "vrkrvozd.gif");
    tick("sCheckBox50");
    EXPECT_EQ(shown("Image23"), "vrkrvoznakl.gif");
    // A missing sketch shows the fallback on the panel concerned only; the connection changes nothing.
    QFile::remove(data(u"pict/vrvoz/vrkrvozd.gif"_s));
    tick("sCheckBox49", false);
    EXPECT_EQ(shown("Image44"), "nopic2.gif");
    EXPECT_EQ(shown("Image23"), "vrkrvoznakl.gif");
    choose("sComboBox115", 0);
    choose("sComboBox114", 0);
    EXPECT_EQ(shown("Image44"), "nopic2.gif");
    EXPECT_EQ(shown("Image23"), "vrkrvoznakl.gif");
    EXPECT_EQ(messages(), "");
}

TEST_F(Tabs, ReopeningANonStandardRowShowsItsPanel)
{
    const auto shown = [this](const char* image) {
        return QFileInfo(w().image(QLatin1String(image)).pictureFile()).fileName().toStdString();
    };
    w().radio(u"RadioButton18"_s).setChecked(true);
    set({{"LabeledEdit182", "250"}});
    press("Button36");
    w().radio(u"RadioButton20"_s).setChecked(true);
    tick("sCheckBox49");
    press("Button37");
    ASSERT_EQ(messages(), "");
    w().radio(u"RadioButton17"_s).setChecked(true);
    w().radio(u"RadioButton19"_s).setChecked(true);
    set({{"LabeledEdit182", "900"}});
    ui.queue(u"ok"_s);
    w().menuItem(u"N41"_s).click();
    const auto reopen = [this](int row) {
        bool canSelect = true;
        grid().onSelectCell(1, row, canSelect);
        grid().setRow(row);
    };
    reopen(1);
    EXPECT_TRUE(w().radio(u"RadioButton18"_s).checked());
    EXPECT_TRUE(w().panel(u"Panel20"_s).visible());
    EXPECT_FALSE(w().panel(u"Panel19"_s).visible());
    EXPECT_EQ(w().edit(u"LabeledEdit182"_s).text(), u"250"_s);
    // The patch box as it stands reloads no sketch; a changed one reloads both.
    QFile::remove(data(u"pict/vrvoz/vrkrvoznakl.gif"_s));
    reopen(2);
    EXPECT_TRUE(w().radio(u"RadioButton20"_s).checked());
    EXPECT_EQ(shown("Image44"), "vrkrvoznakl.gif");
    tick("sCheckBox49", false);
    EXPECT_EQ(shown("Image44"), "vrkrvozd.gif");
    reopen(2);
    EXPECT_TRUE(w().check(u"sCheckBox49"_s).checked());
    EXPECT_EQ(shown("Image44"), "nopic2.gif");
}

// A key sent to a control as the user types it (its panel shown first).
void key(forms::Control& c, QChar ch)
{
    static const QHash<QString, QString> radios{{u"Panel15"_s, u"RadioButton13"_s}, {u"Panel16"_s, u"RadioButton14"_s},
                                                {u"Panel17"_s, u"RadioButton15"_s}, {u"Panel18"_s, u"RadioButton16"_s},
                                                {u"Panel19"_s, u"RadioButton17"_s}, {u"Panel20"_s, u"RadioButton18"_s},
                                                {u"Panel21"_s, u"RadioButton19"_s}, {u"Panel22"_s, u"RadioButton20"_s}};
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
        {"LabeledEdit85", "", "0", ""},      {"LabeledEdit86", "", "0", "1"},      {"Edit28", "", "7.0", "70"},
        {"LabeledEdit179", "", "0", ""},     {"LabeledEdit182", "", "0", ""},      {"LabeledEdit182", "5", "0", "50"},
        {"LabeledEdit183", "", "0", "1"},    {"Edit38", "", "-1,5a", "-15"},       {"LabeledEdit69", "0", "0", "0"},
        {"LabeledEdit71", "0", "0", "1"},    {"LabeledEdit184", "", "0", ""},      {"LabeledEdit186", "", "1x0", "10"},
        {"LabeledEdit187", "", "0", "1"},    {"Edit39", "", "0", "0"},
    };
    for (const Case& c : cases) {
        auto& edit = w().edit(QLatin1String(c.control));
        edit.setText(QString::fromUtf8(c.before));
        for (QChar ch : QString::fromUtf8(c.typed)) key(edit, ch);
        EXPECT_EQ(edit.text().toStdString(), c.after) << c.control << " " << c.typed;
    }
    for (const char* name : {"sComboBox21", "sComboBox34", "sComboBox37", "sComboBox114", "sComboBox115"}) {
        auto& list = w().combo(QLatin1String(name));
        const int item = list.itemIndex();
        focused.clear();
        for (QChar ch : u"1a\r"_s) key(list, ch);
        EXPECT_EQ(list.itemIndex(), item) << name;
        EXPECT_EQ(focused, QString()) << name;
    }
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
        {"LabeledEdit83", "300", "LabeledEdit84"}, {"LabeledEdit84", "200", "LabeledEdit85"},
        {"LabeledEdit85", "", "LabeledEdit85"},    {"LabeledEdit85", "400", "LabeledEdit86"},
        {"LabeledEdit86", "1", "ComboBox31"},      {"ComboBox31", nullptr, "Edit28"},
        {"Edit28", "", "Button25"},
        {"LabeledEdit179", "300", "LabeledEdit180"}, {"LabeledEdit180", "200", "LabeledEdit181"},
        {"LabeledEdit181", "400", "LabeledEdit182"}, {"LabeledEdit182", "", "LabeledEdit182"},
        {"LabeledEdit182", "250", "LabeledEdit183"}, {"LabeledEdit183", "1", "ComboBox44"},
        {"ComboBox44", nullptr, "Edit38"},         {"Edit38", "5", "Button36"},
        {"LabeledEdit69", "200", "LabeledEdit70"}, {"LabeledEdit70", "400", "LabeledEdit71"},
        {"LabeledEdit71", "", "LabeledEdit71"},    {"LabeledEdit71", "1", "ComboBox26"},
        {"ComboBox26", nullptr, "Edit23"},         {"Edit23", "", "Button20"},
        {"LabeledEdit184", "200", "LabeledEdit185"}, {"LabeledEdit185", "400", "LabeledEdit186"},
        {"LabeledEdit186", "250", "LabeledEdit187"}, {"LabeledEdit187", "1", "ComboBox45"},
        {"ComboBox45", nullptr, "Edit39"},         {"Edit39", "", "Button37"},
    };
    for (const Step& s : steps) {
        focused.clear();
        auto& c = w().control(QLatin1String(s.control));
        if (s.text) w().edit(QLatin1String(s.control)).setText(QString::fromUtf8(s.text));
        key(c, u'\r');
        EXPECT_EQ(focused.toStdString(), s.focus) << s.control;
    }
    EXPECT_EQ(grid().rowCount(), 2);  // nothing calculated on the way
    // On every panel a disabled discount is passed by, and Enter on "Расчет" prices once.
    const std::array<const char*, 3> panels[] = {
        {"ComboBox5", "Edit7", "Button7"},    {"ComboBox42", "Edit36", "Button34"}, {"ComboBox11", "Edit11", "Button8"},
        {"ComboBox43", "Edit37", "Button35"}, {"ComboBox31", "Edit28", "Button25"}, {"ComboBox44", "Edit38", "Button36"},
        {"ComboBox26", "Edit23", "Button20"}, {"ComboBox45", "Edit39", "Button37"},
    };
    for (const auto& [material, discount, button] : panels) {
        w().edit(QLatin1String(discount)).setEnabled(false);
        key(w().control(QLatin1String(material)), u'\r');
        EXPECT_EQ(focused.toStdString(), button);
        const int before = grid().rowCount();
        key(w().control(QLatin1String(button)), u'\r');
        EXPECT_EQ(grid().rowCount(), before + 1) << button;
    }
    EXPECT_EQ(cell(2, 1), u"Ф250"_s);
    EXPECT_EQ(cell(2, 8), u"Ф200"_s);
    EXPECT_EQ(cell(8, 8), u"250"_s);
    EXPECT_EQ(messages(), "");
}

}  // namespace

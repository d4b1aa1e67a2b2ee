// The branch-in tabs as the user meets them: the panel switch, the sketches and the keys.
#include "calc/branchins/branchin_fixture.h"
#include "forms/keyboard.h"

#include <QFile>
#include <array>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Tabs = BranchInTest;

// Ties the two radio buttons of a tab to the panels they show. The controls are kept by name, so
// one loop can look them up on the form for all the tabs.
struct TabPanels {
    const char* standardRadio;
    const char* nonStandardRadio;
    const char* standardPanel;
    const char* nonStandardPanel;
    calc::EditName input;  // an input of the standard panel
};
const TabPanels kTabs[] = {
    {"RadioButton13", "RadioButton14", "Panel15", "Panel16", branchins::LabeledEdit9},
    {"RadioButton15", "RadioButton16", "Panel17", "Panel18", branchins::LabeledEdit17},
    {"RadioButton17", "RadioButton18", "Panel19", "Panel20", branchins::LabeledEdit83},
    {"RadioButton19", "RadioButton20", "Panel21", "Panel22", branchins::LabeledEdit69},
};

// The loop takes each tab from its starting state to the non-standard panel and back, so a tab
// that opened on the wrong panel fails before anything is switched.
TEST_F(Tabs, PanelSwitchKeepsInputsAndMarksNonStandardRed)
{
    for (const TabPanels& t : kTabs) {
        auto& standard = w().panel(nameOf(t.standardPanel));
        auto& nonStandard = w().panel(nameOf(t.nonStandardPanel));
        auto& radio = w().radio(nameOf(t.nonStandardRadio));
        EXPECT_TRUE(standard.visible()) << t.standardPanel;
        EXPECT_FALSE(nonStandard.visible()) << t.nonStandardPanel;
        set(t.input, u"315"_s);
        // The input was typed while its panel was visible. It is hidden now and read again at the
        // end of the pass, which shows that hiding a panel does not clear its fields.
        radio.setChecked(true);
        EXPECT_FALSE(standard.visible());
        EXPECT_TRUE(nonStandard.visible());
        EXPECT_EQ(radio.color(), std::optional<quint32>(0xFF0000));
        w().radio(nameOf(t.standardRadio)).setChecked(true);
        EXPECT_TRUE(standard.visible());
        EXPECT_FALSE(nonStandard.visible());
        // Going back removes the colour altogether: the optional is empty again and does not hold
        // some ordinary text colour, so code that resets it has to clear it.
        EXPECT_FALSE(radio.color().has_value());
        EXPECT_EQ(w().edit(nameOf(t.input)).text(), u"315"_s);
    }
}

TEST_F(Tabs, SketchesFollowTheFirstConnectionWithFallbacks)
{
    // Only the file name is compared, without the folder. An image with no picture has an empty
    // path, which gives the empty string expected further down.
    const auto shown = [this](calc::ImageName image) {
        return QFileInfo(w().image(nameOf(image)).pictureFile()).fileName().toStdString();
    };
    choose(branchins::sComboBox21, 10);  // the flanged edge shows the flange sketch
    EXPECT_EQ(shown(branchins::Image7), "vrkrflfl.gif");
    choose(branchins::sComboBox88, 9);
    EXPECT_EQ(shown(branchins::Image35), "vrkruplfl.gif");
    // Image7 still shows the sketch of the flanged edge chosen in sComboBox21, so a handler that
    // also reacted to the second list would be caught here.
    choose(branchins::sComboBox252, 5);  // the second connection changes no sketch
    EXPECT_EQ(shown(branchins::Image7), "vrkrflfl.gif");
    // A missing sketch gives the fallback; a missing fallback an empty picture, and no message.
    QFile::remove(data(u"pict/vrkrzvfl.gif"_s));
    // The sketch is deleted before the choice because the file is looked for when the list
    // changes. Item 0 has lost its own sketch, so nopic2.gif takes its place.
    choose(branchins::sComboBox21, 0);
    EXPECT_EQ(shown(branchins::Image7), "nopic2.gif");
    QFile::remove(data(u"pict/nopic2.gif"_s));
    // Both files are gone by now, so the other panel's image ends up empty. Restoring either file
    // earlier would change what this step tests.
    choose(branchins::sComboBox88, 0);
    EXPECT_EQ(shown(branchins::Image35), "");
    EXPECT_EQ(messages(), "");
    // The rectangular tab refreshes only the sketch of the panel shown.
    w().radio(u"RadioButton16"_s).setChecked(true);
    choose(branchins::sComboBox34, 2);
    EXPECT_EQ(shown(branchins::Image30), "otbotb.gif");
    // The same item 1 of sComboBox35 gives shinotb.gif while RadioButton16 is checked and
    // notsoedotb.gif once RadioButton15 is, so the expected sketch depends on the radio button as
    // well as on the list.
    choose(branchins::sComboBox35, 1);
    EXPECT_EQ(shown(branchins::Image42), "shinotb.gif");
    w().radio(u"RadioButton15"_s).setChecked(true);
    choose(branchins::sComboBox35, 3);  // the separator leaves the sketch
    EXPECT_EQ(shown(branchins::Image42), "shinotb.gif");
    // Item 3 was chosen in between, so this is a real change of the list and not a repeat of the
    // item it already had.
    choose(branchins::sComboBox35, 1);
    EXPECT_EQ(shown(branchins::Image42), "notsoedotb.gif");
    EXPECT_EQ(shown(branchins::Image30), "otbotb.gif");
}

// Each image follows its own box: Image44 follows sCheckBox49 and Image23 follows sCheckBox50. The
// steps change one box at a time and read both images, so a mix-up of the two would show.
TEST_F(Tabs, PatchBoxesRefreshBothSketchesOfTheRoundIntoDuctTab)
{
    const auto shown = [this](calc::ImageName image) {
        return QFileInfo(w().image(nameOf(image)).pictureFile()).fileName().toStdString();
    };
    tick(branchins::sCheckBox49);
    EXPECT_EQ(shown(branchins::Image44), "vrkrvoznakl.gif");
    EXPECT_EQ(shown(branchins::Image23), "vrkrvozd.gif");
    tick(branchins::sCheckBox50);
    EXPECT_EQ(shown(branchins::Image23), "vrkrvoznakl.gif");
    // A missing sketch shows the fallback on the panel concerned only; the connection changes nothing.
    QFile::remove(data(u"pict/vrvoz/vrkrvozd.gif"_s));
    // Unticking calls for the plain sketch, which has just been deleted, so Image44 falls back.
    // Image23 still finds its patch sketch because sCheckBox50 remains ticked.
    tick(branchins::sCheckBox49, false);
    EXPECT_EQ(shown(branchins::Image44), "nopic2.gif");
    EXPECT_EQ(shown(branchins::Image23), "vrkrvoznakl.gif");
    // Unlike on the round straight tab, the end chooses no sketch here, so both images keep what
    // the patch boxes gave them.
    choose(branchins::sComboBox115, 0);
    choose(branchins::sComboBox114, 0);
    EXPECT_EQ(shown(branchins::Image44), "nopic2.gif");
    EXPECT_EQ(shown(branchins::Image23), "vrkrvoznakl.gif");
    EXPECT_EQ(messages(), "");
}

// Two rows are written from non-standard panels, the form is then moved away from what they hold,
// and reopening has to bring it back from the rows alone.
TEST_F(Tabs, ReopeningANonStandardRowShowsItsPanel)
{
    const auto shown = [this](calc::ImageName image) {
        return QFileInfo(w().image(nameOf(image)).pictureFile()).fileName().toStdString();
    };
    w().radio(u"RadioButton18"_s).setChecked(true);
    set({{branchins::LabeledEdit182, "250"}});
    press(branchins::Button36);
    w().radio(u"RadioButton20"_s).setChecked(true);
    tick(branchins::sCheckBox49);
    press(branchins::Button37);
    // This is an ASSERT because the rest selects rows 1 and 2, which exist only if both presses
    // were priced.
    ASSERT_EQ(messages(), "");
    // Both tabs go back to their standard panels and LabeledEdit182 is overwritten with 900, so
    // the checked radio button and the 250 below can come only from the reopened row.
    w().radio(u"RadioButton17"_s).setChecked(true);
    w().radio(u"RadioButton19"_s).setChecked(true);
    set({{branchins::LabeledEdit182, "900"}});
    // The answer is queued before the click so that it is already there when the click needs it.
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    // Calls the selection handler first and then moves the row. The handler takes canSelect by
    // reference; its answer is not used, so the row moves in either case.
    const auto reopen = [this](int row) {
        bool canSelect = true;
        grid().onSelectCell(1, row, canSelect);
        grid().setRow(row);
    };
    reopen(1);
    EXPECT_TRUE(w().radio(u"RadioButton18"_s).checked());
    EXPECT_TRUE(w().panel(u"Panel20"_s).visible());
    EXPECT_FALSE(w().panel(u"Panel19"_s).visible());
    EXPECT_EQ(branchins::LabeledEdit182.in(w()).text(), u"250"_s);
    // The patch box as it stands reloads no sketch; a changed one reloads both.
    QFile::remove(data(u"pict/vrvoz/vrkrvoznakl.gif"_s));
    // Row 2 was written with the patch ticked and the box is still ticked, so nothing is reloaded
    // and Image44 keeps the name of a file that has been deleted.
    reopen(2);
    EXPECT_TRUE(w().radio(u"RadioButton20"_s).checked());
    EXPECT_EQ(shown(branchins::Image44), "vrkrvoznakl.gif");
    tick(branchins::sCheckBox49, false);
    EXPECT_EQ(shown(branchins::Image44), "vrkrvozd.gif");
    // A click on the row the tab shows reopens nothing; one on another row and back does.
    reopen(2);
    EXPECT_FALSE(branchins::sCheckBox49.in(w()).checked());
    reopen(1);
    // Coming from row 1, row 2 is reopened and ticks the box. This time the patch sketch is loaded
    // again, and as its file is missing the fallback appears.
    reopen(2);
    EXPECT_TRUE(branchins::sCheckBox49.in(w()).checked());
    EXPECT_EQ(shown(branchins::Image44), "nopic2.gif");
}

// A key sent to a control as the user types it (its panel shown first).
void key(forms::Control& c, QChar ch)
{
    // Every panel of the four tabs has to be listed here: value() returns an empty name for an
    // unknown one, and the radio button would then be looked up by that.
    static const QHash<QString, QString> radios{{u"Panel15"_s, u"RadioButton13"_s}, {u"Panel16"_s, u"RadioButton14"_s},
                                                {u"Panel17"_s, u"RadioButton15"_s}, {u"Panel18"_s, u"RadioButton16"_s},
                                                {u"Panel19"_s, u"RadioButton17"_s}, {u"Panel20"_s, u"RadioButton18"_s},
                                                {u"Panel21"_s, u"RadioButton19"_s}, {u"Panel22"_s, u"RadioButton20"_s}};
    // Only the direct parent is examined. If it is a hidden panel, its radio button is checked, so
    // the panel appears the way it does for the user; a visible panel or another kind of parent is
    // left alone.
    if (auto* panel = dynamic_cast<forms::Panel*>(c.parent()); panel && !panel->visible()) {
        c.form()->get<forms::RadioButton>(radios.value(panel->name())).setChecked(true);
    }
    using K = forms::Key;
    // The carriage return stands for Enter and anything else is sent as a typed character, so a
    // test string can mix both.
    if (ch == u'\r') forms::deliverKey(c, {K::Enter, {}});
    else forms::deliverKey(c, {K::Character, QString(ch)});
}

TEST_F(Tabs, TypingTable)
{
    struct Case {
        calc::EditName control;
        const char* before;
        const char* typed;
        const char* after;
    };
    // Sizes take no leading zero, quantities turn a first zero into 1, discounts take digits and
    // "-", lists take nothing.
    const Case cases[] = {
        {branchins::LabeledEdit9, "", "0", ""},       {branchins::LabeledEdit9, "", "2a0,.0", "200"}, {branchins::LabeledEdit9, "0", "0", "0"},
        {branchins::LabeledEdit16, "", "0", "1"},     {branchins::LabeledEdit16, "0", "0", "1"},      {branchins::LabeledEdit16, "1", "0", "10"},
        {branchins::LabeledEdit172, "", "0", ""},     {branchins::LabeledEdit173, "", "05", "5"},     {branchins::LabeledEdit174, "", "0", "1"},
        {branchins::Edit7, "", "-1,5a", "-15"},       {branchins::Edit36, "", "0", "0"},             {branchins::LabeledEdit17, "", "0", ""},
        {branchins::LabeledEdit19, "", "0", "1"},     {branchins::LabeledEdit177, "", "0", ""},      {branchins::LabeledEdit178, "0", "0", "1"},
        {branchins::LabeledEdit85, "", "0", ""},      {branchins::LabeledEdit86, "", "0", "1"},      {branchins::Edit28, "", "7.0", "70"},
        {branchins::LabeledEdit179, "", "0", ""},     {branchins::LabeledEdit182, "", "0", ""},      {branchins::LabeledEdit182, "5", "0", "50"},
        {branchins::LabeledEdit183, "", "0", "1"},    {branchins::Edit38, "", "-1,5a", "-15"},       {branchins::LabeledEdit69, "0", "0", "0"},
        {branchins::LabeledEdit71, "0", "0", "1"},    {branchins::LabeledEdit184, "", "0", ""},      {branchins::LabeledEdit186, "", "1x0", "10"},
        {branchins::LabeledEdit187, "", "0", "1"},    {branchins::Edit39, "", "0", "0"},
    };
    // The starting text is set directly and bypasses the key filter; only the typed part goes
    // through it, one character at a time. "2a0,.0" loses the letter, comma and point but keeps
    // both zeros, since a digit already stands before them: 200.
    for (const Case& c : cases) {
        auto& edit = c.control.in(w());
        edit.setText(QString::fromUtf8(c.before));
        for (QChar ch : QString::fromUtf8(c.typed)) key(edit, ch);
        EXPECT_EQ(edit.text().toStdString(), c.after) << c.control << " " << c.typed;
    }
    // These are the lists of connections. Unlike the material lists in the next test, they ignore
    // Enter too: the item stays and the focus goes nowhere.
    for (const auto name : {branchins::sComboBox21, branchins::sComboBox34, branchins::sComboBox37, branchins::sComboBox114, branchins::sComboBox115}) {
        auto& list = w().combo(nameOf(name));
        const int item = list.itemIndex();
        focused.clear();
        for (QChar ch : u"1a\r"_s) key(list, ch);
        EXPECT_EQ(list.itemIndex(), item) << name;
        EXPECT_EQ(focused, QString()) << name;
    }
    // Two rows is the empty estimate, so none of the keys above, Enter included, started a
    // calculation.
    EXPECT_EQ(grid().rowCount(), 2);
}

TEST_F(Tabs, EnterWalksThePanelAndCalculatesOnce)
{
    // An empty text clears the field before Enter, while nullptr leaves the control alone. Lists
    // must use nullptr, because the loop looks up a control that has a text as an edit.
    struct Step {
        AnyControl control;
        const char* text;  // put in before Enter (nullptr: the control keeps its own)
        AnyControl focus;
    };
    // Sizes and quantities hold the focus while empty, but an empty discount lets Enter through to
    // the button. The texts put in here stay in the fields and are what the last loop prices.
    const Step steps[] = {
        {branchins::LabeledEdit9, "", branchins::LabeledEdit9},  // empty: stays
        {branchins::LabeledEdit9, "250", branchins::LabeledEdit16},  {branchins::LabeledEdit16, "", branchins::LabeledEdit16},
        {branchins::LabeledEdit16, "2", branchins::ComboBox5},       {branchins::ComboBox5, nullptr, branchins::Edit7},
        {branchins::Edit7, "", branchins::Button7},
        {branchins::LabeledEdit172, "200", branchins::LabeledEdit173}, {branchins::LabeledEdit173, "300", branchins::LabeledEdit174},
        {branchins::LabeledEdit174, "1", branchins::ComboBox42},     {branchins::ComboBox42, nullptr, branchins::Edit36},
        {branchins::Edit36, "5", branchins::Button34},
        {branchins::LabeledEdit17, "200", branchins::LabeledEdit18}, {branchins::LabeledEdit18, "200", branchins::LabeledEdit19},
        {branchins::LabeledEdit19, "1", branchins::ComboBox11},      {branchins::ComboBox11, nullptr, branchins::Edit11},
        {branchins::LabeledEdit175, "200", branchins::LabeledEdit176}, {branchins::LabeledEdit176, "200", branchins::LabeledEdit177},
        {branchins::LabeledEdit177, "", branchins::LabeledEdit177},  {branchins::LabeledEdit177, "300", branchins::LabeledEdit178},
        {branchins::LabeledEdit178, "1", branchins::ComboBox43},     {branchins::ComboBox43, nullptr, branchins::Edit37},
        {branchins::Edit37, "", branchins::Button35},
        {branchins::LabeledEdit83, "300", branchins::LabeledEdit84}, {branchins::LabeledEdit84, "200", branchins::LabeledEdit85},
        {branchins::LabeledEdit85, "", branchins::LabeledEdit85},    {branchins::LabeledEdit85, "400", branchins::LabeledEdit86},
        {branchins::LabeledEdit86, "1", branchins::ComboBox31},      {branchins::ComboBox31, nullptr, branchins::Edit28},
        {branchins::Edit28, "", branchins::Button25},
        {branchins::LabeledEdit179, "300", branchins::LabeledEdit180}, {branchins::LabeledEdit180, "200", branchins::LabeledEdit181},
        {branchins::LabeledEdit181, "400", branchins::LabeledEdit182}, {branchins::LabeledEdit182, "", branchins::LabeledEdit182},
        {branchins::LabeledEdit182, "250", branchins::LabeledEdit183}, {branchins::LabeledEdit183, "1", branchins::ComboBox44},
        {branchins::ComboBox44, nullptr, branchins::Edit38},         {branchins::Edit38, "5", branchins::Button36},
        {branchins::LabeledEdit69, "200", branchins::LabeledEdit70}, {branchins::LabeledEdit70, "400", branchins::LabeledEdit71},
        {branchins::LabeledEdit71, "", branchins::LabeledEdit71},    {branchins::LabeledEdit71, "1", branchins::ComboBox26},
        {branchins::ComboBox26, nullptr, branchins::Edit23},         {branchins::Edit23, "", branchins::Button20},
        {branchins::LabeledEdit184, "200", branchins::LabeledEdit185}, {branchins::LabeledEdit185, "400", branchins::LabeledEdit186},
        {branchins::LabeledEdit186, "250", branchins::LabeledEdit187}, {branchins::LabeledEdit187, "1", branchins::ComboBox45},
        {branchins::ComboBox45, nullptr, branchins::Edit39},         {branchins::Edit39, "", branchins::Button37},
    };
    for (const Step& s : steps) {
        // Cleared so that a step where the focus stays is really tested: the control has to take
        // the focus again itself, as a leftover name from the step before cannot pass for it.
        focused.clear();
        auto& c = w().control(nameOf(s.control));
        if (s.text) w().edit(nameOf(s.control)).setText(QString::fromUtf8(s.text));
        key(c, u'\r');
        EXPECT_EQ(focused.toStdString(), s.focus) << s.control;
    }
    EXPECT_EQ(grid().rowCount(), 2);  // nothing calculated on the way
    // On every panel a disabled discount is passed by, and Enter on "Расчет" prices once.
    const std::array<AnyControl, 3> panels[] = {
        {branchins::ComboBox5, branchins::Edit7, branchins::Button7},    {branchins::ComboBox42, branchins::Edit36, branchins::Button34}, {branchins::ComboBox11, branchins::Edit11, branchins::Button8},
        {branchins::ComboBox43, branchins::Edit37, branchins::Button35}, {branchins::ComboBox31, branchins::Edit28, branchins::Button25}, {branchins::ComboBox44, branchins::Edit38, branchins::Button36},
        {branchins::ComboBox26, branchins::Edit23, branchins::Button20}, {branchins::ComboBox45, branchins::Edit39, branchins::Button37},
    };
    for (const auto& [material, discount, button] : panels) {
        // With the discount disabled, Enter on the material list has to skip it and land on the
        // button; focusing the disabled field would fail the check below.
        w().edit(nameOf(discount)).setEnabled(false);
        key(w().control(nameOf(material)), u'\r');
        EXPECT_EQ(focused.toStdString(), button);
        const int before = grid().rowCount();
        key(w().control(nameOf(button)), u'\r');
        // Exactly one more row means that Enter priced once and that the ends chosen on the panel
        // added no hidden rows. The row numbers checked below rely on this.
        EXPECT_EQ(grid().rowCount(), before + 1) << button;
    }
    // Rows follow the order of panels: row 1 is Button7 with the 250 typed into LabeledEdit9, and
    // row 8 is Button37 with D 200 and the length 250 from LabeledEdit186.
    EXPECT_EQ(cell(2, 1), u"Ф250"_s);
    EXPECT_EQ(cell(2, 8), u"Ф200"_s);
    EXPECT_EQ(cell(8, 8), u"250"_s);
    EXPECT_EQ(messages(), "");
}

}  // namespace

// The round cross tab as the user meets it: the panel switch, the keys of the inputs, the optional
// lengths and the cross pictures.
#include "calc/flanges/flange_fixture.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

using CrossTabs = CalcTest;

// Follows the two radio buttons through a full round trip. Only setChecked(true) is called, on one
// button and then on the other, so the test also relies on checking one button to undo the state
// of its partner.
TEST_F(CrossTabs, PanelSwitch)
{
    auto& nonStandard = roundcrosses::sRadioButton23.in(w());
    // Looks the control up anew on each call, so the same lambda gives the current visibility
    // before and after a switch.
    const auto visible = [this](auto name) { return w().control(nameOf(name)).visible(); };
    EXPECT_TRUE(visible("sPanel33"));
    EXPECT_FALSE(visible("sPanel58"));
    // Pins the starting state: the steps below only mean something if sRadioButton24 and sPanel33
    // are the pair shown at first.
    EXPECT_TRUE(roundcrosses::sRadioButton24.in(w()).checked());
    set(roundcrosses::sEdit73, u"4"_s);
    nonStandard.setChecked(true);
    EXPECT_FALSE(visible("sPanel33"));
    EXPECT_TRUE(visible("sPanel58"));
    // color() is an optional: it holds a value while the button is marked as chosen and must be
    // empty again, not merely another colour, once the other button is checked.
    EXPECT_EQ(nonStandard.color(), std::optional<quint32>(0xFF0000u));
    roundcrosses::sRadioButton24.in(w()).setChecked(true);
    EXPECT_TRUE(visible("sPanel33"));
    EXPECT_FALSE(nonStandard.color().has_value());
    // Switching keeps what was typed.
    EXPECT_EQ(roundcrosses::sEdit73.in(w()).text(), u"4"_s);
}

// Runs in three stages that share one window: which characters an input accepts, where Enter sends
// the focus, and how the tick box changes that path. Texts left by an earlier stage are still in
// the inputs in the next.
TEST_F(CrossTabs, KeysOfTheInputs)
{
    // Enter reaches the handlers as the carriage return character, code 13.
    const QChar enter{13};
    struct Case {
        calc::EditName input;
        const char* before;
        QChar key;
        const char* after;  // the text
    };
    // Each row types one character at the end of a given text. A refused key leaves the text as it
    // was ("4" and a comma stay "4"), an accepted one is appended ("45" and 0 give "450"), and the
    // quantity may replace it ("0" and 0 give "1").
    const Case cases[] = {
        {roundcrosses::sEdit255, "", u'0', ""},          // no leading zero
        {roundcrosses::sEdit255, "0", u'0', "0"},
        {roundcrosses::sEdit255, "45", u'0', "450"},
        {roundcrosses::sEdit255, "4", u',', "4"},        // whole millimetres only
        {roundcrosses::sEdit255, "4", u'-', "4"},
        {roundcrosses::sEdit260, "", u'0', "1"},         // a quantity starts at 1, not 10
        {roundcrosses::sEdit260, "0", u'0', "1"},
        {roundcrosses::sEdit73, "2", u'0', "20"},
        {roundcrosses::sEdit261, "", u'-', "-"},         // a discount takes minus signs anywhere
        {roundcrosses::sEdit261, "-5", u'-', "-5-"},
        {roundcrosses::sEdit261, "5", u',', "5"},
    };
    for (const Case& c : cases) {
        // The text is overwritten before the key is typed, so rows for the same input don't depend
        // on each other.
        auto& edit = c.input.in(w());
        edit.setText(QString::fromUtf8(c.before));
        edit.typeChar(c.key);
        EXPECT_EQ(edit.text().toStdString(), c.after) << c.input << " " << c.before;
    }

    // The Enter chains; an empty size keeps the focus.
    roundcrosses::sRadioButton23.in(w()).setChecked(true);
    // Both ends are AnyControl because the chain passes through edits, combo boxes and buttons.
    struct Chain {
        AnyControl input;
        const char* before;
        QChar key;
        AnyControl after;  // where the focus went
    };
    // The optional lengths are still unticked here, so sEdit263 goes straight to the quantity
    // sEdit260. Both discount inputs, sEdit261 and sEdit74, move on although they are empty.
    const Chain chains[] = {
        {roundcrosses::sEdit254, "45", enter, roundcrosses::sEdit262}, {roundcrosses::sEdit262, "45", enter, roundcrosses::sEdit255},
        {roundcrosses::sEdit255, "630", enter, roundcrosses::sEdit256}, {roundcrosses::sEdit256, "500", enter, roundcrosses::sEdit257},
        {roundcrosses::sEdit257, "500", enter, roundcrosses::sEdit263}, {roundcrosses::sEdit263, "560", enter, roundcrosses::sEdit260},
        {roundcrosses::sEdit260, "1", enter, roundcrosses::sComboBox204}, {roundcrosses::sEdit261, "", enter, roundcrosses::sButton39},
        {roundcrosses::sComboBox164, "", enter, roundcrosses::sComboBox165}, {roundcrosses::sComboBox166, "", enter, roundcrosses::sEdit73},
        {roundcrosses::sEdit73, "1", enter, roundcrosses::sComboBox74}, {roundcrosses::sEdit74, "", enter, roundcrosses::sButton9},
    };
    for (const Chain& c : chains) {
        // Without this reset, a key that moves nothing could pass on the focus recorded for the
        // row before.
        focused.clear();
        const QString name = c.input.str();
        // The control's kind is read from its name prefix: a combo box gets the key through its
        // handler, while an edit first needs its text set, as an empty size would not let the
        // focus go.
        if (name.startsWith(u"sComboBox"_s)) {
            w().combo(name).onKeyPress(enter);
        } else {
            w().edit(name).setText(QString::fromUtf8(c.before));
            w().edit(name).typeChar(enter);
        }
        EXPECT_EQ(focused, c.after.str()) << c.input;
    }
    focused.clear();
    roundcrosses::sEdit257.in(w()).setText(QString());
    roundcrosses::sEdit257.in(w()).typeChar(enter);
    // Two outcomes count as staying put: no focus change recorded at all, or the input focusing
    // itself again. Moving on to sEdit263 would fail.
    EXPECT_TRUE(focused.isEmpty() || focused == roundcrosses::sEdit257.str()) << focused.toStdString();
    roundcrosses::sComboBox204.in(w()).onKeyPress(enter);
    EXPECT_EQ(focused, roundcrosses::sEdit261.str());
    // A connection list takes no key, Enter included.
    focused.clear();
    // The empty optional is how the handler reports that it let no character through.
    EXPECT_FALSE(roundcrosses::sComboBox205.in(w()).onKeyPress(enter).has_value());
    EXPECT_EQ(focused, QString());
    // The optional lengths join the chain while ticked: only H3 -> D4, H3, quantity.
    tick(roundcrosses::sCheckBox18);
    // sEdit263 still holds the 560 typed by the chain table, so it counts as filled. The same
    // Enter that led to sEdit260 there must now stop at sEdit264 first.
    roundcrosses::sEdit263.in(w()).typeChar(enter);
    EXPECT_EQ(focused, roundcrosses::sEdit264.str());
    roundcrosses::sEdit264.in(w()).typeChar(enter);
    EXPECT_EQ(focused, roundcrosses::sEdit260.str());
    // Unticking keeps the typed length.
    set(roundcrosses::sEdit264, u"700"_s);
    tick(roundcrosses::sCheckBox18, false);
    // Unticking disables the input but must not clear it; ticking again below has to bring the 700
    // back.
    EXPECT_FALSE(roundcrosses::sEdit264.in(w()).enabled());
    tick(roundcrosses::sCheckBox18);
    EXPECT_EQ(roundcrosses::sEdit264.in(w()).text(), u"700"_s);
}

TEST_F(CrossTabs, UniversalSelectorEnterChain)
{
    // Combination 4 (rectangular base, two round branches): slot 5 and the optional lengths are off,
    // so slot 4 goes on to the quantity, also when empty; an empty discount goes on to "Расчет".
    choose(roundcrosses::sComboBox223, 1);
    // Stops the test if the choice did not switch slot 5 off, since the expected jump from slot 4
    // to the quantity holds only then.
    ASSERT_FALSE(roundcrosses::sEdit294.in(w()).enabled());
    struct Case {
        calc::EditName input;
        const char* before;
        AnyControl after;
    };
    // The two empty sizes behave differently: slot 4 (sEdit293) lets the focus go on, while slot 3
    // (sEdit292) keeps it.
    const Case cases[] = {
        {roundcrosses::sEdit293, "200", roundcrosses::sEdit296}, {roundcrosses::sEdit293, "", roundcrosses::sEdit296}, {roundcrosses::sEdit297, "", roundcrosses::sButton44},
        {roundcrosses::sEdit297, "5", roundcrosses::sButton44}, {roundcrosses::sEdit292, "", roundcrosses::sEdit292},
    };
    for (const Case& c : cases) {
        // typeKey returns the text after the key and the control that has the focus; Enter must
        // change only the second.
        const auto [text, to] = typeKey(c.input, c.before, "Enter");
        EXPECT_EQ(to, c.after) << c.input << " '" << c.before << "'";
        EXPECT_EQ(text, c.before);
    }
    // The discount takes digits only.
    EXPECT_EQ(typeKey(roundcrosses::sEdit297, "5", "-").first, "5");
    // Shows that the refused minus above is a matter of the character: a digit typed after the
    // same 5 is taken.
    EXPECT_EQ(typeKey(roundcrosses::sEdit297, "5", "0").first, "50");
}

TEST_F(CrossTabs, PicturesFollowTheAngles)
{
    // Sketches that exist in the data folder; the others stand in with the tab's stand-in picture.
    for (const char* f : {"kr90kr90.gif", "kr45kr45.gif", "kr90kr45.gif"}) {
        ASSERT_TRUE(QFile::copy(data(u"pict/nopic.gif"_s), data(u"pict/"_s + nameOf(f))));
    }
    struct Case {
        const char *a2, *a3, *picture;
    };
    // The angle is matched as exact text: only "90" selects the 90 half of the name. "090",
    // "90,0", " 90" and an empty input all fall to 45, hence kr45kr45.gif in the last two rows.
    const Case cases[] = {
        {"90", "90", "kr90kr90.gif"}, {"45", "45", "kr45kr45.gif"}, {"90", "45", "kr90kr45.gif"},
        {"45", "90", "nopic2.gif"},  // kr45kr90.gif is missing
        {"090", "90,0", "kr45kr45.gif"}, {"", " 90", "kr45kr45.gif"},
    };
    for (const Case& c : cases) {
        set({{roundcrosses::sEdit254, c.a2}, {roundcrosses::sEdit262, c.a3}});
        // The key-up handler of the second angle is called by hand, and it must read both angles,
        // since the rows change the first one too.
        roundcrosses::sEdit262.in(w()).onKeyUp();
        EXPECT_EQ(QFileInfo(roundcrosses::Image71.in(w()).pictureFile()).fileName().toStdString(), c.picture)
            << c.a2 << " " << c.a3;
    }
}

// One press of sButton47 has to refresh the pictures of several tabs, so the controls it reads
// must exist even where this fixture did not build their tab.
TEST_F(CrossTabs, EighteenPictureChoices)
{
    // The angle edits and pictures of the cross tabs built elsewhere, as far as the refresh reads them.
    const std::pair<const char*, calc::EditName> others[] = {{"sTabSheet45", roundcrosses::sEdit295}, {"sTabSheet47", crosses::sEdit322},
                                                          {"sTabSheet47", crosses::sEdit323}, {"sTabSheet48", crosses::sEdit336},
                                                          {"sTabSheet48", crosses::sEdit337}, {"TabSheet51", crosses::sEdit288},
                                                          {"TabSheet51", crosses::sEdit289}};
    for (const auto& [page, edit] : others) {
        // Added only when absent, so a control the window already has keeps its handlers and its
        // name stays unique.
        if (!w().has(nameOf(edit))) w().add<forms::Edit>(nameOf(edit), &w().tabSheet(nameOf(page)));
    }
    const std::pair<const char*, calc::ImageName> images[] = {
        {"sTabSheet45", roundcrosses::Image79}, {"sTabSheet47", crosses::Image81}, {"sTabSheet48", crosses::Image82}, {"TabSheet51", crosses::Image15}};
    for (const auto& [page, image] : images) {
        if (!w().has(nameOf(image))) w().add<forms::Image>(nameOf(image), &w().tabSheet(nameOf(page)));
    }
    struct Case {
        calc::EditName first;
        // Empty for the kind that has a single angle; its unused text b is then never set.
        std::optional<calc::EditName> second;
        calc::ImageName image;
        const char *a, *b, *picture;
    };
    // The picture names follow no common pattern across kinds, so each pair of angles is listed.
    // The pair 90 and 45 of sEdit322 and sEdit323 has no sketch of its own and must show
    // nopic.gif.
    const Case cases[] = {
        {roundcrosses::sEdit295, std::nullopt, roundcrosses::Image79, "90", "", "101011.gif"},
        {roundcrosses::sEdit295, std::nullopt, roundcrosses::Image79, "45", "", "1010111.gif"},
        {crosses::sEdit322, crosses::sEdit323, crosses::Image81, "90", "90", "111010.gif"},
        {crosses::sEdit322, crosses::sEdit323, crosses::Image81, "45", "45", "11101101.gif"},
        {crosses::sEdit322, crosses::sEdit323, crosses::Image81, "45", "90", "1110110.gif"},
        {crosses::sEdit322, crosses::sEdit323, crosses::Image81, "90", "45", "nopic.gif"},
        {crosses::sEdit336, crosses::sEdit337, crosses::Image82, "90", "90", "111110.gif"},
        {crosses::sEdit336, crosses::sEdit337, crosses::Image82, "45", "45", "11111101.gif"},
        {crosses::sEdit336, crosses::sEdit337, crosses::Image82, "45", "90", "1111110.gif"},
        {crosses::sEdit336, crosses::sEdit337, crosses::Image82, "90", "45", "1111101.gif"},
        {crosses::sEdit288, crosses::sEdit289, crosses::Image15, "90", "90", "krpr90pr90.gif"},
        {crosses::sEdit288, crosses::sEdit289, crosses::Image15, "45", "45", "krpr45pr45.gif"},
        {crosses::sEdit288, crosses::sEdit289, crosses::Image15, "45", "90", "krpr45pr90.gif"},
        {crosses::sEdit288, crosses::sEdit289, crosses::Image15, "90", "45", "krpr90pr45.gif"},
        {roundcrosses::sEdit254, roundcrosses::sEdit262, roundcrosses::Image71, "90", "90", "kr90kr90.gif"},
        {roundcrosses::sEdit254, roundcrosses::sEdit262, roundcrosses::Image71, "45", "45", "kr45kr45.gif"},
        {roundcrosses::sEdit254, roundcrosses::sEdit262, roundcrosses::Image71, "45", "90", "kr45kr90.gif"},
        {roundcrosses::sEdit254, roundcrosses::sEdit262, roundcrosses::Image71, "90", "45", "kr90kr45.gif"},
    };
    for (const Case& c : cases) {
        // nopic.gif is the source of the copies and is already there. The std::string makes this a
        // comparison of contents, not of pointers.
        if (c.picture != std::string("nopic.gif")) {
            QFile::copy(data(u"pict/nopic.gif"_s), data(u"pict/"_s + nameOf(c.picture)));
        }
        set(c.first, QString::fromUtf8(c.a));
        if (c.second) set(*c.second, QString::fromUtf8(c.b));
        press(roundcrosses::sButton47);
        EXPECT_EQ(QFileInfo(c.image.in(w()).pictureFile()).fileName().toStdString(), c.picture)
            << c.first << " " << c.a << " " << c.b;
    }
}

TEST_F(CrossTabs, UniversalSelectorCombinations)
{
    // The branch2 index has no fixed meaning: with branch3 at 0, index 1 gives a rectangular
    // branch (sizes C D), with branch3 at 1 it gives a round one (D2) with its angle enabled.
    struct Case {
        int base, branch3, branch2;
        const char* sizes;  // the five size names, "-" after a size that is not typed
        bool u2, u3;
        const char *end2, *end3, *picture;
    };
    // The default connections follow the branch shape: a branch sized by a diameter gets
    // "Стандартный(Звезд.)", one sized by two sides "Шинка(по умолч.)". Row 1, 1, 2 has both: C D
    // for branch 2 and D3 for branch 3.
    const Case cases[] = {
        {0, 0, 0, "D A B D3 M-", false, false, "Шинка(по умолч.)", "Стандартный(Звезд.)", "101011.gif"},
        {0, 1, 0, "D A B D3 M-", false, true, "Шинка(по умолч.)", "Стандартный(Звезд.)", "1010111.gif"},
        {0, 2, 0, "D K M A B", false, false, "Шинка(по умолч.)", "Шинка(по умолч.)", "101111.gif"},
        {1, 0, 0, "A B D2 D3 M-", false, false, "Стандартный(Звезд.)", "Стандартный(Звезд.)", "111010.gif"},
        {1, 0, 1, "A B C D D3", false, false, "Шинка(по умолч.)", "Стандартный(Звезд.)", "111011.gif"},
        {1, 1, 0, "A B D2 D3 M-", false, true, "Стандартный(Звезд.)", "Стандартный(Звезд.)", "1110110.gif"},
        {1, 1, 1, "A B D2 D3 M-", true, true, "Стандартный(Звезд.)", "Стандартный(Звезд.)", "11101101.gif"},
        {1, 1, 2, "A B C D D3", false, true, "Шинка(по умолч.)", "Стандартный(Звезд.)", "1110111.gif"},
        {1, 2, 0, "A B D2 C D", false, true, "Стандартный(Звезд.)", "Шинка(по умолч.)", "1111110.gif"},
        {1, 2, 1, "A B D2 C D", true, true, "Стандартный(Звезд.)", "Шинка(по умолч.)", "11111101.gif"},
    };
    for (const Case& c : cases) QFile::copy(data(u"pict/nopic.gif"_s), data(u"pict/"_s + nameOf(c.picture)));
    for (const Case& c : cases) {
        // A connection chosen before is reset by every choice of kind.
        choose(roundcrosses::sComboBox219, 1);
        // The order is base, branch 3, branch 2, because what a later index stands for depends on
        // the earlier ones.
        choose(roundcrosses::sComboBox223, c.base);
        choose(roundcrosses::sComboBox224, c.branch3);
        choose(roundcrosses::sComboBox225, c.branch2);
        QStringList sizes;
        for (const auto e : {roundcrosses::sEdit290, roundcrosses::sEdit291, roundcrosses::sEdit292, roundcrosses::sEdit293, roundcrosses::sEdit294}) {
            const auto& edit = e.in(w());
            // Cuts 8 characters off the front of the caption and 4 off the end, leaving the size
            // name: a caption of 13 characters yields one letter. Captions must have at least 12
            // characters, as chopped(4) needs that many left.
            sizes << edit.caption().mid(8).chopped(4) + (edit.enabled() ? u""_s : u"-"_s);
        }
        // The three indexes as digits, such as 112, name the failing combination in the messages.
        const std::string which = std::to_string(c.base) + std::to_string(c.branch3) + std::to_string(c.branch2);
        EXPECT_EQ(sizes.join(u' ').toStdString(), c.sizes) << which;
        EXPECT_EQ(roundcrosses::sEdit301.in(w()).enabled(), c.u2) << which;
        EXPECT_EQ(roundcrosses::sEdit302.in(w()).enabled(), c.u3) << which;
        EXPECT_EQ(roundcrosses::sComboBox220.in(w()).text().toStdString(), c.end2) << which;
        EXPECT_EQ(roundcrosses::sComboBox222.in(w()).text().toStdString(), c.end3) << which;
        // Index 1 was chosen before the kind, so 0 here can only come from the reset.
        EXPECT_EQ(roundcrosses::sComboBox219.in(w()).itemIndex(), 0) << which;
        EXPECT_EQ(QFileInfo(roundcrosses::Image78.in(w()).pictureFile()).fileName().toStdString(), c.picture) << which;
    }
    // "Расчет" of this tab prices nothing.
    const int rows = grid().rowCount();
    press(roundcrosses::sButton44);
    EXPECT_EQ(grid().rowCount(), rows);
    // No size was typed in this test, yet the press must not complain about missing data either.
    EXPECT_EQ(messages(), "");
}

// The round cross tab as the user meets it: the panel switch, the keys of the inputs, the optional
// lengths and the cross pictures.
#include "calc/flanges/flange_fixture.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

using CrossTabs = CalcTest;

TEST_F(CrossTabs, PanelSwitch)
{
    auto& nonStandard = w().radio(u"sRadioButton23"_s);
    const auto visible = [this](const char* name) { return w().control(QLatin1String(name)).visible(); };
    EXPECT_TRUE(visible("sPanel33"));
    EXPECT_FALSE(visible("sPanel58"));
    EXPECT_TRUE(w().radio(u"sRadioButton24"_s).checked());
    set("sEdit73", u"4"_s);
    nonStandard.setChecked(true);
    EXPECT_FALSE(visible("sPanel33"));
    EXPECT_TRUE(visible("sPanel58"));
    EXPECT_EQ(nonStandard.color(), std::optional<quint32>(0xFF0000u));
    w().radio(u"sRadioButton24"_s).setChecked(true);
    EXPECT_TRUE(visible("sPanel33"));
    EXPECT_FALSE(nonStandard.color().has_value());
    // Switching keeps what was typed.
    EXPECT_EQ(w().edit(u"sEdit73"_s).text(), u"4"_s);
}

TEST_F(CrossTabs, KeysOfTheInputs)
{
    const QChar enter{13};
    struct Case {
        const char* input;
        const char* before;
        QChar key;
        const char* after;  // the text, or where the focus went for Enter
    };
    const Case cases[] = {
        {"sEdit255", "", u'0', ""},          // no leading zero
        {"sEdit255", "0", u'0', "0"},
        {"sEdit255", "45", u'0', "450"},
        {"sEdit255", "4", u',', "4"},        // whole millimetres only
        {"sEdit255", "4", u'-', "4"},
        {"sEdit260", "", u'0', "1"},         // a quantity starts at 1, not 10
        {"sEdit260", "0", u'0', "1"},
        {"sEdit73", "2", u'0', "20"},
        {"sEdit261", "", u'-', "-"},         // a discount takes minus signs anywhere
        {"sEdit261", "-5", u'-', "-5-"},
        {"sEdit261", "5", u',', "5"},
    };
    for (const Case& c : cases) {
        auto& edit = w().edit(QLatin1String(c.input));
        edit.setText(QString::fromUtf8(c.before));
        edit.typeChar(c.key);
        EXPECT_EQ(edit.text().toStdString(), c.after) << c.input << " " << c.before;
    }

    // The Enter chains; an empty size keeps the focus.
    w().radio(u"sRadioButton23"_s).setChecked(true);
    const Case chains[] = {
        {"sEdit254", "45", enter, "sEdit262"}, {"sEdit262", "45", enter, "sEdit255"},
        {"sEdit255", "630", enter, "sEdit256"}, {"sEdit256", "500", enter, "sEdit257"},
        {"sEdit257", "500", enter, "sEdit263"}, {"sEdit263", "560", enter, "sEdit260"},
        {"sEdit260", "1", enter, "sComboBox204"}, {"sEdit261", "", enter, "sButton39"},
        {"sComboBox164", "", enter, "sComboBox165"}, {"sComboBox166", "", enter, "sEdit73"},
        {"sEdit73", "1", enter, "sComboBox74"}, {"sEdit74", "", enter, "sButton9"},
    };
    for (const Case& c : chains) {
        focused.clear();
        const QString name = QLatin1String(c.input);
        if (name.startsWith(u"sComboBox"_s)) {
            w().combo(name).onKeyPress(enter);
        } else {
            w().edit(name).setText(QString::fromUtf8(c.before));
            w().edit(name).typeChar(enter);
        }
        EXPECT_EQ(focused.toStdString(), c.after) << c.input;
    }
    focused.clear();
    w().edit(u"sEdit257"_s).setText(QString());
    w().edit(u"sEdit257"_s).typeChar(enter);
    EXPECT_TRUE(focused.isEmpty() || focused == u"sEdit257"_s) << focused.toStdString();
    w().combo(u"sComboBox204"_s).onKeyPress(enter);
    EXPECT_EQ(focused, u"sEdit261"_s);
    // A connection list takes no key, Enter included.
    focused.clear();
    EXPECT_FALSE(w().combo(u"sComboBox205"_s).onKeyPress(enter).has_value());
    EXPECT_EQ(focused, QString());
    // The optional lengths join the chain while ticked: only H3 -> D4, H3, quantity.
    tick("sCheckBox18");
    w().edit(u"sEdit263"_s).typeChar(enter);
    EXPECT_EQ(focused, u"sEdit264"_s);
    w().edit(u"sEdit264"_s).typeChar(enter);
    EXPECT_EQ(focused, u"sEdit260"_s);
    // Unticking keeps the typed length.
    set("sEdit264", u"700"_s);
    tick("sCheckBox18", false);
    EXPECT_FALSE(w().edit(u"sEdit264"_s).enabled());
    tick("sCheckBox18");
    EXPECT_EQ(w().edit(u"sEdit264"_s).text(), u"700"_s);
}

TEST_F(CrossTabs, UniversalSelectorEnterChain)
{
    // Combination 4 (rectangular base, two round branches): slot 5 and the optional lengths are off,
    // so slot 4 goes on to the quantity, also when empty; an empty discount goes on to "Расчет".
    choose("sComboBox223", 1);
    ASSERT_FALSE(w().edit(u"sEdit294"_s).enabled());
    struct Case {
        const char* input;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"sEdit293", "200", "sEdit296"}, {"sEdit293", "", "sEdit296"}, {"sEdit297", "", "sButton44"},
        {"sEdit297", "5", "sButton44"}, {"sEdit292", "", "sEdit292"},
    };
    for (const Case& c : cases) {
        const auto [text, to] = typeKey(c.input, c.before, "Enter");
        EXPECT_EQ(to, c.after) << c.input << " '" << c.before << "'";
        EXPECT_EQ(text, c.before);
    }
    // The discount takes digits only.
    EXPECT_EQ(typeKey("sEdit297", "5", "-").first, "5");
    EXPECT_EQ(typeKey("sEdit297", "5", "0").first, "50");
}

TEST_F(CrossTabs, PicturesFollowTheAngles)
{
    // Sketches that exist in the data folder; the others stand in with the tab's stand-in picture.
    for (const char* f : {"kr90kr90.gif", "kr45kr45.gif", "kr90kr45.gif"}) {
        ASSERT_TRUE(QFile::copy(data(u"pict/nopic.gif"_s), data(u"pict/"_s + QLatin1String(f))));
    }
    struct Case {
        const char *a2, *a3, *picture;
    };
    const Case cases[] = {
        {"90", "90", "kr90kr90.gif"}, {"45", "45", "kr45kr45.gif"}, {"90", "45", "kr90kr45.gif"},
        {"45", "90", "nopic2.gif"},  // kr45kr90.gif is missing
        {"090", "90,0", "kr45kr45.gif"}, {"", " 90", "kr45kr45.gif"},
    };
    for (const Case& c : cases) {
        set({{"sEdit254", c.a2}, {"sEdit262", c.a3}});
        w().edit(u"sEdit262"_s).onKeyUp();
        EXPECT_EQ(QFileInfo(w().image(u"Image71"_s).pictureFile()).fileName().toStdString(), c.picture)
            << c.a2 << " " << c.a3;
    }
}

TEST_F(CrossTabs, EighteenPictureChoices)
{
    // The angle edits and pictures of the cross tabs built elsewhere, as far as the refresh reads them.
    const std::pair<const char*, const char*> others[] = {{"sTabSheet45", "sEdit295"}, {"sTabSheet47", "sEdit322"},
                                                          {"sTabSheet47", "sEdit323"}, {"sTabSheet48", "sEdit336"},
                                                          {"sTabSheet48", "sEdit337"}, {"TabSheet51", "sEdit288"},
                                                          {"TabSheet51", "sEdit289"}};
    for (const auto& [page, edit] : others) {
        if (!w().has(QLatin1String(edit))) w().add<forms::Edit>(QLatin1String(edit), &w().tabSheet(QLatin1String(page)));
    }
    const std::pair<const char*, const char*> images[] = {
        {"sTabSheet45", "Image79"}, {"sTabSheet47", "Image81"}, {"sTabSheet48", "Image82"}, {"TabSheet51", "Image15"}};
    for (const auto& [page, image] : images) {
        if (!w().has(QLatin1String(image))) w().add<forms::Image>(QLatin1String(image), &w().tabSheet(QLatin1String(page)));
    }
    struct Case {
        const char *first, *second, *image, *a, *b, *picture;
    };
    const Case cases[] = {
        {"sEdit295", nullptr, "Image79", "90", "", "101011.gif"},
        {"sEdit295", nullptr, "Image79", "45", "", "1010111.gif"},
        {"sEdit322", "sEdit323", "Image81", "90", "90", "111010.gif"},
        {"sEdit322", "sEdit323", "Image81", "45", "45", "11101101.gif"},
        {"sEdit322", "sEdit323", "Image81", "45", "90", "1110110.gif"},
        {"sEdit322", "sEdit323", "Image81", "90", "45", "nopic.gif"},
        {"sEdit336", "sEdit337", "Image82", "90", "90", "111110.gif"},
        {"sEdit336", "sEdit337", "Image82", "45", "45", "11111101.gif"},
        {"sEdit336", "sEdit337", "Image82", "45", "90", "1111110.gif"},
        {"sEdit336", "sEdit337", "Image82", "90", "45", "1111101.gif"},
        {"sEdit288", "sEdit289", "Image15", "90", "90", "krpr90pr90.gif"},
        {"sEdit288", "sEdit289", "Image15", "45", "45", "krpr45pr45.gif"},
        {"sEdit288", "sEdit289", "Image15", "45", "90", "krpr45pr90.gif"},
        {"sEdit288", "sEdit289", "Image15", "90", "45", "krpr90pr45.gif"},
        {"sEdit254", "sEdit262", "Image71", "90", "90", "kr90kr90.gif"},
        {"sEdit254", "sEdit262", "Image71", "45", "45", "kr45kr45.gif"},
        {"sEdit254", "sEdit262", "Image71", "45", "90", "kr45kr90.gif"},
        {"sEdit254", "sEdit262", "Image71", "90", "45", "kr90kr45.gif"},
    };
    for (const Case& c : cases) {
        if (c.picture != std::string("nopic.gif")) {
            QFile::copy(data(u"pict/nopic.gif"_s), data(u"pict/"_s + QLatin1String(c.picture)));
        }
        set(c.first, QString::fromUtf8(c.a));
        if (c.second) set(c.second, QString::fromUtf8(c.b));
        press("sButton47");
        EXPECT_EQ(QFileInfo(w().image(QLatin1String(c.image)).pictureFile()).fileName().toStdString(), c.picture)
            << c.first << " " << c.a << " " << c.b;
    }
}

TEST_F(CrossTabs, UniversalSelectorCombinations)
{
    struct Case {
        int base, branch3, branch2;
        const char* sizes;  // the five size names, "-" after a size that is not typed
        bool u2, u3;
        const char *end2, *end3, *picture;
    };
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
    for (const Case& c : cases) QFile::copy(data(u"pict/nopic.gif"_s), data(u"pict/"_s + QLatin1String(c.picture)));
    for (const Case& c : cases) {
        // A connection chosen before is reset by every choice of kind.
        choose("sComboBox219", 1);
        choose("sComboBox223", c.base);
        choose("sComboBox224", c.branch3);
        choose("sComboBox225", c.branch2);
        QStringList sizes;
        for (const char* e : {"sEdit290", "sEdit291", "sEdit292", "sEdit293", "sEdit294"}) {
            const auto& edit = w().edit(QLatin1String(e));
            sizes << edit.caption().mid(8).chopped(4) + (edit.enabled() ? u""_s : u"-"_s);
        }
        const std::string which = std::to_string(c.base) + std::to_string(c.branch3) + std::to_string(c.branch2);
        EXPECT_EQ(sizes.join(u' ').toStdString(), c.sizes) << which;
        EXPECT_EQ(w().edit(u"sEdit301"_s).enabled(), c.u2) << which;
        EXPECT_EQ(w().edit(u"sEdit302"_s).enabled(), c.u3) << which;
        EXPECT_EQ(w().combo(u"sComboBox220"_s).text().toStdString(), c.end2) << which;
        EXPECT_EQ(w().combo(u"sComboBox222"_s).text().toStdString(), c.end3) << which;
        EXPECT_EQ(w().combo(u"sComboBox219"_s).itemIndex(), 0) << which;
        EXPECT_EQ(QFileInfo(w().image(u"Image78"_s).pictureFile()).fileName().toStdString(), c.picture) << which;
    }
    // "Расчет" of this tab prices nothing.
    const int rows = grid().rowCount();
    press("sButton44");
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_EQ(messages(), "");
}

#include "calc/plates/plate_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The sketches of the adapters with a rectangular branch or a hole follow their kind, H, hole sizes,
// angle and hole shape.
class AdapterPictures : public PlateTest {
public:
    void refresh() { press("sButton54"); }
};

TEST_F(AdapterPictures, KindSpigotAndHoleOfTheRectangularAdapter)
{
    struct Case {
        int kind;
        const char *h, *c, *d, *angle;
        const char* file;
    };
    for (const Case& c : {
             Case{1, "0", "0", "0", "45", "adprprnototv.gif"},
             Case{1, "0", "0", "200", "45", "adprprotv.gif"},  // one hole size not "0" is a hole
             Case{1, "100", "200", "200", "90", "adprpr90.gif"},
             Case{1, "100", "200", "200", "90,0", "adprpr45.gif"},
             Case{1, "100", "200", "200", "090", "adprpr45.gif"},
             Case{1, "0", "200", "200", "90", "adprprotv.gif"},  // without a spigot the angle does not count
             Case{0, "0", "0", "0", "45", "plprprnototv.gif"},
             Case{0, "0", "200", "200", "45", "plprprotv.gif"},
             Case{0, "100", "200", "200", "90", "plprpr90.gif"},
             Case{0, "100", "200", "200", "45", "plprpr45.gif"},
         }) {
        w().combo(u"sComboBox249"_s).setItemIndex(c.kind);
        set({{"sEdit353", c.h}, {"sEdit356", c.c}, {"sEdit350", c.d}, {"sEdit354", c.angle}});
        refresh();
        EXPECT_EQ(picture("Image83"), u"pict/"_s + QString::fromUtf8(c.file)) << c.kind << ' ' << c.h << ' ' << c.angle;
    }
}

TEST_F(AdapterPictures, AngleOfTheRoundAdapterAndHoleShapes)
{
    for (const auto& [angle, file] : {std::pair{"90", "adkrpr90.gif"}, std::pair{"90,0", "adkrpr45.gif"},
                                      std::pair{"", "adkrpr45.gif"}, std::pair{"60", "adkrpr45.gif"}}) {
        set({{"sEdit481", angle}});
        refresh();
        EXPECT_EQ(picture("Image101"), u"pict/plastin/"_s + QString::fromUtf8(file)) << angle;
    }
    // The hole shape chooses the picture and whether the second hole size can be typed; the edit
    // keeps its text.
    choose("sComboBox292", 1);
    EXPECT_EQ(picture("Image102"), u"pict/adprotv.gif"_s);
    EXPECT_FALSE(w().edit(u"sEdit491"_s).enabled());
    EXPECT_EQ(w().edit(u"sEdit491"_s).text(), u"200"_s);
    choose("sComboBox292", 0);
    EXPECT_EQ(picture("Image102"), u"pict/adprprotv.gif"_s);
    EXPECT_TRUE(w().edit(u"sEdit491"_s).enabled());
    choose("sComboBox295", 1);
    EXPECT_EQ(picture("Image103"), u"pict/plastin/adkrotv.gif"_s);
    EXPECT_FALSE(w().edit(u"sEdit498"_s).enabled());
    choose("sComboBox295", 0);
    EXPECT_EQ(picture("Image103"), u"pict/plastin/adkrprotv.gif"_s);
    EXPECT_TRUE(w().edit(u"sEdit498"_s).enabled());
}

TEST_F(AdapterPictures, MissingPictureFallsBackAndKeepsTheSecondSize)
{
    ASSERT_TRUE(QFile::remove(data(u"pict/adprotv.gif"_s)));
    ASSERT_TRUE(QFile::remove(data(u"pict/plastin/adkrpr45.gif"_s)));
    choose("sComboBox292", 1);
    EXPECT_EQ(picture("Image102"), u"pict/nopic2.gif"_s);
    EXPECT_TRUE(w().edit(u"sEdit491"_s).enabled());
    EXPECT_EQ(picture("Image101"), u"pict/nopic2.gif"_s);
}

TEST_F(AdapterPictures, KindBoxAndKindListHoldEachOtherInStep)
{
    w().check(u"sCheckBox45"_s).setChecked(false);
    EXPECT_FALSE(w().edit(u"sEdit355"_s).enabled());
    EXPECT_EQ(w().combo(u"sComboBox249"_s).itemIndex(), 0);
    EXPECT_EQ(picture("Image83"), u"pict/plprpr45.gif"_s);
    choose("sComboBox249", 1);
    EXPECT_TRUE(w().check(u"sCheckBox45"_s).checked());
    EXPECT_TRUE(w().edit(u"sEdit355"_s).enabled());
    EXPECT_EQ(picture("Image83"), u"pict/adprpr45.gif"_s);
    // H does not refresh the sketch, the angle does.
    set({{"sEdit353", "0"}});
    EXPECT_FALSE(w().edit(u"sEdit353"_s).onKeyUp);
    EXPECT_EQ(picture("Image83"), u"pict/adprpr45.gif"_s);
    w().edit(u"sEdit354"_s).onKeyUp();
    EXPECT_EQ(picture("Image83"), u"pict/adprprotv.gif"_s);
}

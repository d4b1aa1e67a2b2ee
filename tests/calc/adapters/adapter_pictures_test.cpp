/*
 * Drives the adapter tabs through the plate fixture and compares the picture each sketch ends up
 * with. Inputs are set first, then a redraw is triggered by the button, a list choice or a key-up
 * handler, and only then is the picture read. The cases also cover the edits that a choice enables
 * or disables, and the fallback when a picture file is absent.
 */
#include "calc/plates/plate_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The sketches of the adapters with a rectangular branch or a hole follow their kind, H, hole sizes,
// angle and hole shape.
class AdapterPictures : public PlateTest {
public:
    // One press redraws the sketches of both the rectangular and the round adapter, so tests on
    // either can use it after setting texts.
    void refresh() { press(adapters::sButton54); }
};

TEST_F(AdapterPictures, KindSpigotAndHoleOfTheRectangularAdapter)
{
    // The sizes and the angle stay text because the choice depends on the exact spelling: "90"
    // picks the 90 picture, while "90,0" and "090" get the 45 one.
    struct Case {
        int kind;
        const char *h, *c, *d, *angle;
        const char* file;
    };
    // H is decisive: "0" leaves only the choice between hole and no hole, anything else here
    // brings in the angle. Kind 1 gives names starting with "adpr", kind 0 with "plpr".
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
        adapters::sComboBox249.in(w()).setItemIndex(c.kind);
        set({{adapters::sEdit353, c.h}, {adapters::sEdit356, c.c}, {adapters::sEdit350, c.d}, {adapters::sEdit354, c.angle}});
        refresh();
        EXPECT_EQ(picture(adapters::Image83), u"pict/"_s + QString::fromUtf8(c.file)) << c.kind << ' ' << c.h << ' ' << c.angle;
    }
}

TEST_F(AdapterPictures, AngleOfTheRoundAdapterAndHoleShapes)
{
    // Any text other than exactly "90", even an empty one, ends in the 45 picture.
    for (const auto& [angle, file] : {std::pair{"90", "adkrpr90.gif"}, std::pair{"90,0", "adkrpr45.gif"},
                                      std::pair{"", "adkrpr45.gif"}, std::pair{"60", "adkrpr45.gif"}}) {
        set({{adapters::sEdit481, angle}});
        refresh();
        EXPECT_EQ(picture(adapters::Image101), u"pict/plastin/"_s + QString::fromUtf8(file)) << angle;
    }
    // The hole shape chooses the picture and whether the second hole size can be typed; the edit
    // keeps its text.
    choose(adapters::sComboBox292, 1);
    EXPECT_EQ(picture(adapters::Image102), u"pict/adprotv.gif"_s);
    EXPECT_FALSE(adapters::sEdit491.in(w()).enabled());
    EXPECT_EQ(adapters::sEdit491.in(w()).text(), u"200"_s);
    choose(adapters::sComboBox292, 0);
    EXPECT_EQ(picture(adapters::Image102), u"pict/adprprotv.gif"_s);
    EXPECT_TRUE(adapters::sEdit491.in(w()).enabled());
    choose(adapters::sComboBox295, 1);
    EXPECT_EQ(picture(adapters::Image103), u"pict/plastin/adkrotv.gif"_s);
    EXPECT_FALSE(adapters::sEdit498.in(w()).enabled());
    choose(adapters::sComboBox295, 0);
    EXPECT_EQ(picture(adapters::Image103), u"pict/plastin/adkrprotv.gif"_s);
    EXPECT_TRUE(adapters::sEdit498.in(w()).enabled());
}

TEST_F(AdapterPictures, MissingPictureFallsBackAndKeepsTheSecondSize)
{
    // The files must go before the choice below, since that choice triggers the lookup.
    ASSERT_TRUE(QFile::remove(data(u"pict/adprotv.gif"_s)));
    ASSERT_TRUE(QFile::remove(data(u"pict/plastin/adkrpr45.gif"_s)));
    choose(adapters::sComboBox292, 1);
    EXPECT_EQ(picture(adapters::Image102), u"pict/nopic2.gif"_s);
    // With its picture present, shape 1 disables this edit; when the picture falls back, the edit
    // stays enabled.
    EXPECT_TRUE(adapters::sEdit491.in(w()).enabled());
    EXPECT_EQ(picture(adapters::Image101), u"pict/nopic2.gif"_s);
}

TEST_F(AdapterPictures, KindBoxAndKindListHoldEachOtherInStep)
{
    // Unchecking the box moves the list to 0, and choosing 1 in the list checks the box again;
    // sEdit355 is enabled only while it is checked.
    adapters::sCheckBox45.in(w()).setChecked(false);
    EXPECT_FALSE(adapters::sEdit355.in(w()).enabled());
    EXPECT_EQ(adapters::sComboBox249.in(w()).itemIndex(), 0);
    EXPECT_EQ(picture(adapters::Image83), u"pict/plprpr45.gif"_s);
    choose(adapters::sComboBox249, 1);
    EXPECT_TRUE(adapters::sCheckBox45.in(w()).checked());
    EXPECT_TRUE(adapters::sEdit355.in(w()).enabled());
    EXPECT_EQ(picture(adapters::Image83), u"pict/adprpr45.gif"_s);
    // H does not refresh the sketch, the angle does.
    set({{adapters::sEdit353, "0"}});
    EXPECT_FALSE(adapters::sEdit353.in(w()).onKeyUp);
    EXPECT_EQ(picture(adapters::Image83), u"pict/adprpr45.gif"_s);
    // The angle text is unchanged, but its handler reads H again, now "0", so the sketch turns
    // from the 45 picture to the hole one.
    adapters::sEdit354.in(w()).onKeyUp();
    EXPECT_EQ(picture(adapters::Image83), u"pict/adprprotv.gif"_s);
}

#include "calc/plates/plate_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The sketches of the plate tabs follow their hole shape, connection and angle.
using Pictures = PlateTest;

TEST_F(Pictures, HoleShapeChoosesThePictureAndTheSecondSize)
{
    choose("sComboBox277", 1);
    EXPECT_EQ(picture("Image94"), u"pict/plastin/krplkrotv.gif"_s);
    EXPECT_FALSE(w().edit(u"sEdit442"_s).enabled());
    EXPECT_EQ(w().edit(u"sEdit442"_s).text(), u"100"_s);
    choose("sComboBox277", 0);
    EXPECT_EQ(picture("Image94"), u"pict/plastin/krplprotv.gif"_s);
    EXPECT_TRUE(w().edit(u"sEdit442"_s).enabled());
    choose("sComboBox279", 1);
    EXPECT_EQ(picture("Image96"), u"pict/plastin/PrKrOtv.gif"_s);
    EXPECT_FALSE(w().edit(u"sEdit452"_s).enabled());
}

TEST_F(Pictures, AMissingPictureShowsTheFallbackAndLeavesTheSecondSize)
{
    ASSERT_TRUE(QFile::remove(data(u"pict/plastin/krplkrotv.gif"_s)));
    choose("sComboBox277", 1);
    EXPECT_EQ(picture("Image94"), u"pict/nopic2.gif"_s);
    EXPECT_TRUE(w().edit(u"sEdit442"_s).enabled());
    // Without the fallback the refresh ends with the load error, and the command with it.
    ASSERT_TRUE(QFile::remove(data(u"pict/nopic2.gif"_s)));
    w().runCommand([&] { choose("sComboBox277", 1); });
    EXPECT_NE(messages().find("nopic2.gif"), std::string::npos);
}

TEST_F(Pictures, SpigotConnectionAndAngleChooseThePicture)
{
    struct Case {
        const char* angle;
        int connection;
        const char* file;
    };
    for (const Case& c : {Case{"90", 9, "krkr90upl.gif"}, Case{"90,0", 10, "krkr45fl.gif"}, Case{"45", 0, "krkr45zv.gif"},
                          Case{"090", 8, "krkr45not.gif"}, Case{"90", 21, "krkr90fl.gif"}}) {
        set({{"sEdit468", c.angle}});
        choose("sComboBox286", c.connection);
        EXPECT_EQ(picture("Image99"), u"pict/plastin/"_s + QLatin1String(c.file)) << c.angle;
    }
    // A key released in the angle edit refreshes; typing alone does not.
    set({{"sEdit461", "90"}});
    EXPECT_EQ(picture("Image98"), u"pict/plastin/plprkr45not.gif"_s);
    w().edit(u"sEdit461"_s).onKeyUp();
    EXPECT_EQ(picture("Image98"), u"pict/plastin/plprkr90not.gif"_s);
    choose("sComboBox284", 9);
    EXPECT_EQ(picture("Image98"), u"pict/plastin/plprkr90rez.gif"_s);
}

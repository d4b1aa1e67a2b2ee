/*
 * Checks which sketch a plate tab shows after a choice of hole shape or connection, or a key
 * released in an angle edit. The tests act on the controls and read back the image's file, and for
 * holes also whether the second size can be edited.
 */
#include "calc/plates/plate_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The sketches of the plate tabs follow their hole shape, connection and angle.
using Pictures = PlateTest;

TEST_F(Pictures, HoleShapeChoosesThePictureAndTheSecondSize)
{
    choose(plates::sComboBox277, 1);
    EXPECT_EQ(picture(plates::Image94), u"pict/plastin/krplkrotv.gif"_s);
    EXPECT_FALSE(plates::sEdit442.in(w()).enabled());
    EXPECT_EQ(plates::sEdit442.in(w()).text(), u"100"_s);
    choose(plates::sComboBox277, 0);
    EXPECT_EQ(picture(plates::Image94), u"pict/plastin/krplprotv.gif"_s);
    EXPECT_TRUE(plates::sEdit442.in(w()).enabled());
    choose(plates::sComboBox279, 1);
    EXPECT_EQ(picture(plates::Image96), u"pict/plastin/PrKrOtv.gif"_s);
    EXPECT_FALSE(plates::sEdit452.in(w()).enabled());
}

TEST_F(Pictures, AMissingPictureShowsTheFallbackAndLeavesTheSecondSize)
{
    // The removal is asserted because it fails when the file is not there, which would mean the
    // fixture had not copied the sketches.
    ASSERT_TRUE(QFile::remove(data(u"pict/plastin/krplkrotv.gif"_s)));
    choose(plates::sComboBox277, 1);
    EXPECT_EQ(picture(plates::Image94), u"pict/nopic2.gif"_s);
    // The second size stays open although index 1 locks it when its sketch loads.
    EXPECT_TRUE(plates::sEdit442.in(w()).enabled());
    // Without the fallback the refresh ends with the load error, and the command with it.
    ASSERT_TRUE(QFile::remove(data(u"pict/nopic2.gif"_s)));
    // Index 1 is already chosen, yet choosing it again refreshes. runCommand turns the load error
    // into a message the test can read.
    w().runCommand([&] { choose(plates::sComboBox277, 1); });
    EXPECT_NE(messages().find("nopic2.gif"), std::string::npos);
}

TEST_F(Pictures, SpigotConnectionAndAngleChooseThePicture)
{
    struct Case {
        const char* angle;
        int connection;
        const char* file;
    };
    // The angle counts as text: only exactly 90 gets a krkr90 sketch, while 90,0 and 090 get the
    // krkr45 ones.
    for (const Case& c : {Case{"90", 9, "krkr90upl.gif"}, Case{"90,0", 10, "krkr45fl.gif"}, Case{"45", 0, "krkr45zv.gif"},
                          Case{"090", 8, "krkr45not.gif"}, Case{"90", 21, "krkr90fl.gif"}}) {
        set({{plates::sEdit468, c.angle}});
        choose(plates::sComboBox286, c.connection);
        EXPECT_EQ(picture(plates::Image99), u"pict/plastin/"_s + nameOf(c.file)) << c.angle;
    }
    // A key released in the angle edit refreshes; typing alone does not.
    set({{plates::sEdit461, "90"}});
    EXPECT_EQ(picture(plates::Image98), u"pict/plastin/plprkr45not.gif"_s);
    plates::sEdit461.in(w()).onKeyUp();
    EXPECT_EQ(picture(plates::Image98), u"pict/plastin/plprkr90not.gif"_s);
    choose(plates::sComboBox284, 9);
    EXPECT_EQ(picture(plates::Image98), u"pict/plastin/plprkr90rez.gif"_s);
}

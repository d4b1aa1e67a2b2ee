#include "calc/plates/plate_fixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The sketches of the plate tabs follow their hole shape, connection and angle.
class Pictures : public PlateTest {
public:
    QString picture(const char* image) const
    {
        const QString file = w().image(QLatin1String(image)).pictureFile();
        return file.mid(file.indexOf(u"/Data/"_s) + 6);
    }
};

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

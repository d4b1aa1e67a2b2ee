/*
 * Drives the converter window between the price of a tonne and the price of a square metre of
 * sheet of a given thickness. Each test fills one pair of edits, clicks the button that belongs to
 * it and compares the three result labels as whole texts. The window keeps its edits and labels
 * between conversions, which the tests use to tell results that were kept from results that were
 * reset.
 */
#include "admin_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class ConverterTest : public AdminTest {
public:
    // The button decides which edits are filled and which labels are read: sButton1 starts from
    // the price of a tonne, sButton2 from that of a square metre. The labels are returned starting
    // with the unit converted from, so the tonne comes first for one and last for the other.
    QStringList convert(const char* button, const QString& price, const QString& thickness)
    {
        const bool toArea = QLatin1String(button) == QLatin1String("sButton1");
        konvForm->edit(toArea ? u"StzaTon"_s : u"sEdit2"_s).setText(price);
        konvForm->edit(toArea ? u"sEdit1"_s : u"sEdit3"_s).setText(thickness);
        act([&] { konvForm->button(QLatin1String(button)).click(); });
        QStringList labels;
        for (const char* l : toArea ? std::array{"sLabel2", "sLabel3", "sLabel4"} : std::array{"sLabel8", "sLabel7", "sLabel6"}) {
            labels << konvForm->label(QLatin1String(l)).caption();
        }
        return labels;
    }
};

TEST_F(ConverterTest, N9ShowsTheConverter)
{
    choose("N9");
    EXPECT_TRUE(konvForm->visible());
    EXPECT_EQ(konvForm->caption(), u"Конвертер"_s);
    // Picked again while it is open (maybe minimised), it comes back.
    int broughtBack = 0;
    // Subscribed only after the first opening, so the count covers just the second choice.
    konvForm->subscribeBroughtBack([&] { ++broughtBack; });
    choose("N9");
    EXPECT_EQ(broughtBack, 1);
}

TEST_F(ConverterTest, ConvertsBothWays)
{
    struct Case {
        const char* button;
        QString price;
        QString thickness;
        QStringList labels;
    };
    // At 0,5 mm a square metre weighs 3,90 kg, so 60000 a tonne makes 234. The price comes from
    // the unrounded area: at 0,1 mm, 75000 gives exactly 58,5 and rounds to 58, while dividing by
    // the shown 1282 would give 58,502 and round to 59.
    const Case cases[] = {
        {"sButton1", u"60000"_s, u"0,5"_s, {u"1 тонна = 256,400 м2."_s, u"1 кг = 0,256 м2."_s, u"1 м2 = 234 руб."_s}},
        {"sButton2", u"234"_s, u"0,5"_s, {u"1 м2 = 3,90 кг."_s, u"1 кг = 60,00 руб."_s, u"1 тонна = 60000 руб."_s}},
        // A price whose rounding falls on a half takes the even neighbour (19,5 and 58,5); the area
        // keeps four significant digits.
        {"sButton1", u"25000"_s, u"0,1"_s, {u"1 тонна = 1282,000 м2."_s, u"1 кг = 1,282 м2."_s, u"1 м2 = 20 руб."_s}},
        {"sButton1", u"75000"_s, u"0,1"_s, {u"1 тонна = 1282,000 м2."_s, u"1 кг = 1,282 м2."_s, u"1 м2 = 58 руб."_s}},
        {"sButton2", u"39"_s, u"3,2"_s, {u"1 м2 = 24,96 кг."_s, u"1 кг = 1,56 руб."_s, u"1 тонна = 1562 руб."_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert(c.button, c.price, c.thickness), c.labels) << c.button << " " << c.price.toStdString();
    }
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

TEST_F(ConverterTest, BadInputStopsWithTheLabelsReset)
{
    const QStringList reset{u"1 тонна = "_s, u"1 кг = "_s, u"1 м2 = "_s};
    // Fills the labels first, so the next steps can tell kept texts from reset ones. A missing
    // thickness keeps them; a zero or malformed one clears the numbers.
    convert("sButton1", u"60000"_s, u"0,5"_s);
    EXPECT_EQ(convert("sButton1", u"60000"_s, QString()), (QStringList{u"1 тонна = 256,400 м2."_s, u"1 кг = 0,256 м2."_s,
                                                                       u"1 м2 = 234 руб."_s}));
    EXPECT_EQ(ui.messageLines(), QStringList{u"information: Не хватает данных!"_s});
    for (const QString& thickness : {u"0"_s, u"0,5,5"_s}) {
        ui.clearMessages();
        EXPECT_EQ(convert("sButton1", u"60000"_s, thickness), reset) << thickness.toStdString();
        ASSERT_EQ(ui.messageLines().size(), 1);
        EXPECT_TRUE(ui.messageLines().first().startsWith(u"error: "_s));
    }
    ui.clearMessages();
    EXPECT_EQ(convert("sButton2", u"234"_s, u"0"_s), (QStringList{u"1 м2 = "_s, u"1 кг = "_s, u"1 тонна = "_s}));
    EXPECT_EQ(ui.messageLines().size(), 1);
    // The prices and the thickness take the decimal comma.
    EXPECT_EQ(konvForm->edit(u"StzaTon"_s).onKeyPress(u','), QChar(u','));
    EXPECT_EQ(konvForm->edit(u"sEdit2"_s).onKeyPress(u'.'), QChar(u','));
    EXPECT_EQ(konvForm->edit(u"sEdit3"_s).onKeyPress(u'.'), QChar(u','));
    // 234,5 divided by 3,9 kg and multiplied by 1000 is 60128,2, shown in whole roubles.
    EXPECT_EQ(convert("sButton2", u"234,5"_s, u"0,5"_s).last(), u"1 тонна = 60128 руб."_s);
}

}  // namespace

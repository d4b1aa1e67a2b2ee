/*
 * Checks the conversion between a rectangular and a round duct section on the window model, with
 * no widgets, and the arithmetic under it. Each Fixture is a window just shown, with both tabs
 * already worked out from their starting values. The conversion table fills fields, performs one
 * action and compares the whole state before and after, so an unwanted change in another field
 * also fails. Key handling has its own table, and the last test calls the section functions
 * directly at the limits of their number types.
 */
#include "ductsec/ductsec_window.h"
#include "ductsec/section.h"
#include "forms/scripted_ui.h"
#include "util/error.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Texts = std::vector<std::pair<QString, QString>>;

struct Fixture {
    forms::ScriptedUi ui;
    ductsec::DuctsecWindow window{ui};
    Fixture() { window.FormShow(); }

    // Edit texts and label captions, with the tick of the box and whether A takes typing.
    std::map<QString, QString> state() const
    {
        // Fields and labels are found by their type among the window's controls, so one added
        // later is compared too. The tick and the enabled flag of sEdit5 go in under keys of their
        // own as "1" or "0".
        std::map<QString, QString> s;
        for (const auto& c : window.controls()) {
            if (auto* e = dynamic_cast<forms::Edit*>(c.get())) s[e->name()] = e->text();
            if (auto* l = dynamic_cast<forms::Label*>(c.get())) s[l->name()] = l->caption();
        }
        s[u"sCheckBox1"_s] = window.check(u"sCheckBox1"_s).checked() ? u"1"_s : u"0"_s;
        s[u"sEdit5.Enabled"_s] = window.edit(u"sEdit5"_s).enabled() ? u"1"_s : u"0"_s;
        return s;
    }
    QString text(const QString& name) const
    {
        const auto s = state();
        return s.at(name);
    }
};

// The caption expected for an area. Both figures are given as text, so the tests also fix the form
// of the number, such as 1E-6.
QString area(const char* mm2, const char* m2)
{
    return u"Площадь сечения: "_s + QString::fromUtf8(mm2) + u" кв.мм. -> "_s + QString::fromUtf8(m2) + u" кв.м."_s;
}

}  // namespace

TEST(Ductsec, StartShowsBothTabsWorkedOut)
{
    Fixture f;
    EXPECT_EQ(f.window.caption(), u"Эквивалентное сечение"_s);
    EXPECT_EQ(f.window.pageControl(u"sPageControl1"_s).activePage()->name(), u"sTabSheet1"_s);
    // The round figures come from 3,14 as pi: 3,14 x 200² / 4 = 31400, whose root 177,2 gives the
    // sides of 177. On the other tab the root of 4 x 10000 / 3,14 is 112,9, shown as 113.
    const std::map<QString, QString> expected = {
        {u"sEdit1"_s, u"100"_s}, {u"sEdit2"_s, u"100"_s}, {u"sEdit3"_s, u"113"_s},
        {u"sLabel3"_s, area("10000", "0,01")},
        {u"sEdit4"_s, u"200"_s}, {u"sEdit5"_s, u"177"_s}, {u"sEdit6"_s, u"177"_s},
        {u"sLabel5"_s, area("31400", "0,0314")},
        {u"sCheckBox1"_s, u"0"_s}, {u"sEdit5.Enabled"_s, u"1"_s},
    };
    const auto state = f.state();
    // Names only the figures that matter here; other captions in the state are not compared.
    for (const auto& [name, value] : expected) EXPECT_EQ(state.at(name), value) << name.toStdString();
    EXPECT_TRUE(f.ui.shown().empty());
}

// Whole conversions as a user makes them: fields filled (a "sCheckBox1" entry ticks or unticks
// the box, which calculates at once), then one action. A refused action shows the one error
// box and changes no field, label or focus; a calculation that goes through moves the focus to
// the tab's first input.
TEST(Ductsec, ConversionsAndRefusedInputs)
{
    // Round and Square press the button of the first and the second tab; Hold and Release change
    // the tick, which calculates without a button.
    enum class Act { Round, Square, Hold, Release };
    struct Case {
        const char* what;
        Texts inputs;
        Act act;
        Texts expected;  // empty: refused
    };
    const QString bad;
    // The limits are exact: 46341 x 46340 = 2147441940 fits a signed 32-bit number, 46341 x 46341
    // = 2147488281 does not. An A of 2147483648 is refused even with B 0, where the product would
    // be 0, so each input must fit by itself. For D 250 the side comes from the unrounded 49062,5,
    // whose root is just over 221,5 and gives 222; the rounded 49062 would give 221. A is read
    // even when it is about to be overwritten, so an empty one stops the square as well.
    const Case cases[] = {
        {"design rectangle", {{u"sEdit1"_s, u"100"_s}, {u"sEdit2"_s, u"100"_s}}, Act::Round,
         {{u"sEdit3"_s, u"113"_s}, {u"sLabel3"_s, area("10000", "0,01")}}},
        {"1 x 1: square metres in exponent form", {{u"sEdit1"_s, u"1"_s}, {u"sEdit2"_s, u"1"_s}}, Act::Round,
         {{u"sEdit3"_s, u"1"_s}, {u"sLabel3"_s, area("1", "1E-6")}}},
        {"99 mm²", {{u"sEdit1"_s, u"9"_s}, {u"sEdit2"_s, u"11"_s}}, Act::Round,
         {{u"sEdit3"_s, u"11"_s}, {u"sLabel3"_s, area("99", "9,9E-5")}}},
        {"zero side", {{u"sEdit1"_s, u"0"_s}, {u"sEdit2"_s, u"100"_s}}, Act::Round,
         {{u"sEdit3"_s, u"0"_s}, {u"sLabel3"_s, area("0", "0")}}},
        {"ordinary rectangle", {{u"sEdit1"_s, u"500"_s}, {u"sEdit2"_s, u"300"_s}}, Act::Round,
         {{u"sEdit3"_s, u"437"_s}, {u"sLabel3"_s, area("150000", "0,15")}}},
        {"largest area that fits 32 bits", {{u"sEdit1"_s, u"46341"_s}, {u"sEdit2"_s, u"46340"_s}}, Act::Round,
         {{u"sEdit3"_s, u"52303"_s}, {u"sLabel3"_s, area("2147441940", "2147,44194")}}},
        {"area beyond 32 bits", {{u"sEdit1"_s, u"46341"_s}, {u"sEdit2"_s, u"46341"_s}}, Act::Round, {}},
        {"empty A", {{u"sEdit1"_s, u""_s}}, Act::Round, {}},
        {"empty B", {{u"sEdit2"_s, u""_s}}, Act::Round, {}},
        {"letters pasted into A", {{u"sEdit1"_s, u"1O0"_s}}, Act::Round, {}},
        {"fraction in B", {{u"sEdit2"_s, u"12,5"_s}}, Act::Round, {}},
        {"A beyond 32 bits", {{u"sEdit1"_s, u"2147483648"_s}, {u"sEdit2"_s, u"0"_s}}, Act::Round, {}},
        {"negative area (pasted minus)", {{u"sEdit1"_s, u"-5"_s}, {u"sEdit2"_s, u"5"_s}}, Act::Round, {}},

        {"design diameter", {{u"sEdit4"_s, u"200"_s}, {u"sEdit5"_s, u"1"_s}}, Act::Square,
         {{u"sEdit5"_s, u"177"_s}, {u"sEdit6"_s, u"177"_s}, {u"sLabel5"_s, area("31400", "0,0314")}}},
        {"D 150: area is a tie, rounded to even", {{u"sEdit4"_s, u"150"_s}}, Act::Square,
         {{u"sEdit5"_s, u"133"_s}, {u"sEdit6"_s, u"133"_s}, {u"sLabel5"_s, area("17662", "0,017662")}}},
        {"D 250", {{u"sEdit4"_s, u"250"_s}}, Act::Square,
         {{u"sEdit5"_s, u"222"_s}, {u"sEdit6"_s, u"222"_s}, {u"sLabel5"_s, area("49062", "0,049062")}}},
        {"D 200 with A 80 held: extended precision gives 393", {{u"sEdit5"_s, u"80"_s}}, Act::Hold,
         {{u"sEdit5"_s, u"80"_s}, {u"sEdit6"_s, u"393"_s}, {u"sLabel5"_s, area("31400", "0,0314")},
          {u"sCheckBox1"_s, u"1"_s}, {u"sEdit5.Enabled"_s, u"0"_s}}},
        {"held A, new D", {{u"sEdit5"_s, u"80"_s}, {u"sCheckBox1"_s, u"1"_s}, {u"sEdit4"_s, u"300"_s}}, Act::Square,
         {{u"sEdit5"_s, u"80"_s}, {u"sEdit6"_s, u"883"_s}, {u"sLabel5"_s, area("70650", "0,07065")}}},
        {"unticking overwrites the held A", {{u"sEdit5"_s, u"80"_s}, {u"sCheckBox1"_s, u"1"_s}}, Act::Release,
         {{u"sEdit5"_s, u"177"_s}, {u"sEdit6"_s, u"177"_s}, {u"sCheckBox1"_s, u"0"_s}, {u"sEdit5.Enabled"_s, u"1"_s}}},
        {"empty D", {{u"sEdit4"_s, u""_s}}, Act::Square, {}},
        {"D beyond 32 bits", {{u"sEdit4"_s, u"2147483648"_s}}, Act::Square, {}},
        {"empty A while the square is asked for", {{u"sEdit5"_s, u""_s}}, Act::Square, {}},
        {"letters in A while the square is asked for", {{u"sEdit5"_s, u"abc"_s}}, Act::Square, {}},
        {"holding A 0", {{u"sEdit5"_s, u"0"_s}}, Act::Hold, {}},
        {"holding A 0 with D 0", {{u"sEdit5"_s, u"0"_s}, {u"sEdit4"_s, u"0"_s}}, Act::Hold, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so inputs a case does not list have their starting values
        // and no tick is carried over.
        Fixture f;
        // The order of the inputs counts: A has to be 80 before the box is ticked, because the
        // tick calculates with the A it finds.
        for (const auto& [name, value] : c.inputs) {
            if (name == u"sCheckBox1") f.window.check(name).setChecked(value == u"1");
            else f.window.edit(name).setText(value);
        }
        // Ticking the box above already calculates; messages from that must not count towards the
        // action.
        f.ui.clearMessages();
        // The focus starts on a button for the second tab's cases too, so a refusal that leaves it
        // alone can be told from a calculation that moves it to an input.
        f.window.setFocus(u"sButton1"_s);
        // Taken after the inputs and before the action, so a refused case must give back the
        // user's bad text unchanged.
        auto before = f.state();

        switch (c.act) {
        case Act::Round: f.window.button(u"sButton1"_s).click(); break;
        case Act::Square: f.window.button(u"sButton2"_s).click(); break;
        case Act::Hold: f.window.check(u"sCheckBox1"_s).setChecked(true); break;
        case Act::Release: f.window.check(u"sCheckBox1"_s).setChecked(false); break;
        }

        if (c.expected.empty()) {
            EXPECT_EQ(f.ui.messageTexts(), QStringList{ductsec::kBadData});
            // An assert, as the lines below read the first entry and must not run on an empty
            // list.
            ASSERT_EQ(f.ui.shown().size(), 1u);
            EXPECT_EQ(f.ui.shown()[0].message.kind, forms::MessageKind::Error);
            EXPECT_EQ(f.ui.shown()[0].message.buttons, forms::Ok);
            // The tick itself stands; every field and label is as it was.
            if (c.act == Act::Hold) before[u"sCheckBox1"_s] = u"1"_s, before[u"sEdit5.Enabled"_s] = u"0"_s;
            EXPECT_EQ(f.state(), before);
            EXPECT_EQ(f.window.focused(), u"sButton1"_s);
        } else {
            EXPECT_TRUE(f.ui.shown().empty()) << f.ui.messageTexts().join(u'|').toStdString();
            // The listed values are laid over the earlier state, so whatever a case leaves out
            // must have stayed the same.
            auto expected = before;
            for (const auto& [name, value] : c.expected) expected[name] = value;
            EXPECT_EQ(f.state(), expected);
            EXPECT_EQ(f.window.focused(), c.act == Act::Round ? u"sEdit1"_s : u"sEdit4"_s);
        }
    }
}

// What each key does in each field: whether it reaches the text and where the focus goes.
TEST(Ductsec, KeyRules)
{
    // Enter and Backspace reach the window as characters, with codes 13 and 8.
    const QChar enter(13), backspace(8);
    struct Case {
        const char* edit;
        QChar key;
        const char* text;     // the field's text afterwards (it starts "12")
        const char* focused;  // the focus afterwards (it starts on the field)
    };
    // Digits and Backspace work in the four inputs; sEdit3 and sEdit6 show results and refuse even
    // Backspace. Enter in sEdit2 and sEdit4 stops at the button without calculating, since a
    // finished calculation would have moved the focus on to an input. Enter in sEdit5 leads
    // nowhere.
    const Case cases[] = {
        {"sEdit1", u'7', "127", "sEdit1"},     {"sEdit1", u'a', "12", "sEdit1"},
        {"sEdit1", u'-', "12", "sEdit1"},      {"sEdit1", u',', "12", "sEdit1"},
        {"sEdit1", backspace, "1", "sEdit1"},  {"sEdit1", enter, "12", "sEdit2"},
        {"sEdit2", u'0', "120", "sEdit2"},     {"sEdit2", u'Б', "12", "sEdit2"},
        {"sEdit2", enter, "12", "sButton1"},
        {"sEdit4", u'9', "129", "sEdit4"},     {"sEdit4", u' ', "12", "sEdit4"},
        {"sEdit4", enter, "12", "sButton2"},
        {"sEdit5", u'3', "123", "sEdit5"},     {"sEdit5", backspace, "1", "sEdit5"},
        {"sEdit5", enter, "12", "sEdit5"},     {"sEdit5", u'x', "12", "sEdit5"},
        {"sEdit3", u'5', "12", "sEdit3"},      {"sEdit3", backspace, "12", "sEdit3"},
        {"sEdit6", u'5', "12", "sEdit6"},      {"sEdit6", enter, "12", "sEdit6"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.edit);
        SCOPED_TRACE(c.edit + std::string(" key ") + std::to_string(c.key.unicode()));
        Fixture f;
        forms::Edit& edit = f.window.edit(name);
        edit.setText(u"12"_s);
        // The focus is put on the field first, so a key that should not move it is seen to leave
        // it there.
        f.window.setFocus(name);
        edit.typeChar(c.key);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(f.window.focused(), QString::fromLatin1(c.focused));
        EXPECT_TRUE(f.ui.shown().empty());
    }
}

TEST(Ductsec, AnyCharacterOnAFocusedButtonCalculates)
{
    Fixture f;
    f.window.edit(u"sEdit1"_s).setText(u"500"_s);
    f.window.edit(u"sEdit2"_s).setText(u"300"_s);
    QStringList selected;
    f.window.onSelectAll = [&selected](const QString& name) { selected << name; };
    f.window.setFocus(u"sButton1"_s);
    // An empty result means that the character is used up. Any character calculates, as q shows
    // here and the blank further down.
    EXPECT_EQ(f.window.sButton1KeyPress(u'q'), std::nullopt);
    EXPECT_EQ(f.window.edit(u"sEdit3"_s).text(), u"437"_s);
    EXPECT_EQ(f.window.focused(), u"sEdit1"_s);
    // The field the focus comes back to, as every field Enter moves to, has its text selected.
    f.window.edit(u"sEdit1"_s).typeChar(QChar(13));
    f.window.edit(u"sEdit2"_s).typeChar(QChar(13));
    // The first entry comes from the calculation and the second from Enter in sEdit1. Enter in
    // sEdit2 goes to the button, which has no text to select, and adds nothing.
    EXPECT_EQ(selected, (QStringList{u"sEdit1"_s, u"sEdit2"_s}));

    f.window.edit(u"sEdit4"_s).setText(u""_s);
    f.window.setFocus(u"sButton2"_s);
    // With D empty the key leads to the same refusal as a click on the button.
    f.window.sButton2KeyPress(u' ');
    EXPECT_EQ(f.ui.messageTexts(), QStringList{ductsec::kBadData});
}

// The figures where a double and the extended type part ways, and the rounding at the ends.
TEST(DuctsecSection, ExtendedPrecisionAndRounding)
{
    // 31400 / 80 is 392,5 on paper, a tie that would go to the even 392. The expected 393 depends
    // on the last bits of the extended type, so working in double may change it.
    EXPECT_EQ(ductsec::sideForArea(ductsec::circleArea(200), 80), 393);
    EXPECT_EQ(ductsec::roundWhole(ductsec::circleArea(150)), 17662);
    // Ties go to the even neighbour on both sides of zero: 2,5 to 2 and -3,5 to -4.
    EXPECT_EQ(ductsec::roundWhole(2.5L), 2);
    EXPECT_EQ(ductsec::roundWhole(-3.5L), -4);
    // 2 to the power 63, one more than a signed 64-bit number holds: an error is raised in place
    // of a wrapped value.
    EXPECT_THROW(ductsec::roundWhole(9223372036854775808.0L), util::Error);
    // The largest 32-bit diameter still gives an area that fits 64 bits. Doubles of this size lie
    // 512 apart, so the exact last digits need the extended type.
    EXPECT_EQ(ductsec::roundWhole(ductsec::circleArea(2147483647)), 3620173521093950178LL);
    // The square millimetres are written in full, the square metres with 15 significant digits, so
    // 3620173521093,950178 ends at ,95.
    EXPECT_EQ(ductsec::areaText(3620173521093950178LL), u"Площадь сечения: 3620173521093950178 кв.мм. -> 3620173521093,95 кв.м."_s);
}

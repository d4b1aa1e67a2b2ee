// Keys and pastes as a user gives them to the window model: filters, text, focus, buttons, masks.
#include "forms/form.h"
#include "forms/keyboard.h"
#include "forms/number_keys.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using forms::Key;

namespace {

// A page with a digits-only edit whose Enter moves on and which refuses a separator visibly, a free edit, a disabled edit and a button.
class KeyboardTest : public ::testing::Test {
public:
    forms::Form form{u"TTest"_s};
    forms::TabSheet& page = form.add<forms::TabSheet>(u"Page"_s, nullptr);
    forms::Edit& digits = form.add<forms::Edit>(u"Digits"_s, &page);
    forms::Edit& free = form.add<forms::Edit>(u"Free"_s, &page);
    forms::Edit& off = form.add<forms::Edit>(u"Off"_s, &page);
    forms::Button& button = form.add<forms::Button>(u"Go"_s, &page);
    forms::TabSheet& other = form.add<forms::TabSheet>(u"Other"_s, nullptr);
    forms::Edit& elsewhere = form.add<forms::Edit>(u"Elsewhere"_s, &other);
    int presses = 0;

    void SetUp() override
    {
        off.setEnabled(false);
        button.onClick = [this] { ++presses; };
        digits.onKeyPress = [this](QChar c) -> std::optional<QChar> {
            if (c == QChar(13)) form.setFocus(free);
            if (c == QChar(8) || c.isDigit()) return c;
            if (const auto separator = forms::separatorKey(c, forms::Separator::Refused)) return separator;
            return std::nullopt;
        };
    }

    QString focusedName() const { return form.focused() ? form.focused()->name() : QString(); }
};

}  // namespace

// (control, key, text before, selection) -> (text after, focused control, whether the user is told of a
// refused key)
TEST_F(KeyboardTest, KeysAndPastesGoThroughTheFilter)
{
    struct Case {
        const char* control;
        Key key;
        const char* before;
        forms::Selection selection;
        const char* after;
        const char* focus;
        bool refused = false;
    };
    const Case cases[] = {
        {"Digits", {Key::Character, u"7"_s}, "12", {}, "127", "Digits"},
        {"Digits", {Key::Character, u"a"_s}, "12", {}, "12", "Digits"},
        {"Digits", {Key::Paste, u"12abc"_s}, "", {}, "12", "Digits"},
        {"Digits", {Key::Paste, u"3a4\n56"_s}, "0", {0, 1}, "34", "Digits"},  // first line, over the selection
        {"Digits", {Key::Paste, u"x9"_s}, "12", {1, 0}, "192", "Digits"},
        {"Digits", {Key::Character, u","_s}, "12", {}, "12", "Digits", true},
        {"Digits", {Key::Paste, u"100,5"_s}, "", {}, "100", "Digits", true},  // never 1005: the paste ends there
        {"Digits", {Key::Backspace, {}}, "123", {}, "12", "Digits"},
        {"Digits", {Key::Backspace, {}}, "123", {0, 3}, "", "Digits"},
        {"Digits", {Key::Enter, {}}, "12", {}, "12", "Free"},  // the filter's move, nothing inserted
        {"Digits", {Key::Escape, {}}, "12", {}, "12", "Digits"},
        {"Free", {Key::Paste, u"a\tb"_s}, "", {}, "ab", "Free"},
        {"Free", {Key::Enter, {}}, "x", {}, "x", "Free"},
        {"Free", {Key::Tab, {}}, "x", {}, "x", "Go"},  // the disabled edit is passed by
        {"Go", {Key::Tab, {}}, "", {}, "", "Digits"},  // round to the first of the page, not the other page
        {"Off", {Key::Character, u"5"_s}, "", {}, "", "Digits"},  // a disabled edit takes neither key nor focus
    };
    for (const Case& c : cases) {
        auto& edit = form.edit(QLatin1String(c.control == std::string("Go") ? "Free" : c.control));
        edit.setText(QString::fromUtf8(c.before));
        const bool refused = forms::deliverKey(form.control(QLatin1String(c.control)), c.key, c.selection);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after)) << c.control << " " << c.key.text.toStdString();
        EXPECT_EQ(refused, c.refused) << c.control << " " << c.key.text.toStdString();
        EXPECT_EQ(focusedName(), QLatin1String(c.focus)) << c.control << " " << c.key.text.toStdString();
    }
    EXPECT_EQ(presses, 0);
}

TEST_F(KeyboardTest, EnterPressesAButtonOnceAndTheDefaultButtonFromAnEdit)
{
    forms::deliverKey(button, {Key::Enter, {}});
    EXPECT_EQ(presses, 1);

    button.setDefault(true);
    forms::deliverKey(free, {Key::Enter, {}});
    EXPECT_EQ(presses, 2);
    forms::deliverKey(digits, {Key::Enter, {}});  // the default button takes Enter before the filter
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(focusedName(), u"Digits"_s);

    // A disabled default button or a disabled window takes nothing.
    button.setEnabled(false);
    forms::deliverKey(free, {Key::Enter, {}});
    EXPECT_EQ(presses, 3);
    button.setEnabled(true);
    form.setEnabled(false);
    forms::deliverKey(button, {Key::Enter, {}});
    forms::deliverKey(free, {Key::Character, u"z"_s});
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(free.text(), QString());
}

// A note of several lines: Enter breaks the line even where the window has a default button, Backspace
// at the start of a line joins it to the one above, a paste brings every line; a read-only memo takes
// nothing.
TEST_F(KeyboardTest, AMemoTakesLinesAsTyped)
{
    auto& memo = form.add<forms::Memo>(u"Note"_s, &page);
    button.setDefault(true);
    const auto type = [&](const Key& key) { forms::deliverKey(memo, key); };
    for (QChar c : u"ab"_s) type({Key::Character, QString(c)});
    type({Key::Enter, {}});
    type({Key::Character, u"c"_s});
    EXPECT_EQ(memo.lines(), (QStringList{u"ab"_s, u"c"_s}));
    EXPECT_EQ(presses, 0);
    type({Key::Backspace, {}});
    type({Key::Backspace, {}});
    type({Key::Backspace, {}});
    EXPECT_EQ(memo.lines(), QStringList{u"a"_s});
    type({Key::Paste, u"x\r\ny\tz\nw"_s});
    EXPECT_EQ(memo.lines(), (QStringList{u"ax"_s, u"yz"_s, u"w"_s}));
    memo.setReadOnly(true);
    type({Key::Character, u"q"_s});
    type({Key::Enter, {}});
    EXPECT_EQ(memo.lines(), (QStringList{u"ax"_s, u"yz"_s, u"w"_s}));
    EXPECT_EQ(presses, 0);
}

TEST_F(KeyboardTest, FocusSelectsTheWholeTextSoTypingReplacesIt)
{
    free.setText(u"315"_s);
    form.setFocus(free);
    EXPECT_EQ(free.selLength(), 3);
    for (QChar c : u"400"_s) forms::deliverKey(free, {Key::Character, QString(c)});
    EXPECT_EQ(free.text(), u"400"_s);
}

TEST(KeyNames, AsScriptsWriteThem)
{
    EXPECT_EQ(forms::keyNamed(u"Enter"_s, {})->kind, Key::Enter);
    EXPECT_EQ(forms::keyNamed(u"Ctrl+V"_s, u"12"_s)->text, u"12"_s);
    EXPECT_EQ(forms::keyNamed(u"Space"_s, {})->text, u" "_s);
    EXPECT_EQ(forms::keyNamed(u"ж"_s, {})->text, u"ж"_s);
    EXPECT_FALSE(forms::keyNamed(u"F13"_s, {}).has_value());
}

// The edit mask of three amounts: "!99,99+99,99+99,99;1;_".
TEST(EditMask, TakesDigitsIntoItsPlacesAndRefusesTheRest)
{
    forms::Form form(u"TTest"_s);
    auto& edit = form.add<forms::Edit>(u"sMaskEdit1"_s, nullptr);
    edit.setEditMask(u"!99,99+99,99+99,99;1;_"_s);
    const QString blank = u"  ,  +  ,  +  ,  "_s;
    edit.setText(blank);

    struct Case {
        const char* typed;
        int cursor;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"1250", 0, "  ,  +  ,  +  ,  ", "12,50+  ,  +  ,  "},
        {"1250", -1, "  ,  +  ,  +  ,  ", "  ,  +  ,  +  ,  "},  // at the end: no place left
        {"12,50+3", 0, "  ,  +  ,  +  ,  ", "12,50+3 ,  +  ,  "},  // typed literals change nothing
        {"a.-", 0, "12,50+  ,  +  ,  ", "12,50+  ,  +  ,  "},
        {"9", 2, "12,50+  ,  +  ,  ", "12,90+  ,  +  ,  "},  // skips the comma
        {"\b", 3, "12,50+  ,  +  ,  ", "1 ,50+  ,  +  ,  "},  // Backspace passes over the comma
        {"1234567", 6, "  ,  +  ,  +  ,  ", "  ,  +12,34+56,7 "},
    };
    for (const Case& c : cases) {
        edit.setText(QString::fromUtf8(c.before));
        edit.setSelection(c.cursor < 0 ? static_cast<int>(edit.text().size()) : c.cursor, 0);
        for (QChar ch : QString::fromUtf8(c.typed)) {
            forms::deliverKey(edit, ch == u'\b' ? Key{Key::Backspace, {}} : Key{Key::Character, QString(ch)});
        }
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after)) << c.typed;
    }

    // A paste is typed place by place; what does not fit the mask is refused.
    edit.setText(blank);
    edit.setSelection(0, 0);
    forms::deliverKey(edit, {Key::Paste, u"10,00+abc"_s});
    EXPECT_EQ(edit.text(), u"10,00+  ,  +  ,  "_s);
    EXPECT_TRUE(edit.maskAccepts(u"10,00+05,50+  ,  "_s));
    EXPECT_FALSE(edit.maskAccepts(u"10,00+05,50+"_s));
    EXPECT_FALSE(edit.maskAccepts(u"1a,00+05,50+00,00"_s));
    EXPECT_FALSE(edit.maskAccepts(u"10.00+05,50+00,00"_s));
}

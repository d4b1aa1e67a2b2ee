#pragma once

#include "calc/common/controls.h"
#include "calc/common/workbench.h"
#include "forms/control.h"

#include <array>
#include <cstddef>
#include <span>

// A product tab declared as data: the panel on its page and the controls on the panel with their
// captions, lists, defaults and key rules. The builder makes the window model's controls from it and
// the Qt view shows whatever the model holds, so the tab is written down once.
namespace calc {

// What a key typed into an input does (the tabs' key handlers). "Enter moves on" means: the focus goes
// to the first enabled control of `next`; an input that must not be left empty keeps the focus while
// it is empty.
enum class Keys {
    None,
    Size,      // digits 1-9; "0" not as the first digit; Backspace; Enter moves on unless empty
    Digits,    // digits 0-9 and Backspace; Enter moves on unless empty
    // digits 1-9 and Backspace; "0" typed into an empty or "0" text makes it "1" and is dropped, so
    // that it reads as one piece, not ten; Enter moves on unless empty
    Quantity,
    Discount,  // digits, "-" and Backspace (no decimal comma); Enter moves on
    List,      // nothing is typed into the list; Enter moves on (a material list: to the discount
               // while it is enabled, else to "Расчет")
    ListText,  // nothing is typed into the list; Enter moves on while the list shows a text
    Locked,    // a connection list: no key at all, it changes only with the mouse
    DigitsOnly,     // an optional size: digits 0-9 and Backspace; Enter does nothing
    DigitsAnyEnter,  // as Digits, but Enter moves on also while the text is empty
    SizeAnyEnter,   // as Size, but Enter moves on also while the text is empty
    DecimalDiscount,  // as Discount, and one decimal comma ("." typed gives ",")
    Text,             // any key is typed; Enter moves on
    Price,            // digits, "," and Backspace ("." typed gives ","); Enter moves on unless empty
    Decimal,          // digits, ",", "." and Backspace; Enter moves on unless empty
};

// What the release of a key does to an edit's text.
enum class Release {
    None,
    StripZeros,  // leading zeros, then leading decimal commas, go ("007" -> "7", ",5" -> "5")
    Quantity,    // leading zeros go; an edit left empty keeps the focus
};

struct KeyRule {
    Keys keys = Keys::None;
    std::array<const char16_t*, 5> next = {};
};

struct ControlDecl {
    forms::Kind kind = forms::Kind::Label;
    const char16_t* name = u"";
    // The text beside an edit or list, a check box's or button's own text, a label's caption.
    const char16_t* caption = u"";
    const char16_t* text = u"";  // an edit's starting text; an image's file under Data\Pict
    std::span<const char16_t* const> items = {};
    int itemIndex = -1;
    bool enabled = true;
    bool visible = true;
    KeyRule keyRule = {};
    bool selectAllOnClick = false;
    forms::Geometry geometry = {};
    Release release = Release::None;
    bool keepWhenEmpty = false;  // the focus cannot leave the edit while it is empty, nor the list
                                 // while no item is chosen
    // The name messages give an edit whose caption on the screen does not tell it from another.
    const char16_t* messageName = u"";
    bool stretch = false;  // a picture drawn to the size of its place
    bool money = false;  // see money() below
    bool workedOut = false;  // see workedOut() below
};

// Declaration helpers; geometry is left, top, width (height only where it is not the natural one).
constexpr ControlDecl edit(EditName name, const char16_t* caption, const char16_t* text, KeyRule keys,
                           forms::Geometry g)
{
    return {forms::Kind::Edit, name, caption, text, {}, -1, true, true, keys, true, g};
}
constexpr ControlDecl list(ListName name, const char16_t* caption, std::span<const char16_t* const> items,
                           int itemIndex, KeyRule keys, forms::Geometry g)
{
    return {forms::Kind::ComboBox, name, caption, u"", items, itemIndex, true, true, keys, false, g};
}
constexpr ControlDecl checkBox(BoxName name, const char16_t* caption, forms::Geometry g)
{
    return {forms::Kind::CheckBox, name, caption, u"", {}, -1, true, true, {}, false, g};
}
constexpr ControlDecl button(ButtonName name, const char16_t* caption, forms::Geometry g)
{
    return {forms::Kind::Button, name, caption, u"", {}, -1, true, true, {}, false, g};
}
// A radio button; the buttons of one panel form a group.
constexpr ControlDecl radio(RadioName name, const char16_t* caption, bool checked, forms::Geometry g)
{
    return {forms::Kind::RadioButton, name, caption, u"", {}, checked ? 1 : 0, true, true, {}, false, g};
}
constexpr ControlDecl label(LabelName name, const char16_t* caption, forms::Geometry g)
{
    return {forms::Kind::Label, name, caption, u"", {}, -1, true, true, {}, false, g};
}
constexpr ControlDecl image(ImageName name, const char16_t* file, forms::Geometry g)
{
    return {forms::Kind::Image, name, u"", file, {}, -1, true, true, {}, false, g};
}
// A picture shrunk to its place where the page has no room for its own size.
constexpr ControlDecl scaled(ControlDecl c)
{
    c.stretch = true;
    return c;
}
constexpr ControlDecl disabled(ControlDecl c)
{
    c.enabled = false;
    return c;
}
constexpr ControlDecl hidden(ControlDecl c)
{
    c.visible = false;
    return c;
}
// A price or cost in roubles: held to the ceiling of money, not to that of sizes and counts.
constexpr ControlDecl money(ControlDecl c)
{
    c.money = true;
    return c;
}
// A size the tab works out from its lists and shows disabled (a chimney pipe's H, the insulated pipe's
// outer D): no key reaches it, but its calculator reads it and a row puts it back, so it is judged as a
// typed size.
constexpr ControlDecl workedOut(ControlDecl c)
{
    c.enabled = false;
    c.workedOut = true;
    return c;
}
// The key-release normalisers and the non-empty exit of an edit.
constexpr ControlDecl onRelease(Release r, ControlDecl c, bool keepWhenEmpty = false)
{
    c.release = r;
    c.keepWhenEmpty = keepWhenEmpty;
    return c;
}
constexpr ControlDecl keepWhenEmpty(ControlDecl c)
{
    c.keepWhenEmpty = true;
    return c;
}
// Two edits beside one caption ("H1, H2, мм"): the name messages give this one.
constexpr ControlDecl namedInMessages(const char16_t* name, ControlDecl c)
{
    c.messageName = name;
    return c;
}
// An edit whose click does not select its text.
constexpr ControlDecl noSelectAll(ControlDecl c)
{
    c.selectAllOnClick = false;
    return c;
}

// The texts of a list declared as a table whose rows begin with their text.
template <class T, std::size_t N>
constexpr std::array<const char16_t*, N> itemTexts(const T (&table)[N])
{
    std::array<const char16_t*, N> texts{};
    for (std::size_t i = 0; i < N; ++i) texts[i] = table[i].text;
    return texts;
}

struct ProductTab {
    const char16_t* page;   // the page of `PageControl1`
    const char16_t* panel;  // the panel that holds the inputs
    std::span<const ControlDecl> controls;
    // Where the panel sits on its page: it fills it, or (a band of switches above or beside the
    // product panels of a two-panel tab) one edge, this wide across it (its height on the top edge).
    forms::Align align = forms::Align::Client;
    int across = -1;
};

// Puts the panel and its controls onto the tab's page of the workbench's form (which must exist), with
// the key rules and the select-all click of the edits bound.
void buildProductTab(Workbench& w, const ProductTab& tab);

// Colours a connection list after a choice: pure red while it names a connection, white for none;
// no item chosen leaves the colour as it was.
void colourConnectionList(forms::ComboBox& list, bool (*isConnection)(int item));

// The key filter of a rule for an input of the workbench's form. A number typed digit by digit takes a
// typed "," or "." as the decimal comma where it is money (or its keys are Price's), and refuses it so
// that the user notices where it is a whole number.
forms::KeyFilter keyFilter(Workbench& w, forms::Control& input, const KeyRule& rule, bool money = false);

// The key-release normaliser of an edit, and its exit that keeps the focus while it is empty.
forms::Handler releaseHandler(Workbench& w, forms::Edit& edit, Release release);
forms::Handler keepWhenEmptyExit(Workbench& w, forms::Control& input);

}  // namespace calc

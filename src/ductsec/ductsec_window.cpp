#include "ductsec/ductsec_window.h"

#include "ductsec/section.h"
#include "forms/number_keys.h"
#include "util/error.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ductsec {

namespace {

constexpr QChar kBackspace = QChar(8);
constexpr QChar kEnter = QChar(13);

bool isDigitKey(QChar c)
{
    return c >= u'0' && c <= u'9';
}

template <class T>
T& place(T& control, int left, int top, int width = -1, int height = -1)
{
    control.setGeometry({left, top, width, height});
    return control;
}

}  // namespace

DuctsecWindow::DuctsecWindow(forms::Ui& ui) : forms::Form(u"TForm1"_s, u"Эквивалентное сечение"_s), m_ui(ui)
{
    setGeometry({0, 0, 384, 332});
    setDialog(false);  // the program's only window: Escape does not end it
    auto& pages = place(add<forms::PageControl>(u"sPageControl1"_s, nullptr), 0, 0, 384, 332);

    // Rectangle to circle.
    auto& tab1 = add<forms::TabSheet>(u"sTabSheet1"_s, &pages);
    tab1.setCaption(u"Прям. -> Круг."_s);
    place(add<forms::Image>(u"Image4"_s, &tab1), 6, 5, 300, 134);
    place(add<forms::Label>(u"sLabel1"_s, &tab1), 20, 160).setCaption(u"А, мм"_s);
    auto& a = place(add<forms::Edit>(u"sEdit1"_s, &tab1), 18, 174, 90, 21);
    a.setText(u"100"_s);
    place(add<forms::Label>(u"sLabel2"_s, &tab1), 20, 202).setCaption(u"В, мм"_s);
    auto& b = place(add<forms::Edit>(u"sEdit2"_s, &tab1), 18, 216, 90, 21);
    b.setText(u"100"_s);
    auto& toRound = place(add<forms::Button>(u"sButton1"_s, &tab1), 121, 192, 73, 30);
    toRound.setCaption(u"Расчет ->"_s);
    place(add<forms::Label>(u"sLabel4"_s, &tab1), 212, 182).setCaption(u"D, мм"_s);
    auto& d = place(add<forms::Edit>(u"sEdit3"_s, &tab1), 210, 196, 90, 21);
    d.setText(u"113"_s);
    place(add<forms::Label>(u"sLabel3"_s, &tab1), 18, 276).setCaption(u"Площадь сечения:"_s);

    // Circle to rectangle.
    auto& tab2 = add<forms::TabSheet>(u"sTabSheet2"_s, &pages);
    tab2.setCaption(u"Круг. -> Прям."_s);
    place(add<forms::Image>(u"Image3"_s, &tab2), 6, 6, 300, 134);
    place(add<forms::Label>(u"sLabel6"_s, &tab2), 20, 178).setCaption(u"D, мм"_s);
    auto& diameter = place(add<forms::Edit>(u"sEdit4"_s, &tab2), 18, 192, 70, 21);
    diameter.setText(u"200"_s);
    auto& toRect = place(add<forms::Button>(u"sButton2"_s, &tab2), 103, 188, 73, 30);
    toRect.setCaption(u"Расчет ->"_s);
    place(add<forms::Label>(u"sLabel7"_s, &tab2), 194, 160).setCaption(u"А, мм"_s);
    auto& side = place(add<forms::Edit>(u"sEdit5"_s, &tab2), 192, 174, 90, 21);
    side.setText(u"177"_s);
    auto& hold = place(add<forms::CheckBox>(u"sCheckBox1"_s, &tab2), 283, 174);
    hold.setCaption(u"Заморозить"_s);
    place(add<forms::Label>(u"sLabel8"_s, &tab2), 194, 202).setCaption(u"В, мм"_s);
    auto& other = place(add<forms::Edit>(u"sEdit6"_s, &tab2), 192, 216, 90, 21);
    other.setText(u"177"_s);
    place(add<forms::Label>(u"sLabel5"_s, &tab2), 18, 276).setCaption(u"Площадь сечения:"_s);

    pages.setActivePage(&tab1);

    toRound.onClick = [this] { sButton1Click(); };
    toRect.onClick = [this] { sButton2Click(); };
    hold.onClick = [this] { sCheckBox1Click(); };

    a.onKeyPress = wholeNumberKeys(u"sEdit2"_s);
    b.onKeyPress = wholeNumberKeys(u"sButton1"_s);
    diameter.onKeyPress = wholeNumberKeys(u"sButton2"_s);
    side.onKeyPress = wholeNumberKeys({});
    // The outputs take no typing.
    d.onKeyPress = [](QChar) { return std::optional<QChar>(); };
    other.onKeyPress = [](QChar) { return std::optional<QChar>(); };

    a.onClick = [this] { selectAll(u"sEdit1"_s); };
    b.onClick = [this] { selectAll(u"sEdit2"_s); };
    diameter.onClick = [this] { selectAll(u"sEdit4"_s); };
    side.onClick = [this] { selectAll(u"sEdit5"_s); };
}

void DuctsecWindow::setFocus(const QString& name)
{
    if (m_focused == name) return;
    m_focused = name;
    if (onFocus) onFocus(name);
}

void DuctsecWindow::selectAll(const QString& name)
{
    if (onSelectAll) onSelectAll(name);
}

void DuctsecWindow::moveFocus(const QString& name)
{
    setFocus(name);
    if (has(name) && dynamic_cast<forms::Edit*>(&control(name))) selectAll(name);
}

forms::KeyFilter DuctsecWindow::wholeNumberKeys(const QString& next)
{
    return [this, next](QChar key) -> std::optional<QChar> {
        if (isDigitKey(key) || key == kBackspace) return key;
        if (key == kEnter && !next.isEmpty()) moveFocus(next);
        if (const auto separator = forms::separatorKey(key, forms::Separator::Refused)) return separator;
        return std::nullopt;
    };
}

void DuctsecWindow::FormShow()
{
    ComputeEquivalentDiameter(util::toInt(edit(u"sEdit1"_s).text()), util::toInt(edit(u"sEdit2"_s).text()));
    ComputeRectangleFromDiameter(util::toInt(edit(u"sEdit4"_s).text()));
}

void DuctsecWindow::press(const std::function<void()>& calculation)
{
    try {
        calculation();
    } catch (const util::Error&) {
        m_ui.error(kBadData);
    }
}

void DuctsecWindow::sButton1Click()
{
    press([this] {
        ComputeEquivalentDiameter(util::toInt(edit(u"sEdit1"_s).text()), util::toInt(edit(u"sEdit2"_s).text()));
        moveFocus(u"sEdit1"_s);
    });
}

void DuctsecWindow::sButton2Click()
{
    press([this] {
        ComputeRectangleFromDiameter(util::toInt(edit(u"sEdit4"_s).text()));
        moveFocus(u"sEdit4"_s);
    });
}

void DuctsecWindow::sCheckBox1Click()
{
    edit(u"sEdit5"_s).setEnabled(!check(u"sCheckBox1"_s).checked());
    button(u"sButton2"_s).click();
}

std::optional<QChar> DuctsecWindow::sButton1KeyPress(QChar)
{
    button(u"sButton1"_s).click();
    return std::nullopt;
}

std::optional<QChar> DuctsecWindow::sButton2KeyPress(QChar)
{
    button(u"sButton2"_s).click();
    return std::nullopt;
}

void DuctsecWindow::ComputeEquivalentDiameter(int a, int b)
{
    const int p = rectangleArea(a, b);
    const std::int64_t d = equivalentDiameter(p);
    edit(u"sEdit3"_s).setText(QString::number(d));
    label(u"sLabel3"_s).setCaption(areaText(p));
}

void DuctsecWindow::ComputeRectangleFromDiameter(int d)
{
    // A is read in both modes, so a field without a whole number fails even when the square is asked for.
    const int a = util::toInt(edit(u"sEdit5"_s).text());
    const long double c = circleArea(d);
    // Everything that can fail is worked out before the first field is written.
    const std::int64_t area = roundWhole(c);
    if (check(u"sCheckBox1"_s).checked()) {
        edit(u"sEdit6"_s).setText(QString::number(sideForArea(c, a)));
    } else {
        edit(u"sEdit5"_s).setText(QString::number(roundWhole(std::sqrt(c))));
        edit(u"sEdit6"_s).setText(edit(u"sEdit5"_s).text());
    }
    label(u"sLabel5"_s).setCaption(areaText(area));
}

}  // namespace ductsec

#include "app/help_windows.h"

#include "app/main_window.h"
#include "util/error.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace app {

namespace {

struct LegendRow {
    const char16_t* abbreviation;
    const char16_t* explanation;
};

// The left column holds the first 20 rows, the right column the rest.
constexpr LegendRow kLegend[] = {
    {u"-", u"- Изделие без соединения (номинал)"},
    {u"зв.", u"- Звездочка (прокатывается на фасонных изделиях для соединения с воздуховодами)"},
    {u"отб.", u"- Отбортовка края изделия"},
    {u"отв.", u"- Заглушка имеет отверстие"},
    {u"упл.", u"- Резиновый уплотнитель (улучшает герметичность в местах соединения круглых изделий)"},
    {u"сет.", u"- Отверстие затянуто сеткой"},
    {u"ш20", u"- Шинорейка оцинкованная №20"},
    {u"ш30", u"- Шинорейка оцинкованная №30"},
    {u"ш20н", u"- Шинорейка нержавеющая №20"},
    {u"загл.", u"- Заглушка (означает, что изделие заглушено)"},
    {u"конд.", u"- Конденсатоотвод (означает, что изделие имеет заглушку с конденсатоотводом)"},
    {u"ф(с2)", u"- Фланец из Стали 2 мм"},
    {u"ф(с3)", u"- Фланец из Стали 3 мм"},
    {u"ф(с4)", u"- Фланец из Стали 4 мм"},
    {u"ф(с5)", u"- Фланец из Стали 5 мм"},
    {u"ф(с6)", u"- Фланец из Стали 6 мм"},
    {u"ф(н1)", u"- Фланец из Нержавейки 1 мм"},
    {u"ф(н1.2)", u"- Фланец из Нержавейки 1,2 мм"},
    {u"ф(н2)", u"- Фланец из Нержавейки 2 мм"},
    {u"ф(н3)", u"- Фланец из Нержавейки 3 мм"},
    {u"ф(о2)", u"- Фланец из Оцинковки 1+1 мм"},
    {u"ф(о1)", u"- Фланец из Оцинковки 1 мм"},
    {u"ф(п30)", u"- Фланец из Полосы 30х4"},
    {u"ф(п40)", u"- Фланец из Полосы 40х4"},
    {u"ф(у25),у25", u"- Фланец из уголка 25*25"},
    {u"ф(у32),у32", u"- Фланец из уголка 32*32"},
    {u"ф(у35),у35", u"- Фланец из уголка 35*35"},
    {u"ф(у40),у40", u"- Фланец из уголка 40*40"},
};
constexpr int kLeftRows = 20;

}  // namespace

std::unique_ptr<forms::Form> createLegendWindow()
{
    auto form = std::make_unique<forms::Form>(u"TForm10"_s, u"Расшифровка условных обозначений"_s);
    // The long explanations stand in the left column; the right one holds only the short flange lines.
    constexpr int rowHeight = 20, abbreviationWidth = 80, leftWidth = 590, rightWidth = 200, margin = 10;
    constexpr int rightX = margin + abbreviationWidth + leftWidth + 2 * margin;
    int row = 0;
    for (const LegendRow& r : kLegend) {
        const bool left = row < kLeftRows;
        const int x = left ? margin : rightX;
        const int y = margin + (left ? row : row - kLeftRows) * rowHeight;
        auto& abbreviation = form->add<forms::Label>(u"LegendAbbr%1"_s.arg(row + 1), nullptr);
        abbreviation.setCaption(QString::fromUtf16(r.abbreviation));
        abbreviation.setGeometry({x, y, abbreviationWidth, rowHeight});
        auto& explanation = form->add<forms::Label>(u"LegendText%1"_s.arg(row + 1), nullptr);
        explanation.setCaption(QString::fromUtf16(r.explanation));
        explanation.setGeometry({x + abbreviationWidth, y, left ? leftWidth : rightWidth, rowHeight});
        ++row;
    }
    auto& ok = form->add<forms::Button>(u"sButton1"_s, nullptr);
    ok.setCaption(u"\u041E\u041A"_s);
    ok.setGeometry({rightX, margin + kLeftRows * rowHeight - 30, 100, 30});
    ok.onClick = [f = form.get()] { f->setVisible(false); };
    form->setGeometry({-1, -1, rightX + abbreviationWidth + rightWidth + margin, kLeftRows * rowHeight + 3 * margin});
    return form;
}

std::unique_ptr<forms::Form> createAboutWindow(MainWindow& w)
{
    auto form = std::make_unique<forms::Form>(u"TAboutBox1"_s, u"О программе"_s);
    auto& picture = form->add<forms::Image>(u"ProgramIcon"_s, nullptr);
    picture.setPictureFile(w.session().dataPath(u"Data\\pict\\about.png"_s));
    picture.setGeometry({10, 10, 64, 64});
    picture.setStretch(true);
    const std::pair<const char16_t*, const char16_t*> texts[] = {
        {u"ProductName", u"Stavlo"},
        {u"Version", u"Расчет стоимости изделий вентиляции из листового металла"},
        {u"Copyright", u"Разработка: группа автоматизации мастерской"},
        {u"Comments", u"Вопросы и пожелания: support@example.com"},
    };
    int y = 10;
    for (const auto& [name, text] : texts) {
        auto& label = form->add<forms::Label>(QString::fromUtf16(name), nullptr);
        label.setCaption(QString::fromUtf16(text));
        label.setGeometry({90, y, 440, 20});
        y += 26;
    }
    // Its own close button is hidden: the window is closed with its close box.
    auto& ok = form->add<forms::Button>(u"OKButton"_s, nullptr);
    ok.setCaption(u"OK"_s);
    ok.setGeometry({450, y, 80, -1});
    ok.setVisible(false);
    form->setGeometry({-1, -1, 550, y + 40});
    form->onClose = [&w] { AboutBoxFormClose(w); };
    return form;
}

void AboutBoxFormClose(MainWindow& w)
{
    w.setEnabled(true);
    w.window(u"TAboutBox1"_s).setVisible(false);
}

// ---- calculator -----------------------------------------------------------------------------------

namespace {

// The arithmetic behind the keys: the number being typed, the one before it and the pending operation.
struct Calculator {
    explicit Calculator(forms::Form& f) : form(f) {}
    forms::Form& form;
    double accumulator = 0;
    QChar pending;
    bool fresh = true;  // the next digit starts a new number

    forms::Edit& display() const { return form.edit(u"Display"_s); }

    double shown() const
    {
        try {
            return util::commaToFloat(display().text());
        } catch (const util::ConversionError&) {
            return 0;
        }
    }

    void digit(QChar c)
    {
        QString t = fresh ? QString() : display().text();
        if (c == u',' && t.contains(u',')) return;
        if (t == u"0"_s && c != u',') t.clear();
        if (t.isEmpty() && c == u',') t = u"0"_s;
        display().setText(t + c);
        fresh = false;
    }

    void operation(QChar op)
    {
        if (!fresh || pending.isNull()) equals();
        pending = op;
        fresh = true;
    }

    void equals()
    {
        const double x = shown();
        double result = x;
        if (!pending.isNull()) {
            switch (pending.unicode()) {
            case u'+': result = accumulator + x; break;
            case u'-': result = accumulator - x; break;
            case u'*': result = accumulator * x; break;
            default: result = x == 0 ? NAN : accumulator / x; break;
            }
        }
        pending = QChar();
        fresh = true;
        if (!std::isfinite(result)) {
            accumulator = 0;
            display().setText(u"Ошибка"_s);
            return;
        }
        accumulator = result;
        display().setText(util::genText(result));
    }

    void clear()
    {
        accumulator = 0;
        pending = QChar();
        fresh = true;
        display().setText(u"0"_s);
    }

    bool cleared() const { return accumulator == 0 && pending.isNull() && display().text() == u"0"_s; }

    // Takes back the last character of the number being typed; a result stays as it is.
    void backspace()
    {
        if (fresh) return;
        QString t = display().text();
        t.chop(1);
        display().setText(t.isEmpty() ? u"0"_s : t);
    }
};

constexpr QChar kEnter{13};
constexpr QChar kEscape{27};
constexpr QChar kBackspace{8};

}  // namespace

std::unique_ptr<forms::Form> createCalculatorWindow()
{
    auto form = std::make_unique<forms::Form>(u"sCalculator1"_s, u"Calculator"_s);
    auto calculator = std::make_shared<Calculator>(*form);
    auto& display = form->add<forms::Edit>(u"Display"_s, nullptr);
    display.setReadOnly(true);
    display.setText(u"0"_s);
    display.setGeometry({10, 10, 4 * 50 - 10, 26});
    const QString keys = u"789/456*123-0,=+"_s;
    for (int i = 0; i < keys.size(); ++i) {
        const QChar key = keys[i];
        auto& button = form->add<forms::Button>(u"Key%1"_s.arg(i + 1), nullptr);
        button.setCaption(QString(key));
        button.setGeometry({10 + (i % 4) * 50, 46 + (i / 4) * 40, 40, 32});
        if (key.isDigit() || key == u',') button.onClick = [calculator, key] { calculator->digit(key); };
        else if (key == u'=') button.onClick = [calculator] { calculator->equals(); };
        else button.onClick = [calculator, key] { calculator->operation(key); };
    }
    auto& clear = form->add<forms::Button>(u"KeyC"_s, nullptr);
    clear.setCaption(u"C"_s);
    clear.setGeometry({10, 46 + 4 * 40, 4 * 50 - 10, 32});
    clear.onClick = [calculator] { calculator->clear(); };
    // A key typed presses the key of its sign (the decimal point of a keypad is the comma, Enter is
    // "="); Escape is "C", and on a cleared calculator closes it as it closes any dialog; Backspace
    // takes back the last digit.
    form->onKeyPreview = [f = form.get(), calculator, keys](QChar c) {
        if (c == kEscape) {
            if (calculator->cleared()) return false;
            calculator->clear();
            return true;
        }
        if (c == kBackspace) {
            calculator->backspace();
            return true;
        }
        const int key = keys.indexOf(c == kEnter ? QChar(u'=') : c == u'.' ? QChar(u',') : c);
        if (key < 0) return false;
        f->button(u"Key%1"_s.arg(key + 1)).click();
        return true;
    };
    form->setGeometry({-1, -1, 4 * 50 + 10, 46 + 5 * 40 + 10});
    return form;
}

}  // namespace app

// Every page and every window of the program on the screen at its default size: each caption shows
// whole and no control lies over another's caption.
#include "calc/view/view_fixture.h"
#include "gui/form_window.h"
#include "gui/main_window_view.h"
#include "forms/status_bar.h"
#include "main/program.h"
#include "orders/unprocessed_orders.h"
#include "test_support/caption_layout.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QStyleOptionProgressBar>
#include <QTest>

#include <functional>

namespace {

class CaptionLayoutView : public CalcViewTest {
public:
    // Every window and page the program has, installed as the program installs them.
    void install() override
    {
        installed = program::installProgram(w());
        calculators = std::move(installed.calculators);
    }
    // Opens a page, and the pages it sits on, outermost first.
    static void open(forms::TabSheet& page)
    {
        std::vector<forms::TabSheet*> chain;
        for (forms::Control* c = &page; c; c = c->parent()) {
            if (auto* sheet = dynamic_cast<forms::TabSheet*>(c)) chain.push_back(sheet);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (auto* pages = dynamic_cast<forms::PageControl*>((*it)->parent())) pages->setActivePage(*it);
        }
    }

    static bool within(const forms::Control& c, const forms::Control& page)
    {
        for (const forms::Control* p = &c; p; p = p->parent()) {
            if (p == &page) return true;
        }
        return false;
    }

    using Check = std::function<void(const gui::FormWindow&, const QString&, std::set<std::string>&)>;

    // The window and each of its pages as they open, then with each of their radio buttons chosen in
    // turn (they switch the panels of a tab).
    void checkPages(gui::FormWindow& view, const QString& windowName, std::set<std::string>& faults,
                    const Check& check = caption_layout::checkWindow,
                    const std::function<bool(const forms::TabSheet&)>& wanted = nullptr)
    {
        forms::Form& form = view.form();
        std::vector<forms::TabSheet*> pages;
        for (const auto& c : form.controls()) {
            if (auto* sheet = dynamic_cast<forms::TabSheet*>(c.get()); sheet && dynamic_cast<forms::PageControl*>(sheet->parent())) {
                if (!wanted || wanted(*sheet)) pages.push_back(sheet);
            }
        }
        const auto chooseEach = [&](const QString& where, const std::function<bool(const forms::Control&)>& on) {
            std::vector<forms::RadioButton*> radios;
            for (const auto& c : form.controls()) {
                if (auto* radio = dynamic_cast<forms::RadioButton*>(c.get()); radio && on(*radio)) radios.push_back(radio);
            }
            for (forms::RadioButton* radio : radios) {
                QWidget* widget = view.widgetFor(radio->name());
                if (!widget || !widget->isVisible() || !widget->isEnabled()) continue;
                forms::runCommand(ui, [radio] { radio->setChecked(true); });
                settle();
                check(view, where + QLatin1Char('/') + radio->name(), faults);
            }
        };
        if (!wanted) {
            check(view, windowName, faults);
            chooseEach(windowName, [&](const forms::Control& radio) {
                return std::none_of(pages.begin(), pages.end(), [&](forms::TabSheet* page) { return within(radio, *page); });
            });
        }
        for (forms::TabSheet* page : pages) {
            open(*page);
            settle();
            const QString where = windowName + QLatin1Char(' ') + page->name();
            check(view, where, faults);
            chooseEach(where, [&](const forms::Control& radio) { return within(radio, *page); });
        }
    }

    program::Installed installed;
};

}  // namespace

TEST_F(CaptionLayoutView, EveryCaptionOfTheMainWindowShowsWholeAndUncovered)
{
    gui::FormWindow view(w(), ui);
    gui::shapeMainWindow(view);
    view.show();
    settle();
    std::set<std::string> faults;
    checkPages(view, w().className(), faults);
    ui.clearMessages();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << caption_layout::listed(faults);
}

TEST_F(CaptionLayoutView, EveryCaptionOfEveryOtherWindowShowsWholeAndUncovered)
{
    std::vector<forms::Form*> windows = w().furtherWindows();
    windows.push_back(&w().window(QStringLiteral("sCalculator1")));
    std::set<std::string> faults;
    for (forms::Form* form : windows) {
        gui::FormWindow view(*form, ui);
        view.show();
        settle();
        checkPages(view, form->className(), faults);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << caption_layout::listed(faults);
}

// A user reaches every control with the mouse: no picture, panel or other control lies over it, on
// any page, any panel a radio button switches to, and any window.
TEST_F(CaptionLayoutView, EveryControlOfEveryPageAndWindowTakesAClickAtItsCentre)
{
    std::set<std::string> faults;
    {
        gui::FormWindow view(w(), ui);
        gui::shapeMainWindow(view);
        view.show();
        settle();
        checkPages(view, w().className(), faults, caption_layout::checkReachable);
    }
    std::vector<forms::Form*> windows = w().furtherWindows();
    windows.push_back(&w().window(QStringLiteral("sCalculator1")));
    windows.push_back(&w().loginWindow());
    for (forms::Form* form : windows) {
        gui::FormWindow view(*form, ui);
        view.show();
        settle();
        checkPages(view, form->className(), faults, caption_layout::checkReachable);
    }
    ui.clearMessages();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << caption_layout::listed(faults);
}

// A product tab scrolls, but a user who does not know that the calculate button or a list lies
// beyond its edge does not find them: at the window's size as it opens, every input shows.
TEST_F(CaptionLayoutView, EveryInputOfEveryPageOfTheMainWindowShowsWithoutScrolling)
{
    gui::FormWindow view(w(), ui);
    gui::shapeMainWindow(view);
    // The zinc thickness strip below the tabs shows after nearly every product picked from the tree
    // and takes its height from the pages.
    set::CheckBox55.in(w()).setVisible(true);
    view.show();
    settle();
    std::set<std::string> faults;
    // A product's page holds the button of one of the calculators or a "Расчет" button; the settings'
    // pages are long lists that are read by scrolling.
    const auto productPage = [this](const forms::TabSheet& page) {
        const auto calculate = [&](const auto& c) {
            auto* button = dynamic_cast<const forms::Button*>(c.get());
            return button && button->caption() == QStringLiteral("Расчет") && within(*button, page);
        };
        const auto calculatorOn = [&](const calc::CalculatorDecl* decl) {
            const QString button = QString::fromUtf16(decl->button);
            return w().has(button) && within(w().control(button), page);
        };
        return std::any_of(w().controls().begin(), w().controls().end(), calculate) ||
               std::any_of(calculators->all().begin(), calculators->all().end(), calculatorOn);
    };
    const auto inputs = [](const gui::FormWindow& v, const QString& where, std::set<std::string>& f) {
        caption_layout::checkInSight(v, where, f);
    };
    checkPages(view, w().className(), faults, inputs, productPage);
    ui.clearMessages();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << caption_layout::listed(faults);
}

// The unprocessed orders window as it opens, with no order in the database and with one: its heading
// shows its three lines and the lists below it start under them, its buttons take a click, and the
// lists that are open show their column titles.
TEST_F(CaptionLayoutView, TheUnprocessedOrdersWindowShowsItsHeadingButtonsAndColumnTitles)
{
    auto& form = dynamic_cast<orders::UnprocessedOrdersForm&>(w().window(QStringLiteral("TMonEditZakaz")));
    const QString heading = form.get<forms::Panel>(QStringLiteral("sPanel3")).caption();
    for (const bool withOrder : {false, true}) {
        SCOPED_TRACE(withOrder ? "one order" : "no order");
        if (withOrder) {
            w().databases()->exec(db::Base::ViDuvo, QStringLiteral("INSERT INTO stClient (id, stName) VALUES (20, ?)"), {QStringLiteral("Вента")});
            w().databases()->exec(db::Base::ViDuvo,
                                  QStringLiteral("INSERT INTO stZakaz (id, idClient, KodOp, Opisanie, Number, Schet, DateZak, TimeZak)"
                                                 " VALUES (1, 20, 1, ?, '15', '7', '01.12.2026', '10:00:00')"),
                                  {QStringLiteral("Склад")});
        }
        gui::FormWindow view(form, ui);
        form.FormShow();
        view.show();
        settle();
        ASSERT_EQ(form.orders().rowCount(), withOrder ? 1 : 0);
        std::set<std::string> faults;
        caption_layout::checkWindow(view, form.className(), faults);
        caption_layout::checkReachable(view, form.className(), faults);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << caption_layout::listed(faults);
        const auto shown = [&](QWidget* widget) { return widget->visibleRegion().boundingRect() == widget->rect(); };
        const QList<QLabel*> labels = view.widgetFor(QStringLiteral("sPanel3"))->findChildren<QLabel*>();
        const auto text = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == heading && l->isVisible(); });
        ASSERT_NE(text, labels.end());
        EXPECT_TRUE(shown(*text));
        EXPECT_TRUE((*text)->font().bold());
        for (const char* name : {"GridZakEdit", "GridAllIzdEdit"}) {
            if (!withOrder && QLatin1String(name) == QLatin1String("GridAllIzdEdit")) continue;  // closed without an order
            auto* grid = qobject_cast<QTableView*>(view.widgetFor(QLatin1String(name)));
            ASSERT_NE(grid, nullptr) << name;
            QHeaderView* titles = grid->horizontalHeader();
            const int first = titles->logicalIndexAt(0);
            ASSERT_GE(first, 0) << name;
            EXPECT_FALSE(grid->model()->headerData(first, Qt::Horizontal).toString().isEmpty()) << name;
            // The first title is on the screen where it is drawn.
            const QPoint title(titles->sectionViewportPosition(first) + titles->sectionSize(first) / 2, titles->height() / 2);
            QWidget* there = view.childAt(titles->viewport()->mapTo(&view, title));
            EXPECT_TRUE(titles->isVisible() && there && (there == titles || titles->isAncestorOf(there))) << name;
        }
        // "Открыть" and "Удалить" stand on the right of the orders list, beside it.
        const QRect list = view.widgetFor(QStringLiteral("GridZakEdit"))->geometry().translated(
            view.widgetFor(QStringLiteral("GridZakEdit"))->parentWidget()->mapTo(&view, QPoint(0, 0)));
        for (const char* name : {"sSpeedButton1", "sSpeedButton2"}) {
            QWidget* button = view.widgetFor(QLatin1String(name));
            const QPoint at = button->mapTo(&view, QPoint(0, 0));
            EXPECT_GT(at.x(), list.right()) << name;
            EXPECT_TRUE(at.y() >= list.top() && at.y() < list.bottom()) << name;
        }
    }
}

// The sketches that lay beyond the right edge of their page show whole in a window of the least size.
TEST_F(CaptionLayoutView, TheSketchesOfTheInsulatedTransitionThePassThroughAndTheConeShowWhole)
{
    gui::FormWindow view(w(), ui);
    gui::shapeMainWindow(view);
    set::CheckBox55.in(w()).setVisible(true);
    view.show();
    std::set<std::string> faults;
    for (const char* page : {"sTabSheet14", "sTabSheet90", "sTabSheet50"}) {
        open(w().tabSheet(QLatin1String(page)));
        settle();
        caption_layout::checkInSight(view, QLatin1String(page), faults, caption_layout::isPicture);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << caption_layout::listed(faults);
}

TEST_F(CaptionLayoutView, TheGoodsPageShowsItsListsAndInputsWithoutScrollingAtTheDefaultSize)
{
    gui::FormWindow view(w(), ui);
    gui::shapeMainWindow(view);
    view.show();
    w().pageControl(QStringLiteral("PageControl1")).setActivePage(QStringLiteral("sTabSheet77"));
    settle();
    for (const char* name : {"DBGridKat", "DBGridTov", "sEdit534", "sEdit533", "sEdit535", "sButton87", "sSpeedButton10"}) {
        QWidget* widget = view.widgetFor(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(widget->isVisible()) << name;
        EXPECT_EQ(widget->visibleRegion().boundingRect(), widget->rect()) << name;
    }
}

// The send window's gauge shows its whole text, the longest one included, on one line.
TEST_F(CaptionLayoutView, TheSendWindowsGaugeShowsItsWholeText)
{
    forms::Form& form = w().window(QStringLiteral("TSendToBaseForm"));
    gui::FormWindow view(form, ui);
    view.show();
    settle();
    auto& gauge = form.get<forms::Gauge>(QStringLiteral("sGauge1"));
    auto* bar = qobject_cast<QProgressBar*>(view.widgetFor(gauge.name()));
    ASSERT_NE(bar, nullptr);
    for (const char* suffix : {"% Подготовка данных, ожидайте", "% Отправка в базу"}) {
        gauge.setMaxValue(10);
        gauge.setProgress(10);
        gauge.setSuffix(QString::fromUtf8(suffix));
        settle();
        ASSERT_EQ(bar->text(), gauge.text());
        QStyleOptionProgressBar option;
        option.initFrom(bar);
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.progress = bar->value();
        option.text = bar->text();
        option.textVisible = true;
        option.state |= QStyle::State_Horizontal;
        const QRect room = bar->style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, bar);
        EXPECT_GE(room.width(), bar->fontMetrics().horizontalAdvance(bar->text())) << bar->text().toStdString();
    }
}

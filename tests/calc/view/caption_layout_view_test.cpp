// Every page and every window of the program on the screen at its default size: each caption shows
// whole and no control lies over another's caption.
#include "app/main_menus.h"
#include "calc/view/view_fixture.h"
#include "gui/form_window.h"
#include "gui/main_window_view.h"
#include "gui/skins.h"
#include "forms/status_bar.h"
#include "main/program.h"
#include "orders/unprocessed_orders.h"
#include "test_support/caption_layout.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QStyleOptionProgressBar>
#include <QTest>

#include <functional>
#include <span>

namespace {

class CaptionLayoutView : public ProgramViewTest {
public:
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

    // The main window at its least size as a real screen shows it: the program's style and the
    // palette of a look, and the zinc thickness strip shown below the pages (it shows after nearly
    // every product picked from the tree and takes its height from them).
    std::unique_ptr<gui::FormWindow> leastMainWindow(const QString& look)
    {
        gui::applySkin(look);
        auto view = std::make_unique<gui::FormWindow>(w(), ui);
        gui::shapeMainWindow(*view);
        set::CheckBox55.in(w()).setVisible(true);
        view->resize(view->minimumSize());
        view->show();
        settle();
        return view;
    }

    // Each hidden panel of the page shown in turn as its list or switch brings it up, in the place of
    // the panels that fill the same part of the page, and the page put back as it was.
    void eachHiddenPanel(forms::TabSheet& page, const std::function<void(const QString& panel)>& check)
    {
        for (const auto& c : w().controls()) {
            if (c->kind() != forms::Kind::Panel || c->visible() || !within(*c, page)) continue;
            forms::Control& panel = *c;
            std::vector<forms::Control*> inItsPlace;
            for (const auto& other : w().controls()) {
                if (other->kind() == forms::Kind::Panel && other->visible() && other->parent() == panel.parent() &&
                    panel.align() != forms::Align::None && other->align() == panel.align()) {
                    inItsPlace.push_back(other.get());
                }
            }
            const auto show = [&](bool it) {
                forms::runCommand(ui, [&] {
                    for (forms::Control* other : inItsPlace) other->setVisible(!it);
                    panel.setVisible(it);
                });
                settle();
            };
            show(true);
            check(panel.name());
            show(false);
        }
    }

    // The pages of the settings menu: prices, coefficients, material costs and standards; users,
    // product access and clients.
    static constexpr const char* kSettingsPages[] = {"TabSheet33", "TabSheet44", "TabSheet48", "sTabSheet21"};
    static constexpr const char* kAdministrationPages[] = {"sTabSheet75", "sTabSheet86", "sTabSheet84"};
    // The page is one of those or lies on one of them.
    bool pageOf(const forms::TabSheet& page, std::span<const char* const> names) const
    {
        return std::any_of(names.begin(), names.end(), [&](const char* name) { return within(page, w().tabSheet(QLatin1String(name))); });
    }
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

// A product tab scrolls, but a user who does not know that the calculate button, a list or the
// sketch lies beyond its edge does not find them: at the window's least size, in both looks, every
// input, text and picture of a product's page and of each of its panels shows, each list shows its
// chosen item whole, and the page does not scroll either way.
TEST_F(CaptionLayoutView, EveryInputTextAndPictureOfAProductPageShowsWithoutScrollingAtTheLeastSize)
{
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
    const auto inSight = [](const gui::FormWindow& v, const QString& where, std::set<std::string>& f) {
        caption_layout::checkInSight(v, where, f, [](QWidget* widget, const forms::Control& c) {
            const auto* label = dynamic_cast<const forms::Label*>(&c);
            return caption_layout::isInput(widget) || caption_layout::isPicture(widget, c) || (label && !label->caption().isEmpty());
        });
        // A list that cuts its chosen item ("Без соединен") is read as wrongly as one beyond the edge.
        caption_layout::checkListTexts(v, where, f);
        auto* area = qobject_cast<QScrollArea*>(qobject_cast<QTabWidget*>(v.widgetFor(QStringLiteral("PageControl1")))->currentWidget());
        if (area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0) {
            f.insert(QStringLiteral("%1: the page scrolls %2 sideways and %3 down")
                         .arg(where)
                         .arg(area->horizontalScrollBar()->maximum())
                         .arg(area->verticalScrollBar()->maximum())
                         .toStdString());
        }
    };
    for (const QString& look : {app::kLightSkin, app::kDarkSkin}) {
        SCOPED_TRACE(look.toStdString());
        const auto view = leastMainWindow(look);
        ASSERT_EQ(view->size(), QSize(940, 700));
        std::set<std::string> faults;
        checkPages(*view, w().className(), faults, inSight, productPage);
        for (const auto& c : w().controls()) {
            auto* page = dynamic_cast<forms::TabSheet*>(c.get());
            if (!page || !dynamic_cast<forms::PageControl*>(page->parent()) || !productPage(*page)) continue;
            open(*page);
            settle();
            eachHiddenPanel(*page, [&](const QString& panel) { inSight(*view, page->name() + QLatin1Char('/') + panel, faults); });
        }
        ui.clearMessages();
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << caption_layout::listed(faults);
    }
}

// The long items a user chooses show whole at the window's least size, in both looks: the star
// connection of the round elbows, dampers, gate, deflector and hoods, the flanges of the connection
// lists, the silencers' and the gate's stainless and the chimneys' fuel.
TEST_F(CaptionLayoutView, TheLongItemsOfTheListsShowWholeWhenChosen)
{
    struct Case {
        const char* page;
        const char* list;
        const char* item;
    };
    const Case cases[] = {
        {"TabSheet10", "sComboBox95", "Стандартный(Звезд.)"},   // round elbow
        {"TabSheet24", "sComboBox126", "Стандартный(Звезд.)"},  // round damper
        {"TabSheet22", "sComboBox124", "Стандартный(Звезд.)"},  // round slide gate
        {"TabSheet25", "sComboBox130", "Стандартный(Звезд.)"},  // deflector
        {"TabSheet20", "sComboBox123", "Стандартный(Звезд.)"},  // round hood
        {"TabSheet42", "sComboBox147", "Стандартный(Звезд.)"},  // exhaust hood
        {"TabSheet52", "sComboBox160", "Флан.(Нерж. 1,2 мм)"},  // round cross
        {"TabSheet52", "sComboBox161", "Флан.(Сталь 2,5 мм)"},
        {"TabSheet17", "sComboBox23", "Флан.(Нерж. 1,2 мм)"},   // rectangular tee
        {"sTabSheet35", "sComboBox184", "Нержавейка"},          // round silencer
        {"sTabSheet81", "sComboBox303", "Нержавейка"},          // plate silencer
        {"TabSheet27", "ComboBox30", "Нерж.(Авто.)"},           // rectangular slide gate
        {"sTabSheet60", "sComboBox261", "Комби (газ, уголь/дрова, дизель)."},  // insulated chimney
    };
    for (const QString& look : {app::kLightSkin, app::kDarkSkin}) {
        const auto view = leastMainWindow(look);
        for (const Case& c : cases) {
            SCOPED_TRACE(look.toStdString() + ' ' + c.page + ' ' + c.list + ' ' + c.item);
            open(w().tabSheet(QLatin1String(c.page)));
            forms::ComboBox& combo = w().combo(QLatin1String(c.list));
            const int index = combo.items().indexOf(QString::fromUtf8(c.item));
            ASSERT_GE(index, 0);
            const int before = combo.itemIndex();
            combo.setItemIndex(index);
            settle();
            auto* list = qobject_cast<QComboBox*>(view->widgetFor(combo.name()));
            ASSERT_TRUE(list && list->isVisible());
            ASSERT_EQ(list->currentText(), QString::fromUtf8(c.item));
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->currentText()), caption_layout::listTextRoom(list));
            combo.setItemIndex(before);
        }
    }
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

// At the window's least size every picture of every page shows whole where the page shows it, on the
// page as it opens and on every panel its switches and lists bring up; and every control of the
// settings and administration pages shows whole too.
TEST_F(CaptionLayoutView, EveryPictureAndEverySettingsControlShowsWholeAtTheLeastSize)
{
    const auto view = leastMainWindow(app::kLightSkin);
    ASSERT_EQ(view->size(), QSize(940, 700));
    std::set<std::string> faults;
    const auto pictures = [](const gui::FormWindow& v, const QString& where, std::set<std::string>& f) {
        caption_layout::checkInSight(v, where, f, caption_layout::isPicture);
    };
    checkPages(*view, w().className(), faults, pictures);
    for (const auto& c : w().controls()) {
        auto* page = dynamic_cast<forms::TabSheet*>(c.get());
        if (!page || !dynamic_cast<forms::PageControl*>(page->parent())) continue;
        open(*page);
        settle();
        eachHiddenPanel(*page, [&](const QString& panel) { pictures(*view, page->name() + QLatin1Char('/') + panel, faults); });
    }
    // The administration pages show every control as they open; the settings pages are long lists,
    // read by scrolling down, that show each control whole where they scroll to it.
    const auto inSight = [](const gui::FormWindow& v, const QString& where, std::set<std::string>& f) {
        caption_layout::checkInSight(v, where, f);
    };
    checkPages(*view, w().className(), faults, inSight, [this](const forms::TabSheet& page) { return pageOf(page, kAdministrationPages); });
    const auto scrolledTo = [](const gui::FormWindow& v, const QString& where, std::set<std::string>& f) {
        for (const auto& c : v.form().controls()) {
            QWidget* widget = v.widgetFor(c->name());
            if (!widget || !widget->isVisible() || widget->geometry().isEmpty() || !caption_layout::isInput(widget)) continue;
            caption_layout::checkScrolledTo(v, widget, where + QStringLiteral(": ") + c->name(), f);
        }
    };
    checkPages(*view, w().className(), faults, scrolledTo, [this](const forms::TabSheet& page) { return pageOf(page, kSettingsPages); });
    ui.clearMessages();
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

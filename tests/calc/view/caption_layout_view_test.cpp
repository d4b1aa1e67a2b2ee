// Every page and every window of the program on the screen at its default size: each caption shows
// whole and no control lies over another's caption.
#include "admin/administration.h"
#include "calc/calc_fixture.h"
#include "documents/documents.h"
#include "gui/form_window.h"
#include "gui/main_window_view.h"
#include "orders/orders.h"
#include "pricelists/generator.h"
#include "test_support/caption_layout.h"

#include <QApplication>
#include <QTest>

namespace {

class CaptionLayoutView : public CalcTest {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        CalcTest::SetUp();
        application = std::make_unique<QApplication>(argc, argv);
        administration = admin::installAdministration(w());
        documents = documents::installDocuments(w());
        orders::installOrders(w(), *calculators);
        priceLists = pricelists::installPriceLists(w());
    }
    void TearDown() override { application.reset(); }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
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

    // Each page of the window as it opens, then with each of its radio buttons chosen in turn (they
    // switch the panels of a tab).
    void checkPages(gui::FormWindow& view, const QString& windowName, std::set<std::string>& faults)
    {
        forms::Form& form = view.form();
        std::vector<forms::TabSheet*> pages;
        for (const auto& c : form.controls()) {
            if (auto* sheet = dynamic_cast<forms::TabSheet*>(c.get()); sheet && dynamic_cast<forms::PageControl*>(sheet->parent())) {
                pages.push_back(sheet);
            }
        }
        caption_layout::checkWindow(view, windowName, faults);
        for (forms::TabSheet* page : pages) {
            open(*page);
            settle();
            const QString where = windowName + QLatin1Char(' ') + page->name();
            caption_layout::checkWindow(view, where, faults);
            std::vector<forms::RadioButton*> radios;
            for (const auto& c : form.controls()) {
                if (auto* radio = dynamic_cast<forms::RadioButton*>(c.get()); radio && within(*radio, *page)) radios.push_back(radio);
            }
            for (forms::RadioButton* radio : radios) {
                QWidget* widget = view.widgetFor(radio->name());
                if (!widget || !widget->isVisible() || !widget->isEnabled()) continue;
                forms::runCommand(ui, [radio] { radio->setChecked(true); });
                settle();
                caption_layout::checkWindow(view, where + QLatin1Char('/') + radio->name(), faults);
            }
        }
    }

    int argc = 1;
    char name[16] = "calc_view_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    std::unique_ptr<admin::Administration> administration;
    std::unique_ptr<documents::Documents> documents;
    std::unique_ptr<pricelists::Generator> priceLists;
};

std::string listed(const std::set<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults) text += f + '\n';
    return text;
}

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
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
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
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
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

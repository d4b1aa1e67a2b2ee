/*
 * Exercises the main window's shell: the product tree that opens the calculators' pages, the menu
 * commands with their twins and rights, the further windows, the pocket calculator and the
 * version's date number. Most tests open a window through the fixture, replace hooks such as
 * showModal, startProgram or openGoodsPage by recorders, and then select nodes or click items as a
 * user would. The outcome is read from the active page, the status panels, the marks and the
 * recorded messages. The calculator, date and product code tests need no main window.
 */
#include "app/help_windows.h"
#include "app/main_menus.h"
#include "app/product_tree.h"
#include "app/shell.h"
#include "app/shell_pages.h"
#include "estimate/estimate_grid.h"
#include "forms/keyboard.h"
#include "forms/tree_view.h"
#include "shell_fixture.h"

#include <set>

using namespace app;
using namespace Qt::StringLiterals;

using Shell = ShellTest;

// A reopened row finds its tab by the row's product code: each code names a page and its caption.
TEST(ProductCodes, NameRealPagesWithTheirCaptions)
{
    for (const estimate::ProductTab& tab : estimate::productTabs()) {
        const PageInfo* page = pageInfo(tab.tabName);
        // A code whose tab is unknown has to stop the test, as page is dereferenced next.
        ASSERT_NE(page, nullptr) << tab.code;
        EXPECT_EQ(QString::fromUtf16(page->caption), tab.caption) << tab.code;
    }
}

TEST_F(Shell, EveryLeafOfTheTreeOpensItsPage)
{
    auto& w = open();
    auto& tree = productTree(w);
    auto& pages = w.pageControl(u"PageControl1"_s);
    auto& zinc = w.check(u"CheckBox55"_s);
    // Groups and leaves together. With the 81 leaves counted below, 30 of the nodes are groups.
    EXPECT_EQ(tree.nodes().size(), 111u);
    std::set<QString> opened;
    int leaves = 0;
    for (forms::TreeNode* node : tree.nodes()) {
        const TreeLeaf* leaf = treeLeaf(node->path());
        // A group only gathers other nodes: it has no leaf entry, and selecting it must leave the
        // active page alone.
        if (node->isGroup()) {
            ASSERT_EQ(leaf, nullptr) << node->path().toStdString();
            const auto* before = pages.activePage();
            w.runCommand([&] { tree.select(node); });
            EXPECT_EQ(pages.activePage(), before) << node->path().toStdString();
            continue;
        }
        ASSERT_NE(leaf, nullptr) << node->path().toStdString();
        ++leaves;
        // These two kinds depend on the goods database and are tested on their own in
        // GoodsNodesNeedTheGoodsDatabase. They are counted as leaves but not opened here.
        if (leaf->preparation == NodePreparation::Goods || leaf->preparation == NodePreparation::NonStandard) continue;
        // Ticked anew before every leaf, so that a page which hides the switch can be seen to
        // untick it as well, while a page which shows it must keep the tick.
        zinc.setChecked(true);
        w.runCommand([&] { tree.select(node); });
        const QString page = QString::fromUtf16(leaf->page);
        ASSERT_NE(pageInfo(page), nullptr);
        // The page's index is kept both with the leaf and with the page, and the two must agree.
        EXPECT_EQ(pageInfo(page)->index, leaf->index) << page.toStdString();
        EXPECT_EQ(pages.activePageIndex(), leaf->index) << node->path().toStdString();
        EXPECT_EQ(pages.activePage()->name(), page);
        EXPECT_EQ(status().panelText(0), pages.activePage()->caption());
        EXPECT_EQ(zinc.visible(), leaf->zinc == ZincSwitch::Shown) << node->path().toStdString();
        EXPECT_EQ(zinc.checked(), leaf->zinc == ZincSwitch::Shown);
        opened.insert(page);
    }
    EXPECT_EQ(leaves, 81);
    // The set holds page names, so a page reached from several leaves counts once.
    EXPECT_EQ(opened.size(), 78u);  // and the goods page: 79 pages
    EXPECT_TRUE(ui.messageLines().isEmpty());

    // Flanges untick and hide the zinc switch; a round duct shows it again, still unticked.
    w.runCommand([&] { tree.select(tree.find(u"Фланцы > Круглый"_s)); });
    EXPECT_FALSE(zinc.visible());
    w.runCommand([&] { tree.select(tree.find(u"Воздуховоды > Круглые"_s)); });
    EXPECT_TRUE(zinc.visible());
    EXPECT_FALSE(zinc.checked());
}

TEST_F(Shell, GoodsNodesNeedTheGoodsDatabase)
{
    auto& w = open();
    auto& tree = productTree(w);
    std::vector<int> kinds;
    w.openGoodsPage = [&](int kind) { kinds.push_back(kind); };
    // The tag of this label tells whether goods are available. At 0 the node does nothing: the
    // start page stays, the status text stays empty and the hook is not called.
    w.label(u"sLabel1310"_s).setTag(0);
    w.runCommand([&] { tree.select(tree.find(u"Товары\\услуги"_s)); });
    EXPECT_EQ(w.pageControl(u"PageControl1"_s).activePageIndex(), kStartPageIndex);
    EXPECT_TRUE(status().panelText(0).isEmpty());
    EXPECT_TRUE(kinds.empty());

    w.label(u"sLabel1310"_s).setTag(1);
    w.runCommand([&] { tree.select(tree.find(u"Нестандартные изделия"_s)); });
    w.runCommand([&] { tree.select(tree.find(u"Товары\\услуги"_s)); });
    // In the order of the clicks: the non-standard products ask for kind 2, goods and services for
    // kind 1. Both end on the same page.
    EXPECT_EQ(kinds, (std::vector<int>{2, 1}));
    EXPECT_EQ(w.pageControl(u"PageControl1"_s).activePage()->name(), u"sTabSheet77"_s);
    EXPECT_FALSE(w.check(u"CheckBox55"_s).visible());
}

TEST_F(Shell, AdapterNodesOpenTheirTabAsAnAdapter)
{
    auto& w = open();
    auto& page = w.tabSheet(u"sTabSheet38"_s);
    // The test adds the tab's controls itself and gives each the opposite of what the node should
    // set: the box is unticked, the edit disabled and the lists have nothing chosen.
    auto& kind = w.add<forms::CheckBox>(u"sCheckBox15"_s, &page);
    auto& length = w.add<forms::Edit>(u"sEdit249"_s, &page);
    length.setEnabled(false);
    for (const QString& name : {u"sComboBox197"_s, u"sComboBox196"_s}) {
        w.add<forms::ComboBox>(name, &page).setItems({u"Пластина"_s, u"Адаптер"_s});
    }
    QStringList order;
    kind.onClick = [&] { order << u"box"_s; };
    w.button(u"sButton54"_s).onClick = [&] { order << u"pictures"_s; };
    auto& tree = productTree(w);
    w.runCommand([&] { tree.select(tree.find(u"Адаптеры > Прямоугольный > С врезкой > Круглой"_s)); });
    EXPECT_TRUE(kind.checked());
    EXPECT_TRUE(length.enabled());
    // Index 1 is "Адаптер" in the two entries given above.
    EXPECT_EQ(w.combo(u"sComboBox197"_s).itemIndex(), 1);
    EXPECT_EQ(w.combo(u"sComboBox196"_s).itemIndex(), 1);
    // The box's handler has to run before the button's, so that the pictures are made with the
    // adapter already chosen.
    EXPECT_EQ(order, (QStringList{u"box"_s, u"pictures"_s}));
    EXPECT_EQ(w.pageControl(u"PageControl1"_s).activePageIndex(), 60);
}

TEST_F(Shell, RestrictionsSwitch)
{
    auto& w = open();
    auto& n12 = w.menuItem(u"N12"_s);
    n12.click();
    // The mark means that the restrictions are off, so a ticked N12 goes with "Выкл." in the
    // panel.
    EXPECT_TRUE(n12.checked());
    EXPECT_EQ(status().panelText(2), u"Ограничения: Выкл."_s);
    EXPECT_EQ(messages(), "information: Внимание, Вы отключили технологические ограничения!\\n"
                          "Будьте внимательны при расчете изделий!");
    n12.click();
    EXPECT_FALSE(n12.checked());
    EXPECT_EQ(status().panelText(2), u"Ограничения: Вкл."_s);
    // Still the one message from switching off: switching the restrictions on again is silent.
    EXPECT_EQ(ui.messageLines().size(), 1);
}

TEST_F(Shell, RetailSwitchAsksLeavesTheEditModeAndChangesTheLook)
{
    auto& w = open();
    QStringList skins;
    w.onSkinChanged = [&](const QString& s) { skins << s; };
    auto& n15 = w.menuItem(u"N15"_s);
    // The third case has the restrictions off already and switches to retail without a question;
    // in the other two the answer decides.
    const struct { bool restrictionsOff; const char* answer; bool retail; } cases[] = {
        {false, "cancel", false}, {false, "ok", true}, {true, nullptr, true}};
    for (const auto& c : cases) {
        // Every case starts from wholesale, the light skin and edit mode on. The mark and the skin
        // are set one by one because the cases share one window.
        n15.setChecked(false);
        w.setSkin(kLightSkin);
        w.menuItem(u"N12"_s).setChecked(c.restrictionsOff);
        w.menuItem(u"N41"_s).setChecked(true);
        w.menuItem(u"N44"_s).setChecked(true);
        status().setPanelText(4, u"Ред.: ВКЛ."_s);
        ui.clearMessages();
        if (c.answer) ui.queue(QString::fromLatin1(c.answer));
        n15.click();
        EXPECT_EQ(n15.checked(), c.retail);
        EXPECT_EQ(ui.messageLines().size(), c.answer ? 1 : 0);
        // The edit mode is left in all three cases, also when the switch to retail is cancelled.
        EXPECT_FALSE(w.menuItem(u"N41"_s).checked());
        EXPECT_FALSE(w.menuItem(u"N44"_s).checked());
        EXPECT_EQ(status().panelText(4), u"Ред.: Выкл."_s);
        EXPECT_EQ(w.skin(), c.retail ? kDarkSkin : kLightSkin);
        EXPECT_EQ(status().panelText(3), c.retail ? u"Расчет: \"Розница\""_s : u"Расчет: \"Опт\""_s);
    }
    EXPECT_EQ(ui.messageLines().size(), 0);
    // Only real changes are reported. The cancelled case adds nothing, the second goes to dark,
    // the third is first put back to light and then goes to dark again.
    EXPECT_EQ(skins, (QStringList{kDarkSkin, kLightSkin, kDarkSkin}));
}

TEST_F(Shell, SimpleCommands)
{
    auto& w = open();
    QStringList started;
    // Records the path in place of starting the program.
    w.startProgram = [&](const QString& p) { started << p; };
    w.menuItem(u"N47"_s).click();
    EXPECT_EQ(started, QStringList{programFolder() + u"Data/pict/Ductsec"_s});

    w.menuItem(u"N13"_s).click();
    EXPECT_EQ(messages(), "information: Стандартные диаметры:\\n100,110,125,140,150,160,180,200,225,250,280,315,355,"
                          "400,450,500,560,630,710,800,900,1000,1120,1250.");

    w.menuItem(u"N8"_s).setVisible(false);  // as at design: only the menu rights let it open its page
    w.menuItem(u"N8"_s).click();
    EXPECT_EQ(w.pageControl(u"PageControl1"_s).activePageIndex(), kStartPageIndex);
    w.menuItem(u"N8"_s).setVisible(true);
    // Each item with the index of the page it opens. N8 works here because it was made visible
    // again just above.
    const std::pair<const char16_t*, int> pageCommands[] = {{u"N10", 32}, {u"N26", 37}, {u"N8", 52}, {u"N22", 51}};
    for (const auto& [item, index] : pageCommands) {
        w.menuItem(QString::fromUtf16(item)).click();
        EXPECT_EQ(w.pageControl(u"PageControl1"_s).activePageIndex(), index) << QString::fromUtf16(item).toStdString();
    }

    // The about window keeps the main window from input until its close box is used.
    auto& about = w.window(u"TAboutBox1"_s);
    w.menuItem(u"N39"_s).click();
    EXPECT_TRUE(about.visible());
    EXPECT_FALSE(w.enabled());
    about.closeBox();
    EXPECT_FALSE(about.visible());
    EXPECT_TRUE(w.enabled());

    // The legend stays beside the main window until its "ОК".
    auto& legend = w.window(u"TForm10"_s);
    w.menuItem(u"ss1"_s).click();
    EXPECT_TRUE(legend.visible());
    EXPECT_TRUE(w.enabled());
    EXPECT_EQ(legend.label(u"LegendAbbr25"_s).caption(), u"ф(у25),у25"_s);
    legend.button(u"sButton1"_s).click();
    EXPECT_FALSE(legend.visible());

    // The price list starts afresh: the edit mode left; the estimate and its file names stay.
    auto& form7 = w.window(u"TForm7"_s);
    // Leftovers from earlier use, a chosen radio button and a caption, which must be gone when the
    // price list is opened again further down.
    form7.radio(u"RadioButton3"_s).setChecked(true);
    form7.label(u"Label1"_s).setCaption(u"Лист 3"_s);
    w.menuItem(u"N41"_s).setChecked(true);
    // The two names are set so that the checks at the end can tell "kept" from "never there".
    w.tableFileName = u"смета.inf"_s;
    w.autosaveName = u"a"_s;
    w.menuItem(u"N5"_s).click();
    EXPECT_TRUE(form7.visible());
    EXPECT_TRUE(form7.button(u"Button46"_s).visible());
    // Only the minimise box: closing the window another way (Alt+F4) leaves it open.
    EXPECT_EQ(form7.borderIcons(), forms::Form::Minimize);
    form7.closeBox();
    EXPECT_TRUE(form7.visible());
    // The window's own button is the way out that works, unlike the close box just tried.
    form7.button(u"Button1"_s).click();
    EXPECT_FALSE(form7.visible());
    w.menuItem(u"N5"_s).click();
    EXPECT_TRUE(form7.radio(u"RadioButton1"_s).checked());
    EXPECT_FALSE(form7.radio(u"RadioButton3"_s).checked());
    EXPECT_TRUE(form7.label(u"Label1"_s).caption().isEmpty());
    EXPECT_FALSE(w.menuItem(u"N41"_s).checked());
    EXPECT_EQ(w.tableFileName, u"смета.inf"_s);
    EXPECT_EQ(w.autosaveName, u"a"_s);

    QStringList modal;
    // Takes the place of the modal loop: the calculator is only noted by its class name and the
    // click returns at once.
    w.showModal = [&](forms::Form& f) { modal << f.className(); };
    w.menuItem(u"N76"_s).click();
    EXPECT_EQ(modal, QStringList{u"sCalculator1"_s});

    w.menuItem(u"N40"_s).click();  // passes the click on to N63, which does nothing
    // Comes last because it closes the main window on which all the steps before it depend.
    w.menuItem(u"N6"_s).click();
    EXPECT_TRUE(w.closed());
}

// A tool window that leaves the main window usable may be minimised or covered while it is open: its
// menu item picked again brings it back.
TEST_F(Shell, ToolWindowsPickedAgainComeBack)
{
    auto& w = open();
    for (const auto& [item, name] : {std::pair{u"N5"_s, u"TForm7"_s}, std::pair{u"ss1"_s, u"TForm10"_s}}) {
        SCOPED_TRACE(item.toStdString());
        auto& tool = w.window(name);
        int broughtBack = 0;
        const int id = tool.subscribeBroughtBack([&] { ++broughtBack; });
        w.menuItem(item).click();
        EXPECT_TRUE(tool.visible());
        // The first click opens the window, which does not count as bringing it back.
        EXPECT_EQ(broughtBack, 0);
        w.menuItem(item).click();
        EXPECT_TRUE(tool.visible());
        EXPECT_EQ(broughtBack, 1);
        // The callback holds a reference to broughtBack, which ends with this round of the loop
        // while the window lives on.
        tool.unsubscribeBroughtBack(id);
    }
}

// "Выход" and the main window's close box end the program with every window of it, also a tool
// window that keeps itself open (the price lists', left only by its "Выход").
TEST_F(Shell, ClosingTheMainWindowClosesEveryWindow)
{
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "Выход" : "close box");
        // Each way of closing needs a main window of its own, as the first one is closed by then.
        auto& w = open();
        int ended = 0;
        w.onClosed = [&] { ++ended; };
        // The price list refuses its own close box, so it is the hard case; the legend is an
        // ordinary tool window.
        w.menuItem(u"N5"_s).click();
        w.menuItem(u"ss1"_s).click();
        if (byMenu) w.menuItem(u"N6"_s).click();
        else w.closeBox();
        EXPECT_TRUE(w.closed());
        // Exactly once, although several windows are closed along the way.
        EXPECT_EQ(ended, 1);
        for (const forms::Form* window : w.furtherWindows()) EXPECT_FALSE(window->visible()) << window->className().toStdString();
    }
}

TEST_F(Shell, TwinsRunWhileEitherCanBeReached)
{
    auto& w = open();
    int sums = 0;
    // The handler asks for permission itself, as a hidden item can still be clicked from code. The
    // first click counts because N35 is visible; the second does not, as both are hidden by then,
    // so the sum stays at 1.
    w.menuItem(u"N36"_s).onClick = [&] { if (commandAllowed(w, u"N36"_s)) ++sums; };
    w.menuItem(u"N36"_s).setVisible(false);
    w.menuItem(u"N36"_s).click();  // the pop-up's twin N35 still shows the sums
    w.menuItem(u"N35"_s).setVisible(false);
    w.menuItem(u"N36"_s).click();
    EXPECT_EQ(sums, 1);
    // A hidden menu hides the commands under it.
    EXPECT_TRUE(commandAllowed(w, u"N10"_s));
    // N10 itself stays visible; hiding N4 above it is enough to refuse the command.
    w.menuItem(u"N4"_s).setVisible(false);
    EXPECT_FALSE(commandAllowed(w, u"N10"_s));
    w.menuItem(u"N10"_s).click();
    EXPECT_EQ(w.pageControl(u"PageControl1"_s).activePageIndex(), kStartPageIndex);
    // Twins need not be pairs: each of these three commands reports a group of three.
    for (const QString& name : {u"N14"_s, u"N77"_s, u"N78"_s}) EXPECT_EQ(commandTwins(name).size(), 3);
}

TEST(Calculator, KeysOfAPocketCalculator)
{
    auto calc = createCalculatorWindow();
    // Clicks the button whose caption is the character and returns the display. The calculator is
    // shared by all the calls below, so each also checks that a digit typed after a result begins
    // a new number.
    const auto press = [&](const QString& keys) {
        for (QChar k : keys) {
            for (const auto& c : calc->controls()) {
                auto* b = dynamic_cast<forms::Button*>(c.get());
                if (b && b->caption() == QString(k)) b->click();
            }
        }
        return calc->edit(u"Display"_s).text();
    };
    EXPECT_EQ(press(u"12+3="_s), u"15"_s);
    EXPECT_EQ(press(u"1,5*2="_s), u"3"_s);
    // Worked from left to right: 7-2 is 5, and 5-1 is 4.
    EXPECT_EQ(press(u"7-2-1="_s), u"4"_s);
    // The error stays on the display until "C" sets it back to 0.
    EXPECT_EQ(press(u"1/0="_s), u"Ошибка"_s);
    EXPECT_EQ(press(u"C"_s), u"0"_s);
    // The second comma is ignored, so this is 0,5 divided by 2.
    EXPECT_EQ(press(u"0,,5/2="_s), u"0,25"_s);
}

// The keyboard presses the keys, wherever the focus stands: on the display, or on a key, whose own
// Enter would press it again.
TEST(Calculator, KeysTypedOnTheKeyboard)
{
    auto calc = createCalculatorWindow();
    calc->setVisible(true);
    struct Case {
        const char* focus;
        QStringList keys;  // key names as a script gives them
        QString display;
    };
    // In the third case point and comma both write the decimal sign, so 1,5+1,5-1 gives 2, and
    // Enter counts as "=" although key 1 has the focus. In the fifth, Backspace leaves the result
    // 6 alone. In the sixth, one Backspace too many does no harm before the 2.
    const Case cases[] = {
        {"Display", {u"7"_s, u"*"_s, u"8"_s, u"Enter"_s}, u"56"_s},
        {"Key7", {u"9"_s, u"/"_s, u"4"_s, u"="_s}, u"2,25"_s},
        {"Key1", {u"1"_s, u"."_s, u"5"_s, u"+"_s, u"1"_s, u","_s, u"5"_s, u"-"_s, u"1"_s, u"Enter"_s}, u"2"_s},
        {"Display", {u"1"_s, u"2"_s, u"3"_s, u"Backspace"_s}, u"12"_s},
        {"Display", {u"4"_s, u"+"_s, u"2"_s, u"="_s, u"Backspace"_s}, u"6"_s},  // a result is not typed
        {"Display", {u"5"_s, u"Backspace"_s, u"Backspace"_s, u"2"_s}, u"2"_s},
        {"Key16", {u"9"_s, u"*"_s, u"Escape"_s, u"3"_s, u"+"_s, u"1"_s, u"="_s}, u"4"_s},  // Escape is "C"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        // All cases share one calculator, so the number and operation left by the last one are
        // cleared first.
        calc->button(u"KeyC"_s).click();
        for (const QString& name : c.keys) forms::deliverKey(calc->control(QLatin1String(c.focus)), *forms::keyNamed(name, {}));
        EXPECT_EQ(calc->edit(u"Display"_s).text(), c.display);
        // None of the keys may close the window, not even the Escape in the last case, which has
        // something to clear.
        EXPECT_TRUE(calc->visible());
    }
    // Escape on a calculator cleared already closes it, as it closes any dialog.
    forms::deliverKey(calc->control(u"Display"_s), {forms::Key::Escape, {}});
    // The last case left 4 on the display, so the first Escape only cleared it. The second finds
    // nothing to clear and closes.
    EXPECT_TRUE(calc->visible());
    forms::deliverKey(calc->control(u"Display"_s), {forms::Key::Escape, {}});
    EXPECT_FALSE(calc->visible());
}

// The number counts days from 30 December 1899, so 0 is that day itself and 39876 is 4 March 2009.
// Blanks around it are allowed and a fraction is cut off, not rounded: 39876.9 is still the same
// day. Empty text, trailing letters and a number too large for a date give no date.
TEST(VersionDate, DateNumbers)
{
    EXPECT_EQ(dateOfNumber(u"39876"_s), QDate(2009, 3, 4));
    EXPECT_EQ(dateOfNumber(u" 39876.9 "_s), QDate(2009, 3, 4));
    EXPECT_EQ(dateOfNumber(u"0"_s), QDate(1899, 12, 30));
    EXPECT_EQ(dateOfNumber(QString()), std::nullopt);
    EXPECT_EQ(dateOfNumber(u"1e300"_s), std::nullopt);
    EXPECT_EQ(dateOfNumber(u"39876x"_s), std::nullopt);
}

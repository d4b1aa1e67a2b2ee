// A message says what was typed or put back, quoted as it stands, and names it where the user sees it: the
// field of the product tab, or the settings page by the menu item that opens it, its tab and its cell. A
// settings text that putting a row back reads keeps only the rows that read it.
#include "admin/administration.h"
#include "calc/editing/editing_fixture.h"
#include "settings/tabs.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

namespace col = estimate::col;

class Messages : public EditingTest {
public:
    // An edit's or a list's text, as a row or a paste may leave it.
    void putText(AnyControl name, const char* text) const
    {
        forms::Control& c = w().control(name.str());
        if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(QString::fromUtf8(text));
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->setText(QString::fromUtf8(text));
    }
    // The product of the button with its table inputs, alone on the estimate: the grid row of its main row.
    int priceOne(calc::ButtonName button)
    {
        emptyEstimate();
        enterProductInputs(button.str());
        press(button);
        return visibleRow(1);
    }
};

// Each typed over the product's table inputs: the text is quoted as it stands, blanks and all, and a
// size as it was typed; an angle of 180 degrees is refused by the range that holds with the limits off.
TEST_F(Messages, ARefusalQuotesTheTextAsItStands)
{
    const QString unit = u"мм нет сектора управления дросселя: он подбирается для размеров от 1 до 3000 мм."_s;
    const struct {
        calc::ButtonName button;
        editing::Inputs inputs;  // over the table inputs, before the text
        AnyControl control;
        const char* text;
        bool limitsOff;
        QString message;
    } cases[] = {
        {chimneys::sButton67, {}, chimneys::sComboBox266, " 7", false,
         u"information: В поле «L, мм» должно быть число из цифр с одной десятичной запятой, а записано « 7»."_s},
        {ducts::Button1, {}, ducts::LabeledEdit1, "1 000", false,
         u"information: В поле «Введите А, мм» должно быть число из цифр с одной десятичной запятой, а записано «1 000»."_s},
        {elbows::Button2, {}, elbows::sEdit527, "1,5e3", true,
         u"information: В поле «R, мм» должно быть число из цифр с одной десятичной запятой, а записано «1,5e3»."_s},
        {dampers::Button21, {}, dampers::LabeledEdit72, "0,5", true, u"information: Для размера 0,5 "_s + unit},
        {dampers::Button22, {{dampers::LabeledEdit76, "0,3"}}, dampers::LabeledEdit75, "0,5", true,
         u"information: Для размера 0,5 "_s + unit},
        {tees::sButton24, {}, tees::sEdit176, "180", true, u"information: Угол A должен быть не меньше 1 и меньше 180 градусов."_s},
        {tees::sButton24, {}, tees::sEdit176, "181", true, u"information: Угол A должен быть не меньше 1 и меньше 180 градусов."_s},
        {insulated::sButton10, {{insulated::sCheckBox3, "+"}}, insulated::sEdit184, "180", true,
         u"information: Угол A должен быть больше 0 и меньше 180 градусов."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.str().toStdString() + "=" + c.text);
        emptyEstimate();
        enterProductInputs(c.button.str());
        for (const auto& [name, value] : c.inputs) input(name, QString::fromUtf8(value));
        menu(set::N12, c.limitsOff);
        putText(c.control, c.text);
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(messages(), c.message.toStdString());
        EXPECT_EQ(grid().rowCount(), 2);
    }
}

// A chimney pipe's length put back in a fraction of a millimetre was priced as "L=1000,5" with the H of the
// tab's earlier state: the length list is judged as a whole size, and H follows the length put back.
TEST_F(Messages, AChimneyLengthPutBackIsJudgedAsAWholeSize)
{
    const struct {
        calc::ButtonName button;
        int column;  // the length as priced
        calc::EditName height;
        const char* length;
        const char* reason;
        const char* shownHeight;  // none: the length gives no H
    } cases[] = {
        {chimneys::sButton67, 68, chimneys::sEdit414, "1000,5", "В поле «L, мм» должно быть целое число, а записано «1000,5».", "950,5"},
        {chimneys::sButton69, 62, chimneys::sEdit432, "1000,5", "В поле «L, мм» должно быть целое число, а записано «1000,5».", "950,5"},
        {chimneys::sButton67, 68, chimneys::sEdit414, " 7",
         "В поле «L, мм» должно быть число из цифр с одной десятичной запятой, а записано « 7».", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString() + " " + c.length);
        set::N41.in(w()).setChecked(false);
        const int row = priceOne(c.button);
        ASSERT_EQ(messages(), "");
        grid().setCell(c.column, row, QString::fromUtf8(c.length));
        const QStringList before = estimateRows();
        recalculate();
        EXPECT_THAT(messages(), HasSubstr(c.reason));
        EXPECT_EQ(estimateRows(), before);

        // Reopened, the tab shows the H of the length put back; its press refuses the row alike.
        editModeOn();
        ui.clearMessages();
        select(visibleRow(1));
        if (c.shownHeight) {
            EXPECT_EQ(c.height.in(w()).text().toStdString(), c.shownHeight);
        }
        press(c.button);
        EXPECT_EQ(messages(), std::string("information: ") + c.reason);
        EXPECT_EQ(estimateRows(), before);
        ui.clearMessages();
    }
}

// A cell a row cannot put back is named as the user reaches its control: "-1" in a list that always shows
// an item by the list's caption, as any position that names no item; a hidden tick by what it switches;
// the zinc dialog's list by the switch that opens it, and that switch as a tick. The recalculation keeps
// the row with that reason, and edit mode tells it in the same words.
TEST_F(Messages, ACellARowCannotPutBackIsNamedAsTheUserReachesIt)
{
    struct Case {
        calc::ButtonName button;
        int column;
        const char* text;
        QString reason;
    };
    const QString tick = u" может быть только отмечен или снят, а записано «x»."_s;
    std::vector<Case> cases = {
        {transitions::Button10, 63, "-1", u"В списке «Стандартный» нет позиции «-1»."_s},
        {chimneys::sButton67, 64, "-1", u"В списке «Матер. наруж,мм» нет позиции «-1»."_s},
        {chimneys::sButton67, 64, "10000000", u"В списке «Матер. наруж,мм» нет позиции «10000000»."_s},
        {adapters::sButton55, 62, "x", u"Флажок «Адаптер с длиной L»"_s + tick},
        {hoods::Button26, 66, "x", u"Флажок «Материал из списка»"_s + tick},
        {transitions::sButton11, 62, "x", u"Флажок «Толщина вручную»"_s + tick},
    };
    // Every product with the zinc columns: the dialog's list and the switch.
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        if (!decl->snapshot || decl->snapshot->zinc.list == calc::ZincList::None) continue;
        const calc::ButtonName button{decl->button};
        cases.push_back({button, decl->snapshot->zinc.listColumn, "abc",
                         u"В списке «Ввести толщину вручную для оцинковки» нет позиции «abc»."_s});
        cases.push_back({button, decl->snapshot->zinc.checkedColumn, "",
                         u"Флажок «Ввести толщину вручную для оцинковки (используется, если толщина не стандартная.)» "
                         u"не отмечен и не снят."_s});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString() + ' ' + std::to_string(c.column) + '=' + c.text);
        set::N41.in(w()).setChecked(false);
        const int row = priceOne(c.button);
        ASSERT_EQ(messages(), "");
        grid().setCell(c.column, row, QString::fromUtf8(c.text));
        const QStringList before = estimateRows();
        recalculate();
        EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n1. "
                                  + grid().cell(col::Name, row).toStdString() + " — " + c.reason.toStdString());
        EXPECT_EQ(estimateRows(), before);
        editModeOn();
        ui.clearMessages();
        select(visibleRow(1));
        EXPECT_EQ(ui.messageLines().value(0).toStdString(), "information: " + c.reason.toStdString());
        ui.clearMessages();
    }
}

// A stainless sheet length that the settings files would refuse, read by the insulated chimney pipe's
// routines as its row goes back, stopped the whole recalculation ("Произошла ошибка ..."): now it keeps
// that row alone, named by page, tab and cell, and the other products are priced again. Typed, the same
// text refuses the list's change in the same words, and a row reopened in edit mode says so too.
TEST_F(Messages, ASettingsTextAPutBackReadsKeepsOnlyTheRowsThatReadIt)
{
    const std::string refusal =
        "На странице «Настройки стандартов» (меню «Настройки» > «Изделия») на вкладке «Воздуховоды пр./кр.» в таблице "
        "«L-стан. НЕРЖ, мм» в строке «0,5» в столбце «L листа, мм» должно быть число, а записано «abc».";
    enterProductInputs(chimneys::sButton67.str());
    press(chimneys::sButton67);
    enterProductInputs(ducts::Button1.str());
    press(ducts::Button1);
    ASSERT_EQ(messages(), "");
    const QStringList before = estimateRows();
    const QString duct = grid().cell(col::TotalPrice, visibleRow(2));
    forms::StringGrid& lengths = set::LstNerg.in(w());
    for (int r = 1; r < lengths.rowCount(); ++r) {
        if (!lengths.cell(0, r).isEmpty()) lengths.setCell(1, r, u"abc"_s);
    }

    grid().setCell(col::TotalPrice, visibleRow(2), u"1"_s);  // the duct is priced again
    recalculate();
    EXPECT_THAT(messages(), Not(HasSubstr("Произошла ошибка")));
    EXPECT_THAT(messages(), HasSubstr(refusal));
    EXPECT_EQ(estimateRows()[visibleRow(1) - 1], before[visibleRow(1) - 1]);
    EXPECT_EQ(grid().cell(col::TotalPrice, visibleRow(2)), duct);

    ui.clearMessages();
    w().runCommand([&] { input(chimneys::sComboBox262, u"#7"_s); });
    EXPECT_EQ(messages(), "warning: " + refusal);

    editModeOn();
    ui.clearMessages();
    select(visibleRow(1));
    const QStringList shown = ui.messageLines();
    EXPECT_FALSE(shown.isEmpty());
    for (const QString& line : shown) EXPECT_EQ(line.toStdString(), "warning: " + refusal);
}

// The main window shows no tabs of its pages: a settings page is named by the menu item that opens it,
// under "Настройки" > "Изделия", and that item opens the page that holds the tab.
TEST_F(Messages, ASettingsPageIsNamedByTheMenuItemThatOpensIt)
{
    const auto administration = admin::installAdministration(w());
    const forms::Control& products = w().control(u"mnProducts"_s);
    ASSERT_EQ(w().menuItem(u"mnProducts"_s).caption(), u"Изделия"_s);
    ASSERT_EQ(w().menuItem(u"N4"_s).caption(), u"Настройки"_s);
    forms::PageControl& pages = w().pageControl(u"PageControl1"_s);
    for (const settings::TabDecl* tab : settings::settingsTabs()) {
        const QString page = settings::shownPage(*tab);
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(page.startsWith(u'«') && page.endsWith(u"» (меню «Настройки» > «Изделия»)"_s));
        const QString item = page.mid(1, page.indexOf(u'»') - 1);
        forms::MenuItem* opening = nullptr;
        for (forms::Control* c : products.children()) {
            if (auto* m = dynamic_cast<forms::MenuItem*>(c); m && m->caption() == item) opening = m;
        }
        ASSERT_NE(opening, nullptr);
        pages.setActivePage(u"TabSheet31"_s);
        opening->click();
        bool holds = false;
        for (const forms::Control* up = &w().control(QString::fromUtf16(tab->pageControl)); up; up = up->parent()) {
            holds = holds || up == pages.activePage();
        }
        EXPECT_TRUE(holds) << pages.activePage()->name().toStdString();
    }
}

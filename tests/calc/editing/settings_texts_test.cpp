// The settings a press reads are taken as they stand on the screen, saved or not, and judged as the
// settings files judge them: a text a file would refuse refuses the press, naming the tab and the
// field as the user sees them, and never reaches a conversion or a row; a text the files take is
// priced as it always was. What a press reads is found by its behaviour: every settings text judged
// while it runs is recorded.
#include "calc/common/settings_texts.h"
#include "calc/editing/editing_fixture.h"
#include "settings/tabs.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

// A settings text read by a press: an edit's, or a cell of a grid.
struct Setting {
    forms::Control* control;
    int column = -1;
    int row = -1;
    QString text() const
    {
        if (auto* grid = dynamic_cast<forms::StringGrid*>(control)) return grid->cell(column, row);
        return static_cast<forms::Edit*>(control)->text();
    }
    void put(const QString& text) const
    {
        if (auto* grid = dynamic_cast<forms::StringGrid*>(control)) grid->setCell(column, row, text);
        else static_cast<forms::Edit*>(control)->setText(text);
    }
    QString name() const
    {
        return column < 0 ? control->name() : u"%1[%2,%3]"_s.arg(control->name()).arg(column).arg(row);
    }
};

// The four settings tabs, whose files the texts are judged by.
const settings::TabDecl* const kTabs[] = {&settings::priceSettingsTab(), &settings::materialCostTab(),
                                          &settings::standardsTab(), &settings::coefficientsTab()};

}  // namespace

class SettingsTexts : public EditingTest {
public:
    // Presses the calculator on an empty estimate with its table inputs, answering Yes to its questions;
    // `prepare` puts the texts under test in place. Returns the settings the press read, in order.
    std::vector<Setting> pressRecording(calc::ButtonName button, const std::function<void()>& prepare = [] {},
                                        bool withTableInputs = true)
    {
        calc::SettingsReadLog log;
        pressAnsweringYes(button, [&] {
            log.clear();
            emptyEstimate();
            if (withTableInputs) enterProductInputs(button.str());
            prepare();
            ui.clearMessages();
        });
        std::vector<Setting> read;
        for (const calc::SettingsReadLog::Read& r : log.reads()) read.push_back({const_cast<forms::Control*>(r.control), r.column, r.row});
        return read;
    }
    // The price, cost and labour cells of the estimate beyond the money ceiling, as "row:column=text".
    std::string pricesBeyondTheCeiling() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount(); ++r) {
            for (int c : {col::UnitPrice, col::TotalPrice, col::DiscountedUnit, col::DiscountedTotal, col::NetUnit,
                          col::NetTotal, col::Cost, col::Labour}) {
                const std::optional<double> value = util::tryFloat(grid().cell(c, r));
                if (value && *value > util::kLargestMoney) out << u"%1:%2=%3"_s.arg(r).arg(c).arg(grid().cell(c, r));
            }
        }
        return out.join(u"; "_s).toStdString();
    }
    // What is wrong with the press's answer to a settings text: a conversion's own words, a control's name,
    // a refusal that names no tab and field, or a row beyond the money ceiling or below zero.
    QStringList faultsOfAnswer(const Setting& s, bool refusedByTheFiles) const
    {
        QStringList faults;
        const QString shown = QString::fromStdString(messages());
        const bool written = grid().rowCount() > 2;
        if (shown.contains(u"не является правильным"_s)) faults << u"a conversion's words"_s;
        if (shown.contains(QRegularExpression(u"\\b"_s + QRegularExpression::escape(s.control->name()) + u"\\b"_s))) {
            faults << u"the control's name"_s;
        }
        static const QRegularExpression named(
            u"^warning: На странице «[^»]+» \\(меню «Настройки» > «Изделия»\\)( на вкладке «[^»]+»( / «[^»]+»)*)? в (поле «[^»]+»|таблице «[^»]+» в строке (\\d+|«[^»]+») в столбце «[^»]+»)"_s);
        if (refusedByTheFiles && (written || !shown.contains(named))) faults << u"no refusal naming the tab and field"_s;
        if (!pricesBeyondTheCeiling().empty()) faults << u"beyond the ceiling: "_s + QString::fromStdString(pricesBeyondTheCeiling());
        if (!editing::negativePrices(grid()).empty()) faults << u"below zero: "_s + QString::fromStdString(editing::negativePrices(grid()));
        return faults;
    }
};

// The faults seen, each with the refusal that replaces it: the galvanised 0,5 mm price per m2 of the
// rectangular ducts priced a 100x100 duct past the money ceiling, below its cost, or answered an empty
// field naming nothing; the round flanges' work price, which has no caption of its own, was named by
// its control. A grid's cell, a count read as a whole number and the mask of three amounts are judged
// by their files' rules too.
TEST_F(SettingsTexts, ASettingTheFilesWouldRefuseRefusesThePressNamingTabAndField)
{
    const QString retailCoefficient = u"На странице «Коэффициенты отходов и др.» (меню «Настройки» > «Изделия») на вкладке «Коэф. отход.» в поле «Коэф. РОЗНИЦЫ» "_s;
    const QString duct = u"На странице «Настройка стоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Стоимость воздуховодов 1» в поле «ОЦИН. 0,5 мм» (раздел «Стоимость "
                         u"ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.») "_s;
    const editing::Inputs duct100 = {{ducts::LabeledEdit1, "100"}, {ducts::LabeledEdit2, "100"}};
    // A plain plate 400 x 300 of the rectangular adapter with a rectangular branch, cut from galvanised sheet.
    const editing::Inputs plainPlate = {{adapters::sComboBox249, "#0"}, {adapters::sEdit348, "400"}, {adapters::sEdit349, "300"},
                                        {adapters::sEdit356, "0"},      {adapters::sEdit350, "0"},   {adapters::sEdit353, "0"},
                                        {adapters::sEdit355, "100"},    {adapters::sComboBox247, "#1"}, {adapters::sComboBox246, "#1"},
                                        {adapters::sComboBox248, "#0"}};
    const struct {
        calc::ButtonName button;
        editing::Inputs inputs;
        AnyControl control;
        int column, row;
        const char* text;
        QString message;
        bool retail = false;  // priced at the retail prices
    } cases[] = {
        {ducts::Button1, duct100, set::LabeledEdit106, -1, -1, "99999999999", duct + u"число слишком велико для расчета: «99999999999»."_s},
        {ducts::Button1, duct100, set::LabeledEdit106, -1, -1, "-1", duct + u"число не может быть отрицательным: «-1»."_s},
        {ducts::Button1, duct100, set::LabeledEdit106, -1, -1, "", duct + u"должно быть число, а записано «»."_s},
        {ducts::Button1, duct100, set::LabeledEdit106, -1, -1, "abc", duct + u"должно быть число, а записано «abc»."_s},
        {flanges::sButton2, {}, set::hrab, -1, -1, "abc",
         u"На странице «Настройка стоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Стоим. фланцев Круглых» в поле «Работа фланца, руб.» должно быть число, а записано «abc»."_s},
        {ducts::Button1, duct100, set::TabMatOz, 1, 2, "1,5,5",
         u"На странице «Настройка себестоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Лист оцин./нерж.» в таблице «Оцинковка» в строке «0,5» в столбце «1кг/руб.» должно "
         u"быть число, а записано «1,5,5»."_s},
        {ducts::Button1, duct100, set::LstOz, 1, 2, "",
         u"На странице «Настройки стандартов» (меню «Настройки» > «Изделия») на вкладке «Воздуховоды пр./кр.» в таблице «L-стан. ОЦИН, мм» в строке «0,5» в столбце "
         u"«L листа, мм» должно быть число, а записано «»."_s},
        {supports::Button4, {}, set::sEdit96, -1, -1, "1,5",
         u"На странице «Настройка стоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Кронштейн» в поле «Количество комплектов на 1 кронштейн, шт.» должно быть целое число, а "
         u"записано «1,5»."_s},
        {supports::Button4, {}, set::sMaskEdit1, -1, -1, "12,50+abc",
         u"На странице «Настройка стоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Кронштейн» в поле «Стоимость 1 комплекта крепежей M6 нержав., руб.» должны быть три суммы "
         u"через «+», а записано «12,50+abc»."_s},
        // A hidden standard of the sheets, compared as text and judged all the same.
        {adapters::sButton55, plainPlate, set::sEdit131, -1, -1, "abc",
         u"На странице «Настройки стандартов» (меню «Настройки» > «Изделия») на вкладке «Воздуховоды пр./кр.» в поле «L-стан. листа ОЦИН, мм» должно быть число, а "
         u"записано «abc»."_s},
        // The goods line, whose price the retail coefficient gives at the retail prices.
        {consumables::sButton87, {}, set::sEdit123, -1, -1, "", retailCoefficient + u"должно быть число, а записано «»."_s, true},
        {consumables::sButton87, {}, set::sEdit123, -1, -1, "abc", retailCoefficient + u"должно быть число, а записано «abc»."_s, true},
        // The price box left empty where that coefficient gave the item no price.
        {consumables::sButton87, {{consumables::sEdit534, ""}}, set::sEdit123, -1, -1, "", retailCoefficient + u"должно быть число, а записано «»."_s, true},
    };
    for (const auto& c : cases) {
        const Setting s{&c.control.in(w()), c.column, c.row};
        SCOPED_TRACE(s.name().toStdString() + " = " + c.text);
        const QString original = s.text();
        const auto putBack = qScopeGuard([&] {
            s.put(original);
            menu(set::N15, false);
        });
        pressRecording(c.button, [&] {
            for (const auto& [input, text] : c.inputs) this->input(input, QString::fromUtf8(text));
            menu(set::N15, c.retail);
            s.put(QString::fromUtf8(c.text));
        });
        EXPECT_EQ(messages(), "warning: " + c.message.toStdString());
        EXPECT_EQ(grid().rowCount(), 2);
    }
}

// Texts the files take are priced as their numbers always were: the same row for the number in any
// form the files read, nothing refused at the ceiling itself; and "Пересчитать" keeps a row that a
// setting refuses as it was, naming the setting.
TEST_F(SettingsTexts, ASettingTheFilesTakeIsPricedAsBefore)
{
    const auto priceDuct = [this](const char* perM2) {
        emptyEstimate();
        enterProductInputs(ducts::Button1.str());
        inputs({{ducts::LabeledEdit1, "100"}, {ducts::LabeledEdit2, "100"}});
        set(set::LabeledEdit106, QString::fromUtf8(perM2));
        ui.clearMessages();
        press(ducts::Button1);
        EXPECT_EQ(messages(), "") << perM2;
        return grid().rowCount() > 2 ? estimateRows().join(u'\n').toStdString() : std::string("-");
    };
    const std::string at200 = priceDuct("200");
    EXPECT_NE(at200, "-");
    for (const char* same : {"200,0", " 200", "2e2"}) EXPECT_EQ(priceDuct(same), at200) << same;
    EXPECT_NE(priceDuct("0"), at200);
    EXPECT_NE(priceDuct("10000000"), "-");
    EXPECT_EQ(pricesBeyondTheCeiling(), "");

    priceDuct("200");
    const QStringList before = estimateRows();
    set(set::LabeledEdit106, u"abc"_s);
    ui.clearMessages();
    recalculate();
    EXPECT_THAT(messages(), testing::HasSubstr("Не пересчитаны и оставлены как были строки:"));
    EXPECT_THAT(messages(), testing::HasSubstr("в поле «ОЦИН. 0,5 мм»"));
    EXPECT_EQ(estimateRows(), before);
}

// Every settings text that any calculator's press reads, found by recording what each press judges,
// takes each text of the table in turn on one calculator that reads it: no answer quotes a conversion's
// own words or names a control, a text the files refuse is refused by the tab and field, and no row
// is written beyond the money ceiling or below zero.
TEST_F(SettingsTexts, EverySettingAPressReadsIsJudgedByItsFilesRules)
{
    // With the limits on, and off with the retail prices, which read settings of their own.
    struct Reader {
        calc::ButtonName button;
        bool limitsOffAndRetail;
        Setting setting;
    };
    std::vector<Reader> readers;
    QSet<QString> seen;
    const auto setMode = [this](bool limitsOffAndRetail) {
        menu(set::N12, limitsOffAndRetail);
        menu(set::N15, limitsOffAndRetail);
    };
    for (const bool mode : {false, true}) {
        for (const calc::CalculatorDecl* decl : calculators->all()) {
            const calc::ButtonName button{decl->button};
            const std::vector<Setting> read = pressRecording(button, [&] { setMode(mode); });
            ASSERT_GT(grid().rowCount(), 2) << button.str().toStdString() << messages();
            for (const Setting& s : read) {
                if (!seen.contains(s.name())) readers.push_back({button, mode, s});
                seen.insert(s.name());
            }
        }
    }
    // The settings of the duct, the flanges, the fittings and the purchase grids at least.
    EXPECT_GT(readers.size(), 150u);

    // "1e5" is a number the files read (100 000); the others they refuse, but an empty first cell of a
    // grid's row, which takes the row out of use.
    const struct {
        const char* text;
        bool refused;
    } texts[] = {{"1e5", false}, {"99999999999", true}, {"-1", true}, {"", true}, {"abc", true}};
    QStringList faults;
    for (const Reader& r : readers) {
        const QString original = r.setting.text();
        for (const auto& t : texts) {
            pressRecording(r.button, [&] {
                setMode(r.limitsOffAndRetail);
                r.setting.put(QString::fromUtf8(t.text));
            });
            const bool rowOutOfUse = r.setting.column == 0 && *t.text == '\0';
            for (const QString& f : faultsOfAnswer(r.setting, t.refused && !rowOutOfUse)) {
                faults << u"%1 %2 \"%3\": %4 (%5)"_s.arg(r.button.str(), r.setting.name(), QString::fromUtf8(t.text), f,
                                                       QString::fromStdString(messages()));
            }
        }
        r.setting.put(original);
    }
    EXPECT_EQ(faults, QStringList());
}

// Nothing a settings field holds reaches a conversion unjudged: with every number of the four settings
// files replaced by a text that is no number, each press is refused by the first setting it reads, and
// again by the next once that one holds its number again, until the product is priced.
TEST_F(SettingsTexts, NoSettingReachesAConversionUnjudged)
{
    // Every number a settings file holds, with its text: the edits, and the number cells of the rows in
    // use (a row's key, which a calculator looks the row up by, stays).
    std::vector<std::pair<Setting, QString>> numbers;
    for (const settings::TabDecl* tab : kTabs) {
        for (const settings::Entry& e : tab->file) {
            const QString name = QString::fromUtf16(e.name);
            if (e.kind == settings::Stored::Edit) {
                numbers.push_back({{&w().edit(name)}, w().edit(name).text()});
            } else if (e.kind == settings::Stored::GridColumn || e.kind == settings::Stored::GridRows) {
                forms::StringGrid& g = w().grid(name);
                const auto decl = std::find_if(tab->grids.begin(), tab->grids.end(),
                                               [&](const settings::GridDecl& d) { return name == QString::fromUtf16(d.name); });
                ASSERT_NE(decl, tab->grids.end()) << name.toStdString();
                for (int c = 0; c < g.colCount(); ++c) {
                    if (e.kind == settings::Stored::GridColumn && c != e.column) continue;
                    if (!(decl->numberColumns >> c & 1u)) continue;
                    for (int r = 1; r < g.rowCount(); ++r) {
                        if (!g.cell(0, r).isEmpty()) numbers.push_back({{&g, c, r}, g.cell(c, r)});
                    }
                }
            }
        }
    }
    const auto putBack = qScopeGuard([&] {
        for (const auto& [s, text] : numbers) s.put(text);
    });
    QStringList faults;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const calc::ButtonName button{decl->button};
        // The tab's own routines read some settings as its inputs change: they are entered first.
        for (const auto& [s, text] : numbers) s.put(text);
        enterProductInputs(button.str());
        for (const auto& [s, text] : numbers) s.put(u"abc"_s);
        QSet<const forms::Control*> mended;
        for (int presses = 0; presses < 200; ++presses) {
            const std::vector<Setting> read = pressRecording(button, [] {}, false);
            if (grid().rowCount() > 2) break;
            const QString shown = QString::fromStdString(messages());
            if (read.empty() || !shown.startsWith(u"warning: На странице «"_s) || shown.contains(u"не является правильным"_s)) {
                faults << button.str() + u": "_s + shown;
                break;
            }
            // The refused setting holds its number again (a grid all of them).
            const forms::Control* refused = read.back().control;
            if (mended.contains(refused)) {
                faults << button.str() + u": refused twice by "_s + refused->name() + u": "_s + shown;
                break;
            }
            mended.insert(refused);
            for (const auto& [s, text] : numbers) {
                if (s.control == refused) s.put(text);
            }
        }
        if (grid().rowCount() <= 2 && faults.isEmpty()) faults << button.str() + u": not priced"_s;
    }
    EXPECT_EQ(faults, QStringList());
}

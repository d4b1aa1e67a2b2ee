// A damaged row reopened in edit mode, in every calculator: the reopening is refused whole, so that the
// tab, the zinc switch and the zinc dialog keep what they held and no press replaces the row; mended, the
// row reopens and comes back as priced; and the rows around it, a manual-zinc row above all, keep their
// figures through "Пересчитать". A reopening that once left the zinc dialog's list at no item had every
// manual-zinc row priced again at the automatic thickness from then on.
#include "calc/editing/editing_fixture.h"
#include "orders/orders.h"

#include <QMap>
#include <QSqlQuery>
#include <vector>

using namespace Qt::StringLiterals;

namespace col = estimate::col;

namespace {

// A cell made to hold what its control cannot take.
struct Damage {
    int column;
    const char* text;
};

// One cell of each kind the snapshot puts back that a reopening can refuse: the first list position
// (a word, and a position past any list here), the first tick and the first enabled state, and the
// zinc dialog's list and the zinc switch.
std::vector<Damage> damagesOf(const calc::Snapshot& s)
{
    std::vector<Damage> out;
    const auto first = [&](calc::Field field) -> const calc::SnapshotEntry* {
        for (const calc::SnapshotEntry& e : s.entries) {
            if (e.field == field) return &e;
        }
        return nullptr;
    };
    if (const calc::SnapshotEntry* list = first(calc::Field::ItemIndex)) {
        out.push_back({list->column, "abc"});
        out.push_back({list->column, "99"});
    }
    if (const calc::SnapshotEntry* tick = first(calc::Field::Checked)) out.push_back({tick->column, "x"});
    if (const calc::SnapshotEntry* state = first(calc::Field::Enabled)) out.push_back({state->column, "x"});
    if (s.zinc.list != calc::ZincList::None) {
        out.push_back({s.zinc.listColumn, "99"});
        out.push_back({s.zinc.checkedColumn, "x"});
    }
    return out;
}

// The estimate's cells and heights, the empty last row included.
struct SavedEstimate {
    std::vector<QStringList> cells;
    std::vector<int> heights;
};

}  // namespace

class EveryCalculatorReopening : public EditingTest {
public:
    calc::ZincThicknessDialog& dialog() const { return calc::zincDialog(calculators->workbench()); }
    forms::CheckBox& zinc() const { return set::CheckBox55.in(w()); }

    // The manual zinc thickness as a user chooses it: the switch ticked, the thickness in the dialog,
    // "Принять".
    void manualZinc(const QString& thickness = u"0,8"_s) const
    {
        zinc().setChecked(false);
        zinc().setChecked(true);
        forms::ComboBox& list = dialog().combo(u"ComboBox1"_s);
        list.userSelect(static_cast<int>(list.items().indexOf(thickness)));
        dialog().button(u"OKBtn"_s).click();
    }

    // "Отправить в базу" by the shipped operator, answering Yes to `yes` questions of the pricing again:
    // the order's money by article, Kol x Stoimost of its lines to the kopeck.
    QMap<QString, QString> send(int yes)
    {
        if (!ordersInstalled) orders::installOrders(w(), *calculators);
        ordersInstalled = true;
        w().showModal = [](forms::Form& f) {
            f.setVisible(true);
            forms::ComboBox& who = f.combo(u"sComboBox1"_s);
            who.setItemIndex(static_cast<int>(who.items().indexOf(u"Оператор, Первый"_s)));
            f.edit(u"PasEd"_s).setText(u"zakaz"_s);
            f.button(u"OKButton"_s).click();
        };
        for (int i = 0; i < yes; ++i) ui.queue(u"yes"_s);
        w().runCommand([&] { w().menuItem(u"N67"_s).onClick(); });
        ui.clearAnswers();
        QMap<QString, double> money;
        QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, u"SELECT lkZakProd.Kol * lkZakProd.Stoimost, stProduct.Articul FROM lkZakProd"
                                                              " INNER JOIN stProduct ON stProduct.id = lkZakProd.idProduct"_s);
        while (q.next()) money[q.value(1).toString()] += q.value(0).toDouble();
        return kopecks(money);
    }
    // The estimate's «Со ск.общ.» by article, as an order of it should carry it.
    QMap<QString, QString> estimateMoney() const
    {
        QMap<QString, double> money;
        for (int r = 1; r < grid().rowCount() - 1; ++r) {
            if (estimate::isVisibleRow(grid(), r)) money[cell(col::Article, r)] += util::toFloat(cell(col::DiscountedTotal, r));
        }
        return kopecks(money);
    }
    static QMap<QString, QString> kopecks(const QMap<QString, double>& money)
    {
        QMap<QString, QString> out;
        for (auto it = money.cbegin(); it != money.cend(); ++it) out.insert(it.key(), util::fixedText(it.value(), 15, 2));
        return out;
    }
    bool ordersInstalled = false;

    // The cells that differ between two states of the estimate, "row:column before -> after", the first
    // few of them.
    static std::string changedCells(const SavedEstimate& before, const SavedEstimate& after)
    {
        QStringList out;
        if (before.cells.size() != after.cells.size()) return "rows " + std::to_string(before.cells.size()) + " -> " + std::to_string(after.cells.size());
        for (std::size_t r = 1; r < before.cells.size() && out.size() < 12; ++r) {
            if (before.heights[r] != after.heights[r]) out << QStringLiteral("%1:height").arg(r);
            for (qsizetype c = 1; c < before.cells[r].size() && c < after.cells[r].size(); ++c) {
                if (before.cells[r][c] == after.cells[r][c]) continue;
                out << QStringLiteral("%1:%2 (%3, %4) %5 -> %6")
                           .arg(r)
                           .arg(c)
                           .arg(before.cells[r][estimate::col::Name].simplified(), before.cells[r][estimate::col::ProductType],
                                before.cells[r][c], after.cells[r][c]);
            }
        }
        return out.join(u'\n').toStdString();
    }

    // The louvre grille 500x300 of the reference row, as the manual thickness has left the switch.
    void priceGrille()
    {
        price(grilles::sButton5, {{grilles::sEdit25, "500"}, {grilles::sEdit26, "300"}, {grilles::sEdit28, "2"}});
    }

    // Everything a reopening puts back: each control the snapshot names, the zinc switch, and the zinc
    // dialog's lists and what their labels received.
    QStringList reopenable(const calc::Snapshot& s) const
    {
        QStringList out;
        for (const calc::SnapshotEntry& e : s.entries) {
            const QString name = QString::fromUtf16(e.control);
            const forms::Control& c = w().control(name);
            QString state;
            switch (e.field) {
            case calc::Field::Text:
                if (const auto* edit = dynamic_cast<const forms::Edit*>(&c)) state = edit->text();
                if (const auto* list = dynamic_cast<const forms::ComboBox*>(&c)) state = list->text();
                break;
            case calc::Field::Checked:
                if (const auto* box = dynamic_cast<const forms::CheckBox*>(&c)) state = box->checked() ? u"+"_s : u"-"_s;
                if (const auto* radio = dynamic_cast<const forms::RadioButton*>(&c)) state = radio->checked() ? u"+"_s : u"-"_s;
                break;
            case calc::Field::Enabled: state = c.enabled() ? u"on"_s : u"off"_s; break;
            case calc::Field::ItemIndex:
                if (const auto* list = dynamic_cast<const forms::ComboBox*>(&c)) state = u'#' + QString::number(list->itemIndex());
                break;
            }
            out << name + u'=' + state;
        }
        out << u"CheckBox55="_s + (zinc().checked() ? u"+"_s : u"-"_s);
        for (const QString& list : {u"ComboBox1"_s, u"ComboBox2"_s, u"sComboBox1"_s}) {
            out << list + u"=#"_s + QString::number(dialog().combo(list).itemIndex());
        }
        for (const QString& label : {u"Label1"_s, u"sLabel2"_s, u"sLabel3"_s}) out << label + u'=' + dialog().label(label).caption();
        return out;
    }

    // The boxes shown, but the questions a press asked (and the edit mode's own).
    std::string told() const
    {
        QStringList lines = ui.messageLines();
        lines.removeIf([](const QString& line) { return line.startsWith(u"question:"_s); });
        return lines.join(u'\n').toStdString();
    }

    // Presses the button with `yes` answers queued for the questions it asks; none is left over.
    void pressAnswering(calc::ButtonName button, int yes)
    {
        for (int i = 0; i < yes; ++i) ui.queue(u"yes"_s);
        press(button);
        ui.clearAnswers();
    }
    void recalculateAnswering(int yes)
    {
        for (int i = 0; i < yes; ++i) ui.queue(u"yes"_s);
        recalculate();
        ui.clearAnswers();
    }
    // Prices the product with its table inputs, answering Yes as often as it asks; returns how often.
    int priceProduct(calc::ButtonName button)
    {
        const SavedEstimate before = saved();
        for (int yes = 0; yes <= 4; ++yes) {
            restore(before);
            enterProductInputs(button.str());
            try {
                pressAnswering(button, yes);
                return yes;
            } catch (const forms::ScriptFailure&) {
                ui.clearAnswers();
            }
        }
        ADD_FAILURE() << "more questions than answers";
        return 0;
    }

    SavedEstimate saved() const
    {
        SavedEstimate s;
        for (int r = 0; r < grid().rowCount(); ++r) {
            s.cells.push_back(grid().rowCells(r));
            s.heights.push_back(grid().rowHeight(r));
        }
        return s;
    }
    void restore(const SavedEstimate& s) const
    {
        grid().setRowCount(1);
        grid().setRowCount(static_cast<int>(s.cells.size()));
        for (std::size_t r = 1; r < s.cells.size(); ++r) {
            grid().setRowCells(static_cast<int>(r), s.cells[r]);
            grid().setRowHeight(static_cast<int>(r), s.heights[r]);
        }
    }

    // What the user sees of every row after the title: its height, name, sizes and figures (columns 1
    // to 30).
    QStringList seen() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount(); ++r) {
            out << QString::number(grid().rowHeight(r)) + u'#' + grid().rowCells(r).mid(col::Name, col::MaterialClass).join(u'|');
        }
        return out;
    }

    void editModeOff() { set::N41.in(w()).click(); }
    // The switch ticked again by the user with "0,8" chosen: it stays ticked unless a list of the dialog
    // stands at no item.
    void expectTheZincSwitchWorks()
    {
        manualZinc();
        EXPECT_TRUE(zinc().checked()) << reopenable({}).join(u' ').toStdString();
        EXPECT_FALSE(dialog().visible());
    }
};

TEST_F(EveryCalculatorReopening, ADamagedRowIsRefusedWholeAndLeavesTheOtherRowsTheirFigures)
{
    // The reference row is worth its test only where the manual thickness prices otherwise.
    zinc().setChecked(false);
    priceGrille();
    const QString automatic = cell(col::DiscountedTotal, visibleRow(1));
    int cases = 0;
    QStringList without;  // calculators with no cell a reopening can refuse
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const calc::ButtonName button{decl->button};
        const std::vector<Damage> damages = damagesOf(*decl->snapshot);
        if (damages.empty()) {
            without << button.str();
            continue;
        }
        SCOPED_TRACE(button.str().toStdString());
        // The reference row priced with the manual thickness, then the product twice with the switch off
        // again: a product whose row keeps no zinc columns is priced from the switch as it stands.
        set::N41.in(w()).setChecked(false);
        emptyEstimate();
        ui.clearMessages();
        manualZinc();
        priceGrille();
        ASSERT_EQ(told(), "");
        ASSERT_NE(cell(col::DiscountedTotal, visibleRow(1)), automatic);
        zinc().setChecked(false);
        const int yes = priceProduct(button);
        priceProduct(button);
        ASSERT_EQ(told(), "");
        ASSERT_EQ(visibleRow(4), -1) << "one row for each product";
        const SavedEstimate pricedEstimate = saved();
        const QStringList pricedSeen = seen();
        const int sound = visibleRow(2);
        const int row = visibleRow(3);
        ASSERT_GT(row, 0);
        const QStringList pricedMain = grid().rowCells(row).mid(1);

        for (const Damage& d : damages) {
            SCOPED_TRACE("column " + std::to_string(d.column) + " = " + d.text);
            ++cases;
            set::N41.in(w()).setChecked(false);
            restore(pricedEstimate);
            const QString original = cell(d.column, row);
            grid().setCell(d.column, row, QString::fromUtf8(d.text));
            const QStringList damaged = estimateRows();
            const QStringList damagedCells = grid().rowCells(row).mid(1);
            // Edit mode starts on the sound row of the same product: the tab shows it.
            select(sound);
            editModeOn();
            const QStringList shown = reopenable(*decl->snapshot);
            ui.clearMessages();

            // Picked: told, and nothing the row would put back changes.
            select(row);
            EXPECT_NE(told(), "");
            EXPECT_EQ(w().selectedRow, row);
            EXPECT_EQ(reopenable(*decl->snapshot), shown);
            // Pressed unmended, it is not replaced by the row the tab shows.
            ui.clearMessages();
            pressAnswering(button, yes);
            EXPECT_EQ(told(), "information: Строка 3 не заменена: она не открылась для редактирования, и вкладка "
                              "показывает не ее.");
            EXPECT_EQ(estimateRows(), damaged);

            // "Пересчитать" keeps the damaged row alone, and prices the others again to their figures.
            editModeOff();
            ui.clearMessages();
            recalculateAnswering(2 * yes);
            EXPECT_NE(told().find("Не пересчитаны и оставлены как были строки:\\n3. "), std::string::npos) << told();
            EXPECT_EQ(seen(), pricedSeen);
            EXPECT_EQ(grid().rowCells(row).mid(1), damagedCells);
            expectTheZincSwitchWorks();
            zinc().setChecked(false);

            // Mended, and picked after another row, it reopens and comes back as priced.
            select(sound);
            editModeOn();
            grid().setCell(d.column, row, original);
            ui.clearMessages();
            select(visibleRow(1));
            select(row);
            EXPECT_EQ(told(), "");
            const QStringList above = estimateRows().mid(0, sound);
            pressAnswering(button, yes);
            EXPECT_EQ(told(), "");
            EXPECT_EQ(grid().rowCells(row).mid(1), pricedMain);
            EXPECT_EQ(seen(), pricedSeen);
            EXPECT_EQ(estimateRows().mid(0, sound), above);

            editModeOff();
            ui.clearMessages();
            recalculateAnswering(2 * yes);
            EXPECT_EQ(told(), "");
            EXPECT_EQ(seen(), pricedSeen);
            expectTheZincSwitchWorks();
            zinc().setChecked(false);
            // One failing case tells the fault; the cases after it would repeat it.
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(cases, static_cast<int>(calculators->all().size())) << "damaged cells: " << cases;
    EXPECT_LT(without.size(), calculators->all().size() / 4) << without.join(u' ').toStdString();
}


// Every calculator priced with the manual zinc switch off, then on at "0,8" and at "0,55", in one estimate:
// "Пересчитать" changes no cell of any row, and an order of the lot carries each article's «Со ск.общ.».
// A product whose parts share the switch (an insulated product's two shells, a branch-in's flanges) and
// whose sheet then unticked it recorded it off, and was priced again at the automatic thickness.
TEST_F(EveryCalculatorReopening, EveryRowKeepsTheZincThicknessThatPricedIt)
{
    emptyEstimate();
    int yes = 0;
    for (const QString& thickness : {QString(), u"0,8"_s, u"0,55"_s}) {
        for (const calc::CalculatorDecl* decl : calculators->all()) {
            if (thickness.isEmpty()) zinc().setChecked(false);
            else manualZinc(thickness);
            yes += priceProduct(calc::ButtonName{decl->button});
        }
    }
    ASSERT_EQ(told(), "");
    const SavedEstimate priced = saved();
    ui.clearMessages();
    recalculateAnswering(yes);
    EXPECT_EQ(told(), "");
    EXPECT_EQ(changedCells(priced, saved()), "");

    restore(priced);
    const QMap<QString, QString> expected = estimateMoney();
    ui.clearMessages();
    EXPECT_EQ(send(yes), expected);
    EXPECT_EQ(told(), "information: Таблица отправлена в базу.");
}

// In edit mode a press with nothing changed writes the row it replaces, and so does every press after it,
// with or without a click on the row between: after a press the tab shows the row it wrote, as a reopening
// shows it. Every calculator with its table inputs, and with each tick its row keeps ticked in turn (a
// size typed in place of the worked-out one: the finish of a press clears such ticks for the next
// product), the manual zinc switch off and on; and the products whose stainless sheet unticks and hides
// the switch after a galvanised part was priced from it.
TEST_F(EveryCalculatorReopening, PressesWithNothingChangedWriteTheSameRow)
{
    struct Variant {
        calc::ButtonName button;
        std::function<void()> inputs;
        QString zinc;  // the manual thickness, or none
        QString name;
    };
    std::vector<Variant> variants;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const calc::ButtonName button{decl->button};
        std::vector<const char16_t*> ticks{nullptr};
        for (const calc::SnapshotEntry& e : decl->snapshot->entries) {
            if (e.field == calc::Field::Checked && dynamic_cast<forms::CheckBox*>(&w().control(QString::fromUtf16(e.control)))) {
                ticks.push_back(e.control);
            }
        }
        for (const char16_t* tick : ticks) {
            const auto inputs = [this, button, tick, ticks, decl] {
                // Only the tick of the case: an earlier case's row, shown in edit mode, left its own.
                for (const char16_t* other : ticks) {
                    if (other) input(QString::fromUtf16(other), u"-"_s);
                }
                enterProductInputs(button.str());
                if (!tick) return;
                input(QString::fromUtf16(tick), u"+"_s);
                // The size the tick lets the user type.
                for (const calc::SnapshotEntry& e : decl->snapshot->entries) {
                    auto* edit = dynamic_cast<forms::Edit*>(&w().control(QString::fromUtf16(e.control)));
                    if (e.field == calc::Field::Text && e.mark == calc::Mark::None && edit && edit->enabled() && edit->text().isEmpty()) {
                        edit->setText(u"150"_s);
                    }
                }
            };
            const QString name = button.str() + (tick ? u'+' + QString::fromUtf16(tick) : QString());
            for (const QString& zinc : {QString(), u"0,8"_s}) variants.push_back({button, inputs, zinc, name});
        }
    }
    const auto withInputs = [this](calc::ButtonName button, std::vector<std::pair<AnyControl, const char*>> changed) {
        return [this, button, changed] {
            enterProductInputs(button.str());
            for (const auto& [control, value] : changed) input(control, QString::fromUtf8(value));
        };
    };
    for (const auto& [button, changed] : std::vector<std::pair<calc::ButtonName, std::vector<std::pair<AnyControl, const char*>>>>{
             {insulated::sButton8, {{insulated::sComboBox68, "#0"}, {insulated::sComboBox69, "#1"}}},
             {insulated::sButton6, {{insulated::sComboBox56, "#0"}, {insulated::sComboBox57, "#1"}}},
             {insulated::sButton7, {{insulated::sComboBox62, "#0"}, {insulated::sComboBox63, "#1"}}},
             {insulated::sButton10, {}},
             {ducts::BitBtn1, {{ducts::ComboBox2, "#1"}}},
         }) {
        variants.push_back({button, withInputs(button, changed), u"1"_s, button.str() + u" metals"_s});
        variants.push_back({button, withInputs(button, changed), u"0,5"_s, button.str() + u" metals"_s});
    }

    QSet<QString> pricedVariants;
    QHash<QString, std::string> refusals;
    for (const Variant& v : variants) {
        SCOPED_TRACE((v.name + u' ' + v.zinc).toStdString());
        set::N41.in(w()).setChecked(false);
        int yes = 0;
        bool priced = false;
        for (; yes <= 4 && !priced; ++yes) {
            emptyEstimate();
            if (v.zinc.isEmpty()) zinc().setChecked(false);
            else manualZinc(v.zinc);
            v.inputs();
            ui.clearMessages();
            try {
                pressAnswering(v.button, yes);
            } catch (const forms::ScriptFailure&) {
                ui.clearAnswers();
                continue;
            }
            priced = told().empty() && visibleRow(1) > 0;
            if (!priced) break;
        }
        // A tick whose typed size the product refuses is no case here.
        if (!priced) {
            refusals.insert(v.name, told());
            continue;
        }
        --yes;
        pricedVariants.insert(v.name);
        const int row = visibleRow(1);
        const SavedEstimate before = saved();
        editModeOn();
        select(row);
        for (int press = 1; press <= 3; ++press) {
            if (press == 3) select(row);
            ui.clearMessages();
            pressAnswering(v.button, yes);
            EXPECT_EQ(told(), "") << "press " << press;
            EXPECT_EQ(changedCells(before, saved()), "") << "press " << press;
        }
        editModeOff();
        // One failing case tells the fault; the cases after it would repeat it.
        if (HasFailure()) return;
    }
    for (const char* name : {"sButton15+sCheckBox4", "sButton11+sCheckBox133", "sButton12+sCheckBox135", "sButton39+sCheckBox17",
                             "sButton39+sCheckBox18", "sButton40+sCheckBox19", "sButton45+sCheckBox32", "sButton45+sCheckBox33",
                             "sButton48+sCheckBox35", "sButton49+sCheckBox38", "sButton50+sCheckBox42", "sButton6+sCheckBox98",
                             "sButton8+sCheckBox110", "sButton10+sCheckBox122", "sButton10+sCheckBox123", "sButton10+sCheckBox124",
                             "sButton6 metals", "sButton8 metals", "sButton7 metals", "sButton10 metals", "BitBtn1 metals"}) {
        EXPECT_TRUE(pricedVariants.contains(QString::fromUtf8(name))) << name << " was not priced: " << refusals.value(QString::fromUtf8(name));
    }
}

// A product run from parts records the manual zinc switch on only where the manual thickness priced a part
// of it; where its stainless sheet unticked the switch before any galvanised sheet was priced, the row
// records it off as every single-sheet product does, so that one product keeps one article.
TEST_F(EveryCalculatorReopening, ASwitchThatPricedNothingIsRecordedOff)
{
    struct Case {
        calc::ButtonName button;
        std::vector<std::pair<AnyControl, const char*>> changed;
        QString zinc;
        int checkedColumn;
        const char* article;  // where the product's article is known by heart
    };
    const Case cases[] = {
        // A stainless straight-seam duct with flanges.
        {ducts::BitBtn1, {{ducts::ComboBox2, "#1"}}, u"0,5"_s, 62, "10002NF08B309C"},
        // An insulated transition whose stainless inner shell is priced before the galvanised outer one.
        {insulated::sButton7, {{insulated::sComboBox62, "#1"}, {insulated::sEdit57, "500"}, {insulated::sEdit58, "400"}}, u"1"_s, 71, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString());
        set::N41.in(w()).setChecked(false);
        emptyEstimate();
        zinc().setChecked(false);
        enterProductInputs(c.button.str());
        for (const auto& [control, value] : c.changed) input(control, QString::fromUtf8(value));
        press(c.button);
        manualZinc(c.zinc);
        enterProductInputs(c.button.str());
        for (const auto& [control, value] : c.changed) input(control, QString::fromUtf8(value));
        press(c.button);
        ASSERT_EQ(told(), "");
        const int off = visibleRow(1), on = visibleRow(2);
        EXPECT_EQ(cell(c.checkedColumn, on), u"0"_s);
        EXPECT_EQ(grid().rowCells(on).mid(col::Name, col::MaterialClass), grid().rowCells(off).mid(col::Name, col::MaterialClass));
        if (c.article) {
            EXPECT_EQ(cell(col::Article, on).toStdString(), c.article);
        }
    }
}

// The shipped prices, as a new user finds them.
class ShippedPricesReopening : public EveryCalculatorReopening {
public:
    ShippedPricesReopening() { withTestPrices = false; }
};

// The insulated products with a galvanised shell priced before a stainless one, whose sheet then unticks
// the manual zinc switch: the row records the switch that priced the galvanised shell, so that
// "Пересчитать", an unmended press in edit mode and the order give the estimate's money.
TEST_F(ShippedPricesReopening, AnInsulatedProductKeepsTheZincThicknessOfItsGalvanisedShell)
{
    struct Case {
        calc::ButtonName button;
        std::vector<std::pair<AnyControl, const char*>> changed;
        QString zinc;
        int checkedColumn;
        const char* money;  // «Со ск.общ.», where known
    };
    // The inner shell galvanised, the outer stainless; the tee prices its galvanised outer shell first,
    // and its inner one is stainless.
    const Case cases[] = {
        {insulated::sButton8, {{insulated::sComboBox68, "#0"}, {insulated::sComboBox69, "#1"}}, u"1"_s, 68, nullptr},
        {insulated::sButton6, {{insulated::sComboBox56, "#0"}, {insulated::sComboBox57, "#1"}}, u"1"_s, 68, "6429,60"},
        {insulated::sButton7, {{insulated::sComboBox62, "#0"}, {insulated::sComboBox63, "#1"}}, u"1"_s, 71, nullptr},
        {insulated::sButton10, {}, u"0,8"_s, 76, "12072,60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString());
        set::N41.in(w()).setChecked(false);
        emptyEstimate();
        manualZinc(c.zinc);
        enterProductInputs(c.button.str());
        for (const auto& [control, value] : c.changed) input(control, QString::fromUtf8(value));
        ui.clearMessages();
        press(c.button);
        ASSERT_EQ(told(), "");
        const int row = visibleRow(1);
        EXPECT_EQ(cell(c.checkedColumn, row), u"-1"_s);
        if (c.money) {
            EXPECT_EQ(cell(col::DiscountedTotal, row).toStdString(), c.money);
        }
        const SavedEstimate priced = saved();

        recalculate();
        EXPECT_EQ(told(), "");
        EXPECT_EQ(changedCells(priced, saved()), "");

        // Edit mode opens the selected row with the switch and thickness it records.
        restore(priced);
        zinc().setChecked(false);
        select(row);
        editModeOn();
        press(c.button);
        EXPECT_EQ(told(), "");
        EXPECT_EQ(changedCells(priced, saved()), "");
        editModeOff();

        restore(priced);
        // The orders of the earlier cases stay in the database: this product's article is its own.
        const QString article = cell(col::Article, row);
        EXPECT_EQ(send(0).value(article), util::fixedText(util::toFloat(cell(col::DiscountedTotal, row)), 15, 2));
        if (HasFailure()) return;
    }
}

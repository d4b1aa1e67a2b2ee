#pragma once

#include "calc/calc_fixture.h"
#include "calc/common/calculators.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"
#include "calc/common/zinc_thickness.h"
#include "estimate/estimate_grid.h"

#include <QHash>
#include <string>
#include <utility>
#include <vector>

namespace editing {

using Inputs = std::vector<std::pair<const char*, const char*>>;

// Inputs that price each product, other than its tab's defaults where it matters.
inline const QHash<QString, Inputs>& productInputs()
{
    static const QHash<QString, Inputs> inputs{
        {QStringLiteral("sButton2"), {{"sEdit13", "400"}, {"sEdit14", "2"}, {"sEdit17", "5"}}},
        {QStringLiteral("sButton84"), {{"sEdit525", "300"}, {"sEdit526", "200"}, {"sEdit528", "3"}}},
        {QStringLiteral("sButton12"), {{"sEdit88", "300"}, {"sEdit89", "200"}, {"sEdit90", "2"}}},
        {QStringLiteral("sButton5"), {{"sEdit25", "300"}, {"sEdit26", "200"}, {"sEdit28", "2"}}},
        {QStringLiteral("sButton43"), {{"sEdit281", "300"}, {"sEdit282", "200"}, {"sEdit283", "2"}}},
        {QStringLiteral("sButton14"), {{"sEdit92", "200"}, {"sEdit93", "2"}}},
        {QStringLiteral("sButton15"), {{"sEdit107", "200"}, {"sEdit110", "100"}, {"sEdit108", "2"}}},
        {QStringLiteral("sButton1"), {{"sEdit1", "300"}, {"sEdit2", "200"}, {"sEdit3", "2"}}},
        {QStringLiteral("sButton3"), {{"sEdit18", "250"}, {"sEdit19", "2"}}},
        {QStringLiteral("Button42"), {{"ComboBox49", "#3"}, {"LabeledEdit211", "2000"}, {"sEdit357", "2"}}},
        {QStringLiteral("Button43"), {{"ComboBox51", "#2"}, {"LabeledEdit213", "1500"}, {"sEdit358", "2"}}},
        {QStringLiteral("Button1"),
         {{"LabeledEdit1", "500"}, {"LabeledEdit2", "300"}, {"LabeledEdit3", "2500"}, {"LabeledEdit144", "2"},
          {"Edit3", "5"}, {"sComboBox5", "#1"}, {"sCheckBox12", "+"}}},
        {QStringLiteral("Button6"), {{"LabeledEdit14", "200"}, {"LabeledEdit15", "2"}, {"Edit10", "5"}}},
        {QStringLiteral("Button5"),
         {{"LabeledEdit10", "300"}, {"LabeledEdit12", "200"}, {"LabeledEdit13", "2"}, {"sComboBox250", "#2"}}},
        {QStringLiteral("Button2"),
         {{"ComboBox10", "#2"}, {"LabeledEdit4", "300"}, {"LabeledEdit5", "200"}, {"LabeledEdit6", "2"},
          {"Edit6", "5"}, {"sComboBox98", "#7"}}},
        {QStringLiteral("Button33"),
         {{"sEdit115", "60"}, {"LabeledEdit148", "300"}, {"LabeledEdit150", "200"}, {"sEdit250", "250"},
          {"LabeledEdit151", "2"}, {"Edit35", "5"}, {"sComboBox2", "#1"}}},
        {QStringLiteral("Button19"),
         {{"LabeledEdit64", "500"}, {"LabeledEdit65", "400"}, {"sEdit606", "400"}, {"sEdit607", "300"},
          {"LabeledEdit68", "2"}, {"Edit22", "5"}, {"sComboBox43", "#2"}}},
        {QStringLiteral("Button3"),
         {{"LabeledEdit7", "250"}, {"LabeledEdit8", "2"}, {"Edit4", "5"}, {"sComboBox169", "#5"}}},
        {QStringLiteral("sButton17"),
         {{"ComboBox53", "#3"}, {"sComboBox104", "#1"}, {"sEdit124", "2"}, {"sEdit125", "5"}, {"sComboBox103", "#2"}}},
        {QStringLiteral("Button7"),
         {{"LabeledEdit9", "200"}, {"LabeledEdit16", "2"}, {"Edit7", "5"}, {"sComboBox21", "#4"}, {"sComboBox252", "#18"}}},
        {QStringLiteral("BitBtn1"),
         {{"Edit1", "250"}, {"Edit5", "2000"}, {"sEdit95", "2"}, {"Edit2", "5"}, {"sComboBox13", "#1"}, {"sComboBox14", "#2"}}},
        {QStringLiteral("Button34"),
         {{"LabeledEdit172", "250"}, {"LabeledEdit173", "300"}, {"LabeledEdit174", "2"}, {"Edit36", "5"}, {"sComboBox88", "#9"}}},
        {QStringLiteral("Button8"),
         {{"LabeledEdit17", "300"}, {"LabeledEdit18", "200"}, {"LabeledEdit19", "2"}, {"Edit11", "5"}, {"sComboBox35", "#12"}}},
        {QStringLiteral("Button35"),
         {{"LabeledEdit175", "300"}, {"LabeledEdit176", "200"}, {"LabeledEdit177", "250"}, {"LabeledEdit178", "2"}, {"sComboBox34", "#4"}}},
        {QStringLiteral("Button21"), {{"LabeledEdit72", "250"}, {"LabeledEdit74", "2"}, {"Edit24", "5"}, {"sComboBox126", "#1"}}},
        {QStringLiteral("Button39"),
         {{"LabeledEdit73", "400"}, {"LabeledEdit196", "600"}, {"LabeledEdit197", "2"}, {"sComboBox129", "#9"}}},
        {QStringLiteral("Button22"),
         {{"LabeledEdit75", "500"}, {"LabeledEdit76", "300"}, {"LabeledEdit77", "2"}, {"Edit25", "5"}, {"sComboBox33", "#11"}}},
        {QStringLiteral("sButton20"), {{"sEdit142", "400"}, {"sEdit143", "300"}, {"sEdit146", "500"}, {"sEdit144", "2"}}},
        {QStringLiteral("Button23"), {{"LabeledEdit78", "200"}, {"LabeledEdit79", "2"}, {"sComboBox124", "#10"}}},
        {QStringLiteral("Button24"), {{"LabeledEdit80", "600"}, {"LabeledEdit81", "200"}, {"LabeledEdit82", "2"}}},
        {QStringLiteral("Button14"),
         {{"LabeledEdit38", "500"}, {"LabeledEdit39", "300"}, {"sEdit140", "400"}, {"LabeledEdit40", "250"},
          {"LabeledEdit41", "2"}, {"Edit17", "5"}, {"sComboBox24", "#9"}}},
        {QStringLiteral("Button15"),
         {{"LabeledEdit42", "500"}, {"LabeledEdit43", "300"}, {"LabeledEdit44", "250"}, {"LabeledEdit45", "200"},
          {"LabeledEdit46", "2"}, {"Edit18", "5"}, {"sComboBox27", "#8"}}},
        {QStringLiteral("Button16"),
         {{"LabeledEdit47", "500"}, {"LabeledEdit48", "300"}, {"LabeledEdit49", "250"}, {"LabeledEdit50", "200"},
          {"LabeledEdit51", "2"}, {"Edit19", "5"}, {"sEdit285", "60"}, {"sCheckBox24", "+"}, {"LabeledEdit53", "120"},
          {"sComboBox31", "#12"}}},
        {QStringLiteral("Button17"),
         {{"LabeledEdit57", "500"}, {"LabeledEdit56", "300"}, {"LabeledEdit55", "250"}, {"LabeledEdit54", "2"},
          {"Edit20", "5"}, {"sComboBox40", "#10"}, {"sComboBox39", "#8"}}},
        {QStringLiteral("Button18"),
         {{"LabeledEdit58", "500"}, {"LabeledEdit59", "300"}, {"LabeledEdit60", "250"}, {"LabeledEdit63", "2"},
          {"Edit21", "5"}, {"sEdit287", "60"}, {"sComboBox134", "#1"}, {"sCheckBox25", "+"}, {"LabeledEdit62", "120"}}},
        {QStringLiteral("sButton9"),
         {{"sComboBox164", "#7"}, {"sComboBox165", "#2"}, {"sComboBox166", "#5"}, {"sEdit73", "2"}, {"sEdit74", "5"}, {"sComboBox74", "#6"},
          {"sComboBox160", "#1"}, {"sComboBox162", "#11"}}},
        {QStringLiteral("sButton39"),
         {{"sEdit254", "90"}, {"sEdit255", "710"}, {"sEdit260", "2"}, {"sEdit261", "5"}, {"sComboBox204", "#6"},
          {"sComboBox205", "#8"}, {"sComboBox208", "#20"}, {"sEdit259", "200"}}},
        {QStringLiteral("sButton45"),
         {{"sEdit295", "60"}, {"sEdit303", "500"}, {"sEdit310", "2"}, {"sEdit311", "5"}, {"sComboBox226", "#11"},
          {"sComboBox227", "#1"}, {"sComboBox228", "#5"}, {"sComboBox229", "#8"}}},
        {QStringLiteral("Button44"),
         {{"LabeledEdit227", "600"}, {"LabeledEdit228", "400"}, {"LabeledEdit231", "300"}, {"LabeledEdit233", "2"},
          {"LabeledEdit234", "5"}, {"sComboBox52", "#12"}}},
        {QStringLiteral("sButton22"),
         {{"sEdit288", "60"}, {"sEdit155", "600"}, {"sEdit156", "400"}, {"sEdit161", "2"}, {"sEdit162", "5"},
          {"sCheckBox27", "+"}, {"sEdit174", "120"}, {"sComboBox142", "#12"}}},
        {QStringLiteral("sButton49"),
         {{"sEdit322", "60"}, {"sEdit324", "300"}, {"sEdit325", "250"}, {"sEdit330", "2"}, {"sEdit331", "5"},
          {"sComboBox239", "#1"}, {"sComboBox238", "#8"}, {"sComboBox236", "#4"}}},
        {QStringLiteral("sButton50"),
         {{"sEdit336", "60"}, {"sEdit338", "300"}, {"sEdit339", "250"}, {"sEdit344", "2"}, {"sEdit345", "5"},
          {"sComboBox243", "#11"}, {"sComboBox244", "#12"}}},
        {QStringLiteral("sButton48"),
         {{"sEdit312", "500"}, {"sEdit313", "300"}, {"sEdit320", "2"}, {"sEdit321", "5"}, {"sComboBox231", "#4"},
          {"sComboBox232", "#20"}, {"sComboBox234", "#12"}, {"sComboBox233", "#7"}}},
        {QStringLiteral("Button29"),
         {{"sComboBox151", "#9"}, {"sComboBox152", "#7"}, {"LabeledEdit97", "2"}, {"Edit31", "5"},
          {"sComboBox153", "#4"}, {"sComboBox154", "#11"}, {"sComboBox155", "#8"}}},
        {QStringLiteral("sButton24"),
         {{"sEdit176", "60"}, {"sEdit177", "250"}, {"sEdit178", "160"}, {"sEdit179", "200"}, {"sEdit182", "2"},
          {"sEdit183", "5"}, {"sComboBox157", "#23"}, {"sComboBox158", "#8"}}},
        {QStringLiteral("sButton19"),
         {{"sEdit136", "300"}, {"sEdit137", "200"}, {"sComboBox119", "#11"}, {"sEdit138", "2"}, {"sEdit139", "5"},
          {"sComboBox120", "#1"}, {"sComboBox121", "#8"}, {"sComboBox122", "#11"}}},
        {QStringLiteral("Button30"),
         {{"LabeledEdit98", "300"}, {"LabeledEdit99", "200"}, {"LabeledEdit100", "400"}, {"LabeledEdit221", "400"},
          {"LabeledEdit224", "120"}, {"LabeledEdit101", "2"}, {"Edit32", "5"}, {"ComboBox37", "#2"},
          {"sComboBox22", "#8"}, {"sComboBox117", "#5"}}},
        {QStringLiteral("Button31"),
         {{"LabeledEdit102", "250"}, {"LabeledEdit103", "100"}, {"LabeledEdit104", "300"}, {"LabeledEdit105", "2"},
          {"Edit33", "5"}, {"ComboBox38", "#6"}, {"sComboBox137", "#9"}, {"sComboBox138", "#10"}}},
        {QStringLiteral("Button9"),
         {{"ComboBox13", "#2"}, {"sComboBox93", "#9"}, {"LabeledEdit21", "2"}, {"Edit12", "5"}, {"sComboBox95", "#1"},
          {"sComboBox94", "#9"}}},
        {QStringLiteral("sButton59"),
         {{"sEdit383", "400"}, {"sEdit384", "250"}, {"sEdit385", "300"}, {"sEdit386", "2"}, {"sEdit387", "5"},
          {"sComboBox253", "#9"}, {"sComboBox254", "#2"}, {"sComboBox255", "#1"}}},
        {QStringLiteral("sButton16"),
         {{"sEdit119", "45"}, {"sEdit120", "250"}, {"sCheckBox46", "+"}, {"sEdit121", "300"}, {"sEdit114", "2"},
          {"sEdit118", "5"}, {"sComboBox97", "#10"}, {"sComboBox99", "#9"}, {"sComboBox100", "#2"}}},
        {QStringLiteral("sButton70"), {{"sEdit435", "300"}, {"sEdit436", "2"}, {"sEdit437", "5"}}},
        {QStringLiteral("sButton71"), {{"sEdit438", "300"}, {"sComboBox277", "#1"}, {"sEdit441", "150"}, {"sEdit439", "2"}}},
        {QStringLiteral("sButton72"), {{"sEdit443", "500"}, {"sEdit446", "300"}, {"sEdit444", "2"}}},
        {QStringLiteral("sButton73"), {{"sEdit447", "300"}, {"sEdit448", "500"}, {"sEdit449", "100"}, {"sEdit450", "2"}}},
        {QStringLiteral("sButton75"), {{"sEdit461", "60"}, {"sEdit464", "160"}, {"sEdit466", "2"}, {"sComboBox284", "#11"}}},
        {QStringLiteral("sButton76"), {{"sEdit468", "90"}, {"sEdit470", "180"}, {"sEdit473", "2"}, {"sComboBox286", "#9"}}},
        {QStringLiteral("sButton55"),
         {{"sEdit354", "60"}, {"sEdit348", "500"}, {"sEdit351", "2"}, {"sEdit352", "5"}, {"sComboBox247", "#2"},
          {"sComboBox246", "#10"}}},
        {QStringLiteral("sButton78"),
         {{"sEdit481", "60"}, {"sEdit482", "500"}, {"sEdit486", "2"}, {"sEdit487", "5"}, {"sComboBox291", "#9"},
          {"sComboBox289", "#0"}}},
        {QStringLiteral("sButton79"),
         {{"sComboBox292", "#1"}, {"sEdit489", "500"}, {"sEdit494", "300"}, {"sEdit492", "2"}, {"sEdit493", "5"},
          {"sComboBox294", "#10"}}},
        {QStringLiteral("sButton80"),
         {{"sEdit496", "500"}, {"sEdit497", "200"}, {"sEdit499", "2"}, {"sEdit500", "5"}, {"sComboBox297", "#11"}}},
        {QStringLiteral("sButton35"), {{"sEdit235", "300"}, {"sEdit237", "160"}, {"sEdit233", "2"}, {"sComboBox189", "#9"}, {"sComboBox187", "#6"}}},
        {QStringLiteral("sButton37"), {{"sEdit248", "60"}, {"sEdit244", "160"}, {"sEdit245", "2"}, {"sComboBox194", "#1"}, {"sComboBox195", "#3"}}},
        {QStringLiteral("sButton36"), {{"sEdit238", "400"}, {"sEdit239", "160"}, {"sEdit240", "2"}, {"sComboBox191", "#9"}, {"sComboBox192", "#21"}}},
        {QStringLiteral("sButton41"), {{"sEdit276", "60"}, {"sEdit272", "160"}, {"sEdit273", "2"}, {"sComboBox213", "#7"}, {"sComboBox211", "#4"}, {"sComboBox212", "#10"}}},
        {QStringLiteral("Button25"),
         {{"LabeledEdit83", "300"}, {"LabeledEdit84", "200"}, {"LabeledEdit85", "400"}, {"LabeledEdit86", "2"},
          {"Edit28", "5"}, {"ComboBox31", "#6"}, {"sComboBox36", "#8"}}},
        {QStringLiteral("Button20"),
         {{"LabeledEdit69", "200"}, {"LabeledEdit70", "400"}, {"LabeledEdit71", "2"}, {"Edit23", "5"}, {"sComboBox114", "#4"},
          {"sCheckBox50", "+"}}},
        {QStringLiteral("Button36"),
         {{"LabeledEdit179", "300"}, {"LabeledEdit180", "200"}, {"LabeledEdit181", "400"}, {"LabeledEdit182", "250"},
          {"LabeledEdit183", "2"}, {"Edit38", "5"}, {"ComboBox44", "#6"}, {"sComboBox37", "#8"}}},
        {QStringLiteral("Button37"),
         {{"LabeledEdit184", "200"}, {"LabeledEdit185", "400"}, {"LabeledEdit186", "250"}, {"LabeledEdit187", "2"},
          {"Edit39", "5"}, {"sComboBox115", "#4"}, {"sCheckBox49", "+"}}},
        {QStringLiteral("Button10"),
         {{"ComboBox14", "#4"}, {"ComboBox15", "#2"}, {"LabeledEdit22", "2"}, {"Edit13", "5"}, {"sComboBox107", "#1"},
          {"sComboBox72", "#1"}}},
        {QStringLiteral("Button11"),
         {{"LabeledEdit23", "300"}, {"LabeledEdit24", "200"}, {"LabeledEdit25", "400"}, {"LabeledEdit26", "2"},
          {"Edit14", "5"}, {"sComboBox110", "#10"}, {"sComboBox73", "#1"}}},
        {QStringLiteral("sButton11"),
         {{"sEdit83", "300"}, {"sEdit84", "200"}, {"sEdit86", "2"}, {"sEdit87", "5"}, {"sComboBox111", "#1"}}},
        {QStringLiteral("Button32"),
         {{"LabeledEdit145", "500"}, {"LabeledEdit146", "300"}, {"LabeledEdit147", "250"}, {"LabeledEdit149", "2"},
          {"Edit34", "5"}, {"sComboBox89", "#10"}, {"sComboBox90", "#1"}}},
        {QStringLiteral("Button40"),
         {{"LabeledEdit198", "500"}, {"LabeledEdit199", "300"}, {"LabeledEdit200", "250"},
          {"sComboBox91", "#5"}, {"LabeledEdit201", "700"}, {"LabeledEdit202", "2"}, {"Edit42", "5"},
          {"sComboBox113", "#10"}}},
        {QStringLiteral("sButton74"),
         {{"sEdit453", "60"}, {"sEdit454", "500"}, {"sEdit455", "400"}, {"sEdit456", "300"}, {"sEdit457", "200"},
          {"sEdit458", "150"}, {"sEdit459", "2"}, {"sEdit460", "5"}, {"sComboBox282", "#5"}}},
        {QStringLiteral("sButton77"),
         {{"sEdit471", "60"}, {"sEdit475", "500"}, {"sEdit476", "300"}, {"sEdit477", "200"}, {"sEdit478", "150"},
          {"sEdit479", "2"}, {"sEdit480", "5"}, {"sComboBox288", "#2"}}},
        {QStringLiteral("Button12"),
         {{"LabeledEdit27", "500"}, {"LabeledEdit28", "300"}, {"LabeledEdit30", "200"}, {"LabeledEdit31", "200"},
          {"LabeledEdit29", "2"}, {"Edit15", "5"}, {"sComboBox16", "#7"}, {"sComboBox86", "#1"}}},
        {QStringLiteral("Button13"),
         {{"LabeledEdit32", "500"}, {"LabeledEdit33", "300"}, {"LabeledEdit34", "200"}, {"LabeledEdit35", "200"},
          {"LabeledEdit37", "400"}, {"LabeledEdit36", "2"}, {"Edit16", "5"}, {"sComboBox18", "#2"}, {"sComboBox87", "#5"}}},
    };
    return inputs;
}

}  // namespace editing

// The main window with every calculator, pricing from the fixture's prices, and what the editing
// tests look at: the whole estimate as text, and a way to put inputs into any tab.
class EditingTest : public CalcTest {
public:
    // Every row after the title: its height and its cells but the running number.
    QStringList estimateRows() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount(); ++r) {
            QStringList cells = grid().rowCells(r);
            cells[0].clear();
            out << QString::number(grid().rowHeight(r)) + u'#' + cells.join(u'|');
        }
        return out;
    }
    // The names (column 1) of the visible rows, joined by "; ".
    std::string names() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount() - 1; ++r) {
            if (estimate::isVisibleRow(grid(), r)) out << grid().cell(estimate::col::Name, r);
        }
        return out.join(QStringLiteral("; ")).toStdString();
    }

    // The grid row of the n-th visible row (from 1).
    int visibleRow(int n) const
    {
        for (int r = 1; r < grid().rowCount() - 1; ++r) {
            if (estimate::isVisibleRow(grid(), r) && --n == 0) return r;
        }
        return -1;
    }

    // Sets an input as a user would leave it: an edit's text, a list's position ("#3"), a box ("+"/"-").
    void input(const QString& name, const QString& value) const
    {
        forms::Control& c = w().control(name);
        if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(value);
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(value.mid(1).toInt());
        if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(value == QStringLiteral("+"));
    }
    void inputs(std::initializer_list<std::pair<const char*, const char*>> values) const
    {
        for (const auto& [name, value] : values) input(QString::fromUtf8(name), QString::fromUtf8(value));
    }

    // Prices a product with these inputs, as a user does, and returns the estimate's rows after it.
    void price(const char* button, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        inputs(values);
        press(button);
    }

    // Switches edit mode on through the menu, answering the question with OK.
    void editModeOn()
    {
        ui.queue(QStringLiteral("ok"));
        w().menuItem(QStringLiteral("N41")).click();
    }
    // A click on a cell of the row, also on the row already selected.
    void select(int row) const
    {
        bool canSelect = true;
        grid().onSelectCell(1, row, canSelect);
        grid().setRow(row);
    }
    void recalculate() const { w().menuItem(QStringLiteral("N34")).click(); }
    // Prices one of every product of the table, in the order the calculators were added.
    void priceEveryProduct()
    {
        for (const calc::CalculatorDecl* decl : calculators->all()) {
            const QString button = QString::fromUtf16(decl->button);
            for (const auto& [name, value] : editing::productInputs().value(button)) {
                input(QString::fromUtf8(name), QString::fromUtf8(value));
            }
            w().button(button).click();
        }
    }
    void emptyEstimate() const
    {
        grid().setRowCount(1);
        grid().setRowCount(2);
    }

    // Changes every control a snapshot keeps, so that a restore has to put each one back.
    void scramble(const calc::Snapshot& s) const
    {
        for (const calc::SnapshotEntry& e : s.entries) {
            forms::Control& c = w().control(QString::fromUtf16(e.control));
            switch (e.field) {
            case calc::Field::Text:
                if (auto* ed = dynamic_cast<forms::Edit*>(&c)) ed->setText(QStringLiteral("7"));
                break;
            case calc::Field::Checked:
                if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(!b->checked());
                break;
            case calc::Field::Enabled: c.setEnabled(!c.enabled()); break;
            case calc::Field::ItemIndex:
                if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->setItemIndex((l->itemIndex() + 1) % l->items().size());
                break;
            }
        }
    }
};

#pragma once

#include "app/main_window.h"
#include "calc/any_control.h"
#include "calc/common/calculators.h"
#include "calc/control_names.h"
#include "calc/ducts/controls.h"
#include "workbench/main_window_workbench.h"
#include "db/databases.h"
#include "estimate/estimate_grid.h"
#include "forms/keyboard.h"
#include "forms/scripted_ui.h"
#include "test_support/prepared_data_folder.h"
#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

// The main window with its calculators on a program folder of its own: the default Data folder's
// settings files, database scripts and databases, the first show done as a full-rights user. Tests set
// the prices they price with, so that every figure can be worked by hand.
class CalcTest : public ::testing::Test {
public:
    // The flange pictures, the sketches that the transition tabs' panel switches load (a missing one
    // is reported), the settings and connection files and the database scripts.
    static const PreparedDataFolder& preparedData()
    {
        static const PreparedDataFolder folder({
            QStringLiteral("sql/*.sql"), QStringLiteral("pict/flankr.jpg"), QStringLiteral("pict/flanpram.jpg"), QStringLiteral("pict/flanshina.jpg"), QStringLiteral("pict/nopic.gif"),
            QStringLiteral("pict/nopic2.gif"), QStringLiteral("pict/kvkvbtip*.gif"), QStringLiteral("pict/kvkrbtip*.gif"), QStringLiteral("pict/krkrbtip*.gif"), QStringLiteral("pict/vitzont*.gif"),
            QStringLiteral("dbconnect.inf"), QStringLiteral("setkos.inf"), QStringLiteral("setzak.inf"), QStringLiteral("setset.inf"), QStringLiteral("setkof.inf"), QStringLiteral("SetPrays.inf"),
        });
        return folder;
    }

    QTemporaryDir dir;
    forms::ScriptedUi ui;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<calc::Calculators> calculators;
    // Off: the prices of the default Data folder's settings files, as the program ships them.
    bool withTestPrices = true;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("HOME", dir.path().toUtf8());
        preparedData().copyTo(dir.path());
        if (HasFatalFailure()) return;
        app::Session s;
        s.programFolder = dir.path() + QLatin1Char('/');
        s.accessMode = app::kFullMode;
        s.rightsLevel = true;
        window = std::make_unique<app::MainWindow>(ui, s);
        window->programFilesDir = dir.path() + QStringLiteral("/pf");
        window->moveFocus = [this, model = window->moveFocus](forms::Control& c) {
            focused = c.name();
            model(c);
        };
        install();
        window->firstShow();
        ui.clearMessages();
        if (withTestPrices) setUpPrices();
    }

    // What the test puts on the main window before its first show: the product tabs and their
    // calculators, unless a test needs the whole program.
    virtual void install() { calculators = app::installCalculators(*window); }

    QString data(const QString& relative) const { return dir.path() + QStringLiteral("/Data/") + relative; }
    app::MainWindow& w() const { return *window; }
    forms::StringGrid& grid() const { return window->glavtab(); }
    QString cell(int col, int row) const { return grid().cell(col, row); }
    // The last estimate row (above the empty last row).
    int lastRow() const { return grid().rowCount() - 2; }
    // Selects the row in edit mode and takes the tabs to show it, as its reopening would, but with the
    // inputs left as they are: the tests of what a press writes in place type their own.
    void selectRow(int row)
    {
        w().selectedRow = row;
        // The empty last row and a hidden row are no row a tab shows, as a reopening leaves them.
        const bool productRow = row >= 1 && row < grid().rowCount() - 1 && grid().rowHeight(row) != 0;
        calculators->reopenedRow() = productRow ? calc::ReopenedRow::of(grid(), row) : calc::ReopenedRow{};
    }

    void set(calc::EditName name, const QString& text) const { name.in(w()).setText(text); }
    void set(std::initializer_list<std::pair<calc::EditName, const char*>> texts) const
    {
        for (const auto& [name, text] : texts) set(name, QString::fromUtf8(text));
    }
    void tick(calc::BoxName name, bool on = true) const { name.in(w()).setChecked(on); }
    void choose(calc::ListName name, int item) const { name.in(w()).userSelect(item); }
    void menu(calc::MenuName name, bool checked) const { name.in(w()).setChecked(checked); }
    // A press of a button as the user makes it: an escaping error is shown in a box.
    void press(calc::ButtonName button) { w().runCommand([&] { button.in(w()).click(); }); }
    // A rectangular duct 500x300x2500 with the connections of the two end lists' items. An article joins a
    // product's inputs without separators, so the ducts of items 11 and 0 and of items 1 and 10 share one.
    void priceRectDuct(int firstEnd, int secondEnd, const char* quantity, const char* discount = "5")
    {
        set({{calc::ducts::LabeledEdit1, "500"}, {calc::ducts::LabeledEdit2, "300"}, {calc::ducts::LabeledEdit3, "2500"},
             {calc::ducts::LabeledEdit144, quantity}, {calc::ducts::Edit3, discount}});
        choose(calc::ducts::sComboBox4, firstEnd);
        choose(calc::ducts::sComboBox5, secondEnd);
        press(calc::ducts::Button1);
    }
    // Two products of one article, A, B, B: 2 pieces at 5 % each of the ducts of items 11 and 0 (A), then
    // twice of items 1 and 10 (B). Gives the rows of the three.
    std::vector<int> priceTwoProductsOfOneArticle()
    {
        priceRectDuct(11, 0, "2");
        priceRectDuct(1, 10, "2");
        priceRectDuct(1, 10, "2");
        std::vector<int> rows;
        for (int r = 1; r < grid().rowCount() - 1; ++r) {
            if (estimate::isVisibleRow(grid(), r)) rows.push_back(r);
        }
        EXPECT_EQ(rows.size(), 3u) << messages();
        if (rows.size() == 3) {
            EXPECT_EQ(grid().cell(estimate::col::Article, rows[0]), grid().cell(estimate::col::Article, rows[1]));
            EXPECT_NE(grid().cell(estimate::col::Name, rows[0]), grid().cell(estimate::col::Name, rows[1]));
        }
        return rows;
    }
    void kofSql(const QString& statement) const { w().databases()->exec(db::Base::KofBase, statement); }
    std::string messages() const { return ui.messageLines().join(u'\n').toStdString(); }

    // Prices and coefficients that make hand-worked figures easy; labour: the categories of the
    // default data (17 and 18 at 40 roubles per kg, 16 at 30 per metre, coefficient 1).
    void setUpPrices()
    {
        set({{set::sth2, "100"},    {set::sth3, "110"},      {set::sth42, "100"},     {set::sth4, "120"},     {set::Stnerg, "300"},
             {set::sEdit126, "157"}, {set::sEdit333, "130"}, {set::sEdit334, "140"},  {set::sEdit335, "125"}, {set::sEdit361, "310"},
             {set::sEdit362, "320"}, {set::sEdit412, "315"}, {set::Ug25FlKr, "90"},   {set::Ug32FlKr, "95"},  {set::Ug40FlKr, "97"},
             {set::Ug45FlKr, "99"},  {set::hrab, "50"},      {set::h2, "60"},         {set::h3, "61"},        {set::h42, "50"},
             {set::h4, "55"},        {set::Mnerg, "200"},    {set::ll1, "70"},        {set::MatUg25, "40"},   {set::MatUg32, "50"},
             {set::MatUg35, "60"},   {set::MatUg40, "70"},   {set::StUg25, "80"},     {set::StUg32, "85"},    {set::StUg35, "88"},
             {set::StUg40, "86"},    {set::sEdit601, "100"}, {set::sEdit600, "105"},  {set::sEdit599, "110"}, {set::sEdit598, "115"},
             {set::sEdit604, "300"}, {set::sEdit603, "290"}, {set::sEdit602, "280"},  {set::sEdit405, "50"},  {set::sEdit406, "70"},
             {set::sEdit407, "150"}, {set::sEdit408, "30"},  {set::sEdit409, "10"},   {set::sEdit410, "12"},  {set::sEdit411, "15"},
             {set::sh20, "30"},      {set::sh30, "40"},      {set::ug200, "5"},       {set::ug201, "6"},      {set::ug30, "8"},
             {set::sEdit9, "90"},    {set::sEdit11, "20"},   {set::sEdit123, "1,5"},  {set::sEdit590, "1,2"}, {set::sEdit554, "1,5"},
             {set::Flist, "100"},    {set::st2f, "1000"},    {set::st3f, "1200"},     {set::st4f, "1400"},    {set::st5f, "1600"},
             {set::st6f, "1100"},    {set::oz2f, "900"},     {set::oz1f, "800"},      {set::nerg1f, "700"},   {set::nerg2f, "1000"},
             {set::nerg3f, "1300"},  {set::nerg12f, "750"},  {set::sEdit72, "150"}});
        tick(set::sCheckBox7, false);
        tick(set::sCheckBox51, false);
        auto& k = w().coefficients;
        k.VatPercent = 20;
        k.TaxPerM2 = 0;
        k.WasteRoundFlangeSmall = 1.1;
        k.WasteRoundFlangeLarge = 1.2;
        menu(set::N12, false);
        menu(set::N15, false);
        menu(set::N41, false);
    }

    QString focused;

    // Types one key ("0", ",", "Enter" ...) into a control whose text was `before` (an edit's; a list
    // keeps its own): the control's text afterwards and where the focus went (empty: nowhere).
    std::pair<std::string, std::string> typeKey(AnyControl control, const char* before, const char* key)
    {
        forms::Control& c = control.in(w());
        auto* edit = dynamic_cast<forms::Edit*>(&c);
        if (edit) edit->setText(QString::fromUtf8(before));
        focused.clear();
        const auto k = forms::keyNamed(QString::fromUtf8(key), {});
        if (!k) return {"no key", ""};
        forms::deliverKey(c, *k);
        const QString after = edit ? edit->text() : w().combo(control.str()).text();
        return {after.toStdString(), focused.toStdString()};
    }
};

#pragma once

#include "app/main_window.h"
#include "workbench/main_window_workbench.h"
#include "db/databases.h"
#include "forms/keyboard.h"
#include "forms/scripted_ui.h"
#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

// The main window with its calculators on a program folder of its own: the default Data folder's
// settings files and database scripts, the first show done as a full-rights user. Tests set the
// prices they price with, so that every figure can be worked by hand.
class CalcTest : public ::testing::Test {
public:
    QTemporaryDir dir;
    forms::ScriptedUi ui;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<calc::Calculators> calculators;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("HOME", dir.path().toUtf8());
        const QDir source(QStringLiteral(STAVLO_TEST_DATA));
        ASSERT_TRUE(QDir().mkpath(data(QStringLiteral("sql"))));
        ASSERT_TRUE(QDir().mkpath(data(QStringLiteral("Temp"))));
        for (const QString& f : QDir(source.filePath(QStringLiteral("sql"))).entryList({QStringLiteral("*.sql")})) {
            ASSERT_TRUE(QFile::copy(source.filePath(QStringLiteral("sql/") + f), data(QStringLiteral("sql/") + f)));
        }
        ASSERT_TRUE(QDir().mkpath(data(QStringLiteral("pict"))));
        for (const char* f : {"flankr.jpg", "flanpram.jpg", "flanshina.jpg", "nopic.gif", "nopic2.gif"}) {
            ASSERT_TRUE(QFile::copy(source.filePath(QStringLiteral("pict/") + QLatin1String(f)),
                                    data(QStringLiteral("pict/") + QLatin1String(f))));
        }
        // The sketches that the transition tabs' panel switches load (a missing one is reported).
        const QDir pict(source.filePath(QStringLiteral("pict")));
        for (const QString& f : pict.entryList({QStringLiteral("kvkvbtip*.gif"), QStringLiteral("kvkrbtip*.gif"),
                                                QStringLiteral("krkrbtip*.gif")})) {
            ASSERT_TRUE(QFile::copy(pict.filePath(f), data(QStringLiteral("pict/") + f)));
        }
        for (const char* f : {"dbconnect.inf", "setkos.inf", "setzak.inf", "setset.inf", "setkof.inf", "SetPrays.inf"}) {
            const QString target = data(QLatin1String(f));
            ASSERT_TRUE(QFile::copy(source.filePath(QLatin1String(f)), target));
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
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
        calculators = app::installCalculators(*window);
        window->firstShow();
        ui.clearMessages();
        setUpPrices();
    }

    QString data(const QString& relative) const { return dir.path() + QStringLiteral("/Data/") + relative; }
    app::MainWindow& w() const { return *window; }
    forms::StringGrid& grid() const { return window->glavtab(); }
    QString cell(int col, int row) const { return grid().cell(col, row); }
    // The last estimate row (above the empty last row).
    int lastRow() const { return grid().rowCount() - 2; }

    void set(const char* name, const QString& text) const { w().edit(QLatin1String(name)).setText(text); }
    void set(std::initializer_list<std::pair<const char*, const char*>> texts) const
    {
        for (const auto& [name, text] : texts) set(name, QString::fromUtf8(text));
    }
    void tick(const char* name, bool on = true) const { w().check(QLatin1String(name)).setChecked(on); }
    void choose(const char* name, int item) const { w().combo(QLatin1String(name)).userSelect(item); }
    void menu(const char* name, bool checked) const { w().menuItem(QLatin1String(name)).setChecked(checked); }
    // A press of a button as the user makes it: an escaping error is shown in a box.
    void press(const char* button) { w().runCommand([&] { w().button(QLatin1String(button)).click(); }); }
    void kofSql(const QString& statement) const { w().databases()->exec(db::Base::KofBase, statement); }
    std::string messages() const { return ui.messageLines().join(u'\n').toStdString(); }

    // Prices and coefficients that make hand-worked figures easy; labour: the categories of the
    // default data (17 and 18 at 40 roubles per kg, 16 at 30 per metre, coefficient 1).
    void setUpPrices()
    {
        set({{"sth2", "100"},    {"sth3", "110"},      {"sth42", "100"},     {"sth4", "120"},     {"Stnerg", "300"},
             {"sEdit126", "157"}, {"sEdit333", "130"}, {"sEdit334", "140"},  {"sEdit335", "125"}, {"sEdit361", "310"},
             {"sEdit362", "320"}, {"sEdit412", "315"}, {"Ug25FlKr", "90"},   {"Ug32FlKr", "95"},  {"Ug40FlKr", "97"},
             {"Ug45FlKr", "99"},  {"hrab", "50"},      {"h2", "60"},         {"h3", "61"},        {"h42", "50"},
             {"h4", "55"},        {"Mnerg", "200"},    {"ll1", "70"},        {"MatUg25", "40"},   {"MatUg32", "50"},
             {"MatUg35", "60"},   {"MatUg40", "70"},   {"StUg25", "80"},     {"StUg32", "85"},    {"StUg35", "88"},
             {"StUg40", "86"},    {"sEdit601", "100"}, {"sEdit600", "105"},  {"sEdit599", "110"}, {"sEdit598", "115"},
             {"sEdit604", "300"}, {"sEdit603", "290"}, {"sEdit602", "280"},  {"sEdit405", "50"},  {"sEdit406", "70"},
             {"sEdit407", "150"}, {"sEdit408", "30"},  {"sEdit409", "10"},   {"sEdit410", "12"},  {"sEdit411", "15"},
             {"sh20", "30"},      {"sh30", "40"},      {"ug200", "5"},       {"ug201", "6"},      {"ug30", "8"},
             {"sEdit9", "90"},    {"sEdit11", "20"},   {"sEdit123", "1,5"},  {"sEdit590", "1,2"}, {"sEdit554", "1,5"},
             {"Flist", "100"},    {"st2f", "1000"},    {"st3f", "1200"},     {"st4f", "1400"},    {"st5f", "1600"},
             {"st6f", "1100"},    {"oz2f", "900"},     {"oz1f", "800"},      {"nerg1f", "700"},   {"nerg2f", "1000"},
             {"nerg3f", "1300"},  {"nerg12f", "750"},  {"sEdit72", "150"}});
        tick("sCheckBox7", false);
        tick("sCheckBox51", false);
        auto& k = w().coefficients;
        k.VatPercent = 20;
        k.TaxPerM2 = 0;
        k.WasteRoundFlangeSmall = 1.1;
        k.WasteRoundFlangeLarge = 1.2;
        menu("N12", false);
        menu("N15", false);
        menu("N41", false);
    }

    QString focused;

    // Types one key ("0", ",", "Enter" ...) into a control whose text was `before` (an edit's; a list
    // keeps its own): the control's text afterwards and where the focus went (empty: nowhere).
    std::pair<std::string, std::string> typeKey(const char* control, const char* before, const char* key)
    {
        forms::Control& c = w().control(QLatin1String(control));
        auto* edit = dynamic_cast<forms::Edit*>(&c);
        if (edit) edit->setText(QString::fromUtf8(before));
        focused.clear();
        const auto k = forms::keyNamed(QString::fromUtf8(key), {});
        if (!k) return {"no key", ""};
        forms::deliverKey(c, *k);
        const QString after = edit ? edit->text() : w().combo(QLatin1String(control)).text();
        return {after.toStdString(), focused.toStdString()};
    }
};

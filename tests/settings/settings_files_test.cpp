#include "settings_window.h"

#include "settings/registry_folder.h"
#include "test_support/test_mounts.h"
#include "util/error.h"
#include "util/textfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace settings;

namespace {

// The registry value goes to an INI file of a temporary folder, never to the user's settings.
class RegistryInTempFolder : public testing::Environment {
public:
    void SetUp() override
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

private:
    QTemporaryDir m_dir;
};
[[maybe_unused]] testing::Environment* const registryEnvironment =
    testing::AddGlobalTestEnvironment(new RegistryInTempFolder);

struct FileCase {
    const char* file;
    int lines;
    const char* save;  // the button that writes it
};

const FileCase kFiles[] = {
    {"setkos.inf", 566, "BitBtn2"},
    {"setzak.inf", 126, "Button45"},
    {"setset.inf", 158, "sButton18"},
    {"setkof.inf", 61, "Button41"},
};

// Every stored control gets a text of its own, so a control read from or written to another line
// shows up: every edit a number of its own (the edits with the mask of three amounts three amounts
// of their own), every grid cell a number of its own (a row's section a whole number) and the one
// text column (the stands' material codes) Cyrillic text, as a file must give them. Grid columns
// holding the program's fixed texts are left alone: they are not the file's.
void markEveryControl(forms::Form& window)
{
    int n = 0;
    for (const auto& c : window.controls()) {
        ++n;
        if (auto* e = dynamic_cast<forms::Edit*>(c.get()); e && !e->editMask().isEmpty()) {
            e->setText(u"%1,10+%1,20+%1,30"_s.arg(n % 100, 2, 10, QChar(u'0')));
        } else if (auto* e = dynamic_cast<forms::Edit*>(c.get())) {
            e->setText(u"%1,5"_s.arg(n));
        } else if (auto* g = dynamic_cast<forms::StringGrid*>(c.get()); g && g->name() != u"TabIzm"_s) {
            const bool sections = g->cell(0, 0) == u"размер(AB)"_s;
            for (int col = 0; col < g->colCount(); ++col) {
                if (!g->cell(col, 1).isEmpty()) continue;
                for (int r = 1; r < g->rowCount(); ++r) {
                    const QString number = u"%1%2%3"_s.arg(n).arg(r, 2, 10, QChar(u'0')).arg(col);
                    g->setCell(col, r, g->cell(col, 0) == u"Код"_s ? u"код ж"_s + number : sections ? number : number + u",5"_s);
                }
            }
        } else if (auto* b = dynamic_cast<forms::CheckBox*>(c.get())) {
            b->setChecked(n % 2 == 0);
        }
    }
    // The coefficients are saved only when their variables can be set.
    for (const char* name : {"sEdit506", "sEdit48", "sEdit49", "sEdit50", "LabeledEdit203", "LabeledEdit220",
                             "LabeledEdit204", "LabeledEdit205", "LabeledEdit206", "LabeledEdit215", "LabeledEdit216",
                             "LabeledEdit207", "sEdit15", "sEdit16", "sEdit555"}) {
        window.edit(QLatin1String(name)).setText(u"1,5"_s);
    }
    // Material costs derive from these rows before writing.
    for (const char* row : {"1,2", "1", "2"}) {
        auto& g = window.grid(u"TabMatNer"_s);
        for (int r = 1; r < g.rowCount(); ++r) {
            if (g.cell(0, r) == QLatin1String(row)) g.setCell(1, r, u"100"_s);
        }
    }
}

// Every text of every stored control and cell below the titles.
QStringList snapshot(const forms::Form& window)
{
    QStringList all;
    for (const auto& c : window.controls()) {
        // The count of sets and the registry folder are in no file.
        if (c->name() == u"sEdit97"_s || c->name() == u"sDirectoryEdit1"_s) continue;
        if (auto* e = dynamic_cast<const forms::Edit*>(c.get())) all << e->name() + u'=' + e->text();
        if (auto* g = dynamic_cast<const forms::StringGrid*>(c.get()); g && g->name() != u"TabIzm"_s) {
            for (int r = 1; r < g->rowCount(); ++r) all << g->name() + u'|' + g->rowCells(r).join(u'|');
        }
        if (auto* b = dynamic_cast<const forms::CheckBox*>(c.get())) all << b->name() + (b->checked() ? u"+"_s : u"-"_s);
    }
    return all;
}

}  // namespace

TEST(SettingsFiles, SampleFilesLoadAndSaveBackUnchanged)
{
    SettingsWindow w;
    w.loadAll();
    EXPECT_TRUE(w.ui.messageTexts().isEmpty()) << w.ui.messageTexts().join(u'\n').toStdString();
    for (const FileCase& f : kFiles) {
        const QByteArray sample = [&] {
            QFile file(w.data(QLatin1String(f.file)));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        w.click(f.save);
        QFile saved(w.data(QLatin1String(f.file)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), sample) << f.file;
        EXPECT_EQ(w.lines(QLatin1String(f.file)).size(), f.lines) << f.file;
    }
    EXPECT_EQ(w.priceList->grid(u"StringGrid1"_s).cell(1, 17), w.lines(u"SetPrays.inf"_s).value(16));
}

TEST(SettingsFiles, EveryControlComesBackFromItsOwnLine)
{
    SettingsWindow w(false);
    markEveryControl(w.window);
    for (const FileCase& f : kFiles) w.click(f.save);
    EXPECT_EQ(w.ui.messageLines().filter(u"error"_s), QStringList());
    for (const FileCase& f : kFiles) EXPECT_EQ(w.lines(QLatin1String(f.file)).size(), f.lines) << f.file;

    // Another workstation, whose controls are as the window starts, loads the files.
    SettingsWindow other(false);
    EXPECT_EQ(other.edit("sMaskEdit1").text(), u"  ,  +  ,  +  ,  "_s);
    for (const FileCase& f : kFiles) QFile::copy(w.data(QLatin1String(f.file)), other.data(QLatin1String(f.file)));
    other.loadAll();
    EXPECT_EQ(snapshot(other.window), snapshot(w.window));
}

TEST(SettingsFiles, ControlsSitOnTheirLines)
{
    SettingsWindow w(false);
    markEveryControl(w.window);
    w.edit("LabeledEdit112").setText(u"905"_s);
    w.edit("LabeledEdit114").setText(u"1055"_s);
    w.edit("LabeledEdit116").setText(u"1405"_s);
    w.grid("TabMatSt").setCell(1, 1, u"82,5"_s);
    w.window.check(u"sCheckBox7"_s).setChecked(true);
    w.window.check(u"sCheckBox51"_s).setChecked(false);
    for (const FileCase& f : kFiles) w.click(f.save);

    const QStringList kos = w.lines(u"setkos.inf"_s);
    EXPECT_EQ(kos[0], w.edit("LabeledEdit89").text());
    EXPECT_EQ(kos[117], w.grid("TabStStFas").cell(1, 1));
    EXPECT_EQ(kos[565], w.edit("sEdit602").text());
    EXPECT_EQ(kos[101], w.edit("sMaskEdit1").text());
    // The saved galvanised fitting prices are repeated for the deflector, damper and grille.
    for (int line : {27, 39, 86}) EXPECT_EQ(kos[line - 1], u"905"_s) << line;
    for (int line : {29, 41, 88}) EXPECT_EQ(kos[line - 1], u"1055"_s) << line;
    for (int line : {31, 43, 90}) EXPECT_EQ(kos[line - 1], u"1405"_s) << line;

    const QStringList zak = w.lines(u"setzak.inf"_s);
    EXPECT_EQ(w.grid("TabMatSt").cell(0, 1), u"2,5"_s);
    EXPECT_EQ(zak[39], u"82,5"_s);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(zak[52 + r - 1], w.grid("TabMatNer").cell(1, r)) << r;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(zak[80 + i], w.grid("TabMatTrub").cell(i / 4, i % 4 + 1)) << i;

    const QStringList set = w.lines(u"setset.inf"_s);
    EXPECT_EQ(set[8], w.edit("sEdit141").text());
    EXPECT_EQ(set[93], w.edit("nerg12f").text());
    EXPECT_EQ(set[157], w.grid("LstSt").cell(1, 12));

    const QStringList kof = w.lines(u"setkof.inf"_s);
    EXPECT_EQ(kof[19], w.grid("KKrugFas").cell(0, 1));
    EXPECT_EQ(kof[21], w.grid("KKrugFas").cell(2, 1));
    EXPECT_EQ(kof[22], w.grid("KKrugFas").cell(0, 2));
    EXPECT_EQ(kof[55], u"-1"_s);
    EXPECT_EQ(kof[56], u"0"_s);
    EXPECT_EQ(kof[60], w.edit("sEdit590").text());
}

// A file cut short, empty, or with a number line or a grid row's key that holds no number, a number too
// large to calculate with or a negative price, coefficient or key is refused naming the file and the line,
// and no control changes.
TEST(SettingsFiles, ShortBadAndHugeFilesAreRefusedAndLongFilesReadToTheirTable)
{
    SettingsWindow w;
    w.loadAll();
    const QStringList full = w.lines(u"setkos.inf"_s);
    const QStringList zak = w.lines(u"setzak.inf"_s);
    const QStringList kof = w.lines(u"setkof.inf"_s);
    const QStringList set = w.lines(u"setset.inf"_s);
    const QStringList before = snapshot(w.window);
    const auto withLine = [](QStringList lines, int line, const QString& text) {
        lines[line - 1] = text;
        return lines;
    };
    const struct {
        const char* file;
        QStringList lines;
        const char* message;
    } cases[] = {
        {"setkos.inf", full.mid(0, 200), "setkos.inf\" не загружен: файл обрывается, строки 201 нет (строк должно быть 566)."},
        {"setzak.inf", {}, "setzak.inf\" не загружен: файл обрывается, строки 1 нет (строк должно быть 126)."},
        {"setkos.inf", withLine(full, 1, u"10000000000000000000"_s), "setkos.inf\" не загружен: в строке 1 число слишком велико для расчета: «10000000000000000000»."},
        {"setkos.inf", withLine(full, 118, u"1E300"_s), "в строке 118 число слишком велико для расчета: «1E300»."},
        {"setkos.inf", withLine(full, 2, QString(10000, u'9')), "в строке 2 число слишком велико для расчета: «9999999999999999999999999999999999999999...»."},
        {"setkos.inf", withLine(full, 1, QString()), "setkos.inf\" не загружен: в строке 1 должно быть число, а записано «»."},
        {"setzak.inf", withLine(zak, 1, u"INF"_s), "setzak.inf\" не загружен: в строке 1 должно быть число, а записано «INF»."},
        {"setkof.inf", withLine(kof, 1, u"NaN"_s), "setkof.inf\" не загружен: в строке 1 должно быть число, а записано «NaN»."},
        // Prices and coefficients below nothing would price products below nothing.
        {"setkos.inf", withLine(full, 1, u"-450"_s), "setkos.inf\" не загружен: в строке 1 число не может быть отрицательным: «-450»."},
        {"setzak.inf", withLine(zak, 2, u"-0,5"_s), "setzak.inf\" не загружен: в строке 2 число не может быть отрицательным: «-0,5»."},
        {"setkof.inf", withLine(kof, 1, u" -1"_s), "setkof.inf\" не загружен: в строке 1 число не может быть отрицательным: « -1»."},
        // The purchase and price grids: a row with its thickness needs its price, an unused row
        // may stay empty but holds no text.
        {"setzak.inf", withLine(zak, 40, u"abc"_s), "setzak.inf\" не загружен: в строке 40 должно быть число, а записано «abc»."},
        {"setzak.inf", withLine(zak, 53, QString()), "setzak.inf\" не загружен: в строке 53 должно быть число, а записано «»."},
        {"setzak.inf", withLine(zak, 80, u"abc"_s), "setzak.inf\" не загружен: в строке 80 должно быть число, а записано «abc»."},
        {"setzak.inf", withLine(zak, 65, u"-98"_s), "setzak.inf\" не загружен: в строке 65 число не может быть отрицательным: «-98»."},
        {"setzak.inf", withLine(zak, 85, u"цена"_s), "setzak.inf\" не загружен: в строке 85 должно быть число, а записано «цена»."},
        {"setkos.inf", withLine(full, 130, u"1.5"_s), "setkos.inf\" не загружен: в строке 130 должно быть число, а записано «1.5»."},
        // A row's key (a section, a thickness) that holds no number, in a row the file fills, would
        // leave the row unread and its product priced without it.
        {"setzak.inf", withLine(zak, 82, QString()), "setzak.inf\" не загружен: в строке 82 должно быть число, а записано «»."},
        {"setzak.inf", withLine(zak, 82, u"abc"_s), "setzak.inf\" не загружен: в строке 82 должно быть число, а записано «abc»."},
        {"setkos.inf", withLine(full, 285, u"50x25"_s), "setkos.inf\" не загружен: в строке 285 должно быть число, а записано «50x25»."},
        {"setkos.inf", withLine(full, 365, u"-0,5"_s), "setkos.inf\" не загружен: в строке 365 число не может быть отрицательным: «-0,5»."},
        {"setset.inf", withLine(set, 96, u"0.7"_s), "setset.inf\" не загружен: в строке 96 должно быть число, а записано «0.7»."},
        // A section (the stands' sizes) is a whole number above 0 in digits, as the calculators look it
        // up, and a thickness a number above 0; either stands once in its grid, or a row would be
        // priced without its prices.
        {"setzak.inf", withLine(zak, 82, u"0"_s), "setzak.inf\" не загружен: в строке 82 размер должен быть целым числом больше нуля, а записано «0»."},
        {"setzak.inf", withLine(zak, 82, u"4020"_s), "setzak.inf\" не загружен: в строке 82 «4020» повторяет строку 81."},
        {"setzak.inf", withLine(zak, 82, u"5025,5"_s), "setzak.inf\" не загружен: в строке 82 размер должен быть целым числом больше нуля, а записано «5025,5»."},
        {"setzak.inf", withLine(zak, 82, u"5025,0"_s), "setzak.inf\" не загружен: в строке 82 размер должен быть целым числом больше нуля, а записано «5025,0»."},
        {"setzak.inf", withLine(zak, 82, u"99999999999"_s), "setzak.inf\" не загружен: в строке 82 число слишком велико для расчета: «99999999999»."},
        {"setkos.inf", withLine(full, 287, u"4020"_s), "setkos.inf\" не загружен: в строке 287 «4020» повторяет строку 284."},
        {"setkos.inf", withLine(full, 324, u"0"_s), "setkos.inf\" не загружен: в строке 324 толщина должна быть больше нуля, а записано «0»."},
        {"setset.inf", withLine(set, 96, u"0,5"_s), "setset.inf\" не загружен: в строке 96 «0,5» повторяет строку 95."},
        // Every line by its kind: the fastener sets are three amounts joined by "+", every edit a number
        // (the hidden ones too), the stands' price per metre a whole number.
        {"setzak.inf", withLine(zak, 37, u"abc"_s), "setzak.inf\" не загружен: в строке 37 должны быть три суммы через «+», а записано «abc»."},
        {"setkos.inf", withLine(full, 102, u"12,50+04,30"_s), "setkos.inf\" не загружен: в строке 102 должны быть три суммы через «+», а записано «12,50+04,30»."},
        {"setkos.inf", withLine(full, 102, u"  ,  +  ,  +  ,  "_s), "setkos.inf\" не загружен: в строке 102 должны быть три суммы через «+», а записано «  ,  +  ,  +  ,  »."},
        {"setzak.inf", withLine(zak, 37, u"07,20+-2,50+01,20"_s), "setzak.inf\" не загружен: в строке 37 число не может быть отрицательным: «07,20+-2,50+01,20»."},
        {"setkos.inf", withLine(full, 27, u"abc"_s), "setkos.inf\" не загружен: в строке 27 должно быть число, а записано «abc»."},
        {"setkos.inf", withLine(full, 100, QString()), "setkos.inf\" не загружен: в строке 100 должно быть число, а записано «»."},
        {"setkos.inf", withLine(full, 288, u"160,5"_s), "setkos.inf\" не загружен: в строке 288 должно быть целое число, а записано «160,5»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SettingsWindow fresh;
        fresh.writeLines(QLatin1String(c.file), c.lines);
        fresh.loadAll();
        EXPECT_TRUE(fresh.ui.messageTexts().join(u'\n').contains(QString::fromUtf8(c.message)))
            << fresh.ui.messageTexts().join(u'\n').toStdString();
        EXPECT_FALSE(fresh.loaded.missingForPricing().isEmpty());

        // Reloaded on its own, the refused file leaves the loaded settings as they were.
        w.writeLines(QLatin1String(c.file), c.lines);
        EXPECT_THROW(LoadPriceSettings(w.window, w.folder); LoadMaterialCostSettings(w.window, w.folder);
                     LoadStandardSettings(w.window, w.folder); LoadCoefficientSettings(w.window, w.folder, w.variables),
                     util::ConversionError);
        EXPECT_EQ(snapshot(w.window), before);
        w.writeLines(u"setkos.inf"_s, full);
        w.writeLines(u"setzak.inf"_s, zak);
        w.writeLines(u"setkof.inf"_s, kof);
        w.writeLines(u"setset.inf"_s, set);
    }
    EXPECT_TRUE(w.loaded.missingForPricing().isEmpty());

    // The stands' material codes are text; the sets' amounts may go without their leading zeros.
    w.writeLines(u"setzak.inf"_s, withLine(withLine(zak, 89, u"код 4020"_s), 37, u"7,2+2,5+1,2"_s));
    LoadMaterialCostSettings(w.window, w.folder);
    EXPECT_EQ(w.grid("TabMatTrub").cell(2, 1), u"код 4020"_s);

    w.writeLines(u"setkos.inf"_s, full + QStringList{u"extra"_s, u"lines"_s});
    LoadPriceSettings(w.window, w.folder);
    EXPECT_EQ(w.edit("sEdit602").text(), full[565]);
}

// Every number line of the four files (an edit, a grid's number cell or key, each amount of a fastener
// set) is held to one ceiling: 10 000 000 loads, a number beyond it is refused naming the file and line,
// so that no product is later refused for a size it never had.
TEST(SettingsFiles, NumberLinesBeyondTheCeilingAreRefused)
{
    const struct {
        const char* file;
        int line;
        const char* taken;
        const char* refused;
        const char* control;  // where the taken text shows: an edit, or a grid with the cell below
        int column, row;
    } cases[] = {
        {"setkos.inf", 1, "10000000", "10000001", "LabeledEdit89", 0, 0},
        {"setkos.inf", 39, "10000000", "10000001", "LabeledEdit138", 0, 0},  // a hidden edit
        {"setkos.inf", 102, "10000000+02,50+01,20", "00,00+10000001+00,00", "sMaskEdit1", 0, 0},
        {"setkos.inf", 118, "10000000", "10000000,5", "TabStStFas", 1, 1},
        {"setkos.inf", 285, "10000000", "10000001", "TabStTrub", 0, 2},  // a section
        {"setkos.inf", 288, "10000000", "10000001", "TabStTrub", 1, 1},  // a whole price
        {"setkos.inf", 324, "10000000", "10000001", "DymNergTrub", 0, 2},  // a thickness
        {"setzak.inf", 22, "10000000", "10000001", "ug201", 0, 0},
        {"setzak.inf", 37, "01,00+01,00+10000000", "01,00+01,00+10000001", "sMaskEdit2", 0, 0},
        {"setzak.inf", 66, "10000000", "10000001", "TabMatOz", 1, 2},
        {"setzak.inf", 82, "10000000", "10000001", "TabMatTrub", 0, 2},
        {"setset.inf", 6, "10000000", "10000001", "sEdit133", 0, 0},
        {"setset.inf", 34, "10000000", "10000001", "SetNergKrug", 0, 1},
        {"setset.inf", 96, "10000000", "10000001", "LstNerg", 0, 2},
        {"setset.inf", 105, "10000000", "10000001", "LstNerg", 1, 1},
        {"setkof.inf", 1, "10000000", "10000001", "LabeledEdit203", 0, 0},
        {"setkof.inf", 20, "10000000", "10000001", "KKrugFas", 0, 1},
        {"setkof.inf", 61, "10000000", "10000001", "sEdit590", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line));
        SettingsWindow w;
        QStringList lines = w.lines(QLatin1String(c.file));
        lines[c.line - 1] = QString::fromUtf8(c.taken);
        w.writeLines(QLatin1String(c.file), lines);
        w.loadAll();
        EXPECT_TRUE(w.ui.messageTexts().isEmpty()) << w.ui.messageTexts().join(u'\n').toStdString();
        const QString shown = c.column == 0 && c.row == 0 ? w.edit(c.control).text() : w.grid(c.control).cell(c.column, c.row);
        EXPECT_EQ(shown, QString::fromUtf8(c.taken));
        const auto save = std::find_if(std::begin(kFiles), std::end(kFiles), [&](const FileCase& f) { return std::string(f.file) == c.file; });
        w.click(save->save);
        EXPECT_EQ(w.ui.messageLines().filter(u"error"_s), QStringList());

        lines[c.line - 1] = QString::fromUtf8(c.refused);
        SettingsWindow fresh;
        fresh.writeLines(QLatin1String(c.file), lines);
        fresh.loadAll();
        const QString expected = u"%1\" не загружен: в строке %2 число слишком велико для расчета: «%3»."_s.arg(
            QLatin1String(c.file)).arg(c.line).arg(QString::fromUtf8(c.refused));
        EXPECT_TRUE(fresh.ui.messageTexts().join(u'\n').contains(expected)) << fresh.ui.messageTexts().join(u'\n').toStdString();
        EXPECT_FALSE(fresh.loaded.missingForPricing().isEmpty());
    }
}

// A key that names a grid row is found by the calculators only as the program writes its number, so a
// key written otherwise ("05025", "0,50", " 0,5") is refused with the form it should have.
TEST(SettingsFiles, KeysNotWrittenAsTheProgramWritesThemAreRefused)
{
    const struct {
        const char* file;
        int line;
        const char* text;
        const char* message;
    } cases[] = {
        {"setzak.inf", 82, "05025", "в строке 82 размер должен быть записан как «5025», а записано «05025»."},
        {"setkos.inf", 285, "05025", "в строке 285 размер должен быть записан как «5025», а записано «05025»."},
        {"setset.inf", 95, "0,50", "в строке 95 толщина должна быть записана как «0,5», а записано «0,50»."},
        {"setkos.inf", 323, " 0,5", "в строке 323 толщина должна быть записана как «0,5», а записано « 0,5»."},
        {"setkos.inf", 364, "0,45 ", "в строке 364 толщина должна быть записана как «0,45», а записано «0,45 »."},
        {"setset.inf", 145, "6,0", "в строке 145 толщина должна быть записана как «6», а записано «6,0»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SettingsWindow w;
        QStringList lines = w.lines(QLatin1String(c.file));
        lines[c.line - 1] = QString::fromUtf8(c.text);
        w.writeLines(QLatin1String(c.file), lines);
        w.loadAll();
        EXPECT_TRUE(w.ui.messageTexts().join(u'\n').contains(QString::fromUtf8(c.file) + u"\" не загружен: "_s + QString::fromUtf8(c.message)))
            << w.ui.messageTexts().join(u'\n').toStdString();
        EXPECT_FALSE(w.loaded.missingForPricing().isEmpty());
    }
}

// The save of the purchase costs derives the stainless price per square metre (price per kg x 2,72 x
// thickness x 8) into the price settings: one beyond the ceiling is refused at the price it comes from,
// before either file is written.
TEST(SettingsFiles, DerivedStainlessPricesBeyondTheCeilingAreRefusedAtTheirPurchasePrice)
{
    SettingsWindow w;
    w.loadAll();
    auto& stainless = w.grid("TabMatNer");
    ASSERT_EQ(stainless.cell(0, 6), u"2"_s);
    stainless.setCell(1, 6, u"229779"_s);
    w.click("Button45");
    EXPECT_EQ(w.ui.messageLines().filter(u"error"_s), QStringList());
    EXPECT_EQ(w.lines(u"setkos.inf"_s)[55], u"9999982"_s);

    const QByteArray zak = util::readFileBytes(w.data(u"setzak.inf"_s));
    const QByteArray kos = util::readFileBytes(w.data(u"setkos.inf"_s));
    stainless.setCell(1, 6, u"229780"_s);
    w.ui.clearMessages();
    w.click("Button45");
    EXPECT_EQ(w.ui.messageLines(),
              QStringList{u"error: Настройки не сохранены: на вкладке «Лист оцин./нерж.», таблица «Нержавейка», строка «2», "
                          "столбец «1кг/руб.»: из этой цены получается цена 1 кв.м. 10000026 руб., а это число слишком "
                          "велико для расчета."_s});
    EXPECT_EQ(util::readFileBytes(w.data(u"setzak.inf"_s)), zak);
    EXPECT_EQ(util::readFileBytes(w.data(u"setkos.inf"_s)), kos);
}

// A save refuses what the next start would refuse, names the field and writes no file.
TEST(SettingsFiles, SaveRefusesWhatLoadingWouldRefuseAndWritesNothing)
{
    const QString huge(10000, u'7');
    const QString hugeExcerpt = QString(40, u'7') + u"..."_s;
    const struct {
        const char* button;
        const char* control;  // an edit, or a grid with the cell below
        int column, row;
        QString text;
        QString message;
    } cases[] = {
        {"BitBtn2", "LabeledEdit89", 0, 0, huge,
         u"Настройки не сохранены: на вкладке «Стоимость воздуховодов 2», раздел «Штрипс для стандартных круглых "
         "воздуховодов(спиральных), руб. 1 кв.м.», поле «ОЦИН. 0,5 мм»: число слишком велико для расчета: «"_s + hugeExcerpt + u"»."_s},
        {"BitBtn2", "TabStStFas", 2, 4, QString(),
         u"Настройки не сохранены: на вкладке «Стоимость фасонины прям/круг 1», таблица «Стоимость ЧЕРНОЙ стали для "
         "прямоугольной и круглой фасонины, руб. 1 кв.м.», строка «1», столбец «работа,руб.»: должно быть число, а записано «»."_s},
        {"Button45", "TabMatSt", 1, 2, u"abc"_s,
         u"Настройки не сохранены: на вкладке «Сталь черная», таблица «Черная сталь», строка «0,7», столбец «1кг/руб.»: "
         "должно быть число, а записано «abc»."_s},
        // The material costs save the price settings too: a bad price refuses both files.
        {"Button45", "LabeledEdit89", 0, 0, huge,
         u"Настройки не сохранены: на вкладке «Стоимость воздуховодов 2», раздел «Штрипс для стандартных круглых "
         "воздуховодов(спиральных), руб. 1 кв.м.», поле «ОЦИН. 0,5 мм»: число слишком велико для расчета: «"_s + hugeExcerpt + u"»."_s},
        // A field without a caption is named by the heading its tab shows above it.
        {"BitBtn2", "hrab", 0, 0, u"abc"_s,
         u"Настройки не сохранены: на вкладке «Стоим. фланцев Круглых», поле «Работа фланца, руб.»: должно быть число, а "
         "записано «abc»."_s},
        {"sButton18", "sEdit141", 0, 0, QString(),
         u"Настройки не сохранены: на вкладке «Тройник прям.», поле «Радиус тройника, мм»: должно быть число, а записано «»."_s},
        // A section that stands twice, and a set that is no three amounts.
        {"BitBtn2", "TabStTrub", 0, 2, u"4020"_s,
         u"Настройки не сохранены: на вкладке «Кронштейн», таблица «Стойки на промежут. кронштейн руб./1м», строка 2, "
         "столбец «размер(AB)»: «4020» повторяет строку 1."_s},
        {"Button45", "sMaskEdit2", 0, 0, u"abc"_s,
         u"Настройки не сохранены: на вкладке «Утепленные и крепежи», раздел «Закупочная стоимость», поле «Стоимость 1 "
         "комплекта крепежей, руб. М6 нержав. кроншт»: должны быть три суммы через «+», а записано «abc»."_s},
        // The coefficients' save names the tab and the field as the other tabs' saves do.
        {"Button41", "LabeledEdit205", 0, 0, u"abc"_s,
         u"Настройки не сохранены: на вкладке «Коэф. отход.», поле «Коэф. Отход. Круг. фасон.»: должно быть число, а записано «abc»."_s},
        {"Button41", "sEdit48", 0, 0, u""_s,
         u"Настройки не сохранены: на странице «Коэффициенты отходов и др.» (меню «Настройки» > «Изделия»), поле «Коэф. "
         "площади Утепл. отвода»: должно быть число, а записано «»."_s},
        {"Button41", "sEdit506", 0, 0, u"99999999999"_s,
         u"Настройки не сохранены: на вкладке «Коэф. отход.», поле «НДС, %»: число слишком велико для расчета: «99999999999»."_s},
        {"Button41", "sEdit554", 0, 0, u"1E20"_s,
         u"Настройки не сохранены: на вкладке «Коэф. ФОТ», поле «Коэф. ФОТ на НЕРЖ.»: число слишком велико для расчета: «1E20»."_s},
        // The ceiling of every number line, and a key as the program writes it.
        {"BitBtn2", "LabeledEdit112", 0, 0, u"10000001"_s,
         u"Настройки не сохранены: на вкладке «Стоимость фасонины прям/круг 1», раздел «Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ "
         "фасонины, руб. 1 кв.м.», поле «ОЦИН. 0,5 мм»: число слишком велико для расчета: «10000001»."_s},
        {"Button41", "KPramFas", 1, 1, u"10000001"_s,
         u"Настройки не сохранены: на вкладке «Коэф. отход.», таблица «Коэф. Стоимости (от/до Размера) Для Прямоугольной "
         "фасонины», строка «100», столбец «До»: число слишком велико для расчета: «10000001»."_s},
        {"Button45", "sMaskEdit2", 0, 0, u"07,20+10000001+01,20"_s,
         u"Настройки не сохранены: на вкладке «Утепленные и крепежи», раздел «Закупочная стоимость», поле «Стоимость 1 "
         "комплекта крепежей, руб. М6 нержав. кроншт»: число слишком велико для расчета: «07,20+10000001+01,20»."_s},
        {"Button45", "TabMatTrub", 0, 2, u"05025"_s,
         u"Настройки не сохранены: на вкладке «Утепленные и крепежи», таблица «Стойки на промежут. кроншт. руб./1м», "
         "строка 2, столбец «размер(AB)»: размер должен быть записан как «5025», а записано «05025»."_s},
        {"sButton18", "LstNerg", 0, 1, u"0,50"_s,
         u"Настройки не сохранены: на вкладке «Воздуховоды пр./кр.», таблица «L-стан. НЕРЖ, мм», строка 1, "
         "столбец «Толщ,мм»: толщина должна быть записана как «0,5», а записано «0,50»."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        SettingsWindow w;
        w.loadAll();
        const auto files = [&w] {
            QMap<QString, QByteArray> bytes;
            for (const FileCase& f : kFiles) bytes[QLatin1String(f.file)] = util::readFileBytes(w.data(QLatin1String(f.file)));
            return bytes;
        };
        const QMap<QString, QByteArray> before = files();
        if (c.column == 0 && c.row == 0) w.edit(c.control).setText(c.text);
        else w.grid(c.control).setCell(c.column, c.row, c.text);
        w.click(c.button);
        EXPECT_EQ(w.ui.messageLines(), QStringList{u"error: "_s + c.message});
        EXPECT_TRUE(files() == before);
        EXPECT_TRUE(w.loaded.missingForPricing().isEmpty());
    }
}

TEST(SettingsFiles, MissingFilesAreReportedByNameAndTheOthersLoad)
{
    SettingsWindow w;
    QFile::remove(w.data(u"setkos.inf"_s));
    QFile::remove(w.data(u"SetPrays.inf"_s));
    w.loadAll();
    ASSERT_EQ(w.ui.shown().size(), 1u);
    const QString message = w.ui.messageTexts().first();
    EXPECT_TRUE(message.contains(u"setkos.inf"_s) && message.contains(u"setprays.inf"_s, Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_EQ(w.edit("LabeledEdit89").text(), QString());
    EXPECT_EQ(w.priceList->grid(u"StringGrid1"_s).cell(1, 1), QString());
    EXPECT_EQ(w.edit("g008").text(), w.lines(u"setzak.inf"_s).first());
    EXPECT_DOUBLE_EQ(w.variables.VatPercent, 20);

    // On its own a loader leaves the report to its caller and changes nothing.
    w.edit("LabeledEdit89").setText(u"450"_s);
    EXPECT_THROW(LoadPriceSettings(w.window, w.folder), util::FileError);
    EXPECT_EQ(w.edit("LabeledEdit89").text(), u"450"_s);
    // The price-list coefficients are the price lists' own: a missing file is passed over.
    w.priceList->grid(u"StringGrid1"_s).setCell(1, 1, u"1,5"_s);
    LoadPriceListCoefficients(*w.priceList, w.folder);
    EXPECT_EQ(w.priceList->grid(u"StringGrid1"_s).cell(1, 1), u"1,5"_s);
}

TEST(SettingsFiles, PriceListCoefficientsLoadAsWritten)
{
    SettingsWindow w;
    QStringList lines = w.lines(u"SetPrays.inf"_s);
    lines[0] = u"1.35"_s;
    w.writeLines(u"SetPrays.inf"_s, lines);
    LoadPriceListCoefficients(*w.priceList, w.folder);
    const auto& grid = w.priceList->grid(u"StringGrid1"_s);
    EXPECT_EQ(grid.rowCount(), 18);
    EXPECT_EQ(grid.cell(1, 1), u"1.35"_s);
    EXPECT_EQ(grid.cell(1, 17), lines[16]);
    EXPECT_EQ(grid.cell(0, 0), u"Назван. листа"_s);
    EXPECT_EQ(grid.cell(0, 17), u"Фланцы"_s);
}

TEST(SettingsFiles, EachSaveRecordsItsFileTime)
{
    const struct {
        const char* button;
        QList<int> rows;  // rows of TabIzm rewritten
        QStringList messages;
    } cases[] = {
        {"BitBtn2", {1}, {u"Связи и стоимость сохранены"_s}},
        {"Button45", {1, 2}, {u"Матзатраты Cохранены!!!"_s, u"Связи и стоимость сохранены"_s}},
        {"Button41", {3}, {u"Cохранено!!!"_s}},
        {"sButton18", {4}, {u"Cохранено!!!"_s}},
    };
    for (const auto& c : cases) {
        SettingsWindow w;
        w.loadAll();
        FillSettingsFilesGrid(w.window, w.folder, w.ui);
        auto& grid = w.grid("TabIzm");
        EXPECT_EQ(grid.cell(0, 3), u"Коэфициенты"_s);
        EXPECT_EQ(grid.cell(2, 5), settingsFilePath(w.folder, SettingsFile::PriceList));
        for (int r = 1; r <= 5; ++r) grid.setCell(1, r, u"old"_s);
        w.click(c.button);
        EXPECT_EQ(w.ui.messageTexts(), c.messages) << c.button;
        for (int r = 1; r <= 5; ++r) {
            const QString expected = c.rows.contains(r) ? FileTimeText(grid.cell(2, r)) : u"old"_s;
            EXPECT_EQ(grid.cell(1, r), expected) << c.button << " row " << r;
        }
    }
}

TEST(SettingsFiles, FailedSaveLeavesTheOldFileAndTheRecord)
{
    SettingsWindow w;
    w.loadAll();
    FillSettingsFilesGrid(w.window, w.folder, w.ui);
    const QString recorded = w.grid("TabIzm").cell(1, 4);
    // A folder where the file should be: nothing can replace it.
    QFile::remove(w.data(u"setset.inf"_s));
    QDir(w.folder).mkpath(u"Data/setset.inf"_s);
    w.click("sButton18");
    EXPECT_TRUE(QFileInfo(w.data(u"setset.inf"_s)).isDir());
    EXPECT_EQ(w.grid("TabIzm").cell(1, 4), recorded);
    EXPECT_EQ(QDir(w.folder + u"Data"_s).entryList(QDir::Files).size(), 4) << "no temporary file is left";
    ASSERT_EQ(w.ui.shown().size(), 1u);
    EXPECT_EQ(w.ui.shown()[0].message.kind, forms::MessageKind::Error);
}

// A full disk: the save says it failed, never "saved", and the settings file keeps its lines.
TEST(SettingsFiles, AFullDiskFailsTheSaveAndKeepsTheOldFile)
{
    SettingsWindow w;
    w.loadAll();
    const QByteArray old = util::readFileBytes(w.data(u"setkos.inf"_s));
    QString why;
    const auto disk = TestMount::smallDisk(w.folder + u"Data"_s, 64 * 1024, &why);
    if (!disk) GTEST_SKIP() << why.toStdString();
    util::writeFileBytes(w.data(u"setkos.inf"_s), old);
    disk->fill();
    w.edit("LabeledEdit112").setText(u"999"_s);
    w.click("BitBtn2");
    ASSERT_EQ(w.ui.shown().size(), 1u);
    EXPECT_EQ(w.ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(w.ui.shown()[0].message.text.contains(u"setkos.inf"_s)) << w.ui.shown()[0].message.text.toStdString();
    EXPECT_EQ(util::readFileBytes(w.data(u"setkos.inf"_s)), old);
}

// Written as the program's other windows write dates and times, in Russian whatever the system's
// language: "04.03.2025 22:17:48", never "4 Mar 2025".
TEST(SettingsFiles, FileTimeTextHasTwoSecondsAndNoMidnight)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"setkos.inf"_s);
    util::writeTextLines(path, {u"1"_s});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDate day(2025, 3, 4);
    auto at = [&](QTime t) {
        f.setFileTime(QDateTime(day, t), QFileDevice::FileModificationTime);
        return FileTimeText(path);
    };
    EXPECT_EQ(at(QTime(10, 0, 3)), at(QTime(10, 0, 2)));
    EXPECT_NE(at(QTime(10, 0, 4)), at(QTime(10, 0, 2)));
    EXPECT_EQ(at(QTime(22, 17, 49)), u"04.03.2025 22:17:48"_s);
    EXPECT_EQ(at(QTime(9, 5, 0)), u"04.03.2025 09:05:00"_s);
    EXPECT_EQ(at(QTime(0, 0, 1)), u"04.03.2025"_s);
    EXPECT_THROW(FileTimeText(dir.filePath(u"missing.inf"_s)), util::FileError);
}

TEST(SettingsFiles, StartUpMakesTheMissingRegistryKey)
{
    const QString key = QSettings(QSettings::IniFormat, QSettings::UserScope, u"Brasco"_s).fileName();
    QFile::remove(key);
    SettingsWindow w;
    ReadRegistryFolder(w.window);
    EXPECT_TRUE(QFileInfo::exists(key));
    EXPECT_EQ(w.edit("sDirectoryEdit1").text(), QString());
}

TEST(SettingsFiles, StandardsSaveKeepsTheRegistryFolder)
{
    SettingsWindow w;
    w.loadAll();
    writeBrascoFolder(u"/home/shop/brasco"_s);
    ReadRegistryFolder(w.window);
    EXPECT_EQ(w.edit("sDirectoryEdit1").text(), u"/home/shop/brasco"_s);

    w.edit("sDirectoryEdit1").setText(u"/srv/прайсы"_s);
    w.click("sButton18");
    EXPECT_EQ(readBrascoFolder(), u"/srv/прайсы"_s);
    EXPECT_EQ(w.ui.messageTexts(), QStringList{u"Cохранено!!!"_s});
}

TEST(SettingsFiles, RegistryFailureIsReportedAndTheSaveGoesOn)
{
    SettingsWindow w;
    w.loadAll();
    // Where the settings file should be there is a folder, so the value cannot be written.
    const QString iniFolder = QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope, u"Brasco"_s).fileName()).absolutePath();
    QTemporaryDir blocked;
    QDir(blocked.path()).mkpath(u"Brasco.ini"_s);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocked.path());
    w.click("sButton18");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, iniFolder);
    EXPECT_EQ(w.ui.messageTexts(), (QStringList{u"Ошибка записи в реестр."_s, u"Cохранено!!!"_s}));
    EXPECT_EQ(w.lines(u"setset.inf"_s).size(), 158);
}

TEST(SettingsFiles, StandardsLoadShowsTheSheetSidesOnTheDuctTab)
{
    SettingsWindow w;
    // The rectangular duct tab is built elsewhere; its two labels are all that matters here.
    w.window.add<forms::Label>(u"sLabel196"_s, nullptr);
    w.window.add<forms::Label>(u"sLabel621"_s, nullptr);
    LoadStandardSettings(w.window, w.folder);
    EXPECT_EQ(w.window.label(u"sLabel196"_s).caption(), w.edit("sEdit131").text() + u" мм."_s);
    EXPECT_EQ(w.window.label(u"sLabel621"_s).caption(), w.edit("sEdit129").text() + u" мм."_s);
}

#include "tools/scenario.h"

#include "db/password.h"
#include "test_support/server_databases.h"
#include "test_support/temp_data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Result {
    int code;
    std::string out, err;
};

Result runScript(const QString& script)
{
    std::ostringstream out, err;
    const int code = scenario::run(QStringLiteral(STAVLO_TEST_DATA), script, out, err);
    return {code, out.str(), err.str()};
}

// The scenario files, each one ctest entry of its own.
std::vector<std::string> scenarioFiles()
{
    std::vector<std::string> names;
    const QDir dir(QStringLiteral(STAVLO_SCENARIOS));
    for (const QString& name : dir.entryList({QStringLiteral("*.scn")}, QDir::Files, QDir::Name)) {
        names.push_back(name.chopped(4).toStdString());
    }
    return names;
}

// Where the printed text differs from the expected one, line by line and, in the lines of a grid
// dump (row, height and the cells, tab-separated), cell by cell.
std::string differences(const QString& expected, const QString& actual)
{
    const QStringList want = expected.split(u'\n');
    const QStringList got = actual.split(u'\n');
    std::ostringstream out;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QString w = i < want.size() ? want[i] : QString();
        const QString g = i < got.size() ? got[i] : QString();
        if (w == g) continue;
        const QStringList wc = w.split(u'\t');
        const QStringList gc = g.split(u'\t');
        bool rowNumber = false;
        wc.value(0).toInt(&rowNumber);
        const bool gridLine = rowNumber && wc.size() > 2 && gc.size() > 2 && wc[0] == gc[0];
        if (!gridLine) {
            out << "  line " << i + 1 << ": expected \"" << w.toStdString() << "\", got \"" << g.toStdString() << "\"\n";
            continue;
        }
        for (qsizetype c = 2; c < std::max(wc.size(), gc.size()); ++c) {
            if (wc.value(c) == gc.value(c)) continue;
            out << "  line " << i + 1 << ", grid row " << wc[0].toStdString() << ", column " << c - 2 << ": expected \""
                << wc.value(c).toStdString() << "\", got \"" << gc.value(c).toStdString() << "\"\n";
        }
        if (wc.value(1) != gc.value(1)) {
            out << "  line " << i + 1 << ", grid row " << wc[0].toStdString() << ", height: expected "
                << wc.value(1).toStdString() << ", got " << gc.value(1).toStdString() << "\n";
        }
    }
    return out.str();
}

}  // namespace

class Scenario : public ::testing::TestWithParam<std::string> {};

// Each scenario file is a whole user session; its .expected file is what it must print.
TEST_P(Scenario, PrintsExactlyWhatIsExpected)
{
    const QDir dir(QStringLiteral(STAVLO_SCENARIOS));
    const QString name = QString::fromStdString(GetParam());
    const Result r = runScript(readAll(dir.filePath(name + QStringLiteral(".scn"))));
    EXPECT_EQ(r.code, 0) << r.err;
    const QString expected = readAll(dir.filePath(name + QStringLiteral(".expected")));
    const QString actual = QString::fromStdString(r.out);
    EXPECT_TRUE(actual == expected) << name.toStdString() << ".scn prints otherwise:\n" << differences(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, ::testing::ValuesIn(scenarioFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(Scenarios, ThereAreScenarioFiles)
{
    EXPECT_FALSE(scenarioFiles().empty());
}

TEST(Scenarios, RefuseWhatTheyCannotDo)
{
    const struct { const char* script; const char* error; } cases[] = {
        {"mode Marvek\nclick NoSuchItem\n", "line 2: no control \"NoSuchItem\" in TKolvane"},
        {"mode Marvek\nfrobnicate\n", "line 2: unknown line \"frobnicate\""},
        {"mode Marvek\nanswer yes\n", "answer \"yes\" was queued but never asked for"},
        {"click N1\n", "start the script with a \"mode\" or \"login\" line"},
        {"mode Other\n", "unknown mode \"Other\""},
        {"mode Marvek\nset glavtab 5\n", "\"glavtab\" is not an edit or memo"},
        {"mode Marvek\npick 5 1\n", "the estimate has no cell at row 5, column 1"},
        {"mode Marvek\ndump TOther.x\n", "no window \"TOther\""},
        {"program Ductsec\nmode Marvek\n", "line 2: Ductsec has no access mode"},
        {"program Ductsec\npick 1 1\n", "line 2: TForm1 has no estimate"},
        // Windows the user cannot reach take no input.
        {"mode Marvek\nset TKonvForm.StzaTon 5\n", "line 2: \"TKonvForm.StzaTon\": TKonvForm is not open"},
        {"mode Marvek\ntree Воздуховоды/Круглые\ncheck CheckBox55 1\nset sEdit25 5\n",
         "line 4: \"sEdit25\": TKolvane takes no input while TOKBottomDlg1 is open"},
        {"mode Marvek\ntree Воздуховоды/Круглые\ncheck CheckBox55 1\ntree Фланцы/Круглый\n",
         "line 4: \"tree\": TKolvane takes no input while TOKBottomDlg1 is open"},
        {"mode Marvek\nclick N76\nclick N9\n", "line 3: \"N9\": TKolvane takes no input while sCalculator1 is open"},
        {"mode Marvek\nclick N76\n", "the script ends while sCalculator1 is still open"},
        {"mode Marvek\nclick N39\nclick N9\n", "line 3: \"N9\": TKolvane takes no input while TAboutBox1 is open"},
        {"mode Marvek\ntree Воздуховоды/Квадратные\n", "line 2: the product tree has no node \"Воздуховоды/Квадратные\""},
        {"login Никто x\n", "line 1: login: no user \"Никто\""},
        {"login Администратор x\n", "the script ends while TForm13 is still open"},
        // A menu item the user cannot see is no command that silently does nothing.
        {"mode Marvek\nclick N63\n", "line 2: N63 is hidden"},
        {"mode Zelvik\nclick N67\n", "line 2: N67 is hidden: its menu N66 is hidden"},
        {"mode Marvek\ncells Нет.xlsx A1\n", "line 2: cells: "},
        {"mode Marvek\ncells ../../Data/PrOzin.xlsx 7B\n", "line 2: cells: \"7B\" is not a cell such as B7"},
    };
    for (const auto& c : cases) {
        const Result r = runScript(QString::fromUtf8(c.script));
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

// A modal window works through the lines after the one that opened it, until it closes; the other
// windows are reached by their class names.
TEST(Scenarios, AModalWindowTakesTheNextLines)
{
    const Result r = runScript(QStringLiteral("mode Marvek\nclick N76\nshow sCalculator1\nclose sCalculator1\nshow sCalculator1 TKolvane\n"
                                              "click N5\nshow TForm7\ndump TForm7.RadioButton1\n"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "sCalculator1\t1\t1\nsCalculator1\t0\t1\nTKolvane\t1\t1\nTForm7\t1\t1\nRadioButton1\t1\n");
}

// A memo takes a text of several lines, and keys as the user types them: Backspace at the start of a
// line takes the line break back, Enter starts a new line.
TEST(Scenarios, SetAndKeyWorkOnAMemo)
{
    const Result r = runScript(QStringLiteral("mode Marvek\nclick N65\nset TForm8.sMemo1 Первая\\nвторая\n"
                                              "dump TForm8.sMemo1\nset TForm8.sMemo1 Первая\\n\n"
                                              "key TForm8.sMemo1 Backspace\nkey TForm8.sMemo1 Backspace\n"
                                              "key TForm8.sMemo1 Enter\nkey TForm8.sMemo1 x\ndump TForm8.sMemo1\nclose TForm8\n"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "sMemo1\tПервая\\nвторая\nsMemo1\tПерва\\nx\n");
}

// The data folder may be given relative to the working folder; a folder without the settings files
// is refused instead of running on an empty program.
TEST(Scenarios, DataFolderIsCheckedAndMayBeRelative)
{
    const QString current = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(STAVLO_TEST_DATA) + QStringLiteral("/.."));
    std::ostringstream out, err;
    const int code = scenario::run(QStringLiteral("data"), QStringLiteral("mode Marvek\nshow N4\n"), out, err);
    QDir::setCurrent(current);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(out.str(), "N4\t1\t1\n");

    QTemporaryDir empty;
    std::ostringstream out2, err2;
    EXPECT_EQ(scenario::run(empty.path(), QStringLiteral("mode Marvek\n"), out2, err2), 1);
    EXPECT_NE(err2.str().find("is no Data folder: setkos.inf, setzak.inf, setkof.inf, setset.inf, setprays.inf missing"),
              std::string::npos)
        << err2.str();
}

// A user with limited rights logs in and loses what the limited mode hides (the settings, the price
// lists, the orders database ...), as the menu rights of that level say; the administrator keeps them.
TEST(Scenarios, LoginAppliesTheUsersRights)
{
    if (onServer()) GTEST_SKIP() << "the user is seeded through the database file's script";
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    copyDatabaseScripts(data.path());
    copySampleSettings(data.path());
    QFile seed(data.filePath(QStringLiteral("sql/TovarBase.sql")));
    ASSERT_TRUE(seed.open(QIODevice::Append));
    seed.write(QStringLiteral("\nINSERT INTO Quemlin (id, FamName, PasParol, Dostup, Primech, idVers) VALUES"
                              " (2, 'Мастер', '%1', FALSE, 'Без цен', 'Marvek');\n")
                   .arg(db::hashPassword(QStringLiteral("цех")))
                   .toUtf8());
    seed.close();
    std::ostringstream out, err;
    ASSERT_EQ(scenario::run(data.path(), QStringLiteral("login Мастер цех\nshow N4 N5 N66\n"), out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "N4\t0\t1\nN5\t0\t1\nN66\t0\t1\n");
}

#include "tools/scenario.h"

#include <QDir>
#include <QFile>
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
        {"click N1\n", "start the script with a \"mode\" line"},
        {"mode Other\n", "unknown mode \"Other\""},
        {"mode Marvek\nset glavtab 5\n", "\"glavtab\" is not an edit"},
        {"mode Marvek\npick 5 1\n", "the estimate has no cell at row 5, column 1"},
        {"mode Marvek\ndump TOther.x\n", "no window \"TOther\""},
        {"program Ductsec\nmode Marvek\n", "line 2: Ductsec has no access mode"},
        {"program Ductsec\npick 1 1\n", "line 2: TForm1 has no estimate"},
    };
    for (const auto& c : cases) {
        const Result r = runScript(QString::fromUtf8(c.script));
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

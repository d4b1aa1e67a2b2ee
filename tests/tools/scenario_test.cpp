#include "tools/scenario.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sstream>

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

}  // namespace

// Each scenario file is a whole user session; its .expected file is what it must print.
TEST(Scenarios, PrintExactlyWhatIsExpected)
{
    const QDir dir(QStringLiteral(STAVLO_SCENARIOS));
    const QStringList scripts = dir.entryList({QStringLiteral("*.scn")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(scripts.isEmpty());
    for (const QString& name : scripts) {
        SCOPED_TRACE(name.toStdString());
        const Result r = runScript(readAll(dir.filePath(name)));
        EXPECT_EQ(r.code, 0) << r.err;
        const QString expected = readAll(dir.filePath(QString(name).replace(QLatin1String(".scn"), QLatin1String(".expected"))));
        EXPECT_EQ(QString::fromStdString(r.out), expected);
    }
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

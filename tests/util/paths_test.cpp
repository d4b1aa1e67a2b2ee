#include "util/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ResolvePath : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* file : {"Data/Pict/VERID.INF", "Data/A.txt", "Data/a.txt",
                                 "ДАННЫЕ/шаблоны/Смета.XLSX"})
            create(QString::fromUtf8(file));
        if (QFileInfo::exists(m_dir.filePath("data")))
            GTEST_SKIP() << "the file system ignores letter case";
    }

    void create(const QString& relative)
    {
        const QString full = m_dir.filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(full).path()));
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_dir;
};

TEST_F(ResolvePath, FindsEntriesOfAnyCase)
{
    struct Case {
        const char* relative;
        const char* expected;  // under the temporary folder
    };
    const Case cases[] = {
        {"Data\\pict\\verid.inf", "Data/Pict/VERID.INF"},
        {"data/PICT//Verid.Inf", "Data/Pict/VERID.INF"},
        {"\\DATA\\pict\\", "Data/Pict"},
        {"данные\\ШАБЛОНЫ\\смета.xlsx", "ДАННЫЕ/шаблоны/Смета.XLSX"},
        // An exact name wins over an entry that differs only by case and sorts first.
        {"data\\a.txt", "Data/a.txt"},
        {"data\\A.txt", "Data/A.txt"},
        // From a missing part on, the parts stay as typed.
        {"Data\\pict\\New.inf", "Data/Pict/New.inf"},
        {"data\\Missing\\pict\\verid.inf", "Data/Missing/pict/verid.inf"},
        {"", ""},
    };
    const QString root = m_dir.path();
    for (const Case& c : cases) {
        const QString expected = c.expected[0] ? root + '/' + QString::fromUtf8(c.expected) : root;
        const QString relative = QString::fromUtf8(c.relative);
        EXPECT_EQ(util::resolvePath(root, relative), expected) << c.relative;
        EXPECT_EQ(util::resolvePath(root + '/', relative), expected) << c.relative << " (folder ends in /)";
    }
}

// A name found once in another case is followed when it is renamed or removed.
TEST_F(ResolvePath, FollowsEntriesRenamedOnDisk)
{
    const QString root = m_dir.path();
    EXPECT_EQ(util::resolvePath(root, "data\\pict\\verid.inf"), root + "/Data/Pict/VERID.INF");
    ASSERT_TRUE(QDir(root + "/Data").rename("Pict", "PICT"));
    EXPECT_EQ(util::resolvePath(root, "data\\pict\\verid.inf"), root + "/Data/PICT/VERID.INF");
    ASSERT_TRUE(QDir(root + "/Data/PICT").removeRecursively());
    EXPECT_EQ(util::resolvePath(root, "data\\pict\\verid.inf"), root + "/Data/pict/verid.inf");
    // An entry of the name as given, once it is there, wins over the one found before.
    create("Data/A/x.txt");
    EXPECT_EQ(util::resolvePath(root, "Data\\a\\x.txt"), root + "/Data/A/x.txt");
    create("Data/a/x.txt");
    EXPECT_EQ(util::resolvePath(root, "Data\\a\\x.txt"), root + "/Data/a/x.txt");
}

}  // namespace

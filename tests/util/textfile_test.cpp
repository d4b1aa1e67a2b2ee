#include "util/cp1251.h"
#include "util/error.h"
#include "util/textfile.h"
#include "test_support/test_mounts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using util::FileError;

// --- Windows-1251 -------------------------------------------------------------------

// 0x98, which has no character, included: a file's bytes survive a read and a write.
TEST(Cp1251, EveryByteSurvivesDecodeAndEncode)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        const QString text = util::fromCp1251(byte);
        ASSERT_EQ(text.size(), 1) << "byte " << b;
        EXPECT_NE(text[0], QChar(0xFFFD)) << "byte " << b;
        EXPECT_EQ(util::toCp1251(text), byte) << "byte " << b;
    }
}

TEST(Cp1251, KnownCharacters)
{
    struct Case {
        char16_t character;
        unsigned char byte;
    };
    const Case cases[] = {
        {u'А', 0xC0}, {u'Я', 0xDF}, {u'а', 0xE0}, {u'я', 0xFF}, {u'Ё', 0xA8}, {u'ё', 0xB8},
        {u'№', 0xB9}, {u'«', 0xAB}, {u'»', 0xBB}, {u'–', 0x96}, {u'—', 0x97}, {u'€', 0x88},
        {u'\u00A0', 0xA0}, {u'Ђ', 0x80}, {u'џ', 0x9F}, {u'ї', 0xBF}, {u'A', 0x41},
    };
    for (const Case& c : cases) {
        const QString text(QChar(c.character));
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(util::toCp1251(text), byte) << "U+" << std::hex << int(c.character);
        EXPECT_EQ(util::fromCp1251(byte), text) << "byte " << std::hex << int(c.byte);
    }
}

TEST(Cp1251, UndefinedAndMissingCharacters)
{
    EXPECT_EQ(util::fromCp1251(QByteArray("\x98", 1)), QString(QChar(0x0098)));
    // One byte per UTF-16 unit keeps text positions and byte positions the same.
    EXPECT_EQ(util::toCp1251(QString::fromUtf8("Ø\uFFFDx\U0001F600я")), QByteArray("??x??\xFF"));
}

// --- Text files ---------------------------------------------------------------------

class TextFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray readBytes(const QString& name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
};

TEST_F(TextFile, LineEndings)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then a lone CR: two endings
        {"a\r\r\nb", {"a", "", "b"}},
        {"\xCF\xF0\xE8\r\n\xB9 5", {QString::fromUtf8("При"), QString::fromUtf8("№ 5")}},
    };
    for (const Case& c : cases) {
        writeBytes("in.txt", c.bytes);
        EXPECT_EQ(util::readTextLines(path("in.txt")), c.lines) << c.bytes.toHex().constData();
    }
}

TEST_F(TextFile, MissingFileNamesTheFile)
{
    const QString missing = path("missing.txt");
    try {
        util::readTextLines(missing);
        FAIL() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_EQ(e.text(), QString::fromUtf8("Не удалось открыть файл \"%1\"").arg(missing));
    }
    EXPECT_THROW(util::LineReader::fromFile(missing), FileError);
}

TEST_F(TextFile, WriteThenReadKeepsRussianText)
{
    const QStringList cases[] = {
        {},
        {""},
        {QString::fromUtf8("Воздуховод 200×100"), "", QString::fromUtf8("«ёЁ» № 5 — 10 €")},
    };
    for (const QStringList& lines : cases) {
        util::writeTextLines(path("out.txt"), lines);
        EXPECT_EQ(util::readTextLines(path("out.txt")),
                  QStringList(lines).replaceInStrings(QString::fromUtf8("×"), "?"));
    }
}

TEST_F(TextFile, WritesCp1251WithCrLf)
{
    util::writeTextLines(path("out.txt"), {QString::fromUtf8("Шов"), "", "1"});
    EXPECT_EQ(readBytes("out.txt"), QByteArray("\xD8\xEE\xE2\r\n\r\n1\r\n"));
}

TEST_F(TextFile, ExistingFileIsReplacedWhole)
{
    writeBytes("out.txt", QByteArray(1000, 'x'));
    util::writeTextLines(path("out.txt"), {"short"});
    EXPECT_EQ(readBytes("out.txt"), QByteArray("short\r\n"));
}

TEST_F(TextFile, WriteIntoMissingFolderThrowsAndCreatesNothing)
{
    const QString target = path("no/such/out.txt");
    try {
        util::writeTextLines(target, {"a"});
        FAIL() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.text().contains(target)) << e.what();
    }
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(TextFile, AppendCreatesThenExtends)
{
    util::appendTextLine(path("log.txt"), "a");
    util::appendTextLine(path("log.txt"), QString::fromUtf8("б"));
    EXPECT_EQ(readBytes("log.txt"), QByteArray("a\r\n\xE1\r\n"));
    EXPECT_THROW(util::appendTextLine(path("no/log.txt"), "a"), FileError);
}

// A disk that fills up while a file is written: the writer says so and the old file stays whole,
// small writes (which the file class buffers and used to report as done) and large ones alike, and
// no temporary file is left behind.
TEST_F(TextFile, AFullDiskFailsTheWriteAndKeepsTheOldFile)
{
    QString why;
    const QString folder = path("disk");
    const auto disk = TestMount::smallDisk(folder, 64 * 1024, &why);
    if (!disk) GTEST_SKIP() << why.toStdString();
    const QByteArray old("old estimate\r\n");
    for (const char* name : {"small.inf", "large.inf", "lines.inf", "log.inf"}) writeBytes(QStringLiteral("disk/") + QLatin1String(name), old);
    disk->fill();

    EXPECT_THROW(util::writeFileBytes(path("disk/small.inf"), QByteArray(100, 's')), FileError);
    EXPECT_THROW(util::writeFileBytes(path("disk/large.inf"), QByteArray(100000, 'l')), FileError);
    EXPECT_THROW(util::writeTextLines(path("disk/lines.inf"), {"new", "lines"}), FileError);
    // A line longer than what is left of the log's last block: a part of it would fit.
    EXPECT_THROW(util::appendTextLine(path("disk/log.inf"), QString(5000, u'x')), FileError);
    for (const char* name : {"small.inf", "large.inf", "lines.inf", "log.inf"})
        EXPECT_EQ(readBytes(QStringLiteral("disk/") + QLatin1String(name)), old) << name;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5);  // the four files and the filler

    // Room again: the same writes go through.
    ASSERT_TRUE(QFile::remove(path("disk/filler")));
    util::writeFileBytes(path("disk/small.inf"), QByteArray(100, 's'));
    util::appendTextLine(path("disk/log.inf"), "next");
    EXPECT_EQ(readBytes("disk/small.inf"), QByteArray(100, 's'));
    EXPECT_EQ(readBytes("disk/log.inf"), old + "next\r\n");
}

TEST(LineReader, ReadingPastTheEndGivesEmptyTexts)
{
    util::LineReader reader({"a", "b"});
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.next(), "a");
    EXPECT_EQ(reader.linesRead(), 1);
    EXPECT_EQ(reader.next(), "b");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.next(), "");
    EXPECT_EQ(reader.next(), "");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.linesRead(), 2);
}

}  // namespace

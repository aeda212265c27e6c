#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "platform/Files.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"

namespace {

QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

}  // namespace

// What is not a regular file is refused before anything is read: a FIFO
// would block the open, a link to /dev/zero would never end.
TEST(Files, ReadsRegularFilesOnly)
{
    const QString dir = bltest::freshDir("files-read");
    bltest::writeFileBytes(dir + "/a.obl", std::string("ab\0c", 4));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir + "/fifo.obl").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir + "/nula.obl"));
    QDir().mkpath(dir + "/slozka.obl");

    const bl::FileContent a = bl::readFile(dir + "/a.obl");
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.bytes, std::string("ab\0c", 4));
    EXPECT_EQ(bl::readFile(dir + "/a.obl", 2).bytes, "ab");
    EXPECT_TRUE(bl::isRegularFile(dir + "/a.obl"));

    for (const char* name : {"fifo.obl", "nula.obl", "slozka.obl", "chybi.obl"}) {
        const bl::FileContent c = bl::readFile(dir + "/" + name);
        EXPECT_FALSE(c.ok) << name;
        EXPECT_TRUE(c.bytes.empty()) << name;
        EXPECT_FALSE(c.error.empty()) << name;
        EXPECT_EQ(c.missing, std::string(name) == "chybi.obl") << name;
        EXPECT_FALSE(bl::isRegularFile(dir + "/" + name)) << name;
    }
}

// A failed save leaves the old file and its backup; a good one refreshes
// the backup after it.
TEST(Files, SaveReplacesOnlyWhenEverythingWasWritten)
{
    const QString dir = bltest::freshDir("files-save");
    const QString path = dir + "/a.trs";
    const QString backup = dir + "/Zaloha/a.trs";
    bltest::writeFileBytes(path, "old");

    std::string error;
    {
        // Large writes fail at once, small ones only when the buffer goes out.
        bltest::ScopedFileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(bl::saveFile(path, std::string(100000, 'x'), {backup}, &error));
        EXPECT_FALSE(bl::saveFile(path, std::string(12000, 'x'), {backup}, &error));
        EXPECT_FALSE(bl::saveFile(path, std::string(100, 'x'), {backup}, &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(bltest::readFileBytes(path), "old");
    EXPECT_FALSE(QFile::exists(backup));
    {
        bltest::ScopedRenameFailure failure("/a.trs");
        EXPECT_FALSE(bl::saveFile(path, "new", {backup}, &error));
        EXPECT_EQ(failure.failures(), 1);
    }
    EXPECT_EQ(bltest::readFileBytes(path), "old");
    EXPECT_FALSE(QFile::exists(backup));

    ASSERT_TRUE(bl::saveFile(path, "new", {backup}, &error)) << error;
    EXPECT_EQ(bltest::readFileBytes(path), "new");
    EXPECT_EQ(bltest::readFileBytes(backup), "new");
    EXPECT_EQ(filesIn(dir), QStringList{"a.trs"});

    // A folder in the file's place is refused before anything is written.
    QDir().mkpath(dir + "/b.trs");
    EXPECT_FALSE(bl::saveFile(dir + "/b.trs", "x", {}, &error));
    EXPECT_TRUE(QFileInfo(dir + "/b.trs").isDir());

    // Permissions are set before the bytes go in.
    ASSERT_TRUE(bl::saveFile(dir + "/c.ini", "x", {{}, QFileDevice::ReadOwner | QFileDevice::WriteOwner}));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(dir + "/c.ini").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A pair is replaced as one: when the second replacement fails, the first
// gets its old bytes back (or is gone again when it was new).
TEST(Files, FilesTogetherAreAllNewOrAllOld)
{
    const QString dir = bltest::freshDir("files-pair");
    bltest::writeFileBytes(dir + "/5.obl", "old region");
    bltest::writeFileBytes(dir + "/5.dat", "old media");
    const bl::PendingFile pair[] = {{dir + "/5.obl", "new region", dir + "/Zaloha/5.obl"},
                                    {dir + "/5.dat", "new media", dir + "/Zaloha/5.dat"}};
    std::string error;
    {
        bltest::ScopedRenameFailure failure(".dat");
        EXPECT_FALSE(bl::saveFilesTogether(pair, &error));
        EXPECT_EQ(failure.failures(), 1);
    }
    EXPECT_NE(error.find("5.dat"), std::string::npos) << error;
    EXPECT_EQ(bltest::readFileBytes(dir + "/5.obl"), "old region");
    EXPECT_EQ(bltest::readFileBytes(dir + "/5.dat"), "old media");
    EXPECT_EQ(filesIn(dir), (QStringList{"5.dat", "5.obl"}));
    EXPECT_FALSE(QFile::exists(dir + "/Zaloha/5.obl"));

    const bl::PendingFile fresh[] = {{dir + "/6.obl", "region", {}}, {dir + "/5.dat", "media", {}}};
    {
        bltest::ScopedRenameFailure failure(".dat");
        EXPECT_FALSE(bl::saveFilesTogether(fresh, &error));
    }
    EXPECT_FALSE(QFile::exists(dir + "/6.obl"));

    ASSERT_TRUE(bl::saveFilesTogether(pair, &error)) << error;
    EXPECT_EQ(bltest::readFileBytes(dir + "/5.obl"), "new region");
    EXPECT_EQ(bltest::readFileBytes(dir + "/5.dat"), "new media");
    EXPECT_EQ(bltest::readFileBytes(dir + "/Zaloha/5.dat"), "new media");
    EXPECT_EQ(filesIn(dir), (QStringList{"5.dat", "5.obl"}));
}

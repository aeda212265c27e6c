/*
 * Exercises the settings store by writing through one IniStore and reading the file back, through
 * a second one or as raw bytes. Constructing a store already reads its file; changes then stay in
 * memory until save(), which replaces the file as a whole. The tests pin down the text format with
 * its escapes and order, the tolerance for damaged input, and the file's private mode. Failures
 * are provoked with real obstacles, and each time either the old file or the values in memory must
 * survive.
 */
#include <gtest/gtest.h>

#include "platform/IniStore.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using bl::IniStore;

namespace {

// A section name may contain backslashes; they are part of the name and must come back unchanged,
// although values use the same character for escapes.
const std::string kKlic = "Software\\TORVIK Software\\Bralinovka";

int fileMode(const QString& path)
{
    struct stat st {};
    // A mode is never negative, so -1 for a failed stat() cannot pass for an expected one.
    if (stat(path.toLocal8Bit().constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

}  // namespace

TEST(IniStore, AwkwardNamesAndValuesSurviveTheFile)
{
    const QString path = bltest::freshDir("ini-roundtrip") + "/Bralinovka.ini";
    // Each entry is section, key and value, picked to clash with the syntax: '=' and '[' in keys,
    // comment signs at the start, blanks at the edges, line breaks, control bytes, an empty key.
    // The literal with \x01 is split in two because a following 'c' would be read as another hex
    // digit; its length of 6 counts the bytes.
    const std::vector<std::array<std::string, 3>> cases = {
        {kKlic, "SlozkaMap", "/home/jan/Mapy\\staré\\"},
        {kKlic + "\\Profil", "Šířka čáry", "  mezery na okrajích  "},
        {"Profil", "a=b", "x=y==z"},
        {"Profil", "[nepravá sekce", "; není komentář"},
        {"Profil", "#x", "#y"},
        {"Profil", " klíč s mezerou ", ""},
        {"Profil", "", "bez názvu"},
        {"Poznámky", "Řádky", "první\r\ndruhý\nkonec\\n doslova\\"},
        {"Poznámky", "Řídicí", std::string("a\tb\x01" "c\x7F", 6)},
        {"sekce ] s závorkou", "k", "\\x41 doslova"},
    };
    {
        IniStore s(path);
        for (const auto& [sec, key, value] : cases)
            s.writeString(sec, key, value);
        ASSERT_TRUE(s.save());
    }
    // A fresh store knows only what the file holds, so the comparison covers writing and parsing
    // together.
    IniStore back(path);
    for (const auto& [sec, key, value] : cases) {
        EXPECT_TRUE(back.hasKey(sec, key)) << key;
        EXPECT_EQ(back.readString(sec, key, "??"), value) << key;
    }
    // Order of first appearance is kept.
    EXPECT_EQ(back.sections(), (std::vector<std::string>{kKlic, kKlic + "\\Profil", "Profil",
                                                         "Poznámky", "sekce ] s závorkou"}));
    EXPECT_EQ(back.keys("Profil"),
              (std::vector<std::string>{"a=b", "[nepravá sekce", "#x", " klíč s mezerou ", ""}));
    // Every value stays on one line of the file.
    const std::string text = bltest::readFileBytes(path);
    // Five section headers and ten keys make 15 lines; the other 4 fit one blank line between
    // neighbouring sections. A value with a raw line break would raise the count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Reading and writing again gives the same bytes, so repeated saves do not alter the file bit
    // by bit.
    EXPECT_EQ(back.serialize(), text);
}

TEST(IniStore, NumbersFlagsAndErasing)
{
    IniStore s(bltest::freshDir("ini-typed") + "/a.ini");
    s.writeInt("Mapa", "Barva", 16777215);
    s.writeInt("Mapa", "Posun", -12);
    s.writeBool("Mapa", "Zobraz", true);
    s.writeBool("Mapa", "Skryj", false);
    s.writeString("Mapa", "Zlomek", "1.5");
    EXPECT_EQ(s.readString("Mapa", "Barva"), "16777215");
    EXPECT_EQ(s.readString("Mapa", "Zobraz"), "1");
    EXPECT_EQ(s.readString("Mapa", "Skryj"), "0");
    EXPECT_EQ(s.readInt("Mapa", "Posun", 0), -12);
    // "1.5" is rejected as a whole, not cut down to 1.
    EXPECT_EQ(s.readInt("Mapa", "Zlomek", 7), 7);  // not an integer: default
    EXPECT_EQ(s.readInt("Mapa", "Chybi", 7), 7);
    // The defaults here are the opposite of the stored flags, so a default returned by mistake
    // would show.
    EXPECT_TRUE(s.readBool("Mapa", "Zobraz", false));
    EXPECT_FALSE(s.readBool("Mapa", "Skryj", true));
    EXPECT_TRUE(s.readBool("Mapa", "Chybi", true));

    s.writeString("Mapa", "Barva", "255");  // overwrite keeps the place
    EXPECT_EQ(s.keys("Mapa").front(), "Barva");
    EXPECT_TRUE(s.eraseKey("Mapa", "Posun"));
    // The result tells whether something was there to erase, hence false the second time.
    EXPECT_FALSE(s.eraseKey("Mapa", "Posun"));
    EXPECT_FALSE(s.hasKey("Mapa", "Posun"));
    EXPECT_EQ(s.readString("Mapa", "Posun", "výchozí"), "výchozí");
    EXPECT_TRUE(s.eraseSection("Mapa"));
    EXPECT_FALSE(s.hasSection("Mapa"));
    EXPECT_TRUE(s.sections().empty());
}

TEST(IniStore, MalformedLinesAreSkipped)
{
    const QString path = bltest::freshDir("ini-malformed") + "/a.ini";
    bltest::writeFileBytes(path,
                           "\xEF\xBB\xBF"
                           "sirotek=bez sekce\r\n"
                           "[Profil]\r\n"
                           "Barva=255\r\n"
                           "řádek bez rovnítka\r\n"
                           "; komentář=nic\r\n"
                           "   \r\n"
                           "[nedokončená\r\n"
                           "ztracený=1\r\n"
                           "[Profil]\r\n"
                           "Barva=128\r\n"
                           "Konec=\\q\\\r\n"
                           "\\x4=neúplné\n"
                           "[Mapa]  \n"
                           "A=1");
    IniStore s(path);
    // The orphan key before the first header is dropped. So is the one after the unclosed
    // "[nedokončená": a broken header ends the section before it, otherwise that key would land in
    // Profil. The second [Profil] block continues the first one instead of adding a section.
    EXPECT_EQ(s.sections(), (std::vector<std::string>{"Profil", "Mapa"}));
    // Barva keeps the place of its first appearance though its value comes from the later block.
    // An incomplete \x escape is taken literally, in a key too.
    EXPECT_EQ(s.keys("Profil"), (std::vector<std::string>{"Barva", "Konec", "\\x4"}));
    EXPECT_EQ(s.readString("Profil", "Barva"), "128");  // the last value wins
    // The lone backslash at the line's end also stays, while the carriage return after it belongs
    // to the line ending and is removed.
    EXPECT_EQ(s.readString("Profil", "Konec"), "\\q\\");  // unknown escapes stay
    // The last line counts even without a newline, and blanks after the header's bracket do no
    // harm.
    EXPECT_EQ(s.readString("Mapa", "A"), "1");

    // Binary garbage: no crash, nothing usable.
    std::string junk;
    // The factor is odd, so the low byte runs through all 256 values before it repeats; 4096 bytes
    // hold each of them 16 times, zero and line breaks included.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 7919) & 0xFF);
    bltest::writeFileBytes(path, junk);
    // load() reports whether the file could be read, not whether its contents made sense.
    EXPECT_TRUE(IniStore(path).load());
}

TEST(IniStore, SavedFileIsPrivateAndFolderCreated)
{
    const QString path = bltest::freshDir("ini-mode") + "/nová/složka/Bralinovka.ini";
    IniStore s(path);
    s.writeString("Profil", "heslo", "nic");
    ASSERT_TRUE(s.save());
    // Two missing folder levels had to be created on the way.
    EXPECT_EQ(fileMode(path), 0600);
    // A second save over an existing, wider file makes it private too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadOther);
    // Nothing in the store has changed since the first save, so save() must write even then; if it
    // skipped, the file would keep its 0604.
    ASSERT_TRUE(s.save());
    EXPECT_EQ(fileMode(path), 0600);
    // Hidden files are listed as well, so a temporary file with a leading dot would be counted.
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size() == 1)
        << "no temporary file left behind";
}

TEST(IniStore, FailedSaveReportsFailureAndKeepsOldFile)
{
    const QString dir = bltest::freshDir("ini-fail");
    // The parent is a file: the folder cannot be made.
    bltest::writeFileBytes(dir + "/soubor", "x");
    IniStore blocked(dir + "/soubor/Bralinovka.ini");
    blocked.writeString("A", "b", "c");
    EXPECT_FALSE(blocked.save());
    EXPECT_EQ(bltest::readFileBytes(dir + "/soubor"), "x");

    const QString path = dir + "/Bralinovka.ini";
    bltest::writeFileBytes(path, "[A]\nb=staré\n");
    IniStore s(path);
    // Far above the 4096 bytes allowed below, so the save cannot finish under the limit.
    s.writeString("A", "b", std::string(200000, 'n'));

    // The write itself fails (file size limit): works also for root.
    bool saved = true;
    {
        // The limit holds for the whole process, so its block contains nothing but the save and
        // ends before the results are checked.
        bltest::ScopedFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        saved = s.save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(bltest::readFileBytes(path), "[A]\nb=staré\n");

    // A folder the user may not write into (root writes anyway).
    const auto full = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Asks the system instead of comparing user ids: root passes access() in spite of the mode,
    // and the check is then skipped.
    if (access(dir.toLocal8Bit().constData(), W_OK) != 0) {
        EXPECT_FALSE(s.save());
        EXPECT_EQ(bltest::readFileBytes(path), "[A]\nb=staré\n");
    }
    // Without write permission an ordinary user could not delete the folder's contents later.
    QFile::setPermissions(dir, full);
}

// A FIFO in the settings file's place would block the start-up for good.
TEST(IniStore, WhatIsNotARegularFileIsNotRead)
{
    const QString dir = bltest::freshDir("ini-fifo");
    const QString path = dir + "/Bralinovka.ini";
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The constructor has to return with an empty store; opening a FIFO for reading would wait for
    // a writer that never comes.
    IniStore s(path);
    EXPECT_TRUE(s.sections().empty());
    s.writeString("A", "b", "c");
    // A failed load() must not empty the store first, or a value not yet saved would be lost.
    EXPECT_FALSE(s.load());
    EXPECT_EQ(s.readString("A", "b"), "c");  // what was held stays
}

TEST(IniStore, DefaultPathFollowsXdgConfigHome)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString dir = bltest::freshDir("ini-xdg");
    qputenv("XDG_CONFIG_HOME", dir.toUtf8());
    EXPECT_EQ(IniStore::defaultPath(), dir + "/TORVIK Software/Bralinovka.ini");
    // The specification allows only absolute paths here, so a relative one is treated like a
    // missing variable.
    qputenv("XDG_CONFIG_HOME", "relativni/cesta");
    EXPECT_EQ(IniStore::defaultPath(), QDir::homePath() + "/.config/TORVIK Software/Bralinovka.ini");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(IniStore::defaultPath(), QDir::homePath() + "/.config/TORVIK Software/Bralinovka.ini");
    qputenv("XDG_CONFIG_HOME", saved);
    // defaultPath() reads the environment on each call, as the different results above show, so
    // this comparison has to wait until the temporary values are gone.
    EXPECT_EQ(bl::settingsStore().path(), IniStore::defaultPath());
}

/*
 * Builds zip archives in fresh folders, opens them again and compares the entries, then turns to
 * damaged headers, hostile names, special files and a disk that refuses to take more. Additions
 * and removals are collected on the open archive and written out by commit, so the tests commit
 * before they read the file back. Damaged archives are made by changing header fields in the bytes
 * of a sound one. Some tests touch state of the whole process, such as its memory peak, its file
 * size limit and a signal handler.
 */
#include "platform/ZipArchive.h"
#include "support/TestSupport.h"
#include "support/ZipHeaders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

using bl::ZipArchive;

namespace {

std::string path(const QString& dir, const char* name) { return QDir(dir).filePath(name).toStdString(); }

// An archive with a few entries, written by our own writer.
std::string makeArchive(const QString& dir) {
    // EXPECT is used throughout because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    const std::string zip = path(dir, "a.zip");
    ZipArchive z;
    EXPECT_TRUE(z.open(zip, ZipArchive::Mode::Create));
    EXPECT_TRUE(z.add("1.t", "route one"));
    EXPECT_TRUE(z.add("sub/2.gpx", "<gpx/>"));
    // The length is given because the data holds a zero byte, where a plain literal would end:
    // three control bytes and six letters make 9.
    EXPECT_TRUE(z.add("denik.dnk", std::string("\x01\x02\0binary", 9)));
    EXPECT_TRUE(z.commit());
    return zip;
}

// The resident memory's peak since the last call, in bytes (-1 when the
// system does not tell).
long long peakSinceLastCall() {
    // VmHWM is the peak of the resident memory in kB, hence the factor 1024.
    std::ifstream status("/proc/self/status");
    long long peak = -1;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            peak = std::stoll(line.substr(6)) * 1024;
    // Writing 5 here sets the peak back to the present use, so the next call measures from this
    // point on.
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

}  // namespace

TEST(ZipArchive, EntriesAreFoundByTheirExactNameOnly) {
    const QString dir = bltest::freshDir("zip-exact");
    const std::string zip = makeArchive(dir);
    ZipArchive z;
    ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Read));
    EXPECT_EQ(z.entries(), (std::vector<std::string>{"1.t", "sub/2.gpx", "denik.dnk"}));
    EXPECT_EQ(z.read("denik.dnk").value(), std::string("\x01\x02\0binary", 9));
    EXPECT_EQ(z.read("sub/2.gpx").value(), "<gpx/>");
    // An entry is found neither by its base name (2.gpx is stored as sub/2.gpx), nor in another
    // case, nor with a ./ in front.
    for (const char* other : {"2.gpx", "1.T", "DENIK.DNK", "./1.t", ""})
        EXPECT_FALSE(z.read(other).has_value()) << other;
    EXPECT_FALSE(z.add("x", "y")) << "a read-only archive takes no entries";
}

TEST(ZipArchive, ReplaceAndRemoveKeepTheOtherEntries) {
    const QString dir = bltest::freshDir("zip-modify");
    const std::string zip = makeArchive(dir);
    {
        ZipArchive z;
        ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Modify));
        // Adding under an existing name replaces the entry and keeps its place: 1.t is still first
        // in the list below.
        EXPECT_TRUE(z.add("1.t", "route one, edited"));
        EXPECT_TRUE(z.remove("sub/2.gpx"));
        // Removing an unknown name reports false but does not spoil the commit that follows.
        EXPECT_FALSE(z.remove("nothing"));
        ASSERT_TRUE(z.commit());
    }
    ZipArchive z;
    ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Read));
    EXPECT_EQ(z.entries(), (std::vector<std::string>{"1.t", "denik.dnk"}));
    EXPECT_EQ(z.read("1.t").value(), "route one, edited");

    // Removing the last entries leaves an empty archive, not a missing file.
    ZipArchive m;
    ASSERT_TRUE(m.open(zip, ZipArchive::Mode::Modify));
    ASSERT_TRUE(m.remove("1.t"));
    ASSERT_TRUE(m.remove("denik.dnk"));
    ASSERT_TRUE(m.commit());
    ZipArchive e;
    ASSERT_TRUE(e.open(zip, ZipArchive::Mode::Read));
    EXPECT_TRUE(e.entries().empty());
}

TEST(ZipArchive, FastCompressionReplacesByName) {
    const QString dir = bltest::freshDir("zip-fast");
    const std::string zip = makeArchive(dir);
    std::string text;
    // The pieces have 17 to 21 characters and add up to 408890 bytes of very repetitive text.
    for (int i = 0; i < 20000; ++i)
        text += "Brno - Blansko " + std::to_string(i) + ";";
    {
        ZipArchive z;
        ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Modify));
        EXPECT_TRUE(z.add("denik.dnk", text, ZipArchive::Compression::Fast));
        EXPECT_TRUE(z.add("3.t", "route three", ZipArchive::Compression::Fast));
        ASSERT_TRUE(z.commit());
    }
    ZipArchive z;
    ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Read));
    // The replaced entry stays third and the new one goes to the end.
    EXPECT_EQ(z.entries(), (std::vector<std::string>{"1.t", "sub/2.gpx", "denik.dnk", "3.t"}));
    EXPECT_EQ(z.read("denik.dnk").value(), text);
    // Fast must still compress: the whole archive has to stay below a quarter of the text, 102222
    // bytes.
    EXPECT_LT(QFileInfo(QString::fromStdString(zip)).size(), qint64(text.size() / 4));
}

TEST(ZipArchive, MemoryArchivesAndDamage) {
    const QString dir = bltest::freshDir("zip-memory");
    const std::string zip = makeArchive(dir);
    const std::string bytes = bltest::readFileBytes(QString::fromStdString(zip));

    ZipArchive m;
    ASSERT_TRUE(m.openMemory(bytes));
    EXPECT_EQ(m.read("1.t").value(), "route one");
    // "route one" has 9 bytes, above the bound of 3; the entry is refused whole, not cut to fit.
    EXPECT_FALSE(m.read("1.t", 3).has_value()) << "an entry above the caller's bound is refused";

    ZipArchive bad;
    EXPECT_FALSE(bad.openMemory("not an archive at all"));
    EXPECT_FALSE(bad.errorText().empty());
    // Cut short: either refused at open or every read fails; never a crash.
    for (std::size_t cut : {bytes.size() / 2, bytes.size() - 10}) {
        ZipArchive t;
        if (t.openMemory(bytes.substr(0, cut)))
            for (const auto& n : t.entries())
                (void)t.read(n);
    }
    ZipArchive none;
    EXPECT_FALSE(none.open(path(dir, "missing.zip"), ZipArchive::Mode::Read));
    EXPECT_FALSE(none.open(dir.toStdString(), ZipArchive::Mode::Read)) << "a folder is not an archive";
}

// Headers may claim any size: memory goes only to the bytes that really
// arrive, and a claim that the data does not bear out is damage.
TEST(ZipArchive, ClaimedSizesAreNotAllocated) {
    const QString dir = bltest::freshDir("zip-claims");
    const std::string text(4000, 'x');
    std::string bytes;
    {
        const std::string zip = path(dir, "sound.zip");
        ZipArchive z;
        ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Create));
        ASSERT_TRUE(z.add("doc.kml", text));
        ASSERT_TRUE(z.commit());
        bytes = bltest::readFileBytes(QString::fromStdString(zip));
        ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Read));
        EXPECT_TRUE(z.canCopy("doc.kml"));
    }
    // Stored bytes that run past the end of the archive: the data may still
    // read, but the entry cannot be copied into another archive.
    ZipArchive past;
    // The third argument is the claimed stored size, here 1 MiB for an entry that unpacks to 4000
    // bytes; the unpacked size is left as it was.
    ASSERT_TRUE(past.openMemory(bltest::zipWithClaimedSizes(bytes, "doc.kml", 1u << 20, std::nullopt)));
    EXPECT_FALSE(past.canCopy("doc.kml"));
    EXPECT_FALSE(past.errorText().empty());
    // A local header that disagrees with the directory opens all the same;
    // only the stricter check tells.
    EXPECT_TRUE(ZipArchive::isConsistent(path(dir, "sound.zip")));
    bltest::writeFileBytes(dir + "/local.zip", bltest::zipWithLocalExtraLength(bytes, "doc.kml", 4));
    ZipArchive local;
    EXPECT_TRUE(local.open(path(dir, "local.zip"), ZipArchive::Mode::Read));
    EXPECT_FALSE(ZipArchive::isConsistent(path(dir, "local.zip")));
    EXPECT_FALSE(ZipArchive::isConsistent(path(dir, "missing.zip")));
    struct Claim {
        std::uint32_t size;
        const char* what;
    };
    // The claims are wrong in both directions: 900 MiB is far more than the 4000 bytes that
    // arrive, and 3 is fewer. Neither may end in a padded or shortened entry.
    for (const Claim c : {Claim{900u << 20, "900 MB"}, Claim{3, "less than the data"}}) {
        SCOPED_TRACE(c.what);
        const std::string claimed = bltest::zipWithClaimedSizes(bytes, "doc.kml", std::nullopt, c.size);
        ZipArchive m;
        ASSERT_TRUE(m.openMemory(claimed));
        // entrySize passes on what the header claims, so it is no proof of how much data there is.
        ASSERT_EQ(m.entrySize("doc.kml"), c.size);
        // The first call throws away the peak left by earlier work; the second then gives a base
        // close to the present use.
        peakSinceLastCall();
        const long long before = peakSinceLastCall();
        EXPECT_FALSE(m.read("doc.kml").has_value());
        EXPECT_FALSE(m.errorText().empty());
        const std::string file = path(dir, "claimed.zip");
        bltest::writeFileBytes(QString::fromStdString(file), claimed);
        ZipArchive f;
        ASSERT_TRUE(f.open(file, ZipArchive::Mode::Read));
        // A failed extraction must also leave no partly written file behind, as the next check
        // shows.
        EXPECT_FALSE(f.extract("doc.kml", path(dir, "doc.kml")));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path(dir, "doc.kml"))));
        const long long after = peakSinceLastCall();
        // Where the system reports no peak both values are -1 and the memory check is left out.
        if (before > 0 && after > 0) {
            EXPECT_LT(after - before, 64ll << 20) << "memory for the claimed size";
        }
    }
}

TEST(ZipArchive, ExtractAllStaysInsideItsFolder) {
    const QString dir = bltest::freshDir("zip-extract");
    const std::string zip = path(dir, "evil.zip");
    {
        ZipArchive z;
        ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Create));
        ASSERT_TRUE(z.add("ok.obl", "region"));
        // The writer takes such names without complaint; it is the extraction that has to guard
        // the folder. "a/../../y.obl" enters one folder and climbs two, so it amounts to ../y.obl.
        ASSERT_TRUE(z.add("../x.obl", "outside"));
        ASSERT_TRUE(z.add("/tmp/abs.obl", "absolute"));
        ASSERT_TRUE(z.add("a/../../y.obl", "outside too"));
        ASSERT_TRUE(z.commit());
    }
    const QString out = bltest::freshDir("zip-extract/out");
    ZipArchive z;
    ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Read));
    EXPECT_FALSE(z.extractAll(out.toStdString())) << "unsafe names make the result false";
    // Entries with unsafe names are passed over, and the good one is still written although the
    // call returns false.
    EXPECT_EQ(bltest::readFileBytes(QDir(out).filePath("ok.obl")), "region");
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("zip-extract/x.obl")));
    EXPECT_FALSE(QFileInfo::exists(dir + "/x.obl"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/y.obl"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/abs.obl"));

    // Two dots are harmful only as a whole path component, so "..a" and "a..b" are ordinary names.
    for (const char* n : {"a.t", "sub/b.gpx", "..a", "a..b"})
        EXPECT_TRUE(ZipArchive::isSafeEntryName(n)) << n;
    // The backslash and the drive letter are refused on every platform, since Windows would read
    // them as parts of a path.
    for (const char* n : {"", "/a", "..", "../a", "a/../../b", "a\\b", "C:x"})
        EXPECT_FALSE(ZipArchive::isSafeEntryName(n)) << n;
}

TEST(ZipArchive, AddFileTakesRegularFilesOnly) {
    const QString dir = bltest::freshDir("zip-addfile");
    bltest::writeFileBytes(QDir(dir).filePath("trip.gpx"), "<gpx>track</gpx>");
    const std::string fifo = path(dir, "fifo.gpx");
    // Opening a pipe that has no writer blocks, so an addFile that tried to read it would hang
    // here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ZipArchive z;
    ASSERT_TRUE(z.open(path(dir, "d.dnz"), ZipArchive::Mode::Create));
    EXPECT_TRUE(z.addFile("7.gpx", path(dir, "trip.gpx")));
    EXPECT_FALSE(z.addFile("8.gpx", fifo));
    EXPECT_FALSE(z.addFile("9.gpx", dir.toStdString()));
    // A device without end: reading it to its end would never finish.
    EXPECT_FALSE(z.addFile("10.gpx", "/dev/zero"));
    ASSERT_TRUE(z.commit());
    ZipArchive r;
    ASSERT_TRUE(r.open(path(dir, "d.dnz"), ZipArchive::Mode::Read));
    // The refused files leave no entries behind and do not keep the archive from being committed.
    EXPECT_EQ(r.entries(), std::vector<std::string>{"7.gpx"});
    EXPECT_EQ(r.read("7.gpx").value(), "<gpx>track</gpx>");
}

TEST(ZipArchive, FailedCommitLeavesTheOldArchive) {
    const QString dir = bltest::freshDir("zip-fail");
    const std::string zip = makeArchive(dir);
    const std::string before = bltest::readFileBytes(QString::fromStdString(zip));

    ZipArchive z;
    ASSERT_TRUE(z.open(zip, ZipArchive::Mode::Modify));
    // Bytes that do not compress, so the new archive must outgrow the limit.
    std::string noise(64 * 1024, '\0');
    // A fixed start value gives the same noise in each run. The unsigned product wraps at 2^32 by
    // definition, and the top byte is taken because the low bits of such a generator repeat
    // quickly.
    std::uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    ASSERT_TRUE(z.add("big.bin", noise));
    // Files may not grow past a few kilobytes while the archive is written.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered; with the hard one unchanged, the old value can be restored
    // without privileges. 64 KiB of noise is sixteen times what may be written.
    small.rlim_cur = 4096;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that commit can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept aside so that limit and handler are back in place before any check writes
    // output of its own.
    const bool ok = z.commit();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(z.errorText().empty());
    // The old archive must be the same byte for byte, not merely readable.
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(zip)), before);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"a.zip"}) << "no temporary file is left";
}

/*
 * Checks folder lookup, message answers and progress arithmetic through their public calls, on
 * real folders and environment variables. Each environment case runs in its own block, so that
 * EnvGuard puts the variable back before the next one starts. The other tests lean on scope and
 * order too: a ScopedMessageRecorder answers while its block lasts, and successive ProgressStep
 * objects push one shared bar on from where the previous one left it.
 */
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

#include <thread>

using namespace bl;

namespace {

// Sets an environment variable for the lifetime of the object.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        // Null means the variable must be absent; an empty string would still count as set.
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    // Needed beside old_, because qgetenv() returns an empty value both for an unset variable and
    // for an empty one.
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST(Folders, XdgFoldersAreHonoured)
{
    const QString dir = bltest::freshDir("xdg-data");
    {
        EnvGuard data("XDG_DATA_HOME", dir.toUtf8().constData());
        EXPECT_EQ(Folders::userDataHome(), dir + "/");
        EXPECT_EQ(Folders::appData(), dir + "/TORVIK Software/Bralinovka/");
    }
    {
        // A relative path counts as not set, so the default under the home folder is used.
        EnvGuard data("XDG_DATA_HOME", "relativni");
        EXPECT_EQ(Folders::userDataHome(), QDir::homePath() + "/.local/share/");
    }
    {
        // The list is walked in order: the empty and the relative entry are skipped, and
        // /opt/sdilene/ is the first absolute one. Its own trailing slash is not doubled.
        EnvGuard dirs("XDG_DATA_DIRS", ":relativni:/opt/sdilene/:/usr/share");
        EXPECT_EQ(Folders::commonDataHome(), "/opt/sdilene/");
    }
    {
        EnvGuard dirs("XDG_DATA_DIRS", nullptr);
        EXPECT_EQ(Folders::commonDataHome(), "/usr/local/share/");
    }
}

TEST(Folders, ProgramFolderAndDataLookup)
{
    EXPECT_EQ(Folders::programFolder(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_TRUE(QFileInfo(Folders::programFile()).isExecutable());

    const QString root = bltest::freshDir("install");
    QDir().mkpath(root + "/bin");
    QDir().mkpath(root + "/share/bralinovka/Jazyky");
    bltest::writeFileBytes(root + "/share/bralinovka/svet.map", "x");
    // Both lookups run while bin holds nothing of that name, since a copy there would win. The
    // base folder may come with or without its trailing slash.
    EXPECT_EQ(Folders::programDataPath("svet.map", root + "/bin/"), root + "/share/bralinovka/svet.map");
    EXPECT_EQ(Folders::programDataPath("Jazyky", root + "/bin"), root + "/share/bralinovka/Jazyky");
    // Beside the executable wins; a missing file names that place.
    bltest::writeFileBytes(root + "/bin/svet.map", "y");
    EXPECT_EQ(Folders::programDataPath("svet.map", root + "/bin/"), root + "/bin/svet.map");
    EXPECT_EQ(Folders::programDataPath("chybi.txt", root + "/bin/"), root + "/bin/chybi.txt");
}

TEST(Folders, TempFolderIsPrivateSharedAndRemovable)
{
    const QString t = Folders::tempFolder();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.endsWith('/'));
    EXPECT_TRUE(t.startsWith(QDir::tempPath() + "/"));
    struct stat st {};
    ASSERT_EQ(stat(t.toLocal8Bit().constData(), &st), 0);
    // The wide mask brings the setuid, setgid and sticky bits into the comparison as well.
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    // One folder per run, whichever thread asks first.
    QString fromThread;
    std::thread([&] { fromThread = Folders::tempFolder(); }).join();
    EXPECT_EQ(fromThread, t);

    // With a file inside, the removal has to cope with a folder that is not empty.
    bltest::writeFileBytes(t + "trasa.t", "x");
    Folders::removeTempFolder();
    EXPECT_FALSE(QFileInfo::exists(t));
    // After a removal the next call makes a folder under a new name, so paths kept from before are
    // stale.
    const QString again = Folders::tempFolder();
    EXPECT_NE(again, t);
    EXPECT_TRUE(QFileInfo(again).isDir());
}

TEST(MessageService, RecorderCapturesAndAnswers)
{
    {
        ScopedMessageRecorder rec;
        rec.queueAnswer(AnswerAll);
        rec.queueAnswer(AnswerAll);  // not offered by Yes/No
        EXPECT_EQ(showMessage("Přepsat soubor?", MessageKind::Question, ButtonsYesNoAll), AnswerAll);
        EXPECT_EQ(showMessage("Smazat?", MessageKind::Question, ButtonsYesNo), AnswerNo);
        EXPECT_EQ(showMessage("Soubor nelze uložit.", MessageKind::Error), AnswerOk);
        {
            // A nested recorder takes over and hands back on leaving.
            ScopedMessageRecorder inner;
            showMessage("vnitřní", MessageKind::Information);
            EXPECT_EQ(inner.texts(), std::vector<std::string>{"vnitřní"});
        }
        std::thread([] { showMessage("z vlákna", MessageKind::Warning, ButtonsYesNoCancel); }).join();
        const auto m = rec.messages();
        // Two questions, the error and the thread's warning make four; the text shown while inner
        // was active went to inner alone.
        ASSERT_EQ(m.size(), 4u);
        EXPECT_EQ(m[0].text, "Přepsat soubor?");
        EXPECT_EQ(m[0].kind, MessageKind::Question);
        EXPECT_EQ(m[0].buttons, ButtonsYesNoAll);
        EXPECT_EQ(m[2].kind, MessageKind::Error);
        EXPECT_EQ(m[3].text, "z vlákna");
        EXPECT_EQ(m[3].buttons, ButtonsYesNoCancel);
    }
    // Nobody to ask: the safe answer.
    EXPECT_EQ(showMessage("bez obsluhy", MessageKind::Information, ButtonsOk), AnswerOk);
    EXPECT_EQ(showMessage("bez obsluhy", MessageKind::Question, ButtonsYesNo), AnswerNo);
    // Where cancelling is possible it is preferred to No.
    EXPECT_EQ(showMessage("bez obsluhy", MessageKind::Question, ButtonsYesNoCancel), AnswerCancel);
    EXPECT_EQ(showMessage("bez obsluhy", MessageKind::Question, ButtonsYesNoAll), AnswerCancel);
}

TEST(Progress, StepsStayInsideTheirShare)
{
    MemoryProgressSink bar(100, 10);
    {
        ProgressStep p(&bar, 30, 7);
        for (int i = 0; i < 20; ++i)  // more steps than announced
            p.step();
        // The bar started at 10, so a share of 30 ends at 40 even after 20 steps of 7.
        EXPECT_EQ(bar.position(), 40);
    }
    for (int v : bar.history())
        EXPECT_LE(v, 40);
    EXPECT_TRUE(std::is_sorted(bar.history().begin(), bar.history().end()));

    // Consecutive shares: half and half, with rounding that never overshoots.
    {
        ProgressStep read(&bar, 25, 3);
        read.step(2);
        // Two of three steps in a share of 25 give 16.67, rounded down to 16.
        EXPECT_EQ(bar.position(), 40 + 16);
        read.finish();
        ProgressStep link(&bar, 25, 1000000);
        link.setDone(999999);
        // The first share ended at 65; 999999 millionths of 25 round down to 24, which gives 89.
        // Only finish() brings the last unit.
        EXPECT_EQ(bar.position(), 89);
        link.finish();
        EXPECT_EQ(bar.position(), 90);
    }
    // Never past the bar's maximum, nor backwards; a null bar is fine.
    ProgressStep over(&bar, 50, 2);
    over.finish();
    EXPECT_EQ(bar.position(), 100);
    ProgressStep none(nullptr, 50, 2);
    none.step();
    none.finish();
    ProgressStep huge(&bar, 2000000000, 2000000000);
    // Share times steps done is about 4e18 here, which needs 64-bit arithmetic.
    huge.setDone(1999999999);
    EXPECT_EQ(bar.position(), 100);
}

// The credential store against a real Secret Service (gnome-keyring-daemon
// on the private bus of tests/support/sklicenkou.sh: tests SKlicenkou.*), and
// on a bus where nothing answers (tests BezKlicenky.*).
#include "platform/CredentialStore.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

using bl::CredentialStore;

namespace {

// The accent, space, quotes and backslash would show up any loss through encoding or escaping on
// the way to the keyring and back.
const QString Heslo = QStringLiteral("Tajné-heslo 'x' \\ 42");

// True means that the callback ran before the time limit, not that a keyring answered: without one
// the callback comes too, and keyringWorks() tells the difference.
bool loadAll(CredentialStore& store, const QStringList& keys)
{
    bool done = false;
    store.load(keys, [&] { done = true; });
    return bltest::waitFor([&] { return done; }, 20000);
}

}  // namespace

TEST(SKlicenkou, SecretsComeBackInTheNextRunAndNeverReachAFile)
{
    if (!std::getenv("BL_SKLICENKOU"))
        GTEST_SKIP() << "needs the Secret Service of tests/support/sklicenkou.sh";
    // The process id keeps the entries of separate runs apart in a keyring they may share.
    const QString service = QStringLiteral("Bralinovka-test-%1").arg(QCoreApplication::applicationPid());
    {
        // This store is gone before the next one is built, so the values read below can come only
        // from the keyring and not from its memory.
        CredentialStore store(service);
        QSignalSpy refused(&store, &CredentialStore::cannotStore);
        store.store("FLogin/Heslo", Heslo);
        store.store("FExport/Username", "jezdec");
        store.store("FExport/Password", "abc");
        EXPECT_EQ(store.value("FLogin/Heslo"), Heslo);  // at once, before the keyring answered
        ASSERT_TRUE(bltest::waitFor([&] { return store.pending() == 0; }, 20000));
        EXPECT_TRUE(store.keyringWorks());
        EXPECT_EQ(refused.count(), 0);
        store.store("FExport/Password", QString());  // an emptied field removes the entry
        ASSERT_TRUE(bltest::waitFor([&] { return store.pending() == 0; }, 20000));
    }
    CredentialStore next(service);
    // FLogin/Login was never stored. A missing entry must not hold up the callback or spoil the
    // others; it reads as an empty text, just like the removed password.
    ASSERT_TRUE(loadAll(next, {"FLogin/Heslo", "FExport/Username", "FExport/Password", "FLogin/Login"}));
    EXPECT_TRUE(next.keyringWorks());
    EXPECT_EQ(next.value("FLogin/Heslo"), Heslo);
    EXPECT_EQ(next.value("FExport/Username"), "jezdec");
    EXPECT_EQ(next.value("FExport/Password"), QString());
    EXPECT_EQ(next.value("FLogin/Login"), QString());

    // Nothing below the test's folders (configuration, data, temporary files) holds it.
    EXPECT_EQ(bltest::filesContaining(bltest::testRoot(), Heslo.toUtf8()), QStringList());
}

TEST(SKlicenkou, AValueTypedWhileTheKeyringIsReadIsNotReplacedByTheOldOne)
{
    if (!std::getenv("BL_SKLICENKOU"))
        GTEST_SKIP() << "needs the Secret Service of tests/support/sklicenkou.sh";
    const QString service = QStringLiteral("Bralinovka-race-%1").arg(QCoreApplication::applicationPid());
    {
        CredentialStore first(service);
        first.store("FLogin/Login", "stary");
        ASSERT_TRUE(bltest::waitFor([&] { return first.pending() == 0; }, 20000));
    }
    CredentialStore store(service);
    bool done = false;
    store.load({"FLogin/Login"}, [&] { done = true; });
    // There is deliberately no wait after load, so the answer with "stary" can arrive when "novy"
    // is already set. The typed value has to win in memory.
    store.store("FLogin/Login", "novy");
    ASSERT_TRUE(bltest::waitFor([&] { return done; }, 20000));
    ASSERT_TRUE(bltest::waitFor([&] { return store.pending() == 0; }, 20000));
    EXPECT_EQ(store.value("FLogin/Login"), "novy");
    // A second store reads the keyring afresh, which shows that the new value was also written and
    // not just remembered.
    CredentialStore next(service);
    ASSERT_TRUE(loadAll(next, {"FLogin/Login"}));
    EXPECT_EQ(next.value("FLogin/Login"), "novy");
}

// A secret stored as the last window closes: the main loop itself goes on
// until the keyring has answered, so nothing is left to store after it.
TEST(SKlicenkou, TheMainLoopEndsOnlyWhenTheKeyringHasAnswered)
{
    if (!std::getenv("BL_SKLICENKOU"))
        GTEST_SKIP() << "needs the Secret Service of tests/support/sklicenkou.sh";
    const QString service = QStringLiteral("Bralinovka-exit-%1").arg(QCoreApplication::applicationPid());
    {
        CredentialStore store(service);
        QWidget okno;
        okno.show();
        // The zero timer fires once exec() runs. Closing the only window straight after store()
        // asks the application to quit while the write is still under way.
        QTimer::singleShot(0, &okno, [&] {
            store.store("FExport/Password", Heslo);
            okno.close();
        });
        QApplication::exec();
        // No waitFor stands before this check: exec() itself must not return until the write is
        // answered.
        EXPECT_EQ(store.pending(), 0);
    }
    CredentialStore next(service);
    ASSERT_TRUE(loadAll(next, {"FExport/Password"}));
    EXPECT_EQ(next.value("FExport/Password"), Heslo);
}

TEST(BezKlicenky, TheTypedSecretServesTheRunAndTheRefusalIsToldOnce)
{
    CredentialStore store;
    QSignalSpy refused(&store, &CredentialStore::cannotStore);
    // The callback must come even though nothing answers on the bus, or a caller waiting for it
    // would hang.
    ASSERT_TRUE(loadAll(store, {"FLogin/Heslo", "FLogin/Login"}));
    EXPECT_EQ(store.value("FLogin/Heslo"), QString());
    EXPECT_FALSE(store.keyringWorks());
    EXPECT_EQ(refused.count(), 0);  // reading tells nothing: no secret was lost

    store.store("FLogin/Heslo", Heslo);
    store.store("FLogin/Login", "jezdec");
    ASSERT_TRUE(bltest::waitFor([&] { return store.pending() == 0; }, 20000));
    EXPECT_EQ(store.value("FLogin/Heslo"), Heslo);
    EXPECT_EQ(store.value("FLogin/Login"), "jezdec");
    // Two values were refused, but the signal came once. Its first argument is a text, which must
    // not be empty.
    ASSERT_EQ(refused.count(), 1);
    EXPECT_FALSE(refused.at(0).at(0).toString().isEmpty());
}

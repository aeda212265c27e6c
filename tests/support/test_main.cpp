// Test entry: every test program runs offscreen, under a decimal-comma locale
// and with its own configuration and data folders, so that nothing a test does
// depends on or touches the developer's desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>

#include "support/TestSupport.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A locale with a decimal comma proves that no file or setting depends on it.
    // A test may run a copy of its program under another locale.
    const char* lokale = getenv("BL_TEST_LOKALE") ? getenv("BL_TEST_LOKALE") : "cs_CZ.UTF-8";
    setenv("LC_ALL", lokale, 1);
    setenv("LANG", lokale, 1);

    QTemporaryDir home;
    const QByteArray base = home.path().toUtf8();
    setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    setenv("XDG_CACHE_HOME", (base + "/cache").constData(), 1);
    setenv("TMPDIR", base.constData(), 1);
    QDir().mkpath(home.path() + "/runtime");
    QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", (base + "/runtime").constData(), 1);
    // The desktop's keyring is never reached: a test program sees a Secret
    // Service only on the private bus of tests/support/sklicenkou.sh, and
    // otherwise a bus address where nothing answers.
    if (!getenv("BL_SKLICENKOU"))
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + base + "/no-bus").constData(), 1);

    QApplication app(argc, argv);  // calls setlocale(LC_ALL, "") from the environment
    std::setlocale(LC_ALL, lokale);
    bltest::setTestRoot(home.path());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Gives the test programs their folders, pictures, waits, dialog answers and raw file access. The
 * folders for test data hang below one global root, which main() has to set before freshDir() is
 * used, while pictures go to a folder of the build tree. Waiting and dialog handling lean on the
 * Qt event loop: waitFor() turns it itself, and the modal helpers queue timers that fire once the
 * code under test runs a loop.
 */
#include "support/TestSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <clocale>
#include <cstring>

#include <unistd.h>

namespace bltest {

static QString g_root;

QString testRoot() { return g_root; }
void setTestRoot(const QString& path) { g_root = path; }

QString freshDir(const QString& name)
{
    QDir d(g_root + "/" + name);
    // A second call with the same name deletes what the first one left there.
    d.removeRecursively();
    QDir().mkpath(d.path());
    return d.path();
}

QString artefactDir()
{
    const QString dir = QStringLiteral(BL_BINARY_DIR) + "/test-artefacts";
    QDir().mkpath(dir);
    return dir;
}

int screenDpi()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // Adding 0.5 rounds to the nearest integer: 96 logical dots at a ratio of 1.5 give 144.
    // Without a screen 96 is assumed.
    return s ? int(s->logicalDotsPerInch() * s->devicePixelRatio() + 0.5) : 96;
}

QString saveScreenshot(QWidget* widget, const QString& name)
{
    const QString path = artefactDir() + "/" + name + "-" + QString::number(screenDpi()) + "dpi.png";
    widget->grab().save(path);
    return path;
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds succeeds even with `ms`
    // at 0.
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending; the pause keeps the loop from
        // taking a whole processor.
        QThread::msleep(5);
    }
    return true;
}

namespace {

void whenModalTry(std::function<bool(const QWidget*)> which, std::function<void(QWidget*)> action, int tries)
{
    // Each try is a new single shot after 10 ms that hands both functions on, hence the mutable
    // lambda. After 500 tries, about 5 seconds, a visible matching dialog is taken even if it is
    // not active. The other conditions have no limit.
    QTimer::singleShot(10, [which = std::move(which), action = std::move(action), tries]() mutable {
        QWidget* d = QApplication::activeModalWidget();
        // Shown and active, so that focus and keys reach it as they reach
        // the user's (a busy machine activates windows late). The wait is a
        // chain of timers, not an event loop of its own, so the code under
        // test runs on as it does for the user.
        if (!d || !d->isVisible() || !which(d) || (!d->isActiveWindow() && tries < 500)) {
            whenModalTry(std::move(which), std::move(action), tries + 1);
            return;
        }
        action(d);
    });
}

}  // namespace

void whenModalMatching(std::function<bool(const QWidget*)> which, std::function<void(QWidget*)> action)
{
    whenModalTry(std::move(which), std::move(action), 0);
}

void whenModal(std::function<void(QWidget*)> action, const QWidget* besides)
{
    // `d` is never null when this is asked, so the default `besides` of null accepts any modal
    // widget.
    whenModalMatching([besides](const QWidget* d) { return d != besides; }, std::move(action));
}

OpenedUrls::OpenedUrls(const QStringList& schemes) : schemes_(schemes)
{
    for (const QString& s : schemes_)
        QDesktopServices::setUrlHandler(s, this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const QString& s : schemes_)
        QDesktopServices::unsetUrlHandler(s);
}

void OpenedUrls::open(const QUrl& url)
{
    urls << url;
}

QStringList filesContaining(const QString& folder, const QByteArray& needle, int* files)
{
    QStringList out;
    int read = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Files that cannot be opened are not counted, so a caller can tell "nothing found" from
        // "nothing read".
        ++read;
        if (f.readAll().contains(needle))
            out << f.fileName();
    }
    if (files)
        *files = read;
    return out;
}

std::string readFileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), size_t(b.size()));
}

void writeFileBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes.data(), qint64(bytes.size()));
}

std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    // Unsigned bytes keep both indexes within 0 to 15: 0x31 gives digits[3] and digits[1], "31".
    for (unsigned char b : bytes) {
        if (!s.empty())
            s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

bool decimalCommaLocale()
{
    // Asks the C library for the locale in effect, which setlocale may have failed to switch to
    // the one requested.
    const lconv* lc = std::localeconv();
    return lc && lc->decimal_point && std::strcmp(lc->decimal_point, ",") == 0;
}

QString chromium() { return QStandardPaths::findExecutable("chromium"); }

std::string screenshotInBrowser(const QString& page, const QString& name, const QString& windowSize)
{
    const QString program = chromium();
    if (program.isEmpty())
        return "chromium is not installed";
    const QString picture = artefactDir() + "/" + name + ".png";
    // Success is judged by the picture file, so one from an earlier run must not remain.
    QFile::remove(picture);
    QStringList arguments = {"--headless", "--disable-gpu", "--hide-scrollbars", "--window-size=" + windowSize,
                             "--screenshot=" + picture, QUrl::fromLocalFile(page).toString()};
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        arguments.prepend("--no-sandbox");
    QProcess c;
    c.start(program, arguments);
    if (!c.waitForFinished(120000))
        return "chromium did not finish";
    // The size is 0 for a missing file too, so this covers both no picture and an empty one.
    if (QFileInfo(picture).size() <= 0)
        return "no picture: " + c.readAllStandardError().toStdString();
    return {};
}

}  // namespace bltest

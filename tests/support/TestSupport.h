#pragma once
// Small helpers shared by the test programs.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <string>

class QWidget;

namespace bltest {

// The private folder of this test run (XDG folders and temp files live below it).
QString testRoot();
void setTestRoot(const QString& path);

// A fresh, empty folder below the test root.
QString freshDir(const QString& name);

// Where pictures that tests render are kept for a person to look at.
QString artefactDir();

// The pixels per inch of the screen the tests run on (96, or 144 in the
// forms' second run).
int screenDpi();
// Saves what the widget shows as "<artefactDir>/<name>-<dpi>dpi.png" and
// returns the file's path.
QString saveScreenshot(QWidget* widget, const QString& name);

// Headless Chromium, when it is installed ("" otherwise), and its picture of
// a page we wrote, saved as "<artefactDir>/<name>.png" at the window size
// "1280,2400": "" when the picture was taken, else what went wrong.
QString chromium();
std::string screenshotInBrowser(const QString& page, const QString& name, const QString& windowSize);

// Processes events until `condition` holds; false when `ms` passed first.
bool waitFor(const std::function<bool()>& condition, int ms = 15000);

// Runs `action` on the next modal dialog once it is shown (other than
// `besides`, the one already showing): for answering a dialog that the code
// under test runs with exec().
void whenModal(std::function<void(QWidget*)> action, const QWidget* besides = nullptr);
// The same for the next modal dialog that `which` accepts.
void whenModalMatching(std::function<bool(const QWidget*)> which, std::function<void(QWidget*)> action);

// While it lives, the addresses that QDesktopServices::openUrl would open
// for these schemes are recorded here instead of reaching a browser.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit OpenedUrls(const QStringList& schemes = {"http", "https", "mailto"});
    ~OpenedUrls() override;
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url);

private:
    QStringList schemes_;
};

std::string readFileBytes(const QString& path);
// The files below `folder` (hidden ones too) whose bytes contain `needle`;
// `files` gets how many were read.
QStringList filesContaining(const QString& folder, const QByteArray& needle, int* files = nullptr);
void writeFileBytes(const QString& path, const std::string& bytes);

// "00 31 32": bytes as spaced hexadecimal, for readable failures.
std::string hex(const std::string& bytes);

// True when the running locale really uses a decimal comma (the test locale is installed).
bool decimalCommaLocale();

}  // namespace bltest

/*
 * Works out the program's folders from the environment, the home folder and the place of the
 * executable. Most results pass through withSlash, which gives them their common form, and an
 * empty text is handed on as the sign of failure. The one piece of state is the private temporary
 * folder, created on demand, kept for the process and guarded by a mutex.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

namespace bl {

namespace {

QString withSlash(const QString& folder)
{
    // An empty text must stay empty; a slash added here would turn "not determined" into the root
    // folder.
    if (folder.isEmpty())
        return folder;
    const QString clean = QDir::cleanPath(folder);
    return clean.endsWith('/') ? clean : clean + '/';
}

// XDG rules: an unset, empty or relative value counts as unset.
QString xdgFolder(const char* variable, const QString& homeRelativeDefault)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return withSlash(value);
    const QString home = QDir::homePath();
    if (home.isEmpty())
        return {};
    return withSlash(home + '/' + homeRelativeDefault);
}

// Guards g_tempDir, so that two threads asking first at the same time get one folder.
std::mutex g_tempMutex;
std::unique_ptr<QTemporaryDir> g_tempDir;

std::unique_ptr<QTemporaryDir> makePrivateDir(const QString& parent)
{
    // An empty parent is what appData() gives without a home folder; it counts as a failure here.
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return nullptr;
    auto dir = std::make_unique<QTemporaryDir>(withSlash(parent) + "bralinovka-XXXXXX");
    if (!dir->isValid())
        return nullptr;
    // mkdtemp gives 0700 already; make sure whatever the platform did.
    QFile::setPermissions(dir->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}

}  // namespace

QString Folders::userDataHome()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString Folders::commonDataHome()
{
    const QStringList dirs = qEnvironmentVariable("XDG_DATA_DIRS").split(':', Qt::SkipEmptyParts);
    // Relative entries are skipped, so the first absolute one wins even when it is not the first
    // in the list.
    for (const QString& d : dirs)
        if (QDir::isAbsolutePath(d))
            return withSlash(d);
    return QStringLiteral("/usr/local/share/");
}

QString Folders::appData()
{
    const QString base = userDataHome();
    return base.isEmpty() ? QString() : base + "TORVIK Software/Bralinovka/";
}

QString Folders::programFile()
{
    // Qt knows the program's path only once the application object exists; before that the link in
    // /proc names it.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString Folders::programFolder()
{
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    const QString file = programFile();
    return file.isEmpty() ? QString() : withSlash(QFileInfo(file).absolutePath());
}

QString Folders::programDataPath(const QString& name)
{
    return programDataPath(name, programFolder());
}

QString Folders::programDataPath(const QString& name, const QString& folder)
{
    const QString beside = withSlash(folder) + name;
    if (QFileInfo::exists(beside))
        return beside;
    // For the folder "/opt/b/bin/" and the name "svet.map" cleanPath() resolves the ".." and gives
    // "/opt/b/share/bralinovka/svet.map".
    const QString installed = QDir::cleanPath(withSlash(folder) + "../share/bralinovka/" + name);
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}

QString Folders::tempFolder()
{
    std::lock_guard lock(g_tempMutex);
    if (!g_tempDir) {
        // A failed attempt leaves the pointer null, so the next call tries both parents again.
        g_tempDir = makePrivateDir(QDir::tempPath());
        if (!g_tempDir)
            g_tempDir = makePrivateDir(appData());
        if (!g_tempDir)
            return {};
    }
    return withSlash(g_tempDir->path());
}

void Folders::removeTempFolder()
{
    std::lock_guard lock(g_tempMutex);
    g_tempDir.reset();  // QTemporaryDir removes itself with its content
}

}  // namespace bl

/*
 * Reads regular files into memory and replaces files by writing the new content beside the target
 * first. Reading opens the file, checks the open descriptor and then fills a buffer whose size was
 * fixed at that moment. Saving goes through AtomicFile in the order open, write, commit, and a
 * failure in any step drops the temporary file. A group save opens and writes all its files, keeps
 * the old ones under second names, commits one by one and undoes the earlier commits when one
 * fails. Backups are refreshed last, from the same bytes.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bl {

namespace {

std::string systemError(int code) { return std::strerror(code); }

std::string withPath(const QString& path, const std::string& why)
{
    return path.toStdString() + ": " + why;
}

// A link to a file is written through: the file it names is replaced, and
// that is also what a failed group puts back.
QString resolved(const QString& path)
{
    // A link whose target is gone keeps the path as given, because canonicalFilePath() would
    // return an empty text for it.
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

// The old file of a target kept under a name of its own until the group is
// replaced; a hard link costs nothing, a copy is the fallback.
QString keepOld(const QString& path, std::string& error)
{
    const QByteArray from = QFile::encodeName(path);
    // The process number keeps runs apart and n steps past names already taken. Only EEXIST moves
    // on to the next n; any other failure of link(), such as a file system without hard links,
    // goes straight to the copy.
    for (int n = 0; n < 100; ++n) {
        const QString kept = path + ".old-" + QString::number(::getpid()) + "-" + QString::number(n);
        const QByteArray to = QFile::encodeName(kept);
        if (::link(from.constData(), to.constData()) == 0)
            return kept;
        if (errno == EEXIST)
            continue;
        if (QFile::copy(path, kept))
            return kept;
        error = withPath(path, "the old file could not be kept: " + systemError(errno));
        return {};
    }
    error = withPath(path, "the old file could not be kept");
    return {};
}

}  // namespace

bool isRegularFile(const QString& path)
{
    struct stat st {};
    // stat() follows links, so a link counts as what it points to. Any failure, a missing file
    // included, gives false.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

FileContent readFile(const QString& path, std::int64_t limit)
{
    FileContent c;
    // Opening without blocking: a FIFO would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a part of the path used as a folder is a file, so the target cannot
        // exist either.
        c.missing = errno == ENOENT || errno == ENOTDIR;
        c.error = withPath(path, systemError(errno));
        return c;
    }
    struct stat st {};
    // The check is made on the open descriptor, not on the path, so it holds for the very file
    // that is read even if the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        c.error = withPath(path, "not a regular file");
        ::close(fd);
        return c;
    }
    // The size is settled once, here; bytes appended later are not read. A limit of 0 gives an
    // empty but successful read.
    std::int64_t size = std::int64_t(st.st_size);
    if (limit >= 0 && limit < size)
        size = limit;
    try {
        c.bytes.resize(size_t(size));
    } catch (const std::bad_alloc&) {
        c.error = withPath(path, "not enough memory");
        ::close(fd);
        return c;
    } catch (const std::length_error&) {
        c.error = withPath(path, "not enough memory");
        ::close(fd);
        return c;
    }
    size_t done = 0;
    while (done < c.bytes.size()) {
        const ssize_t n = ::read(fd, c.bytes.data() + done, c.bytes.size() - done);
        // A signal interrupted the call before any byte was read; the same piece is asked for
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            c.error = withPath(path, systemError(errno));
            c.bytes.clear();
            ::close(fd);
            return c;
        }
        if (n == 0)
            break;  // the file became shorter since it was opened
        done += size_t(n);
    }
    // Cuts off the unread tail of the buffer when the file turned out shorter than its size at
    // opening.
    c.bytes.resize(done);
    ::close(fd);
    c.ok = true;
    return c;
}

FileContent readFileUntil(const QString& path,
                          const std::function<bool(std::string_view bytes, bool whole)>& enough)
{
    // The limits run 64 KB, 1 MB, 16 MB and so on, and each round reads again from the start, so
    // `enough` must not add up what it saw in earlier rounds.
    for (std::int64_t limit = 64 * 1024;; limit *= 16) {
        FileContent c = readFile(path, limit);
        if (!c.ok)
            return c;
        // Only a read shorter than the limit proves the end. A file of exactly 65536 bytes is not
        // yet whole in the first round; the second, with a limit of 1048576, finds it so.
        const bool whole = std::int64_t(c.bytes.size()) < limit;
        if (enough(c.bytes, whole) || whole)
            return c;
    }
}

// --- saving -------------------------------------------------------------------

AtomicFile::AtomicFile(const QString& path) : path_(resolved(path)) {}

AtomicFile::~AtomicFile() { cancel(); }

// Records the reason and drops the temporary file; returning false lets the callers end with
// `return fail(...)`. After it file_ is null, so a further write() or commit() reports "not open"
// instead of the first reason. Callers therefore stop at the first false.
bool AtomicFile::fail(const std::string& why)
{
    error_ = withPath(path_, why);
    if (file_) {
        file_->cancelWriting();
        file_.reset();
    }
    return false;
}

bool AtomicFile::open(QFileDevice::Permissions permissions, bool createFolder)
{
    error_.clear();
    const QFileInfo info(path_);
    // A target that does not exist yet passes; only an existing folder, device or the like is
    // refused.
    if (info.exists() && !info.isFile())
        return fail("not a regular file");
    if (createFolder && !QDir().mkpath(info.absolutePath()))
        return fail("the folder could not be created");
    file_ = std::make_unique<QSaveFile>(path_);
    // Unbuffered: a small file that the disk cuts short would only fail in
    // the flush at commit, and QSaveFile (Qt 6.4) then commits it as whole.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file_->errorString().toStdString());
    if (permissions && !file_->setPermissions(permissions))
        return fail(file_->errorString().toStdString());
    return true;
}

bool AtomicFile::write(std::string_view bytes)
{
    if (!file_)
        return fail("not open");
    if (file_->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return fail(file_->errorString().toStdString());
    return true;
}

bool AtomicFile::commit()
{
    if (!file_)
        return fail("not open");
    if (!file_->commit()) {
        // The text must be taken before the reset destroys the object that holds it.
        const std::string why = file_->errorString().toStdString();
        file_.reset();
        error_ = withPath(path_, why);
        return false;
    }
    file_.reset();
    return true;
}

// Does nothing after a commit or a failure, since file_ is null by then; the destructor relies on
// that. error_ is left as it was.
void AtomicFile::cancel()
{
    if (file_) {
        file_->cancelWriting();
        file_.reset();
    }
}

namespace {

void refreshBackup(const QString& backup, std::string_view bytes)
{
    if (backup.isEmpty())
        return;
    // The results are dropped on purpose: a failed step leaves the old backup, and the destructor
    // discards what was written.
    AtomicFile f(backup);
    if (f.open({}, true) && f.write(bytes))
        f.commit();
}

}  // namespace

bool saveFile(const QString& path, std::string_view bytes, const SaveOptions& options, std::string* error)
{
    AtomicFile f(path);
    // The chain stops at the first failing step, so f.error() still holds that step's reason.
    if (!f.open(options.permissions, options.createFolder) || !f.write(bytes) || !f.commit()) {
        if (error)
            *error = f.error();
        return false;
    }
    refreshBackup(options.backup, bytes);
    return true;
}

bool saveFilesTogether(std::span<const PendingFile> files, std::string* error)
{
    const auto failed = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    // Everything is written before any target is touched.
    std::vector<std::unique_ptr<AtomicFile>> pending;
    // A return from this loop destroys `pending`, which discards the temporary files written so
    // far.
    for (const PendingFile& p : files) {
        auto f = std::make_unique<AtomicFile>(p.path);
        if (!f->open() || !f->write(p.bytes))
            return failed(f->error());
        pending.push_back(std::move(f));
    }
    // The old files stay reachable until every new one is in place.
    std::vector<QString> kept(pending.size());
    const auto dropKept = [&kept] {
        for (const QString& k : kept)
            if (!k.isEmpty())
                QFile::remove(k);
    };
    for (size_t i = 0; i < pending.size(); ++i) {
        // kept[i] stays empty for a target that does not exist; the rollback takes that as the
        // sign to delete the new file rather than put an old one back.
        if (!QFileInfo::exists(pending[i]->path()))
            continue;
        std::string why;
        kept[i] = keepOld(pending[i]->path(), why);
        if (kept[i].isEmpty()) {
            // No target has been replaced at this point, so removing the second names restores the
            // starting state.
            dropKept();
            return failed(why);
        }
    }
    // With three files and a failure at the second, i is 1: the first target gets its old file
    // back, while the second and third still hold theirs and only lose the extra names in
    // dropKept().
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i]->commit())
            continue;
        std::string why = pending[i]->error();
        // Roll back what was replaced already. An old file that cannot be
        // put back stays where it was kept, and the message says where.
        for (size_t j = 0; j < i; ++j) {
            const QByteArray target = QFile::encodeName(pending[j]->path());
            const bool back = kept[j].isEmpty()
                                  ? ::unlink(target.constData()) == 0
                                  : ::rename(QFile::encodeName(kept[j]).constData(), target.constData()) == 0;
            if (!back)
                why += "; " + withPath(pending[j]->path(), "the old file could not be put back, it is kept as " +
                                                               kept[j].toStdString());
            // Takes the name out of dropKept()'s reach; otherwise an old file that could not be
            // put back would be deleted there.
            kept[j].clear();
        }
        dropKept();
        return failed(why);
    }
    // Every target is replaced now, so the old files can go. Backups follow only here, so a group
    // that fails leaves them untouched.
    dropKept();
    for (size_t i = 0; i < files.size(); ++i)
        refreshBackup(files[i].backup, files[i].bytes);
    return true;
}

}  // namespace bl

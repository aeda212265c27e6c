#pragma once
// Reading whole files and saving files so that a failure never leaves a
// half-written one behind. Every reader and writer of the program's files
// goes through these.
#include <QFileDevice>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class QSaveFile;

namespace bl {

// What reading a file gave. `error` says why it failed (empty when ok);
// `missing` tells a file that is not there from one that could not be read.
struct FileContent {
    bool ok = false;
    bool missing = false;
    std::string bytes;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Whether the path names a regular file (a link to one counts).
bool isRegularFile(const QString& path);

// The bytes of a regular file, at most `limit` of them from its start (a
// negative limit: all). What is not a regular file (a folder, a device, a
// FIFO) is refused without blocking, and no more is read than the file held
// when it was opened, so neither a device without an end nor a writer that
// keeps appending makes the read run on. Never throws; running out of memory
// is a failed read.
FileContent readFile(const QString& path, std::int64_t limit = -1);

// The beginning of a regular file, as much of it as `enough` needs (a reader
// of a header): it sees the first 64 KB, then pieces sixteen times larger,
// until it returns true or has seen the whole file (`whole`). The content
// holds the bytes `enough` saw last. Exceptions of `enough` pass through.
FileContent readFileUntil(const QString& path,
                          const std::function<bool(std::string_view bytes, bool whole)>& enough);

// One file written in full beside its target (QSaveFile) and put in its
// place only by commit(); until then, and after any failure, the target
// keeps its old content. Destroying an uncommitted file discards it.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; `permissions`, when given, are set before
    // anything is written. A target that exists and is not a regular file is
    // refused. With `createFolder` the target's folder is made when missing.
    bool open(QFileDevice::Permissions permissions = {}, bool createFolder = false);
    bool write(std::string_view bytes);
    // Puts the written file in the target's place.
    bool commit();
    void cancel();

    const QString& path() const { return path_; }
    // Why the last step failed; empty when none did.
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& why);

    QString path_;
    std::unique_ptr<QSaveFile> file_;
    std::string error_;
};

struct SaveOptions {
    // Refreshed with the same bytes after the save succeeded (its folder is
    // made when missing); a backup that cannot be written is not the save's
    // failure. Empty: no backup.
    QString backup;
    QFileDevice::Permissions permissions = {};
    bool createFolder = false;
};

// Writes the whole file. False, with the reason in `error` when given and
// the old file as it was, on any failure.
bool saveFile(const QString& path, std::string_view bytes, const SaveOptions& options = {},
              std::string* error = nullptr);

// Files that belong together (a region and its media stream) are replaced
// as one: afterwards either every target holds its new bytes or every one
// its old bytes (a target that did not exist is then absent again).
struct PendingFile {
    QString path;
    std::string_view bytes;
    QString backup;  // as SaveOptions::backup
};
bool saveFilesTogether(std::span<const PendingFile> files, std::string* error = nullptr);

}  // namespace bl

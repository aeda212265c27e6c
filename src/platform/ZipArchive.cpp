/*
 * Reads and writes ZIP archives through one libzip handle, za_, opened on a file, on bytes in
 * memory, or on a new archive made in memory. Each way of opening first calls discard, which drops
 * whatever was open before. Additions, replacements and deletions stay pending in libzip until
 * commit or commitToMemory writes them, so the bytes given to add wait in buffers_ until then.
 * Failures to open, read an entry's data or write leave their text in error_.
 */
#include "platform/ZipArchive.h"

#include "platform/Files.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

#include <QDir>
#include <QFileInfo>

#include <zip.h>

namespace bl {

namespace {

// Copies the text, since libzip's own string belongs to the archive and must not be used after
// zip_close or zip_discard.
std::string libzipError(zip_t* za) {
    zip_error_t* e = za ? zip_get_error(za) : nullptr;
    return e ? std::string(zip_error_strerror(e)) : std::string("unknown error");
}

// Stops at the first step that fails, so commit is reached only after a successful write; `error`
// is left alone on success.
bool writeAtomically(const std::string& path, const char* data, std::size_t size,
                     std::string& error) {
    AtomicFile f(QString::fromStdString(path));
    if (f.open() && f.write(std::string_view(data, size)) && f.commit())
        return true;
    error = f.error();
    return false;
}

// The bl:: qualifier is needed: inside this namespace the plain name would find this function and
// hide the one that takes a QString.
bool isRegularFile(const std::string& path) { return bl::isRegularFile(QString::fromStdString(path)); }

}  // namespace

// Changes that were not committed are lost.
ZipArchive::~ZipArchive() { discard(); }

// Returns false so that callers can write `return fail(...)`; those that return an optional call
// it and then return nullopt.
bool ZipArchive::fail(const std::string& what) const {
    error_ = what;
    return false;
}

bool ZipArchive::open(const std::string& path, Mode mode) {
    discard();
    error_.clear();
    int flags = 0;
    // Create ignores what an existing file holds; Modify keeps its entries, and starts an empty
    // archive when there is no file.
    switch (mode) {
    case Mode::Read:
        flags = ZIP_RDONLY;
        break;
    case Mode::Create:
        flags = ZIP_CREATE | ZIP_TRUNCATE;
        break;
    case Mode::Modify:
        flags = ZIP_CREATE;
        break;
    }
    // A missing file passes this test, since Create and Modify may make one; only Read insists on
    // an existing file, just below.
    if (QFileInfo::exists(QString::fromStdString(path)) && !isRegularFile(path))
        return fail(path + " is not a regular file");
    if (mode == Mode::Read && !isRegularFile(path))
        return fail("cannot open " + path);
    int code = 0;
    za_ = zip_open(path.c_str(), flags, &code);
    if (!za_) {
        // There is no handle to ask for the error, so it is rebuilt from the code. Its text is
        // copied before zip_error_fini, which may free it.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error_ = "cannot open " + path + ": " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    mode_ = mode;
    // commit needs the path when it writes an empty archive itself.
    path_ = path;
    return true;
}

bool ZipArchive::openMemory(std::string bytes) {
    discard();
    error_.clear();
    // libzip reads from this buffer without copying it (the 0 below also tells it not to free it),
    // so the bytes must stay in memory_, unchanged, while the archive is open.
    memory_ = std::move(bytes);
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* src = zip_source_buffer_create(memory_.data(), memory_.size(), 0, &e);
    if (src) {
        za_ = zip_open_from_source(src, ZIP_RDONLY, &e);
        // An opened archive owns its source; after a failed open it is still ours to free.
        if (!za_)
            zip_source_free(src);
    }
    if (!za_) {
        error_ = std::string("not a ZIP archive: ") + zip_error_strerror(&e);
        zip_error_fini(&e);
        memory_.clear();
        return false;
    }
    zip_error_fini(&e);
    mode_ = Mode::Read;
    return true;
}

bool ZipArchive::createInMemory() {
    discard();
    error_.clear();
    zip_error_t e;
    zip_error_init(&e);
    // No data and size 0 give an empty source that grows as zip_close writes into it.
    made_ = zip_source_buffer_create(nullptr, 0, 0, &e);
    if (made_) {
        zip_source_keep(made_);  // it must outlive zip_close, which writes into it
        za_ = zip_open_from_source(made_, ZIP_TRUNCATE, &e);
        if (!za_) {
            // Twice, for two references: one from creating the source and one from
            // zip_source_keep. The failed open took over neither.
            zip_source_free(made_);
            zip_source_free(made_);
            made_ = nullptr;
        }
    }
    if (!za_) {
        error_ = std::string("cannot make an archive in memory: ") + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    zip_error_fini(&e);
    mode_ = Mode::Create;
    return true;
}

// Has zip_close write the archive into made_, then reads it back from there. Once an in-memory
// archive was open, the session ends here whether or not this succeeds.
std::optional<std::string> ZipArchive::commitToMemory() {
    error_.clear();
    if (!za_ || !made_) {
        fail("no archive is made in memory");
        return std::nullopt;
    }
    std::optional<std::string> out;
    // A successful zip_close frees the handle; a failed one leaves it, so the error is read from
    // it first and it is then discarded.
    if (zip_close(za_) != 0) {
        error_ = "cannot write the archive: " + libzipError(za_);
        zip_discard(za_);
    } else if (zip_source_open(made_) == 0) {
        // Set before the loop, so that reading no bytes at all would give an empty string and not
        // nullopt.
        out.emplace();
        char buf[65536];
        zip_int64_t n;
        while ((n = zip_source_read(made_, buf, sizeof buf)) > 0)
            out->append(buf, static_cast<size_t>(n));
        // A negative count is a read error; the part collected so far is dropped.
        if (n < 0) {
            out.reset();
            error_ = "cannot read the archive made in memory";
        }
        zip_source_close(made_);
    } else {
        error_ = "cannot read the archive made in memory";
    }
    za_ = nullptr;
    // Only now, since zip_close reads the added entries from these buffers.
    buffers_.clear();
    // Gives back the reference kept in createInMemory; the archive's own went with the handle.
    zip_source_free(made_);
    made_ = nullptr;
    return out;
}

std::vector<std::string> ZipArchive::entries() const {
    std::vector<std::string> out;
    if (!za_)
        return out;
    // The count still includes entries deleted in this session; their names come back null.
    const zip_int64_t n = zip_get_num_entries(za_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(za_, static_cast<zip_uint64_t>(i), 0);
        if (!name)
            continue;  // deleted in this session
        std::string s(name);
        // Folder entries are left out: "img/" is skipped, "img/a.png" is listed.
        if (!s.empty() && s.back() != '/')
            out.push_back(std::move(s));
    }
    return out;
}

// The index of the entry with exactly this name, case included; nullopt when nothing is open, the
// name is empty or there is no such entry.
std::optional<std::int64_t> ZipArchive::locate(const std::string& name) const {
    if (!za_ || name.empty())
        return std::nullopt;
    const zip_int64_t i = zip_name_locate(za_, name.c_str(), 0);
    if (i < 0)
        return std::nullopt;
    return i;
}

bool ZipArchive::contains(const std::string& name) const { return locate(name).has_value(); }

std::optional<std::uint64_t> ZipArchive::entrySize(const std::string& name) const {
    const auto i = locate(name);
    if (!i)
        return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    // libzip marks in `valid` which fields it filled in; without that bit st.size means nothing.
    if (zip_stat_index(za_, static_cast<zip_uint64_t>(*i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return st.size;
}

// Returns the entry's data only when it is complete: the bytes that arrive must match the stated
// size, and reading must reach a proper end.
std::optional<std::string> ZipArchive::read(const std::string& name, std::uint64_t maxBytes) const {
    error_.clear();
    const auto i = locate(name);
    if (!i) {
        fail("no entry " + name);
        return std::nullopt;
    }
    const auto size = entrySize(name);
    if (!size) {
        fail("cannot read " + name + ": " + libzipError(za_));
        return std::nullopt;
    }
    // Checked on the stated size, before any data is read. The loop below stops once it is past
    // that size, so the buffer never exceeds it by more than one chunk.
    if (*size > maxBytes) {
        fail("entry " + name + " is too large");
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(za_, static_cast<zip_uint64_t>(*i), 0);
    if (!f) {
        fail("cannot read " + name + ": " + libzipError(za_));
        return std::nullopt;
    }
    // The buffer grows with the bytes that really arrive: the size in the
    // headers is only a claim, and a few damaged bytes may claim a gigabyte.
    // Reading goes on past the claim until the end, where libzip checks the
    // CRC; more or fewer bytes than claimed are damage.
    std::string out;
    zip_int64_t r = 0;
    bool memory = true;
    // Caught here so that the entry is still closed below and the caller gets an error text, not
    // an exception.
    try {
        constexpr std::size_t kChunk = 256 * 1024;
        do {
            const std::size_t at = out.size();
            out.resize(at + kChunk);
            r = zip_fread(f, out.data() + at, kChunk);
            out.resize(at + static_cast<std::size_t>(std::max<zip_int64_t>(r, 0)));
        } while (r > 0 && out.size() <= *size);
    } catch (const std::bad_alloc&) {
        memory = false;
    } catch (const std::length_error&) {
        memory = false;
    }
    // Copied before zip_fclose, which frees the error along with the file.
    const std::string why = zip_error_strerror(zip_file_get_error(f));
    zip_fclose(f);
    if (!memory || r != 0 || out.size() != *size) {
        fail(memory ? "damaged entry " + name + ": " + why : "not enough memory to read " + name);
        return std::nullopt;
    }
    return out;
}

// Reads the entry's stored bytes to the end and compares their number with the compressed size in
// the headers; the bytes themselves are thrown away.
bool ZipArchive::canCopy(const std::string& name) const {
    // A deflated stream may end before the stored size does, so a read of the
    // data can succeed where a copy, which takes every stored byte, fails.
    error_.clear();
    const auto i = locate(name);
    if (!i)
        return fail("no entry " + name);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za_, static_cast<zip_uint64_t>(*i), 0, &st) != 0 || !(st.valid & ZIP_STAT_COMP_SIZE))
        return fail("cannot read " + name + ": " + libzipError(za_));
    // ZIP_FL_COMPRESSED delivers the bytes as they are stored, without inflating them.
    zip_file_t* f = zip_fopen_index(za_, static_cast<zip_uint64_t>(*i), ZIP_FL_COMPRESSED);
    if (!f)
        return fail("cannot read " + name + ": " + libzipError(za_));
    constexpr std::size_t kChunk = 64 * 1024;
    const auto buffer = std::make_unique<char[]>(kChunk);
    std::uint64_t total = 0;
    zip_int64_t r = 0;
    // Goes one read past the expected total, as in read(): with comp_size 70000, reads of 65536
    // and 4464 bytes are followed by one that must return 0.
    do {
        r = zip_fread(f, buffer.get(), kChunk);
        total += static_cast<std::uint64_t>(std::max<zip_int64_t>(r, 0));
    } while (r > 0 && total <= st.comp_size);
    const std::string why = zip_error_strerror(zip_file_get_error(f));
    zip_fclose(f);
    if (r != 0 || total != st.comp_size)
        return fail("damaged entry " + name + ": " + why);
    return true;
}

// The whole entry is read and checked in memory first, so a damaged or oversized one leaves the
// target path untouched.
bool ZipArchive::extract(const std::string& name, const std::string& path, std::uint64_t maxBytes) const {
    const auto bytes = read(name, maxBytes);
    if (!bytes)
        return false;
    return writeAtomically(path, bytes->data(), bytes->size(), error_);
}

// Refuses names that are empty, start with a slash, contain a backslash or a colon, or have ".."
// as a path part. The test is on whole parts: "a/../b" is refused, "a..b/c" is accepted.
bool ZipArchive::isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The `<=` admits a last, empty part: for "a/" the parts are "a" and "", and substr at exactly
    // name.size() is still valid.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Opens the file with libzip's stricter structural checks and closes it again without writing. It
// works on a handle of its own, so an archive open in an object is not affected, and no reason for
// a failure is given.
bool ZipArchive::isConsistent(const std::string& path) {
    if (!isRegularFile(path))
        return false;
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!za)
        return false;
    zip_discard(za);
    return true;
}

// Goes on after an entry that fails, so the others are still written; the result is then false and
// error_ holds the first failure.
bool ZipArchive::extractAll(const std::string& folder, std::uint64_t maxBytes) const {
    error_.clear();
    if (!za_)
        return fail("no archive is open");
    bool all = true;
    // Kept apart because each extract() resets error_ through read().
    std::string firstError;
    const QDir dir(QString::fromStdString(folder));
    for (const std::string& name : entries()) {
        if (!isSafeEntryName(name)) {
            all = false;
            if (firstError.empty())
                firstError = "unsafe entry name " + name;
            continue;
        }
        const QString target = dir.filePath(QString::fromStdString(name));
        // Entries may lie in subfolders for which the archive has no entry of its own.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!extract(name, target.toStdString(), maxBytes)) {
            all = false;
            if (firstError.empty())
                firstError = error_;
        }
    }
    error_ = firstError;
    return all;
}

// Takes over `src` in every case: libzip owns it once the entry is added, and it is freed here on
// failure. Callers must not touch it afterwards.
bool ZipArchive::addSource(const std::string& name, zip_source_t* src, Compression compression) {
    if (compression == Compression::Fast) {
        // A fresh entry: libzip ignores the level of one replaced in place.
        if (const auto old = locate(name); old && zip_delete(za_, static_cast<zip_uint64_t>(*old)) != 0) {
            zip_source_free(src);
            return fail("cannot replace " + name + ": " + libzipError(za_));
        }
    }
    // ZIP_FL_OVERWRITE replaces an entry of the same name, which would otherwise make the call
    // fail.
    const zip_int64_t index = zip_file_add(za_, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(src);
        return fail("cannot add " + name + ": " + libzipError(za_));
    }
    // Only a hint: the entry is added either way.
    if (compression == Compression::Fast)
        zip_set_file_compression(za_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    return true;
}

// Queues the bytes as an entry; an existing one of that name is replaced. Needs an archive opened
// with Create or Modify, or made in memory.
bool ZipArchive::add(const std::string& name, std::string bytes, Compression compression) {
    error_.clear();
    if (!za_ || mode_ == Mode::Read)
        return fail("the archive is not open for writing");
    if (name.empty())
        return fail("an entry needs a name");
    // libzip keeps a pointer to these bytes and reads them only in zip_close, so buffers_ must
    // hold them in place, also while it grows.
    buffers_.push_back(std::move(bytes));
    const std::string& data = buffers_.back();
    zip_source_t* src = zip_source_buffer(za_, data.data(), data.size(), 0);
    if (!src) {
        buffers_.pop_back();
        return fail("cannot add " + name + ": " + libzipError(za_));
    }
    if (!addSource(name, src, compression)) {
        // addSource has already freed the source, so nothing points to these bytes any more.
        buffers_.pop_back();
        return false;
    }
    return true;
}

bool ZipArchive::addFile(const std::string& name, const std::string& sourcePath, Compression compression) {
    error_.clear();
    if (!za_ || mode_ == Mode::Read)
        return fail("the archive is not open for writing");
    if (name.empty())
        return fail("an entry needs a name");
    if (!isRegularFile(sourcePath))
        return fail(sourcePath + " is not a regular file");
    // From offset 0 to the end of the file. The content is read in zip_close, so the file must
    // stay in place until the commit.
    zip_source_t* src = zip_source_file(za_, sourcePath.c_str(), 0, -1);
    if (!src)
        return fail("cannot add " + sourcePath + ": " + libzipError(za_));
    return addSource(name, src, compression);
}

// Only marks the entry as deleted: it disappears from entries() and locate() at once, from the
// archive itself with the commit.
bool ZipArchive::remove(const std::string& name) {
    error_.clear();
    if (!za_ || mode_ == Mode::Read)
        return fail("the archive is not open for writing");
    const auto i = locate(name);
    if (!i)
        return fail("no entry " + name);
    if (zip_delete(za_, static_cast<zip_uint64_t>(*i)) != 0)
        return fail("cannot delete " + name + ": " + libzipError(za_));
    return true;
}

// Writes the pending changes and ends the session; on failure too the handle is gone, so further
// work needs a new open.
bool ZipArchive::commit() {
    error_.clear();
    if (!za_)
        return fail("no archive is open");
    // There is nothing to write, so committing a reader just closes it.
    if (mode_ == Mode::Read) {
        discard();
        return true;
    }
    if (entries().empty()) {
        // libzip removes an archive that ends up empty; keep a valid empty one.
        zip_discard(za_);
        za_ = nullptr;
        buffers_.clear();
        // The four given bytes are followed by eighteen zeros, as the language fills the rest of
        // the array.
        static const char kEmpty[22] = {'P', 'K', 5, 6};
        return writeAtomically(path_, kEmpty, sizeof kEmpty, error_);
    }
    // On failure the handle is still valid and must be discarded; its error text is taken before
    // that.
    if (zip_close(za_) != 0) {
        error_ = "cannot write " + path_ + ": " + libzipError(za_);
        zip_discard(za_);
        za_ = nullptr;
        buffers_.clear();
        return false;
    }
    za_ = nullptr;
    buffers_.clear();
    return true;
}

// Closes without writing. It may be called at any time and repeatedly, since the pointers are
// reset. The handle goes first, because its sources may point into buffers_ and memory_; error_ is
// kept.
void ZipArchive::discard() {
    if (za_)
        zip_discard(za_);
    za_ = nullptr;
    if (made_)
        zip_source_free(made_);
    made_ = nullptr;
    buffers_.clear();
    memory_.clear();
}

}  // namespace bl

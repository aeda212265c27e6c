#pragma once
// ZIP archives over libzip: the diary's ".dnz", downloaded regions, KMZ files
// and uploads.
//
// Entries are found by their exact stored name (case and folders count), so a
// name taken from a file can never pick some other entry. Changes are kept in
// memory until commit(): libzip writes the new archive to a temporary file
// beside the old one and renames it over, so a failed commit leaves the old
// archive whole. Nothing here throws; every failure returns false or nullopt
// and leaves a reason in errorText().
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

typedef struct zip zip_t;
typedef struct zip_source zip_source_t;

namespace bl {

class ZipArchive {
public:
    enum class Mode {
        Read,    // an existing archive, read only
        Create,  // a new, empty archive; an existing file is replaced at commit
        Modify,  // an existing archive, or a new one when the file is missing
    };

    // Entries larger than this are refused by read() and extract() unless the
    // caller passes its own bound (a damaged or hostile archive may claim anything).
    static constexpr std::uint64_t kDefaultMaxEntryBytes = 1024ull * 1024 * 1024;

    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool open(const std::string& path, Mode mode);
    // An archive held in memory (a download), read only.
    bool openMemory(std::string bytes);
    // A new archive made in memory (an upload that must not touch the
    // disk); commitToMemory() gives its bytes instead of commit().
    bool createInMemory();
    std::optional<std::string> commitToMemory();
    bool isOpen() const { return za_ != nullptr; }

    std::vector<std::string> entries() const;  // files only, in archive order
    bool contains(const std::string& name) const;
    std::optional<std::uint64_t> entrySize(const std::string& name) const;

    std::optional<std::string> read(const std::string& name,
                                    std::uint64_t maxBytes = kDefaultMaxEntryBytes) const;
    // Whether the entry's stored bytes can all be read, so that it can be
    // copied into another archive (as a commit does with every entry it
    // keeps); false when they run past the end of the archive. Whether they
    // inflate to the data is for read() to find.
    bool canCopy(const std::string& name) const;
    // Writes the entry to `path` through a temporary file renamed over it.
    bool extract(const std::string& name, const std::string& path,
                 std::uint64_t maxBytes = kDefaultMaxEntryBytes) const;
    // Every file entry below `folder`, under its stored name. Names that are
    // absolute or climb out with ".." are skipped and make the result false.
    bool extractAll(const std::string& folder,
                    std::uint64_t maxBytes = kDefaultMaxEntryBytes) const;

    // How hard an added entry is deflated. Fast (zlib's level 1) makes the
    // entry a little larger and is about ten times quicker on text; such an
    // entry that replaces one of the same name goes to the end of the
    // archive, since libzip keeps no level for an entry it replaces in place.
    enum class Compression { Default, Fast };

    // Adds an entry, or replaces the entry of that exact name.
    bool add(const std::string& name, std::string bytes, Compression compression = Compression::Default);
    // Adds a regular file's contents (read at commit); folders, devices and
    // FIFOs are refused.
    bool addFile(const std::string& name, const std::string& sourcePath,
                 Compression compression = Compression::Default);
    bool remove(const std::string& name);

    // Writes the changes and closes. An archive left without entries is
    // written as an empty archive, never silently deleted.
    bool commit();
    // Closes without writing anything.
    void discard();

    const std::string& errorText() const { return error_; }

    // A stored name that stays inside the folder it is extracted to.
    static bool isSafeEntryName(const std::string& name);
    // Whether every local header of the archive agrees with its central
    // directory. One that does not may still open and read, but a commit
    // that keeps its entries is refused as inconsistent.
    static bool isConsistent(const std::string& path);

private:
    std::optional<std::int64_t> locate(const std::string& name) const;
    // zip_file_add with the compression asked for; frees the source on failure.
    bool addSource(const std::string& name, zip_source_t* src, Compression compression);
    bool fail(const std::string& what) const;

    zip_t* za_ = nullptr;
    Mode mode_ = Mode::Read;
    std::string path_;
    std::string memory_;              // the bytes of an archive opened from memory
    zip_source_t* made_ = nullptr;    // the buffer of an archive made in memory
    std::list<std::string> buffers_;  // data of added entries, alive until commit
    mutable std::string error_;
};

}  // namespace bl

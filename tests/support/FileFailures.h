#pragma once
// Failures of the file system that tests cause on purpose: a replacement
// (rename) that fails, and a limit on the size of written files. Both hold
// for the lifetime of the object; they work for root too.
#include <string>
#include <sys/resource.h>

namespace bltest {

// rename() fails with EIO for every target whose path ends with `suffix`.
class ScopedRenameFailure {
public:
    explicit ScopedRenameFailure(std::string suffix);
    ~ScopedRenameFailure();
    ScopedRenameFailure(const ScopedRenameFailure&) = delete;
    ScopedRenameFailure& operator=(const ScopedRenameFailure&) = delete;
    // How many renames it has failed.
    int failures() const;
};

// Writes beyond `bytes` in any file fail (EFBIG) instead of raising SIGXFSZ.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool active_ = false;
};

}  // namespace bltest
